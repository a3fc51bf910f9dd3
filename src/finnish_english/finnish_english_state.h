#pragma once

namespace kv {

struct Finnish_English_State {
    long Skip_Unknown_Analysis = 0;
    // Position of a number word, read when the plural of a following noun is decided.
    long Numeral_Token = 0;
};

}  // namespace kv
