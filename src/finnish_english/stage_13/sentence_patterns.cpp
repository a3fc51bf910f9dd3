// Rule stage 13, rules 101 to 115: "wait for", "jätti" as "left", "there is
// still" and "there is no" for whole sentences, words made part of a phrase
// by a hyphenated "ja", a comma or "years", a noun before a postposition, a
// "by" phrase with an -ing form moved forward, capitalised words joined, and
// a month or weekday with its day number.
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Stage_13::Sentence_Patterns_Postpositions_Dates() {
    const long n = E.Source_Count;

    // Rule 101: "wait for".
    if (all(right("03"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) &&
        listed(S_at(P - 2), " wait waits waited waiting "))
        S(P - 2) += " for";
    // Rules 102 and 103: "jätti" as "left".
    if (all(right("01"), T_at(i) == "j\xE4tti", S_at(P) == "giant")) {
        S(P) = "left";
        code("03");
        set_M(P, "pt");
        return Flow::Finished;
    }
    if (all(right("01"), E.Word_Class == 5) && all(Left_View(T_at(i - 2), 1) == "j", S_at(P - 2) == "giant"))
        S(P - 2) = "left";
    // Rule 104: "... yhä ... on" as "there is still ...".
    if (all(C == "01", n > 5) && all(T_at(i + 1) == " ", T_at(n - 3) == "yh\xE4", T_at(n - 1) == "on") &&
        Left_View(E.Word_Marks, 2) == "  ") {
        S(1) = "there is still " + S(1);
        T(n - 3) = "";
        T(n - 1) = "";
    }
    // Rule 105: a word written with a trailing hyphen before "ja".
    if (all(right("01"), E.Word_Class < 3, T_at(i + 1) == "- ", T_at(i + 2) == "ja")) set_C(P - 2, "88");
    // Rule 106: a noun before a postposition.
    if (all(right("01"), T_at(i + 1) == " ", E.Word_Class < 3, pending.empty(), G_at(P) == 0,
            listed(T_at(i + 2), E.Finnish_Postpositions)) &&
        G_at(P - 2) == 0) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rules 107 and 108: a comma before the word.
    if (all(!pending.empty(), E.Word_Class < 3, P > 2) && all(M(P - 2) != "pr", S_at(P - 1) == ", "))
        set_C(P - 2, "88");
    if (all(E.Word_Class == 9, P > 2) && all(M(P - 2) != "pr", S_at(P - 1) == ", ")) set_C(P - 2, "88");
    // Rule 109: a "by" phrase with an -ing form before the word before it.
    if (all(Right_View(S_at(P), 3) == "ing", Left_View(S_at(P), 3) == "by ", right("01"))) {
        lower_into(2, S(P) + " " + S(P - 2));
        set_separator(i + 1, ", ");
        set_C(P, "88");
        return Flow::Finished;
    }
    // Rule 110.
    if (all(T_at(n - 1) == "kimppuun", E.Held_Verb == "attack")) T(n - 1) = "";
    // Rule 111: "... ei ole" as "there is no ...".
    if (all(P == 1, n > 3, E.Word_Class == 5, G_at(P) == 0, pending.empty()) &&
        all(n > 4, T_at(n - 3) == "ei", T_at(n - 1) == "ole")) {
        S(P) = "there is no " + S(P);
        T(n - 1) = "";
        T(n - 3) = "";
    }
    // Rule 112.
    if (all(P > 2, E.Word_Class == 5) && Right_View(S_at(P - 2), 5) == "years") set_C(P - 2, "88");
    // Rule 113: two capitalised words.
    if (all(P > 2, E.Word_Class < 3, capitalised(T_at(i)), capitalised(T_at(i + 2)), Val(T_at(i + 2)) == 0)) {
        Join_Name_Phrase(E);
        if (all(P == 1, E.Word_Class == 8)) return finish("88");
    }
    // Rule 114: "to be" after a "to" infinitive.
    if (all(Left_View(S_at(P), 6) == "to be ", right("01")) && Left_View(S_at(P - 2), 3) == "to ") {
        S(P - 1) = ", ";
        return finish("88");
    }
    // Rule 115: a month or weekday with its day number.
    if (all(E.Word_Class < 3, G_at(P) > 0, Val(T_at(i + 2)) > 0) && listed(S_at(P), E.Month_And_Day_Names)) {
        S(P) = S(P) + " " + T(i + 2);
        i += 2;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
