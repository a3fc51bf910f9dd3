"""Tests of the settings-file writer and of the settings file that the build writes.

The file is read back here the way the program's readers read it: the table
section line by line with the running key, block by block up to each end line;
the synonym section from the line after the last table line; the message and
help blocks after the "zzzzz" line.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_DIR = os.environ.get("KAVREL_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
WRITER = os.environ.get("KAVREL_SETTINGS_WRITER",
                        os.path.join(SOURCE_DIR, "tools", "settings", "write_settings.py"))
DATA_DIR = os.environ.get("KAVREL_DATA_DIR", os.path.join(SOURCE_DIR, "build", "kavrel"))

KEY_LOWEST, KEY_HIGHEST = 1, 9

# Message numbers that the program shows.
USED_MESSAGES = [1, 2, 12, 17, 18, 19, 20, 21, 24, 70, 71, 77, 78, 79, 80, 82, 83, 123, 124, 125, 195,
                 410, 414] + list(range(435, 444))


# ---------------------------------------------------------------------------
# A reader of the file, after the layout


class SettingsFile:
    def __init__(self, data):
        self.data = data
        self.lines = []  # (byte position from 1, stored bytes)
        position = 1
        for raw in data.split(b"\r\n")[:-1]:
            self.lines.append((position, raw))
            position += len(raw) + 2
        self._read_tables()
        self._read_texts()

    def _read_tables(self):
        key_index = 0
        i = 0

        def next_plain():
            nonlocal key_index, i
            _, stored = self.lines[i]
            i += 1
            out = bytearray()
            for code in stored:
                key = KEY_LOWEST + key_index % (KEY_HIGHEST - KEY_LOWEST + 1)
                if code >= key:
                    out.append(code - key)
                key_index += 1
            return out.decode("cp1252")

        self.header = [next_plain(), next_plain()]
        self.blocks = {}
        self.passed_over = {}
        for number in range(1, 25):
            end = "**" if number == 1 else "***"
            block = []
            while True:
                line = next_plain()
                block.append(line)
                if line.startswith(end):
                    break
            self.blocks[number] = block
            self.passed_over[number] = next_plain()
        block = []
        while True:
            stored = self.lines[i][1]
            line = next_plain()
            block.append(line)
            if stored.startswith(b"xxxxx"):
                break
        self.blocks[25] = block
        self.synonyms_position = self.lines[i][0]
        self.synonyms_index = i

    def _read_texts(self):
        i = self.synonyms_index
        self.synonym_lines = []
        while not self.lines[i][1].startswith(b"zzzzz"):
            self.synonym_lines.append(self.lines[i][1].decode("cp1252"))
            i += 1
        i += 1
        self.message_blocks = []
        self.help_blocks = []
        for blocks in (self.message_blocks, self.message_blocks, self.help_blocks, self.help_blocks):
            block = []
            while i < len(self.lines):
                text = self.lines[i][1].decode("cp1252")
                i += 1
                block.append(text)
                if text.startswith("xxxxx"):
                    break
            blocks.append(block)
        self.rest = self.lines[i:]

    def messages(self, language):
        """Message n is element n; element 0 is not used."""
        return [""] + self.message_blocks[0 if language == "en" else 1]

    def help_text(self, language):
        block = self.help_blocks[0 if language == "en" else 1]
        return "".join(line + "\r\n" for line in block if not line.startswith("xxxxx"))

    def synonym(self, word):
        """The dictionary window's search: from the remembered position on."""
        start = self.data[self.synonyms_position - 1:]
        key = (word.lower().strip() + " (").encode("cp1252")
        for line in start.split(b"\r\n"):
            if line.startswith(b"zzzzz"):
                return ""
            if line.startswith(key):
                return line.decode("cp1252")
        return ""


# ---------------------------------------------------------------------------
# Small sources for the writer


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for line in lines:
            f.write(line + "\n")


