// A small lexicon for the look-up stage's tests, written by the tests, and a
// sentence in the making: the tokens of a sentence, the words before the
// current one already given their slots and class codes.
#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "lexicon/lexicon_fixture.h"
#include "lookup/lookup.h"
#include "support/sentence.h"

namespace kv::test {

// The Finnish headwords of the fixture, with their English translations.
inline std::vector<Entry> Finnish_Entries() {
    return {
        {"hallussa", {{5, "to have in hand"}}},
        {"hallussa kaikki", {{8, "in possession of all"}}},
        {"iso", {{5, "big"}}},
        {"iso talo", {{1, "mansion"}}},
        {"jos", {{8, "if"}}},
        {"j\xE4lkeen", {{9, "after"}}},
        {"kiitos", {{8, "thanks"}}},
        {"kiitos oikein paljon", {{8, "thank you very much"}}},
        {"kiitos paljon", {{8, "thanks a lot"}}},
        {"kirja", {{1, "book"}}},
        {"kirjoittaa", {{3, "write"}}},
        {"koira", {{1, "dog"}}},
        {"laulaa", {{3, "sing"}}},
        {"laulaa kuorossa", {{3, "sing in a choir"}}},
        {"laulava", {{5, "singing"}}},
        {"maksaa", {{3, "pay"}}},
        {"ostaa", {{3, "buy"}}},
        {"pelata", {{3, "play"}}},
        {"puhua", {{3, "speak"}}},
        {"suomalainen", {{5, "Finnish"}}},
        {"sy\xF6tt\xE4\xE4", {{3, "feed"}}},
        {"talo", {{1, "house"}}},
        {"tanssia", {{3, "dance"}}},
        {"tehd\xE4", {{3, "do"}}},
        {"vesi", {{1, "water"}}},
    };
}

// The English headwords of the fixture, with their Finnish translations.
inline std::vector<Entry> English_Entries() {
    return {
        {"bark", {{1, "kaarna"}, {3, "haukkua"}}},
        {"big", {{5, "iso"}}},
        {"dog", {{1, "koira"}}},
        {"door", {{1, "ovi"}}},
        {"go", {{3, "menn\xE4"}}},
        {"hello", {{8, "hei"}}},
        {"house", {{1, "talo"}}},
        {"john", {{2, "Jussi"}}},
        {"know", {{3, "tiet\xE4\xE4"}}},
        {"open", {{5, "avoin"}, {3, "avata"}}},
        {"player", {{1, "pelaaja"}}},
        {"players", {{1, "pelaajat"}}},
        {"sing", {{3, "laulaa"}}},
        {"swim", {{3, "uida"}}},
        {"swimming", {{1, "uiminen"}}},
        {"table", {{1, "p\xF6yt\xE4"}}},
    };
}

// The words of a sentence with a blank after each but the last, which has
// `end` after it.
inline std::vector<std::string> W(const std::string& words, const std::string& end = ".") { return Words(words, end); }

struct Outcome {
    bool found;
    std::string slot;  // the slot at Output_Index ("" when not found)
    long word_class;
    long source_moves;  // Source_Index after less before
    long output_moves;  // Output_Index after less before
};

// One row of a table of cases: the sentence, the current word, the codes
// (and, when given, the slots) of the words before it, and what the stage
// leaves: the new slot and its class, and how far Source_Index moved.
struct Case {
    std::vector<std::string> tokens;
    int n;
    std::string codes;
    const char* slot;  // nullptr: not found
    long word_class;
    long source_moves;
    std::vector<std::string> slots = {};
};

struct Lookup_Test : Lexicon_Test {
    void SetUp() override {
        Lexicon_Test::SetUp();
        Write_Dictionary("Finnish.db", "English.wds", Finnish_Entries());
        Write_Dictionary("English.db", "finnish.wds", English_Entries());
        Load_Dictionaries(E);
        E.Tables_Loaded = 1;  // no settings file here
        Finnish_Source();
    }

    void Direction(const char* marker, const char* word_list) {
        Open_Direction(E, folder, marker, word_list);
        E.Finnish_Postpositions = " j\xE4lkeen alla ";
        E.English_Female_Names = " mary anna ";
        E.English_Male_Names = " john peter ";
    }
    void Finnish_Source() { Direction("KAVREL_SE", "English.wds"); }
    void English_Source() { Direction("KAVREL_ES", "finnish.wds"); }

    // A new sentence of these tokens (words at odd indices), with the word
    // `n` (from 1) current; the words before it are in their slots as written
    // (each slot as `slots` gives it, when given) with the codes `codes`.
    void Sentence(const std::vector<std::string>& tokens, int n = 1, const std::string& codes = "",
                  const std::vector<std::string>& slots = {}) {
        Reset_Sentence_State(E);
        Place_Sentence(E, tokens, n);
        for (size_t k = 0; k < slots.size(); ++k) E.slot(2 * static_cast<long>(k) + 1) = slots[k];
        E.Class_Codes = codes;
        E.Previous_Word_Class = codes.size() >= 2 ? std::stol(codes.substr(codes.size() - 2)) : 0;
        // The sense choice by context is tested on its own.
        E.Sense_Choice_Word = LCase(E.token(E.Source_Index));
    }

    // Runs the stage for the current word as the driver calls it.
    Outcome Run() {
        Reset_Word_State(E);
        const long si = E.Source_Index;
        const long oi = E.Output_Index;
        E.Current_Source_Token = E.token(E.Source_Index);
        E.Slot_Before_Look_Up = E.Output_Index;
        E.Found_Flag = 0;
        E.Current_Word = LCase(E.token(E.Source_Index));
        Look_Up_Current_Word(E);
        Outcome o{E.Found_Flag > 0, "", E.Word_Class, E.Source_Index - si, E.Output_Index - oi};
        if (o.found) o.slot = E.Output_Slots.Get_Or(E.Output_Index, "?");
        return o;
    }

    // Runs one row of a table and checks what the stage left.
    Outcome Expect(const Case& c) {
        Sentence(c.tokens, c.n, c.codes, c.slots);
        const Outcome o = Run();
        const std::string word = c.tokens[static_cast<size_t>(2 * c.n - 2)];
        EXPECT_EQ(o.found, c.slot != nullptr) << word;
        if (c.slot && o.found) {
            EXPECT_EQ(o.slot, c.slot) << word;
            EXPECT_EQ(o.word_class, c.word_class) << word;
        }
        EXPECT_EQ(o.source_moves, c.source_moves) << word;
        return o;
    }
};


}  // namespace kv::test
