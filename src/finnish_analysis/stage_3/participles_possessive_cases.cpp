// Stage 3: infinitive, participle, plural verb and possessive case endings (44 rules).
#include "finnish_analysis/stage_3/stage_3.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// Rule 44: the ending's preposition from aligned columns; the possessive
// suffix off for the case ending; the word back when nothing stood. (Ours:
// the ablative "-ltaan" too, and the owner by Third_Person_Owner.)
Flow Possessive_Local_Case(Engine& E, Stage_Run& S) {
    // Each ending takes six places, five letters and a space, and each preposition is padded to
    // six as well, so a position in one text serves for the other. A new ending needs an entry of
    // the same width in both. The letters \xE4 count as one place each.
    static constexpr const char* Endings = " ssaan ss\xE4\xE4n staan st\xE4\xE4n llaan ll\xE4\xE4n lleen ltaan lt\xE4\xE4n ";
    static constexpr const char* Prepositions = " in    in    from  from  with  with  to    from  from  ";
    // The spaces round the five letters let them match at the start of an entry only. For
    // "talostaan" the ending "staan" is found at 13, and four characters from 14 on in the other
    // text are "from".
    const long p = InStr(Endings, " " + Right(E.Current_Word, 5) + " ");
    if (p <= 0) return Flow::Go_On;
    const Text preposition = Trim(Mid(Prepositions, p + 1, 4));
    // Both forms are needed below: the preposition alone for the owner, the preposition with the
    // pronoun as the pending word.
    const Text with_possessor = preposition + " " + E.Possessor_Pronoun;

    // A passive looks just like these endings: "tullaan" less two letters is "tulla", a verb. This
    // has to be tried before the possessive reading, and it counts for class 3 alone.
    if (Look(E, 2, "")) {
        if (E.Word_Class == 3) {
            E.Pending_Word = "is being";
            E.Verb_Form_Code = 2;
            return Flow::Finished;
        }
        // A hit that is no verb is dropped, so that Found_Flag below tells about the case ending
        // and not about this first look-up.
        Withdraw(E);
    }
    // The possessive suffix goes and the bare case form is left: "talossaan" becomes "talossa",
    // "talolleen" becomes "talolle". Current_Word itself is shortened here, which is why the way
    // out at the end has to restore it.
    DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 2));
    DO(Translate_Case_Ending(E, 0, ""));
    if (E.Found_Flag > 0) {
        // For a noun the pronoun goes with the preposition. Pending_Word is set first, and the
        // step for the owner comes after it with the preposition alone.
        if (E.Word_Class < 3) {
            E.Pending_Word = with_possessor;
            Owner_Before_Noun(E, preposition);
            return Flow::Finished;
        }
        // A verb with form code 3 is a passive participle that carries the case ending. The
        // English form has to be made while the code is still 3; after that the word gets class 5
        // and the code goes to 0, so that the finished form is not inflected again.
        if (E.Word_Class == 3 && E.Verb_Form_Code == 3) {
            DO(Make_English_Verb_Form(E));
            E.Word_Class = 5;
            E.Verb_Form_Code = 0;
            E.Pending_Word = with_possessor;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    // Reached with no reading left: the shortened word is replaced by the saved one. This table
    // has no row that saves, so the copy in S must have been made before the table is run.
    S.Restore(E);
    return Flow::Go_On;
}

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " malla m\xE4ll\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // The agent participle after a genitive modifies a noun in the
         // adessive ("käyttäjän määrittämällä tavalla"); with no such noun after
         // it the genitive is the object of the verb before ("täyttää
         // valinnan napsauttamalla": "by clicking").
         if (WHEN(all(E.code_tail("01"), mark_before(E, 2) == "g1",
                      ends_one_of(LCase(next_word(E)), " lla ll\xE4 ")))) {
             // The modifier reading: the participle gets class 5, like the other participles made
             // into modifiers in this table, and "on" stands for the adessive it shares with its
             // noun.
             Verb_Form(E, 2);
             E.Word_Class = 5;
             E.Pending_Word = "on";
             return Flow::Finished;
         }
         // The -ing form is made first and "by " put before it afterwards, since the form is built
         // from the verb alone: "napsauttamalla" is looked up as "napsauttaa" and ends as "by
         // clicking".
         Ing_Form(E);
         DO(slot(E) = "by " + slot(E));
         E.Word_Class = 9;
         return Flow::Finished;
     }},
    {.n = 2, .list = " malla m\xE4ll\xE4 ", .look = {{{4, "inen"}}}, .word_class = 8, .prefix = "by "},
    {.n = 3, .list = " viamaan vi\xE4m\xE4\xE4n ", .look = {{{5, "ta"}}}, .guard = Guard::Verb, .pending = "to"},
    {.n = 4, .list = " tkin ", .look = {{{4, ""}}}, .pending = "also your"},
    {.n = 5, .list = " milla mill\xE4 malla m\xE4ll\xE4 ", .look = {{{5, "a"}, {6, "ata"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // Words in -malla come here after the first two rules of the table have passed them on;
         // the plural -milla starts here. "ostamilla" less five plus "a" is "ostaa", which gives
         // "bought by". The form is made before " by" is added, and the code is cleared so that
         // the phrase is not inflected as a verb later.
         E.Verb_Form_Code = 2;
         DO(Make_English_Verb_Form(E));
         DO(slot(E) += " by");
         E.Verb_Form_Code = 0;
         E.Word_Class = 9;
         return Flow::Finished;
     }},
    {.n = 6, .list = " neensa neens\xE4 ", .look = {{{6, "a"}}}, .guard = Guard::Verb, .pending = "to have", .verb_form = 2},
    {.n = 7, .list = " ksen ", .look = {{{4, "s"}}}, .genitive = true},
    {.n = 8, .list = " mmin ", .look = {{{4, "n"}}}, .genitive = true},
    // The last word of the sentence.
    {.n = 9, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) { return E.Source_Index + 2 >= E.Source_Count; }, .look = {{{1, ""}}}},
    {.n = 10, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2, .when = [](Engine& E) { return word_at(E, 2) == "ja"; }, .look = {{{1, ""}}}},
    {.n = 11, .list = " misemme ", .look = {{{5, "nen"}}}, .word_class = 8, .suffix = " us"},
    {.n = 12, .list = " nneet ", .look = {{{3, "a"}, {5, "ta"}}}, .verb_form = 2},
    {.n = 13, .list = " isivat isiv\xE4t ", .when = [](Engine& E) { return all(E.Output_Index > 1, E.Previous_Word_Class < 3, ends_with(word_at(E, -2), "t")); }, .look = {{{6, "ada"}, {6, "a"}}}, .guard = Guard::Verb, .pending = "would"},
    {.n = 14, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         const Text before = word_at(E, -2);
         // The word before is an elative whose headword ends in "nen". The row takes one vowel off
         // and looks up the rest. The same pair of tests stands in rule 11 of
         // elatives_plurals_inessives.cpp, there bound to Output_Index and not to Source_Index.
         return E.Source_Index > 2 && (ends_with(before, "sta") || ends_with(before, "st\xE4")) &&
                ends_with(E.Previous_Headword, "nen");
     },
     .look = {{{1, ""}}}},
    {.n = 15, .list = " vat v\xE4t ", .when = [](Engine& E) { return all(E.code_tail("01"), ends_with(word_at(E, -2), "t")); }, .look = {{{3, "ta"}, {4, "ta"}}}, .guard = Guard::Verb},
    {.n = 16, .list = " vat v\xE4t ", .when = [](Engine& E) { return all(E.code_tail("05"), ends_with(word_at(E, -2), "sti")); }, .look = {{{3, "a"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Ing_Form_Flag = 1; return Flow::Finished; }},
    {.n = 17, .list = " osta ", .match = Match::Word,
     .then = [](Engine& E) {
         // The English verb is given directly, without a look-up. "osta" ends in the letters of
         // the elative -sta; matching it as a whole word keeps the rule away from real elatives
         // such as "talosta".
         Made(E, "buy", 3);
         return Flow::Finished;
     }},
    {.n = 18, .list = " nneet ", .look = {{{5, "da"}}}, .verb_form = 2},
    // The next word "on" is used up as " have".
    {.n = 19, .list = " tolla t\xF6ll\xE4 ", .when = [](Engine& E) { return word_at(E, 2) == "on"; },
     .look = {{{4, "to"}}},
     .then = [](Engine& E) {
         // An adessive before "on" says who has something: "liitolla" less four plus "to" is
         // "liitto", and "liitolla on" becomes the noun with " have".
         DO(slot(E) += " have");
         E.Word_Class = 8;
         // Words lie two indexes apart, so this steps over "on"; without it the verb would be
         // translated a second time after " have".
         E.Source_Index += 2;
         return Flow::Finished;
     }},
    {.n = 20, .list = " lutkin lytkin ", .look = {{{5, "a"}}}, .guard = Guard::Verb, .verb_form = 2},
    // Rule 21. Not a conditional ("tulisivat"): see Conditional_Plural.
    {.n = 21, .list = " sivat siv\xE4t ", .when = [](Engine& E) { return !Conditional_Plural(E); }, .look = {{{5, "ta"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 22, .list = " paan p\xE4\xE4n ", .look = {{{3, "i"}}}, .genitive = true},
    {.n = 23, .list = " aan \xE4\xE4n ", .look = {{{3, ""}}}, .pending = Possessor},
    {.n = 24, .list = " nevat nev\xE4t ", .look = {{{4, "taa"}}}},
    {.n = 25, .list = " nevat nev\xE4t ", .when = [](Engine& E) { return E.Previous_Plural_Flag > 0; }, .look = {{{4, "na"}}}},
    {.n = 26, .list = " ksiin ", .look = {{{5, "s"}}}, .pending = "to", .plural = 1},
    {.n = 27, .list = " ioita i\xF6it\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 28, .list = " tettuna tettyn\xE4 ", .look = {{{6, "taa"}}}, .pending = "as", .verb_form = 3},
    {.n = 29, .list = " nnut nnyt ", .look = {{{4, "da"}, {4, "ta"}, {4, "a"}}}, .verb_form = 2},
    {.n = 30, .list = " neista neist\xE4 ", .look = {{{6, "da"}, {7, "ta"}}}, .guard = Guard::Verb, .then = [](Engine& E) { Verb_Form(E, 3); E.Word_Class = 5; E.Pending_Word = "from"; return Flow::Finished; }},
    {.n = 31, .list = " paakin p\xE4\xE4kin ", .look = {{{5, "i"}}}, .pending = "also"},
    {.n = 32, .list = " oivat \xF6iv\xE4t ", .when = [](Engine& E) { return E.Previous_Plural_Flag > 0; }, .look = {{{5, "ata"}, {3, "da"}}}, .verb_form = 1},
    {.n = 33, .list = " kesi ", .look = {{{2, "a"}}}, .verb_form = 1},
    {.n = 34, .list = " matta m\xE4tt\xE4 ", .look = {{{2, "on"}}}},
    {.n = 35, .list = " ttivat ttiv\xE4t ", .look = {{{4, "aa"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 36, .list = " oita \xF6it\xE4 ", .look = {{{4, "a"}}}, .plural = 1},
    {.n = 37, .list = " sivatkin siv\xE4tkin ", .look = {{{8, "ta"}}}, .pending = "also", .verb_form = 1},
    {.n = 38, .list = " ksien ", .look = {{{5, "s"}}}, .plural = 1, .genitive = true},
    {.n = 39, .list = " nevatko nev\xE4tk\xF6 ", .look = {{{6, "na"}}},
     .then = [](Engine& E) {
         // A question in the third-person plural: "panevatko" less six plus "na" is "panna". The
         // English verb is kept in Held_Verb before "do" overwrites the slot; in the other order
         // the verb would be lost and "do" held in its place.
         DO(E.Held_Verb = slot(E));
         DO(slot(E) = "do");
         // The class is that of the new content of the slot, no longer that of the verb which was
         // looked up.
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    {.n = 40, .list = " lyt lut ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 40, .list = " lyt lut ", .look = {{{2, "a"}}}, .verb_form = 2},
    {.n = 41, .list = " koneen k\xF6neen ", .look = {{{2, ""}}}, .genitive = true},
    {.n = 42, .list = " tomien t\xF6mien ", .look = {{{6, "on"}}}, .plural = 1, .genitive = true},
    {.n = 43, .list = " pon p\xF6n ", .look = {{{2, "po"}}}, .genitive = true},
    // The third-person possessive of the local cases: "is being" for a verb,
    // else the case of the word without its suffix, with the possessor.
    {.n = 44, .list = " ssaan ss\xE4\xE4n staan st\xE4\xE4n llaan ll\xE4\xE4n lleen ltaan lt\xE4\xE4n ",
     .then_run = [](Engine& E, Stage_Run& S) { return Possessive_Local_Case(E, S); }},
};
// clang-format on

}  // namespace

// Runs the table in its order. The short ending -aan is tried well before the last rule:
// "talossaan" less three is "taloss", which is no word, so it goes on to the rule for -ssaan. That
// rule shortens the word itself and restores it on failure. The rules for -malla likewise depend
// on their order, as the first takes the verbs it can find by the shorter cut.
Flow Stage3_Participles_Possessive_Cases(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
