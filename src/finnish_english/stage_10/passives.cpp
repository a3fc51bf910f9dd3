// Rule stage 10, rules 21 to 38: the auxiliary of the passive progressive,
// participles and "being" after a placed preposition, "like" with an
// infinitive, the perfect of "do", "will" in short questions, "niiden",
// number words and the numeral mark, and "insist on" before an elative.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Stage_10::Passives_Perfects_Numerals() {
    // Rule 21: four rows on the auxiliary of the passive, in order.
    if (all(E.Word_Class == 3, pending == "is being", i + 2 >= E.Source_Count)) pending = "is";
    if (WHEN_ALL(FACT(pending == "will be"), contains(T_at(i), "tetaan"))) pending = "is being";
    if (WHEN_ALL(FACT(pending == "will be"), contains(T_at(i), "tet\xE4\xE4n")))
        pending = "is being";
    if (WHEN_ALL(FACT(pending == "is being"), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 FACT(T_at(i + 1) != " ")))
        pending = "is";
    // Rule 22.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(S_at(P - 1) != " "))
        DO(set_C(P - 2, "88"));
    // Rule 23.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(M(P - 4) == "pr", E.Verb_Form_Token == P - 2, E.Verb_Form_Applied == 2))) {
        DO(set_C(P - 2, "03"));
        DO(set_M(P - 2, "pp"));
        E.Verb_Form_Applied = 0;
    }
    // Rule 24: the current word takes the slot of "being".
    if (WHEN_ALL(FACT(P > 4), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(M(P - 4) == "pr", S_at(P - 2) == "being"))) {
        Text word;
        bool read = false;
        DO(word = S(P); read = true);
        if (read && move_to(2, word)) cut();
    }
    // Rule 25.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty())) &&
        WHEN(ends_with(S_at(P - 2), " like")))
        DO(S(P) = "to " + S(P));
    // Rule 26.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending == "to"), ends_with(T_at(i), "lle"),
                 FACT(E.Previous_Pending_Word == "to")) &&
        WHEN(ends_with(T_at(i - 2), "n"))) {
        DO(set_C(P - 2, "88"));
        E.Previous_Pending_Word = "xx";
    }
    // Rule 27.
    if (WHEN_ALL(FACT(right("01")), in_list(E.Previous_Pending_Word, " my your our their his her its ")))
        DO(set_M(P - 2, "  "));
    // Rule 28.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2))) {
        if (WHEN(contains(S_at(P - 2), " do "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " do ", " have "));
        if (WHEN(contains(S_at(P - 2), " does "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " does ", " has "));
    }
    // Rule 29: two rows, each adding "will" to the question word.
    if (WHEN(all(P == 3, T_at(E.Source_Count) == "?", stage::in_list_lower(S_at(1), question_words),
                 in_list(S_at(P), " i you we they he she it "))))
        DO(S(1) = S(1) + " will");
    if (WHEN(all(P == 3, T_at(E.Source_Count) == "?", stage::in_list_lower(S_at(1), question_words), E.Word_Class < 3,
                 pending.empty(), G_at(P) == 0)))
        DO(S(1) = S(1) + " will");
    // Rule 30.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3)) &&
        WHEN(all(S_at(P - 2) == "their", T_at(i - 2) == "niiden"))) {
        DO(set_C(P - 2, "01"));
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
    }
    // Rule 31.
    if (WHEN_ALL(in_list(S_at(P), E.Number_Words), FACT(pending.empty()))) E.Word_Class = 5;
    // Rule 32.
    if (WHEN_ALL(FACT(right("010305")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "prpp  ")) {
        if (restructured()) return finish();
    }
    // Rule 33.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), Val(S_at(P)) > 0, FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        code("05");
        DO(set_M(P, "Nu"));
        return finish();
    }
    // Rule 34.
    if (WHEN_ALL(FACT(P > 2), FACT(pending == "from"))) {
        if (WHEN(S_at(P - 2) == "insist on")) DO(S(P - 2) = "demand");
        if (WHEN(S_at(P - 2) == "insists on")) DO(S(P - 2) = "demands");
    }
    // Rule 35.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(P > 2)) && WHEN(M(P - 2) == "Nu"))
        E.Plural_Flag = 1;
    // Rule 36: "it" gives way to "the" before a number.
    if (WHEN_ALL(FACT(P > 2), FACT(right("29")), FACT(E.Word_Class == 5)) &&
        WHEN(all(S_at(P - 2) == "it", in_list(S_at(P), E.Number_Words) || Val(T_at(i)) > 0))) {
        DO(S(P) = "the " + S(P));
        DO(S(P - 2) = "");
        DO(set_M(P, "Nu"));
    }
    // Rule 37.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(!pending.empty())) && WHEN(G_at(P - 2) > 0))
        E.Word_Class = 2;
    // Rule 38.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!E.Previous_Pending_Word.empty()),
                 E.Previous_Pending_Word == pending, capitalised(T_at(i))) &&
        WHEN(not_upper_first(T_at(i - 2))))
        DO(set_C(P - 2, "88"));
    return Flow::Go_On;
}

}  // namespace kv::stage_10
