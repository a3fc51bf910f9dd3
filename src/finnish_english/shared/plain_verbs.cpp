// Where the English verb stays plain: after an auxiliary and an adverb, and
// in a plural imperative.
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/early_stage_tests.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv {

bool Adverb_After_Negation(std::string_view adverb) {
    const Text lower = LCase(Text(adverb));
    return !lower.empty() && !stage::holds_blank(lower) &&
           ((ends_with(lower, "ly") && lower != "really") ||
            in_list(lower, " always often sometimes even just only quite perhaps maybe "));
}

bool Plain_Verb_After_Adverb(std::string_view before, std::string_view adverb) {
    const Text lower = LCase(Text(adverb));
    if (lower == "no longer" || ends_with(lower, " no longer")) return true;
    // (An adverb of two words: "could at least answer", "will at last come".)
    const bool two_words = lower == "at least" || lower == "at last" ||
                           lower == "once again";
    if (lower.empty() || (stage::holds_blank(lower) && !two_words)) return false;
    const Text words = " " + LCase(Text(before));
    // (The modal may also open a question with its subject: "could you
    // perhaps", "can you even".)
    if (!in_list(Mid(words, InStrRev(words, " ") + 1), " not cannot can could will would should must may might to don't doesn't didn't can't couldn't won't ") &&
        !Inverted_Modal_Question(Text(before)))
        return false;
    return two_words || ends_with(lower, "ly") || in_list(lower, " always never often sometimes ever even still just already also only perhaps maybe "
                                                    "seldom hardly quite ");
}

bool Plural_Imperative(const Engine& E) {
    const Text token = LCase(Text(stage::tok_or(E, E.Source_Index)));
    return Len(token) > 5 && token != LCase(E.Headword) && (ends_with(token, "kaa") || ends_with(token, "k\xE4\xE4"));
}

}  // namespace kv
