// The look-up of a sense of a wanted class.
#include "english_finnish/source_analysis/rules.h"

namespace kv {

using namespace english_analysis;

// The last digit of marker is the wanted class; a "will" two tokens on overwrites the caller's
// marker with ":1".
void Look_Up_With_Class(Engine& E, Text& marker) {
    // 1.
    if (tk(E, 2) == "will") marker = ":1";
    // 2.
    Look(E, 0);
    // Tried only when the first look fails, so a word in "s" found as it stands sets no plural
    // here.
    if (E.Found_Flag == 0 && ends_with(E.Current_Word, "s")) {
        if (Look(E, 1)) E.Plural_Flag = 1;
    }
    // 3.
    if (E.Found_Flag == 0) return;
    // 4.
    const long wanted = To_Long(Val(Right(marker, 1)));
    // For ":1" a hit of class 2 passes too, as any class below 3 does.
    if (any(all(marker == ":1", E.Word_Class < 3), E.Word_Class == wanted)) return;
    // 5.
    Undo(E);
    // 6.
    const Text& line = E.Sense_Switch_Line;
    // The first hit is already undone here; ":1" may also go on with a line that has only ":2".
    if (InStr(line, marker) == 0) {
        if (marker != ":1" || InStr(line, ":2") == 0) return;
    }
    // 7.
    const long semicolon = InStr(line, ";");
    if (semicolon == 0) {
        E.Found_Dictionary_Line = E.Current_Word + ";" + E.Found_Dictionary_Line;
        return;
    }
    // 8.
    E.Headword = Left(line, semicolon - 1);
    // 9.
    DO(E.Sense_Switch_Line = Right(E.Found_Dictionary_Line, Len(E.Sense_Switch_Line) - semicolon));
    // 10.
    DO(E.Slot_Sense_Lists[E.Sense_Switch_Slot] = E.Found_Dictionary_Line);
    // 11.
    E.Word_Class = wanted;
    // 12.
    Text found;
    // Word_Class is set by now; an empty result leaves Output_Index where Undo put it.
    DO(Refetch_Sense(E, found, marker));
    if (!found.empty() && E.Output_Slots.Has(E.Output_Index + 1)) {
        E.Found_Flag = 1;
        E.Output_Index += 1;
        E.slot(E.Output_Index) = found;
    }
}

}  // namespace kv
