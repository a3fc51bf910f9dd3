#!/usr/bin/python3
"""Checks the Finnish paradigm and stem-rule tables of data/settings/tables.

    check_tables.py SOURCE_DIR [SETTINGS_FILE]

The layout: the widths and counts of the ending lists, the rows and entries
that the program sets itself landing on their endings, the record and rule
forms. With SETTINGS_FILE (Kavrel.mph as the build writes it) the same is
checked on the tables as the program reads them from that file.

The contents, with voikko: the case forms of a fixed sample of dictionary
nominals built from the paradigm rows as the program builds them, the forms
of a fixed sample of verbs built from the verb records, each form analysed by
voikko; the share right is printed and must reach 95% for nominals and 90%
for verbs. Each five-letter ending must serve its words at least as well as
the shorter ending it hides. The stem rules must lead the forms of the sample
back to their base forms.
"""

import collections
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
FAILURES = []


def fail(text):
    FAILURES.append(text)
    print("FAIL: " + text)


def check(cond, text):
    if not cond:
        fail(text)
    return cond


def read_lines(path):
    with open(path, "rb") as f:
        data = f.read()
    check(b"\r" not in data, "%s has a carriage return (the sources use LF)" % path)
    text = data.decode("utf-8")
    check(text.endswith("\n"), "%s does not end with a line feed" % path)
    return text.split("\n")[:-1]


def check_characters(number, lines):
    for i, line in enumerate(lines, 1):
        for ch in line:
            try:
                code = ch.encode("cp1252")[0]
            except UnicodeEncodeError:
                code = 9999
            if not 32 <= code <= 246:
                fail("block %d line %d: character %r cannot be stored in the settings file" % (number, i, ch))
                break


def layout(blocks, builder, stems):
    b1, b2, b3, b7, b8 = (blocks[n] for n in (1, 2, 3, 7, 8))
    short = "".join(b7)
    long_ = "".join(b8)
    # Block 7: entries of five characters, exactly entries 1 to 1710 (the end
    # line is entry 1711), so that the four entries the program appends are
    # entries 1712 to 1715.
    check(len(short) == 1710 * 5, "block 7 holds %d characters, not 1710 entries of 5" % len(short))
    entries = [short[i:i + 5] for i in range(0, len(short), 5)]
    for k, e in enumerate(entries, 1):
        if not (len(e) == 5 and e.endswith("/") and "/" not in e[:-1] and "*" not in e):
            fail("short entry %d %r is not an ending of up to four letters and \"/\"" % (k, e))
    endings = [e[:-1] for e in entries]
    check(len(set(endings)) == len(endings), "the short list names an ending twice")
    for row, ending in builder.CODE_ENDINGS.items():
        if row <= len(endings):
            check(endings[row - 1] == ending,
                  "short entry %d is %r, but the program's row %d is for %r" % (row, endings[row - 1], row, ending))
        else:
            check(ending not in endings,
                  "the short list has %r before the program's own entry %d, which it would hide" % (ending, row))
    # Block 1: one row per entry; rows hold nine forms.
    check(len(b1) == 1710, "block 1 has %d rows, not 1710 (one per entry of block 7)" % len(b1))
    for i, line in enumerate(b1, 1):
        if not (line.startswith("#") and line.endswith("#") and line.count("#") == 10):
            fail("block 1 row %d is not \"#\" and nine forms each followed by \"#\": %r" % (i, line))
    for row, text in builder.CODE_ROWS.items():
        if row <= len(b1):
            check(b1[row - 1] == text, "block 1 row %d differs from the row the program sets there" % row)
    # Block 8 and block 2.
    check(len(long_) % 6 == 0, "block 8 is not made of entries of six characters")
    lentries = [long_[i:i + 6] for i in range(0, len(long_), 6)]
    for k, e in enumerate(lentries, 1):
        if not (len(e) == 6 and e.endswith("/") and e[:-1].isalpha() and e[:-1].islower()):
            fail("long entry %d %r is not a five-letter ending and \"/\"" % (k, e))
    check(len(set(lentries)) == len(lentries), "the long list names an ending twice")
    check(len(lentries) <= 1049, "the long list has %d entries; rows beyond 2999 do not exist" % len(lentries))
    check(len(b2) == len(lentries), "block 2 has %d rows for %d long entries" % (len(b2), len(lentries)))
    for i, line in enumerate(b2, 1):
        if not (line.startswith("#") and line.endswith("#") and line.count("#") == 10):
            fail("block 2 row %d is not a paradigm row: %r" % (i, line))
    # The rows the program sets land on their endings: a word ending in each
    # selects its row, with the cut of four letters.
    tables = builder.Tables(b1, b2, b7, b8)
    for row, ending in builder.CODE_ENDINGS.items():
        got = builder.select(tables, "qq" + ending)
        check(got == (row, 4, 0), "a word in %r selects %r, not row %d" % (ending, got, row))
    # Verb records.
    text = "".join(b3)
    keys = []
    pos = 0
    while pos < len(text):
        if text[pos] != "/":
            fail("verb records: %r is not a record" % text[pos:pos + 30])
            break
        end = pos + 1
        parts = []
        while len(parts) < 7:
            nxt = text.find("#", end)
            if nxt < 0 or "/" in text[end:nxt]:
                break
            parts.append(text[end:nxt])
            end = nxt + 1
        if len(parts) < 7:
            fail("verb records: %r is not \"/\", a key, \"#\" and six forms each followed by \"#\"" % text[pos:pos + 40])
            break
        keys.append(parts[0])
        pos = end
    check(len(keys) == len(set(keys)), "a verb record key stands twice")
    check(all(4 <= len(k) <= 6 for k in keys), "a verb record key is not of four to six letters")
    check("ietää" not in keys, "a verb record repeats the key of the program's own record")
    # Stem rules.
    for n in range(9, 25):
        t = "".join(blocks[n])
        check(t.startswith("/") and t.endswith("/"), "block %d does not begin and end with \"/\"" % n)
        for rule in t.split("/"):
            if rule and rule.count("#") != 1:
                fail("block %d: stem rule %r is not an ending, \"#\" and the replacement" % (n, rule))
    return tables


