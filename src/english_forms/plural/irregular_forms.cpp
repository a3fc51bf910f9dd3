// Plural: the last irregular forms ("mice", "children", "thieves"), "goes"
// and "does", and verbs that stay after an auxiliary, a pronoun or a Finnish
// third-person plural.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::read_at;
using word_forms::Slot_Ref;
using word_forms::First_Word;
using word_forms::Is_Compound;

namespace {

const char* const Auxiliaries_A =
    " have has had be was been is are am can can't could couldn't would wouldn't should shouldn't will won't must ";
const char* const Auxiliaries_B =
    " might can must could would should can't will won't shouldn't wouldn't has have be was been is are ";

struct Irregular {
    const char* word;  // the lower-cased slot
    const char* plural;
};
// Rules 2 to 5.
const Irregular Irregular_A[] = {{"mouse", "mice"}, {"louse", "lice"}, {"go", "goes"}, {"do", "does"}};

}  // namespace

Flow Plural_Irregular_Forms(Engine& E) {
    const Slot_Ref S(E, E.Output_Index);
    // Rule 1.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class == 1, S() == "half", read_at(E.Output_Slots, E.Output_Index - 2) == "and")))
            return Flow::Finished;
    }
    // Rules 2 to 5.
    for (const auto& r : Irregular_A) {
        if (WHEN(Lower_Case_Is(S(), r.word))) {
            DO(S() = r.plural);
            return Flow::Finished;
        }
    }
    // Rule 6.
    if (WHEN(begins_with(S(), "do "))) {
        DO(S() = "does" + Mid(S(), 3));
        return Flow::Finished;
    }
    // Rule 7.
    if (WHEN(all(begins_with(S(), "go "), E.Word_Class == 3))) {
        DO(S() = "goes " + Mid(S(), 4));
        return Flow::Finished;
    }
    // Rule 8.
    if (WHEN(Lower_Case_Is(S(), "gas"))) {
        DO(S() = "gases");
        return Flow::Finished;
    }
    // Rule 9.
    if (WHEN(S() == "godchild")) {
        DO(S() = "godchildren");
        return Flow::Finished;
    }
    // Rule 10 (only children; a compound takes the ending on its head).
    // (A compound's head is looked for only in a slot with the ending:
    // neither operand faults, and the read of the slot faults only outside
    // the slots, where the test holds.)
    if (S.Faults() || (ends_with(S(), " child") && !Is_Compound(S()))) {
        DO(S() = Left(S(), Len(S()) - 5) + "children");
        return Flow::Finished;
    }
    // Rules 11 and 12.
    for (const char* child : {"child", "grandchild"}) {
        if (WHEN(Lower_Case_Is(S(), child))) {
            DO(S() = Text(child) + "ren");
            return Flow::Finished;
        }
    }
    // Rule 13 (thief; a compound takes the ending on its head).
    if (S.Faults() || (ends_with(S(), "ief") && !Is_Compound(S()))) {
        DO(S() = Left(S(), Len(S()) - 1) + "ves");
        return Flow::Finished;
    }
    // Rule 14: a verb after an auxiliary, or beginning with one.
    if (E.Output_Index > 2) {
        if (WHEN(E.Word_Class == 3)) {
            if (WHEN(any(in_list(read_at(E.Output_Slots, E.Output_Index - 2), Auxiliaries_A),
                         all(InStr(S(), " ") > 0,
                             in_list(First_Word(S()), Auxiliaries_A)))))
                return Flow::Finished;
        }
    }
    // Rule 15: a Finnish third-person plural.
    if (WHEN(all(E.Word_Class == 3,
                 any(ends_with(read_at(E.Source_Tokens, E.Source_Index), "vat"), ends_with(read_at(E.Source_Tokens, E.Source_Index), "v\xE4t")))))
        return Flow::Finished;
    // Rule 16.
    if (WHEN(all(E.Word_Class == 3, InStr(S(), " ") == 0,
                 ends_in_list(read_at(E.Source_Tokens, E.Source_Index), 4, " maan m\xE4\xE4n "))))
        return Flow::Finished;
    // Rule 17.
    if (WHEN(all(E.Word_Class == 3, InStr(S(), " ") > 0,
                 in_list(First_Word(S()), Auxiliaries_B))))
        return Flow::Finished;
    // Rule 18: after "I", "you", "we" or "they".
    if (E.Output_Index > 2) {
        if (WHEN(all(Mid_View(E.Word_Marks, E.Output_Index, 2) != "va", in_list(LCase(read_at(E.Output_Slots, E.Output_Index - 2)), " i you we they "))))
            return Flow::Finished;
    }
    // Rule 19.
    if (WHEN(any(S() == "came", S() == "finnish", S() == "met",
                 Len(S()) < 2, begins_with(S(), "\\"),
                 begins_with(S(), "was "), begins_with(S(), "were "))))
        return Flow::Finished;
    // Rule 20: a proper name that already has its code.
    if (WHEN(E.code_at(E.Output_Index) == "02")) return Flow::Finished;
    // Rule 21.
    if (WHEN(in_list(S(), " could would should will can shall must may "))) return Flow::Finished;
    // Rule 22.
    if (WHEN(all(E.Word_Class == 3, any(begins_with(S(), "to "),
                                        begins_with(S(), "has "),
                                        begins_with(S(), "have ")))))
        return Flow::Finished;
    // Rule 23.
    if (WHEN(S() == "german")) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace kv
