// A table of cases for one block of rule stage 2: the sentence state the
// word meets, its own state, and what the block leaves (finished or not,
// the current slot index, the class codes, one slot's text, and any further
// check of a case).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chain_scene.h"
#include "finnish_english/stage_02/stage_02.h"

namespace kv::test {

struct Stage_2_Case {
    const char* what;
    // The sentence, the current word's number in it, the codes and slots of
    // the words before it, the current slot and the marks from position 1.
    const char* words;
    int n;
    const char* codes;
    std::vector<std::string> before;
    const char* slot;
    const char* marks;
    // The word's own state (class, pending word, flags ...).
    std::function<void(Engine&)> word;
    // What the block leaves.
    bool finished;
    long p;
    const char* codes_out;
    long slot_k;
    const char* slot_out;
    std::function<void(Engine&)> also = nullptr;
};

struct Stage_2_Scene : Chain_Scene {
    void Run(Flow (Stage_2::*block)(), const std::vector<Stage_2_Case>& cases) {
        for (const Stage_2_Case& c : cases) {
            SCOPED_TRACE(c.what);
            At(c.words, c.n, c.codes, c.before, c.slot, c.marks);
            if (c.word) c.word(E);
            const Flow flow = (Stage_2(E).*block)();
            EXPECT_EQ(flow == Flow::Finished, c.finished);
            EXPECT_EQ(p(), c.p);
            EXPECT_EQ(codes(), c.codes_out);
            EXPECT_EQ(s(c.slot_k), c.slot_out);
            // A finished word has its code; a word that goes on has none.
            EXPECT_TRUE(Codes_In_Step(E, c.finished));
            if (c.also) c.also(E);
        }
    }
};

// The word's state: class, headword, verb form, plural; the pending word.
inline std::function<void(Engine&)> word(long word_class, std::string headword = "", long verb_form = 0,
                                          long plural = 0, std::string pending = "") {
    return [=](Engine& E) {
        E.Word_Class = word_class;
        E.Dictionary_Class = word_class;
        E.Headword = headword;
        E.Verb_Form_Code = verb_form;
        E.Plural_Flag = plural;
        E.Pending_Word = pending;
    };
}
// As word(), and more state set by `more`.
inline std::function<void(Engine&)> word_and(std::function<void(Engine&)> base, std::function<void(Engine&)> more) {
    return [=](Engine& E) {
        base(E);
        more(E);
    };
}

}  // namespace kv::test
