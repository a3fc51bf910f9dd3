#!/usr/bin/python3
"""Make data/lexicon/fi-comparison.txt: the comparatives and superlatives of
the everyday adjectives as headwords with their English ("nopeampi" faster,
"vanhin" oldest, "paras" best).

The analyser finds an inflected comparative through its nominative
("nopeamman" less "man" plus "pi") and leaves a plain -mpi comparative of a
short adjective unfound, so the comparative itself must be a headword. For
each adjective of fi-everyday.txt and of the hand-checked common words
(first group of class 5) the candidates are built from the stem by the
ordinary patterns, with and without consonant gradation, and voikko keeps the
one it analyses as the comparative (superlative) of that very base form and
as no verb form, adverb or other base form ("tulisin", "väärin" are left
out); a superlative that is also a form of the positive, or is one with -a
or -ä added ("täysin", "selkein" of "selkeinä"), is left out. The
English is the comparative of the adjective's first translation: the
irregular ones, -er/-est for one syllable and for two in -y, -ow, -le, -er,
otherwise "more"/"most"; an -er/-est form is kept only where hunspell knows it.

    /usr/bin/python3 tools/dictionary/comparison_forms.py > data/lexicon/fi-comparison.txt
"""
import os
import re
import subprocess
import sys

import libvoikko

HERE = os.path.dirname(os.path.abspath(__file__))
LEXICON = os.path.join(HERE, "..", "..", "data", "lexicon")

# Strong grade -> weak grade, longest first.
GRADATION = [("tk", "d"), ("kk", "k"), ("pp", "p"), ("tt", "t"), ("nk", "ng"), ("mp", "mm"), ("nt", "nn"), ("lt", "ll"),
             ("rt", "rr"), ("ht", "hd"), ("lk", "l"), ("rk", "r"), ("hk", "h"), ("p", "v"), ("t", "d"), ("k", "")]
VOWELS = "aeiouyäö"
# Superlatives that no pattern of the stem builds.
EXTRA_SUPERLATIVES = {"pitkä": ("pisin",)}
# Superlatives left out that are also the genitive of a name ("Arin") or the
# instructive of a noun ("kivin", with stones).
LEFT_OUT = ("arin", "kivin")

IRREGULAR = {
    "good": ("better", "best"), "bad": ("worse", "worst"), "ill": ("worse", "worst"), "far": ("farther", "farthest"),
    "many": ("more", "most"), "much": ("more", "most"), "little": ("less", "least"), "old": ("older", "oldest"),
}


def stems(base):
    """Candidate stems before -mpi/-in, strong and weak grade."""
    out = set()
    last = base[-1]
    heads = {base}
    # The weak grade of the last consonant cluster before the final vowel(s).
    m = re.match(r"^(.*?)([^aeiouyäö]+)([aeiouyäö]+[^aeiouyäö]?)$", base)
    if m:
        for strong, weak in GRADATION:
            if m.group(2).endswith(strong):
                heads.add(m.group(1) + m.group(2)[: -len(strong)] + weak + m.group(3))
                break
        # The strong grade of a weak cluster (rikas: rikkaa-, lämmin: lämpimä-).
        for strong, weak in GRADATION:
            if weak and m.group(2).endswith(weak):
                heads.add(m.group(1) + m.group(2)[: -len(weak)] + strong + m.group(3))
    for h in heads:
        out.add(h)
        if h[-1] in "aä":
            out.add(h[:-1] + "e")
            out.add(h[:-1])
        if h[-1] == "i":
            out.add(h[:-1] + "e")
            out.add(h[:-1])
            if h.endswith("si"):
                out.add(h[:-2] + "de")
        if h.endswith("nen"):
            out.add(h[:-3] + "se")
            out.add(h[:-3] + "s")
        if h[-1] == "s":
            out.add(h[:-1] + "i")
            out.add(h[:-1] + h[-2])
            out.add(h[:-1] + "ii")
        if h[-1] == "t":
            out.add(h[:-1])
            out.add(h[:-1] + h[-2])
            out.add(h[:-1] + "e")
        if h[-1] == "n":
            out.add(h[:-1] + "mä")
            out.add(h[:-1] + "ma")
            out.add(h[:-1] + "mä")
        if last == "e":
            out.add(h + "e")
    return out


def candidates(base):
    comp, sup = set(), set()
    for s in stems(base):
        comp.add(s + "mpi")
        for ending in ("in", "oin", "öin", "ein", "sin", "m" + "in"):
            sup.add(s + ending)
        if len(s) > 1:
            sup.add(s[:-1] + "in")
            sup.add(s[:-1] + "oin")
            sup.add(s[:-1] + "öin")
            sup.add(s[:-1] + "ein")
    return comp, sup


def reads_as_other_word(v, word, base):
    """voikko reads the form also as a verb form, an adverb or the base form of
    another word ("tulisin" I would come, "väärin" wrongly, "ilmaisin"
    detector); an oblique case of another noun or a name does not count."""
    for a in v.analyze(word):
        if a.get("BASEFORM") in (base, word) and a.get("CLASS") != "seikkasana":
            if a.get("BASEFORM") == base:
                continue
        if a.get("CLASS") in ("teonsana", "seikkasana"):
            return True
        if a.get("BASEFORM") == word and a.get("COMPARISON") in (None, "positive"):
            return True
    return False


