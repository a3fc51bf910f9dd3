// Possessive suffixes: the closing rules (participles, case endings before
// the suffix, infinitives, illatives, essives) and the possessive put in
// place at the end.
#include "finnish_analysis/case_endings/case_endings.h"
#include "finnish_analysis/analyser/noun_stems.h"

#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

bool found(const Engine& E) { return E.Found_Flag > 0; }
const Text& W(const Engine& E) { return E.Current_Word; }
// The last k letters are compared as one whole entry, so k has to equal the length of the entries
// in L. Endings of two lengths need two calls, as in rules 3 to 5.
bool last_in(const Engine& E, long k, const char* L) { return in_list(Right(E.Current_Word, k), L); }
void Drop_Class_9(Engine& E) {
    // Withdrawing the find lets the guarded look-ups that follow run again; while Found_Flag is
    // set they do nothing.
    if (found(E) && E.Word_Class == 9) Withdraw(E);
}
void Drop_Unless_3(Engine& E) {
    if (found(E) && E.Word_Class != 3) Withdraw(E);
}
bool Stem(Engine& E, long row, long cut, const char* ending = "") {
    // An earlier find blocks the look-up but still makes the result true. Testing the last call of
    // a chain therefore tests the whole chain, and a flag set on the result belongs to this row
    // only where nothing was found before.
    if (!found(E)) DO(Look_Up_Finnish_Stem(E, row, cut, ending));
    return found(E);
}
bool Verb(Engine& E, long row, long cut, const char* ending = "") {
    if (!found(E)) DO(Look_Up_Finnish_Verb(E, row, cut, ending));
    return found(E);
}
bool Lk(Engine& E, long cut, const char* ending = "") {
    if (!found(E)) Look(E, cut, ending);
    return found(E);
}
// The blank goes in even when x is empty, so a caller that may have no possessive has to test for
// that first, as rule 27 does.
void Prefix(Engine& E, const Text& x) { DO(slot(E) = x + " " + slot(E)); }

