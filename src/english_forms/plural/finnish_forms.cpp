// Plural, first block for a source word without a hyphen: Finnish genitives
// and partitives, most verbs, Finnish output, names, fixed pairs, numerals
// before the word and the once-per-token guard.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::ends_with_any;
using word_forms::is_joined;
using word_forms::read_at;
using word_forms::Slot_Ref;
using word_forms::Is_Compound;
using word_forms::one_of;
using word_forms::Replace_Words;
using word_forms::Replace_Words_And_Last;

Flow Plural_Unhyphenated_First(Engine& E, Plural_Call& C) {
    const Slot_Ref S(E, E.Output_Index);
    const char* const digits = "0123456789";
    // Rule 1 (spare times; a compound takes the ending on its head: wastes of time).
    // (A compound's head is looked for only in a slot with the ending:
    // neither operand faults, and the read of the slot faults only outside
    // the slots, where the test holds.)
    if (S.Faults() || (ends_with(S(), " time") && !Is_Compound(S()))) {
        DO(S() += "s");
        return Flow::Finished;
    }
    // Rule 2: a Finnish genitive; not the accusative that agrees with
    // "muutaman" before it ("muutaman kirjan": "a few books").
    const bool after_a_few =
        E.Source_Index > 2 && Lower_Case_Is(E.Source_Tokens.Get_Or(E.Source_Index - 2, ""), "muutaman");
    if (!after_a_few && WHEN(all(is_joined(E.Current_Source_Token, E.Headword, "n"), E.Word_Class < 3)))
        return Flow::Finished;
    // A third person of one syllable is its own present stem, with no doubled
    // vowel: "juo", "sy\xF6", "vie", "k\xE4y", and the verbs in -ida whose
    // stem ends in a diphthong in -i ("ui", "soi", "nai"). Rules 3 and 40
    // take it as they take a doubled vowel.
    bool one_syllable_third_person = false;
    DO(one_syllable_third_person = all(Lower_Case_Is(E.Current_Source_Token, E.Headword),
                                       ends_in_list(E.Headword, 2, " uo y\xF6 ie \xE4y ui oi ai ")));
    // Rule 3: a verb goes on only for a Finnish form in a doubled vowel or after "when".
    if (WHEN(all(E.Word_Class == 3, E.Pending_Word != "when", !one_syllable_third_person,
                 !ends_in_list(E.Current_Source_Token, 2, " aa ee ii oo uu \xE4\xE4 \xF6\xF6 "))))
        return Flow::Finished;
    // Rule 4.
    E.Plural_Noun_Pending = 1;
    // Rule 5: Finnish output.
    if (WHEN(Upper_Case_Is(Right_View(E.Direction_Marker, 1), "S"))) return Flow::Finished;
    // Rule 6.
    if (WHEN(E.Dictionary_Class == 4)) return Flow::Finished;
    // Rule 7: a capitalised word stays, unless a number comes before it.
    if (E.Output_Index > 2) {
        if (WHEN(capitalised(E.Current_Word_As_Written))) {
            if (WHEN(!one_of(Left_View(read_at(E.Source_Tokens, E.Source_Index - 2), 1), digits))) return Flow::Finished;
        }
    }
    // Rule 8.
    if (WHEN(begins_with(S(), "the ")))
        DO(S() = Replace_Words(S(), "the ", ""));
    // Rules 9 to 12.
    if (WHEN(ends_with_any(S(), "which", "-old", " and", " or"))) return Flow::Finished;
    // Rule 13.
    if (WHEN(S() == "ally")) {
        DO(S() = "allies");
        return Flow::Finished;
    }
    // Rule 14.
    if (WHEN(ends_with(S(), "ally"))) {
        DO(S() = Replace_Words_And_Last(S(), "ally", "allies"));
        return Flow::Finished;
    }
    // Rule 15.
    if (WHEN(S() == "right")) {
        DO(S() = "rights");
        return Flow::Finished;
    }
    // Rule 16.
    if (WHEN(all(S() == "child", read_at(E.Source_Tokens, E.Source_Index) == "lapsi"))) return Flow::Finished;
    // Rule 17.
    if (WHEN(S() == "child")) {
        DO(S() = "children");
        return Flow::Finished;
    }
    // Rule 18.
    if (WHEN(all(ends_with(E.Headword, "minen"), E.Word_Class < 3))) return Flow::Finished;
    // Rule 19: the partitive flag.
    if (WHEN(all(any(is_joined(read_at(E.Source_Tokens, E.Source_Index), E.Headword, "a"), is_joined(read_at(E.Source_Tokens, E.Source_Index), E.Headword, "\xE4")),
                 E.Word_Class != 3)))
        C.Partitive = 1;
    // Rule 20: a numeral before the word.
    if (E.Output_Index > 2) {
        if (WHEN(one_of(Left_View(read_at(E.Output_Slots, E.Output_Index - 2), 1), digits))) DO(E.set_mark_at(E.Output_Index - 2, "Nu"));
    }
    // Rule 21: a partitive without a quantity ("a couple of" of "pari" is
    // one).
    if (E.Output_Index > 2) {
        if (WHEN(all(C.Partitive == 1, C.Quantifier == 0))) {
            if (WHEN(all(Mid_View(E.Word_Marks, E.Output_Index - 2, 2) != "Nu",
                         !in_list(LCase(read_at(E.Output_Slots, E.Output_Index - 2)), " some many much any few "),
                         LCase(read_at(E.Output_Slots, E.Output_Index - 2)) != "a couple of")))
                return Flow::Finished;
        }
    }
    // Rule 22.
    if (WHEN(all(S() == "day", E.Current_Source_Token == "p\xE4iv\xE4t"))) {
        DO(S() = "days");
        return Flow::Finished;
    }
    // Rule 23.
    if (WHEN(E.Word_Class < 3)) {
        // Rule 23.1.
        if (WHEN(S() == "troop")) {
            DO(S() = "troops");
            return Flow::Finished;
        }
        // Rule 23.2.
        if (WHEN(all(E.Word_Class == 2, S() == "vote"))) E.Word_Class = 1;
        // Rule 23.3.
        if (WHEN(E.Word_Class == 2)) return Flow::Finished;
        // Rule 23.4.
        if (WHEN(ends_with(S(), "people"))) return Flow::Finished;
    }
    // Rule 24.
    if (WHEN(all(InStr(S(), " ") > 0, E.Output_Index == 1)))
        DO(S() = LCase(S()));
    // Rule 25: a verb after a verb.
    if (WHEN(all(E.Word_Class == 3, E.code_tail("03"), read_at(E.Output_Slots, E.Output_Index - 1) == " "))) {
        DO(S() = "to " + S());
        return Flow::Finished;
    }
    // Rule 26: once per token for a word that is not a verb.
    if (WHEN(all(E.Source_Index == E.Pluralised_Token, E.Word_Class != 3))) return Flow::Finished;
    // Rule 27.
    if (WHEN(E.Word_Class != 3)) E.Pluralised_Token = E.Source_Index;
    // Rule 28.
    if (WHEN(all(E.Output_Index == 1, E.Word_Class == 3))) return Flow::Finished;
    // Rule 29: a Finnish third-person plural.
    if (WHEN(all(E.Word_Class == 3, ends_in_list(read_at(E.Source_Tokens, E.Source_Index), 3, " vat v\xE4t ")))) return Flow::Finished;
    // Rule 30.
    if (WHEN(ends_with(S(), "ies"))) return Flow::Finished;
    // Rule 31. A verb keeps its particle (carry on, carries on).
    if (WHEN(all(ends_with(S(), " on"), E.Word_Class != 3)))
        DO(S() = Replace_Words(S(), " on", ""));
    // Rule 32.
    E.Yield();
    // Rule 33.
    if (WHEN(Lower_Case_Is(Right_View(S(), 7), "country"))) {
        DO(S() = Replace_Words_And_Last(LCase(S()), "country", "countries"));
        return Flow::Finished;
    }
    // Rules 34 and 35.
    if (WHEN(ends_with_any(S(), " person", "golf"))) {
        DO(S() += "s");
        return Flow::Finished;
    }
    // Rule 36.
    if (WHEN(ends_with(S(), " out"))) return Flow::Finished;
    // Rule 37.
    if (WHEN(S() == "hair")) return Flow::Finished;
    if (E.Output_Index > 2) {
        // Rule 38: after a modal.
        if (WHEN(all(E.Word_Class == 3, in_list(read_at(E.Output_Slots, E.Output_Index - 2), " can could would should must "))))
            return Flow::Finished;
        // Rule 39.
        if (WHEN(read_at(E.Output_Slots, E.Output_Index - 2) == "to can")) return Flow::Finished;
        // Rule 40: a verb not in the third person.
        if (WHEN(all(read_at(E.Genitive_Flags, E.Output_Index - 2) == 0, E.Word_Class == 3, InStr(S(), " ") == 0,
                     !one_syllable_third_person,
                     !ends_in_list(E.Current_Source_Token, 2, " aa ee ii oo uu yy \xF6\xF6 "),
                     !ends_in_list(read_at(E.Source_Tokens, E.Source_Index), 2, " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 "))))
            return Flow::Finished;
    }
    // Rule 41: the number flag.
    C.Number = 0;
    if (E.Output_Index > 2) {
        if (WHEN(any(Mid_View(E.Word_Marks, E.Output_Index - 2, 2) == "Nu", Val(read_at(E.Output_Slots, E.Output_Index - 2)) > 0))) C.Number = 1;
    }
    // Rule 42: a partitive after a modifier is singular.
    if (WHEN(all(E.Word_Class < 3, E.code_tail("05"), C.Number == 0, C.Quantifier == 0))) {
        if (WHEN(all(Mid_View(E.Word_Marks, E.Output_Index - 2, 2) != "Nu",
                     any(is_joined(read_at(E.Source_Tokens, E.Source_Index), E.Headword, "a"), is_joined(read_at(E.Source_Tokens, E.Source_Index), E.Headword, "\xE4"))))) {
            E.Plural_Flag = 0;
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv
