#!/usr/bin/python3
"""Builds Kavrel's dictionaries and word lists.

Reads Debian's FreeDict dictionaries (dict-freedict-fin-eng and
dict-freedict-eng-fin, dictd files under /usr/share/dictd), merges them with
the project's own lexicon in data/lexicon/ (whose entries win), and writes
into the program's folder:

  Finnish.db    Finnish headwords; their positions point into English.wds
  English.wds   English translations, one per line
  English.db    English headwords; their positions point into finnish.wds
  finnish.wds   Finnish translations, one per line

All four in Windows-1252 with CR LF line ends. A dictionary line is the
headword in lower case, ";" and its sense groups back to back; a group is the
hexadecimal byte position (counted from 1) of its translation in the other
language's word list, further positions after "," (alternatives of the same
sense), ":" and the class digit of the sense. Lines are sorted by their bytes,
so that the lines of one three-character key stand together and a key ending
in a blank comes before the other keys that begin with the same two
characters.

The order of the senses and the word classes kept come from evidence
(tools/dictionary/evidence.py): WordNet's tagged sense counts, voikko's word
classes and base forms, the agreement of the two dictionaries and the word
frequencies of a development corpus (data/corpus/). Needs Debian's
wordnet-base and python3-libvoikko with voikko-fi; run with /usr/bin/python3.
"""

import argparse
import collections
import gzip
import html
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import evidence  # noqa: E402

PACKAGES = {
    "fi": ("dict-freedict-fin-eng", "freedict-fin-eng"),
    "en": ("dict-freedict-eng-fin", "freedict-eng-fin"),
}
OTHER = {"fi": "en", "en": "fi"}

# Class digits of the senses, from the part-of-speech tags of FreeDict.
#   1 noun, 2 proper name, 3 verb, 5 adjective or other modifier (adverbs
#   and numerals too), 8 particle, conjunction, interjection or phrase,
#   9 function word (pronoun, preposition, postposition, determiner).
# Digits 4 (nominal in the genitive) and 6 (attributive word) come only from
# our own lexicon; 7 is not used.
POS_DIGITS = {
    "n": 1, "abbreviation": 1,
    "pn": 2,
    "v": 3,
    "adj": 5, "adv": 5, "numeral": 5,
    "conjunction": 8, "particle": 8, "interjection": 8,
    "phraseologicalUnit": 8, "idiom": 8, "proverb": 8, None: 8,
    "pronoun": 9, "preposition": 9, "postposition": 9, "determiner": 9,
    "article": 9,
}
SKIPPED_POS = {"prefix", "suffix", "symbol"}
# A small preference between parts of speech when the evidence is even.
DIGIT_PRIOR = {1: 0.6, 3: 0.5, 5: 0.4, 2: 0.3, 8: 0.2, 9: 0.2, 4: 0.1, 6: 0.1}

ASKED_DIGITS = {1, 2, 3, 5}
MAX_GROUPS_PER_DIGIT = 4
MAX_GROUPS = 10
MAX_ALTERNATIVES = 5
MAX_WORDS = 6
MAX_LENGTH = 60
MAX_RUNS = 30000

ARTICLES = {"a", "an", "the"}

B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

TYPOGRAPHY = str.maketrans({
    "\u2019": "'", "\u2018": "'", "\u02bc": "'", "\u201c": '"', "\u201d": '"',
    "\u2013": "-", "\u2014": "-", "\u2010": "-", "\u2011": "-", "\u00a0": " ",
    "\u00ad": "",
})


class Build_Error(Exception):
    pass


def b64_number(text):
    n = 0
    for c in text:
        n = n * 64 + B64.index(c)
    return n


def cp1252(text):
    """The text in Windows-1252, or None when it cannot be written in it."""
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError:
        return None


# ---------------------------------------------------------------- sources

Sense = collections.namedtuple("Sense", "translations weight")
Entry = collections.namedtuple("Entry", "written digit senses")


class Counts:
    def __init__(self):
        self.skipped = collections.Counter()

    def skip(self, lang, reason, n=1):
        self.skipped[(lang, reason)] += n


