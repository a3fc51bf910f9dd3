// Rule stage 12, rules 171 to 214: articles before an adjective after "be"
// or "have" and before a noun after "is not", a pending preposition that
// repeats the previous word, the verb held back by a question, "to be"
// phrases joined, shared prepositions, number words, agent participles in
// " by", a month or weekday name with its day number, adessive possession
// ("has", "have", "had"), genitive chains, a postposition after a genitive,
// names in two words and single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_12/stage_12.h"

namespace kv::stage_12 {

using shared::contains;
using word_forms::Replace_Words;

Flow Possession_Articles_Held_Verbs(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    Text& Rule_Text = R.Insert_Text;
    Text& Chosen_Article = R.Chosen_Article;

    // Rule 171: an article before an adjective after "be" or "have".
    if (WHEN(all(P > 2, E.Word_Class == 5, !in_list(R.S(P), E.Number_Words), i + 2 < E.Source_Count, pending.empty(),
                 not_upper_first(R.T(i)), R.T(i + 1) == " ", !ends_with(R.T(i), "sti")))) {
        DO(Article_For_Word(E, R.S(P), Chosen_Article));
        if (WHEN(in_list(R.S(P - 2), " am is was be been has had being ")))
            DO(R.S(P) = Chosen_Article + " " + R.S(P));
        if (WHEN(all(contains(R.S(P - 2), " "),
                     in_list(Mid(R.S(P - 2), InStr(R.S(P - 2), " ") + 1),
                             " am are is was were be been has have had being "))))
            DO(R.S(P) = Chosen_Article + " " + R.S(P));
    }
    // Rule 172: a pending word that repeats the previous word.
    if (all(P > 2, !pending.empty()) && WHEN(pending == LCase(R.S(P - 2)))) pending.clear();
    // Rule 173: "did" with a held "be".
    if (WHEN(all(R.S(P) == "did", begins_with(E.Held_Verb, "be ")))) {
        DO(R.S(P) = "was");
        E.Held_Verb = Replace(E.Held_Verb, "be ", "");
        return R.finish("88");
    }
    // Rule 174: "to the arriving" after "from".
    if (WHEN(all(P > 2, R.S(P) == "to the arriving", E.Previous_Pending_Word == "from"))) {
        if (Put_In_Front(R, " ")) return R.finish();
    }
    // Rule 175: an adjective that shares the previous word's preposition.
    if (all(R.right("01"), E.Word_Class == 5, !pending.empty(), pending == E.Previous_Pending_Word))
        DO(R.set_C(P - 2, "05"));
    // Rule 176: "should not".
    if (WHEN(all(R.right("7801"), R.S(P) == "hold", R.T(i) == "pid\xE4"))) {
        DO(R.S(P) = "should not");
        DO(R.S(P - 4).clear());
        DO(R.set_C(P - 4, "88"));
        E.Word_Class = 9;
    }
    // Rule 177: a particle ending in " by".
    if (WHEN(all(ends_with(R.S(P), " by"), E.Word_Class == 8))) {
        DO(R.set_M(P, "pp"));
        return R.finish("03");
    }
    // Rule 178: a "to be" phrase after a "to be" phrase.
    if (WHEN(all(P > 2, begins_with(R.S(P), "to be "))) && WHEN(begins_with(R.S(P - 2), "to be "))) {
        DO(R.S(P) = Replace(R.S(P), "to be ", ""));
        if (R.join()) return R.finish();
    }
    // Rule 179: "young" before a verb.
    if (all(R.right("05"), E.Word_Class == 3) && WHEN(LCase(R.S(P - 2)) == "young")) DO(R.set_C(P - 2, "01"));
    // Rule 180: a "to be" phrase after a genitive.
    if (WHEN(all(P > 2, begins_with(R.S(P), "to be "))) && WHEN(R.G(P - 2) > 0)) {
        DO(R.G(P - 2) = 0);
        DO(R.set_M(P - 2, "  "));
        DO(R.S(P) = Replace(R.S(P), "to be ", ""));
        Text moved;
        bool read = false;
        DO(moved = "to be " + R.S(P - 2) + "'s " + R.S(P); read = true);
        if (read && R.move_to(2, moved)) return R.finish();
    }
    // Rules 181 and 182: "do", "does" or "did" with a held verb.
    if (WHEN(all(in_list(R.S(P), " do does "), begins_with(E.Held_Verb, "be ")))) {
        DO(R.S(P) = "is");
        E.Held_Verb = Replace(E.Held_Verb, "be ", "");
        return R.finish("88");
    }
    if (WHEN(all(in_list(R.S(P), " do does did "), !E.Held_Verb.empty()))) return R.finish("88");
    // Rule 183: the held verb after a noun.
    if (all(R.right("01"), E.Word_Class > 2, !E.Held_Verb.empty())) {
        DO(R.S(P - 2) = R.S(P - 2) + " " + E.Held_Verb);
        E.Held_Verb.clear();
    }
    // Rule 184: "many".
    if (all(R.right("05"), E.Word_Class == 1) && WHEN(R.S(P - 2) == "many")) E.Plural_Flag = 1;
    // Rule 185: a past participle with a pending word.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 3, !pending.empty())) {
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
    }
    // Rule 186: a number word before a prepositional word.
    if (all(R.right("05"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(in_list(R.S(P - 2), E.Number_Words), R.T(i - 2) == E.Previous_Headword)))
        DO(R.set_M(P - 2, "Nu"));
    // Rule 187: a number word.
    if (WHEN(all(in_list(R.S(P), E.Number_Words), pending.empty(), E.Word_Class == 5))) DO(R.set_M(P, "Nu"));
    // Rule 188: a Finnish allative ending left on the word.
    if (WHEN(all(E.Word_Class < 3, pending == "to", ends_with(R.S(P), "lle"))))
        DO(R.S(P) = Left(R.S(P), Len(R.S(P)) - 3));
    // Rule 189: "oleviin".
    if (all(P > 2, pending == "to") && WHEN(R.T(i - 2) == "oleviin")) E.Previous_Pending_Word.clear();
    // Rule 190: a noun that shares the previous noun's preposition.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 191: an agent participle at the end of a clause.
    if (WHEN(all(R.right("01"), ends_with(R.S(P), " by"), R.T(i + 1) != " "))) {
        if (E.Verb_Form_Code > 0) Make_English_Verb_Form(E);
        Text moved;
        bool read = false;
        DO(moved = R.S(P) + R.S(P - 1) + R.S(P - 2); read = true);
        if (read && R.move_to(2, moved)) return R.finish();
    }
    // Rule 192: a number before a genitive noun.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0, E.Plural_Flag == 0)) &&
        WHEN(all(in_list(R.S(P - 2), E.Number_Words), R.T(i - 2) == E.Previous_Headword))) {
        DO(R.set_M(P - 2, "Nu"));
        DO(R.set_M(P, "g1"));
        return R.finish("01");
    }
    // Rule 193: a perfect participle ending in " by".
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 2, ends_with(R.S(P), " by")))) {
        Make_English_Verb_Form(E);
        DO(R.set_M(P, "pp"));
        return R.finish("03");
    }
    // Rule 194: a month or weekday name with its day number.
    if (WHEN(all(Val(R.T_in(i + 2)) > 0, in_list(R.S(P), E.Month_And_Day_Names)))) {
        Finish_Word_Case(E);
        DO(R.S(P) = R.S(P) + " " + R.T(i + 2));
        i += 2;
        if (!pending.empty()) {
            DO(R.S(P) = pending + " " + R.S(P));
            DO(R.set_M(P, "pr"));
            return R.finish("05");
        }
    }
    // Rule 195: "tilaa" as "space".
    if (WHEN(all(R.T(i) == "tilaa", !ends_with(R.T_in(i + 2), "n")))) {
        DO(R.S(P) = "space");
        E.Word_Class = 2;
        E.Plural_Flag = 0;
    }
    // Rule 196.
    if (WHEN(all(E.Word_Class != 3, contains(R.S(P), " person ")))) DO(R.S(P) = Replace(R.S(P), " person ", " "));
    // Rule 197: a word that carries its own preposition, before punctuation.
    if (WHEN(all(E.Previous_Word_Class > 2, E.Previous_Word_Class != 5, E.Word_Class == 9, contains(R.S(P), " "),
                 R.T(i + 1) != " ")) &&
        WHEN(contains(E.Preposition_Columns, " " + LCase(Left(R.S(P), InStr(R.S(P), " ")))))) {
        if (WHEN(not_lower_first(R.T(i)))) {
            DO(const long b = InStr(R.S(P), " ");
               R.S(P) = Left(R.S(P), b) + UCase(Mid(R.S(P), b + 1, 1)) + Mid(R.S(P), b + 2));
        }
        return R.finish("88");
    }
    // Rule 198: "does" before a plural word.
    if (all(P > 2, E.Plural_Flag > 0) && WHEN(LCase(R.S(1)) == "does")) DO(R.S(1) = "do");
    // Rule 199: "for" a minister.
    if (WHEN(all(pending == "for", ends_with(R.T(i), "ksi"), ends_with(R.S(P), " minister")))) pending = "to be";
    // Rule 200: the possessive "her" (whole words: "visits " keeps its "its ").
    if (E.Possessor_Pronoun == "her") {
        if (WHEN(begins_with(R.S(P), "its "))) DO(R.S(P) = Replace_Words(R.S(P), "its ", "her "));
        if (WHEN(begins_with(R.S(P), "his "))) DO(R.S(P) = Replace_Words(R.S(P), "his ", "her "));
    }
    // Rule 201: an article after "is not".
    if (WHEN(all(P > 4, E.Word_Class == 1, E.Plural_Flag == 0, pending.empty(), R.G(P) == 0))) {
        DO(Article_For_Word(E, R.S(P), Chosen_Article));
        if (WHEN(all(ends_with(R.S(P - 4), " is"), R.S(P - 2) == "not"))) DO(R.S(P) = Chosen_Article + " " + R.S(P));
    }
    // Rule 202: an adessive possessor with "on", "ovat" or "oli".
    if (WHEN(all(R.T(i + 1) == " ", E.Word_Class < 3, !pending.empty(), in_list(pending, " in on with "),
                 in_list(Right(R.T(i), 3), " lla ll\xE4 ")))) {
        Rule_Text.clear();
        const Text next = R.T_in(i + 2);
        if (next == "on") Rule_Text = "has";
        if (next == "ovat") Rule_Text = "have";
        if (next == "oli") Rule_Text = "had";
        if (!Rule_Text.empty()) {
            pending.clear();
            if (E.Plural_Flag > 0) {
                Finish_Word_Case(E);
                if (Rule_Text != "had") Rule_Text = "have";
            }
            DO(R.S(P) = R.S(P) + " " + Rule_Text);
            i += 2;
            return R.finish("88");
        }
    }
    // Rule 203: "holding" read as "considering".
    if (P == 5) {
        if (WHEN(R.S(P - 2) == "is holding")) DO(R.S(P - 2) = "is considering");
        if (WHEN(R.S(P - 2) == "are holding")) DO(R.S(P - 2) = "are considering");
    }
    // Rule 204: a prepositional noun before punctuation.
    if (all(R.right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(!Trim(R.S(P - 1)).empty())) {
        DO(R.set_C(P - 2, "88"));
        DO(R.set_M(P - 2, "  "));
    }
    // Rule 205: a past participle after an auxiliary, before a genitive.
    if (all(R.right("01950301"), E.Word_Class < 3, !pending.empty()) && WHEN(R.M4(P - 4) == "ppg1"))
        DO(R.set_C(P - 4, "88"));
    // Rule 206: "was" after a lone noun.
    if (WHEN(all(R.C == "01", begins_with(R.S(P), "was ")))) R.C = "88";
    // Rule 207: a verb after "can be".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty()) &&
        WHEN(R.S(P - 2) == "can be"))
        E.Verb_Form_Code = 2;
    // Rule 208: a genitive after a verb in -vat or -vät.
    if (WHEN(all(R.right("88"), R.G(P) > 0)) && WHEN(in_list(Right(R.T(i - 2), 3), " vat v\xE4t "))) {
        DO(R.set_C(P - 2, "88"));
        E.Previous_Word_Class = 88;
    }
    // Rule 209: a name written in two capitalised words, joined; the name
    // goes on as the current word.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), not_lower_first(R.T(i)))) &&
        WHEN(all(not_lower_first(R.S(P - 2)), R.S(P - 2) == R.T(i - 2)))) {
        Finish_Word_Case(E);
        if (R.join()) R.cut();
    }
    // Rule 210: a genitive after a prepositional noun.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, !E.Previous_Pending_Word.empty()))) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.set_C(P - 2, "88"));
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 211: a genitive after a genitive.
    if (WHEN(all(R.right("8801"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
    }
    // Rule 212: a genitive after an adjective.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(all(R.M(P - 2) == "  ", R.G(P - 2) == 0))) {
        Finish_Word_Case(E);
        DO(R.set_M(P, "g1"));
        return R.finish("01");
    }
    // Rule 213: "to be" after a past participle.
    if (WHEN(all(R.right("03"), begins_with(R.S(P), "to be "))) && WHEN(R.M(P - 2) == "pp")) return R.finish("88");
    // Rule 214: a postposition after a genitive.
    if (all(R.right("01"), E.Word_Class == 81) && WHEN(R.G(P - 2) > 0)) {
        if (Put_In_Front(R, " ")) {
            DO(R.set_C(P, "88"));
            R.set_separator(i + 1, ", ");
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_12
