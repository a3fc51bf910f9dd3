// Rule stage 9, rules 27 to 40: a genitive taken into the phrase of a
// postposition or verbal noun after it, "do", "does" and "did" before a
// perfect verb, a few word senses, and a number joined with its modifier.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

using shared::contains;

namespace {
// Rules 27 to 29: the phrase in the current slot and the word that puts the
// genitive after it.
struct Genitive_Phrase {
    const char* phrase;
    const char* link;
};
constexpr Genitive_Phrase Genitive_Phrases[] = {
    {"in the hands", " of "}, {"in memory of", " the "}, {"to the middle of", " the "}};

// Rule 36: "do", "does" and "did" in the previous slot before a perfect verb.
struct Perfect_Step {
    bool whole;  // the slot is the text (else: the slot contains it)
    const char* from;
    const char* to;
};
constexpr Perfect_Step Perfect_Steps[] = {
    {false, " do ", " have "},    {true, "don't", "have not"},  {true, "do not", "have not"},
    {true, "doesn't", "has not"}, {true, "does not", "has not"}, {false, " does ", " has "},
    {false, " did ", " had "},
};

// The genitive taken into the joined slot waits for no head any more.
void Clear_Joined_Genitive(Stage_9& R) {
    DO(R.G(R.P) = 0);
    DO(R.set_M(R.P, "  "));
}
}  // namespace

Flow Stage_9::Genitive_Phrases_Perfects_Numbers() {
    // Rules 27 to 29.
    for (const Genitive_Phrase& g : Genitive_Phrases) {
        if (WHEN_ALL(FACT(right("01")), S_at(P) == g.phrase) && WHEN(G_at(P - 2) > 0)) {
            Text phrase;
            DO(phrase = S(P) + g.link + S(P - 2));
            if (move_to(2, phrase)) {
                Clear_Joined_Genitive(*this);
                return finish();
            }
        }
    }
    // Rule 30.
    if (WHEN_ALL(FACT(right("01")), Right_View(S_at(P), 3) == "ing", Right_View(T_at(i), 5) == "misen") &&
        WHEN(G_at(P - 2) > 0) && join()) {
        Clear_Joined_Genitive(*this);
        return finish();
    }
    // Rule 31: the verb, " an " and the phrase; the noun stays after them in
    // its slot, which becomes the current one with its code.
    if (WHEN_ALL(FACT(right("0301")), FACT(S_at(P) == "about-turn")) && P > 4) {
        DO(S(P - 4) = S(P - 4) + " an " + S(P));
        if (back(2)) return finish();
    }
    // Rule 32.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) && WHEN(G_at(P - 2) > 0))
        DO(set_C(P - 2, "88"));
    // Rules 33 and 34: the current word's translation gives way.
    if (WHEN_ALL(FACT(right("01")), FACT(T_at(i) == "tilalle")) && WHEN(G_at(P - 2) > 0)) {
        Text phrase;
        DO(phrase = "in place of " + S(P - 2));
        if (move_to(2, phrase)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "when intervening")) &&
        WHEN(G_at(P - 2) > 0)) {
        Text phrase;
        DO(phrase = "when lacking " + S(P - 2));
        if (move_to(2, phrase)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 35.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "foster child"),
                 FACT(E.Previous_Pending_Word.empty())) && WHEN(G_at(P - 2) == 0)) {
        DO(S(P) = "grow");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 36.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), E.Ing_Form_Flag == 0)) {
        for (const Perfect_Step& step : Perfect_Steps) {
            if (step.whole) {
                if (WHEN(S_at(P - 2) == step.from)) DO(S(P - 2) = step.to);
            } else if (WHEN(contains(S_at(P - 2), step.from))) {
                DO(S(P - 2) = stage::replace_whole_words(S(P - 2), step.from, step.to));
            }
        }
    }
    // Rule 37.
    if (WHEN_ALL(in_list(S_at(P), " do does did "), FACT(!E.Held_Verb.empty())))
        return finish("88");
    // Rule 38.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), E.Headword == T_at(i)) &&
        WHEN(Right_View(S_at(P - 2), 3) == " be"))
        E.Verb_Form_Code = 2;
    // Rule 39.
    if (WHEN_ALL(FACT(S_at(P) == "year"), FACT(T_at(i) == "vuoteen"), FACT(P > 2)) &&
        WHEN(Val(T_at(i - 2)) > 0)) {
        E.Plural_Flag = 1;
        E.Dictionary_Class = 1;
        E.Word_Class = 1;
        pending = "for";
    }
    // Rule 40.
    if (WHEN_ALL(Val(S_at(P)) > 0, FACT(right("05")), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M(P - 2) == "  ") && join()) {
        DO(set_M(P, "Nu"));
        return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
