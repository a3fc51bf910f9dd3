// Rule stage 5 of the Finnish-to-English chain. Its rules are not written
// yet: the word is handed on to stage 6 exactly as it came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_5(Engine& E) { Finnish_English_Rules_6(E); }

}  // namespace kv
