// Plural: colour words, single capitalised words, words already plural,
// number words, coordinated verbs and verbs after a plural subject stay; a
// leading article leaves the slot.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::one_of;
using word_forms::Replace_Words_And_Last;

Flow Plural_Kept_Words(Engine& E) {
    // Rule 1.
    if (WHEN(in_list(E.slot(E.Output_Index), " devices black white red blue grey yellow brown "))) return Flow::Finished;
    // Rule 2: a single capitalised word, a number or a symbol after the first word.
    if (WHEN(all(E.Output_Index > 2, InStr(E.slot(E.Output_Index), " ") == 0, capitalised(E.slot(E.Output_Index)),
                 InStr(E.slot(E.Output_Index), "-") == 0)))
        return Flow::Finished;
    // Rule 3.
    if (E.Output_Index > 4) {
        if (WHEN(all(E.Word_Class == 3, Val(E.token(E.Source_Index - 2)) > 0,
                     InStr("eeiioouuyyaa\xE4\xE4", Right(E.Current_Source_Token, 2)) == 0,
                     InStr(E.slot(E.Output_Index - 4), " year") > 0)))
            return Flow::Finished;
    }
    if (E.Output_Index > 2) {
        // Rule 4.
        if (WHEN(ends_with(E.slot(E.Output_Index - 2), "don't"))) return Flow::Finished;
        // Rule 5.
        if (WHEN(all(E.Word_Class == 3, ends_with(E.slot(E.Output_Index - 2), " not")))) return Flow::Finished;
    }
    // Rule 6.
    if (WHEN(ends_with(E.slot(E.Output_Index), "Child"))) {
        DO(E.slot(E.Output_Index) = Replace_Words_And_Last(E.slot(E.Output_Index), "Child", "children"));
        return Flow::Finished;
    }
    // Rule 7.
    for (const char* ending : {" statistics", "months", " gifs", " men", " women"}) {
        if (WHEN(ends_with(E.slot(E.Output_Index), ending))) return Flow::Finished;
    }
    // Rule 8: a Finnish third-person plural verb; a noun plural in -t goes on.
    if (WHEN(all(!ends_with(E.token(E.Source_Index), "laivat"), LCase(E.token(E.Source_Index)) != E.Headword + "t",
                 any(ends_with(E.token(E.Source_Index), "vat"), ends_with(E.token(E.Source_Index), "v\xE4t")))))
        return Flow::Finished;
    // Rule 9.
    for (const char* ending : {" extras", "women", "rights", "hours"}) {
        if (WHEN(ends_with(E.slot(E.Output_Index), ending))) return Flow::Finished;
    }
    // Rule 10.
    if (WHEN(E.slot(E.Output_Index) == "snow")) return Flow::Finished;
    // Rule 11.
    if (WHEN(all(E.slot(E.Output_Index) == "sound", Left(E.token(E.Source_Index), 1) == "\xE4"))) {
        DO(E.slot(E.Output_Index) = "votes");
        return Flow::Finished;
    }
    // Rule 12.
    if (WHEN(begins_with(E.slot(E.Output_Index), "the "))) DO(E.slot(E.Output_Index) = Mid(E.slot(E.Output_Index), 5));
    // Rule 13: a verb after a plural noun keeps its plain form.
    if (WHEN(all(E.Output_Index > 2, E.Word_Class == 3, E.flag(E.Output_Index) == 0, E.Pending_Word.empty(),
                 E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0,
                 InStr("aa\xE4\xE4" "eeiioouuyy", Right(E.Current_Source_Token, 2)) == 0)))
        return Flow::Finished;
    // Rule 14.
    if (WHEN(all(E.Pending_Word == "to be", Right(E.Current_Source_Token, 3) != "ksi"))) return Flow::Finished;
    // Rules 15 and 16.
    if (WHEN(all(E.Word_Class == 3, InStr(E.slot(E.Output_Index), " and ") > 0))) return Flow::Finished;
    if (WHEN(all(E.Word_Class == 3, InStr(E.slot(E.Output_Index), " or ") > 0))) return Flow::Finished;
    // Rule 17.
    if (WHEN(LCase(E.slot(E.Output_Index)) == "majority")) return Flow::Finished;
    // Rule 18.
    if (WHEN(in_list(LCase(E.slot(E.Output_Index)), E.Number_Words))) return Flow::Finished;
    // Rule 19.
    if (WHEN(in_list(E.slot(E.Output_Index), " rice some crisps norms dollars young glasses companies streets ")))
        return Flow::Finished;
    // Rule 20.
    if (WHEN(E.slot(E.Output_Index) == "brief")) {
        DO(E.slot(E.Output_Index) = "briefs");
        return Flow::Finished;
    }
    // Rule 21.
    if (WHEN(begins_with(E.slot(E.Output_Index), "a "))) DO(E.slot(E.Output_Index) = Mid(E.slot(E.Output_Index), 3));
    // Rule 22.
    if (WHEN(all(InStr(E.slot(E.Output_Index), " ") == 0, one_of(Left(E.slot(E.Output_Index), 1), "0123456789"))))
        return Flow::Finished;
    // Rule 23.
    if (WHEN(E.slot(E.Output_Index) == "small childrens")) {
        DO(E.slot(E.Output_Index) = "small children");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv
