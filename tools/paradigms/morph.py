"""The forms of a Finnish word, as voikko confirms them.

Voikko analyses but does not generate. The candidates below are generous: for
every stem a word's ending may take (all Finnish declension and conjugation
types, with consonant gradation in either direction) they give every form
that type would make. Voikko then keeps those that it analyses back to the
word with the intended case and number (or person, tense and mood).

Nominal slots, in the order of a paradigm row:
  1 genitive singular, 2 genitive plural, 3 nominative plural,
  4 partitive plural, 5 singular stem (checked with the inessive "-ssa"),
  6 plural stem (checked with the inessive plural), 7 partitive singular,
  8 illative singular, 9 illative plural.
Verb slots, in the order of a verb record:
  1 present stem (the stem of "-vat", "-minen", "-massa"),
  2 past stem (the third person singular of the past),
  3 conditional stem (the third person singular of the conditional),
  4 active past participle, singular, 5 the same, plural, 6 passive past.
"""

VOWELS = "aeiouyäöå"
BACK = "aou"
FRONT = "äöy"

# Consonant gradation, strong grade first.
GRADES = [
    ("kk", "k"), ("pp", "p"), ("tt", "t"),
    ("nk", "ng"), ("mp", "mm"), ("lt", "ll"), ("nt", "nn"), ("rt", "rr"),
    ("ht", "hd"), ("lk", "lj"), ("rk", "rj"), ("hk", "hj"),
    ("k", ""), ("k", "v"), ("k", "j"), ("p", "v"), ("t", "d"), ("lk", "l"), ("rk", "r"), ("hk", "h"),
]


def h(text, back):
    """Turns the back-vowel ending text into the word's harmony."""
    if back:
        return text
    return text.translate(str.maketrans("aou", "äöy"))


def clusters(stem):
    """(start, end) of the consonant clusters of the stem that stand between
    two vowels, the last two of them, and the empty clusters where two vowels
    meet near the end of the stem (a consonant may have been lost there)."""
    spans = []
    i = 0
    n = len(stem)
    while i < n:
        if stem[i] in VOWELS:
            i += 1
            continue
        j = i
        while j < n and stem[j] not in VOWELS:
            j += 1
        if i > 0 and j < n:
            spans.append((i, j))
        i = j
    spans = spans[-2:]
    for k in range(max(1, n - 3), n):
        if stem[k] in VOWELS and stem[k - 1] in VOWELS:
            spans.append((k, k))
    return spans


def graded(stem):
    """The stem and every stem one gradation step away, in either direction,
    at its last two consonant clusters."""
    out = {stem}
    for start, end in clusters(stem):
        c = stem[start:end]
        for strong, weak in GRADES:
            for a, b in ((strong, weak), (weak, strong)):
                if a == "":
                    if start == end:
                        out.add(stem[:start] + b + stem[end:])
                    continue
                if c.endswith(a) and (a != "k" or not c.endswith("kk")):
                    if len(a) == 1 and len(c) > 1 and c[-2:] in ("kk", "pp", "tt") and a in "kpt":
                        continue
                    out.add(stem[:end - len(a)] + b + stem[end:])
        # "ik" after a vowel grades to "j": poika, pojan; aika, ajan.
        if c == "k" and start >= 2 and stem[start - 1] == "i" and stem[start - 2] in VOWELS:
            out.add(stem[:start - 1] + "j" + stem[end:])
    return out


def plural_of_vowel_stem(s):
    """Plural stems (ending in i) made from a singular vowel stem."""
    out = set()
    last = s[-1]
    if len(s) >= 2 and s[-1] == s[-2]:        # maa, vapaa, puu, filee
        out.add(s[:-1] + "i")
    elif s[-2:] in ("uo", "yö", "ie"):        # suo, yö, tie
        out.add(s[:-2] + s[-1] + "i")
    elif last in "aä":
        out.add(s[:-1] + "i")
        out.add(s[:-1] + "oi")
        out.add(s[:-1] + "öi")
    elif last in "ouyö":
        out.add(s + "i")
    elif last == "e":
        out.add(s[:-1] + "i")
        out.add(s + "i")
    elif last == "i":
        out.add(s[:-1] + "ei")
        out.add(s)
    return out


