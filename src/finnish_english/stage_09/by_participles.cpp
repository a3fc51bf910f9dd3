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
    if (WHEN(all(R.S(R.P) == v.verb, R.T_in(R.i + 4) == v.object))) {
        DO(R.S(R.P) = v.phrase);
        DO(R.T(R.i + 4) = "");
    }
}
}  // namespace

Flow Genitive_Merges_Names_By_Participles(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 115.
    if (WHEN(all(P > 2, R.S(P) == "side")) && WHEN(Val(R.T(i - 2)) > 0)) DO(R.S(P) = "page");
    // Rule 116.
    if (R.C == "010305" && E.Word_Class < 3 && WHEN(R.G(P) == 0) && pending.empty() && R.restructured())
        return R.finish();
    // Rule 117.
    if (all(R.right("03"), !E.Previous_Pending_Word.empty(), E.Previous_Verb_Form_Code == 0,
            E.Previous_Pending_Word != "to"))
        DO(R.set_M(P - 2, "  "));
    // Rule 118: the joined slot is a genitive noun.
    if (WHEN(all(R.right("98"), E.Word_Class < 3, R.G(P) > 0))) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.G(P + 2) = 0);
            DO(R.set_C(P, "01"));
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
    }
    // Rule 119.
    if (WHEN(all(P > 2, R.S(P) == "older")) && WHEN(Val(R.T(i - 2)) > 0)) {
        DO(R.S(P) = "parent");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rules 120 and 121.
    for (const Verb_With_Object& v : Verbs_With_Objects) Take_Object(R, v);
    // Rule 122.
    if (WHEN(R.S(P) == "became apparent")) {
        R.code("03");
        DO(R.set_M(P, "pt"));
        return R.finish();
    }
    // Rule 123.
    if (WHEN(all(R.S(P) == "opposition", R.G(P) > 0))) {
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 124.
    if (WHEN(all(capitalised(R.S(P)), E.Word_Class == 3, InStr(R.S(P), " ") == 0))) {
        E.Word_Class = 2;
        E.Ing_Form_Flag = 0;
    }
    // Rule 125.
    if (E.Word_Class == 3) DO(R.S(P) = LCase(R.S(P)));
    // Rule 126.
    if (WHEN(R.S(P) == "in the years")) return R.finish("05");
    // Rule 127: the phrase goes on uncoded in the previous word's slot.
    if (WHEN(all(R.right("0301"), E.Word_Class == 5, R.G(P) > 0, E.Plural_Flag == 0)) &&
        WHEN(all(R.M(P - 2) == "g1", E.Previous_Plural_Flag == 0))) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P - 2) + "'s " + R.S(P); read = true);
        if (read && R.move_to(2, phrase)) {
            DO(R.G(P + 2) = 0);
            R.cut();
        }
    }
    // Rule 128: the joined name goes on uncoded, a genitive.
    if (WHEN(all(R.right("01"), capitalised(R.T(i)), R.G(P) > 0, E.Previous_Pending_Word.empty())) &&
        WHEN(all(R.G(P - 2) == 0, capitalised(R.T(i - 2))))) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.G(P) = 1);
            DO(R.G(P + 2) = 0);
            R.cut();
        }
    }
    // Rule 129: after a comparative the participle joins it and takes its
    // code's place.
    if (WHEN(all(P > 2, E.Word_Class == 3, Right(R.S(P), 3) == " by"))) {
        if (WHEN(all(E.Previous_Word_Class == 5, in_list(Right(R.T(i - 2), 4), " mman mm\xE4n mmin "))) && R.join())
            R.cut();
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 130.
    if (all(P > 2, E.Word_Class == 3, E.Headword == E.Current_Source_Token) &&
        WHEN(all(InStr(R.S(P - 2), "'s") > 0, E.Previous_Plural_Flag == 0)))
        E.Plural_Flag = 1;
    // Rule 131.
    Take_Object(R, Take_Into_Consideration);
    // Rule 132.
    if (WHEN(all(P == 1, R.S(P) == "peninsula"))) {
        DO(R.S(P) = "niemi");
        E.Word_Class = 2;
    }
    // Rule 133: the joined slot keeps the previous verb's code.
    if (WHEN(all(R.right("03"), E.Previous_Verb_Form_Code == 2, Left(R.S(P), 8) == "to have ")) && R.join())
        return R.finish();
    return Flow::Go_On;
}

}  // namespace kv::stage_9
