// The verb-stem finder: the infinitive of an inflected verb stem looked up,
// the verb put into its past participle, and the auxiliary before it
// repaired ("is" after "on" becomes "has been").
#include "finnish_analysis/case_endings/case_endings.h"

#include "english_forms/english_forms.h"

namespace kv {

using namespace analysis;

namespace {

// A hit of another class than a verb is taken back.
void Keep_Verbs_Only(Engine& E) {
    if (E.Found_Flag > 0 && E.Word_Class != 3) Withdraw(E);
}

struct Repair {
    long back;
    const char* source;
    const char* slot;
    const char* becomes;
};
constexpr Repair Repairs[] = {
    {2, "on", "is", "has been"},   {2, "on", "are", "have been"},
    {2, "oli", "was", "had been"}, {2, "oli", "were", "had been"},
    {4, "on", "is", "has been"},   {4, "on", "are", "have been"},
    {4, "oli", "was", "had been"}, {4, "oli", "were", "had been"},
};

// Steps 4 to 15 on a hit; returns at the steps that end the procedure with
// the working stem kept.
Flow Participle(Engine& E) {
    // Step 4.
    if (E.Found_Flag > 0 && E.Output_Index > 2 && E.Word_Class == 3 && Left(slot_before(E, 2), 8) == "will be ") {
        E.Verb_Form_Code = 3;
        return Flow::Finished;
    }
    // Step 5 is the caller's.
    // Step 6.
    if (!E.Held_Verb.empty()) {
        E.Verb_Form_Code = 3;
        return Flow::Finished;
    }
    // Step 7.
    if (E.Output_Index > 2 && slot_before(E, 2) == "don't" && word_at(E, -2) == "eiv\xE4t")
        DO(E.slot(E.Output_Index - 2) = "are not");
    // Step 8.
    if (E.Output_Index > 2 && slot_before(E, 2) == "would be") {
        E.Verb_Form_Code = 3;
        return Flow::Finished;
    }
    // Step 9.
    if (last_code(E) == "01" && !E.Previous_Pending_Word.empty() &&
        InStr(E.Preposition_Columns, " " + E.Previous_Pending_Word + " ") > 0) {
        E.Verb_Form_Code = 3;
        DO(E.set_mark_at(E.Output_Index, "33"));
        return Flow::Finished;
    }
    // Step 10.
    E.Verb_Form_Code = 2;
    if (E.Output_Index > 2) {
        E.Verb_Form_Code = 3;
        if (flag_before(E, 2) > 0) return Flow::Finished;
    }
    // Step 11.
    DO(Make_English_Verb_Form(E));
    // Step 12.
    if (in_list(Right_View(E.token(E.Source_Index), 3), " tut tyt ")) E.Plural_Flag = 1;
    // Step 13.
    E.Verb_Form_Code = 3;
    E.Word_Class = 5;
    // Step 14.
    if (E.Pending_Word == "was") E.Pending_Word.clear();
    if (E.Pending_Word == "were") E.Pending_Word.clear();
    // Step 15.
    for (const Repair& r : Repairs) {
        if (E.Output_Index <= r.back) continue;
        if (word_at(E, -r.back) == r.source && slot_before(E, r.back) == r.slot) {
            DO(E.slot(E.Output_Index - r.back) = r.becomes);
            E.Word_Class = 9;
        }
    }
    return Flow::Go_On;
}

}  // namespace

void Find_Verb_Stem(Engine& E, long cut, const Text& ending) {
    // Steps 1 and 2 (a cut larger than the word leaves it whole).
    const Text received = E.Current_Word;
    if (cut > 0 && cut <= Len(E.Current_Word)) E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - cut);
    E.Current_Word += ending;
    // Step 3, the infinitive look-ups.
    Look_Series(E, {{2, "da"}, {1, "a"}, {2, "na"}});
    Keep_Verbs_Only(E);  // 3d
    Look_Series(E, {{2, "la"}, {2, "a"}, {1, "taa"}});
    bool passive = false;
    if (E.Found_Flag <= 0) {
        DO(Look_Up_Finnish_Verb(E, 6, 1, "iin"));
        if (E.Found_Flag <= 0) DO(Look_Up_Finnish_Verb(E, 6, 1, "tiin"));
        passive = E.Found_Flag > 0;
    }
    if (passive) E.Pending_Word.clear();  // 3j
    Look_Series(E, {{5, "a"}});
    // The two rewrites of the stem that stood here had no look-up after them
    // and were undone at once: left out.
    Keep_Verbs_Only(E);  // 3l
    // Step 5.
    if (E.Found_Flag <= 0) {
        E.Current_Word = received;
        return;
    }
    if (Participle(E) == Flow::Finished) return;
    // Step 16.
    E.Current_Word = received;
}

}  // namespace kv
