// The least form of the name phrases: no name is joined yet, so every word
// goes on through the rule stage that called it.
#include "finnish_english/join_name_phrase.h"

namespace kv {

void Join_Name_Phrase(Engine& E, long& flag) {}

}  // namespace kv
