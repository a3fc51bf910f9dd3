// Particle joins, brackets and clause resets: the fourth stretch of the
// token rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

// The words of rules 1 to 7.
constexpr Newest_Word_Gate Particle_Rule_Words_1_To_7{
    " t\xF6it\xE4 p\xE4\xE4st\xE4 pit\xE4isi v\xE4list\xE4 pakoon of v\xE4liin "};

// The words of rules 11 to 12.
constexpr Newest_Word_Gate Particle_Rule_Words_11_To_12{" ellei ole "};

// The tokens of rules 11 to 13: the words of rules 11 and 12 and a token
// with a question mark (rule 13).
constexpr Newest_Word_Gate Particle_Rule_Tokens_11_To_13 = Newest_Word_Gate(" ellei ole ").Holding("?");

template <bool Passing_Over>
Flow Particle_Bracket_And_Clause_Rules(Engine& E) {
    if (Particle_Rule_Words_1_To_7.May_Act<Passing_Over>(E)) {
        // Rule 1.
        if (WHEN(all(newest(E) == "t\xF6it\xE4", E.Tehda_Token > 0))) {
            if (ended(join_onto(E, E.Tehda_Token, "t\xF6it\xE4"))) return Flow::Finished;
            E.Tehda_Token = 0;
        }
        // Rule 2.
        if (WHEN(newest(E) == "p\xE4\xE4st\xE4")) E.Paasta_Token = E.Source_Count;
        // Rule 3.
        if (WHEN(all(newest(E) == "pit\xE4isi", E.Ei_Token > 0))) {
            if (ended(join_onto(E, E.Ei_Token, "pit\xE4isi"))) return Flow::Finished;
            E.Ei_Token = 0;
        }
        // Rule 4.
        if (WHEN(all(newest(E) == "v\xE4list\xE4", E.Second_Jattaa_Token > 0))) {
            if (ended(join_onto(E, E.Second_Jattaa_Token, "v\xE4list\xE4"))) return Flow::Finished;
            E.Second_Jattaa_Token = 0;
        }
        // Rule 5.
        if (WHEN(all(newest(E) == "pakoon", E.Paasta_Token > 0))) {
            if (ended(join_onto(E, E.Paasta_Token, "pakoon"))) return Flow::Finished;
            E.Paasta_Token = 0;
        }
        // Rule 6.
        if (E.Source_Count > 2) {
            if (WHEN(newest(E) == "of" && in_list(previous_word(E), " part some any "))) DO(newest(E) = "from");
        }
        // Rule 7.
        if (WHEN(all(newest(E) == "v\xE4liin", E.Second_Jattaa_Token > 0))) {
            if (ended(join_onto(E, E.Second_Jattaa_Token, "v\xE4liin"))) return Flow::Finished;
            E.Second_Jattaa_Token = 0;
        }
    }
    // Rule 8. "Mitä kello on?" reads "Mitä on kello ?"; the other third
    // persons of "olla" move the same way ("Missä kirjat ovat?" reads
    // "Missä ovat kirjat ?", as English asks "Where are the books?").
    // After "kuinka" or "miten" the word that the question asks about comes
    // first ("Kuinka vanha h\xE4n on?" reads "Kuinka vanha on h\xE4n ?", How
    // old is he?); a count ("kuinka monta", "kuinka paljon") stays as it is.
    // (Both tests fail without a fault for a token other than the first and
    // the third inside the array: the sentence's last word is not read then.)
    if (!Passing_Over || E.Source_Count == 1 || E.Source_Count == 3 || !E.Source_Tokens.Has(E.Source_Count)) {
        Text form;
        DO(form = E.Sentence_Words.back());
        const size_t words = E.Sentence_Words.size();
        const auto how_with_word = [&](const Text& how, const Text& second) {
            return all(in_list(how, " kuinka miten "), words >= 4, !in_list(second, " monta paljon moni "));
        };
        // (A token other than the first, inside the array, fails the first
        // test without its other parts, none of which can fault then; the
        // second test has no part that can.)
        if (WHEN_ALL_WHERE(E.Source_Tokens.Has(E.Source_Count), in_list(form, " on? ovat? oli? olivat? "),
                           FACT(E.Source_Count == 1),
                           in_list(newest_lower(E), " mit\xE4 mik\xE4 miss\xE4 miksi milloin kuinka ")) &&
            !how_with_word(newest_lower(E), LCase(E.Sentence_Words[1]))) {
            E.Sentence_Words.back() = "?";
            insert_tokens(E, " ", Left(form, Len(form) - 1));
        }
        if (WHEN(E.Source_Count == 3 && in_list(form, " on? ovat? oli? olivat? ")) &&
            how_with_word(LCase(E.token(1)), newest_lower(E))) {
            E.Sentence_Words.back() = "?";
            insert_tokens(E, " ", Left(form, Len(form) - 1));
        }
    }
    // Rule 9. An opening bracket goes into the separator before the word,
    // after any mark the separator already holds.
    if (E.Source_Count > 2) {
        if (WHEN(begins_with(newest(E), "("))) {
            DO({
                Text& separator = separator_before(E);
                separator = is_blank(separator) ? Text(" (") : RTrim(separator) + " (";
            });
            DO(newest(E) = Replace(newest(E), "(", ""));
        }
    }
    // Rule 10. A closing bracket left on the previous word goes into the
    // separator after it, before any mark the separator already holds.
    if (E.Source_Count > 2) {
        if (WHEN(ends_with(previous_word(E), ")"))) {
            DO({
                Text& separator = separator_before(E);
                separator = is_blank(separator) ? Text(") ") : ")" + separator;
            });
            DO(previous_word(E) = Replace(previous_word(E), ")", ""));
        }
    }
    if (Particle_Rule_Tokens_11_To_13.May_Act<Passing_Over>(E)) {
        if (Particle_Rule_Words_11_To_12.May_Act<Passing_Over>(E)) {
            // Rule 11.
            if (WHEN(newest(E) == "ellei")) {
                E.Ei_Token = 0;
                E.Particle_Verb_Token = 0;
                E.Negative_Verb_Token = 0;
            }
            // Rule 12. "eikä ... ole" becomes "ja ... ei ole".
            if (WHEN(all(newest(E) == "ole", E.Negation_Token > 0))) {
                DO(newest(E) = "ei ole");
                DO(E.token(E.Negation_Token) = "ja");
                E.Negation_Token = 0;
            }
        }
        // Rule 13. A question mark inside a number stands for a decimal comma.
        {
            long q = 0;
            DO(q = Place_Of_Byte(newest(E), '?'));
            // (Without a question mark in a token inside the array the test
            // fails and no part of it can fault.)
            if (WHEN_ALL_WHERE(E.Source_Tokens.Has(E.Source_Count), FACT(q > 0), q < Len(newest(E)),
                               Val(newest(E)) > 0))
                DO(Mid_Set(newest(E), q, 1, ","));
        }
    }
    // Rule 14. A comma before the word ends the clause: the remembered words
    // are forgotten.
    if (E.Source_Count > 2) {
        if (WHEN(Without_Outer_Blanks(separator_before(E)) == ",")) {
            E.Particle_Verb_Token = 0;
            E.Hyokata_Token = 0;
            E.Ei_Ole_Token = 0;
            E.Negative_Verb_Token = 0;
            E.Second_Paasta_Token = 0;
            E.Aina_Token = 0;
            E.Ei_Token = 0;
            E.Second_Voi_Token = 0;
            E.Negation_Token = 0;
            E.Eiko_Token = 0;
            E.Both_And_Token = 0;
            E.Saada_Token = 0;
            E.Second_Eivat_Token = 0;
            E.On_Token = 0;
            E.Oli_Token = 0;
            E.Modal_Token = 0;
            E.Ovat_Token = 0;
            E.Edes_Token = 0;
            E.Joudu_Token = 0;
            E.Pitaisi_Token = 0;
            E.Eivat_Token = 0;
        }
    }
    return Flow::Go_On;
}

template Flow Particle_Bracket_And_Clause_Rules<true>(Engine& E);
template Flow Particle_Bracket_And_Clause_Rules<false>(Engine& E);

}  // namespace kv
