#pragma once

#include "runtime/text.h"

namespace kv {

struct Lookup_State {
    // The token as written when the look-up stage started on it.
    Text Source_Word_At_Entry;
};

}  // namespace kv