def hides_positive_form(v, word, base):
    """A superlative in -in that is also a form of the positive ("täysin"
    completely, the instructive), or whose form plus -a/-ä is one
    ("selkeinä", "pysyvinä": the essive plural), would take those forms from
    the analyser's stem rules."""
    for form in (word, word + "a", word + "\xe4"):
        if any(a.get("BASEFORM") == base and a.get("COMPARISON") in (None, "positive") for a in v.analyze(form)):
            return True
    return False


def voikko_degree(v, word, base, degree):
    return any(a.get("BASEFORM") == base and a.get("COMPARISON") == degree and a.get("SIJAMUOTO") == "nimento"
               and a.get("NUMBER") == "singular" for a in v.analyze(word))


def hunspell_known(words):
    known = set()
    for dic in ("en_US", "en_GB"):
        proc = subprocess.run(["hunspell", "-d", dic, "-G"], input="\n".join(words) + "\n", capture_output=True,
                              text=True)
        known.update(proc.stdout.split())
    return known


def syllables(word):
    return len(re.findall(r"[aeiouy]+", word.rstrip("e")))


def english_degrees(adjective):
    if adjective in IRREGULAR:
        return IRREGULAR[adjective]
    if " " in adjective or "-" in adjective:
        return ("more " + adjective, "most " + adjective)
    n = syllables(adjective)
    plain = n == 1 or (n == 2 and re.search(r"(y|ow|le|er)$", adjective))
    if not plain or adjective.endswith("ed"):
        return ("more " + adjective, "most " + adjective)
    stem = adjective
    if stem.endswith("y") and stem[-2] not in "aeiou":
        stem = stem[:-1] + "i"
    elif stem.endswith("e"):
        stem = stem[:-1]
    elif n == 1 and re.search(r"[^aeiou][aeiou][^aeiouwxy]$", stem):
        stem = stem + stem[-1]
    return (stem + "er", stem + "est")


def adjectives():
    """(Finnish base form, English first translation) of the modifiers of the
    everyday list and of the hand-checked common words, the first entry of a
    headword winning."""
    out, seen = [], set()
    for name in ("fi-everyday.txt", "fi-common.txt", "fi-frequent-checked.txt"):
        with open(os.path.join(LEXICON, name), encoding="utf-8") as f:
            for line in f:
                m = re.match(r"^([^#=+ ][^=+]*?) \+?= 5 ([^,|]+)", line)
                if m and " " not in m.group(1) and m.group(1) not in seen:
                    seen.add(m.group(1))
                    out.append((m.group(1), m.group(2).strip()))
    return out


def headwords_elsewhere():
    held = set()
    for name in os.listdir(LEXICON):
        if name.startswith("fi-") and name.endswith(".txt") and name != "fi-comparison.txt":
            with open(os.path.join(LEXICON, name), encoding="utf-8") as f:
                for line in f:
                    m = re.match(r"^([^#][^=+]*?) *(\+?=|-$)", line)
                    if m:
                        held.add(m.group(1))
    return held


def main():
    v = libvoikko.Voikko("fi")
    held = headwords_elsewhere()
    rows = []
    for base, english in adjectives():
        comp_c, sup_c = candidates(base)
        sup_c.update(EXTRA_SUPERLATIVES.get(base, ()))
        comp = sorted(w for w in comp_c if voikko_degree(v, w, base, "comparative")
                      and w not in LEFT_OUT and not reads_as_other_word(v, w, base)
                     and not hides_positive_form(v, w, base))
        sup = sorted(w for w in sup_c if voikko_degree(v, w, base, "superlative")
                     and w not in LEFT_OUT and not reads_as_other_word(v, w, base)
                     and not hides_positive_form(v, w, base))
        rows.append((base, english, comp, sup))
    # "hyvä": parempi, paras; voikko knows them, the patterns cannot build them.
    for base, english, comp, sup in rows:
        if base == "hyvä":
            comp[:] = [w for w in ("parempi",) if voikko_degree(v, w, base, "comparative")]
            sup[:] = [w for w in ("paras",) if voikko_degree(v, w, base, "superlative")]
    er_forms = set()
    for _, english, _, _ in rows:
        er_forms.update(w for w in english_degrees(english) if " " not in w)
    known = hunspell_known(sorted(er_forms))
    print("# Comparatives and superlatives of the everyday adjectives, with the")
    print("# English comparative and superlative of the adjective's first sense.")
    print("# Made by tools/dictionary/comparison_forms.py (each form checked with")
    print("# voikko as the comparative or superlative of its base form, each -er/-est")
    print("# form with hunspell); do not edit by hand, mend the generator or the")
    print("# adjective's entry in fi-everyday.txt and make the file anew.")
    seen = set()
    for base, english, comp, sup in rows:
        more, most = english_degrees(english)
        if " " not in more and more not in known:
            more = "more " + english
        if " " not in most and most not in known:
            most = "most " + english
        for words, english_form in ((comp, more), (sup, most)):
            for w in words:
                if w in held or w in seen:
                    continue
                seen.add(w)
                print(f"{w} = 5 {english_form}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
