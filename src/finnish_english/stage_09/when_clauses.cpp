// Rule stage 9, rules 97 to 114: a two-word pending phrase merged into the
// modifier before it, "in the" after an "on" phrase, titles handed to the
// name phrases, a pending "when" before a genitive, "regardless of", "a lot
// of", the senses of "part", "has been made", "wait", "calculated", "oak"
// and "rapids", and "the" before a genitive after an auxiliary and a verb.
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Stage_9::Pending_Phrases_When_Senses() {
    // Rule 97.
    if (all(right("88"), E.Word_Class == 3) && WHEN(InStr(S_at(P - 2), "'s ") > 0)) DO(set_C(P - 2, "01"));
    // Rule 98: the first word of the pending phrase, with its blank, is
    // matched against the start of the previous slot in lower case.
    if (all(right("05"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
            InStr(pending, " ") > 0)) {
        const long n = InStr(pending, " ");
        const Text first = Left(pending, n);
        if (WHEN(first == LCase(Left_View(S_at(P - 2), n)))) {
            Finish_Word_Case(E);
            DO(S(P - 2) = stage::replace_whole_words(S(P - 2), first, pending + " "));
            Text joined;
            bool read = false;
            DO(joined = S(P - 2) + " " + S(P); read = true);
            if (read && move_to(2, joined)) {
                DO(set_C(P, "01"));
                return finish();
            }
        }
    }
    // Rule 99.
    if (all(right("01"), pending == "in", E.Word_Class == 5) && WHEN(Left_View(S_at(P - 2), 3) == "on ")) {
        DO(S(P) = pending + " the " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 100: what the name phrase does is left to the rules after.
    if (WHEN(all(in_list(E.Current_Source_Token, E.Title_Words), capitalised(T_at(i + 2))))) Join_Name_Phrase(E);
    // Rule 101: the "when" is placed once.
    if (all(right("01"), pending == "when") && WHEN(G_at(P - 2) > 0)) {
        DO(S(P - 2) = "when " + S(P - 2));
        pending.clear();
    }
    // Rule 102: the current word goes into the previous slot's "from".
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "regardless of"), FACT(E.Previous_Pending_Word == "from"))) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "from ", "regardless of "));
        if (back(2)) return finish();
    }
    // Rule 103.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(P) > 0), capitalised(T_at(i)))) DO(set_C(P - 2, "88"));
    // Rule 104: the word takes the place of "much", whose code goes; the
    // rules after work on the joined phrase.
    if (all(right("05"), E.Word_Class < 3, E.Plural_Flag > 0) && WHEN(S_at(P - 2) == "much")) {
        Text phrase;
        bool read = false;
        DO(phrase = "a lot of " + S(P); read = true);
        if (read && move_to(2, phrase)) cut();
    }
    // Rule 105: the first word's code is the whole of the codes.
    if (WHEN_ALL(FACT(P == 1), FACT(S_at(P) == "part"), Lower_Case_Is(T_at(i), "osa"))) {
        DO(S(P) = "some");
        C = "05";
        return finish();
    }
    // Rules 106 and 107: "has been made", after a plural "have been made".
    for (const bool after_plural : {true, false}) {
        if (WHEN_ALL(FACT(S_at(P) == "has been made"), !after_plural || E.Previous_Plural_Flag > 0)) {
            if (after_plural) DO(S(P) = "have been made");
            code("03");
            DO(set_M(P, "pp"));
            return finish();
        }
    }
    // Rules 108 to 110.
    if (WHEN_ALL(FACT(S_at(P) == "wait"), Val(T_in(i + 2)) > 0)) DO(S(P) = "expect");
    if (WHEN_ALL(FACT(S_at(P) == "calculated"), Val(T_in(i + 2)) > 0)) DO(S(P) = "fell");
    if (WHEN_ALL(FACT(S_at(P) == "calculated"), Val(T_in(i + 4)) > 0)) DO(S(P) = "fell");
    // Rule 111.
    if (WHEN(all(Left_View(S_at(P), 3) == "oak", Left_View(T_at(i), 1) == "T"))) DO(S(P) = stage::replace_whole_words(S(P), "oak", "January"));
    // Rule 112: only after a previous source word in its base form.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "rapids")) &&
        WHEN(E.Previous_Headword == LCase(T_at(i - 2)))) {
        DO(S(P) = "affect");
        E.Word_Class = 3;
    }
    // Rule 113.
    if (all(right("0301"), E.Word_Class < 3, !pending.empty(), E.Previous_Pending_Word == E.Possessor_Pronoun))
        DO(set_C(P - 2, "88"));
    // Rule 114.
    if (WHEN_ALL(FACT(right("9503")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(T_at(i + 1) != " "))) {
        Finish_Word_Case(E);
        DO(S(P) = "the " + S(P));
        return finish("01");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
