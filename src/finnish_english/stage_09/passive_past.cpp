// Rule stage 9, rules 195 to 211: the passive past in -iin, "is" or "are",
// "was" or "were" before a perfect, "them" for "ne", "the" after an
// untranslated word and after "has", verbs finished after punctuation, an
// infinitive after a verb, codes of possessives and capitalised genitives,
// a stray " by", and "consider" before a -minen noun.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Stage_9::Passive_Past_Agreement() {
    // Rules 195 and 197: the passive past in -iin, "were" after a plural
    // when it is not the first word.
    if (WHEN_ALL(Left_View(S_at(P), 4) == "was ", Right_View(T_at(i), 3) == "iin", FACT(E.Word_Class > 7))) {
        if (P > 2 && E.Previous_Plural_Flag > 0) DO(S(P) = stage::replace_whole_words(S(P), "was ", "were "));
        E.Word_Class = 3;
        code("03");
        DO(set_M(P, "pp"));
        E.Rule_Fired_Flag = 1;
        return finish();
    }
    // Rule 196.
    if (WHEN(Left_View(S_at(P), 3) == "is ") && E.Previous_Plural_Flag > 0) {
        DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
        return finish("88");
    }
    // Rule 198: "ne" is consumed.
    if (WHEN_ALL(FACT(T_in(i + 2) == "ne"), FACT(E.Word_Class == 3))) {
        DO(S(P) = S(P) + " them");
        i += 2;
    }
    // Rule 199.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, pending == "was") && WHEN(Right_View(S_at(P - 2), 3) == "old"))
        DO(set_C(P - 2, "01"));
    // Rule 200: "were" after a numeral.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(), in_list(pending, " was were "))) {
        if (P > 2 && WHEN(M(P - 2) == "Nu")) pending = "were";
        Make_English_Verb_Form(E);
        DO(S(P) = pending + " " + S(P));
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 201: an untranslated word before a word in lower case; the
    // pending word read after the case is finished.
    if (WHEN_ALL(Same_Lower_Case(S_at(P), T_at(i)), FACT(G_at(P) == 0), FACT(E.Word_Class < 3),
                 stage::not_upper_first(T_in(i + 2)))) {
        Finish_Word_Case(E);
        if (!pending.empty()) DO(S(P) = pending + " the " + S(P));
        return finish("01");
    }
    // Rule 202.
    if (WHEN_ALL(E.Headword == T_at(i), FACT(E.Word_Class < 3), FACT(P > 2))) {
        bool after_have = false;
        if (WHEN(Right_View(S_at(P - 2), 3) == "has")) after_have = true;
        if (WHEN(Right_View(S_at(P - 2), 4) == "have")) after_have = true;
        if (WHEN(Right_View(S_at(P - 2), 3) == "had")) after_have = true;
        if (after_have) {
            DO(S(P) = "the " + S(P));
            return finish("01");
        }
    }
    // Rules 203 and 204: verbs after a separator other than a blank.
    if (all(P > 2, E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) && WHEN(S_at(P - 1) != " ")) {
        Make_English_Plural(E);
        return finish("03");
    }
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(S_at(P - 1) != " "))
        return finish("03");
    // Rule 205.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), in_list(S_at(P), E.Number_Words)))
        E.Word_Class = 5;
    // Rule 206.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Verb_Form_Code == 0),
                 FACT(E.Plural_Flag == 0))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 207.
    if (all(right("88"), E.Word_Class == 81) && WHEN(InStr(S_at(P - 2), "'s") > 0)) DO(set_C(P - 2, "01"));
    // Rule 208.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(!pending.empty()), Right_View(T_at(i), 1) != "n")) {
        DO(S(P - 2) = Trim(S(P - 2)));
        Text c;
        DO(c = Left(S(P - 2), 1));
        if (WHEN_ALL(c == UCase(c), FACT(G_at(P - 2) > 0))) DO(set_C(P - 2, "88"));
    }
    // Rule 209.
    if (WHEN_ALL(FACT(right("01")), Right_View(S_at(P), 3) == " by") && WHEN(G_at(P - 2) > 0)) {
        DO(S(P) = stage::replace_whole_words(S(P), " by", ""));
        E.Word_Class = 5;
    }
    // Rule 210.
    if (all(Right_View(E.Headword, 5) == "minen", E.Word_Class < 3, P > 2) && WHEN(S_at(P - 2) == "hold"))
        DO(S(P - 2) = "consider");
    // Rule 211: the passive past of a perfect; "was" after a slot in "old".
    if (all(Right_View(E.Current_Source_Token, 3) == "iin", E.Word_Class == 3, P > 2, E.Verb_Form_Code == 2,
            !pending.empty())) {
        pending = E.Previous_Plural_Flag > 0 ? "were" : "was";
        if (WHEN(Right_View(S_at(P - 2), 3) == "old")) pending = "was";
        Make_English_Verb_Form(E);
        DO(S(P) = pending + " " + S(P));
        return finish("03");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
