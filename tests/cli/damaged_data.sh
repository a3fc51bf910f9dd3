#!/usr/bin/env bash
# Damaged data files: each gives one message naming the file and its fault on
# standard error, the text is still translated with what could be read, and
# the harness exits 3. Characters outside Windows-1252 pass through untranslated.
set -u
harness=$1
data=$(cd "$(dirname "$harness")" && pwd)
fail=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the data folder with one file damaged: damaged NAME COMMAND...
damaged() {
  local name=$1; shift
  rm -rf "$work/data" && mkdir "$work/data"
  for f in Finnish.db English.db English.wds finnish.wds Kavrel.mph names; do ln -s "$data/$f" "$work/data/$f"; done
  rm "$work/data/$name" && cp "$data/$name" "$work/data/$name"
  (cd "$work/data" && "$@")
}
# expect DIRECTION INPUT WORD-IN-OUTPUT NAME FAULT-PATTERN
expect() {
  local direction=$1 input=$2 word=$3 name=$4 pattern=$5
  out=$(printf '%s' "$input" | "$harness" --data "$work/data" --direction "$direction" 2>"$work/err")
  local status=$?
  [ $status = 3 ] || { echo "FAIL: $name ($pattern): exit $status, expected 3"; fail=1; }
  grep -q "$name.*$pattern" "$work/err" || { echo "FAIL: $name: no message matching '$pattern': $(cat "$work/err")"; fail=1; }
  [ "$(grep -c "$name is damaged" "$work/err")" = 1 ] || { echo "FAIL: $name: not one message: $(cat "$work/err")"; fail=1; }
  case "${out,,}" in *"$word"*) ;; *) echo "FAIL: $name ($pattern): '$word' not in the translation '$out'"; fail=1 ;; esac
}

damaged Finnish.db truncate -s 0 Finnish.db
expect fi-en "Koira juoksi." "" Finnish.db "is empty"
# The other direction still translates with its own dictionary.
expect en-fi "The dog ran quickly." "koira" Finnish.db "is empty"
# Cut in half, never just after a line's CR LF (a file cut there reads as a shorter whole one).
damaged Finnish.db python3 -c '
data = open("Finnish.db", "rb").read()
at = len(data) // 2
at -= data[at - 1:at] == b"\n"
open("Finnish.db", "wb").write(data[:at])'
expect en-fi "The dog ran quickly." "koira" Finnish.db "cut short"
damaged English.db bash -c 'truncate -s $(( $(stat -c %s English.db) - 1 )) English.db'
expect fi-en "Koira juoksi nopeasti." "dog" English.db "cut short"
damaged English.wds bash -c "sed -i 's/\r\$//' English.wds"
expect en-fi "The dog ran quickly." "koira" English.wds "LF alone"
# Three control bytes inside a line of at least six letters (never over its CR LF).
damaged finnish.wds python3 -c '
import re
data = bytearray(open("finnish.wds", "rb").read())
m = re.compile(rb"\r\n([^\r\n]{6,})\r\n").search(data, 500000)
at = m.start(1) + 1
data[at:at + 3] = b"\x01\x02\x03"
open("finnish.wds", "wb").write(data)'
expect fi-en "Koira juoksi nopeasti." "dog" finnish.wds "control character"
damaged English.db bash -c "sed -i '1000s/;[0-9A-F]*/;FFFFFFF/' English.db"
expect fi-en "Koira juoksi nopeasti." "dog" English.db "line 1000 points at position FFFFFFF"
damaged Kavrel.mph bash -c 'truncate -s $(( $(stat -c %s Kavrel.mph) - 40 )) Kavrel.mph'
expect fi-en "Koira juoksi nopeasti." "dog" Kavrel.mph "cut short"

# The sound data gives no message and exits 0.
out=$(printf 'Koira juoksi.\n' | "$harness" 2>"$work/err"); status=$?
[ $status = 0 ] && [ ! -s "$work/err" ] || { echo "FAIL: sound data: exit $status, $(cat "$work/err")"; fail=1; }

# Characters outside Windows-1252 come back as they were and end no sentence.
out=$(printf 'Talo \xe6\x97\xa5\xe6\x9c\xac on iso.' | "$harness" --direction fi-en)
[ "$out" = "$(printf 'House \xe6\x97\xa5\xe6\x9c\xac is big.')" ] || { echo "FAIL: outside the code page: $out"; fail=1; }
out=$(printf 'I saw \xe2\x86\x92 \xc5\x91 and \xf0\x9f\x98\x80.' | "$harness" --direction en-fi)
for w in $'\xe2\x86\x92' $'\xc5\x91' $'\xf0\x9f\x98\x80'; do
  case "$out" in *"$w"*) ;; *) echo "FAIL: $w lost in '$out'"; fail=1 ;; esac
done
case "$out" in *"?"*) echo "FAIL: a question mark in '$out'"; fail=1 ;; esac
# A line that holds no word stands as it was written.
out=$(printf 'Koira juoksi.\n.\n:\n|\nKissa j\xc3\xa4i.\n' | "$harness" --direction fi-en | sed -n '2,4p' | tr '\n' ' ')
[ "$out" = ". : | " ] || { echo "FAIL: wordless lines: '$out'"; fail=1; }

if [ $fail = 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fail
