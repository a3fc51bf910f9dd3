"""The Finnish words the tables are made for.

Two sources, both Debian packages: the Finnish headwords of the Finnish-English
FreeDict dictionary, and the Finnish translations in the English-Finnish one.
Voikko tells each word's class; only words that it analyses as the base form
of a common noun, an adjective or a verb are kept.
"""

import gzip
import re

FIN_ENG = "/usr/share/dictd/freedict-fin-eng"
ENG_FIN = "/usr/share/dictd/freedict-eng-fin"

# Letters of the words kept: the Finnish alphabet less the letters that the
# settings file cannot hold or that only foreign words have.
WORD = re.compile(r"^[a-zäöå]+$")

NOMINAL_CLASSES = {"nimisana", "laatusana", "nimisana_laatusana"}
VERB_CLASSES = {"teonsana"}


def fin_eng_headwords():
    words = set()
    with open(FIN_ENG + ".index", encoding="utf-8") as f:
        for line in f:
            head = line.split("\t", 1)[0]
            if head.startswith("00database"):
                continue
            words.add(head.strip())
    return words


_HEADER = re.compile(r"^\S.*<[^>]+>\s*$")
_NUMBERED = re.compile(r"^(\d+)\.\s+(.*)$")


def eng_fin_translations():
    """Finnish translations in the English-Finnish dictionary: the line after
    an entry's header and every numbered translation line."""
    words = set()
    with gzip.open(ENG_FIN + ".dict.dz", "rt", encoding="utf-8", errors="replace") as f:
        previous_header = False
        for raw in f:
            line = raw.rstrip("\n")
            if _HEADER.match(line) and "/" in line:
                previous_header = True
                continue
            text = None
            m = _NUMBERED.match(line)
            if m:
                text = m.group(2)
            elif previous_header:
                text = line
            previous_header = False
            if text is None:
                continue
            text = re.sub(r"\s+\d+\.\s*$", "", text)
            for item in text.split(","):
                item = item.strip()
                if item:
                    words.add(item)
    return words


def single_words(items):
    out = set()
    for item in items:
        w = item.strip()
        if WORD.match(w):
            out.add(w)
    return out


def classify(voikko, words):
    """Splits words into nominals and verbs by voikko's analysis of the word
    as its own base form."""
    nominals, verbs = set(), set()
    for w in words:
        for a in voikko.analyze(w):
            if a.get("BASEFORM") != w:
                continue
            cls = a.get("CLASS")
            if (cls in NOMINAL_CLASSES and a.get("SIJAMUOTO") == "nimento"
                    and a.get("NUMBER") == "singular" and "POSSESSIVE" not in a
                    and a.get("COMPARISON", "positive") == "positive"
                    and not a.get("PARTICIPLE")):
                nominals.add(w)
            elif cls in VERB_CLASSES and a.get("MOOD") == "A-infinitive":
                verbs.add(w)
    return nominals, verbs


def load(voikko):
    """(dictionary headwords, nominals, verbs) of both dictionaries."""
    heads = fin_eng_headwords()
    translations = eng_fin_translations()
    dictionary = single_words(heads) | single_words(translations)
    nominals, verbs = classify(voikko, dictionary)
    return dictionary, nominals, verbs
