"""How the program builds the case forms of a nominal from the tables: the
choice of a paradigm row by the word's last letters, the fill of the nine
rows and the rows derived from rows 1 and 9, exactly as the case-form
builder does them before its corrections. Used by the generator to measure
its choices and by the test to check the written tables."""

SHORT_ROWS = 1950      # rows named by the short ending list
CODE_ROWS = {          # rows that the program sets itself, over the file's
    1431: "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#",
    1277: "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#",
    1712: "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#",
    1713: "#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#",
    1714: "#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#",
    1715: "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#",
}
CODE_ENDINGS = {1277: "ines", 1431: "lupa", 1712: "unta", 1713: "uste", 1714: "unti", 1715: "ulli"}
# Rows of the file that are written by hand: the comparatives ("parempi",
# "paremman"), which the dictionary does not hold as base forms, are what the
# translations need most of the words in -mpi; the builder gives the front
# vowel to rows 4 and 7 where the word has one ("pienempiä").
FIXED_ROWS = {" mpi": "# mman# mpien# mmat# mpia# mma# mmi# mpaa# mpaan# mpiin#"}
APPENDED_ENDINGS = "unta/uste/unti/ulli/"   # entries 1712 to 1715 of the short list
SHORT_ENTRIES_FROM_FILE = 1711               # block 7 with its end line


class Tables:
    """The noun tables as the program holds them after loading."""

    def __init__(self, block1, block2, block7, block8, end7="****/", end8="*****/",
                 end1="**", end2="***"):
        self.paradigms = [""] * 3001
        for i, line in enumerate(block1 + [end1], start=1):
            if i <= 3000:
                self.paradigms[i] = line
        for i, line in enumerate(block2 + [end2], start=1951):
            if i <= 3000:
                self.paradigms[i] = line
        for row, text in CODE_ROWS.items():
            self.paradigms[row] = text
        self.short = "".join(block7) + end7 + APPENDED_ENDINGS
        self.long = "".join(block8) + end8


def select(tables, word):
    """(row number, cut, offset) the builder takes for the word, or None.
    The word is in lower case."""
    n = len(word)
    pos, cut, in_long = 0, 0, False
    if n == 3:
        p = tables.short.find(word[-3:] + "/") + 1
        if p:
            pos, cut = p, 3
    if not pos:
        p = tables.long.find(word[-5:] + "/") + 1
        if p:
            pos, cut, in_long = p, 5, True
    if not pos:
        p = tables.short.find(word[-4:] + "/") + 1
        if p:
            pos, cut = p, 4
    if not pos:
        p = tables.short.find(word[-3:] + "/") + 1
        if p:
            pos, cut = p, 3
    if not pos:
        return None
    row = (pos - 1) // 6 + 1951 if in_long else (pos - 1) // 5 + 1
    return row, cut, 1 if cut == 3 else 0


def fill(row_text, offset):
    """The nine rows of the case-form table from a paradigm row, with rows 5
    and 3 derived from row 1 as the builder derives them; row 6 is the row's
    own plural stem, derived from row 9 only where the row has none."""
    fields = row_text.split("#")[1:10]
    if len(fields) < 9:
        return None
    rows = [None] + [f[offset:] for f in fields]
    r1, r9 = rows[1], rows[9]
    if r1:
        rows[5] = r1[:-1]
        rows[3] = r1[:-1] + "t"
    if r9 and not rows[6] and len(r9) >= 2:
        rows[6] = r9[:-3] if r9.endswith("hin") else r9[:-2]
    return rows


def forms(tables, word):
    """Slot -> form the builder gives the word (no corrections), or None when
    the tables have no row for it. A cut of 5 becomes 4, as at the builder's end."""
    s = select(tables, word.lower())
    if s is None:
        return None
    row, cut, offset = s
    if row > 3000:
        return None
    rows = fill(tables.paradigms[row], offset)
    if rows is None:
        return None
    if cut == 5:
        cut = 4
    stem = word[:-cut] if cut <= len(word) else None
    if stem is None:
        return None
    return {i: stem + rows[i] for i in range(1, 10)}


# Words that the builder answers before it looks at the tables.
_INVARIABLE = {"yli", "että", "yhtään", "kovin", "hyvin", "noin", "kunnon", "paljon", "ainoa",
               "ja", "tai", "eri", "täytyy", "minä", "sinä", "me", "he", "hän", "nämä", "vantaa",
               "beirut", "usa", "tuo", "yö", "puoltayö", "kerta", "uusi", "tämä", "taksi", "itä",
               "suurin", "joka", "vaatteet", "kertaa", "suomen", "englannin", "ranskan", "saksan",
               "ruotsin", "venäjän"}


def answered_before_tables(word):
    """True when the builder gives the word its forms before the paradigm rows
    (pronouns, invariable words, words with forms of their own)."""
    w = word.lower()
    if w in _INVARIABLE or len(w) <= 2:
        return True
    if w.endswith(("vanha", "ärkeä", "uma", "-vantaa", "-itä")):
        return True
    if w[-5:] in ("vasti", "västi"):
        return True
    if w[:1].isdigit() and w[-1:].isdigit():
        return True
    return False
