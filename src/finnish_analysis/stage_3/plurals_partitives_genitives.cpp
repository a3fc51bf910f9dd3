// Stage 3: third-person plurals, partitives and genitives (52 rules).
#include "finnish_analysis/stage_3/stage_3.h"

#include "finnish_analysis/case_endings/case_endings.h"
#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " vat v\xE4t ", .when = [](Engine& E) { return all(E.Source_Index > 2, LCase(word_at(E, -2)) == "he"); }, .look = {{{3, "a"}, {3, ""}, {4, "la"}, {7, "della"}}}},
    {.n = 2, .list = " vat v\xE4t ", .when = [](Engine& E) { return all(E.Source_Index > 4, LCase(word_at(E, -4)) == "he"); }, .look = {{{3, "a"}, {3, ""}, {4, "la"}, {7, "della"}}}},
    // The same after a plural pronoun or quantifier as the subject, where no
    // plural noun follows for a participle to go with ("Kaikki juoksevat":
    // everyone runs; "Monet n\xE4kev\xE4t sen"; but "kaikki juoksevat koirat"),
    // only as a verb; the past in -ivAt is left to the past rules.
    {.n = 2, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // Offsets of two reach the neighbouring words because the separators have places of their
         // own, and the index test makes sure there is a word before. "Kaikki puhuvat" passes:
         // "puhuvat" less three characters plus "a" is "puhua". A word such as "antoivat" fails
         // the last test although its subject fits.
         return all(E.Source_Index > 2, in_list(previous_word(E), " kaikki jotkut monet molemmat useat harvat ne n\xE4m\xE4 nuo "),
                    !ends_with(word_at(E, 2), "t"), !ends_one_of(E.Current_Word, " ivat iv\xE4t "));
     },
     .look = {{{3, "a"}, {3, ""}, {4, "la"}, {7, "della"}}}, .guard = Guard::Verb},
    {.n = 3, .list = " vat v\xE4t ", .when = [](Engine& E) { return InStr(word_at(E, 0), "-") > 0; }, .look = {{{1, ""}}}, .plural = 1},
    {.n = 4, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.Source_Index == 1; }, .look = {{{1, ""}}}, .plural = 1},
    {.n = 5, .list = " sevat sev\xE4t ", .look = {{{4, "ta"}}}, .guard = Guard::Verb},
    // Rule 6. Not a conditional ("tulisivat"): see Conditional_Plural.
    {.n = 6, .list = " sivat siv\xE4t ", .when = [](Engine& E) { return !Conditional_Plural(E); }, .look = {{{5, "ta"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 7, .list = " iavat i\xE4v\xE4t ", .when = [](Engine& E) { return E.Output_Index > 1; }, .look = {{{4, "ta"}}}, .guard = Guard::Verb},
    {.n = 8, .list = " vat v\xE4t ", .when = [](Engine& E) { return all(E.code_tail("01"), E.Previous_Plural_Flag > 0); }, .look = {{{3, "a"}}}},
    {.n = 9, .list = " vat v\xE4t ", .when = [](Engine& E) { return all(E.Source_Index > 1, ends_with(word_at(E, 2), "t"), word_at(E, -1) == ", "); }, .look = {{{3, "a"}}}},
    {.n = 10, .list = " vansa v\xE4ns\xE4 ", .look = {{{3, ""}}},
     .then = [](Engine& E) {
         // "tekevänsä" less three characters is "tekevä", so the hit is a participle whose owner
         // is really the subject of a clause. The stored possessive is therefore turned into
         // subject and verb: "their" gives "they are". At most one of the four tests holds. With
         // another pronoun, or none, Pending_Word stays as it was and the hit still stands. The
         // second row of rule 10, which cuts two characters, is for words this look-up misses.
         const Text& p = E.Possessor_Pronoun;
         if (p == "his") E.Pending_Word = "he is";
         if (p == "her") E.Pending_Word = "she is";
         if (p == "their") E.Pending_Word = "they are";
         if (p == "its") E.Pending_Word = "it is";
         return Flow::Finished;
     }},
    {.n = 10, .list = " vansa v\xE4ns\xE4 ", .look = {{{2, ""}}}},
    {.n = 11, .list = " miin ", .when = [](Engine& E) { return all(E.code_tail("01"), ends_with(word_at(E, 2), "iin")); }, .look = {{{4, "a"}}}, .guard = Guard::Verb, .verb_form = 2, .suffix = " by"},
    {.n = 12, .list = " lleen ", .look = {{{3, "a"}}}, .then = [](Engine& E) { E.Verb_Form_Code = 2; DO(Make_English_Verb_Form(E)); DO(slot(E) = "to have " + slot(E)); E.Word_Class = 8; E.Verb_Form_Code = 0; return Flow::Finished; }},
    {.n = 13, .list = " peeseen ", .look = {{{7, "ve"}}}, .pending = "to"},
    {.n = 14, .list = " utta ytt\xE4 ", .look = {{{4, "a"}, {5, "a"}, {6, "ttaa"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Verb_Form_Code = 3; DO(Make_English_Verb_Form(E)); E.Word_Class = 5; E.Verb_Form_Code = 0; return Flow::Finished; }},
    {.n = 15, .list = " ta t\xE4 ", .look = {{{1, "taa"}}}},
    {.n = 16, .list = " mmat mm\xE4t ", .look = {{{4, "n"}}}},
    {.n = 17, .list = " pama p\xE4m\xE4 ", .look = {{{4, "ata"}}}, .verb_form = 3},
    {.n = 18, .list = " aita \xE4it\xE4 ", .look = {{{3, "a"}}}, .plural = 1},
    {.n = 19, .list = " mia mi\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 20, .list = " aansa \xE4\xE4ns\xE4 ", .look = {{{4, ""}}}, .pending = Possessor},
    {.n = 21, .list = " sta st\xE4 ", .when = [](Engine& E) { return all(E.Previous_Word_Class == 5, E.Previous_Pending_Word.empty()); }, .look = {{{2, ""}}}},
    {.n = 22, .list = " sta st\xE4 ", .when = [](Engine& E) { return word_at(E, 1) != " "; }, .look = {{{3, ""}}}, .pending = "from"},
    {.n = 23, .list = " aista \xE4ist\xE4 ", .look = {{{3, "nen"}}}, .guard = Guard::Class_5},
    {.n = 24, .list = " sta st\xE4 ", .when = [](Engine& E) { return all(E.code_tail("05"), mark_before(E, 1) == "Nu"); }, .look = {{{3, "nen"}}}},
    {.n = 25, .list = " neiden ", .look = {{{6, "da"}, {6, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "ostaneiden" less six is "osta"; "da" gives no word, "a" gives "ostaa". A translation
         // that opens with "be " already holds its describing word, so "be tired" only has to lose
         // the "be ". The space is part of the test, which keeps "become" out of this branch.
         if (Left(slot(E), 3) == "be ") {
             DO(slot(E) = word_forms::Replace_Words(slot(E), "be ", ""));
         } else {
             // Any other verb has to be put into form 3 before it can stand in front of a noun.
             Verb_Form(E, 3);
         }
         // The guard let a verb through, but the result describes a noun, so the class is changed
         // on both branches to the one used for adjectives.
         E.Word_Class = 5;
         // Marks the output word as a genitive. Rules that test flag_before(E, 1), such as 42 and
         // 47 below, read this mark when they handle the word after it.
         DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 26, .list = " vioi vi\xF6i ", .look = {{{0, "da"}}}, .guard = Guard::Verb, .plural = 1},
    {.n = 27, .list = " aavat \xE4\xE4v\xE4t ", .when = [](Engine& E) { return all(E.Previous_Plural_Flag > 0, E.code_tail("01")); }, .look = {{{4, "ta"}, {3, "da"}}}, .guard = Guard::Verb},
    // A noun or an adjective becomes plural, a verb takes "you"; any other
    // class is given up.
    {.n = 28, .list = "", .match = Match::Always,
     .when = [](Engine& E) {
         // The list is empty and the match is Always, so this test alone chooses the words. Both
         // this word and the next must end in "t", as in "isot talot", where "isot" less its "t"
         // is "iso". Forms in -vat are kept out, since they may be verbs and have rows of their
         // own.
         return all(!ends(E, 3, " vat v\xE4t "), ends_with(word_at(E, 2), "t"), ends_with(word_at(E, 0), "t"));
     },
     .look = {{{1, ""}}},
     .then = [](Engine& E) {
         if (E.Word_Class < 3 || E.Word_Class == 5) {
             E.Plural_Flag = 1;
             return Flow::Finished;
         }
         if (E.Word_Class == 3) {
             E.Pending_Word = "you";
             return Flow::Finished;
         }
         // The look-up has already placed its hit. It has to be taken back before going on, or the
         // rules below would start from a translation that this rule has refused.
         Withdraw(E);
         return Flow::Go_On;
     }},
    {.n = 29, .list = " den ", .match = Match::Part, .look = {{{3, "si"}}}, .genitive = true},
    {.n = 30, .list = " tomiin t\xF6miin ", .match = Match::Part, .look = {{{6, "on"}}}, .pending = "to"},
    {.n = 31, .list = " hien lien ", .match = Match::Part, .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 32, .list = " detut detyt ", .match = Match::Part, .look = {{{4, "uttaa"}}}, .verb_form = 3},
    {.n = 33, .list = " tomia t\xF6mi\xE4 ", .match = Match::Part, .look = {{{5, "on"}}}},
    // A leading hyphen off; a miss goes on with the word without it.
    {.n = 34, .list = "", .match = Match::Always,
     .when = [](Engine& E) {
         // The first output word and entries with a space in them are left alone; for those a
         // hyphen at the front is not cut.
         return all(E.Output_Index > 1, begins_with(E.Current_Word, "-"), InStr(E.Current_Word, " ") == 0);
     },
     .then = [](Engine& E) {
         // "-talo" becomes "talo". The test above proves that there is at least one character, so
         // the length passed to Right cannot be negative; a lone hyphen leaves an empty word to
         // look up.
         DO(E.Current_Word = Right(E.Current_Word, Len(E.Current_Word) - 1));
         return Look(E, 0, "") ? Flow::Finished : Flow::Go_On;
     }},
    {.n = 35, .list = " -vuotiaan ",
     .then = [](Engine& E) {
         // The ending has nine characters but eight are cut, so the hyphen stays and joins the
         // English part: "5-vuotiaan" leaves "5-" and gives "5-year-old". The form ends in the
         // genitive "n", hence the flag below.
         Made(E, Left(E.Current_Word, Len(E.Current_Word) - 8) + "year-old", 5);
         DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 36, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return all(E.Output_Index > 1, word_at(E, 0) == "Toivon"); },
     .then = [](Engine& E) {
         Made(E, "Toivo", 2);
         DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    // The word taken again, also for stage 4.
    {.n = 37, .list = "", .match = Match::Always,
     .then_run = [](Engine& E, Stage_Run& S) {
         // The place of this rule matters. It comes after rule 34, so the saved word has already
         // lost a leading hyphen, and before rule 52, which cuts "kin" from Current_Word and goes
         // on. Restore, as used by rule 36 of the possessives table, brings the saved state back
         // after such cuts.
         S.Save(E);
         E.Analyser_Saved_Word = E.Current_Word;
         return Flow::Go_On;
     }},
    {.n = 38, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.Held_Verb == "not"; }, .look = {{{0, "a"}}}},
    {.n = 39, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // For "jotkut" this is wider than the row of rule 2 above: the next word is not tested
         // and no guard asks for a verb, so a hit of another class stands too.
         return E.Source_Index > 2 && (previous_word(E) == "jotkut" || previous_word(E) == "he");
     },
     .look = {{{3, "a"}}}},
    {.n = 40, .list = " m\xE4" "en ", .match = Match::Word, .when = [](Engine& E) { return capitalised(word_at(E, 0)); },
     .then = [](Engine& E) {
         // The list is compared with the word in lower case, so the capital has to be read from
         // the source word. "Mäen" gives the name, while "mäen" inside a sentence goes on to the
         // other rules.
         Made(E, "M\xE4ki", 2);
         return Flow::Finished;
     }},
    // Never met: the word is in lower case here.
    {.n = 41, .list = " P\xE4iv\xE4\xE4 ", .match = Match::Word, .look = {{{1, ""}}}},
    // The undo stands inside the first test only: with the genitive test
    // failing, a hit left standing is given up.
    {.n = 42, .list = " massa m\xE4ss\xE4 ", .when = [](Engine& E) { return E.code_tail("01"); },
     .then = [](Engine& E) {
         // The order of the tests matters: the look-up is made only after a genitive, and the
         // class can be read only once the look-up has placed a hit. "puhumassa" less five
         // characters is "puhu", and "a" gives "puhua", a verb.
         if (flag_before(E, 1) > 0 && Look(E, 5, "a") && E.Word_Class == 3) {
             E.Pending_Word = "in";
             // The form code is left set here. Rules 12, 14 and 49 make the verb form themselves
             // and therefore put the code back to 0.
             E.Verb_Form_Code = 3;
             return Flow::Finished;
         }
         Withdraw(E);
         return Flow::Go_On;
     }},

    {.n = 43, .list = " isitkin isitkin ", .look = {{{7, "a"}}}, .pending = "you would also"},
    {.n = 44, .list = " isinkin isinkin ", .look = {{{7, "a"}}}, .pending = "i would also"},
    {.n = 45, .list = " aamat \xE4\xE4m\xE4t ", .look = {{{4, "ta"}}}, .verb_form = 2, .suffix = " by"},
    {.n = 46, .list = " min ", .look = {{{3, "n"}}}, .pending = "with"},
    {.n = 47, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2, .when = [](Engine& E) { return all(E.code_tail("01"), flag_before(E, 1) > 0); }, .look = {{{1, ""}}}},
    {.n = 48, .list = " oimista \xF6imist\xE4 ", .match = Match::Part, .look = {{{4, "a"}}}, .pending = "from", .plural = 1},
    {.n = 49, .list = " ttuun ttyyn ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Verb_Form_Code = 2; DO(Make_English_Verb_Form(E)); E.Word_Class = 5; E.Verb_Form_Code = 0; E.Pending_Word = "to"; return Flow::Finished; }},
    {.n = 50, .list = " mia mi\xE4 ", .look = {{{1, ""}, {2, "a"}, {3, "n"}}}, .plural = 1},
    {.n = 51, .list = " ien ", .look = {{{2, ""}, {3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 52, .list = " tetaankin tet\xE4\xE4nkin detaankin det\xE4\xE4nkin netaankin net\xE4\xE4nkin ", .then = [](Engine& E) { DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 3)); return Flow::Go_On; }},
};
// clang-format on

}  // namespace

// The order of the rows is part of the logic. Several rows share an ending and differ in their
// conditions: -vat is tried after "he" first, then after other plural words, then after a hyphen
// or at the start, and rule 39 takes up what is left after "jotkut" or "he". Rules 34 and 52
// change Current_Word without finishing, so a row moved across them sees another word. S is needed
// for the state saved by rule 37.
Flow Stage3_Plurals_Partitives_Genitives(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
