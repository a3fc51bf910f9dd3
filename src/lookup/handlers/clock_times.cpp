// Finnish clock times: "kello" or "klo" with a time in digits (kello 8.30,
// klo 15:00 alkaen, kello 16 asti), or "kello" with an hour word (kello
// kahdeksalta, kello kolme), written into one slot.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv {

using namespace lookup;

namespace {

bool Starts_With_Digit(std::string_view t) { return !t.empty() && t[0] >= '0' && t[0] <= '9'; }

// A time as English writes it: a Finnish case ending after a colon (12:n,
// 15:een) is dropped, the digits and their separator kept.
Text English_Time(const Text& t) {
    const long c = InStrRev(t, ":");
    if (c > 1 && c < Len(t) && !Starts_With_Digit(Mid(t, c + 1))) return Left(t, c - 1);
    return t;
}

}  // namespace

bool Clock_Time_Follows(Engine& E) {
    if (!has_word(E)) return false;
    Text T;
    DO(T = LCase(tok(E, 2)));
    if (Starts_With_Digit(T)) return true;
    for (const Clock_Hour_Word& h : Clock_Hour_Words)
        if (T == h.nominative || T == h.ablative) return true;
    return false;
}

void Translate_Clock_Time(Engine& E) {
    const Text w = E.Current_Word;
    if (!in_list(w, " kello klo ")) return;
    if (!has_word(E)) return;
    Text T;
    DO(T = tok(E, 2));
    if (T.empty()) return;
    // Rule 1. A time with a separator, or a number of one or two digits.
    if (all(Starts_With_Digit(T), any(InStr(T, ":") > 0, InStr(T, ".") > 0, Len(T) < 3))) {
        const Text time = English_Time(T);
        Text after;
        DO(after = tok(E, 4));
        if (all(in_list(after, " asti saakka "), has_word(E, 4))) {
            New_Slot(E, "up to " + time, 8);
            E.Source_Index += 4;
            return;
        }
        Text prefix = "at ";
        E.Source_Index += 2;
        if (all(after == "alkaen", has_word(E))) {
            prefix = "starting at ";
            E.Source_Index += 2;
        }
        New_Slot(E, prefix + time, 8);
        return;
    }
    // Rule 2. A number without a separator (kello 1530).
    if (Val(T) > 0) {
        E.Source_Index += 2;
        E.Current_Word = LCase(T);
        if (Len(E.Current_Word) < 4) E.Current_Word += ":00";
        for (const char* about : {"aikoihin", "aikaan"}) {
            if (WHEN(all(tok(E, 2) == about, has_word(E)))) {
                E.Current_Word = "about " + E.Current_Word;
                E.Source_Index += 2;
            }
        }
        New_Slot(E, E.Current_Word, 9);
        return;
    }
    // Rule 3. An hour word in the ablative after "kello".
    if (all(w == "kello", in_list(Right(T, 3), " lta lt\xE4 "))) {
        E.Current_Word = LCase(T);
        if (InStr(E.Current_Word, "-") > 0) DO(Translate_Number_Compound(E));
        if (E.Found_Flag == 0) DO(Analyse_Finnish_Word(E));
        // An hour word that the analysis does not know.
        if (E.Found_Flag == 0) {
            for (const Clock_Hour_Word& h : Clock_Hour_Words)
                if (E.Current_Word == h.ablative) New_Slot(E, h.english, 5);
        }
        if (E.Found_Flag > 0) {
            DO(E.slot(E.Output_Index) = "at " + E.slot(E.Output_Index) + " o'clock");
            E.Source_Index += 2;
            E.Found_Flag = 1;
            E.Pending_Word.clear();
            E.Word_Class = 8;
            return;
        }
        DO(Assign_LCase(E.Current_Word, tok(E)));
        return;
    }
    // An hour word in the nominative after "kello" (kello kolme).
    if (w == "kello") {
        for (const Clock_Hour_Word& h : Clock_Hour_Words) {
            if (LCase(T) != h.nominative) continue;
            New_Slot(E, Text("at ") + h.english + " o'clock", 8);
            E.Source_Index += 2;
            return;
        }
    }
}

}  // namespace kv
