// Plural: the last irregular forms ("mice", "children", "thieves"), "goes"
// and "does", and verbs that stay after an auxiliary, a pronoun or a Finnish
// third-person plural.
#include "english_forms/english_forms.h"

namespace kv {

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
    // Rule 1.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class == 1, E.slot(E.Output_Index) == "half", E.slot(E.Output_Index - 2) == "and")))
            return Flow::Finished;
    }
    // Rules 2 to 5.
    for (const auto& r : Irregular_A) {
        if (WHEN(LCase(E.slot(E.Output_Index)) == r.word)) {
            DO(E.slot(E.Output_Index) = r.plural);
            return Flow::Finished;
        }
    }
    // Rule 6.
    if (WHEN(begins_with(E.slot(E.Output_Index), "do "))) {
        DO(E.slot(E.Output_Index) = "does" + Mid(E.slot(E.Output_Index), 3));
        return Flow::Finished;
    }
    // Rule 7.
    if (WHEN(all(begins_with(E.slot(E.Output_Index), "go "), E.Word_Class == 3))) {
        DO(E.slot(E.Output_Index) = "goes " + Mid(E.slot(E.Output_Index), 4));
        return Flow::Finished;
    }
    // Rule 8.
    if (WHEN(LCase(E.slot(E.Output_Index)) == "gas")) {
        DO(E.slot(E.Output_Index) = "gases");
        return Flow::Finished;
    }
    // Rule 9.
    if (WHEN(E.slot(E.Output_Index) == "godchild")) {
        DO(E.slot(E.Output_Index) = "godchildren");
        return Flow::Finished;
    }
    // Rule 10 (only children; a compound takes the ending on its head).
    if (WHEN(all(ends_with(E.slot(E.Output_Index), " child"), !Is_Compound(E.slot(E.Output_Index))))) {
        DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 5) + "children");
        return Flow::Finished;
    }
    // Rules 11 and 12.
    for (const char* child : {"child", "grandchild"}) {
        if (WHEN(LCase(E.slot(E.Output_Index)) == child)) {
            DO(E.slot(E.Output_Index) = Text(child) + "ren");
            return Flow::Finished;
        }
    }
    // Rule 13 (thief; a compound takes the ending on its head).
    if (WHEN(all(ends_with(E.slot(E.Output_Index), "ief"), !Is_Compound(E.slot(E.Output_Index))))) {
        DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 1) + "ves");
        return Flow::Finished;
    }
    // Rule 14: a verb after an auxiliary, or beginning with one.
    if (E.Output_Index > 2) {
        if (WHEN(E.Word_Class == 3)) {
            if (WHEN(any(in_list(E.slot(E.Output_Index - 2), Auxiliaries_A),
                         all(InStr(E.slot(E.Output_Index), " ") > 0,
                             in_list(First_Word(E.slot(E.Output_Index)), Auxiliaries_A)))))
                return Flow::Finished;
        }
    }
    // Rule 15: a Finnish third-person plural.
    if (WHEN(all(E.Word_Class == 3,
                 any(Right(E.token(E.Source_Index), 3) == "vat", Right(E.token(E.Source_Index), 3) == "v\xE4t"))))
        return Flow::Finished;
    // Rule 16.
    if (WHEN(all(E.Word_Class == 3, InStr(E.slot(E.Output_Index), " ") == 0,
                 ends_in_list(E.token(E.Source_Index), 4, " maan m\xE4\xE4n "))))
        return Flow::Finished;
    // Rule 17.
    if (WHEN(all(E.Word_Class == 3, InStr(E.slot(E.Output_Index), " ") > 0,
                 in_list(First_Word(E.slot(E.Output_Index)), Auxiliaries_B))))
        return Flow::Finished;
    // Rule 18: after "I", "you", "we" or "they".
    if (E.Output_Index > 2) {
        if (WHEN(all(E.mark_at(E.Output_Index) != "va", in_list(LCase(E.slot(E.Output_Index - 2)), " i you we they "))))
            return Flow::Finished;
    }
    // Rule 19.
    if (WHEN(any(E.slot(E.Output_Index) == "came", E.slot(E.Output_Index) == "finnish", E.slot(E.Output_Index) == "met",
                 Len(E.slot(E.Output_Index)) < 2, Left(E.slot(E.Output_Index), 1) == "\\",
                 begins_with(E.slot(E.Output_Index), "was "), begins_with(E.slot(E.Output_Index), "were "))))
        return Flow::Finished;
    // Rule 20: a proper name that already has its code.
    if (WHEN(E.code_at(E.Output_Index) == "02")) return Flow::Finished;
    // Rule 21.
    if (WHEN(in_list(E.slot(E.Output_Index), " could would should will can shall must may "))) return Flow::Finished;
    // Rule 22.
    if (WHEN(all(E.Word_Class == 3, any(begins_with(E.slot(E.Output_Index), "to "),
                                        begins_with(E.slot(E.Output_Index), "has "),
                                        begins_with(E.slot(E.Output_Index), "have ")))))
        return Flow::Finished;
    // Rule 23.
    if (WHEN(E.slot(E.Output_Index) == "german")) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace kv
