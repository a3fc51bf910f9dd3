#pragma once

#include "runtime/text.h"

namespace kv {

struct English_Forms_State {
    // The rest of a verb phrase (from its first blank on, the blank included)
    // set aside while the first word takes the plural ending; empty for
    // every other slot. Only the plural's general formation uses it.
    Text Plural_Verb_Tail;
    // A Finnish surname that is also a Finnish verb form: next to it, or as
    // the word itself, the verb-form rules leave the word a name. A setting.
    Text Verb_Form_Surname = "Purra";
};

}  // namespace kv
