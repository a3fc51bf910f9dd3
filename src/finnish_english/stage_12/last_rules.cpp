// Rule stage 12, rules 302 to 336: possessives ("'s" and "'") and genitive
// phrases, a preposition placed before a possessor and its noun, verbal
// nouns in -minen and -miseksi, yes/no questions with "do" and a held verb,
// number words joined into one numeral, a present verb after a noun, and
// perfect and pluperfect auxiliaries.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_12/stage_12.h"

namespace kv::stage_12 {

using shared::contains;
using word_forms::Replace_Words;

namespace {
// An auxiliary two slots before a past participle, and what it becomes.
struct Perfect_Auxiliary {
    const char* slot;
    const char* becomes;
};
constexpr Perfect_Auxiliary Perfect_Auxiliaries[] = {
    {"is", "has been"}, {"are", "have been"}, {"was", "had been"}, {"were", "had been"}};
}  // namespace

Flow Stage_12::Possessives_Questions_Auxiliaries() {
    // Rule 302: a noun moved in front of a phrase whose preposition is placed.
    if (WHEN_ALL(FACT(right("0101")), FACT(G_at(P) > 0)) && WHEN(M4(P - 4) == "pr  ")) {
        DO(S(P - 4) = LCase(Left(S(P - 4), 1)) + Mid(S(P - 4), 2));
        DO(S(P - 4) = S(P - 2) + " " + S(P - 4));
        DO(S(P - 2).clear());
        DO(set_M(P - 4, "  "));
    }
    // Rule 303: a modifier in the genitive.
    if (WHEN_ALL(FACT(E.Word_Class == 5), FACT(G_at(P) > 0))) {
        DO(set_M(P, "g1"));
        return finish("05");
    }
    // Rule 304: a past participle.
    if (all(!right("95"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 3)) {
        Make_English_Verb_Form(E);
        DO(set_M(P, "pp"));
        return finish("03");
    }
    // Rule 305: a genitive after a form of be, have or a modal.
    if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        Finish_Word_Case(E);
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 306: a noun that shares the pending preposition of an absorbed word.
    if (all(right("88"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 307: a preposition placed before a possessor and its noun.
    if (all(right("01"), E.Word_Class < 3, !pending.empty()) && WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        DO(Rule_Text = not_lower_first(S(P - 2)) ? " " : " the ");
        Rule_Text = pending + Rule_Text;
        for (const char* article : {"a ", "as ", "the "})
            if (WHEN(begins_with(S_at(P - 2), article))) Rule_Text = pending + " ";
        Text moved;
        bool read = false;
        DO(moved = Rule_Text + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, moved)) {
            DO(set_M(P, "pr"));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 308: "finnish" after a numeral.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "finnish"),
                 FACT(T_at(i) == "suomalaista")) && WHEN(M(P - 2) == "Nu")) {
        DO(S(P) = "finnish person");
        E.Word_Class = 1;
    }
    // Rule 309: a word with a possessive suffix before a phrase that begins
    // with a preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 9), contains(S_at(P), " "))) {
        DO(Rule_Position = InStr(S(P), " "));
        if (WHEN(all(not_upper_first(T_at(i)), contains(E.Preposition_Columns, " " + Left_View(S_at(P), Rule_Position)),
                     in_list(Right_View(T_at(i - 2), 3), " nsa ns\xE4 "))))
            DO(set_M(P - 2, "g1"));
    }
    // Rule 310: the genitive mark dropped before "to".
    if (WHEN_ALL(FACT(P > 4), FACT(E.Word_Class < 3), FACT(pending == "to"),
                 ends_with(T_at(i), "n")) && WHEN(M4(P - 4) == "ptg1")) {
        DO(set_M(P - 2, "  "));
        DO(G(P - 2) = 0);
    }
    // Rule 311: "himself" after a plural possessor.
    if (WHEN_ALL(Left_View(S_at(P), 7) == "himself", FACT(E.Possessor_Pronoun == "their")))
        DO(S(P) = stage::replace_whole_words(S(P), "himself", "themselves"));
    // Rule 312: a word with a possessive suffix before a noun with a pending
    // preposition.
    if (all(right("01"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(in_list(pending, E.Preposition_Columns), in_list(Right_View(T_at(i - 2), 3), " nsa ns\xE4 "))))
        DO(set_M(P - 2, "g1"));
    // Rule 313: "give" with "anteeksi" two words on.
    if (WHEN_ALL(FACT(S_at(P) == "give"), i + 4 < E.Source_Count, FACT(T_at(i + 4) == "anteeksi"))) {
        DO(T(i + 4) = T(i + 2));
        DO(S(P) = "give forgiveness");
        i += 2;
    }
    // Rule 314: a present verb after a noun.
    if (WHEN_ALL(FACT(E.Held_Verb.empty()), FACT(right("01")), FACT(E.Word_Class == 3),
                 T_at(i) == E.Current_Source_Token, FACT(E.Plural_Flag == 0), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty())) &&
        WHEN(M(P - 2) == "  ")) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 315: a possessive before a noun after a clause verb; the joined
    // slot goes on as the current word.
    if (WHEN_ALL(FACT(right("010301")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(M(P - 2) == "g1", S_at(P - 1) == " "))) {
        DO(S(P - 2) = S(P - 2) + (E.Previous_Plural_Flag > 0 ? "'" : "'s"));
        Finish_Word_Case(E);
        E.Plural_Flag = 0;
        if (join()) {
            cut();
            DO(G(P) = 0);
            DO(set_M(P, "  "));
        }
    }
    // Rule 316: a possessor joined to the modifier that follows it; the
    // joined slot goes on as the current word.
    if (all(right("01"), E.Word_Class == 5, !pending.empty()) && WHEN(M(P - 2) == "g1")) {
        Rule_Text = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        Text moved;
        bool read = false;
        DO(moved = S(P - 2) + Rule_Text + " " + S(P); read = true);
        if (read && move_to(2, moved)) {
            cut();
            DO(set_M(P, "  "));
            DO(G(P) = 0);
        }
    }
    // Rule 317: "in this" as a function word.
    if (all(P > 2, E.Word_Class < 3, pending.empty()) && WHEN(Lower_Case_Is(S_at(P - 2), "in this"))) DO(set_C(P - 2, "88"));
    // Rule 318: a plural possessor after a verb in -eet.
    if (WHEN_ALL(FACT(E.Word_Class == 3), ends_with(T_at(i), "eet"))) E.Possessor_Pronoun = "their";
    // Rule 319: a modifier after a slot that ends in " well".
    if (all(right("05"), E.Word_Class == 5) && WHEN(ends_with(S_at(P - 2), " well")))
        DO(S(P - 2) = Replace_Words(S(P - 2), " well", " really"));
    // Rule 320: a genitive after a degree or position word.
    if (WHEN_ALL(FACT(right("0305")), FACT(G_at(P) > 0)) &&
        WHEN(in_list(S_at(P - 2), " over under almost nearly different "))) {
        if (join()) {
            DO(set_M(P - 2, "  "));
            DO(set_M(P, "g1"));
            DO(set_C(P - 2, "88"));
            return finish();
        }
    }
    // Rule 321: a phrase beginning with "as " before a past participle.
    if (right("010301") && WHEN(all(begins_with(S_at(P - 6), "as "), Mid(E.Word_Marks, P - 6, 6) == "  pp  "))) {
        DO(set_M(P - 6, "pr"));
        if (restructured()) return finish();
    }
    // Rule 322: a singular noun before a plural genitive.
    if (WHEN_ALL(FACT(right("0301")), FACT(G_at(P) > 0), FACT(E.Plural_Flag > 0), FACT(E.Word_Class < 3),
                 FACT(E.Previous_Plural_Flag == 0)))
        DO(set_C(P - 2, "88"));
    // Rule 323: a possessor joined to a modifier in the genitive.
    if (WHEN_ALL(FACT(right("0101")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) && WHEN(M(P - 2) == "g1")) {
        Rule_Text = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        Finish_Word_Case(E);
        Text moved;
        bool read = false;
        DO(moved = S(P - 2) + Rule_Text + " " + S(P); read = true);
        if (read && move_to(2, moved)) {
            DO(set_C(P, "05"));
            return finish();
        }
    }
    // Rule 324: an untranslated word joined to a capitalised word before it.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), S_at(P) == LCase(T_at(i)), Val(S_at(P)) == 0) &&
        WHEN(all(M(P - 2) == "  ", not_lower_first(T_at(i - 2))))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 325: an article before a one-word possessor after an absorbed word.
    if (all(right("018801"), E.Word_Class > 2, E.Previous_Plural_Flag == 0) &&
        WHEN(all(G_at(P - 2) > 0, !contains(S_at(P - 2), " "))))
        DO(S(P - 2) = "the " + S(P - 2));
    // Rule 326: a numeral absorbed before a counted noun with a preposition.
    if (all(right("05"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(M(P - 2) == "Nu", Lower_Case_Is(T_at(i - 2), E.Previous_Headword))))
        DO(set_C(P - 2, "88"));
    // Rule 327: a name after "capital city"; the joined slot goes on as the
    // current word.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(!pending.empty()), not_lower_first(T_at(i))) &&
        WHEN(S_at(P - 2) == "capital city")) {
        Finish_Word_Case(E);
        if (join()) cut();
    }
    // Rule 328: the purpose form in -miseksi.
    if (WHEN_ALL(FACT(right("01")), ends_with(T_at(i), "miseksi"), FACT(pending == "for"))) {
        DO(S(P) = "for " + S(P));
        E.Word_Class = 81;
    }
    // Rule 329: a verbal noun in -minen after a genitive.
    if (WHEN_ALL(FACT(right("01")), ends_with(T_at(i), "minen")) && WHEN(G_at(P - 2) > 0)) {
        Rule_Text = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        Text moved;
        bool read = false;
        DO(moved = ends_with(S(P), "ing") ? S(P) + " the " + S(P - 2) : S(P - 2) + Rule_Text + " " + S(P);
           read = true);
        if (read && move_to(2, moved)) {
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 330: a yes/no question with "do" and a held verb.
    if (all(right("03"), !E.Held_Verb.empty(), pending.empty()) &&
        WHEN(stage::in_list_lower(S_at(P - 2), " do does did "))) {
        DO(if (E.Plural_Flag == 0 && Lower_Case_Is(S_at(P - 2), "do")) S(P - 2) = "does");
        Finish_Word_Case(E);
        DO(Rule_Text = not_lower_first(S(P)) ? " " : " the ");
        Text moved;
        bool read = false;
        DO(moved = S(P - 2) + Rule_Text + S(P) + " " + E.Held_Verb; read = true);
        if (read && move_to(2, moved)) {
            DO(set_M(P, "  "));
            E.Held_Verb.clear();
            E.Held_Question_Verb.clear();
            return finish();
        }
    }
    // Rule 331: the auxiliary of such a question.
    if (WHEN_ALL(in_list(S_at(P), " do does did "), FACT(!E.Held_Verb.empty()))) {
        DO(set_M(P, "??"));
        return finish("03");
    }
    // Rule 332: an article before a one-word possessor before a verb.
    if (all(right("0301"), E.Word_Class > 2, E.Previous_Plural_Flag == 0) &&
        WHEN(all(G_at(P - 2) > 0, !contains(S_at(P - 2), " "))))
        DO(S(P - 2) = "the " + S(P - 2));
    // Rule 333: an absorbed modifier given back its code.
    if (all(right("88"), E.Previous_Word_Class == 5, E.Previous_Pending_Word == pending, E.Word_Class < 3))
        DO(set_C(P - 2, "05"));
    // Rule 334: number words joined into one numeral.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), in_list(S_at(P), E.Number_Words), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) &&
        WHEN(M(P - 2) == "  ")) {
        if (join()) {
            DO(set_M(P, "Nu"));
            return finish();
        }
    }
    // Rule 335: the perfect auxiliary two slots before a past participle.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 3))
        for (const Perfect_Auxiliary& a : Perfect_Auxiliaries)
            if (WHEN(S_at(P - 4) == a.slot)) DO(S(P - 4) = a.becomes);
    // Rule 336: the past of be before a perfect.
    if (all(right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2) && WHEN(stage::in_list_lower(S_at(P - 2), " was were ")))
        DO(S(P - 2) = "had");
    return Flow::Go_On;
}

}  // namespace kv::stage_12
