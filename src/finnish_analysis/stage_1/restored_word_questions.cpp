// Stage 1: the restored word, questions, participles and possessive forms.
#include "finnish_analysis/stage_1/stage_1.h"
#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

// The English verb waits in Held_Verb; the auxiliary takes the slot.
Flow Hold_Verb(Engine& E, const char* auxiliary, long n) {
    // The verb must be copied out before the auxiliary overwrites the slot. For "tuleeko" the slot
    // holds "come", which moves to Held_Verb, and "does" takes its place. A caller that later
    // rejects the reading has to put Held_Verb back itself, as Spoken_Question_Clitic does.
    E.Held_Verb = slot(E);
    slot(E) = auxiliary;
    // The rows pass 3 or 8 here, and Spoken_Question_Clitic accepts both as a verb's question.
    E.Word_Class = n;
    return Flow::Finished;
}

// Every occurrence of `verb` in the slot removed, as a whole word (the
// "be " of "maybe " stays).
bool Drop_Verb(Engine& E, const char* verb) {
    // On false the slot and class are untouched, so a caller can try one verb after another. The
    // text passed ends in a space, which keeps "become" from matching "be ".
    if (!begins_with(slot(E), verb)) return false;
    slot(E) = word_forms::Replace_Words(slot(E), verb, "");
    // What is left after the verb is a describing word, "tired" from "be tired", so it leaves the
    // verb class.
    E.Word_Class = 5;
    return true;
}

// These rows stand apart because they compare the whole of Current_Word as the earlier blocks left
// it, before the saved word is put back.
const Row Rows_1_And_2[] = {
    {.n = 1, .list = " tulvii ", .match = Match::Word,
     .then = [](Engine& E) {
         // On a verb this flag goes with the third person singular, as it does for "-uu" and "-ii"
         // in row 21 of the plural verbs table: "tulvii" is "floods".
         Made(E, "flood", 3);
         E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 2, .list = " oksalla ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "Oksa", 1);
         E.Pending_Word = "on";
         return Flow::Finished;
     }},
};

