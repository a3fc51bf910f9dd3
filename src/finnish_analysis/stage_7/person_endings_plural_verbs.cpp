// Stage 7, a block of 34 rules: person endings in -len and -let, the elative
// after particular neighbours, a run of genitive, illative, elative and
// partitive endings, the past in -ki, past participles with "to" or
// "to have", the comparative -eempaa and plural verbs in -vat.
#include "finnish_analysis/analyser/last_stages.h"

#include "finnish_english/shared/stage_helpers.h"

namespace kv::analysis {

namespace {

// Runs rules 1 to 34 in number order over the ending of the current word, stopping at the first
// that finishes. Plain rules sit in tables; those that must check the class of a hit, try a second
// list or read neighbouring words are functions placed between the tables. They share the engine's
// state: a hit fills the output slot, and the pending word, plural and genitive marks tell how to
// render it. A hit of the wrong class has to be withdrawn before the next attempt. This predicate
// keeps -kseen words out of rules 28, 31 and 32.
bool Not_Kseen(Engine& E) { return Right_View(E.Current_Word, 5) != "kseen"; }

// Rule 1 prefers the noun: "kielen" minus 2 plus "i" is "kieli", a genitive. Only when that misses
// is the verb tried, as in "kuulen", "kuulla" with "i".
const Rule Rules_1_To_3[] = {
    {.n = 1, .list = " len ", .tries = {L(2, "i")}, .genitive = true},
    {.n = 1, .list = " len ", .tries = {L(2, "la")}, .pending = "i"},
    {.n = 2, .list = " let ", .tries = {L(2, "la")}, .pending = "you"},
    {.n = 3, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && Right_View(token_at(E, -2), 3) == "sti"; }, .tries = {K(0)}},
};

const Rule Rules_5_To_7[] = {
    {.n = 5, .list = " sta st\xE4 ",
     .when = [](Engine& E) {
         // In "from A and B" the second elative shares the first "from", so no pending word is
         // set. The index test comes first because the slot three back is read.
         return E.Output_Index > 3 && all(Left(slot_back(E, 3), 5) == "from ", in_list(slot_back(E, 1), " and or "));
     },
     .tries = {K(0)}},
    {.n = 6, .list = " sen ", .tries = {L(1, "t")}, .genitive = true},
    {.n = 7, .list = " teeseen ", .tries = {L(7, "de")}, .pending = "to"},
};

const Rule Rules_10_To_11[] = {
    {.n = 10, .list = " hon h\xF6n ", .tries = {L(3)}, .pending = "to"},
    {.n = 11, .list = " ren ", .tries = {L(2, "i")}, .genitive = true},
};

// In rule 14 "kaloista" minus 5 plus "a" gives "kala", with "from" and plural. The second entry
// serves words like "suomalaista", where -sta is cut for "suomalainen" and the ending is a
// partitive, hence no "from". Rule 15 accepts any ending and depends wholly on a number word
// standing before.
const Rule Rules_13_To_16[] = {
    {.n = 13, .list = " eista eist\xE4 ", .tries = {L(3, "nen")}},
    {.n = 14, .list = " aista \xE4ist\xE4 oista \xF6ist\xE4 ", .tries = {L(4, "a"), L(4), L(5, "a")}, .pending = "from",
     .plural = 1},
    {.n = 14, .list = " aista \xE4ist\xE4 oista \xF6ist\xE4 ", .tries = {L(3, "nen")}},
    {.n = 15, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return E.Output_Index > 1 && stage::in_list_lower(slot_back(E, 1), E.Number_Words); },
     .tries = {St(7, 0)}},
    {.n = 16, .list = " maa m\xE4\xE4 ", .tries = {L(1, "ta")}},
};

