// Possessive suffixes: the person of the suffix and the rules that find the
// word with the suffix split off (plain and stem-alternation look-ups,
// participles, infinitives and case endings before the suffix).
#include "finnish_analysis/case_endings/case_endings.h"

#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

bool found(const Engine& E) { return E.Found_Flag > 0; }
const Text& W(const Engine& E) { return E.Current_Word; }
bool last_in(const Engine& E, long k, const char* L) { return in_list(Right(E.Current_Word, k), L); }
void Drop_Class_9(Engine& E) {
    if (found(E) && E.Word_Class == 9) Withdraw(E);
}
void Stem(Engine& E, long row, long cut) {
    if (!found(E)) DO(Look_Up_Finnish_Stem(E, row, cut, ""));
}
void Verb(Engine& E, long row, long cut) {
    if (!found(E)) DO(Look_Up_Finnish_Verb(E, row, cut, ""));
}
void Look_If(Engine& E, long cut, const char* ending) {
    if (!found(E)) Look(E, cut, ending);
}

// The subject form of the possessive.
void Subject_Form(Engine& E, const Possessive_Call& P) {
    struct Pair {
        const char* possessive;
        const char* subject;
    };
    // The possessives differ from each other, so at most one pair matches; without a match
    // Pending_Word keeps its value.
    constexpr Pair Pairs[] = {{"my", "I"},      {"your", "you"}, {"our", "we"},
                              {"their", "they"}, {"his", "he"},   {"its", "it"}};
    for (const Pair& p : Pairs)
        if (P.Possessive_Text == p.possessive) {
            E.Pending_Word = p.subject;
            if (Text(p.possessive) == "his") E.Plural_Flag = 1;
        }
}

// The k characters before the suffix, with a blank on each side, in L; a
// start below 1 faults (the test then holds).
bool before_suffix_in(const Engine& E, const Possessive_Call& P, long k, const char* L) {
    // In a ten-letter word with a suffix of 2 and k = 3 the start is 6, so letters 6 to 8 are read
    // and the suffix in 9 and 10 is left out.
    return When([&] { return in_list(Mid(W(E), Len(W(E)) - P.Suffix_Length - k + 1, k), L); });
}

// The shortened word: the word as received less its suffix.
Text Shortened(const Possessive_Call& P) {
    // The length test keeps the count given to Left from going below zero; a word shorter than the
    // suffix comes back whole.
    return P.Suffix_Length <= Len(P.Received_Word) ? Left(P.Received_Word, Len(P.Received_Word) - P.Suffix_Length)
                                                   : P.Received_Word;
}

}  // namespace

