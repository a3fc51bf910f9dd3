// Stage 2, rules 1 to 17: plural verbs judged by the subject, agents,
// temporal forms and the hand-over of -ko/-kö questions.
#include "finnish_analysis/stage_2/stage_2.h"

namespace kv::analysis {

namespace {

// The plural is judged by the final "t" alone, as in "pojat"; the index test comes first so that
// the first word does not look back.
bool After_Plural_Word(Engine& E) { return E.Output_Index > 1 && last_is(word_at(E, -2), "t"); }

// Sets the possessor for a plural subject, so that a later possessive form which reads
// Possessor_Pronoun can become "their".
Flow Their(Engine& E) {
    E.Possessor_Pronoun = "their";
    return Flow::Finished;
}

// Rules 1 and 2 ask for the plural flag or a listed subject. Rules 3, 6 and 7 try similar look-ups
// with only the "t" of the word before as evidence, so they stand after them. "kirjoittivat" less
// 4 plus "aa" is "kirjoittaa"; "pelaavat" less 4 plus "ta" is "pelata".
const Row Rows_1_To_7[] = {
    {.n = 1, .list = " ivat iv\xE4t ", .when = [](Engine& E) { return E.Previous_Plural_Flag > 0; },
     .look = {{{3, "a"}, {4, "a"}, {4, "aa"}}}, .verb_form = 1},
    {.n = 2, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         return E.Source_Index > 2 && any(all(E.Previous_Plural_Flag > 0, E.Previous_Word_Class < 3),
                                          in_list(previous_word(E), " ihmiset jotka he "));
     },
     .look = {{{4, "ta"}, {3, "a"}}}, .guard = Guard::Verb_Each},
    {.n = 3, .list = " aavat \xE4\xE4v\xE4t ", .when = After_Plural_Word, .look = {{{4, "ta"}}}, .then = Their},
    {.n = 4, .list = " maksi m\xE4ksi miksi ", .look = {{{5, "a"}}},
     .then = [](Engine& E) {
         // The row has no guard, so the class is checked here: only a verb can become "to be ...
         // by", as "puhumaksi" from "puhua" gives "to be spoken by".
         if (E.Word_Class != 3) {
             Withdraw(E);
             return Flow::Go_On;
         }
         // The participle is made first, while the slot holds the verb alone; the next line wraps
         // it in the phrase.
         Verb_Form(E, 2);
         DO(slot(E) = "to be " + slot(E) + " by");
         E.Word_Class = 81;
         return Flow::Finished;
     }},
    {.n = 5, .list = " vansa v\xE4ns\xE4 ", .when = [](Engine& E) { return Len(E.Current_Word) > 7; },
     .look = {{{3, ""}}},
     .then = [](Engine& E) {
         // The length test above keeps out short nouns such as "kuvansa" (7 letters), while
         // "tulevansa" (9) is looked up as "tuleva". A possessor other than these four leaves
         // Pending_Word as it was.
         if (all(E.Word_Class == 5, ends_with(slot(E), "ing"))) {
             const Text& p = E.Possessor_Pronoun;
             if (p == "it") E.Pending_Word = "it will be ";
             else if (p == "his") E.Pending_Word = "he will be ";
             else if (p == "her") E.Pending_Word = "she will be ";
             else if (p == "their") E.Pending_Word = "they will be ";
         } else {
             E.Pending_Word = "to be";
         }
         return Flow::Finished;
     }},
    {.n = 6, .list = " ivat iv\xE4t ", .when = After_Plural_Word, .look = {{{4, "aa"}}}, .verb_form = 1, .then = Their},
    {.n = 7, .list = " evat ev\xE4t avat \xE4v\xE4t ", .when = After_Plural_Word, .look = {{{3, "a"}, {4, "la"}}},
     .then = Their},
};

// Rule 9 restores the strong grade's partner: "asiakkaina" less 5 plus "as" is "asiakas". Rule 16
// must precede rule 17, whose test for "ko" would also take "pannaanko".
const Row Rows_9_To_16[] = {
    {.n = 9, .list = " kaina k\xE4in\xE4 ", .look = {{{5, "as"}}}, .pending = "as", .plural = 1},
    {.n = 10, .list = " laisiin l\xE4isiin ", .look = {{{7, ""}}}, .pending = "to", .plural = 1, .word_class = 1,
     .suffix = " resident"},
    {.n = 11, .list = " du dy ", .look = {{{2, "tua"}, {2, "ty\xE4"}}}},
    {.n = 12, .list = " itta itt\xE4 ", .look = {{{4, ""}}}, .pending = "without"},
    {.n = 13, .list = " misesta misest\xE4 ", .look = {{{5, "nen"}}}, .pending = "from"},
    {.n = 14, .list = " vana v\xE4n\xE4 ", .look = {{{2, ""}}}, .pending = "as"},
    {.n = 15, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return all(last_code(E) == "08", !last_is(next_word(E), "t")); }, .look = {{{1, ""}}},
     .guard = Guard::Class_5},
    {.n = 16, .list = " pannaanko ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "do", 8);
         E.Held_Verb = "put";
         return Flow::Finished;
     }},
};

// Rule 8: the second infinitive with a possessive suffix.
Flow Essaan(Engine& E) {
    if (!ends_one_of(E.Current_Word, " essaan ess\xE4\xE4n ")) return Flow::Go_On;
    if (Look_Series(E, {{6, "a"}, {6, "aa"}})) {
        if (E.Word_Class == 3) {
            Ing_Form(E);
            DO(slot(E) = "when " + slot(E));
            E.Word_Class = 8;
            return Flow::Finished;
        }
    } else {
        // Tried only when both infinitives miss: "puhuessaan" gives "puhua", but "huoneessaan"
        // less 6 is the noun "huone", hence "in his" below.
        Look(E, 6, "");
    }
    if (E.Found_Flag > 0) {
        if (E.Word_Class < 3) {
            E.Pending_Word = "in his";
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

}  // namespace

Flow Stage2_Plural_Verbs_Agents(Engine& E) {
    KV_RUN(Run_Rows(E, Rows_1_To_7));
    // Rule 8.
    KV_RUN(Essaan(E));
    KV_RUN(Run_Rows(E, Rows_9_To_16));
    // Rule 17.
    if (ends_one_of(E.Current_Word, " ko k\xF6 ")) {
        Translate_Ko_Question(E);
        if (E.Found_Flag > 0) return Flow::Finished;
        // A failed question attempt must not leave its pending word to the rules that follow.
        E.Pending_Word.clear();
    }
    return Flow::Go_On;
}

}  // namespace kv::analysis
