#!/usr/bin/python3
"""Checks English-to-Finnish lexicon entries with hunspell and voikko.

    check_everyday_en.py [--lexicon DIR] [--forms HARNESS [--data DIR]] [FILE...]

Reads entries in the lexicon format (data/lexicon/README.md); without FILE
it reads data/lexicon/en-everyday.txt. For every entry:

- the English headword (each word of a phrase) must be known to hunspell,
  American or British spelling (en_US, en_GB);
- every Finnish translation of our groups must be read by voikko: a single
  word as a base form of the class its digit names (1 a noun in the
  nominative, singular or, for a word used in the plural only, plural, a
  verbal noun in -minen counting as a noun; 3 a
  verb in the first infinitive; 5 an adjective, adverb or numeral, an adverb
  in -sti counting as its adjective's, and an
  adverb that is a nominal's case form ("paljon", "kerran") as an adverb; 8 a particle, adverb, conjunction or
  interjection; 9 a pronoun, adposition or adverb); each word of a
  translation of several words must be a word voikko accepts;
- a headword may stand only once in the English lexicon files (en-*.txt);
- with --forms HARNESS: the word forms that the program builds from each
  first translation of one word (`kavrel-translate --forms` for a noun or
  an adjective, `--verb-forms` for a verb) must each be read by voikko as a
  form of that word (a stem as its inessive: "puhelime" + "ssa"; a verb's
  present stem as its third person: "luke" + "e").

Prints one line per failure ("file:line: headword: what failed") and a
count; exits 1 when anything failed. Needs hunspell with en_US and en_GB and
python3-libvoikko with voikko-fi; run with /usr/bin/python3.
"""

import argparse
import os
import re
import subprocess
import sys

LEXICON_LINE = re.compile(r"^(.*?)\s+(=|\+=|-=?)\s*(.*)$")

# voikko's word classes that each class digit accepts for a base form.
DIGIT_CLASSES = {
    1: {"nimisana", "nimisana_laatusana", "lyhenne"},
    2: {"etunimi", "sukunimi", "paikannimi", "nimi", "nimisana"},
    3: {"teonsana"},
    4: {"nimisana", "nimisana_laatusana", "laatusana", "lukusana", "asemosana"},
    5: {"laatusana", "nimisana_laatusana", "seikkasana", "lukusana", "asemosana"},
    6: {"laatusana", "nimisana_laatusana", "nimisana", "lukusana", "asemosana"},
    8: {"seikkasana", "sidesana", "huudahdussana", "suhdesana", "kieltosana"},
    9: {"asemosana", "suhdesana", "seikkasana", "teonsana", "kieltosana", "sidesana"},
}


def read_entries(path):
    """(line number, headword, mode, [(digit, [translations])]) of a lexicon file."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            m = LEXICON_LINE.match(line)
            if not m:
                entries.append((number, line, "?", []))
                continue
            head = " ".join(m.group(1).lower().split())
            groups = []
            if not m.group(2).startswith("-"):
                for group in m.group(3).split("|"):
                    digit, _, rest = group.strip().partition(" ")
                    groups.append((int(digit) if digit.isdigit() else None,
                                   [t.strip() for t in rest.split(",") if t.strip()]))
            entries.append((number, head, m.group(2), groups))
    return entries


def hunspell_unknown(words):
    """The words that neither en_US nor en_GB knows, in lower case or with a
    capital ("monday" is known as "Monday")."""
    unknown = set(words)
    for dictionary in ("en_US", "en_GB"):
        for spelt in (str, str.capitalize):
            if not unknown:
                break
            out = subprocess.run(["hunspell", "-d", dictionary, "-l"],
                                 input="\n".join(sorted(spelt(w) for w in unknown)) + "\n",
                                 capture_output=True, text=True, check=True).stdout
            still = set(out.split())
            unknown = {w for w in unknown if spelt(w) in still}
    return unknown


class Finnish_Check:
    def __init__(self):
        import libvoikko
        self.voikko = libvoikko.Voikko("fi")

    def accepted(self, word):
        return self.voikko.spell(word)

    def base_form_failure(self, word, digit):
        """Why voikko does not read the word as a base form of the digit's class, or None."""
        analyses = self.voikko.analyze(word)
        if not analyses:
            return "voikko does not know %r" % word
        classes = DIGIT_CLASSES.get(digit, set())
        for a in analyses:
            cls, base, case = a.get("CLASS"), a.get("BASEFORM"), a.get("SIJAMUOTO")
            # An adjective's comparative or superlative ("paras"), and an
            # adverb that is a nominal's case form ("paljon", "kerran").
            if digit in (5, 8, 9) and cls in ("nimisana", "laatusana", "nimisana_laatusana", "lukusana") \
                    and (a.get("COMPARISON") in ("comparative", "superlative")
                         or case not in (None, "nimento", "kerrontosti")):
                return None
            # A verbal noun in -minen is a noun ("tapaaminen").
            if digit == 1 and cls == "teonsana" and case == "nimento" \
                    and word.endswith("minen"):
                return None
            if cls not in classes:
                continue
            if digit == 3:
                if base == word:
                    return None
                continue
            if digit in (5, 8, 9) and (case == "kerrontosti" or cls in ("seikkasana", "sidesana",
                                                                         "huudahdussana", "suhdesana")):
                return None
            if base == word or (case == "nimento" and a.get("NUMBER") == "plural"
                                and digit in (1, 2, 6)):
                if case in (None, "nimento"):
                    return None
        readings = sorted({"%s %s %s" % (a.get("BASEFORM"), a.get("CLASS"), a.get("SIJAMUOTO") or "")
                           for a in analyses})
        return "%r is not a base form of class %s (voikko: %s)" % (word, digit, "; ".join(readings))


