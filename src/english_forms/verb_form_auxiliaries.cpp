// Verb form: capitals and numbers left alone, the auxiliaries before the
// verb, and the end of the list for a verb in the present.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::Bracket_Separator;
using word_forms::one_of;
using word_forms::Replace_Words;
using word_forms::Replace_Words_And_Last;

namespace {

// "was" or "were" for a slot beginning with "be " after an auxiliary.
void Past_Of_Be(Engine& E) {
    Text aux = E.Previous_Plural_Flag > 0 ? "were" : "was";
    if (WHEN(in_list(LCase(E.slot(E.Output_Index - 2)), " i he she it "))) aux = "was";
    DO(E.slot(E.Output_Index) = aux + " " + Mid(E.slot(E.Output_Index), 4));
}

// The be-form in the previous slot becomes the perfect auxiliary.
void Perfect_Auxiliary(Engine& E) {
    const long p = E.Output_Index - 2;
    if (WHEN(begins_with(E.slot(p), "am "))) DO(E.slot(p) = "have" + Mid(E.slot(p), 3));
    if (WHEN(begins_with(E.slot(p), "is "))) DO(E.slot(p) = "has" + Mid(E.slot(p), 3));
    if (WHEN(begins_with(E.slot(p), "are "))) DO(E.slot(p) = "have" + Mid(E.slot(p), 4));
    if (WHEN(ends_with(E.slot(p), " am"))) DO(E.slot(p) = Left(E.slot(p), Len(E.slot(p)) - 2) + " have");
    if (WHEN(ends_with(E.slot(p), " is"))) DO(E.slot(p) = Left(E.slot(p), Len(E.slot(p)) - 2) + " has");
    if (WHEN(ends_with(E.slot(p), " are"))) DO(E.slot(p) = Left(E.slot(p), Len(E.slot(p)) - 3) + " have");
}

// "do" or "does" before the verb becomes "did"; Finished when it did, or
// when the previous slot already begins with "did ".
Flow Did_Support(Engine& E) {
    const long p = E.Output_Index - 2;
    if (WHEN(begins_with(E.slot(p), "did "))) return Flow::Finished;
    if (WHEN(ends_with(E.slot(p), " do"))) {
        DO(E.slot(p) = Left(E.slot(p), Len(E.slot(p)) - 3) + " did");
        return Flow::Finished;
    }
    if (WHEN(ends_with(E.slot(p), " does"))) {
        DO(E.slot(p) = Left(E.slot(p), Len(E.slot(p)) - 5) + " did");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

Flow Verb_Form_Auxiliaries(Engine& E) {
    // Rule 15.
    if (WHEN(all(begins_with(E.slot(E.Output_Index), "become "), E.Verb_Form_Code == 2))) return Flow::Finished;
    // Rule 16: a closing bracket goes after the finished word.
    if (WHEN(ends_with(E.slot(E.Output_Index), ")"))) {
        DO(E.slot(E.Output_Index) = Replace(E.slot(E.Output_Index), ")", ""));
        DO(E.token(E.Source_Index + 1) = Bracket_Separator(E.token(E.Source_Index + 1)));
    }
    // Rule 17.
    if (WHEN(capitalised(E.slot(E.Output_Index)))) return Flow::Finished;
    // Rule 18.
    if (WHEN(one_of(Right(E.slot(E.Output_Index), 1), "0123456789"))) return Flow::Finished;
    // Rule 19.
    if (E.Output_Index > 2) {
        if (WHEN(all(ends_in_list(E.token(E.Source_Index), 3, " tty ttu "),
                     LCase(E.slot(E.Output_Index - 2)) == "it has", InStr(E.slot(E.Output_Index), " ") == 0)))
            DO(E.slot(E.Output_Index - 2) = "it has been");
    }
    // Rule 20.
    if (WHEN(Left(E.Pending_Word, 5) == "when ")) E.Pending_Word += " had";
    // Rule 21.
    if (WHEN(LCase(Left(E.slot(E.Output_Index), 3)) == "is ")) {
        DO(E.slot(E.Output_Index) = Mid(E.slot(E.Output_Index), 4));
        return Flow::Finished;
    }
    // Rule 22.
    if (WHEN(LCase(Left(E.slot(E.Output_Index), 4)) == "are ")) {
        DO(E.slot(E.Output_Index) = Mid(E.slot(E.Output_Index), 5));
        return Flow::Finished;
    }
    // Rule 23.
    if (WHEN(E.slot(E.Output_Index) == "kidnap")) {
        DO(E.slot(E.Output_Index) = "kidnapped");
        return Flow::Finished;
    }
    // Rule 24.
    if (WHEN(E.slot(E.Output_Index) == "over drive")) DO(E.slot(E.Output_Index) = "drive over");
    // Rule 25.
    if (WHEN(E.slot(E.Output_Index) == "football")) return Flow::Finished;
    // Rules 26 and 27.
    if (WHEN(all(E.Verb_Form_Code == 1, begins_with(E.slot(E.Output_Index), "be "),
                 any(E.Pending_Word == "we", E.Pending_Word == "they")))) {
        DO(E.slot(E.Output_Index) = Replace_Words(E.slot(E.Output_Index), "be ", "were "));
        return Flow::Finished;
    }
    // Rule 28.
    if (WHEN(begins_with(E.slot(E.Output_Index), "fit "))) {
        DO(E.slot(E.Output_Index) = Replace_Words(E.slot(E.Output_Index), "fit ", "fitted "));
        return Flow::Finished;
    }
    // Rule 29.
    if (WHEN(all(begins_with(E.slot(E.Output_Index), "be "), E.Pending_Word == "was"))) {
        E.Pending_Word.clear();
        E.Verb_Form_Code = 1;
    }
    // Rule 30.
    if (WHEN(Right(E.slot(E.Output_Index), 6) == "freeze")) {
        DO(E.slot(E.Output_Index) = Replace_Words_And_Last(E.slot(E.Output_Index), "freeze", "frozen"));
        return Flow::Finished;
    }
    // Rule 31.
    if (WHEN(all(begins_with(E.slot(E.Output_Index), "be "), E.Output_Index > 2, E.Verb_Form_Code == 1))) {
        Past_Of_Be(E);
        return Flow::Finished;
    }
    // Rule 32.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Pending_Word.empty(), E.Verb_Form_Code == 2, Right(E.token(E.Source_Index), 4) != "neen",
                     !ends_with(E.slot(E.Output_Index - 2), "ing"), InStr(E.slot(E.Output_Index - 2), "ing ") == 0)))
            Perfect_Auxiliary(E);
    }
    // Rule 33.
    if (E.Output_Index > 2) {
        if (Did_Support(E) == Flow::Finished) return Flow::Finished;
    }
    // Rule 34.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class == 3, E.slot(E.Output_Index - 2) == "must"))) return Flow::Finished;
    }
    // Rule 35: a verb in the present keeps its base form.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code < 1))) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace kv
