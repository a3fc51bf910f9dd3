// The sentence state and the run state that the driver sizes and resets.
// Fields that other stages own but the driver resets stand here too, so that
// every reset point is in one place (driver/resets.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/arrays.h"
#include "runtime/counted_text.h"
#include "runtime/notation.h"
#include "runtime/text.h"

namespace kv {

// The words of a list of words that each follow a "*", as a set, with the
// count of the list's changes it was read at. A copy is read anew.
struct Reported_Word_Set {
    Reported_Word_Set() = default;
    Reported_Word_Set(const Reported_Word_Set&) {}
    Reported_Word_Set& operator=(const Reported_Word_Set&) {
        read = false;
        return *this;
    }
    std::unordered_set<Text> words;
    uint64_t read_at = 0;
    bool read = false;
};

struct Driver_State {
    // Sentence arrays: sized anew at every run (every element emptied), not
    // between sentences (except past Source_Count, see Start_Sentence).
    Arr<Text> Source_Tokens{2000};
    Arr<Text> Output_Slots{2000};
    Arr<long> Genitive_Flags{2000};
    Arr<Text> Slot_Sense_Lists{1000};
    Arr<Text> Text_Buffers{6};
    Arr<Text> Source_Sentences{0};
    Arr<Text> Translated_Sentences{0};

    // Indices and counts.
    long Source_Index = 0;
    long Source_Count = 0;
    long Output_Index = 0;
    long Sentence_Index = -1;
    long Last_Sentence_Index = 0;
    // Element i is true when sentence i is a piece of a sentence too long for
    // the arrays that goes on from sentence i - 1.
    std::vector<bool> Continued_Sentences;
    // The tokens of the sentence as the host is told them (its texts and
    // room used again from one sentence to the next).
    std::vector<Text> Tokens_For_Host;
    bool Continues(long i) const {
        return i >= 0 && i < static_cast<long>(Continued_Sentences.size()) && Continued_Sentences[static_cast<size_t>(i)];
    }
    // Sentence i goes on from a source piece that ends in a comma (the word
    // of address before a question: "Anteeksi, " of "Anteeksi, mit\xE4
    // sanoit?"): it keeps its first letter in lower case.
    // (The question opens in lower case; a sentence after a line of its own
    // that ends in a comma opens with its capital.)
    bool Goes_On_After_Comma(long i) const {
        if (i < 1 || !Source_Sentences.Has(i) || !Source_Sentences.Has(i - 1)) return false;
        const Text& before = Source_Sentences[i - 1];
        const Text& sentence = Source_Sentences[i];
        size_t end = before.size();
        while (end > 0 && before[end - 1] == ' ') --end;
        size_t start = 0;
        while (start < sentence.size() && sentence[start] == ' ') ++start;
        return end > 0 && before[end - 1] == ',' && start < sentence.size() && sentence[start] >= 'a' &&
               sentence[start] <= 'z';
    }
    long Hyphen_Separator_Token = 0;
    long Slot_Before_Look_Up = 0;

    // Code strings.
    Text Class_Codes;
    Text Word_Marks = Text(2000, ' ');

    // State of the current word.
    Text Current_Word;
    Text Current_Word_As_Written;
    Text Current_Source_Token;
    long Found_Flag = 0;
    long Word_Class = 0;
    Text Headword;
    Text Look_Up_Record;
    long Plural_Flag = 0;
    long Verb_Form_Code = 0;
    long Ing_Form_Flag = 0;
    // The word was found from an English comparative in -er (1) or a
    // superlative in -est (2).
    long Comparative_Flag = 0;
    // The superlatives the sentence's words were made into (" halvin isoin "),
    // which decline as superlatives (halvimmassa), not as nouns in -in.
    Text Superlatives_Made = " ";
    Text Pending_Word;
    Text Held_Verb;
    Text Held_Question_Verb;
    long Rule_Fired_Flag = 0;

    // Copies of the previous word.
    long Previous_Word_Class = 0;
    long Previous_Verb_Form_Code = 0;
    long Previous_Plural_Flag = 0;
    Text Previous_Pending_Word;
    Text Previous_Headword;

