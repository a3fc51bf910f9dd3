// "did not" and a verb that the phrase look-up took with its words ("didn't
// go to work" menn\xE4 t\xF6ihin, "didn't give up" luovuttaa): the verb has
// no mark of the past, which the do-word carries, so the negation would give
// it the present ("ei mene t\xF6ihin"). The verb after the first negation
// verb takes the past ("Tom ei mennyt t\xF6ihin").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The word of the rule, looked for in the source first.
constexpr Literal_Words Did_Not_Words = " did ";
// The negation verbs that the look-up gives "not" after a subject.
constexpr Literal_Words Did_Not_Negations = " en et ei emme ette eiv\xE4t ";

}  // namespace

void Did_Not_Past_Rule(Engine& E) {
    // Rule 76e. In a sentence whose only do-word is "did" (its "not" the
    // negation verb of the look-up): the first negation verb and its verb,
    // not yet marked (a phrase of one word or several).
    if (!Source_Word_In(E, Did_Not_Words) || Source_Word_In(E, " do does ")) return;
    const long end = pass_end(E);
    for (long p = 1; p + 2 <= end; p += 2) {
        if (!WHEN(all(E.code_at(p) == "78", lower_in(E, p, Did_Not_Negations)))) continue;
        if (WHEN(all(E.slot(p + 1) == " ", E.code_at(p + 2) == "03", E.mark_at(p + 2) == "  ")))
            DO(E.set_mark_at(p + 2, "pt"));
        return;
    }
}

}  // namespace kv::sentence_pass
