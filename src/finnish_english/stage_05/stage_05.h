// Rule stage 5 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them. Each block holds consecutive rules of the one rule list
// and says whether a rule of it finished the word.
#pragma once

#include "finnish_english/shared/rule_stage.h"
#include "finnish_english/stage_04/quick_tests.h"

namespace kv::stage_5 {

// The stage's view: its notation (Rule_Stage) with the names its rules share,
// and its blocks.
struct Stage_5 : Rule_Stage {
    using Rule_Stage::Rule_Stage;

    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;
    const Text& source = E.Current_Source_Token;

    // "is " or "are " for the subject's number ("are " when the test faults).
    Text is_or_are() { return WHEN(E.Previous_Plural_Flag > 0) ? Text("are ") : Text("is "); }
    // The current word dropped (its sense stands in the slot before). The
    // first word of a sentence stays, emptied and coded as absorbed.
    Flow drop() {
        if (back(2)) return finish();
        S(P) = "";
        return finish("88");
    }

    // Rules 1 to 38: pending prepositions, merges after "and" and numbers,
    // auxiliaries, name phrases and the first clause restructuring.
    Flow First_Rules();
    // Rules 39 to 78: joins into the slots before the word, verb-phrase fixes,
    // the pending preposition placed, -minen verbal nouns.
    Flow Joins_Verb_Phrases_Pending_Words();
    // Rules 79 to 140: numbers and years, participles, genitives with 's, fixed
    // phrases, base-form verbs and the final code of many words.
    Flow Numbers_Participles_Verb_Codes();
    // Rules 141 to 192: negation, "be" and "have" auxiliaries and the perfect,
    // -lainen words, name phrases and single-word senses.
    Flow Negation_Auxiliaries_Word_Senses();
    // Rules 193 to 245: agreement, genitive chains, coordination after a hyphen,
    // articles, held question verbs and the first word of a sentence.
    Flow Agreement_Genitives_Questions();
    // Rules 246 to 299: possessive and subject pronouns, joins under one
    // preposition, "had been", "to " and "would " before verbs, articles.
    Flow Pronouns_Possessives_Verb_Phrases();
    // Rules 300 to 350: possessives and genitive joins, held question verbs,
    // "to be" phrases and the last single-word senses.
    Flow Possessives_Questions_Last_Rules();
};

using namespace stage;

// The adessive endings, as a list for in_list.
constexpr Literal_Words Lla = " lla ll\xE4 ";

// No negation verb among the codes (searched at code positions only).
inline bool no_negation(const Stage_5& R) { return !R.C_has("78"); }

// set_C(q, c) and set_M(q, m) as the rules write them, alone in a DO: a
// place outside the codes or the marks, where the write would fault and DO
// would pass over it, is passed over without the fault (a fault costs
// thousands of instructions, and the first words of a sentence meet many).
inline void code_in_range(Stage_5& R, long q, std::string_view c) {
    if (q >= 1 && q <= Len(R.C)) R.set_C(q, c);
}
inline void mark_in_range(Stage_5& R, long q, std::string_view m) {
    if (q >= 1 && q <= Len(R.E.Word_Marks)) R.set_M(q, m);
}

// Slot P merged into slot P-2 with j between them; P back to it. (A fault
// in the reads leaves the joined text empty, as the rules wrote it.)
inline bool merge(Stage_5& R, std::string_view j) {
    Text joined;
    DO(joined = R.S(R.P - 2) + Text(j) + R.S(R.P));
    return R.move_to(2, joined);
}

// Slot P-2 := what `text` gives (empty when it faults); P back to it.
template <class Text_Of>
bool into_previous(Stage_5& R, const Text_Of& text) {
    Text joined;
    DO(joined = text());
    return R.move_to(2, joined);
}
}  // namespace kv::stage_5
