// Rule stage 9, rules 115 to 133: the senses of "side", "older" and
// "peninsula" and of three verbs whose object stands two words on, a clause
// opening handed to the clause restructuring, genitives joined to a pronoun,
// a genitive noun or a name before them, verbs in lower case or taken as
// names, participles in " by", and "to have" after a perfect verb.
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

namespace {
// Rules 120, 121 and 131: a verb whose object stands two source words on;
// that word is taken with it (its token emptied).
struct Verb_With_Object {
    const char* verb;
    const char* object;
    const char* phrase;
};
constexpr Verb_With_Object Verbs_With_Objects[] = {
    {"he considers", "puheen", "he will be giving a speech"},
    {"go", "kaupaksi", "sell"},
};
constexpr Verb_With_Object Take_Into_Consideration = {"take", "kantaa", "take into consideration"};

void Take_Object(Stage_9& R, const Verb_With_Object& v) {
    if (WHEN(all(R.S_at(R.P) == v.verb, R.T_in(R.i + 4) == v.object))) {
        DO(R.S(R.P) = v.phrase);
        DO(R.T(R.i + 4) = "");
    }
}
}  // namespace

Flow Stage_9::Genitive_Merges_Names_By_Participles() {
    // Rule 115.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "side")) && WHEN(Val(T_at(i - 2)) > 0))
        DO(S(P) = "page");
    // Rule 116.
    if (C == "010305" && E.Word_Class < 3 && WHEN(G_at(P) == 0) && pending.empty() && restructured()) return finish();
    // Rule 117.
    if (all(right("03"), !E.Previous_Pending_Word.empty(), E.Previous_Verb_Form_Code == 0,
            E.Previous_Pending_Word != "to"))
        DO(set_M(P - 2, "  "));
    // Rule 118: the joined slot is a genitive noun.
    if (WHEN_ALL(FACT(right("98")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(G(P + 2) = 0);
            DO(set_C(P, "01"));
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    // Rule 119.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "older")) && WHEN(Val(T_at(i - 2)) > 0)) {
        DO(S(P) = "parent");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rules 120 and 121.
    for (const Verb_With_Object& v : Verbs_With_Objects) Take_Object(*this, v);
    // Rule 122.
    if (WHEN(S_at(P) == "became apparent")) {
        code("03");
        DO(set_M(P, "pt"));
        return finish();
    }
    // Rule 123.
    if (WHEN_ALL(FACT(S_at(P) == "opposition"), FACT(G_at(P) > 0))) {
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 124.
    if (WHEN(all(capitalised(S_at(P)), E.Word_Class == 3, InStr(S_at(P), " ") == 0))) {
        E.Word_Class = 2;
        E.Ing_Form_Flag = 0;
    }
    // Rule 125.
    if (E.Word_Class == 3) DO(S(P) = LCase(S(P)));
    // Rule 126.
    if (WHEN(S_at(P) == "in the years")) return finish("05");
    // Rule 127: the phrase goes on uncoded in the previous word's slot.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0), FACT(E.Plural_Flag == 0)) &&
        WHEN(all(M(P - 2) == "g1", E.Previous_Plural_Flag == 0))) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = S(P - 2) + "'s " + S(P); read = true);
        if (read && move_to(2, phrase)) {
            DO(G(P + 2) = 0);
            cut();
        }
    }
    // Rule 128: the joined name goes on uncoded, a genitive.
    if (WHEN_ALL(FACT(right("01")), capitalised(T_at(i)), FACT(G_at(P) > 0), FACT(E.Previous_Pending_Word.empty())) &&
        WHEN(all(G_at(P - 2) == 0, capitalised(T_at(i - 2))))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(G(P) = 1);
            DO(G(P + 2) = 0);
            cut();
        }
    }
    // Rule 129: after a comparative the participle joins it and takes its
    // code's place.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), Right_View(S_at(P), 3) == " by")) {
        if (WHEN_ALL(FACT(E.Previous_Word_Class == 5),
                     in_list(Right_View(T_at(i - 2), 4), " mman mm\xE4n mmin ")) && join())
            cut();
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 130.
    if (all(P > 2, E.Word_Class == 3, E.Headword == E.Current_Source_Token) &&
        WHEN(all(InStr(S_at(P - 2), "'s") > 0, E.Previous_Plural_Flag == 0)))
        E.Plural_Flag = 1;
    // Rule 131.
    Take_Object(*this, Take_Into_Consideration);
    // Rule 132.
    if (WHEN_ALL(FACT(P == 1), FACT(S_at(P) == "peninsula"))) {
        DO(S(P) = "niemi");
        E.Word_Class = 2;
    }
    // Rule 133: the joined slot keeps the previous verb's code.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Previous_Verb_Form_Code == 2),
                 Left_View(S_at(P), 8) == "to have ") && join())
        return finish();
    return Flow::Go_On;
}

}  // namespace kv::stage_9
