// Notation helpers shared by every rule stage: list membership, the ending
// tests, capitals, aligned column look-ups and class-code search.
#pragma once

#include <string>
#include <string_view>

#include "runtime/text.h"

namespace kv {

// " w " occurs in the blank-delimited list L (which begins and ends with a blank).
bool in_list(std::string_view w, std::string_view L);
// "*w*" occurs in the star-delimited list L.
bool in_star_list(std::string_view w, std::string_view L);

// The first character equals its upper-case form (true for digits, signs and "").
bool capitalised(std::string_view t);
// The string is empty or only blanks.
inline bool is_blank(std::string_view s) { return Trim(s).empty(); }

inline bool begins_with(std::string_view w, std::string_view b) {
    return w.size() >= b.size() && w.compare(0, b.size(), b) == 0;
}
inline bool ends_with(std::string_view w, std::string_view e) {
    return w.size() >= e.size() && w.compare(w.size() - e.size(), e.size(), e) == 0;
}
// The last k characters of w stand in the blank-delimited list L (k <= Len(w)).
bool ends_in_list(std::string_view w, long k, std::string_view L);

// Class code of a class number: two digits, "0" in front of one digit.
Text two_digit(long n);

// Position (odd) of the first two-character code c in codes that stands at a
// code position (1, 3, 5 ...), from position `from` on; 0 when none.
long find_code(std::string_view codes, std::string_view c, long from = 1);

// Aligned columns: when key (with a blank on each side) stands in key_columns
// at position p of its leading blank, the value is the text of value_columns
// from p + 1 up to the next blank. Returns false when the key is not there.
bool column_value(std::string_view key, std::string_view key_columns, std::string_view value_columns,
                  Text& value);

}  // namespace kv
