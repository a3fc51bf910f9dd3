// Plural: the last guards and the general formation (-es, -ies, -men, -ves,
// -feet, -s). A verb of several words takes the ending on its first word.
#include <iterator>

#include "english_forms/english_forms.h"

namespace kv {

using word_forms::one_of;

namespace {

struct Irregular_Ending {
    const char* ending;
    const char* replacement;
    long cut;  // how many final characters the replacement takes the place of
};
const Irregular_Ending Irregular_Endings[] = {
    {"man", "en", 2},    // woman, women
    {"lf", "ves", 1},    // shelf, shelves
    {"ife", "ves", 2},   // knife, knives
    {"foot", "eet", 3},  // foot, feet
};

// Nouns in -o that take -es (most take -s: photos, radios).
const char* const Nouns_In_Oes = " potato tomato hero echo veto torpedo embargo volcano mosquito ";

// Words that end like the irregular endings and still take -s.
const char* const Regular_Despite_Ending = " human shaman talisman roman german caiman ottoman gulf ";

// The last word of a text (the whole text when it has no blank).
Text Last_Word(const Text& s) {
    long p = InStrRev(s, " ");
    return p > 0 ? Mid(s, p + 1) : s;
}

}  // namespace

void Plural_Formation(Engine& E) {
    // Step 1.
    if (WHEN(all(Len(E.slot(E.Output_Index)) > 6, Left(E.slot(E.Output_Index), 6) == "would "))) return;
    // Step 2: a name takes no ending.
    if (WHEN(E.Word_Class == 2)) return;
    // Step 3.
    if (WHEN(all(Len(E.slot(E.Output_Index)) > 4, Right(Trim(E.slot(E.Output_Index)), 4) == "\\cf0"))) return;
    // Step 4.
    if (WHEN(Left(E.slot(E.Output_Index), 1) == "0")) return;
    // Step 5: a number keeps its form.
    if (WHEN(all(Val(E.slot(E.Output_Index)) > 0, InStr(E.slot(E.Output_Index), " ") == 0))) return;
    // Step 6: a verb whose subject is plural takes no -s.
    if (WHEN(all(E.Plural_Flag == 0, E.Plural_Subject_Flag > 0, E.Word_Class == 3))) return;
    // Step 7.
    E.Plural_Verb_Tail.clear();
    // Step 8: a verb phrase takes the ending on its first word.
    if (WHEN(all(E.Word_Class == 3, InStr(E.slot(E.Output_Index), " ") > 0))) {
        long p = 0;
        DO(p = InStr(E.slot(E.Output_Index), " "));
        DO(E.Plural_Verb_Tail = " " + Mid(E.slot(E.Output_Index), p + 1));
        DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), p - 1));
    }
    // Step 9.
    Text last, before_last, last_two;
    DO(last = Right(E.slot(E.Output_Index), 1));
    DO(before_last = Mid(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 1, 1));
    DO(last_two = Right(E.slot(E.Output_Index), 2));
    // Step 10.
    long cut = 0;
    Text replacement;
    // Step 11: sibilants.
    if (WHEN(any(last_two == "ch", last_two == "sh", last_two == "ss", last_two == "us", last == "x", last == "s"))) {
        DO(E.slot(E.Output_Index) = E.slot(E.Output_Index) + "es" + E.Plural_Verb_Tail);
        return;
    }
    // Step 12: a consonant and "y".
    if (WHEN(all(last == "y", !one_of(before_last, "aeiou")))) {
        DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 1) + "ies" +
                                    E.Plural_Verb_Tail);
        return;
    }
    // Nouns in -o that take -es.
    if (WHEN(all(last == "o", in_list(LCase(Last_Word(E.slot(E.Output_Index))), Nouns_In_Oes)))) {
        DO(E.slot(E.Output_Index) = E.slot(E.Output_Index) + "es" + E.Plural_Verb_Tail);
        return;
    }
    // Step 13: the irregular endings.
    bool regular = false;
    DO(regular = in_list(LCase(Last_Word(E.slot(E.Output_Index))), Regular_Despite_Ending));
    for (const auto& r : Irregular_Endings) {
        if (regular) break;
        if (WHEN(ends_with(E.slot(E.Output_Index), r.ending))) {
            replacement = r.replacement;
            cut = r.cut;
            break;
        }
    }
    if (cut > 0) {
        // Step 14.
        DO(E.slot(E.Output_Index) =
               Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - cut) + replacement + E.Plural_Verb_Tail);
    } else {
        // Step 15.
        DO(E.slot(E.Output_Index) = E.slot(E.Output_Index) + "s" + E.Plural_Verb_Tail);
    }
    // Step 16.
    E.Yield();
}

}  // namespace kv
