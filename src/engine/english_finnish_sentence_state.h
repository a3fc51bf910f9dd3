// State of the English-to-Finnish sentence pass: its working values, emptied
// at every entry of the pass and kept from rule to rule and pass to pass.
#pragma once

#include <vector>

#include "runtime/text.h"

namespace kv {

struct English_Finnish_Sentence_State {
    // An ending that a rule appends after a case or verb form (a possessive
    // suffix, a person ending, a case or passive ending); some passes also
    // hold a word being moved or a phrase being gathered in it.
    Text Pending_Suffix;
    // A blank and the words of a slot after its first word, cut off before
    // the first word is inflected and put back after it.
    Text Slot_Tail;
    // The saved text, rule flag and word position of the rules that use them.
    Text Saved_Text;
    long Rule_Flag = 0;
    long Word_Position = 0;
    // The slot where the place phrase of an opening "there is" begins (0:
    // none); the end of the pass puts the phrase first.
    long Existential_Place = 0;
    // The slot that the place phrase goes before: 1, or 3 after the verb of
    // a question ("Onko j\xE4\xE4kaapissa maitoa?").
    long Existential_Front = 1;
    // The Finnish adverb ("koskaan", "edes") that the per-word stage took out
    // of a negated English verb frame ("have never seen", "did not even
    // call"); the end of the pass puts it after the negation verb. Set at
    // the first word of each sentence, emptied where it is used.
    Text Negation_Adverb;
    // The English question opened by "What kind of" or "What sort of", which
    // the token split reads as "What" and its noun ("What kind of music"
    // What music); the end of the pass makes its question word "millainen"
    // in the case it took ("Millaisesta musiikista pid\xE4t?"). Set at the
    // token split of each sentence.
    bool Kind_Question = false;
    // When set, the pass keeps the slots of each sentence (0 to
    // Output_Index) as it found them and as it left them, so that the words
    // it wrote can be checked.
    bool Keep_Pass_Slots = false;
    // The slots and codes as the pass found them, kept for the members of a
    // coordinated noun group (only in a sentence with "and" or "or").
    std::vector<Text> Coordination_Slots;
    Text Coordination_Codes;
    std::vector<Text> Slots_Before_Pass;
    std::vector<Text> Slots_After_Pass;
};

}  // namespace kv
