// Plural: the long lists of words that are plural already or never change,
// month and weekday names, numbers, verbs after "do"; fixes of the previous
// word before the current one is made plural.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::read_at;
using word_forms::Slot_Ref;
using word_forms::ends_with_any;
using word_forms::equals_any;
using word_forms::one_of;
using word_forms::Replace_Words;
using word_forms::Replace_Words_And_Last;

Flow Plural_Kept_Lists(Engine& E) {
    const Slot_Ref S(E, E.Output_Index);
    // Rule 1.
    if (WHEN(in_list(S(), " years sources laws trees brains degrees events statistics values series "
                                            "min ways women questions dead children premises politics ")))
        return Flow::Finished;
    // Rule 2: month and weekday names, as whole words ("arch" and "ember"
    // are no "march" and "december").
    if (WHEN(all(E.Lower_Month_And_Day_Names.Has(E.Month_And_Day_Names, S()), !in_list(S(), " day week month year "))))
        return Flow::Finished;
    // Rule 3.
    if (WHEN(ends_with_any(S(), " streets", " places", "july", "equipment", "points")))
        return Flow::Finished;
    // Rule 4.
    if (WHEN(all(ends_with(S(), "parents"), E.Word_Class != 3))) return Flow::Finished;
    // Rule 5.
    if (WHEN(ends_with_any(S(), " prices", " series", " conditions", " years", " expenses", " one", "decades", " money",
                            "countries", "incidents", "metres", "persons", "police", " fish")))
        return Flow::Finished;
    // Rule 6.
    if (WHEN(ends_with(S(), " grandchild"))) {
        DO(S() = Replace_Words(S(), "grandchild", "grandchildren"));
        return Flow::Finished;
    }
    // Rule 7.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class < 3, ends_with(read_at(E.Output_Slots, E.Output_Index - 2), " others"))))
            DO(E.slot(E.Output_Index - 2) = Replace_Words(E.slot(E.Output_Index - 2), " others", " other"));
    }
    E.Yield();
    // Rule 8.
    if (E.Output_Index > 4) {
        if (WHEN(all(E.Word_Class == 3, ends_with_any(read_at(E.Output_Slots, E.Output_Index - 4), " do", " does"))))
            return Flow::Finished;
    }
    // Rule 9.
    if (E.Output_Index > 2) {
        if (WHEN(read_at(E.Output_Slots, E.Output_Index - 2) == "much")) DO(E.slot(E.Output_Index - 2) = "many");
    }
    // Rule 10.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Pending_Word.empty(), any(ends_with(read_at(E.Output_Slots, E.Output_Index - 2), "per cent"),
                                                 ends_with(S(), " olds")))))
            return Flow::Finished;
    }
    // Rule 11.
    if (WHEN(ends_with(S(), "olds"))) return Flow::Finished;
    // Rule 12.
    if (WHEN(equals_any(S(), "sheep", "years of age", "fish", "one"))) return Flow::Finished;
    // Rule 13.
    if (WHEN(ends_with(S(), "per cent"))) return Flow::Finished;
    // Rule 14.
    if (E.Output_Index > 2) {
        if (WHEN(ends_with(read_at(E.Output_Slots, E.Output_Index - 2), "foreigners")))
            DO(E.slot(E.Output_Index - 2) = Replace_Words_And_Last(E.slot(E.Output_Index - 2), "foreigners", "foreign"));
    }
    // Rule 15: a capitalised name before "ja".
    if (WHEN(all(E.Output_Index > 1, InStr(S(), " ") == 0, capitalised(S()),
                 read_at(E.Source_Tokens, E.Source_Index + 2) == "ja")))
        return Flow::Finished;
    // Rule 16: a decade (1990s).
    if (WHEN(all(ends_with(S(), "s"),
                 one_of(Mid(S(), Len(S()) - 1, 1), "0123456789"))))
        return Flow::Finished;
    // Rule 17.
    if (E.Output_Index > 2) {
        if (WHEN(ends_with(read_at(E.Output_Slots, E.Output_Index - 2), " olds")))
            DO(E.slot(E.Output_Index - 2) = Left(E.slot(E.Output_Index - 2), Len(E.slot(E.Output_Index - 2)) - 1));
    }
    // Rule 18.
    if (WHEN(S() == "people")) return Flow::Finished;
    // Rule 19.
    if (WHEN(ends_with_any(S(), "jobs", " people", " million", "'s", " hundred")))
        return Flow::Finished;
    // Rule 20.
    if (WHEN(InStr(S(), " ago ") > 0)) return Flow::Finished;
    // Rule 21.
    if (WHEN(in_list(LCase(S()), E.Number_Words))) return Flow::Finished;
    // Rule 22.
    if (WHEN(all(E.code_tail("09"), !E.code_tail("0109"), E.Word_Class == 3,
                 !ends_in_list(read_at(E.Source_Tokens, E.Source_Index), 2, " aa ee ii oo uu yy \xE4\xE4 "))))
        return Flow::Finished;
    // Rule 23.
    if (WHEN(all(begins_with(S(), "does "), E.Word_Class == 3))) return Flow::Finished;
    // Rule 24: islands.
    if (WHEN(all(ends_with(S(), " saara"), read_at(E.Source_Tokens, E.Source_Index) == "saaria")))
        DO(S() = Left(S(), Len(S()) - 5) + "island");
    // Rule 25: a verb phrase that the dictionary gives as a verb.
    if (WHEN(all(E.Word_Class == 1, InStr(S(), " ") > 0, E.Dictionary_Class == 3,
                 read_at(E.Source_Tokens, E.Source_Index + 1) != " ")))
        E.Word_Class = 3;
    if (E.Output_Index > 2) {
        // Rule 26.
        if (WHEN(all(E.Word_Class == 3, read_at(E.Source_Tokens, E.Source_Index) == E.Headword,
                     InStr(read_at(E.Output_Slots, E.Output_Index - 2), " of ") > 0, E.Previous_Plural_Flag > 0))) {
            DO(S() = "to " + S());
            return Flow::Finished;
        }
        // Rule 27.
        if (WHEN(all(E.Word_Class == 3,
                     any(read_at(E.Output_Slots, E.Output_Index - 2) == "don't", read_at(E.Output_Slots, E.Output_Index - 2) == "do not"))))
            return Flow::Finished;
    }
    // Rule 28: the article of the previous word after a numeral code.
    if (WHEN(E.code_tail("05"))) {
        if (WHEN(begins_with(read_at(E.Output_Slots, E.Output_Index - 2), "a ")))
            DO(E.slot(E.Output_Index - 2) = Mid(E.slot(E.Output_Index - 2), 3));
        if (WHEN(begins_with(read_at(E.Output_Slots, E.Output_Index - 2), "an ")))
            DO(E.slot(E.Output_Index - 2) = Mid(E.slot(E.Output_Index - 2), 4));
    }
    return Flow::Go_On;
}

}  // namespace kv
