// Rule stage 9, rules 243 to 253: "and" and "or", participles with "by" or a
// pending word, " of the" after "one" or a number word, "has been" and
// "been", a verb after a noun that carried a pending word, " of" after
// quantity nouns, the perfect auxiliaries of earlier slots
// (Make_Perfect_Auxiliary), and a plural noun opening the sentence.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv {

namespace {
// The auxiliaries of an earlier slot in the perfect, in the order tried; the
// last two are left out in a slot coded 88 four or six slots back.
struct Perfect_Auxiliary {
    const char* auxiliary;
    const char* perfect;
};
constexpr Perfect_Auxiliary Perfect_Auxiliaries[] = {
    {" do ", " have "}, {" does ", " has "}, {" did ", " had "}, {" is ", " has "}, {" are ", " have "},
};
}  // namespace

void Make_Perfect_Auxiliary(Engine& E) {
    Rule_Stage R(E);
    for (const long k : {2L, 4L, 6L}) {
        if (!all(R.P > k, E.Word_Class == 3, E.Verb_Form_Code == 2)) continue;
        int order = 0;
        for (const Perfect_Auxiliary& a : Perfect_Auxiliaries) {
            if (++order == 4 && k > 2 && WHEN(E.code_at(R.P - k) == "88")) break;
            if (WHEN(InStr(R.S_at(R.P - k), a.auxiliary) > 0))
                DO(R.S(R.P - k) = stage::replace_whole_words(R.S(R.P - k), a.auxiliary, a.perfect));
        }
    }
}

namespace stage_9 {

Flow Stage_9::Conjunctions_Perfects_Quantities() {
    // Rules 243 and 244.
    if (WHEN(in_list(S_at(P), " and or "))) return finish("88");
    if (all(right("0188"), E.Word_Class == 8) && WHEN(S_at(P - 2) == "and")) return finish("88");
    // Rule 245.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), Right_View(S_at(P), 3) == " by")) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 246: the pending word goes before the participle ("his" as "he").
    if (all(E.Word_Class == 3, E.Verb_Form_Code > 1, !pending.empty(), !C_has("78"))) {
        Make_English_Verb_Form(E);
        if (pending == "his") pending = "he";
        DO(S(P) = pending + " " + S(P));
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 247.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(E.Plural_Flag == 1))) {
        if (WHEN(Lower_Case_Is(S_at(P - 2), "one"))) DO(S(P - 2) = S(P - 2) + " of the");
        if (WHEN(stage::in_list_lower(S_at(P - 2), E.Number_Words))) DO(S(P - 2) = S(P - 2) + " of the");
    }
    // Rules 248 and 249: "has been" or "have been" after a noun, "been"
    // after a neutral word.
    for (const char* previous : {"01", "88"}) {
        if (WHEN(all(right(previous), E.Word_Class == 3, E.Verb_Form_Code == 3, InStr(S_at(P), " ") == 0, pending.empty(),
                     G_at(P) == 0))) {
            const Text phrase =
                Text(previous) == "88" ? "been " : (E.Previous_Plural_Flag == 0 ? "has been " : "have been ");
            Make_English_Verb_Form(E);
            DO(S(P) = phrase + S(P));
            code("03");
            DO(set_M(P, "pp"));
            E.Rule_Fired_Flag = 1;
            return finish();
        }
    }
    // Rule 250: "to" unless the token was rewritten after the driver took it.
    if (all(E.Word_Class == 3, E.Plural_Flag == 0, P > 2, E.Verb_Form_Code == 0, E.Previous_Word_Class < 3,
            !E.Previous_Pending_Word.empty())) {
        bool rewritten = false;
        DO(rewritten = E.Current_Source_Token != T(i));
        if (!rewritten) DO(S(P) = "to " + S(P));
        E.Rule_Fired_Flag = 1;
        return finish("03");
    }
    // Rule 251: " of" edits of the previous slot.
    if (WHEN_ALL(FACT(G_at(P) == 0), FACT(P > 2))) {
        if (E.Word_Class == 3 && WHEN(Right_View(S_at(P - 2), 3) == " of")) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " of", ""));
        if (E.Word_Class < 3 || E.Word_Class == 5) {
            if (WHEN(Right_View(S_at(P - 2), 6) == " group")) DO(S(P - 2) = S(P - 2) + " of");
            if (WHEN(Right_View(S_at(P - 2), 8) == " portion")) DO(S(P - 2) = S(P - 2) + " of");
            if (WHEN(stage::in_list_lower(S_at(P - 2),
                             " heap plenty portion group groups amount amounts dozen dozens tens "
                             "hundreds thousands millions billions ")))
                DO(S(P - 2) = S(P - 2) + " of");
        }
    }
    // Rule 252.
    if (all(E.Word_Class == 3, P > 2, E.Verb_Form_Code == 2)) Make_Perfect_Auxiliary(E);
    // Rule 253.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class == 1), FACT(E.Plural_Flag > 0), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        Finish_Word_Case(E);
        E.Rule_Fired_Flag = 1;
        return finish("01");
    }
    return Flow::Go_On;
}

}  // namespace stage_9
}  // namespace kv
