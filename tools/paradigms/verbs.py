"""The verb paradigm records.

A record is "/key#present stem#past stem#conditional stem#active past
participle#its plural#passive past#", every field replacing the key's letters
of a verb that ends in the key. The builder tries the verb's last six letters,
then five, then four. Every four-letter ending of the dictionary's verbs gets
a record (the pattern most of its verbs follow); a five- or six-letter record
is added where it makes more forms right than the shorter record does.

The builder's fixed corrections of verb forms are written for the cut that
the records give particular verbs (six, five or four letters); the keys they
rule out or need are listed below.
"""

import collections

BUILT_IN = "/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#"

# Field order of a record, by the slots of morph's verb forms.
FIELD_SLOTS = (1, 2, 3, 4, 5, 6)

ROW_SLOT = {1: 1, 2: 2, 7: 3, 4: 4, 5: 5, 6: 6}

# Keys that the records never use: the built-in record's, and those of verbs
# that the builder answers before it looks at the records.
NEVER = {"ietää", "tietää", "oida"}

# Votes of a verb count this many times (the everyday verbs, see
# generate.py); every other verb counts once.
WEIGHT = {}


def cut_constraints(gold_by_verb):
    """(forbidden keys, required keys) for the builder's fixed corrections:
    each correction's texts fit one cut, the one that makes most of them
    right for the dictionary's verbs that it applies to (four when they tell
    nothing); the verbs it applies to must get that cut from the records."""
    import verb_corrections as vc
    forbidden, required = set(), set()
    for test, text, sets, extra in vc.RULES:
        if test == "row6" or isinstance(extra, int):
            continue
        matching = [v for v in gold_by_verb if vc.matches(test, text, v)]
        score = collections.Counter()
        for v in matching:
            g = gold_by_verb[v]
            for c in (4, 5, 6):
                for r, t in sets.items():
                    if r in ROW_SLOT and len(v) >= c and v[:-c] + t in g[ROW_SLOT[r]]:
                        score[c] += 1
        cut = max(score.items(), key=lambda x: (x[1], -x[0]))[0] if score else 4
        for v in matching:
            for n in range(cut + 1, 7):
                if len(v) >= n:
                    forbidden.add(v[-n:])
            if cut >= 5 and len(v) >= cut:
                required.add(v[-cut:])
    forbidden -= required
    return forbidden, required


def field_votes(v, gold, n):
    """{slot: {text: 1}} of verb v for a key of n letters."""
    p = v[:-n]
    weight = WEIGHT.get(v, 1)
    out = {}
    for slot in FIELD_SLOTS:
        out[slot] = collections.Counter({f[len(p):]: weight for f in gold[slot]
                                         if f.startswith(p) and len(f) > len(p)})
    return out


def best_record(votes_list):
    acc = {s: collections.Counter() for s in FIELD_SLOTS}
    for v in votes_list:
        for s in FIELD_SLOTS:
            acc[s].update(v[s])
    fields, score = {}, 0
    for s in FIELD_SLOTS:
        if acc[s]:
            t, c = max(acc[s].items(), key=lambda x: (x[1], -len(x[0]), x[0]))
            fields[s], score = t, score + c
        else:
            fields[s] = ""
    return fields, score


def score_of(votes_list, fields):
    return sum(v[s].get(fields[s], 0) for v in votes_list for s in FIELD_SLOTS)


def usable(v):
    return len(v) >= 4 and not v.endswith("oida")


def choose(gold_by_verb):
    """[(key, fields)] in the order of the records."""
    verbs = [v for v in gold_by_verb if usable(v)]
    refused, required = cut_constraints({v: gold_by_verb[v] for v in verbs})
    refused |= NEVER
    by = {n: collections.defaultdict(list) for n in (4, 5, 6)}
    for v in verbs:
        for n in (4, 5, 6):
            if len(v) >= n and (n < 5 or len(v) > n - 1):
                by[n][v[-n:]].append(v)
    records = {}
    # four letters: every ending
    for key, vs in by[4].items():
        if key in NEVER:
            continue
        records[key] = best_record([field_votes(v, gold_by_verb[v], 4) for v in vs])[0]

    def serving(v):
        for n in (6, 5, 4):
            if len(v) >= n and (n == 4 or len(v) > n - 1) and v[-n:] in records:
                return v[-n:]
        return None

    for n in (5, 6):
        for key, vs in sorted(by[n].items()):
            if key in records or key in refused:
                continue
            own = [field_votes(v, gold_by_verb[v], n) for v in vs]
            fields, s = best_record(own)
            cur = 0
            for v in vs:
                k = serving(v)
                if k is not None:
                    cur += score_of([field_votes(v, gold_by_verb[v], len(k))], records[k])
            if s > cur or key in required:
                records[key] = fields
    # records for required keys that no dictionary verb has
    return sorted(records.items(), key=lambda kv: (-len(kv[0]), kv[0]))


def block(records, per_line=1):
    lines = []
    for key, f in records:
        lines.append("/" + key + "#" + "#".join(f[s] for s in FIELD_SLOTS) + "#")
    return lines


# How the builder reads the records --------------------------------------

def rows_of(records_text, verb):
    """Rows 1 to 7 and the cut the builder gives a verb, before its
    corrections; None when no record matches."""
    lv = verb.lower()
    pos, cut = -1, 4
    if len(verb) > 5:
        pos = records_text.find("/" + lv[-6:] + "#")
        if pos >= 0:
            cut = 6
    if pos < 0 and len(verb) > 4:
        pos = records_text.find("/" + lv[-5:] + "#")
        if pos >= 0:
            cut = 5
    if pos < 0:
        pos = records_text.find("/" + lv[-4:] + "#")
        cut = 4
    if pos < 0:
        return None, 4
    fields = records_text[pos + cut + 2:].split("#")[:6]
    rows = {1: fields[0], 2: fields[1], 7: fields[2], 4: fields[3], 5: fields[4], 6: fields[5]}
    harmony = "u" if verb[-1] == "a" else "y"
    if verb.endswith("estä"):
        rows[6] = "estiin"
    rows[3] = rows[6][:-3] + harmony if len(rows[6]) >= 3 else rows[7]
    return rows, cut


def forms_of(records_text, verb):
    rows, cut = rows_of(records_text, verb)
    if rows is None:
        return None
    stem = verb[:-cut]
    return {slot: stem + rows[row] for slot, row in ((1, 1), (2, 2), (3, 7), (4, 4), (5, 5), (6, 6))}


def measure(records_text, gold_by_verb):
    right = total = 0
    for v, g in gold_by_verb.items():
        if not usable(v):
            continue
        f = forms_of(records_text, v)
        for s in FIELD_SLOTS:
            if not g[s]:
                continue
            total += 1
            if f is not None and f[s] in g[s]:
                right += 1
    return right, total
