"""Synonym lines of the settings file, read from the WordNet database files.

One line per English word that has synonyms or antonyms in WordNet:

    good (synonyms as an adjective: full, estimable, ...; as a noun: goodness, ...;
          antonyms: bad, evil, badness, ill)

The word classes come in the order of how often the word is used in each
class (WordNet's tagged sense counts), the senses of a class in WordNet's
order, most frequent first; each synonym is named once.
"""

import os

# WordNet's files, the name of each word class in the synonym text.
WORD_CLASSES = [
    ("noun", "n", "as a noun"),
    ("verb", "v", "as a verb"),
    ("adj", "a", "as an adjective"),
    ("adv", "r", "as an adverb"),
]

# At most this many synonyms per word class and antonyms per word, so that a
# line stays readable in the dictionary window; the most frequent senses
# come first, so what is left out is the rarest.
MAX_SYNONYMS_PER_CLASS = 40
MAX_ANTONYMS = 20


def _plain_lemma(word):
    """A word as WordNet's data files write it, as a reader writes it."""
    # Adjective position markers: "galore(ip)", "outback(a)", "ready_to_hand(p)".
    for marker in ("(ip)", "(a)", "(p)"):
        if word.endswith(marker):
            word = word[: -len(marker)]
            break
    return word.replace("_", " ")


class _Synset:
    __slots__ = ("words", "antonyms", "similar")

    def __init__(self, words, antonyms, similar):
        self.words = words          # the words of the synset, as written
        self.antonyms = antonyms    # (source word number, synset key, target word number)
        self.similar = similar      # synset keys of "similar to" satellites


def _read_data(path, pos_letter):
    synsets = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue  # the licence at the top of the file
            fields = line.split(" | ", 1)[0].split()
            offset = fields[0]
            word_count = int(fields[3], 16)
            words = []
            i = 4
            for _ in range(word_count):
                words.append(_plain_lemma(fields[i]))
                i += 2
            pointer_count = int(fields[i])
            i += 1
            antonyms = []
            similar = []
            for _ in range(pointer_count):
                symbol, target, target_pos, source_target = fields[i : i + 4]
                i += 4
                target_pos = "a" if target_pos == "s" else target_pos
                key = (target_pos, target)
                if symbol == "!":
                    antonyms.append((int(source_target[:2], 16), key, int(source_target[2:], 16)))
                elif symbol == "&":
                    similar.append(key)
            synsets[(pos_letter, offset)] = _Synset(words, antonyms, similar)
    return synsets


def _read_index(path):
    """Lemma -> (tagged sense count, synset offsets in WordNet's order)."""
    entries = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue
            fields = line.split()
            lemma = fields[0].replace("_", " ")
            pointer_count = int(fields[3])
            i = 4 + pointer_count
            sense_count = int(fields[i])
            tagged = int(fields[i + 1])
            offsets = fields[i + 2 : i + 2 + sense_count]
            entries[lemma] = (tagged, offsets)
    return entries


def _add(collected, seen, word, own):
    low = word.lower()
    if low == own or low in seen:
        return
    seen.add(low)
    collected.append(word)


def synonym_lines(wordnet_dir):
    """Returns the synonym lines (without line ends), sorted by their bytes."""
    synsets = {}
    indexes = {}
    for name, letter, _ in WORD_CLASSES:
        synsets.update(_read_data(os.path.join(wordnet_dir, "data." + name), letter))
        indexes[letter] = _read_index(os.path.join(wordnet_dir, "index." + name))

    lemmas = set()
    for index in indexes.values():
        lemmas.update(index)

    lines = []
    for lemma in lemmas:
        own = lemma.lower()
        groups = []  # (tagged count, class order, label, synonyms, antonyms)
        for order, (_, letter, label) in enumerate(WORD_CLASSES):
            entry = indexes[letter].get(lemma)
            if entry is None:
                continue
            tagged, offsets = entry
            collected, seen = [], set()
            antonyms, antonyms_seen = [], set()
            lone_heads = []
            for offset in offsets:
                synset = synsets[(letter, offset)]
                for word in synset.words:
                    _add(collected, seen, word, own)
                if letter == "a" and len(synset.words) == 1:
                    lone_heads.append(synset)
                for source, key, target in synset.antonyms:
                    source_word = synset.words[source - 1].lower() if source else own
                    if source_word != own:
                        continue
                    targets = synsets[key].words
                    chosen = [targets[target - 1]] if target else targets[:1]
                    for word in chosen:
                        _add(antonyms, antonyms_seen, word, own)
            # A head adjective alone in its synset: its nearest synonyms are
            # the satellites similar to it, named after the synonyms proper.
            for synset in lone_heads:
                for key in synset.similar:
                    for word in synsets[key].words:
                        _add(collected, seen, word, own)
            if collected or antonyms:
                groups.append((tagged, order, label, collected[:MAX_SYNONYMS_PER_CLASS], antonyms))
        if not groups:
            continue
        # The class the word is most used in comes first.
        groups.sort(key=lambda g: (-g[0], g[1]))
        parts = []
        for _, _, label, words, _ in groups:
            if words:
                lead = "" if parts else "synonyms "
                parts.append(lead + label + ": " + ", ".join(words))
        antonyms, antonyms_seen = [], set()
        for group in groups:
            for word in group[4]:
                _add(antonyms, antonyms_seen, word, own)
        if antonyms:
            parts.append("antonyms: " + ", ".join(antonyms[:MAX_ANTONYMS]))
        lines.append(own + " (" + "; ".join(parts) + ")")
    lines.sort(key=lambda line: line.encode("cp1252", errors="replace"))
    return lines
