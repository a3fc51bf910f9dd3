// Reading the translation of a sense from the target word list.
#include "lexicon/lexicon.h"
#include "lexicon/sense_groups.h"
#include "runtime/rules.h"

namespace kv {

bool Read_Word_List_Line(Engine& E, std::string_view hex_position, Text& line) {
    line.clear();
    if (!E.Target_Word_List.Is_Open()) {
        const char* name = E.Target_Letter() == 'E' ? "English.wds" : "finnish.wds";
        Warn_Once(E, Text("cannot read the word list ") + E.File_Path(name).string() + ": no translation is found");
        return false;
    }
    if (hex_position.empty() || hex_position.size() > 8) return false;
    long pos = 0;
    for (char c : hex_position) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else return false;
        pos = pos * 16 + d;
    }
    return E.Target_Word_List.Read_Line_At(pos, line);
}

namespace {

// Reads the line at the first position of the list's first group, cut before
// its first ";". A position that the word list does not hold gives no line.
bool Read_Translation(Engine& E, const Text& list, Text& line) {
    if (!Read_Word_List_Line(E, First_Position(list), line)) return false;
    const long semicolon = InStr(line, ";");
    if (semicolon > 0) line.resize(static_cast<size_t>(semicolon - 1));
    return true;
}

// The plain path, which every translation takes.
void Fetch_Plain(Engine& E, Text& marker, Text& list) {
    // 1.
    if (marker.empty()) DO(marker = First_Marker(list));
    // 2.
    if (!Has_Marker(list, marker)) DO(marker = First_Marker(list));
    // 3.
    DO(list = Left(list, InStr(list, marker) + 1));
    // 4. Every group before the wanted one is passed over, so that the line
    //    read is the wanted group's however far down the list it stands.
    while (InStr(list, ":") > 0 && First_Marker(list) != marker) list = Without_First_Group(list);
    // 5.
    Text line;
    const bool read = Read_Translation(E, list, line);
    // 6.
    E.Yield();
    if (!read) {
        E.Found_Flag = 0;
        return;
    }
    // 7, 8.
    Take_Sense(E, Right(marker, 1), line);
}

// The full path of the dictionary window's own search.
void Fetch_Full(Engine& E, Text& marker, Text& list) {
    const long i = E.Source_Index;
    // 1.
    if (WHEN(all(InStr(E.token(i), "-") == 0, marker == ":5", Has_Marker(list, ":1")))) {
        if (WHEN(all(!is_blank(E.token(i + 1)), E.Adjective_Sense_Fetch == 0))) marker = "";
        if (Val(Right(E.Class_Codes, 2)) < 3) marker = ":1";
        if (all(E.Adjective_Sense_Fetch == 0, i + 1 >= E.Source_Count)) marker = ":1";
    }
    // 2.
    if (WHEN(all(InStr(E.token(i), " ") == 0, InStr(E.token(i), "-") == 0))) {
        if (all(marker == ":5", E.Noun_Sense_Request > 0, E.Plural_Flag > 0)) marker = ":1";
        if (all(marker == ":5", E.code_tail("01"), Has_Marker(list, ":1"))) marker = ":1";
    }
    // 3.
    if (!Has_Marker(list, marker)) DO(marker = First_Marker(list));
    // 4.
    const Text whole = list;
    if (E.Output_Index + 1 == E.Sense_Fetch_Slot) DO(E.Slot_Sense_Lists[E.Output_Index + 1] = list);
    // 5.
    if (is_blank(list)) {
        E.Found_Flag = 0;
        return;
    }
    // 6.
    Walk_To_Marker(list, marker, whole);
    // 7. An empty marker takes the first group, and its class digit.
    Text line;
    const bool read = Read_Translation(E, list, line);
    E.Yield();
    if (!read) {
        E.Found_Flag = 0;
        return;
    }
    Take_Sense(E, First_Group_Digit(list), line);
    // 8. A verb read for a capitalised word right after a word kept unchanged
    //    is withdrawn.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Word_Class == 3, E.slot(E.Output_Index - 2) == E.token(i - 2),
                     Val(E.slot(E.Output_Index - 2)) == 0, capitalised(E.token(i))))) {
            E.Found_Flag = 0;
            E.Output_Index -= 1;
        }
    }
    // 9.
    E.Noun_Sense_Request = 0;
    E.Verb_Sense_Request = 0;
    E.Last_Sense_List = whole;
    E.Yield();
}

}  // namespace

void Fetch_Sense(Engine& E, Text& marker, Text& list) {
    if (Dictionary_Window_Search(E)) Fetch_Full(E, marker, list);
    else Fetch_Plain(E, marker, list);
}

void Refetch_Sense(Engine& E, Text& line, Text& marker) {
    line.clear();
    // 1.
    Text list = E.Slot_Sense_Lists.Has(E.Sense_Switch_Slot) ? E.Slot_Sense_Lists[E.Sense_Switch_Slot] : Text();
    const long semicolon = InStr(list, ";");
    if (semicolon > 0) list = Mid(list, semicolon + 1);
    // 2. A name sense counts as a noun sense.
    list = Replace(list, ":2", ":1");
    // 3.
    while (!is_blank(list) && InStr(list, ":") > 0) {
        if (First_Marker(list) == marker) break;
        list = Without_First_Group(list);
    }
    E.Found_Sense_List = list;
    // 4.
    if (list.empty()) return;
    // 5. The whole line, nothing cut off.
    Text read;
    if (!Read_Word_List_Line(E, First_Position(list), read)) return;
    line = read;
    DO(Mid_Set(marker, 1, 1, "0"));
}

}  // namespace kv