    // Direction: "KAVREL_SE" Finnish to English, "KAVREL_ES" English to Finnish.
    Text Direction_Marker = "KAVREL_SE";
    Text Direction_Letters() const { return Direction_Marker.size() >= 9 ? Direction_Marker.substr(7, 2) : Text(); }
    // Character 8 (source) and 9 (target) of the marker.
    char Source_Letter() const { return Direction_Marker.size() >= 8 ? Direction_Marker[7] : ' '; }
    char Target_Letter() const { return Direction_Marker.size() >= 9 ? Direction_Marker[8] : ' '; }

    // Run control.
    Text Input_Text;
    // The numbers of the run whose points became colons, as they read with
    // the colons ("10:30", "2:3:2"), and each as the source wrote it ("10.30",
    // "2.3.2"; a colon of the source stays one): the output gives back the
    // points that are no time of day.
    struct Pointed_Number {
        Text in_run, as_written;
        bool operator==(const Pointed_Number&) const = default;
    };
    std::vector<Pointed_Number> Pointed_Numbers;
    Text Target_Sentence;
    long Single_Word_Mode = 0;
    long Word_Pick_Mode = 0;
    long Interrupt_Request = 0;
    long Translation_Running = 0;
    Text User_Database_File;
    long Source_Box_Index = 0;
    long Target_Box_Index = 1;
    long Sentence_Search_Start = 1;
    // The sentence being translated stands after an empty line of the full
    // text (set when the sentence is found there), and where in the full
    // text the next sentence is looked for (0-based: after the last one found).
    bool Sentence_Opens_Paragraph = false;
    size_t Paragraph_Search_From = 0;
    // Last character of the previous joined sentence (decides the next
    // sentence's first letter); reset at the start of every run.
    Text Previous_Sentence_End;
    // The words not found that this run reported, each after a "*"; its
    // changes are counted, so that the set of its words below is known to
    // hold without a comparison of the list.
    Counted_Text Reported_Words_Not_Found = "*";
    Reported_Word_Set Reported_Words_Set;

    // Per-run values that later stages read.
    // A word about texts in the paragraph being translated ("book",
    // "sentence"): its "turned" is "translated". Set by the rules, emptied at
    // every paragraph's start; the paragraphs where it was set are kept, by
    // the number of the paragraph of each sentence, for the layout.
    long Text_About_Texts = 0;
    long Paragraph_Number = 0;
    std::vector<long> Sentence_Paragraphs;
    std::vector<bool> Paragraphs_About_Texts;
    bool About_Texts(long sentence) const {
        if (sentence < 0 || sentence >= static_cast<long>(Sentence_Paragraphs.size())) return false;
        const long p = Sentence_Paragraphs[static_cast<size_t>(sentence)];
        return p >= 0 && p < static_cast<long>(Paragraphs_About_Texts.size()) &&
               Paragraphs_About_Texts[static_cast<size_t>(p)];
    }
    Text Text_Words = "*text*sentence*paragraph*article*story*book*document*write*";
    Text Mentioned_Nouns = "*";
    long Last_Plural_Noun_Slot = 0;
    Text Article_Given_Nouns = "*";
    Text Possessor_Pronoun = "its";

    // Per-sentence values that later stages read (reset at every sentence).
    long Last_Genitive_Slot = 0;
    long Plural_Noun_Pending = 0;
    long Pluralised_Token = 0;
    Text Verb_Sense_Slots = ",";
    long Saved_Previous_Plural = 0;
    long Numeral_Slot = 0;
    long Ing_Form_Token = 0;
    long Plural_Subject_Flag = 0;
    long Noun_Sense_Request = 0;
    long Verb_Sense_Request = 0;
    long Adjective_Sense_Fetch = 0;
    long Verb_Form_Applied = 0;
    long Sense_Fetch_Slot = 0;
    Text Pluralised_Tokens = "*";
    long Verb_Form_Token = 0;
    Text Analysed_Word_Memo;
    long Analysed_Slot_Memo = 0;

    // Per-word values that later stages read (reset at every word).
    bool In_Compound_Analysis = false;
    long Compound_Parts_Pass = 0;
    long Key_Space_Position = 0;
    long Verb_Sense_Forced = 0;
    long Unknown_Word_Pass = 0;
};

}  // namespace kv
