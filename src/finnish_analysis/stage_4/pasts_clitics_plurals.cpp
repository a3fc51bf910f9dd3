// Stage 4: past-tense, clitic and plural endings (48 rules).
#include "finnish_analysis/stage_4/stage_4.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " visi ", .match = Match::Part, .look = {{{2, "ta"}}}, .verb_form = 1},
    // The agent participle before an elative; any other hit takes "from".
    {.n = 2, .list = " masta m\xE4st\xE4 ", .when = [](Engine& E) { return E.code_tail("01"); },
     .look = {{{3, "n"}, {5, "a"}, {5, "da"}, {6, "la"}}},
     .then = [](Engine& E) {
         // The three letters are padded with blanks so that only the whole ending matches: a next
         // word "talosta" gives " sta ", which the list holds, while a short next word "ta" gives
         // " ta ", which it does not. An empty next word gives two blanks, also not in the list,
         // and so falls through to "from".
         if (E.Word_Class == 3 && InStr(" sta st\xE4 ", " " + Right(word_at(E, 2), 3) + " ") > 0) {
             // Form 2 is the one other rows pair with "to have" and "has not", the English past
             // participle, so a verb such as "write" is meant to end up as "written by".
             E.Verb_Form_Code = 2;
             DO(slot(E) += " by");
             return Flow::Finished;
         }
         // Without an elative after it, the word is read as an elative itself. "lukemasta" less 5
         // letters plus "a" gives "lukea", a verb, and English wants the -ing form after a
         // preposition: "from reading". A hit of another class takes "from" and no verb form.
         E.Pending_Word = "from";
         if (E.Word_Class == 3) E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 3, .list = " isin ", .match = Match::Part, .look = {{{3, "ta"}}}, .pending = "i", .verb_form = 1},
    {.n = 4, .list = " isit ", .match = Match::Part, .look = {{{3, "ta"}}}, .pending = "you", .verb_form = 1},
    {.n = 5, .list = " datkin d\xE4tkin ", .match = Match::Part, .look = {{{6, "ta"}}}, .pending = "also", .plural = 1},
    {.n = 6, .list = " aakin \xE4\xE4kin ", .match = Match::Part, .look = {{{4, "ta"}}}, .pending = "also"},
    {.n = 7, .list = " sut syt ", .match = Match::Part, .look = {{{1, ""}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 7, .list = " sut syt ", .match = Match::Part, .look = {{{1, "a"}}}, .guard = Guard::Verb, .pending = "you"},
    {.n = 8, .list = " isimme ", .match = Match::Part, .look = {{{5, "ta"}}}, .pending = "we", .verb_form = 1},
    {.n = 9, .list = " lutkaan lytk\xE4\xE4n ", .match = Match::Part, .look = {{{6, "a"}}}, .verb_form = 2},
    {.n = 10, .list = " lut lyt ", .match = Match::Part, .look = {{{2, "a"}}}, .verb_form = 2},
    {.n = 11, .list = " vat v\xE4t ", .match = Match::Part, .when = [](Engine& E) { return all(E.Source_Index > 4, word_at(E, -4) == "ja"); }, .look = {{{3, ""}, {3, "a"}}}, .guard = Guard::Verb},
    {.n = 12, .list = " vat v\xE4t ", .match = Match::Part,
     .when = [](Engine& E) {
         // The previous word is two places back, so Source_Index is tested first and && stops
         // before word_at at the start of the text. Either sign of a plural is enough: "ja"
         // directly before, or a Plural_Noun_Pending equal to the output index just before this
         // one. An older index does not count.
         return E.Source_Index > 2 && (word_at(E, -2) == "ja" || E.Plural_Noun_Pending == E.Output_Index - 1);
     },
     .look = {{{3, "a"}, {1, ""}}}, .plural = 1},
    // Rules 13 and 19 (its look-up in -ta): not a conditional ("tulisivat"):
    // see Conditional_Plural.
    {.n = 13, .list = " sivat siv\xE4t ", .match = Match::Part, .when = [](Engine& E) { return all(E.code_tail("01"), !Conditional_Plural(E)); }, .look = {{{4, "ta"}, {5, "ta"}}}, .verb_form = 1},
    {.n = 14, .list = " vat v\xE4t ", .match = Match::Part, .when = [](Engine& E) { return all(E.code_tail("01"), ends_with(word_at(E, -2), "t"), E.Previous_Plural_Flag > 0); }, .look = {{{3, "a"}, {4, "na"}}}},
    {.n = 15, .list = "", .match = Match::Always, .when = [](Engine& E) { return all(E.Source_Index > 2, word_at(E, -2) == "tiedot"); }, .then = [](Engine& E) { E.Previous_Plural_Flag = 1; return Flow::Go_On; }},
    {.n = 16, .list = " neita neit\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 17, .list = " nna nn\xE4 ", .look = {{{2, "taa"}}}},
    {.n = 18, .list = " uiden yiden ", .look = {{{4, "u"}, {4, "y"}}}, .plural = 1, .genitive = true},
    {.n = 19, .list = " sivat siv\xE4t ", .when = [](Engine& E) { return E.code_tail("01"); }, .look = {{{3, "a"}}}, .guard = Guard::Verb},
    {.n = 19, .list = " sivat siv\xE4t ", .when = [](Engine& E) { return all(E.code_tail("01"), !Conditional_Plural(E)); }, .look = {{{5, "ta"}}}, .verb_form = 1},
    {.n = 20, .list = " oita \xF6it\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 20, .list = " oita \xF6it\xE4 ", .look = {{{1, "taa"}}}},
    {.n = 20, .list = " oita \xF6it\xE4 ",
     .then = [](Engine& E) {
         // Reached only after both other rows of rule 20 have missed. The row calls the look-up
         // itself, so it must also test Found_Flag itself; a miss has to answer Go_On, or rules 21
         // to 48 would not be tried for this word.
         DO(Look_Up_Finnish_Stem(E, 4, 0, ""));
         return E.Found_Flag > 0 ? Flow::Finished : Flow::Go_On;
     }},
    {.n = 21, .list = " uusi yysi ", .look = {{{2, "taa"}}}, .verb_form = 1},
    {.n = 22, .list = " sta st\xE4 ", .when = [](Engine& E) { return word_at(E, 2) == "ei"; }, .look = {{{2, ""}}}},
    {.n = 23, .list = " det ", .look = {{{3, "ti"}}}, .plural = 1},
    {.n = 24, .list = " uiset yiset ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 25, .list = " misessa misess\xE4 ", .look = {{{5, "nen"}}}, .pending = "in"},
    {.n = 26, .list = " meista meist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 27, .list = " keet ", .look = {{{4, "e"}}}, .plural = 1},
    {.n = 28, .list = " oisi \xF6isi ", .look = {{{2, "da"}}}, .verb_form = 1},
    // The clitic and the possessive suffix off for the case ending; on a
    // miss the word that stage 3 kept comes back.
    {.n = 29, .list = " aankin \xE4\xE4nkin ",
     .then = [](Engine& E) {
         // Five letters go, not the six of the ending, because the first vowel of "-aankin"
         // belongs to the case ending: "talossaankin" becomes "talossa", which still shows its
         // "-ssa".
         DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 5));
         DO(Translate_Case_Ending(E, 0, ""));
         if (E.Found_Flag > 0) return Flow::Finished;
         // The rules below test the ending of Current_Word, so a miss must not leave the shortened
         // word behind. After a hit the word stays cut.
         E.Current_Word = E.Analyser_Saved_Word;
         return Flow::Go_On;
     }},
    {.n = 30, .list = " hdu hdy ", .look = {{{2, "tua"}}}},
    {.n = 31, .list = " lenna lenn\xE4 ", .look = {{{2, "taa"}}}},
    {.n = 32, .list = " le ", .look = {{{1, "la"}}}},
    {.n = 33, .list = " ku ky ", .look = {{{1, "ku"}, {1, "ky"}}}},
    {.n = 34, .list = " ttuun ttyyn ", .look = {{{3, "aa"}}}, .pending = "to", .verb_form = 3},
    {.n = 35, .list = " neen leen ", .look = {{{2, ""}}}, .genitive = true},
    // After a verb, a translation in "be " loses it (a hit only).
    {.n = 35, .list = " neen leen ", .look = {{{4, "a"}, {6, "na"}, {5, "ta"}, {5, "da"}, {5, "a"}, {6, "la"}}},
     .then = [](Engine& E) {
         // With "be tired" in the slot, Left gives "be " and the last 8 - 3 = 5 letters, "tired",
         // are kept. The rest is then an adjective, hence class 5. This case comes before the
         // class test below, because it must not get "to have" in front.
         if (E.Previous_Word_Class == 3 && Left(slot(E), 3) == "be ") {
             DO(slot(E) = Right(slot(E), Len(slot(E)) - 3));
             E.Word_Class = 5;
             DO(E.flag(E.Output_Index) = 1);
             return Flow::Finished;
         }
         // These look-ups add six different endings and can land on a noun or an adjective by
         // chance. Such a hit is withdrawn before going on, so that the next rules do not start
         // with a translation already in place.
         if (E.Word_Class != 3) {
             Withdraw(E);
             return Flow::Go_On;
         }
         // The participle is made while the slot holds the bare verb, and the prefix is added
         // after it: "go" becomes "gone", then "to have gone". In the other order the form would
         // have to be made from a phrase.
         Verb_Form(E, 2);
         DO(slot(E) = "to have " + slot(E));
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    {.n = 36, .list = " teta tet\xE4 ", .when = [](Engine& E) { return E.Held_Verb == "not"; }, .look = {{{3, "a"}}},
     .guard = Guard::Verb,
     .then = [](Engine& E) {
         // The form is made at once here instead of being left as a code for later, and "has not"
         // waits in Pending_Word to stand before it.
         E.Verb_Form_Code = 2;
         DO(Make_English_Verb_Form(E));
         E.Pending_Word = "has not";
         // The pending "has not" now carries the negation. If "not" stayed in Held_Verb, the
         // condition of this same row could hold again for a later word, and the negation could be
         // used twice.
         E.Held_Verb = "";
         E.Held_Question_Verb = "";
         E.Word_Class = 9;
         return Flow::Finished;
     }},

    {.n = 37, .list = " maa m\xE4\xE4 ", .when = [](Engine& E) { return E.code_tail("05"); }, .look = {{{1, ""}}}},
    {.n = 38, .list = " masi m\xE4si ", .look = {{{2, "ta"}}}, .verb_form = 1},
    {.n = 39, .list = " koa k\xF6\xE4 ", .look = {{{2, "ko"}}}},
    {.n = 40, .list = " lia li\xE4 ", .look = {{{1, ""}}}},
    {.n = 41, .list = " kan k\xE4n ", .look = {{{2, "ka"}}}, .genitive = true},
    {.n = 42, .list = " ettavissa ett\xE4viss\xE4 ", .match = Match::Part, .look = {{{9, "taa"}, {9, "a"}}}, .guard = Guard::Verb, .pending = "is", .verb_form = 2},
    {.n = 43, .list = " tanut t\xE4nyt ", .match = Match::Part, .look = {{{4, "taa"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 44, .list = " stivat stiv\xE4t ", .match = Match::Part, .look = {{{4, "aa"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 45, .list = " aavat \xE4\xE4v\xE4t ", .match = Match::Part, .look = {{{4, "da"}, {4, "ta"}}}, .guard = Guard::Verb},
    {.n = 46, .list = " mansa m\xE4ns\xE4 ", .look = {{{5, "da"}}}, .guard = Guard::Verb, .pending = Possessor, .verb_form = 2},
    {.n = 47, .list = " aansa \xE4\xE4ns\xE4 ", .look = {{{5, "ka"}}}, .pending = Possessor},
    {.n = 48, .list = " viavat vi\xE4v\xE4t ", .look = {{{4, "ta"}}}, .guard = Guard::Verb},
};
// clang-format on

}  // namespace

// Rows are tried from top to bottom and the first that finishes wins, so their order is part of
// the rules. In a look-up the number is how many letters are cut and the text is what is added:
// "sanovat" with 3 and "a" gives "sanoa". Rows sharing a number are successive attempts on one
// ending; rule 7 first accepts a class below 3 as a plural, then a verb with "you". Moving a wide
// ending above a narrow one changes which reading is found.
Flow Stage4_Pasts_Clitics_Plurals(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
