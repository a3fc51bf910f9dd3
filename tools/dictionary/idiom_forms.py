#!/usr/bin/python3
"""Write the person, tense and question forms of the everyday Finnish verb idioms.

Reads data/lexicon/idiom-paradigms.tsv (one idiom a row: the verb's forms,
the fixed words after it and the English verb's forms; see its header) and
writes the headwords of data/lexicon/fi-idiom-forms.txt to stdout:

    tulla toimeen = 3 get along
    tulen toimeen = 9 i get along
    tuletko toimeen = 9 do you get along

For each idiom: the first infinitive, the third infinitive in -maan, the
negated stem and the imperatives, the present, past and conditional persons
and the questions in -ko/-kö of the first and second persons (the
conditional's too: "tulisitko toimeen" would you get along), but not the
past participles (see README.md, "Forms of the verb idioms", for why the
participles and the third persons' questions are left out). Fixed words may
hold the place of a personal pronoun in a case ("{all}", "{acc}", "{par}",
"{ill}", "{ela}", "{abl}"): the row then stands for each of the six
pronouns, with the English object pronoun for "{me}". A headword that
another fi-*.txt file already holds is left to that file. Every Finnish word is checked with voikko, and a form voikko does
not know stops the tool, so a mistyped stem cannot reach the lexicon.

    /usr/bin/python3 tools/dictionary/idiom_forms.py > data/lexicon/fi-idiom-forms.txt
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LEXICON = os.path.join(HERE, "..", "..", "data", "lexicon")
TABLE = os.path.join(LEXICON, "idiom-paradigms.tsv")
OUTPUT = "fi-idiom-forms.txt"

# The persons: Finnish ending of the present and past, the possessive suffix
# of the fixed words ("innoissani"), the English pronoun and the English
# person of "be".
PERSONS = [
    ("n", "ni", "i", "am", "was", "my", "myself"),
    ("t", "si", "you", "are", "were", "your", "yourself"),
    ("", "nsa", "", "is", "was", "his", "himself"),
    ("mme", "mme", "we", "are", "were", "our", "ourselves"),
    ("tte", "nne", "you", "are", "were", "your", "yourselves"),
    ("vat", "nsa", "", "are", "were", "their", "themselves"),
]
THIRD = PERSONS[2]
THIRD_CLASS = "9"
NEGATION = ["en", "et", "ei", "emme", "ette", "eivät"]


def back_vowels(word):
    return bool(re.search("[aou]", word))


def existing_headwords():
    heads = set()
    for name in sorted(os.listdir(LEXICON)):
        if not (name.startswith("fi-") and name.endswith(".txt")) or name == OUTPUT:
            continue
        with open(os.path.join(LEXICON, name), encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                m = re.match(r"(.+?)\s*(\+=|=|-$)", line)
                if m:
                    heads.add(m.group(1).strip().lower())
    return heads


def fixed(words, suffix):
    """The fixed words with the person's possessive suffix put in: "{}" in a
    case form ("innoissa{}": innoissani, innoissaan), "{nsa}" in the
    nominative or genitive ("sana{nsa}": sanani, sanansa)."""
    if "{}" not in words and "{nsa}" not in words:
        return words
    mark = "{}" if "{}" in words else "{nsa}"
    stem = words.split(mark)[0]
    if suffix == "nsa":
        # The third persons: in a case form ending in a vowel the vowel is
        # lengthened + n ("innoissaan"), else -nsa/-nsä ("sanansa").
        last = stem[-1]
        if mark == "{}" and last in "aeiouyäö":
            suffix = last + "n"
        else:
            suffix = "nsa" if back_vowels(stem) else "nsä"
    return words.replace(mark, suffix)


def english(text, person):
    """The English with the person's possessive and reflexive put in."""
    return text.replace("{my}", person[5]).replace("{self}", person[6])


def english_be(base, person_be):
    """"be excited" in a person: "am excited"."""
    return person_be + base[2:] if base.startswith("be ") else None


# The personal pronouns that an idiom's fixed words may hold ("anna {all}
# anteeksi": anna minulle anteeksi, forgive me), by case, with the English
# object pronoun that stands for "{me}".
PRONOUNS = {
    "{all}": ["minulle", "sinulle", "hänelle", "meille", "teille", "heille"],
    "{acc}": ["minut", "sinut", "hänet", "meidät", "teidät", "heidät"],
    "{par}": ["minua", "sinua", "häntä", "meitä", "teitä", "heitä"],
    "{ill}": ["minuun", "sinuun", "häneen", "meihin", "teihin", "heihin"],
    "{ela}": ["minusta", "sinusta", "hänestä", "meistä", "teistä", "heistä"],
    "{abl}": ["minulta", "sinulta", "häneltä", "meiltä", "teiltä", "heiltä"],
}
OBJECTS = ["me", "you", "him", "us", "you", "them"]


def with_pronouns(cols):
    """A row whose fixed words hold a pronoun's place, once for each pronoun."""
    words = cols[12]
    for mark, forms_of_case in PRONOUNS.items():
        if mark in words:
            out = []
            for fi, en in zip(forms_of_case, OBJECTS):
                row = list(cols)
                row[12] = words.replace(mark, fi)
                row[14:18] = [c.replace("{me}", en) for c in cols[14:18]]
                out.append(row + [len(out)])
            return out
    return [cols + [None]]


def same_speaker(person, obj):
    """A first or second person whose object is that person again ("annan
    minulle anteeksi"), which Finnish says with "itse": no headword."""
    if obj is None or person is None:
        return False
    return {PERSONS.index(person) % 3, obj % 3} <= {0} or {PERSONS.index(person) % 3, obj % 3} <= {1}


