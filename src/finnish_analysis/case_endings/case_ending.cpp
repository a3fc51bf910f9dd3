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

// Local cases of places whose English preposition is not the case's own:
// the word, the case's preposition and the English one. Open places in the
// adessive are "in" ("taivaalla": in the sky, "pihalla": in the yard);
// places of work or waiting in the adessive are "at" ("toimistolla": at the
// office); events in the inessive are "at" ("konsertissa": at the concert);
// a vehicle one rides in the inessive is "on" ("lentokoneessa": on the
// plane).
struct Place_Preposition_Row {
    Literal_Words words;
    const char* case_preposition;
    const char* english;
};
constexpr Place_Preposition_Row Place_Prepositions[] = {
    {" taivaalla pihalla pellolla torilla ", "on", "in"},
    {" toimistolla lentokent\xE4ll\xE4 pys\xE4kill\xE4 bussipys\xE4kill\xE4 kassalla m\xF6kill\xE4 ", "on", "at"},
    {" juhlissa konsertissa ", "in", "at"},
    {" lentokoneessa ", "in", "on"},
};

// The same by the English noun that the look-up found, the last word of
// its slot, and the Finnish case ending.
struct Noun_Preposition_Row {
    Literal_Words nouns;
    Literal_Words endings;  // the last three letters of the Finnish word
    const char* case_preposition;
    const char* english;
};
constexpr Noun_Preposition_Row Noun_Prepositions[] = {
    {Tool_Nouns, " lla ll\xE4 ", "on", "with"},
    {" meeting party concert wedding funeral conference festival lecture ", " ssa ss\xE4 ", "in", "at"},
    // Places of study and the rooms of a doctor or a barber one visits
    // ("yliopistossa": at university, "l\xE4\xE4k\xE4riss\xE4": at the doctor's).
    {" university college doctor dentist hairdresser barber ", " ssa ss\xE4 ", "in", "at"},
};

void Translate_Case_Ending_Rules(Engine& E, long cut, const Text& ending);

}  // namespace

void Noun_Own_Preposition(Engine& E) {
    // (A modifier before it in the same case keeps the case's own: "in an
    // important meeting".)
    if (E.Found_Flag <= 0 || E.Pending_Word.empty() || Len(E.Pending_Word) > 2 ||
        E.Previous_Pending_Word == E.Pending_Word)
        return;
    const Text english = E.Output_Slots.Get_Or(E.Output_Index, "");
    const Text noun = LCase(Mid(english, InStrRev(english, " ") + 1));
    for (const Noun_Preposition_Row& row : Noun_Prepositions)
        if (E.Pending_Word == row.case_preposition && in_list(noun, row.nouns) &&
            in_list(Right(LCase(E.token(E.Source_Index)), 3), row.endings))
            E.Pending_Word = row.english;
}

void Translate_Case_Ending(Engine& E, long cut, const Text& ending) {
    Translate_Case_Ending_Rules(E, cut, ending);
    // A place's own preposition in place of the case's.
    if (E.Found_Flag <= 0 || E.Pending_Word.empty()) return;
    const Text word = LCase(E.token(E.Source_Index));
    for (const Place_Preposition_Row& row : Place_Prepositions)
        if (E.Pending_Word == row.case_preposition && in_list(word, row.words)) E.Pending_Word = row.english;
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
