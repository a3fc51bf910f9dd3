// The sub-stage of rule stage 9, rules 135 to 153: the English negation of a
// Finnish negation verb, the perfect participle after "be" or "have", "not"
// in a slot of its own, number phrases after "under", "over" and the like, a
// postposition at the head of a sentence, genitive phrases joined, the
// possessive after a person, single-word fixes, and the passive with an
// object pronoun.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

Flow Substage_9::Negation_Perfects_Numbers() {
    // Rule 135.
    if (E.Previous_Plural_Flag > 0 && WHEN(begins_with(S_at(P), "is "))) DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
    // Rule 136: "not" moved into a slot of its own, coded as the negation
    // verb; the word goes on two slots further on.
    if (WHEN(begins_with(S_at(P), "not "))) {
        bool done = false;
        DO({
            const Text rest = stage::replace_whole_words(S(P), "not ", "");
            S(P + 1) = " ";
            S(P + 2) = rest;
            S(P) = "not";
            done = true;
        });
        if (done) {
            P += 2;
            code("78");
        }
    }
    // Rule 137: a postposition after the first word goes before it.
    if (all(P == 3, E.Word_Class == 81)) {
        bool done = false;
        DO({
            if (not_upper_first(T_at(i - 2))) S(P - 2) = LCase(S(P - 2));
            const Text a = not_lower_first(S(P - 2)) ? " " : " the ";
            if (T_at(i + 1) == " ") set_separator(i + 1, ", ");
            S(1) = S(3) + a + S(1);
            done = true;
        });
        if (done) {
            P = 1;
            C = "88";
            return finish();
        }
    }
    // Rule 138: a number after "under", "over", "about" and the like.
    if (all(P > 2, pending.empty()) &&
        WHEN(all(Val(S_at(P)) > 0 || in_list(S_at(P), E.Number_Words),
                 stage::in_list_lower(S_at(P - 2), " under over about almost nearly different "))) &&
        join()) {
        DO(set_M(P, "Nu"));
        DO(set_C(P, "05"));
        return finish();
    }
    // Rule 139: the perfect participle, and the negation before it.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), !right("95"))) {
        if (WHEN(Right_View(S_at(P - 2), 3) == " be")) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " be", " have"));
        Make_English_Verb_Form(E);
        if (negation > 0) {
            DO(S(negation) = S(negation) == "don't" ? "have not" : "has not");
            DO(set_C(negation, "88"));
            negation = 0;
        }
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 140: "does not" or "do not" before a verb after the negation verb.
    if (all(negation > 0, E.Word_Class == 3, E.Verb_Form_Code == 0)) {
        Text a = "does not";
        if (E.Previous_Plural_Flag > 0) {
            a = "do not";
            E.Possessor_Pronoun = "their";
        }
        DO(set_C(negation, "88"));
        DO(S(P) = a + " " + S(P));
        code("03");
        DO(S(negation) = "");
        negation = 0;
        return finish();
    }
    // Rule 141: a verb after an adverb in -sti, as one infinitive.
    if (all(right("0305"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Held_Verb.empty()) &&
        WHEN(all(E.Headword == T_at(i), Right_View(T_at(i - 2), 3) == "sti", Right_View(S_at(P - 2), 2) == "ly"))) {
        Text joined;
        bool read = false;
        DO(joined = "to " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "03"));
            return finish();
        }
    }
    // Rule 142: a verb at the end of the sentence.
    if (all(E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Plural_Flag == 0, E.Held_Verb.empty(),
            i + 2 >= E.Source_Count))
        return finish("03");
    // Rule 143.
    if (E.Possessor_Pronoun == "her" && WHEN(Right_View(S_at(P), 4) == " his")) DO(S(P) = stage::replace_whole_words(S(P), " his", " her"));
    // Rule 144.
    if (all(E.Word_Class < 3, contains(source, "eiden"))) E.Plural_Flag = 1;
    // Rule 145.
    if (WHEN(contains(S_at(P), " resident "))) {
        DO(S(P) = stage::replace_whole_words(S(P), " resident ", " "));
        E.Possessor_Pronoun = E.Plural_Flag > 0 ? "their" : "his";
    }
    // Rule 146: a modal or "have" takes the negation; the negation verb's slot
    // is emptied and stays the negation slot.
    if (all(negation > 0, !pending.empty(), in_list(pending, " could would should have has "))) {
        pending += " not";
        DO(S(negation) = "");
        DO(set_C(negation, "88"));
    }
    // Rule 147: a noun joined to the genitive after a preposition phrase.
    if (all(right("0501"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(M4(P - 4) == "prg1", begins_with(S_at(P - 4), pending)))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 148.
    if (all(right("88"), E.Word_Class == 81, E.Previous_Word_Class < 3) && WHEN(M(P - 2) == "g1"))
        DO(set_C(P - 2, "01"));
    // Rule 149.
    if (all(P == 1, in_list(Right_View(source, 2), " ut yt ")) && WHEN(begins_with(S_at(P), "become "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "become ", ""));
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 150.
    if (WHEN(S_at(P) == "brought")) {
        DO(S(P) = "bring");
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
    }
    // Rule 151.
    if (all(right("88"), E.Word_Class == 81)) return finish("88");
    // Rule 152: a noun joined to the genitive after a participle phrase; the
    // joined slot is the current word.
    if (all(right("018801"), E.Word_Class < 3, pending.empty()) &&
        WHEN(all(G_at(P) == 0, Mid(E.Word_Marks, P - 6, 6) == "prppg1"))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P - 2) + S(P - 1) + S(P); read = true);
        if (read) {
            DO(set_C(P - 4, "03"));
            if (move_to(2, joined)) {
                cut();
                DO(set_M(P, "  "));
                DO(G(P) = 0);
            }
        }
    }
    // Rule 153: the passive with an object pronoun.
    if (all(P > 2, E.Word_Class == 3, in_list(E.Previous_Headword, " minut sinut meid\xE4t heid\xE4t h\xE4net sit\xE4 ")))
        Passive_Object_Pronoun(E);
    return Flow::Go_On;
}

}  // namespace kv::substage_9
