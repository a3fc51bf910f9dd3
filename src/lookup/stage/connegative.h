// The verb after a negation verb, where the word is also a noun or a
// modifier ("en usko" I do not believe, not the noun "usko" belief).
#pragma once

#include "lookup/lookup_rules.h"

namespace kv::lookup {

// Rule 14a. A Finnish word right after a negation verb (a personal pronoun or
// an adverb such as "enää" or "edes" may stand between) that the dictionary
// gives as a noun or a modifier, or not at all, is the negated verb whose
// present stem it is: "En usko sitä" (usko: uskoa), "Emme tunne heitä"
// (tunne: tuntea), "Et osaa" (osaa: osata), "Ei pysty" (pysty: pystyä).
// Found_Tail with the verb in a new slot; Go_On, the word as it was, where
// no verb has that stem or the word is a verb, a name or a function word.
Next Connegative_After_Negation(Engine& E);

}  // namespace kv::lookup
