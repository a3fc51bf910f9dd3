// Rule stage 13, rules 135 to 146: base-form verbs finished after an adverb
// in -sti or a negation, a genitive after "be" and a modifier, a word joined
// to a "to be " phrase, auxiliaries repaired for perfect and participle
// forms, "kuvaa" as "pictures", a noun moved with its article before a
// placed preposition phrase, "which has" clauses, "she" for a female
// possessor, and "to be taken advantage of by" moved forward.
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Verb_Finishing_Auxiliary_Repairs(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 135: a base-form verb after an adverb in -sti.
    if (all(R.right("05"), E.Word_Class == 3, E.Headword == R.T(i)) && Right(R.T(i - 2), 3) == "sti")
        return R.finish("03");
    // Rule 136: a genitive noun after "be" and a modifier.
    if (all(R.right("9505"), E.Word_Class < 3, R.G(P) > 0) && all(R.M(P - 2) != "g1", R.G(P - 2) == 0)) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 137: a word joined to a previous "to be " phrase.
    if (all(pending == "to be", P > 2) && Left(R.S(P - 2), 6) == "to be ") {
        Finish_Word_Case(E);
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        return Flow::Finished;
    }
    // Rule 138: a past participle after "am".
    if (all(E.Word_Class == 3, P > 2, E.Verb_Form_Code == 3, Left(R.S(P), 3) != "be ") && Right(R.S(P - 2), 3) == " am")
        R.S(P - 2) = replace_words(R.S(P - 2), " am", " have been");
    // Rule 139: a base-form verb after a negation.
    if (all(E.Word_Class == 3, P > 2, E.Headword == R.T(i)) && Right(R.S(P - 2), 4) == " not") return R.finish("03");
    // Rule 140: "kuvaa" before a genitive.
    if (all(R.G(P) > 0, E.Word_Class < 3, P > 2) && all(R.T(i - 2) == "kuvaa", !shared::contains(R.S(P - 2), " "))) {
        R.S(P - 2) = "pictures";
        R.set_C(P - 2, "03");
    }
    // Rule 141: a noun with its article before a placed preposition phrase.
    if (all(!E.Previous_Pending_Word.empty(), R.G(P) == 0, pending.empty(), E.Word_Class < 3, R.right("01")) &&
        all(R.M(P - 2) == "pr", R.S(P - 1) == " ")) {
        Text article;
        Article_For_Word(E, R.S(P), article);
        Finish_Word_Case(E);
        if (R.T(i + 1) == " ") return R.finish("01");
        if (all(LCase(R.S(1)) == "is", article == "the")) R.S(1) = "are";
        if (all(LCase(R.S(1)) == "are", article != "the")) R.S(1) = "is";
        merge_back(R, 2, article + " " + R.S(P) + " " + R.S(P - 2));
        return Flow::Finished;
    }
    // Rule 142: a "which has" clause.
    if (R.right("0101") && R.fired_by(Which_Has_Clause)) return Flow::Finished;
    // Rules 143 and 144: a perfect after "be" or "am".
    if (all(E.Word_Class == 3, P > 4, E.Verb_Form_Code == 2) && Right(R.S(P - 4), 3) == " be")
        R.S(P - 4) = replace_words(R.S(P - 4), " be", " have");
    if (all(E.Word_Class == 3, P > 2, E.Verb_Form_Code == 2) && shared::contains(R.S(P - 2), " am "))
        R.S(P - 2) = replace_words(R.S(P - 2), " am ", " have ");
    // Rule 145: "she" for a female possessor.
    if (all(Left(R.S(P), 3) == "he ", E.Possessor_Pronoun == "her")) R.S(P) = replace_words(R.S(P), "he ", "she ");
    // Rule 146: "to be taken advantage of by" before the previous word.
    if (all(listed(E.Previous_Pending_Word, " his her their its "), R.S(P) == "to be taken advantage of by")) {
        merge_back(R, 2, R.S(P) + " " + R.S(P - 2));
        R.set_C(P, "88");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
