#include "english_finnish/english_finnish.h"

namespace kv {

void English_Finnish_Word_Rules(Engine& E) { (void)E; }

}  // namespace kv
