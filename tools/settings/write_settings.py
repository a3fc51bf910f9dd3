#!/usr/bin/python3
"""Writes the settings file "Kavrel.mph" from the text sources in data/settings.

The file holds, in this order:
  1. the linguistic tables: two header lines and blocks 1 to 25, every line
     scrambled with a running key (see scramble()), each block but the last
     followed by one line that the reader passes over; the last block ends
     with a line whose stored text begins with "xxxxx";
  2. the synonym section, one line per English word, ended by a "zzzzz" line;
  3. the English messages, line n being message n, ended by an "xxxxx" line;
  4. the Finnish messages, numbered the same way, ended by an "xxxxx" line;
  5. the English help text, ended by an "xxxxx" line;
  6. the Finnish help text, ended by an "xxxxx" line.
Every line ends with CR LF and is written in Windows-1252.

Sources (UTF-8, LF):
  tables/block_NN.txt   the lines of table block NN as they stand in the file
                        before scrambling, without the block's end line; a
                        block without a file is written with its end line only
  messages_en.txt,      one message per line: its number, a blank, the text
  messages_fi.txt       ("#" starts a comment line; a number alone is an
                        empty message)
  help_en.txt,          the help texts, line by line
  help_fi.txt
The synonym section is read from WordNet's database files (--wordnet), or,
for small test files, from a file of ready synonym lines (--synonyms).

Any source line that the layout forbids is refused: the writer names the file,
the line and the reason, writes nothing and exits with status 1.
"""

import argparse
import os
import re
import sys

# The scrambling key runs from KEY_LOWEST to KEY_HIGHEST and again from the
# lowest, one step per character of the table section (line ends do not
# count). The stored code of a character is its plain code plus the key; the
# reader subtracts it. The program's reader uses the same two constants.
KEY_LOWEST = 1
KEY_HIGHEST = 9

# Plain characters of the table section: no control characters (their
# stored codes could be line ends), nothing whose stored code would pass 255.
TABLE_CHAR_LOWEST = 32
TABLE_CHAR_HIGHEST = 255 - KEY_HIGHEST

MESSAGE_MIN_LINES = 443   # the highest message number the program uses
MESSAGE_MAX_LINES = 1500  # the message table holds numbers up to 1500

SHORT_ENDING_ENTRIES = 1711  # block 7 with its end line: entries 1 to 1711
SHORT_ENDING_FILLER = "----/"

HEADER = [
    "Kavrel settings file: linguistic tables, synonyms, messages and help texts",
    "Written by tools/settings/write_settings.py from data/settings; not to be edited by hand",
]


class Refusal(Exception):
    """A source line that the layout of the settings file forbids."""


class Line:
    """One source line and where it came from."""

    __slots__ = ("text", "source", "number")

    def __init__(self, text, source, number):
        self.text = text
        self.source = source
        self.number = number

    def where(self):
        return "%s line %d" % (self.source, self.number) if self.number else self.source


def refuse(line, reason):
    raise Refusal("%s: %s" % (line.where(), reason))


# ---------------------------------------------------------------------------
# Reading sources


def read_source(path, label=None):
    """The lines of a UTF-8 source, each checked to be writable in Windows-1252."""
    label = label or path
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        line_no = data[: e.start].count(b"\n") + 1
        raise Refusal("%s line %d: not valid UTF-8" % (label, line_no))
    if text.startswith("\ufeff"):
        text = text[1:]
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    result = []
    for n, t in enumerate(lines, 1):
        if t.endswith("\r"):
            t = t[:-1]
        line = Line(t, label, n)
        check_code_page(line)
        result.append(line)
    return result


def check_code_page(line):
    for position, ch in enumerate(line.text, 1):
        try:
            ch.encode("cp1252")
        except UnicodeEncodeError:
            refuse(line, "character %r (U+%04X) at position %d is not in the Windows-1252 code page"
                   % (ch, ord(ch), position))
        if ord(ch) < 32 and ch != "\t":
            refuse(line, "control character U+%04X at position %d" % (ord(ch), position))


# ---------------------------------------------------------------------------
# The table section


def key_at(index):
    """The key of the character at `index` (from 0) of the table section."""
    return KEY_LOWEST + index % (KEY_HIGHEST - KEY_LOWEST + 1)


def scramble(lines):
    """Scrambles the plain lines (bytes) of the table section, in file order."""
    index = 0
    stored = []
    for plain in lines:
        out = bytearray()
        for code in plain:
            out.append(code + key_at(index))
            index += 1
        stored.append(bytes(out))
    return stored


class Block:
    def __init__(self, number, end_line, purpose):
        self.number = number
        self.end_line = end_line
        self.purpose = purpose


