// Rule stage 9, rules 302 to 317: a possessive pronoun that repeats the
// pending word, participles in -van, "there is still", particles, perfect
// and passive participles, "describe", "quite", quantities and a doubled
// "in" made neutral, "against", and genitives coordinated with "and".
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Particles_Participles_Coordination(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const bool van_participle = in_list(Right(R.T(i), 3), " van v\xE4n ");

    // Rule 302: the word goes on uncoded in the pronoun's slot.
    if (all(R.right("98"), !pending.empty()) && WHEN(LCase(R.S(P - 2)) == pending)) {
        Text word;
        bool read = false;
        DO(word = R.S(P); read = true);
        if (read && R.move_to(2, word)) R.cut();
    }
    // Rules 303 and 304.
    if (WHEN(all(Left(R.S(P), 6) == "to be ", van_participle))) return R.finish("88");
    if (all(pending == "to be ", van_participle)) return R.finish("88");
    // Rule 305: "is still" goes into the noun's slot, which keeps its code.
    if (WHEN(all(R.right("01"), E.Previous_Pending_Word.empty(), R.S(P) == "is still", !R.T(i + 1).empty())) &&
        WHEN(R.G(P - 2) == 0)) {
        Text phrase;
        bool read = false;
        DO(phrase = "there is still " + R.S(P - 2); read = true);
        if (read && R.move_to(2, phrase)) return R.finish();
    }
    // Rules 306 and 307: particles, and the noun before one made neutral.
    if (E.Word_Class == 8) {
        if (R.right("01") && WHEN(!in_list(R.S(P), " and or "))) DO(R.set_C(P - 2, "88"));
        return R.finish("88");
    }
    // Rule 308: the participle joins the modifier, which keeps its code.
    if (WHEN(all(R.right("05"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), R.G(P) == 0))) {
        Make_English_Verb_Form(E);
        if (R.join()) return R.finish();
    }
    // Rule 309.
    if (WHEN(all(P > 2, R.S(P) == "picture", E.Current_Source_Token == "kuvaa")) && WHEN(R.S(P - 1) != " ")) {
        DO(R.S(P) = "describe");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rules 310 to 312 read the previous source word, so only after one.
    // Rule 310.
    if (all(P > 2, E.Word_Class == 5, pending.empty(), i > 2) &&
        WHEN(all(LCase(R.S(P - 2)) == "time", LCase(R.T(i - 2)) == "aika"))) {
        DO(R.S(P - 2) = "quite");
        DO(R.set_C(P - 2, "05"));
    }
    // Rule 311.
    if (all(R.right("05"), E.Word_Class < 3, !pending.empty(), i > 2) &&
        WHEN(all(R.M(P - 2) == "Nu", E.Previous_Headword == R.T(i - 2))))
        DO(R.set_C(P - 2, "88"));
    // Rule 312.
    if (all(P > 2, E.Previous_Pending_Word == "in", pending == "in", i > 2) &&
        WHEN(all(in_list(Right(R.T(i - 2), 3), " ssa ss\xE4 "), in_list(Right(R.T(i), 3), " lla ll\xE4 "))))
        DO(R.set_C(P - 2, "88"));
    // Rule 313.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 2, ends_with(R.S(P), " by")))) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 314: "vastaan" at the end of the sentence is taken with the word.
    if (WHEN(all(ends_with(R.T(i), " mielt\xE4"), R.T(E.Source_Count - 1) == "vastaan"))) {
        DO(R.S(P) = R.S(P) + " against");
        DO(R.T(E.Source_Count - 1) = "");
    }
    // Rules 315 and 316: a genitive after a neutral word, alone or, after
    // "and" or "or", joined with the genitive before them.
    if (WHEN(all(R.right("0188"), E.Word_Class < 3, R.G(P) > 0))) {
        if (WHEN(!in_list(R.S(P - 2), " and or "))) {
            Finish_Word_Case(E);
            R.code("01");
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
        if (WHEN(all(R.M(P - 4) == "g1", in_list(R.S(P - 2), " and or ")))) {
            Finish_Word_Case(E);
            Text phrase;
            bool read = false;
            DO(phrase = R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
            if (read && R.move_to(4, phrase)) {
                R.cut();
                return R.finish();
            }
        }
    }
    // Rule 317: the previous code is left blank.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, capitalised(E.Current_Source_Token))) &&
        WHEN(all(R.M(P - 2) == "g1", stage::not_upper_first(R.S(P - 2)))))
        DO(R.set_C(P - 2, "  "));
    return Flow::Go_On;
}

}  // namespace kv::stage_9