def read_dictd(folder, base):
    data = gzip.open(os.path.join(folder, base + ".dict.dz")).read()
    entries = []
    with open(os.path.join(folder, base + ".index"), encoding="utf-8") as index:
        for line in index:
            word, offset, length = line.rstrip("\n").split("\t")
            if word.startswith("00database"):
                continue
            start = b64_number(offset)
            entries.append(data[start:start + b64_number(length)].decode("utf-8"))
    return entries


HEAD_LINE = re.compile(r"^(.*?)(?: /.*?)?(?: <([^<>]*)>)?\s*$")
SENSE_LINE = re.compile(r"^(\d+)\. (.*)$")
MORE_DEFINITIONS = re.compile(r"^ \d+\.$")
TRAILING_NUMBER = re.compile(r" \d+\.$")


def parse_entry(text):
    """Headword as written, part-of-speech tag and senses of one dictd entry.

    A sense is its translation line and the number of definitions that the
    source gives for it (a line "1. house, home" followed by its definition;
    a translation line ending in " 2." has further definitions " 3." ...).
    """
    lines = text.rstrip("\n").split("\n")
    m = HEAD_LINE.match(lines[0])
    written, pos = m.group(1).strip(), m.group(2)
    body = lines[1:]
    senses = []
    if body and SENSE_LINE.match(body[0]):
        for line in body:
            s = SENSE_LINE.match(line)
            if s:
                senses.append([TRAILING_NUMBER.sub("", s.group(2)), 0])
            elif senses and not MORE_DEFINITIONS.match(line):
                senses[-1][1] += 1
    elif body:
        senses.append([TRAILING_NUMBER.sub("", body[0]), len(body) - 1
                       - sum(1 for x in body[1:] if MORE_DEFINITIONS.match(x))])
    return written, pos, [(t, max(d, 1)) for t, d in senses]


def split_top_level(text, separators):
    """Splits at the separator characters outside brackets."""
    parts, depth, current = [], 0, []
    for c in text:
        if c in "([":
            depth += 1
        elif c in ")]":
            depth = max(depth - 1, 0)
        if c in separators and depth == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(c)
    parts.append("".join(current))
    return parts


WIKI_LINK = re.compile(r"\[\[(?:[^\]|]*\|)?([^\]|]*)\]\]")
PARENTHESES = re.compile(r"\([^()]*\)")
MARKUP = re.compile(r"<[^<>]*>")
BAD_TRANSLATION = re.compile(r"\.\.\.|\u2026|[+\[\]()|=\"*;{}<>\\@#]|^\w+:\w+:")


def clean_translation(text):
    """A translation as the output shows it, or None when it is no word or phrase."""
    t = html.unescape(text).translate(TYPOGRAPHY)
    t = WIKI_LINK.sub(r"\1", t)
    t = MARKUP.sub("", t)
    t = PARENTHESES.sub(" ", t)
    t = " ".join(t.split()).strip(" !?")
    if not t or BAD_TRANSLATION.search(t):
        return None
    if t.startswith("-") or t.endswith("-") or t.startswith("'"):
        return None
    if "/" in t and " " in t:
        return None
    if len(t) > MAX_LENGTH or len(t.split()) > MAX_WORDS:
        return None
    return t


BAD_HEADWORD = re.compile(r"[;:*#,!?()\[\]{}\"<>|=\\@+]|\.\.")


def clean_headword(written, lang):
    """The look-up key of a headword: lower case, single blanks, articles
    after the first word of an English phrase written "#"; or None."""
    h = html.unescape(written).translate(TYPOGRAPHY)
    h = " ".join(h.split()).lower()
    if not h or BAD_HEADWORD.search(h):
        return None
    if h.startswith("-") or h.endswith("-") or h.startswith("'"):
        return None
    words = h.split(" ")
    if len(h) > MAX_LENGTH or len(words) > MAX_WORDS:
        return None
    if lang == "en" and len(words) > 1:
        words = [words[0]] + ["#" if w in ARTICLES else w for w in words[1:]]
        h = " ".join(words)
    return h


SPELLING_VARIANTS = (("tre", "ter"), ("our", "or"), ("ise", "ize"), ("isation", "ization"),
                     ("yse", "yze"), ("ogue", "og"), ("-", ""), ("ll", "l"))


def spelling_variants(a, b):
    if a == b:
        return False
    for x, y in SPELLING_VARIANTS:
        if a.replace(x, y) == b.replace(x, y):
            return True
    return False


# Verbs that begin English phrases of a verb and another word ("let go",
# "make do", "take interest").
PHRASE_VERBS = {"let", "make", "help", "go", "come", "get", "have", "be", "do", "see", "hear", "stop", "keep",
                "take", "give", "feel", "put", "set", "pay", "can", "run", "turn", "hold", "bring"}


def split_run_together(t, word_net, digit, singles):
    """Two synonyms written as one translation ("centimetre centimeter",
    "howl bawl", "suggest offer") as two alternatives; other translations as
    they are. Two words are taken for two synonyms where they are synonyms in
    WordNet or spelling variants, or where a verb's translation is two verbs
    one of which is also a translation of its own in the entry (and the first
    is no verb that begins phrases, like "let"); never where WordNet has the
    two words as one lemma. A word written twice ("brain brain") is one."""
    words = t.split(" ")
    if len(words) != 2 or t.lower() in word_net.lemmas:
        return [t]
    a, b = words
    la, lb = a.lower(), b.lower()
    if la == lb:
        return [a]
    if spelling_variants(la, lb) or word_net.synonyms(a, b) or \
            word_net.synonyms(a.replace("-", ""), b.replace("-", "")):
        return [a, b]
    if digit == 3 and la not in PHRASE_VERBS and (la in singles or lb in singles) and \
            word_net.has_class(la, 3) and word_net.has_class(lb, 3) and \
            not word_net.has_class(lb, 5):
        return [a, b]
    return [t]


def load_source(lang, folder, counts, word_net=None):
    """Entries of one FreeDict dictionary by lower-case headword."""
    package, base = PACKAGES[lang]
    entries = collections.defaultdict(list)
    for text in read_dictd(folder, base):
        written, pos, raw_senses = parse_entry(text)
        if pos in SKIPPED_POS:
            counts.skip(lang, "affix or symbol (" + pos + ")")
            continue
        if pos not in POS_DIGITS:
            counts.skip(lang, "unknown part of speech <%s>" % pos)
            continue
        key = clean_headword(written, lang)
        if key is None:
            counts.skip(lang, "headword not usable as a look-up key")
            continue
        if cp1252(key) is None:
            counts.skip(lang, "headword not in Windows-1252")
            continue
        senses = []
        for line, definitions in raw_senses:
            kept = []
            for part in split_top_level(line, ",;"):
                t = clean_translation(part)
                if t is None:
                    continue
                if cp1252(t) is None:
                    counts.skip(lang, "translation not in Windows-1252")
                    continue
                if t not in kept:
                    kept.append(t)
            if kept:
                senses.append(Sense(kept, 1 + definitions))
        if not senses:
            counts.skip(lang, "entry without a usable translation")
            continue
        if lang == "fi" and word_net is not None:
            singles = {t.lower() for sense in senses for t in sense.translations if " " not in t}
            split = []
            for sense in senses:
                kept = []
                for t in sense.translations:
                    alternatives = split_run_together(t, word_net, POS_DIGITS[pos], singles)
                    if len(alternatives) > 1:
                        counts.skip(lang, "run-together synonyms split into alternatives")
                    kept.extend(a for a in alternatives if a not in kept)
                split.append(Sense(kept, sense.weight))
            senses = split
        entries[key].append(Entry(written, POS_DIGITS[pos], senses))
    return entries


# ---------------------------------------------------------------- lexicon

class Lexicon_Entry:
    def __init__(self, mode, groups, where):
        self.mode = mode          # "=" replace, "+" ours first, "-" remove
        self.groups = groups      # [(digit, [translations])]
        self.where = where


LEXICON_LINE = re.compile(r"^(.*?)\s+(=|\+=|-=?)\s*(.*)$")


def parse_lexicon_groups(text, where):
    groups = []
    for part in text.split("|"):
        part = part.strip()
        m = re.match(r"^([1-9])\s+(.+)$", part)
        if not m:
            raise Build_Error("%s: a group is a class digit, a blank and translations: %r" % (where, part))
        digit = int(m.group(1))
        if digit == 7:
            raise Build_Error("%s: class digit 7 is not assigned" % where)
        translations = []
        for t in m.group(2).split(","):
            t = " ".join(t.split())
            if not t:
                raise Build_Error("%s: empty translation" % where)
            if ";" in t or cp1252(t) is None:
                raise Build_Error("%s: translation %r holds ';' or is not in Windows-1252" % (where, t))
            translations.append(t)
        groups.append((digit, translations))
    return groups


