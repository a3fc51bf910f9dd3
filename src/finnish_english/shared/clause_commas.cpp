// The commas of Finnish clauses that English does not write.
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// An English clause word and the Finnish words after a comma it stands for.
struct Clause_Word {
    Literal_Words english;
    Literal_Words finnish;
    bool relative;  // a relative clause, which may close with a comma of its own
};
const Clause_Word Clause_Words[] = {
    {" that ", " ett\xE4 ", false},
    {" who whom whose which that ",
     " joka jonka jota johon jossa josta jolla jolle jolta joksi jona jotka joiden joita joihin joissa joista "
     "joilla joille joilta mik\xE4 mink\xE4 mit\xE4 mihin miss\xE4 mist\xE4 mill\xE4 mille milt\xE4 mitk\xE4 ",
     true},
    {" when ", " kun ", false},
    {" if whether ", " jos ", false},
    {" because ", " koska ", false},
    {" where ", " miss\xE4 mihin mist\xE4 jossa johon josta ", false},
    {" what ", " mit\xE4 mik\xE4 mist\xE4 mill\xE4 ", false},
    {" why ", " miksi ", false},
    {" how ", " kuinka miten millainen ", false},
    {" until ", " kunnes ", false},
};

// The first word of a slot, lower case.
Text Head(const Text& slot) { return LCase(stage::head_word(Trim(slot))); }

// The finite verbs and auxiliaries that may open the rest of a sentence
// after a relative clause ("The man who lives here, is" is "is").
constexpr Literal_Words Finite_Openers =
    " is are was were has have had will would can could must should may might does do did ";

constexpr Literal_Words Object_Pronouns = " me him her us them you it ";

}  // namespace

void Clause_Comma(Engine& E, long closing) {
    // The source's commas before each kind of Finnish clause word.
    long count[std::size(Clause_Words)] = {};
    bool any = false;
    for (long j = 2; j + 1 <= E.Source_Count; ++j) {
        if (E.token(j) != ", ") continue;
        const Text next = LCase(E.token(j + 1));
        for (size_t c = 0; c < std::size(Clause_Words); ++c)
            if (in_list(next, Clause_Words[c].finnish)) {
                ++count[c];
                any = true;
            }
    }
    if (!any) return;
    for (long k = 2; k + 1 < closing; ++k) {
        if (E.slot(k) != ", " || Trim(E.slot(k - 1)).empty()) continue;
        const Text next = Head(E.slot(k + 1));
        for (size_t c = 0; c < std::size(Clause_Words); ++c) {
            if (count[c] == 0 || !in_list(next, Clause_Words[c].english)) continue;
            --count[c];
            // A relative clause in the middle of the sentence: its closing
            // comma before the verb goes too, unless an object pronoun
            // stands before it, which the corrections of the output would
            // read as a subject ("helped me was").
            long closing_comma = 0;
            if (Clause_Words[c].relative)
                for (long m = k + 2; m + 1 < closing; ++m) {
                    if (!shared::contains(E.slot(m), ",")) continue;
                    if (E.slot(m) == ", " && (in_list(Head(E.slot(m + 1)), Finite_Openers) || E.code_at(m + 1) == "03"))
                        closing_comma = m;
                    break;
                }
            if (closing_comma > 0) {
                const Text before = LCase(Trim(E.slot(closing_comma - 1)));
                const long blank = InStrRev(before, " ");
                if (in_list(blank > 0 ? Mid(before, blank + 1) : before, Object_Pronouns)) break;
                E.slot(closing_comma) = " ";
            }
            E.slot(k) = " ";
            break;
        }
    }
}

}  // namespace kv
