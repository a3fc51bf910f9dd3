// Rule stage 2 of the Finnish-to-English chain. Its rules are not written
// yet: the word is handed on to stage 3 exactly as it came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_2(Engine& E) { Finnish_English_Rules_3(E); }

}  // namespace kv
