// Rule stage 9, rules 182 to 194: a hyphenated month, "for" with a -minen
// noun in the elative, the possessor "their", hyphenated pairs with "and" or
// "or", "are" before an illative, an article-led word after a verb, the
// possessive ending, "over" with a number, "from" and "to" phrases joined,
// participles in -van without "to be", and a sentence that opens with a
// noun, a participle and a noun put in the order last, middle, first.
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Hyphenated_Pairs_Possessives(Stage_9& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 182.
    if (WHEN(all(R.S(P) == "autumn", R.T(i + 1) == "- "))) DO(R.S(P) = "September");
    // Rule 183: "for" is pending; before a genitive the phrase goes into
    // the genitive's slot, coded 88.
    if (WHEN(all(P > 2, in_list(Right(R.T(i), 7), " misesta misest\xE4 "),
                 Right(R.S(P), 3) == "ing"))) {
        pending = "for";
        if (WHEN(R.G(P - 2) > 0)) {
            Text phrase;
            bool read = false;
            DO(phrase = "for " + R.S(P) + " " + R.S(P - 2); read = true);
            if (read && R.move_to(2, phrase)) {
                DO(R.G(P) = 0);
                DO(R.set_C(P, "88"));
                return R.finish();
            }
        }
    }
    // Rule 184.
    if (WHEN(all(InStr(R.S(P), " its ") > 0, E.Possessor_Pronoun == "their")))
        DO(R.S(P) = Replace(R.S(P), " its ", " their "));
    // Rule 185.
    if (WHEN(R.T(i) == "olivat" || R.T(i) == "ovat")) E.Possessor_Pronoun = "their";
    // Rule 186: "X- and Y" into the slot of X; the pair goes on uncoded as
    // the current word, with the current word's genitive flag.
    if (all(E.Word_Class < 3, P > 4) &&
        WHEN(all(Mid(R.C, P - 4, 4) == "0188", in_list(R.S(P - 2), " and or "), R.T(i - 3) == "- "))) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(4, phrase)) {
            shared::cut_codes(E, 2);
            DO(R.G(P) = R.G(P + 4));
            DO(R.G(P + 4) = 0);
        }
    }
    // Rule 187.
    if (P > 2 && WHEN(all(Left(R.S(P - 2), 5) == "have ", E.Previous_Word_Class != 8,
                          in_list(Right(R.T(i - 2), 3), " aan \xE4\xE4n "))))
        DO(R.S(P - 2) = Replace(R.S(P - 2), "have ", "are "));
    // Rule 188.
    if (all(R.right("0301"), E.Word_Class < 3, !pending.empty(), in_list(pending, E.Preposition_Columns))) {
        long b = 0;
        DO(b = InStr(R.S(P - 2), " "));
        if (b > 0 && WHEN(InStr(" a an the ", " " + Left(R.S(P - 2), b)) > 0)) DO(R.set_C(P - 2, "88"));
    }
    // Rule 189: the genitive takes its ending and the modifier, coded 05.
    if (WHEN(all(R.right("0101"), E.Word_Class == 5, R.G(P) > 0)) &&
        WHEN(all(R.M(P - 2) == "g1", R.S(P - 3) == " "))) {
        const Text ending = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P - 2) + ending + " " + R.S(P); read = true);
        if (read && R.move_to(2, phrase)) {
            DO(R.set_C(P, "05"));
            return R.finish();
        }
    }
    // Rule 190: the joined slot keeps "over"'s code 05.
    if (WHEN(all(R.right("05"), in_list(R.S(P), E.Number_Words))) && WHEN(R.S(P - 2) == "over")) {
        Text phrase;
        bool read = false;
        DO(phrase = " over " + R.S(P); read = true);
        if (read && R.move_to(2, phrase)) {
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
    }
    // Rule 191: the joined slot keeps the "from" phrase's code.
    if (all(R.right("01"), pending == "to", E.Previous_Pending_Word == "from")) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = R.S(P - 2) + " to " + R.S(P); read = true);
        if (read && R.move_to(2, phrase)) return R.finish();
    }
    // Rule 192.
    if (WHEN(all(R.right("01"), Left(R.S(P), 6) == "to be ", in_list(Right(R.T(i), 3), " van v\xE4n "),
                 !E.Previous_Pending_Word.empty()))) {
        DO(R.S(P) = Replace(R.S(P), "to be ", ""));
        R.code("05");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 193: the three words of the sentence so far into slot 1, coded 88.
    if (WHEN(all(R.C == "0105", E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(Mid(E.Word_Marks, P - 4, 4) == "  va")) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = R.S(5) + " " + R.S(3) + " " + R.S(1); read = true);
        if (read) {
            DO(R.S(1) = phrase);
            R.C = "88";
            DO(Mid_Set(E.Word_Marks, 1, 4, "    "));
            P = 1;
            return R.finish();
        }
    }
    // Rule 194.
    if (WHEN(all(R.right("92"), E.Word_Class == 5, R.G(P) > 0))) {
        DO(R.S(P - 2) = Replace(R.S(P - 2), "to be ", ""));
        DO(R.set_C(P - 2, "05"));
        DO(R.set_M(P - 2, "g1"));
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
