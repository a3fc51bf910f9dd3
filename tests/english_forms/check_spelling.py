#!/usr/bin/env python3
"""The English word forms that the rules make, checked with hunspell.

    check_spelling.py KAVREL_WORD_FORMS WORD_LIST DATA_DIR

Runs kavrel-word-forms over the word list (the most frequent verbs and nouns of
the English GIMP manual) and checks every word of every form with hunspell's
American dictionary, accepting British forms with the British one (Debian's
hunspell, hunspell-en-us, hunspell-en-gb). At most 0.5% of the forms may be
rejected; the rejected ones are listed.
"""
import os
import subprocess
import sys

LIMIT = 0.005


def hunspell_rejects(words, dictionary):
    out = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return set(out.split())


def main():
    tool, word_list, data = sys.argv[1:4]
    if not os.path.exists(os.path.join(data, "Kavrel.mph")):
        print("no settings file in %s: build the data (the default target) first" % data)
        return 1
    for dictionary in ("en_US", "en_GB"):
        if not os.path.exists("/usr/share/hunspell/%s.dic" % dictionary):
            print("hunspell's %s dictionary is missing: run tools/setup/install-packages.sh" % dictionary)
            return 1
    with open(word_list, encoding="utf-8") as f:
        listed = f.read()
    out = subprocess.run([tool, "--data", data], input=listed, capture_output=True, text=True, check=True).stdout
    forms = [line.split("\t") for line in out.splitlines() if line]
    # Every word of a form (give up: gives up; cup of tea: cups of tea).
    words = sorted({w for _, _, form in forms for w in form.split() if w})
    rejected = hunspell_rejects(words, "en_US") & hunspell_rejects(words, "en_GB")
    bad = [(base, name, form) for base, name, form in forms if any(w in rejected for w in form.split())]
    share = len(bad) / max(len(forms), 1)
    print("%d forms of %d words, %d rejected by hunspell (%.2f%%, at most %.1f%%)"
          % (len(forms), len({f[0] for f in forms}), len(bad), 100 * share, 100 * LIMIT))
    for base, name, form in bad:
        print("  %s (%s of %s)" % (form, name, base))
    return 0 if share <= LIMIT and forms else 1


if __name__ == "__main__":
    sys.exit(main())
