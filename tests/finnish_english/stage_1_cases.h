// Tables of cases for rule stage 1: each row sets up a sentence in the
// making, runs the whole chain from stage 1 on its current word and compares
// what the chain leaves.
#pragma once

#include <cstddef>
#include <string>

#include "finnish_english/chain_scene.h"

namespace kv::test {

// A table's rows have the columns name, words, n, codes, before, slot,
// marks, word_class, headword ("=" : the word as written), joined and
// codes_out; and may have verb_form, pending, genitive (Genitive_Flags of
// the current slot), previous_headword, mark_out (the mark of the last slot)
// and source_index_out (0: Source_Index unchanged).
struct Stage_1_Scene : Chain_Scene {
    // Each row through the chain, with `set_up(row)` run just before it for
    // what a row needs besides its columns.
    template <class Row, std::size_t N, class Set_Up>
    void Run_Cases(const Row (&cases)[N], Set_Up set_up) {
        for (const Row& c : cases) {
            At(c.words, c.n, c.codes, c.before, c.slot, c.marks);
            const long j0 = j();
            long verb_form = 0;
            if constexpr (requires { c.verb_form; }) verb_form = c.verb_form;
            Word(c.word_class, std::string(c.headword) == "=" ? E.Current_Word_As_Written : c.headword, verb_form);
            if constexpr (requires { c.previous_headword; }) E.Previous_Headword = c.previous_headword;
            if constexpr (requires { c.pending; }) E.Pending_Word = c.pending;
            if constexpr (requires { c.genitive; }) E.flag(p()) = c.genitive;
            set_up(c);
            Finnish_English_Rules_1(E);
            EXPECT_EQ(Joined(E), c.joined) << c.name;
            EXPECT_EQ(codes(), c.codes_out) << c.name;
            if constexpr (requires { c.mark_out; }) {
                EXPECT_EQ(mark(p()), c.mark_out) << c.name;
            }
            if constexpr (requires { c.source_index_out; }) {
                EXPECT_EQ(j(), c.source_index_out ? c.source_index_out : j0) << c.name;
            }
            EXPECT_TRUE(Codes_In_Step(E, true)) << c.name;
        }
    }
    template <class Row, std::size_t N>
    void Run_Cases(const Row (&cases)[N]) {
        Run_Cases(cases, [](const Row&) {});
    }
};

}  // namespace kv::test
