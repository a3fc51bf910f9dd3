#include "segmentation/token_rewrites.h"

namespace kv {

Flow Particle_Bracket_And_Clause_Rules(Engine& E) {
    (void)E;
    return Flow::Go_On;
}

}  // namespace kv
