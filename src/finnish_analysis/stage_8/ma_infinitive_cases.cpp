// Stage 8: the case forms of the -ma infinitive and of -maton adjectives;
// then the clitic -kaan, the case endings of the columns and the essive,
// essives and translatives with a possessive suffix, the suffix -nsa, the
// simple past in -i, superlatives and past participles.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

// The character of the word before its last one.
Text second_last(const Text& w) { return char_at(w, Len(w) - 1); }

// Rule 1: -massa after another word.
Flow Massa_After_Word(Engine& E) {
    if (!(E.Output_Index > 1 && ends(E.Current_Word, " massa m\xE4ss\xE4 "))) return Flow::Go_On;
    if (last_code(E) == "95" && Tries(E, {L(5, "a")})) {
        if (E.Word_Class == 3) {
            E.Ing_Form_Flag = 1;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    if (ends(token_at(E, 2), " ssa ss\xE4 ") && Tries(E, {L(5, "a")}) && E.Word_Class == 3) {
        E.Verb_Form_Code = 2;
        slot(E) += " by";
        return Flow::Finished;
    }
    if (found(E)) Withdraw(E);
    if (Left(slot_back(E, 1), 3) == "in " && Tries(E, {L(3)})) {
        E.Pending_Word = "in";
        return Flow::Finished;
    }
    if (in_list(slot_back(E, 1), " was were ") && Tries(E, {L(5, "d\xE4"), V(1, 5)})) {
        E.Ing_Form_Flag = 1;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

const Rule Rule_2[] = {
    {.n = 2, .list = " massa m\xE4ss\xE4 ", .tries = {L(5, "a"), V(1, 5)}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
};

// The participle of a verb hit as an agent: "... by".
void Agent(Engine& E) {
    E.Verb_Form_Code = 2;
    DO(Make_English_Verb_Form(E));
    E.Word_Class = 87;
    slot(E) += " by";
}

// Rule 3: -masta. A hit of its last step goes on to rule 4.
Flow Masta(Engine& E) {
    if (!ends(E.Current_Word, " masta m\xE4st\xE4 ")) return Flow::Go_On;
    if (E.Output_Index > 1 && flag_before(E, 1) > 0) {
        if (Tries(E, {L(4, "inen")})) {
            E.Pending_Word = "from";
            return Flow::Finished;
        }
        if (Tries(E, {V(1, 5), L(7, "hd\xE4")})) {
            Agent(E);
            return Flow::Finished;
        }
    }
    if (any(ends(token_at(E, 2), " sta st\xE4 "), last_code(E) == "03") && Tries(E, {L(4, "inen")})) {
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    Tries(E, {L(3), L(5, "pi")});
    return Flow::Go_On;
}

// Rule 4: -massa and -masta.
Flow Massa_Masta(Engine& E) {
    const Text& W = E.Current_Word;
    if (!ends(W, " massa m\xE4ss\xE4 masta m\xE4st\xE4 ")) return Flow::Go_On;
    Tries(E, {L(3), L(5, "pi"), V(1, 5), L(5, "a")});
    if (!found(E)) return Flow::Go_On;
    const Text c = second_last(W);
    if (c == "s") E.Pending_Word = "in";
    if (c == "t") E.Pending_Word = "from";
    if (all(E.Word_Class == 3, c == "t")) {
        Agent(E);
        E.Verb_Form_Code = 0;
    }
    return Flow::Finished;
}

const Rule Rule_5[] = {
    {.n = 5, .list = " malta m\xE4lt\xE4 ", .tries = {L(5, "pi")}, .pending = "from"},
    {.n = 5, .list = " malta m\xE4lt\xE4 ", .tries = {V(1, 5)}, .pending = "from", .verb_form = 3},
};

// The preposition of a case of the -ma infinitive by its consonant.
Flow By_Case_Consonant(Engine& E) {
    const Text c = second_last(E.Current_Word);
    if (c == "l") E.Pending_Word = "on";
    if (c == "s") E.Pending_Word = "in";
    if (c == "t") E.Pending_Word = "from";
    return Flow::Finished;
}

// Rule 6: the four cases, last resort.
Flow Ma_Cases(Engine& E, const Stage8_Call& S) {
    Text& W = E.Current_Word;
    if (!ends(W, " masta m\xE4st\xE4 malla m\xE4ll\xE4 massa m\xE4ss\xE4 malta m\xE4lt\xE4 ")) return Flow::Go_On;
    if (Tries(E, {L(3)})) return By_Case_Consonant(E);
    const Text next = token_at(E, 2);
    if (E.Output_Index > 1 && E.Source_Index + 2 < E.Source_Count) {
        // The case consonants of the word and of the next word (a next word
        // of one or two letters ends the stage here).
        const Text M1 = Mid(W, Len(W) - 2, 2);
        const Text M2 = Mid(next, Len(next) - 2, 2);
        if (all(flag_before(E, 1) > 0, M1 == M2) && Tries(E, {L(5, "a")})) {
            slot(E) += " by";
            E.Verb_Form_Code = 2;
            return Flow::Finished;
        }
    }
    if (E.Output_Index > 1 && E.Previous_Word_Class == 3 && Tries(E, {L(5, "pi")})) return By_Case_Consonant(E);
    Tries(E, {L(5, "a")});
    if (all(!found(E), last_code(E) == "03") && Tries(E, {L(4, "inen")})) {
        const Text c = Mid(S.W0, Len(S.W0) - 2, 2);
        if (c == "st") E.Pending_Word = "from";
        else if (c == "ss") E.Pending_Word = "in";
        else if (c == "ll") E.Pending_Word = "on";
        else if (c == "lt") E.Pending_Word = "from";
        return Flow::Finished;
    }
    W = cut_by(W, 5);
    if (all(!found(E), ends(W, " matto m\xE4tt\xF6 "))) {
        const Text e = Right(W, 1) + "n";
        Look(E, 2, e.c_str());
    }
    Tries(E, {L(1, "a"), V(1, 0), L(0, "da"), L(0, "ta"), L(1, "ta"), L(1, "ntaa"), L(0, "ttaa"), L(1)});
    if (all(!found(E), Right_View(W, 5) == "kaise")) Tries(E, {L(5, "gaista")});
    if (!found(E)) {
        W = S.W0;
        return Flow::Go_On;
    }
    const Text c = second_last(S.W0);
    const Text H = c == "l" ? "by" : c == "t" ? "from" : "";
    if (E.Word_Class == 3) {
        Ing_Form(E);
        E.Word_Class = 81;
        slot(E) = Trim(H + " " + slot(E));
    } else {
        E.Pending_Word = H;
    }
    return Flow::Finished;
}

// Cases, rule 6: the essive or translative with a possessive suffix.
Flow Naan(Engine& E, const Stage8_Call& S) {
    if (!ends(E.Current_Word, " naan n\xE4\xE4n ")) return Flow::Go_On;
    if (!Tries(E, {L(4)}) && ends(E.Current_Word, " oinaan \xF6in\xE4\xE4n ") && Tries(E, {L(6, "a")})) E.Plural_Flag = 1;
    if (found(E)) {
        E.Pending_Word = "as " + E.Possessor_Pronoun;
        return Flow::Finished;
    }
    if (Tries(E, {K(2)})) {
        E.Pending_Word = "during " + E.Possessor_Pronoun;
        return Flow::Finished;
    }
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

// Cases, rule 7.
Flow Nein(Engine& E) {
    if (!ends(E.Current_Word, " nein ")) return Flow::Go_On;
    if (Tries(E, {L(4, "a")})) {
        if (E.Word_Class == 3) {
            E.Verb_Form_Code = 3;
            return Genitive_Finish(E);
        }
        Withdraw(E);
    }
    if (Tries(E, {L(4, "ti")})) return Genitive_Finish(E);
    return Flow::Go_On;
}

// Cases, rule 8.
Flow Essive(Engine& E, const Stage8_Call& S) {
    if (!ends(E.Current_Word, " na n\xE4 ")) return Flow::Go_On;
    if (Tries(E, {K(0)})) return Flow::Finished;
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

// Cases, rule 9: the possessive suffix -nsa.
Flow Nsa(Engine& E) {
    if (!ends(E.Current_Word, " nsa ns\xE4 ")) return Flow::Go_On;
    if (Tries(E, {L(3), St(5, 3), St(6, 3)})) {
        E.Pending_Word = E.Possessor_Pronoun;
        return Flow::Finished;
    }
    if (Tries(E, {St(8, 2), St(9, 2), V(4, 5, "ut"), V(4, 5, "yt")})) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

const Rule Case_Rules_10_To_14[] = {
    {.n = 10, .list = " i ", .tries = {L(1, "aa"), V(2, 0)}, .verb_form = 1},
    {.n = 11, .list = " kain k\xE4in ", .tries = {L(4, "as")}, .pending = "most"},
    {.n = 12, .list = " eet een ", .tries = {V(4, 3, "ut"), V(4, 3, "yt")},
     .then = [](Engine& E) {
         // The auxiliary before the plural participle.
         if (E.Output_Index > 2) {
             Text& before = E.slot(E.Output_Index - 2);
             if (before == "were") before = "had";
             if (LCase(before) == "are not") before = "have not";
         }
         return Flow::Finished;
     }},
    {.n = 13, .list = " tomin t\xF6min ", .tries = {L(5, "on")}, .pending = "most"},
    {.n = 14, .list = " tomaan t\xF6m\xE4\xE4n ", .tries = {L(6, "on")}, .pending = "to"},
};

const Rule Case_Rules_16_To_19[] = {
    {.n = 16, .list = " semmilta semmilt\xE4 ", .tries = {L(8, "nen")}, .pending = "from"},
    {.n = 17, .list = " ut yt ", .tries = {F(1)}},
    {.n = 18, .list = " tuu tyy ", .tries = {V(6, 2, "iin"), V(6, 2, "tiin"), V(6, 3, "ettiin")},
     .then = [](Engine& E) { return Participle_Finish(E, ""); }},
    {.n = 19, .list = " tu ty ", .tries = {L(1, "a"), V(6, 1, "iin"), V(6, 1, "tiin")},
     .then = [](Engine& E) { return Participle_Finish(E, ""); }},
};

}  // namespace

Flow Stage8_Ma_Infinitive(Engine& E, Stage8_Call& S) {
    KV_RUN(Massa_After_Word(E));
    KV_RUN(Run_Strict_Rules(E, Rule_2));
    KV_RUN(Masta(E));
    KV_RUN(Massa_Masta(E));
    KV_RUN(Run_Strict_Rules(E, Rule_5));
    return Ma_Cases(E, S);
}

Flow Stage8_Cases_Possessives(Engine& E, Stage8_Call& S) {
    Text& W = E.Current_Word;
    // Rules 1 to 3: -kaan left out of the case look-up.
    if (ends(W, " kaan k\xE4\xE4n ")) W = cut_by(W, 4);
    const bool translative = Right_View(W, 3) == "ksi";
    if (any(ends(W, " na n\xE4 "), ends_in_case_columns(E, W)) && Tries(E, {K(0)})) {
        // A translative is a case of nominals and participles: a plain verb
        // found behind -ksi is the past of a verb in -ks- ("juoksi" is not
        // "for" + "juo"), which the rules of the past after this one take.
        if (!(translative && E.Word_Class == 3 && E.Verb_Form_Code != 3))
            return Clitic_Finish(E, S);
        Withdraw(E);
        E.Pending_Word = "";
    }
    W = S.W0;
    // Rule 4.
    if (ends(W, " ta t\xE4 ") && Tries(E, {L(1, "taa"), L(1, "t\xE4\xE4")})) return Flow::Finished;
    // Rule 5.
    if (ends(W, " anjoita \xE4nj\xF6it\xE4 ") && Tries(E, {L(7, "pan")})) return Plural_Finish(E);
    KV_RUN(Naan(E, S));
    KV_RUN(Nein(E));
    KV_RUN(Essive(E, S));
    KV_RUN(Nsa(E));
    KV_RUN(Run_Strict_Rules(E, Case_Rules_10_To_14));
    // Rule 15.
    W = S.W0;
    return Run_Strict_Rules(E, Case_Rules_16_To_19);
}

}  // namespace kv::analysis
