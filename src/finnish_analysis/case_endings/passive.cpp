// Passive forms: the verb of a Finnish present passive with its English
// auxiliary ("is", "are", "will be"), "let's" at a sentence's start, the
// pronoun or negation before it rebuilt, and the possessive noun that looks
// like a passive.
#include "finnish_analysis/case_endings/case_endings.h"

namespace kv {

using namespace analysis;

namespace {

bool last_in(const Engine& E, long k, const char* L) { return in_list(Right(E.Current_Word, k), L); }
bool found(const Engine& E) { return E.Found_Flag > 0; }
void Verb(Engine& E, long row, long cut, const char* ending) {
    if (!found(E)) DO(Look_Up_Finnish_Verb(E, row, cut, ending));
}
void Stem(Engine& E, long row, long cut, const char* ending) {
    if (!found(E)) DO(Look_Up_Finnish_Stem(E, row, cut, ending));
}

struct Pronoun_Row {
    const char* slot;
    const char* becomes;
    bool ends;
};
constexpr Pronoun_Row Pronouns[] = {
    {"me", "I am", true},     {"us", "we are", true}, {"them", "they are", true}, {"him", "he is", true},
    {"its", "it is", true},   {"their", "they", false}, {"his", "he", false},
};

// Steps 2.3 to 2.9 after the passive verb was found.
void Passive_Steps(Engine& E) {
    // 2.3.
    E.Pending_Word.clear();
    // 2.4: at the sentence's start.
    if (E.Output_Index == 1 || (E.Output_Index > 1 && Trim(slot_before(E, 1)) == Chr(34))) {
        E.Verb_Form_Code = 0;
        if (E.Source_Count > 2) {
            DO(slot(E) = (E.Headword == "tarvita" ? "we " : "let's ") + slot(E));
            return;
        }
        E.Pending_Word = E.Previous_Plural_Flag == 0 ? "is" : "are";
        E.Verb_Form_Code = 2;
        return;
    }
    // 2.5.
    E.Verb_Form_Code = 2;
    // 2.6: the pronoun before it made the subject.
    bool negated = false;
    if (E.Output_Index > 2) {
        bool ends = false;
        Text& before = E.slot(E.Output_Index - 2);
        for (const Pronoun_Row& p : Pronouns)
            if (before == p.slot) {
                before = p.becomes;
                if (Text(p.slot) == "their") E.Previous_Plural_Flag = 1;
                ends = ends || p.ends;
            }
        if (ends) return;
        if (before == "no") {
            before.clear();
            // The emptied "no" negates the passive: "is not"/"are not" below.
            negated = true;
        }
    }
    // 2.7: the auxiliary.
    Text auxiliary = E.Previous_Plural_Flag > 0 ? "are" : "is";
    if (E.Output_Index > 2) {
        const Text before = slot_before(E, 2);
        if (in_list(before, " you we they ")) auxiliary = "are";
        if (Right_View(before, 7) == " wasn't") auxiliary.clear();
        if (Right_View(before, 8) == " weren't") auxiliary.clear();
        if (last_is(word_at(E, -2), "t") && E.Previous_Plural_Flag > 0) auxiliary = "will be";
        if (flag_before(E, 2) == 0 && E.Source_Index + 2 > E.Source_Count) auxiliary = "will be";
    }
    if (negated && !auxiliary.empty()) auxiliary = auxiliary == "will be" ? "will not be" : auxiliary + " not";
    // 2.8: "that not"/"and not" 4 back gives its "not" to the word before.
    if (E.Output_Index > 4) {
        const Text not_phrase = E.Previous_Plural_Flag != 0 ? " are not" : " is not";
        if (slot_before(E, 4) == "that not") {
            DO(E.slot(E.Output_Index - 4) = "that");
            DO(E.slot(E.Output_Index - 2) += not_phrase);
        }
        if (LCase(slot_before(E, 4)) == "and not") {
            DO(E.slot(E.Output_Index - 4) = "and");
            DO(E.slot(E.Output_Index - 2) += not_phrase);
        }
    }
    // 2.9.
    E.Pending_Word = auxiliary;
}

}  // namespace

void Translate_Passive(Engine& E) {
    // Rule 1: a third-person possessive, or a passive in -ttaan.
    if (last_in(E, 5, " ttaan tt\xE4\xE4n ") && E.Output_Index > 1) {
        if (last_code(E) != "01") {
            DO(Look_Up_Finnish_Stem(E, 7, 2, ""));
            if (found(E) && E.Word_Class != 3) {
                E.Pending_Word = E.Possessor_Pronoun;
                return;
            }
            Withdraw(E);
        }
        Verb(E, 6, 3, "iin");
        if (found(E)) {
            E.Pending_Word = E.Plural_Subject_Flag == 0 ? "is" : "are";
            E.Verb_Form_Code = 2;
            return;
        }
    }
    // Rule 2: the present passive.
    if (last_in(E, 4, " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n ")) {
        if (E.Current_Word == "alutaan") Look(E, 5, "kaa");
        Verb(E, 6, 3, "tiin");
        if (!found(E)) {
            DO(Look_Up_Finnish_Stem(E, 8, 0, ""));
            if (found(E)) return;
        }
        Verb(E, 6, 3, "ttiin");
        Verb(E, 6, 3, "iin");
        Verb(E, 6, 3, "tettiin");
        if (found(E)) {
            DO(Passive_Steps(E));
            return;
        }
    }
    // Rule 3: a noun with a possessive suffix.
    if (!found(E)) {
        Stem(E, 6, 4, "");
        Stem(E, 5, 4, "");
        if (found(E)) E.Pending_Word = E.Possessor_Pronoun;
    }
}

}  // namespace kv
