// Rule stage 10, rules 165 to 183: an article after an auxiliary or for a
// one-word subject, a genitive before a prepositional noun, perfect and
// passive auxiliaries, a possessive before a genitive and its noun, agent
// participles with "by", and the -miseksi purpose phrases.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

// Many rules here depend on earlier ones through the end of C. Once a rule rewrites the previous
// word's code to "05" or "88", the tests for "01" further down fail for the current word, so
// moving a rule can change which later ones apply.
Flow Stage_10::Articles_Perfects_Purposes() {
    // Rule 165: an empty article leaves one blank before the noun.
    if (WHEN_ALL(FACT(right("95")), FACT(E.Plural_Flag == 0), FACT(E.Word_Class == 1), FACT(G_at(P) == 0),
                 FACT(pending.empty()), not_upper_first(T_at(i)))) {
        Text article;
        DO(Article_For_Slot(E, P, article));
        DO(S(P) = article + " " + S(P));
        return finish("01");
    }
    // Rule 166.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 FACT(T_at(i + 1) != " ")) && WHEN(M(P - 2) == "pr")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        // The order is turned round, the current word going first: "in the house" followed by
        // "man" gives "man in the house". The merged slot then trades its "01" for "88", so rules
        // that want "01" before the next word skip it.
        DO(joined = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 167.
    if (WHEN_ALL(FACT(right("01")), capitalised(T_at(i)), FACT(G_at(P) > 0)) &&
        WHEN(not_upper_first(T_at(i - 2))))
        DO(S(P - 1) = ", ");
    // Rule 168.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(T_at(i - 2) == "aika", S_at(P - 2) == "time"))) {
        // Finnish "aika" is both "time" and "quite". Before an adjective the second sense is
        // taken, so "time good" becomes "quite good", and the code changes with the text.
        DO(S(P - 2) = "quite");
        DO(set_C(P - 2, "05"));
    }
    // Rule 169.
    if (all(!pending.empty(), pending == E.Previous_Pending_Word) &&
        WHEN(all(not_upper_first(T_at(i)), capitalised(T_at(i - 2))))) {
        Finish_Word_Case(E);
        // Unlike rule 134, which joins two words that share a preposition, this one gives the
        // current word its own copy and its own slot, since the word before is capitalised and
        // this one is not.
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 170.
    if (WHEN_ALL(FACT(P == 3), FACT(G_at(P) > 0), Lower_Case_Is(S_at(P - 2), "in this")))
        DO(S(P - 2) = "here is the");
    // Rule 171: the second word of the sentence, a verb after a one-word noun.
    if (WHEN_ALL(FACT(C == "01"), FACT(E.Word_Class == 3), FACT(E.Previous_Word_Class == 1),
                 !Same_Lower_Case(S_at(1), T_at(1)), !contains(S_at(1), " "), FACT(E.Previous_Plural_Flag == 0)))
        DO(S(1) = "a " + LCase(S(1)));
    // Rule 172.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Held_Verb.empty()), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()), FACT(E.Ing_Form_Flag == 0)) &&
        WHEN(Right_View(S_at(P - 2), 3) == "not"))
        return finish("03");
    // Rule 173.
    if (all(P > 2, E.Held_Verb.empty(), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        // The blanks on both sides are part of the match: "he does not" becomes "he has not",
        // while a slot that starts with "do" or "does" is left alone.
        if (WHEN(contains(S_at(P - 2), " do "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " do ", " have "));
        if (WHEN(contains(S_at(P - 2), " does "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " does ", " has "));
    }
    // Rule 174: the joined slot keeps the genitive's code and mark.
    if (WHEN_ALL(FACT(right("01")), FACT(!pending.empty()), in_list(pending, " my your our their his her its ")) &&
        WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        // The separator is copied from S(P - 1), not written as a blank, so a ", " set by rule 167
        // is carried into the phrase.
        DO(joined = pending + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_M(P - 2, "  "));
            return finish();
        }
    }
    // Rule 175: "as" stays pending.
    if (all(E.Word_Class == 5, pending == "as")) {
        DO(S(P) = "as " + S(P));
        return finish("05");
    }
    // Rule 176.
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Previous_Pending_Word.empty()), FACT(G_at(P) > 0)))
        DO(set_C(P - 2, "88"));
    // Rule 177.
    if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), !contains(S_at(P), " "))) {
        // The auxiliary takes the "been" itself: "is" before "built" becomes "has been". The
        // second test cannot match a slot that the first has just changed.
        if (WHEN(S_at(P - 2) == "is")) DO(S(P - 2) = "has been");
        if (WHEN(S_at(P - 2) == "are")) DO(S(P - 2) = "have been");
    }
    // Rule 178.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "is"), FACT(E.Previous_Plural_Flag > 0)))
        DO(S(P) = "are");
    // Rule 179.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), Right_View(S_at(P), 3) == " by",
                 Right_View(E.Current_Source_Token, 1) == "n")) {
        // This is the agent participle in its -n form, such as "tekemän", "made by". The code "03"
        // and the closing " by" are what rule 180 looks for two slots back when the next word
        // arrives.
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 180.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(G_at(P - 4) > 0, Right_View(S_at(P - 2), 3) == " by"))) {
        // In "miehen tekemän talon" the agent comes first, then the participle and last the noun,
        // while English begins with the noun: "the house made by the man". If restructured()
        // returns false, the word goes on to the rules below.
        if (restructured()) return finish();
    }
    // Rule 181.
    if (WHEN_ALL(FACT(right("01")), Left_View(S_at(P), 6) == "to be ", Right_View(S_at(P), 3) == "ing",
                 Right_View(T_at(i), 7) == "miseksi") &&
        WHEN(G_at(P - 2) > 0)) {
        // The -miseksi form states a purpose, so "to be building" becomes "for building". Class 81
        // is neither below 3 nor equal to 3 or 5, so rules that test for those values leave the
        // phrase alone.
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", "for "));
        E.Word_Class = 81;
    }
    // Rule 182.
    if (WHEN_ALL(FACT(right("01")), FACT(pending == "for"), Right_View(S_at(P), 3) == "ing",
                 Right_View(T_at(i), 7) == "miseksi") &&
        WHEN(G_at(P - 2) > 0)) {
        // Here the slot holds only "building" and the "for" is still pending. It is cleared once
        // placed, or a later step could put it in front a second time.
        DO(S(P) = "for " + S(P));
        pending.clear();
        E.Word_Class = 81;
    }
    // Rule 183.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "from the beginning"))) {
        // The added "of" leaves the phrase open for a noun to follow, and class 81 again keeps it
        // from being handled as a noun itself.
        DO(S(P) = S(P) + " of");
        E.Word_Class = 81;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
