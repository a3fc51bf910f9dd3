#!/usr/bin/env python3
"""Writes src/postedit/post_edit_pairs.cpp, the three find-and-replace tables of
post-editing, from the design text of the correction lists.

    tools/postedit/make_pair_tables.py LISTS.md [OUT.cpp]

The design text gives each list as its groups (the replacement of every pair,
in full or by a rule such as "from becomes about") followed by the plain list
of find texts in program order, with tags ([x>y], [-w], (repeat)) in the
English first run. This script copies them mechanically so that no pair is
lost or retyped by hand, checks the counts, and writes one row per pair in
list order with every repeat kept at its place.

Mended rows (misspelt replacement texts, pairs narrowed to a whole word or a
word end because they damage correct words) are applied here from the tables
MENDED and NARROWED below, and each is written with a comment in the output.

The build never runs this script; the generated table is committed.
"""
import re
import sys

Q = r'"([^"]*)"'


def section(text, start, end):
    i = text.index(start)
    j = text.index(end, i + len(start))
    return text[i:j]


# The sections of the design text that hold the lists, by their headings.
TITLES = {
    "first": ": English output corrections, first run\n",
    "second": ": English output corrections, second run\n",
    "finnish": ": Finnish output corrections\n",
}


def part(text, name):
    """The section under the heading of one list, up to the next heading."""
    i = text.index(TITLES[name])
    i = text.rindex("\n# ", 0, i)
    j = text.index("\n# ", i + 3)
    return text[i:j]


# A bracketed note in the table of repeated find texts that a replacement
# stands in the first run ("(both ... 14.102)" for the first two of a cell).
NOTE = re.compile(r"\s*\(\w+ 14\.102\)")
NOTE_BOTH = re.compile(r"\(both \w+ 14\.102\)")


# ---------------------------------------------------------------- word tags

def words_with_places(s):
    """(start, end) of every run of characters between blanks."""
    return [(m.start(), m.end()) for m in re.finditer(r"[^ ]+", s)]


def exchange_word(s, x, y):
    """[x>y]: the first whole word equal to x becomes y."""
    for a, b in words_with_places(s):
        if s[a:b] == x:
            return s[:a] + y + s[b:]
    raise ValueError("no word %r in %r" % (x, s))


def remove_words(s, w):
    """[-w]: the first whole-word occurrence of w goes, with the blank behind it."""
    places = words_with_places(s)
    ws = w.split(" ")
    for i in range(len(places) - len(ws) + 1):
        if [s[a:b] for a, b in places[i:i + len(ws)]] == ws:
            a = places[i][0]
            b = places[i + len(ws) - 1][1]
            if b >= len(s) or s[b] != " ":
                raise ValueError("no blank behind %r in %r" % (w, s))
            return s[:a] + s[b + 1:]
    raise ValueError("no words %r in %r" % (w, s))


def apply_tag(find, tag):
    m = re.fullmatch(r"\[(.+)>(.+)\]", tag)
    if m:
        return exchange_word(find, m.group(1), m.group(2))
    m = re.fullmatch(r"\[-(.+)\]", tag)
    if m:
        return remove_words(find, m.group(1))
    raise ValueError("tag " + tag)


# ------------------------------------------------------------ list parsing

ITEM = re.compile(Q + r"(\s*\[[^\]]+\])?(\s*\(repeat\))?")


def plain_list(block):
    """Find texts of a plain list in order: (find, tag or None, repeat)."""
    items = []
    for m in ITEM.finditer(block):
        tag = m.group(2).strip() if m.group(2) else None
        items.append((m.group(1), tag, bool(m.group(3))))
    return items


def full_pairs(block, arrow):
    return re.findall(Q + r"\s*" + arrow + r"\s*" + Q, block)


# ------------------------------------------------------------ first run

