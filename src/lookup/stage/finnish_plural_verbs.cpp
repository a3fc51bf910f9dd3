// Finnish third-person plural verbs in -vat/-vät ("laulavat"): with the next
// word as one key, after an object pronoun or at the start of a sentence,
// after a plural noun, and with a plural subject turned into the verb's
// dictionary form.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// The word with the next word as one key; true on a hit (the next word is
// consumed).
bool Two_Word_Key(Engine& E) {
    if (!has_word(E)) return false;
    DO(E.Current_Word = E.Current_Word + " " + LCase(tok(E, 2)));
    if (!Look(E, 0)) return false;
    E.Source_Index += 2;
    return true;
}

// Rule 5: the plural-verb readings.
Next Plural_Verb_Readings(Engine& E, Stage& S) {
    // 1.
    S.Saved_Word = E.Current_Word;
    // 2.
    if (WHEN(tok(E, 1) == " ") && Two_Word_Key(E)) return Next::Ends;
    // 3.
    E.Current_Word = S.Saved_Word;
    // 4. The past plural.
    if (in_list(Right(E.Current_Word, 4), " ivat iv\xE4t ") && Look(E, 4, "a")) {
        if (E.Word_Class == 3) {
            E.Verb_Form_Code = 1;
            return Next::Found_Tail;
        }
    }
    // 5.
    Undo(E);
    // 6. The present infinitive.
    if (Look_Only(E, 3, 3, "a")) return Next::Found_Tail;
    // 7. The participle.
    if (Look(E, 1)) {
        DO(E.slot(E.Output_Index) = "are " + E.slot(E.Output_Index));
        E.Word_Class = 8;
        return Next::Ends;
    }
    // 8. The analysis of the stem.
    DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 3));
    const long before = E.Output_Index;
    DO(Analyse_Finnish_Word(E));
    // 9.
    if (all(E.Found_Flag > 0, E.Word_Class == 3)) {
        E.Output_Index = before + 1;
        return Next::Found_Tail;
    }
    // 10.
    if (E.Found_Flag > 0) {
        Undo(E);
        DO(Assign_LCase(E.Current_Word, tok(E)));
        S.Saved_Word = E.Current_Word;
    }
    return Next::Go_On;
}

}  // namespace

Next Finnish_Plural_Verbs(Engine& E, Stage& S) {
    // Rule 1.
    if (vat_ending(E.Current_Word) && WHEN(tok(E, 1) == " ")) {
        if (Two_Word_Key(E)) return Next::Ends;
        E.Current_Word = S.Saved_Word;
    }
    // Rule 2.
    if (all(vat_ending(E.Current_Word), any(E.code_tail("98"), E.Output_Index == 0))) {
        if (Look(E, 1)) {
            E.Plural_Flag = 1;
            return Next::Ends;
        }
    }
    // Rule 3.
    long Plural_Verb_Hint = 0;
    if (all(finnish_source(E), E.Output_Index > 1, vat_ending(E.Current_Word), Len(E.Current_Word) > 6)) {
        // 1.
        if (Look(E, 0)) return Next::Ends;
        // 2.
        if (all(E.Previous_Plural_Flag > 0, E.Previous_Word_Class < 3)) {
            DO(Analyse_Finnish_Word(E));
            if (E.Found_Flag > 0) {
                if (E.Word_Class != 3) return Next::Ends;
                E.Current_Word = E.Headword;
                DO(tok(E) = E.Current_Word);
                return Next::Found_Tail;
            }
        }
        // 3. (Also after "kaikki", the plural subject "everyone": "Kaikki
        // tekev\xE4t virheit\xE4".)
        if (WHEN(any(ends_with(tok(E, -2), "t"), Lower_Case_Is(tok(E, -2), "jotka"), Lower_Case_Is(out_before(E), "they"),
                     in_list(LCase(tok(E, -2)), " he ne kaikki "))))
            Plural_Verb_Hint = 1;
    }
    // Rule 4.
    if (all(vat_ending(E.Current_Word), Len(E.Current_Word) > 6, E.Source_Index > 4)) {
        // 1.
        if (WHEN(all(vat_ending(tok(E, -4)), tok(E, -2) == "ja"))) Plural_Verb_Hint = 1;
        // 2.
        if (WHEN(tok(E, -4) == "ja")) Plural_Verb_Hint = 1;
    }
    // Rule 5.
    if (Plural_Verb_Hint == 1) {
        const Next next = Plural_Verb_Readings(E, S);
        if (next != Next::Go_On) return next;
    }
    E.Current_Word = S.Saved_Word;
    return Next::Go_On;
}

}  // namespace kv::lookup
