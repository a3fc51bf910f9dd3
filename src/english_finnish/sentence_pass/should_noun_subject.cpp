// "should" and "ought to" after a name or a noun subject, and "ought to"
// after a pronoun, which the look-up leaves in the nominative: Finnish
// "pit\xE4\xE4" takes its subject in the genitive ("Tomin pit\xE4isi menn\xE4",
// "Ehk\xE4 opettajan pit\xE4isi tiet\xE4\xE4", "Meid\xE4n pit\xE4isi l\xE4hte\xE4"), as
// the look-up gives the pronoun of "should" ("Sinun pit\xE4isi"); the
// subject and "pit\xE4isi" become one slot of that shape, so that the rule of
// "should not" after it finds them ("Tomin ei pit\xE4isi menn\xE4").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The words of the rule, looked for in the source first.
constexpr Literal_Words Should_Words = " should shouldn't ought supposed ";

// The subject pronouns the look-up leaves before the "pit\xE4isi" of
// "ought" ("they" in English), and their genitives.
struct Pronoun_Genitive {
    const char* pronoun;
    const char* genitive;
};
constexpr Pronoun_Genitive Pronoun_Genitives[] = {
    {"min\xE4", "minun"}, {"sin\xE4", "sinun"}, {"h\xE4n", "h\xE4nen"}, {"me", "meid\xE4n"},
    {"te", "teid\xE4n"},  {"he", "heid\xE4n"},  {"se", "sen"},     {"they", "heid\xE4n"},
};

// The words after which a subject opens its clause.
constexpr Literal_Words Clause_Openers = " ett\xE4 jos kun koska mutta ja ";

}  // namespace

void Should_Noun_Subject_Rule(Engine& E) {
    // Rule 141. A name, a noun of one word in the singular or a pronoun that
    // opens its clause (after an adverb too), and "pit\xE4isi".
    if (!Source_Word_In(E, Should_Words) || WHEN(E.token(E.Source_Count) == "?")) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(in_list(E.code_at(p), " 01 02 29 "), E.mark_at(p) == "  ", E.code_at(p + 2) == "av",
                      lower_in(E, p + 2, " pit\xE4isi "), E.slot(p + 1) == " ", InStr(E.slot(p), " ") == 0)))
            continue;
        const bool opens = p == 1 || WHEN(any(E.slot(p - 1) != " ", lower_in(E, p - 2, Clause_Openers),
                                              all(E.code_at(p - 2) == "05", Takes_No_Endings(E.slot(p - 2)))));
        if (!opens) continue;
        Text genitive;
        if (WHEN(E.code_at(p) == "29")) {
            // (A pronoun: only "ought" leaves it before "pit\xE4isi".)
            Text pronoun;
            DO(pronoun = LCase(E.slot(p)));
            for (const Pronoun_Genitive& row : Pronoun_Genitives)
                if (pronoun == row.pronoun) genitive = row.genitive;
            if (genitive.empty()) continue;
            if (WHEN(E.slot(p) != pronoun)) genitive = UCase(Left(genitive, 1)) + Mid(genitive, 2);
        } else {
            build(E, Nominal_Word, p);
            DO(genitive = E.Case_Form_Table[1].empty() ? Text() : form(E, p, 1));
            if (!ends_with(genitive, "n")) continue;
        }
        DO(E.slot(p) = genitive + " " + E.slot(p + 2));
        DO(E.set_code_at(p, "88"));
        remove_slot(E, p + 2);
        // The "to" of "ought to" goes.
        if (WHEN(all(E.code_at(p + 2) == "90", lower_in(E, p + 2, " to ")))) remove_slot(E, p + 2);
        return;
    }
}

}  // namespace kv::sentence_pass
