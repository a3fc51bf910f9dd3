#!/usr/bin/python3
"""Writes data/lexicon/fi-verb-stems.txt: the present stem of each verb of the
built Finnish dictionary, as a verb headword with the verb's translations.

The analyser's rules cut a person ending off a present form and look the rest
up as it stands ("haluan" less "n" is "halua"; "juoksee" less "e" is
"juokse"), so the dictionary must hold the present stems of its verbs; the
stem is also the verb's imperative and its form after "ei" ("ei halua").

    verb_stems.py --data build/kavrel --harness build/kavrel/kavrel-translate > stems.txt
    mv stems.txt data/lexicon/fi-verb-stems.txt

(Write to another file first: the stems that the built dictionary already
holds are left out unless fi-verb-stems.txt holds them, so a file emptied by
the redirection loses them all.)

The stem is the one the program's own verb forms give (`--verb-forms`, form 1);
voikko must analyse the stem plus "n" as the first person singular present of
the verb, and the stem as a form of that verb. A stem that is already a
headword of the dictionary or of the lexicon's other files (a noun "asu", a
verb "voi") is left out, so no entry is replaced.

A stem is left out, too, where it would take the forms of another word that
is at least as frequent in the development corpus (data/corpus/fi-bases.txt)
as the verb: where the stem itself is a case form of a nominal ("kuvasta"
from "kuva", "toista" from "toinen"), where the stem plus "n" is one
("karta": "kartan" of "kartta"), or where the stem in -ta/-tä less its last
vowel is a form of another word that the corpus has more often than the verb
("tiedota": "tiedot" of "tieto"), since the analyser's rules reach the stem
from those forms; and the few stems of `LEFT_OUT`. The verb's person forms
are found without the stem.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

import libvoikko

GROUP = re.compile(rb"([0-9A-F]+(?:,[0-9A-F]+)*):([0-9])")


VOWELS = "aeiouy\u00e4\u00f6"
# Consonant gradation, strong to weak, of the last consonants before the
# stem's final vowels.
GRADES = [("kk", "k"), ("pp", "p"), ("tt", "t"), ("nk", "ng"), ("mp", "mm"), ("nt", "nn"), ("lt", "ll"),
          ("rt", "rr"), ("ht", "hd"), ("lk", "l"), ("rk", "r"), ("hk", "h"), ("uku", "uvu"), ("yky", "yvy"),
          ("k", ""), ("p", "v"), ("t", "d"), ("k", "j"), ("k", "v")]


def Weak_Grades(stem):
    """The stem with the consonants before its final vowels in the weak grade
    (every candidate; voikko decides)."""
    end = len(stem)
    while end > 0 and stem[end - 1] in VOWELS:
        end -= 1
    out = []
    for strong, weak in GRADES:
        head = stem[:end]
        if len(strong) == 3:
            at = stem.rfind(strong, 0, end + 1)
            if at >= 0 and at + 3 >= end:
                out.append(stem[:at] + weak + stem[at + 3:])
        elif head.endswith(strong):
            out.append(head[: -len(strong)] + weak + stem[end:])
    return out


def Is_Stem(v, verb, stem):
    """voikko takes the stem as a form of the verb, and the stem plus "n" as
    its first person singular present or the stem plus its last vowel as its
    third person singular present."""
    if not any(a.get("BASEFORM") == verb for a in v.analyze(stem)):
        return False
    for form, person in ((stem + "n", "1"), (stem + stem[-1], "3")):
        for a in v.analyze(form):
            if (a.get("BASEFORM") == verb and a.get("PERSON") == person and a.get("NUMBER") == "singular"
                    and a.get("TENSE") == "present_simple" and a.get("MOOD") == "indicative"):
                return True
    return False


NOMINALS = ("nimisana", "laatusana", "nimisana_laatusana", "asemosana", "lukusana", "erisnimi", "etunimi",
            "sukunimi", "paikannimi")


# Stems left out by hand where ordinary text has the other word's form far
# more often than the corpus shows: the stem and the form's base form.
LEFT_OUT = {
    "tulita": "tulla",  # "tulit" (you came), not "tulittaa" (fire at)
    "liputa": "lippu",  # "liput" (tickets, flags), not "liputtaa" (fly a flag)
    "peittaa": "peitt\u00e4\u00e4",  # "peitti" (covered), not "peitata" (bate)
    "tavaa": "tapa",  # "tavan", "tavoin" (way), not "tavata" (spell); "tapaan" meet keeps "tapaa"
    "hankkiudu": "hankkiutua eroon",  # "Hankkiudu eroon siitä" (get rid of it): the stem hid the phrase
    "tapata": "tappaa",  # the stem of "tapattaa" reads as an infinitive of "tappaa" (kill) mistyped
}


def Corpus_Counts(path):
    """The word counts of a file of the development corpus."""
    counts = {}
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            if line.startswith("#") or " " not in line:
                continue
            word, count = line.rsplit(" ", 1)
            counts[word] = int(count)
    return counts


def Takes_Other_Forms(v, bases, forms, verb, stem):
    """The word of another base form whose forms the stem would take; None
    when there is none."""
    least = bases.get(verb, 0)
    # The stem itself or the stem plus "n" is a case form of a nominal at
    # least as frequent as the verb.
    for form in (stem, stem + "n"):
        for a in v.analyze(form):
            base = a.get("BASEFORM", "").lower()
            if base != verb and a.get("CLASS") in NOMINALS and bases.get(base, 0) >= least:
                return base
    # A stem in -ta/-tä whose -t form belongs to another word that the corpus
    # has more often than the verb ("tiedot" of "tieto"); the verb's bare
    # stem after "ei" ("ei välitä") is common, so a tie keeps it.
    if len(stem) > 3 and stem[-1] in VOWELS and stem[-2] == "t":
        for a in v.analyze(stem[:-1]):
            base = a.get("BASEFORM", "").lower()
            if base != verb and forms.get(stem[:-1], 0) > least:
                return base
    return LEFT_OUT.get(stem)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--data", required=True)
    parser.add_argument("--harness", required=True)
    parser.add_argument("--lexicon", default=os.path.join(os.path.dirname(__file__), "..", "..", "data", "lexicon"))
    args = parser.parse_args(argv)
    db = open(os.path.join(args.data, "Finnish.db"), "rb").read()
    wds = open(os.path.join(args.data, "English.wds"), "rb").read()
    heads, verbs = set(), {}
    for line in db.split(b"\r\n"):
        head, _, senses = line.partition(b";")
        if not head:
            continue
        word = head.decode("cp1252")
        heads.add(word)
        if " " in word or "-" in word:
            continue
        for positions, digit in GROUP.findall(senses):
            if digit == b"3":
                texts = []
                for p in positions.split(b","):
                    start = int(p, 16) - 1
                    texts.append(wds[start:wds.find(b"\r\n", start)].decode("cp1252"))
                verbs.setdefault(word, texts)
                break
    own = set()
    for path in glob.glob(os.path.join(args.lexicon, "fi-*.txt")):
        if os.path.basename(path) == "fi-verb-stems.txt":
            continue
        for line in open(path, encoding="utf-8"):
            line = line.strip()
            if line and not line.startswith("#"):
                own.add(re.split(r"\s*(\+?=|-$)", line, maxsplit=1)[0].strip().lower())
    # The stems of an earlier run are in the built dictionary too.
    earlier = os.path.join(args.lexicon, "fi-verb-stems.txt")
    if os.path.exists(earlier):
        for line in open(earlier, encoding="utf-8"):
            if line.strip() and not line.startswith("#"):
                stem = line.split(" = ", 1)[0]
                heads.discard(stem)
                verbs.pop(stem, None)
    names = sorted(verbs)
    out = subprocess.run([args.harness, "--data", args.data, "--verb-forms", "-"],
                         input="\n".join(names).encode("utf-8") + b"\n", capture_output=True, check=True).stdout
    stems, verb = {}, None
    for line in out.decode("utf-8").splitlines():
        if line.startswith("= "):
            verb = line[2:]
        elif line.startswith("1 ") and verb:
            stems[verb] = line[2:].strip()
    v = libvoikko.Voikko("fi")
    corpus = os.path.join(args.lexicon, "..", "corpus")
    bases, forms = (Corpus_Counts(os.path.join(corpus, name)) for name in ("fi-bases.txt", "fi-forms.txt"))
    taken = set()
    rows = []
    for verb in names:
        strong = stems.get(verb, "")
        for stem in [strong] + Weak_Grades(strong):
            if len(stem) < 3 or stem in heads or stem in own or stem in taken or stem == verb:
                continue
            if not Is_Stem(v, verb, stem):
                continue
            # A stem in -aa or -ää that is also a nominal's partitive
            # ("kirjaa", "sanaa") is far more often the partitive.
            if stem[-2:] in ("aa", "\u00e4\u00e4") and any(a.get("CLASS") in ("nimisana", "laatusana", "nimisana_laatusana")
                                                      for a in v.analyze(stem)):
                continue
            if Takes_Other_Forms(v, bases, forms, verb, stem):
                continue
            taken.add(stem)
            rows.append("%s = 3 %s" % (stem, ", ".join(verbs[verb])))
    print("# The present stems of the dictionary's verbs (made by tools/dictionary/verb_stems.py).")
    print("# Format: see README.md.")
    for r in rows:
        print(r)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
