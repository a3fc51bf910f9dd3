"""The noun paradigm rows and the two ending lists.

Every dictionary nominal votes, slot by slot, for the row texts that would give
it a form voikko accepts. A word is served by the entry of its last four
letters when the short list has one, by the entry of its last five letters
when the long list has one, and otherwise by the first entry of the short list
whose last three letters are the word's (the builder then drops the first
letter of every form). The lists are chosen greedily: each step adds the entry
that makes the most forms right, until the lists are full.

Votes of one word in one frame are {key: {text: score}}; the keys are "A"
(row 1, from which the builder derives rows 3 and 5, so that one text scores
for all three) and the rows 2, 4, 6, 7, 8 and 9, each on its own. The file's
row 6 holds the true plural stem, although the builder derives its own from
row 9 (the illative plural, which has the strong grade). Key "C" counts the
rows that the builder's fixed corrections write, right or wrong by the cut
alone.
"""

import collections
import heapq

import builder
import corrections

KEYS = ("A", 2, 4, 6, 7, 8, 9)
SHORT_BUDGET = 1710          # entries 1 to 1710; entry 1711 is the block's end line
# places of the short list left for the file's own entries (two of the 1710
# are the entries of rows that the program sets itself)
FREE_SHORT = SHORT_BUDGET - sum(1 for p in builder.CODE_ENDINGS if p <= SHORT_BUDGET)
LONG_BUDGET = 1049           # rows 1951 to 2999; row 3000 is block 2's end line
PAD = " "                    # stands before a three-letter ending in the short list
# Votes of a word count this many times (the everyday words, see generate.py);
# every other word counts once.
WEIGHT = {}


def derive9(t9):
    return t9[:-3] if t9.endswith("hin") else t9[:-2]


def word_votes(w, gold, cut, plain=False):
    """Votes of word w when its forms replace its last `cut` letters. With cut
    3 the texts are given without the entry's first letter. The rows that the
    builder's correction rules overwrite do not vote: whether their texts
    are right depends on the cut alone, and that goes into key "C"."""
    p = w[:-cut]
    n = len(p)
    tx = {}
    for slot in range(1, 10):
        tx[slot] = {f[n:] for f in gold[slot] if f.startswith(p) and len(f) > n}
    votes = {}
    forced = None if plain else corrections.forced_cut(w)
    if forced is not None and forced != cut:
        # a rule sets another cut: the rows of this frame cannot fit the word
        for k in KEYS:
            votes[k] = collections.Counter()
        votes["C"] = collections.Counter()
        return votes
    fixed, hv, rata, lost = ({}, None, False, set()) if plain else corrections.effects(w)
    bonus = sum(1 for i, t in fixed.items() if gold[i] and p + t in gold[i])
    if hv is not None:
        for slot in (4, 7):
            if slot not in fixed:
                tx[slot] = {t[:-1] + x for t in tx[slot] if t.endswith(hv) for x in "aä"}
    ok1 = 1 not in fixed
    ok3 = 3 not in fixed
    ok5 = 5 not in fixed and 5 not in lost
    a = collections.Counter()
    cands = set(tx[1]) | {t + "n" for t in tx[5]} | {t[:-1] + "n" for t in tx[3] if t.endswith("t")}
    for t in cands:
        t5 = t[:-1]
        if rata and len(t5) >= 2:
            t5 = t5[:-2] + "d" + t5[-1]
        s = (ok1 and t in tx[1]) + (ok3 and t[:-1] + "t" in tx[3]) + (ok5 and t5 in tx[5])
        if s:
            a[t] = s
    votes["A"] = a
    for slot in (2, 4, 6, 7, 8, 9):
        if slot in fixed or slot in lost:
            votes[slot] = collections.Counter()
        else:
            votes[slot] = collections.Counter({t: 1 for t in tx[slot]})
    votes["C"] = collections.Counter({"": bonus})
    weight = WEIGHT.get(w, 1)
    if weight != 1:
        for d in votes.values():
            for t in d:
                d[t] *= weight
    return votes


