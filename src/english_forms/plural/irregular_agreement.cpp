// Plural: compounds in "man", "woman", "tooth" and "goose", numbers and
// quantities, verbs that take no agreement ending, "is" to "are" in a
// neighbouring slot, "have to" to "has to", and the plural subject.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::read_at;
using word_forms::Slot_Ref;
using word_forms::First_Word;
using word_forms::Is_Compound;

Flow Plural_Irregular_Agreement(Engine& E) {
    const Slot_Ref S(E, E.Output_Index);
    // Rule 1 (beliefs; a compound takes the ending on its head).
    // (A compound's head is looked for only in a slot with the ending:
    // neither operand faults, and the read of the slot faults only outside
    // the slots, where the test holds.)
    if (S.Faults() || (ends_with(S(), "lief") && !Is_Compound(S()))) {
        DO(S() += "s");
        return Flow::Finished;
    }
    // Rules 2 and 3 (police men; a compound takes the ending on its head:
    // sons of man).
    if (S.Faults() || ((ends_with(S(), " man") || ends_with(S(), " woman")) && !Is_Compound(S()))) {
        DO(Mid_Set(S(), Len(S()) - 1, 1, "e"));
        return Flow::Finished;
    }
    // Rule 4: the "oo" becomes "ee" (wisdom teeth).
    if (S.Faults() || (ends_with(S(), " tooth") && !Is_Compound(S()))) {
        DO(Mid_Set(S(), Len(S()) - 3, 2, "ee"));
        return Flow::Finished;
    }
    // Rule 5.
    if (WHEN(S() == "tooth")) {
        DO(S() = "teeth");
        return Flow::Finished;
    }
    // Rule 6.
    if (WHEN(any(S() == "being", ends_with(S(), " being")))) return Flow::Finished;
    // Rule 7: only classes 1, 2 and 3 go on.
    if (WHEN(any(E.Word_Class == 0, E.Word_Class > 3))) return Flow::Finished;
    // Rule 8.
    if (WHEN(in_list(S(), E.Number_Words))) return Flow::Finished;
    // Rule 9 (chiefs; but commanders-in-chief).
    if (S.Faults() || (ends_with(S(), "chief") && !Is_Compound(S()))) {
        DO(S() += "s");
        return Flow::Finished;
    }
    // Rule 10: a quantity after a number.
    if (E.Source_Index > 2) {
        if (WHEN(all(Val(read_at(E.Source_Tokens, E.Source_Index - 2)) > 0,
                     any(ends_with(S(), "billion"), ends_with(S(), "million"),
                         ends_with(S(), "thousand"), ends_with(S(), "hundred")))))
            return Flow::Finished;
    }
    // Rule 11.
    if (S.Faults() || (ends_with(S(), "woman") && !Is_Compound(S()))) {
        DO(Mid_Set(S(), Len(S()) - 1, 1, "e"));
        return Flow::Finished;
    }
    // Rule 12: a verb with a past or perfect form takes no ending.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code > 0))) {
        E.Plural_Flag = 0;
        return Flow::Finished;
    }
    // Rule 13.
    if (WHEN(all(InStr(S(), " ") > 0,
                 in_list(First_Word(S()), " I you we they he she it "))))
        return Flow::Finished;
    // Rule 14.
    if (WHEN(all(begins_with(E.Class_Codes, "28"), E.Word_Class == 3))) return Flow::Finished;
    // Rules 15 to 17.
    if (WHEN(S() == "passer-by")) {
        DO(S() = "passers-by");
        return Flow::Finished;
    }
    if (WHEN(S() == "goose")) {
        DO(S() = "geese");
        return Flow::Finished;
    }
    if (S.Faults() || (ends_with(S(), " goose") && !Is_Compound(S()))) {
        DO(S() = Left(S(), Len(S()) - 5) + "geese");
        return Flow::Finished;
    }
    // Rule 18: a number with a number word (5 million).
    // (Only the read of the slot can fault: the operands are tested
    // cheapest first.)
    if (S.Faults() || (InStr(S(), " ") > 0 && Val(S()) > 0 && in_list(Mid(S(), InStr(S(), " ") + 1), E.Number_Words)))
        return Flow::Finished;
    // Rule 19.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class < 3, Mid_View(E.Word_Marks, E.Output_Index - 2, 2) == "22",
                     begins_with(read_at(E.Output_Slots, E.Output_Index - 2), "is "))))
            DO(E.slot(E.Output_Index - 2) = "are" + Mid(E.slot(E.Output_Index - 2), 3));
    }
    // Rule 20.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class == 3, read_at(E.Output_Slots, E.Output_Index - 2) == "don't"))) return Flow::Finished;
    }
    // Rule 21.
    if (E.Output_Index > 4) {
        if (WHEN(all(E.Word_Class < 3, Mid_View(E.Word_Marks, E.Output_Index - 2, 2) == "22",
                     begins_with(read_at(E.Output_Slots, E.Output_Index - 4), "is "))))
            DO(E.slot(E.Output_Index - 4) = "are" + Mid(E.slot(E.Output_Index - 4), 3));
    }
    // Rule 22.
    if (WHEN(begins_with(S(), "be "))) {
        DO(Mid_Set(S(), 1, 2, "is"));
        return Flow::Finished;
    }
    // Rule 23.
    if (WHEN(S() == "people")) return Flow::Finished;
    // Rule 24.
    if (WHEN(E.Word_Class != 3)) E.Plural_Subject_Flag = 1;
    // Rule 25.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class == 3, in_list(read_at(E.Output_Slots, E.Output_Index - 2), E.Auxiliary_Verbs)))) return Flow::Finished;
    }
    // Rule 26.
    if (WHEN(all(InStr(S(), " ") > 0, E.Word_Class == 2))) E.Word_Class = 1;
    // Rule 27.
    if (WHEN(E.Word_Class == 2)) return Flow::Finished;
    // Rule 28.
    if (WHEN(S() == "have to")) {
        DO(S() = "has to");
        return Flow::Finished;
    }
    // Rule 29.
    if (WHEN(in_list(S(), " have has had be was been is are am can can't could couldn't would "
                                            "wouldn't should shouldn't will won't must may might ")))
        return Flow::Finished;
    // Rule 30: a question that begins with a question word and a pronoun.
    // (The reads of the token and the slots are made only where the verb
    // stands after the third slot; elsewhere the test holds only where one
    // of them would fault.)
    if (all(E.Output_Index > 3, E.Word_Class == 3)) {
        if (WHEN(all(read_at(E.Source_Tokens, E.Source_Count) == "?",
                     in_list(read_at(E.Output_Slots, 1), " how what where when which "),
                     in_list(read_at(E.Output_Slots, 3), " I you we they he she it "))))
            return Flow::Finished;
    } else if (!E.Source_Tokens.Has(E.Source_Count) || !E.Output_Slots.Has(3)) {
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv
