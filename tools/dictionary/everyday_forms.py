#!/usr/bin/python3
"""Makes the table of inflected everyday Finnish forms (data/lexicon/everyday-forms.tsv).

    everyday_forms.py HARNESS [--data DIR] [--per-word N] [--out FILE]

For every noun, verb and adjective of data/lexicon/fi-everyday.txt the
program's own Finnish word forms (`kavrel-translate --forms` for a nominal,
`--verb-forms` for a verb) give the stems; the common forms are built from
them: for a nominal the genitive, partitive, nominative and partitive plural,
the illatives, the inessive, elative, adessive, ablative and allative of both
numbers and the possessive suffixes -ni -si -nsa -mme; for a verb the present
and past persons, the two past participles, the passive past and the
questions in -ko/-kö. Where the rows give only the strong grade of a stem the
weak grade is tried too ("otta" gives "otan"). A form is kept only when voikko
reads it as a form of that very base form (and of no other word's base form
only), so every row is a real form of its word.

Of each word's forms N are kept (default 4), taken in turn through the list of
its forms so that every kind of form has its share over the whole table.

The table has one row a form: the form, its base form, the class digit of the
base form, the kind of form and the row's status. The status of a row already
in the old table is kept (the test `cli.everyday_forms` sets what a row must
give; see data/lexicon/README.md); a new row starts as "ok", and the test
lists what it gives instead.
"""

import argparse
import os
import re
import subprocess
import sys

import libvoikko

HERE = os.path.dirname(os.path.abspath(__file__))
LEXICON = os.path.normpath(os.path.join(HERE, "..", "..", "data", "lexicon"))
LINE = re.compile(r"^(\S+)\s+(\+?=)\s*([0-9])\s")

# Weak grades of a stem's last consonants, tried on a stem whose forms need
# them (the person forms of "ottaa", the local cases of "katu").
GRADES = [("kk", "k"), ("pp", "p"), ("tt", "t"), ("nk", "ng"), ("mp", "mm"), ("lt", "ll"), ("nt", "nn"),
          ("rt", "rr"), ("ht", "hd"), ("lk", "l"), ("rk", "r"), ("hk", "h"), ("k", ""), ("p", "v"), ("t", "d")]


def weak(stem):
    """The stem with the last consonant (group) before its final vowels in the weak grade."""
    m = re.match(r"^(.*?)([^aeiouyäö]+)([aeiouyäö]+)$", stem)
    if not m:
        return None
    head, cons, vowels = m.groups()
    for strong, w in GRADES:
        if cons.endswith(strong):
            return head + cons[: len(cons) - len(strong)] + w + vowels
    return None


def back(word):
    return not re.search("[äöy]", word)


def harm(ending, word):
    """The ending in the vowel harmony of the word ("ssa" or "ssä")."""
    return ending if back(word) else ending.replace("a", "ä").replace("o", "ö").replace("u", "y")


def rows(harness, data, option, words):
    """{word: {row: form}} from one run of the harness over all the words."""
    out = subprocess.run([harness, "--data", data, option, "-"], input="\n".join(words).encode("utf-8"),
                         capture_output=True, check=True).stdout.decode("utf-8", "replace")
    table, word = {}, None
    for line in out.splitlines():
        if line.startswith("= "):
            word = line[2:]
            table[word] = {}
        elif word is not None:
            number, _, form = line.strip().partition(" ")
            if number.isdigit() and form:
                table[word][int(number)] = form
    return table


def nominal_forms(word, r):
    """[(kind, [candidate forms])] of a nominal from its rows."""
    forms = []
    def add(kind, *cands):
        cands = [c for c in cands if c]
        if cands:
            forms.append((kind, cands))
    s5, s6 = r.get(5), r.get(6)
    add("genitive", r.get(1))
    add("partitive", r.get(7))
    add("plural", r.get(3))
    add("partitive plural", r.get(4))
    add("genitive plural", r.get(2))
    add("illative", r.get(8))
    add("illative plural", r.get(9))
    if s5:
        ws = weak(s5)
        for kind, ending in (("inessive", "ssa"), ("elative", "sta"), ("adessive", "lla"), ("ablative", "lta"),
                             ("allative", "lle")):
            add(kind, s5 + harm(ending, word), ws and ws + harm(ending, word))
        # The possessive suffixes take the strong grade ("käteni", "kenkäni").
        strong = r.get(8)[:-2] if r.get(8) and r.get(8).endswith(("an", "en", "in", "on", "un", "yn", "än", "ön")) else None
        for kind, ending in (("possessive -ni", "ni"), ("possessive -si", "si"), ("possessive -nsa", "nsa"),
                             ("possessive -mme", "mme")):
            add(kind, s5 + harm(ending, word), strong and strong + harm(ending, word))
    if s6:
        for kind, ending in (("inessive plural", "ssa"), ("elative plural", "sta"), ("adessive plural", "lla"),
                             ("allative plural", "lle")):
            add(kind, s6 + harm(ending, word), weak(s6) and weak(s6) + harm(ending, word))
    return forms


