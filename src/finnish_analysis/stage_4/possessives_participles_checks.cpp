// Stage 4: possessive suffixes, participles and the checks halfway through (53 rules).
#include "finnish_analysis/stage_4/stage_4.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// Rules 3 and 5: the suffix of `cut` characters off; a case ending left
// then is translated, with the possessive after its preposition.
Flow Suffix_After_Case(Engine& E, long cut, const Text& possessive) {
    // "talossansa" and "talossamme" both lose 3 letters and become "talossa". The word stays cut
    // on each way out of this function, including both misses, so the row after each call has to
    // restore it before another rule tests the ending.
    DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - cut));
    // The last three letters must be one of the listed case endings as a whole, which is why both
    // sides carry blanks. A word without one is left to later rules and no translation is
    // attempted.
    if (InStr(E.Case_Ending_Columns, " " + Right(E.Current_Word, 3) + " ") == 0) return Flow::Go_On;
    DO(Translate_Case_Ending(E, 0, ""));
    if (E.Found_Flag <= 0) return Flow::Go_On;
    // The translation of the case has put its preposition in Pending_Word, so the possessive is
    // appended to it, not written over it: "in" becomes "in our". This has to come after the call
    // above.
    E.Pending_Word = E.Pending_Word + " " + possessive;
    return Flow::Finished;
}

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " vat v\xE4t ", .match = Match::Part, .when = [](Engine& E) { return all(E.Source_Index > 4, word_at(E, -4) == "ja"); }, .look = {{{3, "a"}}}},
    {.n = 2, .list = " meeni meesi ", .look = {{{5, "n"}}},
     .then = [](Engine& E) {
         // The letters taken off include the "m" of the stem, and "n" restores the basic form:
         // "puhelimeeni" less 5 letters is "puheli", which gives "puhelin". The pronoun is read
         // from the uncut word, where "-ni" is "my" and "-si" is "your".
         E.Pending_Word = ends_with(E.Current_Word, "ni") ? "my" : "your";
         return Flow::Finished;
     }},
    // The possessive suffix off for the case ending (on a hit the word
    // stays cut); rules 4 and 6 put it back.
    {.n = 3, .list = " nsa ns\xE4 ",
     .then = [](Engine& E) { return Suffix_After_Case(E, 3, E.Possessor_Pronoun); }},
    {.n = 4, .list = "", .match = Match::Always, .then_run = [](Engine& E, Stage_Run& S) { S.Restore(E); return Flow::Go_On; }},
    {.n = 5, .list = " mme ", .then = [](Engine& E) { return Suffix_After_Case(E, 3, "our"); }},
    {.n = 6, .list = "", .match = Match::Always, .then_run = [](Engine& E, Stage_Run& S) { S.Restore(E); return Flow::Go_On; }},
    {.n = 7, .list = " ettaisiin ett\xE4isiin ", .look = {{{9, "taa"}}}, .then = [](Engine& E) { E.Verb_Form_Code = 2; DO(Make_English_Verb_Form(E)); E.Word_Class = 8; E.Verb_Form_Code = 0; DO(slot(E) = "would be " + slot(E)); return Flow::Finished; }},
    {.n = 8, .list = " telemansa telem\xE4ns\xE4 ", .look = {{{9, "ella"}}},
     .then = [](Engine& E) {
         // "opettelemansa" less 9 letters is "opet", and "ella" makes it "opetella". Its English
         // form is made at once, while the slot holds the verb alone.
         E.Verb_Form_Code = 3;
         DO(Make_English_Verb_Form(E));
         E.Word_Class = 5;
         // The form is already in the slot, so the code goes back to 0. Elsewhere a code left
         // standing asks for a form to be made later, and here that would work on a finished text.
         E.Verb_Form_Code = 0;
         // The pronoun is written into the slot itself instead of Pending_Word, so the slot now
         // holds a complete phrase that begins with its possessor.
         DO(slot(E) = E.Possessor_Pronoun + " " + slot(E));
         DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 9, .list = " massa m\xE4ss\xE4 ", .look = {{{5, "a"}, {5, "da"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Ing_Form_Flag = 1; return Flow::Finished; }},
    {.n = 9, .list = " massa m\xE4ss\xE4 ", .look = {{{3, ""}}}, .guard = Guard::Below_3, .pending = "in"},
    {.n = 10, .list = " inaan in\xE4\xE4n ", .look = {{{5, "a"}}}, .guard = Guard::Class_5, .pending = "as"},
    {.n = 11, .list = "", .match = Match::Always, .when = [](Engine& E) { return E.Output_Index == 0; }, .look = {{{0, "a"}}}, .guard = Guard::Verb},
    {.n = 12, .list = " senkin ", .look = {{{6, "nen"}}}, .pending = "also"},
    {.n = 13, .list = " seen ", .look = {{{4, "nen"}}}, .pending = "to"},
    {.n = 14, .list = " ksiaan ksi\xE4\xE4n ", .look = {{{6, "s"}}}, .pending = Possessor, .plural = 1},
    {.n = 15, .list = " veiv\xE4tk\xF6 ", .match = Match::Word,
     .then = [](Engine& E) {
         // An English question has its auxiliary before the subject, while the Finnish word holds
         // verb and question ending together. So "does" takes this output position and "take"
         // waits in Held_Verb until the subject has been passed.
         Made(E, "does", 8);
         E.Held_Verb = "take";
         return Flow::Finished;
     }},
    {.n = 16, .list = " ta t\xE4 ", .when = [](Engine& E) { return E.Source_Index < 2; }, .look = {{{1, "taa"}}}},
    {.n = 17, .list = " kee ", .look = {{{3, "hd\xE4"}}}, .plural = 1},
    // After a number written in digits.
    {.n = 18, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.Source_Index > 2 && Val(word_at(E, -2)) > 0; },
     .look = {{{2, ""}}}, .plural = 1},
    {.n = 19, .list = " levat lev\xE4t ", .when = [](Engine& E) { return all(E.Source_Index > 2, LCase(word_at(E, -2)) == "jotka"); }, .look = {{{4, "la"}}}},
    {.n = 20, .list = " tetun tetyn ", .look = {{{4, "aa"}}}, .verb_form = 3, .genitive = true},
    {.n = 21, .list = " tuksia tyksi\xE4 ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 22, .list = " tti ", .look = {{{1, "aa"}}}, .verb_form = 1},
    {.n = 23, .list = " tumaan tym\xE4\xE4n ", .look = {{{6, "da"}}}, .pending = "to"},
    {.n = 24, .list = " iinkin ", .look = {{{5, ""}}}, .pending = "to also"},
    {.n = 25, .list = " vatkin v\xE4tkin ", .look = {{{4, ""}}}, .plural = 1},
    {.n = 25, .list = " vatkin v\xE4tkin ", .look = {{{6, "a"}, {7, "ta"}, {7, "la"}}}, .guard = Guard::Verb},
    {.n = 26, .list = " aan \xE4\xE4n ", .look = {{{3, ""}}}, .guard = Guard::Below_3, .pending = Possessor},
    {.n = 26, .list = " aan \xE4\xE4n ", .look = {{{2, ""}}}, .guard = Guard::Below_3, .pending = "to"},
    {.n = 27, .list = " van v\xE4n ", .when = [](Engine& E) { return all(E.Source_Index > 2, word_at(E, -2) == "on"); }, .look = {{{1, ""}}}},
    {.n = 28, .list = " matkaan m\xE4tk\xE4\xE4n ", .look = {{{7, "pi"}}}, .plural = 1},
    {.n = 29, .list = " jen ", .look = {{{2, "a"}, {3, ""}}}, .plural = 1, .genitive = true},
    {.n = 30, .list = " det ", .look = {{{3, "s"}}}, .plural = 1},
    {.n = 31, .list = " lleni ", .look = {{{5, ""}}}, .pending = "to my"},
    {.n = 32, .list = " llemme ", .look = {{{6, ""}}}, .pending = "to our"},
    {.n = 33, .list = " lut lyt ", .look = {{{2, "ku"}}}, .plural = 1},
    {.n = 34, .list = " da d\xE4 ", .look = {{{2, "taa"}}}},
    {.n = 35, .list = " tista tist\xE4 ", .look = {{{4, "ti"}}}, .pending = "from"},
    {.n = 36, .list = " pun pyn ", .look = {{{2, "pu"}, {2, "py"}}}, .genitive = true},
    {.n = 37, .list = " sisi ", .look = {{{4, "a"}}}, .pending = "would"},
    {.n = 38, .list = " oja \xF6j\xE4 ", .look = {{{2, ""}, {3, "a"}}}, .plural = 1},
    {.n = 39, .list = " iensa iens\xE4 ", .look = {{{4, ""}}}, .pending = Possessor, .plural = 1},
    {.n = 40, .list = " si ", .when = [](Engine& E) { return all(Right_View(E.Current_Word, 3) != "ksi", E.Output_Index > 1, E.Previous_Word_Class < 3, flag_before(E, 1) == 0); }, .look = {{{1, "ta"}, {2, "ta"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 41, .list = "", .match = Match::Always, .when = [](Engine& E) { return all(InStr(E.Current_Word, " ") > 0, E.Word_Class == 9); }},
    // The checks halfway through the stage.
    {.n = 42, .list = "", .match = Match::Always,
     .then_run = [](Engine& E, Stage_Run& S) {
         // Several of the checks below finish without any look-up. Found_Flag is cleared before
         // them, so that leaving the stage there counts as no translation and not as a hit.
         E.Found_Flag = 0;
         // A fresh copy of the word is taken for the second half of the stage. It must stay below
         // rules 4 and 6, which undo the cuts of rules 3 and 5; otherwise a shortened word would
         // be saved.
         S.Save(E);
         return Flow::Go_On;
     }},
    // A key whose first blank stands third from its end (any two-letter
    // word): no translation.
    {.n = 43, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return InStr(E.Current_Word, " ") == Len(E.Current_Word) - 2; }},
    {.n = 44, .list = "", .match = Match::Always,
     .then = [](Engine& E) {
         E.Yield();
         return Flow::Go_On;
     }},
    {.n = 45, .list = " uusinut ", .match = Match::Word,
     .then = [](Engine& E) {
         // The plain verb goes in with class 3 and the code asks for its participle, so the text
         // given here must not be inflected already.
         Made(E, "renew", 3);
         E.Verb_Form_Code = 2;
         return Flow::Finished;
     }},
    {.n = 46, .list = " kuuden ", .match = Match::Word,
     .then = [](Engine& E) {
         // The stem of this numeral changes from "kuusi" to "kuude-", so the whole word is listed.
         // Since no row field marks the genitive for a fixed text, the flag of this output
         // position is set by hand.
         Made(E, "six", 1);
         DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 47, .list = " tapahtumien ", .match = Match::Word, .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 48, .list = " kiitosta ", .match = Match::Word,
     .then = [](Engine& E) {
         // The translation is already plural in form, so no plural mark is set; with one, the
         // ending could be added again.
         Made(E, "thanks", 2);
         return Flow::Finished;
     }},
    {.n = 49, .list = " etsim\xE4 ", .match = Match::Word,
     .then = [](Engine& E) {
         // The "by" of an agent participle is part of the fixed text, and form 2 is asked for as
         // in the other readings of that kind. The word is matched whole, so other words in "-mä"
         // are not touched.
         Made(E, "search by", 3);
         E.Verb_Form_Code = 2;
         return Flow::Finished;
     }},
    {.n = 50, .list = "", .match = Match::Always, .when = [](Engine& E) { return InStr(E.Current_Word, ", ") > 0; }},
    {.n = 51, .list = "", .match = Match::Always, .when = [](Engine& E) { return InStr(E.Current_Word, " .") > 0; }},
    {.n = 52, .list = "", .match = Match::Always, .when = [](Engine& E) { return Len(E.Current_Word) < 2; }},
    // A letter lost to "?" read as "ä", in the saved word too.
    {.n = 53, .list = "", .match = Match::Always,
     .then_run = [](Engine& E, Stage_Run& S) {
         // All the question marks are replaced, so "hyv?" becomes "hyvä". This is the last row, so
         // the corrected letter is of use only to rules that run after this table; the endings
         // above have been tested against the old spelling.
         E.Current_Word = Replace(E.Current_Word, "?", "\xE4");
         // Later rules may restore the saved word or read its last letter. If it kept the "?", a
         // restore would bring the unreadable spelling back.
         S.Saved_Word = Replace(S.Saved_Word, "?", "\xE4");
         return Flow::Go_On;
     }},
};
// clang-format on

}  // namespace

// The rows are steps in a fixed order and not just a list of alternatives. Rules 1 to 41 try
// endings, 42 starts the second half afresh, and 43 to 53 handle whole words and keys not worth
// looking up. Rules 4, 6, 42, 44 and 53 translate nothing: they act on the state and go on, so
// moving one changes what its neighbours see. Order also separates readings, as in rule 26:
// "taloaan" less 3 letters is "talo" with a possessor, and only a miss there lets "kalaan" less 2
// be "to" plus "kala".
Flow Stage4_Possessives_Participles_Checks(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
