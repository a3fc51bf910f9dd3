// Rule stage 9, rules 345 to 362, the last of the stage: nouns joined to the
// genitive or numeral before them, " person " and a clause-final " on"
// dropped, "does not" for an earlier negation verb, the -s form of a
// clause-final verb, "will be" participles and -ly attributes, a noun put
// before "is not", -ing phrases of -minen nouns after a genitive, and two
// nouns with "and" or "or" between them joined into one slot.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Closing_Rules(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 345: the joined slot keeps the numeral's code, marked g1.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M(P - 2) == "Nu")) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
    }
    // Rules 346 and 347.
    if (WHEN(InStr(R.S(P), " person ") > 0)) DO(R.S(P) = Replace(R.S(P), " person ", " "));
    if (WHEN(all(E.Word_Class == 3, Right(R.S(P), 3) == " on", R.T(i + 1) != " ")))
        DO(R.S(P) = Replace(R.S(P), " on", ""));
    // Rule 348.
    if (R.right("98") && Right(pending, 4) == " his") DO(R.S(P - 2) = "");
    // Rule 349: the negation verb (its code at a code position) is emptied.
    if (all(R.C_has("78"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty())) {
        const long n = find_code(R.C, "78");
        DO(R.S(n) = "");
        DO(R.set_C(n, "88"));
        DO(R.S(P) = "does not " + R.S(P));
        return R.finish("03");
    }
    // Rule 350.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Plural_Flag > 0, R.T(i + 1) != " ")) && E.Held_Verb.empty()) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 351.
    if (all(R.right("0103"), E.Word_Class > 7) &&
        WHEN(all(R.M4(P - 4) == "prpp", Left(R.S(P - 2), 8) == "will be "))) {
        DO(R.S(P - 4) = R.S(P - 2) + " " + R.S(P - 4));
        DO(R.S(P - 2) = "");
        DO(R.set_C(P - 2, "88"));
    }
    // Rule 352.
    if (WHEN(all(P > 2, E.Previous_Word_Class == 5, Left(R.S(P), 13) == "to have been ")) &&
        WHEN(Right(R.S(P - 2), 2) == "ly")) {
        DO(R.S(P) = Replace(R.S(P), "to have been ", ""));
        E.Word_Class = 5;
        DO(R.G(P) = 1);
        DO(R.set_C(P - 2, "05"));
        DO(R.set_M(P - 2, "g1"));
    }
    // Rule 353: the noun goes before "is not", coded 88.
    if (WHEN(all(R.right("78"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.S(P - 2) == "is not")) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P) + " is not"; read = true);
        if (read && R.move_to(2, phrase)) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 354.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 355: the noun's slot, which keeps its code, takes the -ing form.
    if (WHEN(all(R.right("01"), Left(R.S(P), 3) == "by ", Right(R.S(P), 3) == "ing", E.Previous_Pending_Word.empty(),
                 R.T(i + 1) != " "))) {
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P) + " the " + R.S(P - 2); read = true);
        if (read && R.move_to(2, phrase)) return R.finish();
    }
    // Rule 356.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, E.Previous_Word_Class < 3, R.G(P) > 0)) &&
        WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rules 357 and 358.
    if (all(R.right("01"), E.Word_Class < 3 || E.Word_Class == 5, !pending.empty()) &&
        WHEN(all(R.M(P - 2) == "g1", R.T(i - 1) != " ")))
        DO(R.set_C(P - 2, "88"));
    // Rule 359: the -ing form of a partitive -minen noun after a genitive;
    // before a postposition the Finnish order stays.
    if (WHEN(all(P > 2, E.Previous_Word_Class < 3, E.Word_Class < 3, Right(R.S(P), 3) == "ing",
                 in_list(Right(R.T(i), 5), " mista mist\xE4 "))) &&
        WHEN(R.M(P - 2) == "g1")) {
        if (WHEN(all(R.T(i + 1) == " ", in_list(R.T_in(i + 2), E.Finnish_Postpositions)))) {
            if (R.join()) return R.finish();
        } else {
            Text phrase;
            bool read = false;
            DO(phrase = R.S(P) + " of the " + R.S(P - 2); read = true);
            if (read && R.move_to(2, phrase)) {
                DO(R.G(P) = 0);
                DO(R.set_C(P, "88"));
                return R.finish();
            }
        }
    }
    // Rule 360: "from", the -ing form of an elative -minen noun, the genitive.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending == "from", Right(R.S(P), 3) == "ing",
                 in_list(Right(R.T(i), 7), " misesta misest\xE4 "))) &&
        (WHEN(R.M(P - 2) == "g1") || WHEN(Left(R.S(P - 2), 3) == "to "))) {
        Text phrase;
        bool read = false;
        DO(phrase = pending + " " + R.S(P) + " the " + R.S(P - 2); read = true);
        if (read && R.move_to(2, phrase)) {
            DO(R.G(P) = 0);
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rules 361 and 362: "and" or "or" after a noun made neutral, and two
    // nouns with one between them joined; the pair goes on to stage 10 as the
    // current word, uncoded.
    if (all(R.right("0188"), E.Word_Class < 3) &&
        WHEN(all(in_list(R.S(P - 2), " and or "), R.T(i - 3) == " "))) {
        DO(R.set_C(P - 2, "88"));
        if (WHEN(R.M(P - 4) == "  ")) {
            Text phrase;
            bool read = false;
            DO(phrase = R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
            if (read && R.move_to(4, phrase)) {
                shared::cut_codes(E, 2);
                DO(R.G(P) = R.G(P + 4));
            }
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
