// The headers that nearly every source of the core includes, compiled once
// for a whole build when precompiled headers are on (the test command's
// clean builds): the engine with every state, the rule runtime and the
// notation of the rule stages.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "finnish_english/shared/rule_stage.h"
#include "runtime/runtime.h"
