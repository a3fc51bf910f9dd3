#!/usr/bin/python3
"""Shows dictionary entries as the program reads them.

    show_entry.py [--data DIR] fi|en WORD...

For each word: the headword line of Finnish.db (fi) or English.db (en) and
each of its sense groups with its class digit and translations read from the
other language's word list at the group's byte positions (the first is the
one a translation takes). Words are given in UTF-8.
"""

import argparse
import os
import re
import sys

GROUP = re.compile(rb"([0-9A-F]+(?:,[0-9A-F]+)*):([0-9])")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data", default=".", help="the program's folder")
    parser.add_argument("language", choices=("fi", "en"))
    parser.add_argument("words", nargs="+")
    args = parser.parse_args(argv)
    db, wds = {"fi": ("Finnish.db", "English.wds"), "en": ("English.db", "finnish.wds")}[args.language]
    dictionary = read(os.path.join(args.data, db))
    word_list = read(os.path.join(args.data, wds))
    lines = {}
    for line in dictionary.split(b"\r\n"):
        head, _, senses = line.partition(b";")
        lines.setdefault(head, senses)
    for word in args.words:
        words = " ".join(word.split()).lower().split(" ")
        if args.language == "en":
            # The phrase keys write an article after the first word as "#".
            words = words[:1] + ["#" if w in ("a", "an", "the") else w for w in words[1:]]
        key = " ".join(words).encode("cp1252")
        if key not in lines:
            print("%s: not found" % word)
            continue
        print("%s:" % word)
        for positions, digit in GROUP.findall(lines[key]):
            texts = []
            for p in positions.split(b","):
                start = int(p, 16) - 1
                texts.append(word_list[start:word_list.find(b"\r\n", start)].decode("cp1252"))
            print("  :%s  %s" % (digit.decode(), " / ".join(texts)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
