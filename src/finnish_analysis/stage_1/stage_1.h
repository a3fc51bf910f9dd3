// The first stage of the Finnish analyser: the working values of one call and
// the blocks of its rule list, in the order in which it runs them.
#pragma once

#include "finnish_analysis/analyser/analyser_rules.h"

namespace kv::analysis {

// The working values of one call of stage 1.
struct Stage1_Call {
    Text Saved_Word;
    long Negation_Position = 0;
};

// Stage 1: rows 1 and 2 of the first block run in the entry (step 7).
Flow Stage1_Passive_Rows(Engine& E, Stage1_Call& S);
Flow Stage1_Person_Forms(Engine& E, Stage1_Call& S);             // person forms
// Two of its rules, which the question rules read too: the present third
// person in -ee, and a past person form with its pronoun.
Flow Present_Third_Person_In_Ee(Engine& E);
Flow Past_Person_Form(Engine& E);
// The superlative in -in of an adjective (a rule of our own, after the
// person forms).
Flow Superlative_In_In(Engine& E);
// A case form of that superlative ("kauneimpia", "t\xE4rkeimm\xE4t"; ours too).
Flow Superlative_In_Case(Engine& E);
// Rule of our own: the superlative in a local case, the essive or the
// illative, with the case's preposition ("suurimmassa" in the biggest).
Flow Superlative_In_Local_Case(Engine& E);
// Rule of our own: the comparative of an adjective in a vowel that no
// headword holds ("eloisampi" livelier).
Flow Comparative_Of_Adjective(Engine& E);
// A noun in -e with a doubled stem vowel and -ni or -si ("koneeni"; ours).
Flow Possessive_Of_Long_E_Noun(Engine& E);
// A noun in -mA with -ni or -si where no agent participle stands ("el\xE4m\xE4ni."; ours).
Flow Possessive_Of_Ma_Noun(Engine& E);
// A noun used in the plural only with a possessive suffix ("kasvonsa"; ours).
Flow Possessive_Of_Plural_Noun(Engine& E);
// A verbal noun in -minen with a possessive suffix ("l\xE4htemisesi"; ours).
Flow Possessive_Of_Verbal_Noun(Engine& E);
Flow Stage1_Passives_Streets_Participles(Engine& E, Stage1_Call& S);   // rows 3 to 30
Flow Stage1_Case_Endings_Genitives(Engine& E, Stage1_Call& S);         // 35 rows
Flow Stage1_Possessives_Essa_Participles(Engine& E, Stage1_Call& S);   // 24 rows
Flow Stage1_Derivatives_Comparatives(Engine& E, Stage1_Call& S);       // 34 rows
Flow Stage1_Genitives_Plurals_Local_Cases(Engine& E, Stage1_Call& S);  // 39 rows
Flow Stage1_Essa_Clitics_Ma_Participles(Engine& E, Stage1_Call& S);    // 29 rows
Flow Stage1_Past_Conditional_Partitives(Engine& E, Stage1_Call& S);    // 47 rows
Flow Stage1_Obligation_Partitives_Elatives(Engine& E, Stage1_Call& S); // 26 rows
Flow Stage1_Restored_Word_Questions(Engine& E, Stage1_Call& S);        // 35 rows
Flow Stage1_Plural_Verbs_Conditionals(Engine& E, Stage1_Call& S);      // 31 rows

// Rule of our own. A form in -vat/-v\xE4t is read as a participle agreeing
// with the next word only where that word may be a plural noun: it ends in
// "t", but is no personal pronoun in the accusative ("meid\xE4t", "h\xE4net"):
// before one it is the verb ("he n\xE4kev\xE4t meid\xE4t" they see us, was
// "they seeing us").
inline bool vat_before_plural_noun(const Engine& E) {
    const Text& next = next_word(E);
    return last_is(next, "t") && !in_list(next, " minut sinut h\xE4net meid\xE4t teid\xE4t heid\xE4t ");
}

}  // namespace kv::analysis
