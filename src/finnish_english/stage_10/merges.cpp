// Rule stage 10, rules 206 to 223: pending-word and modifier merges, a
// modifier and noun moved before a prepositional phrase, nouns after a
// numeral, perfect auxiliaries two words back, a noun before "ja", "tai" or
// "vai", and a few single-word fixes.
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Pending_Modifier_Merges(Stage_10& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 206: the joined slot keeps the earlier word's code.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
                 begins_with(pending, E.Previous_Pending_Word)))) {
        const Text W = pending;
        Finish_Word_Case(E);
        if (R.back(2)) {
            E.Word_Class = 9;
            Degree_Rules(E);
            DO(R.S(P) = W + " " + R.S(P) + " " + R.S(P + 2));
            return R.finish();
        }
    }
    // Rule 207.
    if (WHEN(all(R.right("01"), E.Word_Class == 8, begins_with(R.S(P), "has "), E.Previous_Plural_Flag == 0)))
        return R.finish("88");
    // Rule 208.
    if (WHEN(all(R.right("0301"), E.Word_Class < 3, !pending.empty())) && WHEN(R.M4(P - 4) == "ptg1")) {
        DO(R.set_M(P - 2, "  "));
        DO(R.G(P - 2) = 0);
        DO(R.set_C(P - 2, "88"));
    }
    // Rule 209: "after" moved in front.
    if (WHEN(all(R.right("01"), E.Word_Class == 81, begins_with(R.S(P), "after "), !E.Previous_Pending_Word.empty()))) {
        Text joined;
        bool read = false;
        DO(joined = R.S(P) + ", " + R.S(P - 2); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_M(P, "  "));
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 210: the joined slot goes on as the current word.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, E.Previous_Word_Class == 5)) && WHEN(R.M(P - 2) == "g1")) {
        if (R.join()) R.cut();
    }
    // Rule 211: likewise.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, !pending.empty())) && WHEN(R.M(P - 2) == "g1")) {
        if (R.join()) {
            R.cut();
            DO(R.set_M(P, "  "));
        }
    }
    // Rule 212.
    if (WHEN(all(R.C == "0103", E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M(P - 2) == "pp")) DO(R.set_C(P - 2, "88"));
    // Rule 213: the joined slot keeps the prepositional phrase's code.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.M4(P - 4) == "pr  ")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = R.S(P - 2) + R.S(P - 1) + R.S(P) + " " + R.S(P - 4); read = true);
        if (read && R.move_to(4, joined)) {
            R.cut();
            return R.finish();
        }
    }
    // Rule 214: the number keeps its text, coded "88".
    if (WHEN(all(R.right("0105"), E.Word_Class == 81)) && WHEN(all(Val(R.S(P - 2)) > 0, R.M4(P - 4) == "g1  "))) {
        Text joined;
        bool read = false;
        DO(joined = R.S(P) + ", " + R.S(P - 4); read = true);
        if (read) {
            DO(R.S(P - 4) = joined);
            if (R.back(2)) {
                DO(R.set_C(P, "88"));
                return R.finish();
            }
        }
    }
    // Rule 215: the joined slot goes on as the current word.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.M(P - 2) == "Nu")) {
        E.Plural_Flag = 1;
        if (R.join()) {
            R.cut();
            DO(R.set_M(P, "  "));
        }
    }
    // Rule 216.
    if (WHEN(all(E.Verb_Form_Code == 0, E.Held_Verb.empty(), R.right("01"), E.Word_Class == 3, R.T(i) == E.Headword,
                 E.Previous_Plural_Flag > 0)))
        return R.finish("03");
    // Rule 217.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        if (WHEN(R.S(P - 4) == "is")) DO(R.S(P - 4) = "has");
        if (WHEN(R.S(P - 4) == "are")) DO(R.S(P - 4) = "have");
    }
    // Rule 218: at the first word no mark stands before it.
    if (WHEN(all(R.S(P) == "meet", E.Current_Source_Token == "tapaa", P > 2)) && WHEN(R.M(P - 2) == "Nu")) {
        DO(R.S(P) = "way");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 219: a noun that no conjunction joined ends here, with its code.
    if (WHEN(all(E.Word_Class < 3, in_list(R.T_in(i + 2), " ja tai vai "), pending.empty()))) {
        Finish_Word_Case(E);
        if (WHEN(R.G(P) > 0)) DO(R.set_M(P, "g1"));
        Join_And_Or(E);
        if (WHEN(!contains(R.S(P), " and ") && !contains(R.S(P), " or "))) {
            if (Len(R.C) < P + 1) R.code("01");
            return R.finish();
        }
    }
    // Rule 220.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty())) &&
        WHEN(LCase(R.S(P - 2)) == "must not"))
        return R.finish("03");
    // Rule 221.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M(P - 2) != "g1")) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 222.
    if (WHEN(all(R.S(P) == "burnt", E.Current_Source_Token == "palanut"))) {
        DO(R.set_M(P, "pp"));
        return R.finish("03");
    }
    // Rule 223.
    if (WHEN(R.S(P) == "did there stay")) {
        DO(R.S(P) = "did");
        E.Held_Verb = "stay";
        E.Word_Class = 8;
        R.code("88");
        DO(R.set_M(P, "??"));
        return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
