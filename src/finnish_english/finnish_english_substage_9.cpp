// The sub-stage of stage 9. Its rules are not written yet: it leaves the
// word and the flag as they came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Substage_9(Engine&, long&) {}

}  // namespace kv
