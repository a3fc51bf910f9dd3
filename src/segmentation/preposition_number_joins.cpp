#include "segmentation/token_rewrites.h"

namespace kv {

Flow Preposition_And_Number_Joins(Engine& E) {
    (void)E;
    return Flow::Go_On;
}

}  // namespace kv
