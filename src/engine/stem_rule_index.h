// The rules of one stem-alternation row of the settings file
// ("/ending#replacement/ending#replacement/..."), found by their ending
// instead of by a search of the row. The index belongs to the text it was
// last asked about: each question first compares the row with the copy the
// index was built from, and builds it anew when they differ, so it finds
// what the plain search of the row finds.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/kept_text_table.h"
#include "runtime/text.h"

namespace kv {

class Stem_Rule_Index {
public:
    Stem_Rule_Index() = default;
    Stem_Rule_Index(const Stem_Rule_Index&) {}
    Stem_Rule_Index& operator=(const Stem_Rule_Index&) {
        Forget();
        return *this;
    }

    // The positions (from 1) of "/" + ending + "#" in `rules`, in order, as
    // InStr finds them one after another; nullptr where the index does not
    // answer (an empty ending, or one holding "/" or "#"): search the row.
    const std::vector<uint32_t>* Positions(std::string_view rules, std::string_view ending) {
        Hold(rules);
        return Held_Positions(ending);
    }
    // Makes the index that of `rules` (built anew where the row is not the
    // text it was built from). `count` is the count of the row's last change
    // (Counted_Text): a row of the count the index last held is the text it
    // holds, and is not compared again.
    void Hold(std::string_view rules, uint64_t count = 0);
    // Positions for the row last held, which must not have changed since (a
    // search of one row asks for several endings of one word).
    const std::vector<uint32_t>* Held_Positions(std::string_view ending) const;

    // The forms whose search of the row last held found no rule whose
    // candidate is a key, each kept with the dictionary it was made against
    // (`dictionary`, as the analyser's kept misses count it): the search of
    // such a form finds none again while the row and the dictionary stay.
    // Emptied when the row is built anew or another dictionary is asked
    // about.
    bool Search_Missed(std::string_view form, uint64_t dictionary);
    void Keep_Search_Miss(std::string_view form, uint64_t dictionary);

private:
    void Forget();
    void Build(std::string_view rules);

    Text source_;
    bool built_ = false;
    uint64_t count_ = 0;  // the count of the row last held (0: none)
    // Each ending by the number of its list of positions.
    Kept_Text_Table<uint32_t> endings_;
    std::vector<std::vector<uint32_t>> positions_;
    Kept_Text_Table<char> searches_missed_;
    uint64_t searches_dictionary_ = 0;
};

}  // namespace kv
