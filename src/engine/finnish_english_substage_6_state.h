// The state of the sub-stage of rule stage 6 that lasts from word to word:
// the memos of its tests of the current slot against the lists of Finnish
// personal names (each list's sieve and the answer for the last word asked,
// taken again whenever the list changes; see Word_List_Memo). They keep
// answers only, never change one.
#pragma once

#include "engine/finnish_english_state.h"

namespace kv {

struct Substage_6_State {
    mutable Finnish_English_State::Word_List_Memo Male_Name_Memo;
    mutable Finnish_English_State::Word_List_Memo Female_Name_Memo;
};

}  // namespace kv