def nominal_stems(w):
    """(singular stems, plural stems, consonant stems) for the word."""
    S, P, K = set(), set(), set()
    last = w[-1]
    if last in VOWELS:
        S.add(w)
        if last == "i":
            S.add(w[:-1] + "e")
            K.add(w[:-1])
            if w.endswith("mi"):
                K.add(w[:-2] + "n")
            if w.endswith("si"):
                base = w[:-2]
                for tail in ("de", "te", "se", "ne", "re", "le", "he"):
                    S.add(base + tail)
                S.add(w[:-1] + "e")
                K.add(base + "t")
                if len(base) >= 1 and base[-1] in "nrl":
                    S.add(base + base[-1] + "e")
                    K.add(base + "t")
                if w.endswith(("psi", "tsi", "ksi")):
                    K.add(w[:-3] + "s")
                    K.add(w[:-3] + "h")
                    S.add(w[:-3] + "hde")
                    S.add(w[:-3] + "hte")
            P.add(w)
        if last == "e":
            S.add(w + "e")
            S.add(w)
            K.add(w + "t")
            P.add(w + "i")
    else:
        if w.endswith("nen"):
            S.add(w[:-3] + "se")
            K.add(w[:-3] + "s")
            P.add(w[:-3] + "si")
        elif last == "s":
            b = w[:-1]
            S.update({b + "kse", b + "de", b + "te", b + "he", b + "nne", b + "e"})
            if b and b[-1] in VOWELS:
                S.add(b + b[-1])
            P.update({b + "ksi", b + "i", b + "hi", b + "nsi"})
            K.add(w)
        elif last == "t":
            b = w[:-1]
            S.update({b + "e", b[:-1] + "ee", b + "nne"})
            if b and b[-1] in VOWELS:
                S.add(b + b[-1])
            P.update({b + "i", b[:-1] + "ei", b + "nsi"})
            K.add(w)
            S.add(w + "i")
        elif last == "n":
            b = w[:-1]
            S.update({w + "e", b + "me", b + "mme", b + "ma", b + "mä", b + "mma", b + "mmä"})
            P.update({w + "i", b + "mi", b + "mmi", b + "mpi"})
            K.add(w)
            S.add(w + "i")
        else:
            S.update({w + "e", w + "i"})
            P.update({w + "i", w + "ei"})
            K.add(w)
    S2 = set()
    for s in S:
        S2 |= graded(s)
    P2 = set()
    for s in S2:
        P2 |= plural_of_vowel_stem(s)
    for p in P:
        P2 |= graded(p)
    K2 = set()
    for k in K:
        K2 |= graded(k)
    return S2, P2, K2


def nominal_candidates(w):
    c = {i: set() for i in range(1, 10)}
    S, P, K = nominal_stems(w)
    for a in ("a", "ä"):
        _nominal_candidates(w, a, S, P, K, c)
    return c


def _nominal_candidates(w, a, S, P, K, c):
    # a: the harmony vowel of the endings; voikko keeps the right one
    for s in S:
        if not s:
            continue
        c[1].add(s + "n")
        c[3].add(s + "t")
        c[5].add(s)
        v = s[-1]
        if v in VOWELS:
            c[7].add(s + a)
            c[7].add(s + "t" + a)
            c[8].add(s + v + "n")
            c[8].add(s + "h" + v + "n")
            c[8].add(s + "seen")
            c[8].add(s + "hen")
    for k in K:
        c[7].add(k + "t" + a)
        c[7].add(k + "tt" + a)
        c[2].add(k + "ten")
    c[7].add(w + "t" + a)
    c[7].add(w + "tt" + a)
    if w[-1] in "st":
        c[7].add(w[:-1] + "tt" + a)
    if w.endswith("us") or w.endswith("ys"):
        c[7].add(w[:-1] + "tt" + a)
    for p in P:
        if not p or p[-1] != "i":
            continue
        c[6].add(p)
        c[2].add(p + "en")
        c[2].add(p[:-1] + "jen")
        c[2].add(p + "den")
        c[2].add(p + "tten")
        c[4].add(p[:-1] + "j" + a)
        c[4].add(p + a)
        c[4].add(p + "t" + a)
        c[9].add(p + "in")
        c[9].add(p + "hin")
        c[9].add(p + "siin")


