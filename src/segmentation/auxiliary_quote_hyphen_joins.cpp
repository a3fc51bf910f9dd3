// Auxiliary joins, quotes, hyphens and thousands: the third stretch of the
// token rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

// The words of rules 1 to 6.
constexpr Newest_Word_Gate Auxiliary_Join_Words_1_To_6{" kimppuun ollut voinut p\xE4\xE4st\xE4 ole "};

// The words of rules 8 to 9.
constexpr Newest_Word_Gate Auxiliary_Join_Words_8_To_9{" He's he's "};

// The words of rules 11 to 17.
constexpr Newest_Word_Gate Auxiliary_Join_Words_11_To_17{" l\xE4hte\xE4 about liity puheen nuku on "};

// The words of rules 19 to 27.
constexpr Newest_Word_Gate Auxiliary_Join_Words_19_To_27{
    " vet\xE4\xE4 pit\xE4\xE4 kaataa vett\xE4 mukaan olla mit\xE4 k\xE4y selvityksen "};

// The words of rules 29 to 30.
constexpr Newest_Word_Gate Auxiliary_Join_Words_29_To_30{" for ja "};

// The words of rules 33 to 36.
constexpr Newest_Word_Gate Auxiliary_Join_Words_33_To_36{" j\xE4tt\xE4\xE4 p\xE4\xE4sseet tekee tehd\xE4 pysty "};

// The tokens of rules 1 to 17: the words of their runs, a token that ends
// with a "0" (rule 7) and one that opens with a quote (rule 10).
constexpr Newest_Word_Gate Auxiliary_Join_Tokens_1_To_17 =
    Newest_Word_Gate(" kimppuun ollut voinut p\xE4\xE4st\xE4 ole He's he's l\xE4hte\xE4 about liity puheen nuku on ")
        .Closing("0")
        .Opening("\"");

// The tokens of rules 19 to 37: the words of their runs, a token that opens
// with a hyphen, a quote or a "0" (rules 28, 32 and 37) and one that ends
// with a quote (rule 31).
constexpr Newest_Word_Gate Auxiliary_Join_Tokens_19_To_37 =
    Newest_Word_Gate(" vet\xE4\xE4 pit\xE4\xE4 kaataa vett\xE4 mukaan olla mit\xE4 k\xE4y selvityksen for ja j\xE4tt\xE4\xE4 "
                     "p\xE4\xE4sseet tekee tehd\xE4 pysty ")
        .Opening("-\"0")
        .Closing("\"");

