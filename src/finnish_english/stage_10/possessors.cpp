// Rule stage 10, rules 62 to 82: the number of a coordinated subject, a verb
// after "but", the remembered possessor, modifiers and genitives joined into
// one slot, "is" after a plural, "with" as "at", translatives after a
// genitive ("to be the ..."), and a pair whose first word carries the
// pending word.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Stage_10::Possessors_Agreement_Translatives() {
    // Rules 62 to 66 need a word before the current one.
    if (P > 2) {
        // Rule 62.
        if (WHEN_ALL(FACT(E.Previous_Pending_Word == "as"), FACT(M(P - 2) == "pr")))
            DO(set_M(P - 2, "  "));
        // Rule 63: two rows, "or" and "and".
        if (WHEN_ALL(FACT(E.Word_Class == 3), contains(S_at(P - 2), " or ")))
            E.Previous_Plural_Flag = 1;
        if (WHEN_ALL(FACT(E.Word_Class == 3), contains(S_at(P - 2), " and ")))
            E.Previous_Plural_Flag = 1;
        // Rule 64.
        if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                     E.Current_Source_Token == E.Headword, FACT(S_at(P - 2) == "but")))
            return finish("03");
        // Rule 65: three rows on the remembered possessor.
        if (WHEN(ends_with(S_at(P - 2), " men"))) E.Possessor_Pronoun = "his";
        if (WHEN(ends_with(S_at(P - 2), " women"))) E.Possessor_Pronoun = "her";
        if (WHEN(ends_with(S_at(P), " they"))) E.Possessor_Pronoun = "their";
        // Rule 66.
        if (WHEN_ALL(FACT(E.Word_Class == 5), FACT(S_at(P - 2) == "is kept")))
            DO(S(P - 2) = "is considered");
    }
    // Rule 67: the joined slot keeps its code "05".
    if (all(right("05"), E.Word_Class == 5, !pending.empty(), E.Previous_Pending_Word == pending)) {
        if (join()) return finish();
    }
    // Rule 68.
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Previous_Pending_Word.empty()), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) &&
        WHEN(S_at(P - 1) != " "))
        DO(set_C(P - 2, "88"));
    // Rule 69.
    if (WHEN_ALL(FACT(S_at(P) == "time"), FACT(T_at(i) == "kertaa"))) {
        DO(S(P) = "times");
        E.Word_Class = 2;
    }
    // Rule 70.
    if (WHEN_ALL(begins_with(S_at(P), "its "), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = stage::replace_whole_words(S(P), "its ", "her "));
    // Rules 71 to 73 need a word before the current one.
    if (P > 2) {
        // Rule 71.
        if (WHEN_ALL(FACT(G_at(P - 2) > 0), FACT(S_at(P) == "avoid"), Lower_Case_Is(pending, "i"))) {
            DO(S(P) = "map");
            E.Word_Class = 1;
            DO(G(P) = 1);
            pending.clear();
        }
        // Rule 72: two rows, the plural made at p or at p - 2.
        if (WHEN(all(begins_with(S_at(P), "is "), E.Pluralised_Token == P))) DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
        if (WHEN(all(begins_with(S_at(P), "is "), E.Pluralised_Token == P - 2))) DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
        // Rule 73.
        if (WHEN(all(begins_with(S_at(P - 2), "were "), ends_with(pending, " his")))) {
            E.Possessor_Pronoun = "their";
            pending = stage::replace_whole_words(pending, " his", " their");
        }
    }
    // Rule 74: two rows, after a verb and after a word coded "88".
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(pending == "to"),
                 ends_with(T_at(i), "n")) && WHEN(M(P - 2) == "g1"))
        DO(set_C(P - 2, "88"));
    if (WHEN_ALL(FACT(right("8801")), FACT(E.Word_Class < 3), FACT(pending == "to"),
                 ends_with(T_at(i), "n")) && WHEN(M(P - 2) == "g1"))
        DO(set_C(P - 2, "88"));
    // Rule 75.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 76: the genitive goes before the prepositional phrase; its own
    // slot stays, empty.
    if (WHEN_ALL(FACT(right("030101")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(E.Plural_Flag > 0),
                 FACT(E.Previous_Plural_Flag == 0)) &&
        WHEN(M4(P - 4) == "prg1")) {
        DO(S(P - 4) = S(P - 2) + " " + S(P - 4));
        DO(S(P - 2) = "");
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "xx"));
        Make_English_Plural(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 77: the test ignores case, the replacement does not.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3),
                 FACT(pending == "at")) && WHEN(Lower_Case_Is(Left_View(S_at(P - 2), 5), "with ")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "with ", "at "));
    // Rule 78.
    if (WHEN_ALL(FACT(!right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0))) {
        DO(set_M(P, "g1"));
        return finish("05");
    }
    // Rule 79: the source word as first seen is a translative.
    if (WHEN_ALL(FACT(right("01")), Lower_Case_Is(Left_View(S_at(P), 6), "to be "),
                 ends_with(E.Current_Source_Token, "ksi")) &&
        WHEN(M(P - 2) == "g1")) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        Text joined;
        bool read = false;
        DO(joined = "to be the " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_M(P, "  "));
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 80.
    if (WHEN_ALL(FACT(right("01")), capitalised(T_at(i)), FACT(G_at(P) > 0)) &&
        WHEN(all(M(P - 2) == "g1", not_upper_first(S_at(P - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 81: the current token is a translative.
    if (WHEN_ALL(FACT(right("01")), Left_View(S_at(P), 6) == "to be ", ends_with(T_at(i), "ksi")) &&
        WHEN(M(P - 2) == "g1")) {
        Text joined;
        bool read = false;
        DO(joined = S(P) + " the " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 82: the joined pair is coded "88".
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(begins_with(S_at(P - 4), pending + " "), in_list(S_at(P - 2), " and or ")))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(4, joined)) {
            C = Left(C, Len(C) - 4) + "88";
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
