// Rule stage 10, rules 144 to 164: object pronouns after a verb, number words
// with a pending preposition, two-word names, genitives joined to the next
// noun with its preposition, "own" and "last" after a possessive, personal
// pronouns, the -maan infinitive, "do" and "does" with a held verb, and "she"
// and "her" for a female possessor.
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Genitives_Numerals_Pronouns(Stage_10& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 144.
    if (WHEN(all(R.right("010301"), E.Word_Class < 3)) && WHEN(Mid(E.Word_Marks, P - 6, 6) == "g1ppg1")) {
        if (R.restructured()) return R.finish();
    }
    // Rule 145: the joined slot is the current word, a verb without a code.
    if (WHEN(all(P > 2, E.Word_Class == 3)) && WHEN(all(R.S(P - 2) == "those", R.T(i - 2) == "niit\xE4"))) {
        Text joined;
        bool read = false;
        DO(joined = R.S(P) + " them"; read = true);
        if (read && R.move_to(2, joined)) R.cut();
    }
    // Rule 146.
    if (WHEN(all(P > 2, Left(R.S(P), 6) == "to be ")) && WHEN(R.S(P - 2) == "to showing")) {
        DO(R.S(P - 2) = "is seeming");
        return R.finish("88");
    }
    // Rule 147: the number word's slot is kept for the word after it.
    if (WHEN(all(E.Word_Class == 5, !pending.empty(), in_list(R.S(P), E.Number_Words)))) {
        E.Numeral_Slot = P;
        DO(R.S(P) = pending + " " + R.S(P));
        R.code("05");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 148.
    if (WHEN(all(E.Previous_Word_Class == 5, R.S(P) == "as", R.T(i) == "kuin"))) DO(R.S(P) = "than");
    // Rule 149: capitals of the first two words of a name.
    if (WHEN(all(P > 2, E.Word_Class == 2, InStr(R.S(P), " ") > 0, capitalised(E.Current_Source_Token)))) {
        DO(const long B = InStr(R.S(P), " "); Text& slot = R.S(P);
           slot = UCase(Left(slot, 1)) + Mid(slot, 2, B - 1) + UCase(Mid(slot, B + 1, 1)) + Mid(slot, B + 2));
    }
    // Rule 150.
    if (WHEN(all(R.right("01"), !R.right("0301"), E.Word_Class < 3, !pending.empty())) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = pending + " " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_M(P, "pr"));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 151: the joined slot keeps the first noun's code.
    if (WHEN(all(R.right("0188"), E.Word_Class < 3, R.G(P) > 0)) &&
        WHEN(all(R.M(P - 4) == "g1", in_list(R.S(P - 2), " and or ")))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(4, joined)) {
            R.cut();
            return R.finish();
        }
    }
    // Rule 152.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 153: the joined slot goes on without a code, its possessive pending.
    if (WHEN(all(R.right("05"), in_list(pending, " my your our their his her its "))) &&
        WHEN(in_list(R.S(P - 2), " own last "))) {
        if (R.join()) R.cut();
    }
    // Rule 154.
    E.Yield();
    if (WHEN(in_list(LCase(R.S(P)), " i you we they he she it "))) E.Word_Class = 29;
    // Rule 155.
    if (all(E.Word_Class < 3, P == E.Numeral_Slot + 2)) E.Plural_Flag = 1;
    // Rule 156.
    if (all(E.Word_Class == 3, pending == "to", in_list(Right(E.Current_Source_Token, 4), " maan m\xE4\xE4n "))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 157.
    if (WHEN(all(P > 2, E.Plural_Flag == 0)) && WHEN(LCase(R.S(P - 2)) == "do")) DO(R.S(P - 2) = "does");
    // Rule 158.
    if (WHEN(all(P == 1, R.S(P) == "as the reason"))) {
        DO(R.S(P) = "the reason is");
        E.Word_Class = 8;
    }
    // Rule 159: two rows, with a blank on both sides.
    if (E.Possessor_Pronoun == "her") {
        if (WHEN(contains(R.S(P), " he "))) DO(R.S(P) = Replace(R.S(P), " he ", " she "));
        if (WHEN(contains(R.S(P), " his "))) DO(R.S(P) = Replace(R.S(P), " his ", " her "));
    }
    // Rule 160: two rows, "do" and "does"; the verb stays held.
    if (WHEN(all(R.S(P) == "do", !E.Held_Verb.empty()))) return R.finish("88");
    if (WHEN(all(R.S(P) == "does", !E.Held_Verb.empty()))) return R.finish("88");
    // Rule 161.
    if (WHEN(all(R.S(P) == "is found", R.T(i) == "l\xF6ydy"))) E.Word_Class = 3;
    // Rule 162.
    if (WHEN(all(R.S(P) == "function", R.T(i) == "toimii"))) {
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 163.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(contains(R.S(P - 2), " "))) {
        Finish_Word_Case(E);
        DO(R.set_M(P, "g1"));
        R.code("01");
        DO(R.set_C(P - 2, "88"));
        return R.finish();
    }
    // Rule 164.
    if (WHEN(all(R.right("01"), !E.Previous_Pending_Word.empty(), E.Word_Class < 3, pending.empty())) &&
        WHEN(R.S(P - 1) != " "))
        DO(R.set_C(P - 2, "88"));
    return Flow::Go_On;
}

}  // namespace kv::stage_10
