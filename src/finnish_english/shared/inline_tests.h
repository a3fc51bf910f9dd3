// The tests of the rules of stages 3 to 13 compiled in place. A stage's
// block holds hundreds of rules, far more code than the compiler inlines
// into one function of its own accord, so that each WHEN became a call of
// its own (and its test's lambda often another): a call for every rule and
// word, whether the rule's first operand held or not. Included by the
// stages' headers after the runtime's rules.h, this WHEN is the runtime's
// one inlined: the same test under the same handler (a fault makes it
// hold), with the handler's code kept apart from the rules' own. (DO stays
// the runtime's: its statements run only once a rule holds, and inlining
// them all made more code run, not less.)
#pragma once

#include "runtime/fault.h"
#include "runtime/rules.h"

namespace kv::stage {

// When(test) of the runtime, always inlined.
template <class F>
[[gnu::always_inline]] inline bool When_In_Place(F&& test) noexcept {
    try {
        return static_cast<bool>(test());
    } catch (const Fault&) {
        return true;
    }
}

}  // namespace kv::stage

#undef WHEN
#define WHEN(...) \
    ::kv::stage::When_In_Place([&]() __attribute__((always_inline)) -> bool { return static_cast<bool>(__VA_ARGS__); })
