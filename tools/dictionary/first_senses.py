#!/usr/bin/python3
"""Lists the first translation of each class of the most frequent words.

    first_senses.py [--data DIR] [--corpus data/corpus] fi|en [FROM] [TO]

For the words FROM to TO (1-based) of the corpus frequency list of the
language (data/corpus/fi-bases.txt or en-forms.txt), one line each: the word
and, for each class in the order of its entry, the first translation of the
class's first group, which is what a look-up asking for that class gets.
Used to check the frequent words by hand (data/lexicon/*-frequent-checked.txt).
"""

import argparse
import os
import re
import sys

GROUP = re.compile(rb"([0-9A-F]+)(?:,[0-9A-F]+)*:([0-9])")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data", default="build/kavrel")
    parser.add_argument("--corpus", default="data/corpus")
    parser.add_argument("language", choices=("fi", "en"))
    parser.add_argument("first", type=int, nargs="?", default=1)
    parser.add_argument("last", type=int, nargs="?", default=1000)
    args = parser.parse_args(argv)
    db, wds, freq = {"fi": ("Finnish.db", "English.wds", "fi-bases.txt"),
                     "en": ("English.db", "finnish.wds", "en-forms.txt")}[args.language]
    lines = {}
    with open(os.path.join(args.data, db), "rb") as f:
        for line in f.read().split(b"\r\n"):
            head, _, senses = line.partition(b";")
            lines.setdefault(head, senses)
    with open(os.path.join(args.data, wds), "rb") as f:
        word_list = f.read()
    with open(os.path.join(args.corpus, freq), encoding="utf-8") as f:
        words = [line.split()[0] for line in f if not line.startswith("#")]
    for n, word in enumerate(words[args.first - 1:args.last], args.first):
        key = word.encode("cp1252", "replace")
        if key not in lines:
            print("%d %s: -" % (n, word))
            continue
        seen, parts = set(), []
        for position, digit in GROUP.findall(lines[key]):
            if digit in seen:
                continue
            seen.add(digit)
            start = int(position, 16) - 1
            parts.append("%s %s" % (digit.decode(), word_list[start:word_list.find(b"\r\n", start)].decode("cp1252")))
        print("%d %s: %s" % (n, word, " | ".join(parts)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
