// Rule stage 9 of the Finnish-to-English chain. Its rules are not written
// yet: the word is handed on to stage 10 exactly as it came.
#include "finnish_english/finnish_english.h"

namespace kv {

void Finnish_English_Rules_9(Engine& E) { Finnish_English_Rules_10(E); }

}  // namespace kv
