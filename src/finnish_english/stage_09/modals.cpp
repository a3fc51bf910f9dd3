// Rule stage 9, rules 14 to 26: verbs after modals, "to" and words that take
// an infinitive, two clause endings handed to the clause restructuring, and
// modifiers and genitives joined with their nouns.
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

namespace {
// Rules 18 and 19: the last three codes and the marks of the three previous
// slots that send a clause-final noun to the clause restructuring.
struct Clause_End {
    const char* codes;
    const char* marks;
};
constexpr Clause_End Clause_Ends[] = {{"010301", "prptg1"}, {"010305", "prpt  "}};
}  // namespace

Flow Stage_9::Modals_Infinitives_Joins() {
    // Rule 14.
    if (WHEN_ALL(FACT(S_at(P) == "can"), FACT(T_at(i) == "voi"))) return finish("95");
    // Rule 15.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) &&
        WHEN(in_list(S_at(P - 4), " can could would should must ")))
        return finish("03");
    // Rule 16.
    if (WHEN_ALL(FACT(T_at(i + 1) == " "), FACT(!pending.empty()), in_list(Right_View(T_at(i), 3), " lla ll\xE4 ")) &&
        WHEN(in_list(T_at(i + 2), " on ovat oli olivat ")))
        pending = "on";
    // Rule 17.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(S_at(P - 2) == "former")) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rules 18 and 19.
    for (const Clause_End& end : Clause_Ends) {
        if (WHEN_ALL(right(end.codes), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                     FACT(T_at(i + 1) != " ")) &&
            WHEN(Mid(E.Word_Marks, P - 6, 6) == end.marks) && restructured())
            return finish();
    }
    const bool plain_verb = all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty());
    // Rule 20.
    if (plain_verb) {
        if (WHEN(Right_View(S_at(P - 2), 5) == " able") || WHEN(Right_View(S_at(P - 2), 5) == " like")) {
            DO(S(P) = "to " + S(P));
            return finish("03");
        }
    }
    // Rule 21.
    if (WHEN_ALL(Left_View(S_at(P), 8) == "to have ",
                 FACT(P > 2)) && WHEN(Left_View(S_at(P - 2), 3) == "is ") && join())
        return finish();
    // Rule 22.
    if (plain_verb && WHEN(Right_View(S_at(P - 2), 3) == " to")) return finish("03");
    // Rule 23.
    if (plain_verb && WHEN(Right_View(S_at(P - 2), 8) == "supposed")) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 24.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        if (WHEN_ALL(FACT(G_at(P - 2) > 0), FACT(E.Previous_Plural_Flag == 0), FACT(E.Plural_Flag > 0)))
            DO(set_C(P - 2, "88"));
        if (WHEN_ALL(FACT(G_at(P - 2) > 0), FACT(E.Previous_Plural_Flag > 0), FACT(E.Plural_Flag == 0)))
            DO(set_C(P - 2, "88"));
    }
    // Rule 25.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 capitalised(T_at(i))) &&
        WHEN(all(not_upper_first(S_at(P)), G_at(P - 2) > 0)))
        DO(set_C(P - 2, "88"));
    // Rule 26.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 not_upper_first(T_at(i))) &&
        WHEN(all(not_upper_first(S_at(P)), G_at(P - 2) == 0, M(P - 2) != "va"))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
