#!/usr/bin/env bash
# No broken words in the Finnish output: every output word of the everyday
# sentences and of a sample of the English GIMP manual's sentences is a word
# voikko accepts or a word of its source sentence (with a case ending, for a
# name); tests/cli/data/broken_words_known.tsv lists the known exceptions,
# each with its cause. See broken_words.py.
set -u
here=$(dirname "$0")
exec /usr/bin/python3 "$here/broken_words.py" "$1" "$here/data/broken_words_known.tsv" \
    "$here/data/broken_words_everyday_en.txt" "$here/data/broken_words_gimp_en.txt"
