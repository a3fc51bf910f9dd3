// "isn't going to" (aren't, am not, never) and a verb: the look-up leaves
// the negated copula "ei ole" and the infinitive "aikoa" side by side ("ei
// ole aikoa tulla"). Of a person it is the negated intention, "ei aio" and
// the first infinitive ("Tom ei aio satuttaa sinua", "En aio kertoa"); of a
// thing or the weather a prediction, the negation verb and the verb's own
// connegative ("T\xE4m\xE4 ei koskaan lopu", "Ei sada").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The word of the rule, looked for in the source first.
constexpr Literal_Words Negated_Going_To_Words = " going ";
// The subjects of a prediction: the demonstratives and "it", and the nouns
// of things.
constexpr Literal_Words Negated_Going_To_Things = " t\xE4m\xE4 tuo se ne n\xE4m\xE4 nuo ";
// The verbs of the weather, whose "it" is no word ("Ei sada").
constexpr Literal_Words Negated_Going_To_Weather = " sataa tuulla ukkostaa salamoida tihkua ";

}  // namespace

void Negated_Going_To_Rule(Engine& E) {
    // Rule 80a. A negated "olla" ("ei ole", "en ole" ...), "aikoa" and a
    // verb, as above.
    if (!Source_Word_In(E, Negated_Going_To_Words)) return;
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        Text negated;
        DO(negated = E.slot(p));
        if (!ends_with(negated, " ole") || !in_list(LCase(Left(negated, Len(negated) - 4)), " ei en et emme ette eiv\xE4t "))
            continue;
        if (!WHEN(all(E.code_at(p) == "88", E.slot(p + 1) == " ", lower_in(E, p + 2, " aikoa "), E.slot(p + 3) == " ",
                      E.code_at(p + 4) == "03", E.mark_at(p + 4) == "  ")))
            continue;
        const Text negation = Left(negated, Len(negated) - 4);
        // (The subject before the negation: a thing, or "it" of the weather.)
        Text subject;
        if (p > 2) DO(subject = LCase(E.slot(p - 2)));
        // A noun that is no person's name or noun is a thing ("Huoli ei
        // auta").
        bool noun_thing = false;
        if (p > 2 && WHEN(in_list(E.code_at(p - 2), " 01 05 ")) && InStr(subject, " ") == 0)
            noun_thing = !Person_Noun(subject) && !Person_Name(E.slot(p - 2));
        const bool thing = p > 2 && (in_list(subject, Negated_Going_To_Things) || noun_thing) && WHEN(E.slot(p - 1) == " ");
        if (!thing) {
            DO(E.slot(p) = negation + " aio");
            remove_slot(E, p + 2);
            continue;
        }
        const long v = p + 4;
        E.Slot_Tail.clear();
        split_first_blank(E, v);
        Text base;
        DO(base = LCase(E.slot(v)));
        build(E, Verb_Word, v);
        Text stem;
        DO(if (!E.Case_Form_Table[1].empty()) stem = Person_Stem(base, LCase(form(E, v, 1))));
        if (stem.empty() || base == "olla") {
            DO(E.slot(v) += E.Slot_Tail);
            E.Slot_Tail.clear();
            continue;
        }
        DO(E.slot(v) = stem + E.Slot_Tail);
        E.Slot_Tail.clear();
        DO(E.set_code_at(v, "88"));
        DO(E.slot(p) = negation);
        remove_slot(E, p + 2);
        if (subject == "se" && in_list(base, Negated_Going_To_Weather)) {
            DO(if (Left(E.slot(p - 2), 1) != LCase(Left(E.slot(p - 2), 1))) E.slot(p) = UCase(Left(negation, 1)) + Mid(negation, 2));
            remove_slot(E, p - 2);
        }
    }
}

}  // namespace kv::sentence_pass
