// The case-ending translation: its entry, the hyphen rule and the order of
// its three rule lists, ending with the olla constructions.
#include "finnish_analysis/case_endings/case_endings.h"

#include "lexicon/lexicon.h"

namespace kv {

using namespace analysis;

namespace analysis {

Flow Run_Stem_Row(Engine& E, const Stem_Row& r, bool let_through) {
    if (E.Found_Flag > 0) return Flow::Go_On;
    if (!(let_through ? Ending_Holds_Let_Through(E.Current_Word, r.list, r.match, 0)
                      : Ending_Holds(E.Current_Word, r.list, r.match)))
        return Flow::Go_On;
    if (r.plural_always) E.Plural_Flag = 1;
    if (r.fixed) {
        Made(E, r.fixed, r.fixed_class);
        if (E.Found_Flag > 0 && r.plural) E.Plural_Flag = 1;
        return Flow::Go_On;
    }
    for (const Pair& p : r.look) {
        if (p.cut < 0 || E.Found_Flag > 0) break;
        Look(E, p.cut, p.ending);
    }
    if (E.Found_Flag <= 0) return Flow::Go_On;
    if (r.plural) E.Plural_Flag = 1;
    if (r.pending) E.Pending_Word = r.pending;
    if (r.suffix) DO(slot(E) += r.suffix);
    if (r.verb_form) E.Verb_Form_Code = r.verb_form;
    if (r.then) DO(r.then(E));
    return r.leave ? Flow::Finished : Flow::Go_On;
}

void Class_Check(Engine& E) {
    if (E.Found_Flag > 0 && E.Word_Class > 5) Withdraw(E);
}

Text Column_Preposition(const Engine& E, long p) {
    if (p < 1) return Text();
    const long q = InStr(p + 1, E.Preposition_Columns, " ");
    if (q == 0) return Trim(Mid(E.Preposition_Columns, p + 1));
    return Trim(Mid(E.Preposition_Columns, p + 1, q - (p + 1)));
}

long Column_Of(const Engine& E, const Text& w) { return InStr(E.Case_Ending_Columns, " " + Right(w, 3) + " "); }

}  // namespace analysis

namespace {

// Adessives of open places that English is "in", not "on" ("taivaalla": in
// the sky, "pihalla": in the yard, "kadulla": in the street).
constexpr Literal_Words Open_Place_Adessives = " taivaalla pihalla kadulla pellolla torilla ";

void Translate_Case_Ending_Rules(Engine& E, long cut, const Text& ending);

}  // namespace

void Translate_Case_Ending(Engine& E, long cut, const Text& ending) {
    Translate_Case_Ending_Rules(E, cut, ending);
    // The adessive's "on" is "in" for an open place.
    if (E.Found_Flag > 0 && E.Pending_Word == "on" && in_list(LCase(E.token(E.Source_Index)), Open_Place_Adessives))
        E.Pending_Word = "in";
}

namespace {

void Translate_Case_Ending_Rules(Engine& E, long cut, const Text& ending) {
    Case_Ending_Call C;
    // Step 1, entry.
    if (is_blank(E.Current_Word)) DO(E.Current_Word = LCase(E.token(E.Source_Index)));
    C.Received = E.Current_Word;
    // Step 2, the hyphen rule.
    if (InStr(E.Current_Word, "-") > 0) {
        if (Look(E, 0, "")) return;
        E.Current_Word = Replace(E.Current_Word, "-", "");
        if (Look(E, 0, "")) return;
        E.Current_Word = C.Received;
    }
    if (Case_Ending_Special_Rules(E, C, cut, ending) == Flow::Finished) return;
    if (Case_Ending_First_Stems(E, C) == Flow::Finished) return;
    if (Case_Ending_Last_Stems(E, C) == Flow::Finished) return;
    // Rule 75, the hand-off.
    Translate_Olla_Construction(E);
}

}  // namespace

}  // namespace kv
