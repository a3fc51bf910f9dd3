// Words not in the dictionary: derivations that name a person or a place,
// English names before a name, and a capitalised word after a capitalised
// word (a name of several words).
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

namespace {

// Group 1: Finnish derivations.
Flow Finnish_Derivations(Engine& E) {
    const Text& w = E.Current_Word;
    if (!all(Val(w) == 0, Finnish_Source(E), InStr(w, "-") == 0)) return Flow::Go_On;
    // Rule 1.
    if (ends_with(w, "laislasta") && Look(E, 6, "nen")) {
        DO(E.slot(E.Output_Index) += " child");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // Rule 2.
    if (ends_with(w, "kosken")) {
        Keep_As_Name(E, Left(w, Len(w) - 2) + "i");
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    // Rule 3.
    if (ends_with(w, "laiselle") && (Look(E, 8, "") || Look(E, 9, "i"))) {
        DO(E.slot(E.Output_Index) += " resident");
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

Flow Unknown_Names(Engine& E) {
    if (Finnish_Derivations(E) == Flow::Finished) return Flow::Finished;

    const long i = E.Source_Index;
    const Text token = Token(E);
    // Group 2: an English name before a name.
    const Text next = E.Source_Tokens.Get_Or(i + 2, Text());
    if (all(capitalised(token), E.Source_Letter() == 'E', i > 1, capitalised(next), Val(next) == 0)) {
        Keep_As_Name(E, token);
        return Flow::Finished;
    }

    // Group 3: a capitalised word after a capitalised word.
    if (!(i > 2 && all(capitalised(E.Source_Tokens.Get_Or(i - 2, Text())), capitalised(token))))
        return Flow::Go_On;
    const Text& w = E.Unknown_Saved_Word;
    const long n = Len(w);
    for (E.Split_Position = 3; E.Split_Position <= n; ++E.Split_Position) {
        // Only nouns and names make a part of a name ("Virtasen" is no
        // "current" + "its").
        E.Current_Word = Left(w, E.Split_Position);
        if (!Look(E, 0, "")) continue;
        if (E.Word_Class > 2) {
            Withdraw(E);
            continue;
        }
        E.Current_Word = Mid(w, E.Split_Position + 1);
        if (Look(E, 0, "") && E.Word_Class <= 2) {
            Merge(E);
            return Flow::Finished;
        }
        if (Hit(E)) Withdraw(E);
        Withdraw(E);
    }
    E.Current_Word = w;
    // A case ending (a blank and the word's last three letters in the
    // columns) is cut: the name keeps the capitals of the token, the
    // ending's preposition is pending.
    Text name = token;
    E.Unknown_Position = InStr(E.Case_Ending_Columns, " " + Right(w, 3));
    if (E.Unknown_Position > 0) {
        const long p = E.Unknown_Position;
        DO(E.Pending_Word = Trim(Mid(E.Preposition_Columns, p + 1, InStr(p + 1, E.Case_Ending_Columns, " ") - p)));
        DO(E.Current_Word = Left(w, Len(w) - 3));
        DO(Mid_Set(E.Current_Word, 1, 1, UCase(Left(E.Current_Word, 1))));
        DO(name = Left(token, Len(token) - 3));
    }
    Keep_As_Name(E, name);
    E.Headword = E.Current_Word;
    return Flow::Finished;
}

}  // namespace kv
