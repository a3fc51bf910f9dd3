// Helpers for the sense lists of dictionary lines: groups of hexadecimal
// word-list positions, each group ended by ":" and its class digit.
#pragma once

#include "engine/engine.h"
#include "runtime/notation.h"

namespace kv {

// The list holds the marker (":3" ...); an empty marker counts as held by a
// list that is not empty.
inline bool Has_Marker(std::string_view list, std::string_view marker) { return InStr(list, marker) > 0; }

// The marker of the list's first group (faults when the list holds no ":").
inline Text First_Marker(std::string_view list) { return Mid(list, InStr(list, ":"), 2); }

// The class digit of the list's first group ("" when it has none).
inline Text First_Group_Digit(std::string_view list) {
    const long p = InStr(list, ":");
    return p > 0 ? Mid(list, p + 1, 1) : Text();
}

// The list without its first group (up to and including its class digit).
inline Text Without_First_Group(std::string_view list) { return Mid(list, InStr(list, ":") + 2); }

// The first word-list position of the list's first group: the text before
// its first "," or ":", whichever comes first.
inline Text First_Position(std::string_view list) {
    const size_t p = list.find_first_of(",:");
    return Text(p == std::string_view::npos ? list : list.substr(0, p));
}

// Passes over the groups before the first one that carries the marker; a
// list left empty (no group carries it) becomes `whole` again.
inline void Walk_To_Marker(Text& list, std::string_view marker, const Text& whole) {
    while (!is_blank(list) && InStr(list, ":") > 0) {
        if (First_Marker(list) == marker) break;
        list = Without_First_Group(list);
    }
    if (list.empty()) list = whole;
}

// Whether a look-up runs for the dictionary window's own search while the
// window is shown. A translation never depends on the window: it always
// takes the plain path.
inline bool Dictionary_Window_Search(Engine& E) {
    return E.Single_Word_Mode > 0 && E.host->Dictionary_Window_Shown();
}

// Appends an output slot holding the text.
inline void Append_Slot(Engine& E, const Text& text) {
    E.Output_Index += 1;
    Do([&] { E.slot(E.Output_Index) = text; });
}

// The record, class and slot of a sense read: the class digit is that of the
// group read. (The record is written in its own room.)
inline void Take_Sense(Engine& E, const Text& digit, const Text& line) {
    Text& record = E.Look_Up_Record;
    record.assign(E.Look_Up_Key);
    record += '{';
    record += digit;
    record += '}';
    record += line;
    E.Word_Class = To_Long(Val(digit));
    E.Dictionary_Class = E.Word_Class;
    Append_Slot(E, line);
}

}  // namespace kv
