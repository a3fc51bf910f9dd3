// Rule stage 13, rules 86 to 100: a two-word clause restructured, "to be"
// from a -van participle, perfect forms and their auxiliaries, words with a
// capital second letter as names, "to have" before a genitive noun, a title
// joined with the name after it, three word senses and codes, and a name in
// the genitive joined with the adjective after it.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_13 {

Flow Perfects_Capitals_Titles(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 86: a two-word clause.
    if (any(R.C == "0103", R.C == "010305") &&
        all(R.M(P - 2) != "Nu", E.Word_Class < 3, pending.empty(), R.G(P) == 0) && R.restructured())
        return Flow::Finished;
    // Rules 87 and 88: "to be" from a -van participle.
    if (all(P > 2, Left(R.S(P), 6) == "to be ", listed(Right(R.T(i), 3), " van v\xE4n ")) &&
        Left(R.S(P - 2), 8) == "to have ")
        R.S(P) = replace_words(R.S(P), "to be ", "");
    if (all(listed(Right(R.T(i), 3), " van v\xE4n "), Left(R.S(P), 6) == "to be ", R.right("01")))
        return R.finish("88");
    // Rule 89: the perfect auxiliary two words back.
    if (all(pending.empty(), E.Verb_Form_Code == 2, E.Word_Class == 3, P > 4, R.G(P) == 0)) {
        if (R.S(P - 4) == "is") R.S(P - 4) = "has";
        if (R.S(P - 4) == "are") R.S(P - 4) = "have";
    }
    // Rule 90: a word written with a capital second letter is a name.
    if (all(E.Word_Class < 3, Mid(R.T(i), 2, 1) == UCase(Mid(R.T(i), 2, 1)), pending.empty())) {
        E.Word_Class = 2;
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rules 91 to 93: perfect verbs.
    if (all(pending.empty(), E.Verb_Form_Code == 2, E.Word_Class == 3, R.G(P) == 0)) {
        Make_English_Verb_Form(E);
        return participle(R);
    }
    if (Left(R.S(P), 9) == "has been ") return participle(R);
    if (Left(R.S(P), 10) == "have been ") return participle(R);
    // Rule 94.
    if (all(R.right("0103"), E.Previous_Pending_Word == "to have")) R.set_M(P - 2, "pp");
    // Rule 95: "to have" before a genitive noun is a modifier.
    if (all(R.right("0103"), E.Word_Class < 3, R.G(P) > 0) && Left(R.S(P - 2), 8) == "to have ") {
        R.S(P - 2) = replace_words(R.S(P - 2), "to have ", "");
        R.set_C(P - 2, "05");
        R.set_M(P - 2, "g1");
        R.G(P - 2) = 1;
    }
    // Rule 96: a title before a name.
    if (all(listed(R.T(i), E.Title_Words), R.T(i + 1) == " ", pending.empty())) {
        const bool no_number = Val(R.T(i + 2)) == 0;
        if (all(capitalised(R.T(i + 2)), no_number)) {
            const Text kept = R.S(P);
            Join_Name_Phrase(E);
            const char* joiner = capitalised(R.S(P)) ? " " : " the ";
            if (all(R.S(P) != kept, !pending.empty())) {
                R.S(P) = pending + joiner + R.S(P);
                return R.finish("88");
            }
        }
    }
    // Rule 97.
    if (all(P > 2, E.Word_Class < 3) && all(R.M(P - 2) == "Nu", R.T(i) == "taloutta", R.S(P) == "economy")) {
        R.S(P) = "home";
        E.Plural_Flag = 1;
    }
    // Rule 98: "without" is a modifier.
    if (all(pending.empty(), R.G(P) == 0, E.Word_Class < 3, P > 2) && LCase(R.S(P - 2)) == "without")
        R.set_C(P - 2, "05");
    // Rule 99: a possessive already written.
    if (all(R.right("01"), R.G(P) > 0)) {
        if (shared::contains(R.S(P - 2), "' ")) R.set_C(P - 2, "88");
        if (shared::contains(R.S(P - 2), "'s  ")) R.set_C(P - 2, "88");
    }
    // Rule 100: a name in the genitive before an adjective.
    if (all(R.right("8801"), E.Word_Class == 5)) {
        const char* ending = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        if (all(capitalised(R.S(P - 2)), R.M(P - 2) == "g1", R.S(P - 1) == " ")) {
            merge_back(R, 2, R.S(P - 2) + ending + " " + R.S(P));
            cut(R, 1);
            if (!pending.empty()) {
                R.S(P) = pending + " " + R.S(P);
                R.set_M(P, "pr");
                return R.finish("05");
            }
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
