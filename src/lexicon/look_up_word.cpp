#include "lexicon/lexicon.h"

namespace kv {

void Look_Up_Word(Engine& E, long& cut, Text& ending) {
    (void)cut;
    (void)ending;
    E.Found_Flag = 0;
}

}  // namespace kv
