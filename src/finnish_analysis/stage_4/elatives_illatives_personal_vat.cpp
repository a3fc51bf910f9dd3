// Stage 4: elative, illative, personal-suffix and -vat endings (48 rules).
#include "finnish_analysis/stage_4/stage_4.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " maansa m\xE4\xE4ns\xE4 ", .look = {{{3, ""}}}, .pending = "to"},
    {.n = 2, .list = " ista ist\xE4 ", .when = [](Engine& E) { return E.code_tail("03"); }, .look = {{{3, "nen"}}}},
    {.n = 3, .list = " tujen tyjen ", .look = {{{5, "da"}, {4, "a"}}}, .guard = Guard::Verb, .verb_form = 3, .genitive = true},
    {.n = 4, .list = " oit \xF6it ", .look = {{{2, ""}}}, .plural = 1},
    {.n = 5, .list = " ksia ksi\xE4 ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 6, .list = " veneen ", .look = {{{2, ""}}}, .genitive = true},
    {.n = 7, .list = " ueen ", .look = {{{2, ""}}}, .genitive = true},
    {.n = 8, .list = " seet ", .look = {{{3, "ta"}}}, .verb_form = 2},
    {.n = 9, .list = " paansa p\xE4\xE4ns\xE4 ", .look = {{{4, ""}}}, .pending = "to"},
    {.n = 10, .list = " koneen ", .look = {{{2, ""}}}, .genitive = true},
    {.n = 11, .list = " miensa miens\xE4 ", .look = {{{6, "a"}}}, .pending = Possessor, .verb_form = 3, .genitive = true},
    {.n = 12, .list = " is ", .look = {{{1, "nen"}}}},
    {.n = 13, .list = " isivat isiv\xE4t ", .look = {{{6, "a"}}}, .pending = "would"},
    // After "from ...", the case ending; the word put back unless it hit.
    {.n = 14, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.Output_Index > 1; },
     .then_run = [](Engine& E, Stage_Run& S) {
         // Adjective and noun carry the same case in Finnish, so after "isosta" gave "from ..."
         // the ending of "talosta" is most likely the same case and not part of its stem. The slot
         // is lowered first, as it may begin a sentence with "From".
         if (begins_with(LCase(slot_before(E, 1)), "from ")) {
             DO(Translate_Case_Ending(E, 0, ""));
             if (E.Found_Flag > 0) return Flow::Finished;
         }
         // Reached both when the slot before does not begin with "from " and when the case ending
         // found nothing. The rules below for -sta then start from the saved word.
         S.Restore(E);
         return Flow::Go_On;
     }},
    // After a negation verb one or two words back.
    {.n = 15, .list = " sta st\xE4 ",
     .when = [](Engine& E) {
         // The negation verb may stand directly before the word or have one word between. Words
         // are two indexes apart, so an index above 4 keeps the read at -4 from going before the
         // first word. The word is then taken as a verb stem that lacks its last vowel: in "ei
         // poista" it is looked up as "poistaa".
         return E.Source_Index > 4 && (InStr(" ei eiv\xE4t ", " " + word_at(E, -2) + " ") > 0 ||
                                       InStr(" ei eiv\xE4t ", " " + word_at(E, -4) + " ") > 0);
     },
     .look = {{{0, "a"}}}},
    {.n = 16, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.Previous_Pending_Word.empty() && E.Output_Index > 1; },
     .then = [](Engine& E) {
         // The tries go from the surest sign to the weakest. After "do not" the word should be a
         // verb, so "poista" is completed to "poistaa" before any noun is tried.
         if (LCase(slot_before(E, 1)) == "do not" && Look(E, 0, "a")) return Flow::Finished;
         // A word in -s takes -ta in the partitive, so cutting two letters gives its basic form:
         // "vierasta" becomes "vieras".
         if (Look(E, 2, "")) return Flow::Finished;
         // An adjective in -nen is tried only when the next word ends in -tta or -ttä, which
         // suggests that the two agree. In "tavallista vettä" the first word is looked up as
         // "tavallinen".
         if (InStr(" tta tt\xE4 ", " " + Right(word_at(E, 2), 3) + " ") > 0 && Look(E, 3, "nen")) return Flow::Finished;
         return Flow::Go_On;
     }},
    // After a number written in digits.
    {.n = 17, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.Source_Index > 2 && Val(word_at(E, -2)) > 0; },
     .look = {{{3, "nen"}}}},
    {.n = 18, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.code_tail("01"); }, .look = {{{2, ""}}}},
    {.n = 18, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return E.code_tail("01") && (ends_with(word_at(E, -2), "n") || flag_before(E, 1) > 0); },
     .then = [](Engine& E) {
         // This row gets the word when the row above, which only cuts two letters, has not found
         // it. A previous word in -n or a set flag suggests an owner, as in "isän talosta", so
         // -sta is now read as a case ending.
         DO(Translate_Case_Ending(E, 0, ""));
         return E.Found_Flag > 0 ? Flow::Finished : Flow::Go_On;
     }},
    {.n = 19, .list = "", .match = Match::Always, .then_run = [](Engine& E, Stage_Run& S) { S.Restore(E); return Flow::Go_On; }},
    // (Where an imperative may stand: "k\xE4ytt\xE4\xE4 veist\xE4" uses a knife.)
    {.n = 20, .list = " sta st\xE4 ", .when = Imperative_May_Stand, .look = {{{0, "a"}}}},
    {.n = 21, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2, .when = [](Engine& E) { return E.Output_Index < 2; }, .look = {{{1, "ta"}}}},
    // A leading hyphen off for good, in the source token too (not while a
    // compound is being analysed: the token is then more than the word).
    {.n = 22, .list = "", .match = Match::Always,
     .when = [](Engine& E) {
         // Val keeps negative numbers out: "-5" has a value other than 0 and holds on to its sign,
         // while "-lampi" has the value 0 and goes on to lose its hyphen.
         return begins_with(E.Current_Word, "-") && E.Output_Index > 1 && Val(E.Current_Word) == 0;
     },
     .then = [](Engine& E) {
         // Exactly one character is removed and nothing is looked up, so the rule passes control
         // on and the endings below are matched against the bare word.
         DO(E.Current_Word = Right(E.Current_Word, Len(E.Current_Word) - 1));
         if (!E.In_Compound_Analysis) DO(E.token(E.Source_Index) = E.Current_Word);
         return Flow::Go_On;
     }},
    {.n = 23, .list = " ksemaan ksem\xE4\xE4n ", .look = {{{7, "sta"}}}, .guard = Guard::Verb, .pending = "to"},
    {.n = 24, .list = " aan \xE4\xE4n een oon iin uun yyn \xF6\xF6n ", .when = [](Engine& E) { return !ends(E, 4, " maan m\xE4\xE4n "); }, .look = {{{2, ""}}}, .guard = Guard::Below_3, .pending = "to"},
    {.n = 24, .list = " aan \xE4\xE4n een oon iin uun yyn \xF6\xF6n ", .when = [](Engine& E) { return all(!ends(E, 4, " maan m\xE4\xE4n "), E.code_tail("05"), E.Previous_Pending_Word == "to"); }, .look = {{{2, ""}}}, .pending = "to"},
    {.n = 25, .list = " imme ", .look = {{{4, "aa"}}}, .pending = "we", .verb_form = 1},
    {.n = 26, .list = " mme ", .look = {{{3, ""}, {3, "a"}, {3, "da"}, {4, "ta"}}},
     .then = [](Engine& E) {
         // The suffix -mme marks both a verb's person and a noun's owner, and only the class of
         // the word found tells them apart. "puhumme" is found as the verb "puhua" and gets "we";
         // "talomme" is found as "talo" and gets "our".
         E.Pending_Word = E.Word_Class == 3 ? "we" : "our";
         return Flow::Finished;
     }},
    {.n = 26, .list = " mme ", .look = {{{4, "a"}}}, .pending = "we", .verb_form = 1},
    {.n = 27, .list = " nne ", .look = {{{3, ""}}}, .pending = "your"},
    {.n = 28, .list = " aa \xE4\xE4 ", .look = {{{1, ""}}}},
    // After a number.
    {.n = 29, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) {
         const Text before = slot_before(E, 1);
         return E.code_tail("01") && (Val(before) > 0 || in_list(before, E.Number_Words));
     },
     .look = {{{1, ""}}}, .plural = 1},
    {.n = 30, .list = " sta st\xE4 ",
     .when = [](Engine& E) {
         // After "on" or a number, -ta is taken as a partitive on a word in -s: "on kaunista"
         // leads to "kaunis", and "kolme vierasta" to "vieras". The slot is lowered because a
         // number that opens the sentence may be capitalised. Output_Index above 1 comes first, as
         // the slot reads rely on it.
         return E.Output_Index > 1 &&
                (word_at(E, -2) == "on" || in_list(LCase(slot_before(E, 1)), E.Number_Words) ||
                 (E.Previous_Pending_Word.empty() && E.Previous_Word_Class == 5 && flag_before(E, 2) == 0));
     },
     .look = {{{2, ""}}}},
    {.n = 31, .list = " votaan v\xF6t\xE4\xE4n ", .look = {{{6, "poa"}}}, .pending = "is", .verb_form = 2},
    {.n = 32, .list = " taan t\xE4\xE4n ", .when = [](Engine& E) { return !ends(E, 6, " lataan l\xE4t\xE4\xE4n kataan k\xE4t\xE4\xE4n hataan h\xE4t\xE4\xE4n vataan v\xE4t\xE4\xE4n rataan r\xE4t\xE4\xE4n detaan det\xE4\xE4n tetaan tet\xE4\xE4n "); }, .look = {{{1, ""}}}, .genitive = true},
    {.n = 32, .list = " taan t\xE4\xE4n ", .when = [](Engine& E) { return !ends(E, 6, " lataan l\xE4t\xE4\xE4n kataan k\xE4t\xE4\xE4n hataan h\xE4t\xE4\xE4n vataan v\xE4t\xE4\xE4n rataan r\xE4t\xE4\xE4n detaan det\xE4\xE4n tetaan tet\xE4\xE4n "); }, .look = {{{4, ""}}}, .guard = Guard::Below_3, .pending = Possessor},
    {.n = 33, .list = " aistakaan \xE4ist\xE4k\xE4\xE4n ", .look = {{{7, "nen"}}}},
    {.n = 34, .list = " vat v\xE4t ", .when = [](Engine& E) { return all(E.code_tail("05"), E.Previous_Headword == "kaikki"); }, .look = {{{1, ""}}}, .plural = 1},
    {.n = 35, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.Source_Index == 1; }, .look = {{{1, ""}}}, .plural = 1},
    // After a word in -t or "kaikki". At the first word there is no word
    // before it to read: the test holds, and the word is tried as a verb.
    {.n = 36, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // A previous word in -t, such as "lapset", looks like a plural subject even though its
         // plural flag is not set, and "kaikki" is plural in sense without that ending. This row
         // tries the present: "puhuvat" gives "puhua", and "juovat" gives "juoda".
         return !E.code_tail("03") && E.Previous_Plural_Flag == 0 &&
                (ends_with(E.token(E.Source_Index - 2), "t") || E.Previous_Headword == "kaikki");
     },
     .look = {{{3, "a"}, {3, "da"}}}},
    {.n = 36, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // The same condition as the row above, and the two need to stay alike. The past has a row
         // of its own because the verb form is set for a whole row. One letter more is cut, the
         // -i- of the past: "lukivat" gives "lukea", and "sanoivat" gives "sanoa".
         return !E.code_tail("03") && E.Previous_Plural_Flag == 0 &&
                (ends_with(E.token(E.Source_Index - 2), "t") || E.Previous_Headword == "kaikki");
     },
     .look = {{{4, "ea"}, {4, "a"}}}, .verb_form = 1},

    {.n = 37, .list = " nnista nnist\xE4 ", .look = {{{5, "ta"}}}, .pending = "from", .plural = 1},
    {.n = 38, .list = " llen ", .when = [](Engine& E) { return E.code_tail("01"); }, .look = {{{2, "a"}}}, .then = [](Engine& E) { E.Ing_Form_Flag = 1; DO(Make_Ing_Form(E)); DO(slot(E) = "when " + slot(E)); E.Word_Class = 81; return Flow::Finished; }},
    {.n = 39, .list = " siensa siens\xE4 ", .look = {{{6, "nen"}}}, .pending = "with", .plural = 1},
    {.n = 40, .list = " kutun kytyn ", .look = {{{4, "kua"}}}, .verb_form = 3, .genitive = true},
    {.n = 41, .list = " keille ", .look = {{{5, "ke"}}}, .pending = "to", .plural = 1},
    {.n = 42, .list = " den ", .look = {{{3, "ti"}, {3, "to"}}}, .genitive = true},
    {.n = 43, .list = " oista \xF6ist\xE4 ", .when = [](Engine& E) { return E.code_tail("95"); }, .look = {{{3, "nen"}}}},
    {.n = 44, .list = " tien ", .look = {{{3, "ti"}}}, .genitive = true},
    {.n = 45, .list = " koiden k\xF6iden ", .look = {{{5, "ko"}, {4, ""}}}, .plural = 1, .genitive = true},
    {.n = 46, .list = " pasi p\xE4si ", .match = Match::Part, .look = {{{4, "vata"}}}, .verb_form = 1},
    {.n = 47, .list = " htyj\xE4 ", .match = Match::Part, .look = {{{4, "d\xE4"}}}, .verb_form = 3},
    {.n = 48, .list = " kien ", .match = Match::Part, .look = {{{3, "\xE4"}}}, .plural = 1, .genitive = true},
};
// clang-format on

}  // namespace

// Much of this block weighs one ending, -sta, against the words round it. It may belong to a
// negated or commanded verb (add "a"), a word in -s (cut two letters), an adjective in -nen (cut
// three and add "nen"), or be a case ending. The rows share the current word, so rules 14 and 19
// restore it before the next group. Rule 22 then changes it on purpose for the rows that follow. A
// new row for -sta has to be placed with this order in mind, since an earlier hit ends the search.
Flow Stage4_Elatives_Illatives_Personal_Vat(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