def verb_forms(word, r):
    """[(kind, [candidate forms])] of a verb from its rows."""
    forms = []
    def add(kind, *cands):
        cands = [c for c in cands if c]
        if cands:
            forms.append((kind, cands))
    pres, past = r.get(1), r.get(2)
    if pres:
        wp = weak(pres)
        third = pres + pres[-1] if not pres.endswith(("aa", "ää", "ee", "ii", "oo", "uu", "yy", "öö")) else pres
        add("present 1sg", pres + "n", wp and wp + "n")
        add("present 2sg", pres + "t", wp and wp + "t")
        add("present 3sg", third)
        add("present 1pl", pres + "mme", wp and wp + "mme")
        add("present 2pl", pres + "tte", wp and wp + "tte")
        add("present 3pl", pres + harm("vat", word))
        add("question present 3sg", third + harm("ko", word))
        add("question present 2sg", pres + "t" + harm("ko", word), wp and wp + "t" + harm("ko", word))
    if past:
        wp = weak(past)
        add("past 1sg", past + "n", wp and wp + "n")
        add("past 2sg", past + "t", wp and wp + "t")
        add("past 3sg", past)
        add("past 1pl", past + "mme", wp and wp + "mme")
        add("past 3pl", past + harm("vat", word))
        add("question past 3pl", past + harm("vatko", word))
    add("passive past participle", r.get(3))
    add("active past participle", r.get(4))
    add("passive past", r.get(6))
    return forms


def of_base(voikko, form, base):
    """Whether voikko reads the form as a form of the base and of no other base form (a participle
    counts for the verb it is made from)."""
    bases = {base if a.get("PARTICIPLE") and "(%s)" % base in (a.get("WORDBASES") or "") else a.get("BASEFORM")
             for a in voikko.analyze(form)}
    return bases == {base}


def read_everyday():
    """[(headword, digit)] of the nouns, verbs and adjectives of the everyday list, in its order."""
    words = []
    for line in open(os.path.join(LEXICON, "fi-everyday.txt"), encoding="utf-8"):
        m = LINE.match(line)
        if m and m.group(3) in "135" and " " not in m.group(1) and not m.group(1).endswith("sti"):
            words.append((m.group(1), int(m.group(3))))
    return words


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("harness")
    ap.add_argument("--data")
    ap.add_argument("--per-word", type=int, default=4)
    ap.add_argument("--out", default=os.path.join(LEXICON, "everyday-forms.tsv"))
    args = ap.parse_args(argv)
    data = args.data or os.path.dirname(os.path.abspath(args.harness))
    voikko = libvoikko.Voikko("fi")
    words = read_everyday()
    old = {}
    if os.path.exists(args.out):
        for line in open(args.out, encoding="utf-8"):
            f = line.rstrip("\n").split("\t")
            if len(f) >= 5 and not line.startswith("#"):
                old[(f[0], f[1])] = f[4]
    nominal = rows(args.harness, data, "--forms", [w for w, d in words if d != 3])
    verbal = rows(args.harness, data, "--verb-forms", [w for w, d in words if d == 3])
    table, seen, turn = [], set(), 0
    for word, digit in words:
        r = (verbal if digit == 3 else nominal).get(word, {})
        made = verb_forms(word, r) if digit == 3 else nominal_forms(word, r)
        good = []
        for kind, cands in made:
            form = next((c for c in cands if c != word and of_base(voikko, c, word)), None)
            if form and form not in seen:
                good.append((kind, form))
        if not good:
            continue
        picked = [good[(turn + i) % len(good)] for i in range(min(args.per_word, len(good)))]
        turn += args.per_word
        for kind, form in picked:
            seen.add(form)
            table.append((form, word, digit, kind, old.get((form, word), "ok")))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("# Inflected forms of the everyday Finnish words, made by tools/dictionary/everyday_forms.py\n"
                "# from the program's own word forms and checked with voikko (see README.md).\n"
                "# form\tbase form\tclass\tkind of form\tstatus (ok, or what the look-up gives and why)\n")
        for row in table:
            f.write("%s\t%s\t%d\t%s\t%s\n" % row)
    print("%d forms of %d words" % (len(table), len({r[1] for r in table})))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
