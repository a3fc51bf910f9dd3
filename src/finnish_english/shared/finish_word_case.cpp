// Finishing an output slot: capitals, the consumed pending preposition, month
// and day names, and the plural.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

using namespace shared;

namespace {

// Every character after a blank in s upper-cased, the search going on at
// `step` characters after each blank found; `yield` once per search.
void Title_Case(Engine& E, Text& s, long step, bool yield) {
    long k = 0;
    DO(k = InStr(1, s, " "));
    if (yield) E.Yield();
    while (k > 0) {
        // A blank at the very end asks for a character past the end: skipped.
        DO(Mid_Set(s, k + 1, 1, UCase(Mid(s, k + 1, 1))));
        const long from = k + step;
        k = 0;
        DO(k = InStr(from, s, " "));
        if (yield) E.Yield();
    }
}

}  // namespace

static void Finish_Word_Case_Rule_List(Engine& E) {
    E.Yield();
    const long p = E.Output_Index;
    const long j = E.Source_Index;
    if (!E.Output_Slots.Has(p)) return;
    Text& s = E.slot(p);
    // The token read in place: no rule below changes a token.
    const std::string_view t = stage::tok_or(E, j);
    // The first word; a one-word slot has the placeholder "xxx", and a slot
    // that begins with a blank has none (its empty first word would match the
    // double blanks of the padded preposition columns). A view of the slot,
    // read only before the slot is written.
    const long blank = stage::blank_at(s);
    const std::string_view first = blank > 0 ? std::string_view(s).substr(0, static_cast<size_t>(blank - 1)) : "xxx";
    const bool has_first = !first.empty();

    if (no_lower(E.Current_Word_As_Written)) return;
    const bool first_preposition = has_first && in_list(first, E.Preposition_Columns);
    // Pending word already in the slot.
    if (first_preposition && first == E.Pending_Word) {
        E.Pending_Word.clear();
        E.Word_Class = 9;
        return;
    }
    // Slot led by a preposition.
    if (first_preposition) {
        s = capitalise(s);
        return;
    }
    // Month or weekday.
    if (has_first && stage::month_or_day(E, first)) {
        s = capitalise(s);
        return;
    }
    if (stage::month_or_day(E, s)) {
        s = capitalise(s);
        return;
    }
    // Multi-word name from a short or abbreviated token.
    if (all(Val(t) == 0, not_lower(Mid(t, 2, 1)), contains(s, " "))) {
        s = capitalise(s);
        Title_Case(E, s, 1, true);
        return;
    }
    // Slot already capitalised.
    if (not_lower(first_char(s))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        return;
    }
    // Token in capitals.
    if (no_lower(t)) {
        s = UCase(s);
        return;
    }
    // Plural after a numeral (the previous word's mark is read only when it
    // has a code).
    if (stage::tail_is(E, "05") && WHEN(E.mark_at(p - 2) == "Nu")) E.Plural_Flag = 1;
    // Title case of a name.
    if (all(contains(s, " "), not_lower(Mid(t, 2, 1)), E.Word_Class < 3, not_lower(last_char(t)))) {
        s = capitalise(s);
        if (p == 1) return;
        Title_Case(E, s, 2, false);
        return;
    }
    if (E.Plural_Flag > 0) Make_English_Plural(E);
    // Make_English_Plural may have trimmed or rewritten the slot.
    if (not_lower(first_char(E.Current_Word_As_Written))) DO(E.slot(p) = capitalise(E.slot(p)));
}

namespace shared {
void blank_marks(Engine& E, long k, long n) {
    for (long i = k; i < k + n; ++i)
        if (i >= 1 && i <= Len(E.Word_Marks)) E.Word_Marks[static_cast<size_t>(i - 1)] = ' ';
}
}  // namespace shared

Current_Word_Copy Current_Word_Copy::Take(Engine& E) {
    Current_Word_Copy c;
    c.Output_Index = E.Output_Index;
    c.Word_Class = E.Word_Class;
    c.Plural_Flag = E.Plural_Flag;
    c.Previous_Plural_Flag = E.Previous_Plural_Flag;
    c.Genitive = E.Genitive_Flags.Get_Or(E.Output_Index, 0);
    c.Verb_Form_Code = E.Verb_Form_Code;
    c.Found_Flag = E.Found_Flag;
    c.Pending_Word = E.Pending_Word;
    c.Current_Word = E.Current_Word;
    c.Headword = E.Headword;
    c.Class_Codes = E.Class_Codes;
    return c;
}

void Current_Word_Copy::Put_Back(Engine& E) const {
    E.Output_Index = Output_Index;
    E.Word_Class = Word_Class;
    E.Plural_Flag = Plural_Flag;
    E.Previous_Plural_Flag = Previous_Plural_Flag;
    DO(E.flag(Output_Index) = Genitive);
    E.Verb_Form_Code = Verb_Form_Code;
    E.Found_Flag = Found_Flag;
    E.Pending_Word = Pending_Word;
    E.Current_Word = Current_Word;
    E.Headword = Headword;
    E.Class_Codes = Class_Codes;
}

// A fault that no statement of the rules takes ends the procedure.
void Finish_Word_Case(Engine& E) { DO(Finish_Word_Case_Rule_List(E)); }

}  // namespace kv
