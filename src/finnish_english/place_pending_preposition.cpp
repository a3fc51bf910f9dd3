// Placing a pending preposition before the current noun phrase. Not written
// yet: it places nothing and leaves the flag as it came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Place_Pending_Preposition(Engine&, long&) {}

}  // namespace kv
