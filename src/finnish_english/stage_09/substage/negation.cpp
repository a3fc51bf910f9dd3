// The sub-stage of rule stage 9, rules 135 to 153: the English negation of a
// Finnish negation verb, the perfect participle after "be" or "have", "not"
// in a slot of its own, number phrases after "under", "over" and the like, a
// postposition at the head of a sentence, genitive phrases joined, the
// possessive after a person, single-word fixes, and the passive with an
// object pronoun.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

Flow Negation_Perfects_Numbers(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    const long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& source = E.Current_Source_Token;
    long& negation = E.Negation_Slot;

    // Rule 135.
    if (E.Previous_Plural_Flag > 0 && WHEN(begins_with(R.S(P), "is "))) DO(R.S(P) = Replace(R.S(P), "is ", "are "));
    // Rule 136: "not" moved into a slot of its own, coded as the negation
    // verb; the word goes on two slots further on.
    if (WHEN(begins_with(R.S(P), "not "))) {
        bool done = false;
        DO({
            const Text rest = Replace(R.S(P), "not ", "");
            R.S(P + 1) = " ";
            R.S(P + 2) = rest;
            R.S(P) = "not";
            done = true;
        });
        if (done) {
            P += 2;
            R.code("78");
        }
    }
    // Rule 137: a postposition after the first word goes before it.
    if (all(P == 3, E.Word_Class == 81)) {
        bool done = false;
        DO({
            if (not_upper_first(R.T(i - 2))) R.S(P - 2) = LCase(R.S(P - 2));
            const Text a = not_lower_first(R.S(P - 2)) ? " " : " the ";
            if (R.T(i + 1) == " ") R.set_separator(i + 1, ", ");
            R.S(1) = R.S(3) + a + R.S(1);
            done = true;
        });
        if (done) {
            P = 1;
            R.C = "88";
            return R.finish();
        }
    }
    // Rule 138: a number after "under", "over", "about" and the like.
    if (all(P > 2, pending.empty()) &&
        WHEN(all(Val(R.S(P)) > 0 || in_list(R.S(P), E.Number_Words),
                 in_list(LCase(R.S(P - 2)), " under over about almost nearly different "))) &&
        R.join()) {
        DO(R.set_M(P, "Nu"));
        DO(R.set_C(P, "05"));
        return R.finish();
    }
    // Rule 139: the perfect participle, and the negation before it.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), !R.right("95"))) {
        if (WHEN(Right(R.S(P - 2), 3) == " be")) DO(R.S(P - 2) = Replace(R.S(P - 2), " be", " have"));
        Make_English_Verb_Form(E);
        if (negation > 0) {
            DO(R.S(negation) = R.S(negation) == "don't" ? "have not" : "has not");
            DO(R.set_C(negation, "88"));
            negation = 0;
        }
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 140: "does not" or "do not" before a verb after the negation verb.
    if (all(negation > 0, E.Word_Class == 3, E.Verb_Form_Code == 0)) {
        Text a = "does not";
        if (E.Previous_Plural_Flag > 0) {
            a = "do not";
            E.Possessor_Pronoun = "their";
        }
        DO(R.set_C(negation, "88"));
        DO(R.S(P) = a + " " + R.S(P));
        R.code("03");
        DO(R.S(negation) = "");
        negation = 0;
        return R.finish();
    }
    // Rule 141: a verb after an adverb in -sti, as one infinitive.
    if (all(R.right("0305"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Held_Verb.empty()) &&
        WHEN(all(E.Headword == R.T(i), Right(R.T(i - 2), 3) == "sti", Right(R.S(P - 2), 2) == "ly"))) {
        Text joined;
        bool read = false;
        DO(joined = "to " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_C(P, "03"));
            return R.finish();
        }
    }
    // Rule 142: a verb at the end of the sentence.
    if (all(E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Plural_Flag == 0, E.Held_Verb.empty(),
            i + 2 >= E.Source_Count))
        return R.finish("03");
    // Rule 143.
    if (E.Possessor_Pronoun == "her" && WHEN(Right(R.S(P), 4) == " his")) DO(R.S(P) = Replace(R.S(P), " his", " her"));
    // Rule 144.
    if (all(E.Word_Class < 3, contains(source, "eiden"))) E.Plural_Flag = 1;
    // Rule 145.
    if (WHEN(contains(R.S(P), " resident "))) {
        DO(R.S(P) = Replace(R.S(P), " resident ", " "));
        E.Possessor_Pronoun = E.Plural_Flag > 0 ? "their" : "his";
    }
    // Rule 146: a modal or "have" takes the negation; the negation verb's slot
    // is emptied and stays the negation slot.
    if (all(negation > 0, !pending.empty(), in_list(pending, " could would should have has "))) {
        pending += " not";
        DO(R.S(negation) = "");
        DO(R.set_C(negation, "88"));
    }
    // Rule 147: a noun joined to the genitive after a preposition phrase.
    if (all(R.right("0501"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(R.M4(P - 4) == "prg1", begins_with(R.S(P - 4), pending)))) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 148.
    if (all(R.right("88"), E.Word_Class == 81, E.Previous_Word_Class < 3) && WHEN(R.M(P - 2) == "g1"))
        DO(R.set_C(P - 2, "01"));
    // Rule 149.
    if (all(P == 1, in_list(Right(source, 2), " ut yt ")) && WHEN(begins_with(R.S(P), "become "))) {
        DO(R.S(P) = Replace(R.S(P), "become ", ""));
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 150.
    if (WHEN(R.S(P) == "brought")) {
        DO(R.S(P) = "bring");
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
    }
    // Rule 151.
    if (all(R.right("88"), E.Word_Class == 81)) return R.finish("88");
    // Rule 152: a noun joined to the genitive after a participle phrase; the
    // joined slot is the current word.
    if (all(R.right("018801"), E.Word_Class < 3, pending.empty()) &&
        WHEN(all(R.G(P) == 0, Mid(E.Word_Marks, P - 6, 6) == "prppg1"))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read) {
            DO(R.set_C(P - 4, "03"));
            if (R.move_to(2, joined)) {
                R.cut();
                DO(R.set_M(P, "  "));
                DO(R.G(P) = 0);
            }
        }
    }
    // Rule 153: the passive with an object pronoun.
    if (all(P > 2, E.Word_Class == 3, in_list(E.Previous_Headword, " minut sinut meid\xE4t heid\xE4t h\xE4net sit\xE4 ")))
        Passive_Object_Pronoun(E);
    return Flow::Go_On;
}

}  // namespace kv::substage_9
