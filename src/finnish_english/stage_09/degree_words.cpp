// Rule stage 9, rules 268 to 284: the translative after a capitalised
// genitive, "does not" after a negation and a noun, the degree words
// ("really", a degree word joined with its adjective), the word fixes run a
// second time, and the senses of "kiinni", "se", "sitten", "takaa",
// "lataa", "uhkaa" and "prosenttiin".
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

namespace {
// Rule 283: verb readings after a subject noun.
struct Verb_Reading {
    const char* token;
    const char* verb;
};
constexpr Verb_Reading Verb_Readings[] = {{"takaa", "guarantee"}, {"lataa", "load"}, {"uhkaa", "threaten"}};
}  // namespace

Flow Stage_9::Negation_Degree_Words_Senses() {
    // Rule 268.
    if (Translative_After_Genitive("0301") == Flow::Finished) return Flow::Finished;
    // Rule 269: the verb goes into the negation's slot; the noun after it
    // is the word, coded 88.
    if (all(right("7801"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        Text phrase;
        bool read = false;
        DO(phrase = "does not " + S(P); read = true);
        if (read) {
            DO(S(P - 4) = phrase);
            if (back(2)) {
                DO(set_C(P, "88"));
                E.Rule_Fired_Flag = 1;
                return finish();
            }
        }
    }
    // Rule 270.
    if (Really_Before_Adjective() == Flow::Finished) return Flow::Finished;
    // Rule 271: the degree word and the adjective go on uncoded as the
    // current word; only the degree word's code is cut.
    if (all(right("05"), E.Word_Class == 5, !pending.empty(), i > 2) && WHEN(in_list(T_at(i - 2), " eri paljon hyvin ")) &&
        join())
        C = Left(C, P - 1);
    // Rules 272 to 279.
    if (Word_Fixes() == Flow::Finished) return Flow::Finished;
    // Rule 280: "kiinni" is taken with the verb.
    if (WHEN_ALL(FACT(S_at(P) == "go"), FACT(T_in(i + 4) == "kiinni"))) {
        DO(S(P) = "be closed");
        DO(T(i + 4) = "");
    }
    // Rule 281: an untranslated "se" leaves the output.
    if (WHEN(S_at(P) == "se") && back(2)) {
        E.Rule_Fired_Flag = 1;
        return finish();
    }
    // Rule 282.
    if (WHEN_ALL(FACT(S_at(P) == "then"), FACT(T_at(i) == "sitten"), Left_View(T_in(i + 4), 4) == "krii"))
        DO(S(P) = "since the");
    // Rule 283.
    if (right("01")) {
        for (const Verb_Reading& v : Verb_Readings) {
            if (WHEN_ALL(FACT(G_at(P - 2) == 0), E.Current_Source_Token == v.token)) {
                DO(S(P) = v.verb);
                E.Word_Class = 3;
                E.Plural_Flag = 1;
            }
        }
    }
    // Rule 284: "prosenttiin" is consumed.
    if (WHEN_ALL(stage::ends_in_digit(S_at(P)), FACT(T_in(i + 2) == "prosenttiin"))) {
        DO(S(P) = S(P) + " per cent");
        pending = "to";
        E.Word_Class = 2;
        i += 2;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
