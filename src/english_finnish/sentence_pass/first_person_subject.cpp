// The subject pronouns "min\xE4", "sin\xE4" and "me" before a verb of their
// person that a rule made in one slot ("aion" of "I'm going to", "saatan"
// of "I might", "olen menossa", "saatat" of "you might"): the ending tells
// the person, and the pronoun goes as before any other verb ("Aion ostaa
// auton", "Saatan j\xE4\xE4d\xE4 kotiin", "ett\xE4 saatat olla oikeassa").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The pronouns of the first and second persons and their verbs that the
// rules leave after them.
struct Person_Verbs {
    const char* pronoun;
    Literal_Words verbs;
};
constexpr Person_Verbs Dropped_Pronoun_Verbs[] = {
    {"min\xE4", " aion saatan olen "}, {"sin\xE4", " aiot saatat olet "}, {"me", " aiomme saatamme olemme "}};

// The words before "min\xE4" that keep it: a comparison ("kuin min\xE4
// olen") and a second pronoun or name joined to it ("h\xE4n tai min\xE4").
constexpr Literal_Words Pronoun_Keepers = " kuin tai ja ";

}  // namespace

void First_Person_Subject_Rule(Engine& E) {
    // Rule 142. The pronoun and the first word of the next slot.
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "29", E.slot(p + 1) == " "))) continue;
        Text pronoun;
        DO(pronoun = LCase(E.slot(p)));
        const Person_Verbs* person = nullptr;
        for (const Person_Verbs& row : Dropped_Pronoun_Verbs)
            if (pronoun == row.pronoun) person = &row;
        if (person == nullptr) continue;
        Text next;
        DO(next = LCase(E.slot(p + 2)));
        const long blank = InStr(next, " ");
        if (!in_list(blank > 0 ? Left(next, blank - 1) : next, person->verbs)) continue;
        if (p > 2 && WHEN(all(E.slot(p - 1) == " ", lower_in(E, p - 2, Pronoun_Keepers)))) continue;
        const bool capital = WHEN(E.slot(p) != LCase(E.slot(p)));
        DO(E.slot(p).clear());
        DO(E.set_code_at(p, "88"));
        if (p == 1 || capital) DO(E.slot(p + 2) = UCase(Left(E.slot(p + 2), 1)) + Mid(E.slot(p + 2), 2));
    }
}

}  // namespace kv::sentence_pass
