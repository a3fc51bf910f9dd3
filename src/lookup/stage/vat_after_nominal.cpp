// A long Finnish word in -vat/-vät after a nominal or two words after "ja" or
// "tai" (a two-word expression, the word itself, a plural noun or a
// third-person plural verb), and English "and"/"that" with "do not".
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Step 6 of rule 1: the readings after the plain ones have failed.
Next Later_Readings(Engine& E) {
    // 6.1
    if (E.code_tail("01")) {
        // (a)
        if (WHEN(ends_with(tok(E, 2), "t")) && Look(E, 1)) {
            if (E.Word_Class == 5) return Next::Ends;
            Undo(E);
        }
        // (b)
        if (WHEN(InStr(out_before(E), " and ") > 0) && Look(E, 3, "a")) return Next::Found_Tail;
    }
    // 6.2
    if (all(E.Previous_Word_Class < 3, E.Source_Index > 2)) {
        if (WHEN(ends_with(tok(E, -2), "t"))) {
            Look_Only(E, 3, 3, "a");
            if (E.Found_Flag > 0) return Next::Found_Tail;
            if (Len(E.Current_Word) > 9 && Look(E, 6, "ata")) return Next::Found_Tail;
        }
    }
    // 6.3
    if (all(E.Previous_Plural_Flag > 0, E.code_tail("01"))) {
        if (Look(E, 3, "a")) return Next::Found_Tail;
        if (Look(E, 4, "la")) return Next::Found_Tail;
    }
    // 6.4 (not at the first word of a sentence: there is no word before it)
    if (E.Source_Index > 2) {
        if (WHEN(Lower_Case_Is(tok(E, -2), "ihmiset")) && Look(E, 4, "ta")) return Next::Found_Tail;
    }
    // 6.5 (likewise)
    if (E.Output_Index > 1) {
        if (WHEN(E.mark_at(E.Output_Index - 1) == "g1") && Look(E, 1)) {
            E.Plural_Flag = 1;
            return Next::Ends;
        }
    }
    // 6.6
    return Next::Go_On;
}

// Rule 1.
Next Vat_After_Nominal(Engine& E, Stage& S) {
    long P = any(E.Previous_Word_Class == 5, E.Previous_Word_Class < 3) ? 1 : 0;
    if (E.Source_Index > 4) {
        if (WHEN(in_list(tok(E, -4), " ja tai "))) P = 1;
    }
    if (!WHEN(all(tok(E, 1) == " ", vat_ending(E.Current_Word), P == 1, Len(E.Current_Word) > 7)))
        return Next::Go_On;
    // 1.
    if (has_word(E)) {
        DO(E.Current_Word = S.Saved_Word + " " + LCase(tok(E, 2)));
        if (Look(E, 0)) {
            E.Source_Index += 2;
            return Next::Ends;
        }
    }
    // 2.
    E.Current_Word = S.Saved_Word;
    if (Look(E, 0)) return Next::Ends;
    // 3.
    if (WHEN(any(E.Previous_Plural_Flag > 0, ends_with(tok(E, 2), "t"))) && Look(E, 1)) {
        if (E.Word_Class < 3) {
            E.Plural_Flag = 1;
            return Next::Ends;
        }
        Undo(E);
    }
    // 4.
    if (Look(E, 3, "a") && E.Word_Class == 3) return Next::Found_Tail;
    // 5.
    if (E.Found_Flag == 0) {
        DO(Analyse_Finnish_Word(E));
        if (all(E.Found_Flag > 0, E.Word_Class == 3)) return Next::Found_Tail;
    }
    // 6.
    Undo(E);
    E.Current_Word = S.Saved_Word;
    return Later_Readings(E);
}

// Rule 2. The Finnish negation joins the previous output word, and the verb
// after "not" takes the new slot.
Next Negated_And(Engine& E) {
    const Text N = E.Current_Word == "and" ? " eik\xE4" : E.Current_Word == "that" ? " ettei" : "";
    if (!has_word(E, 6)) return Next::Go_On;
    if (!WHEN(all(tok(E, 4) == "not", in_star_list(LCase(tok(E, 2)), "*do*does*did*"), !N.empty(),
                  E.Output_Index > 1)))
        return Next::Go_On;
    DO(Assign_LCase(E.Current_Word, tok(E, 6)));
    E.Verb_Sense_Request = 1;
    const bool found = Look(E, 0);
    if (WHEN(all(tok(E, 2) == "did", found))) E.Verb_Form_Code = 2;
    if (found) {
        E.Source_Index += 6;
        DO(out_before(E, 2) += N);
        return Next::Ends;
    }
    DO(Assign_LCase(E.Current_Word, tok(E)));
    return Next::Go_On;
}

}  // namespace

Next Plural_Verbs_After_Nominals_And_Negated_And(Engine& E, Stage& S) {
    const Next next = Vat_After_Nominal(E, S);
    if (next != Next::Go_On) return next;
    return Negated_And(E);
}

}  // namespace kv::lookup
