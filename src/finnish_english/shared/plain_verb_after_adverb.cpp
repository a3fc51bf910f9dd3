// The plain verb after an adverb that stands between an auxiliary and it.
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

bool Adverb_After_Negation(std::string_view adverb) {
    const Text lower = LCase(Text(adverb));
    // "really" is the one -ly word refused here, while Plain_Verb_After_Adverb takes it after a
    // listed auxiliary.
    return !lower.empty() && !stage::holds_blank(lower) &&
           ((ends_with(lower, "ly") && lower != "really") ||
            in_list(lower, " always often sometimes even just only quite perhaps maybe "));
}

bool Plain_Verb_After_Adverb(std::string_view before, std::string_view adverb) {
    const Text lower = LCase(Text(adverb));
    // Tested first because the blank in "no longer" would fail the next check; `before` plays no
    // part in this answer.
    if (lower == "no longer" || ends_with(lower, " no longer")) return true;
    if (lower.empty() || stage::holds_blank(lower)) return false;
    // With the blank in front, InStrRev finds one even when `before` is a single word: "can"
    // becomes " can", the blank is at 1, and Mid from 2 gives "can".
    const Text words = " " + LCase(Text(before));
    if (!in_list(Mid(words, InStrRev(words, " ") + 1), " not cannot can could will would should must may might to don't doesn't didn't can't couldn't won't ")) return false;
    return ends_with(lower, "ly") || in_list(lower, " always never often sometimes ever even still just already also only perhaps maybe "
                                                    "seldom hardly quite ");
}

}  // namespace kv
