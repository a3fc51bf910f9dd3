// Plural: fixed words, endings and verb contexts that stay, a few fixed
// plurals, and the list of tokens already made plural.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::Is_Compound;

namespace {

// English nouns that take no plural ending: the uncountable ones and those
// that are plural already ("silmälasit" glasses, "sakset" scissors).
constexpr Literal_Words Uncountable_Nouns =
    " glasses sunglasses trousers pants jeans shorts scissors pliers pyjamas pajamas"
    " homework housework furniture advice luggage baggage equipment knowledge"
    " music feedback software hardware garbage rubbish jewellery jewelry machinery clothing scenery ";

}  // namespace

Flow Plural_Exceptions(Engine& E) {
    // Rule 1.
    if (WHEN(in_list(E.slot(E.Output_Index), " has had have are is am was were not "))) return Flow::Finished;
    // Rule 2.
    if (WHEN(ends_with(E.slot(E.Output_Index), " has"))) return Flow::Finished;
    // Rule 3.
    if (WHEN(in_list(E.slot(E.Output_Index), E.Number_Words))) E.Plural_Flag = 0;
    // Rule 4.
    if (WHEN(InStr(E.slot(E.Output_Index), " ") == 0)) DO(E.slot(E.Output_Index) = LCase(E.slot(E.Output_Index)));
    // Rule 5.
    if (WHEN(E.slot(E.Output_Index) == "decade")) {
        DO(E.slot(E.Output_Index) = "decades");
        return Flow::Finished;
    }
    // Rule 6.
    if (WHEN(E.slot(E.Output_Index) == "it firm")) {
        DO(E.slot(E.Output_Index) = "IT firms");
        return Flow::Finished;
    }
    // Rule 7.
    for (const char* kept : {"votes", "sold", "year ago", "does", "next"}) {
        if (WHEN(E.slot(E.Output_Index) == kept)) return Flow::Finished;
    }
    for (const char* ending : {" next", " hours"}) {
        if (WHEN(ends_with(E.slot(E.Output_Index), ending))) return Flow::Finished;
    }
    if (WHEN(LCase(E.slot(E.Output_Index)) == "one")) return Flow::Finished;
    // Rule 8 (computer mice; a compound takes the ending on its head).
    if (WHEN(all(ends_with(E.slot(E.Output_Index), " mouse"), !Is_Compound(E.slot(E.Output_Index))))) {
        DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 5) + "mice");
        return Flow::Finished;
    }
    // Rule 9.
    if (WHEN(E.slot(E.Output_Index) == "woman")) {
        DO(E.slot(E.Output_Index) = "women");
        return Flow::Finished;
    }
    // Rule 10.
    for (const char* ending : {" not", " ice"}) {
        if (WHEN(ends_with(E.slot(E.Output_Index), ending))) return Flow::Finished;
    }
    // Rule 11.
    if (WHEN(Right(E.token(E.Source_Index), 7) == "varkaan")) DO(E.flag(E.Output_Index) = 1);
    // Rule 12.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.token(E.Source_Index) == E.Headword, E.mark_at(E.Output_Index - 2) == "Nu",
                     ends_with(E.slot(E.Output_Index - 2), "-old"))))
            return Flow::Finished;
    }
    // Rule 13.
    for (const char* start : {"don't", "doesn't", "could "}) {
        if (WHEN(begins_with(E.slot(E.Output_Index), start))) return Flow::Finished;
    }
    for (const char* ending : {" euros", " times"}) {
        if (WHEN(ends_with(E.slot(E.Output_Index), ending))) return Flow::Finished;
    }
    if (WHEN(begins_with(E.slot(E.Output_Index), "may "))) return Flow::Finished;
    for (const char* kept : {"other", "men", "women", "did", "goods"}) {
        if (WHEN(E.slot(E.Output_Index) == kept)) return Flow::Finished;
    }
    // Rule 14.
    if (WHEN(all(E.slot(E.Output_Index) == "fish", E.Word_Class < 3))) return Flow::Finished;
    // Rule 15.
    if (WHEN(any(E.slot(E.Output_Index) == "children", E.slot(E.Output_Index) == "information",
                 ends_with(E.slot(E.Output_Index), " information"), E.slot(E.Output_Index) == "times")))
        return Flow::Finished;
    // An uncountable or plural-only noun ("kotitehtäviä" is "homework",
    // never "homeworks"), alone or as the head of a compound.
    {
        const Text& slot = E.slot(E.Output_Index);
        long blank = InStrRev(slot, " ");
        if (WHEN(in_list(blank > 0 ? Mid(slot, blank + 1) : slot, Uncountable_Nouns))) return Flow::Finished;
    }
    // Rule 16.
    if (WHEN(all(E.slot(E.Output_Index) == "face", E.Word_Class != 3))) return Flow::Finished;
    // Rule 17.
    if (WHEN(all(E.token(E.Source_Index) == "katso", E.Word_Class == 3))) return Flow::Finished;
    // Rule 18: after an age in the partitive.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class < 3, Right(E.token(E.Source_Index - 2), 10) == "-vuotiasta"))) return Flow::Finished;
    }
    // Rule 19.
    if (WHEN(all(E.Word_Class == 3, begins_with(E.slot(E.Output_Index), "be ")))) {
        DO(E.slot(E.Output_Index) = "are" + Mid(E.slot(E.Output_Index), 3));
        return Flow::Finished;
    }
    // Rule 20: a token is made plural once.
    {
        Text k = Str_Of(E.Source_Index);
        bool found = InStr(E.Pluralised_Tokens, "*" + k + "*") > 0;
        if (WHEN(!ends_with(E.slot(E.Output_Index), "s"))) found = false;
        if (found) return Flow::Finished;
        E.Pluralised_Tokens += k + "*";
    }
    // Rule 21.
    if (WHEN(all(E.Pending_Word == "would", E.Word_Class == 3))) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace kv
