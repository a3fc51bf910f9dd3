// The verb whose present stem a word is ("usko" uskoa, "tunne" tuntea,
// "osaa" osata), for the words that the dictionary gives as a noun or a
// modifier and the sentence reads as a verb.
#pragma once

#include "lookup/lookup_rules.h"

namespace kv::lookup {

// The verb whose present stem (the connegative, the imperative) `stem` is,
// looked up into a new slot: each infinitive the stem can have is tried, the
// verb types in -a/-\xE4, -da/-d\xE4, -la/-na/-ra/-sta, -ata/-\xE4t\xE4 and -ita,
// the strong grade of the consonant before the stem's last vowel first
// ("tunne" tuntea, "l\xE4hde" l\xE4hte\xE4, "syyt\xE4" syytt\xE4\xE4). True when a verb
// (class 3) is found; Current_Word as it was.
bool Verb_Of_Present_Stem(Engine& E, const Text& stem);

// Rule 14b. A word in -n after "min\xE4" or in -t after "sin\xE4", or opening
// the sentence before a comma, "ett\xE4" or an object pronoun, that the
// dictionary does not give as a verb, whose stem less that ending is a
// verb's present stem, is that verb's present: "Min\xE4 kadun sit\xE4" I
// regret it (not "katu" street), "Toivon, ett\xE4 ..." I hope that (not
// "toivo" hope). Found_Tail with the verb in a new slot and the person's
// pronoun pending; Go_On otherwise. (The rules of the words read by their
// sentence take such forms first where the form is found as a noun.)
Next Present_Person_Of_Noun_Stem(Engine& E);

// A word not found as it stands, opening the sentence or a clause before a
// pronoun object or receiver or a partitive, whose verb's present stem it
// is: that verb, in a new slot ("Syyt\xE4 h\xE4nt\xE4" blame him). True when
// found.
bool Command_Of_A_Case_Form(Engine& E);

}  // namespace kv::lookup
