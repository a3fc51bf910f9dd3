// Rule stage 9, rules 50 to 65: nouns that carry a pending preposition joined
// with the genitive, numeral, adverb or participle phrase before them, and a
// preposition repeated after a genitive made one phrase with " of the ".
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

namespace {
// The second-to-last character of x (a fault for x shorter than two).
Text Second_Last(std::string_view x) { return Mid(x, Len(x) - 1, 1); }
// The last four characters of the codes give way to one code.
void Replace_Last_Two_Codes(Stage_9& R, std::string_view c) { R.C = Left(R.C, Len(R.C) - 4) + Text(c); }
}  // namespace

Flow Pending_Prepositions_Genitives(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;

    // Rule 50: the participle phrase behind its noun, a comma after it.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.M4(P - 4) == "prva")) {
        Finish_Word_Case(E);
        DO(R.S(P - 2) = Replace(R.S(P - 2), "the ", ""));
        if (WHEN(R.S(P - 2) == "using")) DO(R.S(P - 2) = "being used");
        Text phrase;
        DO(phrase = R.S(P) + " " + R.S(P - 2) + " " + R.S(P - 4));
        if (R.move_to(4, phrase)) {
            Replace_Last_Two_Codes(R, "88");
            DO(R.set_separator(i + 1, ", "));
            DO(R.set_M(P, "  "));
            DO(R.set_M(P + 2, "  "));
            return R.finish();
        }
    }
    // Rule 51.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, !pending.empty())) && WHEN(ends_with(R.T(i - 2), "sti")))
        DO(R.set_C(P - 2, "88"));
    // Rule 52.
    if (WHEN(all(R.right("01"), !R.right("0301"), E.Word_Class < 3, !pending.empty())) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text phrase;
        DO(phrase = pending + " the " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(2, phrase)) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 53.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty())) &&
        WHEN(all(LCase(R.S(P - 2)) == "action", R.T(i - 2) == "toimi"))) {
        DO(R.S(P - 2) = "acted");
        DO(R.set_C(P - 2, "03"));
    }
    // Rule 54.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), previous_pending.empty())) &&
        WHEN(R.M(P - 2) == "  "))
        DO(R.set_C(P - 2, "88"));
    // Rule 55.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), !previous_pending.empty())) &&
        WHEN(Second_Last(R.T(i - 2)) != Second_Last(R.T(i))))
        DO(R.set_C(P - 2, "88"));
    // Rule 56.
    if (WHEN(all(!previous_pending.empty(), P > 2, begins_with(R.S(P), "to be "))) &&
        WHEN(!in_list(previous_pending, E.Preposition_Columns)))
        return R.finish("88");
    // Rule 57: the word goes on in the previous slot, with its code.
    if (WHEN(all(R.right("01"), i > 3, E.Word_Class < 3, R.G(P) == 0)) && WHEN(R.T(i - 3) == "- ") && R.join())
        R.cut();
    // Rule 58.
    if (WHEN(all(R.right("05"), !pending.empty(), in_list(pending, E.Preposition_Columns))) &&
        WHEN(all(ends_with(R.T(i - 2), "sti"), ends_with(R.S(P - 2), "ly"))) && R.join())
        R.cut();
    // Rule 59.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, !pending.empty())) && WHEN(ends_with(R.S(P - 2), "old")))
        DO(R.set_C(P - 2, "88"));
    // Rule 60.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Plural_Flag == 1, pending.empty(), E.Held_Verb.empty())) &&
        WHEN(R.S(P - 1) != " ")) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 61: the previous word's code stands for the joined slot.
    if (WHEN(all(R.T(i + 1) == " ", R.right("01"), E.Word_Class < 3, R.G(P) > 0,
                 in_list(R.T(i + 2), E.Finnish_Postpositions))) &&
        WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 62.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, !pending.empty(), in_list(pending, E.Preposition_Columns))) &&
        WHEN(R.M(P - 2) == "Nu")) {
        Finish_Word_Case(E);
        DO(R.S(P - 2) = pending + " " + R.S(P - 2));
        return R.finish("88");
    }
    // Rule 63.
    if (WHEN(all(R.right("01"), !previous_pending.empty(), R.G(P) > 0))) DO(R.set_C(P - 2, "88"));
    // Rule 64.
    if (WHEN(all(R.right("0101"), !pending.empty(), pending == previous_pending))) {
        bool differ = true;
        if (WHEN(Left(Right(R.T(i - 2), 2), 1) == Left(Right(R.T(i), 2), 1))) differ = false;
        if (!differ && WHEN(R.M4(P - 4) == "g1pr")) {
            Finish_Word_Case(E);
            Text phrase;
            DO(phrase = R.S(P - 2) + R.S(P - 1) + R.S(P) + " of the " + R.S(P - 4));
            if (R.move_to(4, phrase)) {
                Replace_Last_Two_Codes(R, "88");
                return R.finish();
            }
        }
    }
    // Rule 65: the previous slot is left empty; the current word stays.
    if (WHEN(all(R.right("0101"), pending != previous_pending)) && WHEN(R.M4(P - 4) == "g1pr")) {
        Text phrase;
        DO(phrase = R.S(P - 2) + " of the " + R.S(P - 4));
        bool written = false;
        DO(R.S(P - 4) = phrase; written = true);
        if (written) {
            DO(R.S(P - 2) = "");
            DO(R.set_C(P - 4, "88"));
            DO(R.set_C(P - 2, "88"));
            DO(R.set_M(P - 4, "  "));
            DO(R.set_M(P - 2, "  "));
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
