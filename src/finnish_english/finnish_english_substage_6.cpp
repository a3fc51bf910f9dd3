// The sub-stage of rule stage 6. Its rules are not written yet: it leaves
// the word as it came, and stage 6 goes on with it.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Substage_6(Engine&) {}

}  // namespace kv
