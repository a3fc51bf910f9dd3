// Stage 1: case endings, genitives and perfect participles.
#include "finnish_analysis/stage_1/stage_1.h"
#include "finnish_analysis/analyser/noun_stems.h"

namespace kv::analysis {

namespace {

// Strips an inflectional ending from a Finnish word, looks up the rebuilt dictionary form and
// records what the ending means in English. A row pairs a spaced list of endings or words with
// cuts, each a number of letters to drop and the letters to add: "koskemattomien" loses six and
// gains "on" to become "koskematon". Plain results sit in fields such as pending and plural, the
// rest in a then lambda. Rows sharing a number share their list and offer another reading of it.
const Row Rows[] = {
    {.n = 1, .list = " tomien t\xF6mien ", .look = {{{6, "on"}}}, .plural = 1, .genitive = true},
    {.n = 2, .list = " mita mit\xE4 ", .look = {{{2, "s"}}}, .plural = 1},
    {.n = 3, .list = " sta st\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 4, .list = " est\xE4 ", .match = Match::Word, .look = {{{0, "\xE4"}}}},
    {.n = 5, .list = " ttujen ttyjen ", .look = {{{4, "aa"}, {7, "taa"}}},
     .then = [](Engine& E) {
         // "autettujen" needs the second cut: minus seven letters it is "aut", and "taa" makes
         // "auttaa", where the first cut gives only "autettaa".
         Verb_Form(E, 3);
         E.Word_Class = 4;
         return Flow::Finished;
     }},
    {.n = 6, .list = " neen ", .look = {{{4, "a"}, {4, "da"}, {5, "taa"}}}, .guard = Guard::Verb_Each,
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         // Verb_Form comes first, so that "to have " is put before the finished form and not the
         // bare verb ("sanoneen", minus four letters plus "a", is "sanoa").
         DO(slot(E) = "to have " + slot(E));
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    {.n = 7, .list = " eineen ", .look = {{{6, "i"}}}, .pending = "with", .plural = 1},
    {.n = 8, .list = " aisiin \xE4isiin ", .look = {{{4, "nen"}}}, .pending = "to", .plural = 1},
    {.n = 9, .list = " na n\xE4 ", .look = {{{1, ""}}}},
    {.n = 10, .list = " ksiin ", .look = {{{5, "s"}}}, .pending = "to", .plural = 1},
    {.n = 11, .list = " sen ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 12, .list = " nnee ", .look = {{{4, "ta"}}}, .plural = 1},
    {.n = 13, .list = " isi ", .look = {{{3, "la"}}}, .pending = "would"},
    {.n = 14, .list = " teita teit\xE4 ", .look = {{{3, ""}, {5, "de"}}}, .plural = 1},
    {.n = 15, .list = " seensa seens\xE4 ", .look = {{{2, ""}}}},
    {.n = 15, .list = " seensa seens\xE4 ", .look = {{{6, "nen"}}}, .pending = "to"},
    {.n = 16, .list = " ta t\xE4 ", .look = {{{2, ""}}}, .plural = 1},
    {.n = 17, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return all(last_code(E) == "05", mark_before(E, 1) == "Nu"); },
     .look = {{{1, ""}}}, .plural = 1},
    {.n = 18, .list = " ien ", .match = Match::Part, .look = {{{2, ""}}}, .plural = 1, .genitive = true},
    {.n = 19, .list = " en ", .match = Match::Part, .look = {{{2, ""}}}, .genitive = true},
    {.n = 20, .list = " ene ", .match = Match::Part, .look = {{{2, "a"}}}},
    {.n = 21, .list = " lut lyt ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 21, .list = " lut lyt ", .look = {{{2, "la"}}}, .verb_form = 2},
    {.n = 22, .list = " kuttu kytty ", .look = {{{4, "kua"}}}, .verb_form = 3},
    {.n = 23, .list = " sten ", .look = {{{4, "nen"}}}, .plural = 1, .genitive = true},
    {.n = 24, .list = " det ", .look = {{{3, "si"}}}, .plural = 1},
    {.n = 25, .list = " laiset l\xE4iset ", .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 26, .list = " eiden ", .look = {{{4, ""}}}, .plural = 1, .genitive = true},
    {.n = 27, .list = " teli ", .look = {{{1, "la"}}}, .verb_form = 1},
    {.n = 28, .list = " alettua alettu ", .match = Match::Word,
     .then = [](Engine& E) {
         // The row has no look-up, Made supplies the entry for both words. The test is taken
         // before that call, so it rests on the word as it came in.
         const bool after = E.Current_Word == "alettua";
         Made(E, "start", 3);
         E.Verb_Form_Code = 2;
         if (after) E.Pending_Word = "after";
         return Flow::Finished;
     }},
    {.n = 29, .list = " kseen ", .look = {{{5, "s"}, {5, ""}}},
     .then = [](Engine& E) {
         // The ending serves verbs and nouns alike, so the class of the hit decides: "saadakseen"
         // minus five letters is the verb "saada", "sormukseen" gives "sormu" and with "s" the
         // noun "sormus".
         if (E.Word_Class == 3) {
             DO(slot(E) = "in order to " + slot(E));
             E.Word_Class = 8;
         } else {
             E.Pending_Word = "to";
         }
         return Flow::Finished;
     }},
    {.n = 30, .list = " mmista mmist\xE4 ", .look = {{{6, "n"}}}, .word_class = 8, .prefix = "of the "},
    {.n = 30, .list = " mmista mmist\xE4 ", .look = {{{5, "pi"}}}, .pending = "from"},
    {.n = 31, .list = " isia isi\xE4 ", .look = {{{3, "nen"}}}, .plural = 1},
    // (Not a noun in -ma of the dictionary: "tapahtumia" events.)
    {.n = 32, .list = " mia mi\xE4 ", .when = [](Engine& E) { return !Noun_In_Ma(E, 2, true); },
     .look = {{{3, "a"}}}, .verb_form = 3},
    {.n = 33, .list = " nneet  ", .look = {{{3, "\xE4"}, {5, "da"}, {5, "ta"}, {3, "a"}}}, .verb_form = 2},
    {.n = 34, .list = " tettua tetty\xE4 ", .look = {{{5, "aa"}, {5, "taa"}}}, .guard = Guard::Verb,
     .pending = "when", .verb_form = 3},
    {.n = 35, .list = " sella sell\xE4 sessa sess\xE4 ", .look = {{{5, "nen"}}},
     .then = [](Engine& E) {
         // The last letter but one tells the two cases apart: "l" in "hevosella", "s" in
         // "punaisessa". Current_Word must still be the inflected form here; in "punainen" that
         // letter is "e" and no preposition would be set.
         const Text c = Mid(E.Current_Word, Len(E.Current_Word) - 1, 1);
         if (c == "l") E.Pending_Word = "on";
         else if (c == "s") E.Pending_Word = "in";
         return Flow::Finished;
     }},
};

}  // namespace

// The call record stays unnamed because no row here needs the saved word.
Flow Stage1_Case_Endings_Genitives(Engine& E, Stage1_Call&) { return Run_Rows(E, Rows); }

}  // namespace kv::analysis
