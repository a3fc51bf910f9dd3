#!/usr/bin/env bash
# Translates every development text with the harness of a build and, given
# the output folder of an earlier build, tells whether each translation is
# byte for byte the same (the check that a speed change changes no result).
#
#   tools/speed/same_output.sh BUILD_DIR OUT_DIR [REFERENCE_DIR]
#
# The texts are those of tools/rule_coverage/texts.sh (the GIMP manuals, the
# Finnish manual pages, the everyday pairs; DEV_TEXTS=FOLDER for prepared
# samples fi.*.txt and en.*.txt). Each is turned into Windows-1252 (characters
# that it lacks dropped) and translated by its own process, JOBS at a time
# (default 4); OUT_DIR gets NAME.out (the raw bytes of the harness) and
# NAME.err. Exit status 1 if any output differs from REFERENCE_DIR's or is
# missing there, 2 if the harness failed on a text.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?BUILD_DIR}; out=${2:?OUT_DIR}; ref=${3:-}
harness=$build/kavrel/kavrel-translate
[ -x "$harness" ] || { echo "no harness at $harness" >&2; exit 2; }
mkdir -p "$out"; rm -f "$out/failed.txt"
list=$out/texts.tsv
bash "$here/../rule_coverage/texts.sh" > "$list"
export harness build out
awk -F'\t' 'NF == 2' "$list" |
  xargs -P "${JOBS:-4}" -d '\n' -n 1 bash -c '
    IFS=$'"'"'\t'"'"' read -r direction file <<<"$1"
    name=$(basename "$file" .txt)
    iconv -c -t cp1252 < "$file" |
      "$harness" --direction "$direction" --data "$build/kavrel" > "$out/$name.out" 2> "$out/$name.err" ||
      echo "exit $? on $file" >> "$out/failed.txt"' _
if [ -s "$out/failed.txt" ]; then cat "$out/failed.txt" >&2; exit 2; fi
n=0; differ=0
while IFS=$'\t' read -r direction file; do
  name=$(basename "$file" .txt); n=$((n + 1))
  [ -n "$ref" ] || continue
  if ! cmp -s "$out/$name.out" "$ref/$name.out"; then
    differ=$((differ + 1)); echo "differs: $name ($direction)"
  fi
done < "$list"
words=$(awk -F'\t' 'NF == 2 {print $2}' "$list" | xargs cat | wc -w)
if [ -n "$ref" ]; then
  echo "$n texts, $words words: $differ differ from $ref"
  [ "$differ" -eq 0 ]
else
  echo "$n texts, $words words translated into $out"
fi
