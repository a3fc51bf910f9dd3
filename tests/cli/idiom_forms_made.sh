#!/usr/bin/env bash
# The forms of the verb idioms (data/lexicon/fi-idiom-forms.txt) are the ones
# tools/dictionary/idiom_forms.py makes from idiom-paradigms.tsv: a row of
# the table changed without the forms made anew, a form another file has
# taken since, or a form voikko does not know, fails.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
made=$(mktemp)
trap 'rm -f "$made"' EXIT
if ! /usr/bin/python3 "$root/tools/dictionary/idiom_forms.py" > "$made"; then
  echo "0 passed, 1 failed"; exit 1
fi
if ! diff -u "$root/data/lexicon/fi-idiom-forms.txt" "$made" | head -40; then :; fi
if cmp -s "$root/data/lexicon/fi-idiom-forms.txt" "$made"; then
  echo "1 passed, 0 failed"
else
  echo "fi-idiom-forms.txt is not what idiom_forms.py makes (see README.md, 'Forms of the verb idioms')"
  echo "0 passed, 1 failed"; exit 1
fi
