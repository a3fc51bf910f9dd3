// Rule stage 9, rules 228 to 242 around the sub-stage (rule 235, called from
// the stage's own file): single-word repairs and the previous word's number
// taken back before it, and after it postpositions, name candidates,
// capitalised verbs, the stage's yield, a verb after a subject pronoun, a
// capitalised genitive after a name of several words, and "there are no".
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Stage_9::Before_Sub_Stage() {
    // Rule 228.
    if (WHEN_ALL(FACT(S_at(P) == "moment"), FACT(P == 1), FACT(T_at(i + 1) != " "))) {
        DO(S(P) = "just a minute");
        E.Word_Class = 8;
    }
    // Rule 229.
    if (WHEN_ALL(FACT(T_at(i) == "sateet"), FACT(S_at(P) == "rain"))) {
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 230: the sub-stage reads the latest genitive's slot.
    if (WHEN(G_at(P) > 0)) E.Last_Genitive_Slot = P;
    // Rule 231.
    if (E.Word_Class == 80) E.Word_Class = 81;
    // Rule 232: a first word that the look-up left in slot 3 goes to slot
    // 1; the codes and the marks stay as they are.
    if (i == 1 && P == 3) {
        P = 1;
        DO(S(1) = S(3));
    }
    // Rule 233: the previous word's number as the look-up kept it.
    E.Previous_Plural_Flag = E.Saved_Previous_Plural;
    // Rule 234: at an even index the word is written one slot lower.
    if (WHEN(S_at(P) == "laske")) {
        if (P % 2 == 0) back(1);
        DO(S(P) = "decrease");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    return Flow::Go_On;
}

Flow Stage_9::After_Sub_Stage() {
    // Rule 236.
    if (in_list(E.Current_Source_Token, E.Finnish_Postpositions) && E.Word_Class != 3) E.Word_Class = 81;
    // Rule 237: what the name phrase does is left to the rules after.
    if (WHEN_ALL(FACT(pending.empty()), FACT(E.Word_Class < 3), capitalised(T_in(i + 2)),
                 Same_Lower_Case(S_at(P), T_at(i)))) {
        Finish_Word_Case(E);
        Join_Name_Phrase(E);
    }
    // Rule 238.
    if (E.Word_Class == 3 && WHEN(capitalised(S_at(P)))) {
        E.Word_Class = 2;
        E.Ing_Form_Flag = 0;
    }
    // Rule 239.
    E.Yield();
    // Rule 240: the pending pronoun stays for the next word to see.
    if (all(!pending.empty(), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Ing_Form_Flag == 0,
            in_list(pending, " i you we they he she it "))) {
        Finish_Word_Case(E);
        DO(S(P) = Question_Word_Auxiliary(E, pending, false) + pending + " " + S(P));
        return finish("03");
    }
    // Rule 241.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(P) > 0), capitalised(E.Current_Source_Token)) &&
        WHEN(all(InStr(S_at(P - 2), " ") > 0, capitalised(S_at(P - 2)), G_at(P - 2) == 0))) {
        Finish_Word_Case(E);
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 242: "is not" at the end of the sentence goes into the noun's
    // slot, which keeps its code.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "is not"), i + 2 >= E.Source_Count,
                 FACT(E.Previous_Pending_Word.empty()))) {
        if (P == 3) DO(S(1) = LCase(S(1)));
        Text phrase;
        bool read = false;
        DO(phrase = "there are no " + S(P - 2); read = true);
        if (read && move_to(2, phrase)) return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
