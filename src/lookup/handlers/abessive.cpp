// The abessive (-tta/-ttä, "without").
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv {

using namespace lookup;

void Translate_Abessive(Engine& E, long& flag) {
    const Text w = E.Current_Word;
    // Rule 1.
    if (in_list(Right(w, 4), " utta ytt\xE4 ")) return;
    // Rule 2. The word as it stands.
    if (Look(E, 0)) {
        flag = 1;
        return;
    }
    // Rule 3.
    flag = 0;
    Text stem;
    DO(stem = Left(w, Len(w) - 3));
    bool plural = false;
    const bool i_stem = ends_with(stem, "i");
    const Text before_i = i_stem ? Left(stem, Len(stem) - 1) : stem;
    const Text doubled = before_i + Right(before_i, 1);
    E.Current_Word = stem;
    // Rule 4. The plural stem without its "i".
    if (i_stem && Len(stem) > 1 && Look(E, 1)) plural = true;
    // Rule 5. A single consonant before the plural "i" doubled.
    if (all(i_stem, E.Found_Flag == 0, Len(before_i) > 0)) {
        E.Current_Word = doubled + "i";
        Look(E, 0);
        E.Current_Word = stem;
    }
    // Rule 6. The same with "a" for the "i".
    if (all(i_stem, E.Found_Flag == 0, Len(before_i) > 0)) {
        E.Current_Word = doubled + "a";
        if (Look(E, 0)) plural = true;
        E.Current_Word = stem;
    }
    // Rule 7. The "i" replaced by "a" (or "ä").
    if (all(i_stem, E.Found_Flag == 0, Len(stem) > 1)) {
        if (Look(E, 1, "a")) plural = true;
        E.Current_Word = stem;
    }
    // Rule 8. Nouns in -s: the stem in -kse.
    if (all(ends_with(stem, "kse"), E.Found_Flag == 0)) {
        Look(E, 3, "s");
        E.Current_Word = stem;
    }
    // The stem as a word itself.
    if (all(E.Found_Flag == 0, Len(stem) > 1)) Look(E, 0);
    // Rule 9.
    if (all(E.Found_Flag == 0, Len(stem) > 1)) {
        DO(Analyse_Finnish_Word(E));
        E.Current_Word = stem;
    }
    // A weak consonant grade before the stem's last vowel (luvatta of lupa,
    // hengett� of henki): the strong grade, tried only when nothing else
    // found the stem, so that a stem whose letter belongs to its base form
    // is never changed.
    if (all(E.Found_Flag == 0, Len(stem) > 2)) {
        const Text weak = Mid(stem, Len(stem) - 1, 1);
        Text strong;
        if (weak == "g") strong = "k";
        else if (weak == "v") strong = "p";
        else if (weak == "d") strong = "t";
        if (!strong.empty() && InStr("aeiouy\xE4\xF6", Right(stem, 1)) > 0) {
            const Text graded = Left(stem, Len(stem) - 2) + strong + Right(stem, 1);
            E.Current_Word = graded;
            if (!Look(E, 0) && ends_with(graded, "e")) {
                E.Current_Word = Left(graded, Len(graded) - 1) + "i";
                Look(E, 0);
            }
            E.Current_Word = stem;
        }
    }
    // Rule 10.
    if (E.Found_Flag > 0) {
        E.Pending_Word = "without";
        if (plural) E.Plural_Flag = 1;
        flag = 1;
        return;
    }
    Assign_LCase(E.Current_Word, E.Current_Word_As_Written);
}

}  // namespace kv
