// Rule stage 9, rules 212 to 227: the pending negation placed before the
// verb (Place_Negation), "has" and "have" before a perfect, "and not" and
// "that not" split in two, "in order to", negations before a modifier and
// a perfect, a noun after a participle handed to the clause restructuring,
// "point", a pending "would" or "from", a verb after a possessive, "many",
// "to the being" before an allative, and the verb of a "did" phrase held.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv {

void Place_Negation(Engine& E, long& flag) {
    Rule_Stage R(E);
    Text& pending = E.Pending_Word;
    // The slot of the Finnish negation verb: its code at a code position.
    const long n = find_code(R.C, "78");
    if (n == 0) return;
    if (!pending.empty() && E.Verb_Form_Code == 0) {
        DO(R.S(n) = pending + " not");
    } else if (pending.empty() && E.Verb_Form_Code == 0) {
        pending = WHEN(E.Previous_Plural_Flag > 0) ? "do" : "does";
        DO(R.S(n) = pending + " not");
    } else if (pending.empty() && E.Verb_Form_Code == 1) {
        pending = "did";
        DO(R.S(n) = "did not");
    } else if (pending.empty() && E.Verb_Form_Code == 2) {
        Make_English_Verb_Form(E);
        pending = E.Previous_Plural_Flag > 0 ? "have" : "has";
        DO(R.S(n) = pending + " not");
    } else {
        return;
    }
    DO(R.set_C(n, "88"));
    R.code("03");
    flag = 1;
}

namespace stage_9 {

namespace {
// Rules 214 and 215: a slot of a word and "not" split into two slots.
constexpr const char* Split_Before_Not[] = {"and", "that"};
}  // namespace

Flow Stage_9::Negation_Perfects_Held_Verbs() {
    // Rule 212.
    if (all(C_has("78"), E.Word_Class == 3) && fired_by(Place_Negation)) return finish();
    // Rule 213.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " is ", " has "));
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " are ", " have "));
    }
    // Rules 214 and 215: the word coded 88, "not" 78.
    for (const char* word : Split_Before_Not) {
        if (WHEN(S_at(P) == Text(word) + " not")) {
            DO(S(P) = word);
            P += 1;
            DO(S(P) = " ");
            P += 1;
            DO(S(P) = "not");
            return finish("8878");
        }
    }
    // Rule 216.
    if (pending == "in order to") {
        DO(S(P) = "in order to " + S(P));
        pending.clear();
        E.Word_Class = 8;
    }
    // Rule 217.
    if (all(right("7805"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        DO(S(P - 4) = "does not");
        DO(set_C(P - 4, "88"));
        return finish("03");
    }
    // Rule 218.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M(P - 2) == "pp") &&
        restructured())
        return finish();
    // Rule 219.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(Right_View(S_at(P - 2), 5) == " have"))
        E.Verb_Form_Code = 2;
    // Rule 220.
    if (WHEN_ALL(FACT(T_at(i) == "kohtaa"), FACT(P > 2)) && WHEN(Val(T_at(i - 2)) > 0)) {
        DO(S(P) = "point");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 221.
    if (all(!C_has("78"), E.Word_Class == 3, Right_View(pending, 5) == "would")) {
        DO(S(P) = pending + " " + S(P));
        return finish("03");
    }
    // Rule 222.
    if (all(right("78"), E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        Make_English_Verb_Form(E);
        DO(S(P - 2) = "has not");
        DO(set_C(P - 2, "88"));
        return finish("03");
    }
    // Rule 223.
    if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class == 5), in_list(Right_View(T_at(i), 5), " vista vist\xE4 "),
                 FACT(pending == "from")))
        pending.clear();
    // Rule 224.
    if (all(right("88"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(G_at(P) == 0) &&
        WHEN(all(E.Previous_Word_Class == 1, InStr(S_at(P - 2), "'s") > 0, E.Previous_Plural_Flag == 0))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 225.
    if (all(right("05"), E.Word_Class < 3, pending.empty()) && WHEN(G_at(P) == 0) &&
        WHEN(all(S_at(P - 2) == "many", M(P - 2) == "  "))) {
        E.Plural_Flag = 1;
        DO(set_M(P - 2, "Nu"));
    }
    // Rule 226: "to the being" leaves the output.
    if (WHEN_ALL(FACT(S_at(P) == "to the being"), Right_View(T_in(i + 2), 3) == "lle") && back(2))
        return finish();
    // Rule 227: the verb of a "did" phrase is held for a later word.
    if (WHEN(all(Lower_Case_Is(Left_View(S_at(P), 4), "did "), InStr(Mid(S_at(P), 5), " ") == 0))) {
        DO(E.Held_Verb = Mid(S(P), 5));
        DO(S(P) = "did");
        return finish("88");
    }
    return Flow::Go_On;
}

}  // namespace stage_9
}  // namespace kv
