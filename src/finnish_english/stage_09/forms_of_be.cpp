// Rule stage 9, rules 148 to 161: "is" or "are" for "be" after a noun, a held
// question verb joined to its subject, a plural passive, "were", the senses
// of "rose", "permit", "group" and "action", a genitive after "as", a
// pending "his" after a possessive, "has not" before a perfect, the
// possessor of "eivät", and a final " is" in a slot of its own.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

namespace {
// Rule 158: a negated "be" two slots back before a perfect.
struct Negated_Be {
    const char* be;
    const char* have;
};
constexpr Negated_Be Negated_Bes[] = {{"is not", "has not"}, {"are not", "have not"}};
}  // namespace

Flow Stage_9::Forms_Of_Be_Question_Verbs() {
    // Rule 148.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                 Left_View(S_at(P), 3) == "be ")) {
        const Text form = E.Previous_Plural_Flag > 0 ? "are " : "is ";
        DO(S(P) = stage::replace_whole_words(S(P), "be ", form));
        return finish("03");
    }
    // Rule 149: the held question verb goes with its subject.
    if (all(P > 4, right("01"), !E.Held_Question_Verb.empty())) {
        if (WHEN_ALL(FACT(S_at(P - 4) == "do"), FACT(E.Previous_Plural_Flag == 0)))
            DO(S(P - 4) = "does");
        DO(S(P - 2) = S(P - 2) + " " + E.Held_Question_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        DO(set_C(P - 2, "88"));
    }
    // Rule 150.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, pending == "is", E.Previous_Plural_Flag > 0)) {
        Make_English_Verb_Form(E);
        DO(S(P) = "are " + S(P));
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 151.
    if (WHEN_ALL(FACT(S_at(P) == "be"), FACT(E.Current_Source_Token == "olivat"))) {
        DO(S(P) = "were");
        return finish("95");
    }
    // Rule 152.
    if (WHEN_ALL(FACT(S_at(P) == "rose"), FACT(T_at(i) == "nousi"))) {
        DO(S(P) = "rise");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 153.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "permit"), FACT(T_at(i) == "lupaa")) && WHEN(M(P - 2) == "  ")) {
        DO(S(P) = "promise");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 154.
    if (all(right("01"), E.Previous_Pending_Word == "as") && WHEN(G_at(P - 2) > 0)) {
        DO(G(P - 2) = 0);
        DO(set_M(P - 2, "  "));
    }
    // Rule 155.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "group"), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(capitalised(S_at(P - 2)), G_at(P - 2) > 0)))
        DO(S(P) = "troop");
    // Rule 156.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "action"), FACT(E.Previous_Pending_Word.empty()),
                 FACT(T_at(i) == "toimi")) &&
        WHEN(G_at(P - 2) == 0)) {
        DO(S(P) = "function");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 157.
    if (P > 4 && WHEN(all(pending == "his", stage::in_list_lower(S_at(P - 4), " his her their its ")))) pending.clear();
    // Rule 158.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        for (const Negated_Be& n : Negated_Bes) {
            if (WHEN(S_at(P - 4) == n.be)) DO(S(P - 4) = n.have);
        }
    }
    // Rule 159.
    if (all(right("01"), pending.empty(), !E.Previous_Pending_Word.empty()) && WHEN(S_at(P - 1) != " "))
        DO(set_C(P - 2, "88"));
    // Rule 160.
    if (WHEN(T_at(i) == "eiv\xE4t")) E.Possessor_Pronoun = "their";
    // Rule 161: "is" in a slot of its own after the word, coded 95; the word
    // keeps its text and takes 88 (the doubled "is" is one for the
    // post-edit).
    if (pending.empty() && WHEN(ends_with(S_at(P), " is"))) {
        code("8895");
        P += 1;
        DO(S(P) = " ");
        P += 1;
        DO(S(P) = "is");
        return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
