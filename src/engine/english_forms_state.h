#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/english_forms_lists.h"
#include "runtime/text.h"

namespace kv {

// The plural pairs "*singular#plural*..." by their words: the plural of each
// singular (the first pair that names it) and the set of plurals, made anew
// whenever the list differs from the text they were made from. Only the
// word-form rules read it.
struct Plural_Pair_Index {
    // Whether `pairs` is the text the index was made from; makes it anew if not.
    void Match(std::string_view pairs);
    // The plural of the first pair whose singular is `w`, or nullptr.
    const Text* Plural_Of(std::string_view w) const;
    // Whether some pair has `w` as its plural.
    bool Is_Plural(std::string_view w) const { return plurals_.count(Text(w)) > 0; }

private:
    bool made_ = false;
    Text source_;
    std::unordered_map<Text, Text> plural_of_;
    std::unordered_set<Text> plurals_;
};

struct English_Forms_State {
    // The rest of a verb phrase (from its first blank on, the blank included)
    // set aside while the first word takes the plural ending, or the rest of
    // a noun compound after its head (" of tea" of "cup of tea"); empty for
    // every other slot. Only the plural's general formation uses it.
    Text Plural_Verb_Tail;
    // A Finnish surname that is also a Finnish verb form: next to it, or as
    // the word itself, the verb-form rules leave the word a name. A setting.
    Text Verb_Form_Surname = "Purra";

    // The spelling lists of the word forms (data/english_forms, compiled in):
    // " w1 w2 ... " lists, and the plural pairs "*singular#plural*...".
    // Verbs of more than one syllable whose last consonant doubles.
    Text English_Doubling_Verbs = english_forms_lists::doubling_verbs;
    // Verbs in a vowel and "l" that keep one "l".
    Text English_Single_L_Verbs = english_forms_lists::single_l_verbs;
    // Verbs that keep their final "e" before -ing.
    Text English_Ing_Keeps_E = english_forms_lists::ing_keeps_e;
    // Singulars and their plurals that the endings do not make.
    Text English_Irregular_Plurals = english_forms_lists::irregular_plurals;
    // Words in "o" that take -es.
    Text English_Plurals_In_Oes = english_forms_lists::plurals_in_oes;
    // Words in "ch" said with a k sound, which take -s.
    Text English_Plurals_Ch_As_K = english_forms_lists::plurals_ch_as_k;
    // The index of English_Irregular_Plurals.
    mutable Plural_Pair_Index Irregular_Plural_Index;
};

}  // namespace kv
