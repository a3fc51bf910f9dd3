"""The builder's fixed corrections of verb forms: (test, text, rows, cut).
Tests: "end" (ends exactly in), "word" (any capitals), "exact", "ttaa" (its
last four letters are "ttaa" or "ttää"), "row6" (row 6 is the text). Rows are
those of the case-form table: 1 present stem, 2 past stem, 3 passive past
participle, 4 active past participle, 5 its plural, 6 passive past,
7 conditional stem."""

RULES = [
    ("end", "ähteä", {4: "htenyt", 5: "hteneet"}, None),
    ("end", "ietää", {2: "iesi"}, None),
    ("word", "halua", {1: "alua", 2: "alusi"}, None),
    ("ttaa", "", {6: "tettiin"}, None),
    ("word", "katoa", {4: "adonnut", 5: "adonneet"}, None),
    ("word", "joutua", {2: "udui"}, None),
    ("word", "antaa", {1: "ntaa"}, "plural"),
    ("word", "luvata", {1: "paa", 2: "pasi", 7: "paisi"}, None),
    ("word", "tavata", {1: "paa", 2: "pasi", 7: "paisi"}, None),
    ("end", "kaivata", {1: "ipaa", 2: "ipasi", 4: "ivannut", 6: "ivattiin"}, None),
    ("end", "ijyä", {1: "ijy", 2: "ijyi", 3: "ijytty", 4: "ijynyt", 5: "ijyneet", 6: "ijyttiin", 7: "ijyisi"}, None),
    ("end", "retä", {1: "retse", 2: "resi", 3: "retty", 4: "rennyt", 5: "renneet", 6: "rettiin", 7: "retisi"}, None),
    ("end", "entää", {1: "nnä"}, None),
    ("end", "aittaa", {2: "ttoi"}, None),
    ("word", "antaa", {2: "ntoi"}, None),
    ("word", "kantaa", {2: "ntoi"}, None),
    ("word", "auttaa", {2: "ttoi"}, None),
    ("word", "saattaa", {2: "ttoi"}, None),
    ("word", "maistaa", {2: "stoi"}, None),
    ("word", "paistaa", {2: "stoi"}, None),
    ("word", "haistaa", {2: "stoi"}, None),
    ("exact", "täytyä", {1: "yty", 2: "ytyi"}, None),
    ("word", "tietää", {2: "iesi"}, None),
    ("row6", "tuttiin", {6: "tettiin"}, None),
    ("row6", "tyttiin", {6: "tettiin"}, None),
    ("end", "pestä", {6: "estiin"}, None),
    ("end", "ämpiä", {1: "mpi", 2: "mpisi", 3: "mmitty", 4: "mpinyt", 5: "mpineet", 6: "mmittiin", 7: "mpisi"}, 4),
    ("exact", "makaa", {1: "akaa", 4: "aannut"}, None),
    ("exact", "vaihtaa", {2: "htoi"}, None),
    ("end", "vetä", {1: "vene"}, None),
    ("end", "tella", {4: "tellut", 7: "ttelisi"}, None),
    ("end", "tellä", {7: "ttelisi"}, None),
    ("exact", "alkaa", {1: "alka"}, None),
    ("end", "tympiä", {1: "mmin", 2: "mpi", 3: "mpitty", 4: "mpinyt", 5: "mpineet", 6: "mmittiin", 7: "mpisi"}, None),
    ("end", "mella", {1: "mele", 2: "meli", 3: "meltu", 4: "mellut", 5: "melleet", 6: "meltiin", 7: "melisi"}, None),
    ("exact", "irrota", {1: "rtoa", 2: "rtosi", 3: "rrottu", 4: "rronnut", 5: "rronneet", 6: "rrottiin", 7: "rtoaisi"}, None),
    ("end", "ittua", {6: "tuttiin"}, None),
    ("end", "rella", {3: "reltu"}, None),
    ("end", "rantaa", {2: "nsi"}, None),
    ("end", "lahtaa", {2: "hti"}, None),
    ("exact", "katoa", {2: "atosi"}, None),
    ("end", "idata", {1: "taa", 2: "tasi", 7: "taisi"}, None),
    ("end", "loa", {4: "ullut"}, None),
    ("end", "da", {3: "row6u"}, None),
    ("end", "dä", {3: "row6y"}, None),
    ("end", "rvetä", {1: "rveä"}, None),
    ("end", "aapua", {1: "apu"}, None),
    ("word", "ladata", {1: "taa", 2: "tasi", 7: "taisi"}, None),
    ("end", "entaa", {2: "nsi"}, None),
    ("end", "stella", {4: "stellut", 7: "stelisi"}, None),
    ("exact", "ruveta", {2: "pesi"}, None),
    ("exact", "uhata", {1: "uhkaa"}, None),
    ("end", "gaista", {1: "kaise", 2: "kaisi", 3: "gaistu", 4: "gaissut", 5: "gaisseet", 6: "gaistiin", 7: "kaisisi"}, 6),
]


def matches(test, text, verb, rows=None):
    if test == "end":
        return verb.endswith(text)
    if test == "word":
        return verb.lower() == text
    if test == "exact":
        return verb == text
    if test == "ttaa":
        return verb[-4:] in ("ttaa", "ttää")
    if test == "row6":
        return rows is not None and rows.get(6) == text
    return False


def apply(verb, rows, cut, plural=False):
    rows = dict(rows)
    for test, text, sets, extra in RULES:
        if not matches(test, text, verb, rows):
            continue
        if extra == "plural" and not plural:
            continue
        for r, t in sets.items():
            if t in ("row6u", "row6y"):
                if len(rows.get(6, "")) >= 3:
                    rows[3] = rows[6][:-3] + t[-1]
            else:
                rows[r] = t
        if isinstance(extra, int):
            cut = extra
    return rows, cut
