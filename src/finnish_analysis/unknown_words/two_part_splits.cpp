// Words not in the dictionary: two dictionary words written together, split
// by position (street names among them) or after an adjective in -lainen.
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

namespace {

// One inflected form of the street word. `genitive` sets the slot's genitive flag, `pending` is a
// preposition or "", and `word_class` replaces the first part's class.
struct Street_Row {
    const char* second_part;
    long genitive;
    const char* pending;
    long word_class;
};

// Matched against the whole rest. The rows with "n" are needed because the linking genitive "n"
// stays with the rest when the bare noun is found first: koivunkadulla split after koivu leaves
// "nkadulla".
constexpr Street_Row Street_Rows[] = {
    {"nkatu", 0, "", 1}, {"nkadun", 1, "", 1}, {"nkadulla", 0, "on", 9},
    {"katu", 0, "", 1},  {"kadun", 1, "", 1},  {"kadulla", 0, "on", 9},
};

// One position of the split by position.
Flow Split_At(Engine& E, long i) {
    const Text& w = E.Unknown_Saved_Word;
    E.Current_Word = Left(w, i);
    // A stem in -mis is retried as its noun: ajamis loses one letter and becomes ajaminen.
    if (!Look(E, 0, "") && ends_with(E.Current_Word, "mis")) Look(E, 1, "nen");
    if (Hit(E) && E.Word_Class > 2) Withdraw(E);
    if (!Hit(E)) return Flow::Go_On;

    E.Current_Word = Mid(w, i + 1);
    // The first part already holds a slot here, so it is withdrawn before the next position is
    // tried.
    if (all(!Finnish_Source(E), English_Ending_Part(Left(w, i), E.Current_Word))) {
        Withdraw(E);
        return Flow::Go_On;
    }
    for (const Street_Row& r : Street_Rows) {
        if (E.Current_Word != r.second_part) continue;
        if (r.genitive) DO(E.flag(E.Output_Index) = 1);
        if (*r.pending) E.Pending_Word = r.pending;
        // The first part's slot is extended in place; no second slot exists, so no Join follows.
        DO(E.slot(E.Output_Index) += " road");
        E.Word_Class = r.word_class;
        return Flow::Finished;
    }
    Look(E, 0, "");
    // The rest without a linking "n"; on a miss the "n" is put back, so that the analyser gets the
    // full rest.
    if (!Hit(E) && begins_with(E.Current_Word, "n")) {
        E.Unknown_Work_Text = E.Current_Word;
        E.Current_Word = Mid(E.Current_Word, 2);
        if (!Look(E, 0, "")) E.Current_Word = E.Unknown_Work_Text;
    }
    if (!Hit(E)) Analyse_Part(E);
    if (!Hit(E) && begins_with(E.Current_Word, "a")) {
        E.Unknown_Work_Text = E.Current_Word;
        E.Current_Word = Mid(E.Current_Word, 2);
        if (!Analyse_Part(E)) E.Current_Word = E.Unknown_Work_Text;
    }
    if (Hit(E) && E.Word_Class > 2) Withdraw(E);
    if (Hit(E)) {
        Join(E);
        return Flow::Finished;
    }
    // Gives up the first part's hit too, so that the next position does not start behind a
    // leftover slot.
    Withdraw(E);
    return Flow::Go_On;
}

Flow Split_At_Lais(Engine& E) {
    E.Unknown_Position = InStr(E.Current_Word, "lais");
    if (E.Unknown_Position == 0) E.Unknown_Position = InStr(E.Current_Word, "l\xE4is");
    if (E.Unknown_Position == 0) return Flow::Go_On;
    // For ranskalaiskoulu the position is 7: "ranskalai" + "nen" gives ranskalainen. If that is
    // missing, cutting six letters looks up ranska.
    E.Current_Word = Left(E.Current_Word, E.Unknown_Position + 2) + "nen";
    if (!Look(E, 0, "") && !Look(E, 6, "")) return Flow::Go_On;

    // The position was found in the saved word but cuts the token, so both must agree letter for
    // letter up to here.
    DO(E.Current_Word = Mid(Token(E), E.Unknown_Position + 4));
    E.Unknown_Rest_Text = E.Current_Word;
    if (!Look(E, 0, "") && InStr(E.Current_Word, "-") > 0) Number_Compound(E);
    if (!Hit(E)) Analyse_Part(E);
    E.Current_Word = E.Unknown_Rest_Text;
    if (!Hit(E)) {
        E.Output_Index -= 1;
        return Flow::Go_On;
    }
    const Text s = Slot(E);
    // A preposition must leave the slot before Join, or it would land between adjective and noun:
    // "in the house" becomes pending "in" and slot "house".
    if (all(InStr(s, " ") > 0, E.Word_Class == 9)) {
        E.Unknown_Position = InStr(s, " ");
        if (any(InStr(E.Preposition_Columns, " " + Left(s, E.Unknown_Position)) > 0, begins_with(s, "with "))) {
            E.Pending_Word = Left(s, E.Unknown_Position - 1);
            Text rest = Mid(s, E.Unknown_Position + 1);
            if (begins_with(rest, "a ")) rest = Mid(rest, 3);
            if (begins_with(rest, "an ")) rest = Mid(rest, 4);
            if (begins_with(rest, "the ")) rest = Mid(rest, 5);
            DO(E.slot(E.Output_Index) = rest);
        }
    }
    Join(E);
    return Flow::Finished;
}

}  // namespace

Flow Unknown_Two_Part_Splits(Engine& E) {
    const long n = Len(E.Unknown_Saved_Word);
    // The shortest first part that gives a full split wins.
    for (E.Split_Position = 3; E.Split_Position <= n; ++E.Split_Position)
        if (Split_At(E, E.Split_Position) == Flow::Finished) return Flow::Finished;
    // The tries above leave a fragment in Current_Word; the -lais search needs the whole word.
    E.Current_Word = E.Unknown_Saved_Word;
    return Split_At_Lais(E);
}

}  // namespace kv