def possible(gold):
    return sum(1 for s in range(1, 10) if gold[s])


def add_votes(acc, votes, prefix="", sign=1):
    for k in KEYS:
        d = acc.setdefault(k, collections.Counter())
        for t, s in votes[k].items():
            d[prefix + t] += sign * s
    c = acc.setdefault("C", collections.Counter())
    for t, s in votes.get("C", {}).items():
        c[""] += sign * s


def best_row(acc):
    """(row texts by key, score) of the aggregated votes."""
    texts, score = {}, sum(acc.get("C", {}).values())
    for k in KEYS:
        d = acc.get(k)
        if d:
            t, s = max(d.items(), key=lambda x: (x[1], -len(x[0]), x[0]))
            if s > 0:
                texts[k] = t
                score += s
                continue
        texts[k] = None
    return texts, score


def score_row(acc, texts):
    s = sum(acc.get("C", {}).values())
    for k in KEYS:
        d = acc.get(k)
        if d and texts.get(k) is not None:
            s += d.get(texts[k], 0)
    return s


def row_line(texts):
    """The paradigm row "#f1#...#f9#" of the chosen texts; rows 3 and 5 as the
    builder derives them from row 1."""
    t1 = texts.get("A") or ""
    f = {1: t1, 3: (t1[:-1] + "t") if t1 else "", 5: t1[:-1] if t1 else ""}
    for slot in (2, 4, 6, 7, 8, 9):
        f[slot] = texts.get(slot) or ""
    return "#" + "#".join(f[i] for i in range(1, 10)) + "#"


def texts_of_row(line):
    fields = line.split("#")[1:10]
    return {"A": fields[0], 2: fields[1], 4: fields[3], 6: fields[5], 7: fields[6], 8: fields[7], 9: fields[8]}


class Group:
    """The words whose last three letters are one tail, and its entries."""

    def __init__(self, tail):
        self.tail = tail
        self.own = {}        # 4-letter ending -> votes of its words with cut 4
        self.fb = {}         # 4-letter ending (or the word itself) -> votes with cut 3
        self.fb_total = {}
        self.own_best = {}   # ending -> (texts, score)
        self.fixed = {}      # ending -> fixed row texts (rows set in code)
        self.late = set()    # fixed entries that stand after every entry of the file
        self.chosen = set()
        self.value = 0
        self.rep = None
        self.rep_texts = None

    def finish(self):
        for e, v in self.fb.items():
            add_votes(self.fb_total, v)
        for e, v in self.own.items():
            self.own_best[e] = best_row(v)

    def fallback_votes(self, chosen):
        acc = {k: collections.Counter(v) for k, v in self.fb_total.items()}
        for e in chosen:
            if e in self.fb:
                add_votes(acc, self.fb[e], sign=-1)
        return acc

    def evaluate(self, chosen):
        """(value, rep, rep texts) of the group with these entries."""
        if not chosen:
            return 0, None, None
        fb = self.fallback_votes(chosen)
        base = 0
        for e in chosen:
            if e in self.fixed:
                base += score_row(self.own.get(e, {}), self.fixed[e])
            else:
                base += self.own_best.get(e, ({}, 0))[1]
        best = (-1, None, None)
        early = [e for e in chosen if e not in self.late]
        options = early if early else list(chosen)
        for r in sorted(options):
            x = r[0]
            own_r = self.own.get(r, {})
            if r in self.fixed:
                texts = self.fixed[r]
                own_s = score_row(own_r, texts)
                fb_s = score_row(_with_letter(fb, x), texts)
                joint, j_texts = own_s + fb_s, texts
            else:
                acc = {k: collections.Counter(v) for k, v in own_r.items()}
                add_votes(acc, fb, prefix=x)
                j_texts, joint = best_row(acc)
                own_s = self.own_best.get(r, ({}, 0))[1]
            total = base - (score_row(own_r, self.fixed[r]) if r in self.fixed else own_s) + joint
            if total > best[0]:
                best = (total, r, j_texts)
        return best


