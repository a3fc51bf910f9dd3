// Rule stage 13, rules 135 to 146: base-form verbs finished after an adverb
// in -sti or a negation, a genitive after "be" and a modifier, a word joined
// to a "to be " phrase, auxiliaries repaired for perfect and participle
// forms, "kuvaa" as "pictures", a noun moved with its article before a
// placed preposition phrase, "which has" clauses, "she" for a female
// possessor, and "to be taken advantage of by" moved forward.
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Stage_13::Verb_Finishing_Auxiliary_Repairs() {
    // Rule 135: a base-form verb after an adverb in -sti.
    if (all(right("05"), E.Word_Class == 3, E.Headword == T_at(i)) && Right_View(T_at(i - 2), 3) == "sti")
        return finish("03");
    // Rule 136: a genitive noun after "be" and a modifier.
    if (all(right("9505"), E.Word_Class < 3, G_at(P) > 0) && all(M(P - 2) != "g1", G_at(P - 2) == 0)) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 137: a word joined to a previous "to be " phrase.
    if (all(pending == "to be", P > 2) && Left_View(S_at(P - 2), 6) == "to be ") {
        Finish_Word_Case(E);
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        return Flow::Finished;
    }
    // Rule 138: a past participle after "am".
    if (all(E.Word_Class == 3, P > 2, E.Verb_Form_Code == 3, Left_View(S_at(P), 3) != "be ") && Right_View(S_at(P - 2), 3) == " am")
        S(P - 2) = replace_whole_words(S(P - 2), " am", " have been");
    // Rule 139: a base-form verb after a negation.
    if (all(E.Word_Class == 3, P > 2, E.Headword == T_at(i)) && Right_View(S_at(P - 2), 4) == " not") return finish("03");
    // Rule 140: "kuvaa" before a genitive.
    if (all(G_at(P) > 0, E.Word_Class < 3, P > 2) && all(T_at(i - 2) == "kuvaa", !shared::contains(S_at(P - 2), " "))) {
        S(P - 2) = "pictures";
        set_C(P - 2, "03");
    }
    // Rule 141: a noun with its article before a placed preposition phrase.
    if (all(!E.Previous_Pending_Word.empty(), G_at(P) == 0, pending.empty(), E.Word_Class < 3, right("01")) &&
        all(M(P - 2) == "pr", S_at(P - 1) == " ")) {
        Text article;
        Article_For_Word(E, S(P), article);
        Finish_Word_Case(E);
        if (T_at(i + 1) == " ") return finish("01");
        if (all(Lower_Case_Is(S_at(1), "is"), article == "the")) S(1) = "are";
        if (all(Lower_Case_Is(S_at(1), "are"), article != "the")) S(1) = "is";
        lower_into(2, article + " " + S(P) + " " + S(P - 2));
        return Flow::Finished;
    }
    // Rule 142: a "which has" clause.
    if (right("0101") && fired_by(Which_Has_Clause)) return Flow::Finished;
    // Rules 143 and 144: a perfect after "be" or "am".
    if (all(E.Word_Class == 3, P > 4, E.Verb_Form_Code == 2) && Right_View(S_at(P - 4), 3) == " be")
        S(P - 4) = replace_whole_words(S(P - 4), " be", " have");
    if (all(E.Word_Class == 3, P > 2, E.Verb_Form_Code == 2) && shared::contains(S_at(P - 2), " am "))
        S(P - 2) = replace_whole_words(S(P - 2), " am ", " have ");
    // Rule 145: "she" for a female possessor.
    if (all(Left_View(S_at(P), 3) == "he ", E.Possessor_Pronoun == "her")) S(P) = replace_whole_words(S(P), "he ", "she ");
    // Rule 146: "to be taken advantage of by" before the previous word.
    if (all(listed(E.Previous_Pending_Word, " his her their its "), S_at(P) == "to be taken advantage of by")) {
        lower_into(2, S(P) + " " + S(P - 2));
        set_C(P, "88");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