def load_lexicon(folder, lang):
    """Our own entries for one source language, from data/lexicon/<lang>-*.txt."""
    result = {}
    files = sorted(f for f in os.listdir(folder) if f.startswith(lang + "-") and f.endswith(".txt"))
    for name in files:
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.strip()
                if not line or line.startswith("#"):
                    continue
                where = "%s:%d" % (os.path.relpath(path), number)
                m = LEXICON_LINE.match(line)
                if not m:
                    raise Build_Error("%s: expected 'headword = groups', 'headword += groups' or 'headword -'" % where)
                head = clean_headword(m.group(1).replace("#", "the"), lang)
                if head is None or cp1252(head) is None:
                    raise Build_Error("%s: %r cannot be a headword" % (where, m.group(1)))
                op = m.group(2)
                if op.startswith("-"):
                    if m.group(3):
                        raise Build_Error("%s: nothing may follow '-'" % where)
                    entry = Lexicon_Entry("-", [], where)
                else:
                    entry = Lexicon_Entry("=" if op == "=" else "+", parse_lexicon_groups(m.group(3), where), where)
                if head in result:
                    raise Build_Error("%s: %r already given at %s" % (where, head, result[head].where))
                result[head] = entry
    return result


# ---------------------------------------------------------------- ranking

def reverse_references(entries):
    """For each translation in lower case: {source key: [(digit, sense weight,
    whether it is the sense's first translation, headword as written)]}."""
    refs = collections.defaultdict(lambda: collections.defaultdict(list))
    for key, entry_list in entries.items():
        for entry in entry_list:
            for sense in entry.senses:
                for i, t in enumerate(sense.translations):
                    refs[t.lower()][key].append((entry.digit, sense.weight, i == 0, entry.written))
    return refs


def entry_factor(entry, entry_list):
    """Entries written with capitals count less where the same key is also
    written in lower case ("AND" beside "and", "Turkey" beside "turkey")."""
    if entry.written != entry.written.lower() and any(e.written == e.written.lower() for e in entry_list):
        return 0.25
    return 1.0


def reciprocity(key, translation, digit, reverse_refs):
    """How strongly the other dictionary translates the translation back to the key."""
    score = 0.0
    for d, weight, first, _ in reverse_refs.get(translation.lower(), {}).get(key, ()):
        score += (2.0 if first else 1.0) * (1.0 if d == digit else 0.5)
    return score


def name_sense_kept(entry, entry_list, lang):
    """Whether the proper-name senses of an English entry are kept.

    When a noun is wanted the look-up prefers a name sense (":2") to a noun
    sense (":1"). So where an English word is also a common noun ("house"
    beside "House", "bill" beside "Bill"), its name sense stays only when it
    is translated by a Finnish name of its own ("china": "Kiina")."""
    if lang != "en" or entry.digit != 2:
        return True
    return not any(e.digit == 1 and e.written == e.written.lower() for e in entry_list)


# How much the evidence of running text counts beside the dictionaries' own.
USAGE_WEIGHT = 0.7


class Evidence:
    def __init__(self, word_net, finnish, corpus):
        self.word_net, self.finnish, self.corpus = word_net, finnish, corpus

    def usage(self, lang, translation, digit):
        """How common a translation of a word of lang is in running text of
        the other language: its corpus frequency, or for English its tagged
        WordNet senses of the class where they are more."""
        if lang == "fi":
            return max(self.corpus.weight("en", translation), math.log1p(self.word_net.count(translation, digit)))
        return self.corpus.weight("fi", translation)


