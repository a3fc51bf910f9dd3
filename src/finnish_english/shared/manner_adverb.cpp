// A manner adverb that Finnish sets between the verb and its object goes
// after the object, where English has it.
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// The words after which an English "well" or "-ly" word is no manner
// adverb of the verb before it ("is well", "very quickly", "not really").
constexpr Literal_Words Not_Before_Manner =
    " is am are was were be been being very so too not really quite rather pretty how as ";
// The words that open no object: a preposition, a conjunction or an adverb
// of degree after the adverb ("well in school", "quickly and quietly").
constexpr Literal_Words Not_An_Object =
    " in on at to from with for about into onto of than as and or but if when because that enough too "
    "again now then today yesterday tomorrow here there home ";
// The Finnish words that join clauses: the sentence must be one clause.
constexpr Literal_Words Clause_Joiners =
    " ja ett\xE4 kun jos mutta koska tai vai joka jotka kunnes vaikka kuin sek\xE4 eli , ; : ";

bool Finnish_Manner_Adverb(std::string_view token) {
    const size_t n = token.size();
    if (n == 5 && stage::in_list_lower(token, " hyvin ")) return true;
    return n >= 6 && (token.substr(n - 3) == "sti" || token.substr(n - 3) == "STI");
}

bool English_Manner_Adverb(const Text& word) {
    // How a thing is done; not what the speaker thinks of it ("possibly",
    // "absolutely", "morally").
    static constexpr Literal_Words Manner =
        " well badly fluently quickly slowly carefully beautifully loudly quietly easily perfectly nicely politely "
        "properly correctly clearly fast hard ";
    return in_list(LCase(word), Manner);
}

// A Finnish word in a local case or the essive or translative, which no
// object takes ("k\xE4sivarsilla", "kotiin").
bool Local_Case_Word(std::string_view token) {
    static constexpr std::string_view Endings[] = {"ssa", "ss\xE4", "sta", "st\xE4", "lla", "ll\xE4", "lta",
                                                   "lt\xE4", "lle", "ksi", "na",  "n\xE4",  "iin", "aan",
                                                   "\xE4\xE4n", "een", "oon", "uun", "yyn", "\xF6\xF6n"};
    for (std::string_view e : Endings)
        if (token.size() > e.size() + 2 && token.substr(token.size() - e.size()) == e) return true;
    return false;
}

}  // namespace

void Manner_Adverb_After_Object(Engine& E, long closing) {
    // (A sentence with no Finnish manner adverb is told first.)
    const long n = E.Source_Count;
    long adverb_token = 0;
    for (long k = 1; k <= n; ++k) {
        const std::string_view token = Trim_View(E.token(k));
        if (token.empty() || !Finnish_Manner_Adverb(token)) continue;
        if (adverb_token > 0) return;
        adverb_token = k;
    }
    if (adverb_token == 0) return;
    for (long k = 1; k <= n; ++k)
        if (stage::in_list_lower(Trim_View(E.token(k)), Clause_Joiners)) return;
    // It stands after the verb, and one or two words of the object follow
    // it to the end ("Puhun huonosti ranskaa.", "Tom soittaa hyvin pianoa.").
    if (adverb_token < 3 || adverb_token + 2 > n) return;
    long after = 0;
    for (long k = adverb_token + 1; k <= n; ++k) {
        const std::string_view token = Trim_View(E.token(k));
        if (token.empty()) continue;
        if (in_list(Text(token), " . ! ? ")) break;
        if (Local_Case_Word(token)) return;
        ++after;
    }
    if (after < 1 || after > 2) return;
    // The English words of the clause, the adverb once among them.
    std::vector<Text> words;
    long found = -1;
    long slot_of_adverb = 0;
    for (long k = 1; k < closing; ++k)
        for (const Text& word : shared::Words_Of(E.slot(k))) {
            if (English_Manner_Adverb(word)) {
                if (found >= 0) return;
                found = static_cast<long>(words.size());
                slot_of_adverb = k;
            }
            words.push_back(word);
        }
    const long count = static_cast<long>(words.size());
    if (found < 2 || found + 1 >= count || slot_of_adverb % 2 == 0) return;
    if (in_list(LCase(words[found - 1]), Not_Before_Manner) || in_list(LCase(words[found + 1]), Not_An_Object)) return;
    if (English_Manner_Adverb(words[found + 1])) return;
    Word_To_Clause_End(E, slot_of_adverb, words[found], closing);
}

void Word_To_Clause_End(Engine& E, long slot, const Text& word, long closing) {
    // Out of its slot, with one blank ...
    Text rest;
    for (const Text& w : shared::Words_Of(E.slot(slot)))
        if (w != word) rest += (rest.empty() ? "" : " ") + w;
    E.slot(slot) = rest;
    if (rest.empty() && slot + 1 < closing && E.slot(slot + 1) == " ") E.slot(slot + 1).clear();
    // ... and after the clause's last word.
    long last = closing - 1;
    while (last > 0 && Trim(E.slot(last)).empty()) --last;
    if (last < 1) return;
    E.slot(last) = E.slot(last) + " " + word;
}

}  // namespace kv
