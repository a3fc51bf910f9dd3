// Stage 3: infinitive, past, conditional, question and -kin endings (46 rules).
#include "finnish_analysis/stage_3/stage_3.h"

#include "finnish_analysis/case_endings/case_endings.h"
#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

// The condition of the rule for -si: true lets it treat the word as a past. Words that do not end
// in -stasi or -stäsi pass at once; for the others the answer comes from a trial look-up of the
// infinitive, which must leave nothing behind.
bool Past_Si_Of_Verb(Engine& E) {
    const Text word = E.Current_Word;
    if (!ends_one_of(word, " stasi st\xE4si ")) return true;
    // "si" is replaced by "t" and the vowel before it. In "vastasi", seven letters long, the fifth
    // is "a", so "vasta" becomes "vastata", a verb. "avustasi" gives "avustata" in the same way,
    // which is none. Taking the vowel from the word itself gives the right one for words with \xE4
    // too.
    E.Current_Word = Left(word, Len(word) - 2) + "t" + Mid(word, Len(word) - 2, 1);
    // Nothing is cut or added here: the candidate already stands in Current_Word. The real word is
    // put back straight after, because the rule and those after it work on it.
    Look(E, 0, "");
    E.Current_Word = word;
    // The answer has to be read before Withdraw, which takes the trial hit back. Found but not as
    // a verb counts as no, and so does not found.
    const bool verb = E.Found_Flag > 0 && E.Word_Class == 3;
    Withdraw(E);
    return verb;
}

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " ttamasta tt\xE4m\xE4st\xE4 ", .look = {{{5, "a"}}}, .then = [](Engine& E) { E.Pending_Word = "from"; E.Ing_Form_Flag = 1; return Flow::Finished; }},
    {.n = 2, .list = " eista eist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 3, .list = " pit ", .look = {{{2, "pi"}}}, .plural = 1},
    {.n = 4, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2, .when = [](Engine& E) { return all(E.code_tail("01"), !E.Previous_Pending_Word.empty()); }, .look = {{{1, ""}}}, .plural = 1},
    {.n = 5, .list = "", .match = Match::Always, .then_run = [](Engine& E, Stage_Run& S) { S.Restore(E); return Flow::Go_On; }},
    {.n = 6, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // After a genitive or a pending word the form in -vat is taken as a participle in the
         // plural, not as a finite verb, so just the "t" comes off: "vastaavat" becomes
         // "vastaava". Either sign is enough, but the code tail must hold as well.
         return E.code_tail("01") && (flag_before(E, 1) > 0 || !E.Previous_Pending_Word.empty());
     },
     .look = {{{1, ""}}}, .plural = 1},
    {.n = 7, .list = " oen \xF6" "en ", .match = Match::Part, .look = {{{2, "a"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Ing_Form_Flag = 1; DO(Make_Ing_Form(E)); E.Ing_Form_Flag = 0; DO(slot(E) = "by " + slot(E)); return Flow::Finished; }},
    {.n = 8, .list = " lun lyn ", .match = Match::Part, .look = {{{2, "a"}}}, .verb_form = 3, .genitive = true},
    {.n = 9, .list = " via vi\xE4 ", .match = Match::Part, .look = {{{1, ""}}}, .plural = 1},
    {.n = 10, .list = " sethan seth\xE4n ", .match = Match::Part, .look = {{{6, "nen"}}}, .plural = 1},
    {.n = 11, .list = " ven ", .match = Match::Part, .look = {{{2, "a"}}}, .genitive = true},
    {.n = 12, .list = " nettuun nettyyn ", .match = Match::Part, .look = {{{7, "ta"}, {7, "taa"}}}, .pending = "to", .verb_form = 3},
    // After a number written in digits.
    {.n = 13, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) { return E.Source_Index > 2 && Val(word_at(E, -2)) > 0; }, .look = {{{1, ""}}}, .plural = 1},
    // An elative with "-si" ("avustasi" of "apu") is no past: a past in
    // -stasi is that of a verb in -stata ("vastasi"), and a verb in -staa
    // makes its past in -sti.
    {.n = 14, .list = " si ", .when = Past_Si_Of_Verb, .look = {{{2, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 15, .list = " aisi \xE4isi ", .look = {{{3, "ta"}, {4, "ta"}}}, .pending = "would"},
    {.n = 16, .list = " vatkin v\xE4tkin ", .look = {{{6, ""}, {6, "a"}}}, .guard = Guard::Verb, .pending = "also"},
    {.n = 17, .list = " tkin ", .look = {{{4, "a"}, {4, ""}}}, .guard = Guard::Verb, .pending = "you",
     .other = [](Engine& E) {
         // The way for a hit that fails the verb guard. "sanotkin" is found as the verb "sanoa",
         // and its -t means "you"; "talotkin" is found as the noun "talo", where the same -t is
         // the plural, so the flag is set and "also" stands for -kin.
         E.Plural_Flag = 1;
         E.Pending_Word = "also";
         return Flow::Finished;
     }},
    {.n = 18, .list = " nivat niv\xE4t ", .look = {{{4, "na"}}}},
    {.n = 19, .list = " avaa \xE4v\xE4\xE4 ", .look = {{{1, ""}}}},
    {.n = 19, .list = " avaa \xE4v\xE4\xE4 ", .look = {{{3, "a"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Ing_Form_Flag = 1; DO(Make_Ing_Form(E)); E.Ing_Form_Flag = 1; E.Word_Class = 5; return Flow::Finished; }},
    {.n = 20, .list = " aamien \xE4\xE4mien ", .look = {{{5, "ta"}}}, .guard = Guard::Verb, .verb_form = 2, .suffix = " by"},
    {.n = 21, .list = " siko sik\xF6 liko lik\xF6 ", .look = {{{4, "ata"}, {4, "ta"}, {2, "a"}}}, .guard = Guard::Verb, .then = [](Engine& E) { DO(E.Held_Verb = slot(E)); DO(slot(E) = "did"); return Flow::Finished; }},
    {.n = 22, .list = " oi \xF6i ", .look = {{{0, "da"}, {1, "a"}}}, .verb_form = 1},
    {.n = 23, .list = " tujen tyjen ", .look = {{{4, "aa"}, {5, "a"}}}, .guard = Guard::Verb, .then = [](Engine& E) { Verb_Form(E, 3); E.Word_Class = 5; DO(E.flag(E.Output_Index) = 1); return Flow::Finished; }},
    {.n = 24, .list = " neena neen\xE4 ", .look = {{{5, "a"}, {6, "ttaa"}}},
     .then = [](Engine& E) {
         E.Pending_Word = "as";
         // The verb's English may start with "be ", which does not fit after "as". The test takes
         // three characters with the space, so a verb such as "begin" is left alone.
         if (Left(slot(E), 3) == "be ") DO(slot(E) = word_forms::Replace_Words(slot(E), "be ", ""));
         // With the code at 0 no further verb form is asked for: what is left in the slot stands
         // as it is.
         E.Verb_Form_Code = 0;
         return Flow::Finished;
     }},

    {.n = 25, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return all(E.Output_Index > 1, capitalised(word_at(E, 0))); }, .look = {{{1, ""}}}},
    {.n = 26, .list = "ttuun ttyyn ", .match = Match::Part, .look = {{{3, "aa"}}}, .pending = "to", .verb_form = 3},
    {.n = 27, .list = " nnit ", .look = {{{3, "ti"}}}, .plural = 1},
    {.n = 28, .list = " tse ", .look = {{{2, "a"}}}},
    {.n = 29, .list = " se ", .look = {{{1, "ta"}}}},
    {.n = 30, .list = " htu hty ", .look = {{{2, "da"}}}, .verb_form = 2},
    {.n = 31, .list = " du dy ", .look = {{{2, "ttaa"}}}, .verb_form = 3},
    {.n = 32, .list = " di du dy hu hy nu ny ", .look = {{{2, "tea"}, {0, "a"}, {2, "tua"}, {2, "ta"}, {2, "tia"}}}, .guard = Guard::Verb},
    {.n = 33, .list = " iiku iiky ", .look = {{{1, "kua"}, {1, "ky\xE4"}}}},
    {.n = 34, .list = " neisiin ", .look = {{{7, "a"}}}, .pending = "to", .verb_form = 3},
    {.n = 35, .list = " uko yk\xF6 ", .look = {{{3, "a"}}}, .then = [](Engine& E) { DO(E.Held_Verb = slot(E)); DO(slot(E) = "does"); E.Word_Class = 3; return Flow::Finished; }},
    {.n = 36, .list = " iko ik\xF6 ", .look = {{{3, "a"}}}, .then = [](Engine& E) { DO(E.Held_Verb = slot(E)); DO(slot(E) = "did"); E.Word_Class = 3; return Flow::Finished; }},
    {.n = 37, .list = " adu \xE4" "dy ", .look = {{{2, "tua"}, {2, "ty\xE4"}}}},
    {.n = 38, .list = " televat telev\xE4t ", .look = {{{7, "ella"}}}},
    {.n = 39, .list = " aki \xE4ki ", .look = {{{2, "hda"}}}, .verb_form = 1},
    {.n = 40, .list = " ene ", .look = {{{1, "taa"}, {1, "n\xE4"}}}},
    {.n = 41, .list = " esta est\xE4 ", .look = {{{0, "a"}}}},
    {.n = 42, .list = " isivat isiv\xE4t ", .look = {{{6, "a"}}}, .pending = "would"},
    {.n = 43, .list = " telisivat telisiv\xE4t ", .look = {{{9, "ella"}}}, .pending = "would"},
    {.n = 44, .list = " aisina \xE4isin\xE4 ", .look = {{{4, "nen"}}}, .pending = "as", .plural = 1},
    {.n = 45, .list = " toman t\xF6m\xE4n ", .look = {{{3, "n"}, {5, "on"}}}, .genitive = true},
    {.n = 46, .list = " vet ", .look = {{{2, "i"}}}, .plural = 1},
};
// clang-format on

}  // namespace

// Runs the table from the top; longer endings have to come before the shorter ones they contain.
// "ostavatkin" meets the rule for -vatkin first, which cuts six letters and reaches "osta" and
// "ostaa"; the rule for -tkin after it would cut four and look up "ostava". The restore near the
// top puts the saved word back for the rows below it, and since no row here saves, that copy has
// to exist before the run.
Flow Stage3_Past_Conditional_Kin(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
