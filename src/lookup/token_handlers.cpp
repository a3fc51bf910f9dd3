// The special-token and multi-word handlers of the look-up stage.
#include "lookup/token_handlers.h"

#include "finnish_analysis/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"

namespace kv {

using namespace lookup;

namespace {

// No dictionary phrase is longer than six words.
constexpr long Longest_Phrase_Words = 6;

// A word as a phrase key writes it: lower case, an article as "#".
Text Phrase_Word(std::string_view token) {
    const Text w = LCase(token);
    return in_list(w, " a an the ") ? Text("#") : w;
}

// The longest phrase that begins with `first` and goes on with the source
// words after Source_Index while single blanks separate them. Every hit is
// given back; `words` is the number of words of the longest hit (0 when
// none), `cut` the cut it was found with, `key` its key and `last` the key of
// the last attempt.
struct Phrase_Hit {
    long words = 0;
    long cut = 0;
    Text key;
    Text last;
};

Phrase_Hit Longest_Phrase(Engine& E, const Text& first, bool plural_retry) {
    Phrase_Hit hit;
    Text key = first;
    hit.last = first;
    for (long n = 2; n <= Longest_Phrase_Words; ++n) {
        const long k = 2 * (n - 1);
        if (!has_word(E, k)) break;
        bool joined = false;
        DO(joined = tok(E, k - 1) == " " && !tok(E, k).empty());
        if (!joined) break;
        DO(key += " " + Phrase_Word(tok(E, k)));
        hit.last = key;
        E.Current_Word = key;
        long cut = 0;
        bool found = Look(E, 0);
        if (!found && plural_retry && ends_with(key, "s")) {
            cut = 1;
            found = Look(E, 1);
        }
        if (found) {
            hit.words = n;
            hit.cut = cut;
            hit.key = key;
            Undo(E);
        }
    }
    return hit;
}

// The longest hit found again, in its new slot, with Source_Index on its last
// word. False when it is not found again.
bool Take_Phrase(Engine& E, const Phrase_Hit& hit) {
    E.Current_Word = hit.key;
    if (!Look(E, hit.cut)) return false;
    E.Source_Index += 2 * (hit.words - 1);
    return true;
}

}  // namespace

void Look_Up_Longest_Phrase(Engine& E, long& flag) {
    flag = 0;
    Text first;
    DO(first = LCase(tok(E)));
    const Phrase_Hit hit = Longest_Phrase(E, first, english_source(E));
    if (hit.words > 0 && Take_Phrase(E, hit)) {
        if (hit.cut == 1) E.Plural_Flag = 1;
        flag = 1;
        return;
    }
    E.Current_Word = LCase(E.Current_Word_As_Written);
    if (!Look(E, 0) && finnish_source(E)) {
        DO(Analyse_Finnish_Word(E));
        // A word found by its analysis keeps a plain blank before it.
        if (WHEN(all(E.Found_Flag > 0, E.Output_Index > 1))) {
            DO(if (Len(out_before(E)) > 2) out_before(E) = " ");
        }
    }
    if (E.Found_Flag > 0) flag = 1;
}

void Look_Up_Base_Form_Phrase(Engine& E, long& flag) {
    flag = 0;
    E.Current_Word = E.Headword;
    Text kept;
    DO(kept = E.slot(E.Output_Index));
    const long kept_class = E.Word_Class;
    const Text kept_headword = E.Headword;
    E.Found_Flag = 0;
    if (E.Output_Index > 0) E.Output_Index -= 1;

    Phrase_Hit hit;
    if (!E.Headword.empty()) hit = Longest_Phrase(E, E.Headword, false);
    if (!(hit.words > 0 && Take_Phrase(E, hit))) {
        E.Output_Index += 1;
        DO(E.slot(E.Output_Index) = kept);
        E.Found_Flag = 1;
        E.Word_Class = kept_class;
        E.Headword = kept_headword;
    }
    E.Current_Word = hit.last;
    flag = 1;
}

void Look_Up_Phrase(Engine& E, long& flag) {
    flag = 0;
    const Text word = E.Current_Word;
    for (long n = 4; n >= 1; --n) {
        if (!has_word(E, 2 * n)) continue;
        Text key = word;
        bool joined = true;
        for (long k = 1; k <= n; ++k) {
            DO(if (tok(E, 2 * k - 1) != " " || tok(E, 2 * k).empty()) joined = false;
               key += " " + LCase(tok(E, 2 * k)));
        }
        if (!joined) continue;
        E.Current_Word = key;
        if (Look(E, 0)) {
            E.Source_Index += 2 * n;
            flag = 2;
            return;
        }
    }
    DO(E.Current_Word = LCase(tok(E)));
}

void Translate_Must_Participle(Engine& E, long& flag) {
    const Text w = E.Current_Word;
    if (!in_list(Right(w, 2), " va v\xE4 ")) return;
    // An earlier "is" or "are" becomes "must" before the participle's verb.
    const long p = find_code(E.Class_Codes, "95");
    if (p > 0) {
        if (WHEN(all(in_list(E.slot(p), " is are "), E.flag(E.Output_Index - 1) == 0, Len(w) > 8))) {
            if (Look_Only(E, 3, 2, "a") || Look_Only(E, 3, 7, "taa")) {
                DO(E.slot(p) = "must");
                DO(E.set_code_at(p, "88"));
                E.Word_Class = 8;
                flag = 1;
                return;
            }
        }
    }
    // After "... must" the participle is the verb.
    if (E.Output_Index > 1 && WHEN(ends_with(out_before(E), " must"))) {
        if (Look_Only(E, 3, 2, "a")) {
            flag = 1;
            return;
        }
    }
    // The last word of a sentence is looked up as it stands.
    bool last = true;
    DO(last = !has_word(E) || is_blank(tok(E, 2)));
    if (last && Look(E, 0)) flag = 1;
}

void Translate_Abessive(Engine& E, long& flag) {
    const Text w = E.Current_Word;
    if (in_list(Right(w, 4), " utta ytt\xE4 ")) return;
    if (Look(E, 0)) {
        flag = 1;
        return;
    }
    Text stem;
    DO(stem = Left(w, Len(w) - 3));
    bool plural = false;
    bool found = false;
    if (Len(stem) >= 2) {
        E.Current_Word = stem;
        found = Look(E, 0) || Look(E, 0, "a") || Look(E, 0, "i");
        if (!found && ends_with(stem, "g")) {
            E.Current_Word = Left(stem, Len(stem) - 1) + "k";
            found = Look(E, 0);
        }
        if (!found && ends_with(stem, "i") && Len(stem) >= 3) {
            E.Current_Word = stem;
            found = Look(E, 1) || Look(E, 1, "a");
            plural = found;
        }
        if (!found) {
            E.Current_Word = stem;
            DO(Analyse_Finnish_Word(E));
            found = E.Found_Flag > 0;
        }
    }
    E.Current_Word = w;
    if (found) {
        E.Pending_Word = "without";
        if (plural) E.Plural_Flag = 1;
        flag = 1;
        return;
    }
    flag = 0;
    E.Current_Word = LCase(E.Current_Word_As_Written);
}

void Translate_Acronym(Engine& E) {}

void Translate_Special_Words(Engine& E, long& flag) {}

void Translate_Special_Words_2(Engine& E, long& flag) {
    const Text w = E.Current_Word;
    if (all(w == "valtaa", E.Previous_Word_Class == 5)) {
        New_Slot(E, "power", 2);
        return;
    }
    if (all(w == "kartan", E.Previous_Word_Class == 3)) {
        New_Slot(E, "map", 1);
        Mark_Genitive(E);
        return;
    }
    // "lähteä kaduille" and "lähtivät kaduille" with one word between: the
    // word between is moved over "kaduille" and translated next.
    if (any(w == "l\xE4hte\xE4", w == "l\xE4htiv\xE4t") && has_word(E, 4)) {
        if (WHEN(LCase(tok(E, 4)) == "kaduille")) {
            if (w == "l\xE4htiv\xE4t") New_Slot(E, "took to the streets", 8);
            else New_Slot(E, "take to the streets", 3);
            DO(tok(E, 4) = tok(E, 2));
            E.Source_Index += 2;
            return;
        }
    }
    if (WHEN(tok(E) == "Ali")) {
        New_Slot(E, "Ali", 2);
        return;
    }
    if (all(ends_in_digit(w), E.Found_Flag == 0)) DO(New_Slot(E, tok(E), 5));
}

void Translate_Number_Compound(Engine& E) {
    if (all(E.Number_Compound_Sentence == E.Sentence_Index, E.Number_Compound_Token == E.Source_Index,
            E.Number_Compound_Word == E.Current_Word))
        return;
    E.Number_Compound_Sentence = E.Sentence_Index;
    E.Number_Compound_Token = E.Source_Index;
    E.Number_Compound_Word = E.Current_Word;
    E.Pending_Word.clear();
}

void Translate_Clock_Time(Engine& E) {}

}  // namespace kv
