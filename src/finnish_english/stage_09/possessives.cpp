// Rule stage 9, rules 182 to 194: a hyphenated month, "for" with a -minen
// noun in the elative, the possessor "their", hyphenated pairs with "and" or
// "or", "are" before an illative, an article-led word after a verb, the
// possessive ending, "over" with a number, "from" and "to" phrases joined,
// participles in -van without "to be", and a sentence that opens with a
// noun, a participle and a noun put in the order last, middle, first.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

Flow Stage_9::Hyphenated_Pairs_Possessives() {
    // Rule 182.
    if (WHEN_ALL(FACT(S_at(P) == "autumn"), FACT(T_at(i + 1) == "- ")))
        DO(S(P) = "September");
    // Rule 183: "for" is pending; before a genitive the phrase goes into
    // the genitive's slot, coded 88.
    if (WHEN_ALL(FACT(P > 2), in_list(Right_View(T_at(i), 7), " misesta misest\xE4 "),
                 Right_View(S_at(P), 3) == "ing")) {
        pending = "for";
        if (WHEN(G_at(P - 2) > 0)) {
            Text phrase;
            bool read = false;
            DO(phrase = "for " + S(P) + " " + S(P - 2); read = true);
            if (read && move_to(2, phrase)) {
                DO(G(P) = 0);
                DO(set_C(P, "88"));
                return finish();
            }
        }
    }
    // Rule 184.
    if (WHEN(all(InStr(S_at(P), " its ") > 0, E.Possessor_Pronoun == "their")))
        DO(S(P) = stage::replace_whole_words(S(P), " its ", " their "));
    // Rule 185.
    if (WHEN(T_at(i) == "olivat" || T_at(i) == "ovat")) E.Possessor_Pronoun = "their";
    // Rule 186: "X- and Y" into the slot of X; the pair goes on uncoded as
    // the current word, with the current word's genitive flag.
    if (all(E.Word_Class < 3, P > 4) &&
        WHEN(all(Mid(C, P - 4, 4) == "0188", in_list(S_at(P - 2), " and or "), T_at(i - 3) == "- "))) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(4, phrase)) {
            shared::cut_codes(E, 2);
            DO(G(P) = G(P + 4));
            DO(G(P + 4) = 0);
        }
    }
    // Rule 187.
    if (P > 2 && WHEN(all(Left_View(S_at(P - 2), 5) == "have ", E.Previous_Word_Class != 8,
                          in_list(Right_View(T_at(i - 2), 3), " aan \xE4\xE4n "))))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "have ", "are "));
    // Rule 188.
    if (all(right("0301"), E.Word_Class < 3, !pending.empty(), in_list(pending, E.Preposition_Columns))) {
        long b = 0;
        DO(b = InStr(S(P - 2), " "));
        if (b > 0 && WHEN(InStr(" a an the ", " " + Left_View(S_at(P - 2), b)) > 0)) DO(set_C(P - 2, "88"));
    }
    // Rule 189: the genitive takes its ending and the modifier, coded 05.
    if (WHEN_ALL(FACT(right("0101")), FACT(E.Word_Class == 5),
                 FACT(G_at(P) > 0)) && WHEN(all(M(P - 2) == "g1", S_at(P - 3) == " "))) {
        const Text ending = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        Text phrase;
        bool read = false;
        DO(phrase = S(P - 2) + ending + " " + S(P); read = true);
        if (read && move_to(2, phrase)) {
            DO(set_C(P, "05"));
            return finish();
        }
    }
    // Rule 190: the joined slot keeps "over"'s code 05.
    if (WHEN_ALL(FACT(right("05")), in_list(S_at(P), E.Number_Words)) && WHEN(S_at(P - 2) == "over")) {
        Text phrase;
        bool read = false;
        DO(phrase = " over " + S(P); read = true);
        if (read && move_to(2, phrase)) {
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    // Rule 191: the joined slot keeps the "from" phrase's code.
    if (all(right("01"), pending == "to", E.Previous_Pending_Word == "from")) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = S(P - 2) + " to " + S(P); read = true);
        if (read && move_to(2, phrase)) return finish();
    }
    // Rule 192.
    if (WHEN_ALL(FACT(right("01")), Left_View(S_at(P), 6) == "to be ", in_list(Right_View(T_at(i), 3), " van v\xE4n "),
                 FACT(!E.Previous_Pending_Word.empty()))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        code("05");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 193: the three words of the sentence so far into slot 1, coded 88.
    if (WHEN_ALL(FACT(C == "0105"), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(Mid(E.Word_Marks, P - 4, 4) == "  va")) {
        Finish_Word_Case(E);
        Text phrase;
        bool read = false;
        DO(phrase = S(5) + " " + S(3) + " " + S(1); read = true);
        if (read) {
            DO(S(1) = phrase);
            C = "88";
            DO(Mid_Set(E.Word_Marks, 1, 4, "    "));
            P = 1;
            return finish();
        }
    }
    // Rule 194.
    if (WHEN_ALL(FACT(right("92")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0))) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to be ", ""));
        DO(set_C(P - 2, "05"));
        DO(set_M(P - 2, "g1"));
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_9
