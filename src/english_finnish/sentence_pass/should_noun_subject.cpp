// "should" after a name or a noun subject: Finnish "pit\xE4\xE4" takes its
// subject in the genitive ("Tomin pit\xE4isi menn\xE4", "Ehk\xE4 opettajan
// pit\xE4isi tiet\xE4\xE4"), as the look-up gives a pronoun's ("Sinun pit\xE4isi");
// the name and "pit\xE4isi" become one slot of that shape, so that the rule
// of "should not" after it finds them ("Tomin ei pit\xE4isi menn\xE4").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The words of the rule, looked for in the source first.
constexpr Literal_Words Should_Words = " should shouldn't ";

// The words after which a subject opens its clause.
constexpr Literal_Words Clause_Openers = " ett\xE4 jos kun koska mutta ja ";

}  // namespace

void Should_Noun_Subject_Rule(Engine& E) {
    // Rule 141. A name or a noun of one word in the singular that opens its
    // clause (after an adverb too), and "pit\xE4isi".
    if (!Source_Word_In(E, Should_Words) || WHEN(E.token(E.Source_Count) == "?")) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(in_list(E.code_at(p), " 01 02 "), E.mark_at(p) == "  ", E.code_at(p + 2) == "av",
                      lower_in(E, p + 2, " pit\xE4isi "), E.slot(p + 1) == " ", InStr(E.slot(p), " ") == 0)))
            continue;
        const bool opens = p == 1 || WHEN(any(E.slot(p - 1) != " ", lower_in(E, p - 2, Clause_Openers),
                                              all(E.code_at(p - 2) == "05", Takes_No_Endings(E.slot(p - 2)))));
        if (!opens) continue;
        build(E, Nominal_Word, p);
        Text genitive;
        DO(genitive = E.Case_Form_Table[1].empty() ? Text() : form(E, p, 1));
        if (!ends_with(genitive, "n")) continue;
        DO(E.slot(p) = genitive + " " + E.slot(p + 2));
        DO(E.set_code_at(p, "88"));
        remove_slot(E, p + 2);
        return;
    }
}

}  // namespace kv::sentence_pass
