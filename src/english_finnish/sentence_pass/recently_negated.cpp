// "recently" under a negation or in a question of the perfect: what has not
// happened for some time, or is asked about over it, is "viime aikoina"
// ("En ole n\xE4hnyt h\xE4nt\xE4 viime aikoina", "Oletko n\xE4hnyt Tomia viime
// aikoina?"); "\xE4skett\xE4in" is a moment not long ago ("Muutin \xE4skett\xE4in
// Ouluun").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The word of the rule, looked for in the source first.
constexpr Literal_Words Recently_Words = " recently lately ";
constexpr Literal_Words Recently_Perfect_Words = " have has ";

}  // namespace

void Recently_Negated_Rule(Engine& E) {
    // Rule 76g. "recently" in a clause with the negation verb, or in a
    // question with "have" or "has": "viime aikoina".
    if (!Source_Word_In(E, Recently_Words)) return;
    if (!Negated_Sentence(E) && !(E.token(E.Source_Count) == "?" && Source_Word_In(E, Recently_Perfect_Words))) return;
    const long end = pass_end(E);
    for (long p = 1; p <= end; p += 2) {
        if (!WHEN(lower_in(E, p, " \xE4skett\xE4in hiljattain "))) continue;
        DO(E.slot(p) = "viime aikoina");
    }
}

}  // namespace kv::sentence_pass
