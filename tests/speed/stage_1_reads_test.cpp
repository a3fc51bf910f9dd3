// The reads of rule stage 1's tests give what the engine's own reads give
// and fault where they fault: a slot, token or flag (outside its array), a
// mark or code in place (before position 1), over arrays of a few sizes and
// every index round their ends. A rule passed over by the first character of
// its slot (slot_may_open, slot_may_be) is one whose plain test could not hold
// there.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "finnish_english/shared/early_stage_tests.h"
#include "finnish_english/stage_01/stage_01.h"
#include "runtime/rules.h"

namespace kv {
namespace {

// The value a read gives, or nothing when it faults.
template <class T>
std::optional<T> Read(const std::function<T()>& read) {
    std::optional<T> value;
    Run_Strict([&]() { value = read(); });
    return value;
}

TEST(Stage_1_Reads, InPlaceReadsGiveAndFaultAsTheEngineReads) {
    Engine E;
    for (const long hi : {0L, 1L, 3L, 8L}) {
        E.Output_Slots.Size(hi);
        E.Source_Tokens.Size(hi);
        E.Genitive_Flags.Size(hi);
        for (long k = 0; k <= hi; ++k) {
            E.Output_Slots[k] = "s" + std::to_string(k);
            E.Source_Tokens[k] = "t" + std::to_string(k);
            E.Genitive_Flags[k] = k % 2;
        }
        E.Word_Marks = "g1  pr";
        E.Class_Codes = "0105";
        for (long k = -3; k <= hi + 3; ++k) {
            E.Output_Index = k;
            Stage_1 V(E);
            const std::string at = "hi " + std::to_string(hi) + ", k " + std::to_string(k);
            EXPECT_EQ(Read<std::string>([&]() { return V.slot_at(k); }), Read<std::string>([&]() { return E.slot(k); }))
                << at;
            EXPECT_EQ(Read<std::string>([&]() { return V.token_at(k); }), Read<std::string>([&]() { return E.token(k); }))
                << at;
            EXPECT_EQ(Read<long>([&]() { return V.flag_at(k); }), Read<long>([&]() { return E.flag(k); })) << at;
            EXPECT_EQ(Read<std::string>([&]() { return V.prev_at(); }), Read<std::string>([&]() { return V.prev(); }))
                << at;
            EXPECT_EQ(Read<std::string>([&]() { return std::string(V.mark_in(k)); }),
                      Read<std::string>([&]() { return E.mark_at(k); }))
                << at;
            EXPECT_EQ(Read<std::string>([&]() { return std::string(V.code_in(k)); }),
                      Read<std::string>([&]() { return E.code_at(k); }))
                << at;
        }
    }
}

TEST(Stage_1_Reads, ASlotPassedOverByItsFirstCharacterFailsThePlainTest) {
    // The lists of the rules passed over so, with the characters their words
    // begin with.
    struct List {
        Literal_Words words;
        std::string_view firsts;
    };
    const List lists[] = {{" me us them him her ", "muth"}, {" do does did ", "d"}, {" still yet ", "sy"},
                          {" and or ", "ao"}};
    const char* const slots[] = {"", " ", "me", "Me", "us them", "them ", " him", "do", "does did", "Do", "did",
                                 "still", "yet", "Still", "and", "or", "and or", "x", "dog", "made", "her own"};
    Engine E;
    E.Output_Slots.Size(4);
    long passed = 0;
    for (const List& list : lists)
        for (const char* slot : slots)
            for (long k = -1; k <= 5; ++k) {
                if (E.Output_Slots.Has(k)) E.Output_Slots[k] = slot;
                E.Output_Index = k;
                Stage_1 V(E);
                const bool plain = WHEN(stage::in_words(V.slot_at(k), list.words));
                if (!V.slot_may_open(list.firsts)) {
                    ++passed;
                    EXPECT_FALSE(plain) << list.words.text() << " \"" << slot << "\" at " << k;
                }
                for (const char* w : {"has got", "me", "", " "})
                    if (!V.slot_may_be(w)) {
                        EXPECT_FALSE(WHEN(V.slot_at(k) == w)) << '"' << w << "\" \"" << slot << "\" at " << k;
                    }
            }
    EXPECT_GT(passed, 0);
}

// A literal list tested in lower case through its set gives what the search
// of the lower case gives, for words with blanks, capitals and letters
// beyond ASCII, and longer than the room the lower case is made in.
TEST(Stage_1_Reads, LowerCaseTestedThroughTheListsSetAsSearched) {
    static constexpr Literal_Words lists[] = {" next almost over under nearly too different ", " er\xE4s yksi ",
                                              " i you we they he she it ", " a  b "};
    const std::string words[] = {"", " ", "next", "Next", "NEARLY", "too different", "over under", "ER\xC4S",
                                 "Er\xE4s", "yksi", "It", "they he", "x", "a", "b", "a  b", "nex", "nexts",
                                 std::string(60, 'N'), "Almost " + std::string(50, 'x')};
    // The characters the words of each list open with ("": a list with the
    // empty word, which opens with none).
    const std::string_view firsts[] = {"naoutd", "ey", "iywths", ""};
    for (size_t l = 0; l < std::size(lists); ++l)
        for (const std::string& w : words) {
            EXPECT_EQ(stage_1::in_words_lower(w, lists[l]), stage::in_list_lower(w, lists[l]))
                << '"' << w << "\" in" << lists[l].text();
            if (!firsts[l].empty() && !stage_1::opens_lower(w, firsts[l])) {
                EXPECT_FALSE(stage::in_list_lower(w, lists[l])) << '"' << w << "\" in" << lists[l].text();
            }
        }
}

}  // namespace
}  // namespace kv