def _with_letter(acc, x):
    """Fallback votes carry no first letter; give them the entry's, so that
    they compare with the entry's row texts."""
    out = {}
    for k, d in acc.items():
        if k == "C":
            out[k] = collections.Counter(d)
        else:
            out[k] = collections.Counter({x + t: s for t, s in d.items()})
    return out


def build_groups(gold_by_word):
    groups = {}
    for w, g in sorted(gold_by_word.items()):
        if len(w) < 3:
            continue
        tail = w[-3:]
        grp = groups.get(tail)
        if grp is None:
            grp = groups[tail] = Group(tail)
        if len(w) >= 4:
            e = w[-4:]
            add_votes(grp.own.setdefault(e, {}), word_votes(w, g, 4))
            add_votes(grp.fb.setdefault(e, {}), word_votes(w, g, 3))
        else:
            add_votes(grp.fb.setdefault("=" + w, {}), word_votes(w, g, 3))
    for row, e in builder.CODE_ENDINGS.items():
        grp = groups.get(e[1:])
        if grp is None:
            grp = groups[e[1:]] = Group(e[1:])
        grp.fixed[e] = texts_of_row(builder.CODE_ROWS[row])
        if row > builder.SHORT_ENTRIES_FROM_FILE:
            grp.late.add(e)
        grp.chosen.add(e)
    for grp in groups.values():
        grp.finish()
        grp.value, grp.rep, grp.rep_texts = grp.evaluate(grp.chosen)
    return groups


def candidates(grp):
    c = [e for e in grp.own if e not in grp.chosen]
    pad = PAD + grp.tail
    if pad not in grp.chosen:
        c.append(pad)
    return c


def choose_short(groups, budget):
    """Greedy choice of the short list's entries: each step takes the entry
    that adds the most right forms to its tail's words."""
    for grp in groups.values():
        grp.value, grp.rep, grp.rep_texts = grp.evaluate(grp.chosen)
    used = sum(len([e for e in g.chosen if e not in g.fixed]) for g in groups.values())
    heap = []
    version = collections.Counter()

    def push(grp):
        version[grp.tail] += 1
        for e in candidates(grp):
            v, _, _ = grp.evaluate(grp.chosen | {e})
            gain = v - grp.value
            if gain > 0:
                heapq.heappush(heap, (-gain, e, grp.tail, version[grp.tail]))

    for grp in groups.values():
        push(grp)
    while used < budget and heap:
        g, e, tail, ver = heapq.heappop(heap)
        grp = groups[tail]
        if ver != version[tail]:
            continue
        grp.chosen.add(e)
        grp.value, grp.rep, grp.rep_texts = grp.evaluate(grp.chosen)
        used += 1
        push(grp)
    return used


def current_texts(grp, e):
    """Row texts that serve the words of ending e now, and the frame letter
    (None for an entry of their own, else the representative's first letter)."""
    if e in grp.chosen:
        if e == grp.rep:
            return grp.rep_texts, None
        if e in grp.fixed:
            return grp.fixed[e], None
        return grp.own_best[e][0], None
    if grp.rep is None:
        return None, None
    return grp.rep_texts, grp.rep[0]


