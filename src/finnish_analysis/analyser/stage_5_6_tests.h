// The few tests that the rules of the analyser's stages 5 and 6 add to the
// row form of analyser_rules.h.
#pragma once

#include "finnish_analysis/analyser/stage_frame.h"
#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

// The last k characters of w (the whole of w when it is shorter) are one of
// the entries of the blank-delimited list L.
inline bool last_in(const Text& w, long k, std::string_view L) { return in_list(Right_View(w, k), L); }
// The last k characters of w occur anywhere in L (an empty tail always does).
inline bool last_part(const Text& w, long k, std::string_view L) { return InStr(L, Right_View(w, k)) > 0; }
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

}  // namespace kv::analysis
