// Stage 4: clitic, negation, passive and infinitive endings (36 rules).
#include "finnish_analysis/stage_4/stage_4.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " taat t\xE4\xE4t ", .look = {{{4, "das"}}}, .plural = 1},
    {.n = 2, .list = " kea ke\xE4 ", .look = {{{2, "i"}}}},
    {.n = 3, .list = " han h\xE4n ", .look = {{{3, "a"}, {4, "taa"}}}, .guard = Guard::Verb},
    {.n = 3, .list = " han h\xE4n ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 4, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         // The index test comes first because slot_before(E, 1) needs a filled slot to read. After
         // an infinitive such as "to be ..." or a slot with its flag set, a word in -aa loses one
         // letter: "kalaa" is looked up as "kala".
         return E.Output_Index > 1 && (begins_with(slot_before(E, 1), "to be ") || flag_before(E, 1) > 0);
     },
     .look = {{{1, ""}}}},
    {.n = 5, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         // A code ending in "95" rules the row out whatever else holds. Otherwise one of three
         // signs is enough: a code ending in "01", the first word of the source (words stand two
         // indexes apart, so below 3 means index 1), or a capitalised next word.
         return !E.code_tail("95") &&
                (E.code_tail("01") || E.Source_Index < 3 || capitalised(word_at(E, 2)));
     },
     .look = {{{1, "ta"}}}, .plural = 1},
    // The negated passive after a slot holding " not": the negation moves
    // before the verb, as "is not" or "are not".
    {.n = 6, .list = " teta tet\xE4 luta lyt\xE4 ",
     .when = [](Engine& E) {
         // The negation may close the slot or stand inside it, and the two cases part in the
         // action below. A slot that merely starts with "not" does not pass, since both tests want
         // a space before it.
         const Text before = slot_before(E, 1);
         return E.Output_Index > 2 && (ends_with(before, " not") || InStr(before, " not ") > 0);
     },
     .look = {{{3, "taa"}, {3, "aa"}, {3, "a"}, {2, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // The condition read this slot as one back; now that the verb has a slot of its own it is
         // two back. With " not " inside the slot the negation already has words after it, so the
         // verb only takes its form under code 2 and no second "is not" is added. The code is set
         // back to 0 once it has been used.
         if (InStr(slot_before(E, 2), " not ") > 0) {
             E.Verb_Form_Code = 2;
             DO(Make_English_Verb_Form(E));
             E.Word_Class = 8;
             E.Verb_Form_Code = 0;
             return Flow::Finished;
         }
         // Here the slot ends in " not", and the cut of 4 is that word with its space: "the house
         // not" becomes "the house". This must come before "is not" is put in front of the verb,
         // or the sentence would carry the negation twice.
         DO(Text& before = E.slot(E.Output_Index - 2); before = Left(before, Len(before) - 4));
         Verb_Form(E, 2);
         // The number comes from the word before, as the passive verb itself shows none: a plural
         // there gives "are not", anything else "is not".
         DO(slot(E) = (E.Previous_Plural_Flag > 0 ? "are not " : "is not ") + slot(E));
         E.Held_Verb = "";
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    // The negated passive after "are not", "not", "no" or "and not": "is
    // not" before the verb, the negation taken out of the slots before it.
    {.n = 7, .list = " teta tet\xE4 luta lyt\xE4 ",
     .when = [](Engine& E) {
         const Text third = LCase(slot_before(E, 3));
         // The negation can be in four places: the end of the slot before, the held verb, a slot
         // that is just "no", or the slot three back. Output_Index above 3 keeps the farthest of
         // these reads at slot 1 or later.
         return E.Output_Index > 3 && (ends_with(slot_before(E, 1), " are not") || E.Held_Verb == "not" ||
                                       slot_before(E, 1) == "no" || third == "no" || third == "and not");
     },
     .look = {{{3, "taa"}, {3, "aa"}, {3, "a"}, {2, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         const long p = E.Output_Index;
         // The slots tested as one and three back are p - 2 and p - 4 now that the verb is placed.
         // The cut of 8 is " are not" with its leading space, so "they are not" leaves "they".
         DO(if (ends_with(E.slot(p - 2), " are not")) E.slot(p - 2) = Left(E.slot(p - 2), Len(E.slot(p - 2)) - 8));
         DO(if (E.slot(p - 2) == "no") E.slot(p - 2) = "");
         DO(if (E.slot(p - 4) == "no") E.slot(p - 4) = "");
         // Only the negation goes; the "and" must stay to join the clauses.
         DO(if (LCase(E.slot(p - 4)) == "and not") E.slot(p - 4) = "and");
         DO(slot(E) = "is not " + slot(E));
         E.Word_Class = 9;
         // A held "not" is used up by the "is not" above. Left in place, it could still be added
         // to the sentence later.
         E.Held_Verb = "";
         return Flow::Finished;
     }},
    {.n = 8, .list = " dessaan dess\xE4\xE4n ", .look = {{{7, "s"}}}, .pending = "in"},
    {.n = 9, .list = " neensa neens\xE4 ", .look = {{{6, "a"}}}, .guard = Guard::Verb, .pending = "to have", .verb_form = 2},
    {.n = 10, .list = " sta st\xE4 ",
     .when = [](Engine& E) {
         // A following word in -aa or -ää suggests an adjective agreeing with its noun in the
         // partitive. In "punaista kalaa" the first word loses three letters and gains "nen",
         // giving "punainen".
         return all(E.Previous_Word_Class > 2, Ending_Holds(word_at(E, 2), "aa\xE4\xE4", Match::Part, 2));
     },
     .look = {{{3, "nen"}}}},
    {.n = 11, .list = " sta st\xE4 ", .when = [](Engine& E) { return all(E.Output_Index > 1, ends_with(slot_before(E, 1), " not")); }, .look = {{{0, "a"}}}},
    {.n = 12, .list = " eista eist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 13, .list = " jia ji\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 14, .list = " toi t\xF6i ", .look = {{{2, "aa"}}}, .guard = Guard::Verb, .verb_form = 1},
    // Not after a negation verb.
    {.n = 15, .list = " ta t\xE4 ", .when = [](Engine& E) { return !has_code(E, "78"); },
     .look = {{{1, "taa"}, {2, ""}, {2, "s"}, {2, "si"}}}},
    {.n = 16, .list = " -kerroksinen ",
     .then = [](Engine& E) {
         // The ending has 12 characters with its hyphen, and only 11 are cut so that the hyphen
         // stays: "3-kerroksinen" gives "3-floor". No look-up is made.
         Made(E, Left(E.Current_Word, Len(E.Current_Word) - 11) + "floor", 5);
         return Flow::Finished;
     }},
    {.n = 17, .list = " uita yit\xE4 ", .look = {{{3, "u"}, {3, "y"}}}, .plural = 1},
    {.n = 18, .list = " nutta nytt\xE4 ", .look = {{{5, "ta"}, {5, "taa"}}}, .verb_form = 2},
    {.n = 19, .list = " matta m\xE4tt\xE4 ", .look = {{{2, "on"}, {3, "as"}}}},
    {.n = 19, .list = " matta m\xE4tt\xE4 ", .verb_row = 1, .verb_look = {{{5, ""}}},
     .then = [](Engine& E) {
         // The verb is looked up without its five-letter ending, so "puhumatta" is tried as
         // "puhu". English wants an -ing form after "without", which is why the flag and the
         // pending word are set together.
         E.Ing_Form_Flag = 1;
         E.Pending_Word = "without";
         return Flow::Finished;
     }},
    // Whole-word questions placed without a look-up.
    {.n = 20, .list = " haisevatko ", .match = Match::Word,
     .then = [](Engine& E) {
         // An English question splits the verb round its subject, so "does" is placed at once and
         // "smell" is kept in Held_Verb.
         Made(E, "does", 3);
         E.Held_Verb = "smell";
         return Flow::Finished;
     }},
    {.n = 21, .list = " tekeek\xF6 ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "does", 3);
         E.Held_Verb = "make";
         return Flow::Finished;
     }},
    {.n = 22, .list = " llaan ll\xE4\xE4n ", .look = {{{2, ""}}}, .pending = "is", .verb_form = 2},
    {.n = 23, .list = " kasi k\xE4si ", .look = {{{2, "ta"}}}, .verb_form = 1},
    {.n = 24, .list = " n ", .look = {{{1, ""}}}, .guard = Guard::Verb, .pending = "i",
     .other = [](Engine& E) {
         DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 25, .list = " kset ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 26, .list = " maan m\xE4\xE4n ", .look = {{{2, "n"}}}, .pending = "to"},
    {.n = 27, .list = " eaan e\xE4\xE4n ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 27, .list = " eaan e\xE4\xE4n ", .look = {{{4, "i"}}}, .pending = Possessor},
    {.n = 28, .list = " vista vist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 29, .list = " tettavaa tett\xE4v\xE4\xE4 ", .look = {{{7, "ava"}}}},
    {.n = 30, .list = " tellaan tell\xE4\xE4n ", .look = {{{2, ""}}}, .guard = Guard::Verb, .pending = "is", .verb_form = 2},
    {.n = 31, .list = " ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 iva iv\xE4 ava \xE4v\xE4  ",
     .then = [](Engine& E) {
         // The row has no look-ups of its own. Found_Flag tells whether the comparison was
         // recognised, and on a miss the rules below still get the word.
         DO(Translate_Comparison(E));
         return E.Found_Flag > 0 ? Flow::Finished : Flow::Go_On;
     }},
    {.n = 32, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2, .when = [](Engine& E) { return E.code_tail("03"); }, .look = {{{1, ""}}}},
    {.n = 33, .list = " tiko tik\xF6 ", .look = {{{3, "aa"}}}, .then = [](Engine& E) { DO(E.Held_Verb = slot(E)); DO(slot(E) = "did"); E.Word_Class = 8; return Flow::Finished; }},
    {.n = 34, .list = " aansa \xE4\xE4ns\xE4 eensa eens\xE4 iinsa iins\xE4 oonsa \xF6\xF6ns\xE4 uunsa yyns\xE4 ", .look = {{{4, ""}}}, .pending = "to"},
    {.n = 35, .list = " ksiin ", .look = {{{5, "s"}}}, .pending = "for", .plural = 1},
    // The local cases with a possessive suffix, tested on the saved word:
    // "to" for a word found without the suffix, else the case of the word
    // less its suffix (the word put back afterwards).
    {.n = 36, .list = "", .match = Match::Always,
     .when_run = [](Engine&, Stage_Run& S) {
         // The saved word is read because an earlier rule may have changed the current one. All
         // the endings listed have five letters, and the spaces round both sides make the match
         // cover a whole entry: "talossaan" is tested as " ssaan ".
         return InStr(" ltaan lt\xE4\xE4n ssaan ss\xE4\xE4n llaan ll\xE4\xE4n staan st\xE4\xE4n ksiin lleen ",
                      " " + Right(S.Saved_Word, 5) + " ") > 0;
     },
     .then_run = [](Engine& E, Stage_Run& S) {
         // "iltaan" less two letters is "ilta", a plain word, so -an was the case ending itself
         // and "to" is right. A verb found this way (class 3) is withdrawn, and the case ending is
         // tried instead.
         if (Look(E, 2, "")) {
             if (E.Word_Class != 3) {
                 E.Pending_Word = "to";
                 return Flow::Finished;
             }
             Withdraw(E);
         }
         // With the suffix off, the case ending is at the end of the word where it can be read:
         // "talossaan" becomes "talossa".
         DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 2));
         DO(Translate_Case_Ending(E, 0, ""));
         // The word is put back on a hit and on a miss alike, so whatever runs next sees it with
         // its suffix.
         S.Restore(E);
         return E.Found_Flag > 0 ? Flow::Finished : Flow::Go_On;
     }},
};
// clang-format on

}  // namespace

// The rows depend on their order, since their endings overlap. A word in -sta also ends in -ta, so
// rules 10 to 12 must stand before the broader rule 15. Rows that share a number share an ending
// but differ in their look-ups or in what they set.
Flow Stage4_Clitics_Negation_Passives(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
