// Stage 4: past, conditional, participle and plural-genitive endings (43 rules).
#include "finnish_analysis/stage_4/stage_4.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " nnut nnyt ", .look = {{{2, "a"}, {2, "ta"}, {2, "da"}}}, .verb_form = 2},
    {.n = 2, .list = " ia i\xE4 ", .look = {{{3, "nen"}, {2, "a"}, {1, ""}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 3, .list = " i ", .look = {{{0, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    // The pronoun by the last letter of the saved word.
    {.n = 4, .list = " isin isit ", .look = {{{1, ""}}},
     .then = [](Engine& E) {
         // Cutting one letter leaves a word in "-isi", and the letter cut off tells how it was
         // inflected: "n" sets the flag of this output position, "t" makes it plural. The row has
         // no class guard, so a hit here keeps the two verb readings below from being tried.
         if (ends_with(E.Current_Word, "n")) DO(E.flag(E.Output_Index) = 1);
         if (ends_with(E.Current_Word, "t")) E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 4, .list = " isin isit ", .look = {{{3, "t\xE4"}}},
     .then_run = [](Engine& E, Stage_Run& S) {
         // "selvisin" less 3 letters plus "tä" gives "selvitä", a past tense, so form 1 goes with
         // "i"; "selvisit" takes the same path with "you". The ending list lets in just these two
         // letters, so whatever is not "t" is the first person.
         E.Pending_Word = ends_with(S.Saved_Word, "t") ? "you" : "i";
         E.Verb_Form_Code = 1;
         return Flow::Finished;
     }},
    {.n = 4, .list = " isin isit ", .verb_row = 3, .verb_look = {{{1, ""}}}, .guard = Guard::Verb,
     .then_run = [](Engine& E, Stage_Run& S) {
         // The conditional reading comes last of the three. No Verb_Form_Code is set, unlike in
         // the row above, because English keeps the plain verb after "would".
         E.Pending_Word = ends_with(S.Saved_Word, "t") ? "you would" : "i would";
         return Flow::Finished;
     }},
    {.n = 5, .list = " aisin \xE4isin ", .look = {{{3, "a"}, {4, "a"}, {3, "ta"}, {3, "da"}}}, .pending = "i would"},
    {.n = 6, .list = " aisit \xE4isit ", .look = {{{3, "a"}, {4, "a"}, {3, "ta"}, {3, "da"}}}, .pending = "you would"},
    {.n = 7, .list = " isimme isimme ", .look = {{{5, "a"}, {6, "a"}, {5, "ta"}, {5, "da"}}}, .pending = "we would"},
    {.n = 8, .list = " ien ", .look = {{{1, ""}, {2, ""}, {3, "\xE4"}}}, .plural = 1, .genitive = true},
    {.n = 9, .list = " stikin ", .look = {{{4, "a"}, {4, "aa"}}}, .pending = "also", .verb_form = 1},
    {.n = 10, .list = " lisin ", .look = {{{3, "nen"}}}, .guard = Guard::Class_5, .prefix = "most "},
    {.n = 11, .list = " keen ", .look = {{{4, "e"}, {3, "i"}}}, .genitive = true},
    {.n = 12, .list = " hki ", .look = {{{0, "a"}}}, .verb_form = 1},
    {.n = 13, .list = " lun lyn ", .look = {{{2, "ku"}}}, .genitive = true},
    {.n = 14, .list = " tetut tetyt ", .look = {{{4, "aa"}}}, .verb_form = 3},
    {.n = 15, .list = " lettu letty ", .look = {{{4, "kaa"}}}, .verb_form = 3},
    {.n = 16, .list = " teista teist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 16, .list = " teista teist\xE4 ", .look = {{{6, "e"}}}, .pending = "from", .plural = 1},
    {.n = 17, .list = " iden ", .look = {{{4, "a"}}}, .plural = 1, .genitive = true},
    {.n = 18, .list = " teiden ", .look = {{{6, "de"}}}, .plural = 1, .genitive = true},
    {.n = 19, .list = " reiden ", .look = {{{5, "i"}}}, .plural = 1, .genitive = true},
    {.n = 20, .list = " nneita nneit\xE4 ", .look = {{{6, "a"}}}, .verb_form = 3},
    {.n = 21, .list = " iakin i\xE4kin ", .look = {{{5, "a"}}}, .pending = "also", .plural = 1},
    {.n = 22, .list = " sena sen\xE4 ", .look = {{{4, "nen"}}}, .pending = "as"},
    {.n = 23, .list = " dosta d\xF6st\xE4 ", .look = {{{5, "to"}}}, .pending = "from"},
    // After a plural subject: "their ...", "he" or a word in -t.
    {.n = 24, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.Output_Index > 1; },
     .then = [](Engine& E) {
         // Rule 25.
         if ((begins_with(slot_before(E, 1), "their ") || word_at(E, -2) == "he") &&
             Look_Series(E, {{3, "a"}, {4, "na"}}))
             return Flow::Finished;
         // Rule 26.
         if (ends_with(word_at(E, -2), "t")) {
             // The class of the previous word picks the attempts. After class 5 the word is first
             // tried less its "t", as "sanovat" to "sanova"; after a class below 3 it is tried as
             // a verb in "-a" and then as the bare stem. Other classes skip both and reach the
             // last attempt with Found_Flag unchanged.
             if (E.Previous_Word_Class == 5) Look(E, 1, "");
             if (E.Found_Flag <= 0 && E.Previous_Word_Class < 3) Look_Series(E, {{3, "a"}, {3, ""}});
             if (E.Found_Flag > 0) {
                 // A hit from either of the two attempts above agrees with the plural word in "-t"
                 // before it, so it is marked plural.
                 E.Plural_Flag = 1;
                 return Flow::Finished;
             }
             // The attempt for class 3 and above, which is also the second chance for class 5 when
             // the form in "-va" was not found. The hit ends the rule without the plural mark.
             // After a noun that missed above, this line is skipped and the word goes on to rule
             // 27.
             if (E.Previous_Word_Class >= 3 && Look(E, 3, "a")) return Flow::Finished;
         }
         return Flow::Go_On;
     }},
    {.n = 27, .list = " hien ", .match = Match::Part, .look = {{{4, "s"}}}, .plural = 1, .genitive = true},
    {.n = 28, .list = " koa k\xF6\xE4 ", .match = Match::Part, .look = {{{1, ""}}}},
    {.n = 29, .list = " ksista ksist\xE4 ", .match = Match::Part, .look = {{{6, "s"}}}, .pending = "from", .plural = 1},
    {.n = 30, .list = " netaan net\xE4\xE4n ", .match = Match::Part, .look = {{{6, "taa"}}}, .pending = "is", .verb_form = 2},
    {.n = 31, .list = " imme ", .look = {{{4, "taa"}}}, .pending = "we", .verb_form = 1},
    {.n = 32, .list = " kkeet ", .match = Match::Part, .look = {{{5, "s"}}}, .plural = 1},
    {.n = 33, .list = " uen yen ", .look = {{{2, "a"}, {3, "aa"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Ing_Form_Flag = 1; DO(Make_Ing_Form(E)); DO(slot(E) = "when " + slot(E)); E.Word_Class = 8; return Flow::Finished; }},
    {.n = 34, .list = " lien ", .match = Match::Part, .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 35, .list = " oitaan \xF6it\xE4\xE4n ", .match = Match::Part, .look = {{{6, "a"}}}, .pending = Possessor, .plural = 1},
    {.n = 36, .list = " noita n\xF6it\xE4 ", .match = Match::Part, .look = {{{4, "a"}}}, .plural = 1},
    {.n = 37, .list = " ettu etty ", .match = Match::Part, .look = {{{4, "aa"}}}, .verb_form = 3},
    {.n = 38, .list = " tot t\xF6t ", .look = {{{2, "to"}}}, .plural = 1},
    {.n = 39, .list = " kin ", .look = {{{2, "ki"}}}, .genitive = true},
    {.n = 39, .list = " kin ", .look = {{{3, ""}}}, .pending = "also"},
    {.n = 40, .list = " din ", .look = {{{3, "ti"}}}, .genitive = true},
    {.n = 41, .list = " siin ", .look = {{{2, ""}, {4, "nen"}}}, .pending = "to", .plural = 1},
    {.n = 42, .list = " oit \xF6it ", .look = {{{3, "aa"}}}, .pending = "you", .verb_form = 1},
    // After "is", "be" and the like, "on" or "ovat", or a noun.
    {.n = 43, .list = " massa m\xE4ss\xE4 ",
     .when = [](Engine& E) {
         // The tests below look at the previous output and the previous word, so the first output
         // position is turned away before either is read.
         if (E.Output_Index <= 1) return false;
         const Text before = slot_before(E, 1);
         // The blanks around the slot make it match as a whole word, so "this" does not pass for
         // "is". A longer slot such as "would be" is caught by its last word instead. The third
         // way in needs three things at once: no pending word before, a previous class below 3 and
         // a clear flag on that output.
         return InStr(" is are was were been be ", " " + before + " ") > 0 || ends_with(before, " be") ||
                InStr(" on ovat ", " " + word_at(E, -2) + " ") > 0 ||
                (E.Previous_Pending_Word.empty() && E.Previous_Word_Class < 3 && flag_before(E, 1) == 0);
     },
     .then = [](Engine& E) {
         // "lukemassa" less 5 letters plus "a" gives "lukea", so "on lukemassa" comes out as an
         // -ing form after "is".
         if (Look(E, 5, "a")) {
             E.Ing_Form_Flag = 1;
             return Flow::Finished;
         }
         // The same letters can be the case ending "-ssa" on a word in "-ma": "kuumassa" less 3
         // letters is "kuuma", an adjective, and takes "in". A hit of another class is withdrawn,
         // so that the verb look-ups below start without it.
         if (Look(E, 3, "")) {
             if (E.Word_Class == 5) {
                 E.Pending_Word = "in";
                 return Flow::Finished;
             }
             Withdraw(E);
         }
         // Verbs whose infinitive ends in "-da" are reached here: "juomassa" less 5 letters plus
         // "da" gives "juoda". They come after the adjective test, so an adjective in "-ma" wins
         // over them. A miss leaves the word to rule 44.
         if (!Look_Series(E, {{5, "a"}, {5, "da"}})) return Flow::Go_On;
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},

    {.n = 44, .list = " miin ", .look = {{{2, "s"}, {2, ""}}}, .pending = "to"},
    {.n = 44, .list = " miin ", .look = {{{3, "a"}}}, .pending = "to", .plural = 1},
    {.n = 44, .list = " miin ", .look = {{{4, "a"}}}, .pending = "to", .verb_form = 3},
};
// clang-format on

}  // namespace

// The table is tried in order, so a later row with a longer ending can depend on an earlier,
// shorter one missing. "antaisin" ends in "-isin" and first goes through the three rows of rule 4;
// only when they all fail does rule 5 cut 4 letters, add "a" and find "antaa" with "i would".
// Rules 25 and 26 have no rows of their own: they run inside row 24, under its condition that an
// output stands before the word.
Flow Stage4_Pasts_Conditionals_Plural_Genitives(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
