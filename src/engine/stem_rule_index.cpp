#include "engine/stem_rule_index.h"

namespace kv {

namespace {
const std::vector<uint32_t> No_Rule;
}

void Stem_Rule_Index::Forget() {
    source_.clear();
    endings_.clear();
    positions_.clear();
    searches_missed_.clear();
    built_ = false;
    count_ = 0;
}

// A rule begins at each "/" that a "#" follows before any other "/": its
// ending is what stands between them. (An ending free of "/" and "#" is found
// by the search exactly at such a "/".)
void Stem_Rule_Index::Build(std::string_view rules) {
    endings_.clear();
    positions_.clear();
    searches_missed_.clear();
    source_.assign(rules);
    built_ = true;
    for (size_t slash = rules.find('/'); slash != std::string_view::npos; slash = rules.find('/', slash + 1)) {
        const size_t mark = rules.find_first_of("/#", slash + 1);
        if (mark == std::string_view::npos) break;
        if (rules[mark] != '#' || mark == slash + 1) continue;
        const std::string_view ending = rules.substr(slash + 1, mark - slash - 1);
        const uint64_t hash = Text_Hash(ending);
        const uint32_t* list = endings_.Find(ending, hash);
        if (list == nullptr) {
            endings_.Add(ending, hash, static_cast<uint32_t>(positions_.size()));
            positions_.emplace_back();
            positions_.back().push_back(static_cast<uint32_t>(slash + 1));
        } else {
            positions_[*list].push_back(static_cast<uint32_t>(slash + 1));
        }
    }
}

void Stem_Rule_Index::Hold(std::string_view rules, uint64_t count) {
    if (built_ && count != 0 && count == count_) return;
    if (!built_ || rules != std::string_view(source_)) Build(rules);
    count_ = count;
}

const std::vector<uint32_t>* Stem_Rule_Index::Held_Positions(std::string_view ending) const {
    if (ending.empty()) return nullptr;
    // (An ending is a few characters: tested one by one, without a search.)
    for (const char c : ending)
        if (c == '/' || c == '#') return nullptr;
    const uint32_t* list = endings_.Find(ending);
    return list == nullptr ? &No_Rule : &positions_[*list];
}

bool Stem_Rule_Index::Search_Missed(std::string_view form, uint64_t dictionary) {
    if (searches_dictionary_ != dictionary) {
        searches_missed_.clear();
        searches_dictionary_ = dictionary;
        return false;
    }
    return searches_missed_.Find(form, Text_Hash(form)) != nullptr;
}

void Stem_Rule_Index::Keep_Search_Miss(std::string_view form, uint64_t dictionary) {
    // (So many keep the memory they take to a megabyte or so.)
    constexpr size_t Most_Kept = 8192;
    if (searches_dictionary_ != dictionary || searches_missed_.size() >= Most_Kept) {
        searches_missed_.clear();
        searches_dictionary_ = dictionary;
    }
    searches_missed_.Add(form, Text_Hash(form), 0);
}

}  // namespace kv
