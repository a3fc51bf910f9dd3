// Plural: modal verbs, a number word before the word, verbs in agreement
// contexts, and a verb after a noun ("dogs are running").
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::read_at;
using word_forms::Slot_Ref;
namespace {
const char* const Long_Vowels = " aa ee ii oo uu \xE4\xE4 ";
}

// Finnish adverbs of how often: a verb after a noun before one of them is a
// habit (rule 11).
constexpr Literal_Words Adverbs_Of_A_Habit = " aina usein joskus harvoin yleens\xE4 ";

Flow Plural_Modal_Numeral_Verb(Engine& E) {
    const Slot_Ref S(E, E.Output_Index);
    // Rule 1.
    if (WHEN(in_list(S(), " can will must could would should might "))) return Flow::Finished;
    // Rule 2: a number word before the word is marked. Before the third
    // slot the read of the mark faults, so that the test holds, and so does
    // its write: nothing changes there, and neither is tried.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.code_tail("05"), Mid_View(E.Word_Marks, E.Output_Index - 2, 2) == "  ",
                     in_list(read_at(E.Output_Slots, E.Output_Index - 2), E.Number_Words))))
            DO(E.set_mark_at(E.Output_Index - 2, "Nu"));
    }
    // Rule 3.
    if (E.Output_Index > 2) {
        if (WHEN(all(Lower_Case_Is(read_at(E.Output_Slots, E.Output_Index - 2), "children"), E.Word_Class == 3)))
            return Flow::Finished;
    }
    // Rule 4.
    if (WHEN(all(E.Pending_Word == "would", E.Word_Class == 3))) return Flow::Finished;
    // Rule 5: a verb at the start of a sentence.
    if (WHEN(all(E.Word_Class == 3, E.Output_Index == 1, !ends_in_list(E.Current_Source_Token, 2, Long_Vowels))))
        return Flow::Finished;
    // Rule 6: a verb after a word whose possessive is waiting.
    if (E.Output_Index > 2) {
        long long_vowel = 0;
        DO(long_vowel = in_list(Right_View(read_at(E.Source_Tokens, E.Source_Index), 2), Long_Vowels) ? 1 : 0);
        if (WHEN(all(long_vowel == 0, read_at(E.Output_Slots, E.Output_Index - 1) == " ", !E.Previous_Pending_Word.empty(),
                     in_list(E.Previous_Pending_Word, " my your our their his her its "), E.Word_Class == 3,
                     E.Verb_Form_Code == 0, E.Pending_Word.empty(), E.Previous_Word_Class < 3)))
            return Flow::Finished;
    }
    // Rule 7.
    if (WHEN(ends_with(S(), " person"))) {
        DO(S() += "s");
        return Flow::Finished;
    }
    // Rules 8 to 10.
    if (WHEN(S() == "child")) {
        DO(S() = "children");
        return Flow::Finished;
    }
    if (WHEN(S() == "nato country")) {
        DO(S() = "nato countries");
        return Flow::Finished;
    }
    if (WHEN(all(S() == "belief", read_at(E.Source_Tokens, E.Source_Index) == "uskoo"))) {
        DO(S() = "believes");
        return Flow::Finished;
    }
    // Rule 11: a verb after a noun becomes "is" or "are" with its -ing form;
    // not before an adverb of how often, a habit ("Is\xE4 juo aina kahvia":
    // Father always drinks coffee).
    if (WHEN(E.code_tail("01"))) {
        if (WHEN(all(E.Word_Class == 3, !in_list(LCase(read_at(E.Source_Tokens, E.Source_Index + 2)), Adverbs_Of_A_Habit),
                     !ends_in_list(read_at(E.Source_Tokens, E.Source_Index), 2, " aa ee ii oo uu \xE4\xE4 \xF6\xF6 "),
                     read_at(E.Genitive_Flags, E.Output_Index - 2) == 0, read_at(E.Output_Slots, E.Output_Index - 1) == " "))) {
            E.Ing_Form_Flag = 1;
            Make_Ing_Form(E);
            Text aux = "is ";
            if (WHEN(E.Previous_Plural_Flag > 0)) aux = "are ";
            if (WHEN(E.Possessor_Pronoun == "their")) aux = "are ";
            long k = find_code(E.Class_Codes, "78");
            if (k > 0) {
                aux += "not ";
                DO(E.slot(k).clear());
            }
            // (The -ing form may have joined the word to the one before it
            // and moved Output_Index there.)
            DO(E.slot(E.Output_Index) = aux + E.slot(E.Output_Index));
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv
