// Verb form: the past or participle of the first word of the slot, from the
// irregular verbs or by the regular endings (-ed, -d, -ied, a doubled final
// consonant). Only the first word of a phrase takes the form.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::one_of;

namespace {

const char* const Vowels = "aeiou";

bool vowel_at(const Text& word, long i) { return one_of(Mid(word, i, 1), Vowels); }

// Verbs whose final "r" doubles after a stressed vowel (preferred, occurred).
const char* const Doubling_R_Verbs =
    " prefer refer defer infer confer transfer occur recur incur concur deter ";

}  // namespace

void Verb_Form_Endings(Engine& E) {
    E.Yield();
    // The first word and the rest (a blank and the words after it).
    Text word, rest;
    DO(word = E.slot(E.Output_Index));
    long k = InStr(word, " ");
    if (k > 0) {
        rest = " " + Mid(word, k + 1);
        word = Left(word, k - 1);
        if (WHEN(in_list(word, E.Auxiliary_Verbs))) return;
        if (WHEN(one_of(Right(word, 1), "0123456789"))) return;
    }
    auto write = [&](const Text& form) { DO(E.slot(E.Output_Index) = form + rest); };

    if (word == "visit") {
        write("visited");
        return;
    }
    // The irregular verbs: "*", base, "#", past, ",", participle, "%".
    long p = InStr(E.Irregular_Verbs, "*" + LCase(word) + "#");
    if (p > 0) {
        Text form = word;
        DO({
            long hash = p + Len(word) + 1;
            long comma = InStr(hash + 1, E.Irregular_Verbs, ",");
            long percent = comma > 0 ? InStr(comma + 1, E.Irregular_Verbs, "%") : 0;
            long record_end = InStr(hash + 1, E.Irregular_Verbs, "%");
            if (comma > record_end && record_end > 0) comma = percent = 0;  // a record without its ","
            Text past = comma > 0 ? Mid(E.Irregular_Verbs, hash + 1, comma - hash - 1) : Text();
            Text participle = percent > 0 ? Mid(E.Irregular_Verbs, comma + 1, percent - comma - 1) : Text();
            // A record without its past or participle leaves the word as it is.
            if (E.Verb_Form_Code == 1 && !past.empty()) form = past;
            if ((E.Verb_Form_Code == 2 || E.Verb_Form_Code == 3) && !participle.empty()) form = participle;
        });
        if (WHEN(E.slot(E.Output_Index) == "knit")) form = "knitted";
        write(form);
        return;
    }

    // Regular forms. "Double" writes the first word with its last letter twice.
    const long n = Len(word);
    auto double_last = [&]() { write(word + Right(word, 1) + "ed"); };
    if (WHEN(in_list(word, Doubling_R_Verbs))) {
        double_last();
        return;
    }
    bool general = false;
    // R1 (patrol); a word in "ool" (cool down) takes the plain ending.
    if (WHEN(all(Right(word, 2) == "ol", Right(word, 3) != "ool"))) {
        double_last();
        return;
    }
    // R2.
    if (WHEN(one_of(Right(word, 1), " chjkvwxyz"))) general = true;
    if (!general) {
        // R3 (strip).
        if (n == 5) {
            if (WHEN(all(!vowel_at(word, 1), !vowel_at(word, 2), !vowel_at(word, 3), vowel_at(word, 4),
                         !vowel_at(word, 5)))) {
                double_last();
                return;
            }
        }
        // R4 (stop).
        if (n == 4) {
            if (WHEN(all(!vowel_at(word, 1), !vowel_at(word, 2), vowel_at(word, 3), !vowel_at(word, 4)))) {
                double_last();
                return;
            }
        }
        // R5 (beg).
        if (n == 3) {
            if (WHEN(all(!vowel_at(word, 1), vowel_at(word, 2), !vowel_at(word, 3)))) {
                double_last();
                return;
            }
        }
    }
    // R6, the general steps, on the last three letters t1, t2, t3.
    Text t1, t2, t3;
    DO(t1 = Mid(word, n - 2, 1));
    DO(t2 = Mid(word, n - 1, 1));
    DO(t3 = Mid(word, n, 1));
    Text first = word;
    // Step 1: a three-letter word doubles its last letter in the first word.
    if (WHEN(all(!ends_with(word, "y"), !one_of(t1, Vowels), one_of(t2, Vowels), !one_of(t3, "aeiouxwr"), n == 3)))
        DO(first += Right(first, 1));
    // Step 2 (admit, abet): on the whole slot.
    if (WHEN(all(one_of(t3, "ntpdgmb"), !one_of(Left(word, 1), "eiou"), Len(E.slot(E.Output_Index)) < 6,
                 !one_of(t1, Vowels), one_of(t2, Vowels)))) {
        DO(E.slot(E.Output_Index) = E.slot(E.Output_Index) + Right(E.slot(E.Output_Index), 1) + "ed");
        return;
    }
    // Step 3 (like).
    if (WHEN(t3 == "e")) {
        write(first + "d");
        return;
    }
    // Step 4 (carry, try).
    if (WHEN(all(t3 == "y", !one_of(t2, Vowels)))) {
        write(Left(first, Len(first) - 1) + "ied");
        return;
    }
    // Step 5 (play, open, fix).
    write(first + "ed");
}

}  // namespace kv
