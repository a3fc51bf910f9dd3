#include "segmentation/token_rewrites.h"

namespace kv {

Flow Auxiliary_Quote_And_Hyphen_Joins(Engine& E) {
    (void)E;
    return Flow::Go_On;
}

}  // namespace kv
