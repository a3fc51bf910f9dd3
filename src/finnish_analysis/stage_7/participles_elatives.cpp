// Stage 7, the second block of 30 rules: translative participles, plurals
// and genitives of derived nouns, comparatives in the illative, past
// participles, essives, conditionals, -kin after -neita, elatives of verbal
// nouns and plural and possessive elatives.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

// Matches the ending of the current word against a table of rules, each of which rebuilds a base
// form for the look-up and notes what the English needs, such as a pending "from", a plural, a
// genitive or a verb form. Run_Rules works through the table, and two small predicates let the
// word before decide whether a rule applies. Rule 15 shortens the shared current word without
// finishing, so the order of the rules matters.
bool Verb_Before(Engine& E) {
    return E.Output_Index > 1 && any(last_code(E) == "03", E.Previous_Word_Class == 3);
}
bool Genitive_Noun_Before(Engine& E) { return all(last_code(E) == "01", flag_before(E, 1) > 0); }

// Entries with the same number share an ending and stand in order of preference. Rule 20 tries a
// noun in -nen without "from" first; only then does "silmistä" lose 4 letters and gain "ä", giving
// "silmä" with "from" and the plural. Rules 25 to 27 overlap as well, since the endings of 26 and
// 27 also end in -staan or -stään.
const Rule Rules[] = {
    {.n = 1, .list = " eeksi ", .tries = {V(5, 3, "t")}, .pending = "to be",
     .then = [](Engine& E) {
         // Class 5 is set after the call, so it stands whatever class the look-up gave.
         Verb_Form(E, 3);
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 2, .list = " let ", .tries = {L(2, "i")}, .plural = 1},
    {.n = 3, .list = " mia mi\xE4 ", .tries = {L(1)}, .plural = 1},
    {.n = 4, .list = " iinsa iins\xE4 ", .tries = {St(8, 2)}, .plural = 1},
    {.n = 5, .list = " katon k\xE4t\xF6n ", .tries = {L(2, "to")}, .genitive = true},
    {.n = 6, .list = " oani ", .tries = {L(3)}, .pending = "my"},
    {.n = 7, .list = " mpaan mp\xE4\xE4n ", .tries = {L(3, "i")}, .pending = "to"},
    {.n = 8, .list = " ittu itty ", .tries = {L(2, "a")}, .verb_form = 3},
    {.n = 9, .list = " kina kin\xE4 ", .tries = {L(2)}, .pending = "as"},
    {.n = 10, .list = " oitin \xF6itin ", .tries = {L(2, "taa")}, .pending = "i", .verb_form = 1},
    {.n = 11, .list = " aisi \xE4isi ", .tries = {L(3, "ta")}, .pending = "would"},
    {.n = 12, .list = " telisi ", .tries = {L(6, "ella")}, .pending = "would"},
    {.n = 13, .list = " dettu detty ", .tries = {L(5, "taa")}, .guard = Guard::Verb, .verb_form = 3},
    {.n = 14, .list = " ettu etty ", .tries = {L(4, "taa"), L(4, "aa")}, .guard = Guard::Verb, .verb_form = 3},
    // Rule 15: the -kin is cut and "also" waits for the rules up to the reset.
    {.n = 15, .list = " neitakin neit\xE4kin ", .pending = "also",
     .then = [](Engine& E) {
         E.Current_Word = cut_by(E.Current_Word, 3);
         return Flow::Go_On;
     }},
    {.n = 16, .list = " eetkaan eetk\xE4\xE4n ", .tries = {V(5, 4)}},
    {.n = 17, .list = " eaa ", .tries = {L(1)}, .plural = 1},
    {.n = 18, .list = " misen ", .tries = {L(3, "nen")}, .genitive = true},
    {.n = 19, .list = " masta m\xE4st\xE4 ",
     .when = [](Engine& E) { return all(E.Current_Word != "omasta", Verb_Before(E)); }, .tries = {L(4, "inen")},
     .then = [](Engine& E) {
         // The condition also admits a word when only the previous class is 3; just that case gets
         // "from". "sanomasta" becomes "sanominen" either way.
         if (last_code(E) != "03") E.Pending_Word = "from";
         return Flow::Finished;
     }},
    {.n = 20, .list = " mista mist\xE4 ", .when = Genitive_Noun_Before, .tries = {L(3, "nen")}},
    {.n = 20, .list = " mista mist\xE4 ", .when = Genitive_Noun_Before, .tries = {L(4, "a")}, .pending = "from",
     .plural = 1},
    {.n = 21, .list = " aisi \xE4isi ", .tries = {L(2, "sta")}, .verb_form = 1},
    {.n = 21, .list = " aisi \xE4isi ", .tries = {V(3, 0), L(5, "ata")}, .pending = "would"},
    {.n = 22, .list = " tehtaan ", .match = Match::Word, .tries = {St(1, 0)}},
    {.n = 23, .list = " kein ", .tries = {L(4, "e")}, .plural = 1, .genitive = true},
    {.n = 24, .list = " miehen ", .tries = {L(3, "s")}, .genitive = true},
    {.n = 25, .list = " staan st\xE4\xE4n ", .tries = {L(4), L(5, "psi")}, .pending = Possessor},
    {.n = 26, .list = " eist\xE4\xE4n eistaan ", .tries = {L(7, "ki")}, .pending = "from", .plural = 1},
    {.n = 27, .list = " aistaan eistaan eist\xE4\xE4n oistaan \xF6ist\xE4\xE4n ", .tries = {L(7, "a"), L(7, "ka"), L(6), L(6, "a")},
     .pending = "from", .plural = 1,
     .then = [](Engine& E) {
         // "maistaan" minus 6 letters plus "a" is "maa"; its translation "country" is replaced
         // here.
         if (slot(E) == "country") slot(E) = "land";
         return Flow::Finished;
     }},
    {.n = 28, .list = " isin ", .tries = {L(1)}, .genitive = true},
    {.n = 29, .list = " eneet ", .tries = {L(4, "a"), L(5, "aa")}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 30, .list = " tena ", .tries = {L(4)}, .pending = "as"},
};

}  // namespace

// Nothing here restores the current word, so one cut by rule 15 enters the next block still
// without its -kin.
Flow Stage7_Participles_Elatives(Engine& E, Stage7_Call& /*S*/) { return Run_Rules(E, Rules); }

}  // namespace kv::analysis
