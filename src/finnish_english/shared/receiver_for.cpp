// The allative of the one a thing is for: "for", where the case's "to" is
// the receiver's ("Ostin lahjan \xE4idilleni": "I bought a gift for my
// mother", "T\xE4m\xE4 paketti on sinulle": "This parcel is for you", "Kahvi on
// hyv\xE4ksi terveydelle": "Coffee is good for the health").
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv {

using namespace shared;

namespace {

// English verbs of making, getting or doing a thing for someone, in the
// forms the rules write. (Not "make" or "do" of "tehd\xE4", which is also
// what one does to someone: "Mit\xE4 teit h\xE4nelle?")
constexpr Literal_Words Verbs_Done_For =
    " buy bought buys cook cooked cooks bake baked bakes open opened opens build built "
    "builds prepare prepared prepares ordered fetch fetched find found finds choose chose picked knit knitted "
    "painted drew reserve reserved booked keep kept keeps ";

// Adjectives of a judgement that holds for someone ("hyv\xE4 sinulle": good
// for you, "liian iso minulle": too big for me); those of a feeling or a
// way of acting towards someone ("kiitollinen", "mukava", "vihainen") keep
// "to" and are not here.
constexpr Literal_Words Adjectives_Of_Judgement =
    " good bad easy difficult hard important enough necessary possible impossible dangerous useful harmful "
    "healthy typical suitable big small large tight long short expensive cheap ready ideal perfect "
    "best worst better worse ";

constexpr Literal_Words Forms_Of_Be = " is was are were am be been ";

Text Last_Word_Of(const Text& slot) {
    const Text t = LCase(Trim(slot));
    const size_t b = t.rfind(' ');
    return b == Text::npos ? t : t.substr(b + 1);
}

}  // namespace

void Receiver_For(Engine& E, long closing) {
    // (First, in place: a Finnish word of the sentence in the allative.)
    bool allative = false;
    for (long j = 1; j <= E.Source_Count && !allative; j += 2) {
        const std::string_view t = E.token(j);
        // (With a possessive suffix after it: "\xE4idilleni", "is\xE4lleen".)
        for (const size_t cut : {3, 5, 6, 7})
            if (t.size() > cut + 1 && Lower_Case_Is(t.substr(t.size() - cut, 3), "lle")) allative = true;
    }
    if (!allative || closing < 4) return;
    for (long k = 3; k < closing; k += 2) {
        if (E.mark_at(k) != "pr" || E.slot(k - 1) != " ") continue;
        const Text slot = E.slot(k);
        // "to X", or a thing and "to X" in one slot ("flowers to Mari").
        long to = begins_with(slot, "to ") ? 1 : 0;
        if (to == 0) {
            to = InStr(slot, " to ");
            if (to == 0 || contains(Left(slot, to - 1), " ")) continue;
            ++to;
        }
        // What stands before: a verb of doing for, with its object between
        // or not; an adjective of judgement; or "be" with no other verb in
        // the clause.
        const Text before = Last_Word_Of(E.slot(k - 2));
        const Text two_before = k > 4 ? Last_Word_Of(E.slot(k - 4)) : Text();
        // (The verb's slot is coded as a verb, or as the subject and the
        // verb: "i bought".)
        bool for_whom = (in_list(before, Verbs_Done_For) && in_list(E.code_at(k - 2), " 03 88 ")) ||
                        (to == 1 && in_list(two_before, Verbs_Done_For) && in_list(E.code_at(k - 4), " 03 88 ") &&
                         E.code_at(k - 2) != "03") ||
                        in_list(before, Adjectives_Of_Judgement);
        if (!for_whom && to == 1) {
            bool be = false, verb = false;
            for (long q = 1; q < k; q += 2) {
                const Text w = Last_Word_Of(E.slot(q));
                if (in_list(w, Forms_Of_Be) || in_list(stage::head_word(LCase(Trim(E.slot(q)))), Forms_Of_Be)) be = true;
                else if (E.code_at(q) == "03") verb = true;
            }
            // Right after "be", or after the subject or a noun predicate; not
            // after an adjective of a feeling or a way of acting ("kiitollinen
            // sinulle": grateful to you, "mukava minulle": nice to me).
            // The allative closes the clause: before an adjective or a noun
            // the person is the one it seems so to ("ovat minulle t\xE4rkeit\xE4":
            // are important to me).
            const bool after_noun = in_list(E.code_at(k - 2), " 01 29 ") || in_list(before, " this that it these those ");
            const bool closes = k + 1 >= closing || in_list(Trim(E.slot(k + 1)), " . ! ? ; ");
            const bool passive = ends_with(before, "ed") || in_list(before, " done made given taken seen shown told known ");
            for_whom = be && !verb && closes && !passive && (in_list(before, Forms_Of_Be) || after_noun) &&
                       !ends_with(before, "ful");
        }
        if (!for_whom) continue;
        E.slot(k) = Left(slot, to - 1) + "for " + Mid(slot, to + 3);
        // The one a thing is made or got for, right after the verb with the
        // thing after it, is the English indirect object: no "for" ("Ostin
        // h\xE4nelle uuden auton": "I bought him a new car", "Leivoin
        // \xE4idilleni kakun": "I baked my mother a cake"). A pronoun, a name
        // or a possessive and its noun.
        Text whom = Mid(slot, to + 3);
        std::vector<Text> words = Split(whom, " ");
        // (A possessive suffix's pronoun may stand before the rules' "the":
        // "my the mother".)
        if (words.size() == 3 && words[1] == "the" && in_list(words[0], " my your his her our their ")) {
            words.erase(words.begin() + 1);
            whom = words[0] + " " + words[1];
        }
        const bool person =
            (words.size() == 1 && (in_list(words[0], " me you him her us them ") || capitalised(words[0]))) ||
            (words.size() == 2 && in_list(words[0], " my your his her our their ") && Phrase_Word_In_Lower_Case(words[1], false));
        if (to == 1 && person && in_list(before, Verbs_Done_For) && in_list(E.code_at(k - 2), " 03 88 ") && k + 2 < closing &&
            E.slot(k + 1) == " " && E.code_at(k + 2) == "01" && E.mark_at(k + 2) != "pr")
            E.slot(k) = whom;
    }
}

}  // namespace kv
