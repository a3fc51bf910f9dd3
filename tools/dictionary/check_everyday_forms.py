#!/usr/bin/python3
"""Checks that each inflected everyday form finds its own base form.

    check_everyday_forms.py HARNESS [--data DIR] [--table FILE] [--update]

Every form of the table (data/lexicon/everyday-forms.tsv, made by
everyday_forms.py) and every base form is looked up alone with
`kavrel-translate --words`. A form finds its own word when the look-up gives
its base form as the headword, or a translation that shares a word (of three
letters or more, not a function word) with the base form's own translation:
"lapsesi" "your child" beside "lapsi" "child", "puhun" "I speak" beside
"puhua" "speak" (or one word begins the other, "learned" beside "learn"); a
participle that is a headword of its own counts too. Anything else is another word ("linnut" landing on "linna",
castle) or no word at all.

A row whose status is "ok" must find its word; a row with another status is
a known failure, and its status says what it gives. The check prints every
row marked "ok" that fails (a new failure: the check then fails), the known
failures that now find their word (mark them "ok" with --update), and the
share of the forms that find their word. --update writes the statuses anew
from what the look-up gives.
"""

import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.normpath(os.path.join(HERE, "..", "..", "data", "lexicon", "everyday-forms.tsv"))
STOP = set("the a an to of in on at by for from with into onto is are was were be been have has had do does did "
           "not my your his her its our their you he she it we they me him them this that".split())


def keys(translation):
    return {w for w in re.findall(r"[a-z]+", translation.lower()) if len(w) >= 3 and w not in STOP}


def look_up(harness, data, words):
    """{word: (headword, translation)} from one run of the harness."""
    out = subprocess.run([harness, "--direction", "fi-en", "--data", data, "--words"],
                         input="\n".join(words).encode("utf-8") + b"\n", capture_output=True, check=False)
    lines = out.stdout.decode("utf-8", "replace").splitlines()
    if len(lines) != len(words):
        sys.exit("the harness gave %d lines for %d words (exit %d): %s"
                 % (len(lines), len(words), out.returncode, out.stderr.decode("utf-8", "replace")[-500:]))
    result = {}
    for word, line in zip(words, lines):
        # headword, translation and (for a word found) the look-up's class
        head, _, rest = line.partition("\t")
        result[word] = (head.strip(), rest.partition("\t")[0].strip())
    return result


def judge(form, base, kind, found):
    """None when the form finds its base form, else what it gives."""
    head, translation = found[form]
    if head.lower() == base:
        return None
    if not translation:
        return "not found"
    own, got = keys(found[base][1]), keys(translation)
    # "learn" and "learned", "squirrel" and "squirrels", "fall" and "fallen".
    if any(a == b or (min(len(a), len(b)) >= 4 and (a.startswith(b) or b.startswith(a))) for a in own for b in got):
        return None
    # A participle that is a headword of its own ("valittu" selected).
    if "participle" in kind and head.lower() == form:
        return None
    return 'gives %s "%s"' % (head, translation)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("harness")
    ap.add_argument("--data")
    ap.add_argument("--table", default=TABLE)
    ap.add_argument("--update", action="store_true")
    args = ap.parse_args(argv)
    data = args.data or os.path.dirname(os.path.abspath(args.harness))
    lines = open(args.table, encoding="utf-8").read().splitlines()
    rows = [(i, l.split("\t")) for i, l in enumerate(lines) if l and not l.startswith("#")]
    rows = [(i, f) for i, f in rows if len(f) >= 5]
    if not rows:
        sys.exit("no row read from %s" % args.table)
    words = sorted({f[0] for _, f in rows} | {f[1] for _, f in rows})
    found = look_up(args.harness, data, words)
    right, new, mended = 0, [], []
    for i, f in rows:
        form, base, status = f[0], f[1], f[4]
        wrong = judge(form, base, f[3], found)
        if wrong is None:
            right += 1
            if status != "ok":
                mended.append("%s (%s): now finds its word; was: %s" % (form, base, status))
                f[4] = "ok"
        else:
            if status == "ok":
                new.append("%s (%s, %s): %s" % (form, base, f[3], wrong))
            if args.update or status == "ok":
                f[4] = wrong
        lines[i] = "\t".join(f)
    for line in new:
        print("FAIL: " + line)
    for line in mended:
        print("now right: " + line)
    print("%d of %d everyday forms find their own base form (%.1f%%); %d new failures, %d known failures now right"
          % (right, len(rows), 100.0 * right / len(rows), len(new), len(mended)))
    if args.update:
        with open(args.table, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        return 0
    return 1 if new else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
