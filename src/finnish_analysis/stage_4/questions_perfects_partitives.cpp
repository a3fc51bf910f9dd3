// Stage 4: questions in -ko, perfect participles, partitive and plural endings (46 rules).
#include "finnish_analysis/stage_4/stage_4.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " seeko ", .look = {{{5, "a"}}}, .then = [](Engine& E) { DO(E.Held_Question_Verb = slot(E)); DO(slot(E) = "does"); return Flow::Finished; }},
    {.n = 2, .list = " kiko kik\xF6 ", .look = {{{4, "hda"}}}, .then = [](Engine& E) { DO(E.Held_Question_Verb = slot(E)); DO(slot(E) = "did"); return Flow::Finished; }},
    {.n = 3, .list = " unut ynyt ", .look = {{{3, "a"}}}, .verb_form = 2},
    {.n = 4, .list = " tiin ", .look = {{{4, "a"}, {4, "da"}, {6, "aa"}}}, .guard = Guard::Verb, .pending = "was", .verb_form = 2},
    {.n = 5, .list = " stikin ", .look = {{{3, ""}}}, .pending = "also"},
    {.n = 6, .list = " na n\xE4 ", .look = {{{2, ""}}}, .guard = Guard::Class_5, .pending = "as"},
    {.n = 7, .list = " ttaan tt\xE4\xE4n ", .look = {{{5, "s"}, {5, ""}}}, .pending = Possessor},
    {.n = 8, .list = " nineet ", .look = {{{5, "ata"}}}, .verb_form = 2},
    {.n = 9, .list = " ninut ninyt ", .look = {{{4, "ata"}}}, .verb_form = 2},
    {.n = 10, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         // The previous token must equal its own headword, so it stands there uninflected, and a
         // headword in "inen" rules the row out. The token two places on must not be empty. The
         // look-up then swaps the last letter for "ta": "avaa" loses one letter and is tried as
         // "avata".
         return E.code_tail("01") && Right_View(E.Previous_Headword, 4) != "inen" &&
                previous_word(E) == E.Previous_Headword && !word_at(E, 2).empty();
     },
     .look = {{{1, "ta"}}}},
    // After "many", "several" or "few".
    {.n = 11, .list = "a\xE4", .match = Match::Part, .k = 1,
     .when = [](Engine& E) {
         // The spaces round the slot's text make this a whole-word test: "man" is not found inside
         // "many", and an empty slot gives two spaces, which the list does not contain. LCase lets
         // a capitalised "Many" count too.
         return E.code_tail("01") && InStr(" many several few ", " " + LCase(slot_before(E, 1)) + " ") > 0;
     },
     .look = {{{1, ""}}}, .plural = 1},
    {.n = 12, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2, .when = [](Engine& E) { return E.Source_Index > 2; }, .look = {{{1, ""}}}, .plural = 1},
    {.n = 13, .list = " piin ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 14, .list = " ui yi ", .look = {{{1, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 15, .list = " viin ", .look = {{{3, "a"}}}, .pending = "to", .plural = 1},
    {.n = 16, .list = " don d\xF6n ", .look = {{{3, "to"}}}, .genitive = true},
    {.n = 17, .list = " ltu lty ", .look = {{{2, "la"}}}, .verb_form = 2},
    {.n = 18, .list = " ret ", .look = {{{2, "i"}}}, .plural = 1},
    {.n = 19, .list = " kit ", .look = {{{2, "ki"}}}, .plural = 1},
    {.n = 20, .list = " stani st\xE4ni stasi st\xE4si ", .look = {{{2, "ta"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 20, .list = " stani st\xE4ni stasi st\xE4si ", .look = {{{5, ""}}},
     .then = [](Engine& E) {
         // The row's list holds endings in "ni" and "si" alone, so whatever is not "ni" is the
         // second person. "talostani" (9 letters) loses 5 and is looked up as "talo" with "from
         // my"; "talostasi" gives the same noun with "from your".
         E.Pending_Word = ends_with(E.Current_Word, "ni") ? "from my" : "from your";
         return Flow::Finished;
     }},
    {.n = 20, .list = " stani st\xE4ni stasi st\xE4si ", .look = {{{2, "a"}}}, .verb_form = 1},
    {.n = 21, .list = " han h\xE4n ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 21, .list = " han h\xE4n ", .look = {{{3, ""}}}},
    {.n = 22, .list = " ttamme tt\xE4mme ", .look = {{{6, ""}}}, .pending = "our"},
    {.n = 23, .list = " ja j\xE4 ", .look = {{{2, ""}}}, .plural = 1},
    {.n = 24, .list = " iita iit\xE4 ", .look = {{{3, "s"}}}},
    {.n = 25, .list = " lien ", .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 26, .list = " toja t\xF6j\xE4 ", .look = {{{2, ""}}}, .plural = 1},
    {.n = 27, .list = " nia ni\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 28, .list = " oivat \xF6iv\xE4t ", .match = Match::Part, .look = {{{4, "a"}}}, .verb_form = 1},
    {.n = 29, .list = " televat telev\xE4t ", .match = Match::Part, .look = {{{7, "ella"}}}},
    {.n = 30, .list = " oivat \xF6iv\xE4t ", .match = Match::Part, .look = {{{5, "ata"}}}, .verb_form = 1},
    {.n = 31, .list = " vat v\xE4t ", .match = Match::Part, .when = [](Engine& E) { return all(E.Source_Index > 4, word_at(E, -4) == "ja"); }, .look = {{{4, "ta"}}}},
    {.n = 32, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         // Agreement with the word before: if its headword is "iso" and the token itself reads
         // "isoa", it is a partitive, and "kalaa" after it is taken as one too, looked up as
         // "kala". The code tail "01" is needed whichever of the three alternatives holds.
         const Text before = word_at(E, -2);
         return E.code_tail("01") && (flag_before(E, 1) > 0 || before == E.Previous_Headword + "a" ||
                                      before == E.Previous_Headword + "\xE4");
     },
     .look = {{{1, ""}}}},
    {.n = 33, .list = " eista eist\xE4 ", .when = [](Engine& E) { return all(E.Output_Index > 1, flag_before(E, 1) > 0); }, .look = {{{3, "nen"}}}},
    // After a verb, a participle, a genitive or an adjective; else after
    // a number, as a plural.
    {.n = 34, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2, .when = [](Engine& E) { return E.Output_Index > 1; },
     .then = [](Engine& E) {
         // The last of these tests looks forward, not back: it takes the final three letters of
         // the token two places on and asks whether they are "vat" or "vät". Nothing matches for
         // an empty token, as the list has no double space.
         const bool after = E.code_tail("03") || E.code_tail("0509") || ends_with(slot_before(E, 1), " been") ||
                            E.Unknown_Word_Pass > 0 || flag_before(E, 1) > 0 || E.Previous_Word_Class == 5 ||
                            InStr(" vat v\xE4t ", " " + Right(word_at(E, 2), 3) + " ") > 0;
         // A code tail of "01" blocks this reading even when "after" holds. Look stands last in
         // both conditions because a hit changes the engine's state, so it must not run before the
         // cheap tests have passed.
         if (after && !E.code_tail("01") && Look(E, 1, "")) return Flow::Finished;
         if ((mark_before(E, 1) == "Nu" || in_list(slot_before(E, 1), E.Number_Words)) && Look(E, 1, "")) {
             E.Plural_Flag = 1;
             return Flow::Finished;
         }
         // No Withdraw is needed here: a hit in either look-up above has already returned.
         return Flow::Go_On;
     }},
    // "is" one or three slots back becomes "must".
    {.n = 35, .list = " iva iv\xE4 ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4  ", .when = [](Engine& E) { return E.Output_Index > 2; },
     .then = [](Engine& E) {
         // 0 means that no "is" was seen. The second test overrides the first: with Output_Index
         // 5, "is" in slot 4 gives 4, "is" in slot 2 gives 2, and "is" in both gives 2.
         long p = 0;
         if (LCase(slot_before(E, 1)) == "is") p = E.Output_Index - 1;
         if (LCase(slot_before(E, 3)) == "is") p = E.Output_Index - 3;
         // With no "is" the look-up is not even tried, and "is" becomes "must" only after a hit,
         // so a word that is not found leaves the earlier slot as it was.
         if (p <= 0 || !Look(E, 2, "a")) return Flow::Go_On;
         DO(E.slot(p) = "must");
         E.Word_Class = 9;
         return Flow::Finished;
     }},
    {.n = 36, .list = " via vi\xE4 ", .look = {{{1, ""}}}},
    {.n = 36, .list = " via vi\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 37, .list = " eina ein\xE4 ", .look = {{{4, "i"}}}, .pending = "as"},
    {.n = 38, .list = " jattu j\xE4tty ", .look = {{{3, "ta"}}}, .verb_form = 3},
    {.n = 39, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return E.Output_Index > 1; },
     .then = [](Engine& E) {
         const bool after = mark_before(E, 1) == "Nu" || in_list(slot_before(E, 1), E.Number_Words) ||
                            E.code_tail("05") || E.code_tail("03") || E.Previous_Pending_Word == "would" ||
                            E.code_tail("95");
         // First reading: a partitive, with one letter cut. A verb (class 3) found this way is
         // refused and withdrawn, so that the second reading below does not start on top of its
         // result.
         if (after && Look(E, 1, "")) {
             if (E.Word_Class != 3) return Flow::Finished;
             Withdraw(E);
         }
         // Second reading: a verb in -ata, so "maalaa" becomes "maala" and then "maalata". It
         // needs a previous slot without the genitive flag and a further word in the sentence that
         // does not end in "mmin".
         if (all(flag_before(E, 1) == 0, E.Source_Index + 2 < E.Source_Count, Right_View(word_at(E, 2), 4) != "mmin") &&
             Look(E, 1, "ta")) {
             // The reverse of the first reading: here a verb is kept and any other class is
             // withdrawn. Plural_Flag therefore goes with a verb in this branch, not with a noun.
             if (E.Word_Class == 3) {
                 E.Plural_Flag = 1;
                 return Flow::Finished;
             }
             Withdraw(E);
         }
         return Flow::Go_On;
     }},
    // After a plural or "kaikki" (a word outside the sentence is empty).
    // At the first word there is no word before it to read: the test holds.
    {.n = 40, .list = " stivat stiv\xE4t ",
     .when = [](Engine& E) {
         // The leading "03" test applies to all three alternatives, not just to the first. A hit
         // turns the ending into "aa": "nostivat" (8 letters) loses 4 and is looked up as
         // "nostaa".
         return !E.code_tail("03") && (Right_View(E.token(E.Source_Index - 2), 1) == "t" ||
                                       E.Previous_Headword == "kaikki" || Right_View(word_at(E, 2), 1) == "t");
     },
     .look = {{{4, "aa"}}}, .verb_form = 1},
    {.n = 41, .list = " neet seet ", .look = {{{2, ""}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 41, .list = " neet seet ",
     .then = [](Engine& E) {
         // Both look-ups cut "neet" or "seet" and differ in the infinitive ending: "saaneet" is
         // tried as "saada", "sanoneet" as "sanoa". The second is made only when the first misses,
         // and if both miss the next row of rule 41 gets its turn.
         if (!Look_Verb_Series(E, {{4, "da"}}) && !Look(E, 4, "a")) return Flow::Go_On;
         E.Verb_Form_Code = 2;
         return Flow::Finished;
     }},
    {.n = 41, .list = " neet seet ", .look = {{{2, ""}}}, .plural = 1},
    // The perfect: "on" or "are" of the first word coded "95" becomes
    // "has" or "have", "are not" or "don't" before the verb "have not".
    {.n = 41, .list = " neet seet ",
     .then = [](Engine& E) {
         DO(Look_Up_Finnish_Verb(E, 5, 0, ""));
         // The second pair covers stems in -s: "nousseet" (8 letters) loses 4 and becomes
         // "nousta". The slots before are rewritten only past this point, so a miss leaves the
         // sentence unchanged.
         if (!Look_Series(E, {{3, "ua"}, {4, "ta"}})) return Flow::Go_On;
         E.Verb_Form_Code = 2;
         // The position of the code serves directly as the slot number, so Class_Codes and the
         // slots have to stay in step. A result of 0 or less means that no word was coded "95".
         const long p = find_code(E.Class_Codes, "95");
         if (p > 0) {
             DO(if (E.slot(p) == "on") E.slot(p) = "has");
             DO(if (E.slot(p) == "are") E.slot(p) = "have");
         }
         // The bound keeps the index at 1 or more: at Output_Index 3 the slot read is slot 1.
         // "before" is a reference, so the assignments change the sentence itself.
         if (E.Output_Index > 2) {
             Text& before = E.slot(E.Output_Index - 2);
             if (before == "are not") before = "have not";
             if (before == "don't") before = "have not";
         }
         return Flow::Finished;
     }},
    {.n = 42, .list = " aan \xE4\xE4n ", .when = [](Engine& E) { return E.Unknown_Word_Pass > 0; }, .look = {{{2, ""}}},
     .pending = "to"},

    {.n = 43, .list = " sen sin ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 44, .list = " tin ", .look = {{{2, "ti"}}}, .genitive = true},
    {.n = 44, .list = " tin ", .look = {{{2, "taa"}}}, .guard = Guard::Verb, .pending = "I", .verb_form = 1},
    {.n = 45, .list = " temme ", .look = {{{5, "s"}}}, .pending = "our"},
    {.n = 46, .list = " pin ", .look = {{{2, "pi"}}}, .genitive = true},
};
// clang-format on

}  // namespace

// The table's order is part of the rules. Rows that share a number are successive attempts at one
// ending, usually from the stricter to the looser: rule 20 tries a verb in -ta under a guard, then
// the possessive "from my" or "from your", then a verb form without a guard. Moving a row changes
// which reading wins.
Flow Stage4_Questions_Perfects_Partitives(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
