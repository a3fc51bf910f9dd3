// Stage 7, a block of 30 rules: a verb in -aa after a plural noun, the
// instructive plural, genitives, illatives, the clitic -han ("of course"),
// -umassa after a genitive, the essive of the passive participle, the
// participle in -va ("must" after "is" and "are"), the past passive in -tiin
// with its clitics cut off, and endings that carry -kin.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

const Rule Rules_1_To_2[] = {
    {.n = 1, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) {
         return E.Output_Index > 1 && all(E.Previous_Plural_Flag > 0, E.Previous_Word_Class < 3);
     },
     .tries = {L(1, "ta"), V(1, 1)}},
    {.n = 2, .list = " ein ", .tries = {L(3, "i"), L(2)}, .pending = "with", .plural = 1},
};

const Rule Rules_4_To_6[] = {
    {.n = 4, .list = " teiseen ", .tries = {L(7, "de")}, .pending = "to"},
    {.n = 5, .list = " oihiin \xF6ihiin ", .tries = {L(5)}, .pending = "to", .plural = 1},
    {.n = 6, .list = " een ", .tries = {St(1, 0)}},
};

const Rule Rule_8[] = {
    {.n = 8, .list = " umassa ym\xE4ss\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && flag_before(E, 1) > 0; }, .tries = {L(3)},
     .pending = "in"},
};

// Rules 14 to 17: the clitics cut off for rule 18.
const Rule Rules_14_To_17[] = {
    {.n = 14, .list = " hkoa hk\xF6\xE4 ",
     .then = [](Engine& E) {
         E.Current_Word = cut_by(E.Current_Word, 1);
         return Flow::Go_On;
     }},
    {.n = 15, .list = " tiinkaan tiink\xE4\xE4n ",
     .then = [](Engine& E) {
         E.Current_Word = cut_by(E.Current_Word, 4);
         return Flow::Go_On;
     }},
    {.n = 16, .list = " pa p\xE4 ",
     .then = [](Engine& E) {
         E.Current_Word = cut_by(E.Current_Word, 2);
         return Flow::Go_On;
     }},
    {.n = 17, .list = " han h\xE4n ",
     .then = [](Engine& E) {
         E.Current_Word = cut_by(E.Current_Word, 3);
         return Flow::Go_On;
     }},
};

// The plural imperative of a verb: the word is the verb, no plural.
Flow Imperative_Plural(Engine& E) {
    E.Plural_Flag = 0;
    return Flow::Finished;
}

const Rule Rules_20_To_30[] = {
    {.n = 20, .list = " kein ", .tries = {L(3, "ki")}, .pending = "with", .plural = 1},
    {.n = 21, .list = " kuja kyj\xE4 ", .tries = {L(3, "ku"), L(3, "ky")}, .plural = 1},
    {.n = 22, .list = " arkun ", .tries = {L(2, "ku")}, .genitive = true},
    {.n = 23, .list = " sten ", .tries = {L(3), L(3, "a"), L(3, "et"), L(4, "nen")}, .plural = 1, .genitive = true},
    {.n = 24, .list = " kisaan ", .tries = {L(6)}, .suffix = " competition"},
    {.n = 25, .list = " jesten ", .tries = {L(6, "i")}, .plural = 1, .genitive = true},
    {.n = 26, .list = " kaa k\xE4\xE4 ", .tries = {L(3, "da"), L(3), L(3, "a"), V(1, 3)}, .then = Imperative_Plural},
    // Rule of our own, after rule 26. The plural imperative of a verb in -sta,
    // -st\xE4 ("juos-kaa" juosta, "nous-kaa" nousta) is that verb.
    {.n = 26, .list = " skaa sk\xE4\xE4 ", .tries = {L(3, "ta"), L(3, "t\xE4")}, .then = Imperative_Plural},
    {.n = 27, .list = " tkin ", .tries = {L(4), St(3, 3)}, .pending = "also", .plural = 1},
    {.n = 28, .list = " aankin \xE4\xE4nkin ", .tries = {L(6, "i")}, .pending = "also as"},
    {.n = 29, .list = " matkin m\xE4tkin ", .tries = {L(6, "pi")}, .prefix = "also "},
    {.n = 30, .list = " nakin n\xE4kin ", .tries = {L(5)}, .pending = "also on"},
    {.n = 30, .list = " nakin n\xE4kin ", .tries = {St(6, 5), St(5, 5)}, .pending = "also as"},
};

// Rule 3.
Flow Sen(Engine& E) {
    if (!ends(E.Current_Word, " sen ")) return Flow::Go_On;
    // The word less "sen" stands for a modifier, but a capitalised word
    // inside the sentence is the genitive of a name in -nen ("Virtasen" is
    // no "virta"): the last stage keeps it as a name.
    const Text t = this_token(E);
    const bool name = E.Source_Index > 1 && capitalised(t) && LCase(t) != t;
    if (!Tries(E, {L(3, "nen")}) && !name && Tries(E, {L(3)})) E.Word_Class = 5;
    if (!found(E)) return Flow::Go_On;
    DO(E.flag(E.Output_Index) = 1);
    return Flow::Finished;
}

// Rule 7: the clitic -han.
Flow Han(Engine& E, const Stage7_Call& S) {
    if (!ends(E.Current_Word, " han h\xE4n ")) return Flow::Go_On;
    if (Tries(E, {St(8, 0)})) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    if (!Tries(E, {L(3)}) && Tries(E, {V(2, 3)})) {
        DO(Make_English_Verb_Form(E));
        E.Word_Class = 9;
        E.Verb_Form_Code = 0;
    }
    if (found(E)) {
        DO(slot(E) = "of course " + slot(E));
        return Flow::Finished;
    }
    if (Tries(E, {L(4, "a")})) {
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    E.Current_Word = cut_by(E.Current_Word, 3);
    if (any(ends_in_case_columns(E, E.Current_Word), ends(E.Current_Word, " na n\xE4 ")) && Tries(E, {K(0)}))
        return Flow::Finished;
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

// Rule 10.
Flow Tettavana(Engine& E) {
    if (!ends(E.Current_Word, " tettavana tett\xE4v\xE4n\xE4 ")) return Flow::Go_On;
    E.Current_Word = cut_by(E.Current_Word, 2);
    E.Pending_Word = "as";
    return Tries(E, {L(0)}) ? Flow::Finished : Flow::Go_On;
}

// Rule 11: the participle in -va/-vä.
Flow Va(Engine& E) {
    if (!(E.Source_Index > 2 && ends(E.Current_Word, " va v\xE4 "))) return Flow::Go_On;
    if (!Tries(E, {L(2, "a")})) DO(Translate_Comparison(E));
    E.Verb_Form_Code = 0;
    if (found(E) && E.Word_Class == 3) {
        const Text before = slot_back(E, 2);
        if (in_list(before, " is are ")) {
            DO(E.slot(E.Output_Index - 2) = "must");
            return Flow::Finished;
        }
        if (any(Right_View(before, 5) == " must",
                before == "have to", before == "has to", before == "had to"))
            return Flow::Finished;
        Ing_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
    }
    return found(E) ? Flow::Finished : Flow::Go_On;
}

// Rule 13.
Flow Hen(Engine& E, const Stage7_Call& S) {
    if (!ends(E.Current_Word, " hen ")) return Flow::Go_On;
    if (Tries(E, {L(1)})) {
        if (E.Word_Class != 3) {
            DO(E.flag(E.Output_Index) = 1);
            return Flow::Finished;
        }
        Withdraw(E);
    }
    if (Tries(E, {L(3, "s")})) {
        DO(E.flag(E.Output_Index) = 1);
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    if (Tries(E, {K(0)})) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    E.Current_Word = S.W0;
    if (Tries(E, {L(2, "i")})) {
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 18: the past passive in -tiin.
Flow Tiin(Engine& E) {
    if (!ends(E.Current_Word, " tiin ")) return Flow::Go_On;
    if (Tries(E, {L(4, "da"), L(6, "aa"), L(6, "kaa")})) {
        E.Verb_Form_Code = 2;
        E.Pending_Word = E.Previous_Plural_Flag > 0 ? "were" : "was";
    }
    Tries(E, {V(6, 0)});
    if (!found(E) && Tries(E, {L(3, "aa")})) {
        E.Verb_Form_Code = 2;
        E.Pending_Word = E.Plural_Subject_Flag > 0 ? "were" : "was";
    }
    if (found(E)) {
        DO({
            Text& s = slot(E);
            if (Left(s, 3) == "be ") {
                s = E.Pending_Word + " " + Mid(s, 4);
                E.Word_Class = 9;
            }
        });
        return Flow::Finished;
    }
    return Tries(E, {St(8, 0)}) ? Flow::Finished : Flow::Go_On;
}

}  // namespace

Flow Stage7_Han_Va_Tiin(Engine& E, Stage7_Call& S) {
    KV_RUN(Run_Rules(E, Rules_1_To_2));
    KV_RUN(Sen(E));
    KV_RUN(Run_Rules(E, Rules_4_To_6));
    KV_RUN(Han(E, S));
    KV_RUN(Run_Rules(E, Rule_8));
    // Rule 9.
    const Text X = E.Current_Word;
    KV_RUN(Tettavana(E));
    KV_RUN(Va(E));
    // Rule 12.
    E.Current_Word = X;
    E.Pending_Word.clear();
    KV_RUN(Hen(E, S));
    KV_RUN(Run_Rules(E, Rules_14_To_17));
    KV_RUN(Tiin(E));
    // Rule 19.
    E.Current_Word = S.W0;
    return Run_Rules(E, Rules_20_To_30);
}

}  // namespace kv::analysis