# What voikko must say of each slot's form: (SIJAMUOTO, NUMBER).
NOMINAL_CHECK = {
    1: ("omanto", "singular"), 2: ("omanto", "plural"), 3: ("nimento", "plural"),
    4: ("osanto", "plural"), 5: ("sisaolento", "singular"), 6: ("sisaolento", "plural"),
    7: ("osanto", "singular"), 8: ("sisatulento", "singular"), 9: ("sisatulento", "plural"),
}


class Oracle:
    """Voikko with a memory of what it said."""

    def __init__(self, voikko):
        self.voikko = voikko
        self.memo = {}

    def analyses(self, form):
        r = self.memo.get(form)
        if r is None:
            r = self.voikko.analyze(form)
            self.memo[form] = r
        return r

    def nominal_ok(self, word, slot, form):
        """Whether form is the slot's form of word. The stem slots are checked
        through their inessive."""
        case, number = NOMINAL_CHECK[slot]
        forms = [form]
        if slot in (5, 6):
            forms = [form + "ssa", form + "ssä"]
        for f in forms:
            for a in self.analyses(f):
                if (a.get("BASEFORM") == word and a.get("SIJAMUOTO") == case
                        and a.get("NUMBER") == number and "POSSESSIVE" not in a
                        and a.get("COMPARISON", "positive") == "positive"
                        and a.get("CLASS") in ("nimisana", "laatusana", "nimisana_laatusana")):
                    return True
        return False

    @staticmethod
    def verb_lemma_of(a):
        wb = a.get("WORDBASES", "")
        if wb.startswith("+") and "(" in wb:
            return wb[wb.index("(") + 1 : wb.index(")")]
        return None

    def verb_ok(self, verb, slot, form):
        if slot == 1:
            back = verb[-1] == "a"
            forms = [form + h("vat", back)]
            for f in forms:
                for a in self.analyses(f):
                    if (a.get("BASEFORM") == verb and a.get("MOOD") == "indicative"
                            and a.get("TENSE") == "present_simple" and a.get("PERSON") == "3"
                            and a.get("NUMBER") == "plural" and "NEGATIVE" in a
                            and a.get("NEGATIVE") == "false"):
                        return True
            return False
        for a in self.analyses(form):
            if slot == 2:
                if (a.get("BASEFORM") == verb and a.get("MOOD") == "indicative"
                        and a.get("TENSE") == "past_imperfective" and a.get("PERSON") == "3"
                        and a.get("NUMBER") == "singular"):
                    return True
            elif slot == 3:
                if (a.get("BASEFORM") == verb and a.get("MOOD") == "conditional"
                        and a.get("PERSON") == "3" and a.get("NUMBER") == "singular"):
                    return True
            elif slot in (4, 5):
                # A derived verb's participle is analysed through its root
                # verb; the form is the verb's when voikko names the verb or
                # takes the form for a participle of its own.
                number = "singular" if slot == 4 else "plural"
                # A participle of another underived verb is not the verb's
                # ("saanut" is saada's, not saapua's).
                wb = a.get("WORDBASES", "").replace("=", "")   # ilmi=antaa
                derived = wb.count("(") > 2
                if (a.get("PARTICIPLE") == "past_active" and a.get("NUMBER") == number
                        and a.get("SIJAMUOTO") == "nimento"
                        and (self.verb_lemma_of(a) == verb
                             or "(%s)" % verb in wb
                             or (derived and a.get("BASEFORM") == form)
                             or (derived and slot == 5 and a.get("BASEFORM", "")[:-2] == form[:-3]))):
                    return True
            elif slot == 6:
                if (a.get("BASEFORM") == verb and a.get("MOOD") == "indicative"
                        and a.get("TENSE") == "past_imperfective" and a.get("PERSON") == "4"):
                    return True
        return False


def nominal_forms(oracle, w):
    """Slot -> set of forms voikko accepts."""
    cand = nominal_candidates(w)
    return {slot: {f for f in forms if oracle.nominal_ok(w, slot, f)}
            for slot, forms in cand.items()}


