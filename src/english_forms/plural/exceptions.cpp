// Plural: fixed words, endings and verb contexts that stay, a few fixed
// plurals, and the list of tokens already made plural.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::begins_with_any;
using word_forms::ends_with_any;
using word_forms::equals_any;
using word_forms::read_at;
using word_forms::Slot_Ref;
using word_forms::Is_Compound;

namespace {

// English nouns that take no plural ending: the uncountable ones and those
// that are plural already ("silmälasit" glasses, "sakset" scissors).
constexpr Literal_Words Uncountable_Nouns =
    " glasses sunglasses trousers pants jeans shorts scissors pliers pyjamas pajamas"
    " homework housework furniture advice luggage baggage equipment knowledge money evidence"
    " music feedback software hardware garbage rubbish jewellery jewelry machinery clothing scenery ";

}  // namespace

Flow Plural_Exceptions(Engine& E) {
    const Slot_Ref S(E, E.Output_Index);
    // Rule 1.
    if (WHEN(in_list(S(), " has had have are is am was were not "))) return Flow::Finished;
    // Rule 2.
    if (WHEN(ends_with(S(), " has"))) return Flow::Finished;
    // Rule 3.
    if (WHEN(in_list(S(), E.Number_Words))) E.Plural_Flag = 0;
    // Rule 4.
    if (WHEN(InStr(S(), " ") == 0)) DO(S() = LCase(S()));
    // Rule 5.
    if (WHEN(S() == "decade")) {
        DO(S() = "decades");
        return Flow::Finished;
    }
    // Rule 6.
    if (WHEN(S() == "it firm")) {
        DO(S() = "IT firms");
        return Flow::Finished;
    }
    // Rule 7.
    if (WHEN(equals_any(S(), "votes", "sold", "year ago", "does", "next"))) return Flow::Finished;
    if (WHEN(ends_with_any(S(), " next", " hours"))) return Flow::Finished;
    if (WHEN(Lower_Case_Is(S(), "one"))) return Flow::Finished;
    // Rule 8 (computer mice; a compound takes the ending on its head).
    // (A compound's head is looked for only in a slot with the ending:
    // neither operand faults, and the read of the slot faults only outside
    // the slots, where the test holds.)
    if (S.Faults() || (ends_with(S(), " mouse") && !Is_Compound(S()))) {
        DO(S() = Left(S(), Len(S()) - 5) + "mice");
        return Flow::Finished;
    }
    // Rule 9.
    if (WHEN(S() == "woman")) {
        DO(S() = "women");
        return Flow::Finished;
    }
    // Rule 10.
    if (WHEN(ends_with_any(S(), " not", " ice"))) return Flow::Finished;
    // Rule 11.
    if (WHEN(ends_with(read_at(E.Source_Tokens, E.Source_Index), "varkaan"))) DO(E.flag(E.Output_Index) = 1);
    // Rule 12.
    if (E.Output_Index > 2) {
        if (WHEN(all(read_at(E.Source_Tokens, E.Source_Index) == E.Headword, Mid_View(E.Word_Marks, E.Output_Index - 2, 2) == "Nu",
                     ends_with(read_at(E.Output_Slots, E.Output_Index - 2), "-old"))))
            return Flow::Finished;
    }
    // Rule 13.
    if (WHEN(begins_with_any(S(), "don't", "doesn't", "could "))) return Flow::Finished;
    if (WHEN(ends_with_any(S(), " euros", " times"))) return Flow::Finished;
    if (WHEN(begins_with(S(), "may "))) return Flow::Finished;
    if (WHEN(equals_any(S(), "other", "men", "women", "did", "goods"))) return Flow::Finished;
    // Rule 14.
    if (WHEN(all(S() == "fish", E.Word_Class < 3))) return Flow::Finished;
    // Rule 15.
    if (WHEN(any(S() == "children", S() == "information",
                 ends_with(S(), " information"), S() == "times")))
        return Flow::Finished;
    // An uncountable or plural-only noun ("kotitehtäviä" is "homework",
    // never "homeworks"), alone or as the head of a compound.
    {
        const Text& slot = S();
        long blank = InStrRev(slot, " ");
        if (WHEN(in_list(blank > 0 ? Mid(slot, blank + 1) : slot, Uncountable_Nouns))) return Flow::Finished;
    }
    // Rule 16.
    if (WHEN(all(S() == "face", E.Word_Class != 3))) return Flow::Finished;
    // Rule 17.
    if (WHEN(all(read_at(E.Source_Tokens, E.Source_Index) == "katso", E.Word_Class == 3))) return Flow::Finished;
    // Rule 18: after an age in the partitive.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class < 3, ends_with(read_at(E.Source_Tokens, E.Source_Index - 2), "-vuotiasta")))) return Flow::Finished;
    }
    // Rule 19.
    if (WHEN(all(E.Word_Class == 3, begins_with(S(), "be ")))) {
        DO(S() = "are" + Mid(S(), 3));
        return Flow::Finished;
    }
    // Rule 20: a token is made plural once.
    {
        Text k = Str_Of(E.Source_Index);
        bool found = InStr(E.Pluralised_Tokens, "*" + k + "*") > 0;
        if (WHEN(!ends_with(S(), "s"))) found = false;
        if (found) return Flow::Finished;
        E.Pluralised_Tokens += k + "*";
    }
    // Rule 21.
    if (WHEN(all(E.Pending_Word == "would", E.Word_Class == 3))) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace kv