class SmallSources:
    """A data/settings folder of a few lines, changed per test."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="kavrel-settings-")
        self.data = os.path.join(self.dir, "settings")
        self.output = os.path.join(self.dir, "Kavrel.mph")
        self.synonyms = os.path.join(self.dir, "synonyms.txt")
        write(os.path.join(self.data, "messages_en.txt"), ["# English", "1 File", "2 Edit", "20 -", "443 Clear"])
        write(os.path.join(self.data, "messages_fi.txt"), ["# Finnish", "1 Tiedosto", "2 Muokkaa", "20 -",
                                                           "443 Tyhjennä"])
        write(os.path.join(self.data, "help_en.txt"), ["HELP", "", "Press Ctrl+T to translate."])
        write(os.path.join(self.data, "help_fi.txt"), ["OHJE", "", "Käännä painamalla Ctrl+T."])
        tables = os.path.join(self.data, "tables")
        write(os.path.join(tables, "block_01.txt"),
              ["#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#", "", "#a#b#c#d#e#f#g#h#i#"])
        write(os.path.join(tables, "block_03.txt"), ["/puhua#puhu#puhui#puhuisi#puhunut#puhuneet#puhuttiin#"])
        write(os.path.join(tables, "block_05.txt"), ["*go#went,gone%", "*get#got,got%*get#got,gotten%"])
        write(os.path.join(tables, "block_06.txt"), [" kanssa jälkeen ", " yli "])
        write(os.path.join(tables, "block_07.txt"), [" alo/ ilo/", "talo/"])
        write(os.path.join(tables, "block_08.txt"), ["koira/kissa/"])
        write(os.path.join(tables, "block_09.txt"), ["/kse#s/", "/nen#s/"])
        write(os.path.join(tables, "block_19.txt"), ["/ata#aa/"])
        write(self.synonyms, ["dog (synonyms as a noun: domestic dog)", "good (antonyms: bad)"])

    def table(self, number, lines):
        write(os.path.join(self.data, "tables", "block_%02d.txt" % number), lines)

    def run(self):
        return subprocess.run([sys.executable, WRITER, "--data", self.data, "--synonyms", self.synonyms,
                               "--output", self.output], capture_output=True, text=True)

    def read(self):
        with open(self.output, "rb") as f:
            return SettingsFile(f.read())

    def close(self):
        shutil.rmtree(self.dir)


class WriterRefusals(unittest.TestCase):
    """Every source line that the layout forbids stops the writer with a message
    naming the file and the line, and no file is written."""

    def setUp(self):
        self.sources = SmallSources()
        self.addCleanup(self.sources.close)

    def refused(self, expected_where, expected_reason):
        result = self.sources.run()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn(expected_where, result.stderr)
        self.assertIn(expected_reason, result.stderr)
        self.assertFalse(os.path.exists(self.sources.output))

    def test_the_small_sources_are_accepted(self):
        result = self.sources.run()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_refusals(self):
        s = self.sources
        long_block_1 = ["#a#b#c#d#e#f#g#h#i#"] * 1950
        cases = [
            ("message beginning xxxxx", lambda: write(os.path.join(s.data, "messages_en.txt"),
                                                      ["1 File", "2 xxxxx marks"]),
             "messages_en.txt line 2", "may not begin with \"xxxxx\""),
            ("table line beginning zzzzz", lambda: s.table(4, ["note", "zzzzz"]),
             "block_04.txt line 2", "may not begin with \"zzzzz\""),
            ("synonym line beginning zzzzz", lambda: write(s.synonyms, ["good (antonyms: bad)", "zzzzz (x)"]),
             "synonyms.txt line 2", "\"zzzzz\""),
            ("block 1 overflowing its 1950 rows", lambda: s.table(1, long_block_1),
             "block_01.txt line 1950", "overflows its rows"),
            ("block 2 overflowing its 1050 rows", lambda: s.table(2, long_block_1[:1050]),
             "block_02.txt line 1050", "overflows its rows"),
            ("short endings beyond entry 1710", lambda: s.table(7, ["abcd/" * 1711]),
             "block_07.txt", "overflows"),
            ("short ending of the wrong width", lambda: s.table(7, ["talo/", "abc/abc/"]),
             "block_07.txt line 2", "not 5 characters wide"),
            ("long ending of the wrong width", lambda: s.table(8, ["koira/", "kala/"]),
             "block_08.txt line 2", "not 6 characters wide"),
            ("long ending shorter than five letters", lambda: s.table(8, ["koira/", " kala/"]),
             "block_08.txt line 2", "five-letter ending"),
            ("character outside the code page", lambda: write(os.path.join(s.data, "help_fi.txt"),
                                                              ["Łódź"]),
             "help_fi.txt line 1", "not in the Windows-1252 code page"),
            ("table character that cannot be scrambled", lambda: s.table(6, [" yli ", " ÿ "]),
             "block_06.txt line 2", "cannot be scrambled"),
            ("table line that would end its block", lambda: s.table(5, ["*go#went,gone%", "***"]),
             "block_05.txt line 2", "would end the block"),
            ("irregular verb not in record form", lambda: s.table(5, ["*go#went,gone%", "*be#was%"]),
             "block_05.txt line 2", "records"),
            ("paradigm row without nine forms", lambda: s.table(1, ["#a#b#c#"]),
             "block_01.txt line 1", "nine forms"),
            ("stem rule without its replacement", lambda: s.table(10, ["/kse#s/abc/"]),
             "block_10.txt line 1", "stem rule"),
            ("message in one language only", lambda: write(os.path.join(s.data, "messages_fi.txt"),
                                                           ["1 Tiedosto", "20 -", "443 Tyhjennä"]),
             "messages_en.txt", "message 2 has no Finnish text"),
            ("message number out of range", lambda: write(os.path.join(s.data, "messages_en.txt"),
                                                          ["1501 Too far"]),
             "messages_en.txt line 1", "outside 1 to 1500"),
            ("message line without a number", lambda: write(os.path.join(s.data, "messages_en.txt"),
                                                            ["File"]),
             "messages_en.txt line 1", "its number"),
            ("synonym headword in capitals", lambda: write(s.synonyms, ["Good (antonyms: bad)"]),
             "synonyms.txt line 1", "lower case"),
        ]
        for name, spoil, where, reason in cases:
            with self.subTest(name):
                self.sources.close()
                self.sources.__init__()
                spoil()
                self.refused(where, reason)

    def test_a_source_that_is_not_utf8_is_refused(self):
        with open(os.path.join(self.sources.data, "messages_fi.txt"), "wb") as f:
            f.write(b"1 Tiedosto\n2 Muokk\xe4\xe4\n")
        self.refused("messages_fi.txt line 2", "not valid UTF-8")


class WrittenLayout(unittest.TestCase):
    """The writer's file, read back as the program reads it, holds what the sources hold."""

    @classmethod
    def setUpClass(cls):
        cls.sources = SmallSources()
        result = cls.sources.run()
        assert result.returncode == 0, result.stderr
        with open(cls.sources.output, "rb") as f:
            cls.data = f.read()
        cls.file = SettingsFile(cls.data)

    @classmethod
    def tearDownClass(cls):
        cls.sources.close()

    def test_every_line_ends_with_cr_lf(self):
        self.assertTrue(self.data.endswith(b"\r\n"))
        self.assertEqual(self.data.count(b"\n"), self.data.count(b"\r\n"))
        self.assertEqual(self.data.count(b"\r"), self.data.count(b"\r\n"))

    def test_table_blocks_hold_their_source_lines_and_end_lines(self):
        blocks = self.file.blocks
        self.assertEqual(blocks[1], ["#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#", "",
                                     "#a#b#c#d#e#f#g#h#i#", "**"])
        self.assertEqual(blocks[3], ["/puhua#puhu#puhui#puhuisi#puhunut#puhuneet#puhuttiin#", "***"])
        self.assertEqual(blocks[5], ["*go#went,gone%", "*get#got,got%*get#got,gotten%", "***"])
        self.assertEqual(blocks[6], [" kanssa jälkeen ", " yli ", "***"])
        self.assertEqual(blocks[9], ["/kse#s/", "/nen#s/", "***"])
        self.assertEqual(blocks[19], ["/ata#aa/", "***"])
        # Blocks without a source hold their end line only.
        for number in (2, 4, 10, 18, 20, 24):
            self.assertEqual(blocks[number], ["***"], number)
        self.assertEqual(len(blocks[25]), 1)

    def test_short_endings_with_the_end_line_are_entries_1_to_1711(self):
        joined = "".join(self.file.blocks[7])
        self.assertTrue(joined.startswith(" alo/ ilo/talo/"))
        self.assertEqual(len(joined), 1711 * 5)
        entries = [joined[k:k + 5] for k in range(0, len(joined), 5)]
        self.assertTrue(all(e.endswith("/") for e in entries))
        # The four endings that the reader appends are then entries 1712 to 1715.
        appended = joined + "unta/uste/unti/ulli/"
        self.assertEqual(appended.index("unta/") // 5 + 1, 1712)
        self.assertEqual("".join(self.file.blocks[8]), "koira/kissa/*****/")

    def test_the_last_table_line_is_stored_unscrambled_and_the_synonyms_follow(self):
        position, stored = self.file.lines[self.file.synonyms_index - 1]
        self.assertTrue(stored.startswith(b"xxxxx"))
        self.assertEqual(self.data[self.file.synonyms_position - 1:].split(b"\r\n")[0],
                         b"dog (synonyms as a noun: domestic dog)")
        self.assertEqual(self.file.synonym("good"), "good (antonyms: bad)")
        self.assertEqual(self.file.synonym("Dog "), "dog (synonyms as a noun: domestic dog)")
        self.assertEqual(self.file.synonym("cat"), "")

    def test_no_stored_table_line_before_the_synonyms_begins_with_a_marker(self):
        for _, stored in self.file.lines[: self.file.synonyms_index - 1]:
            self.assertFalse(stored.startswith(b"zzzzz") or stored.startswith(b"xxxxx"), stored)

    def test_the_key_runs_across_lines_and_line_ends_do_not_count(self):
        # The first character takes the lowest key; an empty line does not advance it.
        first = self.file.lines[0][1]
        self.assertEqual(first[0] - ord(self.file.header[0][0]), KEY_LOWEST)
        plain = "".join(self.file.header) + "".join(self.file.blocks[1])
        stored = b"".join(s for _, s in self.file.lines[:2 + len(self.file.blocks[1])])
        keys = [s - ord(p.encode("cp1252")) for s, p in zip(stored, plain)]
        expected = [KEY_LOWEST + k % (KEY_HIGHEST - KEY_LOWEST + 1) for k in range(len(keys))]
        self.assertEqual(keys, expected)

    def test_message_n_is_line_n_of_its_block(self):
        english, finnish = self.file.messages("en"), self.file.messages("fi")
        self.assertEqual(len(english), 443 + 2)  # element 0, 443 messages, the end line
        self.assertEqual(len(finnish), len(english))
        self.assertEqual((english[1], english[2], english[3], english[20], english[443]),
                         ("File", "Edit", "", "-", "Clear"))
        self.assertEqual((finnish[1], finnish[443]), ("Tiedosto", "Tyhjennä"))
        self.assertTrue(english[444].startswith("xxxxx") and finnish[444].startswith("xxxxx"))
        self.assertIn("Tyhjenn\xe4".encode("cp1252"), self.data)

    def test_both_help_texts_are_complete(self):
        self.assertEqual(self.file.help_text("en"), "HELP\r\n\r\nPress Ctrl+T to translate.\r\n")
        self.assertEqual(self.file.help_text("fi"), "OHJE\r\n\r\nKäännä painamalla Ctrl+T.\r\n")
        self.assertTrue(self.file.help_blocks[1][-1].startswith("xxxxx"))
        self.assertEqual(self.file.rest, [])


@unittest.skipUnless(os.path.exists(os.path.join(DATA_DIR, "Kavrel.mph")), "the build has not written Kavrel.mph")
class BuiltSettingsFile(unittest.TestCase):
    """The settings file that the build writes from data/settings."""

    @classmethod
    def setUpClass(cls):
        with open(os.path.join(DATA_DIR, "Kavrel.mph"), "rb") as f:
            cls.file = SettingsFile(f.read())

    def test_every_message_the_program_uses_has_a_text_in_both_languages(self):
        english, finnish = self.file.messages("en"), self.file.messages("fi")
        self.assertGreaterEqual(len(english) - 2, 443)
        self.assertEqual(len(english), len(finnish))
        for n in USED_MESSAGES:
            with self.subTest(n):
                self.assertTrue(english[n].strip() and finnish[n].strip())
                self.assertFalse(english[n].startswith("xxxxx") or finnish[n].startswith("xxxxx"))
        unused = [n for n in range(1, 444) if n not in USED_MESSAGES]
        self.assertEqual([n for n in unused if english[n] or finnish[n]], [])
        self.assertEqual((english[439], finnish[439]), ("Translate", "Käännä"))
        self.assertEqual((english[410], english[414], finnish[410], finnish[414]),
                         ("Finnish", "English", "Suomi", "Englanti"))

    def test_help_texts_cover_every_subject_in_both_languages(self):
        subjects = ["Ctrl+T", "Ctrl+K", "Ctrl+D", "Ctrl+E", "Ctrl+F", "Ctrl+O", "Esc", "Ctrl+X", "Ctrl+C",
                    "Ctrl+A", "In English", "Suomeksi", "(n)", "(v)", "(a)", "Finnish.oma", "English.oma",
                    "Finnish.db", "English.db", "English.wds", "finnish.wds", "Kavrel.mph", "FreeDict",
                    "CC BY-SA 3.0", "WordNet 3.0 Copyright 2006 by Princeton University"]
        for language, own in (("en", ["HOW TO TRANSLATE", "DICTIONARY WINDOW", "USER DATABASE",
                                      "FIND AND REPLACE", "STOPPING A TRANSLATION", "KEYBOARD SHORTCUTS",
                                      "Synonyms and antonyms"]),
                              ("fi", ["NÄIN KÄÄNNÄT", "SANAKIRJAIKKUNA", "OMAT SANAT", "ETSI JA KORVAA",
                                      "KÄÄNNÖKSEN KESKEYTTÄMINEN", "PIKANÄPPÄIMET",
                                      "Synonyymit ja antonyymit"])):
            text = self.file.help_text(language)
            for subject in subjects + own:
                with self.subTest(language=language, subject=subject):
                    self.assertIn(subject, text)
        self.assertTrue(self.file.help_blocks[1][-1].startswith("xxxxx"))

    def test_synonym_lines(self):
        good = self.file.synonym("good")
        self.assertTrue(good.startswith("good (synonyms as an adjective: "), good)
        self.assertIn("antonyms: bad", good)
        self.assertIn("as a noun: goodness", good)
        self.assertTrue(self.file.synonym("ice cream").startswith("ice cream ("))
        self.assertEqual(self.file.synonym("zzzz"), "")
        heads = [line.split(" (", 1)[0] for line in self.file.synonym_lines]
        self.assertEqual(len(heads), len(set(heads)))
        self.assertGreater(len(heads), 100000)
        self.assertTrue(all(h == h.lower() for h in heads))

    def test_table_blocks(self):
        blocks = self.file.blocks
        self.assertLessEqual(len(blocks[1]), 1950)
        self.assertLessEqual(len(blocks[2]), 1050)
        self.assertEqual(len("".join(blocks[7])), 1711 * 5)
        self.assertEqual(len("".join(blocks[8])) % 6, 0)
        self.assertLessEqual(len("".join(blocks[8])) // 6, 1050)
        verbs = "".join(blocks[5])
        for record in ("*go#went,gone%", "*be#was,been%", "*be#were,been%", "*get#got,got%",
                       "*get#got,gotten%", "*dream#dreamed,dreamed%", "*dream#dreamt,dreamt%",
                       "*understand#understood,understood%"):
            self.assertIn(record, verbs)
        # The reader appends its own records after the block; none of its verbs stand in the block,
        # where they would come first and win.
        for verb in ("abide", "fit", "knit", "mow", "prove", "wed", "wet"):
            self.assertNotIn("*" + verb + "#", verbs)
        postpositions = "".join(blocks[6])
        for word in ("aikana", "jälkeen", "kautta", "vieressä", "ympärillä"):
            self.assertIn(" " + word + " ", postpositions)
        # Words that the postposition rules translate themselves stay out of the list.
        for word in ("kanssa", "edessä", "päällä", "vastaan", "lisäksi"):
            self.assertNotIn(" " + word + " ", postpositions)


class NameLists(unittest.TestCase):
    """The four lists of given names, of the sizes the program expects (the English male names with
    the short forms "tom", "jack", "ken" and the like, which Finnish text inflects: "Tomille", "Jackille")."""

    def read(self, name):
        path = os.path.join(SOURCE_DIR, "data", "names", name + ".txt")
        with open(path, encoding="utf-8") as f:
            return f.read().split("\n")[:-1]

    def test_sizes_and_form(self):
        for name, size in (("finnish_male", 531), ("finnish_female", 602), ("english_female", 891),
                           ("english_male", 277)):
            with self.subTest(name):
                names = self.read(name)
                self.assertEqual(len(names), size)
                self.assertEqual(len(set(names)), size)
                for n in names:
                    self.assertTrue(n and n == n.lower() and " " not in n, n)
                    n.encode("cp1252")

    def test_kinds(self):
        self.assertEqual(self.read("finnish_female")[-4:], ["woman", "girl", "mother", "grandmother"])
        male = self.read("finnish_male")
        self.assertEqual(male[:2], ["john", "peter"])
        self.assertIn("niinistö", male[-60:])
        # English names that are everyday English words would keep such words untranslated.
        for word in ("will", "may", "grace", "rose", "mark", "bill", "frank", "dale"):
            self.assertNotIn(word, self.read("english_female") + self.read("english_male"))

    @unittest.skipUnless(os.path.isdir(os.path.join(DATA_DIR, "names")), "the build has not copied the names")
    def test_the_build_copies_them_into_the_program_folder(self):
        for name in ("finnish_male", "finnish_female", "english_female", "english_male"):
            with open(os.path.join(DATA_DIR, "names", name + ".txt"), encoding="utf-8") as f:
                self.assertEqual(f.read().split("\n")[:-1], self.read(name))


if __name__ == "__main__":
    unittest.main()
