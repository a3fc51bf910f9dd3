// The lexicon: dictionaries in buckets, the settings file's texts and tables,
// and the word lists of each run.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/dictionary_index.h"
#include "engine/framed_key_index.h"
#include "runtime/arrays.h"
#include "runtime/notation.h"
#include "runtime/text.h"

namespace kv {

// The synonym lines of the settings file by headword: for each line of the
// synonym section, and for each " (" in it, the text before the " (" hashed,
// and the line's byte position (from 1). Built at the first look-up after
// the settings file is read (no sentence needs it), for the file as it then
// is; a look-up reads the few lines of its chain from the file.
struct Synonym_Index {
    // A hash table of chains: the lines whose hash ends in the bits k (of a
    // power of two of chains) are positions[chains[k]] up to
    // positions[chains[k + 1]], in the order of the file, and tags holds the
    // next eight bits of each one's hash.
    std::vector<uint32_t> chains;
    std::vector<uint32_t> positions;
    std::vector<uint8_t> tags;
    uint32_t bits = 0;
    // What the file was when it was read, and where the section begins.
    std::uintmax_t file_size = 0;
    long long file_time = 0;
    long section_position = 0;
    bool built = false;
    // Whether a look-up has tried to build it since the settings were read.
    bool tried = false;
};

struct Lexicon_State {
    Lexicon_State() {
        Finnish_Buckets.Watch(&Current_Dictionary_Bucket);
        English_Buckets.Watch(&Current_Dictionary_Bucket);
    }
    Lexicon_State(const Lexicon_State&) = delete;
    Lexicon_State& operator=(const Lexicon_State&) = delete;

    // The dictionaries as buckets of lines, one bucket per three-character key.
    Bucket_Array Finnish_Buckets{30000};
    Bucket_Array English_Buckets{30000};
    // The key indexes, each with its hash map for the selection.
    Bucket_Keys Finnish_Bucket_Keys;
    Bucket_Keys English_Bucket_Keys;
    // The bucket of the last selected key: a line feed, the bucket's lines each
    // preceded by CR LF, and a CR; "xxx" when the key is not in the index.
    // (Element 1 of the two-element Current_Dictionary_Bucket of the windows.)
    Selected_Bucket Current_Dictionary_Bucket;
    // The selection's cache: the first three characters of the last word
    // selected, and the language ('S' or 'E') of the index it was selected
    // from (' ' when the cache is cleared).
    Text Current_Bucket_Key;
    char Current_Bucket_Language = ' ';
    // The working key of the look-up.
    Text Look_Up_Key;
    // The class digit of the sense or entry taken (a copy of Word_Class).
    long Dictionary_Class = 0;
    // The headword (text before ";") of the last dictionary line found.
    Text Headword_Copy;

    // The hit of the last look-up: the whole dictionary line and its sense list.
    Text Found_Dictionary_Line;
    Text Found_Sense_List;
    // The same line, kept for a later switch of the slot's sense.
    Text Sense_Switch_Line;
    // The whole sense list of the last entry whose sense was fetched.
    Text Last_Sense_List;
    // The output slot whose sense Refetch_Sense reads anew.
    long Sense_Switch_Slot = 0;

    // Sense requests and wishes of the current word.
    long Want_Verb_Sense = 0;
    long Want_Noun_Sense = 0;

    // Interface texts of the chosen interface language, by number.
    Arr<Text> Interface_Messages{1500};
    // The help texts: English and Finnish, each line followed by CR LF.
    Text First_Help_Text;
    Text Second_Help_Text;
    // Byte position (from 1) of the synonym section in the settings file; 0
    // while it is not known.
    long Synonyms_Section_Position = 0;
    Synonym_Index Synonyms_By_Headword;

    // Linguistic tables of the settings file.
    Irregular_Verb_Table Irregular_Verbs;
    Arr<Text> Noun_Paradigms{3000};
    Arr<Text> Finnish_Verb_Paradigms{2};
    Arr<Counted_Text> Noun_Stem_Rules{10};
    Arr<Counted_Text> Verb_Stem_Rules{10};
    // Entries of five characters (an ending and "/"), entry k naming row k of
    // Noun_Paradigms; entries of six naming row 1950 + k.
    Text Stem_Endings_Short;
    Text Stem_Endings_Long;
    // English phrases between "*" marks.
    Text Postposition_Phrases;
    Text Complex_Prepositions;
    // Given names in lower case, each with a blank before and after.
    Word_List Finnish_Male_Names;
    Word_List Finnish_Female_Names;
    Word_List English_Male_Names;
    Word_List English_Female_Names;
    // Whether `lower`, a word in lower case, is one of the listed given names.
    bool Given_Name(std::string_view lower) const {
        return Finnish_Female_Names.Has_Lower_Case_Word(lower) || Finnish_Male_Names.Has_Lower_Case_Word(lower) ||
               English_Female_Names.Has_Lower_Case_Word(lower) || English_Male_Names.Has_Lower_Case_Word(lower);
    }
    long Tables_Loaded = 0;

    // The problems with the program's data already reported (each once).
    std::set<Text> Data_Warnings_Given;

    // Word lists of the run (blank-delimited unless noted).
    Text Punctuation_Marks;
    Word_List Case_Ending_Columns;
    Word_List Preposition_Columns;
    Word_List Number_Words;
    Word_List Month_And_Day_Names;
    Word_List Auxiliary_Verbs;
    Word_List Degree_Words;
    Word_List Finnish_Postpositions{" "};
    Word_List Title_Words;
    Word_List Quantity_Adverbs;
    Word_List English_Quantifiers;
    Word_List English_Special_Words;
};

// State of the sense choice by context and its rule groups.
struct Sense_Choice_State {
    // Remembered words: they carry over from sentence to sentence and are
    // emptied at the start of every run.
    Text Sense_Examined_Word;
    Text Sense_Choice_Word;
    Text Sense_Second_Group_Word;
};

}  // namespace kv
