// Stage 2, rules 18 to 46: abessives, past questions, passives and
// conditionals.
#include "finnish_analysis/stage_2/stage_2.h"

namespace kv::analysis {

namespace {

// A surname written as it stands (a public person's name that is also a
// Finnish word form).
constexpr const char* Listed_Name = "Niinist\xF6";

// The sentence is a question: its last token is "?".
bool Question_Sentence(const Engine& E) { return Trim(E.Source_Tokens.Get_Or(E.Source_Count, Text())) == "?"; }

// Each look-up pair gives the number of letters to cut from the end of the word and the text to
// add before the dictionary is asked. In rule 19 "naisten" less 4 plus "nen" is "nainen", and
// "kysymysten" less 3 is "kysymys"; in rule 29 "lukisivat" less 6 plus "ea" is "lukea". One cut
// serves the whole list, so an ending of another length needs a row of its own.
const Row Rows_18_To_35[] = {
    {.n = 18, .list = " itta itt\xE4 ", .match = Match::Part, .look = {{{4, "a"}}}, .plural = 1, .prefix = "without "},
    {.n = 19, .list = " sten ", .match = Match::Part, .look = {{{4, "nen"}, {3, ""}}}, .plural = 1, .genitive = true},
    {.n = 20, .list = " mia mi\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 21, .list = " een ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 22, .list = " tuliko ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "does", 8);
         E.Held_Verb = "come";
         return Flow::Finished;
     }},
    {.n = 23, .list = "", .match = Match::Always, .when = [](Engine& E) { return word_at(E, 0) == Listed_Name; },
     .then = [](Engine& E) {
         Made(E, word_at(E, 0), 2);
         return Flow::Finished;
     }},
    {.n = 24, .list = " pasin p\xE4sin pasit p\xE4sit  ", .look = {{{5, "vata"}}},
     .then = [](Engine& E) {
         // The endings of this row finish in "n" or "t", so what does not end in "n" is the second
         // person: "tapasin" is I, "tapasit" is you. Both look up "tavata" (less 5 plus "vata").
         const char* person = last_is(E.Current_Word, "n") ? "I" : "you";
         if (Question_Sentence(E)) {
             DO(slot(E) = Text("did ") + person + " " + slot(E));
             E.Word_Class = 8;
         } else {
             E.Pending_Word = person;
             E.Verb_Form_Code = 1;
         }
         return Flow::Finished;
     }},
    {.n = 25, .list = " pasimme p\xE4simme  ", .look = {{{7, "vata"}}},
     .then = [](Engine& E) {
         if (Question_Sentence(E)) {
             DO(slot(E) = "did we " + slot(E));
             E.Word_Class = 8;
         } else {
             E.Pending_Word = "we";
             E.Verb_Form_Code = 1;
         }
         return Flow::Finished;
     }},
    {.n = 26, .list = " neilla neill\xE4  ", .look = {{{6, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "puhuneilla" is looked up as "puhua". Its participle is made while the word still has
         // the verb class that the guard asked for; only then does class 5 replace it.
         Verb_Form(E, 2);
         E.Word_Class = 5;
         E.Pending_Word = "with";
         return Flow::Finished;
     }},
    {.n = 27, .list = " dotaan d\xF6t\xE4\xE4n  ", .look = {{{6, "toa"}}}, .pending = "is", .verb_form = 2},
    {.n = 28, .list = " taan t\xE4\xE4n  ", .look = {{{4, "s"}, {4, "i"}}},
     .then = [](Engine& E) {
         // The passive of rule 39 has the same endings. "kieltään" less 4 plus "i" is the noun
         // "kieli" and takes the possessor in front; a hit of a class above 2 is withdrawn and the
         // search goes on.
         if (E.Word_Class > 2) {
             Withdraw(E);
             return Flow::Go_On;
         }
         DO(slot(E) = E.Possessor_Pronoun + " " + slot(E));
         return Flow::Finished;
     }},
    {.n = 29, .list = " isivat isiv\xE4t  ", .look = {{{6, "ea"}, {6, "ta"}}}, .guard = Guard::Verb, .pending = "would"},
    {.n = 30, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return all(last_code(E) == "05", last_is(next_word(E), "t")); }, .look = {{{1, ""}}},
     .guard = Guard::Class_5},
    {.n = 31, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return E.Source_Index > 2 && ends_with(word_at(E, -2), "laiset"); },
     .look = {{{4, "la"}, {3, "a"}}}, .guard = Guard::Verb},
    {.n = 32, .list = " vat v\xE4t ", .look = {{{3, "da"}}}},
    {.n = 33, .list = " eaa e\xE4\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 34, .list = " isikin ", .look = {{{6, "ta"}}}, .pending = "would also"},
    {.n = 35, .list = " ksia ksi\xE4 ", .look = {{{4, "s"}}}, .plural = 1},
};

// The two rows 37 share one test but read the word differently: "kirjoittamia" less 2 plus "a" is
// the headword "kirjoittama", while "puhumaa" less 3 plus "a" is the verb "puhua", which gives a
// participle and " by". In rule 39 "pelataan" less 2 is the infinitive "pelata". Rules 41 and 45
// turn nn back into nt: "rinnassa" less 5 plus "ta" is "rinta", "luonnolleen" less 7 plus "to" is
// "luonto".
const Row Rows_37_To_45[] = {
    {.n = 37, .list = " maa m\xE4\xE4 mia mi\xE4 ",
     .when = [](Engine& E) {
         const Text next = next_word(E);
         // The index is tested first, with &&, so the rule cannot hold at the first output
         // position. An empty next word passes too.
         return E.Output_Index > 1 && all(any(last_is(next, "a"), last_is(next, "\xE4"), next.empty()),
                                          flag_before(E, 1) > 0);
     },
     .look = {{{2, "a"}}}, .plural = 1},
    {.n = 37, .list = " maa m\xE4\xE4 mia mi\xE4 ",
     .when = [](Engine& E) {
         const Text next = next_word(E);
         return E.Output_Index > 1 && all(any(last_is(next, "a"), last_is(next, "\xE4"), next.empty()),
                                          flag_before(E, 1) > 0);
     },
     .look = {{{3, "a"}}}, .guard = Guard::Verb, .verb_form = 2, .suffix = " by"},
    // "on" + a participle in -vaa before a punctuation mark: "must". At the
    // first word there is no word before it to read: the test holds (the
    // write of "must" before the sentence is skipped).
    {.n = 38, .list = " vaa v\xE4\xE4 ",
     .when = [](Engine& E) { return all(word_at(E, 1) != " ", E.token(E.Source_Index - 2) == "on"); }, .look = {{{3, "a"}}},
     .then = [](Engine& E) {
         // A separator lies between two words, so the English of "on" is two slots back; "must"
         // replaces it there, and the participle keeps its own slot.
         DO(E.slot(E.Output_Index - 2) = "must");
         return Flow::Finished;
     }},
    {.n = 39, .list = " taan t\xE4\xE4n ", .look = {{{2, ""}}}, .guard = Guard::Verb, .pending = "is", .verb_form = 2},
    {.n = 40, .list = " ia i\xE4 ", .look = {{{1, ""}, {2, "a"}}}, .plural = 1},
    {.n = 41, .list = " nnassa nn\xE4ss\xE4 ", .look = {{{5, "ta"}}}, .pending = "in"},
    {.n = 42, .list = " isinko isink\xF6 ", .look = {{{6, "a"}}}, .word_class = 8, .prefix = "would i "},
    {.n = 43, .list = " isitko isitk\xF6 ", .look = {{{6, "a"}}}, .word_class = 8, .prefix = "would you "},
    {.n = 44, .list = " isimmeko isimmek\xF6 ", .look = {{{8, "a"}}}, .word_class = 8, .prefix = "would we "},
    {.n = 45, .list = " nolleen ", .look = {{{7, "to"}}}, .pending = "to"},
};

}  // namespace

Flow Stage2_Abessives_Questions_Passives(Engine& E) {
    KV_RUN(Run_Rows(E, Rows_18_To_35));
    // Rule 36. A noun hit stays while the list goes on (rule 46 ends it).
    if (E.Output_Index > 1 && all(ends_one_of(E.Current_Word, " ttamasta tt\xE4m\xE4st\xE4 "),
                                  any(ends_with(next_word(E), "sta"), ends_with(next_word(E), "st\xE4")))) {
        // "kirjoittamasta" less 5 plus "a" is "kirjoittaa". As a verb (class 3) before another
        // word in -sta it becomes "written by", and the rule ends without "from".
        if (Look(E, 5, "a")) {
            if (E.Word_Class == 3) {
                E.Verb_Form_Code = 2;
                if (mark_before(E, 2) == "g1") DO(E.set_mark_at(E.Output_Index - 2, "  "));
                DO(slot(E) += " by");
                return Flow::Finished;
            }
            // A hit of a class below 3 keeps Found_Flag set. No row from 37 to 45 lists an ending
            // in -sta, so it reaches rule 46 unchanged.
            if (E.Word_Class > 3) Withdraw(E);
        }
    }
    KV_RUN(Run_Rows(E, Rows_37_To_45));
    // Rule 46.
    if (E.Output_Index > 1 && ends_one_of(E.Current_Word, " sta st\xE4 ")) {
        // The zero test spares a hit kept from rule 36 a second look-up; it goes straight on to
        // "from". Otherwise "kirjasta" less 3 is looked up as "kirja".
        if (all(E.Found_Flag == 0, flag_before(E, 1) > 0)) Look(E, 3, "");
        if (E.Found_Flag > 0) {
            E.Pending_Word = "from";
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::analysis
