// Rule stage 10, rules 105 to 127: a held verb placed before punctuation,
// pending words that extend the previous one, name phrases looked up ahead,
// a hyphenated first half with "ja" and its second half, a past verb moved
// before a prepositional noun at the end, and "is", "was" and "has" after a
// plural subject.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_10/stage_10.h"

namespace kv::stage_10 {

using shared::contains;

Flow Stage_10::Held_Verbs_Names_Hyphens() {
    // Rule 105.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(T_at(i + 1) != " "), FACT(!E.Held_Verb.empty()))) {
        Finish_Word_Case(E);
        DO(S(P) = S(P) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        return finish("88");
    }
    // Rule 106: "vuoteen" leaves no slot of its own.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Current_Source_Token == "vuoteen")) &&
        WHEN(Val(T_at(i - 2)) > 0)) {
        DO(S(P - 2) = "for " + S(P - 2) + " years");
        if (back(2)) return finish();
    }
    // Rule 107: a pending word that begins with the previous one; the joined
    // slot keeps its code.
    {
        const long L = E.Previous_Pending_Word.empty() ? 100 : Len(E.Previous_Pending_Word) + 1;
        if (all(P > 2, E.Previous_Word_Class != 3, !pending.empty(), Left_View(pending, L) == E.Previous_Pending_Word + " ")) {
            Finish_Word_Case(E);
            const Text W = pending;
            if (back(2)) {
                Degree_Rules(E);
                DO(S(P) = W + " " + S(P) + " " + S(P + 2));
                return finish();
            }
        }
    }
    // Rule 108; not for the receiver of a verb's object.
    if (WHEN(all(right("01"), E.Word_Class < 3, !pending.empty(), !Receiver_After_Object(E))) && WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = pending + " the " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_M(P, "pr"));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 109: a capitalised next word; an even slot moves down to the odd one.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty())) &&
        WHEN(all(!T_in(i + 2).empty(), Val(T_in(i + 2)) == 0, capitalised(T_in(i + 2))))) {
        if (WHEN(!contains(T_in(i + 2), "-"))) Join_Name_Phrase(E);
        if (P % 2 == 0) DO(lower(1));
    }
    // Rule 110: two checks on "is" after a word coded "95".
    if (right("95")) {
        if (WHEN_ALL(FACT(S_at(P - 2) == "is"), FACT(S_at(P - 1) != " ")))
            DO(set_C(P - 2, "88"));
        if (WHEN_ALL(FACT(S_at(P - 2) == "is"), FACT(E.Verb_Form_Code == 2)))
            DO(S(P - 2) = "has");
    }
    // Rule 111.
    if (WHEN_ALL(FACT(P > 4), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(M(P - 4) == "pr", Left_View(S_at(P - 2), 8) == "to have "))) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to have ", ""));
        DO(set_C(P - 2, "03"));
        DO(set_M(P - 2, "pp"));
    }
    // Rule 112: "being" leaves the output.
    if (WHEN_ALL(FACT(S_at(P) == "being"), FACT(pending == "in"))) {
        if (back(2)) return finish();
    }
    // Rule 113.
    if (WHEN_ALL(FACT(C == "29"), FACT(E.Word_Class < 3),
                 E.Headword == E.Current_Source_Token) && WHEN(T_at(i - 2) == "Se")) {
        Text joined;
        bool read = false;
        DO(joined = "the " + S(P); read = true);
        if (read && move_to(2, joined)) {
            C = "01";
            return finish();
        }
    }
    // Rule 114: the joined slot keeps the noun's code.
    if (WHEN_ALL(FACT(right("01")), i + 2 >= E.Source_Count, FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 1),
                 FACT(!E.Previous_Pending_Word.empty()), FACT(pending.empty()),
                 in_list(E.Previous_Pending_Word, E.Preposition_Columns))) {
        Make_English_Verb_Form(E);
        Text joined;
        bool read = false;
        DO(joined = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, joined)) return finish();
    }
    // Rule 115.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "very"), FACT(T_at(i) == "kovin")) && WHEN(M(P - 2) == "g1")) {
        DO(S(P) = "hardest");
        E.Word_Class = 5;
    }
    // Rule 116: "ja" after a hyphen is consumed.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0), FACT(T_at(i + 1) == "- "),
                 FACT(T_in(i + 2) == "ja"))) {
        Finish_Word_Case(E);
        code("01");
        DO(S(P) = S(P) + "- and");
        i += 2;
        return finish();
    }
    // Rule 117.
    if (WHEN_ALL(FACT(right("03")), FACT(S_at(P) == "still")) &&
        WHEN(!contains(S_at(P - 2), " "))) {
        Text joined;
        bool read = false;
        DO(joined = "still " + S(P - 2); read = true);
        if (read && move_to(2, joined)) return finish();
    }
    // Rule 118.
    if (WHEN_ALL(FACT(S_at(P) == "him"), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = "her");
    // Rule 119: the second half joins the first; the joined slot goes on
    // without a code.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3)) &&
        WHEN(contains(S_at(P - 2), "- and"))) {
        if (join()) {
            DO(G(P) = G(P + 2));
            cut();
            DO(G(P + 2) = 0);
        }
    }
    // Rule 120.
    if (all(E.Previous_Word_Class == 5, E.Word_Class < 3, pending.empty()) && WHEN(G_at(P) == 0) &&
        WHEN(Right_View(T_at(i - 2), 3) == "sti"))
        DO(set_C(P - 2, "88"));
    // Rule 121.
    if (all(E.Previous_Word_Class == 5, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty()) && WHEN(G_at(P) == 0) &&
        WHEN(Right_View(T_at(i - 2), 3) == "sti")) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 122: the article goes even when the join does not follow.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), not_upper_first(T_at(i)))) {
        if (WHEN(Left_View(S_at(P - 2), 4) == "the ")) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "the ", ""));
        if (WHEN_ALL(FACT(M(P - 2) == "g1"), capitalised(S_at(P - 2)))) {
            Finish_Word_Case(E);
            if (join()) return finish();
        }
    }
    // Rule 123.
    if (WHEN_ALL(FACT(right("7801")), FACT(E.Previous_Plural_Flag > 0), Left_View(S_at(P), 3) == "is ")) {
        DO(S(P) = stage::replace_whole_words(S(P), "is ", "are not "));
        DO(S(P - 4) = "");
        DO(set_C(P - 4, "88"));
    }
    // Rule 124: "on" is consumed.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(T_in(i + 2) == "on"), FACT(pending == "on"))) {
        const Text W = E.Plural_Flag == 0 ? " has" : " have";
        Finish_Word_Case(E);
        DO(S(P) = S(P) + W);
        E.Word_Class = 8;
        i += 2;
    }
    // Rule 125: two rows of plural agreement.
    if (all(right("01"), E.Previous_Plural_Flag > 0)) {
        if (WHEN(begins_with(S_at(P), "was "))) DO(S(P) = stage::replace_whole_words(S(P), "was ", "were "));
        if (WHEN(begins_with(S_at(P), "is "))) DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
    }
    // Rule 126.
    if (E.Current_Source_Token == "j\xE4t\xE4") {
        DO(S(P) = "leave");
        E.Verb_Form_Code = 0;
        E.Word_Class = 3;
    }
    // Rule 127.
    if (WHEN_ALL(FACT(S_at(P) == "bee"), Left_View(T_at(i), 1) == "M")) {
        DO(S(P) = "Mehil\xE4inen");
        E.Word_Class = 2;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_10
