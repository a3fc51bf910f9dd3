// Character fixes and remembered words: the fifth stretch of the token
// rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

namespace {
constexpr char Soft_Hyphen = '\xAD';
}  // namespace

// The words of rules 9 to 11.
constexpr Newest_Word_Gate Character_Fix_Words_9_To_11{
    " p\xE4\xE4stiin is olen olet olemme ", Newest_Word_Gate::Blank_Tokens_Too};

// The words of rules 13 to 40.
constexpr Newest_Word_Gate Character_Fix_Words_13_To_40{
    " Ei En Et pelastaa j\xE4tt\xE4\xE4 p\xE4\xE4st\xE4 nostaa teki ota tehd\xE4 eiv\xE4t ja on otti "
    "ottaa pit\xE4isi eKr etteiv\xE4t eik\xE4 mihin pyyt\xE4m\xE4\xE4n l\xE4hell\xE4 eik\xF6 "
    "olevissa ottamaan p\xE4\xE4si "};

// The tokens of rules 1 to 40: those with a soft hyphen or a bracket (rules
// 1 and 2), those that open with the first letter of "kutsu", "hy\xF6k\xE4" or
// "kirjata" or with a quote (rules 4, 5, 7, 8 and 12), and the words of the
// others.
constexpr Newest_Word_Gate Character_Fix_Tokens_1_To_40 =
    Newest_Word_Gate(" US en\xE4\xE4 p\xE4\xE4stiin is olen olet olemme Ei En Et pelastaa j\xE4tt\xE4\xE4 p\xE4\xE4st\xE4 "
                     "nostaa teki ota tehd\xE4 eiv\xE4t ja on otti ottaa pit\xE4isi eKr etteiv\xE4t eik\xE4 mihin "
                     "pyyt\xE4m\xE4\xE4n l\xE4hell\xE4 eik\xF6 olevissa ottamaan p\xE4\xE4si ",
                     Newest_Word_Gate::Blank_Tokens_Too)
        .Opening("kh\"")
        .Holding("\xAD)");

