// Stage 3: possessive suffixes, clitics, infinitives and participles (45 rules).
#include "finnish_analysis/stage_3/stage_3.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " oivat \xF6iv\xE4t ", .when = [](Engine& E) { return all(E.Output_Index > 1, InStr(slot_before(E, 1), " and ") > 0); }, .look = {{{3, "da"}}}, .guard = Guard::Verb, .verb_form = 1,
     .other = [](Engine& E) {
         // No translation is placed on this way out. A verb in -oivat has a plural subject, so
         // "their" is kept as the owner for words that come later; rule 10 of the plurals table,
         // for example, turns it into "they are".
         E.Possessor_Pronoun = "their";
         return Flow::Finished;
     }},
    // (Of our own: first the word less "-kin" where it is an adverb or a
    // function word of its own, "ennen-kin", "viimein-kin", "vihdoin-kin", not
    // the genitive of a word less its "n", "enne" omen, "viime".)
    {.n = 2, .list = " nkin ", .look = {{{3, ""}}}, .guard = Guard::Class_At_Least, .guard_class = 5, .pending = "also"},
    {.n = 2, .list = " nkin ", .look = {{{4, ""}}}, .pending = "also", .genitive = true},
    {.n = 2, .list = " nkin ", .look = {{{5, ""}}}, .genitive = true, .prefix = "also "},
    {.n = 3, .list = " \xE4" "ess\xE4\xE4n aessaan ", .look = {{{6, "a"}, {6, "ta"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Pending_Word = "when"; E.Ing_Form_Flag = 1; return Flow::Finished; }},
    {.n = 4, .list = " kseni ", .look = {{{5, ""}, {5, "a"}}}, .guard = Guard::Below_3, .pending = "for my"},
    {.n = 5, .list = " ksesi ", .look = {{{5, ""}, {5, "a"}}}, .guard = Guard::Below_3, .pending = "for your"},
    {.n = 6, .list = " ksemme ", .look = {{{6, ""}, {6, "a"}}}, .guard = Guard::Below_3, .pending = "for our"},
    {.n = 7, .list = " ekseen ", .look = {{{6, ""}}}, .guard = Guard::Below_3, .pending = "for"},
    {.n = 8, .list = " lleen ", .look = {{{5, ""}}}, .pending = "to",
     .then = [](Engine& E) { Owner_Before_Noun(E, "to"); return Flow::Finished; }},
    {.n = 9, .list = " tan t\xE4n ", .when = [](Engine& E) { return all(E.code_tail("0301"), !E.Previous_Pending_Word.empty()); }, .look = {{{2, "ta"}}}, .genitive = true},
    {.n = 10, .list = " koa k\xF6\xE4 ", .look = {{{1, ""}}}},
    {.n = 11, .list = " saa s\xE4\xE4 ", .look = {{{1, "n"}}}},
    {.n = 12, .list = " kohan ", .look = {{{5, ""}}}, .guard = Guard::Verb, .word_class = 8, .prefix = "does one "},
    {.n = 13, .list = " kat k\xE4t ", .look = {{{2, "ka"}}}, .plural = 1},
    {.n = 14, .list = " koja ", .look = {{{2, ""}, {3, "ka"}}}, .plural = 1},
    {.n = 15, .list = " mmassa mm\xE4ss\xE4 ", .look = {{{6, "n"}}}, .pending = "in"},
    {.n = 16, .list = " iessaan iess\xE4\xE4n ", .look = {{{7, "ea"}, {6, "a"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Pending_Word = "when"; E.Ing_Form_Flag = 1; return Flow::Finished; }},
    {.n = 17, .list = " mmasta mm\xE4st\xE4 ", .look = {{{6, "n"}}}, .pending = "from"},
    {.n = 18, .list = " mmalla mm\xE4ll\xE4 ", .look = {{{5, "pi"}, {6, "n"}}}, .pending = "with"},
    {.n = 19, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return E.Previous_Word_Class == 3; }, .look = {{{1, ""}}}},
    {.n = 20, .list = " ivat iv\xE4t ", .look = {{{4, "na"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 21, .list = " lat l\xE4t ", .look = {{{1, "a"}}}, .guard = Guard::Verb, .pending = "you"},
    {.n = 22, .list = " eeni ", .look = {{{4, "i"}}}, .guard = Guard::Below_3, .pending = "to my"},
    {.n = 23, .list = " eesi ", .look = {{{4, "i"}}}, .guard = Guard::Below_3, .pending = "to your"},
    {.n = 24, .list = " teekseen ", .look = {{{8, "de"}}}, .pending = "for"},
    {.n = 25, .list = " aisiin \xE4isiin ", .look = {{{4, "nen"}}}, .pending = "to "},
    {.n = 26, .list = " dut dyt ", .look = {{{3, "tu"}, {3, "ty"}}}, .plural = 1},
    {.n = 26, .list = " dut dyt ", .look = {{{3, "da"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 27, .list = " ssaan ss\xE4\xE4n ", .look = {{{5, ""}}}, .pending = "in",
     .then = [](Engine& E) { Owner_Before_Noun(E, "in"); return Flow::Finished; }},
    {.n = 28, .list = " nutkaan nytk\xE4\xE4n ", .look = {{{7, "da"}}}, .verb_form = 2},
    {.n = 29, .list = " kin ", .then = [](Engine& E) { DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 3)); return Flow::Go_On; }},
    {.n = 30, .list = " nnut nnyt ", .look = {{{2, "a"}, {4, "da"}, {4, "ta"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 31, .list = " nut nyt eet ", .look = {{{3, "da"}, {2, "a"}, {3, "ta"}, {3, "a"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 32, .list = " tan t\xE4n ", .look = {{{2, "taa"}}}, .pending = "i"},
    // Rule 33: the jussive ("tulkoon", "menk\xF6\xF6n", "tehk\xF6\xF6n"). A verb takes
    // "should" and class 9, as the jussive rule of the seventh stage gives
    // it ("sanokoon": "should say"); this rule comes first for the verbs
    // whose infinitive ends in -lla, -nna or -da (a consonant stem), so
    // without it "tulkoon" lost the jussive. The infinitive is looked up in
    // both vowel harmonies ("tulla", "menn\xE4", "tehd\xE4"); a hit of
    // another class stands as it is.
    {.n = 33, .list = " koon k\xF6\xF6n ",
     .look = {{{4, "la"}, {4, "l\xE4"}, {4, "na"}, {4, "n\xE4"}, {4, "da"}, {4, "d\xE4"}}},
     .then = [](Engine& E) {
         // "tulkoon" less four characters is "tul", and "la" gives "tulla"; with "come" in the
         // slot the result is "should come". "menköön" needs the fourth ending: "men" and "nä"
         // give "mennä". The class is changed together with the text, so that tests for class 3 no
         // longer take the phrase for a bare verb.
         if (E.Word_Class == 3) {
             DO(slot(E) = "should " + slot(E));
             E.Word_Class = 9;
         }
         return Flow::Finished;
     }},
    {.n = 34, .list = " tat t\xE4t ", .look = {{{2, "taa"}}}, .pending = "you"},
    {.n = 35, .list = " tta tt\xE4 ", .look = {{{3, ""}, {3, "s"}, {3, "si"}}}},
    {.n = 36, .list = "", .match = Match::Always, .then_run = [](Engine& E, Stage_Run& S) { S.Restore(E); return Flow::Go_On; }},
    {.n = 37, .list = " duttua dytty\xE4 ", .look = {{{6, "taa"}}}, .then = [](Engine& E) {
         // "kaaduttua" less six characters is "kaa", and "taa" gives "kaataa", to fell or pour,
         // which is another verb than "kaatua", to fall. The slot is corrected before the verb
         // form is made, so that the form is made from "fall".
         if (E.Current_Word == "kaaduttua") DO(slot(E) = "fall");
         // The number of the word before decides between "have" and "has", since the participle
         // itself does not show it.
         const char* auxiliary = E.Previous_Plural_Flag > 0 ? "have" : "has";
         // The form must be made while the slot holds the bare verb. With "after has" already in
         // front, the whole phrase would be handed over to be inflected.
         Verb_Form(E, 2);
         // One operand has to be a Text: two plain C strings cannot be joined with "+".
         DO(slot(E) = "after " + Text(auxiliary) + " " + slot(E));
         E.Word_Class = 9;
         return Flow::Finished;
     }},
    {.n = 38, .list = " tamme t\xE4mme ", .look = {{{4, "taa"}}}, .pending = "we"},
    {.n = 39, .list = " nneita nneit\xE4 ", .look = {{{6, "ta"}}}, .verb_form = 3},
    {.n = 40, .list = " teita teit\xE4 ", .look = {{{5, "ne"}}}, .plural = 1},
    {.n = 41, .list = " peni ", .look = {{{4, "ventaa"}}}, .verb_form = 1},
    {.n = 42, .list = " ksesta ksest\xE4 ", .look = {{{6, "s"}}}, .pending = "from"},
    {.n = 43, .list = " sesta sest\xE4 ", .look = {{{5, "nen"}}}, .pending = "from"},
    {.n = 44, .list = " iaan i\xE4\xE4n ", .look = {{{3, ""}}}, .pending = "to"},
    {.n = 45, .list = " sta st\xE4 ", .look = {{{2, ""}, {3, "nen"}}}},
};
// clang-format on

}  // namespace

// Rules 8 and 27 call this after a hit. Their endings, -lleen and -ssaan, say that the owner is a
// third person but not which one, so the source words before are searched backwards for a pronoun.
// In "hän on talossaan" the row finds "talo", the search finds "hän", the slot becomes "his house"
// and "in" waits in Pending_Word.
void Owner_Before_Noun(Engine& E, const Text& preposition) {
    // An owner fits only in front of a noun that was found, and not while a compound is being
    // taken apart. On this exit the slot and the row's own pending word stay as they are.
    if (E.Found_Flag <= 0 || E.Word_Class >= 3 || E.In_Compound_Analysis) return;
    Text owner;
    // Steps of two pass over the separators. From index 5 the words at 3 and 1 are read and the
    // loop then ends; at index 1 it does not run at all, so nothing before the first word is read.
    for (long k = -2; E.Source_Index + k >= 1; k -= 2) {
        const Text w = LCase(word_at(E, k));
        // A conjunction marks the border of the clause. It is tested before the pronouns, so a
        // subject on its far side is not taken as the owner.
        if (InStr(w, ",") > 0 || in_list(w, " ett\xE4 kun koska jos mutta ja ")) break;
        // The Finnish pronoun covers both "he" and "she"; "his" is used for either. Only these two
        // exact words count, and the one nearest to the noun wins because the loop stops at the
        // first.
        if (w == "h\xE4n") owner = "his";
        else if (w == "he") owner = "their";
        if (!owner.empty()) break;
    }
    if (owner.empty()) return;
    // The owner goes into the slot and the preposition stays apart in Pending_Word, which keeps
    // the order "in his house" rather than "his in house".
    DO(slot(E) = owner + " " + slot(E));
    E.Pending_Word = preposition;
}

// Rule 29 cuts "kin" and goes on, so rules 30 to 35 see the shorter word: "puhunutkin" becomes
// "puhunut", and rule 31 reaches "puhua" with its fourth ending. Rule 36 then restores the saved
// state for the rows from 37 on. This has two consequences: S must hold a state saved earlier, as
// rule 37 of the plurals table does, and the -nkin rows of rule 2 must stay above rule 29, which
// would cut the ending they look for.
Flow Stage3_Possessives_Clitics_Infinitives(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
