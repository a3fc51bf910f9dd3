// Stage 4: conditional, superlative and possessive-suffix endings (42 rules).
#include "finnish_analysis/stage_4/stage_4.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {


// Rule 22, after a noun: an adjective in -va/-vä with its "t" cut; before
// a plural or after "ja", the word without -vat as a past or a present stem
// (the cut stays for the rules up to 37).
Flow Plural_Verb_After_Noun(Engine& E) {
    // Words stand two indexes apart, so -4 is the word before the previous one, as in "ja" +
    // subject + verb. The index test keeps that read from going before the first word.
    const long conjunction = E.Source_Index > 4 && word_at(E, -4) == "ja" ? 1 : 0;
    // "puhuvat" less its "t" is "puhuva", which counts only as an adjective (class 5). Any other
    // hit is withdrawn so that it does not stand as the result. After a plural this reading is
    // skipped, since the word is then more likely the verb of that plural.
    if (E.Previous_Plural_Flag == 0 && Look(E, 1, "")) {
        if (E.Word_Class == 5) return Flow::Finished;
        Withdraw(E);
    }
    // Without a next word in -t or a "ja" the rule gives up here, before the cut, and the rules
    // below still see the whole word.
    if (!(Right_View(word_at(E, 2), 1) == "t" || conjunction == 1)) return Flow::Go_On;
    // The cut leaves the verb stem: "puhuvat" becomes "puhu", and the series below finds it as
    // "puhua". As w refers to the current word, the tests below read the cut stem.
    DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 3));
    const Text& w = E.Current_Word;
    Look_Series(E, {{0, ""}, {0, "a"}});
    // From here on each try runs only if nothing has been found, so the first hit wins. An -oi
    // stem is a past: "sanoivat" is cut to "sanoi" and looked up as "sanoa", with form code 1 for
    // the past.
    if (E.Found_Flag <= 0 && ends_with(w, "oi") && Look(E, 1, "a")) {
        E.Verb_Form_Code = 1;
        return Flow::Finished;
    }
    // The past in -si of a verb in -taa: "huusivat" gives "huusi", then "huutaa".
    if (E.Found_Flag <= 0 && ends_with(w, "si") && Look(E, 2, "taa")) {
        E.Verb_Form_Code = 1;
        return Flow::Finished;
    }
    // The past of a verb in -rra: "surivat" gives "suri", then "surra".
    if (E.Found_Flag <= 0 && ends_with(w, "ri") && Look(E, 1, "ra")) {
        E.Verb_Form_Code = 1;
        return Flow::Finished;
    }
    // Present stems of contracted verbs, so no form code is set: "haluavat" gives "halua" and then
    // "haluta", while "hakkaavat" gives "hakkaa" and then "hakata".
    if (E.Found_Flag <= 0) Look_Series(E, {{1, "ta"}, {3, "ata"}});
    if (E.Found_Flag <= 0 && ends_with(w, "ni") && Look(E, 1, "taa")) E.Verb_Form_Code = 1;
    if (E.Found_Flag > 0) return Flow::Finished;
    // The cut word in -si as a past.
    if (tail_in(E, 2, " si ") && Look(E, 2, "a")) return Verb_Hit_Stops(E);
    return Flow::Go_On;
}

