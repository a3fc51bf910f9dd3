// Sentence pass, "there is not any" and "there was not any": the look-up
// gives "On olemassa ei mit\xE4\xE4n tuoleja" and "Siell\xE4 ei ollut kukaan";
// the rule of "there is" reads "no" and "nothing" ("Ei ole sokeria",
// "Laatikossa ei ole mit\xE4\xE4n"), so "not any" is given their slots.
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace existential_any {

// The slot of "any" goes, and the sentence is two places shorter.
void Remove_Any_Slot(Engine& E) {
    remove_slot(E, 5);
    if (E.Output_Index >= 7) E.Output_Index -= 2;
    DO(E.Class_Codes = Left(E.Class_Codes, Len(E.Class_Codes) - 2));
    DO(E.Word_Marks = Left(E.Word_Marks, Len(E.Word_Marks) - 2));
}

}  // namespace existential_any

void Existential_Any_Rule(Engine& E) {
    // Rule 69a. "there", a negated "be" and "any" ("anything", "anybody",
    // "anyone"): before a noun the slots of "there is no" and the noun
    // ("There isn't any milk" Ei ole maitoa, "There weren't any chairs"
    // Ei ollut tuoleja); alone those of "nothing" and "nobody" ("There
    // isn't anything in the box" Laatikossa ei ole mit\xE4\xE4n, "There
    // wasn't anybody there" Siell\xE4 ei ollut ket\xE4\xE4n).
    if (pass_end(E) < 5 || LCase(E.token(1)) != "there") return;
    Text opening;
    Text negation;
    Text any;
    DO({
        opening = LCase(E.slot(1));
        negation = LCase(E.slot(3));
        any = LCase(E.slot(5));
    });
    if (!WHEN(all(E.slot(2) == " ", E.slot(4) == " "))) return;
    // ("any time" is the look-up's "milloin tahansa": the noun "aika".)
    if (all(opening == "on olemassa", negation == "ei", any == "milloin tahansa")) {
        DO(E.slot(5) = "aika");
        DO(E.set_code_at(5, "01"));
        return;
    }
    if (!in_list(any, " mit\xE4\xE4n kukaan ")) return;
    const bool noun = pass_end(E) >= 7 && WHEN(all(E.code_at(7) == "01", E.slot(6) == " "));
    if (opening == "on olemassa" && negation == "ei") {
        if (noun) {
            existential_any::Remove_Any_Slot(E);
        } else {
            DO(E.slot(3) = "ei " + any);
            DO(E.set_code_at(3, "88"));
            existential_any::Remove_Any_Slot(E);
        }
        return;
    }
    if (opening != "siell\xE4" || !in_list(negation, " ei ollut eiv\xE4t olleet ")) return;
    const Text copula = negation == "ei ollut" ? "oli" : "olivat";
    DO(E.slot(3) = copula);
    DO(E.set_code_at(3, "95"));
    if (noun) {
        DO(E.slot(5) = "ei");
        DO(E.set_code_at(5, "78"));
    } else {
        DO(E.slot(5) = "ei " + any);
        DO(E.set_code_at(5, "88"));
    }
}

}  // namespace kv::sentence_pass