# Verbs ------------------------------------------------------------------

def verb_present_stems(v):
    """Candidate present stems (strong grade, as before -vat)."""
    out = set()
    last2 = v[-2:]
    if len(v) < 3:
        return out
    if v[-1] in "aä" and v[-2] in VOWELS:
        out.add(v[:-1])                     # sanoa, ottaa, laskea, sallia
    if last2 in ("da", "dä"):
        out.add(v[:-2])                     # voida, saada, juoda
        if v[-3] == "h":
            out.add(v[:-3] + "ke")          # tehdä, nähdä
    if last2 in ("la", "lä", "na", "nä", "ra", "rä"):
        out.add(v[:-2] + "e")               # tulla, mennä, purra, ajatella
    if last2 in ("ta", "tä"):
        b = v[:-2]
        if v[-3:-2] == "s":
            out.add(b + "e")                # rohkaista
            out.add(v[:-3] + "kse")         # juosta
        if b and b[-1] in VOWELS:
            out.add(b + b[-1])              # salata, hypätä
            out.add(b + v[-1])              # haluta, katketa
            out.add(b + "ne")               # vanheta
            out.add(v[:-1] + "se")          # valita
            out.add(b[:-1] + "iä" if v[-1] == "ä" else b[:-1] + "ia")  # selvitä
            out.add(b + "ä" if v[-1] == "ä" else b + "a")
    res = set()
    for s in out:
        res |= graded(s)
    return res


def verb_candidates(v):
    u = h("u", v[-1] == "a")
    c = {i: set() for i in range(1, 7)}
    stems = verb_present_stems(v)
    for s in stems:
        c[1].add(s)
        last = s[-1]
        pasts = set()
        if last in "aä":
            pasts.update({s[:-1] + "i", s[:-1] + "oi", s[:-1] + "si", s[:-2] + "si"})
            if len(s) >= 2 and s[-2] in "aä":
                pasts.add(s[:-1] + "si")
            c[3].add(s + "isi")
            c[3].add(s[:-1] + "isi")
        elif last == "e":
            pasts.update({s[:-1] + "i", s[:-2] + "si"})
            c[3].add(s[:-1] + "isi")
        elif last in "ouyö":
            pasts.add(s + "i")
            c[3].add(s + "isi")
            if s[-2:] in ("uo", "yö", "ie"):
                pasts.add(s[:-2] + s[-1] + "i")
                c[3].add(s[:-2] + s[-1] + "isi")
        elif last == "i":
            pasts.add(s)
            c[3].add(s + "si")
        if s.endswith("ie"):
            pasts.add(s[:-2] + "ei")
            c[3].add(s[:-2] + "eisi")
        if s.endswith("äy") or s.endswith("ay"):
            pasts.add(s[:-1] + "vi")
            c[3].add(s[:-1] + "visi")
        if len(s) >= 2 and s[-1] == s[-2]:
            pasts.add(s[:-1] + "i")
            c[3].add(s[:-1] + "isi")
        if s.endswith("ä") or s.endswith("a"):
            c[3].add(s + "isi")
        for p in pasts:
            c[2] |= graded(p)
    c3 = set()
    for x in c[3]:
        c3 |= graded(x)
    c[3] = c3
    nut = "n" + u + "t"
    for base in (v[:-1], v[:-2], v[:-3]):
        if not base:
            continue
        for tail in (nut, u + "t", "s" + u + "t", "n" + nut, "l" + u + "t", "r" + u + "t"):
            c[4].add(base + tail)
    c[4] |= {x for y in list(c[4]) for x in graded(y)}
    c[5] = {x[:-2] + "eet" for x in c[4]}
    for base in (v[:-1], v[:-2], v[:-3]):
        if not base:
            continue
        for tail in ("ttiin", "ettiin", "tiin", "iin", "ntiin"):
            c[6].add(base + tail)
    c[6] |= {x for y in list(c[6]) for x in graded(y)}
    return c


def verb_forms(oracle, v):
    cand = verb_candidates(v)
    return {slot: {f for f in forms if oracle.verb_ok(v, slot, f)}
            for slot, forms in cand.items()}
