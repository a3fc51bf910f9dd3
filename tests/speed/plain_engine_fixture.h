// A lexicon test with a second engine on the same data folder, for the tests
// that compare a kept or indexed path with the plain one: `plain` has the
// switch named by `Off` turned off (a member pointer to one of the engine's
// bool switches, such as &Engine::Kept_Look_Misses_On, which may stand in
// one of the state structures the engine is made of).
#pragma once

#include "lexicon/lexicon_fixture.h"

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
};

}  // namespace kv::test
