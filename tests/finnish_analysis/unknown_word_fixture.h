// A small lexicon of the parts of compounds and derivations, and a sentence
// in the making, for the tests of the analysis of words not in the
// dictionary.
#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "finnish_analysis/finnish_analysis.h"
#include "finnish_analysis/finnish_source_fixture.h"
#include "support/sentence.h"

namespace kv::test {

// The Finnish headwords, in the order of the dictionary (sorted).
inline std::vector<Entry> Finnish_Parts() {
    return {
        {"asia", {{9, "to be a thing"}}},
        {"halli", {{9, "in the hall"}}},
        {"hevonen", {{1, "horse"}}},
        {"ihminen", {{1, "human"}}},
        {"juna", {{1, "train"}}},
        {"kaupunki", {{1, "town"}}},
        {"kello", {{1, "clock"}}},
        {"kirja", {{1, "book"}}},
        {"kirkko", {{1, "church"}}},
        {"kivi", {{1, "stone"}}},
        {"koti", {{9, "his house"}}},
        {"laulaa", {{3, "sing"}}},
        {"matka", {{1, "journey"}}},
        {"mies", {{1, "man"}}},
        {"oikeudet", {{1, "rights"}}},
        {"rakennus", {{1, "building"}}},
        {"ruotsi", {{2, "Sweden"}}},
        {"se", {{8, "it"}}},
        {"sein\xE4", {{1, "wall"}}},
        {"suomalainen", {{5, "Finnish"}}},
        {"takki", {{1, "coat"}}},
        {"talo", {{1, "house"}}},
        {"uutinen", {{1, "news"}}},
        {"vapaa", {{5, "free"}}},
        {"ven\xE4l\xE4inen", {{5, "Russian"}}},
        {"virta", {{1, "current"}}},
        {"ydin", {{1, "nucleus"}}},
        {"yritys", {{1, "company"}}},
    };
}

inline std::vector<Entry> English_Parts() {
    return {
        {"house", {{1, "talo"}}},
        {"kitchen", {{1, "keitti\xF6"}}},
        {"umbrella", {{1, "sateenvarjo"}}},
    };
}

// What the analysis leaves for the word.
struct Unknown_Result {
    bool found = false;
    std::string slot;
    long word_class = 0;
    std::string pending;
    long plural = 0;
    long genitive = 0;
    long slots_added = 0;
    std::string token_after;
};

struct Unknown_Word_Test : Finnish_Source_Test {
    void SetUp() override {
        Lexicon_Test::SetUp();
        Write_Dictionary("Finnish.db", "English.wds", Finnish_Parts());
        Write_Dictionary("English.db", "finnish.wds", English_Parts());
        Load_Written_Dictionaries();
    }

    void English_Source() { Direction("KAVREL_ES", "finnish.wds"); }

    // A new sentence with the word `n` (from 1) current, the words before it
    // in their slots as written.
    void Sentence(const std::string& words, int n = 1) {
        Reset_Sentence_State(E);
        Place_Sentence(E, Words(words), n);
        E.Class_Codes.clear();
        for (int k = 1; k < n; ++k) E.Class_Codes += "01";
    }

    // The analysis of the current word as the driver calls it.
    Unknown_Result Analyse() {
        Reset_Word_State(E);
        E.Found_Flag = 0;
        E.Compound_Analysed_Token = 0;
        const long before = E.Output_Index;
        const std::string token = E.token(E.Source_Index);
        E.Current_Word = LCase(token);
        Analyse_Unknown_Word(E);
        Unknown_Result r;
        r.found = E.Found_Flag > 0;
        r.slots_added = E.Output_Index - before;
        if (r.found) {
            r.slot = E.Output_Slots.Get_Or(E.Output_Index, "?");
            r.genitive = E.Genitive_Flags.Get_Or(E.Output_Index, 0);
        }
        r.word_class = E.Word_Class;
        r.pending = E.Pending_Word;
        r.plural = E.Plural_Flag;
        r.token_after = E.token(E.Source_Index);
        return r;
    }
    Unknown_Result Analyse(const std::string& words, int n = 1) {
        Sentence(words, n);
        return Analyse();
    }
};

}  // namespace kv::test
