// Indexes of the first place of a framed word in a text of the engine (the
// irregular verbs' past and participle forms): each is built from its text at
// the first search after a change of the text, and finds what the plain
// search of the text finds.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "runtime/counted_text.h"
#include "runtime/text.h"

namespace kv {

// InStr(text, open + w + close) through a hash map: after each `open` of the
// text, the text up to the first `close` after it is the only w that can
// stand there; the map keeps the first place of each.
class Framed_Key_Index {
public:
    Framed_Key_Index(char open, char close) : open_(open), close_(close) {}
    void Build(std::string_view text);
    // InStr(text, open + w + close), `text` being the one the index was built
    // from (a w holding `close` is searched for in it as it stands).
    long Position_Of(std::string_view text, std::string_view w) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    char open_;
    char close_;
    std::unordered_map<Text, long, Hash, std::equal_to<>> first_;
};

// The irregular verbs ("*go#went,gone%*sing#sang,sung%..."): the text, with
// the places of its base forms ("*go#"), past forms ("#went,") and
// participles (",gone%") found
// through indexes built at the first search after each change.
class Irregular_Verb_Table : public Counted_Text {
public:
    using Counted_Text::Counted_Text;
    using Counted_Text::operator=;
    Irregular_Verb_Table() = default;
    Irregular_Verb_Table(const Irregular_Verb_Table& other) : Counted_Text(other) {}
    Irregular_Verb_Table& operator=(const Irregular_Verb_Table& other) {
        Counted_Text::operator=(other);
        return *this;
    }

    // InStr(table, "*" + w + "#").
    long Base_At(std::string_view w) const;
    // InStr(table, "#" + w + ",").
    long Past_At(std::string_view w) const;
    // InStr(table, "," + w + "%").
    long Participle_At(std::string_view w) const;

private:
    void Keep_Current() const;

    mutable Framed_Key_Index base_{'*', '#'};
    mutable Framed_Key_Index past_{'#', ','};
    mutable Framed_Key_Index participle_{',', '%'};
    mutable bool built_ = false;
    mutable uint64_t built_at_ = 0;
};

}  // namespace kv
