// The view of the engine that the blocks of rule stage 1 take, and the blocks
// in the order the stage runs them. Each block holds consecutive rules of the
// one rule list and says whether a rule of it finished the word.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "finnish_english/shared/early_stage_tests.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

// The view of the engine that the blocks of stage 1 take: the current slot O
// and source word S, the word as written and the slot before it. What a block
// notes as it begins (its genitive flag GF, "after" = O > 2, a source index
// read before a call that moves it) stays a value of that block's own: its
// rules move O and S and write the flag before they read them.
struct Stage_1 {
    explicit Stage_1(Engine& e) : E(e) {}

    Engine& E;
    long& O = E.Output_Index;
    long& S = E.Source_Index;
    // The current word as the source writes it.
    const Text& word = E.Current_Word_As_Written;
    // The slot of the word before the current one, and its mark.
    Text& prev() { return E.slot(O - 2); }
    // The reads of the rules: a slot, token or flag, faulting where E.slot,
    // E.token and E.flag fault (outside the array), inlined where they are
    // read. A read changes nothing, so it leaves the element out of those
    // that the driver empties at the next sentence (an element that no
    // write reached is empty already).
    [[gnu::always_inline]] const Text& slot_at(long k) const { return at(E.Output_Slots, k); }
    [[gnu::always_inline]] const Text& token_at(long k) const { return at(E.Source_Tokens, k); }
    [[gnu::always_inline]] long flag_at(long k) const { return at(E.Genitive_Flags, k); }
    [[gnu::always_inline]] const Text& prev_at() const { return slot_at(O - 2); }
    // E.mark_at(q) and E.code_at(q) read in place for a comparison, with
    // their faults (a position below 1).
    std::string_view mark_in(long q) const { return Mid_View(E.Word_Marks, q, 2); }
    std::string_view code_in(long q) const { return Mid_View(E.Class_Codes, q, 2); }
    // A test whose first operand that can fault is slot O == w can hold:
    // the slot is outside the array (its read faults) or it is w.
    [[gnu::always_inline]] bool slot_may_be(std::string_view w) const {
        const std::vector<Text>& all = std::as_const(E.Output_Slots).Items();
        return static_cast<unsigned long>(O) >= all.size() || std::string_view(all[static_cast<std::size_t>(O)]) == w;
    }
    // A test of slot O against words that all begin with one of the
    // characters `firsts` can hold: the slot is outside the array (its read
    // faults, and the test holds), or it begins with one of them. A rule
    // whose test begins with such a comparison is passed over without it
    // when this is false.
    [[gnu::always_inline]] bool slot_may_open(std::string_view firsts) const {
        // (Through the array as a constant: the engine's Items() would take
        // every slot for reached.)
        const std::vector<Text>& all = std::as_const(E.Output_Slots).Items();
        if (static_cast<unsigned long>(O) >= all.size()) return true;
        const Text& w = all[static_cast<std::size_t>(O)];
        if (w.empty()) return false;
        for (const char c : firsts)
            if (c == w[0]) return true;
        return false;
    }
    std::string_view prev_mark() const { return stage::mark_or(E, O - 2); }
    // The position of the sentence's first "95" as rule 4 of the seventh
    // block takes it (0 for none); rule 37 uses it again as it was taken.
    long Auxiliary_Slot = 0;

    // The entry (clean-up and class re-mapping) and rules 1 to 42.
    Flow Rules_1_Entry_And_First_Rules();
    // Rules 43 to 85: perfect forms, noun merges and verbal nouns.
    Flow Rules_1_Perfects_And_Verbal_Nouns();
    // The third block: genitives, coordination, "when" clauses and names.
    Flow Rules_1_Genitives_Coordination_Names();
    // The fourth block: participles after genitives, clause patterns, "do"
    // questions, quantity nouns, coordination and comparatives.
    Flow Rules_1_Clause_Patterns_And_Coordination();
    // The fifth block: perfect participles, phrase fixes, -va participle
    // phrases and held question verbs.
    Flow Rules_1_Participles_And_Held_Verbs();
    // The sixth block: negation placed later, quantities, "when"/"while"
    // clauses, -minen case forms and the last touches of the word.
    Flow Rules_1_Negation_Quantities_Verbal_Nouns();
    // The seventh block: genitive merges, dates and modal perfects.
    Flow Rules_1_Genitive_Merges_Dates_Perfects();
    // The last block: numbers joined by "ja", auxiliaries, clock times,
    // modals, "while"/"when" with -ing forms and the last name-phrase join.
    Flow Rules_1_Numerals_Auxiliaries_Names();

  private:
    template <class Item>
    [[gnu::always_inline]] static const Item& at(const Arr<Item>& items, long k) {
        return items.Read(k);
    }

    // The rule groups that the blocks above run, in order.
    Flow Entry();
    Flow Everyday_Senses();
    // "-tAvAA" after "olla" or a quantity: "paljon luettavaa", a lot to read.
    Flow Thing_To_Do();
    // "Elokuvan loputtua": after the film ended.
    Flow After_Genitive_Participle();
    // "Voitteko te kirjoittaa?": the plain verb after the question verb's
    // pronoun ("can you write").
    Flow Plain_Verb_After_Pronoun();
    // "feel like" and the -ing form ("ei huvita l\xE4hte\xE4": feel like leaving).
    Flow Feel_Like_Ing();
    bool Feeling_Like_Of_Name();
    // "jotain" or "mit\xE4\xE4n" before an adjective alone: "something new".
    Flow Something_Of_Kind();
    // The elative after "puhumattakaan": "let alone his courage".
    void Let_Alone_Elative();
    // "Lapsilla on": the plural possessor with "have" (in everyday_senses.cpp).
    void Adessive_Plural_Possessor();
    Flow Verb_Government();
    Flow First_Rules();
    Flow Perfects_And_Merges();
    Flow Verbal_Nouns_And_Fixes();
    Flow Genitives_And_Coordination();
    Flow Names_And_Articles();
    Flow Participles_And_Numbers();
    Flow Clauses_Questions_And_Joins();
    Flow Perfect_Participles_And_Fixes();
    Flow Noun_Merges_And_Participle_Phrases();
    Flow Held_Verbs_And_Dates();
    Flow Negation_Perfects_Quantities();
    Flow Dates_Clauses_Verbal_Nouns();
    Flow Negated_Verbs_And_Last_Touches();
    Flow Genitive_Modifiers();
    Flow Numerals_Dates_Objects();
    Flow Phrases_Perfects_Still();
    Flow Numbers_Agreement_Progressives();
    Flow Perfects_Clock_Times_Modals();
    Flow Conjunctions_And_Names();
};

namespace stage_1 {
// first(x, n).
inline Text first(std::string_view x, long n) { return Left(x, n); }
// in_list_lower(w, L): for a literal list, the lower case of w turned away
// by the list's set (in_words) before the list is searched for it, and
// looked at for a blank in place.
inline bool in_words_lower(std::string_view w, const Literal_Words& L) {
    char lower[48];
    return stage::lower_in_place(w, lower) ? stage::in_words(std::string_view(lower, w.size()), L)
                                           : stage::in_words(LCase(w), L);
}
// "was" or "were", alone or after its pronoun ("i was", "we were not"),
// made "had": the Finnish past of "olla" before an active past participle
// is the pluperfect.
void Past_Be_As_Had(Text& q);
// The first words of the English verb phrases that the look-up gives in
// the past ("got married", "fell asleep"): a finite verb, never made an
// infinitive with "to".
constexpr Literal_Words Past_Phrase_Openings = " got went came fell became took gave made ";
// The lower case of w opens with one of the characters `firsts`: false for
// a w that no list whose words all open with one of them holds in lower case
// (in_words_lower of it is false).
inline bool opens_lower(std::string_view w, std::string_view firsts) {
    if (w.empty()) return false;
    char c[1] = {};
    stage::lower_in_place(w.substr(0, 1), c);
    for (const char f : firsts)
        if (f == c[0]) return true;
    return false;
}
template <class List>
    requires(!std::is_array_v<std::remove_reference_t<List>>)
inline bool in_words_lower(std::string_view w, const List& L) {
    return stage::in_list_lower(w, L);
}
}  // namespace stage_1

}  // namespace kv
