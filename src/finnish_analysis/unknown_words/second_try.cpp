// Words not in the dictionary: the last split position of the split by
// position tried again, with the full analysis of the rest.
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

namespace {

constexpr const char* Head_Words = " my your our their his her its also to of from for in on at ";
constexpr const char* Possessive_Words = " my your our their his her its ";

// Steps 10 to 12: the found rest joined behind the first part's English.
void Join_Rest(Engine& E) {
    Text s = Slot(E);
    const long b = InStr(s, " ");
    if (b > 0 && InStr(Head_Words, " " + Left(s, b)) > 0) {
        E.Held_Text = Trim(Left(s, b));
        s = Mid(s, b + 1);
        E.Pending_Word = E.Pending_Word.empty() ? E.Held_Text : E.Pending_Word + " " + E.Held_Text;
        if (begins_with(s, "a ")) s = Mid(s, 3);
        if (begins_with(s, "an ")) s = Mid(s, 4);
        if (begins_with(s, "the ")) s = Mid(s, 5);
    }
    if (all(!E.Pending_Word.empty(), InStr(E.Preposition_Columns, " " + E.Pending_Word + " ") > 0))
        E.Pending_Word += " the";
    if (!E.Pending_Word.empty()) {
        s = E.Pending_Word + " " + E.Unknown_Work_Text + " " + s;
        E.Word_Class = 9;
    } else {
        s = E.Unknown_Work_Text + " " + s;
    }
    DO(E.slot(E.Output_Index) = s);
}

// Steps 13 to 16, at the split position q.
Flow Second_Try(Engine& E, long q) {
    if (!(q > 0 && q < Len(E.Split_Word))) return Flow::Go_On;
    E.Found_Flag = 0;
    E.Current_Word = Mid(E.Split_Word, q + 1);
    Look(E, 0, "");
    if (all(Finnish_Source(E), !Hit(E))) {
        E.Saved_Headword = E.Headword;
        if (Analyse_Part(E)) {
            const Text s = Slot(E);
            E.Column_Position = InStr(s, " ");
            if (all(!E.Pending_Word.empty(), E.Column_Position > 0) &&
                InStr(Possessive_Words, " " + Left(s, E.Column_Position)) > 0) {
                E.Pending_Word += " " + Left(s, E.Column_Position - 1);
                DO(E.slot(E.Output_Index) = Mid(s, E.Column_Position + 1));
                E.Headword = E.Saved_Headword + E.Headword;
            }
        }
    }
    if (all(Hit(E), E.Word_Class == 3)) {
        Withdraw(E);
        E.Held_Text = Right(E.Current_Word, 2);
        if (all(Len(E.Held_Text) == 2, Left(E.Held_Text, 1) == Right(E.Held_Text, 1))) {
            if (Look(E, 1, "") && E.Word_Class == 3) Withdraw(E);
        }
    }
    if (!Hit(E)) return Flow::Go_On;
    if (Slot(E) == "bed") DO(E.slot(E.Output_Index) = "year");
    DO(E.slot(E.Output_Index) = E.Unknown_Work_Text + " " + E.slot(E.Output_Index));
    return Flow::Finished;
}

}  // namespace

Flow Compound_Second_Try(Engine& E) {
    // Steps 1 to 3.
    const Text token = Token(E);
    E.Current_Word = LCase(token);
    E.Headword_Copy = token;
    if (E.First_Part_Length > 0) E.Current_Word = Mid(token, E.First_Part_Length + 1);
    E.Unknown_Position = 0;
    if (all(E.Unknown_Source_Letter == "S", E.First_Part_Length > 0)) {
        long p = 0;
        Text rendering;
        if (First_Part_Rendering(E, Left(token, E.First_Part_Length), p, rendering)) {
            E.Unknown_Position = InStr(p + 1, E.First_Part_Renderings, " ");
            E.Unknown_Work_Text = rendering;
        }
    }
    // The second try cuts the word where the first part of the table ends
    // (a position in the word, not in the table).
    const long q = E.Unknown_Position > 0 ? E.First_Part_Length : 0;

    // Steps 4 to 9.
    if (E.Unknown_Work_Text.empty()) return Second_Try(E, q);
    if (Look(E, 0, "") && E.Word_Class == 3) Withdraw(E);
    if (all(E.Current_Word == "ajan", !Hit(E))) {
        Make_Slot(E, "time");
        E.Word_Class = 1;
    }
    if (all(InStr(E.Current_Word, "-") > 0, !Hit(E))) Number_Compound(E);
    if (!Hit(E)) Analyse_Part(E);
    if (!Hit(E)) return Second_Try(E, q);

    Join_Rest(E);
    return Flow::Finished;
}

}  // namespace kv
