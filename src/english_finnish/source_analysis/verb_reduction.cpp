// The reduction of a word in "ed" to its base verb.
#include "english_finnish/source_analysis/rules.h"

namespace kv {

using namespace english_analysis;

namespace {

// The entry of the hit is a verb entry.
bool verb_entry(const Engine& E) { return InStr(E.Found_Dictionary_Line, ":3") > 0; }

// Step 10: the hit is the verb's, and its slot takes the entry's first verb
// sense.
void Finish_Verb(Engine& E) {
    E.Found_Flag = 1;
    E.Word_Class = 3;
    // An entry without a semicolon gets the current word as its headword, so the split below
    // always finds one. Callers that reduce the word must therefore set Current_Word to the base
    // first.
    if (InStr(E.Found_Dictionary_Line, ";") == 0) E.Found_Dictionary_Line = E.Current_Word + ";" + E.Found_Dictionary_Line;
    const long semicolon = InStr(E.Found_Dictionary_Line, ";");
    E.Headword = Left(E.Found_Dictionary_Line, semicolon - 1);
    E.Found_Dictionary_Line = Mid(E.Found_Dictionary_Line, semicolon + 1);
    DO(E.Slot_Sense_Lists[E.Sense_Switch_Slot] = E.Found_Dictionary_Line);
    Text line;
    Text marker = ":3";
    DO(Refetch_Sense(E, line, marker));
    // With no verb sense fetched, the slot keeps what it already holds.
    if (!line.empty()) DO(E.slot(E.Output_Index) = line);
}

// Step 8.5 and 8.6: the word less three characters and the ending.
bool Stem_With_Ending(Engine& E, const char* ending) {
    // A standing hit blocks the look-up, so the try with "y" cannot replace an earlier one.
    if (E.Found_Flag != 0) return false;
    Look(E, 3, ending);
    Undo_Unless_Verb(E);
    if (all(E.Found_Flag > 0, verb_entry(E))) {
        E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 3) + ending;
        DO(E.token(E.Source_Index) = E.Current_Word);
        Finish_Verb(E);
        return true;
    }
    return false;
}

// Step 7: the regular past forms.
struct Past_Row {
    const char* ending;
    long cut;
    const char* added;
};
// Order matters, as the first hit ends the search. "tried" is looked up as "trie", "tri", then
// "try"; "stopped" as "stoppe", "stopp", then "stop", the last row dropping the doubled consonant.
constexpr Past_Row Past_Rows[] = {
    {"d", 1, ""},
    {"ed", 2, ""},
    {"ied", 3, "y"},
    {"ed", 3, ""},
};

}  // namespace

// Tries the whole word, the irregular table, the regular endings and then looser stems, stopping
// at the first verb. Steps 1 and 2 return before this function writes Verb_Form_Code or the sense
// requests.
void Reduce_English_Word(Engine& E) {
    // 1.
    if (E.Found_Flag == 0) {
        Look(E, 0);
        Undo_Unless_Verb(E);
    }
    if (E.Found_Flag > 0) return;
    // 2.
    if (E.code_tail("05")) return;
    if (in_list(E.Current_Word, E.Preposition_Columns)) return;
    const double previous_code = Val(Right(E.Class_Codes, 2));
    if (any(previous_code == 90, previous_code == 91)) return;
    // Words and separators alternate in the source tokens, so two back is the previous word, such
    // as "Tom's".
    if (all(E.Source_Index > 2, InStr(tk(E, -2), "'") > 0)) return;
    // 3.
    E.Found_Flag = 0;
    // The code is cleared for the irregular look-up and put back in step 5 when the table has no
    // match.
    const long kept = E.Verb_Form_Code;
    E.Verb_Form_Code = 0;
    if (Len(E.Current_Word) <= 2) return;
    // 4.
    {
        Text base;
        long code = 0;
        if (Irregular_Base(E.Irregular_Verbs, E.Current_Word, base, code)) {
            E.Verb_Form_Code = code;
            E.Current_Word = base;
            // A table match ends the reduction even if the base has no entry; the base and its
            // form code stay set.
            if (Look(E, 0)) Finish_Verb(E);
            return;
        }
    }
    // 5.
    E.Verb_Sense_Request = 1;
    E.Noun_Sense_Request = 0;
    E.Verb_Form_Code = kept;
    // 6.
    if (all(E.Source_Index > 2, tk(E, -2) == "not")) {
        Look(E, 0);
        if (all(E.Found_Flag > 0, !verb_entry(E))) Undo(E);
        if (E.Found_Flag > 0) {
            Finish_Verb(E);
            return;
        }
    }
    // 7.
    for (const Past_Row& row : Past_Rows) {
        if (E.Found_Flag != 0) break;
        if (!ends_with(E.Current_Word, row.ending)) continue;
        if (Look(E, row.cut, row.added)) {
            if (E.Word_Class == 3) {
                E.Verb_Form_Code = 1;
                E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - row.cut) + row.added;
                return;
            }
            // A hit of another class also ends the search; the undo below drops it before step 8.
            break;
        }
    }
    Undo_Unless_Verb(E);
    // 8.
    if (Len(E.Current_Word) > 6) {
        // Seven characters or more leave a stem of at least three.
        Look(E, 4);
        Undo_Unless_Verb(E);
    }
    if (E.Found_Flag == 0 && !Look(E, 0)) Look(E, 2);
    if (all(E.Found_Flag > 0, verb_entry(E))) {
        E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 2);
        DO(E.token(E.Source_Index) = E.Current_Word);
        Finish_Verb(E);
        return;
    }
    Undo_Unless_Verb(E);
    if (Stem_With_Ending(E, "e")) return;
    Stem_With_Ending(E, "y");
    // 9.
}

}  // namespace kv
