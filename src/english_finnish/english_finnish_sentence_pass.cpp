// The sentence-level pass of English-to-Finnish translation in its smallest
// form: the output slots stay as the per-word rules left them.
#include "english_finnish/english_finnish.h"

namespace kv {

void English_Finnish_Sentence_Rules(Engine& E) { (void)E; }

}  // namespace kv
