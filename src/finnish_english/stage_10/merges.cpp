// Rule stage 10, rules 206 to 223: pending-word and modifier merges, a
// modifier and noun moved before a prepositional phrase, nouns after a
// numeral, perfect auxiliaries two words back, a noun before "ja", "tai" or
// "vai", and a few single-word fixes.
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Stage_10::Pending_Modifier_Merges() {
    // Rule 206: the joined slot keeps the earlier word's code.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 FACT(!E.Previous_Pending_Word.empty()), begins_with(pending, E.Previous_Pending_Word))) {
        const Text W = pending;
        Finish_Word_Case(E);
        if (back(2)) {
            E.Word_Class = 9;
            Degree_Rules(E);
            DO(S(P) = W + " " + S(P) + " " + S(P + 2));
            return finish();
        }
    }
    // Rule 207.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 8), begins_with(S_at(P), "has "),
                 FACT(E.Previous_Plural_Flag == 0)))
        return finish("88");
    // Rule 208.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(!pending.empty())) && WHEN(M4(P - 4) == "ptg1")) {
        DO(set_M(P - 2, "  "));
        DO(G(P - 2) = 0);
        DO(set_C(P - 2, "88"));
    }
    // Rule 209: "after" moved in front.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 81), begins_with(S_at(P), "after "),
                 FACT(!E.Previous_Pending_Word.empty()))) {
        Text joined;
        bool read = false;
        DO(joined = S(P) + ", " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_M(P, "  "));
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 210: the joined slot goes on as the current word.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 FACT(E.Previous_Word_Class == 5)) && WHEN(M(P - 2) == "g1")) {
        if (join()) cut();
    }
    // Rule 211: likewise.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(!pending.empty())) && WHEN(M(P - 2) == "g1")) {
        if (join()) {
            cut();
            DO(set_M(P, "  "));
        }
    }
    // Rule 212.
    if (WHEN_ALL(FACT(C == "0103"), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "pp"))
        DO(set_C(P - 2, "88"));
    // Rule 213: the joined slot keeps the prepositional phrase's code.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M4(P - 4) == "pr  ")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P - 2) + S(P - 1) + S(P) + " " + S(P - 4); read = true);
        if (read && move_to(4, joined)) {
            cut();
            return finish();
        }
    }
    // Rule 214: the number keeps its text, coded "88".
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class == 81)) &&
        WHEN(all(Val(S_at(P - 2)) > 0, M4(P - 4) == "g1  "))) {
        Text joined;
        bool read = false;
        DO(joined = S(P) + ", " + S(P - 4); read = true);
        if (read) {
            DO(S(P - 4) = joined);
            if (back(2)) {
                DO(set_C(P, "88"));
                return finish();
            }
        }
    }
    // Rule 215: the joined slot goes on as the current word.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "Nu")) {
        E.Plural_Flag = 1;
        if (join()) {
            cut();
            DO(set_M(P, "  "));
        }
    }
    // Rule 216.
    if (WHEN_ALL(FACT(E.Verb_Form_Code == 0), FACT(E.Held_Verb.empty()), FACT(right("01")), FACT(E.Word_Class == 3),
                 T_at(i) == E.Headword, FACT(E.Previous_Plural_Flag > 0)))
        return finish("03");
    // Rule 217.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        if (WHEN(S_at(P - 4) == "is")) DO(S(P - 4) = "has");
        if (WHEN(S_at(P - 4) == "are")) DO(S(P - 4) = "have");
    }
    // Rule 218: at the first word no mark stands before it.
    if (WHEN_ALL(FACT(S_at(P) == "meet"), FACT(E.Current_Source_Token == "tapaa"),
                 FACT(P > 2)) && WHEN(M(P - 2) == "Nu")) {
        DO(S(P) = "way");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 219: a noun that no conjunction joined ends here, with its code.
    if (WHEN_ALL(FACT(E.Word_Class < 3), in_list(T_in(i + 2), " ja tai vai "), FACT(pending.empty()))) {
        Finish_Word_Case(E);
        if (WHEN(G_at(P) > 0)) DO(set_M(P, "g1"));
        Join_And_Or(E);
        if (WHEN(!contains(S_at(P), " and ") && !contains(S_at(P), " or "))) {
            if (Len(C) < P + 1) code("01");
            return finish();
        }
    }
    // Rule 220.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(E.Plural_Flag == 0),
                 FACT(pending.empty())) &&
        WHEN(Lower_Case_Is(S_at(P - 2), "must not")))
        return finish("03");
    // Rule 221.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) != "g1")) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 222.
    if (WHEN_ALL(FACT(S_at(P) == "burnt"), FACT(E.Current_Source_Token == "palanut"))) {
        DO(set_M(P, "pp"));
        return finish("03");
    }
    // Rule 223.
    if (WHEN(S_at(P) == "did there stay")) {
        DO(S(P) = "did");
        E.Held_Verb = "stay";
        E.Word_Class = 8;
        code("88");
        DO(set_M(P, "??"));
        return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
