#!/usr/bin/python3
"""The most frequent English word forms of the development text.

Reads the English GIMP manual of Debian's gimp-help-en (HTML pages), takes
the running text of every page, and writes the N most frequent word forms,
lower-cased, one a line with its count ("form count"), most frequent first.
With --sentences it writes instead the sentences of the text, one a line,
for measuring translations of running text.

    tools/corpus/english_word_forms.py [--top N] [--sentences] [--dir DIR] > out.txt
"""
import argparse
import collections
import glob
import html
import os
import re
import sys

DEFAULT_DIR = "/usr/share/gimp/2.0/help/en"

WORD = re.compile(r"[A-Za-z]+(?:['\-][A-Za-z0-9]+)*'?|[0-9]+(?:[.:][0-9]+)?(?:[a-z]+)?")


def page_texts(folder):
    for path in sorted(glob.glob(os.path.join(folder, "*.html"))):
        with open(path, encoding="utf-8", errors="replace") as f:
            page = f.read()
        page = re.sub(r"(?is)<(script|style|pre|code|head)\b.*?</\1>", " ", page)
        page = re.sub(r"(?s)<[^>]+>", " ", page)
        text = html.unescape(page).replace("\u2019", "'").replace("\u00a0", " ")
        yield re.sub(r"\s+", " ", text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--top", type=int, default=2000)
    ap.add_argument("--dir", default=DEFAULT_DIR)
    ap.add_argument("--sentences", action="store_true")
    args = ap.parse_args()
    if not os.path.isdir(args.dir):
        sys.exit(f"{args.dir}: not found (install gimp-help-en)")
    if args.sentences:
        for text in page_texts(args.dir):
            for s in re.split(r"(?<=[.!?])\s+(?=[A-Z])", text):
                s = s.strip()
                words = WORD.findall(s)
                if 4 <= len(words) <= 30 and s[-1:] in ".!?" and s.isascii():
                    print(s)
        return
    counts = collections.Counter()
    for text in page_texts(args.dir):
        for w in WORD.findall(text):
            counts[w.lower()] += 1
    for w, n in counts.most_common(args.top):
        print(f"{w} {n}")


if __name__ == "__main__":
    main()
