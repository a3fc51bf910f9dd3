// Rule stage 9, rules 134 to 147: a fronted prepositional phrase put behind
// its noun phrase, genitives and repeated possessors made neutral, names
// joined after a pending "to", a negated "is no" before a perfect, numbers
// joined across "ja" and "and", "must", the possessor "their" and "are",
// "the" and a modifier joined before a plural noun, and the agreement of a
// verb that ends its clause.
#include "english_forms/english_forms.h"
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

Flow Fronted_Numbers_Negated_Perfects(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 134: slot P-4 takes the noun phrase and the fronted phrase after
    // it, coded 88.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(all(R.M4(P - 4) == "pr  ", R.S(P - 3) == " ", R.S(P - 1) == " "))) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P - 2) + R.S(P - 1) + R.S(P) + " " + R.S(P - 4); read = true);
        if (read && R.move_to(4, phrase)) {
            shared::cut_codes(E, 2);
            return R.finish("88");
        }
    }
    // Rule 135.
    if (all(R.right("01"), E.Word_Class < 3) && WHEN(R.G(P) == 0) && WHEN(all(R.S(P - 1) != " ", R.G(P - 2) > 0)))
        DO(R.set_C(P - 2, "88"));
    // Rule 136.
    if (all(R.right("01"), E.Previous_Pending_Word == E.Possessor_Pronoun) && WHEN(capitalised(R.T(i))))
        DO(R.set_C(P - 2, "88"));
    // Rule 137: the joined words go on, uncoded, with the pending "to".
    if (WHEN(all(P > 3, R.right("01"), pending == "to", E.Word_Class < 3, capitalised(R.T(i)),
                 E.Previous_Pending_Word.empty())) &&
        WHEN(capitalised(R.S(P - 2)))) {
        Finish_Word_Case(E);
        if (R.join()) R.cut();
    }
    // Rule 138.
    if (WHEN(all(R.right("05"), R.S(P) == "machines")) && WHEN(R.T(i - 2) == "uudet")) {
        DO(R.S(P) = "plane");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 139.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1, pending.empty())) {
        for (const Negated_Perfect& n : Negated_Perfects) {
            if (WHEN(ends_with(R.S(P - 4), n.ending))) DO(R.S(P - 4) = Replace(R.S(P - 4), n.ending, n.perfect));
        }
        for (const Negated_Perfect& n : No_Perfects) {
            if (WHEN(all(R.S(P - 2) == "no", R.T(i - 2) == n.ending))) {
                DO(R.S(P - 2) = n.perfect);
                DO(R.set_C(P - 2, "88"));
            }
        }
    }
    // Rule 140: the joined slot keeps the code of "ja".
    if (i > 4 && WHEN(all(R.T(i - 2) == "ja", stage::ends_in_digit(R.T(i - 4)), stage::ends_in_digit(R.T(i)))) &&
        R.join())
        return R.finish();
    // Rule 141.
    if (P > 2 && WHEN(all(R.S(P) == "and", stage::ends_in_digit(R.S(P - 2))))) {
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P - 2) + " and"; read = true);
        if (read && R.move_to(2, phrase)) return R.finish();
    }
    // Rule 142.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(R.S(P - 4) == "held"))
        DO(R.S(P - 4) = "must");
    // Rule 143.
    if (WHEN(R.S(P) == "their")) E.Possessor_Pronoun = "their";
    // Rule 144.
    if (WHEN(all(P > 2, E.Possessor_Pronoun == "their", E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(),
                 Left(R.S(P), 3) == "be "))) {
        DO(R.S(P) = Replace(R.S(P), "be ", "are "));
        return R.finish("03");
    }
    // Rule 145.
    if (all(R.right("05"), E.Word_Class < 3, E.Plural_Flag > 0)) {
        if (WHEN(Left(R.S(P - 2), 2) == "a ")) DO(R.S(P - 2) = Replace(R.S(P - 2), "a ", "the "));
        if (WHEN(Left(R.S(P - 2), 3) == "an ")) DO(R.S(P - 2) = Replace(R.S(P - 2), "an ", "the "));
    }
    // Rule 146.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) == 0, pending.empty(), E.Plural_Flag > 0)) &&
        WHEN(R.M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 147.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(),
                 E.Previous_Plural_Flag == 0, R.T(i + 1) != " "))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return R.finish("03");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
