// Rule stage 11, rules 150 to 193: a capitalised word given the preposition
// it shares with the word before it, capitals inside a translation of more
// than one word, -ly adverbs re-coded and genitives marked, "do not support"
// as "are not worth", " of" after measures, joins across a dash, " by" after
// a verb form in the illative or allative, "he" and "his" for a female
// possessor, a degree adverb joined with the participle or modifier after
// it, "even" before a number, a preposition and " the " before a genitive
// phrase, two source words dropped, single words, and the auxiliary of a
// short wh-question.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;
using word_forms::Replace_Words;

namespace {
constexpr Literal_Words Degree_Adverbs = " badly much really extremely ";
}  // namespace

Flow Stage_11::Names_Participles_Degree_Adverbs() {
    // Rule 150: a capitalised word that shares the previous word's preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), not_lower_first(T_at(i))) &&
        WHEN(all(not_upper_first(T_at(i - 2)), pending == E.Previous_Pending_Word))) {
        DO(S(P) = shared::capitalise(S(P)));
        DO(S(P) = pending + " " + S(P));
        return finish("88");
    }
    // Rule 151: the word after the first blank of a capitalised word's translation.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), not_lower_first(E.Current_Source_Token),
                 contains(S_at(P), " "))) {
        DO({
            Text& s = S(P);
            const long k = InStr(s, " ");
            if (k > 0 && k < Len(s)) s = Left(s, k) + shared::capitalise(Mid(s, k + 1));
        });
    }
    // Rule 152: an -ly adverb from a -sti word before a noun.
    if (all(right("05"), E.Word_Class < 3) && WHEN(all(ends_with(T_at(i - 2), "sti"), ends_with(S_at(P - 2), "ly"))))
        DO(set_C(P - 2, "88"));
    // Rule 153: "viime" as a genitive.
    if (all(right("05"), E.Word_Class < 3, !pending.empty()) && WHEN(Lower_Case_Is(T_at(i - 2), "viime"))) {
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
    }
    // Rule 154: a word in capitals with a genitive flag.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) > 0), S_at(P) == UCase(S_at(P))))
        DO(set_M(P, "g1"));
    // Rule 155.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "chin")) && WHEN(Val(S_at(P - 2)) > 0))
        DO(S(P) = "chinup");
    // Rule 156: "do not support" before a verb.
    if (all(P > 2, E.Word_Class == 3)) {
        if (WHEN_ALL(FACT(S_at(P - 2) == "do not support"), FACT(!E.Previous_Pending_Word.empty())))
            DO(S(P - 2) = "are not worth");
        if (WHEN_ALL(FACT(S_at(P - 2) == "does not support"), FACT(!E.Previous_Pending_Word.empty())))
            DO(S(P - 2) = "is not worth");
    }
    // Rule 157: " of" after "litres".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (WHEN(S_at(P - 2) == "litres")) DO(S(P - 2) += " of");
        if (WHEN(ends_with(S_at(P - 2), " litres"))) DO(S(P - 2) += " of");
    }
    // Rule 158: "do not support" before a word with a preposition.
    if (all(P > 2, E.Word_Class < 3, !pending.empty())) {
        if (WHEN(S_at(P - 2) == "do not support")) DO(S(P - 2) = "are not worth");
        if (WHEN(S_at(P - 2) == "does not support")) DO(S(P - 2) = "is not worth");
    }
    // Rule 159: a join across a dash; the joined slot goes on as the current word.
    if (all(right("01"), E.Word_Class < 3, !pending.empty()) && WHEN(Trim(T_at(i - 1)) == "-")) {
        if (join()) C = Left(C, P - 1);
    }
    // Rules 160 and 161: a verb form in the illative or the allative after a
    // genitive takes " by".
    {
        const Text own = Right(E.Current_Source_Token, 3);
        const bool illative = in_list(own, " aan \xE4\xE4n ");
        if (all(right("01"), E.Word_Class == 3, pending == "to", any(illative, own == "lle"))) {
            const char* next_endings = illative ? " aan \xE4\xE4n een iin oon uun " : " lle ";
            if (WHEN_ALL(FACT(G_at(P - 2) > 0), in_list(Right_View(T_in(i + 2), 3), next_endings))) {
                E.Verb_Form_Code = 2;
                Make_English_Verb_Form(E);
                DO(S(P) += " by");
                code("03");
                DO(set_M(P, "pp"));
                return finish();
            }
        }
    }
    // Rule 162: a noun before a noun with a preposition.
    if (all(right("01"), E.Word_Class < 3, !pending.empty())) {
        if (WHEN_ALL(FACT(G_at(P - 2) > 0), not_upper_first(T_at(i - 2)), not_lower_first(T_at(i))))
            DO(set_C(P - 2, "88"));
        if (WHEN_ALL(FACT(E.Previous_Pending_Word.empty()), FACT(G_at(P - 2) == 0)))
            DO(set_C(P - 2, "88"));
    }
    // Rule 163: "he" for a female possessor.
    if (WHEN_ALL(begins_with(S_at(P), "he "), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = Replace_Words(S(P), "he ", "she "));
    // Rule 164: a plural verb after "which".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword) &&
        WHEN(Lower_Case_Is(S_at(P - 2), "which")))
        E.Plural_Flag = 1;
    // Rule 165: "his" for a female possessor.
    if (WHEN_ALL(begins_with(S_at(P), "his "), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = Replace_Words(S(P), "his ", "her "));
    // Rule 166.
    if (WHEN_ALL(FACT(S_at(P) == "child"), FACT(T_at(i) == "lasta"))) {
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 167: "ollutta" leaves the output.
    if (WHEN_ALL(FACT(S_at(P) == "been"), FACT(P > 2), FACT(T_at(i) == "ollutta"))) {
        if (back(2)) return finish();
    }
    // Rule 168: "even" before a number and its thousands group.
    if (WHEN_ALL(FACT(S_at(P) == "even"), Val(T_in(i + 2)) > 0, FACT(T_in(i + 4) == "000"))) {
        DO(S(P) = S(P) + " " + T(i + 2) + "000");
        i += 4;
    }
    // Rule 169: "even" before a number: "as much as".
    if (WHEN_ALL(FACT(S_at(P) == "even"), ends_in_digit(T_in(i + 2)))) {
        DO(S(P) = "as much as " + T_in(i + 2));
        i += 2;
        E.Word_Class = 5;
    }
    // Rule 170: a noun after an -ly adverb from a -sti word.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(ends_with(S_at(P - 2), "ly"), ends_with(T_at(i - 2), "sti")))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 171: a preposition and "the" before a genitive phrase.
    if (all(right("0101"), E.Word_Class < 3, !pending.empty()) && WHEN(M4(P - 4) == "  g1")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = pending + " the " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 172: "to" before a -maan or -m\xE4\xE4n verb.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(pending == "to"), FACT(E.Held_Verb.empty()),
                 in_list(Right_View(T_at(i), 4), " maan m\xE4\xE4n "))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 173: " of" after "load".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Previous_Word_Class != 3), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        if (WHEN(ends_with(S_at(P - 2), "load"))) DO(S(P - 2) += " of");
        if (WHEN(ends_with(S_at(P - 2), "loads"))) DO(S(P - 2) += " of");
    }
    // Rules 174 to 176: a degree adverb before a word with a preposition, and
    // joined with the participle or the modifier after it.
    if (all(right("05"), !pending.empty(), in_list(pending, E.Preposition_Columns)) &&
        WHEN(in_list(S_at(P - 2), Degree_Adverbs))) {
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
    }
    if (all(right("05"), E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(),
            in_list(pending, E.Preposition_Columns)) &&
        WHEN(in_list(S_at(P - 2), Degree_Adverbs))) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
        if (join()) {
            cut();
            DO(G(P) = 0);
            DO(set_M(P - 2, "  "));
        }
    }
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) &&
        WHEN(in_list(S_at(P - 2), Degree_Adverbs))) {
        if (join()) {
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    // Rule 177.
    if (WHEN_ALL(FACT(S_at(P) == "hopes for"), FACT(T_at(i + 1) != " "))) {
        DO(S(P) = "hope");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 178: a third person plural verb.
    if (all(E.Word_Class == 3, in_list(Right_View(E.Current_Source_Token, 3), " vat v\xE4t "))) E.Possessor_Pronoun = "their";
    // Rule 179: "asti" after "from" leaves the output.
    if (WHEN_ALL(FACT(T_at(i) == "asti"), FACT(E.Previous_Pending_Word == "from"))) {
        if (back(2)) return finish();
    }
    // Rules 180 to 182.
    if (WHEN_ALL(FACT(T_at(i) == "lasta"), FACT(S_at(P) == "child"))) {
        DO(S(P) = "children");
        E.Word_Class = 2;
        E.Plural_Flag = 1;
        E.Possessor_Pronoun = "their";
    }
    if (WHEN_ALL(FACT(T_at(i) == "tehty\xE4"), FACT(S_at(P) == "made"))) {
        DO(S(P) = "be made");
        E.Word_Class = 3;
        E.Verb_Form_Code = 3;
    }
    if (right("3503")) DO(set_C(P - 4, "01"));
    // Rules 183 and 184: a pending word that the slot already begins with.
    if (WHEN(S_at(P) == "from him")) E.Word_Class = 9;
    if (all(E.Word_Class == 9, !pending.empty()) && WHEN(Left_View(S_at(P), Len(pending)) == pending)) pending.clear();
    // Rule 185: "vastaa" before its subject: " is responsible".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), T_at(i) == E.Headword) &&
        WHEN(T_at(i - 2) == "vastaa")) {
        Text merged;
        DO(merged = S(P) + " is responsible");
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rules 186 and 187: after a -nsa or -ns\xE4 word.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(right("01")), not_lower_first(T_at(i)), FACT(!pending.empty())) &&
        WHEN(all(in_list(Right_View(T_at(i - 2), 3), " nsa ns\xE4 "), not_upper_first(T_at(i - 2))))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "in order to ")) &&
        WHEN(in_list(Right_View(T_at(i - 2), 3), " nsa ns\xE4 ")))
        return finish("88");
    // Rules 188 to 192: single words.
    if (WHEN_ALL(FACT(T_at(i) == "vastaa"), FACT(T_at(i + 1) != " "))) {
        DO(S(P) = "respond");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (WHEN(T_at(i) == "Tilaa")) {
        DO(S(P) = "order");
        E.Word_Class = 3;
    }
    if (WHEN(T_at(i) == "Veli")) {
        DO(S(P) = "Veli");
        E.Word_Class = 2;
    }
    if (WHEN(T_at(i) == "ovat")) E.Possessor_Pronoun = "their";
    if (WHEN_ALL(FACT(T_at(i) == "naista"), FACT(S_at(P) == "woman"))) {
        DO(S(P) = "women");
        E.Word_Class = 2;
        E.Plural_Flag = 1;
    }
    // Rule 193: the auxiliary of a short wh-question.
    if (WHEN(all(P == 3, E.Word_Class < 3, pending.empty(), G_at(P) == 0, T_at(E.Source_Count) == "?",
                 !in_list(T_in(i + 2), " on ovat oli ")))) {
        const char* auxiliary = E.Plural_Flag == 0 ? " does" : " do";
        if (WHEN(stage::in_list_lower(S_at(P - 2), " what where when how why "))) DO(S(P - 2) += auxiliary);
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
