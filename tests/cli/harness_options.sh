#!/usr/bin/env bash
# The harness exits 0 on any input, 2 with a one-line message for unusable options, and 3
# when a data file is missing or damaged.
set -u
harness=$1
fail=0
work=$(mktemp -d)
check() { # expected-status description command...
  local want=$1 what=$2; shift 2
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != "$want" ]; then echo "FAIL: $what: exit $got, expected $want"; fail=1; fi
}
check 2 "unknown option" "$harness" --frobnicate </dev/null
[ "$(wc -l <"$work/err")" = 1 ] || { echo "FAIL: unknown option: not one line"; fail=1; }
check 2 "unknown direction" "$harness" --direction xx </dev/null
check 2 "missing data folder" "$harness" --data /nonexistent/kavrel </dev/null
check 0 "empty input" "$harness" </dev/null
check 0 "binary input" bash -c "head -c 200000 /dev/urandom | '$harness'"
check 0 "only punctuation" bash -c "printf '?!.,;:' | '$harness'"
check 0 "CR-only line ends" bash -c "printf 'Yksi.\rKaksi.\rKolme.' | '$harness'"
# Layout and encodings on a folder without dictionaries, where words are copied.
empty=$(mktemp -d)
out=$(printf 'Yksi.\rKaksi sana.\r' | "$harness" --data "$empty" 2>/dev/null)
[ "$out" = "$(printf 'Yksi.\rKaksi sana.\r')" ] || { echo "FAIL: CR-only layout: $(printf %q "$out")"; fail=1; }
out=$(printf 'Hyv\xc3\xa4\xc3\xa4 p\xc3\xa4iv\xc3\xa4\xc3\xa4.\n' | "$harness" --data "$empty" 2>/dev/null)
[ "$out" = "$(printf 'Hyv\xc3\xa4\xc3\xa4 p\xc3\xa4iv\xc3\xa4\xc3\xa4.')" ] || { echo "FAIL: UTF-8 round trip: $out"; fail=1; }
# The text goes in as the window's translate command hands it on: a right
# double quotation mark is the straight quote, so a word that it closes is
# still found, and a comma after a bracket and a second blank go.
out=$(printf 'Sana (huom), lis\xc3\xa4\xc3\xa4 \xe2\x80\x9dlainaus\xe2\x80\x9d   kolme.\n' | "$harness" --data "$empty" 2>/dev/null)
[ "$out" = "$(printf 'Sana (huom) lis\xc3\xa4\xc3\xa4 "lainaus" kolme.')" ] || { echo "FAIL: typed text normalised: $out"; fail=1; }
out=$(printf 'H\xc3\xa4n sanoi \xe2\x80\x9dkyll\xc3\xa4\xe2\x80\x9d ja l\xc3\xa4hti.\n' | "$harness" --direction fi-en)
[[ "$out" == *'"yes"'* ]] || { echo "FAIL: a word in right double quotation marks: $out"; fail=1; }
out=$(printf 'He said.' | "$harness" --tokens)
[ "$out" = "[He][ ][said][.]" ] || { echo "FAIL: --tokens: $out"; fail=1; }
# --words gives, line by line, what --word gives for each word alone; a long
# word the dictionary lacks ("saunailta", "vuorokauteni") goes through the
# analysis of unknown words after another one too.
words='talossa
poikaystävissä
saunailta
vuorokauteni
koiralle'
batch=$(printf '%s\n' "$words" | "$harness" --direction fi-en --words)
alone=$(while read -r w; do printf '%s\n' "$w" | "$harness" --direction fi-en --word; done <<<"$words")
[ -n "$alone" ] && [ "$batch" = "$alone" ] || { echo "FAIL: --words: $(printf %q "$batch") for $(printf %q "$alone")"; fail=1; }
# A long text: many times the layout's search window (64 KB). 2 MB, or less
# where KAVREL_CLI_LONG_TEXT says (the test command's sanitized build, where
# the harness runs many times slower).
long=${KAVREL_CLI_LONG_TEXT:-2000000}
check 0 "$long-byte text" bash -c "yes 'Talo on suuri ja kaunis, mutta vanha. ' | head -c $long | '$harness' >/dev/null"
# A text longer than the blocks standard input is read in (64 KB) is read
# whole: each of its lines comes out translated, the last as the first.
lines=9000
got=$(yes 'Talo on suuri.' | head -n $lines | "$harness" --direction fi-en | grep -c -x 'The house is big.')
[ "$got" = "$lines" ] || { echo "FAIL: a text of $lines lines read in blocks: $got lines translated"; fail=1; }
# A missing data file is named in one warning line each on standard error.
printf 'Talo.' | "$harness" --data "$empty" 2>"$work/err" >/dev/null
[ $? = 3 ] || { echo "FAIL: missing data files: not exit 3"; fail=1; }
grep -q 'Finnish.db' "$work/err" || { echo "FAIL: no warning naming Finnish.db"; fail=1; }
rmdir "$empty"
rm -rf "$work"
if [ $fail = 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fail
