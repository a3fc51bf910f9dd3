// The clause-final verb: a one-word English verb that ends its sentence goes
// in front of its object, with a subject pronoun or the negation verb that
// stood between them, and the whole clause stands in the object's slot.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv {

void Place_Final_Verb(Engine& E) {
    Stage_10 R(E);
    long& P = R.P;
    // Every test of the codes sees them as they were at entry.
    const bool after_negation = R.right("78");
    const bool after_pronoun = R.right("29");

    // The negation verb takes its English auxiliary.
    if (after_negation) {
        if (E.Verb_Form_Code == 0)
            DO(R.S(P - 2) = "does not");
        else if (E.Verb_Form_Code > 0)
            DO(R.S(P - 2) = WHEN(R.T_at(R.i - 2) == "ei") ? "has not" : "have not");
    }
    if (E.Verb_Form_Code > 0) Make_English_Verb_Form(E);
    if (E.Plural_Flag > 0) Make_English_Plural(E);
    // A pending word that is the pronoun already standing there is not doubled.
    if (after_pronoun && WHEN(E.Pending_Word == R.S_at(P - 2))) E.Pending_Word.clear();
    if (!E.Pending_Word.empty()) {
        DO(R.S(P) = E.Pending_Word + " " + R.S(P));
        E.Pending_Word.clear();
    }
    // The pronoun or the negation joins the verb.
    if (after_pronoun || after_negation) {
        DO(R.S(P - 2) = R.S(P - 2) + R.S(P - 1) + R.S(P));
        DO(R.lower(2));
    }
    // The verb group goes before the object.
    DO(R.S(P - 2) = R.S(P) + " the " + R.S(P - 2));
    DO(R.lower(2));
}

}  // namespace kv
