// Rule stage 13, rules 185 to 197: "ilman" as "without" where the look-up
// gave "air", "ilmeistä" after a genitive, codes of words that a verb or a
// merge absorbs, a held verb and the possessive "their" placed, a stray
// " by" removed, and three merges into the previous slot ("service" after
// "you move ", an -ing form of a -misesta noun, a -miseksi noun).
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Stage_13::Without_Phrases_Held_Words_Early_Merges() {
    // Rule 185: a base-form verb after a noun in -uus or -yys.
    if (all(P > 2, E.Word_Class == 3, E.Headword == T_at(i)) && listed(Right_View(E.Previous_Headword, 3), " uus yys "))
        set_C(P - 2, "88");
    // Rules 186 to 189: "ilman" and "ilmeistä".
    if (all(P > 2, G_at(P) == 0, any(E.Word_Class < 3, E.Word_Class == 5)) &&
        all(S_at(P - 2) == "air", T_at(i - 2) == "ilman")) {
        S(P - 2) = "without";
        set_C(P - 2, "88");
    }
    if (all(P > 2, T_at(i) == "ilmeist\xE4") && G_at(P - 2) > 0) {
        S(P) = "expression";
        pending = "from";
        E.Word_Class = 1;
    }
    if (all(P > 2, S_at(P) == "air", T_at(i) == "ilman") && G_at(P - 2) > 0) {
        S(P) = "without";
        set_C(P - 2, "88");
    }
    if (all(P > 2, E.Word_Class == 5) && all(T_at(i - 2) == "ilman", S_at(P - 2) == "air")) {
        S(P - 2) = "without";
        set_C(P - 2, "88");
    }
    // Rule 190: "service" after "you move ".
    if (all(P > 2, S_at(P) == "service") && Left_View(S_at(P - 2), 9) == "you move ") {
        lower_into(2, S(P - 2) + " service");
        return Flow::Finished;
    }
    // Rule 191: a coordinated previous word makes the possessive plural.
    if (all(P > 2, E.Previous_Word_Class < 3) && shared::contains(S_at(P - 2), " and ")) E.Possessor_Pronoun = "their";
    // Rule 192: a held verb after the previous word.
    if (all(P > 4, E.Word_Class < 3, !pending.empty(), !E.Held_Verb.empty())) {
        S(P - 2) += " " + E.Held_Verb;
        E.Held_Verb.clear();
    }
    // Rule 193: an agent participle in -mat before a plural noun.
    if (all(P > 2, E.Word_Class < 3, E.Plural_Flag > 0, Right_View(T_at(i), 1) == "t") &&
        listed(Right_View(T_at(i - 2), 3), " mat m\xE4t "))
        S(P - 2) = replace_whole_words(S(P - 2), " by", "");
    // Rule 194: a -misesta noun after a word in -nsa.
    if (all(listed(Right_View(T_at(i), 7), " misesta misest\xE4 "), Right_View(S_at(P), 3) == "ing", right("01"), pending == "for") &&
        listed(Right_View(T_at(i - 2), 3), " nsa ns\xE4 ")) {
        lower_into(2, "for " + S(P) + " " + S(P - 2));
        return Flow::Finished;
    }
    // Rule 195: "the own" as a possessor.
    if (all(P > 2, E.Word_Class < 3, !pending.empty()) && S_at(P - 2) == "the own") {
        G(P - 2) = 1;
        set_M(P - 2, "g1");
    }
    // Rule 196: the first word absorbed before a capitalised second word.
    if (all(C == "01", E.Word_Class < 3, !pending.empty(), capitalised(T_at(i))) &&
        all(!Same_Lower_Case(S_at(P - 2), T_at(i - 2)), G_at(P - 2) == 0, E.Previous_Plural_Flag == 0))
        C = "88";
    // Rule 197: a -miseksi noun after a genitive.
    if (all(Right_View(T_at(i), 7) == "miseksi", right("01"))) {
        if (!pending.empty()) S(P) = pending + " " + S(P);
        Text article;
        Article_For_Word(E, S(P - 2), article);
        if (G_at(P - 2) > 0) {
            // The current slot, the article and the previous slot, one blank
            // between each (none for an empty article).
            const Text joiner = is_blank(article) ? Text(" ") : " " + article + " ";
            lower_into(2, S(P) + joiner + S(P - 2));
            set_C(P, "88");
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
