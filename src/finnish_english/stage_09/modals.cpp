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

Flow Modals_Infinitives_Joins(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 14.
    if (WHEN(all(R.S(P) == "can", R.T(i) == "voi"))) return R.finish("95");
    // Rule 15.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) &&
        WHEN(in_list(R.S(P - 4), " can could would should must ")))
        return R.finish("03");
    // Rule 16.
    if (WHEN(all(R.T(i + 1) == " ", !pending.empty(), in_list(Right(R.T(i), 3), " lla ll\xE4 "))) &&
        WHEN(in_list(R.T(i + 2), " on ovat oli olivat ")))
        pending = "on";
    // Rule 17.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.S(P - 2) == "former")) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rules 18 and 19.
    for (const Clause_End& end : Clause_Ends) {
        if (WHEN(all(R.right(end.codes), E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) != " ")) &&
            WHEN(Mid(E.Word_Marks, P - 6, 6) == end.marks) && R.restructured())
            return R.finish();
    }
    const bool plain_verb = all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty());
    // Rule 20.
    if (plain_verb) {
        if (WHEN(Right(R.S(P - 2), 5) == " able") || WHEN(Right(R.S(P - 2), 5) == " like")) {
            DO(R.S(P) = "to " + R.S(P));
            return R.finish("03");
        }
    }
    // Rule 21.
    if (WHEN(all(Left(R.S(P), 8) == "to have ", P > 2)) && WHEN(Left(R.S(P - 2), 3) == "is ") && R.join())
        return R.finish();
    // Rule 22.
    if (plain_verb && WHEN(Right(R.S(P - 2), 3) == " to")) return R.finish("03");
    // Rule 23.
    if (plain_verb && WHEN(Right(R.S(P - 2), 8) == "supposed")) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 24.
    if (WHEN(all(R.right("0301"), E.Word_Class < 3, R.G(P) > 0))) {
        if (WHEN(all(R.G(P - 2) > 0, E.Previous_Plural_Flag == 0, E.Plural_Flag > 0))) DO(R.set_C(P - 2, "88"));
        if (WHEN(all(R.G(P - 2) > 0, E.Previous_Plural_Flag > 0, E.Plural_Flag == 0))) DO(R.set_C(P - 2, "88"));
    }
    // Rule 25.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, capitalised(R.T(i)))) &&
        WHEN(all(not_upper_first(R.S(P)), R.G(P - 2) > 0)))
        DO(R.set_C(P - 2, "88"));
    // Rule 26.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, not_upper_first(R.T(i)))) &&
        WHEN(all(not_upper_first(R.S(P)), R.G(P - 2) == 0, R.M(P - 2) != "va"))) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
