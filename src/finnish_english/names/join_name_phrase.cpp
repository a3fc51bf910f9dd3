// Join_Name_Phrase: its rule list in order, and the operations its steps
// share.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "finnish_english/names/steps.h"
#include "finnish_english/shared/shared_procedures.h"
#include "lexicon/lexicon.h"

namespace kv {

namespace name_phrase {

bool Context::Look(long cut, const char* ending) {
    long c = cut;
    Text e = ending;
    DO(Look_Up_Word(E, c, e));
    return E.Found_Flag > 0;
}

bool Context::Look_Ahead(long k) {
    E.Current_Word = LCase(T(k));
    if (E.Current_Word.empty()) {
        E.Found_Flag = 0;
        return false;
    }
    return Look(0);
}

bool Context::Analyse() {
    DO(Analyse_Finnish_Word(E));
    return E.Found_Flag > 0;
}

void Context::Take_As_Name(long k) {
    if (!E.Output_Slots.Has(E.Output_Index + 1)) return;
    E.Found_Flag = 1;
    E.Output_Index += 1;
    Now() = T(k);
    E.Word_Class = 2;
}

void Context::Capitalise(long i) {
    DO(Text& s = S(i); if (!s.empty()) s[0] = static_cast<char>(Upper_Byte(static_cast<unsigned char>(s[0]))));
}

void Context::Finish_Case() { DO(Finish_Word_Case(E)); }

bool Context::In_Names(const Text& w, const Text& list) {
    return !Trim(w).empty() && stage::in_list_lower(w, LCase(list));
}

bool Context::In_Names(const Text& w, const Word_List& list) {
    return !Trim(w).empty() && list.Has_Lower_Case_Word(LCase(w));
}

void Context::His_Her(const Text& x) {
    if (E.Found_Flag > 0 && In_Names(x, E.Finnish_Male_Names)) E.Possessor_Pronoun = "his";
    if (E.Found_Flag > 0 && In_Names(x, E.Finnish_Female_Names)) E.Possessor_Pronoun = "her";
}

}  // namespace name_phrase

using namespace name_phrase;

void Join_Name_Phrase(Engine& E) {
    Context C(E);
    // Rules 1 to 14: the entry tests, capitals and a fixed name.
    if (C.Entry() == Step::Exit) return;
    // Rules 15 to 20: titles, then the gate.
    if (C.Titles() == Step::Exit) return;
    // Rules 21 to 48: a title with up to three following names.
    if (C.Title > 0 && C.Title_With_Names() == Step::Exit) return;
    // Names and capitalised words joined with the next word.
    if (C.Names_And_Capitals() == Step::Exit) return;
    // First names and titles followed by names.
    if (C.First_Names() == Step::Exit) return;
    // Guards before the run of capitalised words, then the run itself.
    if (C.Guards_Before_Run() == Step::Exit) return;
    C.Run_Loop();
}

}  // namespace kv
