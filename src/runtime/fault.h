// The error convention of the rule procedures.
//
// Every read or write that can fail (an index outside an array, a substring
// start below 1, a negative length, a code or mark written outside its string,
// a number out of range) throws `Fault` from the runtime's accessors and text
// functions. Nothing else throws it. A procedure treats a fault in one of three
// ways:
//
//  1. errors ignored (the default): a failing statement is skipped and the next
//     one runs; a failing test counts as held, so its action runs. Write each
//     statement as `Do([&]{ ... })` and each test as `When([&]{ return ...; })`,
//     or use the DO / WHEN macros of rules.h.
//  2. strict: the first fault ends the procedure and the caller goes on after
//     the call. Write the procedure's statements plainly and call it through
//     `Run_Strict`.
//  3. the save of a user-database entry: a fault ends the save without a
//     message (a strict procedure whose caller ignores the outcome).
#pragma once

namespace kv {

struct Fault {
    const char* what;
};

[[noreturn]] inline void fault(const char* what) { throw Fault{what}; }

// One statement of an errors-ignored procedure: a fault skips the rest of it.
template <class F>
inline void Do(F&& statement) noexcept {
    try {
        statement();
    } catch (const Fault&) {
    }
}

// One test of an errors-ignored procedure: a fault makes the test hold.
template <class F>
inline bool When(F&& test) noexcept {
    try {
        return static_cast<bool>(test());
    } catch (const Fault&) {
        return true;
    }
}

// Calls a strict procedure: its first fault ends it. Returns false when it
// ended at a fault.
template <class F>
inline bool Run_Strict(F&& procedure) noexcept {
    try {
        procedure();
        return true;
    } catch (const Fault&) {
        return false;
    }
}

// Every operand of one test is evaluated (a fault in any operand makes the
// whole test hold under `When`); use all()/any() instead of && and || where the
// operands of one test are joined. && and || stay for nested tests ("then, if").
template <class... B>
inline bool all(B... b) { return (static_cast<bool>(b) && ...); }
template <class... B>
inline bool any(B... b) { return (static_cast<bool>(b) || ...); }

}  // namespace kv