// Finished means that E holds the result. On Go_On the word is back in its received form, while P
// keeps the suffix length and the possessive for later rules.
Flow Possessive_Stem_Rules(Engine& E, Possessive_Call& P) {
    // Rule 31: the person choice.
    P.Suffix_Length = 0;
    P.Possessive_Text.clear();
    struct Person_Row {
        const char* ending;
        const char* possessive;  // nullptr: Possessor_Pronoun
        const char* subject;
        long length;
    };
    constexpr Person_Row Persons[] = {
        {"ni", "my", "I", 2},   {"si", "your", "you", 2}, {"mme", "our", "we", 3},
        {"nne", "your", "you", 3}, {"nsa", nullptr, nullptr, 3}, {"ns\xE4", nullptr, nullptr, 3},
    };
    // No two of these endings can close the same word, so the loop needs no break.
    for (const Person_Row& r : Persons)
        if (ends_with(W(E), r.ending)) {
            P.Possessive_Text = r.possessive ? Text(r.possessive) : E.Possessor_Pronoun;
            P.Subject_Pronoun = r.subject ? Text(r.subject) : E.Possessor_Pronoun;
            P.Suffix_Length = r.length;
        }
    // The test is on the text and not on the length: for nsa with an empty Possessor_Pronoun the
    // block is skipped although Suffix_Length is 3.
    if (!P.Possessive_Text.empty()) {
        E.Current_Word = Shortened(P);
        // Rule 32: the -essa form.
        if (last_in(E, 5, " aessa \xE4\x65ss\xE4 uessa yess\xE4 ") && E.Output_Index > 1) {
            // "ottaessani" is shortened to "ottaessa"; four letters less and with "a" it is
            // "ottaa".
            Look_Series(E, {{4, ""}, {4, "a"}, {6, "da"}});
            if (found(E) && E.Word_Class == 3) {
                if (Left(slot(E), 3) == "be ") DO(slot(E) = Mid(slot(E), 4));
                else Verb_Form(E, 2);
                if (flag_before(E, 2) > 0)
                    DO(E.slot(E.Output_Index - 2) = "as " + P.Possessive_Text + " " + E.slot(E.Output_Index - 2));
                DO(slot(E) = "have " + slot(E));
                return Flow::Finished;
            }
            // A find that is not a verb does not fit this construction, and leaving it set would
            // make the guarded look-ups below do nothing.
            Withdraw(E);
        }
        // Rule 33: -ti.
        if (Right_View(W(E), 2) == "ti" && Look(E, 1, "taa")) {
            // "odotimme" is shortened to "odoti", and one letter less with "taa" gives "odottaa",
            // so the pending word is the subject "we" and not "our".
            E.Pending_Word = P.Subject_Pronoun;
            E.Verb_Form_Code = 1;
            return Flow::Finished;
        }
    }
    // Rule 34 (a start below 1 lets the action run).
    if (When([&] { return in_list(Mid(W(E), Len(W(E)) - 5, 3), " mia mi\xE4 "); })) {
        // The test reads the sixth to fourth letters from the end, so a cut of 6 takes them away
        // together with the three letters after them.
        Verb(E, 1, 6);
        if (found(E)) {
            E.Verb_Form_Code = 3;
            E.Pending_Word = P.Possessive_Text;
            return Flow::Finished;
        }
    }
    // Rule 35.
    if (When([&] { return in_list(Mid(W(E), Len(W(E)) - 7, 2), " va v\xE4 "); })) {
        // The test reads the eighth and seventh letters from the end, so the cut of 6 below leaves
        // a word that still ends in the participle's va. With a three-letter suffix the shorter
        // cut goes first.
        if (P.Suffix_Length == 3) Look(E, 3, "");
        Look_If(E, 6, "");
        if (found(E)) {
            E.Pending_Word = P.Possessive_Text;
            return Flow::Finished;
        }
    }
    // Rule 36: from here on Subject_Pronoun holds the stem.
    E.Current_Word = P.Received_Word;
    const Text backup = E.Current_Word;
    P.Subject_Pronoun = Shortened(P);
    // stem is a reference to the field, so Subject_Pronoun must not be given a pronoun again while
    // the rules below still compare stem.
    const Text& stem = P.Subject_Pronoun;
    if (ends_with(stem, "eise")) {
        E.Current_Word = stem;
        if (Look(E, 1, "ia")) {
            E.Pending_Word = P.Possessive_Text;
            E.Plural_Flag = 1;
            return Flow::Finished;
        }
        // The rules below test endings with the suffix still on, so a failed look-up has to put
        // the received word back.
        E.Current_Word = backup;
    }
    // Rule 37.
    if (ends_with(stem, "doi")) {
        E.Current_Word = stem;
        if (Look(E, 3, "taa")) {
            E.Pending_Word = P.Possessive_Text;
            if (E.Pending_Word == "my") E.Pending_Word = "i";
            else if (E.Pending_Word == "your") E.Pending_Word = "you";
            else if (E.Pending_Word == "our") E.Pending_Word = "we";
            E.Verb_Form_Code = 1;
            return Flow::Finished;
        }
        E.Current_Word = backup;
    }
    // Rules 38 and 39: fixed words.
    if (stem == "vuote" || stem == "toiste") {
        // The basic form of "vuote" is "vuosi", which cutting the suffix does not give, so the
        // translation is supplied directly.
        Made(E, stem == "vuote" ? "year" : "other", stem == "vuote" ? 1 : 5);
        if (found(E)) {
            E.Pending_Word = P.Possessive_Text;
            return Flow::Finished;
        }
    }
    // Rule 40: a participle after a verb.
    if (before_suffix_in(E, P, 2, " va v\xE4 ") && E.Previous_Word_Class == 3) {
        // "lukevani" less four letters and with "a" gives "lukea"; "haluavani" less five and with
        // "ta" gives "haluta". After a verb the participle has a subject, so "my" turns into "I".
        Look(E, P.Suffix_Length + 2, "a");
        Look_If(E, P.Suffix_Length + 3, "ta");
        if (found(E)) {
            Subject_Form(E, P);
            return Flow::Finished;
        }
    }
    if (P.Suffix_Length > 0) {
        // Rule 41.
        if (ends_with(W(E), "eeni")) Look_If(E, 3, "");
        if (ends_with(W(E), "eesi")) Look_If(E, 3, "");
        // The cut is one letter longer than the suffix, to undo the doubled vowel: "huoneemme"
        // less four letters is "huone". It goes before the plain cut, which would leave "huonee".
        if (ends_with(W(E), "eemme")) Look_If(E, 4, "");
        Look_If(E, P.Suffix_Length, "");
        Drop_Class_9(E);
        // Rule 42.
        if (!found(E) && before_suffix_in(E, P, 3, " ama \xE4m\xE4 ") && Look(E, P.Suffix_Length + 2, "a")) {
            Verb_Form(E, 1);
            E.Pending_Word = P.Possessive_Text;
            E.Word_Class = 79;
            return Flow::Finished;
        }
        // Rule 43.
        if (!found(E) && before_suffix_in(E, P, 2, " ia i\xE4 ")) Look(E, P.Suffix_Length + 1, "");
        // Rule 44.
        if (!found(E) && before_suffix_in(E, P, 2, " oi \xF6i ") && Look(E, P.Suffix_Length + 1, "a")) {
            // "sanoimme" less four letters is "sano", and with "a" it is "sanoa": a verb, so it
            // gets form code 1 and the subject "we". Another class is withdrawn for the rules
            // below.
            if (E.Word_Class == 3) {
                E.Verb_Form_Code = 1;
                Subject_Form(E, P);
                return Flow::Finished;
            }
            Withdraw(E);
        }
        // Rule 45.
        if (P.Suffix_Length == 2) {
            Stem(E, 5, 2);
        } else {
            if (ends_with(W(E), "mme") && !found(E)) {
                // The verb row goes before the stem row, because only a verb find turns -mme into
                // "we"; rule 48 then passes that text on.
                Verb(E, 1, 3);
                if (found(E)) P.Possessive_Text = "we";
            }
            Stem(E, 5, 3);
        }
        // Rule 46.
        if (ends_with(W(E), "si") || ends_with(W(E), "ni")) Drop_Class_9(E);
        // Rules 47, 48.
        if (P.Possessive_Text == "our" && found(E) && E.Word_Class == 3) P.Possessive_Text = "we";
        if (found(E)) {
            E.Pending_Word = P.Possessive_Text;
            return Flow::Finished;
        }
    }
    // Rules 49 to 56, on the shortened word.
    E.Current_Word = Shortened(P);
    if (!found(E) && ends_with(W(E), "kse") && Look(E, 3, "")) {
        if (P.Possessive_Text == "our" && E.Word_Class == 3) P.Possessive_Text = "we";
        E.Pending_Word = P.Possessive_Text;
        return Flow::Finished;
    }
    // This has to stand before the "je" test, which would also match. "kissoje" less three letters
    // and with "a" is "kissa", while "taloje" needs only two letters off to give "talo".
    if (!found(E) && ends_with(W(E), "oje") && Look(E, 3, "a")) {
        E.Plural_Flag = 1;
        E.Pending_Word = P.Possessive_Text;
        return Flow::Finished;
    }
    if (!found(E) && ends_with(W(E), "je") && Look(E, 2, "")) {
        E.Pending_Word = P.Possessive_Text;
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    if (!found(E) && last_in(E, 3, " mia mi\xE4 mie ")) {
        Verb(E, 1, 3);
        if (found(E)) {
            E.Verb_Form_Code = 3;
            E.Pending_Word = P.Possessive_Text;
            return Flow::Finished;
        }
    }
    // "ajattelisimme" is shortened to "ajattelisi"; six letters less and with "ella" it is
    // "ajatella", and the pending word becomes "we would".
    if (!found(E) && last_in(E, 6, " telisi ") && Look(E, 6, "ella")) {
        Subject_Form(E, P);
        E.Pending_Word += " would";
        return Flow::Finished;
    }
    if (!found(E) && last_in(E, 3, " tua ty\xE4 ")) {
        // "tultua" less three letters and with "la" is "tulla". If that fails the passive is
        // tried: "luettua" less two letters and with "iin" is "luettiin".
        if (!Look(E, 3, "la")) {
            E.Current_Word = Left(W(E), Len(W(E)) - 2) + "iin";
            Verb(E, 6, 0);
        }
        if (found(E)) {
            E.Verb_Form_Code = 3;
            E.Pending_Word = P.Possessive_Text;
            return Flow::Finished;
        }
    }
    if (!found(E) && last_in(E, 2, " na n\xE4 ")) {
        Stem(E, 5, 2);
        Stem(E, 6, 2);
        if (found(E)) {
            E.Pending_Word = "as " + P.Possessive_Text;
            return Flow::Finished;
        }
    }
    if (!found(E) && last_in(E, 3, " kse ")) {
        Stem(E, 5, 3);
        Stem(E, 6, 3);
        if (found(E)) {
            E.Pending_Word = P.Possessive_Text;
            return Flow::Finished;
        }
    }
    // Rule 57.
    E.Current_Word = P.Received_Word;
    if (P.Suffix_Length > 0) {
        // The last try cuts the suffix from the received word. Here the possessive is written into
        // the slot itself and not left pending.
        Stem(E, 6, P.Suffix_Length);
        Drop_Class_9(E);
        if (found(E)) {
            DO(slot(E) = P.Possessive_Text + " " + slot(E));
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::analysis
