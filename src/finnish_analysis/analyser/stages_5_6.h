// Stages 5 and 6 of the Finnish analyser: the working values of one call of
// each stage, the blocks of their rule lists in the order in which they run,
// and the few tests that their rules add to the row form of analyser_rules.h.
#pragma once

#include "finnish_analysis/analyser/stage_frame.h"
#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

// One run of stage 5. Its saved word (Entry_Word in the rules' own terms) is
// Current_Word as the stage received it; rules restore Current_Word from it,
// and a few store a shortened word into it for the rest of the stage.
struct Stage5_Run : Stage_Run {
    Text Chosen_Phrase;      // a function-word phrase built in steps
    long Chosen_Number = 0;  // a cut or a flag set in steps
};

// The last k characters of w (the whole of w when it is shorter) are one of
// the entries of the blank-delimited list L.
inline bool last_in(const Text& w, long k, std::string_view L) { return in_list(Right(w, k), L); }
// The last k characters of w occur anywhere in L (an empty tail always does).
inline bool last_part(const Text& w, long k, std::string_view L) { return InStr(L, Right(w, k)) > 0; }
// The number value of a text is above 0.
inline bool number_above_0(const Text& t) { return Val(t) > 0; }
// The Current_Word less its last k characters.
inline void cut_word(Engine& E, long k) {
    const long n = Len(E.Current_Word) - k;
    E.Current_Word = Left(E.Current_Word, n < 0 ? 0 : n);
}
// Pending_Word for a third-person possessor: `their`, `his` or `its` by
// Possessor_Pronoun; any other possessor leaves Pending_Word as it is.
void Pending_By_Possessor(Engine& E, const char* their, const char* his, const char* its);

// Stage 5: its four blocks, in order.
Flow Stage5_Possessives_Passives(Engine& E, Stage5_Run& S);        // rules 1 to 81
Flow Stage5_Participles_Elatives(Engine& E, Stage5_Run& S);        // rules 1 to 90
Flow Stage5_Genitive_Stems_Clitics(Engine& E, Stage5_Run& S);      // rules 1 to 89
Flow Stage5_Last_Rules(Engine& E, Stage5_Run& S);                  // rules 1 to 78

// Stage 6: its five blocks, in order.
Flow Stage6_Participles_Possessives(Engine& E, Stage_Run& S);     // rules 1 to 93
Flow Stage6_Passives_Comparison(Engine& E, Stage_Run& S);         // rules 1 to 49
Flow Stage6_Adjectives_Persons(Engine& E, Stage_Run& S);          // rules 1 to 49
Flow Stage6_Plural_Cases_Clitics(Engine& E, Stage_Run& S);        // rules 1 to 85
Flow Stage6_Genitives_Verb_Forms(Engine& E, Stage_Run& S);        // rules 1 to 82

}  // namespace kv::analysis
