// The harness's last guard: what an exception that leaves a run gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "harness/internal_error.h"

namespace kv {
namespace {

// What the guard wrote to its error stream, and the status it gave.
template <class Work>
std::pair<int, std::string> Guarded_Run(Work work) {
    std::FILE* err = std::tmpfile();
    EXPECT_NE(err, nullptr);
    const int status = harness::Exit_Status_Of(work, err);
    std::rewind(err);
    std::string written;
    for (int c; (c = std::fgetc(err)) != EOF;) written.push_back(static_cast<char>(c));
    std::fclose(err);
    return {status, written};
}

TEST(Harness_Internal_Error, AnEscapingExceptionGivesOneLineAndStatusFour) {
    struct Case {
        const char* name;
        std::function<int()> work;
        const char* named;  // what the line names
    };
    const Case cases[] = {
        {"a standard exception", [] () -> int { throw std::invalid_argument("stoi"); }, "(stoi)"},
        {"a text of several lines", [] () -> int { throw std::runtime_error("one\ntwo\r\nthree"); }, "one two  three"},
        {"anything else", [] () -> int { throw 7; }, "unknown type"},
    };
    for (const Case& c : cases) {
        const auto [status, written] = Guarded_Run(c.work);
        EXPECT_EQ(status, 4) << c.name;  // the status that the README lists
        EXPECT_TRUE(written.starts_with("kavrel-translate: internal error")) << c.name << ": " << written;
        EXPECT_NE(written.find(c.named), std::string::npos) << c.name << ": " << written;
        EXPECT_EQ(written.find('\n'), written.size() - 1) << c.name << ": not one line: " << written;
    }
}

TEST(Harness_Internal_Error, ARunThatEndsByItselfKeepsItsStatusAndWritesNothing) {
    for (int want : {0, 2, 3}) {
        const auto [status, written] = Guarded_Run([want] { return want; });
        EXPECT_EQ(status, want);
        EXPECT_EQ(written, "");
    }
}

}  // namespace
}  // namespace kv
