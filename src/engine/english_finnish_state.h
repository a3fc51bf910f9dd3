#pragma once

namespace kv {

struct English_Finnish_State {
    // Number of final characters of a Finnish base form that the endings of
    // the current case-form table replace.
    long Case_Form_Cut = 0;
};

}  // namespace kv
