#!/usr/bin/python3
"""Finds broken words in the Finnish output of English sentences.

    broken_words.py HARNESS KNOWN_TSV SENTENCES...

Each SENTENCES file holds English sentences, one a line (UTF-8; a line
starting with "#" is a comment). They are translated into Finnish with the
harness, one run per file. A word of the output is sound when voikko accepts
it (one letter alone is no Finnish word, though voikko takes it for an
abbreviation), when it stands unchanged among the words of its source
sentence (a name, a number, a word the dictionary lacks), or when it is
such a word with a Finnish case ending, after a colon or not ("GIMPin",
"RGB:n", also for "GIMP's"); every other word is broken.
KNOWN_TSV lists broken words that are known, one a line: the word, a tab and
its cause. The script prints each file's share of generated words (those not
copied from the source) that voikko accepts, every broken word with its
sentence, and exits 1 when a broken word is not in KNOWN_TSV.
Run with /usr/bin/python3 (python3-libvoikko).
"""

import re
import subprocess
import sys

import libvoikko

EDGE = "\"'.,;:!?()[]{}*«»"

# The case endings that a name copied from the source may take.
ENDINGS = set("""n in ssa ssä sta stä lla llä lta ltä lle ksi na nä a ä ta tä t
ään aan een en iin ön seen siin ien ja jä ineen ssaan ssään
issa issä ista istä illa illä ilta iltä ille iksi ina inä ia iä""".split())


def words(text):
    out = []
    for w in text.split():
        w = w.strip(EDGE)
        if w and re.search(r"[^\W\d_]", w):
            out.append(w)
    return out


def translate(harness, sentences):
    text = "".join(s + "\n" for s in sentences)
    run = subprocess.run([harness, "--direction", "en-fi"], input=text.encode("utf-8"),
                         capture_output=True, timeout=900, check=True)
    lines = run.stdout.decode("utf-8").splitlines()
    if len(lines) != len(sentences):
        sys.exit("%d sentences gave %d lines" % (len(sentences), len(lines)))
    return lines


def main():
    harness, known_path = sys.argv[1], sys.argv[2]
    known = {}
    for line in open(known_path, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            word, cause = line.rstrip("\n").split("\t", 1)
            known[word] = cause
    voikko = libvoikko.Voikko("fi")

    def accepted(w, copied):
        if len(w) > 1 and voikko.spell(w):
            return True
        for cut in range(1, min(5, len(w) - 1) + 1):
            stem, ending = w[:-cut], w[-cut:]
            if ending in ENDINGS and stem.rstrip(":").lower() in copied and "'" not in stem:
                return True
        parts = [p for p in w.split("-") if p]
        return len(parts) > 1 and all(voikko.spell(p) for p in parts)

    new = 0
    seen_known = set()
    for path in sys.argv[3:]:
        sentences = [l.rstrip("\n") for l in open(path, encoding="utf-8")
                     if l.strip() and not l.startswith("#")]
        generated = good = 0
        for source, output in zip(sentences, translate(harness, sentences)):
            copied = {w.lower() for w in words(source)}
            # A name with the English possessive stands as the name.
            copied |= {w[:-2] for w in copied if w.endswith("'s") and len(w) > 3}
            for w in words(output):
                if w.lower() in copied:
                    continue
                generated += 1
                if accepted(w, copied):
                    good += 1
                elif w in known:
                    seen_known.add(w)
                    print("known  %-16s %s -> %s" % (w, source, output))
                else:
                    new += 1
                    print("BROKEN %-16s %s -> %s" % (w, source, output))
        share = 100.0 * good / generated if generated else 100.0
        print("%s: voikko accepts %.1f%% of %d generated words" % (path, share, generated))
    for w in sorted(set(known) - seen_known):
        print("note: the known word %r no longer occurs" % w)
    return 1 if new else 0


sys.exit(main())