BLOCKS = (
    [Block(1, "**", "Finnish noun paradigms, rows 1 to 1950 (short endings)"),
     Block(2, "***", "Finnish noun paradigms, rows 1951 to 3000 (long endings)"),
     Block(3, "***", "Finnish verb paradigm records"),
     Block(4, "***", "not used"),
     Block(5, "***", "English irregular verbs"),
     Block(6, "***", "Finnish postpositions"),
     Block(7, "****/", "endings of up to four letters naming paradigm rows 1 to 1711"),
     Block(8, "*****/", "five-letter endings naming paradigm rows 1951 on")]
    + [Block(n, "***", "Finnish noun stem rules, row %d" % (n - 8)) for n in range(9, 19)]
    + [Block(n, "***", "Finnish verb stem rules, row %d" % (n - 18)) for n in range(19, 25)]
    + [Block(25, "xxxxx end of the tables", "not used; ends the table section")]
)


def joined(lines):
    """The text of a block's lines joined without separator, with a map back to
    the source line of each character."""
    text = "".join(l.text for l in lines)
    owners = []
    for l in lines:
        owners.extend([l] * len(l.text))
    return text, owners


def owner_at(owners, position, block_label):
    if 0 <= position < len(owners):
        return owners[position]
    return Line("", block_label, 0)


def check_rows(lines, max_rows, block_label):
    # Block 1 holds rows 1 to 1950 and block 2 rows 1951 to 3000, each with
    # its end line, which the reader stores as a row too.
    if len(lines) + 1 > max_rows:
        refuse(lines[max_rows - 1],
               "%s overflows its rows: %d lines and the end line, but it has room for %d"
               % (block_label, len(lines), max_rows))
    for l in lines:
        if l.text and (not l.text.startswith("#") or not l.text.endswith("#") or l.text.count("#") != 10):
            refuse(l, "a paradigm row is \"#\" and nine forms, each followed by \"#\"")


