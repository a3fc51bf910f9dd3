// Plural: modal verbs, a number word before the word, verbs in agreement
// contexts, and a verb after a noun ("dogs are running").
#include "english_forms/english_forms.h"

namespace kv {

namespace {
const char* const Long_Vowels = " aa ee ii oo uu \xE4\xE4 ";
}

Flow Plural_Modal_Numeral_Verb(Engine& E) {
    // Rule 1.
    if (WHEN(in_list(E.slot(E.Output_Index), " can will must could would should might "))) return Flow::Finished;
    // Rule 2: a number word before the word is marked.
    if (WHEN(all(E.code_tail("05"), E.mark_at(E.Output_Index - 2) == "  ",
                 InStr(E.Number_Words, " " + E.slot(E.Output_Index - 2) + " ") > 0)))
        DO(E.set_mark_at(E.Output_Index - 2, "Nu"));
    // Rule 3.
    if (E.Output_Index > 2) {
        if (WHEN(all(LCase(E.slot(E.Output_Index - 2)) == "children", E.Word_Class == 3))) return Flow::Finished;
    }
    // Rule 4.
    if (WHEN(all(E.Pending_Word == "would", E.Word_Class == 3))) return Flow::Finished;
    // Rule 5: a verb at the start of a sentence.
    if (WHEN(all(E.Word_Class == 3, E.Output_Index == 1, !ends_in_list(E.Current_Source_Token, 2, Long_Vowels))))
        return Flow::Finished;
    // Rule 6: a verb after a word whose possessive is waiting.
    if (E.Output_Index > 2) {
        long long_vowel = 0;
        DO(long_vowel = InStr(Long_Vowels, " " + Right(E.token(E.Source_Index), 2) + " "));
        if (WHEN(all(long_vowel == 0, E.slot(E.Output_Index - 1) == " ", !E.Previous_Pending_Word.empty(),
                     in_list(E.Previous_Pending_Word, " my your our their his her its "), E.Word_Class == 3,
                     E.Verb_Form_Code == 0, E.Pending_Word.empty(), E.Previous_Word_Class < 3)))
            return Flow::Finished;
    }
    // Rule 7.
    if (WHEN(ends_with(E.slot(E.Output_Index), " person"))) {
        DO(E.slot(E.Output_Index) += "s");
        return Flow::Finished;
    }
    // Rules 8 to 10.
    if (WHEN(E.slot(E.Output_Index) == "child")) {
        DO(E.slot(E.Output_Index) = "children");
        return Flow::Finished;
    }
    if (WHEN(E.slot(E.Output_Index) == "nato country")) {
        DO(E.slot(E.Output_Index) = "nato countries");
        return Flow::Finished;
    }
    if (WHEN(all(E.slot(E.Output_Index) == "belief", E.token(E.Source_Index) == "uskoo"))) {
        DO(E.slot(E.Output_Index) = "believes");
        return Flow::Finished;
    }
    // Rule 11: a verb after a noun becomes "is" or "are" with its -ing form.
    if (WHEN(E.code_tail("01"))) {
        if (WHEN(all(E.Word_Class == 3, !ends_in_list(E.token(E.Source_Index), 2, " aa ee ii oo uu \xE4\xE4 \xF6\xF6 "),
                     E.flag(E.Output_Index - 2) == 0, E.slot(E.Output_Index - 1) == " "))) {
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
            DO(E.slot(E.Output_Index) = aux + E.slot(E.Output_Index));
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv
