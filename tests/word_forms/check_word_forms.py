#!/usr/bin/python3
"""Checks the Finnish word forms that the program builds, with voikko.

    check_word_forms.py SOURCE_DIR HARNESS

The harness (kavrel-translate, beside its data files) prints the case-form
table of every nominal of sample_nominals.txt (--forms) and of every verb of
sample_verbs.txt (--verb-forms); voikko analyses each form, which counts as
right when it is the intended form of that word: for a nominal the case and
number of the row (the stems through their inessive), for a verb the present
stem (through the third person plural), the past, the passive past
participle, the active past participle and its plural, the passive past and
the conditional. At least 95% of the nominal forms and 97% of the verb forms
must be right; the shares are printed.
"""

import collections
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

NOMINAL_SHARE = 95.0
VERB_SHARE = 97.0
# Verb rows and the check of each: row -> slot of the oracle (row 3, the
# passive past participle, is checked on its own).
VERB_SLOTS = {1: 1, 2: 2, 7: 3, 4: 4, 5: 5, 6: 6}


def sample(here, name):
    with open(os.path.join(here, name), encoding="utf-8") as f:
        return [l.strip() for l in f if l.strip() and not l.startswith("#")]


def tables_of(harness, option, words):
    """{word: {row: form or None}} as the harness prints them."""
    out = subprocess.run([harness, option, "-"], input="\n".join(words) + "\n", capture_output=True,
                         encoding="utf-8", check=True).stdout
    tables = {}
    current = None
    for line in out.split("\n"):
        if line.startswith("= "):
            current = tables.setdefault(line[2:], {})
        elif line and current is not None:
            number, _, form = line.partition(" ")
            current[int(number)] = form or None
    return tables


def share(right, total):
    return 100.0 * right / total if total else 0.0


def check(kind, unit, words, tables, rows, form_ok, least, failures):
    """Counts the forms of `words` in `rows` that form_ok(word, row, form)
    takes for right (a missing form is wrong), prints the shares, and adds a
    failure when fewer than `least` per cent are right."""
    right = total = 0
    by_row = collections.Counter()
    wrong = []
    for w in words:
        t = tables.get(w, {})
        for row in rows:
            total += 1
            form = t.get(row)
            ok = form is not None and form_ok(w, row, form)
            right += ok
            by_row[row] += ok
            if not ok:
                wrong.append("%s %d %s" % (w, row, form))
    print("%ss: %d %s, %d forms, %.1f%% right (by row: %s)"
          % (kind, len(words), unit, total, share(right, total),
             ", ".join("%d %.0f%%" % (r, share(by_row[r], len(words))) for r in rows)))
    print("  some wrong forms: " + "; ".join(wrong[:25]))
    if share(right, total) < least:
        failures.append("%s forms right %.1f%%, below %.0f%%" % (kind, share(right, total), least))


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root, harness = argv[0], argv[1]
    here = os.path.join(root, "tests", "word_forms")
    sys.path.insert(0, os.path.join(root, "tools", "paradigms"))
    import libvoikko
    import morph
    oracle = morph.Oracle(libvoikko.Voikko("fi"))
    failures = []

    nominals = sample(here, "sample_nominals.txt")
    check("nominal", "words", nominals, tables_of(harness, "--forms", nominals), range(1, 10),
          oracle.nominal_ok, NOMINAL_SHARE, failures)

    def verb_ok(v, row, form):
        if row == 3:
            return any(a.get("PARTICIPLE") == "past_passive" and a.get("NUMBER") == "singular"
                       and a.get("SIJAMUOTO") == "nimento" for a in oracle.analyses(form))
        return oracle.verb_ok(v, VERB_SLOTS[row], form)

    verbs = sample(here, "sample_verbs.txt")
    check("verb", "verbs", verbs, tables_of(harness, "--verb-forms", verbs), range(1, 8),
          verb_ok, VERB_SHARE, failures)

    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
