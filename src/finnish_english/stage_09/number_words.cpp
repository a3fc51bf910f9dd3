// Rule stage 9, rules 285 to 301: genitives ("to be" dropped before them,
// made nouns, "hundreds of", the singular genitive, "between" after one, a
// translative joined with one), the slot of a number word, "be" agreeing
// with a pending pronoun, "she has", an adjective in its base form,
// "increases", a modifier joined to its noun, and two clause patterns
// handed to the clause restructuring.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

namespace {
// Rule 294: the form of "be" after a pending subject pronoun.
struct Pronoun_Be {
    const char* pronouns;
    const char* be;
};
constexpr Pronoun_Be Pronoun_Bes[] = {{" you we they ", " are"}, {" he she it ", " is"}, {" i ", " am"}};
}  // namespace

Flow Stage_9::Genitives_Number_Words_Be() {
    // Rule 285: only after a previous source word.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(E.Plural_Flag == 0)) && i > 2 &&
        WHEN(all(Left_View(S_at(P - 2), 6) == "to be ", in_list(Right_View(T_at(i - 2), 3), " van v\xE4n "))))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to be ", ""));
    // Rule 286.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 3), ends_with(S_at(P), " by")))
        DO(S(P) = stage::replace_whole_words(S(P), " by", ""));
    // Rule 287.
    if (all(right("05"), E.Word_Class < 3, !pending.empty()) && WHEN(G_at(P - 2) > 0)) DO(set_C(P - 2, "01"));
    // Rule 288.
    if (pending == "he has" && E.Possessor_Pronoun == "her") pending = "she has";
    // Rule 289.
    if (all(right("0301"), E.Word_Class < 3, !pending.empty()) && WHEN(all(M(P - 2) == "g1", capitalised(S_at(P - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 290.
    if (WHEN_ALL(FACT(G_at(P) > 0), FACT(S_at(P) == "hundreds of"))) {
        E.Word_Class = 5;
        DO(G(P) = 1);
        code("05");
        DO(set_M(P, "g1"));
        E.Rule_Fired_Flag = 1;
        return finish();
    }
    // Rule 291.
    if (WHEN(G_at(P) > 0)) {
        E.Word_Class = 1;
        DO(G(P) = 1);
    }
    // Rule 292.
    if (all(E.Word_Class < 3, E.Plural_Flag > 0, E.Headword + "n" == E.Current_Source_Token)) {
        E.Plural_Flag = 0;
        DO(G(P) = 1);
    }
    // Rule 293.
    if (WHEN(in_list(S_at(P), E.Number_Words))) E.Number_Word_Slot = P;
    // Rule 294.
    if (WHEN_ALL(Left_View(S_at(P), 3) == "be ", FACT(!pending.empty()))) {
        Text agreed;
        for (const Pronoun_Be& b : Pronoun_Bes) {
            if (in_list(pending, b.pronouns)) agreed = pending + b.be;
        }
        if (!agreed.empty()) pending = agreed;
    }
    // Rule 295: the translative goes before the genitive, coded 88.
    if (WHEN_ALL(FACT(right("0101")), Left_View(S_at(P), 6) == "to be ", ends_with(T_at(i), "ksi")) &&
        WHEN(M4(P - 4) == "  g1")) {
        Text phrase;
        bool read = false;
        DO(phrase = S(P) + " the " + S(P - 2); read = true);
        if (read && move_to(2, phrase)) {
            DO(set_C(P, "88"));
            E.Rule_Fired_Flag = 1;
            return finish();
        }
    }
    // Rule 296.
    if (WHEN_ALL(FACT(right("01")), FACT(!right("0301")), FACT(E.Word_Class == 5), E.Headword == T_at(i),
                 FACT(pending.empty())))
        return finish("05");
    // Rule 297: "välisen" after a genitive leaves the output.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "between"),
                 FACT(T_at(i) == "v\xE4lisen")) && WHEN(M(P - 2) == "g1") && back(2)) {
        E.Rule_Fired_Flag = 1;
        return finish();
    }
    // Rule 298: only after a previous source word.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(P) == 1)) && i > 2 &&
        WHEN(all(S_at(P - 2) == "more", T_at(i - 2) == "lis\xE4\xE4"))) {
        DO(S(P - 2) = "increases");
        DO(set_C(P - 2, "03"));
    }
    // Rule 299: the joined slot is a noun without a mark.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(!right("0305")))) {
        if (WHEN(M(P - 2) == "Nu")) E.Plural_Flag = 1;
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rules 300 and 301.
    if (all(right("0103"), E.Word_Class < 3, pending.empty()) && WHEN(M4(P - 4) == "prpp") && restructured())
        return finish();
    if (WHEN_ALL(FACT(right("019503")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "pr  pp") && restructured())
        return finish();
    return Flow::Go_On;
}

}  // namespace kv::stage_9
