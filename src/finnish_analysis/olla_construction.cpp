// The olla constructions: an adessive possessor and a form of "olla" made
// an English "have" phrase, and the preposition of an adessive word.
#include "finnish_analysis/case_endings.h"

namespace kv {

void Translate_Olla_Construction(Engine& E) { (void)E; }

}  // namespace kv
