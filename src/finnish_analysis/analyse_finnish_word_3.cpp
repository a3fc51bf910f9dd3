#include "finnish_analysis/analyse_finnish_word_3.h"

namespace kv {

// The stage's rules are not built yet: no word is analysed here, so the
// caller's join does not take place.
void Analyse_Finnish_Word_3(Engine& E) { E.Found_Flag = 0; }

}  // namespace kv
