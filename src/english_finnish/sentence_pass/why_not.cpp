// "Why doesn't" (didn't, don't) with a name or a noun as the subject: the
// look-up leaves the negation verb before the subject ("Miksi ei Tom
// pit\xE4\xE4"); Finnish puts the subject first, as in the statement, and the
// passes then give the verb the form the negation asks ("Miksi Tom ei pid\xE4
// kissoista?", "Miksi Mary ei tullut?").
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// The word of the rule, looked for in the source first.
constexpr Literal_Words Why_Not_Words = " why ";

}  // namespace

void Why_Not_Noun_Rule(Engine& E) {
    // Rule 76d. A question word, the negation verb "ei", a name or a noun of
    // one word and a verb: the subject before "ei".
    if (!Source_Word_In(E, Why_Not_Words)) return;
    if (!WHEN(all(E.token(E.Source_Count) == "?", in_list(E.code_at(1), " 05 88 "), lower_in(E, 1, " miksi "),
                  E.code_at(3) == "78", lower_in(E, 3, " ei "), in_list(E.code_at(5), " 01 02 "), InStr(E.slot(5), " ") == 0,
                  E.code_at(7) == "03", E.slot(2) == " ", E.slot(4) == " ", E.slot(6) == " ")))
        return;
    const Text negation = E.slot(3);
    const Text mark = E.mark_at(5);
    DO(E.slot(3) = E.slot(5));
    DO(E.set_code_at(3, E.code_at(5)));
    DO(E.set_mark_at(3, mark));
    DO(E.slot(5) = negation);
    DO(E.set_code_at(5, "78"));
    DO(E.set_mark_at(5, "  "));
    // (The past is the do-word's: "Why didn't Tom come?" Miksi Tom ei
    // tullut?)
    if (WHEN(all(LCase(E.token(3)) == "did", E.mark_at(7) == "  "))) DO(E.set_mark_at(7, "pt"));
}

}  // namespace kv::sentence_pass
