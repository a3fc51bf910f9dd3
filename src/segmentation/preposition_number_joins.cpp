// Preposition fixes, verb-phrase joins and number joins: the second stretch
// of the token rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// A group of thousands: exactly three digits.
bool Is_Three_Digit_Group(const Text& t) {
    return t.size() == 3 && Is_Digit(t[0]) && Is_Digit(t[1]) && Is_Digit(t[2]);
}

// A number that a group of thousands may follow: it ends in one to three
// digits, with no digit and no decimal mark before them ("5", "120", "€5";
// not "2019", not "3,5").
bool Ends_In_Leading_Group(const Text& t) {
    size_t digits = 0;
    while (digits < t.size() && Is_Digit(t[t.size() - 1 - digits])) ++digits;
    if (digits < 1 || digits > 3) return false;
    if (digits == t.size()) return true;
    const char before = t[t.size() - 1 - digits];
    return before != ',' && before != '.' && before != ':';
}

}  // namespace

// The words of rules 1 to 11.
constexpr Newest_Word_Gate Preposition_Join_Words_1_To_11{
    " saa on about for reckon piti pit\xE4\xE4 ota olisi ettei sytyttiv\xE4t "};

// The words of rules 13 to 22.
constexpr Newest_Word_Gate Preposition_Join_Words_13_To_22{
    " on takaisin tuleen tuleen, pakko ollut kiinni voimaan ole "};

// The tokens of rules 13 to 26: the words of rules 13 to 22, 25 and 26, a
// token that opens with a digit (rule 23) and one that ends with an "l"
// (rule 24).
constexpr Newest_Word_Gate Preposition_Join_Tokens_13_To_26 =
    Newest_Word_Gate(" on takaisin tuleen tuleen, pakko ollut kiinni voimaan ole longer ja ")
        .Opening("0123456789")
        .Closing("l");

