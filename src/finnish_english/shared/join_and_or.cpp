// And/or coordination: the current word joined with the word after "ja" or
// "tai", or two numbers joined into one group.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "finnish_english/shared/shared_procedures.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"

namespace kv {

using namespace shared;

static void Join_And_Or_Rule_List(Engine& E) {
    const long p = E.Output_Index;
    const long j = E.Source_Index;
    // Steps 1 to 4.
    E.Found_Flag = 0;
    if (!WHEN(E.token(j + 1) == " ")) return;
    const Text conjunction = WHEN(E.token(j + 2) == "ja") ? "and" : "or";
    if (WHEN(E.token(j + 4) == "\xF6it\xE4")) return;
    // Step 5: a number group.
    if (E.code_tail("0588") && WHEN(all(Val(E.slot(p)) > 0, Val(E.slot(p - 4)) > 0))) {
        DO(E.slot(p - 4) = E.slot(p - 4) + E.slot(p - 3) + E.slot(p - 2) + E.slot(p - 1) + E.slot(p));
        E.Output_Index = p - 4;
        cut_codes(E, 2);
        return;
    }
    // Step 6: matching capitals.
    Text t1, t2;
    DO(t1 = first_char(E.token(j)));
    DO(t2 = first_char(E.token(j + 4)));
    if (p > 2) {
        if (all(t1 == LCase(t1), t2 == UCase(t2))) return;
        if (all(t1 == UCase(t1), t2 == LCase(t2))) return;
    }
    // Steps 7 to 11: the coordinated word looked up in advance.
    const Current_Word_Copy kept = Current_Word_Copy::Take(E);
    DO(E.Current_Word = LCase(E.token(j + 4)));
    long cut = 0;
    Text ending;
    Look_Up_Word(E, cut, ending);
    if (E.Found_Flag > 0 && WHEN(E.flag(E.Output_Index) > 0)) {
        E.Word_Class = 2;
        DO(E.flag(E.Output_Index) = 1);
    }
    if (E.Found_Flag == 0) Analyse_Finnish_Word(E);
    if (E.Found_Flag == 0) {
        E.Found_Flag = 1;
        E.Word_Class = 2;
        E.Output_Index = p + 1;
        DO(E.slot(p + 1) = E.token(j + 4));
    }
    // Step 12: neither a noun nor a name.
    if (E.Word_Class > 2) {
        kept.Put_Back(E);
        E.Found_Flag = 1;
        return;
    }
    // Steps 13 to 16.
    if (not_lower(t2)) DO(E.slot(p + 1) = capitalise(E.slot(p + 1)));
    E.Source_Index = j + 4;
    DO(E.slot(p) = E.slot(p) + " " + conjunction + " " + E.slot(p + 1));
    kept.Put_Back(E);
    E.Found_Flag = 1;
}

// A fault that no statement of the rules takes ends the procedure.
void Join_And_Or(Engine& E) { DO(Join_And_Or_Rule_List(E)); }

}  // namespace kv
