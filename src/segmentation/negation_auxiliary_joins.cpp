#include "segmentation/token_rewrites.h"

namespace kv {

Flow Negation_And_Auxiliary_Joins(Engine& E) {
    (void)E;
    return Flow::Go_On;
}

}  // namespace kv
