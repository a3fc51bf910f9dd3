// "Which has" clauses, prepositional phrase swaps and English possessive
// phrases (the last stage of the chain).
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "runtime/rules.h"

namespace kv {

using namespace shared;

static void Which_Has_Clause_Rule_List(Engine& E, long& flag) {
    if (E.Output_Index < 5) return;
    // In this procedure a step that moves p moves the steps after it.
    long& p = E.Output_Index;

    // Rule A: a "which has" clause.
    if (E.code_tail("030101") && WHEN(all(E.flag(p) > 0, begins_with(E.slot(p - 2), "to have ")))) {
        Text relative = "which has";
        if (E.Plural_Flag > 0) {
            Finish_Word_Case(E);
            relative = "which have";
        }
        DO(E.slot(p - 2) = relative + Mid(E.slot(p - 2), Len("to have") + 1));
        Text article;
        Article_For_Word(E, E.slot(p), article);
        DO(E.slot(p - 4) = article + " " + E.slot(p) + " " + E.slot(p - 2) + " " + E.slot(p - 4));
        p -= 4;
        cut_codes(E, 2);
        E.Class_Codes += "88";
        blank_marks(E, p, 4);
        flag = 1;
        return;
    }
    // Rule B: a prepositional phrase and the noun after it change places.
    if (WHEN(all(E.slot(p - 1) != " ", E.code_tail("0101"), Mid(E.Word_Marks, p - 4, 4) == "pr  "))) {
        DO(std::swap(E.slot(p - 4), E.slot(p - 2)));
        DO(Mid_Set(E.Class_Codes, p - 4, 4, "8888"));
        blank_marks(E, p - 4, 4);
        return;
    }
    if (E.Pending_Word.empty() && E.Word_Class < 3 && WHEN(E.flag(p) == 0)) return;
    // Rule C: the noun before a prepositional phrase.
    if (E.code_tail("0101") && WHEN(Mid(E.Word_Marks, p - 4, 4) == "pr  ")) {
        DO(E.slot(p - 4) = E.slot(p - 2) + " " + E.slot(p - 4));
        p -= 2;
        DO(E.slot(p) = E.slot(p + 2));
        DO(E.slot(p - 1) = ", ");
        cut_codes(E, 2);
        E.Class_Codes += "88";
        blank_marks(E, p - 2, 4);
        return;
    }
    if (!(WHEN(all(!E.Pending_Word.empty(), E.Word_Class == 5, E.flag(p - 2) > 0)))) return;
    // Rule D: a genitive with a pending preposition.
    const Text determiner = WHEN(not_lower(first_char(E.slot(p)))) ? "" : "the ";
    const Text possessive = E.Previous_Plural_Flag == 0 ? "'s " : "' ";
    if (E.Plural_Flag > 0) Make_English_Plural(E);
    DO(E.slot(p - 2) = E.Pending_Word + " " + determiner + E.slot(p - 2) + possessive + E.slot(p));
    p -= 2;
    DO(E.flag(p) = 0);
    DO(E.set_code_at(p, "01"));
    DO(E.set_mark_at(p, "pr"));
    flag = 1;
}

// A fault that no statement of the rules takes ends the procedure.
void Which_Has_Clause(Engine& E, long& flag) { DO(Which_Has_Clause_Rule_List(E, flag)); }

}  // namespace kv