def rank_direct(key, entry_list, reverse_refs, back_counts, lang, ev=None):
    """Groups of an entry found in its own dictionary: [(digit, [translations])],
    the most common sense first."""
    digit_score = collections.Counter()
    groups = []   # (digit, score, translations)
    for entry in entry_list:
        if not name_sense_kept(entry, entry_list, lang):
            written = entry.written.lower()
            senses = [Sense([t for t in s.translations if t[:1].isupper() and t.lower() != written], s.weight)
                      for s in entry.senses]
            entry = entry._replace(senses=[s for s in senses if s.translations])
            if not entry.senses:
                continue
        factor = entry_factor(entry, entry_list)
        # How often each translation recurs over the senses of this part of speech.
        recurrence = collections.Counter()
        for sense in entry.senses:
            for t in sense.translations:
                recurrence[t] += sense.weight
        for sense in entry.senses:
            scored = []
            for i, t in enumerate(sense.translations):
                s = (recurrence[t] * factor + 2.0 * reciprocity(key, t, entry.digit, reverse_refs)
                     - 0.1 * i - 0.3 * t.count(" "))
                if ev is not None:
                    s += USAGE_WEIGHT * ev.usage(lang, t, entry.digit)
                scored.append((s, i, t))
            scored.sort(key=lambda x: (-x[0], x[1]))
            groups.append((entry.digit, scored[0][0] + 0.5 * sense.weight * factor, [t for _, _, t in scored]))
            digit_score[entry.digit] += sense.weight * factor
    for digit in list(digit_score):
        digit_score[digit] += back_counts.get((key, digit), 0) + DIGIT_PRIOR.get(digit, 0)
    return order_groups(groups, digit_score)


def order_groups(groups, digit_score):
    """The best group of each digit first, digits by their score, then the
    other groups; groups of one digit whose first translation is the same are
    merged."""
    by_digit = collections.defaultdict(list)
    for digit, score, translations in sorted(groups, key=lambda g: -g[1]):
        merged = False
        for g in by_digit[digit]:
            if g[0] == translations[0]:
                g.extend(t for t in translations if t not in g)
                merged = True
                break
        if not merged:
            by_digit[digit].append(list(translations))
    digits = sorted(by_digit, key=lambda d: (-digit_score[d], d))
    # Reading without the dictionary window passes over at most two groups
    # to reach the one of a wanted class, so after the most common one the
    # classes that the look-up asks for (noun, name, verb, adjective) come
    # first.
    digits = digits[:1] + sorted(digits[1:], key=lambda d: d not in ASKED_DIGITS)
    result = [(d, by_digit[d][0]) for d in digits]
    for d in digits:
        result.extend((d, g) for g in by_digit[d][1:MAX_GROUPS_PER_DIGIT])
    return [(d, t[:MAX_ALTERNATIVES]) for d, t in result[:MAX_GROUPS]]


# A class of a word is dropped when its evidence is below this share of the
# evidence of the word's main class (and the main class has at least
# CLASS_EVIDENCE_MINIMUM tagged senses): "save" keeps its verb senses (79
# tagged) and loses the noun "torjunta" (none); "vanha" keeps "old" (235 as
# an adjective) and loses the noun "old-timer" (none).
CLASS_SHARE = 0.05
CLASS_EVIDENCE_MINIMUM = 5
OPEN_DIGITS = (1, 3, 5)


def class_evidence(lang, key, groups, ev):
    """Tagged WordNet senses of each open class of a word: of the English
    word itself, or of the English translations of a Finnish word. For an
    English word also how often the corpus has it where only a noun or only
    a verb can stand ("the file is", "to save the")."""
    result = collections.Counter()
    for d in OPEN_DIGITS:
        if lang == "en":
            result[d] = ev.word_net.count(key, d) + ev.corpus.class_count(key, d)
        else:
            result[d] = sum(max(ev.word_net.count(t, d) for t in ts[:3]) for g, ts in groups if g == d)
    return result


def filter_classes(lang, key, groups, ev, counts):
    """Drops the open word classes (noun, verb, modifier) that the evidence
    does not support, and puts the best-supported class first."""
    present = {d for d, _ in groups if d in OPEN_DIGITS}
    if not present:
        return groups
    keep = set(present)
    if lang == "fi":
        # A word that voikko knows as a base form keeps only its classes.
        known = ev.finnish.base_classes(key)
        if known is not None and present & known:
            for d in present - known:
                keep.discard(d)
                counts.skip(lang, "word class not known to voikko for the word")
    score = class_evidence(lang, key, groups, ev)
    main = max((score[d] for d in keep), default=0)
    if main >= CLASS_EVIDENCE_MINIMUM:
        for d in list(keep):
            if score[d] < CLASS_SHARE * main:
                keep.discard(d)
                counts.skip(lang, "word class far rarer than the word's main class")
    result = [(d, ts) for d, ts in groups if d not in OPEN_DIGITS or d in keep]
    # The best-supported class leads where the evidence is clear.
    if result and main >= CLASS_EVIDENCE_MINIMUM and result[0][0] in OPEN_DIGITS:
        best = max(keep, key=lambda d: score[d])
        if best != result[0][0] and score[best] >= 2 * score[result[0][0]]:
            first = next(i for i, (d, _) in enumerate(result) if d == best)
            result.insert(0, result.pop(first))
    return result