def harness_forms(harness, data, option, word):
    """The numbered forms that the harness prints for a word: {number: form}."""
    out = subprocess.run([harness, "--data", data, option, word.encode("cp1252")],
                         capture_output=True, check=False).stdout.decode("utf-8", "replace")
    forms = {}
    for line in out.splitlines():
        number, _, form = line.strip().partition(" ")
        if number.isdigit() and form:
            forms[int(number)] = form
    return forms


# The noun forms that are stems, and the ending that makes them a word
# (the inessive singular and plural).
STEM_FORMS = {5: ("ssa", "ssä"), 6: ("ssa", "ssä")}


def of_word(analysis, bases, word, digit):
    """Whether voikko's analysis is of a form of the word."""
    wordbases = (analysis.get("WORDBASES") or "").replace("=", "")
    if analysis.get("BASEFORM") in bases or any("(%s)" % b in wordbases for b in bases):
        return True
    # A participle that voikko reads as derived from a related stem
    # ("arvosteltu" from "arvostaa") is the verb's when it has the verb's stem.
    return digit == 3 and bool(analysis.get("PARTICIPLE")) and word[:-3] in wordbases


def forms_failures(finnish, word, digit, forms):
    """The forms of the word that voikko does not read as forms of it."""
    # voikko's own base of the word counts too: the singular of a word used
    # in the plural only ("housut"), the verb of a verbal noun ("lukeminen").
    bases = {word} | {a.get("BASEFORM") for a in finnish.voikko.analyze(word)}
    failures = []
    for number, form in sorted(forms.items()):
        candidates = [form]
        if digit == 3 and number == 1:
            # The present stem, as the third person: "luke" + "e", "tupakoi".
            candidates = [form + form[-1], form]
        elif digit != 3 and number in STEM_FORMS:
            candidates = [form + ending for ending in STEM_FORMS[number]]
        if not any(of_word(a, bases, word, digit) for c in candidates for a in finnish.voikko.analyze(c)):
            failures.append("%d %s" % (number, candidates[0]))
    return failures


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--lexicon", default=os.path.join(here, "..", "..", "data", "lexicon"))
    parser.add_argument("--forms", metavar="HARNESS", help="check the word forms kavrel-translate builds")
    parser.add_argument("--data", help="the program's folder (default: the harness's)")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args(argv)
    files = args.files or [os.path.join(args.lexicon, "en-everyday.txt")]
    finnish = Finnish_Check()
    failures = []

    # A headword stands once in all the English files.
    seen = {}
    for name in sorted(os.listdir(args.lexicon)):
        if name.startswith("en-") and name.endswith(".txt"):
            for number, head, _, _ in read_entries(os.path.join(args.lexicon, name)):
                where = "%s:%d" % (name, number)
                if head in seen:
                    failures.append("%s: %s: already given at %s" % (where, head, seen[head]))
                else:
                    seen[head] = where

    checked = 0
    for path in files:
        entries = read_entries(path)
        name = os.path.basename(path)
        unknown = hunspell_unknown({w for _, head, _, _ in entries for w in head.split()
                                    if w.isalpha()})
        for number, head, mode, groups in entries:
            where = "%s:%d: %s" % (name, number, head)
            checked += 1
            if mode == "?":
                failures.append("%s: not an entry" % where)
                continue
            for w in head.split():
                if w in unknown:
                    failures.append("%s: hunspell does not know %r" % (where, w))
            for digit, translations in groups:
                if digit is None or not translations:
                    failures.append("%s: a group without its class digit or translation" % where)
                    continue
                for t in translations:
                    words = t.split()
                    if len(words) == 1:
                        why = finnish.base_form_failure(t, digit)
                        if why:
                            failures.append("%s: %s" % (where, why))
                    else:
                        for w in words:
                            if not finnish.accepted(w):
                                failures.append("%s: voikko does not accept %r of %r" % (where, w, t))
    if args.forms:
        import concurrent.futures
        data = args.data or os.path.dirname(os.path.abspath(args.forms))
        words = {}
        for path in files:
            for number, head, mode, groups in read_entries(path):
                for digit, translations in groups:
                    if translations and len(translations[0].split()) == 1 and digit in (1, 3, 5):
                        t = translations[0]
                        if digit == 5 and not any(a.get("CLASS") in ("laatusana", "nimisana_laatusana")
                                                  and a.get("BASEFORM") == t for a in finnish.voikko.analyze(t)):
                            continue
                        words.setdefault((t, digit), "%s:%d: %s" % (os.path.basename(path), number, head))
        with concurrent.futures.ThreadPoolExecutor(8) as pool:
            results = pool.map(lambda k: (k, harness_forms(args.forms, data,
                                                           "--verb-forms" if k[1] == 3 else "--forms", k[0])),
                               sorted(words))
            for (t, digit), forms in results:
                # voikko is asked from this thread only.
                wrong = forms_failures(finnish, t, digit, forms)
                if wrong:
                    failures.append("%s: forms of %r: %s" % (words[(t, digit)], t, ", ".join(wrong)))
    for line in failures:
        print(line)
    print("%d entries checked, %d failures" % (checked, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
