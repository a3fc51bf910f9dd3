// "be going to" and a place in a question ("Are they going to the party?"):
// the look-up reads "going to" as the intention "aikoa" and drops the "to"
// and the article, so the place stands as the object of "aikoa" ("Aikovatko
// he juhlan?"). Before a noun or a name, not a verb, it is the going itself:
// "menn\xE4" and the place in the illative ("Menev\xE4tk\xF6 he juhliin?",
// "Menetk\xF6 kouluun?", "Meneek\xF6 Tom kokoukseen?").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

constexpr Literal_Words Going_Words = " going ";

// The third person of "menn\xE4" and of "aikoa" with the clitic, for a noun
// subject: present and past, singular and plural.
struct Third_Person_Question {
    const char* infinitive;
    const char* forms[2][2];  // [past][plural]
};
constexpr Third_Person_Question Third_Person_Questions[] = {
    {"menn\xE4", {{"Meneek\xF6", "Menev\xE4tk\xF6"}, {"Menik\xF6", "Meniv\xE4tk\xF6"}}},
    {"aikoa", {{"Aikooko", "Aikovatko"}, {"Aikoiko", "Aikoivatko"}}},
};

}  // namespace

void Going_To_Place_Question_Rule(Engine& E) {
    // Rule 80c. "is/are/was/were", the subject (a pronoun, a name or a noun of
    // one slot), "going to" (the look-up may have written "going" over its
    // "to") and "aikoa" in the slot after it; a noun group or
    // a name after "aikoa" is the place: "menn\xE4" and the illative.
    if (!Source_Word_In(E, Going_Words)) return;
    if (!WHEN(all(E.token(E.Source_Count) == "?", E.Source_Count >= 9, in_list(LCase(E.token(1)), " is are am was were "),
                  LCase(E.token(5)) == "going", in_list(LCase(E.token(7)), " to going "), E.code_at(1) == "95",
                  in_list(E.code_at(3), " 29 01 02 "), E.code_at(5) == "88", lower_in(E, 5, " aikoa "),
                  E.slot(4) == " ", E.slot(6) == " ")))
        return;
    // The place: at most two modifiers and the noun, or a name.
    long noun = 0;
    for (long q = 7; q <= 11; q += 2) {
        Text code;
        DO(code = E.code_at(q));
        if (q > 7 && !WHEN(E.slot(q - 1) == " ")) break;
        if (in_list(code, " 01 02 ")) {
            noun = q;
            break;
        }
        if (code != "05") break;
    }
    const bool place = noun > 0;
    const bool past = in_list(LCase(E.token(1)), " was were ");
    if (place) {
        const bool plural = WHEN(E.mark_at(noun) == "pl");
        // (A surface is gone onto: "Menemmek\xF6 rannalle?")
        Text head;
        DO(head = E.slot(noun));
        if (Surface_Noun(head)) {
            for (long q = 7; q <= noun; q += 2) {
                build(E, Nominal_Word, q);
                take_form(E, q, plural ? 6 : 5, "lle");
                DO(E.set_code_at(q, "88"));
                DO(E.set_mark_at(q, "  "));
            }
        } else {
            Put_Group_In_Row(E, 7, noun, plural ? 9 : 8);
        }
        DO(E.slot(5) = "menn\xE4");
        DO(E.set_code_at(5, "03"));
        if (past) DO(E.set_mark_at(5, "pt"));
    }
    // A noun or a name as the subject: the verb with its clitic opens the
    // question, in the person of the subject ("Aikooko Tom ostaa sen?").
    if (!WHEN(in_list(E.code_at(3), " 01 02 "))) return;
    const bool plural = WHEN(E.mark_at(3) == "pl");
    const Text verb = place ? Text("menn\xE4") : Text("aikoa");
    for (const Third_Person_Question& row : Third_Person_Questions) {
        if (verb != row.infinitive) continue;
        DO(E.slot(1) = row.forms[past ? 1 : 0][plural ? 1 : 0]);
        DO(E.set_code_at(1, "88"));
        DO(E.slot(5).clear());
        DO(E.slot(6).clear());
        DO(E.set_code_at(5, "88"));
    }
    if (plural) {
        // The plural subject in the nominative plural ("lapset").
        build(E, Nominal_Word, 3);
        take_form(E, 3, 3);
        DO(E.set_code_at(3, "88"));
        DO(E.set_mark_at(3, "  "));
    }
}

}  // namespace kv::sentence_pass
