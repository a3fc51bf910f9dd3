// Plural: the last guards and the general formation (-es, -ies, -men, -ves,
// -feet, -s), with the plurals of the word lists (crises, oxen, sheep). A
// verb of several words takes the ending on its first word, a compound on its
// head (cups of tea, mothers-in-law), any other noun on its last word.
#include <iterator>

#include "english_forms/english_forms.h"

namespace kv {

using word_forms::read_at;
using word_forms::Slot_Ref;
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
std::string_view Last_Word(std::string_view s) {
    const size_t p = s.rfind(' ');
    return p == std::string_view::npos ? s : s.substr(p + 1);
}

}  // namespace

void Plural_Formation(Engine& E) {
    const Slot_Ref S(E, E.Output_Index);
    // Step 1.
    if (WHEN(all(Len(S()) > 6, begins_with(S(), "would ")))) return;
    // Step 2: a name takes no ending.
    if (WHEN(E.Word_Class == 2)) return;
    // Step 3.
    if (WHEN(all(Len(S()) > 4, ends_with(Trim_View(S()), "\\cf0")))) return;
    // Step 4.
    if (WHEN(begins_with(S(), "0"))) return;
    // Step 5: a number keeps its form.
    if (WHEN(all(Val(S()) > 0, InStr(S(), " ") == 0))) return;
    // Step 6: a verb whose subject is plural takes no -s.
    if (WHEN(all(E.Plural_Flag == 0, E.Plural_Subject_Flag > 0, E.Word_Class == 3))) return;
    // Step 7.
    E.Plural_Verb_Tail.clear();
    // Step 8: a verb phrase takes the ending on its first word.
    if (WHEN(all(E.Word_Class == 3, InStr(S(), " ") > 0))) {
        long p = 0;
        DO(p = InStr(S(), " "));
        DO(E.Plural_Verb_Tail = " " + Mid(S(), p + 1));
        DO(S() = Left(S(), p - 1));
    }
    // Step 8, for a noun: a compound takes the ending on its head, and the
    // rest waits like the rest of a verb phrase (cup of tea, mother-in-law).
    if (WHEN(E.Word_Class != 3)) {
        long j = Compound_Head_End(S());
        if (j > 1) {
            DO(E.Plural_Verb_Tail = Mid(S(), j));
            DO(S() = Left(S(), j - 1));
        }
    }
    // The listed plurals of a noun, for its last word (sweet potato, x axis,
    // analysis) or the whole slot (passer-by); a listed plural stays as it is.
    if (WHEN(E.Word_Class != 3)) {
        Text word, before;
        DO(word = Text(Last_Word(S())));
        DO(before = Left(S(), Len(S()) - Len(word)));
        Text plural = Listed_Plural(E, S());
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
            DO(S() = before + plural + E.Plural_Verb_Tail);
            return;
        }
    }
    // Step 9 (views of the slot, read before it is written).
    std::string_view last, before_last, last_two;
    DO(last = Right_View(S(), 1));
    DO(before_last = Mid_View(S(), Len(S()) - 1, 1));
    DO(last_two = Right_View(S(), 2));
    // Step 10.
    long cut = 0;
    Text replacement;
    // A Greek noun in -sis takes -ses (crises, analyses, oases); "chassis"
    // and "missis" end in "ssis" and go on.
    if (WHEN(all(E.Word_Class != 3, ends_with(S(), "sis"),
                 !ends_with(S(), "ssis"), Len(Last_Word(S())) > 4))) {
        DO(S() = Left(S(), Len(S()) - 2) + "es" +
                                    E.Plural_Verb_Tail);
        return;
    }
    // A "ch" said as k takes -s (stomachs, monarchs).
    // (The list is searched only for a word in "ch": the other operand
    // cannot fault, and the read of the slot faults only outside the slots.)
    if (S.Faults() || (last_two == "ch" && in_list(LCase(Last_Word(S())), E.English_Plurals_Ch_As_K))) {
        DO(S() = S() + "s" + E.Plural_Verb_Tail);
        return;
    }
    // A "z" after one vowel doubles in a word of one syllable (quizzes,
    // fezzes); every "z" takes -es (buzzes, waltzes).
    if (WHEN(last == "z")) {
        DO(S() = Before_Vowel_Ending(E, S()) + "es" + E.Plural_Verb_Tail);
        return;
    }
    // Step 11: sibilants.
    if (WHEN(any(last_two == "ch", last_two == "sh", last_two == "ss", last_two == "us", last == "x", last == "s"))) {
        DO(S() = S() + "es" + E.Plural_Verb_Tail);
        return;
    }
    // Step 12: a consonant and "y", or the "u" of "qu" and "y" (soliloquies).
    if (WHEN(all(last == "y", any(!one_of(before_last, "aeiou"), ends_with(S(), "quy"))))) {
        DO(S() = Left(S(), Len(S()) - 1) + "ies" +
                                    E.Plural_Verb_Tail);
        return;
    }
    // Nouns in -o that take -es.
    if (S.Faults() || (last == "o" && in_list(LCase(Last_Word(S())), E.English_Plurals_In_Oes))) {
        DO(S() = S() + "es" + E.Plural_Verb_Tail);
        return;
    }
    // Step 13: the irregular endings, of a noun only (a verb takes -s: he
    // mans, knifes, wolfs down; a noun in them that takes -s, human, has its
    // plural in the list of plurals above).
    for (const auto& r : Irregular_Endings) {
        if (WHEN(E.Word_Class == 3)) break;
        if (WHEN(ends_with(S(), r.ending))) {
            replacement = r.replacement;
            cut = r.cut;
            break;
        }
    }
    if (cut > 0) {
        // Step 14.
        DO(S() =
               Left(S(), Len(S()) - cut) + replacement + E.Plural_Verb_Tail);
    } else {
        // Step 15.
        DO(S() = S() + "s" + E.Plural_Verb_Tail);
    }
    // Step 16.
    E.Yield();
}

}  // namespace kv
