// Rule stage 3 of the Finnish-to-English chain. Its rules are not written
// yet: the word is handed on to stage 4 exactly as it came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_3(Engine& E) { Finnish_English_Rules_4(E); }

}  // namespace kv
