// "So", "then" or "now" before "don't" with no subject: the sentence forbids,
// as an opening "don't" does; the negation verb is that of the imperative,
// "\xE4l\xE4", and the verb after it takes the form it gives ("Sitten \xE4l\xE4
// mene", "Nyt \xE4l\xE4 koske siihen").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The opening words, looked for in the source first.
constexpr Literal_Words Forbidding_Openers = " so then now ";

}  // namespace

void Forbidding_After_Adverb_Rule(Engine& E) {
    // Rule 81a. The opening word, "do not" ("eiv\xE4t" of the look-up, with no
    // subject in the slot after it) and a verb.
    if (!in_list(LCase(E.token(1)), Forbidding_Openers)) return;
    // (After the passes: the verb has taken the form that "eiv\xE4t" gives
    // it, which is the one "\xE4l\xE4" gives, and its object the partitive.)
    if (!WHEN(all(LCase(E.token(3)) == "do", E.token(E.Source_Count) != "?", lower_in(E, 3, " eiv\xE4t "),
                  E.slot(2) == " ", E.slot(4) == " ", !Trim(E.slot(5)).empty())))
        return;
    DO(E.slot(3) = "\xE4l\xE4");
}

}  // namespace kv::sentence_pass
