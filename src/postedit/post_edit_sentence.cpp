#include "postedit/postedit.h"

namespace kv {

void Post_Edit_Sentence(Engine& E) {
    // A dash between two digits was held as "û" by the sentence split.
    E.Target_Sentence = Replace(E.Target_Sentence, "\xFB", "-");
}

}  // namespace kv
