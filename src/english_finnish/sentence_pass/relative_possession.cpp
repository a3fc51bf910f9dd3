// "who has" (that, which; have, had) after a noun: possession in a relative
// clause. The look-up gives the relative "kuka" or "joka" and leaves "has"
// or "oli" as the copula after it ("Tunnen miehen kuka on kolme autoa"); in
// Finnish the one who has is the adessive of the relative pronoun, "jolla"
// or after a plural noun "joilla", and "on" or "oli" ("Tunnen miehen, jolla
// on kolme autoa", "Tyt\xF6t, joilla on py\xF6r\xE4t, ovat t\xE4\xE4ll\xE4").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

constexpr Literal_Words Relative_Have_Words = " has have had ";

}  // namespace

void Relative_Possession_Rule(Engine& E) {
    // Rule 80e. A noun, the relative "kuka" or "joka" and the copula or verb
    // that "has", "have" or "had" gave, its object after it.
    if (!Source_Word_In(E, Relative_Have_Words)) return;
    const long end = pass_end(E);
    for (long r = 3; r + 4 <= end; r += 2) {
        if (!WHEN(all(E.code_at(r - 2) == "01", E.slot(r - 1) == " ", E.code_at(r) == "88", lower_in(E, r, " kuka joka "),
                      E.slot(r + 1) == " ", in_list(E.code_at(r + 2), " 95 03 "),
                      lower_in(E, r + 2, " has have had oli on olla "), E.slot(r + 3) == " ",
                      in_list(E.code_at(r + 4), " 01 05 "))))
            continue;
        // (The English word after "who", "that" or "which" tells the tense.)
        bool past = false;
        bool found = false;
        for (long i = 3; i + 2 <= E.Source_Count; i += 2) {
            if (!in_list(LCase(E.token(i)), " who that which ")) continue;
            const Text verb = LCase(E.token(i + 2));
            if (!in_list(verb, " has have had ")) continue;
            // (Not the perfect: "that have ever lived", "who has never been".)
            if (i + 4 <= E.Source_Count &&
                in_list(LCase(E.token(i + 4)), " been ever never already just always not also still recently often "))
                return;
            past = verb == "had";
            found = true;
            break;
        }
        if (!found) return;
        const bool plural = WHEN(E.mark_at(r - 2) == "pl");
        DO(E.slot(r) = plural ? "joilla" : "jolla");
        DO(E.slot(r + 2) = past ? "oli" : "on");
        DO(E.set_code_at(r + 2, "88"));
        DO(E.slot(r - 1) = ", ");
        // A clause inside the sentence ends before the main verb after the
        // thing had ("Mies, jolla on koira, asuu t\xE4\xE4ll\xE4").
        long q = r + 4;
        while (q + 2 <= end && WHEN(all(E.code_at(q) == "05", E.slot(q + 1) == " "))) q += 2;
        if (q + 2 <= end && WHEN(all(E.code_at(q) == "01", E.slot(q + 1) == " ", in_list(E.code_at(q + 2), " 03 95 "))))
            DO(E.slot(q + 1) = ", ");
        return;
    }
}

}  // namespace kv::sentence_pass
