// Stage 7, rules 1 to 28: genitive participles in -van, genitives,
// partitives, imperatives, the clitic -kin, past forms, possessive suffixes,
// first- and second-person endings, -han and a run of single endings.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

bool First_Word(Engine& E) { return E.Output_Index < 2; }

const Rule Rules_4_To_7[] = {
    // Rule 4.
    {.n = 4, .list = " den ", .tries = {L(3, "si")}, .guard = Guard::Not_Verb, .genitive = true},
    // Rule 5.
    {.n = 5, .list = " n ", .tries = {L(1)}, .guard = Guard::Not_Verb, .genitive = true},
    // Rule 6.
    {.n = 6, .list = " llista llist\xE4 ", .tries = {L(3, "nen")}, .guard = Guard::Class_5},
    // Rule 7 (the -kaapa forms cut 5, the -kaa forms 3).
    {.n = 7, .list = " kaapa k\xE4\xE4p\xE4 ", .tries = {L(5, "la"), L(5, "a")}},
    {.n = 7, .list = " kaa k\xE4\xE4 ", .tries = {L(3, "la"), L(3, "a")}},
};

const Rule Rules_12_To_21[] = {
    {.n = 12, .list = " pon p\xF6n ", .tries = {L(2, "po")}, .genitive = true},
    {.n = 13, .list = " han h\xE4n ", .tries = {L(3), St(4, 3)}},
    {.n = 14, .list = " hteen ", .tries = {St(1, 0)}},
    {.n = 15, .list = " din dit ", .tries = {L(3, "taa")}, .verb_form = 1,
     .then = [](Engine& E) {
         E.Pending_Word = last_is(E.Current_Word, "n") ? "i" : "you";
         return Flow::Finished;
     }},
    {.n = 16, .list = " kaa k\xE4\xE4 ", .tries = {L(1)}},
    {.n = 17, .list = " ataa \xE4t\xE4\xE4 ", .tries = {L(3, "data")}},
    {.n = 18, .list = " tuu tyy ", .tries = {L(1, "a")}, .plural = 1},
    {.n = 19, .list = " ain ", .tries = {L(2, "ada")}, .pending = "i", .verb_form = 1},
    {.n = 20, .list = " voimaan ", .match = Match::Word, .tries = {L(2)}, .pending = "to"},
    {.n = 21, .list = " hin ", .tries = {St(9, 0)}},
};

const Rule Rules_23_To_27[] = {
    {.n = 23, .list = " tut tyt ", .tries = {V(6, 2, "iin"), V(6, 2, "tiin")}, .pending = "", .verb_form = 3},
    {.n = 24, .list = " oita \xF6it\xE4 ", .when = First_Word, .tries = {V(1, 0)}},
    {.n = 25, .list = " aa \xE4\xE4 ", .when = First_Word, .tries = {V(1, 0)}},
    {.n = 26, .list = " uu yy ", .tries = {L(1, "a")}, .guard = Guard::Verb, .plural = 1},
    {.n = 27, .list = " keita keit\xE4 ", .tries = {L(3, "a"), St(4, 0)}, .plural = 1},
};

