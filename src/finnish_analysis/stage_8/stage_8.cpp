// Stage 8, the last stage of the Finnish analyser: its entry, the elative
// block, its other blocks (one a file, called here in order) and its end,
// the geographic head words and the fallback.
//
// Strict: the first fault ends the stage, and the fallback with it.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv {

using namespace analysis;

namespace analysis {

namespace {

bool Elative_Before(Engine& E) { return E.Output_Index > 1 && ends(token_at(E, -2), " sta st\xE4 "); }

const Rule Rules_1_To_6[] = {
    {.n = 1, .list = " sta st\xE4 ", .when = [](Engine& E) { return all(Elative_Before(E), last_code(E) == "05"); },
     .tries = {L(2)}},
    {.n = 2, .list = " iasta i\xE4st\xE4 aista \xE4ist\xE4 ", .tries = {L(3)}, .pending = "from"},
    {.n = 2, .list = " iasta i\xE4st\xE4 aista \xE4ist\xE4 ", .tries = {L(4, "a")}, .pending = "from", .plural = 1},
    {.n = 2, .list = " iasta i\xE4st\xE4 aista \xE4ist\xE4 ", .tries = {L(3, "nen"), L(4, "nen")}},
    {.n = 3, .list = " eesta eest\xE4 eista eist\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && !E.Previous_Pending_Word.empty(); },
     .tries = {V(5, 4, "et")}, .pending = "from", .verb_form = 3},
    {.n = 4, .list = " eista eist\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && flag_before(E, 1) > 0; }, .tries = {V(5, 4, "et")},
     .then = [](Engine& E) {
         E.Verb_Form_Code = 2;
         DO(Make_English_Verb_Form(E));
         slot(E) = "from those which " + slot(E);
         E.Word_Class = 81;
         E.Verb_Form_Code = 0;
         return Flow::Finished;
     }},
    {.n = 5, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return any(E.Previous_Pending_Word == "from", E.Previous_Word_Class > 2); },
     .tries = {L(3), St(6, 3)}, .pending = "from"},
    {.n = 6, .list = " sta st\xE4 ", .when = Elative_Before, .tries = {St(5, 3)}, .pending = "from"},
};

const Rule Rules_8_To_13[] = {
    // (Ours: the plural elative of a noun in -e on its strong stem in -kke-
    // or -ke-, before rule 8's stem rules take its "ei" for the "ki" of a
    // noun in -kki: "kokeista" of "koe" tests, not "kokki" cooks;
    // "hankkeista", "l\xE4\xE4kkeist\xE4".)
    {.n = 8, .list = " keista keist\xE4 ", .tries = {L(6, "e")}, .guard = Guard::Below_3, .pending = "from", .plural = 1},
    {.n = 8, .list = " eista eist\xE4 ", .tries = {L(5, "i"), St(6, 3)}, .pending = "from", .plural = 1},
    {.n = 9, .list = " sta st\xE4 ", .tries = {L(0, "a")}},
    {.n = 9, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && flag_before(E, 1) == 0; }, .tries = {St(7, 0)}},
    {.n = 10, .list = " hoista h\xF6ist\xE4 ", .tries = {L(5, "a")}, .pending = "from", .plural = 1},
    {.n = 11, .list = " uista yist\xE4 ", .tries = {L(3, "nen")}, .pending = "from"},
    {.n = 12, .list = " eista eist\xE4 ", .tries = {L(5, "ti")}, .pending = "from", .plural = 1},
    {.n = 13, .list = " sta st\xE4 ", .tries = {St(7, 0)}},
    {.n = 13, .list = " sta st\xE4 ", .tries = {L(3), St(5, 3), St(6, 3), K(0)}, .pending = "from"},
};

// Rule 7: the -uista participles rebuilt on the passive -tiin form.
Flow Uista(Engine& E, const Stage8_Call& S) {
    if (!ends(E.Current_Word, " uista uist\xE4 ")) return Flow::Go_On;
    E.Current_Word = cut_by(E.Current_Word, 5) + "tiin";
    if (!Tries(E, {V(6, 0)})) {
        E.Current_Word = S.W0;
        return Flow::Go_On;
    }
    Verb_Form(E, 2);
    E.Word_Class = 5;
    E.Plural_Flag = 1;
    E.Pending_Word = "from";
    return Flow::Finished;
}

}  // namespace

Flow Stage8_Elatives(Engine& E, Stage8_Call& S) {
    if (!ends(E.Current_Word, " sta st\xE4 ")) return Flow::Go_On;
    KV_RUN(Run_Strict_Rules(E, Rules_1_To_6));
    KV_RUN(Uista(E, S));
    return Run_Strict_Rules(E, Rules_8_To_13);
}

}  // namespace analysis

void Analyse_Finnish_Word_8(Engine& E) {
    Stage8_Call S;
    S.W0 = E.Current_Word;
    Run_Strict([&] {
        if (Stage8_Elatives(E, S) == Flow::Finished) return;
        if (Stage8_Passives_Negations_Kin(E, S) == Flow::Finished) return;
        if (Stage8_Person_Endings(E, S) == Flow::Finished) return;
        if (Stage8_Ma_Infinitive(E, S) == Flow::Finished) return;
        if (Stage8_Cases_Possessives(E, S) == Flow::Finished) return;
        if (Stage8_Place_Names_Streets(E, S) == Flow::Finished) return;
        Stage8_Head_Words_Fallback(E, S);
    });
}

}  // namespace kv