def unscramble_table_section(path):
    """The plain lines of the settings file's table section, as the program
    reads them (key from 1 to 9 running over every character)."""
    with open(path, "rb") as f:
        raw = f.read()
    lines = raw.split(b"\r\n")
    key = 1
    out = []
    for line in lines:
        plain = bytearray()
        for b in line:
            if b >= key:
                plain.append(b - key)
            key = key + 1 if key < 9 else 1
        out.append(plain.decode("cp1252"))
        if line.startswith(b"xxxxx"):
            break
    return out


def file_blocks(path):
    """Blocks 1 to 24 as the program's loader keeps them, end lines included."""
    lines = unscramble_table_section(path)
    i = 2
    blocks = {}
    for n in range(1, 25):
        marker = "**" if n == 1 else "***"
        block = []
        while i < len(lines):
            block.append(lines[i])
            i += 1
            if block[-1].startswith(marker):
                break
        blocks[n] = block
        i += 1          # the line passed over
    return blocks


def check_file(path, sources, builder):
    blocks = file_blocks(path)
    for n in (1, 2, 3, 7, 8) + tuple(range(9, 25)):
        check(blocks[n][:-1] == sources[n], "block %d of %s differs from its source" % (n, path))
    short = "".join(blocks[7]) + builder.APPENDED_ENDINGS
    for row, ending in builder.CODE_ENDINGS.items():
        pos = short.find(ending + "/") + 1
        check(pos and (pos - 1) // 5 + 1 == row,
              "in %s the ending %r names row %s, not %d" % (path, ending, pos and (pos - 1) // 5 + 1, row))
    check(len(blocks[1]) == 1711, "in %s block 1 with its end line is %d rows, not 1711" % (path, len(blocks[1])))


def share(right, total):
    return 100.0 * right / total if total else 0.0


def contents(tables, blocks, here, builder, corrections, morph, verbs, stems, wordsource):
    import libvoikko
    voikko = libvoikko.Voikko("fi")
    oracle = morph.Oracle(voikko)

    def sample(name):
        with open(os.path.join(here, name), encoding="utf-8") as f:
            return [l.strip() for l in f if l.strip() and not l.startswith("#")]

    # Nominals.
    nominals = sample("sample_nominals.txt")
    per_row = collections.Counter()
    right = right_c = total = 0
    wrong = []
    nominal_forms = {}
    for w in nominals:
        f = builder.forms(tables, w)
        fc = nouns_corrected(tables, w, builder, corrections)
        nominal_forms[w] = f
        for s in range(1, 10):
            total += 1
            ok = f is not None and oracle.nominal_ok(w, s, f[s])
            ok_c = fc is not None and oracle.nominal_ok(w, s, fc[s])
            right += ok
            right_c += ok_c
            per_row[s] += ok
            if not ok_c and len(wrong) < 12:
                wrong.append("%s row %d: %s" % (w, s, fc[s] if fc else None))
    print("nominals: %d words, %d forms" % (len(nominals), total))
    print("  right from the rows as the builder fills them:  %.1f%%" % share(right, total))
    print("  right after the builder's fixed corrections:    %.1f%%" % share(right_c, total))
    print("  by row: " + ", ".join("%d %.0f%%" % (s, share(per_row[s], len(nominals))) for s in range(1, 10)))
    print("  some wrong forms: " + "; ".join(wrong))
    check(share(right_c, total) >= 95.0, "nominal forms right %.1f%%, below 95%%" % share(right_c, total))

    # Verbs.
    verb_sample = sample("sample_verbs.txt")
    text = verbs.BUILT_IN + "".join(blocks[3])
    right = total = 0
    per_row = collections.Counter()
    wrong = []
    for v in verb_sample:
        rows, cut = verbs.rows_of(text, v)
        f = None if rows is None else {r: v[:-cut] + rows[r] for r in range(1, 8)}
        checks = ((1, 1), (2, 2), (7, 3), (4, 4), (5, 5), (6, 6))
        for row, slot in checks:
            total += 1
            ok = f is not None and oracle.verb_ok(v, slot, f[row])
            right += ok
            per_row[row] += ok
            if not ok and len(wrong) < 12:
                wrong.append("%s row %d: %s" % (v, row, f and f[row]))
        # row 3, the passive past participle, derived from row 6
        total += 1
        ok = f is not None and any(a.get("PARTICIPLE") == "past_passive" and a.get("NUMBER") == "singular"
                                   and a.get("SIJAMUOTO") == "nimento" for a in oracle.analyses(f[3]))
        right += ok
        per_row[3] += ok
    print("verbs: %d verbs, %d forms" % (len(verb_sample), total))
    print("  right from the records:  %.1f%%" % share(right, total))
    print("  by row: " + ", ".join("%d %.0f%%" % (r, share(per_row[r], len(verb_sample))) for r in range(1, 8)))
    print("  some wrong forms: " + "; ".join(wrong))
    check(share(right, total) >= 90.0, "verb forms right %.1f%%, below 90%%" % share(right, total))

    # Five-letter endings serve their words at least as well as the rows they
    # hide; the everyday words count as often as the generator counts them.
    import generate
    everyday_nominals, _ = generate.everyday_words()
    dictionary, all_nominals, all_verbs = wordsource.load(voikko)
    long_endings = ["".join(blocks[8])[i:i + 5] for i in range(0, len("".join(blocks[8])), 6)]
    by_long = collections.defaultdict(list)
    for w in all_nominals:
        if len(w) >= 5 and not builder.answered_before_tables(w):
            by_long[w[-5:]].append(w)
    short_only = builder.Tables(blocks[1], [], blocks[7], [])
    hidden = 0
    worse = []
    for e in long_endings:
        ws = by_long.get(e, [])
        with_long = without = 0
        for w in ws:
            weight = generate.EVERYDAY_WEIGHT if w in everyday_nominals else 1
            # as the program will give them: with its fixed corrections
            f1 = nouns_corrected(tables, w, builder, corrections)
            f2 = nouns_corrected(short_only, w, builder, corrections)
            for s in range(1, 10):
                with_long += weight * (f1 is not None and oracle.nominal_ok(w, s, f1[s]))
                without += weight * (f2 is not None and oracle.nominal_ok(w, s, f2[s]))
        hidden += len(ws)
        if with_long < without:
            worse.append("%s (%d < %d)" % (e, with_long, without))
    print("five-letter endings: %d, serving %d dictionary words; worse than the row they hide: %d"
          % (len(long_endings), hidden, len(worse)))
    check(not worse, "five-letter endings that serve their words worse than the shorter row: " + ", ".join(worse[:20]))

    # Stem rules: the forms of the sample lead back to their base forms.
    verb_only = all_verbs - all_nominals
    noun_ok = lambda c: c in dictionary and c not in verb_only
    solved = tried = 0
    for r, (lo, hi) in stems.NOUN_RANGES.items():
        row = stems.Row(r, lo, hi, stems.NOUN_CODE.get(r, ""), noun_ok)
        for e, rep in stems.parse_rules("".join(blocks[8 + r])):
            row.add(e, rep)
        for w in nominals:
            if w not in dictionary:
                continue
            forms = set()
            f = nominal_forms.get(w)
            if r <= 9 and f is not None and oracle.nominal_ok(w, r, f[r]):
                forms.add(f[r])
            for form in forms:
                if form in dictionary:
                    continue
                tried += 1
                got = row.search(form)
                solved += got is not None and got[1] == w
    print("noun stem rules: %.1f%% of %d forms of the sample lead back to the word" % (share(solved, tried), tried))
    check(share(solved, tried) >= 95.0, "noun stem rules find %.1f%% of the base forms" % share(solved, tried))
    verb_ok = lambda c: c in all_verbs
    solved = tried = 0
    slot_of = {1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 6: 6}
    for r, (lo, hi) in stems.VERB_RANGES.items():
        row = stems.Row(r, lo, hi, stems.VERB_CODE.get(r, ""), verb_ok)
        for e, rep in stems.parse_rules("".join(blocks[18 + r])):
            row.add(e, rep)
        for v in verb_sample:
            f = verbs.forms_of(text, v)
            if f is None or not oracle.verb_ok(v, slot_of[r], f[r]) or f[r] in dictionary:
                continue
            tried += 1
            got = row.search(f[r])
            solved += got is not None and got[1] == v
    print("verb stem rules: %.1f%% of %d forms of the sample lead back to the verb" % (share(solved, tried), tried))
    check(share(solved, tried) >= 90.0, "verb stem rules find %.1f%% of the base forms" % share(solved, tried))


def nouns_corrected(tables, w, builder, corrections):
    s = builder.select(tables, w.lower())
    if s is None or s[0] > 3000:
        return None
    row, cut, offset = s
    rows = builder.fill(tables.paradigms[row], offset)
    if rows is None:
        return None
    table, cut = corrections.apply(w, {i: rows[i] or "" for i in range(1, 10)}, cut, True)
    cut = 4 if cut == 5 else cut
    return {i: w[:-cut] + table[i] for i in range(1, 10)}


def main(argv):
    if len(argv) < 1:
        print(__doc__)
        return 2
    root = argv[0]
    here = os.path.join(root, "tests", "paradigms")
    sys.path.insert(0, os.path.join(root, "tools", "paradigms"))
    import builder
    import corrections
    import morph
    import stems
    import verbs
    import wordsource
    tables_dir = os.path.join(root, "data", "settings", "tables")
    blocks = {}
    for n in (1, 2, 3, 7, 8) + tuple(range(9, 25)):
        path = os.path.join(tables_dir, "block_%02d.txt" % n)
        if not check(os.path.exists(path), "%s is missing" % path):
            return 1
        blocks[n] = read_lines(path)
        check_characters(n, blocks[n])
    tables = layout(blocks, builder, stems)
    if len(argv) > 1:
        if os.path.exists(argv[1]):
            check_file(argv[1], blocks, builder)
            print("settings file %s: the tables read back as their sources" % argv[1])
        else:
            print("settings file %s not written: its checks are skipped" % argv[1])
    print("layout: %s" % ("ok" if not FAILURES else "%d faults" % len(FAILURES)))
    contents(tables, blocks, here, builder, corrections, morph, verbs, stems, wordsource)
    if FAILURES:
        print("%d checks failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
