// Rule stage 10, rules 278 to 297: pluperfect and "has been" auxiliaries, a
// noun as the first word, held verbs appended to a noun or after "do", a
// capitalised genitive with a pending word, genitives released before a
// capitalised or plural word, verbs after punctuation, and amounts.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

// The rules run in order on the word at slot P, and each sees what the earlier ones left in the
// slots, codes and flags. A branch that returns finish() ends the word; the others fall through
// with their changes. Words stand two slots apart with the separator at P - 1, and C holds two
// characters per word, so a word's code starts at the same index as its slot.
Flow Stage_10::Auxiliaries_Held_Verbs_Amounts() {
    // Rule 278.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2)) && WHEN(S_at(P - 2) == "was"))
        DO(S(P - 2) = "had");
    // Rule 279: the first auxiliary of the sentence (a "95" at a code position).
    {
        // The position found doubles as a slot index: with C = "0195" q is 3 and S(3) is the
        // auxiliary, however many words stand between it and the verb.
        const long q = find_code(C, "95");
        if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code > 1), FACT(q > 0), FACT(G_at(P) == 0),
                     FACT(pending.empty()))) {
            if (WHEN(S_at(q) == "is")) DO(S(q) = "has");
            if (E.Verb_Form_Code == 3) {
                // The form is made from the bare verb, before "been " goes in front of it. With
                // form code 2 only the auxiliary changes and the word goes on.
                Make_English_Verb_Form(E);
                DO(S(P) = "been " + S(P));
                code("03");
                DO(set_M(P, "pp"));
                return finish();
            }
        }
    }
    // Rule 280.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(S_at(P - 2) == "former"))
        DO(S(P - 2) = "even");
    // Rule 281: a noun as the first word.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        // C is assigned, not extended, because no word precedes this one.
        C = "01";
        return finish();
    }
    // Rule 282.
    if (WHEN_ALL(FACT(S_at(P) == "near"), FACT(T_at(i) == "l\xE4hell\xE4"), FACT(!E.Previous_Pending_Word.empty()),
                 FACT(E.Previous_Word_Class < 3)))
        return finish("88");
    // Rule 283.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), FACT(!E.Held_Verb.empty()), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        // The held verb waits for the noun: after "does", "old" becomes "the old" here, and rule
        // 284 then turns "man" into "man live" when "live" is held.
        if (WHEN(stage::in_list_lower(S_at(P - 2), " do does did "))) DO(S(P) = "the " + S(P));
        return finish("05");
    }
    // Rule 284.
    if (all(E.Word_Class < 3, !E.Held_Verb.empty(), pending.empty())) {
        // The case is finished on the noun alone, before the verb is attached. Clearing Held_Verb
        // afterwards keeps a later noun from getting it again.
        Finish_Word_Case(E);
        DO(S(P) = S(P) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        return finish("88");
    }
    // Rule 285: the merged slot keeps its code.
    if (WHEN_ALL(FACT(P > 3), FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(!contains("123456789", Left_View(S_at(P - 2), 1)) || S_at(P - 2).empty(), capitalised(S_at(P - 2))))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        // A pending "in", the slot "Anna" and the noun "house" give "in Anna's house".
        DO(joined = pending + " " + S(P - 2) + "'s " + S(P); read = true);
        if (read && move_to(2, joined)) {
            // P is now the merged slot. The genitive is spent in the "'s", so its mark and flag
            // go; otherwise later rules would take the phrase for a genitive still waiting for its
            // noun.
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 286.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending == "on"),
                 FACT(E.Previous_Pending_Word == "with"))) {
        // Only the remembered preposition changes; the text of the previous slot stays.
        if (WHEN(S_at(P - 1) != " ")) E.Previous_Pending_Word = "in";
    }
    // Rule 287.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), capitalised(T_at(i))) &&
        WHEN(all(M(P - 2) == "g1", not_upper_first(T_at(i - 2))))) {
        // The three resets belong together, since rules test code, mark and flag separately. With
        // the codes now ending in "88", rules 288 to 290, which ask for "01", pass this word by.
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "  "));
        DO(G(P - 2) = 0);
    }
    // Rule 288.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), FACT(E.Plural_Flag > 0),
                 FACT(E.Previous_Plural_Flag == 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "  "));
        DO(G(P - 2) = 0);
        // A one-word slot gets the article, "car" becoming "the car"; "old car" is left as it is
        // because of its blank.
        if (WHEN(!contains(S_at(P - 2), " "))) DO(S(P - 2) = "the " + S(P - 2));
    }
    // Rule 289.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 FACT(!E.Previous_Pending_Word.empty())) &&
        WHEN(S_at(P - 1) != " "))
        DO(set_C(P - 2, "88"));
    // Rule 290.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(G_at(P - 2) > 0, S_at(P - 1) != " ")))
        DO(set_C(P - 2, "88"));
    // Rule 291.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty())) && WHEN(S_at(P - 1) != " "))
        E.Plural_Flag = 1;
    // Rule 292.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "Nu"))
        DO(set_M(P - 2, "g1"));
    // Rule 293.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "i represent")) &&
        WHEN(M(P - 2) == "g1")) {
        DO(S(P) = "front");
        DO(G(P) = 1);
        E.Word_Class = 1;
    }
    // Rule 294.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "by "), ends_with(S_at(P), "ing")))
        E.Word_Class = 81;
    // Rule 295.
    if (WHEN(S_at(P) == "amount")) {
        E.Word_Class = 1;
        return finish("01");
    }
    // Rule 296: the number is consumed.
    if (WHEN_ALL(FACT(S_at(P) == "even"), !T_in(i + 2).empty(), ends_in_digit(T_in(i + 2)))) {
        DO(S(P) = S(P) + " " + T(i + 2));
        code("01");
        DO(set_M(P, "g1"));
        // Two steps pass the separator and the number just copied, so the number is not handled
        // again as a word of its own.
        i += 2;
        return finish();
    }
    // Rule 297.
    if (WHEN_ALL(FACT(E.Word_Class == 5), contains(S_at(P), "year"))) E.Word_Class = 1;
    return Flow::Go_On;
}

}  // namespace kv::stage_10
