// Negation and auxiliary joins: the seventh stretch of the token rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

// The words of rules 1 to 25.
constexpr Newest_Word_Gate Negation_Auxiliary_Words_1_To_25{
    " saa oltava kyl\xE4\xE4n olisi suosioon tahansa sek\xE4 sopimuksen sijaitsevan mukaan ollut "
    "kimppuun ole olla joudu voida en\xE4\xE4 \x97 "};

template <bool Passing_Over>
Flow Negation_And_Auxiliary_Joins(Engine& E) {
    if (Negation_Auxiliary_Words_1_To_25.May_Act<Passing_Over>(E)) {
        // Rule 1.
        if (WHEN(all(newest(E) == "saa", E.Ei_Token > 0))) {
            DO(newest(E) = "ei saa");
            DO(E.token(E.Ei_Token).clear());
            E.Ei_Token = 0;
        }
        // Rule 2.
        if (WHEN(all(newest(E) == "oltava", E.On_Token > 0))) {
            DO(E.token(E.On_Token) = "on oltava");
            E.On_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 3.
        if (WHEN(all(newest(E) == "kyl\xE4\xE4n", E.Kutsu_Token > 0))) {
            DO(newest(E) = "vierailla");
            E.Kutsu_Token = 0;
        }
        // Rule 4.
        if (WHEN(all(newest(E) == "olisi", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token) = "ei olisi");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Ei_Token = 0;
        }
        // Rule 5.
        if (WHEN(all(newest(E) == "suosioon", E.Paasi_Token > 0))) {
            if (ended(join_onto(E, E.Paasi_Token, "suosioon"))) return Flow::Finished;
            E.Paasi_Token = 0;
        }
        // Rule 6.
        if (WHEN(all(newest(E) == "tahansa", E.Mihin_Token > 0))) {
            DO(E.token(E.Mihin_Token) = "mihin tahansa");
            DO(newest(E).clear());
            E.Mihin_Token = 0;
        }
        // Rule 7.
        if (WHEN(all(newest(E) == "sek\xE4", E.Ja_Token > 0))) {
            DO(newest(E) = "my\xF6s");
            E.Ja_Token = 0;
        }
        // Rule 8. The verb moves onto its object: a word of one blank stays behind.
        if (WHEN(all(newest(E) == "sopimuksen", E.Teki_Token > 0))) {
            DO(newest(E) = E.token(E.Teki_Token) + " sopimuksen");
            DO(E.token(E.Teki_Token) = " ");
            E.Teki_Token = 0;
        }
        // Rule 9.
        if (WHEN(all(newest(E) == "sijaitsevan", E.Lahella_Token > 0))) {
            DO(newest(E) = E.token(E.Lahella_Token) + " sijaitsevan");
            DO(E.token(E.Lahella_Token) = " ");
            E.Lahella_Token = 0;
        }
        // Rule 10.
        if (WHEN(all(newest(E) == "mukaan", E.Otti_Token > 0))) {
            DO(E.token(E.Otti_Token) = "otti mukaan");
            E.Otti_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 11.
        if (WHEN(all(newest(E) == "mukaan", E.Ottaa_Token > 0))) {
            DO(E.token(E.Ottaa_Token) = "ottaa mukaan");
            E.Ottaa_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 12.
        if (WHEN(all(newest(E) == "ollut", E.Ei_Ole_Token > 0))) {
            DO(E.token(E.Ei_Ole_Token) = "ei ole ollut");
            E.Ei_Ole_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 13. (The form of "hyökätä" stays remembered.)
        if (WHEN(all(newest(E) == "kimppuun", E.Hyokata_Token > 0))) {
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 14.
        if (WHEN(all(newest(E) == "ole", E.Eiko_Token > 0))) {
            if (ended(join_onto(E, E.Eiko_Token, "ole"))) return Flow::Finished;
            E.Eiko_Token = 0;
        }
        // Rule 15.
        if (WHEN(all(newest(E) == "olla", E.Pitaisi_Token > 0))) {
            if (ended(join_onto(E, E.Pitaisi_Token, "olla"))) return Flow::Finished;
            E.Pitaisi_Token = 0;
        }
        // Rule 16.
        if (WHEN(all(newest(E) == "joudu", E.Second_Eivat_Token > 0))) {
            DO(newest(E) = "eiv\xE4t joudu");
            DO(E.token(E.Second_Eivat_Token).clear());
            E.Second_Eivat_Token = 0;
            E.Joudu_Token = E.Source_Count;
        }
        // Rule 17.
        if (WHEN(all(newest(E) == "ollut", E.Joudu_Token > 0))) {
            DO(newest(E) = "ei olisi ollut");
            DO(E.token(E.Joudu_Token).clear());
            E.Joudu_Token = 0;
        }
        // Rule 18.
        if (WHEN(all(newest(E) == "ollut", E.On_Token > 0))) {
            DO(E.token(E.On_Token) = "on ollut");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.On_Token = 0;
        }
        // Rule 19.
        if (WHEN(all(newest(E) == "voida", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token) = "ei voida");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Ei_Token = 0;
        }
        // Rule 20. "eikä ... enää" reads "ja ... ei enää".
        if (WHEN(all(newest(E) == "en\xE4\xE4", E.Negation_Token > 0))) {
            DO(E.token(E.Negation_Token) = "ja");
            DO(newest(E) = "ei en\xE4\xE4");
            E.Negation_Token = 0;
        }
        // Rule 21. An "eivät" that opens the sentence takes no "ole".
        if (WHEN(all(newest(E) == "ole", E.Second_Eivat_Token == 1))) E.Second_Eivat_Token = 0;
        // Rule 22.
        if (WHEN(all(newest(E) == "ole", E.Second_Eivat_Token > 2))) {
            DO(E.token(E.Second_Eivat_Token) = "eiv\xE4t ole");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Second_Eivat_Token = 0;
        }
        // Rule 23. A lone em dash.
        if (WHEN(newest(E) == "\x97")) DO(newest(E) = "-");
        // Rule 24.
        if (WHEN(all(newest(E) == "ole", E.Negation_Token > 0))) {
            DO(newest(E) = "ei ole");
            DO(E.token(E.Negation_Token) = "ja");
            E.Negation_Token = 0;
        }
        // Rule 25. "ei" right before "ole": one token "ei ole", remembered.
        if (WHEN(all(newest(E) == "ole", E.Ei_Token == E.Source_Count - 2))) {
            DO(E.token(E.Ei_Token) = "ei ole");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Ei_Token = 0;
            E.Ei_Ole_Token = E.Source_Count;
        }
    }
    // Rule 26. A mark before the word: a waiting "sekä" is forgotten.
    // (Without a waiting "sek\xE4", with the newest token inside the array,
    // the test fails and its separator is read without a fault.)
    if (WHEN_ALL_WHERE(Passing_Over && E.Source_Tokens.Has(E.Source_Count), FACT(E.Both_And_Token > 0),
                       !Without_Outer_Blanks(separator_before(E)).empty()))
        E.Both_And_Token = 0;
    return Flow::Go_On;
}

template Flow Negation_And_Auxiliary_Joins<true>(Engine& E);
template Flow Negation_And_Auxiliary_Joins<false>(Engine& E);

}  // namespace kv
