#include "segmentation/token_rewrites.h"

namespace kv {

Flow Character_Fixes(Engine& E) {
    (void)E;
    return Flow::Go_On;
}

}  // namespace kv
