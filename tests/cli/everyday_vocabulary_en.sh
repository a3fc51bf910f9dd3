#!/usr/bin/env bash
# The everyday vocabulary (data/lexicon/en-everyday.txt) passes its checker:
# every headword known to hunspell, every Finnish word read by voikko as a
# base form of its class, no headword given twice in the English files.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
exec /usr/bin/python3 "$here/tools/dictionary/check_everyday_en.py" --lexicon "$here/data/lexicon"
