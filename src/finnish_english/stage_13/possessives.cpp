// Rule stage 13, rules 67 to 85: "own" after a possessive, untranslated
// capitalised words as name phrases, participles in "to be ", "lisää",
// "has" after a plural subject, object pronouns, a held verb before
// punctuation, "person" dropped before a noun, "pois" after "from", -ing
// forms after -massa and -mista words, and "with" before "on".
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"
#include "finnish_english/stage_04/stage_04.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_13 {

Flow Possessives_Names_Word_Choices(Stage_13& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 67: "own" after a possessive joins the noun.
    if (all(R.right("05"), !pending.empty(), E.Word_Class < 3, listed(pending, " my your our their his her its ")) &&
        listed(R.S(P - 2), " own ")) {
        merge_back(R, 2, R.S(P - 2) + R.S(P - 1) + R.S(P));
        cut(R, 1);
    }
    // Rule 68: an untranslated capitalised word before another capitalised word.
    if (all(capitalised(R.T(i)), LCase(R.T(i)) == LCase(R.S(P)), Val(R.S(P)) == 0) &&
        all(capitalised(R.T(i + 2)), Val(R.T(i + 2)) == 0)) {
        const Text kept = R.S(P);
        E.Current_Word = LCase(R.T(i + 2));
        Join_Name_Phrase(E);
        if (all(R.S(P) != kept, !pending.empty())) {
            R.S(P) = pending + " " + R.S(P);
            return preposition_placed(R, "01");
        }
    }
    // Rule 69: a participle in "to be " after a verb.
    if (all(Left(R.S(P), 6) == "to be ", Right(R.T(i), 1) == "n", R.right("03"))) {
        R.S(P) = replace_words(R.S(P), "to be ", "");
        E.Word_Class = 5;
        R.G(P) = 1;
    }
    // Rules 70 and 71: "lisää" after a modifier or a verb.
    if (all(R.right("05"), R.T(i) == "lis\xE4\xE4")) {
        R.S(P) = "more";
        E.Word_Class = 5;
    }
    if (all(R.right("03"), R.T(i) == "lis\xE4\xE4", R.S(P) == "increase")) {
        R.S(P) = "more";
        E.Word_Class = 5;
    }
    // Rule 72: "has" after a plural noun.
    if (all(R.right("01"), E.Previous_Plural_Flag > 0, Left(R.S(P), 4) == "has "))
        R.S(P) = replace_words(R.S(P), "has ", "have ");
    // Rule 73: no past-form mark two words back before a genitive.
    if (all(R.right("8801"), E.Word_Class < 3, R.G(P) > 0) && marks(R, P - 4, 4) == "ptg1")
        Mid_Set(E.Word_Marks, P - 4, 4, "  g1");
    // Rule 74: a -minen noun after a verb and a neutral word.
    if (all(Right(E.Headword, 5) == "minen", R.right("0388"), E.Previous_Word_Class == 1)) R.set_C(P - 2, "01");
    // Rule 75: a verb after an object or possessive pronoun.
    if (all(R.right("98"), E.Word_Class == 3)) Possessive_To_Subject(E);
    // Rule 76: object pronouns.
    if (listed(R.S(P), " me us him her their its ")) E.Word_Class = 98;
    // Rule 77: a held verb placed before punctuation.
    if (all(R.T(i + 1) != " ", !E.Held_Verb.empty())) {
        if (E.Plural_Flag > 0) Finish_Word_Case(E);
        R.S(P) += " " + E.Held_Verb;
        R.code("88");
        E.Held_Verb.clear();
        return Flow::Finished;
    }
    // Rule 78: " persons" dropped before a plural noun.
    if (all(P > 2, E.Word_Class < 3, R.G(P) == 0, pending.empty(), E.Plural_Flag > 0) &&
        Right(R.S(P - 2), 8) == " persons")
        R.S(P - 2) = replace_words(R.S(P - 2), " persons", "");
    // Rule 79: "pois" after "from".
    if (all(P > 2, R.S(P) == "away", R.T(i) == "pois", E.Previous_Pending_Word == "from")) {
        merge_back(R, 2, "away " + R.S(P - 2));
        return Flow::Finished;
    }
    // Rule 80: " person" dropped before a singular noun.
    if (all(P > 2, E.Word_Class < 3, R.G(P) == 0, pending.empty(), E.Plural_Flag == 0) &&
        Right(R.S(P - 2), 7) == " person")
        R.S(P - 2) = replace_words(R.S(P - 2), " person", "");
    // Rule 81: a perfect participle with a pending preposition is a modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(),
            InStr(E.Preposition_Columns, " " + pending + " ") > 0)) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 82: a word after an -ing form of a -massa word takes an article.
    long in_base_form = 0;
    if (all(P > 2, E.Word_Class < 3, R.T(i) == E.Headword)) in_base_form = 1;
    if (all(P > 2, E.Word_Class == 5, R.T(i) == E.Headword)) in_base_form = 1;
    if (in_base_form > 0 && all(listed(Right(R.T(i - 2), 5), " massa m\xE4ss\xE4 "), Right(R.S(P - 2), 3) == "ing")) {
        Text article;
        Article_For_Word(E, R.S(P), article);
        R.S(P) = article + " " + R.S(P);
        R.set_C(P - 2, "03");
        R.set_M(P - 2, "Co");
        if (E.Word_Class < 3 && R.restructured()) return Flow::Finished;
        return R.finish(E.Word_Class < 3 ? "01" : "05");
    }
    // Rule 83: the -ing form of a -minen word after a -mista word.
    if (all(listed(Right(R.T(i), 5), " mista mist\xE4 "), Right(R.S(P), 3) == "ing", Right(E.Headword, 5) == "minen",
            R.right("01"), E.Previous_Pending_Word.empty())) {
        merge_back(R, 2, R.S(P) + " of the " + R.S(P - 2));
        R.set_C(P, "88");
        R.set_M(P, "  ");
        R.G(P) = 0;
        return Flow::Finished;
    }
    // Rules 84 and 85: "with" before "on" or "ei ole".
    if (all(E.Word_Class == 9, Left(R.S(P), 5) == "with ", R.T(i + 2) == "on"))
        R.S(P) = replace_words(R.S(P), "with ", "on ");
    if (all(E.Word_Class == 9, Left(R.S(P), 5) == "with ", R.T(i + 2) == "ei ole"))
        R.S(P) = replace_words(R.S(P), "with ", "on ");
    return Flow::Go_On;
}

}  // namespace kv::stage_13
