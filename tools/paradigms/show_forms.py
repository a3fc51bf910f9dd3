#!/usr/bin/python3
"""Shows what the committed tables give a Finnish word.

    show_forms.py WORD ...          the row, the cut and the forms of each nominal
    show_forms.py --verb VERB ...   the record, the cut and the forms of each verb
    show_forms.py --cut ENDING ...  the cuts the tables give the dictionary's
                                    nominals with that ending (how many words
                                    each), for writing texts that fit them

The forms are the builder's before its corrections; rows 3, 5 and 6 as it
derives them.
"""

import collections
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import builder  # noqa: E402
import verbs    # noqa: E402

TABLES = os.path.join(ROOT, "data", "settings", "tables")


def block(n):
    with open(os.path.join(TABLES, "block_%02d.txt" % n), encoding="utf-8") as f:
        return f.read().split("\n")[:-1]


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    tables = builder.Tables(block(1), block(2), block(7), block(8))
    if argv[0] == "--verb":
        text = verbs.BUILT_IN + "".join(block(3))
        for v in argv[1:]:
            rows, cut = verbs.rows_of(text, v)
            if rows is None:
                print("%s: no record (cut 4)" % v)
                continue
            print("%s: cut %d, rows %s" % (v, cut, " ".join("%d=%s" % (r, rows[r]) for r in range(1, 8))))
        return 0
    if argv[0] == "--cut":
        import libvoikko
        import wordsource
        _, nominals, _ = wordsource.load(libvoikko.Voikko("fi"))
        for ending in argv[1:]:
            cuts = collections.Counter()
            for w in nominals:
                if w.endswith(ending) and not builder.answered_before_tables(w):
                    s = builder.select(tables, w)
                    cuts["none" if s is None else 4 if s[1] == 5 else s[1]] += 1
            print("%s: %s" % (ending, ", ".join("cut %s: %d words" % kv for kv in sorted(cuts.items(), key=str))
                                 or "no dictionary word"))
        return 0
    for w in argv:
        s = builder.select(tables, w.lower())
        if s is None:
            print("%s: no paradigm row" % w)
            continue
        f = builder.forms(tables, w)
        print("%s: row %d, cut %d: %s" % (w, s[0], 4 if s[1] == 5 else s[1],
                                          " ".join("%d=%s" % (i, f[i]) for i in range(1, 10))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
