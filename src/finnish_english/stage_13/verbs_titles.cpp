// Rule stage 13, rules 32 to 46: verbs finished early, a name phrase after a
// title, "be" and modal words as auxiliaries, a few fixed phrases, "it" for
// "se" as "the", the question auxiliary, the pronoun "sitä" before a verb,
// and a held verb placed after the previous word.
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

Flow Stage_13::Verbs_Titles_Questions() {
    // Rule 32: a verb after a noun in -uus or -yys.
    if (all(right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, T_at(i) == E.Current_Source_Token, pending.empty()) &&
        all(listed(Right_View(E.Previous_Headword, 3), " uus yys "), E.Held_Verb.empty()))
        return finish("03");
    // Rule 33: a title before a capitalised word starts a name phrase.
    long Title_Word_Position = InStr(E.Title_Words, " " + S(P) + " ");
    if (Title_Word_Position == 0) Title_Word_Position = InStr(E.Title_Words, " " + T(i) + " ");
    if (all(Title_Word_Position > 0, capitalised(T_at(i + 2)))) Join_Name_Phrase(E);
    // Rule 34: forms of "be".
    if (listed(LCase(S_at(P)), " is are am was were ")) E.Word_Class = 95;
    // Rules 35 and 36: a verb in its base form after "now", "many", "some" or
    // "is accompanied".
    if (all(E.Word_Class == 3, P > 2, Lower_Case_Is(T_at(i), E.Headword)) && listed(LCase(S_at(P - 2)), " now many some "))
        return finish("03");
    if (all(E.Word_Class == 3, P > 2, Lower_Case_Is(T_at(i), E.Headword)) && Lower_Case_Is(S_at(P - 2), "is accompanied")) {
        S(P - 2) = "could be";
        E.Verb_Form_Code = 2;
    }
    // Rule 37: "se" after a form of "be" as "the".
    if (all(right("95"), S_at(P) == "it", T_at(i) == "se") && listed(S_at(P - 2), " is am are was were ")) {
        S(P) = "the";
        E.Word_Class = 8;
    }
    // Rule 38: the question auxiliary agrees with a plural subject.
    if (all(P == 5, E.Word_Class < 3, E.Plural_Flag > 0, S_at(1) == "Does")) S(1) = "Do";
    // Rule 39.
    if (all(Left_View(S_at(P), 7) == "become ", pending == "to be")) pending = "to have";
    // Rule 40.
    if (all(pending == "from", P > 2) && S_at(P - 2) == "from here") S(P - 2) = "from this";
    // Rule 41: modal words.
    if (all(listed(S_at(P), " can could would should must "), pending.empty())) E.Word_Class = 95;
    // Rule 42: the pronoun "sitä" before a verb gives its slot up.
    if (all(right("29"), E.Word_Class == 3) && T_at(i - 2) == "sit\xE4") {
        lower_into(2, S(P) + " ");
        strict_cut(1);
    }
    // Rule 43: the first of two nouns before a pending word is absorbed.
    if (all(right("0101"), !pending.empty())) set_C(P - 4, "88");
    // Rule 44: "thousands of" before "is".
    if (all(S_at(P) == "is", P > 2) && Right_View(S_at(P - 2), 12) == "thousands of") {
        S(P - 2) = replace_whole_words(S(P - 2), " of", "");
        set_M(P - 2, "Nu");
        S(P) = "are";
        E.Possessor_Pronoun = "their";
    }
    // Rule 45: the question auxiliary of a past verb.
    if (all(E.Word_Class == 3, E.Verb_Form_Code > 0, pending.empty(), T_at(i + 1) == "?")) {
        if (Right_View(S_at(1), 3) == " do") {
            S(1) = replace_whole_words(S(1), " do", " did");
            E.Verb_Form_Code = 0;
        }
        if (Right_View(S_at(1), 5) == " does") {
            S(1) = replace_whole_words(S(1), " does", " did");
            E.Verb_Form_Code = 0;
        }
    }
    // Rule 46: a held verb after the previous word.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), !E.Held_Verb.empty())) {
        S(P - 2) += " " + E.Held_Verb;
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
