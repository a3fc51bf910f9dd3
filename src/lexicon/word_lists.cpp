#include "lexicon/lexicon.h"

namespace kv {

void Set_Direction_Word_Lists(Engine& E) { (void)E; }

}  // namespace kv
