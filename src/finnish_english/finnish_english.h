#pragma once

#include "engine/engine.h"

namespace kv {

// The Finnish-to-English rule chain for the word in slot Output_Index. The
// driver calls stage 1; each stage hands a word that none of its rules
// finished on to the next, and the chain end finishes every word that
// reaches it. A finished word has its class code appended to Class_Codes (or
// has been merged into an earlier slot, which keeps or rewrites its code).
void Finnish_English_Rules_1(Engine& E);
void Finnish_English_Rules_2(Engine& E);
void Finnish_English_Rules_3(Engine& E);
void Finnish_English_Rules_4(Engine& E);
void Finnish_English_Rules_5(Engine& E);
void Finnish_English_Rules_6(Engine& E);
void Finnish_English_Rules_7(Engine& E);
void Finnish_English_Rules_8(Engine& E);
void Finnish_English_Rules_9(Engine& E);
void Finnish_English_Rules_10(Engine& E);
void Finnish_English_Rules_11(Engine& E);
void Finnish_English_Rules_12(Engine& E);
void Finnish_English_Rules_13(Engine& E);
// The chain end (also called "the chain end" in the stage comments).
void Finnish_English_Rules_14(Engine& E);
// The class code that the chain end appends for a word of the class
// `word_class`: two digits, "02" written "01".
Text Chain_End_Code(long word_class);

// The patterns of a whole finished sentence that its slots show: a place,
// "on", "oli" or "ei ole" and an indefinite subject made "there is ...",
// "there is no ..." ("is there ...?" after "onko"); "ei saa" and
// an infinitive with no subject made "you must not ...". The driver calls it
// before the slots are joined.
void Finnish_English_Sentence_End(Engine& E);

// The sub-stage that stage 6 runs once in the middle of its rules for every
// word that reaches that point. A rule of it that finishes the word appends
// the word's code (or drops the word), so that the codes reach the current
// slot; stage 6 then ends the word's chain.
void Finnish_English_Substage_6(Engine& E);

// The sub-stage that stage 9 runs once in the middle of its rules. It never
// clears `flag`; a rule that finishes the word sets it to 1 (stage 9 passes
// Rule_Fired_Flag and returns when it is above 0 afterwards).
void Finnish_English_Substage_9(Engine& E, long& flag);

// Places "still" (the current slot) into the verb phrase before it, and
// the English of a Finnish adverb after it into Pending_Word; sets `flag` to
// 1 when "still" has been placed (Output_Index moved back by 2), never
// clears it.
void Place_Adverb_Still(Engine& E, long& flag);

// Places Pending_Word before the current noun phrase by context, gives the
// word code "01" and mark "pr", and sets `flag` when it has done so.
void Place_Pending_Preposition(Engine& E, long& flag);

// A Finnish verbal noun in -minen, its -ing form in slot Output_Index, joined
// with the genitive or noun before it ("reading of the book"); illative and
// elative forms take "for". Sets `flag` when the word is finished; may change
// Pending_Word when it is not.
void Verbal_Noun_Phrase(Engine& E, long& flag);

// True for the base form of a noun of a person ("mies", "ystävä", the
// agent nouns in -ja/-jä such as "opettaja").
bool Is_Person_Noun(const Text& headword);
// True when the current word is a person in the allative right after a
// genitive that follows its verb: the genitive is the verb's object and the
// person its receiver ("Kirjoitin kirjeen ystävälleni": "a letter to my
// friend"), so the rules that read the genitive as the person's attribute
// ("to my letter friend") leave it.
bool Receiver_After_Object(const Engine& E);
// True when the current word is a place in a local case (not the elative)
// right after an -n word that follows its verb: the -n word is the verb's
// object, not the place's owner ("Laitoin kirjan p\xF6yd\xE4lle": "the book
// to the table"). Not after a name, a person, a genitive pronoun or a verb
// that takes no object, nor before a noun of a part ("talon katolla").
bool Place_After_Object(const Engine& E);

// " of" after a quantity noun in the previous slot, and the current noun
// made plural. No flag: the caller goes on.
void Add_Of_After_Quantity(Engine& E);
// The subject after a "do"/"does"/"did" auxiliary and the held question verb
// placed; flag is cleared at entry and set to 1 when the word is finished.
void Do_Question_Object(Engine& E, long& flag);

}  // namespace kv
