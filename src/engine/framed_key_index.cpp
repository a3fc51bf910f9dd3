/*
 * Turns framed searches of a text into hash look-ups. The verb table's three searches first pass
 * through Keep_Current, which rebuilds all three indexes together when the change count has moved,
 * then ask their own index.
 */
#include "engine/framed_key_index.h"

namespace kv {

void Framed_Key_Index::Build(std::string_view text) {
    first_.clear();
    // Resuming at p + 1, not past `end`, also files frames that begin inside another.
    for (size_t p = text.find(open_); p != std::string_view::npos; p = text.find(open_, p + 1)) {
        const size_t end = text.find(close_, p + 1);
        if (end == std::string_view::npos) break;  // no later `open` has a `close` after it either
        // emplace leaves a key already there, so a duplicate keeps its first place; in
        // "*go#went,gone%" past_ files "went" at 4.
        first_.emplace(text.substr(p + 1, end - p - 1), static_cast<long>(p) + 1);
    }
}

long Framed_Key_Index::Position_Of(std::string_view text, std::string_view w) const {
    // Keys end before the first close_, so such a w is never in the map.
    if (w.find(close_) != std::string_view::npos) {
        Text needle(1, open_);
        needle.append(w);
        needle.push_back(close_);
        return InStr(text, needle);
    }
    const auto found = first_.find(w);
    return found == first_.end() ? 0 : found->second;
}

void Irregular_Verb_Table::Keep_Current() const {
    // built_ forces the first build, when built_at_ holds no count taken yet.
    if (built_ && built_at_ == Changes()) return;
    base_.Build(str());
    past_.Build(str());
    participle_.Build(str());
    built_ = true;
    built_at_ = Changes();
}

long Irregular_Verb_Table::Base_At(std::string_view w) const {
    Keep_Current();
    return base_.Position_Of(str(), w);
}

long Irregular_Verb_Table::Past_At(std::string_view w) const {
    Keep_Current();
    return past_.Position_Of(str(), w);
}

long Irregular_Verb_Table::Participle_At(std::string_view w) const {
    Keep_Current();
    return participle_.Position_Of(str(), w);
}

}  // namespace kv
