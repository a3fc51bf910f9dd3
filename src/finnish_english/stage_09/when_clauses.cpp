// Rule stage 9, rules 97 to 114: a two-word pending phrase merged into the
// modifier before it, "in the" after an "on" phrase, titles handed to the
// name phrases, a pending "when" before a genitive, "regardless of", "a lot
// of", the senses of "part", "has been made", "wait", "calculated", "oak"
// and "rapids", and "the" before a genitive after an auxiliary and a verb.
#include "finnish_english/stage_09/stage_09.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_9 {

Flow Pending_Phrases_When_Senses(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 97.
    if (all(R.right("88"), E.Word_Class == 3) && WHEN(InStr(R.S(P - 2), "'s ") > 0)) DO(R.set_C(P - 2, "01"));
    // Rule 98: the first word of the pending phrase, with its blank, is
    // matched against the start of the previous slot in lower case.
    if (all(R.right("05"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
            InStr(pending, " ") > 0)) {
        const long n = InStr(pending, " ");
        const Text first = Left(pending, n);
        if (WHEN(first == LCase(Left(R.S(P - 2), n)))) {
            Finish_Word_Case(E);
            DO(R.S(P - 2) = Replace(R.S(P - 2), first, pending + " "));
            Text joined;
            bool read = false;
            DO(joined = R.S(P - 2) + " " + R.S(P); read = true);
            if (read && R.move_to(2, joined)) {
                DO(R.set_C(P, "01"));
                return R.finish();
            }
        }
    }
    // Rule 99.
    if (all(R.right("01"), pending == "in", E.Word_Class == 5) && WHEN(Left(R.S(P - 2), 3) == "on ")) {
        DO(R.S(P) = pending + " the " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 100: what the name phrase does is left to the rules after.
    if (WHEN(all(in_list(E.Current_Source_Token, E.Title_Words), capitalised(R.T(i + 2))))) Join_Name_Phrase(E);
    // Rule 101: the "when" is placed once.
    if (all(R.right("01"), pending == "when") && WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P - 2) = "when " + R.S(P - 2));
        pending.clear();
    }
    // Rule 102: the current word goes into the previous slot's "from".
    if (WHEN(all(R.right("01"), R.S(P) == "regardless of", E.Previous_Pending_Word == "from"))) {
        DO(R.S(P - 2) = Replace(R.S(P - 2), "from ", "regardless of "));
        if (R.back(2)) return R.finish();
    }
    // Rule 103.
    if (WHEN(all(R.right("01"), R.G(P) > 0, capitalised(R.T(i))))) DO(R.set_C(P - 2, "88"));
    // Rule 104: the word takes the place of "much", whose code goes; the
    // rules after work on the joined phrase.
    if (all(R.right("05"), E.Word_Class < 3, E.Plural_Flag > 0) && WHEN(R.S(P - 2) == "much")) {
        Text phrase;
        bool read = false;
        DO(phrase = "a lot of " + R.S(P); read = true);
        if (read && R.move_to(2, phrase)) R.cut();
    }
    // Rule 105: the first word's code is the whole of the codes.
    if (WHEN(all(P == 1, R.S(P) == "part", LCase(R.T(i)) == "osa"))) {
        DO(R.S(P) = "some");
        R.C = "05";
        return R.finish();
    }
    // Rules 106 and 107: "has been made", after a plural "have been made".
    for (const bool after_plural : {true, false}) {
        if (WHEN(all(R.S(P) == "has been made", !after_plural || E.Previous_Plural_Flag > 0))) {
            if (after_plural) DO(R.S(P) = "have been made");
            R.code("03");
            DO(R.set_M(P, "pp"));
            return R.finish();
        }
    }
    // Rules 108 to 110.
    if (WHEN(all(R.S(P) == "wait", Val(R.T_in(i + 2)) > 0))) DO(R.S(P) = "expect");
    if (WHEN(all(R.S(P) == "calculated", Val(R.T_in(i + 2)) > 0))) DO(R.S(P) = "fell");
    if (WHEN(all(R.S(P) == "calculated", Val(R.T_in(i + 4)) > 0))) DO(R.S(P) = "fell");
    // Rule 111.
    if (WHEN(all(Left(R.S(P), 3) == "oak", Left(R.T(i), 1) == "T"))) DO(R.S(P) = Replace(R.S(P), "oak", "January"));
    // Rule 112: only after a previous source word in its base form.
    if (WHEN(all(R.right("01"), R.S(P) == "rapids")) && WHEN(E.Previous_Headword == LCase(R.T(i - 2)))) {
        DO(R.S(P) = "affect");
        E.Word_Class = 3;
    }
    // Rule 113.
    if (all(R.right("0301"), E.Word_Class < 3, !pending.empty(), E.Previous_Pending_Word == E.Possessor_Pronoun))
        DO(R.set_C(P - 2, "88"));
    // Rule 114.
    if (WHEN(all(R.right("9503"), E.Word_Class < 3, R.G(P) > 0, R.T(i + 1) != " "))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "the " + R.S(P));
        return R.finish("01");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