// Rules 1 to 3: the -van block.
Flow Van_Block(Engine& E, Stage7_Call& S) {
    const Text& W = E.Current_Word;
    if (!all(Len(W) > 7, ends(W, " van v\xE4n "), W != "vahvan")) return Flow::Go_On;
    // Rule 1.
    if (Tries(E, {L(1)})) {
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    // Rule 2.
    if (E.Output_Index > 1 && WHEN(any(flag_before(E, 1) > 0, in_list(E.Previous_Pending_Word, " his their its ")))) {
        if (Tries(E, {L(3, "a")})) {
            if (E.Word_Class == 3) {
                E.Pending_Word = "will";
                return Flow::Finished;
            }
            Withdraw(E);
        }
    }
    // Rule 3.
    S.A = last_code(E) == "03" ? 1 : 0;
    return Flow::Go_On;
}

// Rule 8: the clitic -kin.
Flow Kin(Engine& E, Stage7_Call& S) {
    if (Right_View(E.Current_Word, 3) != "kin") return Flow::Go_On;
    if (Tries(E, {L(3)})) {
        if (E.Word_Class == 5) {
            E.Pending_Word = "also";
            return Flow::Finished;
        }
        Withdraw(E);
    }
    if (Tries(E, {L(1, "a")})) {
        if (E.Word_Class == 3) {
            E.Pending_Word = "i";
            return Flow::Finished;
        }
        Withdraw(E);
    }
    E.Current_Word = cut_by(E.Current_Word, 3);
    S.C = "also";
    return Flow::Go_On;
}

// Rule 9.
Flow Past_Si(Engine& E, const Stage7_Call& S) {
    if (Right_View(E.Current_Word, 2) != "si") return Flow::Go_On;
    if (Tries(E, {L(0, "a")})) {
        if (E.Word_Class == 3) {
            E.Verb_Form_Code = 1;
            E.Pending_Word = S.C;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

// Rule 10: possessive suffixes.
Flow Possessive(Engine& E, const Stage7_Call& S) {
    const Text& W = E.Current_Word;
    if (!any(ends(W, " nne mme nsa ns\xE4 "), all(ends(W, " ni si "), Right_View(W, 3) != "ksi"))) return Flow::Go_On;
    if (Right_View(W, 3) == "mme") {
        Tries(E, {L(3, "a"), L(3, "da"), L(4), V(1, 3), V(2, 3)});
        Undo_Non_Verb(E);
        if (found(E)) {
            E.Pending_Word = "we";
            return Flow::Finished;
        }
    }
    DO(Translate_Possessive_Suffix(E));
    if (found(E)) {
        if (!S.C.empty()) E.Pending_Word = "also " + E.Pending_Word;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 11: the first- and second-person endings -n and -t.
Flow Person_Ending(Engine& E) {
    const Text& W = E.Current_Word;
    // The long-vowel test reads two characters before the last one: a word
    // of fewer than 3 characters does not take the rule.
    if (!(Len(W) >= 3 && all(ends(W, " n t "), !in_list(Mid_View(W, Len(W) - 2, 2), " aa \xE4\xE4 ii ee oo uu "))))
        return Flow::Go_On;
    const char* x = last_is(W, "n") ? "i" : "you";
    Tries(E, {L(1), L(1, "da")});
    // The nominative plural of a noun in -o or -ö ("komennot", "asennot",
    // "johdot") is no second person: the stem rules lead its rest to the
    // present stem of the verb the noun comes from ("komenno" to "komenna").
    // A noun that the plural rows find is the hit.
    if (!found(E) && ends(W, " ot \xF6t ")) {
        const long plural = E.Plural_Flag;
        if (Tries(E, {St(3, 0)})) {
            if (E.Word_Class == 1) return Flow::Finished;
            Withdraw(E);
        }
        E.Plural_Flag = plural;
    }
    Tries(E, {V(1, 1), V(2, 1)});
    Undo_Non_Verb(E);
    if (found(E) && last_code(E) == "98") Withdraw(E);
    if (found(E)) {
        E.Pending_Word = x;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 22: the partitive -ta/-tä.
Flow Partitive(Engine& E) {
    if (!(E.Output_Index > 1 && ends(E.Current_Word, " ta t\xE4 "))) return Flow::Go_On;
    const Text before = token_at(E, -2);
    if (Val(before) != 0) Tries(E, {L(2)});
    if (all(last_code(E) == "05", E.Previous_Plural_Flag > 0, !found(E))) Tries(E, {L(2)});
    if (all(mark_before(E, 1) == "Nu", !found(E))) Tries(E, {L(2)});
    if (found(E)) {
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    if (before != "ei" && Tries(E, {L(1, "taa")})) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace

Flow Stage7_Genitives_Person_Endings(Engine& E, Stage7_Call& S) {
    KV_RUN(Van_Block(E, S));
    KV_RUN(Run_Rules(E, Rules_4_To_7));
    KV_RUN(Kin(E, S));
    KV_RUN(Past_Si(E, S));
    KV_RUN(Possessive(E, S));
    KV_RUN(Person_Ending(E));
    KV_RUN(Run_Rules(E, Rules_12_To_21));
    KV_RUN(Partitive(E));
    KV_RUN(Run_Rules(E, Rules_23_To_27));
    // Rule 28.
    E.Pending_Word.clear();
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

}  // namespace kv::analysis
