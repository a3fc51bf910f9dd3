// A test suite that runs on the real data files of KAVREL_DATA_DIR: one
// engine loaded for the whole suite, every test skipped when the files are
// not there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "lexicon/lexicon.h"
#include "support/fake_host.h"
#include "support/translate.h"

namespace kv::test {

template <class Suite>
struct Real_Data_Test : ::testing::Test {
    static inline Fake_Host* host = nullptr;
    static inline Engine* E = nullptr;

    static void SetUpTestSuite() {
        const char* dir = std::getenv("KAVREL_DATA_DIR");
        if (!dir) return;
        const std::filesystem::path folder(dir);
        for (const char* name : {"Finnish.db", "English.db", "finnish.wds", "English.wds", "Kavrel.mph"})
            if (!std::filesystem::exists(folder / name)) return;
        host = new Fake_Host;
        E = new Engine(*host);
        E->Data_Folder = folder;
        Load_Program_Data(*E);
    }
    static void TearDownTestSuite() {
        delete E;
        delete host;
        E = nullptr;
        host = nullptr;
    }
    void SetUp() override {
        if (!E) GTEST_SKIP() << "the data files are not in KAVREL_DATA_DIR";
    }
    static std::string Go(const std::string& text, bool english_to_finnish = false) {
        return Translate(*E, *host, text, english_to_finnish);
    }
};

}  // namespace kv::test
