// Values of rule stage 3 that outlive one call of the stage.
#pragma once

namespace kv {

struct Finnish_English_Rules_3_State {
    // The output slot of a genitive attribute that stands right before the
    // current noun: stage 3 records it (or clears it to 0), stage 2 reads it
    // for the next word. Not reset per word or per sentence.
    long Genitive_Attribute_Slot = 0;
};

}  // namespace kv
