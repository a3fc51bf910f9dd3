// Article removal and possessive agreement.
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {
// Edits output slots in place: one routine cuts leading articles, the other aligns a third-person
// possessive with the possessor pronoun; a missing slot is left alone.
constexpr const char* Third_Person_Possessives[] = {" their ", " his ", " her ", " its "};
}  // namespace

void Strip_Article(Engine& E, long n) {
    if (!E.Output_Slots.Has(n)) return;
    Text& s = E.slot(n);
    const long b = stage::blank_at(s);
    if (b > 0 && !shared::contains(" a an the A An The ", " " + Left(s, b))) return;
    // Each cut feeds the next test, so "a the book" ends as "book", but "the a book" as "a book".
    for (const char* a : {"a ", "an ", "the ", "A ", "An ", "The "})
        if (begins_with(s, a)) s = Mid(s, Len(a) + 1);
}

void Fix_Possessive(Engine& E) {
    if (!E.Output_Slots.Has(E.Output_Index)) return;
    Text& s = E.slot(E.Output_Index);
    if (!in_list(E.Possessor_Pronoun, " his her its their ")) return;
    const Text wanted = " " + E.Possessor_Pronoun + " ";
    // Array order decides, not position in the slot: " their " is taken before " his ", and the
    // search ends there.
    for (const char* found : Third_Person_Possessives) {
        if (!shared::contains(s, found)) continue;
        if (wanted != found) s = stage::replace_whole_words(s, found, wanted);
        return;
    }
}

}  // namespace kv