def forms(row):
    """The (headword, class, English) rows of one idiom."""
    (inf, pres, pres3, pres3pl, past, past3, past3pl, cond, imp_pl, part,
     part_pl, third, words, transitive, en_base, en_3sg, en_past, en_part, obj) = row
    neg = pres
    ko = "ko" if back_vowels(inf) else "kö"
    person_class = "3" if transitive == "object" else "9"
    be = inf == "olla"
    # Another verb whose English is "be" + a word ("tulla myöhässä" be late)
    # takes the persons of "be" too ("tulen myöhässä" i am late), not "i be
    # late"; its negation stands whole ("en tule myöhässä" i am not late).
    be_english = be or en_base.startswith("be ")
    out = []

    def add(fi, cls, en, person=THIRD):
        if not same_speaker(person, obj):
            out.append((fi, cls, english(en, person)))

    add(f"{inf} {fixed(words, 'nsa')}", "3", en_base)
    add(f"{third} {fixed(words, 'nsa')}", "3", en_base)
    if inf == pres3:
        # The third person is the infinitive ("antaa"), which takes it as a
        # verb (3): after "hän" the idiom stands whole, as a function word.
        add(f"hän {pres3} {fixed(words, 'nsa')}", "9", f"he {en_3sg}")
    if not be and neg != pres3:
        # The stem after the negation verb and the command; where it is also
        # the third person ("jää kiinni"), the third person takes it.
        # "be" idioms have their negation below ("en ole innoissani").
        add(f"{neg} {fixed(words, 'nsa')}", "3", en_base)
        add(f"{neg} {fixed(words, 'si')}", "3", en_base, PERSONS[1])
        add(f"{imp_pl} {fixed(words, 'nne')}", "3", en_base, PERSONS[4])
    for i, person in enumerate(PERSONS):
        end, poss, pron, be_now, be_past = person[:5]
        third_person = pron == ""
        plural = "vat" if back_vowels(inf) else "vät"
        if i == 2:
            present, past_form, cond_form = pres3, past3, cond
        elif i == 5:
            present, past_form, cond_form = pres3pl, past3pl, cond + plural
        else:
            present, past_form, cond_form = pres + end, past + end, cond + end
        w = fixed(words, poss)
        if be_english:
            en_now = english_be(en_base, be_now)
            en_then = english_be(en_base, be_past)
            en_would = "would " + en_base
        else:
            en_now = en_3sg if i == 2 else en_base
            en_then = en_past
            en_would = "would " + en_base
        cls = THIRD_CLASS if third_person else person_class
        lead = "" if third_person else pron + " "
        add(f"{present} {w}", cls, lead + en_now, person)
        add(f"{past_form} {w}", cls, lead + en_then, person)
        add(f"{cond_form} {w}", cls, lead + en_would, person)
        if not third_person:
            # The questions of the first and second persons: "tuletko toimeen"
            # do you get along, "olitko innoissasi" were you excited.
            if be_english:
                q_now = f"{be_now} {pron}{en_base[2:]}"
                q_then = f"{be_past} {pron}{en_base[2:]}"
            else:
                q_now = f"do {pron} {en_base}"
                q_then = f"did {pron} {en_base}"
            add(f"{present}{ko} {w}", "9", q_now, person)
            add(f"{past_form}{ko} {w}", "9", q_then, person)
            # And the conditional's question, the polite request: "vastaisitko
            # puhelimeen" would you answer the phone.
            add(f"{cond_form}{ko} {w}", "9", f"would {pron} {en_base}", person)
        if be_english and not be:
            subject = pron + " " if pron else ""
            add(f"{NEGATION[i]} {neg} {w}", "9", f"{subject}{be_now} not{en_base[2:]}", person)
            add(f"{NEGATION[i]} {part if i < 3 else part_pl} {w}", "9",
                f"{subject}{be_past} not{en_base[2:]}", person)
        elif not be and neg == pres3:
            # The negated stem is the third person here ("ei jää kiinni"), so
            # the negation verb and the stem stand whole ("en saa selvää" i do
            # not make out), as the tokeniser joins them.
            subject = pron + " " if pron else ""
            en_not = "does not " if i == 2 else "do not "
            add(f"{NEGATION[i]} {neg} {w}", "9", subject + en_not + en_base, person)
        if be:
            # The tokeniser joins the negation verb and "ole"/"ollut" into one
            # token ("en ole"), which stands before the fixed words: "en ole
            # innoissani" i am not excited.
            neg_verb = NEGATION[i]
            subject = pron + " " if pron else ""
            add(f"{neg_verb} ole {w}", "9", f"{subject}{be_now} not{en_base[2:]}", person)
            add(f"{neg_verb} {part if i < 3 else part_pl} {w}", "9",
                f"{subject}{be_past} not{en_base[2:]}", person)
    return out


def main():
    import libvoikko
    v = libvoikko.Voikko("fi")
    heads = existing_headwords()
    rows = []
    with open(TABLE, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.rstrip("\n").split("\t")
            if len(cols) != 18:
                sys.exit(f"{TABLE}: {len(cols)} columns, 18 wanted: {line.strip()}")
            rows.extend(with_pronouns(cols))
    print("# Made by tools/dictionary/idiom_forms.py from idiom-paradigms.tsv: do not edit;")
    print("# see \"Forms of the verb idioms\" in README.md.")
    seen = set()
    bad = []
    for row in rows:
        print()
        print(f"# {row[0]} {row[12].replace('{nsa}', '-').replace('{}', '-')}: {row[14]}")
        for fi, cls, en in forms(row):
            if fi in heads or fi in seen:
                continue
            seen.add(fi)
            for word in fi.split():
                if not v.spell(word):
                    bad.append(f"{fi}: {word}")
            print(f"{fi} = {cls} {en}")
    if bad:
        sys.exit("voikko does not know:\n  " + "\n  ".join(bad))


if __name__ == "__main__":
    main()
