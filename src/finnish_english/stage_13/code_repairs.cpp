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

Flow Stage_13::Participle_Phrases_Perfects_Code_Repairs() {
    // Rule 280: "from the young" is a noun.
    if (all(right("05"), pending.empty()) && S_at(P - 2) == "from the young") set_C(P - 2, "01");
    // Rule 281: a placed preposition ends the previous genitive.
    if (all(right("01"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) && M(P - 2) == "pr") G(P - 2) = 0;
    // Rule 282: a verb and a capitalised genitive absorbed before a noun.
    if (all(right("0301"), !pending.empty(), E.Word_Class < 3) && all(G_at(P - 2) > 0, capitalised(S_at(P - 2)))) {
        Mid_Set(C, P - 4, 4, "8888");
        Mid_Set(E.Word_Marks, P - 4, 4, "    ");
        G(P - 2) = 0;
    }
    // Rule 283: a perfect verb behind its pending auxiliary, when the next
    // word repeats the two characters before the current word's last (a
    // word of two characters or fewer has none: the list ends there).
    if (all(right("01"), !E.Previous_Pending_Word.empty(), E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty()) &&
        InStr(T_in(i + 2), Mid(T_at(i), Len(T_at(i)) - 2, 2)) > 0) {
        Make_English_Verb_Form(E);
        S(P) = pending + " " + S(P);
        return participle();
    }
    // Rule 284: exactly three coded words, a noun, a verb and a modifier.
    if (all(C == "010305", E.Word_Class < 3, G_at(P) == 0, pending.empty()) && marks(P - 6, 6) == "prpt  " &&
        restructured())
        return Flow::Finished;
    // Rule 285: a genitive agent before a participle with "by".
    if (all(right("010305"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) &&
        all(marks(P - 6, 6) == "g1pp  ", Right_View(S_at(P - 4), 3) == " by") && restructured())
        return Flow::Finished;
    // Rule 286: a genitive agent, a participle with "by" and an absorbed
    // word before a noun, merged into one slot: "plan of this approved by
    // board,". The comma closes the phrase unless a punctuation mark after
    // the word already does.
    if (all(right("010388"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) &&
        all(marks(P - 6, 4) == "g1pp", G_at(P - 2) > 0, Right_View(S_at(P - 4), 3) == " by")) {
        Finish_Word_Case(E);
        const char* comma = is_blank(T_in(i + 1)) ? "," : "";
        lower_into(6, S(P) + " of " + S(P - 2) + " " + S(P - 4) + " " + S(P - 6) + comma);
        strict_cut(3);
        code("88");
        Mid_Set(E.Word_Marks, P, 6, "      ");
        return Flow::Finished;
    }
    // Rule 287: "been" after an absorbed negated auxiliary.
    if (all(right("8803"), E.Word_Class < 3, G_at(P) > 0))
        for (const char* negation : Negated_Auxiliaries)
            if (all(Left_View(S_at(P - 2), 5) == "been ", S_at(P - 4) == negation)) set_C(P - 2, "88");
    // Rule 288: "määrää" as a noun.
    if (all(right("05"), S_at(P) == "define", T_at(i) == "m\xE4\xE4r\xE4\xE4")) {
        S(P) = "amount";
        E.Word_Class = 1;
    }
    // Rule 289: a noun and a verb before a modifier, after a plural word.
    if (all(right("0103"), E.Word_Class == 5, E.Previous_Plural_Flag > 0)) set_C(P - 4, "88");
    // Rule 290: a noun coded as a modifier before a verb.
    if (all(right("05"), E.Word_Class == 3, E.Previous_Word_Class < 3)) set_C(P - 2, "01");
    // Rule 291: a question with "would" (the auxiliary as a word: " do" is
    // not taken out of " door").
    if (all(P > 2, E.Word_Class == 3, pending == "would", T_at(E.Source_Count) == "?"))
        for (const char* auxiliary : Question_Auxiliaries)
            if (ends_with(S_at(1), auxiliary)) {
                S(1) = replace_whole_words(S(1), auxiliary, " would");
                pending.clear();
            }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
