// Rule stage 10, rules 259 to 277: personal pronouns, a word left as written
// at the start before a name, capitalised and plural genitives, the
// progressive present after a subject noun, postpositions moved before
// their genitive, and a possessive before a plural noun.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Stage_10::Pronouns_Progressives_Possessives() {
    // Rule 259.
    if (WHEN_ALL(FACT(S_at(P) == "year"), FACT(E.Word_Class == 8))) {
        E.Word_Class = 1;
        E.Dictionary_Class = 1;
    }
    // Rule 260.
    if (WHEN_ALL(Right_View(S_at(P), 3) == "man", FACT(E.Plural_Flag == 0)))
        E.Possessor_Pronoun = "his";
    // Rule 261.
    if (WHEN_ALL(in_list(S_at(P), " i you we they he she it "), FACT(G_at(P) == 0), FACT(pending.empty())))
        E.Word_Class = 29;
    // Rule 262.
    if (all(E.Word_Class == 29, P == 1)) {
        C = "29";
        return finish();
    }
    // Rule 263: nothing after the last word counts as a capital.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(P == 1), S_at(P) == LCase(T_at(i)), capitalised(T_in(i + 2)))) {
        Join_Name_Phrase(E);
        if (WHEN_ALL(Val(T_in(i + 2)) > 0, FACT(T_at(i + 1) == ", "))) {
            DO(S(P) = S(P) + " " + T(i + 2));
            i += 2;
        }
    }
    // Rule 264: two halves; at the first word the second one holds.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) > 0),
                 FACT(E.Plural_Flag > 0)) && WHEN(G_at(P - 2) == 0)) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 265.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(G_at(P) > 0), capitalised(T_at(i)))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 266: the joined slot goes on as the current word.
    if (WHEN_ALL(FACT(right("05")), FACT(!pending.empty()), FACT(E.Word_Class < 3)) &&
        WHEN(all(!S_at(P - 2).empty(), ends_in_digit(S_at(P - 2))))) {
        if (join()) cut();
    }
    // Rule 267.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 capitalised(T_at(i))) && WHEN(M(P - 2) == "g1")) {
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "  "));
        DO(G(P - 2) = 0);
    }
    // Rule 268: the progressive present after the subject noun.
    if (all(P == 3, E.Previous_Word_Class < 3, E.Word_Class == 3, E.Held_Verb.empty(), E.Verb_Form_Code == 0,
            pending.empty()) &&
        WHEN(G_at(P) == 0)) {
        if (E.Possessor_Pronoun != "her") E.Possessor_Pronoun = "his";
        if (WHEN(Lower_Case_Is(S_at(P - 2), "people"))) E.Previous_Plural_Flag = 1;
        if (WHEN(contains("aa\xE4\xE4", Right_View(T_at(i), 2)))) E.Plural_Flag = 1;
        if (in_list(Right_View(E.Current_Source_Token, 3), " vat v\xE4t ")) E.Plural_Flag = 1;
        if (E.Previous_Plural_Flag > 0 || E.Plural_Flag > 0) {
            const Text auxiliary = E.Previous_Plural_Flag > 0 ? "are " : "is ";
            E.Ing_Form_Flag = 1;
            Make_Ing_Form(E);
            DO(S(P) = auxiliary + S(P));
            return finish("03");
        }
    }
    // Rule 269.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), ends_with(S_at(P), "ing"), ends_with(T_at(i), "misen")) &&
        WHEN(M(P - 2) == "g1"))
        E.Word_Class = 81;
    // Rule 270.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "more"),
                 FACT(T_at(i) == "lis\xE4\xE4")) && WHEN(capitalised(S_at(P - 2)))) {
        DO(S(P) = "add");
        E.Word_Class = 3;
    }
    // Rule 271.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class < 3),
                 FACT(pending == "to")) && WHEN(begins_with(S_at(P - 2), "to have "))) {
        Finish_Word_Case(E);
        DO(S(P) = "to " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 272.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), pending == E.Previous_Pending_Word,
                 capitalised(T_at(i))) &&
        WHEN(not_upper_first(S_at(P - 2))))
        DO(set_C(P - 2, "88"));
    // Rule 273.
    if (WHEN_ALL(FACT(!E.Previous_Pending_Word.empty()), FACT(right("01")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty()), in_list(pending, E.Preposition_Columns),
                 !in_list(E.Previous_Pending_Word, E.Preposition_Columns))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 274: the article is chosen first; "the " when the choice faults.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(T_at(i + 1) != " "))) {
        const Text article = WHEN(all(E.Plural_Flag == 0, not_upper_first(T_at(i)))) ? "the " : "";
        if (E.Plural_Flag > 0) Finish_Word_Case(E);
        DO(S(P) = article + S(P));
        return finish("01");
    }
    // Rule 275.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 1), FACT(E.Plural_Flag == 0)) && WHEN(M(P - 2) == "Nu"))
        E.Plural_Flag = 1;
    // Rule 276: the postposition goes before its genitive noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 81)) &&
        WHEN(M(P - 2) == "g1")) {
        if (WHEN(S_at(P) == "amount")) DO(S(P) = "amount of");
        const Text joiner = WHEN(!not_upper_first(S_at(P - 2))) ? " " : " the ";
        Text joined;
        bool read = false;
        DO(joined = S(P) + joiner + S(P - 2); read = true);
        if (read) {
            DO(S(P - 2) = joined);
            if (WHEN(T_at(i + 1) == " ")) DO(set_separator(i + 1, ", "));
            if (back(2)) {
                DO(set_C(P, "88"));
                DO(set_M(P, "  "));
                return finish();
            }
        }
    }
    // Rule 277.
    if (all(!pending.empty(), in_list(pending, " my your our their his her its "), E.Plural_Flag > 0)) {
        Make_English_Plural(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
