// The small lexicon of the look-up tests with the words and phrases that the
// special-token handlers and the name phrases look up, and a sentence in the
// making with word n current.
#pragma once

#include <string>
#include <vector>

#include "lookup/lookup_fixture.h"
#include "lookup/token_handlers.h"

namespace kv::test {

struct Handlers_Test : Lookup_Test {
    void SetUp() override {
        Lookup_Test::SetUp();
        auto fi = Finnish_Entries();
        for (Entry e : std::vector<Entry>{
                 {"kissa", {{1, "cat"}}},
                 {"raha", {{1, "money"}}},
                 {"kukka", {{1, "flower"}}},
                 {"kysymys", {{1, "question"}}},
                 {"lupa", {{1, "permission"}}},
                 {"kisa", {{1, "contest"}}},
                 {"kisat", {{1, "games"}}},
                 {"tapaaminen", {{1, "meeting"}}},
                 {"on odotettava", {{8, "is to be expected"}}},
                 {"professori", {{1, "professor"}}},
                 {"kello", {{1, "clock"}}},
             })
            fi.push_back(e);
        Sort_Entries(fi);
        Write_Dictionary("Finnish.db", "English.wds", fi);
        auto en = English_Entries();
        for (Entry e : std::vector<Entry>{
                 {"above # law", {{8, "lain yl\xE4puolella"}}},
                 {"above the law", {{8, "lain yl\xE4puolella (sellaisenaan)"}}},
                 {"big dog", {{1, "iso koira"}}},
                 {"big dogs bark", {{8, "isot koirat haukkuvat"}}},
                 {"turn off", {{3, "sammuttaa"}}},
                 {"put on", {{3, "pukea"}}},
             })
            en.push_back(e);
        Sort_Entries(en);
        Write_Dictionary("English.db", "finnish.wds", en);
        Load_Dictionaries(E);
        Finnish_Source();
        E.Preposition_Columns = " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
    }

    // The sentence of `tokens` with word n current, as the look-up stage has
    // it when it calls a handler: the words before in their slots, nothing
    // found yet for the current word.
    void At(const std::vector<std::string>& tokens, int n = 1, const std::string& codes = "",
            const std::vector<std::string>& slots = {}) {
        Sentence(tokens, n, codes, slots);
        Reset_Word_State(E);
        E.Current_Source_Token = E.token(E.Source_Index);
        E.Current_Word_As_Written = E.token(E.Source_Index);
        E.Current_Word = LCase(E.Current_Word_As_Written);
        E.Found_Flag = 0;
        E.Rule_Fired_Flag = 0;
    }
    std::string Now() { return E.Output_Slots.Get_Or(E.Output_Index, "?"); }
};

}  // namespace kv::test
