#!/usr/bin/env bash
# Ordinary sentences must not come out with a rendering known to be wrong
# (a rare sense, an invented headword or a phrase that takes over the text).
# Table: tests/cli/data/known_wrong_renderings.tsv, direction TAB sentence TAB
# wrong rendering; the translation is compared in lower case, word by word
# (punctuation counts as a blank).
set -u
harness=$1
table=$(dirname "$0")/data/known_wrong_renderings.tsv
fail=0
checked=0
while IFS=$'\t' read -r direction sentence wrong; do
  case $direction in ''|'#'*) continue ;; esac
  out=$(printf '%s' "$sentence" | "$harness" --direction "$direction" 2>/dev/null)
  lower=" $(printf '%s' "$out" | tr '[:upper:]' '[:lower:]' | tr '.,;:!?"()' '          ') "
  checked=$((checked + 1))
  case $lower in *" $wrong "*) echo "FAIL: $direction '$sentence' gives '$out' (holds '$wrong')"; fail=1 ;; esac
done < "$table"
[ $checked -gt 0 ] || { echo "FAIL: no sentence read from $table"; fail=1; }
exit $fail
