"""The case-form builder's correction rules whose texts are fixed in the
program, as far as they bear on the tables: after the paradigm fill they
overwrite rows of some words, and their texts fit one cut only. The generator
takes them into account so that the cut the tables give those words is the
cut their texts were written for; the rules of the program whose texts are
made to fit the tables are not listed here.

A rule is (test, text, rows); tests: "end" (the word ends in the text), "word"
(the word in lower case is the text), "exact" (the word as written is the
text), "end2" (the word ends in either of two texts). Rows map row numbers to
texts. Special actions are named by strings in place of rows.
"""

ALL9 = lambda *t: dict(zip(range(1, 10), t))

RULES = [
    # first run
    ("exact", "rae", ALL9("rakeen", "rakeiden", "rakeet", "rakeita", "rakee", "rakei", "raetta", "rakeeseen", "rakeisiin"), "nopara cut3"),
    ("end", "muu", ALL9("muun", "muiden", "muut", "muita", "muu", "mui", "muuta", "muuhun", "muihin"), "nopara cut3"),
    ("end", "leveä", {1: "veän", 2: "veiden", 4: "veitä", 5: "veä", 6: "vei", 7: "veää", 8: "veään", 9: "veihin"}, "cut3"),
    ("end", "ava", {9: "aviin"}, ""),
    ("end", "ävä", {9: "äviin"}, ""),
    ("end", "lija", {7: "lijaa"}, ""),
    ("end", "paus", {7: "pausta"}, ""),
    ("end", "airas", {1: "raan", 2: "raiden", 4: "raita", 5: "raa", 6: "rai", 7: "rasta", 8: "raaseen", 9: "raisiin"}, ""),
    ("end", "apaus", {5: "paukse", 6: "pauksi"}, ""),
    ("word", "nato", {1: "aton", 8: "atoon"}, ""),
    ("word", "kaksi", {9: "ahdi"}, ""),
    ("word", "viisi", {2: "iiteen", 5: "iide", 6: "iitei"}, ""),
    ("word", "veli", ALL9("veljen", "veljien", "veljet", "veljiä", "velje", "velji", "veljeä", "veljeen", "veljiin"), "cut4"),
    ("end", "akka", {2: "akkojen", 4: "akkoja"}, ""),
    ("end", "rtaus", {1: "tauksen", 2: "tauksien", 7: "tausta", 8: "taukseen"}, ""),
    ("end", "muovi", {1: "uovin", 2: "uovien", 4: "uoveja", 8: "uoviin", 9: "uoveihin", 7: "uovia"}, ""),
    ("end", "hiili", {1: "iilen", 2: "iilien", 4: "iiliä", 8: "iileen", 9: "iiliin", 7: "iiltä"}, ""),
    ("end", "kansleri", {}, "kansleri"),
    ("word", "isi", {1: "isin", 2: "isien", 4: "iseja", 8: "isiin", 9: "iseihin", 7: "isia"}, ""),
    ("word", "muutama", {1: "taman", 2: "tamien", 4: "tamia", 5: "tama", 6: "tami", 8: "tamaan", 9: "tamiin", 7: "tamaa"}, ""),
    ("end", "irtaus", {1: "tauksen", 2: "tausten", 7: "tausta", 8: "taukseen"}, ""),
    ("end", "apaus", {1: "pauksen", 2: "pausten", 3: "paukset", 8: "paukseen", 9: "pauksiin"}, ""),
    ("end", "kkaus", {1: "kauksen", 2: "kausten", 3: "kaukset", 7: "kausta", 8: "kaukseen"}, ""),
    ("end", "selkä", {6: "li"}, ""),
    ("end", "teys", {4: "teyksiä", 7: "teyttä", 5: "teyde"}, ""),
    ("exact", "konferenssi", {7: "ssia", 4: "sseja"}, ""),
    ("exact", "ministeri", {4: "tereitä"}, ""),
    ("end", "akkaus", {1: "kauden", 2: "kauksien", 7: "kautta", 8: "kauteen"}, ""),
    ("end", "tava", {9: "taviin"}, ""),
    ("end", "tävä", {9: "täviin"}, ""),
    ("end", "mpäri", {1: "ärin", 7: "äriä", 8: "äriin", 4: "ärejä", 9: "äreihin"}, ""),
    ("end", "ston", {1: "toman", 2: "tomien", 4: "tomia", 8: "tomaan", 9: "tomiin", 7: "tonta"}, ""),
    ("end", "lava", {2: "avien", 4: "avia", 9: "aviin"}, ""),
    ("end", "ytön", {1: "ttömän", 2: "ttömien", 7: "töntä", 8: "ttömään", 9: "ttömiin", 4: "ttömiä"}, ""),
    ("end", "lakka", {2: "akoiden", 4: "akoita"}, ""),
    ("end", "rakka", {2: "akoiden", 4: "akoita"}, ""),
    # second run
    ("end", "kintä", {2: "ntöjen", 4: "ntöjä", 9: "ntöihin"}, ""),
    ("end", "kinta", {9: "intoihin"}, ""),
    ("end", "atinta", {1: "intan"}, ""),
    ("end", "pakkaus", {1: "kauksen", 2: "kausten", 7: "kausta", 8: "kaukseen"}, ""),
    ("end", "torvi", {7: "orvea", 4: "orvia", 8: "orveen", 9: "orviin"}, ""),
    ("end", "aava", {2: "aavojen", 4: "aavoja"}, ""),
    ("end", "raava", {2: "aavien", 4: "aavia", 7: "aavaa", 6: "aavi"}, ""),
    ("end", "orvaus", {1: "vauksen", 2: "vauksien", 4: "vauksia", 5: "vaukse", 6: "vauksi", 7: "vausta", 8: "vaukseen", 9: "vauksiin"}, ""),
    ("end", "saava", {2: "aavien", 4: "aavia", 9: "aaviin"}, ""),
    ("end", "aisin", {1: "isimen", 2: "isimien", 4: "isimia", 8: "isimeen", 9: "isimiin"}, ""),
    ("end", "iikka", {2: "ikoiden", 4: "ikoita"}, ""),
    ("end2", ("miikka", "tiikka"), {2: "ikkojen", 4: "ikkoja"}, ""),
    ("end", "hnaus", {1: "nauden", 2: "nauksien", 7: "nautta", 8: "nauteen", 9: "nauksiin"}, ""),
    ("end", "vesi", {9: "esiin"}, ""),
    ("end", "arjous", {3: "joukset", 5: "joukse"}, ""),
    ("end", "rveä", {1: "rveän", 2: "rveiden", 4: "rveitä", 3: "rveät", 5: "rveä", 6: "rvei", 7: "rveää", 8: "rveään", 9: "rveihin"}, "cut4"),
    ("end", "muori", ALL9("uorin", "uorien", "uorit", "uoreja", "uori", "uorei", "uoria", "uoriin", "uoreihin"), ""),
    ("end", "rata", {1: "adan"}, ""),
    ("end", "inta", {6: "innoi"}, ""),
    ("word", "palkka", {6: "lkoi"}, ""),
    ("end", "ainen", {1: "sen"}, ""),
    ("end", "äinen", {1: "sen"}, ""),
    ("end", "pari", ALL9("parin", "parien", "parit", "pareja", "pari", "parei", "paria", "pariin", "pareihin"), ""),
    ("word", "vesi", {9: "esiin"}, ""),
    ("word", "sata", {1: "adan", 5: "ada", 6: "adoi"}, ""),
    ("word", "suhde", {4: "hteita", 7: "hdetta"}, ""),
    ("end", "toiminta", {1: "innan"}, ""),
    ("end", "nite", {1: "itteen", 2: "itteiden", 4: "itteitä", 5: "ittee", 6: "ittei", 7: "itettä", 8: "itteeseen", 9: "itteisiin"}, ""),
    ("word", "monta", ALL9("onen", "onein", "onet", "onia", "one", "oni", "onta", "oneen", "oniin"), ""),
    ("end", "lanko", {5: "ngo"}, ""),
    ("end", "ainti", {7: "intia", 4: "inteja"}, ""),
    ("end", "utti", {7: "ttia", 4: "tteja"}, ""),
    ("end", "ointi", {7: "intia", 4: "inteja"}, ""),
    # third run
    ("word", "luku", {6: "luvui"}, ""),
    ("end", "mpi", {}, "mpi"),
    ("end", "ampere", {4: "erea", 5: "eree", 6: "eree"}, ""),
    ("end", "porras", {1: "rtaan"}, ""),
    ("end", "minen", {}, "vowels"),
    ("end", "äminen", {7: "stä", 4: "siä"}, ""),
    ("exact", "henkilö", {4: "ilöitä"}, ""),
    ("exact", "meri", {4: "meriä", 7: "merta"}, ""),
    ("end", "rampi", {1: "amman", 3: "ammat"}, ""),
    ("end", "kevät", {5: "evää", 6: "eväi"}, ""),
    ("end", "llinen", {}, "vowels"),
    ("end", "attinen", {7: "ista", 4: "isia"}, ""),
    ("end", "rata", {}, "rata"),
    ("end", "skas", ALL9("kaan", "kaiden", "kaat", "kaita", "kaa", "kai", "kasta", "kaaseen", "kaisiin"), ""),
    ("word", "oma", {1: "oman", 2: "omien", 5: "oma", 6: "omi", 8: "omaan", 9: "omiin"}, "cut3"),
    ("end", "kymmenen", {3: "net", 4: "niä", 5: "ne", 6: "ne"}, ""),
    ("exact", "korut", {1: "rujen", 2: "rujen"}, ""),
    ("end", "mpi", {9: "mpiin"}, ""),
    ("word", "suuri", {4: "uuria"}, "cut4"),
    ("word", "poliisi", {7: "iisia", 4: "iiseja"}, ""),
    ("word", "lisä", {7: "isää"}, ""),
    ("word", "vantaa", {1: "taan", 5: "taa", 6: "taa"}, ""),
    ("exact", "lisää", {4: "isää", 7: "isää"}, ""),
    ("word", "lahti", {5: "ahde", 6: "ahdi"}, ""),
    ("end", "koti", {5: "kodi", 6: "kodei"}, ""),
    ("end", "patsas", ALL9("saan", "saiden", "saat", "saita", "saa", "sai", "sasta", "saaseen", "saisiin"), ""),
    ("end", "nnite", {4: "itteitä", 7: "itettä"}, ""),
    ("end", "matta", ALL9("atan", "attojen", "atat", "attoja", "ata", "atoi", "attaa", "attaan", "attoihin"), "cut4"),
    ("end", "aivas", ALL9("ivaan", "ivaiden", "ivaat", "ivaita", "ivaa", "ivai", "ivasta", "ivaaseen", "ivaisiin"), "cut4"),
    ("end", "mättä", ALL9("ättämän", "ättämien", "ättämät", "ättämiä", "ättämä", "ättämi", "ättämää", "ättämään", "ättämiin"), "cut4"),
    ("end2", ("linen", "ginen"), {}, "lastvowel5"),
    ("end2", ("nen", "mpi"), {}, "lastvowel3"),
    ("end", "päilty", {1: "illyn", 2: "iltyjen", 3: "illyt", 4: "iltyjä", 5: "illy", 6: "illyi", 7: "iltyä"}, "cut4"),
    ("end", "päin", {5: "päime", 6: "päimi"}, "cut4"),
    ("end", "vapaus", ALL9("pauden", "pauksien", "paudet", "pauksia", "paude", "pauksi", "pautta", "pauteen", "pauksiin"), "cut4"),
    ("end", "rikkaus", ALL9("kauden", "kauksien", "kaudet", "kauksia", "kaude", "kauksi", "kautta", "kauteen", "kauksiin"), "cut4"),
    ("end", "varkaus", ALL9("kauden", "kauksien", "kaudet", "kauksia", "kaude", "kauksi", "kautta", "kauteen", "kauksiin"), "cut4"),
    ("end", "vauraus", ALL9("rauden", "rauksien", "raudet", "rauksia", "raude", "rauksi", "rautta", "rauteen", "rauksiin"), "cut4"),
]


