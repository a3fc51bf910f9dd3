// Rule stage 11 of the Finnish-to-English chain. Its rules are not written
// yet: the word is handed on to stage 12 exactly as it came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_11(Engine& E) { Finnish_English_Rules_12(E); }

}  // namespace kv
