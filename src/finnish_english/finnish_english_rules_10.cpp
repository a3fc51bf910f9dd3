// Rule stage 10 of the Finnish-to-English chain. Its rules are not written
// yet: the word is handed on to stage 11 exactly as it came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_10(Engine& E) { Finnish_English_Rules_11(E); }

}  // namespace kv