// Rule 37: a possessive suffix of the first or second person after a case
// ending; before "on", "oli" or "ei ole" (used up) "has", "had" or "hasn't".
Flow Possessive_After_Case(Engine& E, Stage_Run& S) {
    // The suffix covers the case ending, so it has to come off first: "talossani" becomes
    // "talossa".
    DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 2));
    // The three letters left at the end must be a listed case ending. On this exit and the next
    // the word stays cut, and rule 38 puts it back.
    if (InStr(E.Case_Ending_Columns, " " + Right(E.Current_Word, 3) + " ") == 0) return Flow::Go_On;
    DO(Translate_Case_Ending(E, 0, ""));
    if (E.Found_Flag <= 0) return Flow::Go_On;
    // The current word has lost its suffix by now, so the person is read from the saved word.
    const Text possessive = ends_with(S.Saved_Word, "ni") ? "my" : "your";
    const Text next = word_at(E, 2);
    // The past "oli" is the owner's "had" as well ("Yst\xE4v\xE4ll\xE4ni oli auto").
    if (E.Pending_Word == "on" && (next == "ei ole" || next == "on" || next == "oli")) {
        // Finnish puts the owner in the "on" case with a form of "to be", where English uses "to
        // have". For "ystävälläni oli auto" the slot gains " had", and the pending "on" gives way
        // to "my", leading to "my friend had".
        DO(slot(E) += next == "on" ? " has" : next == "oli" ? " had" : " hasn't");
        E.Pending_Word = possessive;
        // One step of two passes over the verb, which would otherwise be translated a second time.
        // "ei ole" is a single token, so the same step covers it.
        E.Source_Index += 2;
        return Flow::Finished;
    }
    // With no such verb after it the preposition stays, and the possessive follows it: "in"
    // becomes "in my".
    E.Pending_Word = E.Pending_Word + " " + possessive;
    return Flow::Finished;
}

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " telisit ", .look = {{{7, "ella"}}}, .guard = Guard::Verb, .pending = "you would"},
    {.n = 2, .list = " telisin ", .look = {{{7, "ella"}}}, .guard = Guard::Verb, .pending = "i would"},
    {.n = 3, .list = " vinta vint\xE4 ", .look = {{{4, "a"}}}, .pending = "most"},
    {.n = 4, .list = " vin vin ", .look = {{{2, "a"}}}, .pending = "most"},
    {.n = 5, .list = " llaan ll\xE4\xE4n ", .look = {{{2, ""}}}, .guard = Guard::Verb, .pending = "is", .verb_form = 2},
    {.n = 6, .list = " jan j\xE4n ", .look = {{{3, "ika"}}}, .genitive = true},
    {.n = 7, .list = " ksiinsa ksiins\xE4 ", .look = {{{7, "s"}}}, .pending = "to their", .plural = 1},
    {.n = 8, .list = " aise \xE4ise ", .look = {{{1, "ta"}}}, .genitive = true},
    {.n = 9, .list = " jien ", .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 10, .list = " damme d\xE4mme ", .look = {{{5, "taa"}}}, .pending = "we"},
    {.n = 11, .list = " ksiin ", .look = {{{5, "s"}}}, .pending = "to", .plural = 1},
    {.n = 12, .list = " via vi\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 13, .list = " ria ri\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 14, .list = " rra rr\xE4 ", .look = {{{2, "taa"}}}, .plural = 1},
    {.n = 15, .list = " set ", .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 16, .list = " oituja \xF6ityj\xE4 ", .look = {{{4, "da"}}}, .verb_form = 3},
    {.n = 17, .list = " oitu \xF6ity ", .look = {{{2, "da"}}}, .verb_form = 3},
    {.n = 18, .list = " sy su so ", .look = {{{0, "a"}}}, .guard = Guard::Verb},
    // After a subject pronoun or a noun: a verb in -aa/-ää.
    {.n = 19, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         long pronoun = 0;
         // Either sign of a subject will do: a code ending in "01", or "he", "she" or "it" in the
         // slot before. The spaces round the slot's text keep part of a word from matching.
         if (E.code_tail("01")) pronoun = 1;
         if (E.Output_Index > 1 && InStr(" he she it ", " " + slot_before(E, 1) + " ") > 0) pronoun = 1;
         // The previous word must equal its own headword, that is, stand in its basic form as a
         // subject does. "talo" passes, while "talossa" with the headword "talo" does not.
         return pronoun > 0 && previous_word(E) == E.Previous_Headword;
     },
     .then = [](Engine& E) {
         // The doubled k has to be undone first: "hakkaa" is looked up as "hakata". The general
         // pattern, which turns "pelaa" into "pelata", would make "hakkata" of it, so it comes
         // second.
         if (ends_with(E.Current_Word, "kaa")) Look(E, 3, "ata");
         if (E.Found_Flag <= 0) Look(E, 1, "ta");
         return Verb_Hit_Stops(E);
     }},
    {.n = 20, .list = "a\xE4", .match = Match::Part, .k = 1, .look = {{{1, ""}}}, .guard = Guard::Below_3},
    {.n = 21, .list = " oivat \xF6iv\xE4t ", .look = {{{5, "aa"}}}, .verb_form = 1},
    {.n = 22, .list = " vat v\xE4t ", .match = Match::Part, .k = 3, .when = [](Engine& E) { return E.code_tail("01"); },
     .then = [](Engine& E) { return Plural_Verb_After_Noun(E); }},
    {.n = 23, .list = " si ", .when = [](Engine& E) { return all(E.code_tail("01"), Right_View(E.Current_Word, 3) != "ksi", flag_before(E, 1) == 0); }, .look = {{{2, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 24, .list = " sinkin ", .look = {{{6, "nen"}}}, .pending = "also", .plural = 1},
    {.n = 25, .list = " ksethan kseth\xE4n ", .look = {{{7, "s"}}}, .plural = 1},
    {.n = 26, .list = " kathan k\xE4th\xE4n ", .look = {{{5, "ka"}}}, .plural = 1},
    {.n = 27, .list = " keitaan keit\xE4\xE4n ", .look = {{{7, "e"}}}, .pending = Possessor, .plural = 1},
    {.n = 28, .list = " paavatko p\xE4\xE4v\xE4tk\xF6 ", .look = {{{8, "vata"}}}, .then = [](Engine& E) { DO(slot(E) = "does"); E.Held_Verb = "meet"; return Flow::Finished; }},
    {.n = 29, .list = " lia li\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 30, .list = " jaat j\xE4\xE4t ", .look = {{{2, "s"}}}, .plural = 1},
    {.n = 31, .list = " jat j\xE4t ", .look = {{{3, "ika"}}}, .plural = 1},
    {.n = 32, .list = " teni ", .look = {{{4, "s"}}}, .pending = "my"},
    {.n = 33, .list = " tesi ", .look = {{{4, "s"}}}, .pending = "your"},
    {.n = 34, .list = " temme ", .look = {{{5, "s"}}}, .pending = "our"},
    {.n = 35, .list = " lainen l\xE4inen ", .look = {{{4, ""}}}, .guard = Guard::Below_3, .suffix = " resident"},
    {.n = 36, .list = " llaan ll\xE4\xE4n ", .look = {{{2, ""}}}, .guard = Guard::Verb, .pending = "is being", .verb_form = 2},
    {.n = 37, .list = " si ni ", .then_run = [](Engine& E, Stage_Run& S) { return Possessive_After_Case(E, S); }},
    {.n = 38, .list = "", .match = Match::Always,
     .then_run = [](Engine& E, Stage_Run& S) {
         // This undoes the cuts that rules 22 and 37 may have left, and rules 39 to 42 then match
         // the word as it was saved. It makes no look-up and passes control on.
         S.Restore(E);
         return Flow::Go_On;
     }},
    {.n = 39, .list = " si ",
     .when = [](Engine& E) {
         const Text before = previous_word(E);
         // An ending in -ksi is a case ending of nouns and adjectives, not a past, so it is kept
         // out. The word before must be in its basic form or have gone into its slot unchanged.
         // "halusi" is then looked up as "haluta" and taken as a past.
         return all(E.Previous_Word_Class != 95, E.Output_Index > 0, Right_View(E.Current_Word, 3) != "ksi") &&
                (before == E.Previous_Headword || before == LCase(slot_before(E, 1)));
     },
     .look = {{{2, "ta"}, {2, "da"}}}, .guard = Guard::Verb, .verb_form = 1},

    // The partitive singular of a noun in -i ("j\xE4rve\xE4", "lehte\xE4",
    // "ovea"): one lake, newspaper, door; the plural is "j\xE4rvi\xE4".
    {.n = 40, .list = " ea e\xE4 ", .look = {{{2, "i"}}}},
    {.n = 41, .list = " nsa ns\xE4 ", .look = {{{4, "s"}}}, .guard = Guard::Below_3, .pending = Possessor},
    {.n = 41, .list = " nsa ns\xE4 ", .look = {{{2, ""}}}},
    {.n = 41, .list = " nsa ns\xE4 ", .look = {{{3, ""}}}, .guard = Guard::Below_3, .pending = Possessor},
    {.n = 42, .list = " tti ", .look = {{{0, "a"}, {1, "aa"}}}, .verb_form = 1},
};
// clang-format on

}  // namespace

// The rows share the current word, so a change made by one reaches those after it until rule 38
// restores it. The order also puts narrow endings before broad ones: "vapauteni" ends in -ni as
// well, but rule 32 tries it as "vapaus" before rule 37 looks for a case ending under the suffix.
Flow Stage4_Conditionals_Superlatives_Possessives(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