def matches(test, text, word):
    if test == "end":
        return word.endswith(text)
    if test == "word":
        return word.lower() == text
    if test == "exact":
        return word == text
    if test == "end2":
        return word.endswith(text[0]) or word.endswith(text[1])
    return False


def harmony_of(letters):
    if any(c in letters for c in "äöy"):
        return "ä"
    if any(c in letters for c in "aou"):
        return "a"
    return None


def apply(word, rows, cut, paradigm_found):
    """Runs the rules over the rows (a dict 1..9 of texts), as the builder
    does after the fill; returns (rows, cut)."""
    rows = dict(rows)
    flag = False
    for test, text, sets, special in RULES:
        if not matches(test, text, word):
            continue
        if "nopara" in special and paradigm_found:
            continue
        if special == "kansleri":
            for i in range(1, 10):
                rows[i] = rows[i].replace("ä", "a", 1)
            continue
        if special == "mpi":
            r1 = rows[1]
            if PARA in r1:
                rows[5], rows[6] = PARA + "mpi", PARA + "mpi"
            elif len(r1) >= 2:
                rows[5] = r1[:-2] + "a"
                rows[6] = r1[:-2] + "i"
            continue
        if special == "vowels":
            back = any(c in word for c in "aou")
            rows[7] = "sta" if back else "stä"
            rows[4] = "sia" if back else "siä"
            continue
        if special == "rata":
            if rows[1][-3:] == "dan" and PARA in rows[5]:
                rows[5] = PARA + "rata"
            elif rows[1][-3:] == "dan" and len(rows[5]) >= 2:
                rows[5] = rows[5][:-2] + "d" + rows[5][-1]
            continue
        if special in ("lastvowel5", "lastvowel3"):
            if special == "lastvowel3" and flag:
                continue
            letters = word[:-5][-3:] if special == "lastvowel5" else word[:-3][-4:]
            v = harmony_of(letters)
            if special == "lastvowel3" and word.endswith("mpi"):
                # a comparative takes the vowel in every row
                if v is None:
                    v = "a" if any(c in word for c in "aou") else "ä"
                other = "ä" if v == "a" else "a"
                for i in range(1, 10):
                    if PARA not in rows[i]:
                        rows[i] = rows[i].replace(other, v)
                continue
            if v is not None and rows[4]:
                n4 = len(rows[4])
                rows[4] = rows[4][:-1] + v
                if len(rows[7]) >= n4:
                    rows[7] = rows[7][:n4 - 1] + v + rows[7][n4:]
            if special == "lastvowel5":
                flag = True
            continue
        for i, t in sets.items():
            rows[i] = t
        if "cut3" in special:
            cut = 3
        if "cut4" in special:
            cut = 4
    return rows, cut


def forced_cut(word):
    """The cut a rule gives the word whatever the tables give, or None."""
    cut = None
    for test, text, sets, special in RULES:
        if "nopara" in special or not matches(test, text, word):
            continue
        if "cut3" in special:
            cut = 3
        elif "cut4" in special:
            cut = 4
    return cut


PARA = "\x00"


def effects(word):
    """What the rules do to a word whose paradigm row was found, row by row:
    {row: text} for rows they overwrite with fixed texts, the harmony vowel
    that a last-vowel rule puts at the end of a paradigm text of rows 4 and
    7 (or None), whether the "rata" rule changes row 5, and the rows that a
    rule builds from row 1 (which the generator leaves out of its votes)."""
    rows = {i: PARA + str(i) for i in range(1, 10)}
    out_rows, _ = apply(word, rows, 4, True)
    fixed = {i: t for i, t in out_rows.items() if PARA not in t}
    hv = None
    r4 = out_rows[4]
    if PARA in r4 and r4 != rows[4]:
        hv = r4[-1]
    rata = out_rows[5] == PARA + "rata"
    lost = {i for i, t in out_rows.items() if t == PARA + "mpi"}
    return fixed, hv, rata, lost
