// The conditional of a "jos" or "kunpa" clause in English: "would" goes out of the
// if-clause ("Jos olisin tiennyt": "if I had known"; "jos olisin sin\xE4": "if I
// were you"; "jos h\xE4n opiskelisi": "if he studied"), and the main clause
// keeps it ("I would have come").
#include <string>
#include <utility>
#include <vector>

#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

namespace {

// Adverbs that may stand between "would" and its verb ("would never go").
constexpr Literal_Words Mid_Adverbs = " never always also still really only ever just even ";
// Words after "would" that keep it: set phrases and what is no verb.
constexpr Literal_Words Kept_After_Would = " like rather prefer love ";

struct Place {
    long slot;
    size_t at;
};

bool Plain_Word(const Text& w) {
    if (w.empty()) return false;
    for (const char ch : w)
        if (ch < 'a' || ch > 'z') return false;
    return true;
}

}  // namespace

void Conditional_In_If_Clause(Engine& E, long closing) {
    bool jos = false;
    // (The tokens and slots compared in lower case in place.)
    for (long j = 1; j <= E.Source_Count && !jos; j += 2) {
        const Text& token = E.token(j);
        jos = Lower_Case_Is(token, "jos") || Lower_Case_Is(token, "kunpa") || Lower_Case_Is(token, "jos kunpa");
    }
    // (A phrase that holds "kunpa" leaves its first word as the token: "voi
    // kunpa", oh if only.)
    for (long k = 1; k < closing && !jos; k += 2) {
        const std::string_view slot = E.slot(k);
        jos = slot.size() >= 7 && Lower_Case_Is(slot.substr(slot.size() - 7), "if only");
    }
    if (!jos) return;
    for (long k = 1; k < closing; ++k) {
        // (A wish, "kunpa", is "if only": "Kunpa olisin kotona", if only I
        // were at home.)
        const Text lead = LCase(Trim(E.slot(k)));
        if (lead != "if" && !ends_with(lead, "if only")) continue;
        // The clause: the word slots after "if" up to a comma or the end.
        std::vector<std::vector<Text>> words;
        std::vector<long> slots;
        for (long q = k + 1; q < closing && InStr(E.slot(q), ",") == 0; ++q) {
            if (Trim(E.slot(q)).empty()) continue;
            slots.push_back(q);
            words.push_back(Split(Trim(E.slot(q)), " "));
        }
        std::vector<Place> places;
        for (size_t s = 0; s < words.size(); ++s)
            for (size_t i = 0; i < words[s].size(); ++i) places.push_back({static_cast<long>(s), i});
        const auto at = [&](size_t n) -> Text& { return words[static_cast<size_t>(places[n].slot)][places[n].at]; };
        bool changed = false;
        for (size_t n = 0; n + 1 < places.size(); ++n) {
            if (LCase(at(n)) != "would") continue;
            size_t v = n + 1;
            Text adverb;
            if (in_list(at(v), Mid_Adverbs) && v + 1 < places.size()) adverb = at(v++);
            // The negation before "would" ("they" "not" "would know") or
            // after it ("would not be").
            size_t first = n;
            if (n > 0 && at(n - 1) == "not") {
                first = n - 1;
                if (first > 0 && in_list(at(first - 1), " do does did ")) --first;
            }
            const bool negated = first < n || (at(v) == "not" && v + 1 < places.size());
            if (negated && first == n) ++v;
            const Text verb = at(v);
            if (!Plain_Word(verb) || in_list(verb, Kept_After_Would)) continue;
            // "would" and its verb in one slot, or the verb alone in the slot
            // after "would" ("would" + "rain"); never a slot left empty.
            const bool same = places[v].slot == places[n].slot;
            if (!same && !(words[static_cast<size_t>(places[v].slot)].size() == 1 && places[first].at > 0)) continue;
            const bool be_or_have = verb == "have" || verb == "be";
            const Text form = verb == "have" ? "had" : verb == "be" ? "were" : English_Past_Of(E, verb);
            Text phrase = !negated ? form : be_or_have ? form + " not" : "did not " + verb;
            if (!adverb.empty()) phrase = be_or_have || negated ? (negated ? adverb + " " + phrase : form + " " + adverb)
                                                                : adverb + " " + form;
            // No subject before a verb of the weather ("jos sataisi"): "it".
            if (first == 0 && in_list(verb, " rain snow ")) phrase = "it " + phrase;
            // The phrase in the verb's place, "would" and the words between gone.
            at(v) = phrase;
            // "Jos olisin h\xE4n": "if I were him".
            if (verb == "be" && v + 1 < places.size())
                for (const auto& pair : {std::pair<const char*, const char*>{"he", "him"}, {"she", "her"}, {"they", "them"},
                                         {"we", "us"}})
                    if (at(v + 1) == pair.first && v + 2 == places.size()) at(v + 1) = pair.second;
            for (size_t d = first; d < v; ++d) at(d).clear();
            changed = true;
            n = v;
        }
        if (!changed) continue;
        // "Jos aurinkoa ei olisi": "if there were no sun"; the noun before or
        // after "were not" with nothing else in the clause.
        std::vector<Text> all;
        for (const auto& ws : words)
            for (const Text& w : ws)
                for (const Text& part : Split(w, " "))
                    if (!part.empty()) all.push_back(part);
        if (all.size() >= 3 && all.size() <= 5) {
            const bool last = all[all.size() - 2] == "were" && all.back() == "not";
            const bool opening = all[0] == "were" && all[1] == "not";
            std::vector<Text> noun(all.begin() + (opening ? 2 : 0), all.end() - (last ? 2 : 0));
            bool plain = last != opening && !noun.empty();
            for (const Text& w : noun)
                if (!Plain_Word(w) || in_list(w, " it he she they we you i this that the a an ")) plain = false;
            if (plain) {
                Text out = "there were nx";
                for (const Text& w : noun) out += " " + w;
                E.slot(slots[0]) = (begins_with(E.slot(slots[0]), " ") ? " " : "") + out;
                for (size_t s = 1; s < slots.size(); ++s) E.slot(slots[s]).clear();
                for (long q = slots[0] + 1; q <= slots.back(); ++q)
                    if (Trim(E.slot(q)).empty()) E.slot(q).clear();
                continue;
            }
        }
        for (size_t s = 0; s < slots.size(); ++s) {
            Text out;
            for (const Text& w : words[s])
                if (!w.empty()) out += (out.empty() ? "" : " ") + w;
            E.slot(slots[s]) = (begins_with(E.slot(slots[s]), " ") ? " " : "") + out;
        }
        // "olla olemassa" in the past: "existed" ("jos teet\xE4 ei olisi
        // olemassa": "if tea did not exist").
        for (size_t s = 0; s + 1 < slots.size(); ++s) {
            if (Trim(E.slot(slots[s + 1])) != "existing") continue;
            Text& verb = E.slot(slots[s]);
            for (const auto& pair : {std::pair<const char*, const char*>{" were not", " did not|exist"},
                                     {" had not been", " had not|existed"}, {" had been", " had|existed"},
                                     {" were", "|existed"}}) {
                const Text ending = pair.first;
                const Text whole = " " + Trim(verb);
                if (!ends_with(whole, ending)) continue;
                const Text with = pair.second;
                const long bar = InStr(with, "|");
                const Text kept = Trim(Left(whole, Len(whole) - Len(ending)) + Left(with, bar - 1));
                if (kept.empty()) break;
                verb = (begins_with(verb, " ") ? " " : "") + kept;
                E.slot(slots[s + 1]) = Mid(with, bar + 1);
                break;
            }
        }
    }
}

}  // namespace kv
