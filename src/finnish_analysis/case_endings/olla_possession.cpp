// The olla constructions' last rules: possession after a found adessive word
// ("on", "olisi", "ei ole", "voi olla", "ei ... ollut"), and "by" for payment
// and mail nouns.
//
// The following words are read through word_at ("" past the sentence's end),
// so the look-ahead of up to eight places never takes a token of an earlier
// sentence, never reads beyond the arrays and never empties a token outside
// the sentence.
#include "finnish_analysis/case_endings/case_endings.h"

#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

// Number choice: the noun made plural for a plural, the flag kept.
Text Number_Choice(Engine& E, const char* singular, const char* plural) {
    if (E.Plural_Flag > 0) {
        DO(Make_English_Plural(E));
        return plural;
    }
    return singular;
}

void Append(Engine& E, const Text& phrase) { DO(slot(E) += phrase); }

// G3 to G16: the tokens at +2, +4, +6, +8 ("*": any token; nullptr: not
// tested), the phrases, the step and the token emptied after the append.
struct Possession {
    int n;
    std::array<const char*, 4> tokens;
    const char* plural;
    const char* singular;
    long step;
    long emptied = 0;
    bool capital = true;
    bool clear_plural = false;
};
constexpr const char* Empty = "";
const Possession Possessions[] = {
    {3, {"ei", "en\xE4\xE4", nullptr, nullptr}, " have no longer", " has no longer", 4},
    {4, {"en\xE4\xE4", "ei", "ollut", nullptr}, " have no longer been", " has no longer been", 6},
    {5, {"olisi", "ollut", nullptr, nullptr}, " would have had", " would have had", 4},
    {6, {"olisi", nullptr, nullptr, nullptr}, " would have", " would have", 2},
    {7, {"ei ole", nullptr, nullptr, nullptr}, " do not have", " does not have", 2},
    {8, {"voi", "olla", nullptr, nullptr}, " can have", " can have", 4},
    {9, {"ei oli", nullptr, nullptr, nullptr}, " did not have", " did not have", 2},
    {10, {Empty, "ei ole", nullptr, nullptr}, " haven't", " hasn't", 4},
    {11, {"ei", "ole", "ollut", nullptr}, " haven't had", " hasn't had", 6},
    {12, {"ei", "ollut", nullptr, nullptr}, " haven't had", " hasn't had", 4},
    {13, {"ei", nullptr, "ollut", nullptr}, " haven't had", " hasn't had", 2, 6},
    {14, {"ei", nullptr, nullptr, "ollut"}, " haven't had", " hasn't had", 2, 8},
    {15, {"on ollut", nullptr, nullptr, nullptr}, " has been", " has been", 2, 0, false, true},
    {16, {"ei", "oli", nullptr, nullptr}, " hadn't", " hadn't", 4},
};

bool Tokens_Hold(const Engine& E, const Possession& p) {
    for (long k = 0; k < 4; ++k) {
        const char* t = p.tokens[static_cast<size_t>(k)];
        if (t && word_at(E, 2 * (k + 1)) != t) return false;
    }
    return true;
}

// G2: the present "on".
void Present(Engine& E) {
    // 1.
    if (capitalised(E.token(E.Source_Index))) {
        Capital_Transfer(E);
        // A capital inside the sentence is a name's; the sentence's first
        // word keeps its number ("Lapsilla on": "the children have").
        if (E.Source_Index != 1) E.Plural_Flag = 0;
    }
    // 2, 3.
    Append(E, Number_Choice(E, " has", " have"));
    E.Source_Index += 2;
    // 4: merged with a preceding "by"/"on" attribute ("on this" and "man
    // has" become "this man has").
    const Text attribute = E.Output_Index > 2 ? LCase(Left(slot_before(E, 2), 3)) : Text();
    if (attribute == "by " || attribute == "on ") {
        DO({
            Text& before = E.slot(E.Output_Index - 2);
            before = Mid(before, 4) + E.slot(E.Output_Index - 1) + slot(E);
            E.Output_Index -= 2;
            if (Len(E.Class_Codes) >= 2) E.Class_Codes = Left(E.Class_Codes, Len(E.Class_Codes) - 2);
        });
    }
    // 5.
    if (word_at(E, 2) == "otsaa") {
        Append(E, " the nerve");
        E.Source_Index += 2;
    }
    // 6.
    if (E.Output_Index > 2 && E.Previous_Word_Class == 5 && Left(slot_before(E, 2), 3) == "on ")
        DO(E.slot(E.Output_Index - 2) = Mid(E.slot(E.Output_Index - 2), 4));
    // 7.
    Finish(E, 8, 0);
}

}  // namespace

void Olla_Possession_Rules(Engine& E) {
    // G1: after "onko".
    if (E.Output_Index > 2 && LCase(word_at(E, -2)) == "onko" && LCase(slot_before(E, 2)) == "is") {
        E.Pending_Word.clear();
        DO(E.slot(E.Output_Index - 2) = "has the");
        return;
    }
    // G2.
    if (word_at(E, 2) == "on") {
        Present(E);
        return;
    }
    // G3 to G16.
    for (const Possession& p : Possessions) {
        if (!Tokens_Hold(E, p)) continue;
        if (p.capital) Capital_Transfer(E);
        Text phrase = p.singular;
        if (E.Plural_Flag > 0) {
            DO(Make_English_Plural(E));
            phrase = p.plural;
            if (p.clear_plural) E.Plural_Flag = 0;
        }
        Append(E, phrase);
        if (p.emptied) DO(E.token(E.Source_Index + p.emptied).clear());
        Finish(E, 9, p.step);
        return;
    }
    // G17.
    if (in_list(E.Output_Slots.Get_Or(E.Output_Index, ""), " email e-mail card bill invoice ")) E.Pending_Word = "by";
}

}  // namespace kv::analysis
