// Words not in the dictionary: the last resort. A Finnish word with a case
// ending is placed as a name with the ending's preposition; any other word is
// placed as written and listed among the words not found.
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

void Unknown_Last_Resort(Engine& E) {
    const Text token = Token(E);
    E.Current_Word = LCase(token);

    // Step 2: a name with a case ending. Only a Finnish name is cut (never an
    // English word, "cinderella"), with the capitals it is written with
    // ("GIMPressionistilla"); a common word is copied as written and listed
    // below (its stem, "listaukse" of "listauksessa", is no word).
    Text preposition;
    if (all(Finnish_Source(E), Len(E.Current_Word) > 3, capitalised(token), Val(token) == 0,
            Case_Preposition(E, Right(E.Current_Word, 3), preposition))) {
        E.Unknown_Position = InStr(E.Case_Ending_Columns, " " + Right(E.Current_Word, 3) + " ");
        E.Column_Position = InStr(E.Unknown_Position + 1, E.Preposition_Columns, " ");
        E.Pending_Word = preposition;
        E.Name_Cut_Length = 3;
        if (Mid(E.Current_Word, Len(E.Current_Word) - 3, 1) == "i") E.Name_Cut_Length = 4;
        E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - E.Name_Cut_Length);
        // The name keeps its capitals.
        Keep_As_Name(E, Left(token, Len(E.Current_Word)));
        return;
    }

    // Step 4: not found. (A capitalised word in "n" is kept whole in English
    // text too: "Johnson" is no Finnish genitive.)
    Keep_As_Name(E, token);
    List_Not_Found(E, token);
}

}  // namespace kv