namespace {

template <bool Passing_Over>
Flow Rules_1_To_17(Engine& E) {
    if (Auxiliary_Join_Words_1_To_6.May_Act<Passing_Over>(E)) {
        // Rule 1.
        if (WHEN(all(newest(E) == "kimppuun", E.Kavivat_Token > 0))) {
            DO(E.token(E.Kavivat_Token) = "k\xE4viv\xE4t kimppuun");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Kavivat_Token = 0;
        }
        // Rule 2.
        if (WHEN(all(newest(E) == "ollut", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token) = "ei ollut");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Ei_Token = 0;
        }
        // Rule 3.
        if (WHEN(all(newest(E) == "ollut", E.Second_On_Token > 0))) {
            DO(E.token(E.Second_On_Token) = "on ollut");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Second_On_Token = 0;
        }
        // Rule 4. "olisi voinut", remembered for a following "päästä".
        if (WHEN(all(newest(E) == "voinut", E.Olisi_Token > 0))) {
            DO(E.token(E.Olisi_Token) = "olisi voinut");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Olisi_Token = 0;
            E.Olisi_Voinut_Token = E.Source_Count;
        }
        // Rule 5.
        if (WHEN(all(newest(E) == "p\xE4\xE4st\xE4", E.Olisi_Voinut_Token > 0))) {
            DO(E.token(E.Olisi_Voinut_Token) = "olisi voinut p\xE4\xE4st\xE4");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Olisi_Voinut_Token = 0;
        }
        // Rule 6. "eikä ... ole" becomes "ja ... ei ole".
        if (WHEN(all(newest(E) == "ole", E.Negation_Token > 0))) {
            DO(newest(E) = "ei ole");
            DO(E.token(E.Negation_Token) = "ja");
            E.Negation_Token = 0;
        }
    }
    // Rule 7. After a number that does not end in a digit (a sum with its
    // currency sign); after digits the join of digit groups has decided.
    // (Here and in rules 12, 17, 18 and 37 the newest token is read first;
    // the previous words read after it cannot fault, so a test that fails
    // there ends.)
    if (E.Source_Count > 2) {
        if (WHEN(ends_with(newest(E), "00") && Val(previous_word(E)) > 0 &&
                 InStr("0123456789", Right(previous_word(E), 1)) == 0)) {
            DO(previous_word(E) += newest(E));
            if (ended(drop_newest(E))) return Flow::Finished;
        }
    }
    if (Auxiliary_Join_Words_8_To_9.May_Act<Passing_Over>(E)) {
        // Rule 8.
        if (WHEN(newest(E) == "He's")) DO(newest(E) = "He is");
        // Rule 9.
        if (WHEN(newest(E) == "he's")) DO(newest(E) = "he is");
    }
    // Rule 10. An opening quote goes into the separator before the word.
    if (E.Source_Count > 2) {
        if (WHEN(begins_with(newest(E), "\""))) {
            DO(separator_before(E) = " \"");
            DO(newest(E) = Mid(newest(E), 2));
        }
    }
    if (Auxiliary_Join_Words_11_To_17.May_Act<Passing_Over>(E)) {
        // Rule 11.
        if (E.Source_Count > 4) {
            if (WHEN(all(newest(E) == "l\xE4hte\xE4", word_before_previous(E) == "ei kannata"))) {
                DO(append_to(E, E.Source_Count - 4, "l\xE4hte\xE4"));
                if (ended(drop_newest(E))) return Flow::Finished;
            }
        }
        // Rule 12.
        if (E.Source_Count > 2) {
            if (WHEN(newest(E) == "about" && in_list(previous_word(E), " lie lied lying "))) DO(newest(E) = "from");
        }
        // Rule 13.
        if (WHEN(all(newest(E) == "liity", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token) = "ei liity");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Ei_Token = 0;
        }
        // Rule 14.
        if (WHEN(all(newest(E) == "puheen", E.Piti_Token > 0))) {
            DO(E.token(E.Piti_Token) = "piti puheen");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Piti_Token = 0;
        }
        // Rule 15.
        if (WHEN(all(newest(E) == "puheen", E.Pitaa_Token > 0))) {
            DO(E.token(E.Pitaa_Token) = "pit\xE4\xE4 puheen");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Pitaa_Token = 0;
        }
        // Rule 16.
        if (WHEN(all(newest(E) == "nuku", E.Ei_Token > 0))) {
            DO(E.token(E.Ei_Token).clear());
            DO(newest(E) = "ei nuku");
            E.Ei_Token = 0;
        }
        // Rule 17. (Only into English.)
        if (E.Source_Count > 2) {
            if (WHEN(newest(E) == "on" && ends_with(E.Direction_Marker, "E") && Lower_Case_Is(previous_word(E), "comments")))
                DO(newest(E) = "from");
        }
    }
    return Flow::Go_On;
}

template <bool Passing_Over>
Flow Rules_19_To_37(Engine& E) {
    if (Auxiliary_Join_Words_19_To_27.May_Act<Passing_Over>(E)) {
        // Rule 19.
        if (WHEN(newest(E) == "vet\xE4\xE4")) E.Vetaa_Token = E.Source_Count;
        // Rule 20.
        if (WHEN(newest(E) == "pit\xE4\xE4")) E.Must_Verb_Token = E.Source_Count;
        // Rule 21.
        if (WHEN(newest(E) == "kaataa")) E.Kaataa_Token = E.Source_Count;
        // Rule 22.
        if (WHEN(all(newest(E) == "vett\xE4", E.Kaataa_Token > 0))) {
            DO(E.token(E.Kaataa_Token) = "kaataa vett\xE4");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Kaataa_Token = 0;
        }
        // Rule 23.
        if (WHEN(all(newest(E) == "mukaan", E.Vetaa_Token > 0))) {
            DO(E.token(E.Vetaa_Token) = "vet\xE4\xE4 mukaan");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Vetaa_Token = 0;
        }
        // Rule 24.
        if (WHEN(all(newest(E) == "olla", E.Must_Verb_Token > 0))) {
            DO(E.token(E.Must_Verb_Token) = "pit\xE4\xE4 olla");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Must_Verb_Token = 0;
        }
        // Rule 25.
        if (WHEN(newest_lower(E) == "mit\xE4")) E.Mita_Token = E.Source_Count;
        // Rule 26.
        if (WHEN(all(newest(E) == "k\xE4y", E.Mita_Token > 0))) {
            DO(E.token(E.Mita_Token) = "mit\xE4 k\xE4y");
            if (ended(drop_newest(E))) return Flow::Finished;
            E.Mita_Token = 0;
        }
        // Rule 27. "pyytää häneltä selvityksen" becomes "pyytää selvityksen häneltä".
        if (E.Source_Count > 4) {
            if (WHEN(all(newest(E) == "selvityksen", word_before_previous(E) == "pyyt\xE4\xE4"))) {
                DO(newest(E) = previous_word(E));
                DO(previous_word(E) = "selvityksen");
            }
        }
    }
    // Rule 28. A leading hyphen goes into the separator before the word.
    if (E.Source_Count > 2) {
        if (WHEN(begins_with(newest(E), "-"))) {
            DO(newest(E) = Replace(newest(E), "-", ""));
            DO(separator_before(E) = " -");
        }
    }
    if (Auxiliary_Join_Words_29_To_30.May_Act<Passing_Over>(E)) {
        // Rule 29.
        if (E.Source_Count > 2) {
            if (WHEN(all(newest(E) == "for", previous_word(E) == "support"))) DO(newest(E) = "to");
        }
        // Rule 30. "heinä- ja": the hyphen goes into the separator.
        if (E.Source_Count > 2) {
            if (WHEN(all(newest(E) == "ja", ends_with(previous_word(E), "-")))) {
                DO(separator_before(E) = "- ");
                DO(previous_word(E) = Left(previous_word(E), Len(previous_word(E)) - 1));
            }
        }
    }
    // Rule 31. A closing quote goes into the separator after the word, which
    // the end of the token step keeps.
    if (E.Source_Count > 2) {
        if (WHEN(ends_with(newest(E), "\""))) {
            DO(separator_after(E) = "\" "; E.Quote_Separator_Slot = E.Source_Count + 1);
            DO(newest(E) = Left(newest(E), Len(newest(E)) - 1));
        }
    }
    // Rule 32. The first word loses its quotes.
    if (WHEN(all(E.Source_Count == 1, begins_with(newest(E), "\"")))) DO(newest(E) = Replace(newest(E), "\"", ""));
    if (Auxiliary_Join_Words_33_To_36.May_Act<Passing_Over>(E)) {
        // Rule 33.
        if (WHEN(newest(E) == "j\xE4tt\xE4\xE4")) E.Second_Jattaa_Token = E.Source_Count;
        // Rule 34.
        if (WHEN(newest(E) == "p\xE4\xE4sseet")) E.Paasta_Token = E.Source_Count;
        // Rule 35.
        if (WHEN(any(newest(E) == "tekee", newest(E) == "tehd\xE4"))) E.Tehda_Token = E.Source_Count;
        // Rule 36. "eikä ... pysty" becomes "ja ... ei pysty".
        if (WHEN(all(newest(E) == "pysty", E.Negation_Token > 0))) {
            DO(newest(E) = "ei pysty");
            DO(E.token(E.Negation_Token) = "ja");
            E.Negation_Token = 0;
        }
    }
    // Rule 37.
    if (E.Source_Count > 2) {
        if (WHEN(begins_with(newest(E), "000") && Val(previous_word(E)) > 0)) {
            DO(previous_word(E) += newest(E));
            if (ended(drop_newest(E))) return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace

template <bool Passing_Over>
Flow Auxiliary_Quote_And_Hyphen_Joins(Engine& E) {
    if (Auxiliary_Join_Tokens_1_To_17.May_Act<Passing_Over>(E) && Rules_1_To_17<Passing_Over>(E) == Flow::Finished)
        return Flow::Finished;
    // Rule 18. "von der" and a name: one token.
    if (E.Source_Count > 3) {
        if (WHEN(capitalised(newest(E)) && word_before_previous(E) == "von" && previous_word(E) == "der")) {
            DO(word_before_previous(E) = "Von der " + newest(E));
            E.Source_Count -= 4;
            Forget_Positions_Beyond(E, E.Source_Count);
        }
    }
    if (Auxiliary_Join_Tokens_19_To_37.May_Act<Passing_Over>(E)) return Rules_19_To_37<Passing_Over>(E);
    return Flow::Go_On;
}

template Flow Auxiliary_Quote_And_Hyphen_Joins<true>(Engine& E);
template Flow Auxiliary_Quote_And_Hyphen_Joins<false>(Engine& E);

}  // namespace kv
