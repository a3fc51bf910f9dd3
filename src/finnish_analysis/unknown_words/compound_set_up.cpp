// Words not in the dictionary: the set-up of the compound split, the
// -ilais- compounds, and the loop of the split by position.
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

Flow Compound_Split_Set_Up(Engine& E) {
    // Step 1.
    Assign_LCase(E.Current_Word, Token(E));
    E.Compound_Parts_Pass = 1;
    E.Headword_Copy = Token(E);
    E.Current_Word = LCase(E.Headword_Copy);
    E.Yield();

    // Step 2.
    Set_First_Part_Tables(E);
    E.Split_Slot = E.Output_Index + 1;
    E.Pair_Position = 0;
    E.Unknown_Source_Letter = UCase(Mid(E.Direction_Marker, 8, 1));
    E.Unknown_Word_Length = Len(E.Current_Word);
    E.Unknown_Word_Copy = E.Current_Word;
    E.Split_Word = E.Current_Word;
    E.Unknown_Saved_Word = "";
    E.First_Part_End = 0;
    E.Part_Translation = "";
    E.Last_Part_Found = false;

    // Step 3.
    E.Pending_Word = "";
    Assign_LCase(E.Current_Word, Token(E));

    // Step 4: a place-name adjective in -ilainen followed by a second word.
    E.Unknown_Position = InStr(E.Current_Word, "ilais");
    if (E.Unknown_Position == 0) E.Unknown_Position = InStr(E.Current_Word, "il\xE4is");
    if (E.Unknown_Position > 0) {
        const long p = E.Unknown_Position;
        E.Current_Word = Mid(E.Current_Word, p + 5);
        if (!Look(E, 0, "") && InStr(E.Current_Word, "-") > 0) Number_Compound(E);
        if (!Hit(E)) Analyse_Part(E);
        if (Hit(E)) {
            DO(E.slot(E.Output_Index) = Left(Token(E), p - 1) + " " + E.slot(E.Output_Index));
            return Flow::Finished;
        }
    }

    // Step 5.
    E.Yield();
    E.Last_Sense_List = E.Split_Word;

    // Step 6.
    E.Unknown_Position = 0;
    E.First_Part_Length = 0;
    E.Unknown_Work_Text = "";
    Assign_LCase(E.Current_Word, Token(E));

    // Step 7: the split by position.
    const long last = Len(E.Current_Word) - 3;
    for (E.Split_Position = 3; E.Split_Position <= last; ++E.Split_Position)
        if (Compound_Split_Step(E) == Flow::Finished) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace kv