namespace {

template <bool Passing_Over>
Flow Rules_1_To_40(Engine& E) {
    // Rule 1.
    if (WHEN(Place_Of_Byte(newest(E), Soft_Hyphen) > 0)) DO(Mid_Set(newest(E), Place_Of_Byte(newest(E), Soft_Hyphen), 1, "-"));
    // Rule 2. A bracket glued between a number and what follows: "1)2" is 1, ") ", 2.
    {
        long p = 0;
        DO(p = Place_Of_Byte(newest(E), ')'));
        // (Without a bracket in a token inside the array the test fails and
        // no part of it can fault.)
        if (WHEN_ALL_WHERE(E.Source_Tokens.Has(E.Source_Count), FACT(p > 0), p < Len(newest(E)),
                           InStr("0123456789", Mid(newest(E), p + 1, 1)) > 0)) {
            Text kept;
            DO(kept = Mid(newest(E), p + 1));
            DO(newest(E) = Left(newest(E), p - 1));
            insert_tokens(E, ") ", kept);
        }
    }
    // Rule 3.
    if (WHEN(newest(E) == "US")) DO(newest(E) = "United States");
    // Rule 4.
    if (WHEN(begins_with(newest(E), "kutsu"))) E.Kutsu_Token = E.Source_Count;
    // Rule 5. An opening quotation mark goes into the separator before the word.
    if (E.Source_Count > 1) {
        if (WHEN(begins_with(newest(E), "\""))) {
            DO(newest(E) = Replace(newest(E), "\"", ""));
            DO(separator_before(E) = " \"");
        }
    }
    // Rule 6.
    if (WHEN(all(newest(E) == "en\xE4\xE4", E.Ei_Ole_Token > 0))) {
        DO(E.token(E.Ei_Ole_Token) = "ei ole en\xE4\xE4");
        if (ended(drop_newest(E))) return Flow::Finished;
        E.Ei_Token = 0;
        E.Ei_Ole_Token = 0;
    }
    // Rule 7.
    if (WHEN(begins_with(newest(E), "kutsu"))) E.Kutsu_Token = E.Source_Count;
    // Rule 8.
    if (WHEN(begins_with(newest(E), "hy\xF6k\xE4"))) E.Hyokata_Token = E.Source_Count;
    if (Character_Fix_Words_9_To_11.May_Act<Passing_Over>(E)) {
        // Rule 9.
        if (WHEN(newest_lower(E) == "p\xE4\xE4stiin")) E.Paastiin_Token = E.Source_Count;
        // Rule 10.
        if (WHEN(newest_lower(E) == "is")) E.Is_Token = E.Source_Count;
        // Rule 11.
        if (WHEN(in_list(newest_lower(E), " olen olet olemme "))) E.Olen_Token = E.Source_Count;
    }
    // Rule 12.
    if (WHEN(begins_with(newest(E), "kirjata"))) E.Kirjata_Token = E.Source_Count;
    if (Character_Fix_Words_13_To_40.May_Act<Passing_Over>(E)) {
        // Rule 13.
        if (WHEN(newest(E) == "Ei")) DO(newest(E) = "ei");
        // Rule 14.
        if (WHEN(newest(E) == "En")) DO(newest(E) = "en");
        // Rule 15.
        if (WHEN(newest(E) == "Et")) DO(newest(E) = "et");
        // Rule 16.
        if (WHEN(newest(E) == "pelastaa")) E.Pelastaa_Token = E.Source_Count;
        // Rule 17.
        if (WHEN(newest(E) == "j\xE4tt\xE4\xE4")) E.Third_Jattaa_Token = E.Source_Count;
        // Rule 18.
        if (WHEN(newest(E) == "p\xE4\xE4st\xE4")) E.Paasta_Token = E.Source_Count;
        // Rule 19.
        if (WHEN(newest(E) == "nostaa")) E.Nostaa_Token = E.Source_Count;
        // Rule 20.
        if (WHEN(newest(E) == "teki")) E.Teki_Token = E.Source_Count;
        // Rule 21. The imperative "ota" is read as "ottaa".
        if (WHEN(newest(E) == "ota")) {
            E.Ota_Token = E.Source_Count;
            DO(newest(E) = "ottaa");
        }
        // Rule 22. ("tehdä" is remembered with "teki", for a later "sopimuksen".)
        if (WHEN(newest(E) == "tehd\xE4")) E.Teki_Token = E.Source_Count;
        // Rule 23.
        if (WHEN(newest(E) == "eiv\xE4t")) E.Eivat_Token = E.Source_Count;
        // Rule 24.
        if (WHEN(newest(E) == "ja")) E.Ja_Token = E.Source_Count;
        // Rule 25.
        if (WHEN(newest_lower(E) == "on")) E.On_Token = E.Source_Count;
        // Rule 26.
        if (WHEN(newest(E) == "otti")) E.Otti_Token = E.Source_Count;
        // Rule 27.
        if (WHEN(newest(E) == "ottaa")) E.Ottaa_Token = E.Source_Count;
        // Rule 28.
        if (WHEN(newest(E) == "pit\xE4isi")) E.Pitaisi_Token = E.Source_Count;
        // Rule 29.
        if (WHEN(newest(E) == "eKr")) DO(newest(E) = "BC");
        // Rule 30. "etteivät" is "että" and a negation verb of its own.
        if (WHEN(newest(E) == "ettei" "v\xE4t")) {
            DO(newest(E) = "ett\xE4");
            insert_tokens(E, " ", "ei");
        }
        // Rule 31.
        if (WHEN(newest(E) == "eik\xE4")) E.Negation_Token = E.Source_Count;
        // Rule 32.
        if (WHEN(newest(E) == "mihin")) E.Mihin_Token = E.Source_Count;
        // Rule 33.
        if (WHEN(newest(E) == "pyyt\xE4m\xE4\xE4n")) E.Pyytamaan_Token = E.Source_Count;
        // Rule 34.
        if (WHEN(newest(E) == "l\xE4hell\xE4")) E.Lahella_Token = E.Source_Count;
        // Rule 35.
        if (WHEN(newest_lower(E) == "eik\xF6")) E.Eiko_Token = E.Source_Count;
        // Rule 36.
        if (WHEN(newest(E) == "olevissa")) {
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 37.
        if (WHEN(newest(E) == "eik\xE4")) E.Negation_Token = E.Source_Count;
        // Rule 38.
        if (WHEN(newest(E) == "ottamaan")) E.Ota_Token = E.Source_Count;
        // Rule 39.
        if (WHEN(newest(E) == "eiv\xE4t")) E.Second_Eivat_Token = E.Source_Count;
        // Rule 40.
        if (WHEN(newest(E) == "p\xE4\xE4si")) E.Paasi_Token = E.Source_Count;
    }
    return Flow::Go_On;
}

}  // namespace

template <bool Passing_Over>
Flow Character_Fixes(Engine& E) {
    if (Character_Fix_Tokens_1_To_40.May_Act<Passing_Over>(E) && Rules_1_To_40<Passing_Over>(E) == Flow::Finished)
        return Flow::Finished;
    // Rule 41. Any mark between the previous word and this one: the negation,
    // the copula and a waiting particle verb are forgotten.
    if (E.Source_Count > 2) {
        if (WHEN(!Without_Outer_Blanks(separator_before(E)).empty())) {
            E.Ei_Token = 0;
            E.On_Token = 0;
            E.Particle_Verb_Token = 0;
        }
    }
    return Flow::Go_On;
}

template Flow Character_Fixes<true>(Engine& E);
template Flow Character_Fixes<false>(Engine& E);

}  // namespace kv
