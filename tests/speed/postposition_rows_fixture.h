// A word of "talon TOKEN jälkeen on" run through the postposition rows, over
// every row or over those that the index lets through, and what the rows
// leave of it: the two are compared by the tests of the index.
#pragma once

#include <string>

#include "finnish_english/postpositions/postposition_rows.h"
#include "finnish_english/scene.h"
#include "runtime/rules.h"

namespace kv::test {

struct Postposition_Rows_Scene : Scene {
    struct Result {
        std::string slot, pending, codes, marks;
        long word_class, source_index;
        bool operator==(const Result& o) const {
            return slot == o.slot && pending == o.pending && codes == o.codes && marks == o.marks &&
                   word_class == o.word_class && source_index == o.source_index;
        }
    };
    // The word TOKEN with its slot, the code and mark of the slot before, the
    // pending words, its class, the genitive flag of the slot before and
    // (set_flag_3) the flag of the word after.
    Result Run_Rows(const std::string& token, const std::string& slot, const char* code, const char* pending,
                    const char* mark, long word_class, long genitive, bool set_flag_3, bool indexed) {
        At("talon " + token + " j\xE4lkeen on", 2, code, {}, slot, mark);
        E.flag(1) = genitive;
        if (set_flag_3) E.flag(3) = 1;
        E.Pending_Word = pending;
        E.Previous_Pending_Word = pending;
        E.Word_Class = word_class;
        DO(Translate_Postposition_Rows(E, indexed));
        return Result{E.slot(p()), E.Pending_Word, E.Class_Codes, E.Word_Marks, E.Word_Class, E.Source_Index};
    }
};

}  // namespace kv::test
