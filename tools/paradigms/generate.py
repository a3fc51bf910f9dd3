#!/usr/bin/python3
"""Writes the Finnish paradigm and stem-rule tables of the settings file.

    /usr/bin/python3 tools/paradigms/generate.py [--cache FILE] [--jobs N]

Reads the Finnish words of Debian's FreeDict dictionaries, finds their forms
with voikko (libvoikko and voikko-fi), chooses the paradigm rows, ending
lists, verb records and stem rules that make the most forms right, and writes
data/settings/tables/block_NN.txt for blocks 1, 2, 3, 7, 8 and 9 to 24, and
the fixed word samples of the test in tests/paradigms/. See README.md.
"""

import argparse
import os
import random
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import builder      # noqa: E402
import gold         # noqa: E402
import morph        # noqa: E402
import nouns        # noqa: E402
import stems        # noqa: E402
import verbs        # noqa: E402
import wordsource   # noqa: E402

TABLES = os.path.join(ROOT, "data", "settings", "tables")
SAMPLES = os.path.join(ROOT, "tests", "paradigms")
NOMINAL_SAMPLE = 600
VERB_SAMPLE = 300
# The everyday vocabulary: the first Finnish translation of each of its
# entries is a word the translations need most, so its votes count
# EVERYDAY_WEIGHT times when the rows, lists and records are chosen.
EVERYDAY = os.path.join(ROOT, "data", "lexicon", "en-everyday.txt")
EVERYDAY_WEIGHT = 3


