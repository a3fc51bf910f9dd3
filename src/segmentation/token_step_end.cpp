// The particle move, the slash split and the end of the token step: the last
// stretch of the token rewrites.
#include "segmentation/token_rewrites.h"

namespace kv {

namespace {

// The pending verb has this particle: a place of " particle " in the
// particle column whose place in the verb column holds " verb ".
bool Verb_Takes_Particle(const Engine& E, std::string_view verb, std::string_view particle) {
    const Text framed_verb = " " + Text(verb) + " ";
    for (long p : Column_Places(E, Column::Particles, particle)) {
        if (Mid(E.Particle_Verb_Columns, p, Len(framed_verb)) == framed_verb) return true;
    }
    return false;
}

// Rule 14: the separator after the word. A closing quote that an earlier rule
// of this pass put into that slot stays; a comma ends the wait of the
// negation and of a particle verb.
Flow End_The_Token_Step(Engine& E) {
    E.Source_Count += 1;
    if (E.Quote_Separator_Slot != E.Source_Count) DO(E.token(E.Source_Count) = E.Pending_Separator);
    if (WHEN(Without_Outer_Blanks(E.token(E.Source_Count)) == ",")) {
        E.Ei_Token = 0;
        E.Particle_Verb_Token = 0;
    }
    return Flow::Go_On;
}

}  // namespace

// The words of rules 4 to 8.
constexpr Newest_Word_Gate Token_Step_End_Words_4_To_8{" en\xE4\xE4 hy\xF6k\xE4nneen kimppuun eteenp\xE4in kiinni "};

// The words of rule 12.
constexpr Newest_Word_Gate Token_Step_End_Words_12{" miun siun meij\xE4n "};

// The tokens of rules 10 to 12: one that ends with "%", holds a slash or
// opens with a backslash, and the words of rule 12.
constexpr Newest_Word_Gate Token_Step_End_Tokens_10_To_12 =
    Newest_Word_Gate(" miun siun meij\xE4n ").Closing("%").Opening("\\").Holding("/");

namespace {

// Rules 10 to 12; true where the step ends with them, with its result.
template <bool Passing_Over>
bool Rules_10_To_12(Engine& E, Flow& result) {
    // Rule 10. (English source only.) "70%" is "70", "per cent".
    if (WHEN(all(E.Source_Letter() == 'E', ends_with(newest(E), "%")))) {
        DO(newest(E) = Left(newest(E), Len(newest(E)) - 1));
        insert_tokens(E, " ", "per cent");
    }
    // Rule 11. The slash split: "ja/tai" is "ja", " / ", "tai".
    {
        long q = 0;
        DO(q = Place_Of_Byte(newest(E), '/'));
        if (WHEN(all(q > 1, q < Len(newest(E))))) {
            Text after;
            DO(after = Mid(newest(E), q + 1));
            DO(newest(E) = Left(newest(E), q - 1));
            insert_tokens(E, " / ", after);
        }
    }
    // A word beginning with "\" after a plain blank passes through untranslated
    // inside the separator before it: the word leaves the list (the words
    // after it keep their odd places) and the separator becomes a blank, the
    // word and the separator that would have followed it.
    if (E.Source_Count > 1) {
        if (WHEN(all(begins_with(newest(E), "\\"), separator_before(E) == " "))) {
            Text word;
            Text after = E.Pending_Separator;
            DO(word = newest(E));
            if (E.Quote_Separator_Slot == E.Source_Count + 1) DO(after = separator_after(E));
            E.Case_Form_Cut = 1;
            if (ended(drop_newest(E))) {
                result = Flow::Finished;
                return true;
            }
            E.Pending_Separator = " " + word + after;
            E.Quote_Separator_Slot = 0;
            result = End_The_Token_Step(E);
            return true;
        }
    }
    if (Token_Step_End_Words_12.May_Act<Passing_Over>(E)) {
        // Rule 12. Dialect pronouns.
        if (WHEN(newest_lower(E) == "miun")) DO(newest(E) = "minun");
        if (WHEN(newest_lower(E) == "siun")) DO(newest(E) = "sinun");
        if (WHEN(newest_lower(E) == "meij\xE4n")) DO(newest(E) = "meid\xE4n");
    }
    return false;
}

}  // namespace

template <bool Passing_Over>
Flow End_Of_Token_Step(Engine& E) {
    // Rule 1. A second closing mark is taken off (and not kept).
    if (WHEN(Ends_With_One_Of(newest(E), "\".,:;?!"))) DO(newest(E).pop_back());
    // Rule 2. A verb of the verb column waits for its particle. (Rules 2 and
    // 3: with the newest token inside the array the column is searched only
    // when the pending verb lets the test hold; nothing else in it can fault.)
    if (WHEN_ALL_WHERE(E.Source_Tokens.Has(E.Source_Count), in_columns(E, Column::Verbs, newest_lower(E)),
                       FACT(E.Particle_Verb_Token == 0)))
        E.Particle_Verb_Token = E.Source_Count;
    // Rule 3. The particle move: a particle of the pending verb moves next to
    // it, and the words between move one place on.
    if (WHEN_ALL_WHERE(E.Source_Tokens.Has(E.Source_Count), in_columns(E, Column::Particles, newest(E)),
                       FACT(E.Particle_Verb_Token > 0))) {
        bool particle_found = false;
        DO(particle_found = Verb_Takes_Particle(E, LCase(E.token(E.Particle_Verb_Token)), newest(E)));
        if (particle_found) {
            Text particle;
            DO(particle = newest(E));
            for (long i = E.Source_Count; i >= E.Particle_Verb_Token + 2; i -= 2) DO(E.token(i) = E.token(i - 2));
            DO(E.token(E.Particle_Verb_Token + 2) = particle);
            if (WHEN(E.token(E.Particle_Verb_Token) == "ei ole")) E.Ei_Ole_Token = E.Particle_Verb_Token;
            E.Particle_Verb_Token = 0;
        }
    }
    if (Token_Step_End_Words_4_To_8.May_Act<Passing_Over>(E)) {
        // Rule 4.
        if (WHEN(all(newest(E) == "en\xE4\xE4", E.Ei_Ole_Token > 0))) {
            DO(newest(E) = "ei ole en\xE4\xE4");
            DO(E.token(E.Ei_Ole_Token).clear());
            E.Ei_Ole_Token = 0;
        }
        // Rule 5.
        if (WHEN(newest(E) == "hy\xF6k\xE4nneen")) E.Hyokata_Token = E.Source_Count;
        // Rule 6.
        if (WHEN(all(newest(E) == "kimppuun", E.Hyokata_Token > 0))) {
            if (ended(join_onto(E, E.Hyokata_Token, "kimppuun"))) return Flow::Finished;
            E.Hyokata_Token = 0;
        }
        // Rule 7.
        if (WHEN(all(newest(E) == "eteenp\xE4in", E.Paastiin_Token > 0))) {
            DO(E.token(E.Paastiin_Token) = "p\xE4\xE4stiin eteenp\xE4in");
            E.Paastiin_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
        // Rule 8.
        if (WHEN(all(newest(E) == "kiinni", E.Saada_Token > 0))) {
            DO(E.token(E.Saada_Token) = "saada kiinni");
            E.Saada_Token = 0;
            if (ended(drop_newest(E))) return Flow::Finished;
        }
    }
    // Rule 9. Once per word the windows may process their events.
    E.Yield();
    if (Token_Step_End_Tokens_10_To_12.May_Act<Passing_Over>(E)) {
        Flow result = Flow::Go_On;
        if (Rules_10_To_12<Passing_Over>(E, result)) return result;
    }
    // Rule 13. A leading mark of the run's punctuation goes into the separator
    // before the word (an empty word counts as beginning with one).
    if (E.Source_Count > 1) {
        if (WHEN(Opens_With_One_Of(newest(E), E.Punctuation_Marks))) {
            DO(separator_before(E) += Left(newest(E), 1));
            DO(newest(E) = Mid(newest(E), 2));
        }
    }
    // Rule 14.
    return End_The_Token_Step(E);
}

template Flow End_Of_Token_Step<true>(Engine& E);
template Flow End_Of_Token_Step<false>(Engine& E);

}  // namespace kv
