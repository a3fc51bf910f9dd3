// "still" placed into the verb phrase before it: "still " before a one-word
// verb or a "to" infinitive, or after every "is", "are" ... of the previous
// slot; a Finnish adverb after it added to the pending word.
#include "finnish_english/finnish_english.h"
#include "finnish_english/finnish_english_rules_4.h"
#include "finnish_english/shared_procedures.h"

namespace kv {

using stage_4::replace_words;

namespace {

// "still " put into the verb slot v: before a one-word verb or a "to"
// infinitive, or after every be form that begins it. False when neither.
bool Still_Into(Engine& E, long v) {
    Text& verb = E.slot(v);
    if (!shared::contains(verb, " ") || begins_with(verb, "to ")) {
        verb = "still " + verb;
        return true;
    }
    const Text first = shared::first_word(verb);
    if (!in_list(first, " is am are was were ")) return false;
    verb = replace_words(verb, first + " ", first + " still ");
    return true;
}

}  // namespace

void Place_Adverb_Still(Engine& E, long& flag) {
    long& O = E.Output_Index;
    long& S = E.Source_Index;
    // (1) A pending "is" agrees with a plural noun before it.
    if (E.Pending_Word == "is" && E.Previous_Plural_Flag > 0 && E.Previous_Word_Class < 3) E.Pending_Word = "are";
    // (2) An adverb after "still" goes with it into the pending word.
    static const char* const Adverbs[][2] = {{"jo", " already"}, {"nyt", " now"},   {"yh\xE4", " still"},
                                              {"my\xF6s", " also"}, {"taas", " again"}, {"j\xE4lleen", " again"}};
    for (long k : {2L, 4L}) {
        if (S + k > E.Source_Count) break;
        const Text adverb = E.Source_Tokens.Get_Or(S + k, "");
        const char* english = nullptr;
        for (const auto& row : Adverbs)
            if (adverb == row[0]) english = row[1];
        if (english == nullptr) continue;
        E.Pending_Word += english;
        if (k == 4) E.token(S + 4) = E.token(S + 2);
        S += 2;
        break;
    }
    // (3) and (4): "still" into the verb before it, or before the noun.
    if (E.slot(O) != "still") return;
    long verb = 0;
    if (O > 2 && E.code_tail("03")) verb = O - 2;
    else if (O > 4 && E.code_tail("0301")) verb = O - 4;
    if (verb == 0) return;
    if (!Still_Into(E, verb)) return;
    O -= 2;
    flag = 1;
}

}  // namespace kv
