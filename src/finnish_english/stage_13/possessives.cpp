// Rule stage 13, rules 67 to 85: "own" after a possessive, untranslated
// capitalised words as name phrases, participles in "to be ", "lisää",
// "has" after a plural subject, object pronouns, a held verb before
// punctuation, "person" dropped before a noun, "pois" after "from", -ing
// forms after -massa and -mista words, and "with" before "on".
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_04/stage_04.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Stage_13::Possessives_Names_Word_Choices() {
    // Rule 67: "own" after a possessive joins the noun.
    if (all(right("05"), !pending.empty(), E.Word_Class < 3, listed(pending, " my your our their his her its ")) &&
        listed(S_at(P - 2), " own ")) {
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        strict_cut(1);
    }
    // Rule 68: an untranslated capitalised word before another capitalised word.
    if (all(capitalised(T_at(i)), Same_Lower_Case(T_at(i), S_at(P)), Val(S_at(P)) == 0) &&
        all(capitalised(T_at(i + 2)), Val(T_at(i + 2)) == 0)) {
        const Text kept = S(P);
        E.Current_Word = LCase(T(i + 2));
        Join_Name_Phrase(E);
        if (all(S_at(P) != kept, !pending.empty())) {
            S(P) = pending + " " + S(P);
            return preposition_placed("01");
        }
    }
    // Rule 69: a participle in "to be " after a verb.
    if (all(Left_View(S_at(P), 6) == "to be ", Right_View(T_at(i), 1) == "n", right("03"))) {
        S(P) = replace_whole_words(S(P), "to be ", "");
        E.Word_Class = 5;
        G(P) = 1;
    }
    // Rules 70 and 71: "lisää" after a modifier or a verb.
    if (all(right("05"), T_at(i) == "lis\xE4\xE4")) {
        S(P) = "more";
        E.Word_Class = 5;
    }
    if (all(right("03"), T_at(i) == "lis\xE4\xE4", S_at(P) == "increase")) {
        S(P) = "more";
        E.Word_Class = 5;
    }
    // Rule 72: "has" after a plural noun.
    if (all(right("01"), E.Previous_Plural_Flag > 0, Left_View(S_at(P), 4) == "has "))
        S(P) = replace_whole_words(S(P), "has ", "have ");
    // Rule 73: no past-form mark two words back before a genitive.
    if (all(right("8801"), E.Word_Class < 3, G_at(P) > 0) && marks(P - 4, 4) == "ptg1")
        Mid_Set(E.Word_Marks, P - 4, 4, "  g1");
    // Rule 74: a -minen noun after a verb and a neutral word.
    if (all(Right_View(E.Headword, 5) == "minen", right("0388"), E.Previous_Word_Class == 1)) set_C(P - 2, "01");
    // Rule 75: a verb after an object or possessive pronoun.
    if (all(right("98"), E.Word_Class == 3)) Possessive_To_Subject(E);
    // Rule 76: object pronouns.
    if (listed(S_at(P), " me us him her their its ")) E.Word_Class = 98;
    // Rule 77: a held verb placed before punctuation.
    if (all(T_at(i + 1) != " ", !E.Held_Verb.empty())) {
        if (E.Plural_Flag > 0) Finish_Word_Case(E);
        S(P) += " " + E.Held_Verb;
        code("88");
        E.Held_Verb.clear();
        return Flow::Finished;
    }
    // Rule 78: " persons" dropped before a plural noun.
    if (all(P > 2, E.Word_Class < 3, G_at(P) == 0, pending.empty(), E.Plural_Flag > 0) &&
        Right_View(S_at(P - 2), 8) == " persons")
        S(P - 2) = replace_whole_words(S(P - 2), " persons", "");
    // Rule 79: "pois" after "from".
    if (all(P > 2, S_at(P) == "away", T_at(i) == "pois", E.Previous_Pending_Word == "from")) {
        lower_into(2, "away " + S(P - 2));
        return Flow::Finished;
    }
    // Rule 80: " person" dropped before a singular noun.
    if (all(P > 2, E.Word_Class < 3, G_at(P) == 0, pending.empty(), E.Plural_Flag == 0) &&
        Right_View(S_at(P - 2), 7) == " person")
        S(P - 2) = replace_whole_words(S(P - 2), " person", "");
    // Rule 81: a perfect participle with a pending preposition is a modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(),
            InStr(E.Preposition_Columns, " " + pending + " ") > 0)) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 82: a word after an -ing form of a -massa word takes an article.
    long in_base_form = 0;
    if (all(P > 2, E.Word_Class < 3, T_at(i) == E.Headword)) in_base_form = 1;
    if (all(P > 2, E.Word_Class == 5, T_at(i) == E.Headword)) in_base_form = 1;
    if (in_base_form > 0 && all(listed(Right_View(T_at(i - 2), 5), " massa m\xE4ss\xE4 "), Right_View(S_at(P - 2), 3) == "ing")) {
        Text article;
        Article_For_Word(E, S(P), article);
        S(P) = article + " " + S(P);
        set_C(P - 2, "03");
        set_M(P - 2, "Co");
        if (E.Word_Class < 3 && restructured()) return Flow::Finished;
        return finish(E.Word_Class < 3 ? "01" : "05");
    }
    // Rule 83: the -ing form of a -minen word after a -mista word.
    if (all(listed(Right_View(T_at(i), 5), " mista mist\xE4 "), Right_View(S_at(P), 3) == "ing", Right_View(E.Headword, 5) == "minen",
            right("01"), E.Previous_Pending_Word.empty())) {
        lower_into(2, S(P) + " of the " + S(P - 2));
        set_C(P, "88");
        set_M(P, "  ");
        G(P) = 0;
        return Flow::Finished;
    }
    // Rules 84 and 85: "with" before "on" or "ei ole".
    if (all(E.Word_Class == 9, Left_View(S_at(P), 5) == "with ", T_at(i + 2) == "on"))
        S(P) = replace_whole_words(S(P), "with ", "on ");
    if (all(E.Word_Class == 9, Left_View(S_at(P), 5) == "with ", T_at(i + 2) == "ei ole"))
        S(P) = replace_whole_words(S(P), "with ", "on ");
    return Flow::Go_On;
}

}  // namespace kv::stage_13
