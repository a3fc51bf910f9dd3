// Short forms of the error convention for rule files.
//
//   DO(statement; ...)  one statement of an errors-ignored procedure: a fault
//                       skips the rest of it (a `return` inside leaves only DO).
//   WHEN(test)          the test of a rule: a fault makes it hold.
//
//   // Rule 14.
//   if (WHEN(all(E.code_tail("01"), E.token(E.Source_Index + 2) == "ja"))) {
//       DO(E.slot(E.Output_Index) = "and");
//       return Flow::Finished;
//   }
#pragma once

#include "runtime/runtime.h"

#define DO(...) ::kv::Do([&]() { __VA_ARGS__; })
#define WHEN(...) ::kv::When([&]() -> bool { return static_cast<bool>(__VA_ARGS__); })

namespace kv {
// The result of a rule block: go on with the next rule, or the word is finished.
enum class Flow { Go_On, Finished };
}  // namespace kv
