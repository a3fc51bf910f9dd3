// Rule stage 10, rules 144 to 164: object pronouns after a verb, number words
// with a pending preposition, two-word names, genitives joined to the next
// noun with its preposition, "own" and "last" after a possessive, personal
// pronouns, the -maan infinitive, "do" and "does" with a held verb, and "she"
// and "her" for a female possessor.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Stage_10::Genitives_Numerals_Pronouns() {
    // Rule 144.
    if (WHEN_ALL(FACT(right("010301")), FACT(E.Word_Class < 3)) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "g1ppg1")) {
        if (restructured()) return finish();
    }
    // Rule 145: the joined slot is the current word, a verb without a code.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3)) &&
        WHEN(all(S_at(P - 2) == "those", T_at(i - 2) == "niit\xE4"))) {
        Text joined;
        bool read = false;
        DO(joined = S(P) + " them"; read = true);
        if (read && move_to(2, joined)) cut();
    }
    // Rule 146.
    if (WHEN_ALL(FACT(P > 2), Left_View(S_at(P), 6) == "to be ") && WHEN(S_at(P - 2) == "to showing")) {
        DO(S(P - 2) = "is seeming");
        return finish("88");
    }
    // Rule 147: the number word's slot is kept for the word after it.
    if (WHEN_ALL(FACT(E.Word_Class == 5), FACT(!pending.empty()), in_list(S_at(P), E.Number_Words))) {
        E.Numeral_Slot = P;
        DO(S(P) = pending + " " + S(P));
        code("05");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 148.
    if (WHEN_ALL(FACT(E.Previous_Word_Class == 5), FACT(S_at(P) == "as"), FACT(T_at(i) == "kuin")))
        DO(S(P) = "than");
    // Rule 149: capitals of the first two words of a name.
    if (WHEN(all(P > 2, E.Word_Class == 2, InStr(S_at(P), " ") > 0, capitalised(E.Current_Source_Token)))) {
        DO(const long B = InStr(S(P), " "); Text& slot = S(P);
           slot = UCase(Left(slot, 1)) + Mid(slot, 2, B - 1) + UCase(Mid(slot, B + 1, 1)) + Mid(slot, B + 2));
    }
    // Rule 150.
    if (WHEN_ALL(FACT(right("01")), FACT(!right("0301")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = pending + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_M(P, "pr"));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 151: the joined slot keeps the first noun's code.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(M(P - 4) == "g1", in_list(S_at(P - 2), " and or ")))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(4, joined)) {
            cut();
            return finish();
        }
    }
    // Rule 152.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 153: the joined slot goes on without a code, its possessive pending.
    if (WHEN_ALL(FACT(right("05")), in_list(pending, " my your our their his her its ")) &&
        WHEN(in_list(S_at(P - 2), " own last "))) {
        if (join()) cut();
    }
    // Rule 154.
    E.Yield();
    if (WHEN(stage::in_list_lower(S_at(P), " i you we they he she it "))) E.Word_Class = 29;
    // Rule 155.
    if (all(E.Word_Class < 3, P == E.Numeral_Slot + 2)) E.Plural_Flag = 1;
    // Rule 156.
    if (all(E.Word_Class == 3, pending == "to", in_list(Right_View(E.Current_Source_Token, 4), " maan m\xE4\xE4n "))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 157.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Plural_Flag == 0)) &&
        WHEN(Lower_Case_Is(S_at(P - 2), "do")))
        DO(S(P - 2) = "does");
    // Rule 158.
    if (WHEN_ALL(FACT(P == 1), FACT(S_at(P) == "as the reason"))) {
        DO(S(P) = "the reason is");
        E.Word_Class = 8;
    }
    // Rule 159: two rows, with a blank on both sides.
    if (E.Possessor_Pronoun == "her") {
        if (WHEN(contains(S_at(P), " he "))) DO(S(P) = stage::replace_whole_words(S(P), " he ", " she "));
        if (WHEN(contains(S_at(P), " his "))) DO(S(P) = stage::replace_whole_words(S(P), " his ", " her "));
    }
    // Rule 160: two rows, "do" and "does"; the verb stays held.
    if (WHEN_ALL(FACT(S_at(P) == "do"), FACT(!E.Held_Verb.empty())))
        return finish("88");
    if (WHEN_ALL(FACT(S_at(P) == "does"), FACT(!E.Held_Verb.empty())))
        return finish("88");
    // Rule 161.
    if (WHEN_ALL(FACT(S_at(P) == "is found"), FACT(T_at(i) == "l\xF6ydy")))
        E.Word_Class = 3;
    // Rule 162.
    if (WHEN_ALL(FACT(S_at(P) == "function"), FACT(T_at(i) == "toimii"))) {
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 163.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(contains(S_at(P - 2), " "))) {
        Finish_Word_Case(E);
        DO(set_M(P, "g1"));
        code("01");
        DO(set_C(P - 2, "88"));
        return finish();
    }
    // Rule 164.
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Previous_Pending_Word.empty()), FACT(E.Word_Class < 3),
                 FACT(pending.empty())) &&
        WHEN(S_at(P - 1) != " "))
        DO(set_C(P - 2, "88"));
    return Flow::Go_On;
}

}  // namespace kv::stage_10
