// Words not in the dictionary: the first rules (-laiskone, -laisen), words of
// English source, hyphenated words, the prefix "vale" and the endings of
// origin and residence.
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

namespace {

// Block A, every direction.
Flow Block_A(Engine& E) {
    // Rule 1.
    if (any(ends_with(E.Current_Word, "laiskone"), ends_with(E.Current_Word, "l\xE4iskone"))) {
        if (Look(E, 5, "nen")) {
            DO(E.slot(E.Output_Index) += " plane");
            E.Word_Class = 1;
            E.Found_Flag = 1;
            return Flow::Finished;
        }
    }
    // Rule 2.
    if (any(ends_with(E.Current_Word, "laisen"), ends_with(E.Current_Word, "l\xE4isen"))) {
        E.Output_Index += 1;
        DO(E.slot(E.Output_Index) = Left(E.Current_Word, Len(E.Current_Word) - 6));
        E.Found_Flag = 1;
        E.Word_Class = 1;
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Block B, English source.
Flow Block_B(Engine& E) {
    E.Unknown_Saved_Word = E.Current_Word;
    const long g = InStr(E.Current_Word, "g");
    if (g > 0) {
        DO(Mid_Set(E.Current_Word, g, 1, "c"));
        if (Look(E, 0, "")) return Flow::Finished;
    }
    if (E.Word_Class == 90) {
        Make_Slot(E, E.Current_Word);
        return Flow::Finished;
    }
    if (InStr(E.Preposition_Columns, " " + E.Current_Word + " ") > 0) {
        Make_Slot(E, E.Current_Word);
        E.Word_Class = 90;
        return Flow::Finished;
    }
    if (E.Current_Word.empty()) {
        Make_Slot(E, "");
        return Flow::Finished;
    }
    if (capitalised(Token(E))) {
        Keep_As_Name(E, Token(E));
        return Flow::Finished;
    }
    E.Current_Word = E.Unknown_Saved_Word;
    return Flow::Go_On;
}

// Block C, English target.
Flow Block_C(Engine& E) {
    if (InStr(E.Current_Word, "-") > 0) {
        if (Number_Compound(E)) return Flow::Finished;
    }
    Assign_LCase(E.Current_Word, Token(E));
    return Flow::Go_On;
}

// Block E, origin and residence endings (Finnish source).
struct Origin_Row {
    const char* ending;
    const char* twin;
    long cut;
    long second_cut;  // 0: no second look-up (its ending is "i")
    const char* head;  // appended to the slot
    long word_class;   // 0: the class of the hit
    long plural;
    long genitive;
};

constexpr Origin_Row Origin_Rows[] = {
    {"ilevia", "ilevi\xE4", 6, 0, "", 5, 1, 0},                        // Rule 1.
    {"laisia", "l\xE4isi\xE4", 6, 7, " resident", 1, 1, 0},            // Rule 2.
    {"laiset", "l\xE4iset", 6, 7, " person", 1, 1, 0},                 // Rule 3.
};

bool Ends_In(const Engine& E, const char* a, const char* b) {
    return any(ends_with(E.Current_Word, a), ends_with(E.Current_Word, b));
}

Flow Block_E(Engine& E) {
    // Rules 1 to 3.
    for (const Origin_Row& r : Origin_Rows) {
        if (!Ends_In(E, r.ending, r.twin)) continue;
        if (Look(E, r.cut, "") || (r.second_cut > 0 && Look(E, r.second_cut, "i"))) {
            DO(E.slot(E.Output_Index) += r.head);
            E.Plural_Flag = r.plural;
            E.Word_Class = r.word_class;
            return Flow::Finished;
        }
    }
    // Rule 4: always ends the analysis.
    if (Ends_In(E, "laisten", "l\xE4isten")) {
        if (Look(E, 7, "") || Look(E, 8, "i")) {
            E.Word_Class = 1;
            DO(E.slot(E.Output_Index) += " resident");
        } else {
            E.Found_Flag = 1;
            E.Output_Index += 1;
            DO(E.slot(E.Output_Index) = Left(E.Current_Word, Len(E.Current_Word) - 7) + " resident");
            E.Word_Class = 1;
        }
        DO(E.flag(E.Output_Index) = 1);
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    // Rule 5.
    if (Ends_In(E, "elainen", "el\xE4inen")) {
        if (Look(E, 7, "i")) {
            DO(E.slot(E.Output_Index) += " resident");
            return Flow::Finished;
        }
    }
    // Rule 6.
    if (Ends_In(E, "lainen", "l\xE4inen")) {
        if (Look(E, 6, "")) {
            DO(E.slot(E.Output_Index) += " resident");
            return Flow::Finished;
        }
        if (capitalised(Token(E))) {
            long row = 5, cut = 6;
            Text ending;
            DO(Look_Up_Finnish_Stem(E, row, cut, ending));
            if (Hit(E)) {
                if (Slot(E) == E.Headword) {
                    DO(E.slot(E.Output_Index) += " resident");
                    return Flow::Finished;
                }
                // A stem rendered by another word is no residence word; its
                // slot would stay in the output without a code of its own,
                // so it is taken back.
                Withdraw(E);
            }
        }
        E.Current_Word = E.Unknown_Saved_Word;
    }
    // Rule 7.
    if (Ends_In(E, "laista", "l\xE4ist\xE4")) {
        if (Look(E, 6, "")) {
            DO(E.slot(E.Output_Index) += " resident");
            E.Word_Class = 1;
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace

Flow Unknown_First_Rules(Engine& E) {
    if (Block_A(E) == Flow::Finished) return Flow::Finished;
    if (E.Target_Letter() == 'S' && Block_B(E) == Flow::Finished) return Flow::Finished;
    if (E.Target_Letter() == 'E' && Block_C(E) == Flow::Finished) return Flow::Finished;

    // Block D.
    if (any(InStr(E.Current_Word, " ") > 0, Len(E.Current_Word) < 7)) return Flow::Finished;
    E.Yield();
    E.Unknown_Saved_Word = E.Current_Word;
    if (begins_with(E.Current_Word, "vale")) {
        E.Current_Word = Mid(E.Current_Word, 5);
        if (Look(E, 0, "") || Analyse_Part(E)) {
            DO(E.slot(E.Output_Index) = "fake " + E.slot(E.Output_Index));
            return Flow::Finished;
        }
    }
    E.Current_Word = E.Unknown_Saved_Word;
    if (!Finnish_Source(E)) return Flow::Go_On;
    return Block_E(E);
}

}  // namespace kv
