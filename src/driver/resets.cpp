#include "driver/driver.h"
#include "runtime/rules.h"

namespace kv {

// The per-sentence reset, before the sentence is tokenised, in the order the
// driver sets them.
void Reset_Sentence_State(Engine& E) {
    E.Last_Genitive_Slot = 0;
    E.Plural_Noun_Pending = 0;
    E.Source_Count = 0;
    E.Pluralised_Token = 0;
    E.Verb_Sense_Slots = ",";
    E.Output_Index = 0;
    E.Saved_Previous_Plural = 0;
    E.Numeral_Slot = 0;
    E.Ing_Form_Token = 0;
    E.Plural_Subject_Flag = 0;
    E.Counted_Noun_Index = 0;
    E.Person_Relative_Slot = 0;
    E.Previous_Plural_Flag = 0;
    E.Previous_Word_Class = 0;
    E.Look_Up_Record.clear();
    E.Previous_Pending_Word.clear();
    E.Noun_Sense_Request = 0;
    E.Verb_Sense_Request = 0;
    E.Adjective_Sense_Fetch = 0;
    E.Verb_Form_Applied = 0;
    E.Held_Question_Verb.clear();
    E.Held_Verb.clear();
    E.Class_Codes.clear();
    E.Word_Marks.assign(2000, ' ');
    E.Sense_Fetch_Slot = 0;
    E.Pluralised_Tokens = "*";
    E.Verb_Form_Token = 0;
    E.Must_Verb_Token = 0;
    E.Last_Plural_Noun_Slot = 0;
    E.Analysed_Word_Memo.clear();
    E.Analysed_Slot_Memo = 0;

    // Tokens, slots and genitive flags of an earlier sentence are emptied, so
    // that a read past the end of this sentence gives "" and never a word of
    // another sentence.
    E.Source_Tokens.Clear_Touched();
    E.Output_Slots.Clear_Touched();
    E.Genitive_Flags.Clear_Touched();
}

// The per-word reset, before the token clean-ups, in the driver's order.
void Reset_Word_State(Engine& E) {
    E.Found_Flag = 0;
    E.In_Compound_Analysis = false;
    E.Ing_Form_Flag = 0;
    E.Comparative_Flag = 0;
    E.Verb_Form_Code = 0;
    E.Word_Class = 0;
    E.Plural_Flag = 0;
    E.Both_And_Token = 0;
    E.Negation_Token = 0;
    E.Look_Up_Record.clear();
    E.Pending_Word.clear();
    DO(E.flag(E.Output_Index + 1) = 0);
    E.Compound_Parts_Pass = 0;
    E.Key_Space_Position = 0;
    E.Headword.clear();
    E.Verb_Sense_Request = 0;
    E.Noun_Sense_Request = 0;
    E.Verb_Sense_Forced = 0;
    E.Unknown_Word_Pass = 0;
    // The rule chain, which clears the compound guard at every word, never
    // runs for a single word (the dictionary window's search): cleared here,
    // a second word at the same token is analysed as the first was.
    // So is the English-to-Finnish chain: an English word at the place of
    // the last word analysed in an earlier sentence is analysed too.
    if (E.Single_Word_Mode != 0 || E.Source_Letter() == 'E') E.Compound_Analysed_Token = 0;
}

}  // namespace kv
