// Negation joins, fixed phrases and remembered verbs: the first stretch of
// the token rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

// The words of rules 1 to 21.
constexpr Newest_Word_Gate Negation_Join_Words_1_To_21{
    " YH en\xE4\xE4 on kuitenkin mukaan voi 500 olevasta olleella sytytt\xE4neet kiinni "
    "k\xE4viv\xE4t j\xE4tt\xE4\xE4 laittaa laittoi astuu ei peri perittiin peri\xE4 ",
    Newest_Word_Gate::Blank_Tokens_Too};

// The words of rule 23 and the rules after it.
constexpr Newest_Word_Gate Negation_Join_Words_23_On{
    " voi kaivata kaivoi ulos pit\xE4nyt ottivat ottanut kiinni v\xE4list\xE4 hyvin "};

// The words of both runs, tested first: rule 22 between them does not change
// the newest token, so that a token that is none of them passes over both.
constexpr Newest_Word_Gate Negation_Join_Words{
    " YH en\xE4\xE4 on kuitenkin mukaan voi 500 olevasta olleella sytytt\xE4neet kiinni "
    "k\xE4viv\xE4t j\xE4tt\xE4\xE4 laittaa laittoi astuu ei peri perittiin peri\xE4 "
    "kaivata kaivoi ulos pit\xE4nyt ottivat ottanut v\xE4list\xE4 hyvin ",
    Newest_Word_Gate::Blank_Tokens_Too};

template <bool Passing_Over>
Flow Negation_Joins(Engine& E) {
    const bool may_act = Negation_Join_Words.May_Act<Passing_Over>(E);
    if (may_act && Negation_Join_Words_1_To_21.May_Act<Passing_Over>(E)) {
        // Rule 1.
        if (WHEN(newest(E) == "YH")) DO(newest(E) = "yksi\xF6");
        // Rule 2. "ei ... enää": the later word goes, with the rest of its pass.
        if (WHEN(all(newest(E) == "en\xE4\xE4", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token) = "ei en\xE4\xE4");
            E.Ei_Token = 0;
            return skip_newest(E);
        }
        if (E.Source_Count > 2) {
            // Rule 3.
            if (WHEN(all(newest(E) == "on", previous_word(E) == "attack"))) DO(newest(E) = "to");
            // Rule 4.
            if (WHEN(all(newest(E) == "on", previous_word(E) == "attacks"))) DO(newest(E) = "to");
            // Rule 5. "on kuitenkin" becomes "kuitenkin on".
            if (WHEN(all(newest(E) == "kuitenkin", previous_word(E) == "on"))) {
                DO(newest(E) = "on");
                DO(previous_word(E) = "kuitenkin");
                E.Second_On_Token = 0;
            }
        }
        // Rule 6.
        if (WHEN(all(newest(E) == "mukaan", E.Second_Paasta_Token > 0))) {
            DO(E.token(E.Second_Paasta_Token) = "p\xE4\xE4st\xE4 mukaan");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Second_Paasta_Token = 0;
        }
        // Rule 7.
        if (WHEN(all(newest(E) == "voi", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token) = "ei voi");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Ei_Token = 0;
        }
        // Rule 8.
        if (WHEN(all(newest(E) == "en\xE4\xE4", E.Ettei_Token > 0))) {
            DO(E.token(E.Ettei_Token) = "ett\xE4");
            DO(newest(E) = "ei en\xE4\xE4");
            E.Ettei_Token = 0;
        }
        if (E.Source_Count > 2) {
            // Rule 9.
            if (WHEN(all(newest(E) == "on", previous_word(E) == "jolla"))) {
                DO(previous_word(E) = "jolla on");
                if (ended(drop_newest(E))) return Flow::Finished;
            }
        }
        if (E.Source_Count > 2) {
            // Rule 10.
            if (WHEN(all(newest(E) == "500", previous_word(E) == "S&P"))) {
                DO(previous_word(E) = "S&P 500");
                if (ended(drop_newest(E))) return Flow::Finished;
            }
        }
        // Rule 11.
        if (WHEN(newest(E) == "olevasta")) {
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 12.
        if (WHEN(newest(E) == "olleella")) {
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 13.
        if (WHEN(newest(E) == "sytytt\xE4neet")) E.Sytyttaa_Token = E.Source_Count;
        // Rule 14.
        if (WHEN(in_list(newest_lower(E), " peri perittiin peri\xE4 "))) E.Peri_Token = E.Source_Count;
        // Rule 15.
        if (WHEN(newest_lower(E) == "kiinni")) E.Caught_Particle_Token = E.Source_Count;
        // Rule 16.
        if (WHEN(newest_lower(E) == "k\xE4viv\xE4t")) E.Kavivat_Token = E.Source_Count;
        // Rule 17.
        if (WHEN(newest_lower(E) == "j\xE4tt\xE4\xE4")) E.Jattaa_Token = E.Source_Count;
        // Rule 18.
        if (WHEN(any(newest_lower(E) == "laittaa", newest_lower(E) == "laittoi"))) E.Laittaa_Token = E.Source_Count;
        // Rule 19.
        if (WHEN(newest_lower(E) == "on")) E.On_Token = E.Source_Count;
        // Rule 20.
        if (WHEN(newest_lower(E) == "astuu")) E.Astuu_Token = E.Source_Count;
        // Rule 21.
        if (WHEN(newest_lower(E) == "ei")) E.Ei_Token = E.Source_Count;
    }
    // Rule 22. A comma before the word: the copula and the negation are forgotten.
    if (E.Source_Count > 2) {
        if (WHEN(separator_before(E) == ", ")) {
            E.On_Token = 0;
            E.Ei_Token = 0;
            E.Second_On_Token = 0;
        }
    }
    if (may_act && Negation_Join_Words_23_On.May_Act<Passing_Over>(E)) {
        // Rule 23.
        if (WHEN(newest_lower(E) == "voi")) E.Voi_Token = E.Source_Count;
        // Rule 24.
        if (WHEN(any(newest_lower(E) == "kaivata", newest_lower(E) == "kaivoi"))) E.Kaivata_Token = E.Source_Count;
        // Rule 25.
        if (WHEN(all(newest_lower(E) == "ulos", E.Kaivata_Token > 0))) {
            if (ended(join_onto(E, E.Kaivata_Token, "ulos"))) return Flow::Finished;
            E.Kaivata_Token = 0;
        }
        // Rule 26.
        if (WHEN(all(newest_lower(E) == "pit\xE4nyt", E.Olisi_Token > 0))) {
            DO(E.token(E.Olisi_Token) = "olisi pit\xE4nyt");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Olisi_Token = 0;
        }
        // Rule 27.
        if (WHEN(any(newest_lower(E) == "ottivat", newest_lower(E) == "ottanut"))) E.Ottaa_Token = E.Source_Count;
        // Rule 28. "ottivat X kiinni" becomes "ottivat", " kiinni", X.
        if (WHEN(all(newest_lower(E) == "kiinni", E.Ottaa_Token > 0, E.Ottaa_Token == E.Source_Count - 4))) {
            DO(newest(E) = previous_word(E));
            DO(previous_word(E) = " kiinni");
            E.Ottaa_Token = 0;
        }
        // Rule 29.
        if (WHEN(all(newest_lower(E) == "v\xE4list\xE4", E.Jattaa_Token > 0))) {
            if (ended(join_onto(E, E.Jattaa_Token, "v\xE4list\xE4"))) return Flow::Finished;
            E.Jattaa_Token = 0;
        }
        // Rule 30.
        if (WHEN(all(newest_lower(E) == "hyvin", E.Voi_Token > 0))) {
            if (ended(join_onto(E, E.Voi_Token, "hyvin"))) return Flow::Finished;
            E.Voi_Token = 0;
        }
    }
    return Flow::Go_On;
}

template Flow Negation_Joins<true>(Engine& E);
template Flow Negation_Joins<false>(Engine& E);

}  // namespace kv
