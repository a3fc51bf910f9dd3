// Rule stage 10, rules 21 to 38: the auxiliary of the passive progressive,
// participles and "being" after a placed preposition, "like" with an
// infinitive, the perfect of "do", "will" in short questions, "niiden",
// number words and the numeral mark, and "insist on" before an elative.
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Passives_Perfects_Numerals(Stage_10& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 21: four rows on the auxiliary of the passive, in order.
    if (all(E.Word_Class == 3, pending == "is being", i + 2 >= E.Source_Count)) pending = "is";
    if (WHEN(all(pending == "will be", contains(R.T(i), "tetaan")))) pending = "is being";
    if (WHEN(all(pending == "will be", contains(R.T(i), "tet\xE4\xE4n")))) pending = "is being";
    if (WHEN(all(pending == "is being", E.Word_Class == 3, E.Verb_Form_Code == 2, R.T(i + 1) != " "))) pending = "is";
    // Rule 22.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.S(P - 1) != " "))
        DO(R.set_C(P - 2, "88"));
    // Rule 23.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(R.M(P - 4) == "pr", E.Verb_Form_Token == P - 2, E.Verb_Form_Applied == 2))) {
        DO(R.set_C(P - 2, "03"));
        DO(R.set_M(P - 2, "pp"));
        E.Verb_Form_Applied = 0;
    }
    // Rule 24: the current word takes the slot of "being".
    if (WHEN(all(P > 4, E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(R.M(P - 4) == "pr", R.S(P - 2) == "being"))) {
        Text word;
        bool read = false;
        DO(word = R.S(P); read = true);
        if (read && R.move_to(2, word)) R.cut();
    }
    // Rule 25.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) &&
        WHEN(ends_with(R.S(P - 2), " like")))
        DO(R.S(P) = "to " + R.S(P));
    // Rule 26.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending == "to", ends_with(R.T(i), "lle"),
                 E.Previous_Pending_Word == "to")) &&
        WHEN(ends_with(R.T(i - 2), "n"))) {
        DO(R.set_C(P - 2, "88"));
        E.Previous_Pending_Word = "xx";
    }
    // Rule 27.
    if (WHEN(all(R.right("01"), in_list(E.Previous_Pending_Word, " my your our their his her its "))))
        DO(R.set_M(P - 2, "  "));
    // Rule 28.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2))) {
        if (WHEN(contains(R.S(P - 2), " do "))) DO(R.S(P - 2) = Replace(R.S(P - 2), " do ", " have "));
        if (WHEN(contains(R.S(P - 2), " does "))) DO(R.S(P - 2) = Replace(R.S(P - 2), " does ", " has "));
    }
    // Rule 29: two rows, each adding "will" to the question word.
    const char* const question_words = " what where when why how ";
    if (WHEN(all(P == 3, R.T(E.Source_Count) == "?", in_list(LCase(R.S(1)), question_words),
                 in_list(R.S(P), " i you we they he she it "))))
        DO(R.S(1) = R.S(1) + " will");
    if (WHEN(all(P == 3, R.T(E.Source_Count) == "?", in_list(LCase(R.S(1)), question_words), E.Word_Class < 3,
                 pending.empty(), R.G(P) == 0)))
        DO(R.S(1) = R.S(1) + " will");
    // Rule 30.
    if (WHEN(all(P > 2, E.Word_Class < 3)) && WHEN(all(R.S(P - 2) == "their", R.T(i - 2) == "niiden"))) {
        DO(R.set_C(P - 2, "01"));
        DO(R.G(P - 2) = 1);
        DO(R.set_M(P - 2, "g1"));
    }
    // Rule 31.
    if (WHEN(all(in_list(R.S(P), E.Number_Words), pending.empty()))) E.Word_Class = 5;
    // Rule 32.
    if (WHEN(all(R.right("010305"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "prpp  ")) {
        if (R.restructured()) return R.finish();
    }
    // Rule 33.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, Val(R.S(P)) > 0, pending.empty(), R.G(P) == 0))) {
        R.code("05");
        DO(R.set_M(P, "Nu"));
        return R.finish();
    }
    // Rule 34.
    if (WHEN(all(P > 2, pending == "from"))) {
        if (WHEN(R.S(P - 2) == "insist on")) DO(R.S(P - 2) = "demand");
        if (WHEN(R.S(P - 2) == "insists on")) DO(R.S(P - 2) = "demands");
    }
    // Rule 35.
    if (WHEN(all(E.Word_Class < 3, P > 2)) && WHEN(R.M(P - 2) == "Nu")) E.Plural_Flag = 1;
    // Rule 36: "it" gives way to "the" before a number.
    if (WHEN(all(P > 2, R.right("29"), E.Word_Class == 5)) &&
        WHEN(all(R.S(P - 2) == "it", in_list(R.S(P), E.Number_Words) || Val(R.T(i)) > 0))) {
        DO(R.S(P) = "the " + R.S(P));
        DO(R.S(P - 2) = "");
        DO(R.set_M(P, "Nu"));
    }
    // Rule 37.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, !pending.empty())) && WHEN(R.G(P - 2) > 0)) E.Word_Class = 2;
    // Rule 38.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !E.Previous_Pending_Word.empty(),
                 E.Previous_Pending_Word == pending, capitalised(R.T(i)))) &&
        WHEN(not_upper_first(R.T(i - 2))))
        DO(R.set_C(P - 2, "88"));
    return Flow::Go_On;
}

}  // namespace kv::stage_10
