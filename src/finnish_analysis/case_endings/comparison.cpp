// Comparison forms: comparatives ("more", "to be more"), participles of
// necessity ("must", "should be") and present participles (-ing forms).
#include "finnish_analysis/case_endings/case_endings.h"

namespace kv {

using namespace analysis;

namespace {

// The last k letters of the word in the list L (a literal substring test).
bool last_in(const Engine& E, long k, const char* L) { return in_list(Right(E.Current_Word, k), L); }

// A step in a chain: the look-up runs only while nothing is found, and the result says whether
// anything has been found so far, here or earlier. A caller may therefore ignore one step's result
// and test only the last.
bool Verb_Then(Engine& E, long row, long cut, const char* ending) {
    if (E.Found_Flag <= 0) DO(Look_Up_Finnish_Verb(E, row, cut, ending));
    return E.Found_Flag > 0;
}
// Chained in the same way: rules 1 and 8 ignore the result for row 6, because the call for row 5
// also reports a hit of row 6.
bool Stem_Then(Engine& E, long row, long cut, const char* ending) {
    if (E.Found_Flag <= 0) DO(Look_Up_Finnish_Stem(E, row, cut, ending));
    return E.Found_Flag > 0;
}

// The three look-ups of a participle of necessity.
bool Necessity_Look_Ups(Engine& E) {
    // The participle is traced through the passive past: "juotava" less 3 characters is "juot",
    // and "iin" makes it "juotiin". The last attempt cuts 2 and adds "a": "juotaa".
    Verb_Then(E, 6, 3, "iin");
    Verb_Then(E, 6, 3, "tiin");
    if (E.Found_Flag <= 0) Look(E, 2, "a");
    return E.Found_Flag > 0;
}

// Possessive to subject pronoun, in this order.
struct Pronoun_Pair {
    const char* possessive;
    const char* subject;
};
constexpr Pronoun_Pair Subjects[] = {
    {"my", "i"}, {"your", "you"}, {"our", "we"}, {"its", "it"}, {"his", "he"},
    // "her" and "their" were missing: without them the possessive stood as
    // the subject ("her must ...").
    {"her", "she"}, {"their", "they"},
};

// Rule 4: participles of necessity; true when the procedure returns.
bool Necessity(Engine& E) {
    // 4a.
    if (LCase(word_at(E, -2)) == "on") {
        // The look-ups must come before the slots are rewritten: a hit appends a slot, and only
        // then does the word before stand at Output_Index - 2. On a miss the translation of "on"
        // stays as it was.
        if (Necessity_Look_Ups(E)) {
            E.Ing_Form_Flag = 0;
            E.Pending_Word.clear();
            DO(E.slot(E.Output_Index - 2) = "must");
            // Only after these class codes is the slot before "must" taken for a possessor: "my"
            // becomes "i", giving "i must".
            if (Right_View(E.Class_Codes, 4) == "9895") {
                DO({
                    Text& s = E.slot(E.Output_Index - 4);
                    for (const Pronoun_Pair& p : Subjects)
                        if (s == p.possessive) {
                            s = p.subject;
                            break;
                        }
                });
            }
            return true;
        }
    }
    // 4b.
    if (LCase(word_at(E, -2)) == "olisi" && Necessity_Look_Ups(E)) {
        E.Verb_Form_Code = 2;
        E.Pending_Word.clear();
        DO(E.slot(E.Output_Index - 2) = "should be");
        return true;
    }
    // 4c.
    if (E.Source_Index > 4 && LCase(word_at(E, -4)) == "on" && slot_before(E, 3) == "is" && Necessity_Look_Ups(E)) {
        // The slot written here as Output_Index - 4 is the one tested above as slot_before(E, 3):
        // the hit has appended a slot in between.
        E.Word_Class = 9;
        E.Pending_Word.clear();
        DO(E.slot(E.Output_Index - 4) = "must");
        return true;
    }
    return false;
}

}  // namespace

Text English_Comparative(const Text& adjective) {
    static constexpr const char* Irregular[][2] = {{"good", "better"}, {"well", "better"}, {"bad", "worse"},
                                                   {"far", "farther"}, {"many", "more"},  {"much", "more"}};
    for (const auto& pair : Irregular)
        if (adjective == pair[0]) return pair[1];
    const long n = Len(adjective);
    if (n < 2) return "";
    // A blank, hyphen, capital or any other character outside a to z gives "", so the letter steps
    // below deal with plain lower-case words only.
    for (char c : adjective)
        if (c < 'a' || c > 'z') return "";
    auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; };
    // Syllables: groups of vowels, a final silent "e" not counted ("large").
    long syllables = 0;
    // "y" counts as a vowel: "easy" has the two groups "ea" and "y", "dry" has one.
    for (long i = 0; i < n; ++i)
        if (vowel(adjective[static_cast<size_t>(i)]) && (i == 0 || !vowel(adjective[static_cast<size_t>(i - 1)])))
            ++syllables;
    // "simple" has two groups, loses the final one and so becomes "simpler". The test for more
    // than one keeps a word whose only vowel is its final "e" at one syllable.
    if (adjective.back() == 'e' && !vowel(adjective[static_cast<size_t>(n - 2)]) && syllables > 1) --syllables;
    const char last = adjective.back();
    // Two syllables in -y after a consonant: "easier", "happier".
    if (syllables == 2 && last == 'y' && !vowel(adjective[static_cast<size_t>(n - 2)]))
        return Left(adjective, n - 1) + "ier";
    if (syllables != 1) return "";
    // Participles and other words of one syllable that take "more".
    if ((n > 3 && ends_with(adjective, "ed")) || in_list(adjective, " real right wrong fun ill ")) return "";
    if (last == 'e') return adjective + "r";
    if (last == 'y' && !vowel(adjective[static_cast<size_t>(n - 2)])) return Left(adjective, n - 1) + "ier";
    // One vowel before a final consonant doubles it ("bigger", "hotter").
    if (n >= 3 && !vowel(last) && vowel(adjective[static_cast<size_t>(n - 2)]) &&
        !vowel(adjective[static_cast<size_t>(n - 3)]) && InStr("wxy", Text(1, last)) == 0)
        return adjective + last + "er";
    // Reached for instance by "cold" (two final consonants), "cheap" (two vowels before the last
    // letter) and "slow" (final w), where nothing is doubled.
    return adjective + "er";
}

