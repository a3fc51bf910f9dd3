#include "segmentation/token_rewrites.h"

namespace kv {

Flow Clitic_Splits_And_Finnish_Joins(Engine& E) {
    (void)E;
    return Flow::Go_On;
}

}  // namespace kv
