// A demonstrative in a local case before a noun in the same case.
#include "lookup/stage/demonstratives.h"

namespace kv::lookup {

namespace {

// The demonstratives whose first sense alone is an adverb or a pronoun of
// place, the endings of their case and the English before a noun.
struct Demonstrative {
    const char* form;
    const char* endings;
    const char* english;
};
constexpr Demonstrative Demonstratives[] = {
    {"t\xE4ss\xE4", " ssa ss\xE4 ", "in this"}, {"tuossa", " ssa ss\xE4 ", "in that"},
    {"siin\xE4", " ssa ss\xE4 ", "in that"},    {"tuolta", " lta lt\xE4 ", "from that"},
    {"silt\xE4", " lta lt\xE4 ", "from that"},
};
// ("tuolla" before an adessive is left to the look-up: a place, "on that
// street", or an owner, "that man has", which the possession rules read.)

}  // namespace

Next Demonstrative_Before_Its_Noun(Engine& E) {
    if (!finnish_source(E) || !has_word(E)) return Next::Go_On;
    const Demonstrative* found = nullptr;
    for (const Demonstrative& d : Demonstratives)
        if (E.Current_Word == d.form) found = &d;
    if (found == nullptr) return Next::Go_On;
    Text separator;
    Text next;
    DO({
        separator = tok(E, 1);
        next = tok(E, 2);
    });
    if (separator != " " || Len(next) < 5 || capitalised(next)) return Next::Go_On;
    if (!in_list(Right(LCase(next), 3), found->endings)) return Next::Go_On;
    const bool capital = capitalised(tok(E));
    Text english = found->english;
    if (capital) english = UCase(Left(english, 1)) + Mid(english, 2);
    New_Slot(E, english, 9);
    return Next::Ends;
}

}  // namespace kv::lookup
