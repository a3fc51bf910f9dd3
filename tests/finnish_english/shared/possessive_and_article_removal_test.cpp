// Removing a leading article, and possessives that agree with the possessor.
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Scene;

using Strip_And_Agree = Scene;

TEST_F(Strip_And_Agree, StripArticle) {
    // An article goes only when a word follows it, so a lone "the" stays, and "another" is not cut
    // at its "a". Leading articles are taken one after another, which turns "a the house" into
    // "house", but the inner "the" of "the house of the people" stays.
    const std::pair<const char*, const char*> rows[] = {
        {"the house of the people", "house of the people"},
        {"a banana bread", "banana bread"},
        {"The Hague", "Hague"},
        {"another day", "another day"},
        {"the", "the"},
        {"a the house", "house"},
        {"", ""},
    };
    for (const auto& [in, out] : rows) {
        At("talo on", 1, "", {}, in);
        Strip_Article(E, 1);
        EXPECT_EQ(s(1), out) << in;
    }
    // A slot outside the sentence arrays changes nothing.
    Strip_Article(E, -1);
    Strip_Article(E, 5000);
}

TEST_F(Strip_And_Agree, FixPossessive) {
    struct Row {
        const char* possessor;
        const char* in;
        const char* out;
    };
    // A possessive is rewritten only after an earlier word in the slot: "in his car" changes, "his
    // car" does not. Every later one follows the possessor, and "him", not being a possessive,
    // changes nothing.
    const Row rows[] = {
        {"her", "in his car", "in her car"},
        {"her", "his car", "his car"},
        {"their", "with her friends and her family", "with their friends and their family"},
        {"his", "with their car and his dog", "with his car and his dog"},
        {"its", "in its house", "in its house"},
        {"him", "in his car", "in his car"},
    };
    for (const auto& r : rows) {
        At("talo on", 1, "", {}, r.in);
        E.Possessor_Pronoun = r.possessor;
        Fix_Possessive(E);
        EXPECT_EQ(s(1), r.out) << r.in;
    }
}

}  // namespace
}  // namespace kv
