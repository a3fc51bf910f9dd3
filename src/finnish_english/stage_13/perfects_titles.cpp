// Rule stage 13, rules 86 to 100: a two-word clause restructured, "to be"
// from a -van participle, perfect forms and their auxiliaries, words with a
// capital second letter as names, "to have" before a genitive noun, a title
// joined with the name after it, three word senses and codes, and a name in
// the genitive joined with the adjective after it.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Stage_13::Perfects_Capitals_Titles() {
    // Rule 86: a two-word clause.
    if (any(C == "0103", C == "010305") &&
        all(M(P - 2) != "Nu", E.Word_Class < 3, pending.empty(), G_at(P) == 0) && restructured())
        return Flow::Finished;
    // Rules 87 and 88: "to be" from a -van participle.
    if (all(P > 2, Left_View(S_at(P), 6) == "to be ", listed(Right_View(T_at(i), 3), " van v\xE4n ")) &&
        Left_View(S_at(P - 2), 8) == "to have ")
        S(P) = replace_whole_words(S(P), "to be ", "");
    if (all(listed(Right_View(T_at(i), 3), " van v\xE4n "), Left_View(S_at(P), 6) == "to be ", right("01")))
        return finish("88");
    // Rule 89: the perfect auxiliary two words back.
    if (all(pending.empty(), E.Verb_Form_Code == 2, E.Word_Class == 3, P > 4, G_at(P) == 0)) {
        if (S_at(P - 4) == "is") S(P - 4) = "has";
        if (S_at(P - 4) == "are") S(P - 4) = "have";
    }
    // Rule 90: a word written with a capital second letter is a name.
    if (all(E.Word_Class < 3, Mid(T_at(i), 2, 1) == UCase(Mid(T_at(i), 2, 1)), pending.empty())) {
        E.Word_Class = 2;
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rules 91 to 93: perfect verbs.
    if (all(pending.empty(), E.Verb_Form_Code == 2, E.Word_Class == 3, G_at(P) == 0)) {
        Make_English_Verb_Form(E);
        return participle();
    }
    if (Left_View(S_at(P), 9) == "has been ") return participle();
    if (Left_View(S_at(P), 10) == "have been ") return participle();
    // Rule 94.
    if (all(right("0103"), E.Previous_Pending_Word == "to have")) set_M(P - 2, "pp");
    // Rule 95: "to have" before a genitive noun is a modifier.
    if (all(right("0103"), E.Word_Class < 3, G_at(P) > 0) && Left_View(S_at(P - 2), 8) == "to have ") {
        S(P - 2) = replace_whole_words(S(P - 2), "to have ", "");
        set_C(P - 2, "05");
        set_M(P - 2, "g1");
        G(P - 2) = 1;
    }
    // Rule 96: a title before a name.
    if (all(listed(T_at(i), E.Title_Words), T_at(i + 1) == " ", pending.empty())) {
        const bool no_number = Val(T(i + 2)) == 0;
        if (all(capitalised(T_at(i + 2)), no_number)) {
            const Text kept = S(P);
            Join_Name_Phrase(E);
            const char* joiner = capitalised(S(P)) ? " " : " the ";
            if (all(S_at(P) != kept, !pending.empty())) {
                S(P) = pending + joiner + S(P);
                return finish("88");
            }
        }
    }
    // Rule 97.
    if (all(P > 2, E.Word_Class < 3) && all(M(P - 2) == "Nu", T_at(i) == "taloutta", S_at(P) == "economy")) {
        S(P) = "home";
        E.Plural_Flag = 1;
    }
    // Rule 98: "without" is a modifier.
    if (all(pending.empty(), G_at(P) == 0, E.Word_Class < 3, P > 2) && Lower_Case_Is(S_at(P - 2), "without"))
        set_C(P - 2, "05");
    // Rule 99: a possessive already written.
    if (all(right("01"), G_at(P) > 0)) {
        if (shared::contains(S_at(P - 2), "' ")) set_C(P - 2, "88");
        if (shared::contains(S_at(P - 2), "'s  ")) set_C(P - 2, "88");
    }
    // Rule 100: a name in the genitive before an adjective.
    if (all(right("8801"), E.Word_Class == 5)) {
        const char* ending = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        if (all(capitalised(S_at(P - 2)), M(P - 2) == "g1", S_at(P - 1) == " ")) {
            lower_into(2, S(P - 2) + ending + " " + S(P));
            strict_cut(1);
            if (!pending.empty()) {
                S(P) = pending + " " + S(P);
                set_M(P, "pr");
                return finish("05");
            }
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