def everyday_words():
    """(nominals, verbs): the first translations of one word of the everyday
    vocabulary's entries, by their class digit (3 a verb, 1, 4, 5 and 6 a
    nominal)."""
    nominals, verb_words = set(), set()
    if not os.path.exists(EVERYDAY):
        return nominals, verb_words
    with open(EVERYDAY, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            for sign in (" += ", " = "):
                if sign in line:
                    groups = line.split(sign, 1)[1]
                    break
            else:
                continue
            for group in groups.split("|"):
                digit, _, rest = group.strip().partition(" ")
                first = rest.split(",")[0].strip().lower()
                if not first or " " in first:
                    continue
                if digit == "3":
                    verb_words.add(first)
                elif digit in ("1", "4", "5", "6"):
                    nominals.add(first)
    return nominals, verb_words


def write_block(number, lines):
    path = os.path.join(TABLES, "block_%02d.txt" % number)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for line in lines:
            f.write(line + "\n")
    return path


def say(start, text):
    print("[%5.1fs] %s" % (time.time() - start, text), flush=True)


def everyday_base_forms(voikko, words):
    """The words that voikko reads as the base form of a nominal; a
    participle used as an adjective counts ("kuollut", "tervetullut")."""
    out = set()
    for w in words:
        if not wordsource.WORD.match(w):
            continue
        for a in voikko.analyze(w):
            if (a.get("BASEFORM") == w and a.get("CLASS") in wordsource.NOMINAL_CLASSES
                    and a.get("SIJAMUOTO") == "nimento" and a.get("NUMBER") == "singular"
                    and "POSSESSIVE" not in a and a.get("COMPARISON", "positive") == "positive"):
                out.add(w)
    return out


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--cache", help="file that keeps voikko's forms between runs")
    ap.add_argument("--jobs", type=int, default=None, help="processes for voikko (default: all)")
    args = ap.parse_args(argv)
    start = time.time()

    import libvoikko
    voikko = libvoikko.Voikko("fi")
    oracle = morph.Oracle(voikko)
    dictionary, nominals, verb_set = wordsource.load(voikko)
    say(start, "%d dictionary words: %d nominals, %d verbs" % (len(dictionary), len(nominals), len(verb_set)))

    everyday_nominals, everyday_verbs = everyday_words()
    added = everyday_base_forms(voikko, everyday_nominals - nominals)
    dictionary_nominals = nominals       # the stem rules serve the dictionary's words
    nominals = nominals | added
    say(start, "%d everyday nominals added (the dictionaries lack them, or they are participles)" % len(added))
    nominal_gold, verb_gold = gold.compute(nominals, verb_set, cache=args.cache, jobs=args.jobs)
    say(start, "forms confirmed by voikko")
    nouns.WEIGHT = {w: EVERYDAY_WEIGHT for w in everyday_nominals if w in nominal_gold}
    verbs.WEIGHT = {v: EVERYDAY_WEIGHT for v in everyday_verbs if v in verb_gold}
    say(start, "everyday words weighted: %d nominals, %d verbs" % (len(nouns.WEIGHT), len(verbs.WEIGHT)))

    # Noun paradigms and ending lists.
    usable = {w: g for w, g in nominal_gold.items()
              if not builder.answered_before_tables(w) and nouns.possible(g) >= 5}
    groups = nouns.build_groups(usable)
    nouns.choose_short(groups, nouns.FREE_SHORT)
    nouns.fill_budget(groups, nouns.FREE_SHORT)
    long_entries = nouns.choose_long(groups, usable, nouns.LONG_BUDGET)
    b1, b2, b7, b8 = nouns.blocks(groups, usable, long_entries)
    tables = builder.Tables(b1, b2, b7, b8)
    right, total = nouns.measure(tables, usable)
    right_c, _ = nouns.measure_corrected(tables, usable)
    say(start, "nouns: %d rows, %d long rows; forms right %.2f%% from the rows, %.2f%% after the "
        "builder's fixed corrections (%d words)" % (len(b1), len(b2), 100.0 * right / total,
                                                   100.0 * right_c / total, len(usable)))

    # Verb records.
    records = verbs.choose(verb_gold)
    b3 = verbs.block(records)
    vr, vt = verbs.measure(verbs.BUILT_IN + "".join(b3), verb_gold)
    say(start, "verbs: %d records; forms right %.2f%%" % (len(records), 100.0 * vr / vt))

    # Stem rules.
    verb_only = verb_set - dictionary_nominals
    noun_ok = lambda c: c in dictionary and c not in verb_only
    verb_ok = lambda c: c in verb_set
    stem_blocks = {}
    for r, (lo, hi) in stems.NOUN_RANGES.items():
        row = stems.Row(r, lo, hi, stems.NOUN_CODE.get(r, ""), noun_ok)
        pairs = [(f, b) for f, b in stems.noun_pairs(r, sorted(dictionary_nominals), nominal_gold, oracle)
                 if f not in dictionary]
        solved, n = stems.choose(row, pairs)
        for e, rep in stems.NOUN_HAND_RULES.get(r, []):
            if rep not in row.by_tail.get(e, ()):
                row.add(e, rep)
        stem_blocks[8 + r] = stems.block_lines(row.rules)
        say(start, "noun stem rules, row %d: %d rules; %.2f%% of %d forms lead back to the word"
            % (r, len(row.rules), 100.0 * solved / max(n, 1), n))
    for r, (lo, hi) in stems.VERB_RANGES.items():
        row = stems.Row(r, lo, hi, stems.VERB_CODE.get(r, ""), verb_ok)
        pairs = [(f, b) for f, b in stems.verb_pairs(r, sorted(verb_set), verb_gold, oracle)
                 if f not in dictionary]
        solved, n = stems.choose(row, pairs)
        for e, rep in stems.VERB_HAND_RULES.get(r, []):
            if rep not in row.by_tail.get(e, ()):
                row.add(e, rep)
        stem_blocks[18 + r] = stems.block_lines(row.rules)
        say(start, "verb stem rules, row %d: %d rules; %.2f%% of %d forms lead back to the verb"
            % (r, len(row.rules), 100.0 * solved / max(n, 1), n))

    os.makedirs(TABLES, exist_ok=True)
    for number, lines in [(1, b1), (2, b2), (3, b3), (7, b7), (8, b8)] + sorted(stem_blocks.items()):
        write_block(number, lines)
    say(start, "wrote %s/block_NN.txt" % os.path.relpath(TABLES, ROOT))

    # The test's fixed samples: words the tables are for, drawn once.
    rng = random.Random(7)
    nominal_pool = sorted(w for w, g in usable.items() if nouns.possible(g) == 9)
    verb_pool = sorted(v for v in verb_gold if verbs.usable(v) and all(verb_gold[v][s] for s in range(1, 7)))
    with open(os.path.join(SAMPLES, "sample_nominals.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# Dictionary nominals whose case forms the test builds from the tables.\n")
        for w in sorted(rng.sample(nominal_pool, NOMINAL_SAMPLE)):
            f.write(w + "\n")
    with open(os.path.join(SAMPLES, "sample_verbs.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# Dictionary verbs whose forms the test builds from the verb records.\n")
        for v in sorted(rng.sample(verb_pool, VERB_SAMPLE)):
            f.write(v + "\n")
    say(start, "wrote the test samples")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
