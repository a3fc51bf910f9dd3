// The state of the sub-stage of rule stage 9, kept from its entry to its end.
#pragma once

namespace kv {

struct Substage_9_State {
    // The slot of the first negation verb code ("78", at a code position) in
    // Class_Codes, taken at each entry of the sub-stage (0 when there is
    // none); its negation rules set it back to 0 once the negation is placed.
    long Negation_Slot = 0;
    // 1 when the current source token is a listed Finnish first name.
    long First_Name_Flag = 0;
};

}  // namespace kv
