// Two names or nouns that "and" joins as the subject: the verb takes the
// third person plural ("Tom ja Mary asuvat Bostonissa", "Poika ja tytt\xF6
// lauloivat", "Tom ja Mary eiv\xE4t tulleet").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The words of the rule, looked for in the source first.
constexpr Literal_Words Coordinated_Names_Words = " and ";
// The conjunctions after which a clause, and its subject, begins.
constexpr Literal_Words Coordinated_Names_Openers = " ett\xE4 kun jos koska vaikka mutta ja ";
// The pronouns that the rule of a pronoun pair gives their person.
constexpr Literal_Words Coordinated_Names_Pronouns = " ja min\xE4 ja sin\xE4 ja me ja te ja i ja you ja we ";

// "voida" of the English "can", in the third person plural.
struct Coordinated_Names_Modal {
    const char* singular;
    const char* plural;
};
constexpr Coordinated_Names_Modal Coordinated_Names_Modals[] = {
    {"voi", "voivat"}, {"voisi", "voisivat"}, {"saattaa", "saattavat"}, {"saattaisi", "saattaisivat"},
};

// The verb of slot v in the third person plural of the present or the past
// ("asuvat", "pitiv\xE4t"); false when its forms cannot be built, and the
// slot as it was.
bool Coordinated_Names_Verb(Engine& E, long v, bool past) {
    E.Slot_Tail.clear();
    split_first_blank(E, v);
    Text base;
    DO(base = LCase(E.slot(v)));
    build(E, Verb_Word, v);
    Text stem;
    DO(if (!E.Case_Form_Table[past ? 2 : 1].empty()) stem = past ? form(E, v, 2) : Third_Plural_Stem(base, form(E, v, 1)));
    if (stem.empty() || base == "olla" || (past && !ends_with(stem, "i"))) {
        DO(E.slot(v) += E.Slot_Tail);
        E.Slot_Tail.clear();
        return false;
    }
    Text ending = "vat";
    Front_Vowel_Ending(stem, ending);
    DO(E.slot(v) = stem + ending + E.Slot_Tail);
    E.Slot_Tail.clear();
    DO(E.set_mark_at(v, "  "));
    return true;
}

}  // namespace

void Coordinated_Names_Rule(Engine& E) {
    // Rule 78a. A name or a noun, "ja" with a second one in its slot (as the
    // look-up joins them: "ja Mary", "ja tytt\xF6"), at the start of the
    // sentence or of a clause, and the verb after them: the third person
    // plural of its present or past, of the negation verb ("eiv\xE4t") or of
    // "voida" ("voivat"). A pair with "I", "you" or "we" is the rule of the
    // pronoun pairs.
    if (!Source_Word_In(E, Coordinated_Names_Words)) return;
    const long end = pass_end(E);
    for (long p = 1; p + 4 <= end; p += 2) {
        const bool opens = p == 1 || WHEN(InStr(E.slot(p - 1), ",") > 0) ||
                           (p > 2 && WHEN(all(E.slot(p - 1) == " ", lower_in(E, p - 2, Coordinated_Names_Openers))));
        if (!opens) continue;
        if (!WHEN(all(in_list(E.code_at(p), " 01 02 "), E.mark_at(p) == "  ", E.slot(p + 1) == " ",
                      in_list(E.code_at(p + 2), " 01 02 "), begins_with(LCase(E.slot(p + 2)), "ja "),
                      E.slot(p + 3) == " ")))
            continue;
        if (WHEN(lower_in(E, p + 2, Coordinated_Names_Pronouns))) continue;
        const long v = p + 4;
        // (The rule of "will" has marked its verb "pl", the third person.)
        if (WHEN(all(E.code_at(v) == "03", any(E.mark_at(v) == "  ", E.mark_at(v) == "pt", E.mark_at(v) == "pl")))) {
            if (Coordinated_Names_Verb(E, v, WHEN(E.mark_at(v) == "pt"))) DO(E.set_code_at(p + 2, "88"));
            continue;
        }
        if (WHEN(all(E.code_at(v) == "78", lower_in(E, v, " ei ")))) {
            DO(E.slot(v) = "eiv\xE4t");
            continue;
        }
        if (WHEN(E.code_at(v) == "av")) {
            Text modal;
            DO(modal = LCase(E.slot(v)));
            for (const Coordinated_Names_Modal& row : Coordinated_Names_Modals)
                if (modal == row.singular) DO(E.slot(v) = row.plural);
        }
    }
}

}  // namespace kv::sentence_pass
