"""The stem-alternation rules that lead an inflected word back to its base form.

Each row of rules serves one form: the analyser cuts a case or personal
ending off the word and asks the row for the base form. The program tries the
word's last n letters for n from the row's least to its greatest, and within
one n the rules in row order; a rule's candidate (the word less those letters,
followed by the rule's replacement) is taken when the dictionary holds it with
a fitting class. The rules are chosen greedily over the dictionary's own
words: every form of every word is a case to solve, and a rule is added when
it solves more cases than it spoils.

Noun rows: 1 genitive singular, 2 genitive plural, 3 nominative plural,
4 partitive plural, 5 singular stem, 6 plural stem, 7 partitive singular,
8 illative singular, 9 illative plural, 10 essive singular.
Verb rows: 1 present stem (either grade) and third person singular,
2 past stem (either grade), 3 conditional stem, 4 active past participle,
5 its plural, 6 passive past.
"""

import collections

import morph

NOUN_RANGES = {1: (2, 6), 2: (2, 9), 3: (2, 6), 4: (2, 7), 5: (1, 5), 6: (1, 6),
               7: (1, 6), 8: (3, 8), 9: (3, 9), 10: (2, 5)}
VERB_RANGES = {1: (1, 4), 2: (1, 5), 3: (1, 9), 4: (1, 7), 5: (1, 7), 6: (1, 7)}

# Rules that the program places in front of the file's rules of each row.
NOUN_CODE = {
    1: "/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/un#u/vun#ku/den#si/paan#pi/ärjin#ärki",
    2: "/intä#innöi/sten#sa/ojen#a/min#mä/sin#nen/teiden#de/eiden#eä/si#nen/kein#kki/iden#a/sten#nen/isin#inen/tein#tti/piin#pi",
    3: "/let#li/nit#ti/nat#ta/ot#to/kot#kko",
    4: "/liä#l/eja#i/ksiä#s/sia#nen/eniä#en/köjä#kö/koita#kko/teisia#te",
    5: "/gö#kö/da#de/lo#to/di#ti/he#s/e#i/oi#ointi/öi#öinti/i#ki/ne#n/ni#ti/o#to/ääne#ääni/ubi#ub/pi#ppi/semm#nen/mis#minen/mma#mpi/mmä#mpi",
    6: "/oi#to/vi#pä/oi#ka/göi#kö/hi#s/ni#n/oi#o/oi#ka/ubei#ub/ki#kkä/lai#las/oi#po/poi#ppo/semm#nen/ehi#es/mmi#n/impa#empi/uvi#uva/avi#ava/ävi#ävä/oisi#oinen/mmi#mpi/köi#kkä/keide#e/koi#kka/goi#ka/koi#kka/anoi#ana",
    7: "/ita#s/tia#tti/aa#a/ää#ä/otta#o/öttä#ö/",
    8: "/yyn#y/teen#si/neen#nen/yöhön#yö/",
    9: "/teisiin#ne/oihin#a/",
}
VERB_CODE = {
    1: "/io#ikoa/ne#ä/pele#ella/taa#nata/o#koa/me#meä/se#sta/lpa#lvata/ene#entää/pää#vätä/tele#nellä",
    2: "/peli#ella/peli#ellä/pusi#vuta/udui#utua/iesi#iedä/teli#dellä/di#tää/ui#kua/di#teä/ki#kea/ni#ntää/eni#enna/dyi#tyä/eni#ennä/dutti#tua/tti#ttaa/tui#ta/epi#epiä/itui#ida/tasi#ata/teni#dentää/eni#entää",
    3: "/keaisi#eta/käisi#ätä/telisi#nellä/äisi#äädä/isi#ä/lisi#lla/paisi#vata",
    4: "/ennyt#entää/iennyt#ietää/inut#ata/tänyt#dä/oitunut#oida",
    5: "/visi#ydä",
    6: "/dettiin#taa",
}


# Rules added after the chosen ones, for verbs too few to carry a rule of
# their own (a rule needs two forms): the past "juoksi" of "juosta".
VERB_HAND_RULES = {
    2: [("ksi", "sta")],
}

# The same for nouns. Row 5 (the singular stem before a possessive suffix)
# meets the strong grade that the case forms seldom show: "käte-" (käteni,
# kätensä) of "käsi", "vete-" of "vesi", and "velje-" of "veli".
NOUN_HAND_RULES = {
    5: [("te", "si"), ("lje", "li")],
}

def parse_rules(text):
    out = []
    for part in text.split("/"):
        if "#" in part:
            e, r = part.split("#", 1)
            out.append((e, r))
    return out


