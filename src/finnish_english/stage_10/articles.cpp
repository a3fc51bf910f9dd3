// Rule stage 10, rules 165 to 183: an article after an auxiliary or for a
// one-word subject, a genitive before a prepositional noun, perfect and
// passive auxiliaries, a possessive before a genitive and its noun, agent
// participles with "by", and the -miseksi purpose phrases.
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Articles_Perfects_Purposes(Stage_10& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 165: an empty article leaves one blank before the noun.
    if (WHEN(all(R.right("95"), E.Plural_Flag == 0, E.Word_Class == 1, R.G(P) == 0, pending.empty(),
                 not_upper_first(R.T(i))))) {
        Text article;
        DO(Article_For_Slot(E, P, article));
        DO(R.S(P) = article + " " + R.S(P));
        return R.finish("01");
    }
    // Rule 166.
    if (WHEN(all(R.right("0301"), E.Word_Class < 3, R.G(P) > 0, R.T(i + 1) != " ")) && WHEN(R.M(P - 2) == "pr")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = R.S(P) + " " + R.S(P - 2); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 167.
    if (WHEN(all(R.right("01"), capitalised(R.T(i)), R.G(P) > 0)) && WHEN(not_upper_first(R.T(i - 2))))
        DO(R.S(P - 1) = ", ");
    // Rule 168.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(R.T(i - 2) == "aika", R.S(P - 2) == "time"))) {
        DO(R.S(P - 2) = "quite");
        DO(R.set_C(P - 2, "05"));
    }
    // Rule 169.
    if (all(!pending.empty(), pending == E.Previous_Pending_Word) &&
        WHEN(all(not_upper_first(R.T(i)), capitalised(R.T(i - 2))))) {
        Finish_Word_Case(E);
        DO(R.S(P) = pending + " " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 170.
    if (WHEN(all(P == 3, R.G(P) > 0, LCase(R.S(P - 2)) == "in this"))) DO(R.S(P - 2) = "here is the");
    // Rule 171: the second word of the sentence, a verb after a one-word noun.
    if (WHEN(all(R.C == "01", E.Word_Class == 3, E.Previous_Word_Class == 1, LCase(R.S(1)) != LCase(R.T(1)),
                 !contains(R.S(1), " "), E.Previous_Plural_Flag == 0)))
        DO(R.S(1) = "a " + LCase(R.S(1)));
    // Rule 172.
    if (WHEN(all(P > 2, E.Held_Verb.empty(), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(),
                 E.Ing_Form_Flag == 0)) &&
        WHEN(Right(R.S(P - 2), 3) == "not"))
        return R.finish("03");
    // Rule 173.
    if (all(P > 2, E.Held_Verb.empty(), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        if (WHEN(contains(R.S(P - 2), " do "))) DO(R.S(P - 2) = Replace(R.S(P - 2), " do ", " have "));
        if (WHEN(contains(R.S(P - 2), " does "))) DO(R.S(P - 2) = Replace(R.S(P - 2), " does ", " has "));
    }
    // Rule 174: the joined slot keeps the genitive's code and mark.
    if (WHEN(all(R.right("01"), !pending.empty(), in_list(pending, " my your our their his her its "))) &&
        WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = pending + " " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_M(P - 2, "  "));
            return R.finish();
        }
    }
    // Rule 175: "as" stays pending.
    if (all(E.Word_Class == 5, pending == "as")) {
        DO(R.S(P) = "as " + R.S(P));
        return R.finish("05");
    }
    // Rule 176.
    if (WHEN(all(R.right("01"), !E.Previous_Pending_Word.empty(), R.G(P) > 0))) DO(R.set_C(P - 2, "88"));
    // Rule 177.
    if (WHEN(all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 3, !contains(R.S(P), " ")))) {
        if (WHEN(R.S(P - 2) == "is")) DO(R.S(P - 2) = "has been");
        if (WHEN(R.S(P - 2) == "are")) DO(R.S(P - 2) = "have been");
    }
    // Rule 178.
    if (WHEN(all(R.right("01"), R.S(P) == "is", E.Previous_Plural_Flag > 0))) DO(R.S(P) = "are");
    // Rule 179.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, Right(R.S(P), 3) == " by", Right(E.Current_Source_Token, 1) == "n"))) {
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 180.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, R.G(P) > 0)) &&
        WHEN(all(R.G(P - 4) > 0, Right(R.S(P - 2), 3) == " by"))) {
        if (R.restructured()) return R.finish();
    }
    // Rule 181.
    if (WHEN(all(R.right("01"), Left(R.S(P), 6) == "to be ", Right(R.S(P), 3) == "ing", Right(R.T(i), 7) == "miseksi")) &&
        WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P) = Replace(R.S(P), "to be ", "for "));
        E.Word_Class = 81;
    }
    // Rule 182.
    if (WHEN(all(R.right("01"), pending == "for", Right(R.S(P), 3) == "ing", Right(R.T(i), 7) == "miseksi")) &&
        WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P) = "for " + R.S(P));
        pending.clear();
        E.Word_Class = 81;
    }
    // Rule 183.
    if (WHEN(all(R.right("01"), R.S(P) == "from the beginning"))) {
        DO(R.S(P) = R.S(P) + " of");
        E.Word_Class = 81;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
