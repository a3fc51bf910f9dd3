// Rule stage 12, rules 131 to 170: the current word merged into the
// previous slot (modifiers, numbers, pronouns, "and" and "or", genitives,
// "to be"), phrases moved in front of the previous slot (postpositions,
// "when " phrases, verbal nouns, agent phrases), agreement and perfects
// after "has" and "have", earlier words recoded, articles dropped and
// single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_12/stage_12.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_12 {

using shared::contains;
using word_forms::Replace_Words;

namespace {
// A leading "a " or "an " dropped from slot k.
void Drop_Indefinite_Article(Rule_Stage& R, long k) {
    DO(if (begins_with(R.S(k), "a ")) R.S(k) = Mid(R.S(k), 3));
    DO(if (begins_with(R.S(k), "an ")) R.S(k) = Mid(R.S(k), 4));
}
constexpr const char* Possessives = " my your our their his her its ";
}  // namespace

Flow Merges_Moves_Perfects(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 131: a modifier after an unmarked modifier.
    if (all(R.right("05"), E.Word_Class == 5, pending.empty()) && WHEN(R.G(P) == 0) && WHEN(R.M(P - 2) == "  ")) {
        if (R.join()) return R.finish();
    }
    // Rule 132: a noun after an object or possessive pronoun; the joined
    // slot goes on as the current word.
    if (all(R.right("98"), E.Word_Class < 3, !pending.empty())) {
        if (R.join()) R.cut();
    }
    // Rule 133: "to be" after a genitive.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "to be "), ends_with(R.T(i), "n"))) && WHEN(R.G(P - 2) > 0)) {
        if (R.join()) {
            DO(R.set_C(P, "05"));
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 134: a translative "to be" phrase before a perfect verb.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), R.G(P) == 0,
                 E.Held_Verb.empty(), E.Previous_Pending_Word.empty())) &&
        WHEN(all(LCase(Left(R.S(P - 2), 6)) == "to be ", R.M(P - 2) == "  ", ends_with(R.T(i - 2), "ksi"))))
        DO(R.set_M(P - 2, "pr"));
    // Rule 135: "to be" after a genitive and a plural subject.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "to be "))) &&
        WHEN(all(R.G(P - 2) > 0, E.Previous_Plural_Flag > 0)))
        return R.finish("88");
    // Rule 136: "have" after a singular subject.
    if (WHEN(all(R.right("01"), E.Previous_Plural_Flag == 0, begins_with(R.S(P), "have "))))
        DO(R.S(P) = Replace_Words(R.S(P), "have ", "has "));
    // Rule 137: a postposition in front of its complement.
    if (all(R.right("01"), E.Previous_Pending_Word == E.Possessor_Pronoun, E.Word_Class == 81)) {
        if (Put_In_Front(R, " ")) {
            DO(R.set_C(P, "88"));
            R.set_separator(i + 1, ", ");
            return R.finish();
        }
    }
    // Rule 138: "from year" ... "saakka" as "since the year".
    if (WHEN(all(R.S(P) == "from year", Val(R.T_in(i + 2)) > 0, R.T_in(i + 4) == "saakka"))) {
        DO(R.S(P) = "since the year");
        DO(R.T(i + 4).clear());
    }
    // Rule 139: a marked word before "and" (or an empty slot).
    if (all(P > 4, pending.empty()) &&
        WHEN(all(InStr(" and  ", " " + Right(R.S(P - 2), 4) + " ") > 0, R.M(P - 4) == "pr")))
        DO(R.set_C(P - 4, "88"));
    // Rule 140: "to be" after a word in "n" with a pending word before.
    if (WHEN(all(P > 2, begins_with(R.S(P), "to be "), ends_with(R.T(i), "n"))) &&
        !E.Previous_Pending_Word.empty())
        return R.finish("88");
    // Rule 141: "to be" after "joissa".
    if (WHEN(all(P > 2, begins_with(R.S(P), "to be "))) && WHEN(R.T(i - 2) == "joissa")) return R.finish("09");
    // Rule 142: a noun after a numeral.
    if (all(P > 2, E.Word_Class < 3, pending.empty()) && WHEN(R.M(P - 2) == "Nu")) E.Plural_Flag = 1;
    // Rule 143: "to be" after a verb and a genitive.
    if (WHEN(all(R.right("0301"), begins_with(R.S(P), "to be "))) && WHEN(R.G(P - 2) > 0)) {
        DO(R.set_C(P - 2, "88"));
        DO(R.set_M(P - 2, "  "));
        DO(R.G(P - 2) = 0);
    }
    // Rule 144: a "to have" participle as a modifier.
    if (WHEN(all(R.right("03"), begins_with(R.S(P), "to have "), ends_with(R.T(i), "n")))) {
        DO(R.S(P) = Replace(R.S(P), "to have ", ""));
        E.Word_Class = 5;
        DO(R.G(P) = 1);
    }
    // Rule 145: an adverb in "sti" before a modifier.
    if (all(R.right("05"), E.Word_Class > 2) && WHEN(ends_with(R.T(i - 2), "sti"))) DO(R.set_C(P - 2, "88"));
    // Rule 146: a modifier after a number (an empty slot counts as one).
    if (all(R.right("05"), E.Word_Class == 5) && WHEN(all(ends_in_digit(R.S(P - 2)), R.M(P - 2) == "  "))) {
        if (R.join()) {
            DO(R.set_M(P, "Nu"));
            return R.finish();
        }
    }
    // Rule 147: "and" or "or" after a noun.
    if (WHEN(all(R.right("01"), in_list(R.S(P), " and or ")))) {
        if (R.join()) return R.finish();
    }
    // Rule 148: a "when " phrase in "ing" in front of the noun.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "when "), ends_with(R.S(P), "ing")))) {
        if (Put_In_Front(R, " ")) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 149: the number mark on a numeric modifier.
    if (R.right("05") && WHEN(all(Val(R.S(P - 2)) > 0, R.M(P - 2) == "  "))) DO(R.set_M(P - 2, "Nu"));
    // Rule 150: a verbal noun in "misen" in front of its genitive object.
    if (WHEN(all(R.right("01"), ends_with(R.S(P), "ing"), ends_with(R.T(i), "misen"))) && WHEN(R.M(P - 2) == "g1")) {
        if (Put_In_Front(R, " the ")) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 151: "With " in lower case.
    if (P > 3 && WHEN(begins_with(R.S(P - 2), "With "))) DO(R.S(P - 2) = Replace(R.S(P - 2), "With ", "with "));
    // Rule 152: "from me" ... "from it" as a placed preposition.
    if (WHEN(all(P > 2, E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(in_star_list(R.S(P - 2), "*from me*from you*from us*from them*from him*from her*from it*"))) {
        DO(R.set_C(P - 2, "01"));
        DO(R.set_M(P - 2, "pr"));
    }
    // Rule 153: a participle in "neita" or "neitä" as a modifier.
    if (WHEN(all(in_list(Right(R.T(i), 5), " neita neit\xE4 "), E.Word_Class == 3, E.Verb_Form_Code > 1))) {
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
        return R.finish("05");
    }
    // Rule 154: a verb with "to" before a noun with a pending word.
    if (all(R.right("03"), E.Word_Class < 3, !pending.empty()) && WHEN(begins_with(R.S(P - 2), "to ")))
        DO(R.set_C(P - 2, "88"));
    // Rule 155: an infinitive after a plural noun.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Previous_Plural_Flag > 0, R.T(i) == E.Headword,
                 E.Verb_Form_Code == 0))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 156: "sai" with an infinitive.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Headword == R.T(i))) && WHEN(all(R.S(P - 2) == "got", R.T(i - 2) == "sai")))
        DO(R.S(P - 2) = "had");
    // Rule 157: "koko" before a genitive noun.
    if (WHEN(all(P > 2, E.Word_Class < 3, R.G(P) > 0)) && WHEN(all(R.S(P - 2) == "all", R.T(i - 2) == "koko"))) {
        DO(R.S(P - 2) = "whole");
        DO(R.G(P - 2) = 1);
    }
    // Rule 158: a genitive coded "88" after a verb phrase.
    if (all(R.right("0388"), E.Word_Class < 3) && WHEN(all(contains(R.S(P - 4), " "), R.G(P - 2) > 0))) {
        DO(R.set_C(P - 4, "88"); R.set_C(P - 2, "01"));
        DO(R.set_M(P - 2, "g1"));
    }
    // Rule 159: an untranslated word before a capitalised word (or the end).
    if (WHEN(all(E.Word_Class < 3, R.T(i + 1) == " ", LCase(R.S(P)) == LCase(R.T(i)), not_lower_first(R.T_in(i + 2)))))
        Join_Name_Phrase(E);
    // Rule 160: "jätti" as "giant".
    if (WHEN(all(ends_with(R.S(P), " left"), contains(R.T(i), "j\xE4tti"))))
        DO(R.S(P) = Replace_Words(R.S(P), " left", " giant"));
    // Rule 161: an agent phrase in " by" in front of the genitive.
    if (WHEN(all(P > 3, R.right("01"), ends_with(R.S(P), " by"))) && WHEN(any(R.G(P - 2) > 0, R.M(P - 2) == "g1"))) {
        if (Put_In_Front(R, " ")) {
            DO(R.G(P) = 0);
            DO(R.set_C(P - 2, "88"));
            return R.finish();
        }
    }
    // Rules 162 and 163: no indefinite article after "be" and a modifier, or
    // on a modifier before a plural noun.
    if (all(R.right("9505"), E.Word_Class > 2)) Drop_Indefinite_Article(R, P - 2);
    if (all(R.right("05"), E.Word_Class < 3, E.Plural_Flag > 0)) Drop_Indefinite_Article(R, P - 2);
    // Rule 164: a genitive noun after a number (an empty slot counts as one).
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0, E.Previous_Pending_Word.empty())) &&
        WHEN(ends_in_digit(R.S(P - 2)))) {
        if (R.join()) {
            DO(R.G(P) = 1);
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 165: "former" as "even".
    if (all(R.right("05"), E.Word_Class == 5) && WHEN(R.S(P - 2) == "former")) DO(R.S(P - 2) = "even");
    // Rule 166: a modifier after a noun with a possessive.
    if (all(R.right("01"), E.Word_Class == 5, pending.empty(), in_list(E.Previous_Pending_Word, Possessives)))
        DO(R.set_M(P - 2, "xx"));
    // Rule 167: a modifier opening the sentence.
    if (WHEN(all(P == 1, E.Word_Class == 5, R.G(P) == 0, pending.empty()))) {
        Finish_Word_Case(E);
        R.C = "05";
        return R.finish();
    }
    // Rule 168: a noun after a modifier, with the previous word's pending word.
    if (all(R.right("05"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 169: a noun after a modifier (the modifier's "the " dropped as a
    // whole word: "breathe " keeps its ending).
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        if (WHEN(begins_with(R.S(P - 2), "the "))) DO(R.S(P - 2) = Replace_Words(R.S(P - 2), "the ", ""));
        if (WHEN(R.G(P - 2) > 0)) DO(R.set_M(P - 2, "  "));
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 170: the perfect after "has" or "have".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        long Perfect_Auxiliary_Found = 0;
        if (WHEN(any(ends_with(R.S(P - 2), " has"), ends_with(R.S(P - 2), " have")))) Perfect_Auxiliary_Found = 1;
        if (WHEN(any(R.S(P - 2) == "have", R.S(P - 2) == "has"))) Perfect_Auxiliary_Found = 1;
        if (WHEN(LCase(R.S(P - 2)) == "people")) E.Previous_Plural_Flag = 1;
        if (Perfect_Auxiliary_Found > 0) {
            E.Verb_Form_Code = 2;
            Make_English_Verb_Form(E);
            return R.finish("03");
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_12
