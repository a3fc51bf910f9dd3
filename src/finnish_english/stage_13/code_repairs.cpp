// Rule stage 13, rules 280 to 291: the codes of earlier words repaired ("from
// the young" a noun, a verb and a capitalised genitive absorbed, "been"
// after "has not", a noun coded as a modifier), stale genitive flags
// cleared, a perfect verb placed behind its pending auxiliary, participial
// clauses restructured or merged into one slot, "define" for "määrää" made
// "amount", and a question's "do"/"does" turned into "would".
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

namespace {
// Rule 287: the absorbed negated auxiliaries before "been".
constexpr const char* Negated_Auxiliaries[] = {"has not", "have not"};
// Rule 291: the question auxiliaries that a pending "would" replaces at the
// end of the first slot, each on the slot as the one before left it.
constexpr const char* Question_Auxiliaries[] = {" do", " does"};
}  // namespace

Flow Participle_Phrases_Perfects_Code_Repairs(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 280: "from the young" is a noun.
    if (all(R.right("05"), pending.empty()) && R.S(P - 2) == "from the young") R.set_C(P - 2, "01");
    // Rule 281: a placed preposition ends the previous genitive.
    if (all(R.right("01"), E.Word_Class < 3, R.G(P) == 0, pending.empty()) && R.M(P - 2) == "pr") R.G(P - 2) = 0;
    // Rule 282: a verb and a capitalised genitive absorbed before a noun.
    if (all(R.right("0301"), !pending.empty(), E.Word_Class < 3) && all(R.G(P - 2) > 0, capitalised(R.S(P - 2)))) {
        Mid_Set(R.C, P - 4, 4, "8888");
        Mid_Set(E.Word_Marks, P - 4, 4, "    ");
        R.G(P - 2) = 0;
    }
    // Rule 283: a perfect verb behind its pending auxiliary, when the next
    // word repeats the two characters before the current word's last (a
    // word of two characters or fewer has none: the list ends there).
    if (all(R.right("01"), !E.Previous_Pending_Word.empty(), E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty()) &&
        InStr(R.T_in(i + 2), Mid(R.T(i), Len(R.T(i)) - 2, 2)) > 0) {
        Make_English_Verb_Form(E);
        R.S(P) = pending + " " + R.S(P);
        return participle(R);
    }
    // Rule 284: exactly three coded words, a noun, a verb and a modifier.
    if (all(R.C == "010305", E.Word_Class < 3, R.G(P) == 0, pending.empty()) && marks(R, P - 6, 6) == "prpt  " &&
        R.restructured())
        return Flow::Finished;
    // Rule 285: a genitive agent before a participle with "by".
    if (all(R.right("010305"), E.Word_Class < 3, R.G(P) == 0, pending.empty()) &&
        all(marks(R, P - 6, 6) == "g1pp  ", Right(R.S(P - 4), 3) == " by") && R.restructured())
        return Flow::Finished;
    // Rule 286: a genitive agent, a participle with "by" and an absorbed
    // word before a noun, merged into one slot: "plan of this approved by
    // board,". The comma closes the phrase unless a punctuation mark after
    // the word already does.
    if (all(R.right("010388"), E.Word_Class < 3, R.G(P) == 0, pending.empty()) &&
        all(marks(R, P - 6, 4) == "g1pp", R.G(P - 2) > 0, Right(R.S(P - 4), 3) == " by")) {
        Finish_Word_Case(E);
        const char* comma = is_blank(R.T_in(i + 1)) ? "," : "";
        merge_back(R, 6, R.S(P) + " of " + R.S(P - 2) + " " + R.S(P - 4) + " " + R.S(P - 6) + comma);
        cut(R, 3);
        R.code("88");
        Mid_Set(E.Word_Marks, P, 6, "      ");
        return Flow::Finished;
    }
    // Rule 287: "been" after an absorbed negated auxiliary.
    if (all(R.right("8803"), E.Word_Class < 3, R.G(P) > 0))
        for (const char* negation : Negated_Auxiliaries)
            if (all(Left(R.S(P - 2), 5) == "been ", R.S(P - 4) == negation)) R.set_C(P - 2, "88");
    // Rule 288: "määrää" as a noun.
    if (all(R.right("05"), R.S(P) == "define", R.T(i) == "m\xE4\xE4r\xE4\xE4")) {
        R.S(P) = "amount";
        E.Word_Class = 1;
    }
    // Rule 289: a noun and a verb before a modifier, after a plural word.
    if (all(R.right("0103"), E.Word_Class == 5, E.Previous_Plural_Flag > 0)) R.set_C(P - 4, "88");
    // Rule 290: a noun coded as a modifier before a verb.
    if (all(R.right("05"), E.Word_Class == 3, E.Previous_Word_Class < 3)) R.set_C(P - 2, "01");
    // Rule 291: a question with "would" (the auxiliary as a word: " do" is
    // not taken out of " door").
    if (all(P > 2, E.Word_Class == 3, pending == "would", R.T(E.Source_Count) == "?"))
        for (const char* auxiliary : Question_Auxiliaries)
            if (ends_with(R.S(1), auxiliary)) {
                R.S(1) = replace_words(R.S(1), auxiliary, " would");
                pending.clear();
            }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
