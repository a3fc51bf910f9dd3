#!/usr/bin/python3
"""How much of the development corpus the dictionaries cover.

    coverage.py [--data DIR] [--corpus data/corpus]

For each language: the share of the word tokens of the corpus (the counts in
data/corpus/*-forms.txt) that are headwords of the dictionary, or whose base
form is (voikko's for Finnish; WordNet's lemmas, through its lists of
irregular forms and the regular endings, for English).
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import evidence  # noqa: E402


def headwords(path):
    with open(path, "rb") as f:
        return {line.split(b";", 1)[0].decode("cp1252") for line in f.read().split(b"\r\n") if b";" in line}


def forms(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#"):
                w, n = line.rsplit(" ", 1)
                yield w, int(n)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data", default="build/kavrel")
    parser.add_argument("--corpus", default="data/corpus")
    args = parser.parse_args(argv)
    finnish = evidence.Finnish_Words()
    word_net = evidence.Word_Net()
    for lang, db in (("fi", "Finnish.db"), ("en", "English.db")):
        heads = headwords(os.path.join(args.data, db))
        total = covered = 0
        for w, n in forms(os.path.join(args.corpus, lang + "-forms.txt")):
            total += n
            if lang == "fi":
                bases = [w] + [b for b, _ in finnish.analyses(w)]
            else:
                bases = [w] + sorted(word_net.bases(w))
            if any(b in heads for b in bases):
                covered += n
        print("%s: %d headwords; %.2f%% of %d corpus tokens covered" % (db, len(heads), 100.0 * covered / total, total))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
