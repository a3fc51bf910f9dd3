#!/usr/bin/env bash
# Instructions per word of the harness, counted by callgrind (which the
# machine's load does not disturb): a run over a Finnish and an English text,
# less a run of one sentence (the start-up, given in millions).
#
#   tools/speed/instructions.sh BUILD_DIR FI_TEXT EN_TEXT [OUT_DIR]
#
# OUT_DIR (default a temporary folder) keeps the callgrind files
# (callgrind_annotate --inclusive=yes OUT_DIR/fi-en.cg shows the costs by
# function). Needs valgrind.
set -euo pipefail
build=${1:?BUILD_DIR}; fi_text=${2:?FI_TEXT}; en_text=${3:?EN_TEXT}
out=${4:-$(mktemp -d)}; mkdir -p "$out"
harness=$build/kavrel/kavrel-translate
# A run without the data files would count a translation that finds nothing.
for f in kavrel-translate Finnish.db English.db Kavrel.mph; do
  [ -s "$build/kavrel/$f" ] || { echo "no $f in $build/kavrel (build the data targets too)" >&2; exit 2; }
done
count() {  # direction, input file, name
  valgrind --tool=callgrind --callgrind-out-file="$out/$3.cg" "$harness" --direction "$1" \
      --data "$build/kavrel" < "$2" > "$out/$3.out" 2> "$out/$3.log"
}
printf 'Hän ei asu täällä.\n' | iconv -t cp1252 > "$out/one-fi.txt"
printf 'He does not live here.\n' > "$out/one-en.txt"
# A text in UTF-8 is converted; one that is not (the benchmark's
# --save-texts writes Windows-1252) is taken as it is: converting it as
# UTF-8 would drop every letter outside ASCII.
to_cp1252() {
  if iconv -f utf-8 -t utf-8 < "$1" > /dev/null 2>&1; then iconv -c -f utf-8 -t cp1252 < "$1"; else cat "$1"; fi
}
to_cp1252 "$fi_text" > "$out/fi.txt"
to_cp1252 "$en_text" > "$out/en.txt"
# The runs two at a time; each writes its own log.
count fi-en "$out/one-fi.txt" one-fi-en > /dev/null &
count en-fi "$out/one-en.txt" one-en-fi > /dev/null
wait
count fi-en "$out/fi.txt" fi-en > /dev/null &
count en-fi "$out/en.txt" en-fi > /dev/null
wait
total() { sed -n 's/^==[0-9]*== Collected : //p' "$out/$1.log"; }
one_fi=$(total one-fi-en); one_en=$(total one-en-fi); all_fi=$(total fi-en); all_en=$(total en-fi)
# Words as wc counts them in the texts as run.
words_fi=$(wc -w < "$out/fi.txt"); words_en=$(wc -w < "$out/en.txt")
awk -v a="$all_fi" -v o="$one_fi" -v w="$words_fi" -v b="$all_en" -v p="$one_en" -v v="$words_en" 'BEGIN {
  printf "fi-en: %.0f instructions a word (%d words)\n", (a - o) / w, w
  printf "en-fi: %.0f instructions a word (%d words)\n", (b - p) / v, v
  printf "start-up (one sentence, fi-en): %.1f million instructions; en-fi %.1f\n", o / 1e6, p / 1e6
}'
echo "callgrind files in $out"
