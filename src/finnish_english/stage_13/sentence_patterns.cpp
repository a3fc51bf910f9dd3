// Rule stage 13, rules 101 to 115: "wait for", "jätti" as "left", "there is
// still" and "there is no" for whole sentences, words made part of a phrase
// by a hyphenated "ja", a comma or "years", a noun before a postposition, a
// "by" phrase with an -ing form moved forward, capitalised words joined, and
// a month or weekday with its day number.
#include "finnish_english/stage_13/stage_13.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_13 {

Flow Sentence_Patterns_Postpositions_Dates(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const long n = E.Source_Count;

    // Rule 101: "wait for".
    if (all(R.right("03"), E.Word_Class < 3, R.G(P) == 0, pending.empty()) &&
        listed(R.S(P - 2), " wait waits waited waiting "))
        R.S(P - 2) += " for";
    // Rules 102 and 103: "jätti" as "left".
    if (all(R.right("01"), R.T(i) == "j\xE4tti", R.S(P) == "giant")) {
        R.S(P) = "left";
        R.code("03");
        R.set_M(P, "pt");
        return Flow::Finished;
    }
    if (all(R.right("01"), E.Word_Class == 5) && all(Left(R.T(i - 2), 1) == "j", R.S(P - 2) == "giant"))
        R.S(P - 2) = "left";
    // Rule 104: "... yhä ... on" as "there is still ...".
    if (all(R.C == "01", n > 5) && all(R.T(i + 1) == " ", R.T(n - 3) == "yh\xE4", R.T(n - 1) == "on") &&
        Left(E.Word_Marks, 2) == "  ") {
        R.S(1) = "there is still " + R.S(1);
        R.T(n - 3) = "";
        R.T(n - 1) = "";
    }
    // Rule 105: a word written with a trailing hyphen before "ja".
    if (all(R.right("01"), E.Word_Class < 3, R.T(i + 1) == "- ", R.T(i + 2) == "ja")) R.set_C(P - 2, "88");
    // Rule 106: a noun before a postposition.
    if (all(R.right("01"), R.T(i + 1) == " ", E.Word_Class < 3, pending.empty(), R.G(P) == 0,
            listed(R.T(i + 2), E.Finnish_Postpositions)) &&
        R.G(P - 2) == 0) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rules 107 and 108: a comma before the word.
    if (all(!pending.empty(), E.Word_Class < 3, P > 2) && all(R.M(P - 2) != "pr", R.S(P - 1) == ", "))
        R.set_C(P - 2, "88");
    if (all(E.Word_Class == 9, P > 2) && all(R.M(P - 2) != "pr", R.S(P - 1) == ", ")) R.set_C(P - 2, "88");
    // Rule 109: a "by" phrase with an -ing form before the word before it.
    if (all(Right(R.S(P), 3) == "ing", Left(R.S(P), 3) == "by ", R.right("01"))) {
        merge_back(R, 2, R.S(P) + " " + R.S(P - 2));
        R.set_separator(i + 1, ", ");
        R.set_C(P, "88");
        return Flow::Finished;
    }
    // Rule 110.
    if (all(R.T(n - 1) == "kimppuun", E.Held_Verb == "attack")) R.T(n - 1) = "";
    // Rule 111: "... ei ole" as "there is no ...".
    if (all(P == 1, n > 3, E.Word_Class == 5, R.G(P) == 0, pending.empty()) &&
        all(n > 4, R.T(n - 3) == "ei", R.T(n - 1) == "ole")) {
        R.S(P) = "there is no " + R.S(P);
        R.T(n - 1) = "";
        R.T(n - 3) = "";
    }
    // Rule 112.
    if (all(P > 2, E.Word_Class == 5) && Right(R.S(P - 2), 5) == "years") R.set_C(P - 2, "88");
    // Rule 113: two capitalised words.
    if (all(P > 2, E.Word_Class < 3, capitalised(R.T(i)), capitalised(R.T(i + 2)), Val(R.T(i + 2)) == 0)) {
        Join_Name_Phrase(E);
        if (all(P == 1, E.Word_Class == 8)) return R.finish("88");
    }
    // Rule 114: "to be" after a "to" infinitive.
    if (all(Left(R.S(P), 6) == "to be ", R.right("01")) && Left(R.S(P - 2), 3) == "to ") {
        R.S(P - 1) = ", ";
        return R.finish("88");
    }
    // Rule 115: a month or weekday with its day number.
    if (all(E.Word_Class < 3, R.G(P) > 0, Val(R.T(i + 2)) > 0) && listed(R.S(P), E.Month_And_Day_Names)) {
        R.S(P) = R.S(P) + " " + R.T(i + 2);
        i += 2;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
