// Stage 3: purpose infinitive, participle, plural and personal possessive endings (38 rules).
#include "finnish_analysis/stage_3/stage_3.h"

#include "finnish_analysis/case_endings/case_endings.h"
#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " akseen \xE4kseen ", .look = {{{6, "ta"}}}, .guard = Guard::Verb, .pending = "in order to"},
    {.n = 2, .list = " ren ", .look = {{{2, "i"}}}, .guard = Guard::Below_3, .genitive = true},
    {.n = 3, .list = " mia mi\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 3, .list = " mia mi\xE4 ", .look = {{{3, "a"}}}, .guard = Guard::Verb, .verb_form = 2, .suffix = " by"},
    {.n = 4, .list = " ttuja ttyj\xE4 iduja idyj\xE4 ",
     .look = {{{4, "a"}, {3, "a"}, {6, "tia"}, {6, "taa"}, {3, "aa"}, {7, "taa"}, {5, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "ostettuja" shows how far the row may have to go: its sixth pair cuts seven characters,
         // leaving "os", and adds "taa" for "ostaa". Where the verb is translated with "be ", the
         // rest of the phrase is already the describing word, so the first three characters, space
         // included, are dropped and no verb form is made.
         if (Left(slot(E), 3) == "be ") {
             DO(slot(E) = Right(slot(E), Len(slot(E)) - 3));
             E.Word_Class = 5;
             return Flow::Finished;
         }
         // The form is made from the plain verb first; only then is the result declared an
         // adjective, in the plural because the ending -ja is a plural one.
         Verb_Form(E, 2);
         E.Word_Class = 5;
         E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 5, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return E.code_tail("03"); }, .look = {{{1, ""}}}, .guard = Guard::Below_3},
    {.n = 6, .list = " lain ", .look = {{{4, ""}}}, .genitive = true, .word_class = 1, .suffix = " law"},
    {.n = 7, .list = " neet ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 8, .list = " dotut d\xF6tyt ", .look = {{{5, "toa"}}}, .guard = Guard::Verb, .verb_form = 3},
    {.n = 9, .list = " mmat mm\xE4t ", .look = {{{4, "n"}, {3, "pi"}}}, .plural = 1},
    {.n = 10, .list = " stamme st\xE4mme ", .look = {{{3, "a"}}}, .pending = "we"},
    {.n = 11, .list = " leensa leens\xE4 ", .look = {{{2, ""}}}},
    {.n = 11, .list = " leensa leens\xE4 ", .look = {{{5, "a"}}}, .then = [](Engine& E) { Verb_Form(E, 2); E.Word_Class = 8; DO(slot(E) = "to have " + slot(E)); return Flow::Finished; }},
    {.n = 12, .list = " tettuaan tetty\xE4\xE4n ", .look = {{{7, "aa"}, {7, "taa"}}}, .pending = "when he", .verb_form = 1},
    {.n = 13, .list = " iaan i\xE4\xE4n ", .look = {{{3, ""}}}, .pending = "to"},
    // A noun or an adjective becomes plural, a verb takes "you"; any other
    // class is given up.
    {.n = 14, .list = " t ", .when = [](Engine& E) { return all(!E.code_tail("29"), !ends(E, 3, " vat v\xE4t ")); },
     .look = {{{1, ""}}},
     .then = [](Engine& E) {
         // Rule 28 of the plurals table treats its hits in the same way but asks for a next word
         // in "t" as well. Here the word's own ending is enough, so "talot" becomes "talo" in the
         // plural whatever follows it.
         if (E.Word_Class < 3 || E.Word_Class == 5) {
             E.Plural_Flag = 1;
             return Flow::Finished;
         }
         if (E.Word_Class == 3) {
             E.Pending_Word = "you";
             return Flow::Finished;
         }
         // Takes back the hit that the look-up has placed, so that the word goes on as if this row
         // had not matched.
         Withdraw(E);
         return Flow::Go_On;
     }},
    {.n = 15, .list = " neiden ", .look = {{{6, "a"}, {6, "taa"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Verb_Form_Code = 3; DO(Make_English_Verb_Form(E)); E.Word_Class = 5; E.Verb_Form_Code = 0; E.Plural_Flag = 1; DO(E.flag(E.Output_Index) = 1); return Flow::Finished; }},
    {.n = 16, .list = " tettua tetty\xE4 ", .look = {{{5, "taa"}, {5, "aa"}}}, .then = [](Engine& E) { Verb_Form(E, 3); E.Word_Class = 5; return Flow::Finished; }},
    {.n = 17, .list = " mman mm\xE4n mmin ", .look = {{{3, "pi"}}}},
    {.n = 17, .list = " mman mm\xE4n mmin ", .look = {{{4, "n"}}}, .genitive = true},
    // Not after a negation verb.
    {.n = 18, .list = " ta t\xE4 ",
     .when = [](Engine& E) {
         // The longer endings have to be shut out because they also end in "ta". "maata" less two
         // characters is rightly "maa", but "maasta" would be cut to "maas". Words after code 78
         // are taken by rule 6 of the questions table, which rebuilds a verb from them.
         return all(!ends(E, 3, " sta st\xE4 "), !ends(E, 4, " teta tet\xE4 "), !has_code(E, "78"));
     },
     .look = {{{2, ""}}}},
    {.n = 19, .list = " tomienkin t\xF6mienkin ", .look = {{{9, "on"}}}, .genitive = true, .prefix = "also "},
    {.n = 20, .list = " ivat iv\xE4t ", .when = [](Engine& E) { return all(E.Output_Index > 1, E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0); }, .look = {{{4, "a"}, {4, "aa"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 21, .list = " sivat siv\xE4t ", .when = [](Engine& E) { return E.Output_Index > 1; }, .look = {{{5, "a"}, {5, "taa"}}}, .verb_form = 1},
    // The next word probed first: when it is a plural noun, the word itself
    // is taken as a plural.
    {.n = 22, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // The word before must be a plural noun and the next word must at least look like a
         // plural, which saves a look-up for the rest.
         return all(E.Output_Index > 1, E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0,
                    ends_with(word_at(E, 2), "t"));
     },
     .then_run = [](Engine& E, Stage_Run& S) {
         // The look-up works on Current_Word, so the next word has to be put in its place for the
         // probe. The state is saved first, or the word itself would be lost.
         S.Save(E);
         DO(E.Current_Word = LCase(word_at(E, 2)));
         if (Look(E, 1, "")) {
             // The class belongs to the hit of the probe and must be read before Withdraw takes
             // that hit back. With "nukkuvat koirat" the probe finds "koira", a noun.
             const bool noun = E.Word_Class <= 2;
             Withdraw(E);
             // The probe must leave no plural mark behind; the flag is set again below only if the
             // word itself is found.
             E.Plural_Flag = 0;
             if (noun) {
                 // The word itself has to be back in Current_Word before the second look-up:
                 // "nukkuvat" less its "t" is "nukkuva", which is taken as a plural.
                 S.Restore(E);
                 if (Look(E, 1, "")) {
                     E.Plural_Flag = 1;
                     return Flow::Finished;
                 }
             }
         }
         // Each way that fails ends here: next word not found, not a noun, or the word itself not
         // found. Without this step the rules below could go on with the next word in place of
         // this one.
         S.Restore(E);
         return Flow::Go_On;
     }},
    {.n = 23, .list = " mien ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .verb_form = 2, .genitive = true, .suffix = " by"},
    {.n = 24, .list = " kseen ", .look = {{{5, ""}}}, .guard = Guard::Verb, .pending = "in order to"},
    {.n = 25, .list = " osi \xF6si ", .look = {{{2, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 26, .list = " eina ein\xE4 ", .look = {{{4, "i"}}}, .pending = "as", .plural = 1},
    {.n = 27, .list = " tta tt\xE4 ", .look = {{{3, ""}, {3, "s"}}}},
    {.n = 28, .list = " ksiensa ksiens\xE4 ", .look = {{{7, "s"}}}, .pending = Possessor},
    {.n = 29, .list = " ksieni ", .look = {{{6, "s"}}}, .pending = "my"},
    {.n = 30, .list = " ksiesi ", .look = {{{6, "s"}}}, .pending = "your"},
    {.n = 31, .list = " ksiemme ", .look = {{{7, "s"}}}, .pending = "our"},
    {.n = 32, .list = " siko sik\xF6 ", .look = {{{4, "a"}}},
     .then = [](Engine& E) {
         // The verb is copied before the slot is overwritten. English puts the subject between the
         // two parts of the question, so "did" stands here and the verb waits in Held_Verb; rules
         // 3 and 4 of the questions table split their verbs in the same way.
         DO(E.Held_Verb = slot(E));
         DO(slot(E) = "did");
         return Flow::Finished;
     }},
    {.n = 33, .list = " telivat teliv\xE4t ", .look = {{{7, "ella"}}}, .verb_form = 1},
    {.n = 34, .list = " matkin m\xE4tkin ", .look = {{{6, "pi"}}},
     .then = [](Engine& E) {
         // "kauniimmatkin" less six characters is "kauniim", and "pi" gives the comparative
         // "kauniimpi". If that is translated "more beautiful", the result is "even the most
         // beautiful". A translation without "more " only gets "even the" in front.
         DO(slot(E) = "even the " + word_forms::Replace_Words(slot(E), "more ", "most "));
         return Flow::Finished;
     }},
    {.n = 35, .list = " itu ity ", .look = {{{1, "taa"}}}, .verb_form = 2},
    {.n = 36, .list = " aisista \xE4isist\xE4 ", .look = {{{5, "nen"}}}, .pending = "from", .plural = 1},
    // Only a translation in -ing stands, as a noun.
    {.n = 37, .list = " mista mist\xE4 ", .match = Match::Part, .k = 5, .look = {{{3, "nen"}}},
     .then = [](Engine& E) {
         // "juoksemista" less three characters is "juoksemi", and "nen" gives "juokseminen". The
         // first test takes "running", the second a phrase such as "running away"; the space in
         // the second keeps out words like "finger".
         if (ends_with(slot(E), "ing") || InStr(slot(E), "ing ") > 0) {
             E.Word_Class = 2;
             return Flow::Finished;
         }
         Withdraw(E);
         return Flow::Go_On;
     }},

    {.n = 38, .list = " lista list\xE4 ", .look = {{{3, "nen"}}}, .guard = Guard::Class_5},
};
// clang-format on

}  // namespace

// Rule 14 leaves out -vat, so those words reach rules 20 to 22, where the past of a verb is tried
// before the participle in front of a noun. Rule 18 stands before rule 27 on purpose of the
// shorter cut: "vapautta" is tried as "vapaut" first, and if that is not found, rule 27 cuts three
// characters and adds "s" for "vapaus".
Flow Stage3_Purpose_Participles_Personal_Possessives(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
