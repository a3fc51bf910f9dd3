// A sentence in the making for the shared rule procedures: the tokens, the
// words before the current one in their slots with their codes and marks,
// and the current word's slot; the small lexicon of the look-up tests with a
// few more words.
#pragma once

#include <string>
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "lookup/lookup_fixture.h"

namespace kv::test {

struct Scene : Lookup_Test {
    void SetUp() override {
        Lookup_Test::SetUp();
        auto entries = Finnish_Entries();
        entries.push_back({"kissa", {{1, "cat"}}});
        entries.push_back({"omena", {{1, "apple"}}});
        entries.push_back({"helsinki", {{2, "Helsinki"}}});
        entries.push_back({"edess\xE4", {{9, "ahead"}}});
        Sort_Entries(entries);
        Write_Dictionary("Finnish.db", "English.wds", entries);
        Load_Dictionaries(E);
        Finnish_Source();
        E.Finnish_Postpositions = " j\xE4lkeen alla edess\xE4 ";
        E.Postposition_Phrases = "*in front of*opposing*between*";
    }

    // The sentence `words` (blank-separated, `end` after the last) with word
    // n (from 1) current: the words before it stand in their slots as
    // `before` gives them (their tokens when empty) with the codes `codes`
    // and the marks `marks` from position 1; the current slot holds `slot`.
    void At(const std::string& words, int n, const std::string& codes, const std::vector<std::string>& before,
            const std::string& slot, const std::string& marks = "", const std::string& end = ".") {
        Sentence(W(words, end), n, codes, before);
        Reset_Word_State(E);
        E.Output_Index += 1;
        E.slot(E.Output_Index) = slot;
        E.Current_Word_As_Written = E.token(E.Source_Index);
        E.Current_Source_Token = E.token(E.Source_Index);
        E.Current_Word = LCase(E.Current_Word_As_Written);
        E.Word_Marks.replace(0, marks.size(), marks);
        E.Rule_Fired_Flag = 0;
    }
    long p() const { return E.Output_Index; }
    long j() const { return E.Source_Index; }
    std::string s(long k) { return E.slot(k); }
    std::string marks(long from, long n) const { return E.Word_Marks.substr(static_cast<size_t>(from - 1), static_cast<size_t>(n)); }
};

// After any rule family, Class_Codes holds exactly one code per output word:
// a code for every word up to the current one when the word is finished, for
// every word before it when it is not.
inline ::testing::AssertionResult Codes_In_Step(const Engine& E, bool finished) {
    const long want = finished ? E.Output_Index + 1 : E.Output_Index - 1;
    if (static_cast<long>(E.Class_Codes.size()) == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "codes \"" << E.Class_Codes << "\" at Output_Index " << E.Output_Index
                                         << (finished ? " (finished)" : " (not finished)");
}

}  // namespace kv::test
