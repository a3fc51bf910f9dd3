// Rule stage 9, rules 134 to 147: a fronted prepositional phrase put behind
// its noun phrase, genitives and repeated possessors made neutral, names
// joined after a pending "to", a negated "is no" before a perfect, numbers
// joined across "ja" and "and", "must", the possessor "their" and "are",
// "the" and a modifier joined before a plural noun, and the agreement of a
// verb that ends its clause.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

namespace {
// Rule 139 (a, b): a negated "is no" or "are no" two slots back.
struct Negated_Perfect {
    const char* ending;
    const char* perfect;
};
constexpr Negated_Perfect Negated_Perfects[] = {{"is no", "has not"}, {"are no", "have not"}};
// Rule 139 (c, d): a "no" from "ei" or "eivät" in the previous slot.
constexpr Negated_Perfect No_Perfects[] = {{"ei", "has not"}, {"eiv\xE4t", "have not"}};
}  // namespace

Flow Stage_9::Fronted_Numbers_Negated_Perfects() {
    // Rule 134: slot P-4 takes the noun phrase and the fronted phrase after
    // it, coded 88.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(M4(P - 4) == "pr  ", S_at(P - 3) == " ", S_at(P - 1) == " "))) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = S(P - 2) + S(P - 1) + S(P) + " " + S(P - 4); read = true);
        if (read && move_to(4, phrase)) {
            shared::cut_codes(E, 2);
            return finish("88");
        }
    }
    // Rule 135.
    if (all(right("01"), E.Word_Class < 3) && WHEN(G_at(P) == 0) && WHEN(all(S_at(P - 1) != " ", G_at(P - 2) > 0)))
        DO(set_C(P - 2, "88"));
    // Rule 136.
    if (all(right("01"), E.Previous_Pending_Word == E.Possessor_Pronoun) && WHEN(capitalised(T_at(i))))
        DO(set_C(P - 2, "88"));
    // Rule 137: the joined words go on, uncoded, with the pending "to".
    if (WHEN_ALL(FACT(P > 3), FACT(right("01")), FACT(pending == "to"), FACT(E.Word_Class < 3), capitalised(T_at(i)),
                 FACT(E.Previous_Pending_Word.empty())) &&
        WHEN(capitalised(S_at(P - 2)))) {
        Finish_Word_Case(E);
        if (join()) cut();
    }
    // Rule 138.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "machines")) &&
        WHEN(T_at(i - 2) == "uudet")) {
        DO(S(P) = "plane");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 139.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1, pending.empty())) {
        for (const Negated_Perfect& n : Negated_Perfects) {
            if (WHEN(ends_with(S_at(P - 4), n.ending))) DO(S(P - 4) = stage::replace_whole_words(S(P - 4), n.ending, n.perfect));
        }
        for (const Negated_Perfect& n : No_Perfects) {
            if (WHEN_ALL(FACT(S_at(P - 2) == "no"), T_at(i - 2) == n.ending)) {
                DO(S(P - 2) = n.perfect);
                DO(set_C(P - 2, "88"));
            }
        }
    }
    // Rule 140: the joined slot keeps the code of "ja".
    if (i > 4 && WHEN(all(T_at(i - 2) == "ja", stage::ends_in_digit(T_at(i - 4)), stage::ends_in_digit(T_at(i)))) && join())
        return finish();
    // Rule 141.
    if (P > 2 && WHEN(all(S_at(P) == "and", stage::ends_in_digit(S_at(P - 2))))) {
        Text phrase;
        bool read = false;
        DO(phrase = S(P - 2) + " and"; read = true);
        if (read && move_to(2, phrase)) return finish();
    }
    // Rule 142.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(S_at(P - 4) == "held"))
        DO(S(P - 4) = "must");
    // Rule 143.
    if (WHEN(S_at(P) == "their")) E.Possessor_Pronoun = "their";
    // Rule 144.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Possessor_Pronoun == "their"), FACT(E.Word_Class == 3),
                 FACT(E.Verb_Form_Code == 0), FACT(pending.empty()), Left_View(S_at(P), 3) == "be ")) {
        DO(S(P) = stage::replace_whole_words(S(P), "be ", "are "));
        return finish("03");
    }
    // Rule 145.
    if (all(right("05"), E.Word_Class < 3, E.Plural_Flag > 0)) {
        if (WHEN(Left_View(S_at(P - 2), 2) == "a ")) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "a ", "the "));
        if (WHEN(Left_View(S_at(P - 2), 3) == "an ")) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "an ", "the "));
    }
    // Rule 146.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 FACT(E.Plural_Flag > 0)) &&
        WHEN(M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 147.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                 FACT(E.Previous_Plural_Flag == 0), FACT(T_at(i + 1) != " "))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
