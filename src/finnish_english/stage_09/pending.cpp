// Rule stage 9, rules 50 to 65: nouns that carry a pending preposition joined
// with the genitive, numeral, adverb or participle phrase before them, and a
// preposition repeated after a genitive made one phrase with " of the ".
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

namespace {
// The second-to-last character of x (a fault for x shorter than two).
Text Second_Last(std::string_view x) { return Mid(x, Len(x) - 1, 1); }
// The last four characters of the codes give way to one code.
void Replace_Last_Two_Codes(Stage_9& R, std::string_view c) { R.C = Left(R.C, Len(R.C) - 4) + Text(c); }
}  // namespace

Flow Stage_9::Pending_Prepositions_Genitives() {
    // Rule 50: the participle phrase behind its noun, a comma after it.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M4(P - 4) == "prva")) {
        Finish_Word_Case(E);
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "the ", ""));
        if (WHEN(S_at(P - 2) == "using")) DO(S(P - 2) = "being used");
        Text phrase;
        DO(phrase = S(P) + " " + S(P - 2) + " " + S(P - 4));
        if (move_to(4, phrase)) {
            Replace_Last_Two_Codes(*this, "88");
            DO(set_separator(i + 1, ", "));
            DO(set_M(P, "  "));
            DO(set_M(P + 2, "  "));
            return finish();
        }
    }
    // Rule 51.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(ends_with(T_at(i - 2), "sti")))
        DO(set_C(P - 2, "88"));
    // Rule 52.
    if (WHEN_ALL(FACT(right("01")), FACT(!right("0301")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text phrase;
        DO(phrase = pending + " the " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, phrase)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 53.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(Lower_Case_Is(S_at(P - 2), "action"), T_at(i - 2) == "toimi"))) {
        DO(S(P - 2) = "acted");
        DO(set_C(P - 2, "03"));
    }
    // Rule 54.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 FACT(previous_pending.empty())) && WHEN(M(P - 2) == "  "))
        DO(set_C(P - 2, "88"));
    // Rule 55.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), FACT(!previous_pending.empty())) &&
        WHEN(Second_Last(T_at(i - 2)) != Second_Last(T_at(i))))
        DO(set_C(P - 2, "88"));
    // Rule 56.
    if (WHEN_ALL(FACT(!previous_pending.empty()), FACT(P > 2), begins_with(S_at(P), "to be ")) &&
        WHEN(!in_list(previous_pending, E.Preposition_Columns)))
        return finish("88");
    // Rule 57: the word goes on in the previous slot, with its code.
    if (WHEN_ALL(FACT(right("01")), FACT(i > 3), FACT(E.Word_Class < 3),
                 FACT(G_at(P) == 0)) && WHEN(T_at(i - 3) == "- ") && join())
        cut();
    // Rule 58.
    if (WHEN_ALL(FACT(right("05")), FACT(!pending.empty()), in_list(pending, E.Preposition_Columns)) &&
        WHEN(all(ends_with(T_at(i - 2), "sti"), ends_with(S_at(P - 2), "ly"))) && join())
        cut();
    // Rule 59.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(ends_with(S_at(P - 2), "old")))
        DO(set_C(P - 2, "88"));
    // Rule 60.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Plural_Flag == 1), FACT(pending.empty()),
                 FACT(E.Held_Verb.empty())) &&
        WHEN(S_at(P - 1) != " ")) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 61: the previous word's code stands for the joined slot.
    if (WHEN_ALL(FACT(T_at(i + 1) == " "), FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 in_list(T_at(i + 2), E.Finnish_Postpositions)) &&
        WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 62.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(pending, E.Preposition_Columns)) &&
        WHEN(M(P - 2) == "Nu")) {
        Finish_Word_Case(E);
        DO(S(P - 2) = pending + " " + S(P - 2));
        return finish("88");
    }
    // Rule 63.
    if (WHEN_ALL(FACT(right("01")), FACT(!previous_pending.empty()), FACT(G_at(P) > 0)))
        DO(set_C(P - 2, "88"));
    // Rule 64.
    if (WHEN_ALL(FACT(right("0101")), FACT(!pending.empty()), pending == previous_pending)) {
        bool differ = true;
        if (WHEN(Left_View(Right_View(T_at(i - 2), 2), 1) == Left_View(Right_View(T_at(i), 2), 1))) differ = false;
        if (!differ && WHEN(M4(P - 4) == "g1pr")) {
            Finish_Word_Case(E);
            Text phrase;
            DO(phrase = S(P - 2) + S(P - 1) + S(P) + " of the " + S(P - 4));
            if (move_to(4, phrase)) {
                Replace_Last_Two_Codes(*this, "88");
                return finish();
            }
        }
    }
    // Rule 65: the previous slot is left empty; the current word stays.
    if (WHEN_ALL(FACT(right("0101")), pending != previous_pending) && WHEN(M4(P - 4) == "g1pr")) {
        Text phrase;
        DO(phrase = S(P - 2) + " of the " + S(P - 4));
        bool written = false;
        DO(S(P - 4) = phrase; written = true);
        if (written) {
            DO(S(P - 2) = "");
            DO(set_C(P - 4, "88"));
            DO(set_C(P - 2, "88"));
            DO(set_M(P - 4, "  "));
            DO(set_M(P - 2, "  "));
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
