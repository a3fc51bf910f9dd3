// The nominative of a genitive or compound-stem first part.
#include "finnish_analysis/finnish_analysis.h"
#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

using namespace unknown;

void Find_Genitive_Stem(Engine& E) {
    const Text w = E.Current_Word;
    // Rule 1: hevosen as hevonen.
    if (ends_with(w, "sen")) Look(E, 3, "nen");
    // Rule 2: kirjojen as kirja, talojen as talo.
    if (ends_with(w, "jen") && !Hit(E)) {
        if (!Look(E, 4, "a")) Look(E, 3, "");
    }
    // Rule 3: rakennuksen as rakennus.
    if (ends_with(w, "ksen") && !Hit(E)) Look(E, 4, "s");
    // Rule 4: ihmis as ihminen.
    if (ends_with(w, "s") && !Hit(E)) Look(E, 1, "nen");
    // Rule 5: takin as takki (the consonant doubled back).
    if (ends_with(w, "in") && !Hit(E)) {
        const Text stem = Left(w, Len(w) - 2);
        E.Current_Word = stem + Right(stem, 1) + "i";
        Look(E, 0, "");
        E.Current_Word = w;
    }
}

}  // namespace kv
