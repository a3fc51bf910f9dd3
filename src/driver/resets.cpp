#include "driver/driver.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// State that the rules kept from the last words of one sentence into the
// first words of the next, set back to what a fresh translation starts with:
// a sentence translates the same alone, after any other sentence, and twice
// in a row. What the text before is meant to decide is kept: the nouns
// mentioned before in the same paragraph (Mentioned_Nouns,
// Article_Given_Nouns: a noun named before is no first mention and takes no
// "a" again; the sentence loop empties them after an empty line), the end of the
// sentence before (Previous_Sentence_End: a sentence after one ending in ","
// goes on in lower case) and the words that set a context for later ones
// (Pope_Mentioned; Text_About_Texts, which lasts one paragraph too).
void Reset_Carried_Sentence_State(Engine& E) {
    // The previous-word copies that the per-sentence reset below leaves: the
    // first word of a sentence has no previous word.
    E.Previous_Verb_Form_Code = 0;
    E.Previous_Headword.clear();
    E.Rule_Fired_Flag = 0;
    E.Slot_Before_Look_Up = 0;
    E.Current_Word.clear();
    E.Current_Word_As_Written.clear();
    E.Current_Source_Token.clear();
    // A Finnish third-person possessive suffix refers to the subject of its
    // own clause: a person or a group that a rule recognised in an earlier
    // sentence ("her" for a girl, "their" for "he" or a plural) is none of
    // this sentence's possessors.
    E.Possessor_Pronoun = "its";
    // The sense choice's remembered words: the same word in the next
    // sentence has its sense chosen again (a sentence said twice kept the
    // first one's choice from being made the second time).
    E.Sense_Examined_Word.clear();
    E.Sense_Choice_Word.clear();
    E.Sense_Second_Group_Word.clear();
    // What the look-up left of the last word of the sentence before.
    E.Dictionary_Class = 0;
    E.Headword_Copy.clear();
    E.Look_Up_Key.clear();
    E.Found_Dictionary_Line.clear();
    E.Found_Sense_List.clear();
    E.Sense_Switch_Line.clear();
    E.Last_Sense_List.clear();
    E.Sense_Switch_Slot = 0;
    E.Want_Verb_Sense = 0;
    E.Want_Noun_Sense = 0;
    // The look-up stage's view of the last token (its capitals among them).
    E.Source_Word_At_Entry.clear();
    E.Untouched_Source_Word.clear();
    E.Word_Is_Capitalised = 0;
    E.Capitalised_Mid_Sentence = 0;
    // The word forms, the analysers and the Finnish-to-English stages.
    E.Plural_Verb_Tail.clear();
    E.Compound_Analysed_Token = 0;
    E.Analysis_Start_Word.clear();
    E.Analyser_Saved_Word.clear();
    E.Skip_Unknown_Analysis = 0;
    E.Class_At_Rule_Start = 0;
    E.Numeral_Token = 0;
    E.First_Mention = 0;
    E.Number_Word_Slot = 0;
    E.Genitive_Attribute_Slot = 0;
    E.Negation_Slot = 0;
    E.First_Name_Flag = 0;
    E.Saved_Output_Word.clear();
    E.Saved_Source_Ending.clear();
    // The English-to-Finnish stage and the word forms.
    E.English_Previous_Class = 0;
    E.Scratch_Text.clear();
    E.Case_Form_Cut = 0;
    E.Case_Form_Table.Size(10);
    // (The sentence pass sets its own fields back at its start.)
}

}  // namespace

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
    E.Superlatives_Made = " ";

    // Tokens, slots and genitive flags of an earlier sentence are emptied, so
    // that a read past the end of this sentence gives "" and never a word of
    // another sentence.
    E.Source_Tokens.Clear_Touched();
    E.Output_Slots.Clear_Touched();
    E.Genitive_Flags.Clear_Touched();
    E.Slot_Sense_Lists.Clear_Touched();

    Reset_Carried_Sentence_State(E);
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