// The literal in rule 27 is split after \xF6 because the following "d" is a hexadecimal digit and
// would be read into the escape. Endings recur on purpose: -eeseen is taken up by rule 25, again
// by rule 30, and as -seen by 31 and 32.
const Rule Rules_20_To_33[] = {
    {.n = 20, .list = " mattoman m\xE4tt\xF6m\xE4n ", .tries = {L(5, "on"), L(5, "\xF6n")}, .genitive = true},
    {.n = 21, .list = " nta nt\xE4 ", .tries = {L(2)}, .plural = 1},
    {.n = 22, .list = " soo s\xF6\xF6 ", .tries = {L(1, "a")}, .plural = 1},
    {.n = 23, .list = " ki ", .tries = {L(1, "ea")}, .verb_form = 1},
    {.n = 24, .list = " mia mi\xE4 ", .tries = {L(2, "a"), L(3, "n")}, .plural = 1},
    {.n = 25, .list = " eeseen ", .tries = {V(5, 4, "t")}, .pending = "to", .verb_form = 2},
    {.n = 26, .list = " oita \xF6it\xE4 ", .tries = {V(1, 0)}},
    {.n = 27, .list = " uoda y\xF6" "d\xE4 ", .tries = {V(1, 0)}},
    {.n = 28, .list = " leen ",
     .when = [](Engine& E) { return all(E.Previous_Word_Class != 3, Not_Kseen(E)); }, .tries = {L(3, "a")},
     .word_class = 8, .prefix = "to have "},
    {.n = 29, .list = " dit ", .tries = {L(3, "ti")}, .plural = 1},
    {.n = 30, .list = " eeseen ", .tries = {St(8, 0)}},
    {.n = 31, .list = " seen ", .when = Not_Kseen, .tries = {L(1)}, .genitive = true},
    {.n = 32, .list = " leen neen seen ", .when = Not_Kseen,
     .tries = {L(4, "a"), V(5, 1, "t"), V(4, 3, "yt"), V(6, 5, "iin")}, .verb_form = 2,
     .then = [](Engine& E) {
         // After a noun with a pending word the participle stays bare; otherwise it may become "to
         // have ..." below.
         if (all(last_code(E) == "01", E.Previous_Pending_Word != "")) return Flow::Finished;
         DO(Make_English_Verb_Form(E));
         // The form has just been written into the slot, so the code is cleared to keep it from
         // being applied again.
         E.Verb_Form_Code = 0;
         E.Word_Class = 9;
         if (E.Output_Index <= 2) return Flow::Finished;
         // After a word in -sti, class 9 is kept and no "to have" is added.
         if (Right_View(token_at(E, -2), 3) == "sti") return Flow::Finished;
         DO(slot(E) = "to have " + slot(E));
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    {.n = 33, .list = " eempaa eemp\xE4\xE4 ", .tries = {V(4, 6, "ut"), V(4, 6, "yt")}, .pending = "more"},
};

// Rule 4.
Flow Elative_After_From(Engine& E, const Stage7_Call& S) {
    if (!(E.Output_Index > 1 && ends(E.Current_Word, " sta st\xE4 "))) return Flow::Go_On;
    if (Left(slot_back(E, 1), 5) == "from " && Tries(E, {K(0)})) return Flow::Finished;
    // Reached both without a "from" and after a failed look-up; the later rules then work on S.W0,
    // not on a form cut earlier.
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

// Rule 8. The verb of a verbal noun in -misen is found by the same
// infinitives as that of -minen (stage 2, rule 55): "syö-misen" syödä,
// "ole-misen" olla, "pelaa-misen" pelata, "pääse-misen" päästä.
Flow Misen(Engine& E) {
    if (!ends(E.Current_Word, " misen ")) return Flow::Go_On;
    // The noun comes first: "huomisen" gives "huomenna", "tekemisen" gives "tekeminen". The
    // infinitives are tried only when both miss, and a verb found that way is turned into an -ing
    // noun of class 2.
    if (!Tries(E, {L(4, "enna"), L(3, "nen")}) &&
        Tries(E, {L(5, "a"), L(5, "da"), L(6, "ta"), L(6, "la"), L(6, "na"), L(6, "ra"), L(7, "sta")}) &&
        E.Word_Class == 3) {
        Ing_Form(E);
        E.Word_Class = 2;
    }
    if (!found(E)) return Flow::Go_On;
    DO(E.flag(E.Output_Index) = 1);
    return Flow::Finished;
}

// Rule 9.
Flow An_Words(Engine& E) {
    const Text& W = E.Current_Word;
    // The excluded endings are left to rules 9 and 32 of the next block.
    if (!all(ends(W, " an \xE4n "), !ends(W, " taan t\xE4\xE4n maan m\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n "))) return Flow::Go_On;
    // With no verb code so far the word may be the verb: "autan" minus 2 plus "taa" is "auttaa",
    // which gets "i" below.
    if (find_code(E.Class_Codes, "03") == 0) Tries(E, {L(2, "taa")});
    Tries(E, {L(1)});
    if (found(E)) {
        if (E.Word_Class == 3) E.Pending_Word = "i";
        else DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    // Restores a k lost in the genitive: "jalan" becomes "jalka".
    if (Tries(E, {L(2, "ka")})) {
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 12.
Flow Eisiin(Engine& E) {
    if (!ends(E.Current_Word, " eisiin ")) return Flow::Go_On;
    // "huoneisiin" minus 5 is "huone". Only this list sets "to" and the plural; the look-up that
    // follows decides the result for both.
    if (Tries(E, {L(5), L(5, "a"), L(7, "ne"), L(7, "re")})) {
        E.Pending_Word = "to";
        E.Plural_Flag = 1;
    }
    return Tries(E, {St(9, 0)}) ? Flow::Finished : Flow::Go_On;
}

// Rule 17.
Flow Riin(Engine& E) {
    if (!ends(E.Current_Word, " riin siin ")) return Flow::Go_On;
    if (Tries(E, {L(2)})) E.Pending_Word = "to";
    if (!Tries(E, {St(9, 0)})) return Flow::Go_On;
    // A hit of class 9 takes no "to", even if one was set above.
    if (E.Word_Class == 9) E.Pending_Word.clear();
    return Flow::Finished;
}

// Rule 18.
Flow Aa_After_Word(Engine& E) {
    if (!(E.Source_Index > 2 && ends(E.Current_Word, " aa \xE4\xE4 "))) return Flow::Go_On;
    if (E.Previous_Word_Class == 9 && Tries(E, {L(1)})) return Flow::Finished;
    // An empty previous token counts as one ending in "a".
    const Text last = Right(token_at(E, -2), 1);
    if (all(!last.empty(), last != "a", last != "\xE4") && Tries(E, {V(1, 0)})) return Flow::Finished;
    return Flow::Go_On;
}

// Rule 19.
Flow Aa_Verb(Engine& E) {
    if (!(E.Output_Index > 1 && ends(E.Current_Word, " aa \xE4\xE4 "))) return Flow::Go_On;
    // After another word in -aa or -ää, as in "hyvää kalaa", cutting one letter is enough and any
    // class is accepted. Elsewhere only a verb is kept.
    if (!ends(token_at(E, -2), " aa \xE4\xE4 ")) {
        if (Tries(E, {L(1), L(1, "ta"), V(1, 0)})) {
            if (E.Word_Class == 3) {
                E.Plural_Flag = 1;
                return Flow::Finished;
            }
            Withdraw(E);
        }
        return Flow::Go_On;
    }
    return Tries(E, {L(1)}) ? Flow::Finished : Flow::Go_On;
}

// Rule 34: the plural verb in -vat and the subject number.
Flow Vat_Verb(Engine& E) {
    if (!all(ends(E.Current_Word, " vat v\xE4t "), last_code(E) != "01")) return Flow::Go_On;
    const Text before = token_at(E, -2);
    if (E.Source_Index > 2) {
        if (stage::in_list_lower(before, " kaikki jotkut molemmat ")) E.Plural_Subject_Flag = 1;
        if (ends(before, " neet leet ")) E.Plural_Subject_Flag = 1;
    }
    // Without a sign of a plural subject, -vat is read as a plural in -va: "elävät" becomes
    // "elävä". "they" or "their" speaks for a verb and blocks this. The subject flag set above
    // stays set for the later block on verbs in -vat.
    if (any(E.Source_Index == 1, all(E.Plural_Subject_Flag == 0, E.Previous_Plural_Flag == 0))) {
        if (E.Output_Index > 1 && all(E.Possessor_Pronoun != "their", !Lower_Case_Is(slot_back(E, 1), "they")) &&
            Tries(E, {L(1)})) {
            E.Plural_Flag = 1;
            return Flow::Finished;
        }
    }
    // "useimmat" is itself a plural subject, so the infinitive is sought: "puhuvat" minus 3 plus
    // "a" is "puhua".
    if (E.Output_Index > 2 && before == "useimmat" && Tries(E, {L(3, "a")})) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace

// Keep the calls in rule order: -misen also ends in -sen, for example, so rule 6 sees such a word
// before rule 8 does.
Flow Stage7_Person_Endings_Plural_Verbs(Engine& E, Stage7_Call& S) {
    KV_RUN(Run_Rules(E, Rules_1_To_3));
    KV_RUN(Elative_After_From(E, S));
    KV_RUN(Run_Rules(E, Rules_5_To_7));
    KV_RUN(Misen(E));
    KV_RUN(An_Words(E));
    KV_RUN(Run_Rules(E, Rules_10_To_11));
    KV_RUN(Eisiin(E));
    KV_RUN(Run_Rules(E, Rules_13_To_16));
    KV_RUN(Riin(E));
    KV_RUN(Aa_After_Word(E));
    KV_RUN(Aa_Verb(E));
    KV_RUN(Run_Rules(E, Rules_20_To_33));
    return Vat_Verb(E);
}

}  // namespace kv::analysis
