// Short forms of the error convention for rule files.
//
//   DO(statement; ...)  one statement of an errors-ignored procedure: a fault
//                       skips the rest of it (a `return` inside leaves only DO).
//   WHEN(test)          the test of a rule: a fault makes it hold.
//   WHEN_ALL_WHERE(safe, operand, FACT(operand), ...)
//                       WHEN(all(operand, operand, ...)), each operand written
//                       once, passed over without its other operands when a
//                       cheap fact is false (below).
//
//   // Rule 14.
//   if (WHEN(all(E.code_tail("01"), E.token(E.Source_Index + 2) == "ja"))) {
//       DO(E.slot(E.Output_Index) = "and");
//       return Flow::Finished;
//   }
#pragma once

#include <type_traits>

#include "runtime/runtime.h"

#define DO(...) ::kv::Do([&]() { __VA_ARGS__; })
#define WHEN(...) ::kv::When([&]() -> bool { return static_cast<bool>(__VA_ARGS__); })

namespace kv {
// The result of a rule block: go on with the next rule, or the word is finished.
enum class Flow { Go_On, Finished };

// An operand of WHEN_ALL_WHERE marked as a cheap fact: its truth, which
// all() reads as it reads any operand.
struct Fact {
    bool held;
    explicit constexpr operator bool() const { return held; }
};
template <class T>
inline constexpr bool is_fact_v = std::is_same_v<std::remove_cvref_t<T>, Fact>;
}  // namespace kv

// The test of a rule whose cheap facts pass it over:
//
//     WHEN_ALL_WHERE(safe, FACT(a), b, FACT(c), d)
//
// is WHEN(all(a, b, c, d)) (every operand evaluated, a fault in any makes
// the test hold), before which, where `safe` holds, the facts a and c are
// read in their order and a false one makes the test fail without its other
// operands; where `safe` does not hold, the test is made whole. It acts as
//
//     ((!(safe) || (a && c)) && WHEN(all(a, b, c, d)))
//
// The test can hold only when its facts hold or when one of its operands
// faults, so this changes nothing that the test decides as long as `safe`
// holds only where no operand of the test can fault (a fault in b or d
// makes the plain test hold even when a is false). Each operand is written
// once; FACT marks the facts where they stand, so that the operands keep
// the order of the test. (The facts are picked out at compile time: an
// operand that is no FACT stands in the pass-over as a constant true, not
// evaluated.) At most 20 operands.
#define FACT(...) ::kv::Fact{static_cast<bool>(__VA_ARGS__)}
#define WHEN_ALL_WHERE(safe, ...) ((!(safe) || (KV_FACTS_(__VA_ARGS__))) && WHEN(::kv::all(__VA_ARGS__)))

// The facts of an operand list joined by &&, each other operand a constant
// true that is not evaluated.
#define KV_FACT_READ_(operand) (!::kv::is_fact_v<decltype(operand)> || static_cast<bool>(operand))
#define KV_FACTS_(...) KV_FACTS_N_(KV_COUNT_(__VA_ARGS__), __VA_ARGS__)
#define KV_FACTS_N_(n, ...) KV_CAT_(KV_FACTS_, n)(__VA_ARGS__)
#define KV_CAT_(a, b) KV_CAT_I_(a, b)
#define KV_CAT_I_(a, b) a##b
#define KV_COUNT_(...) KV_COUNT_I_(__VA_ARGS__, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define KV_COUNT_I_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, n, ...) n
#define KV_FACTS_1(a) KV_FACT_READ_(a)
#define KV_FACTS_2(a, ...) KV_FACT_READ_(a) && KV_FACTS_1(__VA_ARGS__)
#define KV_FACTS_3(a, ...) KV_FACT_READ_(a) && KV_FACTS_2(__VA_ARGS__)
#define KV_FACTS_4(a, ...) KV_FACT_READ_(a) && KV_FACTS_3(__VA_ARGS__)
#define KV_FACTS_5(a, ...) KV_FACT_READ_(a) && KV_FACTS_4(__VA_ARGS__)
#define KV_FACTS_6(a, ...) KV_FACT_READ_(a) && KV_FACTS_5(__VA_ARGS__)
#define KV_FACTS_7(a, ...) KV_FACT_READ_(a) && KV_FACTS_6(__VA_ARGS__)
#define KV_FACTS_8(a, ...) KV_FACT_READ_(a) && KV_FACTS_7(__VA_ARGS__)
#define KV_FACTS_9(a, ...) KV_FACT_READ_(a) && KV_FACTS_8(__VA_ARGS__)
#define KV_FACTS_10(a, ...) KV_FACT_READ_(a) && KV_FACTS_9(__VA_ARGS__)
#define KV_FACTS_11(a, ...) KV_FACT_READ_(a) && KV_FACTS_10(__VA_ARGS__)
#define KV_FACTS_12(a, ...) KV_FACT_READ_(a) && KV_FACTS_11(__VA_ARGS__)
#define KV_FACTS_13(a, ...) KV_FACT_READ_(a) && KV_FACTS_12(__VA_ARGS__)
#define KV_FACTS_14(a, ...) KV_FACT_READ_(a) && KV_FACTS_13(__VA_ARGS__)
#define KV_FACTS_15(a, ...) KV_FACT_READ_(a) && KV_FACTS_14(__VA_ARGS__)
#define KV_FACTS_16(a, ...) KV_FACT_READ_(a) && KV_FACTS_15(__VA_ARGS__)
#define KV_FACTS_17(a, ...) KV_FACT_READ_(a) && KV_FACTS_16(__VA_ARGS__)
#define KV_FACTS_18(a, ...) KV_FACT_READ_(a) && KV_FACTS_17(__VA_ARGS__)
#define KV_FACTS_19(a, ...) KV_FACT_READ_(a) && KV_FACTS_18(__VA_ARGS__)
#define KV_FACTS_20(a, ...) KV_FACT_READ_(a) && KV_FACTS_19(__VA_ARGS__)
