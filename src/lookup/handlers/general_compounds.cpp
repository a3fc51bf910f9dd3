// Hyphenated Finnish words translated part by part: the whole word by the
// analysis, two parts joined with a blank or a hyphen, parts kept as written
// when capitalised or unknown, month and compass prefixes, words of three or
// more parts. Rules 12 to 18 of the compound handler.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/handlers/compounds.h"

namespace kv::lookup::compounds {

namespace {

// Rule 17: Finnish first parts and their English.
struct Prefix {
    const char* finnish;
    const char* english;
};
constexpr Prefix Prefixes[] = {
    {"pohjois", "north"},      {"etel\xE4", "south"},     {"l\xE4nsi", "west"},
    {"it\xE4", "east"},        {"tv", "TV"},              {"koe", "test"},
    {"tammi", "January"},      {"helmi", "February"},     {"maalis", "March"},
    {"huhti", "April"},        {"touko", "May"},          {"kes\xE4", "June"},
    {"hein\xE4", "July"},      {"elo", "August"},         {"syys", "September"},
    {"loka", "October"},       {"marras", "November"},    {"joulu", "December"},
    {"ay", "Trade Union"},     {"sm", "Finnish Championship"},
    {"mm", "World Championship"}, {"me", "world record"},  {"uv", "uv"},
    {"ex", "ex"},
};

// Rule 15: "tapahtuma" (event) in three cases.
struct Event_Case {
    const char* word;
    const char* pending;
};
constexpr Event_Case Event_Cases[] = {
    {"tapahtumaan", "to"}, {"tapahtumassa", "in"}, {"tapahtumaksi", "for"}};

// Possessives and prepositions that a part's translation may begin with
// (rule 18).
constexpr const char* Part_Prepositions = " in on at for to my your our their his her its ";

bool Has_Blank(Engine& E) {
    bool b = false;
    DO(b = InStr(E.slot(E.Output_Index), " ") > 0);
    return b;
}

// A leading word removed from the newest slot.
void Strip_Leading(Engine& E, std::string_view word) {
    DO(Text& s = E.slot(E.Output_Index); if (begins_with(s, word)) s = Mid(s, Len(word) + 1));
}

// Rule 12. True when the word is finished.
bool Whole_Then_Blank(Engine& E, Compound& C) {
    DO(Analyse_Finnish_Word(E));
    if (E.Found_Flag > 0) return true;
    E.Current_Word = C.Saved_Word;
    if (Look(E, 0)) return true;
    E.Current_Word = First_Part(C.Saved_Word);
    if (!Look_Or_Analyse(E)) return false;
    E.Current_Word = Second_Part(C.Saved_Word);
    if (!E.Current_Word.empty() && Look_Or_Analyse(E)) {
        if (all(Has_Blank(E), E.Word_Class == 9)) {
            Split_Leading_Preposition(E);
            E.Word_Class = 1;
        }
        Join_With(E, " ");
        return true;
    }
    Give_Up(E);
    E.Found_Flag = 0;
    return false;
}

// Rule 13. True when the word is finished.
bool Hyphen_Join(Engine& E, Compound& C) {
    const Text& written = E.Current_Word_As_Written;
    E.Current_Word = C.Saved_Word;
    DO(Analyse_Finnish_Word(E));
    if (E.Found_Flag > 0) return true;
    const long p = InStr(C.Saved_Word, "-");
    if (p == 0 || p == Len(C.Saved_Word)) return false;
    E.Current_Word = First_Part(C.Saved_Word);
    const bool first_found = Look_Or_Analyse(E);
    if (all(first_found, Left(written, p) == UCase(Left(written, p)))) DO(E.slot(E.Output_Index) = Left(written, p - 1));
    // A first part found nowhere is copied; an acronym keeps its capitals.
    if (!first_found) {
        const Text as_written = Left(written, p - 1);
        New_Slot(E, as_written == UCase(as_written) ? as_written : E.Current_Word, E.Word_Class);
    }
    E.Current_Word = Second_Part(C.Saved_Word);
    bool found = Look(E, 0);
    // Both parts copied as written would translate nothing: the word is left
    // to the later rules.
    if (all(!found, first_found)) {
        const Text after = Mid(written, p + 1, 1);
        if (all(!after.empty(), after == UCase(after))) {
            New_Slot(E, Mid(written, p + 1), E.Word_Class);
            found = true;
        }
    }
    if (!found) {
        DO(Analyse_Finnish_Word(E));
        found = E.Found_Flag > 0;
    }
    if (found) {
        if (Has_Blank(E)) Split_Leading_Preposition(E);
        Join_With(E, "-");
        E.Found_Flag = 1;
        return true;
    }
    Give_Up(E);
    E.Current_Word = C.Saved_Word;
    return false;
}

// Rule 14.
bool Whole_Word_Endings(Engine& E, Compound& C) {
    E.Current_Word = C.Saved_Word;
    const Text& w = C.Saved_Word;
    if (all(in_list(Right(w, 3), " sta st\xE4 "), Len(w) > 3) && Look(E, 3, "nen")) return true;
    if (ends_with(w, "n")) {
        DO(Analyse_Finnish_Word(E));
        if (E.Found_Flag > 0) return true;
        E.Current_Word = C.Saved_Word;
    }
    if (all(in_list(Right(w, 1), " a \xE4 "), Len(w) > 1) && Look(E, 1)) return true;
    return false;
}

// Rule 15. True when the word is finished; `stop` is set when the word has
// two parts and failed (no later rule runs for it).
bool First_Part_Kept(Engine& E, Compound& C, bool& stop) {
    E.Current_Word = First_Part(C.Saved_Word);
    if (E.Current_Word == "touko") {
        New_Slot(E, "May", 1);
    } else if (Look(E, 0)) {
        DO(if (E.slot(E.Output_Index) == "coil") E.slot(E.Output_Index) = "Kela");
    } else {
        DO(Analyse_Finnish_Word(E));
        if (E.Found_Flag == 0) New_Slot(E, E.Current_Word, 2);
    }
    const Text second = Second_Part(C.Saved_Word);
    const long h = InStr(second, "-");
    if (h > 0) {
        // Three or more parts: the middle part and the rest.
        E.Current_Word = LCase(Left(second, h - 1));
        if (Look(E, 0)) {
            Join_With(E, " ");
            E.Current_Word = Mid(second, h + 1);
            if (Look(E, 0)) {
                Join_With(E, " ");
                return true;
            }
        }
        Give_Up(E);
        E.Found_Flag = 0;
        return false;
    }
    E.Found_Flag = 0;
    E.Current_Word = second;
    bool event = false;
    for (const Event_Case& c : Event_Cases) {
        if (second != c.word) continue;
        New_Slot(E, "event", 1);
        E.Pending_Word = c.pending;
        event = true;
    }
    if (!event && !second.empty()) Look_Or_Analyse(E);
    if (E.Found_Flag == 0) {
        Give_Up(E);
        stop = true;
        return false;
    }
    if (all(Has_Blank(E), E.Word_Class == 9) && Split_Leading_Preposition(E)) {
        for (const char* article : {"a ", "an ", "the "}) Strip_Leading(E, article);
    }
    long genitive = 0;
    DO(genitive = E.flag(E.Output_Index));
    Join_With(E, " ");
    DO(E.flag(E.Output_Index) = genitive);
    return true;
}

// Rule 16. True when the word is finished.
bool Three_Parts(Engine& E, Compound& C) {
    const Text& w = C.Saved_Word;
    E.Current_Word = w;
    DO(Analyse_Finnish_Word(E));
    if (E.Found_Flag > 0) return true;
    if (all(ends_with(w, "'n"), Len(w) > 2)) {
        E.Current_Word = Left(w, Len(w) - 2);
        New_Slot(E, E.Current_Word, 2);
        Mark_Genitive(E);
        return true;
    }
    E.Current_Word = w;
    if (ends_with(w, "n") && Look(E, 1)) {
        Mark_Genitive(E);
        return true;
    }
    if (all(ends_with(w, "-vuotiasta"), Len(w) > 10)) {
        New_Slot(E, Left(w, Len(w) - 10) + "-year-olds", 2);
        E.Pending_Word.clear();
        E.Plural_Flag = 0;
        return true;
    }
    if (all(begins_with(w, "ely-"), Len(w) > 4)) {
        E.Current_Word = Mid(w, 5);
        if (Look_Or_Analyse(E)) {
            DO(E.slot(E.Output_Index) = "Economic Development, Transport and Environment " + E.slot(E.Output_Index));
            return true;
        }
    }
    return false;
}

// Rule 17. True when the word is finished.
bool Prefix_Table(Engine& E, Compound& C) {
    const Text& w = C.Saved_Word;
    E.Current_Word = w;
    const long p = InStr(w, "-");
    if (p == 0 || p == Len(w)) return false;
    if (Look(E, 0)) return true;
    if (in_list(Right(w, 1), " a \xE4 ") && Look(E, 1)) return true;
    const Text first = First_Part(w);
    for (const Prefix& x : Prefixes) {
        if (first != x.finnish) continue;
        New_Slot(E, x.english, 2);
        E.Current_Word = Second_Part(w);
        const bool found = Look_Or_Analyse(E);
        if (found && Has_Blank(E)) {
            Split_Leading_Preposition(E);
            Strip_Leading(E, "the ");
        }
        if (found) {
            Join_With(E, "-");
            E.Found_Flag = 1;
            return true;
        }
        Give_Up(E);
        E.Found_Flag = 0;
        return false;
    }
    return false;
}

// Rule 18. Every part in turn.
void Part_By_Part(Engine& E) {
    const long S = E.Output_Index + 1;
    Text R = E.Number_Compound_Word + "-";
    Text written;
    DO(written = tok(E));
    while (true) {
        // Steps 1 and 2.
        E.Found_Flag = 0;
        const long h = InStr(R, "-");
        const Text P = LCase(Left(R, h - 1));
        R = Mid(R, h + 1);
        E.Current_Word = P;
        if (Val(P) > 0) New_Slot(E, P, 2);
        else if (!P.empty()) Look(E, 0);
        // Step 3.
        if (all(E.Found_Flag > 0, Has_Blank(E), E.Word_Class == 9)) Split_Leading_Preposition(E);
        // Step 4.
        if (all(E.Found_Flag > 0, E.Word_Class == 4)) {
            E.Word_Class = 1;
            DO(E.flag(S) = 1);
        }
        // Step 5.
        if (all(E.Found_Flag == 0, !P.empty())) {
            E.Current_Word = P;
            DO(Analyse_Finnish_Word(E));
            if (E.Found_Flag == 1) DO(if (InStr(E.slot(E.Output_Index), "-") > 0) E.slot(E.Output_Index) = P);
        }
        // Step 6.
        if (all(E.Found_Flag > 0, E.Word_Class == 9, Has_Blank(E))) {
            if (Split_Leading_Preposition(E, Part_Prepositions)) Strip_Leading(E, "the ");
            E.Word_Class = 2;
        }
        // Steps 7 and 8. A part nobody knows is kept as it is before the last
        // part, and the last too in a word written with a capital.
        if (all(E.Found_Flag == 0, !P.empty(), any(InStr(R, "-") > 0, Left(written, 1) == UCase(Left(written, 1)))))
            New_Slot(E, P, 2);
        // Steps 9 and 10.
        if (all(!R.empty(), E.Found_Flag > 0)) DO(if (E.flag(E.Output_Index) > 0) E.flag(E.Output_Index) = 0);
        if (all(E.Found_Flag > 0, E.Word_Class == 4)) {
            E.Word_Class = 1;
            Mark_Genitive(E);
        }
        // Step 11. A part may only be a noun, a name or an adjective.
        if (all(E.Word_Class > 2, E.Word_Class != 5)) E.Found_Flag = 0;
        // Step 12.
        if (E.Found_Flag == 0) {
            DO(E.slot(S) = "");
            E.Output_Index = S - 1;
            E.Pending_Word.clear();
            E.Verb_Form_Code = 0;
            E.Plural_Flag = 0;
            return;
        }
        // Step 13.
        if (E.Output_Index > S) {
            DO(E.slot(S) = E.slot(S) + " " + E.slot(E.Output_Index); E.Output_Index -= 1;
               E.flag(S) = E.flag(S + 1));
        }
        // Step 14.
        if (R.empty()) return;
    }
}

}  // namespace

void General_Compounds(Engine& E, Compound& C) {
    if (Whole_Then_Blank(E, C)) return;
    if (Hyphen_Join(E, C)) return;
    if (Whole_Word_Endings(E, C)) return;
    bool stop = false;
    if (First_Part_Kept(E, C, stop)) return;
    if (stop) return;
    if (Three_Parts(E, C)) return;
    if (Prefix_Table(E, C)) return;
    Part_By_Part(E);
}

}  // namespace kv::lookup::compounds
