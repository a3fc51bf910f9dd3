// Name phrases: proper names, titles and professions joined with the
// following source words, genitives and possessors marked.
#pragma once

#include "driver/engine.h"

namespace kv {

// flag is set to 1 when the procedure has finished the current word; it is
// never cleared.
void Join_Name_Phrase(Engine& E, long& flag);

}  // namespace kv
