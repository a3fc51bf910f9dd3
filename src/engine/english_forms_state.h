#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/english_forms_lists.h"
#include "runtime/counted_text.h"
#include "runtime/notation.h"
#include "runtime/text.h"

namespace kv {

// The plural pairs "*singular#plural*..." by their words: the plural of each
// singular (the first pair that names it) and the set of plurals, made anew
// whenever the list has changed since they were made (its count of changes
// says so without a comparison of the text). A copy is made anew at its
// first use. Only the word-form rules read it.
struct Plural_Pair_Index {
    Plural_Pair_Index() = default;
    Plural_Pair_Index(const Plural_Pair_Index&) {}
    Plural_Pair_Index& operator=(const Plural_Pair_Index&) {
        made_ = false;
        return *this;
    }
    // Makes the index anew unless it was made from `pairs` as they stand.
    void Match(const Counted_Text& pairs) {
        if (!made_ || made_from_ != &pairs || made_at_ != pairs.Changes()) Make(pairs);
    }
    // The plural of the first pair whose singular is `w`, or nullptr.
    const Text* Plural_Of(const Text& w) const;
    // Whether some pair has `w` as its plural.
    bool Is_Plural(const Text& w) const { return plurals_.count(w) > 0; }

private:
    void Make(const Counted_Text& pairs);
    bool made_ = false;
    const Counted_Text* made_from_ = nullptr;
    uint64_t made_at_ = 0;
    std::unordered_map<Text, Text> plural_of_;
    std::unordered_set<Text> plurals_;
};

// A list of names as the plural's rules search it: " " + LCase(names), and
// the set of its words, made anew whenever the names have changed since (their
// count of changes says so). A copy is made anew at its first use.
class Lower_Name_List {
public:
    Lower_Name_List() = default;
    Lower_Name_List(const Lower_Name_List&) {}
    Lower_Name_List& operator=(const Lower_Name_List&) {
        made_ = false;
        return *this;
    }
    // Whether " " + w + " " occurs in " " + LCase(names).
    bool Has(const Counted_Text& names, std::string_view w);

private:
    bool made_ = false;
    const Counted_Text* made_from_ = nullptr;
    uint64_t made_at_ = 0;
    Text text_;
    Word_Set words_;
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
    Counted_Text English_Irregular_Plurals = english_forms_lists::irregular_plurals;
    // Words in "o" that take -es.
    Text English_Plurals_In_Oes = english_forms_lists::plurals_in_oes;
    // Words in "ch" said with a k sound, which take -s.
    Text English_Plurals_Ch_As_K = english_forms_lists::plurals_ch_as_k;
    // Month_And_Day_Names in lower case, for the plural's kept lists.
    Lower_Name_List Lower_Month_And_Day_Names;
    // The index of English_Irregular_Plurals.
    mutable Plural_Pair_Index Irregular_Plural_Index;
};

}  // namespace kv
