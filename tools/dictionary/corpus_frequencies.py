#!/usr/bin/python3
"""Counts the words of a development corpus of running text.

Reads the HTML pages of Debian's GIMP manuals (gimp-help-en, gimp-help-fi)
and the Finnish manual pages (manpages-fi), and writes, for each language, the word forms and (for Finnish, through
voikko) the base forms of the text with their counts, most frequent first:

  data/corpus/en-forms.txt   English word forms
  data/corpus/fi-forms.txt   Finnish word forms
  data/corpus/en-classes.txt how often each English form stands where only
                             a noun can ("the file." "a file is") and where
                             only a verb can ("to save", "you can save")
  data/corpus/fi-bases.txt   Finnish base forms (a form voikko reads in
                             several ways counts for each of its base forms)

A line of the Finnish manual is used only when voikko knows most of its
words, since parts of it are still in English. The lists are committed; the
dictionary builder reads them, so the manuals are needed only to make them
anew:

    /usr/bin/python3 tools/dictionary/corpus_frequencies.py --output data/corpus
"""

import argparse
import collections
import html
import os
import re
import sys

HELP = "/usr/share/gimp/2.0/help"
TAG = re.compile(r"<[^<>]*>")
DROP = re.compile(r"<(script|style|pre|code|tt|kbd)[^>]*>.*?</\1>", re.S | re.I)
WORD = re.compile(r"[A-Za-zÀ-ÖØ-öø-ÿ]+(?:[-'][A-Za-zÀ-ÖØ-öø-ÿ]+)*")
KEEP = 2000000


def lines_of(folder):
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.endswith(".html"):
                continue
            with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                text = DROP.sub(" ", f.read())
            text = html.unescape(TAG.sub("\n", text))
            for line in text.split("\n"):
                line = line.strip()
                if line:
                    yield line


MAN = "/usr/share/man/fi"
ROFF_REQUEST = re.compile(r"^[.'](\w+)")
ROFF_ESCAPE = re.compile(r"\\(f[BIRP]|f\(..|s[-+]?\d|\(..|\*.|[-&e|^ ]|.)")


def man_lines(folder):
    """Plain text lines of the Finnish manual pages (groff source)."""
    import gzip
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.endswith(".gz"):
                continue
            with gzip.open(os.path.join(root, name), "rt", encoding="utf-8", errors="replace") as f:
                for line in f:
                    line = line.rstrip("\n")
                    m = ROFF_REQUEST.match(line)
                    if m:
                        if m.group(1) not in ("B", "I", "BI", "IB", "BR", "RB", "IR", "RI", "SH", "SS"):
                            continue
                        line = line[len(m.group(0)):]
                    line = ROFF_ESCAPE.sub(" ", line).replace('"', " ").strip()
                    if line:
                        yield line


def words_of(line):
    return [w for w in WORD.findall(line) if len(w) > 1 or w.lower() in ("a", "i")]


DETERMINERS = {"the", "a", "an", "this", "that", "these", "those", "each", "every", "your", "its", "my",
               "our", "their", "his", "her", "any", "no", "another"}
AFTER_NOUN = {"is", "are", "was", "were", "of", "and", "or", "in", "to", "with", "for", "has", "have",
              "will", "can", "on", "at", "from", "by", "as", "that", "which"}
BEFORE_VERB = {"to", "can", "cannot", "will", "must", "may", "should", "would", "could", "you", "we",
               "they", "not", "please", "also", "then", "i"}
SENTENCE_END = re.compile(r"[.,;:!?)]")


def class_contexts(line, nouns, verbs):
    """Counts the forms that stand where only a noun or only a verb can."""
    tokens = [t.lower() for t in re.findall(WORD.pattern + r"|[.,;:!?()]", line)]
    for i in range(1, len(tokens)):
        w, before = tokens[i], tokens[i - 1]
        if not WORD.fullmatch(w):
            continue
        after = tokens[i + 1] if i + 1 < len(tokens) else "."
        if before in DETERMINERS and (after in AFTER_NOUN or SENTENCE_END.fullmatch(after)):
            nouns[w] += 1
        elif before in BEFORE_VERB and (after in DETERMINERS or after in ("it", "them", "this")):
            verbs[w] += 1


def write(path, counter, limit):
    with open(path, "w", encoding="utf-8") as f:
        f.write("# word count; made by tools/dictionary/corpus_frequencies.py\n")
        for w, n in sorted(counter.items(), key=lambda x: (-x[1], x[0]))[:limit]:
            if n < 2:
                break
            f.write("%s %d\n" % (w, n))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", required=True)
    parser.add_argument("--help-folder", default=HELP)
    parser.add_argument("--limit", type=int, default=30000)
    args = parser.parse_args(argv)
    import libvoikko
    voikko = libvoikko.Voikko("fi")

    en, nouns, verbs = collections.Counter(), collections.Counter(), collections.Counter()
    for line in lines_of(os.path.join(args.help_folder, "en")):
        for w in words_of(line):
            en[w.lower()] += 1
        class_contexts(line, nouns, verbs)

    fi, bases = collections.Counter(), collections.Counter()
    analyses = {}
    used = skipped = 0
    import itertools
    for line in itertools.chain(lines_of(os.path.join(args.help_folder, "fi")), man_lines(MAN)):
        words = words_of(line)
        if not words:
            continue
        known = 0
        for w in words:
            lw = w.lower()
            if lw not in analyses:
                analyses[lw] = sorted({a.get("BASEFORM", "").lower() for a in voikko.analyze(lw)} - {""})
            if analyses[lw]:
                known += 1
        if known * 10 < len(words) * 7:
            skipped += 1
            continue
        used += 1
        for w in words:
            lw = w.lower()
            fi[lw] += 1
            for b in analyses[lw]:
                bases[b] += 1
    os.makedirs(args.output, exist_ok=True)
    write(os.path.join(args.output, "en-forms.txt"), en, args.limit)
    write(os.path.join(args.output, "fi-forms.txt"), fi, args.limit)
    with open(os.path.join(args.output, "en-classes.txt"), "w", encoding="utf-8") as f:
        f.write("# word, times where only a noun can stand, times where only a verb can\n")
        for w in sorted(set(nouns) | set(verbs)):
            f.write("%s %d %d\n" % (w, nouns[w], verbs[w]))
    write(os.path.join(args.output, "fi-bases.txt"), bases, args.limit)
    print("English: %d tokens, %d forms; Finnish: %d tokens, %d forms, %d base forms (%d lines used, %d in another language)"
          % (sum(en.values()), len(en), sum(fi.values()), len(fi), len(bases), used, skipped))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
