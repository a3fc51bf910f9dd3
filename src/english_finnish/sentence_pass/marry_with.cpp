// "marry" and the one married: the look-up gives "mennä naimisiin" and
// leaves the English object after it as an object ("meni naimisiin
// sairaanhoitajan", "meni naimisiin hänet"); in Finnish one marries with
// someone, the genitive and "kanssa" ("Hän meni naimisiin sairaanhoitajan
// kanssa", "Tom meni naimisiin Maryn kanssa", "Haluan mennä naimisiin
// hänen kanssaan").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

constexpr Literal_Words Marry_Words = " marry marries married marrying ";
// (A phrase of the look-up may stand in the place of "married": "Are you
// married to her?" keeps its "to".)
constexpr Literal_Words Married_To_Words = " to ";

// The pronouns the look-up leaves after the verb, and a postposition's form
// of their person: the genitive before it, where one stands, and its suffix
// ("kanssani", "h\xE4nen kanssaan").
struct Pronoun_Person {
    const char* forms;
    const char* genitive;
    const char* suffix;
};
constexpr Pronoun_Person Pronoun_Persons[] = {
    {" min\xE4 minua minut me ", "", "ni"},
    {" sin\xE4 sinua sinut you ", "", "si"},
    {" h\xE4n h\xE4nt\xE4 h\xE4net h\xE4nen him her ", "h\xE4nen ", "an"},
    {" meit\xE4 meid\xE4t us ", "", "mme"},
    {" teit\xE4 teid\xE4t ", "", "nne"},
    {" he heit\xE4 heid\xE4t them ", "heid\xE4n ", "an"},
};

}  // namespace

void Marry_With_Rule(Engine& E) {
    // Rule 80d. A verb slot that ends in "naimisiin" (or "naimisissa" and
    // "to") and the noun group, the
    // name or the personal pronoun right after it: the pronoun's "kanssa"
    // form, or the genitive of the group and "kanssa" after its noun (not a
    // group that a possessive opens, whose noun takes its suffix later).
    if (!Source_Word_In(E, Marry_Words) && !Source_Word_In(E, Married_To_Words)) return;
    const long end = pass_end(E);
    for (long v = 1; v + 2 <= end; v += 2) {
        // (Also "married to" someone, "naimisissa" and "to": "Olen naimisissa
        // Maryn kanssa", "Oletko naimisissa h\xE4nen kanssaan?")
        if (!WHEN(any(E.code_at(v) == "03", E.code_at(v + 2) == "90"))) continue;
        Text verb;
        DO(verb = LCase(E.slot(v)));
        const bool married_to = (verb == "naimisissa" || ends_with(verb, " naimisissa")) && v + 4 <= end &&
                                WHEN(all(E.slot(v + 1) == " ", lower_in(E, v + 2, " to "), E.code_at(v + 2) == "90",
                                         E.slot(v + 3) == " "));
        if (!married_to && !WHEN(all(E.code_at(v) == "03", ends_with(verb, " naimisiin"), E.slot(v + 1) == " "))) continue;
        if (married_to) absorb(E, v + 2);
        Person_With_Postposition(E, married_to ? v + 4 : v + 2, end, "kanssa", false);
        return;
    }
}

bool Person_With_Postposition(Engine& E, long q, long end, const char* post, bool person_only) {
    Text word;
    DO(word = LCase(E.slot(q)));
    // ("her" at the end is the pronoun, not the possessive: "marry her".)
    const bool her = WHEN(all(E.code_at(q) == "98", word == "h\xE4nen", any(q + 2 > end, !in_list(E.code_at(q + 2), " 01 05 "))));
    if (her || WHEN(in_list(E.code_at(q), " 08 29 "))) {
        for (const Pronoun_Person& row : Pronoun_Persons) {
            if (!in_list(word, row.forms)) continue;
            DO(E.slot(q) = Text(row.genitive) + post + row.suffix);
            DO(E.set_code_at(q, "88"));
            return true;
        }
        return false;
    }
    long noun = 0;
    for (long k = q; k <= end && k <= q + 4; k += 2) {
        if (k > q && !WHEN(E.slot(k - 1) == " ")) break;
        Text code;
        DO(code = E.code_at(k));
        if (in_list(code, " 01 02 ")) {
            noun = k;
            break;
        }
        if (code != "05") break;
    }
    if (noun == 0 || (person_only && !(Person_Noun(E.slot(noun)) || Name_Slot(E, noun)))) return false;
    const bool plural = WHEN(E.mark_at(noun) == "pl");
    Put_Group_In_Row(E, q, noun, plural ? 2 : 1);
    DO(E.slot(noun) += Text(" ") + post);
    return true;
}

}  // namespace kv::sentence_pass
