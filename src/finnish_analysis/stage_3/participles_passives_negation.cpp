// Stage 3: participle, passive, negation and possessive-suffix endings (42 rules).
#include "finnish_analysis/stage_3/stage_3.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " si ", .look = {{{2, "ta"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 2, .list = " nnu nny ", .look = {{{3, "ta"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 3, .list = " mat m\xE4t ", .when = [](Engine& E) { return ends_with(word_at(E, 2), "t"); }, .look = {{{3, "a"}}},
     .guard = Guard::Verb, .verb_form = 2, .suffix = " by"},
    // The agent participle after a genitive or a pending word; n is the
    // length of its ending.
    {.n = 4, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return E.Output_Index > 1 && (flag_before(E, 1) > 0 || !E.Previous_Pending_Word.empty()); },
     .then = [](Engine& E) {
         // The row matches whatever the ending, so the ending is tested here; n left at 0 means
         // that the word has neither of them and the rule passes it on.
         long n = 0;
         if (ends(E, 3, " mat m\xE4t ")) n = 3;
         if (ends(E, 4, " mien ")) n = 4;
         if (n <= 0) return Flow::Go_On;
         // The cuts are counted from n so that one series serves both endings. "juomat" has n = 3:
         // "juo" plus "da" is "juoda", the first candidate. "kirjoittamien" has n = 4: "kirjoitta"
         // plus "da" fails, plus "a" it is "kirjoittaa". The last two candidates move the cut one
         // letter to either side.
         if (!Look_Series(E, {{n, "da"}, {n, "a"}, {n, "ta"}, {n - 1, "a"}, {n + 1, "a"}})) return Flow::Go_On;
         // Just the code for the form is set here, while " by" goes into the slot at once, to tie
         // the participle to its agent.
         E.Verb_Form_Code = 2;
         DO(slot(E) += " by");
         return Flow::Finished;
     }},
    {.n = 5, .list = " ota ", .match = Match::Word, .look = {{{1, "taa"}}}},
    {.n = 6, .list = " mat m\xE4t ", .match = Match::Part, .look = {{{1, ""}, {3, "pi"}}}, .plural = 1},
    {.n = 6, .list = " mat m\xE4t ", .match = Match::Part, .look = {{{3, "da"}}}, .verb_form = 3},
    // A previous "they" counts as a plural, whatever the look-ups find.
    {.n = 7, .list = " levat lev\xE4t ", .when = [](Engine& E) { return E.code_tail("29"); },
     .then = [](Engine& E) {
         // The flag is set before it is tested below, so that "they" alone is enough to let the
         // look-ups run.
         if (slot_before(E, 1) == "they") E.Previous_Plural_Flag = 1;
         if (E.Previous_Plural_Flag <= 0) return Flow::Go_On;
         // "tulevat" less four plus "la" is "tulla". The second candidate is for verbs whose t
         // becomes d in the infinitive: "kohtelevat" less seven is "koh", and with "della" it is
         // "kohdella".
         return Look_Series(E, {{4, "la"}, {7, "della"}}) ? Flow::Finished : Flow::Go_On;
     }},
    {.n = 8, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         // The word before is of a class below 3 and equals its own headword, so it has no case
         // ending and can be the subject. The word in -aa is then tried as a verb in -ata: "avaa"
         // less one plus "ta" is "avata".
         return E.Output_Index > 1 && E.Previous_Word_Class < 3 && word_at(E, -2) == E.Previous_Headword;
     },
     .look = {{{1, "ta"}}}, .plural = 1},
    {.n = 9, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2, .when = [](Engine& E) { return E.code_tail("05"); }, .look = {{{1, ""}, {1, "ta"}}}, .plural = 1},
    {.n = 10, .list = " taan t\xE4\xE4n daan d\xE4\xE4n ", .when = [](Engine& E) { return E.Previous_Word_Class == 98; }, .look = {{{4, ""}}}, .guard = Guard::Below_3, .pending = Possessor},
    // The negated passive: the negation verb's slot emptied and coded "08",
    // the negation carried by the pending word.
    {.n = 11, .list = " ta t\xE4 da d\xE4 ",
     .when = [](Engine& E) {
         // Two places are searched for the code of the negation verb, so that another word may
         // stand between it and the passive. With Output_Index above 4 both start positions stay
         // positive: at 5 they are 4 and 2.
         return E.Output_Index > 4 && (Mid(E.Class_Codes, E.Output_Index - 1, 2) == "78" ||
                                       Mid(E.Class_Codes, E.Output_Index - 3, 2) == "78");
     },
     .look = {{{2, "a"}, {2, ""}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // k is how far back the slot to be emptied lies: 4, or 2 when the codes from Output_Index
         // - 2 to their end are just "78". The slot and its code are then changed at the same
         // index, which keeps the two in step.
         long k = 4;
         if (WHEN(Mid(E.Class_Codes, E.Output_Index - 2) == "78")) k = 2;
         DO(E.slot(E.Output_Index - k) = "");
         DO(E.set_code_at(E.Output_Index - k, "08"));
         // The negation now stands with the verb: for "ei sanota" the look-up finds "sanoa", and
         // "is not" with the participle gives "is not said".
         E.Pending_Word = "is not";
         E.Verb_Form_Code = 2;
         return Flow::Finished;
     }},
    {.n = 12, .list = " taan t\xE4\xE4n daan d\xE4\xE4n ", .look = {{{2, ""}}}, .guard = Guard::Verb, .pending = "is", .verb_form = 2},
    {.n = 13, .list = " telut telyt ", .look = {{{5, "ella"}}}, .verb_form = 2},
    {.n = 14, .list = "", .match = Match::Always, .then_run = [](Engine& E, Stage_Run& S) { S.Save(E); return Flow::Go_On; }},
    // The suffix -ni off as -si below, so that the rule of -neen sees the
    // word (a cut of two alone would leave "-nee", which no rule takes).
    {.n = 15, .list = " eeni eeni ",
     .then = [](Engine& E) {
         // "tehneeni" becomes "tehneen": two letters off, and the "n" that the possessive suffix
         // had displaced put back.
         DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 2) + "n");
         // The word stays changed for the rows that follow. If the rule for -neen does not take
         // it, the restore after that rule brings back the word saved just before these cuts, so
         // the later rules see the full ending.
         return Flow::Go_On;
     }},
    {.n = 16, .list = " eesi eesi ",
     .then = [](Engine& E) {
         // The same for the suffix -si: "tehneesi" becomes "tehneen".
         DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 2) + "n");
         return Flow::Go_On;
     }},
    {.n = 17, .list = " eemme eemme ",
     .then = [](Engine& E) {
         // This suffix has three letters, so three come off before the "n": "tehneemme" becomes
         // "tehneen".
         DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 3) + "n");
         return Flow::Go_On;
     }},
    {.n = 18, .list = " eensa eens\xE4 ", .then = [](Engine& E) { DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 2)); return Flow::Go_On; }},
    {.n = 19, .list = " neen ", .look = {{{2, ""}}}},
    {.n = 19, .list = " neen ", .look = {{{6, "a"}, {6, "da"}, {7, "da"}, {6, "ta"}, {5, "aa"}}}, .guard = Guard::Verb, .then = [](Engine& E) { Verb_Form(E, 2); DO(slot(E) = "to have " + slot(E)); E.Word_Class = 8; return Flow::Finished; }},
    {.n = 20, .list = "", .match = Match::Always, .then_run = [](Engine& E, Stage_Run& S) { S.Restore(E); return Flow::Go_On; }},
    {.n = 21, .list = " lutkin lytkin ", .when = [](Engine& E) { return E.Source_Index < 2; }, .look = {{{5, "a"}}}, .pending = "also", .verb_form = 2},
    {.n = 22, .list = " tetuksi tetyksi ", .look = {{{6, "aa"}, {6, "taa"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Verb_Form_Code = 3; DO(Make_English_Verb_Form(E)); DO(slot(E) = "to have been " + slot(E)); E.Verb_Form_Code = 0; E.Word_Class = 8; return Flow::Finished; }},
    {.n = 23, .list = " vat v\xE4t ", .when = [](Engine& E) { return Len(E.Current_Word) < 7; }, .look = {{{1, ""}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 24, .list = " tkaan tk\xE4\xE4n ", .look = {{{5, ""}}}, .plural = 1},
    {.n = 25, .list = " kaan k\xE4\xE4n ", .look = {{{4, ""}}}},
    {.n = 26, .list = " sesti ", .look = {{{5, "nen"}}}},
    {.n = 27, .list = " paankin p\xE4\xE4nkin ", .look = {{{6, "i"}}}, .pending = "to also"},
    {.n = 28, .list = " neina nein\xE4 ", .look = {{{5, "ta"}}}, .pending = "as", .verb_form = 3},
    {.n = 29, .list = " eistaan eist\xE4\xE4n ", .look = {{{6, ""}, {7, "i"}}}, .pending = "from", .plural = 1},
    {.n = 30, .list = " stamme st\xE4mme ", .look = {{{5, ""}}}, .pending = "our"},
    {.n = 31, .list = " stanne st\xE4nne ", .look = {{{5, ""}}}, .pending = "your"},
    {.n = 32, .list = " stani st\xE4ni ", .look = {{{4, ""}}}, .pending = "my"},
    {.n = 33, .list = " stasi st\xE4si ", .look = {{{4, ""}}}, .pending = "your"},
    {.n = 34, .list = " kset ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 35, .list = " viet\xE4 ", .look = {{{2, "d\xE4"}}}},
    {.n = 36, .list = " ttuaan tty\xE4\xE4n ", .then = [](Engine& E) { DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 3)); E.Pending_Word = "after"; return Flow::Go_On; }},
    {.n = 37, .list = " ttu tty ", .look = {{{2, "a"}, {1, "aa"}, {4, "aa"}, {4, "kea"}, {3, "a"}, {4, "taa"}, {5, "toa"}}},
     .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "after" can have been left by the rule just above, which cuts "sanottuaan" to "sanottu"
         // and goes on. This rule finds "sanoa" (three letters off, "a" added) and makes "after
         // saying" of it. The pending word is thus the signal between the two rules, and they must
         // stay next to each other in this order.
         if (E.Pending_Word == "after") {
             Ing_Form(E);
             E.Word_Class = 8;
             // The preposition moves into the slot, so the pending word is emptied; "after" would
             // otherwise be held in two places.
             E.Pending_Word = "";
             DO(slot(E) = "after " + slot(E));
             return Flow::Finished;
         }
         // A word that came with -ttu or -tty of its own is a plain passive participle and gets no
         // preposition. The next row clears the pending word and restores the full word, so a
         // failed try at "after" leaves no trace.
         E.Verb_Form_Code = 3;
         return Flow::Finished;
     }},

    {.n = 38, .list = "", .match = Match::Always, .then_run = [](Engine& E, Stage_Run& S) { E.Pending_Word = ""; S.Restore(E); return Flow::Go_On; }},
    {.n = 39, .list = " tta tt\xE4 ", .look = {{{3, "s"}, {3, "si"}, {3, ""}}}},
    {.n = 40, .list = " neet seet ", .look = {{{4, "ta"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 41, .list = " eaankaan e\xE4\xE4nk\xE4\xE4n ", .look = {{{8, "i"}}}},
    {.n = 42, .list = " joiden j\xF6iden ", .look = {{{5, "a"}}}, .plural = 1, .genitive = true},
};
// clang-format on

}  // namespace

// The order of the table carries state from row to row. One row saves the word, the rows after it
// shorten it, and a restore ends that stretch; the later restore, after the rule for -ttu, goes
// back to the same saved word. A row moved across a save or a restore would see another word than
// it does now.
Flow Stage3_Participles_Passives_Negation(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