def choose_long(groups, gold_by_word, budget):
    """Five-letter endings whose words come out better with a row of their
    own than with the row that serves them now; returns [(ending, texts,
    gain)], the greatest gain first. A four-letter word that ends a
    five-letter entry is served by it too (the builder searches the long
    list with the whole word), and counts in its gain."""
    by5 = collections.defaultdict(list)
    for w in sorted(gold_by_word):
        if len(w) >= 5:
            by5[w[-5:]].append(w)
    four_letter_words = {w for w in gold_by_word if len(w) == 4}
    cands = []
    for f, ws in by5.items():
        # A five-letter ending in -mpi would hide the comparatives' row
        # (" mpi") from the comparatives that end in it ("ylempi").
        if not ws or f.endswith("mpi"):
            continue
        grp = groups.get(f[-3:])
        if grp is None:
            continue
        e = f[-4:]
        texts, x = current_texts(grp, e)
        own, cur = {}, 0
        members = list(ws)
        if e in four_letter_words:
            members.append(e)
        for w in members:
            g = gold_by_word[w]
            v4 = word_votes(w, g, 4)
            add_votes(own, v4)
            if texts is not None:
                if x is None:
                    cur += score_row(v4, texts)
                else:
                    cur += score_row(_with_letter(word_votes(w, g, 3), x), texts)
        t, s = best_row(own)
        gain = s - cur
        if gain > 0:
            cands.append((gain, f, t))
    cands.sort(key=lambda c: (-c[0], c[1]))
    return [(f, t, gain) for gain, f, t in cands[:budget]]


def final_rows(groups, gold_by_word, long_entries):
    """Row texts of every entry for the words it finally serves."""
    long_set = {f for f, _, _ in long_entries}
    first_long_for_four = {}
    for f, _, _ in long_entries:
        first_long_for_four.setdefault(f[-4:], f)
    acc = collections.defaultdict(dict)      # entry -> votes
    acc_plain = collections.defaultdict(dict)

    def vote(key, w, g, cut, prefix=""):
        add_votes(acc[key], word_votes(w, g, cut), prefix=prefix)
        add_votes(acc_plain[key], word_votes(w, g, cut, plain=True), prefix=prefix)

    for w, g in gold_by_word.items():
        if len(w) < 3:
            continue
        if len(w) >= 5 and w[-5:] in long_set:
            vote(("L", w[-5:]), w, g, 4)
            continue
        if len(w) == 4 and w in first_long_for_four:
            vote(("L", first_long_for_four[w]), w, g, 4)
            continue
        grp = groups[w[-3:]]
        e = w[-4:] if len(w) >= 4 else None
        if e is not None and e in grp.chosen:
            vote(("S", e), w, g, 4)
        elif grp.rep is not None:
            vote(("S", grp.rep), w, g, 3, prefix=grp.rep[0])
    rows = {}
    for key, votes in acc.items():
        texts = best_row(votes)[0]
        plain_texts = best_row(acc_plain[key])[0]
        # rows that the corrections overwrite for every word of the entry
        # still hold the forms the words would have without them
        for k in KEYS:
            if not votes.get(k) or max(votes[k].values()) <= 0:
                texts[k] = plain_texts.get(k)
        rows[key] = texts
    # an entry that serves no word of the dictionary (all of them have
    # entries of their own) takes the pattern of its tail's words
    for grp in groups.values():
        pattern = None
        for e in grp.chosen:
            texts = rows.get(("S", e))
            if texts is None or any(texts.get(k) is None for k in KEYS):
                if pattern is None:
                    pattern = best_row(grp.fb_total)[0]
                texts = dict(texts or {})
                for k in KEYS:
                    if texts.get(k) is None and pattern.get(k) is not None:
                        texts[k] = e[0] + pattern[k]
                rows[("S", e)] = texts
    return rows


