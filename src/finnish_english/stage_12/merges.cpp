// Rule stage 12, rules 131 to 170: the current word merged into the
// previous slot (modifiers, numbers, pronouns, "and" and "or", genitives,
// "to be"), phrases moved in front of the previous slot (postpositions,
// "when " phrases, verbal nouns, agent phrases), agreement and perfects
// after "has" and "have", earlier words recoded, articles dropped and
// single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_12/stage_12.h"

namespace kv::stage_12 {

using shared::contains;
using word_forms::Replace_Words;

namespace {
// A leading "a " or "an " dropped from slot k.
void Drop_Indefinite_Article(Rule_Stage& R, long k) {
    DO(if (begins_with(R.S_at(k), "a ")) R.S(k) = Mid(R.S(k), 3));
    DO(if (begins_with(R.S_at(k), "an ")) R.S(k) = Mid(R.S(k), 4));
}
}  // namespace

Flow Stage_12::Merges_Moves_Perfects() {
    // Rule 131: a modifier after an unmarked modifier.
    if (all(right("05"), E.Word_Class == 5, pending.empty()) && WHEN(G_at(P) == 0) && WHEN(M(P - 2) == "  ")) {
        if (join()) return finish();
    }
    // Rule 132: a noun after an object or possessive pronoun; the joined
    // slot goes on as the current word.
    if (all(right("98"), E.Word_Class < 3, !pending.empty())) {
        if (join()) cut();
    }
    // Rule 133: "to be" after a genitive.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "to be "), ends_with(T_at(i), "n")) &&
        WHEN(G_at(P - 2) > 0)) {
        if (join()) {
            DO(set_C(P, "05"));
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 134: a translative "to be" phrase before a perfect verb.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(P) == 0), FACT(E.Held_Verb.empty()), FACT(E.Previous_Pending_Word.empty())) &&
        WHEN(all(Lower_Case_Is(Left_View(S_at(P - 2), 6), "to be "), M(P - 2) == "  ", ends_with(T_at(i - 2), "ksi"))))
        DO(set_M(P - 2, "pr"));
    // Rule 135: "to be" after a genitive and a plural subject.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "to be ")) &&
        WHEN(all(G_at(P - 2) > 0, E.Previous_Plural_Flag > 0)))
        return finish("88");
    // Rule 136: "have" after a singular subject.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Plural_Flag == 0), begins_with(S_at(P), "have ")))
        DO(S(P) = Replace_Words(S(P), "have ", "has "));
    // Rule 137: a postposition in front of its complement.
    if (all(right("01"), E.Previous_Pending_Word == E.Possessor_Pronoun, E.Word_Class == 81)) {
        if (Put_In_Front(" ")) {
            DO(set_C(P, "88"));
            set_separator(i + 1, ", ");
            return finish();
        }
    }
    // Rule 138: "from year" ... "saakka" as "since the year".
    if (WHEN_ALL(FACT(S_at(P) == "from year"), Val(T_in(i + 2)) > 0, FACT(T_in(i + 4) == "saakka"))) {
        DO(S(P) = "since the year");
        DO(T(i + 4).clear());
    }
    // Rule 139: a marked word before "and" (or an empty slot).
    if (all(P > 4, pending.empty()) &&
        WHEN(all(InStr(" and  ", " " + Right_View(S_at(P - 2), 4) + " ") > 0, M(P - 4) == "pr")))
        DO(set_C(P - 4, "88"));
    // Rule 140: "to be" after a word in "n" with a pending word before.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be "), ends_with(T_at(i), "n")) &&
        !E.Previous_Pending_Word.empty())
        return finish("88");
    // Rule 141: "to be" after "joissa".
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be ")) && WHEN(T_at(i - 2) == "joissa"))
        return finish("09");
    // Rule 142: a noun after a numeral.
    if (all(P > 2, E.Word_Class < 3, pending.empty()) && WHEN(M(P - 2) == "Nu")) E.Plural_Flag = 1;
    // Rule 143: "to be" after a verb and a genitive.
    if (WHEN_ALL(FACT(right("0301")), begins_with(S_at(P), "to be ")) && WHEN(G_at(P - 2) > 0)) {
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "  "));
        DO(G(P - 2) = 0);
    }
    // Rule 144: a "to have" participle as a modifier.
    if (WHEN_ALL(FACT(right("03")), begins_with(S_at(P), "to have "), ends_with(T_at(i), "n"))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have ", ""));
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 145: an adverb in "sti" before a modifier.
    if (all(right("05"), E.Word_Class > 2) && WHEN(ends_with(T_at(i - 2), "sti"))) DO(set_C(P - 2, "88"));
    // Rule 146: a modifier after a number (an empty slot counts as one).
    if (all(right("05"), E.Word_Class == 5) && WHEN(all(ends_in_digit(S_at(P - 2)), M(P - 2) == "  "))) {
        if (join()) {
            DO(set_M(P, "Nu"));
            return finish();
        }
    }
    // Rule 147: "and" or "or" after a noun.
    if (WHEN_ALL(FACT(right("01")), in_list(S_at(P), " and or "))) {
        if (join()) return finish();
    }
    // Rule 148: a "when " phrase in "ing" in front of the noun.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "when "), ends_with(S_at(P), "ing"))) {
        if (Put_In_Front(" ")) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 149: the number mark on a numeric modifier.
    if (right("05") && WHEN(all(Val(S_at(P - 2)) > 0, M(P - 2) == "  "))) DO(set_M(P - 2, "Nu"));
    // Rule 150: a verbal noun in "misen" in front of its genitive object.
    if (WHEN_ALL(FACT(right("01")), ends_with(S_at(P), "ing"), ends_with(T_at(i), "misen")) &&
        WHEN(M(P - 2) == "g1")) {
        if (Put_In_Front(" the ")) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 151: "With " in lower case.
    if (P > 3 && WHEN(begins_with(S_at(P - 2), "With "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "With ", "with "));
    // Rule 152: "from me" ... "from it" as a placed preposition.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(in_star_list(S_at(P - 2), "*from me*from you*from us*from them*from him*from her*from it*"))) {
        DO(set_C(P - 2, "01"));
        DO(set_M(P - 2, "pr"));
    }
    // Rule 153: a participle in "neita" or "neitä" as a modifier.
    if (WHEN_ALL(in_list(Right_View(T_at(i), 5), " neita neit\xE4 "), FACT(E.Word_Class == 3),
                 FACT(E.Verb_Form_Code > 1))) {
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
        return finish("05");
    }
    // Rule 154: a verb with "to" before a noun with a pending word.
    if (all(right("03"), E.Word_Class < 3, !pending.empty()) && WHEN(begins_with(S_at(P - 2), "to ")))
        DO(set_C(P - 2, "88"));
    // Rule 155: an infinitive after a plural noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Previous_Plural_Flag > 0), T_at(i) == E.Headword,
                 FACT(E.Verb_Form_Code == 0))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 156: "sai" with an infinitive.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), E.Headword == T_at(i)) &&
        WHEN(all(S_at(P - 2) == "got", T_at(i - 2) == "sai")))
        DO(S(P - 2) = "had");
    // Rule 157: "koko" before a genitive noun.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(S_at(P - 2) == "all", T_at(i - 2) == "koko"))) {
        DO(S(P - 2) = "whole");
        DO(G(P - 2) = 1);
    }
    // Rule 158: a genitive coded "88" after a verb phrase.
    if (all(right("0388"), E.Word_Class < 3) && WHEN(all(contains(S_at(P - 4), " "), G_at(P - 2) > 0))) {
        DO(set_C(P - 4, "88"); set_C(P - 2, "01"));
        DO(set_M(P - 2, "g1"));
    }
    // Rule 159: an untranslated word before a capitalised word (or the end).
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(T_at(i + 1) == " "), Same_Lower_Case(S_at(P), T_at(i)),
                 not_lower_first(T_in(i + 2))))
        Join_Name_Phrase(E);
    // Rule 160: "jätti" as "giant".
    if (WHEN(all(ends_with(S_at(P), " left"), contains(T_at(i), "j\xE4tti"))))
        DO(S(P) = Replace_Words(S(P), " left", " giant"));
    // Rule 161: an agent phrase in " by" in front of the genitive.
    if (WHEN_ALL(FACT(P > 3), FACT(right("01")), ends_with(S_at(P), " by")) &&
        WHEN(any(G_at(P - 2) > 0, M(P - 2) == "g1"))) {
        if (Put_In_Front(" ")) {
            DO(G(P) = 0);
            DO(set_C(P - 2, "88"));
            return finish();
        }
    }
    // Rules 162 and 163: no indefinite article after "be" and a modifier, or
    // on a modifier before a plural noun.
    if (all(right("9505"), E.Word_Class > 2)) Drop_Indefinite_Article(*this, P - 2);
    if (all(right("05"), E.Word_Class < 3, E.Plural_Flag > 0)) Drop_Indefinite_Article(*this, P - 2);
    // Rule 164: a genitive noun after a number (an empty slot counts as one).
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(E.Previous_Pending_Word.empty())) &&
        WHEN(ends_in_digit(S_at(P - 2)))) {
        if (join()) {
            DO(G(P) = 1);
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 165: "former" as "even".
    if (all(right("05"), E.Word_Class == 5) && WHEN(S_at(P - 2) == "former")) DO(S(P - 2) = "even");
    // Rule 166: a modifier after a noun with a possessive.
    if (all(right("01"), E.Word_Class == 5, pending.empty(), in_list(E.Previous_Pending_Word, English_Possessives)))
        DO(set_M(P - 2, "xx"));
    // Rule 167: a modifier opening the sentence.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class == 5), FACT(G_at(P) == 0), FACT(pending.empty()))) {
        Finish_Word_Case(E);
        C = "05";
        return finish();
    }
    // Rule 168: a noun after a modifier, with the previous word's pending word.
    if (all(right("05"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 169: a noun after a modifier (the modifier's "the " dropped as a
    // whole word: "breathe " keeps its ending).
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (WHEN(begins_with(S_at(P - 2), "the "))) DO(S(P - 2) = Replace_Words(S(P - 2), "the ", ""));
        if (WHEN(G_at(P - 2) > 0)) DO(set_M(P - 2, "  "));
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 170: the perfect after "has" or "have".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        long Perfect_Auxiliary_Found = 0;
        if (WHEN(any(ends_with(S_at(P - 2), " has"), ends_with(S_at(P - 2), " have")))) Perfect_Auxiliary_Found = 1;
        if (WHEN(any(S_at(P - 2) == "have", S_at(P - 2) == "has"))) Perfect_Auxiliary_Found = 1;
        if (WHEN(Lower_Case_Is(S_at(P - 2), "people"))) E.Previous_Plural_Flag = 1;
        if (Perfect_Auxiliary_Found > 0) {
            E.Verb_Form_Code = 2;
            Make_English_Verb_Form(E);
            return finish("03");
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_12
