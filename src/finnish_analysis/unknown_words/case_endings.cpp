// Words not in the dictionary: a compound with a case ending, a compound with
// a letter written three times, and a capitalised name in the genitive.
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

namespace {

// The first part of the split, also as a genitive of its base form.
bool Look_Up_First_Part(Engine& E) {
    const Text& f = E.Current_Word;
    if (Look(E, 0, "")) return true;
    if (ends_with(f, "en") && Look(E, 2, "i")) return true;
    if (ends_with(f, "n") && Look(E, 1, "")) return true;
    if (ends_with(f, "nnan") && Look(E, 3, "ta")) return true;
    if (ends_with(f, "don") && Look(E, 3, "to")) return true;
    return false;
}

// Step 1: the case-ending split.
Flow Case_Ending_Split(Engine& E) {
    if (Len(E.Current_Word) < 3) return Flow::Go_On;
    E.Column_Position = InStr(E.Case_Ending_Columns, " " + Right(E.Current_Word, 3) + " ");
    if (E.Column_Position == 0) return Flow::Go_On;
    const long c = E.Column_Position;
    E.Unknown_Position = InStr(c + 1, E.Case_Ending_Columns, " ");
    E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 3);
    E.Unknown_Work_Text = E.Current_Word;
    DO(E.Pending_Word = Trim(Mid(E.Preposition_Columns, c + 1, E.Unknown_Position - c)));
    E.Cut_Length = Len(E.Unknown_Work_Text) - 3;
    for (E.Split_Position = E.Cut_Length; E.Split_Position >= 3; --E.Split_Position) {
        E.Current_Word = Left(E.Unknown_Work_Text, E.Split_Position);
        if (!Look_Up_First_Part(E)) continue;
        E.Current_Word = Mid(E.Unknown_Work_Text, E.Split_Position + 1);
        if (!Look(E, 0, "") && InStr(E.Current_Word, "-") > 0) Number_Compound(E);
        if (!Hit(E)) Analyse_Part(E);
        if (Hit(E)) {
            Merge(E);
            E.Unknown_Position = InStr(c + 1, E.Preposition_Columns, " ");
            DO(E.Pending_Word = Trim(Mid(E.Preposition_Columns, c + 1, E.Unknown_Position - c)));
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

// Step 2: a letter three times in a row, one of them dropped.
Flow Tripled_Letters(Engine& E) {
    E.Pending_Word = "";
    Assign_LCase(E.Current_Word, Token(E));
    const long n = Len(E.Current_Word);
    for (E.Split_Position = 1; E.Split_Position <= n; ++E.Split_Position) {
        const long p = E.Split_Position;
        const Text& w = E.Current_Word;
        // Past the end of the shortened word there are no letters to compare.
        if (p + 2 > Len(w)) break;
        if (!(w[p - 1] == w[p] && w[p] == w[p + 1])) continue;
        E.Current_Word = Left(w, p) + Mid(w, p + 2);
        if (!Look(E, 0, "") && InStr(E.Current_Word, "-") > 0) Number_Compound(E);
        if (!Hit(E)) Analyse_Part(E);
        if (Hit(E)) return Flow::Finished;
    }
    return Flow::Go_On;
}

// Step 3: a capitalised name in the genitive inside the sentence.
Flow Genitive_Name(Engine& E) {
    const Text token = Token(E);
    // A name in -nen is in its base form (its genitive ends in -sen).
    if (!all(capitalised(token), ends_with(token, "n"), !ends_with(token, "nen"), E.Source_Index > 1))
        return Flow::Go_On;
    E.Cut_Length = ends_with(token, "in") ? 2 : 1;
    Keep_As_Name(E, Left(token, std::max(0L, Len(E.Current_Word) - E.Cut_Length)));
    DO(E.flag(E.Output_Index) = 1);
    return Flow::Finished;
}

}  // namespace

Flow Unknown_Case_Endings(Engine& E) {
    if (Case_Ending_Split(E) == Flow::Finished) return Flow::Finished;
    if (Tripled_Letters(E) == Flow::Finished) return Flow::Finished;
    return Genitive_Name(E);
}

}  // namespace kv
