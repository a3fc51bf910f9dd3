// The working values of one call of Join_Name_Phrase and the operations its
// rules share; its rule list is split into steps, member functions of this
// one context, called in order from join_name_phrase.cpp.
#pragma once

#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv::name_phrase {

// How the rule list goes on after a step.
enum class Step { Go_On, Exit };

struct Context {
    explicit Context(Engine& e) : E(e) {}
    Engine& E;

    // The working values (all start afresh at each call).
    long Title = 0;          // the current slot or source word is a title
    Text Saved_Key;          // the first word after a title, as looked ahead
    long Name_Match = 0;     // the current slot is taken for a name
    long Next_Name = 0;      // the word after the current one (or the current) is a first name
    long Name_Slot = 0;      // the current slot holds a listed first name
    long Run_Slot = 0;       // the slot that collects a run of capitalised words
    long Run_Plural = 0;     // Plural_Flag when the run started

    // T(k): the source token k places from the current one ("" outside the
    // sentence arrays). S(i): an output slot (faults outside the array).
    Text T(long k) const { return E.Source_Tokens.Get_Or(E.Source_Index + k, Text()); }
    Text& S(long i) { return E.slot(i); }
    Text& Now() { return E.slot(E.Output_Index); }
    long& O() { return E.Output_Index; }
    long& J() { return E.Source_Index; }

    // Looks ahead at T(k): Current_Word is it in lower case, a hit appends
    // its translation as a new slot. True on a hit.
    bool Look_Ahead(long k);
    // Look-up of Current_Word with a cut and an ending; true on a hit.
    bool Look(long cut, const char* ending = "");
    // The Finnish analysis of Current_Word; true on a hit.
    bool Analyse();
    // A hit given back: Output_Index moves back by 1.
    void Undo() {
        if (E.Output_Index > 0) E.Output_Index -= 1;
    }
    // Takes T(k) as a name: a new slot holding it as written, class 2.
    void Take_As_Name(long k);
    // S(b) joined into S(a) after one blank.
    void Join(long b, long a) { DO(S(a) = S(a) + " " + S(b)); }
    // The newest slot joined into the slot before it; Output_Index moves back.
    void Join_Down() {
        DO(Join(E.Output_Index, E.Output_Index - 1); E.Output_Index -= 1);
    }
    void Capitalise(long i);
    void Finish_Case();
    // The slot text as a whole word of a name list (" w " in the list).
    static bool In_Names(const Text& w, const Text& list);
    // The same on a list of the engine, through its lower-cased words.
    static bool In_Names(const Text& w, const Word_List& list);
    // The his/her test on x (a male name "his", then a female one "her").
    void His_Her(const Text& x);

    // The steps, in the order of the rule list.
    Step Entry();               // rules 1 to 14
    Step Titles();              // rules 15 to 20
    Step Title_With_Names();    // rules 21 to 48
    Step Names_And_Capitals();  // the name rules 1 to 25
    Step First_Names();         // the first-name rules 1 to 11
    Step Guards_Before_Run();   // the run rules 1 to 22
    void Run_Loop();            // the run loop
};

// The initial tests of the rules: not_upper_first(x), the initial of x
// equals its lower-case form; not_lower_first(x), its upper-case form. Both
// hold for a digit, a sign and an empty x.
using stage::not_lower_first;
using stage::not_upper_first;

}  // namespace kv::name_phrase
