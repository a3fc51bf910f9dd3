// Contraction splits and negation joins: the eighth stretch of the token
// rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

// The words of rule 4 and the rules after it.
constexpr Newest_Word_Gate Contraction_Split_Words_4_On{
    " ei ollut olisi on ole kannata aina asti asti. voi se n\xE4" "e edes p\xE4\xE4se "
    "p\xE4\xE4st\xE4 mukaan lainkaan miksei miksen mikset miksemme miksette mikseiv\xE4t "};

// The tokens of every rule of the block: a token with an apostrophe (rules 1
// to 3) and the words of rule 4 on.
constexpr Newest_Word_Gate Contraction_Split_Tokens = Newest_Word_Gate(
    " ei ollut olisi on ole kannata aina asti asti. voi se n\xE4" "e edes p\xE4\xE4se "
    "p\xE4\xE4st\xE4 mukaan lainkaan miksei miksen mikset miksemme miksette mikseiv\xE4t ").Holding("'");

namespace {

// A conditional with the clitic "-pA" opening the sentence is a wish
// ("Olisipa", "Osaisinpa", "Tiet\xE4isimmep\xE4"): it reads "kunpa" and the
// conditional, as "Kunpa olisi", "Kunpa osaisin" (if only).
void Wish_Of_Conditional(Engine& E) {
    const Text w = newest_lower(E);
    const long n = Len(w);
    if (n < 6 || !(ends_with(w, "pa") || ends_with(w, "p\xE4"))) return;
    const Text verb = Left(w, n - 2);
    if (!ends_in_list(verb, 3, " isi ") && !ends_in_list(verb, 4, " isin isit ") &&
        !ends_in_list(verb, 6, " isimme isitte isiv\xE4t isivat "))
        return;
    DO(newest(E) = capitalised(newest(E)) ? "Kunpa" : "kunpa");
    insert_tokens(E, " ", verb);
}

}  // namespace

template <bool Passing_Over>
Flow Contraction_Splits(Engine& E) {
    // The first word of the sentence alone may be a wish (the test of its
    // place first, then of its ending).
    if (E.Source_Count == 1 && E.Source_Tokens.Has(1)) Wish_Of_Conditional(E);
    if (!Contraction_Split_Tokens.May_Act<Passing_Over>(E)) return Flow::Go_On;
    // Rule 1. Only a word with an apostrophe is split.
    if (WHEN(Place_Of_Byte(newest(E), '\'') > 0)) {
        // Rule 2. "we're" is "we", "are".
        if (WHEN(ends_with(newest(E), "'re"))) {
            DO(newest(E) = Left(newest(E), Len(newest(E)) - 3));
            insert_tokens(E, " ", "are");
        }
        // Rule 3. "I'm" is "I", "am".
        if (WHEN(ends_with(newest(E), "'m"))) {
            DO(newest(E) = Left(newest(E), Len(newest(E)) - 2));
            insert_tokens(E, " ", "am");
        }
    }
    if (Contraction_Split_Words_4_On.May_Act<Passing_Over>(E)) {
        // Rule 4.
        if (WHEN(newest(E) == "ei")) E.Ei_Token = E.Source_Count;
        // Rule 5.
        if (WHEN(newest(E) == "ollut")) E.Ollut_Token = E.Source_Count;
        // Rule 6.
        if (WHEN(all(newest_lower(E) == "olisi", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token).clear());
            DO(newest(E) = "ei olisi");
            E.Ei_Token = 0;
        }
        // Rule 7. "ollut ... on" reads "... on ollut".
        if (WHEN(all(newest(E) == "on", E.Ollut_Token > 0))) {
            DO(E.token(E.Ollut_Token).clear());
            insert_tokens(E, " ", "ollut");
            E.Ollut_Token = 0;
        }
        // Rule 8.
        if (WHEN(all(newest(E) == "ole", E.Ei_Token > 0))) {
            DO(newest(E) = "ei ole");
            DO(E.token(E.Ei_Token).clear());
            E.Ei_Token = 0;
            E.Ei_Ole_Token = E.Source_Count;
        }
        // Rule 9.
        if (WHEN(all(newest(E) == "kannata", E.Ei_Token > 0))) {
            DO(newest(E) = "ei kannata");
            DO(E.token(E.Ei_Token).clear());
            E.Ei_Token = 0;
        }
        // Rule 10.
        if (WHEN(all(newest(E) == "ollut", E.Ei_Ole_Token > 0))) {
            DO(E.token(E.Ei_Ole_Token) = "ei ole ollut");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Ei_Ole_Token = 0;
        }
        // Rule 11.
        if (WHEN(newest(E) == "aina")) E.Aina_Token = E.Source_Count;
        // Rule 12. (Also with the sentence's full stop still on "asti", which
        // then goes on after the word now newest.)
        if (WHEN(all(any(newest(E) == "asti", newest(E) == "asti."), E.Aina_Token > 0))) {
            bool full_stop = false;
            DO(full_stop = newest(E) == "asti.");
            DO(E.token(E.Aina_Token) = "aina asti");
            if (ended(drop_newest(E))) return Flow::Finished;
            if (full_stop) keep_closing_mark(E, '.');
            E.Aina_Token = 0;
        }
        // Rule 13.
        if (WHEN(all(newest(E) == "voi", E.Ei_Token > 0))) {
            DO(newest(E) = "ei voi");
            DO(E.token(E.Ei_Token).clear());
            E.Ei_Token = 0;
            E.Second_Voi_Token = E.Source_Count;
        }
        // Rule 14.
        if (WHEN(all(newest(E) == "voi", E.Eivat_Token > 0))) {
            DO(newest(E) = "ei voi");
            DO(E.token(E.Eivat_Token).clear());
            E.Eivat_Token = 0;
        }
        // Rule 15. "ei se" reads "se ei".
        if (WHEN(all(newest(E) == "se", E.Ei_Token == E.Source_Count - 2))) {
            DO(E.token(E.Ei_Token) = "se");
            DO(newest(E) = "ei");
            E.Ei_Token = 0;
        }
        // Rule 16.
        if (WHEN(all(newest(E) == "n\xE4" "e", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token) = "ei n\xE4" "e");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Ei_Token = 0;
        }
        // Rule 17.
        if (WHEN(newest(E) == "edes")) E.Edes_Token = E.Source_Count;
        // Rule 18. "edes ei" is "ei edes"; the "ei" dropped is forgotten with it.
        if (WHEN(all(newest(E) == "ei", E.Edes_Token > 0))) {
            DO(E.token(E.Edes_Token) = "ei edes");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Edes_Token = 0;
        }
        // Rule 19.
        if (WHEN(any(newest_lower(E) == "p\xE4\xE4se", newest_lower(E) == "p\xE4\xE4st\xE4")))
            E.Second_Paasta_Token = E.Source_Count;
        // Rule 20.
        if (WHEN(all(newest_lower(E) == "mukaan", E.Second_Paasta_Token > 0))) {
            Text particle;
            DO(particle = newest(E));
            if (ended(join_onto(E, E.Second_Paasta_Token, particle))) return Flow::Finished;
            E.Second_Paasta_Token = 0;
        }
        // Rule 21. "eikä ... lainkaan" reads "ja ... ei lainkaan".
        if (WHEN(all(newest_lower(E) == "lainkaan", E.Negation_Token > 0))) {
            DO(E.token(E.Negation_Token) = "ja");
            DO(newest(E) = "ei lainkaan");
            E.Negation_Token = 0;
        }
        // Rule 22. "miksei" is "miksi", "ei"; so the other persons ("mikset"
        // is "miksi", "et").
        for (const char* person : {"miksei", "miksen", "mikset", "miksemme", "miksette", "mikseiv\xE4t"})
            if (WHEN(newest_lower(E) == Text(person))) {
                DO(newest(E) = "miksi");
                insert_tokens(E, " ", Mid(Text(person), 5));
                break;
            }
    }
    return Flow::Go_On;
}

template Flow Contraction_Splits<true>(Engine& E);
template Flow Contraction_Splits<false>(Engine& E);

}  // namespace kv
