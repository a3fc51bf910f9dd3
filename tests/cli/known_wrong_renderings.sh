#!/usr/bin/env bash
# Ordinary sentences must not come out with a rendering known to be wrong
# (a rare sense, an invented headword or a phrase that takes over the text).
# Table: tests/cli/data/known_wrong_renderings.tsv, direction TAB sentence TAB
# wrong rendering; the translation is compared in lower case, word by word
# (punctuation counts as a blank). Each direction's sentences are translated
# in one run, one sentence a line.
set -u
harness=$1
table=$(dirname "$0")/data/known_wrong_renderings.tsv
fail=0
for direction in fi-en en-fi; do
  mapfile -t rows < <(grep -P "^$direction\t" "$table")
  [ ${#rows[@]} -gt 0 ] || { echo "FAIL: no $direction sentence read from $table"; fail=1; continue; }
  mapfile -t outs < <(for row in "${rows[@]}"; do printf '%s\n' "$(cut -f2 <<<"$row")"; done |
                      "$harness" --direction "$direction" 2>/dev/null)
  if [ ${#outs[@]} -ne ${#rows[@]} ]; then
    echo "FAIL: $direction: ${#rows[@]} sentences gave ${#outs[@]} lines"; fail=1; continue
  fi
  for i in "${!rows[@]}"; do
    sentence=$(cut -f2 <<<"${rows[$i]}"); wrong=$(cut -f3 <<<"${rows[$i]}")
    lower=" $(printf '%s' "${outs[$i]}" | tr '[:upper:]' '[:lower:]' | tr '.,;:!?"()' '          ') "
    case $lower in *" $wrong "*) echo "FAIL: $direction '$sentence' gives '${outs[$i]}' (holds '$wrong')"; fail=1 ;; esac
  done
done
exit $fail
