// Rule stage 9, rules 195 to 211: the passive past in -iin, "is" or "are",
// "was" or "were" before a perfect, "them" for "ne", "the" after an
// untranslated word and after "has", verbs finished after punctuation, an
// infinitive after a verb, codes of possessives and capitalised genitives,
// a stray " by", and "consider" before a -minen noun.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Passive_Past_Agreement(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rules 195 and 197: the passive past in -iin, "were" after a plural
    // when it is not the first word.
    if (WHEN(all(Left(R.S(P), 4) == "was ", Right(R.T(i), 3) == "iin", E.Word_Class > 7))) {
        if (P > 2 && E.Previous_Plural_Flag > 0) DO(R.S(P) = Replace(R.S(P), "was ", "were "));
        E.Word_Class = 3;
        R.code("03");
        DO(R.set_M(P, "pp"));
        E.Rule_Fired_Flag = 1;
        return R.finish();
    }
    // Rule 196.
    if (WHEN(Left(R.S(P), 3) == "is ") && E.Previous_Plural_Flag > 0) {
        DO(R.S(P) = Replace(R.S(P), "is ", "are "));
        return R.finish("88");
    }
    // Rule 198: "ne" is consumed.
    if (WHEN(all(R.T_in(i + 2) == "ne", E.Word_Class == 3))) {
        DO(R.S(P) = R.S(P) + " them");
        i += 2;
    }
    // Rule 199.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, pending == "was") && WHEN(Right(R.S(P - 2), 3) == "old"))
        DO(R.set_C(P - 2, "01"));
    // Rule 200: "were" after a numeral.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(), in_list(pending, " was were "))) {
        if (P > 2 && WHEN(R.M(P - 2) == "Nu")) pending = "were";
        Make_English_Verb_Form(E);
        DO(R.S(P) = pending + " " + R.S(P));
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 201: an untranslated word before a word in lower case; the
    // pending word read after the case is finished.
    if (WHEN(all(LCase(R.S(P)) == LCase(R.T(i)), R.G(P) == 0, E.Word_Class < 3,
                 stage::not_upper_first(R.T_in(i + 2))))) {
        Finish_Word_Case(E);
        if (!pending.empty()) DO(R.S(P) = pending + " the " + R.S(P));
        return R.finish("01");
    }
    // Rule 202.
    if (WHEN(all(E.Headword == R.T(i), E.Word_Class < 3, P > 2))) {
        bool after_have = false;
        if (WHEN(Right(R.S(P - 2), 3) == "has")) after_have = true;
        if (WHEN(Right(R.S(P - 2), 4) == "have")) after_have = true;
        if (WHEN(Right(R.S(P - 2), 3) == "had")) after_have = true;
        if (after_have) {
            DO(R.S(P) = "the " + R.S(P));
            return R.finish("01");
        }
    }
    // Rules 203 and 204: verbs after a separator other than a blank.
    if (all(P > 2, E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) && WHEN(R.S(P - 1) != " ")) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(R.S(P - 1) != " "))
        return R.finish("03");
    // Rule 205.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, R.G(P) > 0, in_list(R.S(P), E.Number_Words)))) E.Word_Class = 5;
    // Rule 206.
    if (WHEN(all(R.right("03"), E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0,
                 E.Plural_Flag == 0))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 207.
    if (all(R.right("88"), E.Word_Class == 81) && WHEN(InStr(R.S(P - 2), "'s") > 0)) DO(R.set_C(P - 2, "01"));
    // Rule 208.
    if (WHEN(all(R.right("0301"), E.Word_Class < 3, !pending.empty(), Right(R.T(i), 1) != "n"))) {
        DO(R.S(P - 2) = Trim(R.S(P - 2)));
        Text c;
        DO(c = Left(R.S(P - 2), 1));
        if (WHEN(all(c == UCase(c), R.G(P - 2) > 0))) DO(R.set_C(P - 2, "88"));
    }
    // Rule 209.
    if (WHEN(all(R.right("01"), Right(R.S(P), 3) == " by")) && WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P) = Replace(R.S(P), " by", ""));
        E.Word_Class = 5;
    }
    // Rule 210.
    if (all(Right(E.Headword, 5) == "minen", E.Word_Class < 3, P > 2) && WHEN(R.S(P - 2) == "hold"))
        DO(R.S(P - 2) = "consider");
    // Rule 211: the passive past of a perfect; "was" after a slot in "old".
    if (all(Right(E.Current_Source_Token, 3) == "iin", E.Word_Class == 3, P > 2, E.Verb_Form_Code == 2,
            !pending.empty())) {
        pending = E.Previous_Plural_Flag > 0 ? "were" : "was";
        if (WHEN(Right(R.S(P - 2), 3) == "old")) pending = "was";
        Make_English_Verb_Form(E);
        DO(R.S(P) = pending + " " + R.S(P));
        return R.finish("03");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
