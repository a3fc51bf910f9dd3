// Rule stage 12, rules 171 to 214: articles before an adjective after "be"
// or "have" and before a noun after "is not", a pending preposition that
// repeats the previous word, the verb held back by a question, "to be"
// phrases joined, shared prepositions, number words, agent participles in
// " by", a month or weekday name with its day number, adessive possession
// ("has", "have", "had"), genitive chains, a postposition after a genitive,
// names in two words and single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_12/stage_12.h"

namespace kv::stage_12 {

using shared::contains;
using word_forms::Replace_Words;

Flow Stage_12::Possession_Articles_Held_Verbs() {
    // Rule 171: an article before an adjective after "be" or "have".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), !in_list(S_at(P), E.Number_Words), i + 2 < E.Source_Count,
                 FACT(pending.empty()), not_upper_first(T_at(i)), FACT(T_at(i + 1) == " "),
                 !ends_with(T_at(i), "sti"))) {
        DO(Article_For_Word(E, S(P), Chosen_Article));
        if (WHEN(in_list(S_at(P - 2), " am is was be been has had being ")))
            DO(S(P) = Chosen_Article + " " + S(P));
        if (WHEN(all(contains(S_at(P - 2), " "),
                     in_list(Mid(S_at(P - 2), InStr(S_at(P - 2), " ") + 1),
                             " am are is was were be been has have had being "))))
            DO(S(P) = Chosen_Article + " " + S(P));
    }
    // Rule 172: a pending word that repeats the previous word.
    if (all(P > 2, !pending.empty()) && WHEN(pending == LCase(S_at(P - 2)))) pending.clear();
    // Rule 173: "did" with a held "be".
    if (WHEN_ALL(FACT(S_at(P) == "did"), begins_with(E.Held_Verb, "be "))) {
        DO(S(P) = "was");
        E.Held_Verb = stage::replace_whole_words(E.Held_Verb, "be ", "");
        return finish("88");
    }
    // Rule 174: "to the arriving" after "from".
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "to the arriving"), FACT(E.Previous_Pending_Word == "from"))) {
        if (Put_In_Front(" ")) return finish();
    }
    // Rule 175: an adjective that shares the previous word's preposition.
    if (all(right("01"), E.Word_Class == 5, !pending.empty(), pending == E.Previous_Pending_Word))
        DO(set_C(P - 2, "05"));
    // Rule 176: "should not".
    if (WHEN_ALL(FACT(right("7801")), FACT(S_at(P) == "hold"), FACT(T_at(i) == "pid\xE4"))) {
        DO(S(P) = "should not");
        DO(S(P - 4).clear());
        DO(set_C(P - 4, "88"));
        E.Word_Class = 9;
    }
    // Rule 177: a particle ending in " by".
    if (WHEN_ALL(ends_with(S_at(P), " by"), FACT(E.Word_Class == 8))) {
        DO(set_M(P, "pp"));
        return finish("03");
    }
    // Rule 178: a "to be" phrase after a "to be" phrase.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be ")) && WHEN(begins_with(S_at(P - 2), "to be "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        if (join()) return finish();
    }
    // Rule 179: "young" before a verb.
    if (all(right("05"), E.Word_Class == 3) && WHEN(Lower_Case_Is(S_at(P - 2), "young"))) DO(set_C(P - 2, "01"));
    // Rule 180: a "to be" phrase after a genitive.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be ")) && WHEN(G_at(P - 2) > 0)) {
        DO(G(P - 2) = 0);
        DO(set_M(P - 2, "  "));
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        Text moved;
        bool read = false;
        DO(moved = "to be " + S(P - 2) + "'s " + S(P); read = true);
        if (read && move_to(2, moved)) return finish();
    }
    // Rules 181 and 182: "do", "does" or "did" with a held verb.
    if (WHEN(all(in_list(S_at(P), " do does "), begins_with(E.Held_Verb, "be ")))) {
        DO(S(P) = "is");
        E.Held_Verb = stage::replace_whole_words(E.Held_Verb, "be ", "");
        return finish("88");
    }
    if (WHEN_ALL(in_list(S_at(P), " do does did "), FACT(!E.Held_Verb.empty())))
        return finish("88");
    // Rule 183: the held verb after a noun.
    if (all(right("01"), E.Word_Class > 2, !E.Held_Verb.empty())) {
        DO(S(P - 2) = S(P - 2) + " " + E.Held_Verb);
        E.Held_Verb.clear();
    }
    // Rule 184: "many".
    if (all(right("05"), E.Word_Class == 1) && WHEN(S_at(P - 2) == "many")) E.Plural_Flag = 1;
    // Rule 185: a past participle with a pending word.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 3, !pending.empty())) {
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
    }
    // Rule 186: a number word before a prepositional word.
    if (all(right("05"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(in_list(S_at(P - 2), E.Number_Words), T_at(i - 2) == E.Previous_Headword)))
        DO(set_M(P - 2, "Nu"));
    // Rule 187: a number word.
    if (WHEN_ALL(in_list(S_at(P), E.Number_Words), FACT(pending.empty()), FACT(E.Word_Class == 5)))
        DO(set_M(P, "Nu"));
    // Rule 188: a Finnish allative ending left on the word.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending == "to"), ends_with(S_at(P), "lle")))
        DO(S(P) = Left(S(P), Len(S(P)) - 3));
    // Rule 189: "oleviin".
    if (all(P > 2, pending == "to") && WHEN(T_at(i - 2) == "oleviin")) E.Previous_Pending_Word.clear();
    // Rule 190: a noun that shares the previous noun's preposition.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 191: an agent participle at the end of a clause.
    if (WHEN_ALL(FACT(right("01")), ends_with(S_at(P), " by"), FACT(T_at(i + 1) != " "))) {
        if (E.Verb_Form_Code > 0) Make_English_Verb_Form(E);
        Text moved;
        bool read = false;
        DO(moved = S(P) + S(P - 1) + S(P - 2); read = true);
        if (read && move_to(2, moved)) return finish();
    }
    // Rule 192: a number before a genitive noun.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(E.Plural_Flag == 0)) &&
        WHEN(all(in_list(S_at(P - 2), E.Number_Words), T_at(i - 2) == E.Previous_Headword))) {
        DO(set_M(P - 2, "Nu"));
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 193: a perfect participle ending in " by".
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), ends_with(S_at(P), " by"))) {
        Make_English_Verb_Form(E);
        DO(set_M(P, "pp"));
        return finish("03");
    }
    // Rule 194: a month or weekday name with its day number.
    if (WHEN(all(Val(T_in(i + 2)) > 0, in_list(S_at(P), E.Month_And_Day_Names)))) {
        Finish_Word_Case(E);
        DO(S(P) = S(P) + " " + T(i + 2));
        i += 2;
        if (!pending.empty()) {
            DO(S(P) = pending + " " + S(P));
            DO(set_M(P, "pr"));
            return finish("05");
        }
    }
    // Rule 195: "tilaa" as "space".
    if (WHEN_ALL(FACT(T_at(i) == "tilaa"), !ends_with(T_in(i + 2), "n"))) {
        DO(S(P) = "space");
        E.Word_Class = 2;
        E.Plural_Flag = 0;
    }
    // Rule 196.
    if (WHEN_ALL(FACT(E.Word_Class != 3), contains(S_at(P), " person ")))
        DO(S(P) = stage::replace_whole_words(S(P), " person ", " "));
    // Rule 197: a word that carries its own preposition, before punctuation.
    if (WHEN_ALL(FACT(E.Previous_Word_Class > 2), FACT(E.Previous_Word_Class != 5), FACT(E.Word_Class == 9),
                 contains(S_at(P), " "), FACT(T_at(i + 1) != " ")) &&
        WHEN(contains(E.Preposition_Columns, " " + LCase(Left_View(S_at(P), InStr(S_at(P), " ")))))) {
        if (WHEN(not_lower_first(T_at(i)))) {
            DO(const long b = InStr(S(P), " ");
               S(P) = Left(S(P), b) + UCase(Mid(S(P), b + 1, 1)) + Mid(S(P), b + 2));
        }
        return finish("88");
    }
    // Rule 198: "does" before a plural word.
    if (all(P > 2, E.Plural_Flag > 0) && WHEN(Lower_Case_Is(S_at(1), "does"))) DO(S(1) = "do");
    // Rule 199: "for" a minister.
    if (WHEN_ALL(FACT(pending == "for"), ends_with(T_at(i), "ksi"), ends_with(S_at(P), " minister")))
        pending = "to be";
    // Rule 200: the possessive "her" (whole words: "visits " keeps its "its ").
    if (E.Possessor_Pronoun == "her") {
        if (WHEN(begins_with(S_at(P), "its "))) DO(S(P) = Replace_Words(S(P), "its ", "her "));
        if (WHEN(begins_with(S_at(P), "his "))) DO(S(P) = Replace_Words(S(P), "his ", "her "));
    }
    // Rule 201: an article after "is not".
    if (WHEN_ALL(FACT(P > 4), FACT(E.Word_Class == 1), FACT(E.Plural_Flag == 0), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        DO(Article_For_Word(E, S(P), Chosen_Article));
        if (WHEN_ALL(ends_with(S_at(P - 4), " is"), FACT(S_at(P - 2) == "not")))
            DO(S(P) = Chosen_Article + " " + S(P));
    }
    // Rule 202: an adessive possessor with "on", "ovat" or "oli".
    if (WHEN_ALL(FACT(T_at(i + 1) == " "), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(pending, " in on with "), in_list(Right_View(T_at(i), 3), " lla ll\xE4 "))) {
        Rule_Text.clear();
        const Text next(T_in(i + 2));
        if (next == "on") Rule_Text = "has";
        if (next == "ovat") Rule_Text = "have";
        if (next == "oli") Rule_Text = "had";
        if (!Rule_Text.empty()) {
            pending.clear();
            if (E.Plural_Flag > 0) {
                Finish_Word_Case(E);
                if (Rule_Text != "had") Rule_Text = "have";
            }
            DO(S(P) = S(P) + " " + Rule_Text);
            i += 2;
            return finish("88");
        }
    }
    // Rule 203: "holding" read as "considering".
    if (P == 5) {
        if (WHEN(S_at(P - 2) == "is holding")) DO(S(P - 2) = "is considering");
        if (WHEN(S_at(P - 2) == "are holding")) DO(S(P - 2) = "are considering");
    }
    // Rule 204: a prepositional noun before punctuation.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(!Trim(S_at(P - 1)).empty())) {
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "  "));
    }
    // Rule 205: a past participle after an auxiliary, before a genitive.
    if (all(right("01950301"), E.Word_Class < 3, !pending.empty()) && WHEN(M4(P - 4) == "ppg1"))
        DO(set_C(P - 4, "88"));
    // Rule 206: "was" after a lone noun.
    if (WHEN_ALL(FACT(C == "01"), begins_with(S_at(P), "was "))) C = "88";
    // Rule 207: a verb after "can be".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty()) &&
        WHEN(S_at(P - 2) == "can be"))
        E.Verb_Form_Code = 2;
    // Rule 208: a genitive after a verb in -vat or -vät.
    if (WHEN_ALL(FACT(right("88")), FACT(G_at(P) > 0)) &&
        WHEN(in_list(Right_View(T_at(i - 2), 3), " vat v\xE4t "))) {
        DO(set_C(P - 2, "88"));
        E.Previous_Word_Class = 88;
    }
    // Rule 209: a name written in two capitalised words, joined; the name
    // goes on as the current word.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), not_lower_first(T_at(i))) &&
        WHEN(all(not_lower_first(S_at(P - 2)), S_at(P - 2) == T_at(i - 2)))) {
        Finish_Word_Case(E);
        if (join()) cut();
    }
    // Rule 210: a genitive after a prepositional noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 FACT(!E.Previous_Pending_Word.empty()))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_C(P - 2, "88"));
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 211: a genitive after a genitive.
    if (WHEN_ALL(FACT(right("8801")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    // Rule 212: a genitive after an adjective.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(M(P - 2) == "  ", G_at(P - 2) == 0))) {
        Finish_Word_Case(E);
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 213: "to be" after a past participle.
    if (WHEN_ALL(FACT(right("03")), begins_with(S_at(P), "to be ")) && WHEN(M(P - 2) == "pp"))
        return finish("88");
    // Rule 214: a postposition after a genitive.
    if (all(right("01"), E.Word_Class == 81) && WHEN(G_at(P - 2) > 0)) {
        if (Put_In_Front(" ")) {
            DO(set_C(P, "88"));
            set_separator(i + 1, ", ");
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_12
