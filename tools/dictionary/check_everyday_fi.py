#!/usr/bin/python3
"""Checks a Finnish lexicon list with voikko and hunspell and reports what fails.

    check_everyday_fi.py [--lexicon data/lexicon] [--built DIR] [FILE ...]

FILE defaults to data/lexicon/fi-everyday.txt. Every entry (format: see
data/lexicon/README.md) is checked:

- the headword must be a base form that voikko knows, of the word class its
  first group's digit names: voikko must give an analysis whose base form is
  the headword itself and whose class fits the digit (1 noun, 2 name, 3 verb,
  5 adjective, adverb, numeral or other modifier, 8 particle, conjunction,
  interjection or adverb, 9 pronoun or adposition). An adverb in -sti counts
  as the base form of its own (voikko gives it the adjective's base form and
  the case "kerrontosti"); an interjection (8) may be a base form of any
  class ("kiitos" is a noun); a noun used in the plural (1) may stand in its
  nominative plural ("housut", "häät"); a headword of several words needs
  each word known to voikko;
- every word of every English translation must be spelt right by hunspell,
  with the American or the British dictionary;
- a headword must not stand in another fi-*.txt file of the lexicon (the
  builder refuses that; the entry there is the one to mend);
- the digits must be assigned ones, and the first group of each class that
  the rules ask for (1, 3, 5) among the first three groups.

With --built (the program's folder, e.g. build/kavrel) it also checks that
the built Finnish.db gives each entry's first group first: the same class
digit and the same first translation, so the list leads the dictionary.

It prints one line per failure ("FILE:LINE: headword: what fails") and a
count, and exits 1 when anything failed.
"""

import argparse
import os
import re
import subprocess
import sys

import libvoikko

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_LEXICON = os.path.normpath(os.path.join(HERE, "..", "..", "data", "lexicon"))
LINE = re.compile(r"^(.*?)\s+(=|\+=|-)\s*(.*)$")

# voikko's classes that each of our class digits accepts.
CLASSES = {
    1: {"nimisana", "nimisana_laatusana"},
    2: {"etunimi", "sukunimi", "paikannimi", "nimi"},
    3: {"teonsana"},
    5: {"laatusana", "nimisana_laatusana", "seikkasana", "lukusana", "asemosana"},
    6: {"laatusana", "nimisana_laatusana", "lukusana"},
    8: {"seikkasana", "huudahdussana", "sidesana", "kieltosana"},
    9: {"asemosana", "suhdesana", "seikkasana", "kieltosana"},
}


