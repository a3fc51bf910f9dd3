// Stage 7, the endings from -tomiksi to -un (16 rules): translatives,
// plurals and genitives of derived nouns, superlatives, essives of
// participles ("is being"), conditional passives, past and potential forms,
// and first-person or genitive forms in -n.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

bool Capitalised_Token(Engine& E) { return capitalised(this_token(E)); }

const Rule Rules_1_To_7[] = {
    {.n = 1, .list = " tomiksi t\xF6miksi ", .tries = {L(7, "on"), L(7, "\xF6n")}, .pending = "to be"},
    {.n = 2, .list = " set ", .tries = {L(3, "nen")}, .plural = 1},
    {.n = 3, .list = " tuinta tyint\xE4 ", .tries = {L(5, "tu")}, .plural = 1},
    {.n = 4, .list = " kaiden k\xE4iden ", .tries = {L(6, "e")}, .plural = 1, .genitive = true},
    {.n = 5, .list = " ksen ", .tries = {L(4, "s")}, .genitive = true},
    {.n = 6, .list = " kset ", .tries = {L(4, "s")}, .plural = 1},
    {.n = 7, .list = " tavana t\xE4v\xE4n\xE4 ", .tries = {L(2)}, .pending = "as"},
};

const Rule Rule_8[] = {
    {.n = 8, .list = " aisiin \xE4isiin ", .tries = {V(3, 2), V(6, 6, "iin")}, .pending = "would be", .verb_form = 2},
};

const Rule Rules_10_To_16[] = {
    {.n = 10, .list = " tten ", .tries = {St(6, 4), St(5, 4)}, .genitive = true},
    {.n = 11, .list = " lista list\xE4 ", .tries = {L(3, "nen")}},
    {.n = 12, .list = " tui tyi ", .tries = {L(1, "a")}, .verb_form = 1},
    {.n = 13, .list = " tane t\xE4ne ", .tries = {V(5, 0, "et")}, .verb_form = 2},
    {.n = 14, .list = " in ", .when = Capitalised_Token, .tries = {St(8, 0)}},
    {.n = 14, .list = " in ", .when = Capitalised_Token, .tries = {L(2)}, .genitive = true},
    {.n = 15, .list = " tuin tyin ", .tries = {F(2)}, .genitive = true},
    {.n = 16, .list = " un yn ", .tries = {L(1), L(2, "ku")},
     .then = [](Engine& E) {
         if (E.Word_Class != 3) E.flag(E.Output_Index) = 1;
         else E.Pending_Word = "i";
         return Flow::Finished;
     }},
};

// Rule 7, when the essive noun was not found: the essive of a participle.
Flow Participle_Essive(Engine& E) {
    if (!ends(E.Current_Word, " tavana t\xE4v\xE4n\xE4 ")) return Flow::Go_On;
    if (!Tries(E, {L(6), L(6, "a"), L(6, "la")})) return Flow::Go_On;
    DO({
        if (Left(slot(E), 3) == "be ") slot(E) = Mid(slot(E), 4);
    });
    E.Verb_Form_Code = 2;
    E.Pending_Word = E.Previous_Plural_Flag == 0 ? "is being" : "are being";
    return Flow::Finished;
}

}  // namespace

Flow Stage7_Tomiksi_To_Un(Engine& E, Stage7_Call& S) {
    E.Current_Word = S.W0;
    KV_RUN(Run_Rules(E, Rules_1_To_7));
    KV_RUN(Participle_Essive(E));
    KV_RUN(Run_Rules(E, Rule_8));
    // Rule 9.
    E.Current_Word = S.W0;
    return Run_Rules(E, Rules_10_To_16);
}

}  // namespace kv::analysis
