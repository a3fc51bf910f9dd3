// Rule stage 6 of the Finnish-to-English chain. Its rules are not written
// yet: the word is handed on to stage 7 exactly as it came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_6(Engine& E) { Finnish_English_Rules_7(E); }

}  // namespace kv