// Longer endings come before the shorter ones they contain: "-oilleen" and "-killeen" before
// "-lleen", "-tiin" before "-iin". Rows that share a number and an ending are successive tries, so
// row 5 looks for a verb first and only then for a word in "-inen". Row 6 shows the cut:
// "punaisessa" less five letters is "punai", and with "nen" it is "punainen".
const Row Rows_4_To_35[] = {
    // (Of our own: only a verb; a noun's partitive that the "-ta" finds,
    // "tul-ta" of "tuli" fire for "tuleeko", is withdrawn and "-la" reads
    // the verb, "tulla".)
    {.n = 4, .list = " eeko eek\xF6 ", .look = {{{4, "ta"}, {4, "la"}}}, .guard = Guard::Verb_Each,
     .then = [](Engine& E) { return Hold_Verb(E, "does", 3); }},
    {.n = 5, .list = " masta m\xE4st\xE4 ", .look = {{{5, "a"}, {5, "da"}}}, .guard = Guard::Verb, .pending = "from",
     .verb_form = 2, .suffix = " by"},
    {.n = 5, .list = " masta m\xE4st\xE4 ", .look = {{{4, "inen"}}}, .pending = "from"},
    {.n = 6, .list = " sessa sess\xE4 ", .look = {{{5, "nen"}}}, .pending = "in"},
    {.n = 7, .list = " kaa k\xE4\xE4 ", .look = {{{3, "ata"}}}, .plural = 1},
    {.n = 8, .list = "  v\xE4ns\xE4 ", .look = {{{3, ""}}}, .pending = Possessor},
    {.n = 9, .list = " n ", .match = Match::Part, .look = {{{1, ""}}}, .guard = Guard::Not_Verb, .genitive = true},
    {.n = 10, .list = " vissa viss\xE4 ", .match = Match::Part, .look = {{{4, "a"}}}, .guard = Guard::Class_5,
     .pending = "in", .plural = 1},
    {.n = 11, .list = " neita neit\xE4 ", .look = {{{3, ""}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 11, .list = " neita neit\xE4 ", .look = {{{5, "ta"}, {5, "a"}}},
     .then = [](Engine& E) {
         // At most one of the two is removed, since the second call is made only when the first
         // found nothing. With neither present the slot is still the plain verb, and the
         // participle is made from it: "nukkuneita" leads to "nukkua", and "sleep" becomes
         // "slept".
         if (Drop_Verb(E, "be ") || Drop_Verb(E, "become ")) return Flow::Finished;
         Verb_Form(E, 3);
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 12, .list = " eita eit\xE4 ", .look = {{{3, ""}, {3, "a"}, {4, "i"}}}, .plural = 1},
    {.n = 13, .list = " isiko isik\xF6 ", .look = {{{5, "a"}}},
     .then = [](Engine& E) { return Hold_Verb(E, "would", 3); }},
    {.n = 14, .list = " isivatko isiv\xE4tk\xF6 ", .look = {{{8, "a"}, {8, "taa"}}},
     .then = [](Engine& E) {
         if (InStr(slot(E), " ") == 0) {
             E.Verb_Form_Code = 2;
             // The form is made at once, not left to the code, because the verb is about to move
             // from the slot to Held_Verb. It also has to come before "be " is put in front.
             DO(Make_English_Verb_Form(E));
             DO(slot(E) = "be " + slot(E));
             // Cleared because the slot will next hold "would", which must not be given the verb's
             // form.
             E.Verb_Form_Code = 0;
         }
         return Hold_Verb(E, "would", 8);
     }},
    {.n = 15, .list = " oilleen \xF6illeen ", .look = {{{7, "a"}}}, .pending = "to his", .plural = 1},
    {.n = 16, .list = " lut lyt ", .look = {{{2, "a"}}}, .verb_form = 2},
    {.n = 17, .list = " killeen ", .look = {{{6, "ki"}}}, .pending = "to his"},
    {.n = 18, .list = " lleen ", .look = {{{3, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "tulleen" less three letters and with "a" is "tulla", so "come" becomes "to have come".
         // The participle is made before the prefix goes on, and class 8 marks the result as a
         // finished phrase and no longer a plain verb.
         Verb_Form(E, 2);
         DO(slot(E) = "to have " + slot(E));
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    {.n = 19, .list = " tiin ", .look = {{{4, "da"}}}, .pending = "was", .verb_form = 2},
    {.n = 20, .list = " iin ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 21, .list = " set ", .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 22, .list = " kin ", .look = {{{2, "ki"}}}, .genitive = true},
    {.n = 23, .list = " avissa \xE4viss\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // The row's guard admits verbs only, so a participle can be made here: "see" gives "can
         // be seen".
         Verb_Form(E, 2);
         DO(slot(E) = "can be " + slot(E));
         E.Word_Class = 9;
         return Flow::Finished;
     }},
    {.n = 24, .list = " teille ", .look = {{{6, "de"}}}, .pending = "to", .plural = 1},
    {.n = 25, .list = " levat lev\xE4t ", .look = {{{4, "la"}}}, .guard = Guard::Verb},
    {.n = 26, .list = " mia mi\xE4 ", .look = {{{3, "a"}, {3, ""}}}, .guard = Guard::Verb, .verb_form = 3},
    {.n = 27, .list = " aamat \xE4\xE4m\xE4t ", .look = {{{4, "ta"}}}, .guard = Guard::Verb, .verb_form = 2,
     .suffix = " by"},
    {.n = 28, .list = " mat m\xE4t mia mi\xE4 ", .look = {{{1, ""}, {2, "a"}}}, .guard = Guard::Not_Verb, .plural = 1},
    {.n = 29, .list = " via vi\xE4 ", .look = {{{1, "ta"}}}},
    {.n = 29, .list = " via vi\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 30, .list = " laisisia l\xE4isisi\xE4 ", .look = {{{8, ""}}}, .prefix = "people of "},
    {.n = 31, .list = " mpaa mp\xE4\xE4 ", .look = {{{3, "mata"}}}, .guard = Guard::Verb, .plural = 1},
    {.n = 32, .list = " voi v\xF6i ", .look = {{{2, "ata"}}}, .guard = Guard::Verb, .verb_form = 1},
    // Before the look-up the previous word's flag is one slot down.
    {.n = 33, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && any(flag_before(E, 1) > 0, E.Previous_Word_Class == 3); },
     .look = {{{1, ""}}}},
    {.n = 34, .list = " aa \xE4\xE4 ", .look = {{{1, "ta"}, {1, ""}}}},
    {.n = 35, .list = " kaa k\xE4\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 35, .list = " kaa k\xE4\xE4 ", .look = {{{3, "a"}}},
     .then = [](Engine& E) {
         // "sanokaa" less three letters and with "a" is "sanoa", a polite command: "please say". A
         // hit of another class is not withdrawn, and its English stands without "please".
         if (E.Word_Class == 3) {
             DO(slot(E) = "please " + slot(E));
             E.Word_Class = 8;
         }
         return Flow::Finished;
     }},
};

}  // namespace

// Putting the saved word back lasts beyond this call: the plural verbs block and stage 2 read the
// same Current_Word. Saved_Word is the word after Analyse_Word's own rewrites, such as a dropped
// leading hyphen, and not the raw token.
Flow Stage1_Restored_Word_Questions(Engine& E, Stage1_Call& S) {
    KV_RUN(Run_Rows(E, Rows_1_And_2));
    // Rule 3.
    E.Current_Word = S.Saved_Word;
    // Any result but Finished lets Analyse_Word go on to the plural verbs block.
    return Run_Rows(E, Rows_4_To_35);
}

}  // namespace kv::analysis
