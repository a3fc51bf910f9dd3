#include "segmentation/token_rewrites.h"

namespace kv {

Flow Negation_Joins(Engine& E) {
    (void)E;
    return Flow::Go_On;
}

}  // namespace kv
