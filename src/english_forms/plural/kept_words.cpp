// Plural: colour words, single capitalised words, words already plural,
// number words, coordinated verbs and verbs after a plural subject stay; a
// leading article leaves the slot.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::ends_with_any;
using word_forms::lower_is_joined;
using word_forms::read_at;
using word_forms::Slot_Ref;
using word_forms::one_of;
using word_forms::Replace_Words_And_Last;

Flow Plural_Kept_Words(Engine& E) {
    const Slot_Ref S(E, E.Output_Index);
    // Rule 1.
    if (WHEN(in_list(S(), " devices black white red blue grey yellow brown "))) return Flow::Finished;
    // Rule 2: a single capitalised word, a number or a symbol after the first word.
    if (WHEN(all(E.Output_Index > 2, InStr(S(), " ") == 0, capitalised(S()),
                 InStr(S(), "-") == 0)))
        return Flow::Finished;
    // Rule 3.
    if (E.Output_Index > 4) {
        if (WHEN(all(E.Word_Class == 3, Val(read_at(E.Source_Tokens, E.Source_Index - 2)) > 0,
                     InStr("eeiioouuyyaa\xE4\xE4", Right_View(E.Current_Source_Token, 2)) == 0,
                     InStr(read_at(E.Output_Slots, E.Output_Index - 4), " year") > 0)))
            return Flow::Finished;
    }
    if (E.Output_Index > 2) {
        // Rule 4.
        if (WHEN(ends_with(read_at(E.Output_Slots, E.Output_Index - 2), "don't"))) return Flow::Finished;
        // Rule 5.
        if (WHEN(all(E.Word_Class == 3, ends_with(read_at(E.Output_Slots, E.Output_Index - 2), " not")))) return Flow::Finished;
    }
    // Rule 6.
    if (WHEN(ends_with(S(), "Child"))) {
        DO(S() = Replace_Words_And_Last(S(), "Child", "children"));
        return Flow::Finished;
    }
    // Rule 7.
    if (WHEN(ends_with_any(S(), " statistics", "months", " gifs", " men", " women"))) return Flow::Finished;
    // Rule 8: a Finnish third-person plural verb; a noun plural in -t goes on.
    if (WHEN(all(!ends_with(read_at(E.Source_Tokens, E.Source_Index), "laivat"), !lower_is_joined(read_at(E.Source_Tokens, E.Source_Index), E.Headword, "t"),
                 any(ends_with(read_at(E.Source_Tokens, E.Source_Index), "vat"), ends_with(read_at(E.Source_Tokens, E.Source_Index), "v\xE4t")))))
        return Flow::Finished;
    // Rule 9.
    if (WHEN(ends_with_any(S(), " extras", "women", "rights", "hours"))) return Flow::Finished;
    // Rule 10.
    if (WHEN(S() == "snow")) return Flow::Finished;
    // Rule 11.
    if (WHEN(all(S() == "sound", begins_with(read_at(E.Source_Tokens, E.Source_Index), "\xE4")))) {
        DO(S() = "votes");
        return Flow::Finished;
    }
    // Rule 12.
    if (WHEN(begins_with(S(), "the "))) DO(S() = Mid(S(), 5));
    // Rule 13: a verb after a plural noun keeps its plain form.
    if (WHEN(all(E.Output_Index > 2, E.Word_Class == 3, read_at(E.Genitive_Flags, E.Output_Index) == 0, E.Pending_Word.empty(),
                 E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0,
                 InStr("aa\xE4\xE4" "eeiioouuyy", Right_View(E.Current_Source_Token, 2)) == 0)))
        return Flow::Finished;
    // Rule 14.
    if (WHEN(all(E.Pending_Word == "to be", !ends_with(E.Current_Source_Token, "ksi")))) return Flow::Finished;
    // Rules 15 and 16.
    if (WHEN(all(E.Word_Class == 3, InStr(S(), " and ") > 0))) return Flow::Finished;
    if (WHEN(all(E.Word_Class == 3, InStr(S(), " or ") > 0))) return Flow::Finished;
    // Rule 17.
    if (WHEN(Lower_Case_Is(S(), "majority"))) return Flow::Finished;
    // Rule 18.
    if (WHEN(in_list(LCase(S()), E.Number_Words))) return Flow::Finished;
    // Rule 19.
    if (WHEN(in_list(S(), " rice some crisps norms dollars young glasses companies streets ")))
        return Flow::Finished;
    // Rule 20.
    if (WHEN(S() == "brief")) {
        DO(S() = "briefs");
        return Flow::Finished;
    }
    // Rule 21.
    if (WHEN(begins_with(S(), "a "))) DO(S() = Mid(S(), 3));
    // Rule 22.
    if (WHEN(all(InStr(S(), " ") == 0, one_of(Left_View(S(), 1), "0123456789"))))
        return Flow::Finished;
    // Rule 23.
    if (WHEN(S() == "small childrens")) {
        DO(S() = "small children");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv
