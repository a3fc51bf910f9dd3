#include "segmentation/token_rewrites.h"

namespace kv {

void Reset_Remembered_Tokens(Engine& E) {
    E.Negation_Token = 0;
    E.Both_And_Token = 0;
    E.Must_Verb_Token = 0;
    E.Caught_Particle_Token = 0;
    E.Closing_Marks = ".,;?!)}]'\"";
}

}  // namespace kv
