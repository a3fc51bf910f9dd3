// Rule stage 10, rules 224 to 239: genitive marks and genitive nouns joined,
// a plural verb after an absorbed word, the possessor pronoun before a
// modifier and its noun, a noun moved before a prepositional phrase, the
// -tta perfect, participles with "by", and a pending word before a pronoun
// or a quantity word.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Stage_10::Genitive_Marks_Participles() {
    // Rule 224.
    if (WHEN_ALL(contains(S_at(P), " "), FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Plural_Flag == 0),
                 FACT(pending.empty()), FACT(E.Verb_Form_Code == 0)))
        E.Plural_Flag = 1;
    // Rule 225.
    if (WHEN_ALL(FACT(E.Word_Class == 5), FACT(G_at(P) > 0))) {
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 226.
    if (all(right("88"), E.Word_Class == 3, E.Plural_Flag == 1, pending.empty())) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 227.
    if (WHEN_ALL(FACT(right("78")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 228.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(Right_View(S_at(P - 2), 3) == " by")) {
        Finish_Word_Case(E);
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 229: the joined phrase takes the code of a word of class 8.
    if (all(right("05"), E.Word_Class < 3, pending == E.Possessor_Pronoun, E.Previous_Pending_Word.empty())) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        Text joined;
        bool read = false;
        DO(joined = pending + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            cut();
            pending.clear();
            E.Word_Class = 8;
            return finish("88");
        }
    }
    // Rule 230: the joined slot keeps the earlier noun's code.
    if (WHEN_ALL(FACT(right("0101")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 231.
    if (all(E.Word_Class < 3, !pending.empty())) DO(G(P) = 0);
    // Rule 232.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(contains(S_at(P - 2), " "),
                 contains(E.Preposition_Columns, " " + LCase(Left_View(S_at(P - 2), InStr(S_at(P - 2), " ")))),
                 M(P - 2) == "pr"))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 233.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(contains(S_at(P - 2), " "))) {
        DO(set_C(P - 2, "88"));
        DO(set_M(P, "g1"));
    }
    // Rule 234.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, in_list(Right_View(E.Current_Source_Token, 3), " tta tt\xE4 "))) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 235: nothing after the last word counts as a capital.
    if (WHEN_ALL(FACT(S_at(P) == "leading"), capitalised(T_in(i + 2)))) Join_Name_Phrase(E);
    // Rule 236.
    if (WHEN(begins_with(S_at(P), "to have "))) {
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 237.
    if (WHEN_ALL(FACT(E.Word_Class == 3), Right_View(S_at(P), 3) == " by")) {
        if (E.Verb_Form_Code > 1) Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 238: the joined slot goes on as the current word.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(!pending.empty())) && WHEN(M(P - 2) == "Nu")) {
        if (join()) {
            cut();
            DO(set_M(P, "  "));
        }
    }
    // Rule 239.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(right("98") || in_list(S_at(P - 2), " too almost every "))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = pending + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "01"));
            DO(set_M(P, "pr"));
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
