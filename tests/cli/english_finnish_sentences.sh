#!/usr/bin/env bash
# Whole English sentences give the Finnish of the table
# tests/cli/data/english_finnish_sentences.tsv (English TAB Finnish), all of
# them translated in one run, one sentence a line.
set -u
harness=$1
table=$(dirname "$0")/data/english_finnish_sentences.tsv
mapfile -t rows < <(grep -v '^#' "$table" | grep -P '\t')
[ ${#rows[@]} -gt 0 ] || { echo "FAIL: no sentence read from $table"; exit 1; }
mapfile -t outs < <(for row in "${rows[@]}"; do printf '%s\n' "${row%%$'\t'*}"; done | "$harness" --direction en-fi 2>/dev/null)
if [ ${#outs[@]} -ne ${#rows[@]} ]; then
  echo "FAIL: ${#rows[@]} sentences gave ${#outs[@]} lines"; exit 1
fi
fail=0
for i in "${!rows[@]}"; do
  want=${rows[$i]#*$'\t'}
  got=${outs[$i]%$'\r'}
  if [ "$got" != "$want" ]; then
    echo "FAIL: '${rows[$i]%%$'\t'*}' gives '$got', expected '$want'"; fail=1
  fi
done
exit $fail
