#!/usr/bin/env bash
# Every sentence of two texts of our own (tests/cli/data/alone_and_running_*.txt)
# translates the same alone, after the sentence before it and said twice in a
# row, in both directions, but for the kinds of difference that the text
# before is meant to make (tools/consistency/alone_and_running.py).
set -u
harness=$1
here=$(cd "$(dirname "$0")" && pwd)
tool=$here/../../tools/consistency/alone_and_running.py
data=$(dirname "$harness")
fail=0
for d in fi-en en-fi; do
  text=$here/data/alone_and_running_${d%%-*}.txt
  /usr/bin/python3 "$tool" "$harness" "$data" "$text" "$d" --quiet --fail --jobs 4 || fail=1
done
exit $fail
