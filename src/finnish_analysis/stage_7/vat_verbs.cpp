// Stage 7, third-person plural verbs in -vat/-vät: the clitics cut off, the
// signs of a plural subject graded from the neighbouring words, and only then
// a word in -vat analysed as a plural verb.
#include "finnish_analysis/analyser/last_stages.h"

#include "finnish_english/shared/stage_helpers.h"

namespace kv::analysis {

namespace {

// Rules 1 to 12: the clitics and the grade N of the signs of a plural
// subject (0 none, 1 possible, 2 certain). Finished when rule 10 finds the
// word after a genitive.
Flow Subject_Number(Engine& E, long& N) {
    Text& W = E.Current_Word;
    // Rules 1 to 3.
    if (ends(W, " vatkin v\xE4tkin ")) W = cut_by(W, 3);
    if (ends(W, " pa p\xE4 ")) W = cut_by(W, 2);
    if (ends(W, " kaan k\xE4\xE4n ")) W = cut_by(W, 4);
    // (Read in place: it is read only before the look-ups.)
    const Text& before = token_at(E, -2);
    // Rule 4.
    if (E.Output_Index > 2 && ends(before, " neet leet ")) E.Plural_Subject_Flag = 1;
    // Rule 5.
    N = 1;
    // Rule 6.
    if (ends(W, " uivat oivat yiv\xE4t \xF6iv\xE4t ")) E.Plural_Subject_Flag = 1;
    // Rule 7.
    if (any(E.Plural_Subject_Flag > 0, E.Previous_Plural_Flag > 0)) {
        N = 1;
        if (E.Output_Index > 1 && all(last_is(before, "n"), flag_before(E, 1) > 0)) N = 0;
    }
    // Rule 8.
    if (E.Source_Index > 4 && Lower_Case_Is(token_at(E, -4), "ja")) N = 1;
    // Rule 9.
    if (E.Source_Index < 3) N = 0;
    // Rule 10.
    if (E.Output_Index > 1) {
        if (stage::in_list_lower(slot_back(E, 1), " these those they ")) N = 2;
        // (Also "Kaikki", "Jotkut" and "Molemmat" opening the sentence, and
        // "jotkut" and "molemmat" inside it: "Kaikki tekev\xE4t virheit\xE4".)
        if (stage::in_list_lower(before, " kaikki jotkut molemmat ")) N = 2;
        if (flag_before(E, 1) > 0 && Tries(E, {L(1)})) {
            if (E.Word_Class != 3) return Flow::Finished;
            Withdraw(E);
        }
    }
    // Rule 11.
    if (all(E.Previous_Plural_Flag > 0, E.Previous_Word_Class < 3)) N = 1;
    // Rule 12.
    if (all(Right_View(E.Class_Codes, 4) == "0105", last_is(token_at(E, -4), "t"))) N = 2;
    return Flow::Go_On;
}

// Rule 19 of the verb block: the generic look-ups.
void Generic_Plural_Verb(Engine& E) {
    Tries(E, {L(3)});
    Undo_Non_Verb(E);
    Tries(E, {L(3, "ta")});
    Undo_Non_Verb(E);
    Tries(E, {L(3, "da"), V(2, 3), L(3, "a"), V(1, 3), V(3, 3), L(4, "la"), L(4, "aa")});
    Undo_Non_Verb(E);
    Tries(E, {L(3, "a")});
}

// The verb rules of rule 13 (its rules 8 to 20).
Flow Verb_Rules(Engine& E, const Stage7_Call& S) {
    const Text& W = E.Current_Word;
    // Rule 8.
    if (ends(W, " nevat nev\xE4t ") && Tries(E, {L(5, "a")})) return Flow::Finished;
    // Rules 9 to 11: three fixed verbs, finished when found.
    if (W == "ehtiv\xE4t") {
        if (Tries(E, {L(3, "\xE4")})) {
            E.Verb_Form_Code = 1;
            return Flow::Finished;
        }
    } else if (W == "veisiv\xE4t") {
        if (Tries(E, {L(6, "ied\xE4")})) {
            E.Pending_Word = "would";
            return Flow::Finished;
        }
    } else if (W == "pitenev\xE4t") {
        if (Tries(E, {L(7, "dent\xE4\xE4")})) return Flow::Finished;
    }
    // Rule 12.
    if (ends(W, " stavat st\xE4v\xE4t ")) {
        Tries(E, {L(3, "a")});
        Undo_Non_Verb(E);
    }
    // Rule 13.
    if (all(!found(E), ends(W, " oivat \xF6iv\xE4t aavat \xE4\xE4v\xE4t "))) {
        if (Tries(E, {L(4, "ta"), L(3, "da")}) && E.Word_Class == 3) return Flow::Finished;
        Undo_Non_Verb(E);
    }
    // Rule 14.
    if (ends(W, " pesivat pesiv\xE4t pasivat p\xE4siv\xE4t ")) {
        Tries(E, {L(7, "vata"), L(7, "veta")});
        Undo_Non_Verb(E);
        if (found(E)) E.Verb_Form_Code = 1;
    }
    // Rule 15.
    if (ends(W, " sivat siv\xE4t ")) {
        Tries(E, {L(3, "a")});
        Undo_Non_Verb(E);
        if (found(E)) E.Verb_Form_Code = 1;
    }
    // Rule 16.
    if (ends(W, " livat liv\xE4t ")) {
        Tries(E, {L(3, "a")});
        Undo_Non_Verb(E);
    }
    // Rule 17.
    if (ends(W, " stivat stiv\xE4t ") && Tries(E, {L(4, "aa")})) E.Verb_Form_Code = 1;
    // Rule 18.
    if (ends(W, " sisivat sisiv\xE4t ")) {
        Tries(E, {L(6, "ta")});
        Undo_Non_Verb(E);
        if (found(E)) E.Pending_Word = "would";
    }
    // Rule 19.
    Generic_Plural_Verb(E);
    // Rule 20.
    if (!found(E)) return Flow::Go_On;
    if (Right_View(S.W0, 3) == "kin") E.Pending_Word += " also";
    return Flow::Finished;
}

// Rule 13: the plural-verb block.
Flow Plural_Verb_Block(Engine& E, const Stage7_Call& S, long N) {
    const Text& W = E.Current_Word;
    if (!all(ends(W, " vat v\xE4t "), N > 0)) return Flow::Go_On;
    const Text before = token_at(E, -2);
    // Rule 1.
    if (before == "ovat" && Tries(E, {L(1)})) {
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // Rule 2.
    if (ends(W, " isivat isiv\xE4t ")) {
        if (Tries(E, {L(6, "la"), L(6, "ea"), L(5, "a"), L(6, "a")}) && E.Word_Class == 3) {
            E.Pending_Word = "would";
            return Flow::Finished;
        }
        Undo_Non_Verb(E);
    }
    // Rule 3.
    if (E.Output_Index > 2 && ends(before, " neet leet ")) N = 2;
    // Rule 4.
    if (E.Output_Index > 1 && Lower_Case_Is(slot_back(E, 1), "many")) {
        E.Plural_Subject_Flag = 1;
        N = 2;
    }
    // Rule 5.
    if (E.Output_Index > 1 && any(InStr(slot_back(E, 1), " and ") > 0, InStr(slot_back(E, 1), " or ") > 0)) N = 2;
    // Rule 6.
    if (E.Output_Index > 4 && slot_back(E, 3) == "those") {
        N = 2;
        DO(E.slot(E.Output_Index - 3) = "they");
    }
    // Rule 7.
    if (any(E.Previous_Word_Class < 3, E.Previous_Word_Class == 9, N == 2)) return Verb_Rules(E, S);
    return Flow::Go_On;
}

}  // namespace

Flow Stage7_Vat_Verbs(Engine& E, Stage7_Call& S) {
    long N = 0;
    KV_RUN(Subject_Number(E, N));
    return Plural_Verb_Block(E, S, N);
}

}  // namespace kv::analysis
