// Rule stage 9, rules 27 to 40: a genitive taken into the phrase of a
// postposition or verbal noun after it, "do", "does" and "did" before a
// perfect verb, a few word senses, and a number joined with its modifier.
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

Flow Genitive_Phrases_Perfects_Numbers(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rules 27 to 29.
    for (const Genitive_Phrase& g : Genitive_Phrases) {
        if (WHEN(all(R.right("01"), R.S(P) == g.phrase)) && WHEN(R.G(P - 2) > 0)) {
            Text phrase;
            DO(phrase = R.S(P) + g.link + R.S(P - 2));
            if (R.move_to(2, phrase)) {
                Clear_Joined_Genitive(R);
                return R.finish();
            }
        }
    }
    // Rule 30.
    if (WHEN(all(R.right("01"), Right(R.S(P), 3) == "ing", Right(R.T(i), 5) == "misen")) && WHEN(R.G(P - 2) > 0) &&
        R.join()) {
        Clear_Joined_Genitive(R);
        return R.finish();
    }
    // Rule 31: the verb, " an " and the phrase; the noun stays after them in
    // its slot, which becomes the current one with its code.
    if (WHEN(all(R.right("0301"), R.S(P) == "about-turn")) && P > 4) {
        DO(R.S(P - 4) = R.S(P - 4) + " an " + R.S(P));
        if (R.back(2)) return R.finish();
    }
    // Rule 32.
    if (WHEN(all(R.right("0301"), E.Word_Class == 5, R.G(P) > 0)) && WHEN(R.G(P - 2) > 0)) DO(R.set_C(P - 2, "88"));
    // Rules 33 and 34: the current word's translation gives way.
    if (WHEN(all(R.right("01"), R.T(i) == "tilalle")) && WHEN(R.G(P - 2) > 0)) {
        Text phrase;
        DO(phrase = "in place of " + R.S(P - 2));
        if (R.move_to(2, phrase)) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    if (WHEN(all(R.right("01"), R.S(P) == "when intervening")) && WHEN(R.G(P - 2) > 0)) {
        Text phrase;
        DO(phrase = "when lacking " + R.S(P - 2));
        if (R.move_to(2, phrase)) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 35.
    if (WHEN(all(R.right("01"), R.S(P) == "foster child", E.Previous_Pending_Word.empty())) && WHEN(R.G(P - 2) == 0)) {
        DO(R.S(P) = "grow");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 36.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), E.Ing_Form_Flag == 0)) {
        for (const Perfect_Step& step : Perfect_Steps) {
            if (step.whole) {
                if (WHEN(R.S(P - 2) == step.from)) DO(R.S(P - 2) = step.to);
            } else if (WHEN(contains(R.S(P - 2), step.from))) {
                DO(R.S(P - 2) = Replace(R.S(P - 2), step.from, step.to));
            }
        }
    }
    // Rule 37.
    if (WHEN(all(in_list(R.S(P), " do does did "), !E.Held_Verb.empty()))) return R.finish("88");
    // Rule 38.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Headword == R.T(i))) && WHEN(Right(R.S(P - 2), 3) == " be"))
        E.Verb_Form_Code = 2;
    // Rule 39.
    if (WHEN(all(R.S(P) == "year", R.T(i) == "vuoteen", P > 2)) && WHEN(Val(R.T(i - 2)) > 0)) {
        E.Plural_Flag = 1;
        E.Dictionary_Class = 1;
        E.Word_Class = 1;
        pending = "for";
    }
    // Rule 40.
    if (WHEN(all(Val(R.S(P)) > 0, R.right("05"), R.G(P) == 0, pending.empty())) && WHEN(R.M(P - 2) == "  ") &&
        R.join()) {
        DO(R.set_M(P, "Nu"));
        return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
