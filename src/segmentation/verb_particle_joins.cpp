#include "segmentation/token_rewrites.h"

namespace kv {

Flow Verb_And_Particle_Joins(Engine& E) {
    (void)E;
    return Flow::Go_On;
}

}  // namespace kv
