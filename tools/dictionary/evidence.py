"""Evidence for the order and the word classes of the dictionaries' senses.

- WordNet (Debian's wordnet-base): the tagged sense counts of each English
  lemma per part of speech (cntlist.rev), the lemmas (index.*), the synsets
  (data.*) and the inflected forms it lists (*.exc).
- voikko (libvoikko with voikko-fi): the word classes and base forms of a
  Finnish word.
- The development corpus (data/corpus/, made by corpus_frequencies.py): how
  often each word occurs in running text.
"""

import collections
import math
import os

WORDNET = "/usr/share/wordnet"
# WordNet's synset types as our class digits: noun 1, verb 3, adjective,
# satellite adjective and adverb 5.
WORDNET_DIGITS = {"1": 1, "2": 3, "3": 5, "4": 5, "5": 5, "n": 1, "v": 3, "a": 5, "s": 5, "r": 5}
# voikko's word classes as our class digits.
VOIKKO_DIGITS = {
    "nimisana": {1}, "laatusana": {5}, "nimisana_laatusana": {1, 5}, "teonsana": {3},
    "seikkasana": {5}, "lukusana": {5}, "lyhenne": {1},
    "etunimi": {2}, "sukunimi": {2}, "paikannimi": {2}, "nimi": {2},
}


class Word_Net:
    def __init__(self, folder=WORDNET):
        self.counts = collections.Counter()        # (lemma, digit) -> tagged senses
        self.lemmas = set()
        self.synsets = collections.defaultdict(set)  # lemma -> synset ids
        self.exception_bases = collections.defaultdict(set)  # inflected forms WordNet lists
        with open(os.path.join(folder, "cntlist.rev"), encoding="latin-1") as f:
            for line in f:
                parts = line.split()
                if len(parts) != 3:
                    continue
                lemma, rest = parts[0].split("%", 1)
                self.counts[(lemma.replace("_", " ").lower(), WORDNET_DIGITS[rest[0]])] += int(parts[2])
        self.classes = collections.defaultdict(set)   # lemma -> class digits
        for pos in ("noun", "verb", "adj", "adv"):
            with open(os.path.join(folder, "index." + pos), encoding="latin-1") as f:
                for line in f:
                    if not line.startswith(" "):
                        lemma = line.split(" ", 1)[0].replace("_", " ")
                        self.lemmas.add(lemma)
                        self.classes[lemma].add(WORDNET_DIGITS[pos[0]])
            with open(os.path.join(folder, "data." + pos), encoding="latin-1") as f:
                for line in f:
                    if line.startswith(" "):
                        continue
                    parts = line.split(" ")
                    synset = pos + parts[0]
                    for i in range(int(parts[3], 16)):
                        word = parts[4 + 2 * i].lower().replace("_", " ")
                        if "(" in word:
                            word = word[:word.index("(")]
                        self.synsets[word].add(synset)
            with open(os.path.join(folder, pos + ".exc"), encoding="latin-1") as f:
                for line in f:
                    parts = [p.replace("_", " ") for p in line.split()]
                    if len(parts) > 1:
                        self.exception_bases[parts[0]].update(parts[1:])
        self.exceptions = {w for w in self.exception_bases if w not in self.lemmas}

    def count(self, word, digit):
        return self.counts.get((word.lower(), digit), 0)

    def has_class(self, word, digit):
        return digit in self.classes.get(word.lower(), ())

    def synonyms(self, a, b):
        return bool(self.synsets.get(a.lower(), set()) & self.synsets.get(b.lower(), set()))

    def inflected(self, word):
        """Whether an English word that is no lemma of its own is an
        inflected form of one ("houses", "walked", "bigger", "went")."""
        w = word.lower()
        if w in self.lemmas:
            return False
        if w in self.exceptions:
            return True
        return any(s in self.lemmas for s in self.stems(w))

    def bases(self, word):
        """The lemmas an English form may be a form of ("taken": "take")."""
        w = word.lower()
        return ({w} if w in self.lemmas else set()) | self.exception_bases.get(w, set()) | \
            {s for s in self.stems(w) if s in self.lemmas}

    @staticmethod
    def stems(w):
        stems = []
        for ending, replacements in (("ies", ("y",)), ("es", ("", "e")), ("s", ("",)), ("ied", ("y",)),
                                     ("ed", ("", "e")), ("ing", ("", "e")), ("er", ("", "e")),
                                     ("est", ("", "e"))):
            if w.endswith(ending) and len(w) > len(ending) + 1:
                stem = w[:-len(ending)]
                stems.extend(stem + r for r in replacements)
                if len(stem) > 2 and stem[-1] == stem[-2]:
                    stems.append(stem[:-1])
        if w.endswith("ying") and len(w) > 5:
            stems.append(w[:-4] + "y")
        return stems


class Finnish_Words:
    """voikko's reading of Finnish words, remembered."""

    def __init__(self):
        import libvoikko
        self.voikko = libvoikko.Voikko("fi")
        self.memo = {}

    def analyses(self, word):
        if word not in self.memo:
            self.memo[word] = [(a.get("BASEFORM", "").lower(), a.get("CLASS", ""))
                               for a in self.voikko.analyze(word)]
        return self.memo[word]

    def base_classes(self, word):
        """The class digits voikko knows the word by as a base form of its
        own; None where it does not know it as one."""
        digits = set()
        for base, cls in self.analyses(word):
            if base == word:
                digits |= VOIKKO_DIGITS.get(cls, set())
        return digits or None

    def form_of_other_word(self, word):
        """Whether voikko reads the word as a form of another word: where it
        knows no base form of its own ("tiedot", "arvon", "ota"), or where one
        reading is a form of another verb ("sulje" of "sulkea", "kerroin" of
        "kertoa"); a base form that is also a case form of another nominal
        stays a word of its own ("alusta" beside "alus")."""
        others = [(base, cls) for base, cls in self.analyses(word) if base != word]
        if not others:
            return False
        if self.base_classes(word) is None:
            return True
        return any(cls == "teonsana" for _, cls in others)


class Corpus:
    def __init__(self, folder):
        self.counts = {}
        for lang, name in (("en", "en-forms.txt"), ("fi", "fi-bases.txt")):
            c = collections.Counter()
            path = os.path.join(folder, name)
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    for line in f:
                        if line.startswith("#"):
                            continue
                        w, n = line.rsplit(" ", 1)
                        c[w] = int(n)
            self.counts[lang] = c
        # English forms where only a noun (1) or only a verb (3) can stand.
        self.contexts = collections.Counter()
        path = os.path.join(folder, "en-classes.txt")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for line in f:
                    if not line.startswith("#"):
                        w, n, v = line.split()
                        self.contexts[(w, 1)], self.contexts[(w, 3)] = int(n), int(v)

    def class_count(self, word, digit):
        return self.contexts.get((word, digit), 0)

    def count(self, lang, text):
        """Occurrences of a word (of the rarest word of a phrase)."""
        words = text.lower().split()
        return min((self.counts[lang].get(w, 0) for w in words), default=0)

    def weight(self, lang, text):
        """log(1 + occurrences) of a translation, by its rarest word for a phrase."""
        words = text.lower().split()
        if not words:
            return 0.0
        return math.log1p(min(self.counts[lang].get(w, 0) for w in words))
