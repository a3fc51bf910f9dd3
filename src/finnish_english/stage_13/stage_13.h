// Rule stage 13 of the Finnish-to-English chain: its blocks, in the order the
// stage runs them, and the finishing steps that several of its rules share.
// The stage runs strict: its rules read and write plainly, and the first
// fault ends the rule list (see Finnish_English_Rules_13).
#pragma once

#include "english_forms/english_forms.h"
#include "finnish_english/shared/rule_stage.h"

namespace kv {

namespace stage_13 {

// The stage's view of the engine: the notation of the rule stages and the
// pending word, with its blocks, in the order the stage runs them, and the
// finishing steps that several of its rules share.
struct Stage_13 : Rule_Stage {
    using Rule_Stage::Rule_Stage;

    Text& pending = E.Pending_Word;

    // Rules 1 to 17: comparatives, held verbs, default codes and possession.
    Flow Opening_Rules();
    // Rules 18 to 31: merges for coordination, genitive chains, numbers and hyphens.
    Flow Coordination_Genitive_Number_Merges();
    // Rules 32 to 46: verbs, titles and questions.
    Flow Verbs_Titles_Questions();
    // Rules 47 to 66: after a noun, -ing and perfect forms, numerals and genitive phrases.
    Flow After_Noun_Rules();
    // Rules 67 to 85: possessives, names, word choices, held verbs and -minen forms.
    Flow Possessives_Names_Word_Choices();
    // Rules 86 to 100: perfect forms, capitalised words, titles and possessive joins.
    Flow Perfects_Capitals_Titles();
    // Rules 101 to 115: whole-sentence patterns, postpositions, commas and dates.
    Flow Sentence_Patterns_Postpositions_Dates();
    // Rules 116 to 134: word senses, negated perfects and modifier joins.
    Flow Word_Senses_Negated_Perfects();
    // Rules 135 to 146: verb finishing, auxiliary repairs and early reorders.
    Flow Verb_Finishing_Auxiliary_Repairs();
    // Rules 147 to 164: word fixes, quantities and the first word.
    Flow Word_Fixes_Quantities_First_Word();
    // Rules 165 to 184: sentence-final function words, noun merges and finishing by class.
    Flow Final_Function_Words_Noun_Merges_By_Class();
    // Rules 185 to 197: without-phrases, held words and early merges.
    Flow Without_Phrases_Held_Words_Early_Merges();
    // Rules 198 to 211: negation, coordination and genitive merges.
    Flow Negation_Coordination_Genitive_Merges();
    // Rules 212 to 224: passives, merges and coordination.
    Flow Passives_Merges_Coordination();
    // Rules 225 to 246: infinitives, negated futures, genitives and agreement.
    Flow Infinitives_Negated_Futures_Agreement();
    // Rules 247 to 262: auxiliary fixes and noun finishing.
    Flow Auxiliary_Fixes_Noun_Finishing();
    // Rules 263 to 279: merges, passives, questions and numbers.
    Flow Merges_Passives_Questions_Numbers();
    // Rules 280 to 291: participle phrases, perfect forms and code repairs.
    Flow Participle_Phrases_Perfects_Code_Repairs();
    // Rules 292 to 304: hyphen joins and late code repairs, the last rules
    // before the chain end.
    Flow Closing_Rules();

    // The four or six characters of Word_Marks from q (a fault below position 1).
    Text marks(long q, long n) const { return Mid(E.Word_Marks, q, n); }
    // The last n codes cut off Class_Codes (a fault when it holds fewer;
    // the notation's cut() takes one and never faults).
    void strict_cut(long n) { C = Left(C, Len(C) - 2 * n); }
    // The current word merged back n slots: P lowered by n (a fault, with
    // nothing done, when that would leave the sentence), then the slot there
    // becomes `text`.
    void lower_into(long n, const Text& text) {
        lower(n);
        S(P) = text;
    }
    // The verb after "to": "to " before the slot, code "03".
    Flow verb_after_to() {
        S(P) = "to " + S(P);
        return finish("03");
    }
    // A participle: code "03", mark "pp".
    Flow participle() {
        code("03");
        set_M(P, "pp");
        return Flow::Finished;
    }
    // A preposition placed: the code, mark "pr".
    Flow preposition_placed(std::string_view c) {
        code(c);
        set_M(P, "pr");
        return Flow::Finished;
    }
    // A question with "have": "do"/"does" in the previous slot, the prefix
    // ("on " or "with ") taken out of the current slot, which takes " have".
    Flow question_with_have(std::string_view prefix);
};

using namespace stage;
}  // namespace stage_13

using stage_13::Stage_13;

}  // namespace kv
