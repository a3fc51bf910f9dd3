// The verb whose present stem a word holds that the dictionary gives as a
// noun or a modifier ("en usko" I do not believe, "min\xE4 uskon" I believe,
// not the noun "usko" belief).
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
// Rule 14b. A word in -n after "min\xE4" or in -t after "sin\xE4", or opening
// the sentence before a comma, "ett\xE4" or an object pronoun, whose stem
// less that ending the dictionary gives as a noun or a modifier (or not at
// all), is the present of the verb whose stem it is: "Min\xE4 uskon sinua" I
// believe you (not "usko" belief), "Sin\xE4 maksat" you pay (not "maksa"
// liver), "Uskon, ett\xE4 ..." I believe that. Found_Tail with the verb in a
// new slot, the pronoun pending where none stands before it.
Next Present_Person_Of_Noun_Stem(Engine& E);

}  // namespace kv::lookup
