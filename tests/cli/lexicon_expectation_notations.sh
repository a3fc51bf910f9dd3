#!/usr/bin/env bash
# The checker of data/lexicon/expectations.tsv reads each of its notations
# as written: every table below must pass or fail as its first column says
# (" \t " stands for a tab, " \n " starts another row). A checker that
# passed everything would let the lexicon drift from what the rules test.
set -u
harness=$1
here=$(cd "$(dirname "$0")" && pwd)
checker=$here/lexicon_expectations.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
while IFS='|' read -r want row; do
  [ -n "$want" ] || continue
  printf '%s\n' "$row" | sed 's/ \\t /\t/g; s/ \\n /\n/g' > "$tmp/table.tsv"
  if bash "$checker" "$harness" "$tmp/table.tsv" > "$tmp/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "FAIL: the row [$row] should $want, it did $got: $(cat "$tmp/out")"
    fail=1
  fi
done <<'ROWS'
pass|minä \t fi-en \t i \t met \t test \t 1 \t
fail|minä \t fi-en \t you \t met \t test \t 1 \t
pass|hänen \t fi-en \t in_list: my his her \t met \t test \t 1 \t
fail|hänen \t fi-en \t in_list: my her \t met \t test \t 1 \t
fail|en \t fi-en \t in_list: i do not \t met \t test \t 1 \t
pass|en \t fi-en \t i \t met \t test \t 1 \t
pass|kuusi \t fi-en \t class 5 \t met \t test \t 1 \t
fail|kuusi \t fi-en \t class 1|3 \t met \t test \t 1 \t
pass|hänen \t fi-en \t class 9 & his|her \t met \t test \t 1 \t
fail|hänen \t fi-en \t his & class 5 \t met \t test \t 1 \t
fail|hänen \t fi-en \t class 9 & my \t met \t test \t 1 \t
pass|[tapaa] _ \t fi-en \t way \t met \t test \t 1 \t
fail|[tapaa] _ \t fi-en \t meet \t met \t test \t 1 \t
pass|[antaa] _ anteeksi \t fi-en \t give \t met \t test \t 1 \t
fail|[antaa] anteeksi \t fi-en \t give \t met \t test \t 1 \t
pass|minä \t fi-en \t you \t not met \t test \t 1 \t  \n minä \t fi-en \t i \t met \t test \t 1 \t
pass|teke \t en-fi \t miss \t met \t test \t 1 \t
fail|house \t en-fi \t miss \t met \t test \t 1 \t
ROWS
exit $fail
