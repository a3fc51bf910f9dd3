// Stage 1: past and conditional forms, partitives, participles and
// possessives; the end of the middle stretch.
#include "finnish_analysis/stage_1/stage_1.h"

namespace kv::analysis {

namespace {

// Tries a long run of endings, from past and conditional verbs to partitives and possessives, by
// cutting letters, adding a replacement and looking up the result. Several endings return further
// down with a weaker guess, so moving a row can change a reading: "ta" is first simply cut
// ("maata", "maa"), then tried as a verb with "taa", and at last with "i" ("merta", "meri"). Two
// rows can take back their own hit and let the word go on to the rows below. An \xE4 before "e"
// needs a split literal, since "e" would be read as another hex digit.
const Row Rows[] = {
    {.n = 1, .list = " tsi ", .look = {{{2, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 2, .list = " eidan eid\xE4n ", .look = {{{5, "i"}}}, .plural = 1, .genitive = true},
    {.n = 3, .list = " kon k\xF6n ", .look = {{{2, "ko"}}}, .genitive = true},
    {.n = 4, .list = " eja ej\xE4 ", .look = {{{3, "i"}}}, .plural = 1},
    {.n = 5, .list = " ta t\xE4 ", .look = {{{2, ""}}}},
    {.n = 6, .list = " aa \xE4\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 7, .list = " hty ", .look = {{{2, "da"}}}, .verb_form = 3},
    {.n = 8, .list = " men ", .look = {{{2, "i"}}}, .genitive = true},
    {.n = 9, .list = " staan st\xE4\xE4n ", .look = {{{5, "nen"}}}, .pending = "from"},
    {.n = 10, .list = " laisten l\xE4isten ", .look = {{{4, "nen"}}}, .plural = 1, .genitive = true},
    {.n = 11, .list = " ttuja ttyj\xE4 iduja idyj\xE4 ", .look = {{{3, "aa"}, {4, "a"}, {6, "taa"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "opetettuja" less 6 is "opet", and with "taa" the verb "opettaa". The ending is a
         // plural partitive, which the verb entry can't tell, so the plural is set here together
         // with the participle's class 5.
         Verb_Form(E, 2);
         E.Plural_Flag = 1;
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 12, .list = " ju jy ", .look = {{{0, "a"}}}},
    {.n = 13, .list = " tele ", .look = {{{4, "della"}}}},
    {.n = 14, .list = " uutta yytt\xE4 ", .look = {{{3, "s"}}}},
    {.n = 15, .list = " tit ", .look = {{{2, "ti"}}}, .plural = 1},
    {.n = 16, .list = " si ", .look = {{{2, "taa"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 17, .list = " oita \xF6it\xE4 ", .look = {{{1, "taa"}}}},
    {.n = 17, .list = " oita \xF6it\xE4 ", .look = {{{4, "a"}}}, .plural = 1},
    {.n = 18, .list = " ta t\xE4 ", .look = {{{1, "taa"}}}, .guard = Guard::Verb},
    {.n = 19, .list = " mmin ", .look = {{{3, "pi"}}}},
    // (An adjective in -ton before the ending: the word "tomilla" itself, the
    // name "Tom" in the adessive, is no such form, and its cut leaves the bare
    // ending "on".)
    {.n = 20, .list = " tomilla t\xF6m\xE4ll\xE4 ", .when = [](Engine& E) { return Len(E.Current_Word) > 7; },
     .look = {{{7, "on"}}}, .pending = "with"},
    {.n = 21, .list = " tuja tyj\xE4 ", .look = {{{4, "a"}, {3, "aa"}, {4, "da"}}}, .plural = 1, .verb_form = 3},
    {.n = 22, .list = " ojen \xF6jen ", .match = Match::Tail, .look = {{{4, "a"}}}, .plural = 1, .genitive = true},
    {.n = 23, .list = " aen \xE4" "en len ", .look = {{{2, "a"}, {2, ""}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "nauraen" less 2 takes "a" and gives "nauraa"; "tullen" gives "tulla" in the same way.
         // The class becomes 81 and not the 5 of the participles in this table, so the two stay
         // distinguishable.
         Ing_Form(E);
         E.Word_Class = 81;
         return Flow::Finished;
     }},
    {.n = 24, .list = " kottu k\xF6tty ", .match = Match::Tail, .look = {{{3, "a"}}}, .verb_form = 3},
    {.n = 25, .list = " miseen misiin ", .match = Match::Tail, .look = {{{4, "nen"}}},
     .then = [](Engine& E) {
         // "puhumiseen" less 4 is "puhumi", and with "nen" it is "puhuminen". The English text
         // decides: only a translation in "ing" is taken as a verbal noun that can follow "to".
         if (ends_with(slot(E), "ing")) {
             E.Pending_Word = "to";
             return Flow::Finished;
         }
         // The look-up has already filled the slot, so the hit must be taken back before the word
         // goes on, or the rows below would start with this reading still in place.
         Withdraw(E);
         return Flow::Go_On;
     }},
    {.n = 26, .list = " masta m\xE4st\xE4 ", .look = {{{4, "inen"}}}, .word_class = 8, .prefix = "from "},
    {.n = 26, .list = " masta m\xE4st\xE4 ", .look = {{{5, "a"}}},
     .then = [](Engine& E) {
         // Reached when the noun in -minen, tried by the row above, gives no reading. "puhumasta"
         // less 5 is then "puhu", and with "a" the verb "puhua". Here "from" waits as the pending
         // word, while the row above puts it into the slot itself.
         Verb_Form(E, 3);
         E.Word_Class = 5;
         E.Pending_Word = "from";
         return Flow::Finished;
     }},
    {.n = 27, .list = " neensa neens\xE4 ", .look = {{{6, "a"}, {7, "ta"}, {6, "ttaa"}, {6, "da"}}},
     .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "puhuneensa" less 6 gives "puhu" and so "puhua". The form is made while the slot holds
         // the bare English verb; with "to have " already in front, it would have to be made from
         // a phrase. Class 8 is also what "from " and "must " phrases get, their slot being
         // complete.
         Verb_Form(E, 2);
         DO(slot(E) = "to have " + slot(E));
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    // The token as written begins with a capital (or a character without case).
    {.n = 28, .list = " ilta ilt\xE4 ista ist\xE4 ", .match = Match::Part,
     .when = [](Engine& E) { return capitalised(word_at(E, 0)); }, .look = {{{3, ""}, {4, ""}}},
     .pending = "from"},
    {.n = 29, .list = " etkin ", .match = Match::Part, .look = {{{5, ""}}}, .pending = "also", .plural = 1},
    {.n = 30, .list = " isi ", .match = Match::Part, .look = {{{2, "da"}, {2, "ta"}}}, .verb_form = 1},
    // (b) only where the look-up finds a verb: "kotisi", "maitosi" are a noun
    // with "your", not a conditional of "kota", "maito".
    {.n = 30, .list = " isi ", .match = Match::Part, .look = {{{3, "a"}}}, .guard = Guard::Verb, .pending = "would"},
    {.n = 31, .list = " isi ", .match = Match::Part, .look = {{{2, "sta"}}}, .verb_form = 1},
    {.n = 32, .list = " van v\xE4n ", .look = {{{3, "a"}}},
     .then = [](Engine& E) {
         // "puhuvan" less 3 gives "puhu" and so "puhua". As with "to have ", the form in "ing"
         // comes first and the words in front of it second.
         Ing_Form(E);
         DO(slot(E) = "to be " + slot(E));
         E.Word_Class = 9;
         return Flow::Finished;
     }},
    // Rule 33: the past in -tin/-tit ("i", "you"), or a plural noun.
    {.n = 33, .list = " tin tit ", .look = {{{1, ""}}},
     .then = [](Engine& E) {
         // Only one letter was cut, so the hit may be of any class, and the class chooses the
         // reading. A verb takes "you".
         if (E.Word_Class == 3) {
             E.Pending_Word = "you";
             return Flow::Finished;
         }
         // Classes below 3 are not verbs: "artistit" less 1 is "artisti", and the "t" is its
         // plural.
         if (E.Word_Class < 3) {
             E.Plural_Flag = 1;
             return Flow::Finished;
         }
         // A hit of a higher class fits neither reading. Once it is withdrawn, the next row can
         // try the same ending as a past tense, with the infinitive restored: "soitin" less 2 is
         // "soit", and with "taa" it is "soittaa".
         Withdraw(E);
         return Flow::Go_On;
     }},
    {.n = 33, .list = " tin tit ", .look = {{{2, "a"}, {2, "taa"}}}, .guard = Guard::Verb, .verb_form = 1,
     .then = [](Engine& E) {
         // The person is read from the token in the text, because Current_Word can be changed on
         // the way by earlier rules. "soitin" ends in "n" and gives "i", "soitit" gives "you".
         E.Pending_Word = last_is(E.token(E.Source_Index), "n") ? "i" : "you";
         return Flow::Finished;
     }},
    {.n = 34, .list = " ta t\xE4 ", .look = {{{2, "i"}}}},
    {.n = 35, .list = " ettu etty ", .look = {{{4, "aa"}}}, .guard = Guard::Verb, .verb_form = 3},
    // (Not a noun with its suffix where the place shows one: "Kirjasi ei ole
    // t\xE4\xE4ll\xE4" your book is not here, not "logged".)
    {.n = 36, .list = " si ", .when = [](Engine& E) { return !Possessive_Noun_Before_Past(E); },
     .look = {{{2, "ta"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 37, .list = " misien ", .look = {{{4, "nen"}}}, .genitive = true},
    {.n = 38, .list = " jiin ", .look = {{{3, "a"}}}, .pending = "to", .plural = 1},
    {.n = 39, .list = " teesta teest\xE4 ", .look = {{{6, "e"}}}, .pending = "from"},
    {.n = 40, .list = " kin ", .look = {{{2, "ki"}}}, .genitive = true},
    {.n = 41, .list = " tuun tyyn ", .look = {{{4, "da"}}}, .guard = Guard::Verb, .pending = "to", .verb_form = 3},
    {.n = 42, .list = " sti ", .look = {{{1, "aa"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 42, .list = " sti ", .look = {{{3, ""}}}, .guard = Guard::Class_5},
    // Verb_Form_Code stays 2.
    {.n = 43, .list = " tettua tetty\xE4 ", .match = Match::Part, .look = {{{5, "aa"}, {5, "taa"}}},
     .then = [](Engine& E) {
         // "odotettua" less 5 is "odot", and with "taa" it is "odottaa". The code goes in before
         // the call that builds the form from the engine's state, and "be " is added only to the
         // finished form.
         E.Verb_Form_Code = 2;
         DO(Make_English_Verb_Form(E));
         DO(slot(E) = "be " + slot(E));
         return Flow::Finished;
     }},
    {.n = 44, .list = " visi ", .look = {{{2, "ta"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 45, .list = " mmilla mmill\xE4 ", .look = {{{5, "pi"}}}, .pending = "with"},
    {.n = 46, .list = " ksiaan ksi\xE4\xE4n ", .look = {{{6, "s"}}}, .pending = Possessor, .plural = 1},
    {.n = 47, .list = " aa \xE4\xE4 ", .look = {{{1, "ta"}}}, .guard = Guard::Verb, .plural = 1},
};

}  // namespace

// The call record is left untouched here too. Go_On from this function means that no row settled
// the word, and the caller may carry on with it.
Flow Stage1_Past_Conditional_Partitives(Engine& E, Stage1_Call&) { return Run_Rows(E, Rows); }

}  // namespace kv::analysis
