// The working state of the analysis of words not in the dictionary: the
// working variables of its phases and the tables of compound first parts.
// Every variable is set before it is read within one call, so nothing carries
// over from one word to the next.
#pragma once

#include <unordered_map>

#include "runtime/text.h"

namespace kv {

struct Unknown_Word_State {
    // Positions and counters.
    long Unknown_Position = 0;
    long Split_Position = 0;
    long Column_Position = 0;
    long Rendering_End = 0;
    long Article_Position = 0;
    long Cut_Length = 0;
    long Name_Cut_Length = 0;
    long Pair_Position = 0;
    long First_Part_Length = 0;
    long First_Part_End = 0;
    long Last_Hit_Position = 0;
    long Split_Slot = 0;
    long Unknown_Word_Length = 0;
    long Time_Reading_Flag = 0;
    bool Last_Part_Found = false;

    // Texts.
    Text Unknown_Saved_Word;
    Text Unknown_Work_Text;
    Text Unknown_Rest_Text;
    Text Unknown_Source_Letter;
    Text Unknown_Word_Copy;
    Text Split_Word;
    Text Part_Translation;
    Text Part_Word;
    Text Held_Text;
    Text Saved_Headword;

    // The first parts of compounds with their English renderings, and the
    // small table of pairs: aligned columns, each entry with a blank before
    // it; a rendering starts at the position of its first part.
    Text First_Part_Words;
    Text First_Part_Renderings;
    Text Special_First_Parts;
    Text Special_First_Part_Renderings;
    // Each first part with the position (in the first column) of its first
    // row, made with the columns.
    std::unordered_map<Text, long> First_Part_Row_Positions;
};

}  // namespace kv
