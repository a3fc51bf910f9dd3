// State of the Finnish word-form builder.
#pragma once

#include "runtime/arrays.h"
#include "runtime/text.h"

namespace kv {

struct Finnish_Word_Forms_State {
    // The replacement endings of the word that Make_Finnish_Case_Forms was
    // last called for, rows 1 to 9 (rows 0 and 10 unused), re-created at every
    // call. A form is the word less its last Case_Form_Cut characters (held in
    // English_Finnish_State) followed by a row.
    //   nominal: 1 genitive singular, 2 genitive plural, 3 nominative plural,
    //   4 partitive plural, 5 singular stem, 6 plural stem, 7 partitive
    //   singular, 8 illative singular, 9 illative plural;
    //   verb: 1 present stem, 2 past stem, 3 passive past participle, 4 active
    //   past participle, 5 its plural, 6 passive past, 7 conditional stem.
    Arr<Text> Case_Form_Table{10};
};

}  // namespace kv
