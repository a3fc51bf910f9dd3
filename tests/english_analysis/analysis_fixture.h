// A small English-to-Finnish lexicon for the tests of the English source-word
// analysis, an irregular-verb table, and a sentence in the making: the words
// before the current one in their slots with their class codes.
#pragma once

#include <string>
#include <vector>

#include "english_finnish/source_analysis/source_analysis.h"
#include "lookup/lookup_fixture.h"

namespace kv::test {

inline std::vector<Entry> Analysis_Entries() {
    return {
        {"agree", {{3, "sopia"}}},
        {"all", {{8, "kaikki"}}},
        {"apple", {{1, "omena"}}},
        {"art", {{1, "taide"}}},
        {"author", {{1, "kirjailija"}}},
        {"bark", {{1, "kaarna"}, {3, "haukkua"}}},
        {"boy", {{1, "poika"}}},
        {"care", {{1, "hoito"}}},
        {"carry", {{3, "kantaa"}}},
        {"child", {{1, "lapsi"}}},
        {"city", {{1, "kaupunki"}}},
        {"cup", {{1, "kuppi"}}},
        {"do", {{3, "tehd\xE4"}}},
        {"dog", {{1, "koira"}}},
        {"eat", {{3, "sy\xF6" "d\xE4"}}},
        {"elect", {{3, "valita"}}},
        {"find", {{3, "l\xF6yt\xE4\xE4"}}},
        {"form", {{1, "muoto"}}},
        {"free", {{3, "vapauttaa"}}},
        {"glove", {{1, "hansikas"}}},
        {"good", {{5, "hyv\xE4"}}},
        {"happy", {{5, "onnellinen"}}},
        {"house", {{1, "talo"}}},
        {"in house", {{8, "talossa"}}},
        {"knife", {{1, "veitsi"}}},
        {"kung fu", {{1, "kungfu"}}},
        {"large", {{5, "suuri"}}},
        {"make", {{3, "tehd\xE4"}}},
        {"mother-in-law", {{1, "anoppi"}}},
        {"mouse", {{1, "hiiri"}}},
        {"move", {{3, "siirt\xE4\xE4"}}},
        {"open", {{5, "avoin"}, {3, "avata"}}},
        {"organization", {{1, "j\xE4rjest\xF6"}}},
        {"overhear", {{3, "kuulla"}}},
        {"paint", {{1, "maali"}, {3, "maalata"}}},
        {"party", {{1, "puolue"}}},
        {"pop-up window", {{1, "ponnahdusikkuna"}}},
        {"possible", {{5, "mahdollinen"}}},
        {"prove", {{3, "todistaa"}}},
        {"run", {{3, "juosta"}}},
        {"smoker", {{1, "tupakoitsija"}}},
        {"state", {{1, "valtio"}}},
        {"stop", {{3, "pys\xE4hty\xE4"}}},
        {"take # look", {{3, "katsoa"}}},
        {"tall", {{5, "pitk\xE4"}}},
        {"teacher", {{1, "opettaja"}}},
        {"tragic", {{5, "traaginen"}}},
        {"use", {{1, "k\xE4ytt\xF6"}}},
        {"walk", {{3, "k\xE4vell\xE4"}}},
        {"war", {{1, "sota"}}},
        {"wife", {{1, "vaimo"}}},
        {"without", {{9, "ilman"}}},
        {"wolf", {{1, "susi"}}},
        {"woman", {{1, "nainen"}}},
        {"work", {{1, "ty\xF6"}}},
        {"x-ray", {{1, "r\xF6ntgenkuva"}}},
        {"x-ray machine", {{1, "r\xF6ntgenlaite"}}},
        {"year", {{1, "vuosi"}}},
    };
}

// What a procedure left: the newest slot (when found), its class, and how
// far Source_Index and Output_Index moved.
struct Left_Behind {
    bool found;
    std::string slot;
    long word_class;
    long source_moves;
    long output_moves;
};

struct Analysis_Test : Lookup_Test {
    void SetUp() override {
        Lexicon_Test::SetUp();
        Write_Dictionary("Finnish.db", "English.wds", Finnish_Entries());
        Write_Dictionary("English.db", "finnish.wds", Analysis_Entries());
        Load_Dictionaries(E);
        E.Tables_Loaded = 1;
        English_Source();
        E.Irregular_Verbs =
            "*go#went,gone%*do#did,done%*eat#ate,eaten%*mislead#misled,misled%*outgrow#outgrew,outgrown%"
            "*fit#fit,fit%*prove#proved,proven%*overhear#overheard,overheard%*run#ran,run%";
        E.Finnish_Verb_Paradigms[2] = "/tehd\xE4#teke#teki#tekisi#tehnyt#tehneet#tehtiin#";
    }

    // The sentence of `tokens` with word n current, as the look-up stage
    // hands it on: the word lower-cased, the per-word state reset.
    void At(const std::vector<std::string>& tokens, int n = 1, const std::string& codes = "",
            const std::vector<std::string>& slots = {}) {
        Sentence(tokens, n, codes, slots);
        // The driver empties the tokens past the sentence.
        for (long i = E.Source_Count + 1; i <= E.Source_Count + 8; ++i) E.token(i).clear();
        Reset_Word_State(E);
        E.Current_Source_Token = E.token(E.Source_Index);
        E.Current_Word = LCase(E.token(E.Source_Index));
        E.Current_Word_As_Written = E.Current_Source_Token;
        E.Found_Flag = 0;
        si = E.Source_Index;
        oi = E.Output_Index;
    }
    Left_Behind Now() const {
        Left_Behind b{E.Found_Flag > 0, "", E.Word_Class, E.Source_Index - si, E.Output_Index - oi};
        if (b.found) b.slot = E.Output_Slots.Get_Or(E.Output_Index, "?");
        return b;
    }
    long si = 0;
    long oi = 0;
};

}  // namespace kv::test