def check_entries(lines, width, block_label):
    """An ending list: entries of `width` characters, each an ending and "/"."""
    text, owners = joined(lines)
    for start in range(0, len(text), width):
        entry = text[start : start + width]
        if len(entry) != width or not entry.endswith("/") or "/" in entry[:-1]:
            refuse(owner_at(owners, start, block_label),
                   "entry %d %r is not %d characters wide (an ending and \"/\")"
                   % (start // width + 1, entry, width))
        if width == 6 and len(entry.strip()) != 6:
            refuse(owner_at(owners, start, block_label),
                   "entry %d %r is not a five-letter ending and \"/\"" % (start // width + 1, entry))
    return len(text) // width


def check_records(lines, pattern, what, block_label):
    text, owners = joined(lines)
    position = 0
    record = re.compile(pattern)
    while position < len(text):
        m = record.match(text, position)
        if not m:
            refuse(owner_at(owners, position, block_label),
                   "%s, but the text at %r is not" % (what, text[position : position + 30]))
        position = m.end()


def check_block(block, lines):
    label = "table block %d" % block.number
    for l in lines:
        plain = l.text
        if plain.startswith("zzzzz"):
            refuse(l, "a table line may not begin with \"zzzzz\" (it would end the synonym section)")
        marker = "**" if block.number == 1 else "***" if block.number < 25 else None
        if marker and plain.startswith(marker):
            refuse(l, "a line of block %d may not begin with %r: it would end the block"
                   % (block.number, marker))
        for position, ch in enumerate(plain, 1):
            code = ord(ch.encode("cp1252"))
            if code < TABLE_CHAR_LOWEST or code > TABLE_CHAR_HIGHEST:
                refuse(l, "character %r (code %d) at position %d cannot be scrambled: "
                       "table characters have codes %d to %d"
                       % (ch, code, position, TABLE_CHAR_LOWEST, TABLE_CHAR_HIGHEST))
    n = block.number
    if n == 1:
        check_rows(lines, 1950, label)
    elif n == 2:
        check_rows(lines, 1050, label)
    elif n == 3:
        check_records(lines, r"/[^/#]*#(?:[^/#]*#){6}",
                      "verb records are \"/\", an ending, \"#\" and six forms each followed by \"#\"", label)
    elif n == 5:
        check_records(lines, r"\*[^*#,%]+#[^*#,%]+,[^*#,%]+%",
                      "irregular verbs are records \"*base#past,participle%\"", label)
    elif n == 6:
        text, owners = joined(lines)
        if text and not (text.startswith(" ") and text.endswith(" ")):
            refuse(lines[0] if not text.startswith(" ") else lines[-1],
                   "the postpositions are a list with a blank before and after every word")
    elif n == 7:
        entries = check_entries(lines, 5, label)
        if entries + 1 > SHORT_ENDING_ENTRIES:
            refuse(lines[-1], "%s overflows: %d entries and the end line, but the entries set in code "
                   "begin at entry %d" % (label, entries, SHORT_ENDING_ENTRIES + 1))
    elif n == 8:
        entries = check_entries(lines, 6, label)
        if entries + 1 > 1050:
            refuse(lines[-1], "%s overflows: %d entries and the end line name rows beyond 3000"
                   % (label, entries))
    elif 9 <= n <= 24:
        text, owners = joined(lines)
        if text and not text.startswith("/"):
            refuse(lines[0], "stem rules are \"/\", an ending, \"#\" and the replacement")
        position = 0
        for rule in text.split("/"):
            if rule and rule.count("#") != 1:
                refuse(owner_at(owners, position, label),
                       "stem rule %r is not an ending, \"#\" and the replacement" % rule)
            position += len(rule) + 1


def short_ending_filler(lines):
    """Pads block 7 so that its entries with the end line are exactly entries
    1 to 1711: the four entries that the reader appends name rows 1712 to 1715."""
    text, _ = joined(lines)
    missing = SHORT_ENDING_ENTRIES - 1 - len(text) // 5
    filler = []
    while missing > 0:
        count = min(missing, 20)
        filler.append(Line(SHORT_ENDING_FILLER * count, "block 7 filler", 0))
        missing -= count
    return filler


def table_section(tables_dir):
    """The plain lines of the table section, and the messages to show."""
    notes = []
    plain = [Line(t, "header", 0) for t in HEADER]
    for block in BLOCKS:
        path = os.path.join(tables_dir, "block_%02d.txt" % block.number)
        lines = read_source(path) if os.path.exists(path) else []
        check_block(block, lines)
        if block.number == 7:
            filler = short_ending_filler(lines)
            if filler:
                notes.append("block 7 has %d entries; %d filler entries %r make the entries set in code "
                             "entries 1712 to 1715" % (len(joined(lines)[0]) // 5,
                                                      sum(len(f.text) for f in filler) // 5,
                                                      SHORT_ENDING_FILLER))
            lines = lines + filler
        plain.extend(lines)
        plain.append(Line(block.end_line, "end line of block %d" % block.number, 0))
        if block.number < 25:
            following = BLOCKS[block.number]
            plain.append(Line("-- block %d: %s --" % (following.number, following.purpose),
                              "line after block %d" % block.number, 0))
    encoded = [l.text.encode("cp1252") for l in plain]
    stored = scramble(encoded[:-1]) + [encoded[-1]]  # the last end line stands unscrambled
    for l, s in zip(plain[:-1], stored[:-1]):
        if s.startswith(b"zzzzz") or s.startswith(b"xxxxx"):
            refuse(l, "its scrambled form begins with %r, which marks a section end" % s[:5].decode("cp1252"))
    return stored, notes


# ---------------------------------------------------------------------------
# Synonyms, messages, help texts


def synonym_section(args):
    if args.synonyms:
        lines = read_source(args.synonyms)
    else:
        sys.dont_write_bytecode = True
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        import wordnet_synonyms
        lines = [Line(t, "WordNet", 0) for t in wordnet_synonyms.synonym_lines(args.wordnet)]
        for l in lines:
            check_code_page(l)
    seen = set()
    for l in lines:
        if l.text.startswith("zzzzz"):
            refuse(l, "a synonym line may not begin with \"zzzzz\" (it would end the section)")
        m = re.match(r"([^(]*[^ (]) \(", l.text)
        if not m or m.group(1) != m.group(1).lower():
            refuse(l, "a synonym line is the headword in lower case, \" (\", then the synonyms")
        if m.group(1) in seen:
            refuse(l, "a second synonym line for %r (only the first would ever be found)" % m.group(1))
        seen.add(m.group(1))
    return [l.text.encode("cp1252") for l in lines] + [b"zzzzz end of the synonyms"]


def message_block(path):
    """Line n of the block is message n; numbers without a text are empty lines."""
    messages = {}
    for l in read_source(path):
        if not l.text.strip() or l.text.startswith("#"):
            continue
        m = re.match(r"(\d+)(?: (.*))?$", l.text)
        if not m:
            refuse(l, "a message line is its number, a blank and the text")
        number, text = int(m.group(1)), m.group(2) or ""
        if not 1 <= number <= MESSAGE_MAX_LINES:
            refuse(l, "message number %d is outside 1 to %d" % (number, MESSAGE_MAX_LINES))
        if number in messages:
            refuse(l, "message %d is given twice (first at line %d)" % (number, messages[number].number))
        if text.startswith("xxxxx"):
            refuse(l, "a message may not begin with \"xxxxx\" (it would end the message block)")
        messages[number] = Line(text, l.source, l.number)
    count = max([MESSAGE_MIN_LINES] + list(messages))
    return messages, [messages[n].text if n in messages else "" for n in range(1, count + 1)]


def help_block(path):
    lines = read_source(path)
    for l in lines:
        if l.text.startswith("xxxxx"):
            refuse(l, "a help line may not begin with \"xxxxx\" (it would end the help text)")
    return [l.text for l in lines]


def build(args):
    data = args.data
    tables, notes = table_section(os.path.join(data, "tables"))
    synonyms = synonym_section(args)
    english, english_lines = message_block(os.path.join(data, "messages_en.txt"))
    finnish, finnish_lines = message_block(os.path.join(data, "messages_fi.txt"))
    for own, other, language in ((english, finnish, "Finnish"), (finnish, english, "English")):
        for number in sorted(set(own) - set(other)):
            refuse(own[number], "message %d has no %s text: both blocks are numbered alike"
                   % (number, language))
    if len(english_lines) != len(finnish_lines):
        raise Refusal("the message blocks differ in length")
    texts = (english_lines + ["xxxxx end of the English messages"]
             + finnish_lines + ["xxxxx end of the Finnish messages"]
             + help_block(os.path.join(data, "help_en.txt")) + ["xxxxx end of the English help"]
             + help_block(os.path.join(data, "help_fi.txt")) + ["xxxxx end of the Finnish help"])
    lines = tables + synonyms + [t.encode("cp1252") for t in texts]
    return b"".join(l + b"\r\n" for l in lines), notes


def cpp_string(text):
    """A C++ string literal of the Windows-1252 bytes of a text."""
    out = []
    for b in text.encode("cp1252"):
        if b == 0x22 or b == 0x5C:
            out.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F and b != 0x3F:
            out.append(chr(b))
        else:
            out.append("\\%03o" % b)
    return '"' + "".join(out) + '"'


def messages_cpp(data):
    """The built-in copy of both message blocks, as a C++ source file."""
    english, english_lines = message_block(os.path.join(data, "messages_en.txt"))
    finnish, finnish_lines = message_block(os.path.join(data, "messages_fi.txt"))
    if len(english_lines) != len(finnish_lines):
        raise Refusal("the message blocks differ in length")
    out = ["// Written by tools/settings/write_settings.py --messages-cpp from data/settings;",
           "// not to be edited by hand.",
           '#include "ui/built_in_messages.h"', "", "namespace kv::ui {", "", "namespace {", ""]
    for name, lines in (("English", english_lines), ("Finnish", finnish_lines)):
        out.append("const char* const %s_Messages[] = {" % name)
        out.extend("    %s," % cpp_string(t) for t in lines)
        out.append("};")
        out.append("")
    out += ["}  // namespace", "",
            "const Message_Copy& Built_In_Message_Copy() {",
            "    static const Message_Copy copy{%d, English_Messages, Finnish_Messages};" % len(english_lines),
            "    return copy;", "}", "", "}  // namespace kv::ui", ""]
    return "\n".join(out).encode("ascii")


def write_whole(path, content):
    temporary = path + ".tmp"
    with open(temporary, "wb") as f:
        f.write(content)
    os.replace(temporary, path)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes the settings file Kavrel.mph.")
    parser.add_argument("--data", required=True, help="the folder data/settings")
    parser.add_argument("--output", help="the file to write")
    parser.add_argument("--messages-cpp", help="write the built-in copy of the messages (C++) instead")
    source = parser.add_mutually_exclusive_group()
    source.add_argument("--wordnet", help="the folder of WordNet's database files")
    source.add_argument("--synonyms", help="a file of ready synonym lines (UTF-8)")
    args = parser.parse_args(argv)
    if args.messages_cpp:
        try:
            write_whole(args.messages_cpp, messages_cpp(args.data))
        except Refusal as e:
            print("built-in messages not written: %s" % e, file=sys.stderr)
            return 1
        return 0
    if not args.output or not (args.wordnet or args.synonyms):
        parser.error("--output and one of --wordnet, --synonyms are needed")
    try:
        content, notes = build(args)
    except Refusal as e:
        print("Kavrel.mph not written: %s" % e, file=sys.stderr)
        return 1
    for note in notes:
        print("Kavrel.mph: %s" % note)
    write_whole(args.output, content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
