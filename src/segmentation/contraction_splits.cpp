#include "segmentation/token_rewrites.h"

namespace kv {

Flow Contraction_Splits(Engine& E) {
    (void)E;
    return Flow::Go_On;
}

}  // namespace kv
