// Plural, second block for a source word without a hyphen: words that are
// already plural or never change, names inside a phrase, the Finnish
// negation verb before a verb, and the once-per-slot guard.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::ends_with_any;
using word_forms::equals_any;
using word_forms::read_at;
using word_forms::Slot_Ref;
using word_forms::Bracket_Separator;
using word_forms::Is_Compound;
using word_forms::Replace_Words;

Flow Plural_Unhyphenated_Second(Engine& E) {
    const Slot_Ref S(E, E.Output_Index);
    // Rule 1.
    if (WHEN(S() == "impact on")) return Flow::Finished;
    // Rule 2.
    if (WHEN(S() == "it expert")) {
        DO(S() = "it experts");
        return Flow::Finished;
    }
    // Rule 3.
    if (WHEN(S() == "child")) {
        DO(S() = "children");
        return Flow::Finished;
    }
    // Rule 4.
    if (WHEN(ends_with(S(), " not"))) return Flow::Finished;
    // Rule 5.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class == 3, ends_with(read_at(E.Output_Slots, E.Output_Index - 2), "longer")))) return Flow::Finished;
    }
    // Rule 6: the Finnish negation verb before the verb.
    if (WHEN(all(E.Word_Class == 3, read_at(E.Source_Tokens, E.Source_Index) == E.Headword, find_code(E.Class_Codes, "78") > 0))) {
        long p = 0;
        DO(p = find_code(E.Class_Codes, "78"));
        const char* aux = E.Previous_Plural_Flag > 0 ? "do not " : "does not ";
        DO(E.slot(p).clear());
        DO(E.set_code_at(p, "88"));
        DO(S() = aux + S());
        return Flow::Finished;
    }
    // Rule 7.
    if (WHEN(all(InStr(read_at(E.Source_Tokens, E.Source_Index), "-") > 0, capitalised(S())))) {
        DO(S() += "s");
        return Flow::Finished;
    }
    // Rule 8.
    if (WHEN(Lower_Case_Is(S(), "oligarch"))) {
        DO(S() = "oligarchs");
        return Flow::Finished;
    }
    // Rule 9.
    if (E.Output_Index > 2) {
        if (WHEN(Lower_Case_Is(Right_View(read_at(E.Output_Slots, E.Output_Index - 2), 8), "year old"))) return Flow::Finished;
    }
    // Rule 10.
    if (WHEN(begins_with(S(), "Nato ")))
        DO(Mid_Set(S(), 6, 1, LCase(Mid(S(), 6, 1))));
    // Rule 11.
    E.Yield();
    // Rule 12: an infinitive after a plural noun with its preposition placed.
    if (WHEN(all(E.Previous_Plural_Flag > 0, E.Word_Class == 3, E.code_tail("01"),
                 read_at(E.Source_Tokens, E.Source_Index) == E.Headword))) {
        if (WHEN(all(Mid_View(E.Word_Marks, E.Output_Index - 2, 2) == "pr", read_at(E.Output_Slots, E.Output_Index - 1) == " "))) {
            DO(S() = "to " + S());
            DO(E.set_code_at(E.Output_Index - 2, "08"));
            return Flow::Finished;
        }
    }
    // Rules 13 to 15.
    if (WHEN(ends_with_any(S(), " has", " have", "dollars"))) return Flow::Finished;
    // Rule 16: a name inside a phrase.
    if (WHEN(all(InStr(S(), " ") > 0, E.Source_Index > 2))) {
        if (WHEN(capitalised(Mid_View(S(), InStr(S(), " ") + 1, 1))))
            return Flow::Finished;
    }
    // Rule 17 (private lives; but breaths of life).
    // (A compound's head is looked for only in a slot with the ending:
    // no operand faults but the read of the slot, outside the slots, where
    // the test holds.)
    if (S.Faults() || (ends_with(S(), " life") && E.Word_Class < 3 && !Is_Compound(S()))) {
        DO(S() = Replace_Words(S(), " life", " lives"));
        return Flow::Finished;
    }
    // Rule 18.
    if (WHEN(in_list(S(), " congress "))) return Flow::Finished;
    // Rule 19.
    if (WHEN(S() == "parent")) {
        DO(S() = "parents");
        return Flow::Finished;
    }
    // Rule 20: a closing bracket goes after the finished word.
    if (WHEN(ends_with(S(), ")"))) {
        DO(S() = Replace(S(), ")", ""));
        DO(E.token(E.Source_Index + 1) = Bracket_Separator(E.token(E.Source_Index + 1)));
    }
    // Rule 21.
    if (WHEN(E.Dictionary_Class == 5)) return Flow::Finished;
    // Rule 22.
    if (WHEN(ends_with(S(), " of"))) return Flow::Finished;
    // Rule 23.
    E.Yield();
    // Rule 24.
    if (WHEN(Lower_Case_Is(Right_View(S(), 7), " states"))) return Flow::Finished;
    // Rules 25 to 27.
    if (WHEN(equals_any(read_at(E.Source_Tokens, E.Source_Index), "ota", "koronakriisi\xE4", "takaisin")))
        return Flow::Finished;
    // Rules 28 and 29.
    if (WHEN(ends_with_any(S(), "children", "young"))) return Flow::Finished;
    // Rules 30 and 31.
    if (WHEN(equals_any(S(), "premises", "results"))) return Flow::Finished;
    // Rule 32: the same headword as the previous word.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class != 3, E.Headword == E.Previous_Headword))) {
            if (WHEN(all(Val(read_at(E.Output_Slots, E.Output_Index - 2)) == 0, Mid_View(E.Word_Marks, E.Output_Index - 2, 2) == "  ",
                         !in_list(LCase(read_at(E.Output_Slots, E.Output_Index - 2)), E.Number_Words))))
                return Flow::Finished;
        }
    }
    // Rule 33: a verb after a singular noun.
    if (WHEN(all(E.Previous_Plural_Flag == 0, E.Previous_Word_Class < 3, E.Word_Class == 3))) E.Plural_Subject_Flag = 0;
    // Rule 34.
    if (E.Output_Index > 2) {
        if (WHEN(all(in_list(LCase(read_at(E.Output_Slots, E.Output_Index - 2)), " 1 one "), E.Pending_Word != "from")))
            return Flow::Finished;
    }
    // Rule 35.
    if (WHEN(E.Word_Class == 5)) return Flow::Finished;
    // Rule 36.
    if (WHEN(all(E.Word_Class == 3, !E.Pending_Word.empty(), E.Pending_Word != "when"))) return Flow::Finished;
    // Rule 37: once per slot, unless the slot is a coordination.
    if (WHEN(all(E.Slot_Before_Look_Up == E.Output_Index, InStr(S(), " and ") == 0,
                 InStr(S(), " or ") == 0)))
        return Flow::Finished;
    // Rule 38.
    E.Slot_Before_Look_Up = E.Output_Index;
    // Rule 39.
    if (WHEN(all(E.Word_Class == 3, ends_in_list(read_at(E.Source_Tokens, E.Source_Index), 5, " takaa t\xE4k\xE4\xE4 "))))
        return Flow::Finished;
    // Rule 40.
    if (WHEN(E.Output_Index == 1)) DO(E.token(E.Source_Index) = LCase(E.token(E.Source_Index)));
    // Rule 41.
    if (E.Output_Index > 2) {
        if (WHEN(InStr(read_at(E.Output_Slots, E.Output_Index - 2), "-year") > 0)) return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv
