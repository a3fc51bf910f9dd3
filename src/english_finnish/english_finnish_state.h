#pragma once

#include "runtime/arrays.h"
#include "runtime/text.h"

namespace kv {

struct English_Finnish_State {
    // Number of final characters of a Finnish base form that the endings of
    // the current case-form table replace.
    long Case_Form_Cut = 0;
    // The case forms and stems of the current Finnish word for Finnish output
    // (rows 1 to 9; kept until the next fill empties it).
    Arr<Text> Case_Form_Table{10};
};

}  // namespace kv
