// Rule stage 9, rules 345 to 362, the last of the stage: nouns joined to the
// genitive or numeral before them, " person " and a clause-final " on"
// dropped, "does not" for an earlier negation verb, the -s form of a
// clause-final verb, "will be" participles and -ly attributes, a noun put
// before "is not", -ing phrases of -minen nouns after a genitive, and two
// nouns with "and" or "or" between them joined into one slot.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Stage_9::Closing_Rules() {
    // Rule 345: the joined slot keeps the numeral's code, marked g1.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "Nu")) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    // Rules 346 and 347.
    if (WHEN(InStr(S_at(P), " person ") > 0)) DO(S(P) = stage::replace_whole_words(S(P), " person ", " "));
    if (WHEN_ALL(FACT(E.Word_Class == 3), Right_View(S_at(P), 3) == " on", FACT(T_at(i + 1) != " ")))
        DO(S(P) = stage::replace_whole_words(S(P), " on", ""));
    // Rule 348.
    if (right("98") && Right_View(pending, 4) == " his") DO(S(P - 2) = "");
    // Rule 349: the negation verb (its code at a code position) is emptied.
    if (all(C_has("78"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty())) {
        const long n = find_code(C, "78");
        DO(S(n) = "");
        DO(set_C(n, "88"));
        DO(S(P) = "does not " + S(P));
        return finish("03");
    }
    // Rule 350.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Plural_Flag > 0),
                 FACT(T_at(i + 1) != " ")) && E.Held_Verb.empty()) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 351.
    if (all(right("0103"), E.Word_Class > 7) && WHEN(all(M4(P - 4) == "prpp", Left_View(S_at(P - 2), 8) == "will be "))) {
        DO(S(P - 4) = S(P - 2) + " " + S(P - 4));
        DO(S(P - 2) = "");
        DO(set_C(P - 2, "88"));
    }
    // Rule 352.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Previous_Word_Class == 5), Left_View(S_at(P), 13) == "to have been ") &&
        WHEN(Right_View(S_at(P - 2), 2) == "ly")) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have been ", ""));
        E.Word_Class = 5;
        DO(G(P) = 1);
        DO(set_C(P - 2, "05"));
        DO(set_M(P - 2, "g1"));
    }
    // Rule 353: the noun goes before "is not", coded 88.
    if (WHEN_ALL(FACT(right("78")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(S_at(P - 2) == "is not")) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = S(P) + " is not"; read = true);
        if (read && move_to(2, phrase)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 354.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 355: the noun's slot, which keeps its code, takes the -ing form.
    if (WHEN_ALL(FACT(right("01")), Left_View(S_at(P), 3) == "by ", Right_View(S_at(P), 3) == "ing",
                 FACT(E.Previous_Pending_Word.empty()), FACT(T_at(i + 1) != " "))) {
        Text phrase;
        bool read = false;
        DO(phrase = S(P) + " the " + S(P - 2); read = true);
        if (read && move_to(2, phrase)) return finish();
    }
    // Rule 356.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(E.Previous_Word_Class < 3),
                 FACT(G_at(P) > 0)) && WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rules 357 and 358.
    if (all(right("01"), E.Word_Class < 3 || E.Word_Class == 5, !pending.empty()) &&
        WHEN(all(M(P - 2) == "g1", T_at(i - 1) != " ")))
        DO(set_C(P - 2, "88"));
    // Rule 359: the -ing form of a partitive -minen noun after a genitive;
    // before a postposition the Finnish order stays.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Previous_Word_Class < 3), FACT(E.Word_Class < 3), Right_View(S_at(P), 3) == "ing",
                 in_list(Right_View(T_at(i), 5), " mista mist\xE4 ")) &&
        WHEN(M(P - 2) == "g1")) {
        if (WHEN_ALL(FACT(T_at(i + 1) == " "), in_list(T_in(i + 2), E.Finnish_Postpositions))) {
            if (join()) return finish();
        } else {
            Text phrase;
            bool read = false;
            DO(phrase = S(P) + " of the " + S(P - 2); read = true);
            if (read && move_to(2, phrase)) {
                DO(G(P) = 0);
                DO(set_C(P, "88"));
                return finish();
            }
        }
    }
    // Rule 360: "from", the -ing form of an elative -minen noun, the genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending == "from"), Right_View(S_at(P), 3) == "ing",
                 in_list(Right_View(T_at(i), 7), " misesta misest\xE4 ")) &&
        (WHEN(M(P - 2) == "g1") || WHEN(Left_View(S_at(P - 2), 3) == "to "))) {
        Text phrase;
        bool read = false;
        DO(phrase = pending + " " + S(P) + " the " + S(P - 2); read = true);
        if (read && move_to(2, phrase)) {
            DO(G(P) = 0);
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rules 361 and 362: "and" or "or" after a noun made neutral, and two
    // nouns with one between them joined; the pair goes on to stage 10 as the
    // current word, uncoded.
    if (all(right("0188"), E.Word_Class < 3) && WHEN(all(in_list(S_at(P - 2), " and or "), T_at(i - 3) == " "))) {
        DO(set_C(P - 2, "88"));
        if (WHEN(M(P - 4) == "  ")) {
            Text phrase;
            bool read = false;
            DO(phrase = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
            if (read && move_to(4, phrase)) {
                shared::cut_codes(E, 2);
                DO(G(P) = G(P + 4));
            }
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
