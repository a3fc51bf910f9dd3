// Rule stage 12, rules 215 to 259: genitives finished, joined or moved
// (with a plural noun, a "to have" phrase, an inessive verbal noun, a
// capitalised word, a placed preposition), "year" and "vuoteen" with their
// numbers, a nominal after a number word made plural, perfects and negations
// of "is" and "are", the negation verb moved behind the subject, questions
// opened by a question word, "her" and "their" after "woman", pending
// possessives placed and single word senses.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_12/stage_12.h"

namespace kv::stage_12 {

using shared::contains;
using word_forms::Replace_Words;

Flow Stage_12::Genitives_Numbers_Negations() {
    // Rule 215: "year" before a number.
    if (WHEN_ALL(Val(S_at(P)) > 0, FACT(right("01")), FACT(pending.empty())) &&
        WHEN(all(S_at(P - 2) == "year", G_at(P - 2) > 0))) {
        if (join()) return finish();
    }
    // Rule 216: a genitive modifier before a capitalised word.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(T_at(i + 1) == " "), not_lower_first(T_at(i))) &&
        WHEN(G_at(P - 2) > 0)) {
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "  "));
        DO(G(P - 2) = 0);
    }
    // Rule 217: a modifier joined with the word while a verb is held; the
    // joined slot goes on as the current word.
    if (all(right("05"), E.Word_Class < 3, !E.Held_Verb.empty())) {
        if (join()) cut();
    }
    // Rule 218: a question word, a noun and a verb.
    if (WHEN(all(C == "8801", E.Word_Class == 3, pending.empty(), T_at(E.Source_Count) == "?")) &&
        WHEN(stage::in_list_lower(S_at(1), " how what where when why "))) {
        DO(S(P - 2) = (E.Previous_Plural_Flag == 0 ? "does the " : "do the ") + S(P - 2));
        DO(set_C(P - 2, "88"));
    }
    // Rule 219: a personal pronoun.
    if (E.Word_Class == 29) return finish("29");
    // Rule 220: a past "be" after a numeral.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 1), FACT(pending.empty()),
                 begins_with(S_at(P), "be ")) &&
        WHEN(M(P - 2) == "Nu")) {
        DO(S(P) = Replace_Words(S(P), "be ", "were "));
        E.Verb_Form_Code = 0;
    }
    // Rule 221: the perfect after "is" or "are" (the first "95" at a code
    // position).
    Rule_Position = find_code(C, "95");
    if (all(Rule_Position > 0, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        DO(if (S_at(Rule_Position) == "is") S(Rule_Position) = "has");
        DO(if (S_at(Rule_Position) == "are") S(Rule_Position) = "have");
    }
    // Rule 222: "koske" as "affect".
    if (WHEN_ALL(FACT(S_at(P) == "touch"), FACT(T_at(i) == "koske"))) {
        DO(S(P) = "affect");
        E.Word_Class = 3;
    }
    // Rule 223: "be responsible for" as "answer".
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "be responsible for"), FACT(E.Previous_Plural_Flag == 0))) {
        DO(S(P) = "answer");
        E.Word_Class = 3;
    }
    // Rules 224 and 225: a particle holding "does".
    if (WHEN(all(E.Word_Class == 8, any(contains(S_at(P), " does "), ends_with(S_at(P), "does not")))))
        return finish("88");
    // Rule 226: the possessive after "woman".
    if (WHEN(ends_with(S_at(P), "woman"))) {
        E.Possessor_Pronoun = "her";
        if (E.Plural_Flag > 0) E.Possessor_Pronoun = "their";
    }
    // Rules 227 and 228: "he" as "she" or "they" (whole words: "the " stays).
    if (WHEN_ALL(begins_with(S_at(P), "he "), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = Replace_Words(S(P), "he ", "she "));
    if (WHEN_ALL(begins_with(S_at(P), "he "), FACT(E.Possessor_Pronoun == "their")))
        DO(S(P) = Replace_Words(S(P), "he ", "they "));
    // Rule 229: "yhtä" as "just as".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(T_at(i - 2) == "yht\xE4", S_at(P - 2) == "one")))
        DO(S(P - 2) = "just as");
    // Rule 230: "välillä" after a verb.
    if (WHEN_ALL(FACT(E.Previous_Word_Class == 3), FACT(S_at(P) == "between"), FACT(T_at(i) == "v\xE4lill\xE4"))) {
        DO(S(P) = "sometimes");
        E.Word_Class = 8;
    }
    // Rule 231: a noun, a past verb and a modifier.
    if (all(C == "0103", E.Word_Class == 5) && WHEN(all(M(P - 4) == "  ", M(P - 2) == "pt")))
        DO(set_C(P - 4, "88"));
    // Rules 232 to 234: a nominal after a number word is plural.
    if (P == 1) E.Numeral_Token = 0;
    if (WHEN(in_list(S_at(P), E.Number_Words))) E.Numeral_Token = i;
    if (all(E.Numeral_Token == i - 2, E.Word_Class < 3)) E.Plural_Flag = 1;
    // Rule 235: "to be" after an auxiliary.
    if (WHEN_ALL(FACT(right("95")), begins_with(S_at(P), "to be "))) return finish("88");
    // Rule 236: a genitive with a pending word.
    if (WHEN_ALL(FACT(G_at(P) > 0), FACT(!pending.empty()))) DO(G(P) = 0);
    // Rule 237: a genitive noun.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(P) > 0), FACT(E.Word_Class < 3)) &&
        WHEN(all(M(P - 2) == "  ", G_at(P - 2) == 0))) {
        Finish_Word_Case(E);
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 238: a perfect verb with the possessive pending.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(), pending == E.Possessor_Pronoun)) {
        Make_English_Verb_Form(E);
        DO(S(P) = pending + " " + S(P));
        return finish("88");
    }
    // Rule 239: a negated verb before a past participle.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(G_at(P) == 0),
                 FACT(pending.empty()))) {
        Text been;
        DO(been = begins_with(S(P), "be ") ? "" : " been");
        if (WHEN(S_at(P - 2) == "is not")) DO(S(P - 2) = "has not" + been);
        if (WHEN(S_at(P - 2) == "are not")) DO(S(P - 2) = "have not" + been);
    }
    // Rule 240: the negation verb behind the subject.
    if (all(right("7801"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) &&
        WHEN(M(P - 2) == "  ")) {
        DO(S(P - 2) = S(P - 2) + (E.Previous_Plural_Flag == 0 ? " does not" : " do not"));
        DO(S(P - 4).clear());
        DO(set_C(P - 4, "88"));
    }
    // Rule 241: "like" as "consider" before "as".
    if (all(P > 2, E.Word_Class == 5, pending == "as") && WHEN(ends_with(S_at(P - 2), " like")))
        DO(S(P - 2) = Replace_Words(S(P - 2), " like", " consider"));
    // Rule 242: "kovin" as "hardest".
    if (all(P > 2, E.Word_Class < 3, pending.empty()) && WHEN(all(S_at(P - 2) == "very", T_at(i - 2) == "kovin")))
        DO(S(P - 2) = "hardest");
    // Rule 243: "them" with "was".
    if (all(P > 2, E.Word_Class == 3, pending == "was") && WHEN(Lower_Case_Is(S_at(P - 2), "them"))) {
        DO(S(P - 2) = "they");
        pending = "were";
    }
    // Rule 244: "don't" with "would".
    if (all(P > 2, E.Word_Class == 3, pending == "would") && WHEN(contains(S_at(P - 2), " don't "))) {
        Text moved;
        bool read = false;
        DO(moved = stage::replace_whole_words(S(P - 2), " don't ", " would ") + " not " + S(P); read = true);
        if (read && move_to(2, moved)) return finish();
    }
    // Rule 245: "do" before a singular nominal at the start.
    if (WHEN_ALL(FACT(P == 3), FACT(E.Word_Class < 3), FACT(E.Plural_Flag == 0), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(S_at(P - 2) == "do")) {
        DO(S(P - 2) = "does");
        DO(S(P) = "the " + S(P));
    }
    // Rule 246: an -ing form after "be".
    if (all(P > 2, E.Word_Class == 3, E.Ing_Form_Flag == 1) && WHEN(ends_with(S_at(P - 2), " be"))) {
        Make_Ing_Form(E);
        return finish("03");
    }
    // Rule 247: a genitive before a plural noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 FACT(E.Plural_Flag > 0)) &&
        WHEN(all(M(P - 2) == "g1", E.Previous_Plural_Flag == 0))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 248: the genitive object of an inessive verbal noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), ends_with(S_at(P), "ing"), FACT(!pending.empty()),
                 in_list(Right_View(T_at(i), 7), " misessa misess\xE4 ")) &&
        WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text moved;
        bool read = false;
        DO(moved = pending + " " + S(P) + " the " + S(P - 2); read = true);
        if (read && move_to(2, moved)) {
            DO(set_M(P, "pr"));
            return finish();
        }
    }
    // Rule 249: a genitive before "to have".
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "to have ")) && WHEN(M(P - 2) == "g1")) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have ", ""));
        if (join()) {
            DO(set_C(P, "05"));
            return finish();
        }
    }
    // Rule 250: a genitive before punctuation, after a placed preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 FACT(T_at(i + 1) != " ")) && WHEN(M(P - 2) == "pr")) {
        Finish_Word_Case(E);
        if (Put_In_Front(" ")) {
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 251: a capitalised word sharing the previous word's pending word.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(!pending.empty()), pending == E.Previous_Pending_Word,
                 not_lower_first(T_at(i))) &&
        WHEN(!not_lower_first(T_at(i - 2)))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 252: "to be" with a perfect of a word in -i.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(pending == "to be"), FACT(E.Verb_Form_Code == 2),
                 ends_with(T_at(i), "i"))) {
        Make_English_Verb_Form(E);
        DO(S(P) = "to be " + S(P));
        return finish("03");
    }
    // Rule 253: a number before "vuoteen".
    if (WHEN_ALL(Val(S_at(P)) > 0, FACT(T_in(i + 2) == "vuoteen"))) {
        DO(S(P) = "to " + S(P) + " years");
        i += 2;
        return finish("88");
    }
    // Rule 254.
    if (WHEN(S_at(P) == "is not worth")) return finish("88");
    // Rule 255: "it" before "ei", with "ole" at the end.
    if (WHEN(all(S_at(P) == "it", T_in(i + 2) == "ei", E.Source_Count - 1 > i + 2,
                 T_at(E.Source_Count - 1) == "ole"))) {
        DO(S(P) = "it is not");
        DO(T(E.Source_Count - 1).clear());
        i += 2;
    }
    // Rule 256: a prepositional phrase as the first word.
    DO(Rule_Position = InStr(S(P), " "));
    if (all(P == 1, E.Word_Class == 9, Rule_Position > 0) &&
        WHEN(contains(E.Preposition_Columns, " " + Left_View(S_at(P), Rule_Position)))) {
        C = "01";
        DO(set_M(1, "pr"));
        return finish();
    }
    // Rule 257: a capitalised genitive after a capitalised word, joined; the
    // joined slot goes on as the current word, still a genitive.
    if (WHEN_ALL(FACT(G_at(P) > 0), FACT(right("01")), not_lower_first(T_at(i))) &&
        WHEN(not_lower_first(S_at(P - 2)))) {
        DO(G(P) = 0);
        Finish_Word_Case(E);
        if (join()) {
            cut();
            DO(G(P) = 1);
        }
    }
    // Rule 258: the verb code before a genitive.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Previous_Word_Class == 3), FACT(G_at(P) > 0)))
        DO(set_C(P - 2, "03"));
    // Rule 259: a possessive pending word.
    if (all(!pending.empty(), in_list(pending, " my your our their his her its "))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_12
