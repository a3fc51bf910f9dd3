#!/usr/bin/env bash
# The everyday Finnish list (data/lexicon/fi-everyday.txt): every headword is
# a base form of its class by voikko, every English word is known to
# hunspell, and the built dictionary gives each entry's sense first.
set -u
harness=$1
data=$(cd "$(dirname "$harness")" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(/usr/bin/python3 "$root/tools/dictionary/check_everyday_fi.py" --built "$data" 2>&1)
status=$?
echo "$out" | tail -30
if [ $status = 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
