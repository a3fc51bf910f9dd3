#!/usr/bin/env bash
# The inflected everyday forms (data/lexicon/everyday-forms.tsv) find their
# own base form when looked up alone: a row marked "ok" that lands on another
# word, or on none, fails; the known failures say what they give. Prints the
# share of the forms that find their word.
set -u
harness=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(/usr/bin/python3 "$root/tools/dictionary/check_everyday_forms.py" "$harness" 2>&1)
status=$?
echo "$out" | tail -40
if [ $status = 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; exit 1; fi
