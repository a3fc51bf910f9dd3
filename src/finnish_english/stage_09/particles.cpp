// Rule stage 9, rules 302 to 317: a possessive pronoun that repeats the
// pending word, participles in -van, "there is still", particles, perfect
// and passive participles, "describe", "quite", quantities and a doubled
// "in" made neutral, "against", and genitives coordinated with "and".
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Stage_9::Particles_Participles_Coordination() {
    const bool van_participle = in_list(Right(T(i), 3), " van v\xE4n ");

    // Rule 302: the word goes on uncoded in the pronoun's slot.
    if (all(right("98"), !pending.empty()) && WHEN(Lower_Case_Is(S_at(P - 2), pending))) {
        Text word;
        bool read = false;
        DO(word = S(P); read = true);
        if (read && move_to(2, word)) cut();
    }
    // Rules 303 and 304.
    if (WHEN_ALL(Left_View(S_at(P), 6) == "to be ", FACT(van_participle))) return finish("88");
    if (all(pending == "to be ", van_participle)) return finish("88");
    // Rule 305: "is still" goes into the noun's slot, which keeps its code.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Pending_Word.empty()), FACT(S_at(P) == "is still"),
                 !T_at(i + 1).empty()) &&
        WHEN(G_at(P - 2) == 0)) {
        Text phrase;
        bool read = false;
        DO(phrase = "there is still " + S(P - 2); read = true);
        if (read && move_to(2, phrase)) return finish();
    }
    // Rules 306 and 307: particles, and the noun before one made neutral.
    if (E.Word_Class == 8) {
        if (right("01") && WHEN(!in_list(S_at(P), " and or "))) DO(set_C(P - 2, "88"));
        return finish("88");
    }
    // Rule 308: the participle joins the modifier, which keeps its code.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        Make_English_Verb_Form(E);
        if (join()) return finish();
    }
    // Rule 309.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "picture"),
                 FACT(E.Current_Source_Token == "kuvaa")) && WHEN(S_at(P - 1) != " ")) {
        DO(S(P) = "describe");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rules 310 to 312 read the previous source word, so only after one.
    // Rule 310.
    if (all(P > 2, E.Word_Class == 5, pending.empty(), i > 2) &&
        WHEN(all(Lower_Case_Is(S_at(P - 2), "time"), Lower_Case_Is(T_at(i - 2), "aika")))) {
        DO(S(P - 2) = "quite");
        DO(set_C(P - 2, "05"));
    }
    // Rule 311.
    if (all(right("05"), E.Word_Class < 3, !pending.empty(), i > 2) &&
        WHEN(all(M(P - 2) == "Nu", E.Previous_Headword == T_at(i - 2))))
        DO(set_C(P - 2, "88"));
    // Rule 312.
    if (all(P > 2, E.Previous_Pending_Word == "in", pending == "in", i > 2) &&
        WHEN(all(in_list(Right_View(T_at(i - 2), 3), " ssa ss\xE4 "), in_list(Right_View(T_at(i), 3), " lla ll\xE4 "))))
        DO(set_C(P - 2, "88"));
    // Rule 313.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), ends_with(S_at(P), " by"))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 314: "vastaan" at the end of the sentence is taken with the word.
    if (WHEN(all(ends_with(T_at(i), " mielt\xE4"), T_at(E.Source_Count - 1) == "vastaan"))) {
        DO(S(P) = S(P) + " against");
        DO(T(E.Source_Count - 1) = "");
    }
    // Rules 315 and 316: a genitive after a neutral word, alone or, after
    // "and" or "or", joined with the genitive before them.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        if (WHEN(!in_list(S_at(P - 2), " and or "))) {
            Finish_Word_Case(E);
            code("01");
            DO(set_M(P, "g1"));
            return finish();
        }
        if (WHEN_ALL(FACT(M(P - 4) == "g1"), in_list(S_at(P - 2), " and or "))) {
            Finish_Word_Case(E);
            Text phrase;
            bool read = false;
            DO(phrase = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
            if (read && move_to(4, phrase)) {
                cut();
                return finish();
            }
        }
    }
    // Rule 317: the previous code is left blank.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), capitalised(E.Current_Source_Token)) &&
        WHEN(all(M(P - 2) == "g1", stage::not_upper_first(S_at(P - 2)))))
        DO(set_C(P - 2, "  "));
    return Flow::Go_On;
}

}  // namespace kv::stage_9
