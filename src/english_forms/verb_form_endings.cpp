// Verb form: the past or participle of the first word of the slot, from the
// irregular verbs or by the regular endings (-ed, -d, -ied, a doubled final
// consonant). Only the first word of a phrase takes the form: the doubling
// that once looked at the whole slot ("map it" gave "map itted") takes the
// first word too.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::Before_Vowel_Ending;
using word_forms::one_of;

namespace {

const char* const Vowels = "aeiou";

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
    // The irregular verbs: "*", base, "#", past, ",", participle, "%" (the
    // place of "*" + LCase(word) + "#" through the table's index).
    long p = E.Irregular_Verbs.Base_At(LCase(word));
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

    // Regular forms (R1 to R6 and the general steps), spelt as English
    // spells them.
    // Step 3 (like, agree).
    if (WHEN(ends_with(word, "e"))) {
        write(word + "d");
        return;
    }
    // Step 4 (carry, try; not obey): a consonant or the "u" of "qu" before the "y".
    Text before_y;
    DO(before_y = Mid(word, Len(word) - 1, 1));
    if (WHEN(all(ends_with(word, "y"), any(!one_of(before_y, Vowels), Right(word, 3) == "quy")))) {
        write(Left(word, Len(word) - 1) + "ied");
        return;
    }
    // Step 5 (play, open, edit, fix), with the last consonant doubled where
    // English doubles it: after one vowel in a word of one syllable (stop,
    // strip, beg, rev, quit), in a listed verb whose last syllable is
    // stressed (admit, prefer, occur, begin) and a final "l" (patrolled,
    // travelled); and a final "c" after a vowel as "ck" (panicked).
    Text stem = word;
    DO(stem = Before_Vowel_Ending(E, word));
    write(stem + "ed");
}

}  // namespace kv
