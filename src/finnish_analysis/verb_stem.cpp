// The verb-stem finder: the infinitive of an inflected verb stem.
#include "finnish_analysis/case_endings.h"

namespace kv {

void Find_Verb_Stem(Engine& E, long cut, const Text& ending) {
    (void)E;
    (void)cut;
    (void)ending;
}

}  // namespace kv
