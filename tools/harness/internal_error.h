// The harness's last guard: an exception that leaves its work (a fault of the
// program, never one of the input) is reported on one line and ends the
// harness with a status of its own instead of an abort.
#pragma once

#include <cstdio>
#include <exception>
#include <string>

namespace kv::harness {

// The exit status of a run that stopped on an internal error (0, 2 and 3 are
// the others: README, the translation harness).
constexpr int Internal_Error_Status = 4;

// Runs `work`, which returns the exit status; an exception that leaves it
// writes one line to `err` and gives Internal_Error_Status. Nothing of the
// stopped run's output has been written by then unless `work` wrote it.
template <class Work>
int Exit_Status_Of(Work&& work, std::FILE* err) {
    std::string what;
    try {
        return work();
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "an exception of unknown type";
    }
    // One line, whatever the exception's text holds.
    for (char& c : what)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(err, "kavrel-translate: internal error (%s): the text was not translated\n", what.c_str());
    std::fflush(err);
    return Internal_Error_Status;
}

}  // namespace kv::harness