def reversed_headword_kept(key, lang, ev, counts):
    """A headword made by reversing the other dictionary is one base-form word."""
    if " " in key:
        counts.skip(lang, "reversed headword of several words")
        return False
    if lang == "fi" and ev.finnish.form_of_other_word(key):
        counts.skip(lang, "reversed headword that voikko reads as a form of another word")
        return False
    if lang == "en" and ev.word_net.inflected(key):
        counts.skip(lang, "reversed headword that is an inflected form")
        return False
    return True


def rank_reversed(key, refs):
    """Groups for a key that its own dictionary lacks, from the other
    dictionary's entries that translate into it."""
    candidates = collections.defaultdict(collections.Counter)
    for source_key, uses in refs.items():
        for digit, weight, first, written in uses:
            translation = written.translate(TYPOGRAPHY)
            translation = " ".join(translation.split())
            if clean_translation(translation) != translation or cp1252(translation) is None:
                continue
            candidates[digit][translation] += weight * (2.0 if first else 1.0)
    digit_score = collections.Counter({d: sum(c.values()) + DIGIT_PRIOR.get(d, 0)
                                       for d, c in candidates.items()})
    groups = []
    for digit, c in candidates.items():
        ranked = sorted(c.items(), key=lambda x: (-x[1], x[0].count(" "), len(x[0]), x[0]))
        groups.append((digit, ranked[0][1], [t for t, _ in ranked]))
    return order_groups(groups, digit_score)


def build_language(lang, sources, lexicon, ev, counts):
    """{key: [(digit, [translations])]} for the source language lang."""
    own = sources[lang]
    other = sources[OTHER[lang]]
    reverse_refs = reverse_references(other)     # translations of the other side, back to its keys
    back_counts = collections.Counter()          # (key, digit): how many entries of the other side use it
    for t, uses in reverse_refs.items():
        for source_key, items in uses.items():
            for digit in {d for d, _, _, _ in items}:
                back_counts[(t, digit)] += 1
    result = {}
    for key, entry_list in own.items():
        result[key] = filter_classes(lang, key, rank_direct(key, entry_list, reverse_refs, back_counts, lang, ev),
                                     ev, counts)
    origin = collections.Counter({"from its own dictionary": len(result)})
    # Gaps: words of this language that only the other dictionary holds.
    for t, uses in reverse_refs.items():
        key = clean_headword(t, lang)
        if key is None or key in result or cp1252(key) is None:
            continue
        if not reversed_headword_kept(key, lang, ev, counts):
            continue
        groups = filter_classes(lang, key, rank_reversed(key, uses), ev, counts)
        if groups:
            result[key] = groups
            origin["reversed from the other dictionary"] += 1
    for key, entry in lexicon.items():
        if entry.mode == "-":
            if result.pop(key, None) is not None:
                origin["removed by the lexicon"] += 1
            continue
        imported = result.get(key, [])
        if key not in result:
            origin["added by the lexicon"] += 1
        else:
            origin["replaced by the lexicon" if entry.mode == "=" else "extended by the lexicon"] += 1
        groups = [(d, list(t)) for d, t in entry.groups]
        if entry.mode == "+":
            # An imported sense whose class and first translation one of ours
            # has adds its alternatives to ours; the others follow ours.
            for d, ts in imported:
                same = [g for g in groups if g[0] == d and g[1][0] == ts[0]]
                if same:
                    same[0][1].extend(t for t in ts if t not in same[0][1])
                else:
                    groups.append((d, list(ts)))
        result[key] = groups
    return result, origin


# ---------------------------------------------------------------- writing

