// Stage 8: the past passive, verb forms in -si, partitive plurals,
// illatives, superlative participles, verbs after a negation, the passive
// present and the clitics -nkin, -tkin and -kin; then the person endings:
// the instructive, the second person singular, plurals, translative
// participles and the first and second person plural.
#include "finnish_analysis/analyser/last_stages.h"
#include "finnish_analysis/analyser/noun_stems.h"

#include "finnish_english/shared/stage_helpers.h"

namespace kv::analysis {

namespace {

constexpr const char* Negation_Verbs = " ei en et emme eiv\xE4t ettei ellei etteiv\xE4t ";
constexpr const char* Negation_Verbs_Further = " ei en et emme eiv\xE4t eik\xE4 ettei ellei etteiv\xE4t ";
constexpr const char* Passive_Endings = " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n ";

const Rule Rules_1_To_2[] = {
    {.n = 1, .list = " tiin ", .tries = {V(6, 0), V(6, 3, "tiin")}},
    {.n = 2, .list = " si ", .when = [](Engine& E) { return Right_View(E.Current_Word, 3) != "ksi"; }, .tries = {V(2, 0)}},
};

const Rule Rules_4_To_5[] = {
    {.n = 4, .list = " een iin aan oon uun yyn \xE4\xE4n \xF6\xF6n ", .tries = {L(2)}, .pending = "to"},
    {.n = 5, .list = " uimmista yimmist\xE4 ", .tries = {V(6, 8, "iin"), V(6, 8, "tiin")}, .pending = "most", .plural = 1,
     .then = [](Engine& E) {
         E.Verb_Form_Code = 2;
         DO(Make_English_Verb_Form(E));
         E.Word_Class = 5;
         return Flow::Finished;
     }},
};

const Rule Rules_8_To_9[] = {
    {.n = 8, .list = Passive_Endings, .tries = {L(0), L(4, "ras")}, .pending = "to"},
    {.n = 9, .list = " lettua letty\xE4 ", .tries = {L(5, "ata")},
     .then = [](Engine& E) {
         if (E.Output_Index > 2 && flag_before(E, 2) > 0) {
             E.Pending_Word = "as";
             E.Verb_Form_Code = 2;
         }
         return Flow::Finished;
     }},
};

// Rule 3: partitive plurals and a few verb forms in -eita.
Flow Eita(Engine& E) {
    if (!ends(E.Current_Word, " eita eit\xE4 ")) return Flow::Go_On;
    if (Tries(E, {L(3), L(3, "a"), L(4, "i")})) return Plural_Finish(E);
    if (Tries(E, {L(6, "aa")})) {
        E.Verb_Form_Code = 2;
        return Flow::Finished;
    }
    if (Tries(E, {V(5, 3, "et")})) return Flow::Finished;
    if (Tries(E, {L(4, "a")})) return Plural_Finish(E);
    return Flow::Go_On;
}

// Rule 6: a form in -ta/-tä after a negation verb, and other -ta forms.
Flow Negated(Engine& E, const Stage8_Call& S) {
    Text& W = E.Current_Word;
    if (!all(ends(W, " ta t\xE4 "), !ends(W, " lta lt\xE4 "))) return Flow::Go_On;
    // The farthest negation word back.
    long n = 0;
    if (E.Source_Index > 2) {
        if (stage::in_list_lower(token_at(E, -2), Negation_Verbs)) n = 2;
        if (Lower_Case_Is(slot_back(E, 1), "no longer")) n = 2;
    }
    if (E.Source_Index > 4 && stage::in_list_lower(token_at(E, -4), Negation_Verbs_Further)) n = 4;
    if (E.Source_Index > 6 && stage::in_list_lower(token_at(E, -6), Negation_Verbs_Further)) n = 6;
    if (n > 0) {
        // The negated passive stem becomes the passive present.
        W += Right(W, 1) + "n";
        DO(Translate_Passive(E));
        if (found(E) && E.Word_Class == 3) {
            E.Pending_Word.clear();
            // The slot of the negation is read only when it lies in the
            // sentence's output.
            if (n >= E.Output_Index || !in_list(E.slot(E.Output_Index - n), " no not ")) return Flow::Finished;
            E.slot(E.Output_Index - n) = E.Plural_Subject_Flag == 0 ? "is not" : "are not";
            E.Verb_Form_Code = 2;
            E.Word_Class = 3;
            return Flow::Finished;
        }
        if (found(E)) Withdraw(E);
    }
    E.Pending_Word.clear();
    if (Tries(E, {L(1, "taa"), St(4, 0)})) return Flow::Finished;
    W = S.W0;
    if (all(n == 0, E.Previous_Word_Class != 3)) {
        Tries(E, {L(2, "i")});
        if (all(!found(E), ends(W, " sta st\xE4 ")) && Tries(E, {St(7, 0)})) return Flow::Finished;
        Tries(E, {V(1, 0)});
    }
    if (found(E)) return Flow::Finished;
    if (all(n == 0, !ends(W, " teta tet\xE4 ")) && Tries(E, {St(7, 0), St(4, 0)})) return Flow::Finished;
    return Flow::Go_On;
}

// Rule 11: -nkin, a genitive or a first-person verb with "also".
Flow Nkin(Engine& E, const Stage8_Call& S) {
    if (Right_View(E.Current_Word, 4) != "nkin") return Flow::Go_On;
    E.Current_Word = cut_by(E.Current_Word, 3);
    if (Tries(E, {L(1), St(1, 0)})) {
        E.Pending_Word = "also";
        return Genitive_Finish(E);
    }
    if (!Tries(E, {V(1, 1)}) && Tries(E, {V(2, 1)})) E.Verb_Form_Code = 1;
    if (found(E)) {
        E.Pending_Word = "i also";
        return Flow::Finished;
    }
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

// Rule 12: -tkin.
Flow Tkin(Engine& E, const Stage8_Call& S) {
    if (Right_View(E.Current_Word, 4) != "tkin") return Flow::Go_On;
    E.Current_Word = cut_by(E.Current_Word, 3);
    if (!Tries(E, {V(1, 1)}) && Tries(E, {V(2, 1)})) E.Verb_Form_Code = 1;
    if (found(E)) {
        E.Pending_Word = "you also";
        return Flow::Finished;
    }
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

// Rules 13 to 17: the clitics cut off for the passive present.
Flow Passive_Present(Engine& E, Stage8_Call& S) {
    Text& W = E.Current_Word;
    S.C.clear();
    if (Right_View(W, 3) == "kin") {
        S.C = "also";
        W = cut_by(W, 3);
    }
    if (all(ends(W, " teta tet\xE4 "), E.Source_Index > 2, ends(token_at(E, -2), " kaan k\xE4\xE4n "))) W += Right(W, 1) + "n";
    if (ends(W, " pa p\xE4 ")) W = cut_by(W, 2);
    if (ends(W, Passive_Endings)) {
        DO(Translate_Passive(E));
        if (found(E)) return E.Word_Class < 3 ? Flow::Finished : Clitic_Finish(E, S);
    }
    W = S.W0;
    return Flow::Go_On;
}

const Rule Rules_18_To_19[] = {
    {.n = 18, .list = " ia i\xE4 ", .tries = {L(2), L(1)}},
    // (The weak stem "-de-" of a noun in -si that is also a noun in -e of its
    // own: "vuodelta" is of "vuosi", "vuode" makes "vuoteelta".)
    {.n = 19, .list = " delta delt\xE4 ", .when = [](Engine& E) { return Stem_Of_Another_Noun(E, 3); },
     .tries = {L(5, "si")}, .pending = "from"},
    {.n = 19, .list = " lta lt\xE4 ", .when = [](Engine& E) { return !Stem_Of_Another_Noun(E, 3); },
     .tries = {L(3)}, .pending = "from"},
};

// Person endings, rule 4: the translative of a -va participle.
Flow Vaksi(Engine& E) {
    if (!(ends(E.Current_Word, " vaksi v\xE4ksi viksi ") && Len(E.Current_Word) >= 8)) return Flow::Go_On;
    if (E.Source_Index + 2 < E.Source_Count && !Tries(E, {L(3), L(5, "a")})) {
        Tries(E, {V(6, 6, "iin")});
        E.Pending_Word.clear();
    }
    if (found(E)) {
        if (E.Word_Class < 3) {
            E.Pending_Word = "for";
        } else {
            E.Pending_Word = "to be";
            E.Verb_Form_Code = 2;
            if (E.Output_Index > 2 && E.flag(E.Output_Index - 2) > 0) {
                DO(Make_English_Verb_Form(E));
                E.Verb_Form_Code = 0;
                slot(E) = "to be " + slot(E);
                E.Word_Class = 81;
            }
        }
        return Flow::Finished;
    }
    if (Tries(E, {L(3), L(4, "a")})) {
        E.Pending_Word = "to be";
        return Flow::Finished;
    }
    // A hit of the comparison stays for the rules after it.
    DO(Translate_Comparison(E));
    return Flow::Go_On;
}

// Person endings, rule 6: the second person singular or a nominative plural.
Flow T_Ending(Engine& E, const Text& C2) {
    const Text& W = E.Current_Word;
    if (!last_is(W, "t")) return Flow::Go_On;
    if (all(!found(E), Right_View(W, 5) == "oisit") && Tries(E, {L(4, "a")})) {
        E.Pending_Word = "you would " + C2;
        return Flow::Finished;
    }
    if (Right_View(W, 3) == "dat") Tries(E, {L(2, "e")});
    Tries(E, {L(1), L(1, "a"), St(3, 0), L(3, "ti"), L(1, "s"), V(1, 1), V(2, 1)});
    if (!found(E)) return Flow::Go_On;
    if (E.Word_Class != 3) return Plural_Finish(E);
    E.Pending_Word = "you";
    return Flow::Finished;
}

// Person endings, rule 10: -mme and -tte.
Flow Mme_Tte(Engine& E, const Stage8_Call& S) {
    Text& W = E.Current_Word;
    if (!ends(W, " mme tte ")) return Flow::Go_On;
    Text P = Right_View(W, 3) == "tte" ? "you" : "we";
    Tries(E, {L(5, "tea"), L(3)});
    // The letters before the person ending are read also after a hit: a word
    // too short to hold them ends the stage here.
    const long n = Len(W);
    if (all(!found(E), Mid_View(W, n - 4, 2) == "ti") && Tries(E, {L(4, "taa")})) E.Verb_Form_Code = 1;
    if (all(!found(E), Mid_View(W, n - 5, 3) == "mi\xE4") && Tries(E, {L(6, "\xE4"), V(1, 6)})) E.Verb_Form_Code = 3;
    if (all(!found(E), Mid_View(W, n - 5, 3) == "mia") && Tries(E, {L(6, "a"), V(1, 6)})) E.Verb_Form_Code = 3;
    Tries(E, {L(3, "a")});
    if (found(E)) {
        if (all(E.Word_Class != 3, P == "we")) P = "our";
        if (E.Verb_Form_Code == 3) P = "our";
        E.Pending_Word = P;
        return Flow::Finished;
    }
    if (Tries(E, {V(1, 3)})) {
        E.Pending_Word = P;
        return Flow::Finished;
    }
    if (Tries(E, {V(2, 3)})) {
        E.Verb_Form_Code = 1;
        E.Pending_Word = P;
        return Flow::Finished;
    }
    if (Tries(E, {V(7, 3)})) {
        E.Pending_Word = P + " would";
        return Flow::Finished;
    }
    W = cut_by(W, 3);
    if (Right_View(W, 3) == "isi" && Tries(E, {L(3, "a")})) {
        E.Pending_Word = P + " would";
        return Flow::Finished;
    }
    if (Right_View(W, 6) == "telisi") Tries(E, {L(6, "ella")});
    if (Right_View(W, 2) == "di" && Tries(E, {L(2, "taa")})) E.Verb_Form_Code = 1;
    if (all(!found(E), ends(W, " kaa k\xE4\xE4 ")) && Tries(E, {V(1, 3), L(3, "da")})) {
        E.Pending_Word = "let's";
        return Flow::Finished;
    }
    if (ends_in_case_columns(E, W) && Tries(E, {K(0)})) P = E.Pending_Word + " our";
    if (!found(E) && Tries(E, {V(1, 6)}) && E.Word_Class != 3) Withdraw(E);
    if (all(!found(E), Right_View(W, 5) == "kaise")) Tries(E, {L(5, "gaista")});
    if (found(E)) {
        E.Pending_Word = P;
        return Flow::Finished;
    }
    W = S.W0;
    return Flow::Go_On;
}

const Rule Person_Rules_1_To_3[] = {
    {.n = 1, .list = " ten ", .tries = {L(2, "a")},
     .then = [](Engine& E) {
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 2, .list = " tit ", .tries = {L(2, "taa")}, .then = You_Finish},
    {.n = 3, .list = " a \xE4 ", .when = [](Engine& E) { return all(!ends(E.Current_Word, " sta st\xE4 "), !ends(E.Current_Word, " na n\xE4 ")); },
     .tries = {L(1), St(4, 0), St(7, 0)}},
};

const Rule Person_Rule_8[] = {
    {.n = 8, .list = " it ", .tries = {L(2, "taa")}, .then = You_Finish},
};

}  // namespace

Flow Stage8_Passives_Negations_Kin(Engine& E, Stage8_Call& S) {
    KV_RUN(Run_Strict_Rules(E, Rules_1_To_2));
    KV_RUN(Eita(E));
    KV_RUN(Run_Strict_Rules(E, Rules_4_To_5));
    KV_RUN(Negated(E, S));
    // Rule 7.
    E.Pending_Word.clear();
    KV_RUN(Run_Strict_Rules(E, Rules_8_To_9));
    // Rule 10.
    E.Pending_Word.clear();
    E.Current_Word = S.W0;
    KV_RUN(Nkin(E, S));
    KV_RUN(Tkin(E, S));
    KV_RUN(Passive_Present(E, S));
    return Run_Strict_Rules(E, Rules_18_To_19);
}

Flow Stage8_Person_Endings(Engine& E, Stage8_Call& S) {
    KV_RUN(Run_Strict_Rules(E, Person_Rules_1_To_3));
    KV_RUN(Vaksi(E));
    // Rule 5.
    Text C2;
    if (Right_View(E.Current_Word, 3) == "kin") {
        E.Current_Word = cut_by(E.Current_Word, 3);
        C2 = "also";
    }
    KV_RUN(T_Ending(E, C2));
    // Rule 7.
    E.Current_Word = S.W0;
    KV_RUN(Run_Strict_Rules(E, Person_Rule_8));
    // Rule 9.
    if (ends(E.Current_Word, " mmehan mmeh\xE4n ttehan tteh\xE4n ")) E.Current_Word = cut_by(E.Current_Word, 3);
    return Mme_Tte(E, S);
}

}  // namespace kv::analysis
