// Finnish clause constructions whose English is built otherwise: a
// partitive person counted ("Meit\xE4 on viisi": there are five of us), an
// opinion in the elative of "mieli" ("Tomin mielest\xE4": Tom thinks), a
// question word in the elative that a verb's frame asks for ("Mist\xE4 te
// puhuitte?": what did you talk about?), "laittaa" or "panna" with a -maan
// infinitive (made me wait), "k\xE4yd\xE4" with a place (went to the shop) and
// "t\xE4ytyy olla" with an indefinite subject (there must be).
#pragma once

#include "engine/engine.h"

namespace kv {

// The statement rules of these constructions; true when the sentence was
// rebuilt and no other clause rule is to read it.
bool Counted_Persons(Engine& E, long closing);
bool Necessary_Existence(Engine& E, long closing);
bool No_Other_Than(Engine& E, long closing);

// The rules that change slots where they stand, in any sentence.
void Opinion_Of_Genitive(Engine& E, long closing);
void Made_To_Do(Engine& E, long closing);
void Let_Of_Antaa(Engine& E, long closing);
void Begin_Of_Alkaa(Engine& E, long closing);
void Question_Word_Subject_Verb(Engine& E, long closing);
void Visit_To_Place(Engine& E, long closing);
void Verbal_Noun_Object(Engine& E, long closing);
void Nothing_But(Engine& E, long closing);

// The question rule of "mist\xE4" (any sentence), and that of "tuntuuko"
// (true when the question was rebuilt).
void Elative_Frame_Question(Engine& E, long closing);
bool Feeling_Question(Engine& E, long closing);

}  // namespace kv