void Translate_Comparison(Engine& E) {
    // Rule 1.
    if (last_in(E, 4, " mman mm\xE4n mmat mm\xE4t mmin ")) {
        // The comparative's own dictionary form is tried first: "isomman" less 3 with "pi" is
        // "isompi".
        if (Look_Series(E, {{3, "pi"}, {5, "empi"}, {5, "ampi"}, {4, "n"}, {4, ""}, {4, "a"}})) {
            E.Plural_Flag = 1;
            E.Pending_Word.clear();
            return;
        }
        // Both rows look up the word less 4 ("isomman": "iso"). That is the plain adjective, so
        // "more " has to be put in front of its translation.
        Stem_Then(E, 6, 4, "");
        if (Stem_Then(E, 5, 4, "")) {
            DO(slot(E) = "more " + slot(E));
            return;
        }
    }
    // Rule 2.
    if (last_in(E, 3, " paa p\xE4\xE4 ") && Look_Series(E, {{2, "i"}, {4, ""}, {4, "a"}, {6, "nen"}})) return;
    // Rule 3.
    if (last_in(E, 5, " vaksi v\xE4ksi viksi ") &&
        Look_Series(E, {{5, ""}, {5, "a"}, {7, "a"}, {7, "la"}, {9, "paa"}, {9, "taa"}})) {
        E.Pending_Word = "to be";
        E.Verb_Form_Code = 2;
        return;
    }
    // Rule 4.
    if (last_in(E, 3, " iva iv\xE4 ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4  via vi\xE4 ") && E.Source_Index > 2 &&
        Necessity(E))
        return;
    // Rule 5.
    if (last_in(E, 3, " iva iv\xE4 ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4 ")) {
        // The pairs rebuild the infinitive: "puhuva" less 2 with "a" is "puhua", "saava" less 2
        // with "da" is "saada". Rule 4 has to come first, since it shares these endings and a hit
        // here would end as an -ing form.
        Look_Series(E, {{2, ""}, {6, "aa"}, {2, "a"}, {4, "da"}, {2, "da"}});
        if (E.Found_Flag <= 0) {
            DO(Look_Up_Finnish_Verb(E, 6, 3, "iin"));
            // Both are cleared whether or not the verb was found, so neither carries over into the
            // -ing form made below.
            E.Pending_Word.clear();
            E.Verb_Form_Code = 0;
        }
        Verb_Then(E, 1, 2, "");
        if (E.Found_Flag > 0) {
            Ing_Form(E);
            E.Word_Class = 5;
            return;
        }
    }
    // Rule 6.
    if (last_in(E, 4, " vaan v\xE4\xE4n ") && Look(E, 4, "a")) {
        // Only class 3 can take the -ing form. Any other hit is withdrawn, so that the later rules
        // still look for the word.
        if (E.Word_Class == 3) {
            Ing_Form(E);
            E.Word_Class = 5;
            E.Pending_Word = "to";
            return;
        }
        Withdraw(E);
    }
    // Rule 7.
    if (last_in(E, 4, " vien ")) {
        // "kovien" less 3 with "a" is "kova", a plural. Only when that fails is the verb tried,
        // "puhuvien" less 4 with "a" being "puhua", and then Plural_Flag is not set.
        if (Look(E, 3, "a")) {
            DO(E.flag(E.Output_Index) = 1);
            E.Plural_Flag = 1;
            return;
        }
        if (Look(E, 4, "a")) {
            if (E.Word_Class == 3) {
                Ing_Form(E);
                E.Word_Class = 5;
                DO(E.flag(E.Output_Index) = 1);
                return;
            }
            Withdraw(E);
        }
    }
    // Rule 8.
    if (last_in(E, 6, " mmaksi mm\xE4ksi mmiksi ")) {
        // The result is not needed here: the last call below also reports this hit. "isommaksi"
        // less 6 is "iso".
        Look(E, 6, "");
        Stem_Then(E, 6, 6, "");
        if (Stem_Then(E, 5, 6, "")) {
            E.Pending_Word = "to be more";
            return;
        }
    }
    // Rule 9.
    if (last_in(E, 5, " tomat t\xF6m\xE4t tomin tomia t\xF6mi\xE4 ") && Look_Series(E, {{5, "on"}, {5, "\xF6n"}})) return;
    // Rule 10.
    if (last_in(E, 3, " van v\xE4n ") && Look(E, 3, "a")) {
        E.Ing_Form_Flag = 1;
        return;
    }
    // Rule 11.
    if (last_in(E, 4, " paan p\xE4\xE4n ") && Look(E, 3, "i")) {
        E.Pending_Word = "to";
        return;
    }
    // Rule 12.
    if (last_in(E, 5, " toman t\xF6m\xE4n ") && Look_Series(E, {{5, "on"}, {5, "\xF6n"}})) {
        // The cut is that of rule 9 ("onnettoman" less 5 with "on" is "onneton"), but the form in
        // -n also sets the flag of its slot.
        DO(E.flag(E.Output_Index) = 1);
        return;
    }
    // Rule 13.
    if (last_in(E, 3, " mpi ") && Look(E, 3, "")) E.Pending_Word = "more";
}

}  // namespace kv
