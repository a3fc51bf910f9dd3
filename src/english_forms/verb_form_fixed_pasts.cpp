// Verb form: the past and participle forms written here rather than taken
// from the irregular verbs, stops for slots that are no plain verb, and a
// leading possessive moved into the pending word.
#include <iterator>

#include "english_forms/english_forms.h"

namespace kv {

using word_forms::Replace_Words;

namespace {

// A whole slot and its fixed form; code 0 means any Verb_Form_Code, and a
// null form keeps the slot as it is. Every row ends the procedure.
struct Fixed_Form {
    const char* slot;
    long code;
    const char* form;
};

// Rules 43 to 55.
const Fixed_Form Fixed_Forms_A[] = {
    {"be", 2, "been"},           // Rule 43.
    {"be", 3, "been"},           // Rule 44.
    {"does", 0, nullptr},        // Rule 45.
    {"have", 0, "had"},          // Rule 46.
    {"have to", 0, "had to"},    // Rule 47.
    {"mislead", 0, "misled"},    // Rule 48.
    {"repel", 0, "repelled"},    // Rule 49.
    {"commit", 0, "committed"},  // Rule 50.
    {"stride", 1, "strode"},     // Rule 51.
    {"stride", 2, "stridden"},   // Rule 52.
    {"panic", 0, "panicked"},    // Rule 53.
    {"snap at", 0, "snapped at"},  // Rule 54.
    {"step", 0, "stepped"},      // Rule 55.
};

// Rules 57 and 58.
const Fixed_Form Fixed_Forms_B[] = {
    {"fit", 0, "fitted"},
    {"equip with", 0, "equipped with"},
};

// Runs a table of fixed forms; Finished at the first row that matches.
Flow Run_Fixed_Forms(Engine& E, const Fixed_Form* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const Fixed_Form& r = rows[i];
        if (WHEN(all(E.slot(E.Output_Index) == r.slot, r.code == 0 || E.Verb_Form_Code == r.code))) {
            if (r.form) DO(E.slot(E.Output_Index) = r.form);
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace

Flow Verb_Form_Fixed_Pasts(Engine& E) {
    // Rule 36.
    if (WHEN(all(E.Verb_Form_Code > 0, E.slot(E.Output_Index) == "breast-feed"))) {
        DO(E.slot(E.Output_Index) = "breast-fed");
        return Flow::Finished;
    }
    // Rule 37.
    if (WHEN(E.slot(E.Output_Index) == "overstep")) {
        DO(E.slot(E.Output_Index) = "overstepped");
        return Flow::Finished;
    }
    // Rule 38.
    if (WHEN(all(InStr(E.slot(E.Output_Index), " ") == 0, Right(E.slot(E.Output_Index), 4) == "step",
                 E.Verb_Form_Code > 0))) {
        DO(E.slot(E.Output_Index) += "ped");
        return Flow::Finished;
    }
    // Rule 39.
    if (WHEN(begins_with(E.slot(E.Output_Index), "have "))) {
        DO(E.slot(E.Output_Index) = Replace_Words(E.slot(E.Output_Index), "have ", "had "));
        return Flow::Finished;
    }
    // Rule 40.
    if (WHEN(begins_with(E.slot(E.Output_Index), "overstep "))) {
        DO(E.slot(E.Output_Index) = Replace_Words(E.slot(E.Output_Index), "overstep", "overstepped "));
        return Flow::Finished;
    }
    // Rule 41.
    if (WHEN(any(begins_with(E.slot(E.Output_Index), "could "), E.Pending_Word == "would not"))) return Flow::Finished;
    // Rule 42.
    if (WHEN(all(InStr(E.slot(E.Output_Index), " ") == 0, Right(E.slot(E.Output_Index), 3) == "ool"))) {
        DO(E.slot(E.Output_Index) += "ed");
        return Flow::Finished;
    }
    // Rules 43 to 55.
    if (Run_Fixed_Forms(E, Fixed_Forms_A, std::size(Fixed_Forms_A)) == Flow::Finished) return Flow::Finished;
    // Rule 56: the lying of telling lies, not of lying down.
    if (WHEN(all(E.slot(E.Output_Index) == "lie", Left(E.Headword, 1) == "v"))) {
        DO(E.slot(E.Output_Index) = "lied");
        return Flow::Finished;
    }
    // Rules 57 and 58.
    if (Run_Fixed_Forms(E, Fixed_Forms_B, std::size(Fixed_Forms_B)) == Flow::Finished) return Flow::Finished;
    // Rule 59.
    if (WHEN(in_list(E.slot(E.Output_Index), " cancel travel "))) {
        DO(E.slot(E.Output_Index) += "led");
        return Flow::Finished;
    }
    // Rules 60 to 62.
    for (const char* start : {"in ", "let's ", "from "}) {
        if (WHEN(begins_with(E.slot(E.Output_Index), start))) return Flow::Finished;
    }
    // Rule 63: a leading possessive waits in the pending word.
    if (WHEN(all(InStr(E.slot(E.Output_Index), " ") > 0,
                 InStr(" my your our their his her its ",
                       " " + Left(E.slot(E.Output_Index), InStr(E.slot(E.Output_Index), " "))) > 0))) {
        long k = 0;
        DO(k = InStr(E.slot(E.Output_Index), " "));
        DO(E.Pending_Word = Trim(E.Pending_Word + " " + Left(E.slot(E.Output_Index), k - 1)));
        DO(E.slot(E.Output_Index) = Mid(E.slot(E.Output_Index), k + 1));
    }
    return Flow::Go_On;
}

}  // namespace kv
