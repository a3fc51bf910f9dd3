// The case-ending translation, third list: the last stem-recovery rules
// (plural and gradated stems, comparatives, participles, fixed words, the
// class checks).
#include "finnish_analysis/case_endings.h"

namespace kv::analysis {

Flow Case_Ending_Last_Stems(Engine& E, Case_Ending_Call& C) {
    (void)E;
    (void)C;
    return Flow::Go_On;
}

}  // namespace kv::analysis