def short_order(groups):
    """Entries of the short list in order, code entries at their places:
    [ending or None for a place the program fills] for places 1 to 1710."""
    reps, rest, last = [], [], []
    for grp in sorted(groups.values(), key=lambda g: g.tail):
        for e in sorted(grp.chosen):
            if e in grp.fixed:
                continue
            if e == grp.rep:
                reps.append(e)
            elif grp.rep in grp.fixed and not grp.rep in grp.late:
                last.append(e)       # must follow the code entry that represents the tail
            else:
                rest.append(e)
    # representatives of the tails whose code entries stand early come first
    reps.sort(key=lambda e: (e[-3:] not in ("nes", "upa"), e))
    order = reps + rest + last
    places = [None] * (SHORT_BUDGET + 1)
    fixed_places = {p: e for p, e in builder.CODE_ENDINGS.items() if p <= SHORT_BUDGET}
    it = iter(order)
    for p in range(1, SHORT_BUDGET + 1):
        if p in fixed_places:
            places[p] = fixed_places[p]
        else:
            places[p] = next(it, None)
    left = list(it)
    if left:
        raise SystemExit("short list overflows by %d entries" % len(left))
    return places[1:]


def fill_budget(groups, budget):
    """Adds the most frequent endings not yet listed until the short list is full."""
    used = sum(len([e for e in g.chosen if e not in g.fixed]) for g in groups.values())
    pool = []
    for grp in groups.values():
        for e, v in grp.own.items():
            if e not in grp.chosen:
                pool.append((-sum(v[9].values()), e, grp.tail))
    pool.sort()
    for _, e, tail in pool:
        if used >= budget:
            break
        groups[tail].chosen.add(e)
        used += 1
    for grp in groups.values():
        grp.value, grp.rep, grp.rep_texts = grp.evaluate(grp.chosen)


def blocks(groups, gold_by_word, long_entries):
    """(block 1, block 2, block 7, block 8) lines."""
    rows = final_rows(groups, gold_by_word, long_entries)
    places = short_order(groups)
    b1, entries7 = [], []
    for p, e in enumerate(places, start=1):
        code_row = next((r for r, ce in builder.CODE_ENDINGS.items() if r == p), None)
        if code_row is not None:
            # the program sets this row itself; the file holds the same row
            b1.append(builder.CODE_ROWS[code_row])
        elif e in builder.FIXED_ROWS:
            b1.append(builder.FIXED_ROWS[e])
        else:
            texts = rows.get(("S", e))
            if texts is None:
                grp = groups[e[-3:]]
                texts = grp.fixed.get(e) or grp.own_best.get(e, ({}, 0))[0] or {}
            b1.append(row_line(texts))
        entries7.append(e + "/")
    b2, entries8 = [], []
    for f, t, _ in long_entries:
        b2.append(row_line(rows.get(("L", f), t)))
        entries8.append(f + "/")
    b7 = ["".join(entries7[i:i + 20]) for i in range(0, len(entries7), 20)]
    b8 = ["".join(entries8[i:i + 20]) for i in range(0, len(entries8), 20)]
    return b1, b2, b7, b8


def measure(tables, gold_by_word):
    """(forms right, forms checked) of the words through the written tables."""
    right = total = 0
    for w, g in gold_by_word.items():
        f = builder.forms(tables, w)
        for s in range(1, 10):
            if not g[s]:
                continue
            total += 1
            if f is not None and f[s] in g[s]:
                right += 1
    return right, total


def corrected_forms(tables, word):
    """Slot -> form after the builder's fixed corrections, or None."""
    s = builder.select(tables, word.lower())
    if s is None:
        return None
    row, cut, offset = s
    if row > 3000:
        return None
    rows = builder.fill(tables.paradigms[row], offset)
    if rows is None:
        return None
    table = {i: rows[i] or "" for i in range(1, 10)}
    table, cut = corrections.apply(word, table, cut, True)
    if cut == 5:
        cut = 4
    if cut > len(word):
        return None
    return {i: word[:-cut] + table[i] for i in range(1, 10)}


def measure_corrected(tables, gold_by_word):
    right = total = 0
    for w, g in gold_by_word.items():
        f = corrected_forms(tables, w)
        for s in range(1, 10):
            if not g[s]:
                continue
            total += 1
            if f is not None and f[s] in g[s]:
                right += 1
    return right, total
