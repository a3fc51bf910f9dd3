// The last attempts of the stage: a late "SE" and roman numerals, "is"/"are"
// with a participle in -va/-vä ("must"), a word ending in a digit, the
// number-compound handler and the Finnish analysis. Every word that gets
// here leaves through the found tail.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv::lookup {

namespace {

// Rule 3: the participle's verb.
constexpr Cut Must_Cuts[] = {{2, "a"}, {4, "da"}, {5, "a"}};

// Rule 3: "is"/"are" before a participle in -va/-vä is "must" before its
// verb; true when it fired.
bool Must_Before_Participle(Engine& E) {
    if (!WHEN(all(E.code_tail("95"), in_list(out_before(E), " is are ")))) return false;
    if (!First_Hit(E, Must_Cuts)) return false;
    if (E.Word_Class != 3) {
        Undo(E);
        return false;
    }
    DO(out_before(E, 2) = "must");
    E.Word_Class = 8;
    DO(E.set_code_at(E.Output_Index - 2, "08"));
    return true;
}

}  // namespace

Next Last_Attempts(Engine& E, Stage& S) {
    // Rule 1.
    if (token_text(E) == "SE") {
        New_Slot(E, "Finnish Record", 2);
        return Next::Ends;
    }
    // Rule 2.
    if (in_list(E.Current_Word, " i ii iii iv v vi vii viii ix x ")) {
        New_Slot(E, token_text(E), 2);
        return Next::Ends;
    }
    // Rule 3.
    if (all(finnish_source(E), E.Output_Index > 1, E.Found_Flag == 0,
            in_list(Right_View(E.Current_Word, 2), " va v\xE4 "))) {
        if (Must_Before_Participle(E)) return Next::Ends;
    }
    // Rule 4.
    if (E.Found_Flag == 0) {
        E.Pending_Word.clear();
        DO(Assign_LCase(E.Current_Word, tok(E)));
    }
    // Rule 5.
    if (E.Found_Flag > 0) return Next::Found_Tail;
    // Rule 6.
    if (InStr("01234567890", Right_View(E.Current_Word, 1)) > 0) {
        New_Slot(E, E.Current_Word, 5);
        return Next::Ends;
    }
    // Rule 7.
    if (all(InStr(E.Current_Word, "-") > 0, finnish_source(E), E.Found_Flag == 0)) {
        DO(Translate_Number_Compound(E));
        if (E.Found_Flag > 0) return Next::Ends;
    }
    // Rule 8.
    if (all(finnish_source(E), E.Found_Flag == 0)) {
        DO(Analyse_Finnish_Word(E));
        if (all(E.Found_Flag > 0, E.Word_Class != 3)) return Next::Ends;
    }
    // Rule 9.
    return Next::Found_Tail;
}

}  // namespace kv::lookup