// Rules 1 to 8, on the whole word.
Flow Whole_Word(Engine& E, Possessive_Call& P) {
    const long L = P.Suffix_Length;
    // Rule 1: stems in -dui/-dyi: "that i had ...".
    if (L > 0) {
        // A find already set on entry would count as this rule's own, so Found_Flag has to be
        // clear when the closing rules start.
        Verb(E, 5, L, "t");
        // The test reads the three letters before the suffix: in a nine-letter word with L = 2 the
        // start is 5, and letters 5 to 7 are compared.
        if (!found(E) && When([&] { return in_list(Mid(W(E), Len(W(E)) - L - 2, 3), " dui dyi "); })) Lk(E, L + 3, "tua");
        if (found(E)) {
            Text& t = P.Possessive_Text;
            if (t == "my") t = "I";
            else if (t == "your") t = "you";
            else if (t == "our") t = "we";
            if (t == E.Possessor_Pronoun) {
                if (t == "their") t = "they";
                else if (t == "his") t = "he";
                else if (t == "its") t = "it";
            }
            t = "that " + t + " had ";
            // The form is made while the slot still holds the bare verb; with the prefix already
            // on, it would work on the whole phrase.
            DO(Make_English_Verb_Form(E));
            E.Verb_Form_Code = 0;
            E.Word_Class = 9;
            DO(slot(E) = t + slot(E));
            return Flow::Finished;
        }
    }
    // Rule 2: noun stems with "n".
    E.Current_Word = P.Received_Word;
    if (L > 0) {
        // Only a find by row 2 marks a plural. Row 1 comes second and leaves the flag alone, so
        // the two calls cannot change places.
        if (Stem(E, 2, L, "n")) E.Plural_Flag = 1;
        Stem(E, 1, L, "n");
        if (found(E)) {
            DO(E.flag(E.Output_Index) = 0);
            E.Pending_Word = P.Possessive_Text;
            return Flow::Finished;
        }
    }
    // Rule 3: agent participles in -maani.
    long cut = last_in(E, 5, " maani maasi m\xE4\xE4ni m\xE4\xE4si ")     ? 5
               : last_in(E, 6, " maamme maansa m\xE4\xE4mme m\xE4\xE4nsa ") ? 6
                                                                       : 0;
    // The cut takes the participle ending and the suffix together: "puhumaani" less five letters
    // is "puhu", and the entry with "a" gives "puhua".
    if (cut > 0 && Look_Series(E, {{cut, ""}, {cut, "a"}, {cut, "da"}})) {
        if (last_code(E) == "01" && !E.Previous_Pending_Word.empty()) {
            E.Verb_Form_Code = 2;
            return Flow::Finished;
        }
        // The possessive is chosen from the word's own ending, which replaces the text that came
        // in with P.
        if (Right_View(W(E), 2) == "ni") P.Possessive_Text = "my";
        if (Right_View(W(E), 2) == "si") P.Possessive_Text = "your";
        if (Right_View(W(E), 3) == "mme") P.Possessive_Text = "our";
        if (Right_View(W(E), 3) == "nsa") P.Possessive_Text = E.Possessor_Pronoun;
        Verb_Form(E, 2);
        E.Word_Class = 9;
        Prefix(E, P.Possessive_Text);
        return Flow::Finished;
    }
    // Rule 4: agent participles in -mani after a possessive.
    // (Not a noun in -ma of the dictionary with its suffix: "el\xE4m\xE4ni" my
    // life.)
    cut = last_in(E, 4, " mani masi m\xE4ni m\xE4si ") ? 4 : last_in(E, 5, " mamme mansa m\xE4mme m\xE4nsa ") ? 5 : 0;
    // cut - 2 is the length of the possessive suffix alone, 2 for -mani and 3 for -mamme. Setting
    // cut to 0 switches off the rest of the rule.
    if (cut > 0 && Noun_In_Ma(E, cut - 2, false)) cut = 0;
    if (cut > 0 && Look_Series(E, {{cut, ""}, {cut, "a"}})) {
        Text subject;
        if (E.Output_Index > 2 &&
            column_value(slot_before(E, 2), " my  your our  their his  her its ", " i   you  we   they  he   she it  ",
                         subject)) {
            // The column strings are matched by position, so the padding blanks count: "their"
            // starts at place 16, and so do "they" and "were". A changed entry has to keep that
            // alignment in all the strings.
            Text verb;
            column_value(slot_before(E, 2), " my  your our  their his  her its ", " was were were were  was  was was ",
                         verb);
            DO(Make_Ing_Form(E));
            // The phrase moves back over the possessive: with Output_Index 5 and "my" in slot 3,
            // the index becomes 3 and slot 3 is built from "i was" and the -ing form in slot 5.
            // Class_Codes then loses two characters to stay in step with the shorter output.
            E.Output_Index -= 2;
            DO(slot(E) = Trim(subject) + " " + Trim(verb) + " " + E.slot(E.Output_Index + 2));
            E.Word_Class = 81;
            if (Len(E.Class_Codes) >= 2) E.Class_Codes = Left(E.Class_Codes, Len(E.Class_Codes) - 2);
            return Flow::Finished;
        }
        Verb_Form(E, 2);
        E.Word_Class = 9;
        Prefix(E, P.Possessive_Text);
        return Flow::Finished;
    }
    // Rule 5: essives in -nani: "as my".
    cut = last_in(E, 4, " nani nasi n\xE4ni n\xE4si ") ? 4 : last_in(E, 5, " namme n\xE4mme ") ? 5 : 0;
    if (cut > 0) {
        if (Right_View(W(E), 2) == "ni") P.Possessive_Text = "as my";
        if (Right_View(W(E), 2) == "si") P.Possessive_Text = "as your";
        if (Right_View(W(E), 3) == "mme") P.Possessive_Text = "as our";
        Look_Series(E, {{cut, ""}, {cut, "a"}});
        Stem(E, 5, cut);
        if (Stem(E, 6, cut)) {
            Prefix(E, P.Possessive_Text);
            return Flow::Finished;
        }
    }
    // Rule 6.
    E.Current_Word = P.Received_Word;
    if (last_in(E, 6, " kaamme k\xE4\xE4mme ") && Look_Series(E, {{6, ""}, {6, "a"}})) {
        E.Pending_Word = "we";
        return Flow::Finished;
    }
    // Rule 7: third-person -nsa.
    if (last_in(E, 3, " nsa ns\xE4 ") && !last_in(E, 5, " vansa v\xE4ns\xE4 ")) {
        // A cut of 3 removes the whole suffix, "talonsa" to "talo", while the later cuts of 2
        // leave the "n" for the stem rows, "talon". A verb found by the plain cut is withdrawn so
        // that those rows still get their turn.
        if (Look(E, 3, "") && E.Word_Class == 3) Withdraw(E);
        if (!found(E)) {
            if (Stem(E, 1, 2)) {
                E.Pending_Word = E.Possessor_Pronoun;
                return Flow::Finished;
            }
            if (Stem(E, 8, 2)) {
                E.Pending_Word = "to " + E.Possessor_Pronoun;
                return Flow::Finished;
            }
            Stem(E, 2, 2);
            Stem(E, 5, 3);
            Stem(E, 6, 3);
        }
        if (found(E)) {
            E.Pending_Word = E.Possessor_Pronoun;
            return Flow::Finished;
        }
    }
    // Rule 8: verbs in -mme.
    E.Current_Word = P.Received_Word;
    if (last_in(E, 3, " mme ")) {
        Verb(E, 1, 3);
        if (Verb(E, 2, 3)) {
            E.Pending_Word = E.Word_Class == 3 ? "we" : "our";
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

// Rules 10 to 27, on the stem; Finished when the word is finished.
Flow Stem_Rules_10_To_27(Engine& E, Possessive_Call& P) {
    // Rule 10: a case ending before the suffix.
    const long p = InStr(E.Case_Ending_Columns, " " + Right(W(E), 3));
    // p does two jobs: it shows that the ending is a known one, and it selects the preposition by
    // column. The second entry serves a word like "ajassa": less five letters it is "a", and with
    // "ika" it is "aika".
    if (p > 0 && Look_Series(E, {{3, ""}, {5, "ika"}})) {
        const Text preposition = Column_Preposition(E, p);
        E.Pending_Word = preposition + " " + P.Possessive_Text;
        return Flow::Finished;
    }
    // Rule 11: -va participles of reported speech.
    if (last_in(E, 2, " va v\xE4 ") && !found(E)) {
        Lk(E, 2, "a");
        Lk(E, 2);
        if (Verb(E, 1, 2)) {
            // Here the plural flag stands for the ending of a third-person verb. It starts at 1
            // and is cleared for the first and second persons, whose words end in ni, si, ne or
            // me. The ending is made before "that" and the subject go in front, so it reaches the
            // bare verb.
            E.Plural_Flag = 1;
            if (in_list(Right_View(P.Received_Word, 2), " ni si ne me ")) E.Plural_Flag = 0;
            const Text subject = Person_Of(E, P, Person::B);
            if (E.Plural_Flag != 0) DO(Make_English_Plural(E));
            DO(slot(E) = "that " + subject + " " + slot(E));
            E.Word_Class = 9;
            return Flow::Finished;
        }
    }
    // Rule 12: plain stems.
    Look_Series(E, {{3, "toa"}, {1, "s"}, {0, ""}});
    // Dropping class 9 before and after rows 5 and 6 gives those rows a chance first and then
    // keeps their own class 9 finds out of rules 13 to 18.
    Drop_Class_9(E);
    Stem(E, 5, 0);
    Stem(E, 6, 0);
    Drop_Class_9(E);
    // Rule 13.
    if (last_in(E, 3, " ama \xE4m\xE4 ") && !found(E)) {
        Look_Series(E, {{2, "a"}, {2, ""}});
        Drop_Unless_3(E);
        if (found(E)) {
            Verb_Form(E, 2);
            E.Word_Class = 5;
        }
    }
    // Rule 14.
    if (!found(E) && Stem(E, 8, 0, "n")) {
        E.Pending_Word = "to " + Person_Of(E, P, Person::A);
        return Flow::Finished;
    }
    // Rule 15.
    if (last_in(E, 3, " mii maa m\xE4\xE4 ") && !found(E)) {
        Look_Series(E, {{3, "da"}, {3, "a"}});
        if (Verb(E, 1, 3)) {
            Verb_Form(E, 2);
            E.Word_Class = 5;
            E.Pending_Word = "to";
        }
    }
    // Rule 16.
    if (Right_View(W(E), 3) == "mii" && !found(E) && Verb(E, 6, 3, "tiin")) E.Verb_Form_Code = 3;
    // Rule 17: the future with be.
    if (found(E) && E.Word_Class == 5 && E.Previous_Word_Class != 3 &&
        in_list(Right_View(E.Headword, 3), " ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4 ")) {
        E.Pending_Word = Person_Of(E, P, Person::C) + " will be";
        return Flow::Finished;
    }
    // Rule 18.
    if (found(E)) {
        // Whatever rules 11 to 16 found and rule 17 did not take leaves here, so rule 19 starts
        // with nothing found. A verb takes "we" where a noun takes "our".
        E.Pending_Word = Person_Of(E, P, Person::A);
        if (E.Pending_Word == "our" && E.Word_Class == 3) E.Pending_Word = "we";
        return Flow::Finished;
    }
    // Rule 19: "voiva": "that he could".
    if (W(E) == "voiva") {
        Made(E, "could", 9);
        if (found(E)) {
            DO(slot(E) = "that " + Person_Of(E, P, Person::B) + " " + slot(E));
            return Flow::Finished;
        }
    }
    // Rules 20 to 22.
    Look_Series(E, {{2, "te\xE4"}, {0, ""}, {0, "da"}});
    Drop_Class_9(E);
    // A stem like "odoti", from "odotimme", loses one letter and with "taa" gives "odottaa".
    if (Right_View(W(E), 2) == "ti" && !found(E) && Lk(E, 1, "taa")) E.Verb_Form_Code = 1;
    // "naistemme" arrives as "naiste"; less three letters and with "nen" it is "nainen", a plural
    // form of a singular headword.
    if (last_in(E, 3, " ste ") && !found(E) && Lk(E, 3, "nen")) E.Plural_Flag = 1;
    // Rule 23: agent participles in -mie.
    if (last_in(E, 3, " mie ") && !found(E) && Look_Series(E, {{3, "da"}, {3, "a"}})) {
        // "lukemie" less three letters and with "a" gives "lukea". This has to stand before rule
        // 24, which also accepts "mie" but sets another class and no plural flag.
        Verb_Form(E, 2);
        Prefix(E, Person_Of(E, P, Person::A));
        E.Word_Class = 2;
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    // Rule 24.
    if (last_in(E, 3, " mie mii nee ") && !found(E) && Look_Series(E, {{3, "da"}, {3, "a"}})) {
        Verb_Form(E, 2);
        Prefix(E, Person_Of(E, P, Person::D));
        E.Word_Class = 9;
        return Flow::Finished;
    }
    // Rules 25, 26.
    Drop_Class_9(E);
    if (last_in(E, 3, " tui tyi ") && !found(E) && Lk(E, 1, "a")) E.Verb_Form_Code = 1;
    if (last_in(E, 2, " ni ne ") && !found(E)) Lk(E, 1);
    // Rule 27: the case-ending translation.
    if (in_list(Right_View(W(E), 3), E.Case_Ending_Columns) && !found(E)) {
        Translate_Case_Ending(E, 0, "");
        // Both the case preposition and the possessive are needed for the full phrase. Otherwise
        // the word goes back to the form received, suffix included, and the following rules run on
        // that form.
        if (found(E) && !E.Pending_Word.empty() && !P.Possessive_Text.empty()) {
            Prefix(E, P.Possessive_Text);
            return Flow::Finished;
        }
        E.Current_Word = P.Received_Word;
    }
    return Flow::Go_On;
}

// Rules 28 to 42.
Flow Stem_Rules_28_To_42(Engine& E, Possessive_Call& P) {
    // Rule 28.
    Verb(E, 1, 0);
    Verb(E, 2, 0);
    Look_Series(E, {{1, "i"}, {1, "taa"}, {0, "a"}});
    Drop_Class_9(E);
    // These two endings count only for a word in -si: "halusi" less its suffix is "halu", and "ta"
    // gives the verb "haluta". The test for an earlier find comes first, because without it the
    // Withdraw would also remove a find of the lines above.
    if (!found(E) && Look_Series(E, {{0, "ta"}, {0, "ttaa"}}) && !ends_with(P.Received_Word, "si")) Withdraw(E);
    // Rule 29.
    if (ends_with(P.Received_Word, "mme") && found(E) && E.Word_Class == 3) {
        E.Pending_Word = "we";
        return Flow::Finished;
    }
    // Rule 30.
    if (Right_View(W(E), 3) == "isi" && !found(E) && Verb(E, 3, 0)) {
        E.Pending_Word = "we would";
        return Flow::Finished;
    }
    // Rule 31.
    if (Right_View(W(E), 3) == "kse" && !found(E)) {
        // "lukeakseni" arrives as "lukeakse", and three letters less give the infinitive "lukea".
        // Only a verb fits "in order for ... to", so other finds are dropped.
        Lk(E, 3);
        Drop_Unless_3(E);
        if (found(E)) {
            E.Pending_Word = "in order for " + Person_Of(E, P, Person::E) + " to";
            return Flow::Finished;
        }
    }
    // Rule 32.
    Drop_Class_9(E);
    Stem(E, 7, 0);
    // Rule 33.
    if (Right_View(W(E), 3) == "nee" && !found(E) && Verb(E, 5, 0, "t")) {
        Verb_Form(E, 2);
        Prefix(E, Person_Of(E, P, Person::F));
        E.Word_Class = 9;
        return Flow::Finished;
    }
    // Rule 34: illatives.
    E.Pending_Word.clear();
    if (!found(E)) {
        // The suffix hides the final "n" of the illative, so it is put back for the look-up:
        // "taloomme" arrives as "taloo" and becomes "taloon". With no find the "n" is taken off
        // again, since later rules test the bare ending.
        E.Current_Word += "n";
        if (!Stem(E, 8, 0)) {
            if (Stem(E, 2, 0) || Stem(E, 9, 0)) E.Plural_Flag = 1;
        }
        if (found(E)) E.Pending_Word = "to";
        else E.Current_Word = Left(W(E), Len(W(E)) - 1);
    }
    // Rule 35.
    if (!found(E)) {
        // The row that finds the word decides the flag: rows 4 and 6 of the stems mark a plural,
        // verb row 2 sets a verb form, and verb row 1 and stem row 5 set nothing. The order
        // therefore matters.
        if (Stem(E, 4, 0)) E.Plural_Flag = 1;
        else if (!Verb(E, 1, 0) && !Stem(E, 5, 0)) {
            if (Verb(E, 2, 0)) E.Verb_Form_Code = 1;
            else if (Stem(E, 6, 0)) E.Plural_Flag = 1;
        }
    }
    // Rule 36.
    if (last_in(E, 2, " ma m\xE4 ") && !found(E)) E.Current_Word += "n";
    Drop_Class_9(E);
    // Rule 37.
    if (last_in(E, 3, " ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4 ") && !found(E) && Lk(E, 2, "a")) {
        // Only a verb can take the -ing form; a find of another class is withdrawn so that rules
        // 38 to 42 can still try.
        if (E.Word_Class == 3) E.Ing_Form_Flag = 1;
        else Withdraw(E);
    }
    // Rules 38, 39.
    if (last_in(E, 3, " maa m\xE4\xE4 ") && !found(E)) E.Current_Word = Left(W(E), Len(W(E)) - 1) + "n";
    // Rules 36, 38 and 39 bring several endings to the one form that rule 40 tests: "lukema",
    // "lukemaa" and "lukemien" each become "lukeman".
    if (last_in(E, 4, " mien ") && !found(E)) E.Current_Word = Left(W(E), Len(W(E)) - 3) + "an";
    // Rule 40.
    if (last_in(E, 3, " man m\xE4n ") && !found(E)) {
        E.Current_Word = Left(W(E), Len(W(E)) - 3);
        Lk(E, 0, "da");
        if (Verb(E, 1, 0)) {
            Verb_Form(E, 2);
            E.Word_Class = 5;
        }
    }
    // Rules 41, 42: essives.
    if (last_in(E, 4, " sena sen\xE4 ") && !found(E) && Lk(E, 4, "nen")) E.Pending_Word = "as";
    if (last_in(E, 2, " na n\xE4 ") && !found(E)) {
        if (!Lk(E, 2)) {
            E.Current_Word = Left(W(E), Len(W(E)) - 2);
            Stem(E, 5, 2);
        }
        if (found(E)) E.Pending_Word = "as";
    }
    return Flow::Go_On;
}

}  // namespace

// Works on the fields of P that rule 31 of Possessive_Stem_Rules fills. The result is left in E:
// the slot, the pending word and the flags.
void Possessive_Closing_Rules(Engine& E, Possessive_Call& P) {
    if (Whole_Word(E, P) == Flow::Finished) return;
    // Rule 9: the suffix cut off.
    const long length = last_in(E, 3, " nne mme nsa ns\xE4 ") ? 3 : last_in(E, 2, " ni si ") ? 2 : 0;
    // Without a possessive ending there is no stem to try, and rule 43 is skipped as well.
    if (length == 0) return;
    E.Current_Word = Left(W(E), Len(W(E)) - length);
    if (Stem_Rules_10_To_27(E, P) == Flow::Finished) return;
    if (Stem_Rules_28_To_42(E, P) == Flow::Finished) return;
    // Rule 43: the closing.
    if (!found(E)) {
        // The stem rules shorten and rebuild Current_Word, so after a failure the caller gets the
        // received word back.
        E.Current_Word = P.Received_Word;
        return;
    }
    if (Right_View(slot(E), 3) == "ing" && last_in(E, 2, " va v\xE4 ")) {
        Text pronoun;
        // The third-person endings sa and s\xE4 stand over blanks in the second string, so the
        // trimmed pronoun is empty for them and is then taken from Possessor_Pronoun.
        column_value(Right(E.token(E.Source_Index), 2), " ni si  me ne  sa s\xE4 ", " i  you we you       ", pronoun);
        pronoun = Trim(pronoun);
        if (pronoun.empty()) {
            const Text& p = E.Possessor_Pronoun;
            if (p == "their") pronoun = "they";
            else if (p == "his") pronoun = "he";
            else if (p == "her") pronoun = "she";  // was missing: " will be" alone
            else if (p == "its") pronoun = "it";
        }
        E.Pending_Word = pronoun.empty() ? Text("will be") : pronoun + " will be";
        return;
    }
    Text possessive = Person_Of(E, P, Person::A);
    // A verb in -si is read as a verb form of its own and not as "your": it gets form code 1 and
    // no possessive.
    if (ends_with(P.Received_Word, "si") && E.Word_Class == 3) {
        E.Verb_Form_Code = 1;
        return;
    }
    if (ends_with(P.Received_Word, "me") && E.Word_Class == 3) possessive = "we";
    // A preposition left by an earlier rule stays in front: "as" from rule 42 and "my" give "as
    // my", and "to" from rule 34 gives "to my".
    E.Pending_Word = E.Pending_Word.empty() ? possessive : E.Pending_Word + " " + possessive;
}

}  // namespace kv::analysis
