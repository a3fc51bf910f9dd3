// A lexicon test with a second engine on the same data folder, for the tests
// that compare a kept or indexed path with the plain one: `plain` has the
// switch named by `Off` turned off (a member pointer to one of the engine's
// bool switches, such as &Engine::Kept_Look_Misses_On, which may stand in
// one of the state structures the engine is made of).
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/lexicon_fixture.h"
#include "support/sentence.h"

namespace kv::test {

template <auto Off>
struct Plain_Engine_Test : Lexicon_Test {
    // The engine that keeps nothing, on the same data folder.
    Fake_Host plain_host;
    Engine plain{plain_host};

    void SetUp() override {
        Lexicon_Test::SetUp();
        plain.Data_Folder = folder;
        plain.*Off = false;
    }
    void TearDown() override {
        plain.Target_Word_List.Close();
        Lexicon_Test::TearDown();
    }
    // The Finnish dictionary of `lines` (sorted here), with a one-line
    // English one, loaded into both engines for Finnish to English.
    void Load_Finnish_Dictionary(std::vector<std::string> lines) {
        std::sort(lines.begin(), lines.end());
        Write("Finnish.db", Crlf_Lines(lines));
        Write("English.db", Crlf_Lines({"house;1:1"}));
        Write("finnish.wds", Crlf_Lines({"talo"}));
        for (Engine* e : {&E, &plain}) {
            Load_Dictionaries(*e);
            e->Tables_Loaded = 1;
            Open_Direction(*e, folder, "KAVREL_SE", "English.wds");
        }
    }
};

}  // namespace kv::test
