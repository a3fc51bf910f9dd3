// Rule stage 11, rules 309 to 333: the negation verb joined into a following
// "can" or modal, numbers and one-character words coded "05", an output index
// that stands on a separator slot brought back to a word slot, the capital of
// a capitalised source noun, an article before a genitive after a verb, "to
// be " moved in front of "extremely", and single words.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;

namespace {
bool is_digit(std::string_view c) { return !c.empty() && c[0] >= '0' && c[0] <= '9'; }
}  // namespace

Flow Stage_11::Modal_Negation_Numbers_Output_Index() {
    // Rule 309: "on" as "is".
    if (WHEN_ALL(FACT(S_at(P) == "on"), FACT(T_at(i) == "on"))) {
        DO(S(P) = "is");
        E.Word_Class = 95;
        return finish("95");
    }
    // Rule 310: a word written twice, the second time at a separator index.
    if (P > 1 && WHEN(all(P % 2 == 0, S_at(P) == S_at(P - 1)))) DO(lower(1));
    // Rule 311: a plural possessor.
    if (WHEN_ALL(FACT(right("01")), contains(S_at(P), " his"), FACT(E.Previous_Plural_Flag > 0)))
        E.Possessor_Pronoun = "their";
    // Rule 312.
    if (WHEN_ALL(FACT(S_at(P) == "oligarch"), FACT(T_at(i + 1) == " "), not_lower_first(T_in(i + 2))))
        Join_Name_Phrase(E);
    // Rule 313.
    if (WHEN_ALL(FACT(S_at(P) == "were"), FACT(pending.empty()))) E.Word_Class = 95;
    // Rule 314: a lone "n" stands as a blank (coded, so that the codes stay in
    // step with the slots).
    if (WHEN(S_at(P) == "n")) {
        DO(S(P) = " ");
        return finish("88");
    }
    // Rules 315 to 317.
    if (WHEN_ALL(FACT(S_at(P) == "he"), Lower_Case_Is(T_at(i), "he"))) DO(S(P) = "they");
    if (WHEN_ALL(FACT(S_at(P) == "into"), Lower_Case_Is(T_at(i), "into"))) {
        DO(S(P) = "eagerness");
        E.Word_Class = 2;
    }
    if (WHEN(S_at(P) == "is there brought")) {
        DO(S(P) = "would");
        E.Word_Class = 8;
        E.Held_Verb = "bring";
    }
    // Rule 318: a modifier of several words.
    if (WHEN_ALL(FACT(E.Word_Class == 5), contains(S_at(P), " "), FACT(G_at(P) == 0), FACT(pending.empty())))
        return finish("05");
    // Rule 319.
    if (E.Held_Verb == "ice") E.Held_Verb = "remain";
    // Rules 320 and 321: the negation verb joined into "can" or a modal.
    {
        const long k = find_code(C, "78");
        if (WHEN_ALL(FACT(S_at(P) == "can"), FACT(k > 0))) {
            DO(S(P) = "cannot");
            DO(S(k).clear());
            DO(set_C(k, "88"));
        }
        if (WHEN_ALL(in_list(S_at(P), " could would should must will have "), FACT(k > 0))) {
            DO(S(P) = S(P) + " not");
            DO(S(k).clear());
            DO(set_C(k, "88"));
        }
    }
    // Rule 322: a number (an empty slot counts).
    if (WHEN(any(S_at(P).empty(), all(is_digit(shared::first_char(S_at(P))), is_digit(shared::last_char(S_at(P))))))) {
        if (P % 2 == 0) DO(lower(1));
        code("05");
        DO(set_M(P, "Nu"));
        return finish();
    }
    // Rule 323: the capital of the source word.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), not_lower_first(T_at(i))))
        DO(S(P) = shared::capitalise(S(P)));
    // Rule 324.
    if (all(P > 2, E.Word_Class == 9) && WHEN(ends_with(S_at(P - 2), " does not")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " does not", " not"));
    // Rule 325.
    if (all(P > 2, E.Word_Class < 3, !pending.empty()) && WHEN(ends_with(S_at(P - 2), "-old"))) DO(set_C(P - 2, "88"));
    // Rule 326: a word of at most one character.
    if (WHEN(Len(S_at(P)) <= 1)) {
        if (P % 2 == 0) DO(lower(1));
        return finish("05");
    }
    // Rule 327: the first word at index 2.
    if (all(i == 1, P == 2)) P = 1;
    // Rule 328.
    if (E.Word_Class == 7) {
        E.Word_Class = 1;
        E.Plural_Flag = 1;
        DO(G(P) = 1);
    }
    // Rule 329: an article for a genitive after a verb, before punctuation.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(T_at(i + 1) != " "))) {
        Text article;
        DO(Article_For_Word(E, S(P), article));
        DO(S(P) = article + " " + S(P));
    }
    // Rule 330: a word at a separator index moved on to the next word slot.
    if (P % 2 == 0) {
        ++P;
        DO(S(P) = S(P - 1));
        DO(S(P - 1) = " ");
    }
    // Rule 331: "Tuliko".
    if (WHEN_ALL(FACT(S_at(P) == "does"), FACT(T_at(i) == "Tuliko"))) {
        DO(S(P) = "did");
        E.Held_Verb = "come";
    }
    // Rule 332: "do" before a singular noun.
    if (all(P > 2, E.Word_Class < 3, E.Plural_Flag == 0) && WHEN(Lower_Case_Is(S_at(P - 2), "do"))) DO(S(P - 2) = "does");
    // Rule 333: "to be" in front of "extremely".
    if (WHEN_ALL(FACT(right("05")), begins_with(S_at(P), "to be ")) && WHEN(S_at(P - 2) == "extremely")) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        Text merged;
        DO(merged = "to be " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