namespace {

template <bool Passing_Over>
Flow Rules_13_To_26(Engine& E) {
    if (Preposition_Join_Words_13_To_22.May_Act<Passing_Over>(E)) {
        // Rule 13.
        if (WHEN(newest(E) == "on")) E.Second_On_Token = E.Source_Count;
        // Rule 14.
        if (WHEN(all(newest(E) == "takaisin", E.Peri_Token > 0))) {
            if (ended(join_onto(E, E.Peri_Token, "takaisin"))) return Flow::Finished;
            E.Peri_Token = 0;
        }
        // Rule 15.
        if (WHEN(all(newest(E) == "tuleen", E.Sytyttaa_Token > 0))) {
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 16. The comma goes on after the word now newest.
        if (WHEN(all(newest(E) == "tuleen,", E.Sytyttaa_Token > 0))) {
            if (ended(drop_newest(E))) return Flow::Finished;
            keep_closing_mark(E, ',');
        }
        // Rule 17. "on ... pakko": the phrase stands at the later place.
        if (WHEN(all(newest(E) == "pakko", E.Second_On_Token > 0))) {
            DO(newest(E) = "on pakko");
            DO(E.token(E.Second_On_Token).clear());
            E.Second_On_Token = 0;
        }
        // Rule 18.
        if (WHEN(all(newest(E) == "ollut", E.Oli_Token > 0))) {
            DO(E.token(E.Oli_Token) = "oli ollut");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Oli_Token = 0;
        }
        // Rule 19.
        if (WHEN(all(newest(E) == "kiinni", E.Laittaa_Token > 0))) {
            DO(E.token(E.Laittaa_Token) = "laittaa kiinni");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Laittaa_Token = 0;
        }
        // Rule 20.
        if (WHEN(all(newest(E) == "voimaan", E.Astuu_Token > 0))) {
            DO(E.token(E.Astuu_Token) = "astuu voimaan");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Astuu_Token = 0;
        }
        // Rule 21.
        if (WHEN(all(newest(E) == "on", E.Ei_Token > 0))) E.Ei_Token = 0;
        // Rule 22. "ettei ... ole" becomes "että ... ei ole" (not when "ole" follows at once).
        if (WHEN(all(newest(E) == "ole", E.Ettei_Token > 0, E.Source_Count != E.Ettei_Token + 2))) {
            DO(E.token(E.Ettei_Token) = "ett\xE4");
            DO(newest(E) = "ei ole");
            E.Ettei_Token = 0;
        }
    }
    // Rule 23. Groups of thousands written apart become one number
    // ("1 000 000" is "1000000"); two numbers side by side stay apart.
    if (E.Source_Count > 2) {
        if (WHEN(all(Is_Three_Digit_Group(newest(E)),
                     any(Ends_In_Leading_Group(previous_word(E)), E.Digit_Group_Token == E.Source_Count - 2)))) {
            DO(previous_word(E) += newest(E));
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Digit_Group_Token = E.Source_Count;
        }
    }
    // Rule 24. "she'll" is "she".
    if (WHEN(ends_with(newest(E), "'ll"))) DO(newest(E) = Left(newest(E), Len(newest(E)) - 3));
    if (E.Source_Count > 2) {
        // Rule 25.
        if (WHEN(all(newest(E) == "longer", previous_word(E) == "no"))) {
            DO(previous_word(E) = "no longer");
            if (ended(drop_newest(E))) return Flow::Finished;
        }
    }
    if (E.Source_Count > 2) {
        // Rule 26.
        if (WHEN(all(newest(E) == "ja", previous_word(E) == "hein\xE4", separator_before(E) == "- ")))
            DO(previous_word(E) = "hein\xE4kuu");
    }
    return Flow::Go_On;
}

}  // namespace

template <bool Passing_Over>
Flow Preposition_And_Number_Joins(Engine& E) {
    if (Preposition_Join_Words_1_To_11.May_Act<Passing_Over>(E)) {
        // Rule 1.
        if (WHEN(all(newest_lower(E) == "saa", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token) = "ei saa");
            if (WHEN(E.Source_Count > E.Ei_Token)) {
                if (ended(drop_newest(E))) return Flow::Finished;
            }
            E.Ei_Token = 0;
        }
        // (In rules 2 to 4 and 12 the newest token is read first; the previous
        // words read after it cannot fault, so a test that fails there ends.)
        if (E.Source_Count > 2) {
            // Rule 2.
            if (WHEN(newest_lower(E) == "on" && Lower_Case_Is(previous_word(E), "discussion"))) DO(newest(E) = "from");
            // Rule 3.
            if (WHEN(newest(E) == "about" &&
                     in_list(previous_word(E), " hear heard know knew known apologise apologised tell tells told "
                                               "telling talk talked talks talking speak speaks spoke spoken seaking "
                                               "inform informs informed informing ")))
                DO(newest(E) = "from");
            // Rule 4. (The two blanks after "apologised" let an empty word match.)
            if (WHEN(newest(E) == "for" &&
                     in_list(previous_word(E), " know knew known apologise apologised  tell tells told telling talk "
                                               "talked talks talking speak speaks spoke spoken seaking inform "
                                               "informs informed informing ")))
                DO(newest(E) = "from");
        }
        // Rule 5.
        if (WHEN(newest_lower(E) == "reckon")) DO(newest(E) = "believe");
        // Rule 6.
        if (WHEN(newest_lower(E) == "piti")) E.Piti_Token = E.Source_Count;
        // Rule 7.
        if (WHEN(newest_lower(E) == "pit\xE4\xE4")) E.Pitaa_Token = E.Source_Count;
        // Rule 8.
        if (WHEN(newest_lower(E) == "ota")) E.Ota_Token = E.Source_Count;
        // Rule 9.
        if (WHEN(newest_lower(E) == "olisi")) E.Olisi_Token = E.Source_Count;
        // Rule 10.
        if (WHEN(newest_lower(E) == "ettei")) E.Ettei_Token = E.Source_Count;
        // Rule 11.
        if (WHEN(newest_lower(E) == "sytyttiv\xE4t")) E.Sytyttaa_Token = E.Source_Count;
    }
    // Rule 12. "näyttää minusta hyvältä" becomes "näyttää hyvältä minusta".
    if (E.Source_Count > 4) {
        if (WHEN(ends_in_list(newest(E), 3, " lta lt\xE4 ") && begins_with(word_before_previous(E), "n\xE4yt"))) {
            Text swapped;
            DO(swapped = newest(E));
            DO(newest(E) = previous_word(E));
            DO(previous_word(E) = swapped);
        }
    }
    if (Preposition_Join_Tokens_13_To_26.May_Act<Passing_Over>(E)) return Rules_13_To_26<Passing_Over>(E);
    return Flow::Go_On;
}

template Flow Preposition_And_Number_Joins<true>(Engine& E);
template Flow Preposition_And_Number_Joins<false>(Engine& E);

}  // namespace kv
