// Rule stage 10, rules 1 to 20: a pair joined by "and" or "or" (also after a
// hyphenated first half), "sitten" after a time noun, "does" questions with a
// held verb, "are" and "were" for third-person plurals, genitives with "'s",
// Roman numerals after a name, a pending preposition before a noun, the -ing
// form after a noun, and the clause-final verb.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/slot_words.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Stage_10::Coordination_Questions_Final_Verb() {
    // Rule 1: the hyphen separator before "ja" is dropped; the current slot's
    // genitive flag moves to the joined slot.
    if (WHEN_ALL(FACT(P > 4), FACT(E.Word_Class < 3)) &&
        WHEN(all(in_list(S_at(P - 2), " and or "), T_at(i - 3) == "- "))) {
        Text joined;
        bool read = false;
        DO(joined = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(4, joined)) {
            shared::cut_codes(E, 2);
            DO(G(P) = G(P + 4));
        }
    }
    // Rule 2: "sitten" is consumed.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()), FACT(T_in(i + 2) == "sitten"),
                 in_list(S_at(P), " decade year month week day hour minute second "))) {
        Finish_Word_Case(E);
        DO(S(P) = S(P) + " ago");
        i += 2;
    }
    // Rule 3.
    if (WHEN_ALL(FACT(S_at(P) == "no"), FACT(T_at(i + 1) != " "))) return finish("88");
    // Rule 4.
    if (WHEN_ALL(FACT(P == 1), Left_View(S_at(P), 8) == "to have ")) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have ", ""));
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 5: two rows, by Plural_Flag; slot 1 keeps its code.
    if (WHEN_ALL(FACT(P == 3), FACT(E.Word_Class < 3), FACT(!E.Held_Verb.empty()), FACT(pending.empty()),
                 Lower_Case_Is(S_at(1), "does"))) {
        if (E.Plural_Flag == 0) {
            DO(S(1) = "does the " + S(P) + " " + E.Held_Verb);
            E.Held_Verb.clear();
            P = 1;
            return finish();
        }
        if (E.Plural_Flag > 0) {
            Make_English_Plural(E);
            DO(S(1) = "do the " + S(P) + " " + E.Held_Verb);
            E.Held_Verb.clear();
            E.Held_Question_Verb.clear();
            P = 1;
            return finish();
        }
    }
    // Rule 6.
    if (WHEN_ALL(FACT(S_at(P) == "feeling"), FACT(E.Current_Word_As_Written == "tunne"), C_has("78"))) {
        DO(S(P) = "know");
        E.Word_Class = 3;
    }
    // Rule 7: two rows, by the verb form.
    if (WHEN_ALL(FACT(E.Word_Class == 3), Left_View(S_at(P), 3) == "be ", FACT(pending.empty()),
                 in_list(Right_View(E.Current_Word_As_Written, 3), " vat v\xE4t "))) {
        if (E.Verb_Form_Code == 0) DO(S(P) = stage::replace_whole_words(S(P), "be ", "are "));
        if (E.Verb_Form_Code == 1 && WHEN(Left_View(S_at(P), 3) == "be ")) DO(S(P) = stage::replace_whole_words(S(P), "be ", "were "));
    }
    // Rule 8.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(in_list(S_at(P - 2), " and or "))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(4, joined)) shared::cut_codes(E, 2);
    }
    // Rule 9.
    if (WHEN_ALL(FACT(right("29")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag == 0), FACT(G_at(P) == 0),
                 FACT(pending.empty())) &&
        WHEN(S_at(P - 2) == "it"))
        DO(S(P - 2) = "the");
    // Rule 10: the joined slot keeps the genitive's code.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag == 0), FACT(G_at(P) == 0),
                 FACT(pending.empty())) &&
        WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = "the " + S(P - 2) + "'s " + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 11: a word that came out as it was written.
    if (WHEN_ALL(S_at(P) == E.Untouched_Source_Word, FACT(E.Word_Class < 3))) return finish("01");
    // Rule 12.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), capitalised(T_at(i))) &&
        WHEN(all(G_at(P - 2) > 0, not_upper_first(S_at(P - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 13.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 pending == E.Previous_Pending_Word) &&
        WHEN(all(begins_with(S_at(P - 2), pending + " "), ends_with(S_at(P - 2), "ing")))) {
        DO(S(P - 2) = Mid(S(P - 2), Len(pending) + 2));
        DO(set_M(P - 2, "va"));
    }
    // Rule 14.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0)) &&
        WHEN(all(M(P - 2) == "pr", in_list(E.Previous_Pending_Word, Possessive_Words))))
        DO(set_C(P - 2, "88"));
    // Rule 15.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) == 0)) &&
        WHEN(all(M(P - 2) == "pr", S_at(P - 1) != " ")))
        DO(set_C(P - 2, "88"));
    // Rule 16.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "to die")) && WHEN(M(P - 2) == "g1")) {
        Text joined;
        bool read = false;
        DO(joined = "to " + S(P - 2) + "'s death"; read = true);
        if (read && move_to(2, joined)) return finish();
    }
    // Rule 17: Roman numerals after a name.
    if (WHEN(right("01")) && WHEN(all(T_at(i + 1) == " ", stage::in_list_lower(T_at(i), " i ii iii iv v vi vii viii ix x ")))) {
        Text joined;
        bool read = false;
        DO(joined = S(P - 2) + " " + UCase(T(i)); read = true);
        if (read && move_to(2, joined)) return finish();
    }
    // Rule 18.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(pending, E.Preposition_Columns))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " the " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 19.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                 FACT(E.Previous_Plural_Flag == 0),
                 in_list(Right_View(E.Current_Word_As_Written, 2), " aa ee ii oo uu "))) {
        if (WHEN(S_at(P) == "say")) {
            DO(S(P) = "saying");
        } else {
            E.Plural_Flag = 0;
            E.Ing_Form_Flag = 1;
            Make_Ing_Form(E);
        }
        return finish("03");
    }
    // Rule 20: three rows, then the clause-final verb and the word is done.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(pending.empty()), !contains(S_at(P), " "), FACT(P > 2),
                 i + 2 >= E.Source_Count)) {
        const bool after_genitive =
            WHEN(right("01")) && WHEN(all(G_at(P - 2) != 0, !in_list(Right_View(T_at(i), 2), " aa \xE4\xE4 ")));
        if (after_genitive || right("0129") || right("0178")) {
            Place_Final_Verb(E);
            // After a pronoun or the negation verb two words stand in the
            // object's slot: one code for them (the list of codes keeps step
            // with the slots).
            if (Len(C) > P + 1 && P >= 1) {
                C = Left(C, P + 1);
                DO(set_C(P, "88"));
            }
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
