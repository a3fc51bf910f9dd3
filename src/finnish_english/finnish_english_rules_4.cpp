// Rule stage 4 of the Finnish-to-English chain. Its rules are not written
// yet: the word is handed on to stage 5 exactly as it came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_4(Engine& E) { Finnish_English_Rules_5(E); }

}  // namespace kv
