// Rule stage 9, rules 162 to 181: a number word after a genitive, a verbal
// noun in -misen before its genitive, sentence-initial participles in -van,
// "since the", the senses of "left", "companies" and "fair", "has set" and
// "don't", forms of "is", a passive agent put before its genitive, "in
// addition", particles and past verbs finished, and a sentence that opens
// with a phrase and a genitive chain (Initial_Genitive_Chain).
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv {

void Initial_Genitive_Chain(Engine& E, long& flag) {
    Rule_Stage R(E);
    // The head noun of the chain, in slot 5: the current word, or after an
    // opening phrase, a noun and a modifier, the modifier joined with it.
    bool with_modifier = false;
    if (WHEN(all(R.C == "8801", Left_View(E.Word_Marks, 4) == "prg1"))) {
    } else if (WHEN(all(R.C == "880105", Left_View(E.Word_Marks, 4) == "prg1"))) {
        with_modifier = true;
    } else {
        return;
    }
    Finish_Word_Case(E);
    const Text joiner = WHEN(E.Plural_Flag > 0) ? " of " : " of the ";
    if (with_modifier) DO(R.S(5) = R.S(5) + " " + R.S(7));
    DO(R.S(1) = R.S(5) + joiner + R.S(3) + " " + R.S(1));
    DO(R.set_separator(R.i + 1, ", "));
    R.P = 1;
    R.C = "88";
    DO(Mid_Set(E.Word_Marks, 1, 4, "    "));
    flag = 1;
}

namespace stage_9 {

Flow Stage_9::Participles_Agents_Past_Verbs() {
    // Rule 162.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0),
                 in_list(S_at(P), E.Number_Words)) && WHEN(G_at(P - 2) > 0))
        DO(set_C(P - 2, "05"));
    // Rule 163: the joined slot keeps the genitive's code.
    if (WHEN_ALL(FACT(right("01")), ends_with(E.Current_Source_Token, "misen"), FACT(T_at(i + 1) == " ")) &&
        WHEN(all(in_list(T_in(i + 2), E.Finnish_Postpositions), G_at(P - 2) > 0))) {
        Text phrase;
        bool read = false;
        DO(phrase = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, phrase)) return finish();
    }
    // Rules 164 and 165: a participle in -van opening the sentence.
    if (P == 1 && WHEN(in_list(Right_View(T_at(i), 3), " van v\xE4n "))) {
        if (WHEN(Lower_Case_Is(Left_View(S_at(P), 6), "to be "))) {
            E.Word_Class = 5;
            DO(G(P) = 1);
            DO(S(P) = Mid(S(P), 7));
        }
        if (pending == "to be ") {
            pending.clear();
            E.Word_Class = 5;
            DO(G(P) = 1);
        }
    }
    // Rule 166: "while starting" goes; the number takes "since the".
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "while starting")) &&
        WHEN(Val(S_at(P - 2)) > 0)) {
        Text phrase;
        bool read = false;
        DO(phrase = "since the " + S(P - 2); read = true);
        if (read && move_to(2, phrase)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 167.
    if (WHEN_ALL(FACT(S_at(P) == "left"), FACT(T_at(i) == "j\xE4ttiv\xE4t"))) {
        DO(S(P) = "leave");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rules 168 and 169.
    if (WHEN(S_at(P) == "has set")) return finish("03");
    if (WHEN(S_at(P) == "don't")) return finish("78");
    // Rule 170.
    if (WHEN(S_at(P) == "companies")) {
        DO(S(P) = "company");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 171.
    if (WHEN_ALL(FACT(S_at(P) == "fair"), Val(T_in(i + 2)) > 0)) DO(S(P) = "over");
    // Rule 172.
    if (WHEN_ALL(FACT(S_at(P) == "is"), FACT(E.Word_Class == 95), FACT(T_at(i + 1) != " ")))
        E.Word_Class = 88;
    // Rule 173.
    if (WHEN_ALL(Left_View(S_at(P), 3) == "is ", FACT(P > 2), FACT(E.Previous_Plural_Flag > 0),
                 FACT(E.Previous_Word_Class < 3)))
        DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
    // Rule 174.
    if (E.Previous_Word_Class < 3 && E.Previous_Pending_Word == "is") E.Previous_Pending_Word.clear();
    // Rule 175.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "is"), FACT(E.Previous_Plural_Flag > 0)))
        DO(S(P) = "are");
    // Rule 176: "by" and the genitive in one slot, coded 88.
    if (WHEN_ALL(FACT(right("01")), ends_with(S_at(P), " by"), FACT(T_at(i + 1) != " ")) &&
        WHEN(M(P - 2) == "g1")) {
        Text phrase;
        bool read = false;
        DO(phrase = S(P) + " the " + S(P - 2); read = true);
        if (read && move_to(2, phrase)) {
            DO(set_C(P, "88"));
            E.Rule_Fired_Flag = 1;
            return finish();
        }
    }
    // Rule 177.
    if (WHEN_ALL(FACT(P == 1), Lower_Case_Is(S_at(P), "in addition to"))) {
        DO(S(P) = "in addition");
        E.Word_Class = 8;
    }
    // Rule 178.
    if (E.Word_Class == 8 && WHEN(InStr(T_at(i), " ") > 0)) return finish("88");
    // Rule 179.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty())) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pt"));
        return finish();
    }
    // Rules 180 and 181.
    if (WHEN_ALL(C == "8801" || C == "880105", FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        fired_by(Initial_Genitive_Chain))
        return finish();
    return Flow::Go_On;
}

}  // namespace stage_9
}  // namespace kv
