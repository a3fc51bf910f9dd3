#!/usr/bin/env python3
"""The most frequent English verbs and nouns of the English GIMP manual.

Writes the word list that the spelling check of the English word forms runs
on (tests/english_forms/frequent_words.txt): one base form a line, a tab and
its classes ("n", "v" or "nv"), most frequent first.

The manual has fewer than 3,000 such words; the list is filled up with the
verbs and nouns that WordNet's tagged sense counts (cntlist.rev, counts of the
words in WordNet's sense-tagged corpus) show as most frequent.

Every running word of the manual's pages (Debian's gimp-help-en) is taken back
to its base form by WordNet's exception lists and suffix rules (Debian's
wordnet-base), and counts for each class in which WordNet has that base form.
A base form that hunspell does not know (en_US nor en_GB) is left out: the
check is about the forms the rules make, not about the words themselves. For
the same reason a class is left out where the evidence says the text does not
use the word in it: a class without any of WordNet's tagged sense counts
(cntlist.rev) while another class of the word has some ("french" as a verb,
"old" as a noun), or without tagged counts and without an inflected form in
the manual (a plural of the noun; a past, -ing or irregular form of the verb:
"disk" is no verb there, "reliance" has no plural), a noun whose adjective and adverb senses are tagged more
often than its noun senses ("little", "quick"), a noun of fewer than three
letters or without a vowel (abbreviations: "cm", "www"), a noun in -ing
whose base is a verb (verbal nouns, "mergings", whose plurals hunspell lacks),
and a noun that WordNet writes only with a capital (a name: "Simon", "Java").

    tools/english_forms/frequent_words.py > tests/english_forms/frequent_words.txt
"""
import argparse
import collections
import glob
import html
import os
import re
import subprocess
import sys

NOUN_SUFFIXES = [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
                 ("men", "man"), ("ies", "y")]
VERB_SUFFIXES = [("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"),
                 ("ing", "")]


def read_index(wordnet, pos):
    words = set()
    with open(os.path.join(wordnet, "index." + pos), encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):
                continue
            lemma = line.split(" ", 1)[0]
            if re.fullmatch(r"[a-z]+", lemma):
                words.add(lemma)
    return words


def read_exceptions(wordnet, pos):
    table = {}
    with open(os.path.join(wordnet, pos + ".exc"), encoding="latin-1") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2:
                table.setdefault(parts[0], parts[1])
    return table


def base_forms(word, index, exceptions, suffixes):
    """The base forms of a running word in one class (WordNet's morphy)."""
    if word in exceptions and exceptions[word] in index:
        return {exceptions[word]}
    # An inflected reading goes first: "colors" is the plural of "color"
    # before it is a noun of its own.
    found = set()
    for ending, replacement in suffixes:
        if word.endswith(ending) and len(word) > len(ending) + 1:
            candidate = word[: -len(ending)] + replacement
            if candidate in index:
                found.add(candidate)
    if not found and word in index:
        found.add(word)
    return found


def page_words(folder):
    tag = re.compile(r"<[^>]*>")
    for path in sorted(glob.glob(os.path.join(folder, "*.html"))):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        text = re.sub(r"(?is)<(script|style)\b.*?</\1>", " ", text)
        text = html.unescape(tag.sub(" ", text))
        # Words of letters only, as written in running text (no names in capitals).
        for w in re.findall(r"(?<![\w'-])[A-Za-z]?[a-z]+(?![\w'-])", text):
            yield w.lower()


def tagged_counts(wordnet):
    """WordNet's tagged sense counts of each lemma, by class (n, v, a, r)."""
    classes = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}
    counts = collections.defaultdict(collections.Counter)
    with open(os.path.join(wordnet, "cntlist.rev"), encoding="latin-1") as f:
        for line in f:
            parts = line.split()
            if len(parts) != 3 or "%" not in parts[0]:
                continue
            lemma, rest = parts[0].split("%", 1)
            counts[lemma][classes.get(rest[:1], "?")] += int(parts[2])
    return counts


def lower_case_nouns(wordnet):
    """The nouns that WordNet writes in lower case somewhere: a noun written
    only with a capital ("Simon", "Java") is a name."""
    words = set()
    with open(os.path.join(wordnet, "data.noun"), encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):
                continue
            parts = line.split()
            for i in range(int(parts[3], 16)):
                w = parts[4 + 2 * i]
                if w == w.lower():
                    words.add(w)
    return words


