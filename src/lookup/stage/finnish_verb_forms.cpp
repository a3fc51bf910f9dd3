// Finnish verb forms not found as they stand: a verb ending cut and an
// infinitive ending added, chosen by the word's ending and its context;
// hyphenated words, "on" with a -ttava participle, the phrase look-up and the
// genitive "'n" of foreign names.
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv::lookup {

namespace {

// Rule 1 (b): a third-person plural after a plural subject.
constexpr Cut Plural_Verb_Cuts[] = {{4, "ta"}, {4, "taa"}, {3, "a"}, {3, ""}, {5, "a"}, {6, "ta"}};
// Rule 7: the infinitive of a -ttava participle.
constexpr Cut Participle_Cuts[] = {{6, "aa"}, {6, "taa"}, {7, "tua"}};
// Rule 12: the infinitive of an -ava/-ävä participle.
constexpr Cut Ava_Cuts[] = {{3, "aa"}, {6, "taa"}};

constexpr const char* Ttava_Endings = " dettava dett\xE4v\xE4 tettava tett\xE4v\xE4 duttava dytt\xE4v\xE4 ";

}  // namespace

Next Finnish_Verb_Forms(Engine& E, Stage& S) {
    // Rule 1.
    if (all(vat_ending(E.Current_Word), E.Previous_Word_Class < 3, E.Output_Index > 1)) {
        // (a)
        if (!E.Previous_Pending_Word.empty() && Look_Only(E, 5, 1)) return Next::Ends;
        // (b)
        if (WHEN(any(E.Previous_Plural_Flag > 0, ends_with(tok(E, -2), "t"),
                     InStr(out_before(E), " and ") > 0))) {
            if (First_Of_Class(E, 3, Plural_Verb_Cuts)) return Next::Ends;
        }
    }
    // Rule 2.
    if (all(vat_ending(E.Current_Word), E.Output_Index == 0)) {
        if (Look(E, 1)) {
            E.Plural_Flag = 1;
            return Next::Ends;
        }
    }
    // Rule 3.
    if (vat_ending(E.Current_Word) && Look(E, 0)) return Next::Ends;
    // Rule 4.
    if (all(vat_ending(E.Current_Word), E.Output_Index > 1)) {
        if (WHEN(Lower_Case_Is(out_before(E), "they")) && Look(E, 3, "a")) return Next::Ends;
    }
    // Rule 5.
    if (WHEN(all(in_list(Right_View(E.Current_Word, 2), " aa \xE4\xE4 "), tok(E, 2) == "on"))) {
        if (Look(E, 1)) return Next::Ends;
    }
    // Rule 6.
    S.Hyphen_Position = InStr(E.Current_Word, "-");
    if (all(finnish_source(E), S.Hyphen_Position > 0)) {
        DO(Translate_Number_Compound(E));
        if (E.Found_Flag > 0) return Next::Ends;
        E.Current_Word = S.Saved_Word;
    }
    // Rule 7.
    if (has_word(E) && WHEN(all(E.Current_Word == "on", in_list(Right_View(tok(E, 2), 7), Ttava_Endings)))) {
        DO(Assign_LCase(E.Current_Word, tok(E, 2)));
        if (First_Hit(E, Participle_Cuts)) {
            E.Source_Index += 2;
            DO(E.slot(E.Output_Index) = "must " + E.slot(E.Output_Index));
            return Next::Ends;
        }
        E.Current_Word = "on";
    }
    // Rule 8.
    DO(Look_Up_Phrase(E, E.Rule_Fired_Flag));
    if (all(E.Rule_Fired_Flag > 0, E.Found_Flag > 0)) return Next::Ends;
    // Rule 9.
    if (all(finnish_source(E), ends_with(E.Current_Word, "'n"))) {
        DO(New_Slot(E, Left(tok(E), Len(tok(E)) - 2), 2));
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rule 10.
    if (all(finnish_source(E), E.code_tail("01"), tail_occurs(E.Current_Word, 2, "aa\xE4\xE4"))) {
        if (Look(E, 0)) {
            if (E.Word_Class == 3) return Next::Found_Tail;
            Undo(E);
        }
    }
    // Rule 11.
    if (vat_ending(E.Current_Word)) {
        // (a)
        if (E.Source_Index == 1 && Look(E, 1)) return Next::Ends;
        // (b)
        if (WHEN(any(E.Previous_Plural_Flag > 0, ends_with(tok(E, 2), "t"))) && Look(E, 1)) return Next::Ends;
        // (c)
        if (Look(E, 0)) return Next::Found_Tail;
    }
    // Rule 12.
    if (all(finnish_source(E), in_list(Right_View(E.Current_Word, 3), " ava \xE4v\xE4 "), E.Output_Index > 2)) {
        if (WHEN(all(tok(E, -1) == " ", in_list(out_before(E), " something anything is are was were ")))) {
            if (First_Of_Class(E, 3, Ava_Cuts)) {
                Text before;
                DO(before = out_before(E, 2));
                if (ends_with(before, "thing")) {
                    DO(E.slot(E.Output_Index) = "to " + E.slot(E.Output_Index));
                } else if (in_list(before, " is are ")) {
                    DO(out_before(E, 2) = "have to ");
                } else if (in_list(before, " was were ")) {
                    DO(out_before(E, 2) = "had to ");
                } else {
                    Undo(E);
                    return Next::Go_On;
                }
                E.Word_Class = 8;
                return Next::Ends;
            }
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
