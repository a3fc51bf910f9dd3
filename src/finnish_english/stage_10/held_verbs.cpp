// Rule stage 10, rules 105 to 127: a held verb placed before punctuation,
// pending words that extend the previous one, name phrases looked up ahead,
// a hyphenated first half with "ja" and its second half, a past verb moved
// before a prepositional noun at the end, and "is", "was" and "has" after a
// plural subject.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_10/stage_10.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_10 {

using shared::contains;

Flow Held_Verbs_Names_Hyphens(Stage_10& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 105.
    if (WHEN(all(E.Word_Class < 3, R.T(i + 1) != " ", !E.Held_Verb.empty()))) {
        Finish_Word_Case(E);
        DO(R.S(P) = R.S(P) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        return R.finish("88");
    }
    // Rule 106: "vuoteen" leaves no slot of its own.
    if (WHEN(all(P > 2, E.Current_Source_Token == "vuoteen")) && WHEN(Val(R.T(i - 2)) > 0)) {
        DO(R.S(P - 2) = "for " + R.S(P - 2) + " years");
        if (R.back(2)) return R.finish();
    }
    // Rule 107: a pending word that begins with the previous one; the joined
    // slot keeps its code.
    {
        const long L = E.Previous_Pending_Word.empty() ? 100 : Len(E.Previous_Pending_Word) + 1;
        if (all(P > 2, E.Previous_Word_Class != 3, !pending.empty(), Left(pending, L) == E.Previous_Pending_Word + " ")) {
            Finish_Word_Case(E);
            const Text W = pending;
            if (R.back(2)) {
                Degree_Rules(E);
                DO(R.S(P) = W + " " + R.S(P) + " " + R.S(P + 2));
                return R.finish();
            }
        }
    }
    // Rule 108.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty())) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = pending + " the " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_M(P, "pr"));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 109: a capitalised next word; an even slot moves down to the odd one.
    if (WHEN(all(P > 2, E.Word_Class < 3, pending.empty())) &&
        WHEN(all(!R.T_in(i + 2).empty(), Val(R.T_in(i + 2)) == 0, capitalised(R.T_in(i + 2))))) {
        if (WHEN(!contains(R.T_in(i + 2), "-"))) Join_Name_Phrase(E);
        if (P % 2 == 0) DO(R.lower(1));
    }
    // Rule 110: two checks on "is" after a word coded "95".
    if (R.right("95")) {
        if (WHEN(all(R.S(P - 2) == "is", R.S(P - 1) != " "))) DO(R.set_C(P - 2, "88"));
        if (WHEN(all(R.S(P - 2) == "is", E.Verb_Form_Code == 2))) DO(R.S(P - 2) = "has");
    }
    // Rule 111.
    if (WHEN(all(P > 4, E.Word_Class < 3, R.G(P) > 0)) && WHEN(all(R.M(P - 4) == "pr", Left(R.S(P - 2), 8) == "to have "))) {
        DO(R.S(P - 2) = Replace(R.S(P - 2), "to have ", ""));
        DO(R.set_C(P - 2, "03"));
        DO(R.set_M(P - 2, "pp"));
    }
    // Rule 112: "being" leaves the output.
    if (WHEN(all(R.S(P) == "being", pending == "in"))) {
        if (R.back(2)) return R.finish();
    }
    // Rule 113.
    if (WHEN(all(R.C == "29", E.Word_Class < 3, E.Headword == E.Current_Source_Token)) && WHEN(R.T(i - 2) == "Se")) {
        Text joined;
        bool read = false;
        DO(joined = "the " + R.S(P); read = true);
        if (read && R.move_to(2, joined)) {
            R.C = "01";
            return R.finish();
        }
    }
    // Rule 114: the joined slot keeps the noun's code.
    if (WHEN(all(R.right("01"), i + 2 >= E.Source_Count, E.Word_Class == 3, E.Verb_Form_Code == 1,
                 !E.Previous_Pending_Word.empty(), pending.empty(),
                 in_list(E.Previous_Pending_Word, E.Preposition_Columns)))) {
        Make_English_Verb_Form(E);
        Text joined;
        bool read = false;
        DO(joined = R.S(P) + " " + R.S(P - 2); read = true);
        if (read && R.move_to(2, joined)) return R.finish();
    }
    // Rule 115.
    if (WHEN(all(R.right("01"), R.S(P) == "very", R.T(i) == "kovin")) && WHEN(R.M(P - 2) == "g1")) {
        DO(R.S(P) = "hardest");
        E.Word_Class = 5;
    }
    // Rule 116: "ja" after a hyphen is consumed.
    if (WHEN(all(E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) == "- ", R.T_in(i + 2) == "ja"))) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.S(P) = R.S(P) + "- and");
        i += 2;
        return R.finish();
    }
    // Rule 117.
    if (WHEN(all(R.right("03"), R.S(P) == "still")) && WHEN(!contains(R.S(P - 2), " "))) {
        Text joined;
        bool read = false;
        DO(joined = "still " + R.S(P - 2); read = true);
        if (read && R.move_to(2, joined)) return R.finish();
    }
    // Rule 118.
    if (WHEN(all(R.S(P) == "him", E.Possessor_Pronoun == "her"))) DO(R.S(P) = "her");
    // Rule 119: the second half joins the first; the joined slot goes on
    // without a code.
    if (WHEN(all(R.right("01"), E.Word_Class < 3)) && WHEN(contains(R.S(P - 2), "- and"))) {
        if (R.join()) {
            DO(R.G(P) = R.G(P + 2));
            R.cut();
            DO(R.G(P + 2) = 0);
        }
    }
    // Rule 120.
    if (all(E.Previous_Word_Class == 5, E.Word_Class < 3, pending.empty()) && WHEN(R.G(P) == 0) &&
        WHEN(Right(R.T(i - 2), 3) == "sti"))
        DO(R.set_C(P - 2, "88"));
    // Rule 121.
    if (all(E.Previous_Word_Class == 5, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty()) && WHEN(R.G(P) == 0) &&
        WHEN(Right(R.T(i - 2), 3) == "sti")) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 122: the article goes even when the join does not follow.
    if (WHEN(all(P > 2, E.Word_Class < 3, R.G(P) > 0, not_upper_first(R.T(i))))) {
        if (WHEN(Left(R.S(P - 2), 4) == "the ")) DO(R.S(P - 2) = Replace(R.S(P - 2), "the ", ""));
        if (WHEN(all(R.M(P - 2) == "g1", capitalised(R.S(P - 2))))) {
            Finish_Word_Case(E);
            if (R.join()) return R.finish();
        }
    }
    // Rule 123.
    if (WHEN(all(R.right("7801"), E.Previous_Plural_Flag > 0, Left(R.S(P), 3) == "is "))) {
        DO(R.S(P) = Replace(R.S(P), "is ", "are not "));
        DO(R.S(P - 4) = "");
        DO(R.set_C(P - 4, "88"));
    }
    // Rule 124: "on" is consumed.
    if (WHEN(all(E.Word_Class < 3, R.T_in(i + 2) == "on", pending == "on"))) {
        const Text W = E.Plural_Flag == 0 ? " has" : " have";
        Finish_Word_Case(E);
        DO(R.S(P) = R.S(P) + W);
        E.Word_Class = 8;
        i += 2;
    }
    // Rule 125: two rows of plural agreement.
    if (all(R.right("01"), E.Previous_Plural_Flag > 0)) {
        if (WHEN(begins_with(R.S(P), "was "))) DO(R.S(P) = Replace(R.S(P), "was ", "were "));
        if (WHEN(begins_with(R.S(P), "is "))) DO(R.S(P) = Replace(R.S(P), "is ", "are "));
    }
    // Rule 126.
    if (E.Current_Source_Token == "j\xE4t\xE4") {
        DO(R.S(P) = "leave");
        E.Verb_Form_Code = 0;
        E.Word_Class = 3;
    }
    // Rule 127.
    if (WHEN(all(R.S(P) == "bee", Left(R.T(i), 1) == "M"))) {
        DO(R.S(P) = "Mehil\xE4inen");
        E.Word_Class = 2;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