def function_words(lexicon):
    words = set()
    with open(os.path.join(lexicon, "en-function-words.txt"), encoding="utf-8") as f:
        for line in f:
            if " = " in line and not line.startswith("#"):
                words.add(line.split(" = ", 1)[0].strip())
    return words


def known_to_hunspell(words):
    rejected_by = []
    for dictionary in ("en_US", "en_GB"):
        out = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(sorted(words)) + "\n",
                             capture_output=True, text=True, check=True).stdout
        rejected_by.append(set(out.split()))
    return set(words) - (rejected_by[0] & rejected_by[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--manual", default="/usr/share/gimp/2.0/help/en")
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--lexicon", default=os.path.join(os.path.dirname(__file__), "../../data/lexicon"))
    parser.add_argument("--count", type=int, default=3000, help="how many words")
    args = parser.parse_args()

    nouns, verbs = read_index(args.wordnet, "noun"), read_index(args.wordnet, "verb")
    noun_exc, verb_exc = read_exceptions(args.wordnet, "noun"), read_exceptions(args.wordnet, "verb")
    counts = {"n": collections.Counter(), "v": collections.Counter()}
    inflected = {"n": set(), "v": set()}
    cache = {}
    for w in page_words(args.manual):
        if w not in cache:
            cache[w] = (base_forms(w, nouns, noun_exc, NOUN_SUFFIXES), base_forms(w, verbs, verb_exc, VERB_SUFFIXES))
        for base in cache[w][0]:
            counts["n"][base] += 1
            if w != base:
                inflected["n"].add(base)
        for base in cache[w][1]:
            counts["v"][base] += 1
            if w != base and (w.endswith("ed") or w.endswith("ing") or w in verb_exc):
                inflected["v"].add(base)
    candidates = set(counts["n"]) | set(counts["v"])
    # A function word ("in", "it", "are") is no noun of the text, whatever
    # WordNet lists for it.
    for w in function_words(args.lexicon):
        counts["n"].pop(w, None)
    tags = tagged_counts(args.wordnet)
    common_nouns = lower_case_nouns(args.wordnet)
    for w in list(counts["n"]) + list(counts["v"]):
        if w not in common_nouns:
            counts["n"].pop(w, None)
        t = tags.get(w, collections.Counter())
        for cls in ("n", "v"):
            if t[cls] == 0 and (sum(t.values()) > 0 or w not in inflected[cls]):
                counts[cls].pop(w, None)
        if t["a"] + t["r"] > t["n"]:
            counts["n"].pop(w, None)
        gerund = w.endswith("ing") and bool(base_forms(w, verbs, verb_exc, VERB_SUFFIXES) - {w})
        if len(w) < 3 or not re.search(r"[aeiouy]", w) or gerund:
            counts["n"].pop(w, None)
    known = known_to_hunspell({w for w in candidates if len(w) > 1})
    total = lambda w: counts["n"][w] + counts["v"][w]
    ranked = sorted((w for w in known if total(w) > 0), key=lambda w: (-total(w), w))[: args.count]
    classes = {w: "".join(c for c in ("n", "v") if counts[c][w] > 0) for w in ranked}
    # Filled up from WordNet's tagged counts, by the same rules of evidence.
    manual = len(ranked)
    if manual < args.count:
        extra = collections.Counter()
        for w, t in tags.items():
            if w in classes or not re.fullmatch(r"[a-z]+", w) or len(w) < 3:
                continue
            cls = ""
            plural = base_forms(w, nouns, noun_exc, NOUN_SUFFIXES) - {w}
            if (t["n"] > 0 and t["n"] >= t["a"] + t["r"] and w in common_nouns and not w.endswith("ing")
                    and not plural):
                cls += "n"
            if t["v"] > 0 and w in verbs:
                cls += "v"
            if cls:
                extra[w] = t["n"] + t["v"]
                classes[w] = cls
        fill = sorted(extra, key=lambda w: (-extra[w], w))
        fill_known = known_to_hunspell(set(fill[: 2 * args.count]))
        for w in fill[: 2 * args.count]:
            if len(ranked) >= args.count:
                break
            if w in fill_known:
                ranked.append(w)
    out = sys.stdout
    out.write("# The %d most frequent verbs and nouns of the English GIMP manual (gimp-help-en), filled up\n" % manual)
    out.write("# to %d with the most frequent of WordNet's tagged counts; base forms and classes by WordNet.\n"
              % len(ranked))
    out.write("# Written by tools/english_forms/frequent_words.py.\n")
    for w in ranked:
        out.write("%s\t%s\n" % (w, classes[w]))


if __name__ == "__main__":
    main()
