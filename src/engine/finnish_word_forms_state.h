// State of the Finnish word-form builder.
#pragma once

#include <initializer_list>
#include <unordered_map>

#include "runtime/arrays.h"
#include "runtime/text.h"

namespace kv {

// Where each text that ends in a given mark ("/" of the stem-ending lists,
// "#" of the verb records) first occurs in a list: the answer of InStr for
// the searches the builder makes, found without scanning the list. It is
// made again whenever the list differs from the one it was made from, so it
// never changes a result.
class Ending_Search_Index {
public:
    // Made again when the list is not the one it was made from: call it
    // before the searches of one call of the builder.
    void Refresh(const Text& list, char mark, std::initializer_list<long> lengths) {
        if (!built_ || list.size() != source_.size() || list != source_) Build(list, mark, lengths);
    }
    // InStr(list, key) for a key of one of the lengths given to Refresh whose
    // last character is the mark.
    long Find(const Text& key) const {
        const auto it = first_.find(key);
        return it == first_.end() ? 0 : it->second;
    }

private:
    void Build(const Text& list, char mark, std::initializer_list<long> lengths) {
        source_ = list;
        first_.clear();
        for (long end = 0; end < static_cast<long>(list.size()); ++end) {
            if (list[static_cast<size_t>(end)] != mark) continue;
            for (long n : lengths) {
                const long start = end - n + 1;
                if (start < 0) continue;
                first_.emplace(list.substr(static_cast<size_t>(start), static_cast<size_t>(n)), start + 1);
            }
        }
        built_ = true;
    }

    bool built_ = false;
    Text source_;
    std::unordered_map<Text, long> first_;
};

struct Finnish_Word_Forms_State {
    // The replacement endings of the word that Make_Finnish_Case_Forms was
    // last called for, rows 1 to 9 (rows 0 and 10 unused), re-created at every
    // call. A form is the word less its last Case_Form_Cut characters (held in
    // English_Finnish_State) followed by a row.
    //   nominal: 1 genitive singular, 2 genitive plural, 3 nominative plural,
    //   4 partitive plural, 5 singular stem, 6 plural stem, 7 partitive
    //   singular, 8 illative singular, 9 illative plural;
    //   verb: 1 present stem, 2 past stem, 3 passive past participle, 4 active
    //   past participle, 5 its plural, 6 passive past, 7 conditional stem.
    Arr<Text> Case_Form_Table{10};
    // Searches of Stem_Endings_Short, Stem_Endings_Long and the verb records.
    Ending_Search_Index Short_Ending_Index;
    Ending_Search_Index Long_Ending_Index;
    Ending_Search_Index Verb_Record_Index;
};

}  // namespace kv
