// The words of a slot as the modifier and degree rules take them apart:
// b, the position of the first blank; the first word (the text before it);
// the head (the first word with its blank).
#pragma once

#include "finnish_english/shared/shared_procedures.h"

namespace kv {

constexpr Literal_Words Degree_Before =
    " under below over almost different whole all last next still yet much many ";
constexpr Literal_Words Possessive_Words = " my your our their his her its ";
constexpr Literal_Words Ordinals = " first second third fourth fifth sixth seventh eighth ninth tenth ";

struct Slot_Words {
    Text& text;
    long b = 0;

    Text& s() { return text; }
    // b := the first blank (0 when none).
    void first_blank() { b = InStr(text, " "); }
    // The first word into `into`; without a blank there is none and `into`
    // keeps its value.
    void take_first_word(Text& into) const {
        if (b > 0) into = Left(text, b - 1);
    }
    Text head() const { return b > 0 ? Left(text, b) : Text(); }
    // The characters after position b (unchanged when b is 0).
    void drop_first_word() {
        if (b > 0) text = Mid(text, b + 1);
    }
    // A leading text removed when the slot begins with it.
    bool remove_lead(std::string_view lead) {
        if (!begins_with(text, lead)) return false;
        text = Mid(text, Len(lead) + 1);
        return true;
    }
};

}  // namespace kv
