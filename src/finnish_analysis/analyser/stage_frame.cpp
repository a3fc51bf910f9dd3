// The frame of the analyser's middle stages: its services.
#include "finnish_analysis/analyser/stage_frame.h"

namespace kv::analysis {

bool Probe_Word(Engine& E, const Text& word) {
    const Text kept = E.Current_Word;
    E.Current_Word = word;
    // The result is kept before Withdraw, because giving the hit back would lose it.
    const bool found = Look(E, 0, "");
    Withdraw(E);
    E.Current_Word = kept;
    return found;
}

bool Look_Verb_Series(Engine& E, std::initializer_list<Pair> pairs) {
    for (const Pair& p : pairs) {
        // A hit already standing on entry skips every pair, and the result is then true whatever
        // its class.
        if (E.Found_Flag > 0) break;
        if (Look(E, p.cut, p.ending) && E.Word_Class != 3) Withdraw(E);
    }
    return E.Found_Flag > 0;
}

Flow Verb_Hit_Stops(Engine& E) {
    if (E.Found_Flag <= 0) return Flow::Go_On;
    if (E.Word_Class == 3) return Flow::Finished;
    // Given up here, a noun's hit cannot pass for a result in the later rules.
    Withdraw(E);
    return Flow::Go_On;
}

}  // namespace kv::analysis
