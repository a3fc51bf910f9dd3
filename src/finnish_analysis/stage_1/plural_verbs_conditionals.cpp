// Stage 1, the last rows: third-person plural verbs by their context,
// conditionals, participles and genitives.
#include "finnish_analysis/stage_1/stage_1.h"

#include "finnish_analysis/analyser/kept_look_up.h"

namespace kv::analysis {

namespace {

// Matches the end of the current word against a table and, where a row's context test passes, cuts
// letters and adds others to get a form to look up. Those tests read the English and class codes
// already placed for earlier words, so they rely on the sentence being worked from left to right.
// Helper words wait in Pending_Word, apart from the verb or noun in the slot. Analyse_Word calls
// this block last of its rule blocks, and a word not finished here goes on to
// Analyse_Finnish_Word_2.
bool After_Bare_Noun(Engine& E) { return all(last_code(E) == "01", E.Previous_Pending_Word.empty()); }

// Changes neither the slot nor the class of the verb just found. The pronoun is kept for a later
// word: Possessive_Of_Plural_Noun, for one, takes its owner for "-nsa" from Possessor_Pronoun.
Flow Their(Engine& E) {
    E.Possessor_Pronoun = "their";
    return Flow::Finished;
}

// Rule 23: the word before is "something", "nothing", "is", "are" ... or a
// verb ending in " has", " have" or " had".
bool After_Something_Or_Has(Engine& E) {
    if (E.Output_Index <= 1) return false;
    const Text before = slot_before(E, 1);
    // The spaces on both sides make the whole slot match a listed word: "is" passes, "it is" does
    // not, and an empty slot gives two spaces, which the list lacks.
    return any(InStr(" something anything nothing is are ", " " + Trim(before) + " ") > 0,
               Right_View(before, 4) == " has", Right_View(before, 5) == " have", Right_View(before, 4) == " had");
}

// (Of our own.) The past of a verb of one syllable whose diphthong loses its
// first vowel before the past "i" ("to-ivat" tuoda, "l\xF6-iv\xE4t" ly\xF6d\xE4,
// "ve-iv\xE4t" vied\xE4), where the word less "-vat" is no verb of its own
// ("soi-vat" of "soida" rings).
bool Diphthong_Past_Plural(Engine& E) {
    // Six letters leave one consonant before "-oivat": "toivat" less five is "t", and with "uoda"
    // it is "tuoda". A longer word such as "aloivat", with seven, is left to other rows.
    return Len(E.Current_Word) == 6 && !Is_Key_Held(E, Left(E.Current_Word, 3), nullptr);
}

// The order matters where endings overlap: "-sivat" stands before the "-vat" rows 5, 6 and 19,
// which would cut it elsewhere. Row 3 refuses "-vat" itself, since its bare "t" would match those
// verbs too. In a look-up pair the number is the letters cut and the text is what replaces them:
// row 28 takes four from "kahden", leaving "ka", and adds "ksi" for "kaksi".
const Row Rows[] = {
    {.n = 1, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return After_Bare_Noun(E) && InStr(slot_before(E, 1), " and ") > 0; },
     .look = {{{3, "a"}}}, .guard = Guard::Verb},
    {.n = 1, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return After_Bare_Noun(E) && InStr(slot_before(E, 1), " or ") > 0; },
     .look = {{{3, "a"}}}, .guard = Guard::Verb},
    {.n = 2, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return After_Bare_Noun(E) && E.Previous_Headword + "a" == word_at(E, -2); },
     .look = {{{3, "a"}}}, .guard = Guard::Verb},
    {.n = 3, .list = " t ", .when = [](Engine& E) { return !ends_one_of(E.Current_Word, " vat v\xE4t "); },
     .look = {{{1, ""}}},
     .then = [](Engine& E) {
         // The same "-t" marks the second person of a verb and the plural of a noun, so the class
         // of the word found without it decides which English it gets.
         if (E.Word_Class == 3) {
             E.Pending_Word = "you";
             return Flow::Finished;
         }
         if (any(E.Word_Class < 3, E.Word_Class == 5)) {
             E.Plural_Flag = 1;
             return Flow::Finished;
         }
         // A hit of another class is no reading of "-t". It has to be withdrawn before going on,
         // or the rows that follow would start with this word still marked as found.
         Withdraw(E);
         return Flow::Go_On;
     }},
    // Rule 4. Not a conditional ("tulisivat"): see Conditional_Plural.
    {.n = 4, .list = " sivat siv\xE4t ", .when = [](Engine& E) { return !Conditional_Plural(E); }, .look = {{{5, "ta"}, {5, "taa"}, {5, "a"}}}, .guard = Guard::Verb,
     .verb_form = 1},
    {.n = 4, .list = " oivat ", .when = Diphthong_Past_Plural, .look = {{{5, "uoda"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 4, .list = " \xF6iv\xE4t ", .when = Diphthong_Past_Plural, .look = {{{5, "y\xF6" "da"}}}, .guard = Guard::Verb,
     .verb_form = 1},
    {.n = 4, .list = " eiv\xE4t ", .when = Diphthong_Past_Plural, .look = {{{5, "ieda"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 5, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.Source_Index > 2 && last_is(word_at(E, -2), "t"); },
     .look = {{{3, "a"}, {4, "ta"}, {4, "ea"}}}, .then = Their},
    {.n = 6, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return all(last_code(E) == "29", slot_before(E, 1) == "they"); },
     .look = {{{3, "a"}, {4, "la"}, {3, ""}}}, .then = Their},
    {.n = 7, .list = " aisiin \xE4isiin ", .look = {{{5, "a"}, {6, "taa"}, {7, "na"}}}, .pending = "would",
     .then = [](Engine& E) {
         // English that starts with "be " brings its own "be", so the row's "would" is enough: "be
         // able" gives "would be able". Another verb needs the passive, "say" giving "would be
         // said". The space in "be " keeps "begin" out of the first case.
         if (!begins_with(slot(E), "be ")) {
             E.Verb_Form_Code = 2;
             E.Pending_Word = "would be";
         }
         return Flow::Finished;
     }},
    {.n = 8, .list = " aisiinkin \xE4isiinkin ", .look = {{{8, "a"}, {11, "a"}, {9, "taa"}, {12, "taa"}, {10, "na"}}},
     .then = [](Engine& E) {
         E.Verb_Form_Code = 2;
         // This row names no pending word of its own, so both cases are set here, with "also" for
         // the "-kin" placed inside the verb phrase.
         E.Pending_Word = begins_with(slot(E), "be ") ? "would also" : "would also be";
         return Flow::Finished;
     }},
    {.n = 9, .list = " n ", .look = {{{1, ""}}}, .guard = Guard::Below_3, .genitive = true},
    {.n = 10, .list = " netun tetun tetyn detun detyn ", .look = {{{4, "taa"}, {5, "taa"}}}, .verb_form = 3,
     .genitive = true},
    {.n = 11, .list = " miin ", .look = {{{4, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "sanomiin" less four letters is "sano", and with "a" it is "sanoa". Class 2 then takes
         // the result out of the verbs, so that tests for class 3 no longer match it.
         Verb_Form(E, 3);
         E.Word_Class = 2;
         E.Pending_Word = "to";
         return Flow::Finished;
     }},
    {.n = 12, .list = " oi \xF6i ", .look = {{{2, "aa"}}}, .verb_form = 1},
    {.n = 13, .list = " einen ", .look = {{{4, ""}}}, .genitive = true},
    {.n = 14, .list = " see ", .look = {{{2, "taa"}}}, .plural = 1},
    {.n = 15, .list = " mmin ", .look = {{{3, "pi"}}}},
    {.n = 16, .list = " desta dest\xE4 ", .look = {{{5, "si"}}}, .pending = "from"},
    {.n = 17, .list = " ta t\xE4 ", .when = [](Engine& E) { return has_code(E, "78"); }, .look = {{{2, "a"}}},
     .pending = "is", .verb_form = 2},
    {.n = 18, .list = " tivat tiv\xE4t ", .look = {{{4, "aa"}}}, .verb_form = 1},
    {.n = 19, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // Previous_Plural_Flag is copied from Plural_Noun_Pending when Analyse_Word starts, so it
         // still describes the word before and not the verb being read.
         return E.Output_Index > 1 && all(E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0);
     },
     .look = {{{3, "a"}, {4, "la"}, {3, ""}}}, .then = Their},
    {.n = 20, .list = " mpin ", .look = {{{2, ""}}}, .genitive = true},
    {.n = 21, .list = " uu ii ee oo ", .look = {{{1, "a"}, {2, "aa"}}}, .guard = Guard::Verb, .plural = 1},
    {.n = 22, .list = " ko k\xF6 ", .when = [](Engine& E) { return E.Source_Index > 1 && word_at(E, -1) != " "; },
     .look = {{{2, ""}}}, .guard = Guard::Verb, .word_class = 8, .prefix = "do we "},
    {.n = 23, .list = " vaa v\xE4\xE4 ", .when = After_Something_Or_Has, .look = {{{3, "a"}}}, .pending = "to"},
    {.n = 24, .list = " nnut nnyt ", .look = {{{2, "a"}, {4, "da"}, {4, "ta"}}}, .guard = Guard::Verb,
     .verb_form = 2},
    {.n = 25, .list = " tettuun tettyyn ", .look = {{{6, "taa"}}},
     .then = [](Engine& E) {
         // "odotettuun" less six letters is "odot", and with "taa" it is "odottaa". Its participle
         // goes on as class 5, with "to" waiting for the case ending.
         Verb_Form(E, 2);
         E.Word_Class = 5;
         E.Pending_Word = "to";
         return Flow::Finished;
     }},
    {.n = 26, .list = " jettu jetty ", .look = {{{5, "kea"}}}, .verb_form = 3},
    {.n = 27, .list = " ten ", .look = {{{2, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "juosten" less two letters and with "a" is "juosta", so "run" becomes "when running".
         // The -ing form is made first, while the slot still begins with the verb.
         Ing_Form(E);
         DO(slot(E) = "when " + slot(E));
         E.Word_Class = 81;
         return Flow::Finished;
     }},
    {.n = 28, .list = " hden ", .look = {{{4, "ksi"}}}, .genitive = true},
    {.n = 29, .list = " hia hi\xE4 ", .look = {{{3, "s"}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 30, .list = " teeta teet\xE4 ", .look = {{{3, ""}}}},
    {.n = 31, .list = " telivat teliv\xE4t ", .look = {{{7, "della"}}}, .verb_form = 1},
};

}  // namespace

// The call record is not needed here: Stage1_Restored_Word_Questions, which runs just before, has
// already put Saved_Word back into Current_Word, and this table reads that.
Flow Stage1_Plural_Verbs_Conditionals(Engine& E, Stage1_Call&) { return Run_Rows(E, Rows); }

}  // namespace kv::analysis
