// Stage 7, 22 rules: the third infinitive with -kaan ("at all"), illatives
// and possessive forms with "to", the agent participle ("by"), an -ing
// form, genitive plurals, first-person forms in -sin, possessive illatives
// in -jaan, and the bare illative endings where the context allows them.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

// The participle of a verb hit with class 5.
Flow Participle(Engine& E) {
    Verb_Form(E, 2);
    E.Word_Class = 5;
    return Flow::Finished;
}

const Rule Rules_1_To_6[] = {
    {.n = 1, .list = " maankaan m\xE4\xE4nk\xE4\xE4n ", .tries = {V(1, 8)}, .pending = "to", .suffix = " at all"},
    {.n = 2, .list = " saan s\xE4\xE4n ", .tries = {L(2, "n")}, .pending = "to"},
    {.n = 3, .list = " vaan v\xE4\xE4n ", .tries = {L(2)}, .pending = "to"},
    {.n = 4, .list = " mina min\xE4 ", .tries = {L(4, "a")}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         DO(slot(E) += " by");
         E.Word_Class = 81;
         return Flow::Finished;
     }},
    // A hit that is not a verb stays for the later rules.
    {.n = 5, .list = " ten ", .tries = {L(2, "a")}, .guard = Guard::Verb, .keep = true,
     .then = [](Engine& E) {
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 6, .list = " teen ", .tries = {St(8, 0)}},
};

const Rule Rules_8_To_11[] = {
    {.n = 8, .list = " jen ", .tries = {L(3), L(4, "a"), L(4, "ko"), F(3)}, .plural = 1, .genitive = true},
    {.n = 9, .list = " sin ", .tries = {V(2, 1)}, .pending = "i"},
    {.n = 9, .list = " sin ", .tries = {L(3, "nen")}, .plural = 1, .genitive = true},
    {.n = 10, .list = " man m\xE4n ", .tries = {L(1)}, .genitive = true},
    {.n = 11, .list = " jaan j\xE4\xE4n ", .when = [](Engine& E) { return capitalised(this_token(E)); },
     .tries = {St(8, 0)}},
};

const Rule Rules_13_To_15[] = {
    {.n = 13, .list = " telema telem\xE4 ", .tries = {L(6, "ella")}, .guard = Guard::Verb, .then = Participle},
    {.n = 14, .list = " mien miin ", .tries = {L(3, "a")}, .plural = 1, .genitive = true},
    {.n = 15, .list = " tomia t\xF6mi\xE4 ", .tries = {L(5, "on")}, .plural = 1},
};

const Rule Rule_18[] = {
    {.n = 18, .list = " tama t\xE4m\xE4 ", .tries = {L(2, "a")}, .guard = Guard::Verb, .then = Participle},
};

constexpr const char* Illative_Endings = " hin h\xF6n een iin aan oon uun yyn \xE4\xE4n \xF6\xF6n ";

// Rule 12.
Flow Jaan(Engine& E) {
    if (!(ends(E.Current_Word, " jaan j\xE4\xE4n ") && E.Output_Index > 1)) return Flow::Go_On;
    if (flag_before(E, 1) == 0 && Tries(E, {St(4, 2)})) {
        if (any(E.Word_Class == 5, Left(slot_back(E, 2), 3) == "to ")) E.Pending_Word = "to";
        else E.Pending_Word = E.Possessor_Pronoun;
        return Flow::Finished;
    }
    return Tries(E, {St(8, 0)}) ? Flow::Finished : Flow::Go_On;
}

}  // namespace

Flow Stage7_Illatives(Engine& E, Stage7_Call& S) {
    E.Current_Word = S.W0;
    KV_RUN(Run_Rules(E, Rules_1_To_6));
    // Rule 7.
    E.Current_Word = S.W0;
    KV_RUN(Run_Rules(E, Rules_8_To_11));
    KV_RUN(Jaan(E));
    KV_RUN(Run_Rules(E, Rules_13_To_15));
    // Rules 16 and 17.
    E.Pending_Word.clear();
    E.Current_Word = S.W0;
    KV_RUN(Run_Rules(E, Rule_18));
    // Rules 19 to 21: where an illative reading is allowed.
    if (E.Output_Index > 1 && ends(token_at(E, -2), Illative_Endings)) S.A = -1;
    if (E.Source_Index + 2 >= E.Source_Count) S.A = -1;
    if (ends(E.Current_Word, " taan t\xE4\xE4n daan d\xE4\xE4n laan l\xE4\xE4n ")) S.A = 0;
    // Rule 22.
    if (all(ends(E.Current_Word, Illative_Endings), S.A == -1) && Tries(E, {St(8, 0), St(9, 0), St(1, 0)}))
        return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace kv::analysis
