// Stage 7, its last rules: illatives with a possessive suffix, the temporal
// -tuaan ("after having"), elatives of resident and plural nouns, a few
// derived nouns and participles.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

const Rule Rule_2[] = {
    {.n = 2, .list = " ttaan tt\xE4\xE4n ", .tries = {L(2)}, .pending = "to"},
    {.n = 2, .list = " ttaan tt\xE4\xE4n ", .tries = {St(7, 0)}},
    {.n = 2, .list = " ttaan tt\xE4\xE4n ", .tries = {St(7, 2)}, .pending = Possessor},
};

bool After_Verb_Or_Genitive(Engine& E) {
    return E.Output_Index > 1 && any(E.Previous_Word_Class == 3, flag_before(E, 1) > 0);
}

const Rule Rules_4_To_9[] = {
    {.n = 4, .list = " aist\xE4 \xE4ist\xE4 ", .tries = {L(5, "a"), L(4)}, .pending = "from"},
    {.n = 4, .list = " aist\xE4 \xE4ist\xE4 ", .tries = {L(3, "nen")}},
    {.n = 5, .list = " laisia l\xE4isi\xE4 ", .tries = {L(6)}, .plural = 1,
     .then = [](Engine& E) {
         if (slot(E) == "eagle") slot(E) = "Kotka";
         slot(E) += " resident";
         return Flow::Finished;
     }},
    {.n = 6, .list = " hde ", .tries = {L(2, "tea")}},
    {.n = 7, .list = " sena sen\xE4 ", .tries = {L(4, "nen")}, .pending = "as"},
    {.n = 8, .list = " tuttu tytty ", .tries = {L(4, "a"), L(4, "taa")}, .verb_form = 3},
    {.n = 9, .list = " sta st\xE4 ", .when = After_Verb_Or_Genitive, .tries = {L(3, "nen")}},
    {.n = 9, .list = " sta st\xE4 ", .when = After_Verb_Or_Genitive, .tries = {L(3)}, .pending = "from"},
};

// Rule 3: an illative, possibly with a possessive suffix.
Flow Possessive_Illative(Engine& E, const Stage7_Call& S) {
    if (!all(ends(E.Current_Word, " aan \xE4\xE4n "), S.A == -1)) return Flow::Go_On;
    if (Tries(E, {L(3), St(5, 3), St(6, 3)})) {
        E.Pending_Word = E.Possessor_Pronoun;
        return Flow::Finished;
    }
    if (Tries(E, {L(5, "a"), V(6, 4, "iin")})) {
        E.Verb_Form_Code = 2;
        E.Pending_Word = "after having ";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 10: a plural elative after another elative.
Flow Elative_After_Elative(Engine& E) {
    const Text& W = E.Current_Word;
    if (!(ends(W, " sta st\xE4 ") && E.Source_Index > 2 && ends(token_at(E, -2), " sta st\xE4 "))) return Flow::Go_On;
    Tries(E, {L(3)});
    if (Mid_View(W, Len(W) - 3, 1) == "i") Tries(E, {St(6, 3), St(5, 3)});
    else Tries(E, {St(5, 3), St(6, 3)});
    if (!found(E)) return Flow::Go_On;
    E.Pending_Word = "from";
    return Flow::Finished;
}

}  // namespace

Flow Stage7_Last_Rules(Engine& E, Stage7_Call& S) {
    // Rule 1.
    if (ends(E.Current_Word, " maan m\xE4\xE4n ")) S.A = 0;
    KV_RUN(Run_Rules(E, Rule_2));
    KV_RUN(Possessive_Illative(E, S));
    KV_RUN(Run_Rules(E, Rules_4_To_9));
    // Rule 11, the hand-off to stage 8, is the stage's own.
    return Elative_After_Elative(E);
}

}  // namespace kv::analysis
