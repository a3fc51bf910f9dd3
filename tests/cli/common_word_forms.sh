#!/usr/bin/env bash
# Forms of common words find their own word: every row of
# tests/cli/data/common_word_forms.tsv (form, base form, what the look-up must
# give) is looked up alone with --words; the translation, or its first word,
# must be one of the row's alternatives, or the headword its base form.
set -u
harness=$1
here=$(cd "$(dirname "$0")" && pwd)
table=$here/data/common_word_forms.tsv
data=$(dirname "$harness")
rows=$(grep -v '^#' "$table" | grep -P '\t')
out=$(printf '%s\n' "$rows" | cut -f1 | "$harness" --direction fi-en --data "$data" --words)
fail=0
checked=0
while IFS=$'\t' read -r form base want _ && IFS=$'\t' read -r head english _ <&3; do
  checked=$((checked + 1))
  ok=0
  [ "$head" = "$base" ] && ok=1
  IFS='|' read -ra alts <<<"$want"
  for alt in "${alts[@]}"; do
    { [ "$english" = "$alt" ] || [ "${english%% *}" = "$alt" ]; } && ok=1
  done
  if [ $ok = 0 ]; then echo "FAIL: $form ($base): gives $head \"$english\", wants $want"; fail=1; fi
done < <(printf '%s\n' "$rows") 3< <(printf '%s\n' "$out")
[ "$checked" -gt 0 ] || { echo "FAIL: no rows read from $table"; fail=1; }
if [ $fail = 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fail
