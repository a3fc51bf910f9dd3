// Where a thing is put, left or thrown: the illative or allative after a verb
// of putting and its object gives "in" or "on", not the case's own "to"
// ("Laita avaimet laatikkoon": "Put the keys in the box", "Pane lautanen
// p\xF6yd\xE4lle": "Put the plate on the table", "Heitin pallon veteen": "I threw
// the ball into the water"). Runs on a finished sentence, its slots and tokens
// standing one for one.
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv {

using namespace shared;

namespace {

// The English verbs of putting and leaving, and those of throwing and
// pouring (which go "into").
constexpr Literal_Words Putting_Verbs =
    " put puts putting placed place places placing set sets setting laid lay lays laying left leave leaves leaving "
    "hid hide hides hiding hidden ";
constexpr Literal_Words Throwing_Verbs =
    " threw throw throws throwing thrown poured pour pours pouring dropped drop drops dropping ";
// Places put in with no article.
constexpr Literal_Words Bare_Places = " prison jail bed school hospital church ";

// The illative of a noun by its ending ("laatikkoon", "veteen", "taskuun",
// "huoneeseen", "maihin").
bool Illative(const Text& w) {
    const long n = Len(w);
    if (n < 4 || w[n - 1] != 'n') return false;
    if (ends_with(w, "seen") || ends_with(w, "siin")) return true;
    const char v = w[n - 2];
    if (!in_list(Text(1, v), " a e i o u y \xE4 \xF6 ")) return false;
    return w[n - 3] == v || w[n - 3] == 'h';
}

}  // namespace

void Place_Of_Putting(Engine& E, long closing) {
    for (long k = 5; k < closing && k <= E.Source_Count; k += 2) {
        // (A slot that opens with "to " is the only one looked at.)
        const std::string_view slot = E.slot(k);
        if (slot.size() < 5 || slot.substr(0, 3) != "to ") continue;
        if (E.slot(k - 1) != " " || E.token(k - 1) != " ") continue;
        const Text finnish = LCase(E.token(k));
        const bool allative = ends_with(finnish, "lle");
        if (!allative && !Illative(finnish)) continue;
        // (No infinitive in -maan, "j\xE4tti veden valumaan" left the water
        // running, and no person of the allative, "j\xE4t\xE4n sen sinulle".)
        if (ends_in_list(finnish, 4, " maan m\xE4\xE4n ") ||
            in_list(finnish, " minulle sinulle h\xE4nelle meille teille heille ") ||
            // (Nor a pronoun's illative: "Laita se tohon", put it there.)
            in_list(finnish, " t\xE4h\xE4n tuohon tohon siihen n\xE4ihin noihin niihin johon mihin "))
            continue;
        if (capitalised(E.token(k))) continue;
        // The verb: the slot before the object's, the object one word or two
        // in a slot of its own.
        if (E.slot(k - 3) != " ") continue;
        const Text object = LCase(Trim(E.slot(k - 2)));
        if (object.empty()) continue;
        const Text verb = LCase(Trim(E.slot(k - 4)));
        const long blank = InStrRev(verb, " ");
        const Text last = blank > 0 ? Mid(verb, blank + 1) : verb;
        const bool throwing = in_list(last, Throwing_Verbs);
        if (!throwing && !in_list(last, Putting_Verbs)) continue;
        // (A person left somewhere stays there: "j\xE4tti minut kotiin", left me
        // at home; what is left to someone, the allative, goes to them.)
        const bool leaving = in_list(last, " left leave leaves leaving ");
        if (leaving && (allative || in_list(object, " me you him her us them "))) continue;
        std::vector<Text> words = Split(Trim(Text(slot)), " ");
        if (words.size() < 2 || words.size() > 3) continue;
        words.erase(words.begin());
        const Text& noun = words.back();
        for (const char c : noun)
            if (c < 'a' || c > 'z') words.clear();
        if (words.empty()) continue;
        // A place that English names with an adverb: no preposition ("left
        // his guitar upstairs").
        if (words.size() == 1 && in_list(noun, " upstairs downstairs home abroad outside inside ")) {
            E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + noun;
            continue;
        }
        // The place's article: "the" for a countable singular or a plural of
        // its own, none for a bare place ("in prison").
        if (!in_list(words[0], " the a an my your his her its our their this that these those ") && !in_list(noun, Bare_Places) &&
            (Countable_Singular_Noun(noun) || (ends_with(noun, "s") && Countable_Singular_Noun(Left(noun, Len(noun) - 1)))))
            words.insert(words.begin(), "the");
        if (words.size() == 2 && words[0] == "the" && in_list(noun, Bare_Places)) words.erase(words.begin());
        const Text preposition = allative ? (throwing ? "onto" : "on") : throwing ? "into" : "in";
        E.slot(k) = (begins_with(E.slot(k), " ") ? " " : "") + preposition + " " + Join(words, " ");
    }
}

}  // namespace kv