def first_run(text):
    p = part(text, "first")
    groups = section(p, "Groups of pairs", "Pairs whose order matters")
    given = {}
    for f, r in full_pairs(groups, "by"):
        if f in given and given[f] != r:
            raise ValueError("two replacements for %r" % f)
        given[f] = r
    block = p[p.index("The list of this run"):p.index("**Edge cases")]
    block = block[block.index(":\n") + 2:]
    rows = []
    seen = {}
    for find, tag, repeat in plain_list(block):
        with_ = apply_tag(find, tag) if tag else given[find]
        if repeat and (find, with_) not in seen:
            raise ValueError("repeat without an earlier copy: %r" % find)
        seen[(find, with_)] = True
        rows.append((find, with_))
    if len(rows) != 740:
        raise ValueError("first run: %d rows" % len(rows))
    return rows


# ------------------------------------------------------------ second run

def capital_words(s):
    return re.sub(r"(^|[ ])([^ ])", lambda m: m.group(1) + m.group(2).upper(), s)


def undouble(s):
    """" has been has been " -> " has been ": the first copy and its blank go."""
    lead = len(s) - len(s.lstrip(" "))
    body = s[lead:]
    words = body.split()
    half = " ".join(words[:len(words) // 2])
    return s[:lead] + body[len(half) + 1:]


def drop_article(s):
    for a, b in words_with_places(s):
        if s[a:b] in ("the", "a", "an"):
            if b >= len(s) or s[b] != " ":
                raise ValueError("no blank behind the article in %r" % s)
            return s[:a] + s[b + 1:]
    raise ValueError("no article in %r" % s)


def second_run(text):
    p = part(text, "second")
    groups = section(p, "The groups, in the order", "\nOrder of the rows.")
    order = p[p.index("\nOrder of the rows."):]
    cands = {}

    def add(f, r):
        cands.setdefault(f, []).append(r)

    # Group 1: lists by change, then rows in full.
    g1 = section(groups, "1. Prepositions after a word", "2. Finnish proper names")
    for m in re.finditer(r'- "([^"]+)" becomes "([^"]+)" \(\d+ rows?\): ([^\n]*)', g1):
        x, y, lst = m.groups()
        for f in re.findall(Q, lst):
            add(f, exchange_word(f, x, y))
    for f, r in full_pairs(g1[g1.index("In full (23 rows)"):], "→"):
        add(f, r)
    # Group 5: doubled words by rule.
    g5 = section(groups, "5. Doubled words", "6. Capital letters")
    for f in re.findall(Q, g5[g5.index("The rows:"):]):
        add(f, " does " if f == " does does" else undouble(f))
    # Group 6: capitals by rule, two rows in full.
    g6 = section(groups, "6. Capital letters", "7. Articles")
    for title, how in (("Each word gets a capital", capital_words),
                       ("All letters become capitals", str.upper),
                       ("All letters become lower case", str.lower)):
        line = g6[g6.index(title):].split("\n", 1)[0]
        for f in re.findall(Q, line.split(":", 1)[1]):
            add(f, how(f))
    for f, r in full_pairs(section(g6, "In full (2 rows)", "Nine further"), "→"):
        add(f, r)
    # Group 7: articles removed by rule, other rows in full.
    g7 = section(groups, "7. Articles", "8. Stray function words")
    line = g7[g7.index("The article and the blank"):].split("\n", 1)[0]
    for f in re.findall(Q, line.split(":", 1)[1]):
        add(f, drop_article(f))
    for f, r in full_pairs(g7[g7.index("In full (38 rows)"):], "→"):
        add(f, r)
    # All other groups: rows in full.
    for a, b in (("2. Finnish proper names", "3. Auxiliaries"), ("3. Auxiliaries", "5. Doubled words"),
                 ("8. Stray function words", "\nOrder of the rows.")):
        for f, r in full_pairs(groups[groups.index(a):groups.index(b)] if b in groups
                               else groups[groups.index(a):], "→"):
            add(f, r)

    # The table of find texts that stand at several places with different
    # replacements: the replacements of this run, in place order.
    places = {}
    table = section(order, "| Find text |", "The find texts of this run")
    for line in table.split("\n")[2:]:
        if not line.startswith("|"):
            continue
        cells = line.split("|")
        f = re.findall(Q, cells[1])[0]
        cell = cells[2]
        both = NOTE_BOTH.search(cell)
        if both:
            cell = cell[both.end():]
        reps = [r for r, note in re.findall(Q + "(" + NOTE.pattern + ")?", cell) if not note]
        places[f] = reps

    block = order[order.index("The find texts of this run"):order.index("**Failure handling")]
    block = block[block.index(":\n") + 2:]
    finds = [f for f, _, _ in plain_list(block)]
    if len(finds) != 841:
        raise ValueError("second run: %d rows" % len(finds))
    rows = []
    used = {}
    for f in finds:
        if f in places:
            k = used.get(f, 0)
            used[f] = k + 1
            rows.append((f, places[f][k]))
        else:
            distinct = sorted(set(cands[f]))
            if len(distinct) != 1:
                raise ValueError("second run: %r has %r" % (f, distinct))
            rows.append((f, distinct[0]))
    for f, reps in places.items():
        if used.get(f, 0) != len(reps):
            raise ValueError("places of %r: %d of %d" % (f, used.get(f, 0), len(reps)))
    return rows


# ------------------------------------------------------------ Finnish list

def finnish_list(text):
    p = part(text, "finnish")
    groups = section(p, "The groups, in the order", "\nOrder of the rows.")
    given = {}
    for f, r in full_pairs(groups, "→"):
        if f in given and given[f] != r:
            raise ValueError("two replacements for %r" % f)
        given[f] = r
    block = p[p.index("The find texts of the list"):p.index("**Failure handling")]
    block = block[block.index(":\n") + 2:]
    rows = [(f, given[f]) for f, _, _ in plain_list(block)]
    if len(rows) != 144:
        raise ValueError("Finnish list: %d rows" % len(rows))
    return rows


# ------------------------------------------------------------ mending

# Replacement texts written correctly: (list, find, written, correct, reason).
MENDED = [
    ("first", " kokko ", " bonfore ", " bonfire ", "misspelt replacement"),
    ("first", " Huawe ", " Huawi ", " Huawei ", "the firm's name is Huawei"),
    ("first", "Coudberry", "Hill", "Hilla", "the name is Hilla, as \" Cloudberry \" gives"),
    ("second", " made the suicide", " comitted suicide", " committed suicide", "misspelt replacement"),
    ("finnish", "miehesta", "miehelta", "miehelt\u00e4", "the ablative of mies takes front vowels"),
    ("second", " danishes ", " danes ", " Danes ", "the people's name takes a capital"),
]

# Pairs narrowed to what they are for: (list, find, kind, reason). Kinds:
#   Word_End    the find text matches only where no letter follows it
#   Word_Start  the find text matches only where no letter stands before it
#   Whole_Word  both
#   Not_First   not at the very start of the sentence
# joined with "|"; and, where given, a star list of texts one of which must end
# the text before the occurrence.
CONSONANTS_NOT_BEFORE_D = "*c*f*j*k*m*p*q*s*t*v*w*x*z*"
NARROWED = [
    ("second", "he do ", "Anywhere", "*that *that s*when *when s*if *if s*and *and s*but *but s*because *because s*why *why s*what *what s*where *where s*how *how s*so *so s*, *, s*",
     '"he/she" as the subject of a clause, not after "does" ("What does he do now")'),
    ("second", " do it ", "Anywhere", "*what*What*why*Why*how*How*where*Where*when*When*",
     '"it" as the subject after a question word ("What do it mean"), not the object ("I will do it now")'),
    ("second", "Usa", "Word_End", None, 'the acronym USA, not "Usage"'),
    ("first", "Who ", "Word_Start|Not_First", None,
     'the organisation WHO inside the sentence, not a question that begins with "Who"'),
    ("second", "IT ", "Word_Start", None, 'the word IT, not the end of "YIT"'),
    ("second", "fbi", "Whole_Word", None, 'the acronym FBI, not "surfbird"'),
    ("second", "god ", "Word_Start", None, 'the word God, not "demigod"'),
    ("finnish", "I ", "Word_Start", None, 'the pronoun, not the end of a Roman numeral such as "XII"'),
    ("finnish", " for", "Word_End", None, 'the English word "for", not "formaatissa"'),
    ("finnish", " from", "Word_End", None, 'the English word "from", not the start of a longer word'),
    ("finnish", "Omena", "Word_Start|Not_First", None,
     'the firm\'s name inside the sentence, not "Omenapuu" at its start'),
    ("finnish", "dassa", "Anywhere", CONSONANTS_NOT_BEFORE_D,
     'a weak grade "d" behind a consonant that never goes before it (Kanadassa, kohdassa, lambdassa stay)'),
    ("finnish", "dissa", "Anywhere", CONSONANTS_NOT_BEFORE_D,
     'a weak grade "d" behind a consonant that never goes before it (kohdissa stays)'),
    ("finnish", "daa ", "Anywhere", CONSONANTS_NOT_BEFORE_D,
     'a weak grade "d" behind a consonant that never goes before it (koodaa, legendaa stay)'),
    ("finnish", "ttaan", "Anywhere", "*b*c*d*f*g*j*k*m*p*q*s*t*v*w*x*z*",
     'a double "t" behind a consonant (karttaan, rottaan and the abessive forms stay)'),
    ("finnish", "ttään", "Anywhere", "*b*c*d*f*g*j*k*m*p*q*s*t*v*w*x*z*",
     'a double "t" behind a consonant (the illative of kentta-type nouns stays)'),
    ("finnish", "kuulle", "Word_End", None, 'the word end only (kuullessaan, kuulleet stay)'),
    ("finnish", "työlle", "Word_End", None, 'the word end only'),
    ("finnish", "haksessa", "Whole_Word", None, 'the word only (lihaksessa stays)'),
    ("finnish", "ii ", "Anywhere", "*a*e*o*u*y*\u00e4*\u00f6*",
     'a doubled "i" behind a vowel ("oii"); verb forms such as aistii, pii stay'),
    ("finnish", "senen ", "Anywhere", "*i*", 'the adjective genitive "-isen" (joutsenen stays)'),
    ("finnish", "stin ", "Anywhere", "*ise*ea*\u00e4*ii*",
     'adverbs in "-sti" (nopeasti, -isesti); genitives such as tekstin, testin stay'),
    ("finnish", "tattaan", "Anywhere", "*a*e*i*o*u*y*n*r*",
     'the passive of verbs in "-tata" (mitataan); the abessive of nouns in "-sta" (alustattaan) stays'),
    ("finnish", "mmen ", "Anywhere", "*ra*su*", 'gramma, summa (lammen, tammen stay)'),
    ("finnish", "jasta ", "Anywhere", "*a*i*u*y*\u00e4*", 'agent nouns (kirjoittaja); sarjasta, kirjasta stay'),
    ("finnish", "jasta.", "Anywhere", "*a*i*u*y*\u00e4*", 'agent nouns (kirjoittaja); sarjasta, kirjasta stay'),
    ("finnish", "j\u00e4st\u00e4 ", "Anywhere", "*a*i*u*y*\u00e4*", 'agent nouns (myyja-type)'),
    ("finnish", "j\u00e4st\u00e4.", "Anywhere", "*a*i*u*y*\u00e4*", 'agent nouns (myyja-type)'),
]

KINDS = {"Anywhere", "Word_Start", "Word_End", "Whole_Word", "Not_First"}

# The rows for listed personal names (data/names/), which the design text
# leaves to us: each list's rows with (find, replacement, kind). They were
# chosen from what the translation gives for the names (Finnish given names
# and the names of Finnish public persons in sentences of the everyday kind)
# and each name was checked with voikko. The first run's rows stand at its
# end, the second run's at its start (before the rows that lift the masks),
# the Finnish row at the start of its list.
NAME_ROWS = {
    "first": [
        # The name in its usual written form where it comes out otherwise.
        ("frederica bite", "Riikka Purra", "Whole_Word"),
        ("Raikkonen", "Räikkönen", "Whole_Word"),
        ("Hakkinen", "Häkkinen", "Whole_Word"),
        ("Tove Jansso", "Tove Jansson", "Whole_Word"),
        ("Yeah Sibelius", "Jean Sibelius", "Whole_Word"),
        ("Saul Niinistö", "Sauli Niinistö", "Whole_Word"),
        ("Paul Lipponen", "Paavo Lipponen", "Whole_Word"),
        ("Mate Vanhanen", "Matti Vanhanen", "Whole_Word"),
        # The name put back where it came out as the common noun it means.
        ("I Lead", "John", "Whole_Word"),
        ("Hero Kekkonen", "Urho Kekkonen", "Whole_Word"),
        ("Old Maid", "Pekka", "Whole_Word"),
        ("Yucca", "Jukka", "Whole_Word|Not_First"),
    ],
    "second": [
        # The name put back where it came out as the common noun it means.
        ("Ground frost", "Kirsi", "Whole_Word|Not_First"),
        ("Offspring", "Vesa", "Whole_Word|Not_First"),
        ("Calathea", "Maija", "Whole_Word|Not_First"),
        ("Bonnet", "Hilkka", "Whole_Word|Not_First"),
        ("Macaw", "Arttu", "Whole_Word|Not_First"),
        ("Tinkle", "Helinä", "Whole_Word|Not_First"),
        ("Organ Valtonen", "Elina Valtonen", "Whole_Word"),
        ("Nicodemus Ridge", "Teemu Selänne", "Whole_Word"),
        ("Magnus Primorsk", "Mauno Koivisto", "Whole_Word"),
        # The name's capital where it comes out in lower case.
        ("sirpa", "Sirpa", "Whole_Word"),
        ("pirjo", "Pirjo", "Whole_Word"),
        ("jarmo", "Jarmo", "Whole_Word"),
        ("seppo", "Seppo", "Whole_Word"),
        ("tuula", "Tuula", "Whole_Word"),
        ("jari", "Jari", "Whole_Word"),
        ("kimmo", "Kimmo", "Whole_Word"),
        ("merja", "Merja", "Whole_Word"),
        ("outi", "Outi", "Whole_Word"),
    ],
    "finnish": [
        # The genitive of a name that the English "'s" left behind.
        ("Matti'sin", "Matin", "Whole_Word"),
    ],
}


def name_rows(name):
    rows = []
    for f, r, kind in NAME_ROWS[name]:
        assert all(k in KINDS for k in kind.split("|"))
        rows.append([f, r, kind, "a listed personal name"])
    return rows


def c_string(s):
    out = []
    prev_hex = False
    for ch in s:
        b = ch.encode("cp1252")
        if len(b) != 1:
            raise ValueError(ch)
        c = b[0]
        if c >= 0x80 or c < 0x20:
            out.append("\\x%02X" % c)
            prev_hex = True
            continue
        if prev_hex and ch in "0123456789abcdefABCDEF":
            out.append('" "')
        prev_hex = False
        if ch in '"\\':
            out.append("\\" + ch)
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def name_pairs(text):
    """The pairs that put back a Finnish name (both English runs)."""
    g8 = section(part(text, "first"), "8. Finnish proper names", "9. Word order")
    g2 = section(part(text, "second"), "2. Finnish proper names", "3. Auxiliaries")
    return set(full_pairs(g8, "by")) | set(full_pairs(g2, "→"))


def name_kind(find):
    """A name stands as a whole word inside the sentence: a find text that
    begins with a letter matches neither inside a word nor at the sentence
    start (where the capital is the sentence's own), one that ends with a
    letter not before another letter."""
    kinds = []
    if find[0].isalpha():
        kinds += ["Word_Start", "Not_First"]
    if find[-1].isalpha():
        kinds.append("Word_End")
    if "Word_Start" in kinds and "Word_End" in kinds:
        kinds = ["Whole_Word", "Not_First"]
    return "|".join(kinds)


NAMES = set()


def mend(name, rows):
    rows = [[f, r, "Anywhere", None] for f, r in rows]
    for row in rows:
        if (row[0], row[1]) in NAMES and name != "finnish" and name_kind(row[0]):
            row[2] = name_kind(row[0])
            row[3] = "a name: a whole word inside the sentence"
    for lst, f, wrong, right, why in MENDED:
        if lst != name:
            continue
        hits = [row for row in rows if row[0] == f and row[1] == wrong]
        if not hits:
            raise ValueError("mended row not found: %r" % f)
        for row in hits:
            row[1] = right
            row[3] = why + ' (was "%s")' % wrong.replace('"', "'")
    for lst, f, kind, after, why in NARROWED:
        if lst != name:
            continue
        assert all(k in KINDS for k in kind.split("|"))
        hits = [row for row in rows if row[0] == f]
        if not hits:
            raise ValueError("narrowed row not found: %r" % f)
        for row in hits:
            row[2] = kind
            row[3] = why
            row.append(after)
    return rows


def write_table(out, cname, rows):
    out.append("extern const Post_Edit_Pair %s[] = {" % cname)
    for row in rows:
        f, r, kind, why = row[:4]
        after = row[4] if len(row) > 4 else None
        fields = [c_string(f), c_string(r), " | ".join("Match::" + k for k in kind.split("|"))]
        if after:
            fields.append(c_string(after))
        line = "    {%s}," % ", ".join(fields)
        if why:
            line += "  // " + why
        out.append(line)
    out.append("};")
    out.append("// (Counted from the table: a row added is a row read.)")
    out.append("extern const long %s_Count = static_cast<long>(std::size(%s));" % (cname, cname))
    out.append("")


def main():
    src = sys.argv[1]
    dst = sys.argv[2] if len(sys.argv) > 2 else "src/postedit/post_edit_pairs.cpp"
    text = open(src, encoding="utf-8").read()
    NAMES.update(name_pairs(text))
    first = mend("first", first_run(text)) + name_rows("first")
    second = name_rows("second") + mend("second", second_run(text))
    finnish = name_rows("finnish") + mend("finnish", finnish_list(text))
    out = [
        "// The find-and-replace pairs of post-editing, one row per pair in list",
        "// order; a pair that stands twice is written at both places.",
        "// Written by tools/postedit/make_pair_tables.py; the rows of our own added",
        "// since, each group under a comment of its own, are kept by hand.",
        '#include "postedit/post_edit_pairs.h"',
        "",
        "#include <iterator>",
        "",
        "namespace kv {",
        "",
        "// The English correction list, first run.",
    ]
    write_table(out, "English_Pairs_First_Run", first)
    out.append("// The English correction list, second run (its last rows lift the masks).")
    write_table(out, "English_Pairs_Second_Run", second)
    out.append("// The Finnish correction list.")
    write_table(out, "Finnish_Pairs", finnish)
    out.append("}  // namespace kv")
    with open(dst, "w", encoding="ascii", newline="\n") as fh:
        fh.write("\n".join(out) + "\n")
    print("first run %d, second run %d, Finnish %d rows" % (len(first), len(second), len(finnish)))


if __name__ == "__main__":
    main()