def bucket_key(line):
    """The three-character key of a dictionary line, as loading forms it."""
    head = line[:line.find(b";") + 1] if b";" in line else b""
    key = head[:3].strip(b" ")
    if len(key) == 2:
        key += b" "
    return key


def write_files(out_dir, dictionary_name, word_list_name, table):
    """Writes one dictionary and the word list its positions point into.
    Returns (headwords, word-list lines, runs)."""
    translations = sorted({t for groups in table.values() for _, ts in groups for t in ts},
                          key=lambda t: (cp1252(t).lower(), cp1252(t)))
    position = {}
    words = bytearray()
    for t in translations:
        position[t] = len(words) + 1
        words += cp1252(t) + b"\r\n"
    lines = []
    for key, groups in table.items():
        body = b"".join((",".join("%X" % position[t] for t in ts) + ":%d" % d).encode("ascii")
                        for d, ts in groups)
        lines.append(cp1252(key) + b";" + body)
    lines.sort()
    runs, previous = 0, None
    for line in lines:
        k = bucket_key(line)
        if k != previous:
            runs += 1
            previous = k
    if runs > MAX_RUNS:
        raise Build_Error("%s would hold %d key runs; at most %d are loaded" % (dictionary_name, runs, MAX_RUNS))
    write_atomically(os.path.join(out_dir, word_list_name), bytes(words))
    write_atomically(os.path.join(out_dir, dictionary_name), b"".join(l + b"\r\n" for l in lines))
    return len(lines), len(translations), runs


def write_atomically(path, data):
    temporary = path + ".tmp"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", required=True, help="the program's folder")
    parser.add_argument("--lexicon", required=True, help="data/lexicon")
    parser.add_argument("--dictd", default="/usr/share/dictd", help="folder of the dictd files")
    parser.add_argument("--corpus", help="data/corpus (default: beside the lexicon folder)")
    args = parser.parse_args(argv)

    missing = [PACKAGES[l][0] for l in ("fi", "en")
               if not all(os.path.exists(os.path.join(args.dictd, PACKAGES[l][1] + ext))
                          for ext in (".index", ".dict.dz"))]
    if missing:
        several = len(missing) > 1
        print("error: Debian package%s %s %s not installed: install %s with 'apt-get install %s'"
              " (or bash tools/setup/install-packages.sh)"
              % ("s" if several else "", " and ".join(missing), "are" if several else "is",
                 "them" if several else "it", " ".join(missing)), file=sys.stderr)
        return 1

    try:
        counts = Counts()
        try:
            word_net = evidence.Word_Net()
            finnish = evidence.Finnish_Words()
        except (OSError, ImportError) as e:
            raise Build_Error("the evidence for the sense order needs Debian's wordnet-base, python3-libvoikko "
                              "and voikko-fi (bash tools/setup/install-packages.sh): %s" % e)
        corpus = evidence.Corpus(args.corpus or os.path.join(os.path.dirname(os.path.abspath(args.lexicon)), "corpus"))
        ev = Evidence(word_net, finnish, corpus)
        sources = {lang: load_source(lang, args.dictd, counts, word_net) for lang in ("fi", "en")}
        lexicon = {lang: load_lexicon(args.lexicon, lang) for lang in ("fi", "en")}
        os.makedirs(args.output, exist_ok=True)
        summary = []
        for lang, db, wds, name in (("fi", "Finnish.db", "English.wds", "Finnish"),
                                    ("en", "English.db", "finnish.wds", "English")):
            table, origin = build_language(lang, sources, lexicon[lang], ev, counts)
            headwords, lines, runs = write_files(args.output, db, wds, table)
            phrases = sum(1 for key in table if " " in key)
            summary.append("  %s: %d %s headwords (%s), %d of them phrases, %d key runs; %s: %d translations"
                           % (db, headwords, name, ", ".join("%d %s" % (n, k) for k, n in origin.items()),
                              phrases, runs, wds, lines))
    except Build_Error as e:
        print("error: " + str(e), file=sys.stderr)
        return 1

    print("Dictionaries built from FreeDict and data/lexicon:")
    for line in summary:
        print(line)
    print("  entries and translations skipped:")
    for (lang, reason), n in sorted(counts.skipped.items()):
        print("    %s: %d %s" % ({"fi": "Finnish-English", "en": "English-Finnish"}[lang], n, reason))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
