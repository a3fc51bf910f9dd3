#!/usr/bin/env bash
# Runs the instrumented harness over the training texts, both ways, so that
# the compiler learns which branches of the rules running text takes.
#
#   train.sh HARNESS DATA_DIR PROFILE_DIR SOURCE_DIR STAMP
#
# The texts are the program's own help in both languages and the sentence
# tables of the harness tests (everyday sentences both ways). The counts of
# an earlier training are removed first, so that a changed source is not
# counted twice.
set -euo pipefail
harness=${1:?HARNESS}; data=${2:?DATA_DIR}; profile=${3:?PROFILE_DIR}; source=${4:?SOURCE_DIR}
stamp=${5:?STAMP}
rm -f "$stamp"
mkdir -p "$profile"
find "$profile" -name '*.gcda' -delete
texts=$(mktemp -d)
trap 'rm -rf "$texts"' EXIT
# The first column of a table line is the direction where there is one.
tables=$source/tests/cli/data
{
  cat "$source/data/settings/help_fi.txt"
  awk -F'\t' '!/^#/ && $1 == "fi-en" { print $2 }' "$tables/everyday_pairs.tsv"
  awk -F'\t' '!/^#/ && NF >= 2 { print $2 }' "$tables/english_finnish_sentences.tsv"
} | iconv -c -f UTF-8 -t CP1252 > "$texts/fi.txt"
{
  cat "$source/data/settings/help_en.txt"
  awk -F'\t' '!/^#/ && $1 == "en-fi" { print $2 }' "$tables/everyday_pairs.tsv"
  awk -F'\t' '!/^#/ && NF >= 2 { print $1 }' "$tables/english_finnish_sentences.tsv"
} | iconv -c -f UTF-8 -t CP1252 > "$texts/en.txt"
"$harness" --direction fi-en --data "$data" < "$texts/fi.txt" > /dev/null
"$harness" --direction en-fi --data "$data" < "$texts/en.txt" > /dev/null
touch "$stamp"
