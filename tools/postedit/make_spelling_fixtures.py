#!/usr/bin/env python3
"""Writes the sentence fixtures of the post-editing spelling test from the
GIMP manual (Debian packages gimp-help-en and gimp-help-fi):

    tools/postedit/make_spelling_fixtures.py [OUT_FOLDER [FINNISH_WORD_LIST]]

tests/postedit/english_sentences.txt: sentences of the English manual whose
every word hunspell (en_US) accepts; tests/postedit/finnish_sentences.txt: the
same for the Finnish manual and voikko. One sentence a line, Windows-1252.
english_words.txt / finnish_words.txt: correctly spelt words (hunspell's
dictionary, the manuals, the manual pages of manpages-fi and forms of the
headwords of the Finnish word list, e.g. build/kavrel/finnish.wds, that voikko
accepts) inside which a find text of a pair can stand.
The build never runs this script; the fixtures are committed.
"""
import glob
import html
import os
import re
import subprocess
import sys

WORD = re.compile(r"[A-Za-z\u00c0-\u00ff]+(?:'[a-z]+)?")


def sentences(lang):
    seen = set()
    for path in sorted(glob.glob("/usr/share/gimp/2.0/help/%s/*.html" % lang)):
        text = open(path, encoding="utf-8", errors="replace").read()
        text = re.sub(r"(?s)<(script|style|pre|code)[^>]*>.*?</\1>", " ", text)
        for para in re.findall(r"(?s)<p[^>]*>(.*?)</p>", text):
            para = html.unescape(re.sub(r"<[^>]+>", "", para))
            para = " ".join(para.split())
            for s in re.split(r"(?<=[.!?])\s+(?=[A-Z\u00c4\u00d6])", para):
                words = s.split()
                if not (5 <= len(words) <= 24) or not s[0].isupper() or s[-1] not in ".!?":
                    continue
                if re.search(r"[^A-Za-z\u00c0-\u00ff0-9 ,.;:!?'()\-]", s):
                    continue
                try:
                    s.encode("cp1252")
                except UnicodeEncodeError:
                    continue
                if s not in seen:
                    seen.add(s)
                    yield s



def english_ok(words):
    out = subprocess.run(["hunspell", "-d", "en_US", "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True).stdout
    return set(words) - set(out.split())


def finnish_ok(words):
    out = subprocess.run(["voikkospell"], input="\n".join(words) + "\n", capture_output=True, text=True).stdout
    return {line[3:] for line in out.splitlines() if line.startswith("C: ")}


def write(lang, ok, path, limit):
    all_sentences = list(sentences(lang))
    words = sorted({w for s in all_sentences for w in WORD.findall(s)})
    good = ok(words)
    kept = [s for s in all_sentences if all(w in good for w in WORD.findall(s))][:limit]
    with open(path, "w", encoding="cp1252", newline="\n") as fh:
        for s in kept:
            fh.write(s + "\n")
    distinct = {w for s in kept for w in WORD.findall(s)}
    print("%s: %d sentences, %d distinct words" % (path, len(kept), len(distinct)))


def find_texts(table_source, name):
    """The find texts of one table of the generated pair source."""
    text = open(table_source, encoding="ascii").read()
    block = text[text.index(name + "[] = {"):]
    block = block[:block.index("};")]
    finds = []
    for m in re.finditer(r'^    \{"((?:[^"\\]|\\.)*)"', block, re.M):
        f = m.group(1).replace('\\"', '"')
        f = re.sub(r'\\x([0-9A-F]{2})', lambda h: bytes([int(h.group(1), 16)]).decode("cp1252"), f)
        finds.append(f.replace('" "', ""))
    return finds


def word_forms(finds, words):
    """Words inside which a find text can stand (not as the whole word): a
    find text without a blank at its start matches the end or the inside of a
    word, one without a blank at its end the start or the inside."""
    tests = []
    for f in finds:
        core = f.strip(" ")
        if len(core) < 2 or " " in core or (f.startswith(" ") and f.endswith(" ")):
            continue
        tests.append((core.lower(), f.startswith(" "), f.endswith(" ")))
    hits = []
    for w in sorted(words):
        for core, lead, trail in tests:
            if w == core:
                continue
            if (lead and w.startswith(core)) or (trail and w.endswith(core)) or \
               (not lead and not trail and core in w):
                hits.append(w)
                break
    return hits


def english_words():
    words = set()
    for line in open("/usr/share/hunspell/en_US.dic", encoding="utf-8", errors="replace").readlines()[1:]:
        w = line.split("/")[0].strip()
        if re.fullmatch(r"[a-z]{3,}", w):
            words.add(w)
    for s in sentences("en"):
        words.update(w for w in WORD.findall(s) if w.islower() and len(w) >= 3)
    return words


def finnish_words():
    words = set()
    for s in sentences("fi"):
        words.update(w for w in WORD.findall(s) if w.islower() and len(w) >= 3)
    for path in glob.glob("/usr/share/man/fi/man*/*.gz"):
        import gzip
        text = gzip.open(path).read().decode("utf-8", errors="replace")
        words.update(w for w in WORD.findall(text) if w.islower() and len(w) >= 3)
    return words


ENDINGS = ["ssa", "ssä", "sta", "stä", "lla", "llä", "lta", "ltä", "lle", "n", "a", "ä", "ta", "tä", "an",
           "än", "ssaan", "ssään", "lleen", "aan", "ään", "in", "ia", "iä", "ista", "issa", "issä", "ille",
           "t", "tta", "ttä", "han", "hin"]
VERB_ENDINGS = ["en", "een", "eet", "essa", "essä", "essaan", "essään", "taan", "tään", "ttaan", "ttään",
                "vat", "vät", "i", "ivat", "ivät"]


def finnish_dictionary_forms(finds, dictionary):
    """Forms of the dictionary's headwords made by appending common endings;
    voikko keeps the real ones later."""
    forms = set()
    for line in open(dictionary, encoding="cp1252", errors="replace"):
        w = line.strip()
        if not re.fullmatch(r"[a-zåäö]{3,}", w):
            continue
        for e in ENDINGS:
            forms.add(w + e)
            forms.add(w[:-1] + e)
        if w[-1] in "aä":
            for e in VERB_ENDINGS:
                forms.add(w[:-1] + e)
                forms.add(w[:-2] + e)
    return set(word_forms(finds, forms))


def write_words(path, words, ok, limit):
    good = sorted(ok(sorted(words)))
    if len(good) > limit:  # an even spread over the alphabet
        good = [good[i * len(good) // limit] for i in range(limit)]
    with open(path, "w", encoding="cp1252", newline="\n") as fh:
        for w in good:
            fh.write(w + "\n")
    print("%s: %d words" % (path, len(good)))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "tests/postedit"
    write("en", english_ok, os.path.join(out, "english_sentences.txt"), 3000)
    write("fi", finnish_ok, os.path.join(out, "finnish_sentences.txt"), 3000)
    pairs = "src/postedit/post_edit_pairs.cpp"
    en = find_texts(pairs, "English_Pairs_First_Run") + find_texts(pairs, "English_Pairs_Second_Run")
    write_words(os.path.join(out, "english_words.txt"), word_forms(en, english_words()), english_ok, 6000)
    fi = find_texts(pairs, "Finnish_Pairs")
    forms = set(word_forms(fi, finnish_words()))
    if len(sys.argv) > 2:
        forms |= finnish_dictionary_forms(fi, sys.argv[2])
    write_words(os.path.join(out, "finnish_words.txt"), forms, finnish_ok, 6000)


if __name__ == "__main__":
    main()
