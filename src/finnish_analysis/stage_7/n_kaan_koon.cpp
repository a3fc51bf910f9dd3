// Stage 7: words in -n for the first person and the genitive (4 rules and
// the -n block), then the clitic -kaan, the jussive -koon and compounds of
// "koko" (2 rules and their block).
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

bool Capital_Inside(Engine& E) { return E.Source_Index > 2 && capitalised(this_token(E)); }

// The -n block, its rules 1 to 4 on the word without its clitics.
Flow N_Block_First(Engine& E, const Stage7_Call& S) {
    const Text& W = E.Current_Word;
    // Rule 1.
    if (all(!found(E), Right_View(W, 4) == "isin")) {
        Tries(E, {L(4, "a")});
        Undo_Non_Verb(E);
        if (found(E)) {
            E.Pending_Word = "I would " + S.C;
            return Flow::Finished;
        }
    }
    // Rule 2.
    if (all(!found(E), ends(W, " stan st\xE4n "))) {
        Tries(E, {L(1, "a")});
        Undo_Non_Verb(E);
        if (found(E)) {
            E.Pending_Word = "I";
            return Flow::Finished;
        }
    }
    // Rule 3.
    Tries(E, {L(1), L(1, "a")});
    if (found(E) && all(E.Compound_Parts_Pass > 0, E.Word_Class == 3)) Withdraw(E);
    Tries(E, {St(1, 0), L(2, "i")});
    // The consonant of a gradated stem doubled: the two characters before the
    // last one (a word of two characters has none).
    if (!found(E) && Len(W) >= 3) {
        const Text e = Mid(W, Len(W) - 2, 2);
        Look(E, 2, e.c_str());
    }
    Tries(E, {L(2, "taa")});
    if (found(E)) {
        if (E.Word_Class == 3) E.Pending_Word = "I";
        else DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    // Rule 4.
    Tries(E, {St(8, 0), St(9, 0)});
    if (found(E) && E.Word_Class < 3) {
        if (Capital_Inside(E)) E.Plural_Flag = 0;
        return Flow::Finished;
    }
    if (found(E) && all(E.Word_Class == 5, E.Pending_Word == "to")) return Flow::Finished;
    if (found(E)) Withdraw(E);
    return Flow::Go_On;
}

// The -n block, its rules 6 to 11 on the whole word.
Flow N_Block_Last(Engine& E) {
    const Text& W = E.Current_Word;
    // Rule 6.
    Tries(E, {L(1), L(1, "a"), L(2, "koa"), St(1, 0), St(2, 0)});
    if (found(E) && E.Word_Class == 9) Withdraw(E);
    // Rule 7.
    if (all(!found(E), !ends(W, " an \xE4n "))) Tries(E, {V(2, 2, "ti")});
    // Rule 8.
    Tries(E, {V(1, 1), V(2, 1), St(2, 0)});
    // Rule 9.
    if (all(!found(E), Right_View(W, 4) == "isin") && Tries(E, {V(3, 1)})) {
        E.Pending_Word = "I would";
        return Flow::Finished;
    }
    // Rule 10.
    if (all(!found(E), Right_View(W, 7) == "telisin") && Tries(E, {L(7, "ella")})) {
        E.Pending_Word = "I would";
        return Flow::Finished;
    }
    // Rule 11.
    if (!found(E)) return Flow::Go_On;
    if (Capital_Inside(E)) E.Plural_Flag = 0;
    if (E.Word_Class == 3) E.Pending_Word = "i";
    else DO(E.flag(E.Output_Index) = 1);
    return Flow::Finished;
}

// The -kaan and -koon block, its rules 1 to 7.
Flow Kaan_Koon_Block(Engine& E) {
    const Text& W = E.Current_Word;
    // Rule 1 (a noun before "koko"; a verb, whose present stem the
    // dictionary holds, is the jussive of rules 5 and 6).
    if (Tries(E, {L(4)}) && E.Word_Class == 3) Withdraw(E);
    if (found(E)) {
        DO(slot(E) += " size");
        if (last_is(W, "t")) E.Plural_Flag = 1;
        else DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    // Rule 2.
    if (Tries(E, {L(1)})) {
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    // Rule 3.
    if (ends(W, " aakaan \xE4\xE4k\xE4\xE4n ") && Tries(E, {L(5, "ta")})) return Flow::Finished;
    // Rule 4. A jussive of a verb in -lla, -nna or -da ("tulkoon",
    // "menk\xF6\xF6n", "tehk\xF6\xF6n") has no infinitive in the word less "koon"
    // plus "a": its own infinitive is tried after those (in both vowel
    // harmonies), as the third stage's jussive rule tries it.
    Tries(E, {L(4, "a"), L(4)});
    if (!found(E) && ends(W, " koon k\xF6\xF6n "))
        Tries(E, {L(4, "la"), L(4, "l\xE4"), L(4, "na"), L(4, "n\xE4"), L(4, "da"), L(4, "d\xE4")});
    // Rules 5 and 6: the jussive, unless the word is one in -kaan.
    if (found(E)) {
        if (InStr("a\xE4", Mid(W, Len(W) - 1, 1)) == 0) {
            DO(slot(E) = "should " + slot(E));
            E.Word_Class = 9;
        }
        return Flow::Finished;
    }
    // Rule 7.
    if (Tries(E, {St(4, 4)})) return Flow::Finished;
    if (Tries(E, {St(7, 4)})) return Flow::Finished;
    if (Tries(E, {St(8, 4)}) || Tries(E, {St(9, 4)})) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// The -kaan and -koon block, its rules 9 to 12 on the word without the
// clitic.
Flow Kaan_Koon_Rest(Engine& E, const Stage7_Call& S) {
    const Text& W = E.Current_Word;
    // Rule 9.
    if (ends(W, " paa pa\xE4 ") && Tries(E, {L(2, "i")})) return Flow::Finished;
    // Rule 10.
    if (ends_in_case_columns(E, W) && Tries(E, {K(0)})) return Flow::Finished;
    // Rule 11: a past participle after a negation.
    if (ends(E.Current_Word, " nut nyt ") && Tries(E, {V(4, 0)})) {
        if (slot_back(E, 2) == "not") DO(E.slot(E.Output_Index - 2) = "did not");
        if (Left(slot(E), 3) != "be ") E.Verb_Form_Code = 0;
        return Flow::Finished;
    }
    // Rule 12.
    Tries(E, {V(1, 0), St(1, 0), V(3, 0)});
    if (!ends(S.W0, " koon k\xF6\xF6n koot k\xF6\xF6t ")) Tries(E, {F(0)});
    Tries(E, {St(3, 0), St(2, 0), L(0, "a")});
    return found(E) ? Flow::Finished : Flow::Go_On;
}

}  // namespace

Flow Stage7_N_Words(Engine& E, Stage7_Call& S) {
    Text& W = E.Current_Word;
    // Rules 1 to 3.
    S.C.clear();
    if (ends(W, " pa p\xE4 ")) W = cut_by(W, 2);
    if (Right_View(W, 3) == "kin") {
        W = cut_by(W, 3);
        S.C = "also";
    }
    // Rule 4.
    if (!all(last_is(W, "n"), !ends(W, " taan t\xE4\xE4n "))) return Flow::Go_On;
    KV_RUN(N_Block_First(E, S));
    // Rule 5.
    E.Current_Word = S.W0;
    return N_Block_Last(E);
}

Flow Stage7_Kaan_Koon(Engine& E, Stage7_Call& S) {
    E.Current_Word = S.W0;
    // Rule 1.
    if (ends(E.Current_Word, " kaan k\xE4\xE4n ") && Tries(E, {L(4)})) return Flow::Finished;
    // Rule 2.
    if (!ends(E.Current_Word, " kaan k\xE4\xE4n koon k\xF6\xF6n koot k\xF6\xF6t ")) return Flow::Go_On;
    KV_RUN(Kaan_Koon_Block(E));
    // Rule 8.
    E.Current_Word = cut_by(E.Current_Word, 4);
    KV_RUN(Kaan_Koon_Rest(E, S));
    // Rule 13.
    E.Current_Word = S.W0;
    return Flow::Go_On;
}

}  // namespace kv::analysis
