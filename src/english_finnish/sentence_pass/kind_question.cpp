// The question opened by "What kind of" ("What sort of"), which the token
// split read as "What" and its noun: the question word that "what" gave
// becomes "millainen" in the same case and number ("Mist\xE4 musiikista
// pid\xE4t?" Millaisesta musiikista pid\xE4t?, "Mit\xE4 kirjoja luet?"
// Millaisia kirjoja luet?, "Mik\xE4 auto" Millainen auto).
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

struct Kind_Word {
    const char* what;
    const char* singular;
    const char* plural;
};
// (The plural where the English noun after "What" is a plural.)
constexpr Kind_Word Kind_Words[] = {
    {"mik\xE4", "millainen", "millaiset"},          {"mitk\xE4", "millaiset", "millaiset"},
    {"mit\xE4", "millaista", "millaisia"},          {"mist\xE4", "millaisesta", "millaisista"},
    {"mihin", "millaiseen", "millaisiin"},          {"miss\xE4", "millaisessa", "millaisissa"},
    {"mink\xE4", "millaisen", "millaisten"},        {"mille", "millaiselle", "millaisille"},
    {"mill\xE4", "millaisella", "millaisilla"},     {"miksi", "millaiseksi", "millaisiksi"},
};

// The English noun is a plural: in -s ("books", "movies"; not "glass") or
// one of the irregular plurals.
bool Plural_Noun(const Text& noun) {
    if (in_list(noun, " people children men women feet teeth mice ")) return true;
    return ends_with(noun, "s") && !ends_with(noun, "ss") && !in_list(noun, " news mathematics physics ");
}

}  // namespace

void Kind_Question_Rule(Engine& E) {
    if (!E.Kind_Question) return;
    E.Kind_Question = false;
    Text word;
    DO(word = E.slot(1));
    const bool capital = capitalised(word);
    const Text lower = LCase(word);
    for (const Kind_Word& row : Kind_Words) {
        if (lower != row.what) continue;
        Text noun;
        DO(noun = LCase(E.token(3)));
        Text kind = Plural_Noun(noun) ? row.plural : row.singular;
        if (capital) kind = UCase(Left(kind, 1)) + Mid(kind, 2);
        DO(E.slot(1) = kind);
        return;
    }
}

}  // namespace kv::sentence_pass
