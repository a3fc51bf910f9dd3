// The one place that runs the token rewrites, in order, and the vocabulary
// that their rules share.
#include "segmentation/token_rewrites.h"

#include "segmentation/segmentation.h"

namespace kv {

Flow drop_newest(Engine& E) {
    // With no previous word to fall back on, the count returns to 0 and the sentence's next word
    // is stored at 1.
    if (E.Source_Count <= 1) {
        E.Source_Count = 0;
        Forget_Positions_Beyond(E, 0);
        return Flow::Finished;
    }
    // Words and separators alternate, so a drop takes two places: from 5, the word at 3 becomes
    // newest.
    E.Source_Count -= 2;
    Forget_Positions_Beyond(E, E.Source_Count);
    return Flow::Go_On;
}

Flow skip_newest(Engine& E) {
    // Falls back to the separator's place (5 becomes 4), so the next word lands on 5 again.
    E.Source_Count -= 1;
    return Flow::Finished;
}

void insert_tokens(Engine& E, std::string_view x, std::string_view y) {
    E.Source_Count += 1;
    DO(E.token(E.Source_Count) = Text(x));
    E.Source_Count += 1;
    DO(E.token(E.Source_Count) = Text(y));
}

void append_to(Engine& E, long p, std::string_view w) { E.token(p) += " " + Text(w); }

Flow join_onto(Engine& E, long p, std::string_view w) {
    DO(append_to(E, p, w));
    return drop_newest(E);
}

void keep_closing_mark(Engine& E, char mark) {
    E.Pending_Separator = Text(1, mark) + " ";
    E.Split_Off_Marks.push_back(mark);
}

namespace {

template <bool Passing_Over>
void Run_Blocks(Engine& E) {
    using Block = Flow (*)(Engine&);
    // End_Of_Token_Step must stay last: it moves Source_Count onto the separator slot, where
    // newest would no longer be a word.
    static constexpr Block Blocks[] = {
        Negation_Joins<Passing_Over>,
        Preposition_And_Number_Joins<Passing_Over>,
        Auxiliary_Quote_And_Hyphen_Joins<Passing_Over>,
        Particle_Bracket_And_Clause_Rules<Passing_Over>,
        Character_Fixes<Passing_Over>,
        Verb_And_Particle_Joins<Passing_Over>,
        Negation_And_Auxiliary_Joins<Passing_Over>,
        Contraction_Splits<Passing_Over>,
        Clitic_Splits_And_Finnish_Joins<Passing_Over>,
        Reorders_And_Punctuation_Split<Passing_Over>,
        End_Of_Token_Step<Passing_Over>,
    };
    // Slot numbers recur after drops: a 6 left from the word at 5 would keep a later word, dropped
    // from 7 to 5, from storing its separator.
    E.Quote_Separator_Slot = 0;
    for (Block block : Blocks) {
        if (block(E) == Flow::Finished) return;
    }
}

}  // namespace

void Run_Token_Rewrites(Engine& E) { Run_Blocks<true>(E); }

void Run_Token_Rewrites_Plain(Engine& E) { Run_Blocks<false>(E); }

}  // namespace kv
