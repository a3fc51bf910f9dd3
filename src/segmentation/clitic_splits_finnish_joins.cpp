// Clitic splits, Finnish joins and the particle join: the ninth stretch of
// the token rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

namespace {

// The pending verb (lower-cased) stands in the verb column over the particle:
// some place of " verb " in the verb column has the particle, followed by a
// blank, in the particle column where the verb's first letter stands.
bool Particle_Belongs_To_Verb(const Engine& E, std::string_view verb, std::string_view particle) {
    const Text wanted = Text(particle) + " ";
    for (long p : Column_Places(E, Column::Verbs, verb)) {
        if (Mid(E.Particle_Columns, p + 1, Len(wanted)) == wanted) return true;
    }
    return false;
}

}  // namespace

// The words of rules 1 to 3.
constexpr Newest_Word_Gate Clitic_Join_Words_1_To_3{" it's here's there's "};

// The words of rules 5 to 13.
constexpr Newest_Word_Gate Clitic_Join_Words_5_To_13{
    " ovat kesken ole saatu ehk\xE4 ei h\xE4net ett\xE4 can should could must ", Newest_Word_Gate::Blank_Tokens_Too};

// The tokens of rules 1 to 13: the words of their runs and a token that
// opens with a carriage return (rule 4).
constexpr Newest_Word_Gate Clitic_Join_Tokens_1_To_13 =
    Newest_Word_Gate(" it's here's there's ovat kesken ole saatu ehk\xE4 ei h\xE4net ett\xE4 can should could must ",
                     Newest_Word_Gate::Blank_Tokens_Too)
        .Opening("\r");

namespace {

template <bool Passing_Over>
void Rules_1_To_13(Engine& E) {
    if (Clitic_Join_Words_1_To_3.May_Act<Passing_Over>(E)) {
        // Rule 1.
        if (WHEN(newest_lower(E) == "it's")) {
            DO(newest(E) = "it");
            insert_tokens(E, " ", "is");
        }
        // Rule 2.
        if (WHEN(newest_lower(E) == "here's")) {
            DO(newest(E) = "here");
            insert_tokens(E, " ", "is");
        }
        // Rule 3.
        if (WHEN(newest_lower(E) == "there's")) {
            DO(newest(E) = "there");
            insert_tokens(E, " ", "has");
        }
    }
    // Rule 4. A leading carriage return goes, with the character after it.
    if (WHEN(begins_with(newest(E), "\r"))) DO(newest(E) = Mid(newest(E), 3));
    if (Clitic_Join_Words_5_To_13.May_Act<Passing_Over>(E)) {
        // Rule 5.
        if (WHEN(newest(E) == "ovat")) E.Ovat_Token = E.Source_Count;
        // Rule 6.
        if (WHEN(all(newest_lower(E) == "kesken", E.Ovat_Token > 0))) {
            DO(E.token(E.Ovat_Token).clear());
            DO(newest(E) = "ovat kesken");
            E.Ovat_Token = 0;
        }
        // Rule 7. "eikä ... ole" reads "ja ... ei ole".
        if (WHEN(all(newest_lower(E) == "ole", E.Negation_Token > 0))) {
            DO(E.token(E.Negation_Token) = "ja");
            DO(newest(E) = "ei ole");
            E.Negation_Token = 0;
        }
        // Rule 8.
        if (WHEN(in_list(newest(E), " can should could must "))) E.Modal_Token = E.Source_Count;
        // Rule 9.
        if (WHEN(all(newest_lower(E) == "saatu", E.On_Token > 0))) {
            DO(newest(E) = "on saatu");
            DO(E.token(E.On_Token).clear());
            E.On_Token = 0;
        }
        if (E.Source_Count > 2) {
            // Rule 10. "ei ehkä" reads "ehkä ei".
            if (WHEN(all(newest_lower(E) == "ehk\xE4", previous_word(E) == "ei"))) {
                DO(newest(E) = "ei");
                DO(previous_word(E) = "ehk\xE4");
                E.Ei_Token = E.Source_Count;
            }
            // Rule 11.
            if (WHEN(all(newest(E) == "ei", previous_word(E) == "tuli"))) DO(previous_word(E) = "tulipalo");
            // Rule 12.
            if (WHEN(all(newest_lower(E) == "h\xE4net", previous_word(E) == "on"))) {
                DO(newest(E) = "on");
                DO(previous_word(E) = "h\xE4n");
            }
        }
        // Rule 13. "sekä A että B" reads "molempi A ja B".
        if (WHEN(all(newest_lower(E) == "ett\xE4", E.Both_And_Token > 0))) {
            DO(E.token(E.Both_And_Token) = "molempi");
            DO(newest(E) = "ja");
            E.Both_And_Token = 0;
        }
    }
}

}  // namespace

template <bool Passing_Over>
Flow Clitic_Splits_And_Finnish_Joins(Engine& E) {
    if (Clitic_Join_Tokens_1_To_13.May_Act<Passing_Over>(E)) Rules_1_To_13<Passing_Over>(E);
    // Rule 14. The particle join: a particle of the pending verb is joined
    // onto it ("piti ... kiinni" is "piti kiinni"). (Once the newest token is
    // read nothing in the test can fault: the column is searched last.)
    if (WHEN(newest(E) != "vuoden" && E.Particle_Verb_Token > 0 && in_columns(E, Column::Particles, newest(E)))) {
        bool belongs = false;
        Text particle;
        DO(particle = newest(E);
           belongs = Particle_Belongs_To_Verb(E, LCase(E.token(E.Particle_Verb_Token)), particle));
        if (belongs) {
            if (ended(join_onto(E, E.Particle_Verb_Token, particle))) return Flow::Finished;
            E.Ei_Token = 0;
            E.Particle_Verb_Token = 0;
        }
    }
    return Flow::Go_On;
}

template Flow Clitic_Splits_And_Finnish_Joins<true>(Engine& E);
template Flow Clitic_Splits_And_Finnish_Joins<false>(Engine& E);

}  // namespace kv
