// Shared by the word-form tests: the forms of a word, and an engine with the
// program's own tables when the build has written them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "english_finnish/finnish_word_forms.h"
#include "lexicon/lexicon.h"
#include "support/fake_host.h"

namespace kv::test {

// What one call of the builder gives: the word as the slot holds it after
// the call, the cut, the rows and the forms of rows 1 to 9 ("" for an
// empty row).
struct Forms {
    std::string word;
    long cut = 0;
    std::vector<std::string> rows;   // index 0 unused
    std::vector<std::string> forms;  // index 0 unused
};

inline Forms Build(Engine& E, const std::string& word, long kind = Nominal_Word) {
    if (E.Output_Index < 1) E.Output_Index = 1;
    E.slot(E.Output_Index) = word;
    Make_Finnish_Case_Forms(E, kind, E.slot(E.Output_Index));
    Forms f;
    f.word = E.slot(E.Output_Index);
    f.cut = E.Case_Form_Cut;
    f.rows.push_back("");
    f.forms.push_back("");
    for (long r = 1; r <= 9; ++r) {
        f.rows.push_back(E.Case_Form_Table[r]);
        f.forms.push_back(E.Case_Form_Table[r].empty() ? "" : Case_Form(E, f.word, r));
    }
    return f;
}

// An engine that has read the program's settings file (tests skip without it).
class Program_Tables : public ::testing::Test {
protected:
    Fake_Host host;
    Engine E{host};

    void SetUp() override {
        const char* folder = std::getenv("KAVREL_DATA_DIR");
        if (!folder || !std::filesystem::exists(std::filesystem::path(folder) / "Kavrel.mph"))
            GTEST_SKIP() << "the build has not written Kavrel.mph";
        E.Data_Folder = folder;
        Load_Language_Tables(E);
    }
};

}  // namespace kv::test