class Row:
    def __init__(self, number, lo, hi, code_text, accept):
        self.number, self.lo, self.hi = number, lo, hi
        self.code = parse_rules(code_text)
        self.rules = []                      # the file's rules, in order
        self.by_tail = collections.defaultdict(list)
        for e, r in self.code:
            self.by_tail[e].append(r)
        self.accept = accept                 # candidate -> bool

    def search(self, form, start_n=None, stop_n=None):
        """(n, candidate) of the first accepted candidate, or None."""
        hi = min(self.hi, len(form))
        for n in range(self.lo, hi + 1):
            for r in self.by_tail.get(form[-n:], ()):
                cand = form[:-n] + r
                if self.accept(cand):
                    return n, cand
        return None

    def add(self, e, r):
        self.rules.append((e, r))
        self.by_tail[e].append(r)

    def text(self):
        return "".join("/%s#%s" % (e, r) for e, r in self.rules) + "/"


def choose(row, pairs, min_support=2, log=None):
    """Adds rules to the row greedily; pairs are (form, base). Returns
    (solved, total) after the choice."""
    pairs = list(set(pairs))
    state = []                                # (n, right) or None per pair
    for f, b in pairs:
        s = row.search(f)
        state.append(None if s is None else (s[0], s[1] == b))
    by_tail = collections.defaultdict(list)
    support = collections.Counter()
    for i, (f, b) in enumerate(pairs):
        for n in range(row.lo, min(row.hi, len(f)) + 1):
            tail = f[-n:]
            by_tail[tail].append(i)
            p = f[:-n]
            if b.startswith(p):
                support[(tail, b[len(p):])] += 1
    cands = [c for c, s in support.items() if s >= min_support]
    cands.sort(key=lambda c: (-support[c], len(c[0]), c))
    for e, r in cands:
        if r in row.by_tail.get(e, ()):
            continue
        n = len(e)
        delta, changes = 0, []
        for i in by_tail[e]:
            st = state[i]
            if st is not None and st[0] <= n:
                continue
            f, b = pairs[i]
            cand = f[:-n] + r
            if not row.accept(cand):
                continue
            right = cand == b
            delta += right - (st[1] if st is not None else 0)
            changes.append((i, (n, right)))
        if delta > 0:
            row.add(e, r)
            for i, st in changes:
                state[i] = st
    solved = sum(1 for st in state if st is not None and st[1])
    return solved, len(pairs)


# The forms each row serves -----------------------------------------------

def noun_pairs(row_number, words, gold, oracle):
    pairs = []
    for w in words:
        g = gold.get(w)
        if not g:
            continue
        if row_number == 10:
            forms = set()
            for f in g[8]:
                for k in (2, 3):
                    for end in ("na", "nä"):
                        c = f[:-k] + end
                        for a in oracle.analyses(c):
                            if (a.get("BASEFORM") == w and a.get("SIJAMUOTO") == "olento"
                                    and a.get("NUMBER") == "singular" and "POSSESSIVE" not in a):
                                forms.add(c)
        else:
            forms = g[row_number]
        for f in forms:
            pairs.append((f, w))
    return pairs


def verb_pairs(row_number, verbs, gold, oracle):
    pairs = []
    for v in verbs:
        g = gold.get(v)
        if not g:
            continue
        forms = set()
        if row_number == 1:
            for s in g[1]:
                forms.add(s)
                for weak in morph.graded(s):
                    if _person(oracle, weak + "n", v, "present_simple", "1"):
                        forms.add(weak)
                third = s if (len(s) >= 2 and (s[-1] == s[-2] or s[-1] == "i" or s[-2:] in ("uo", "yö", "ie"))) else s + s[-1]
                if _person(oracle, third, v, "present_simple", "3"):
                    forms.add(third)
        elif row_number == 2:
            for s in g[2]:
                forms.add(s)
                for weak in morph.graded(s):
                    if _person(oracle, weak + "n", v, "past_imperfective", "1"):
                        forms.add(weak)
        else:
            forms = g[{3: 3, 4: 4, 5: 5, 6: 6}[row_number]]
        for f in forms:
            pairs.append((f, v))
    return pairs


def _person(oracle, form, verb, tense, person):
    for a in oracle.analyses(form):
        if (a.get("BASEFORM") == verb and a.get("MOOD") == "indicative" and a.get("TENSE") == tense
                and a.get("PERSON") == person and a.get("NUMBER") == "singular"):
            return True
    return False


def block_lines(rules, per_line=12):
    lines = []
    for i in range(0, len(rules), per_line):
        lines.append("".join("/%s#%s" % (e, r) for e, r in rules[i:i + per_line]))
    if lines:
        lines[-1] += "/"
    else:
        lines = ["/"]
    return lines