def read_entries(path):
    """[(line number, headword, op, [(digit, [translations])])]."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            m = LINE.match(line)
            if not m:
                entries.append((number, line, "?", []))
                continue
            groups = []
            if m.group(2) != "-":
                for part in m.group(3).split("|"):
                    g = re.match(r"^\s*([0-9])\s+(.+?)\s*$", part)
                    if not g:
                        groups.append((0, [part.strip()]))
                        continue
                    groups.append((int(g.group(1)), [" ".join(t.split()) for t in g.group(2).split(",")]))
            entries.append((number, " ".join(m.group(1).lower().split()), m.group(2), groups))
    return entries


def other_headwords(lexicon, skip):
    """{headword: file} of the Finnish lexicon files other than those checked."""
    result = {}
    for name in sorted(os.listdir(lexicon)):
        path = os.path.join(lexicon, name)
        if not (name.startswith("fi-") and name.endswith(".txt")) or os.path.abspath(path) in skip:
            continue
        for _, head, _, _ in read_entries(path):
            result.setdefault(head, name)
    return result


def voikko_fault(voikko, head, digit):
    """What is wrong with head as a base form of the class digit, or None."""
    words = head.split()
    if len(words) > 1:
        unknown = [w for w in words if not voikko.analyze(w)]
        return "voikko does not know %s" % ", ".join(unknown) if unknown else None
    analyses = voikko.analyze(head)
    if not analyses:
        return "voikko does not know it"
    wanted = CLASSES.get(digit, set())
    for a in analyses:
        base, cls = a.get("BASEFORM", ""), a.get("CLASS", "")
        if base.lower() == head and cls in wanted:
            return None
        if digit in (5, 8) and a.get("SIJAMUOTO") == "kerrontosti" and head.endswith("sti"):
            return None
        if digit == 8 and base.lower() == head:
            return None
        if digit == 1 and cls in wanted and a.get("NUMBER") == "plural" and a.get("SIJAMUOTO") == "nimento":
            return None
        if digit == 4 and a.get("SIJAMUOTO") == "omanto":
            return None
    found = ", ".join(sorted({"%s (%s)" % (a.get("BASEFORM"), a.get("CLASS")) for a in analyses}))
    return "voikko gives %s, not the base form of class %d" % (found, digit)


def misspelt(words):
    """The words that neither hunspell dictionary accepts."""
    words = sorted(set(words))
    if not words:
        return set()
    bad = None
    for dictionary in ("en_US", "en_GB"):
        out = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(words) + "\n",
                             capture_output=True, text=True, check=True).stdout.split()
        bad = set(out) if bad is None else bad & set(out)
    return bad


def first_groups(folder):
    """{headword: (digit, first translation)} of the built Finnish.db."""
    with open(os.path.join(folder, "Finnish.db"), "rb") as f:
        dictionary = f.read()
    with open(os.path.join(folder, "English.wds"), "rb") as f:
        word_list = f.read()
    result = {}
    for line in dictionary.split(b"\r\n"):
        head, _, senses = line.partition(b";")
        m = re.match(rb"([0-9A-F]+)[0-9A-F,]*:([0-9])", senses)
        if m and head not in result:
            start = int(m.group(1), 16) - 1
            text = word_list[start:word_list.find(b"\r\n", start)].decode("cp1252")
            result[head.decode("cp1252")] = (int(m.group(2)), text)
    return result


def english_words(translation):
    return [w for w in re.split(r"[\s/]+", translation) if w and not re.fullmatch(r"[0-9.:]+", w)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--lexicon", default=DEFAULT_LEXICON)
    parser.add_argument("--built", help="the program's folder with the built Finnish.db and English.wds")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args(argv)
    files = args.files or [os.path.join(args.lexicon, "fi-everyday.txt")]
    voikko = libvoikko.Voikko("fi")
    others = other_headwords(args.lexicon, {os.path.abspath(f) for f in files})
    built = first_groups(args.built) if args.built else None
    faults = []
    seen = {}
    words_at = {}
    checked = 0
    for path in files:
        name = os.path.relpath(path)
        for number, head, op, groups in read_entries(path):
            where = "%s:%d: %s" % (name, number, head)
            checked += 1
            if op == "?":
                faults.append("%s: not an entry" % where)
                continue
            if head in seen:
                faults.append("%s: already given at line %d" % (where, seen[head]))
            seen[head] = number
            if head in others:
                faults.append("%s: already a headword of %s" % (where, others[head]))
            if op == "-":
                continue
            digits = [d for d, _ in groups]
            if not groups or any(d not in CLASSES and d != 4 for d in digits):
                faults.append("%s: a class digit is not one of 1 2 3 4 5 6 8 9" % where)
                continue
            for d in (1, 3, 5):
                if d in digits and digits.index(d) > 2:
                    faults.append("%s: the first group of class %d is not among the first three" % (where, d))
            if built is not None and built.get(head) != (groups[0][0], groups[0][1][0]):
                faults.append("%s: the built dictionary gives %s first, not %d %s"
                              % (where, built.get(head, "nothing"), groups[0][0], groups[0][1][0]))
            fault = voikko_fault(voikko, head, digits[0])
            if fault:
                faults.append("%s: %s" % (where, fault))
            for _, translations in groups:
                for t in translations:
                    for w in english_words(t):
                        for part in w.split("-"):
                            if part:
                                words_at.setdefault(part, []).append(where)
    bad = misspelt(words_at)
    for w in sorted(bad):
        for where in sorted(set(words_at[w])):
            faults.append("%s: hunspell does not know %r" % (where, w))
    for f in sorted(faults):
        print(f)
    print("%d entries checked, %d failures" % (checked, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
