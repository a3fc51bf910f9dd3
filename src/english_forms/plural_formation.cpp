// Plural: the last guards and the general formation (-es, -ies, -men, -ves,
// -feet, -s), with the plurals of the word lists (crises, oxen, sheep). A
// verb of several words takes the ending on its first word, a compound on its
// head (cups of tea, mothers-in-law), any other noun on its last word.
#include <iterator>

#include "english_forms/english_forms.h"

namespace kv {

using word_forms::Before_Vowel_Ending;
using word_forms::Compound_Head_End;
using word_forms::Is_Listed_Plural;
using word_forms::Listed_Plural;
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
    // Step 8, for a noun: a compound takes the ending on its head, and the
    // rest waits like the rest of a verb phrase (cup of tea, mother-in-law).
    if (WHEN(E.Word_Class != 3)) {
        long j = Compound_Head_End(E.slot(E.Output_Index));
        if (j > 1) {
            DO(E.Plural_Verb_Tail = Mid(E.slot(E.Output_Index), j));
            DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), j - 1));
        }
    }
    // The listed plurals of a noun, for its last word (sweet potato, x axis,
    // analysis) or the whole slot (passer-by); a listed plural stays as it is.
    if (WHEN(E.Word_Class != 3)) {
        Text word, before;
        DO(word = Last_Word(E.slot(E.Output_Index)));
        DO(before = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - Len(word)));
        Text plural = Listed_Plural(E, E.slot(E.Output_Index));
        if (!plural.empty()) before.clear();
        if (plural.empty()) plural = Listed_Plural(E, word);
        // The last part of a hyphened word (step-child, x-axis).
        long h = InStrRev(word, "-");
        if (plural.empty() && h > 0) {
            plural = Listed_Plural(E, Mid(word, h + 1));
            if (!plural.empty()) plural = Left(word, h) + plural;
        }
        if (plural.empty() && Is_Listed_Plural(E, word)) plural = word;
        if (!plural.empty()) {
            DO(E.slot(E.Output_Index) = before + plural + E.Plural_Verb_Tail);
            return;
        }
    }
    // Step 9.
    Text last, before_last, last_two;
    DO(last = Right(E.slot(E.Output_Index), 1));
    DO(before_last = Mid(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 1, 1));
    DO(last_two = Right(E.slot(E.Output_Index), 2));
    // Step 10.
    long cut = 0;
    Text replacement;
    // A Greek noun in -sis takes -ses (crises, analyses, oases); "chassis"
    // and "missis" end in "ssis" and go on.
    if (WHEN(all(E.Word_Class != 3, ends_with(E.slot(E.Output_Index), "sis"),
                 !ends_with(E.slot(E.Output_Index), "ssis"), Len(Last_Word(E.slot(E.Output_Index))) > 4))) {
        DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 2) + "es" +
                                    E.Plural_Verb_Tail);
        return;
    }
    // A "ch" said as k takes -s (stomachs, monarchs).
    if (WHEN(all(last_two == "ch", in_list(LCase(Last_Word(E.slot(E.Output_Index))), E.English_Plurals_Ch_As_K)))) {
        DO(E.slot(E.Output_Index) = E.slot(E.Output_Index) + "s" + E.Plural_Verb_Tail);
        return;
    }
    // A "z" after one vowel doubles in a word of one syllable (quizzes,
    // fezzes); every "z" takes -es (buzzes, waltzes).
    if (WHEN(last == "z")) {
        DO(E.slot(E.Output_Index) = Before_Vowel_Ending(E, E.slot(E.Output_Index)) + "es" + E.Plural_Verb_Tail);
        return;
    }
    // Step 11: sibilants.
    if (WHEN(any(last_two == "ch", last_two == "sh", last_two == "ss", last_two == "us", last == "x", last == "s"))) {
        DO(E.slot(E.Output_Index) = E.slot(E.Output_Index) + "es" + E.Plural_Verb_Tail);
        return;
    }
    // Step 12: a consonant and "y", or the "u" of "qu" and "y" (soliloquies).
    if (WHEN(all(last == "y", any(!one_of(before_last, "aeiou"), Right(E.slot(E.Output_Index), 3) == "quy")))) {
        DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 1) + "ies" +
                                    E.Plural_Verb_Tail);
        return;
    }
    // Nouns in -o that take -es.
    if (WHEN(all(last == "o", in_list(LCase(Last_Word(E.slot(E.Output_Index))), E.English_Plurals_In_Oes)))) {
        DO(E.slot(E.Output_Index) = E.slot(E.Output_Index) + "es" + E.Plural_Verb_Tail);
        return;
    }
    // Step 13: the irregular endings, of a noun only (a verb takes -s: he
    // mans, knifes, wolfs down; a noun in them that takes -s, human, has its
    // plural in the list of plurals above).
    for (const auto& r : Irregular_Endings) {
        if (WHEN(E.Word_Class == 3)) break;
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
