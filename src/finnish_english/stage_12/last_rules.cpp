// Rule stage 12, rules 302 to 336: possessives ("'s" and "'") and genitive
// phrases, a preposition placed before a possessor and its noun, verbal
// nouns in -minen and -miseksi, yes/no questions with "do" and a held verb,
// number words joined into one numeral, a present verb after a noun, and
// perfect and pluperfect auxiliaries.
#include "english_forms/english_forms.h"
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

Flow Possessives_Questions_Auxiliaries(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    Text& Rule_Text = R.Insert_Text;
    long& Rule_Position = R.Found_Position;

    // Rule 302: a noun moved in front of a phrase whose preposition is placed.
    if (WHEN(all(R.right("0101"), R.G(P) > 0)) && WHEN(R.M4(P - 4) == "pr  ")) {
        DO(R.S(P - 4) = LCase(Left(R.S(P - 4), 1)) + Mid(R.S(P - 4), 2));
        DO(R.S(P - 4) = R.S(P - 2) + " " + R.S(P - 4));
        DO(R.S(P - 2).clear());
        DO(R.set_M(P - 4, "  "));
    }
    // Rule 303: a modifier in the genitive.
    if (WHEN(all(E.Word_Class == 5, R.G(P) > 0))) {
        DO(R.set_M(P, "g1"));
        return R.finish("05");
    }
    // Rule 304: a past participle.
    if (all(!R.right("95"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 3)) {
        Make_English_Verb_Form(E);
        DO(R.set_M(P, "pp"));
        return R.finish("03");
    }
    // Rule 305: a genitive after a form of be, have or a modal.
    if (WHEN(all(R.right("95"), E.Word_Class < 3, R.G(P) > 0))) {
        Finish_Word_Case(E);
        DO(R.set_M(P, "g1"));
        return R.finish("01");
    }
    // Rule 306: a noun that shares the pending preposition of an absorbed word.
    if (all(R.right("88"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 307: a preposition placed before a possessor and its noun.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty()) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        DO(Rule_Text = not_lower_first(R.S(P - 2)) ? " " : " the ");
        Rule_Text = pending + Rule_Text;
        for (const char* article : {"a ", "as ", "the "})
            if (WHEN(begins_with(R.S(P - 2), article))) Rule_Text = pending + " ";
        Text moved;
        bool read = false;
        DO(moved = Rule_Text + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, moved)) {
            DO(R.set_M(P, "pr"));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 308: "finnish" after a numeral.
    if (WHEN(all(R.right("05"), R.S(P) == "finnish", R.T(i) == "suomalaista")) && WHEN(R.M(P - 2) == "Nu")) {
        DO(R.S(P) = "finnish person");
        E.Word_Class = 1;
    }
    // Rule 309: a word with a possessive suffix before a phrase that begins
    // with a preposition.
    if (WHEN(all(R.right("01"), E.Word_Class == 9, contains(R.S(P), " ")))) {
        DO(Rule_Position = InStr(R.S(P), " "));
        if (WHEN(all(not_upper_first(R.T(i)), contains(E.Preposition_Columns, " " + Left(R.S(P), Rule_Position)),
                     in_list(Right(R.T(i - 2), 3), " nsa ns\xE4 "))))
            DO(R.set_M(P - 2, "g1"));
    }
    // Rule 310: the genitive mark dropped before "to".
    if (WHEN(all(P > 4, E.Word_Class < 3, pending == "to", ends_with(R.T(i), "n"))) && WHEN(R.M4(P - 4) == "ptg1")) {
        DO(R.set_M(P - 2, "  "));
        DO(R.G(P - 2) = 0);
    }
    // Rule 311: "himself" after a plural possessor.
    if (WHEN(all(Left(R.S(P), 7) == "himself", E.Possessor_Pronoun == "their")))
        DO(R.S(P) = Replace(R.S(P), "himself", "themselves"));
    // Rule 312: a word with a possessive suffix before a noun with a pending
    // preposition.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(in_list(pending, E.Preposition_Columns), in_list(Right(R.T(i - 2), 3), " nsa ns\xE4 "))))
        DO(R.set_M(P - 2, "g1"));
    // Rule 313: "give" with "anteeksi" two words on.
    if (WHEN(all(R.S(P) == "give", i + 4 < E.Source_Count, R.T(i + 4) == "anteeksi"))) {
        DO(R.T(i + 4) = R.T(i + 2));
        DO(R.S(P) = "give forgiveness");
        i += 2;
    }
    // Rule 314: a present verb after a noun.
    if (WHEN(all(E.Held_Verb.empty(), R.right("01"), E.Word_Class == 3, R.T(i) == E.Current_Source_Token,
                 E.Plural_Flag == 0, E.Verb_Form_Code == 0, pending.empty())) &&
        WHEN(R.M(P - 2) == "  ")) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 315: a possessive before a noun after a clause verb; the joined
    // slot goes on as the current word.
    if (WHEN(all(R.right("010301"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(all(R.M(P - 2) == "g1", R.S(P - 1) == " "))) {
        DO(R.S(P - 2) = R.S(P - 2) + (E.Previous_Plural_Flag > 0 ? "'" : "'s"));
        Finish_Word_Case(E);
        E.Plural_Flag = 0;
        if (R.join()) {
            R.cut();
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
        }
    }
    // Rule 316: a possessor joined to the modifier that follows it; the
    // joined slot goes on as the current word.
    if (all(R.right("01"), E.Word_Class == 5, !pending.empty()) && WHEN(R.M(P - 2) == "g1")) {
        Rule_Text = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        Text moved;
        bool read = false;
        DO(moved = R.S(P - 2) + Rule_Text + " " + R.S(P); read = true);
        if (read && R.move_to(2, moved)) {
            R.cut();
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
        }
    }
    // Rule 317: "in this" as a function word.
    if (all(P > 2, E.Word_Class < 3, pending.empty()) && WHEN(LCase(R.S(P - 2)) == "in this")) DO(R.set_C(P - 2, "88"));
    // Rule 318: a plural possessor after a verb in -eet.
    if (WHEN(all(E.Word_Class == 3, ends_with(R.T(i), "eet")))) E.Possessor_Pronoun = "their";
    // Rule 319: a modifier after a slot that ends in " well".
    if (all(R.right("05"), E.Word_Class == 5) && WHEN(ends_with(R.S(P - 2), " well")))
        DO(R.S(P - 2) = Replace_Words(R.S(P - 2), " well", " really"));
    // Rule 320: a genitive after a degree or position word.
    if (WHEN(all(R.right("0305"), R.G(P) > 0)) && WHEN(in_list(R.S(P - 2), " over under almost nearly different "))) {
        if (R.join()) {
            DO(R.set_M(P - 2, "  "));
            DO(R.set_M(P, "g1"));
            DO(R.set_C(P - 2, "88"));
            return R.finish();
        }
    }
    // Rule 321: a phrase beginning with "as " before a past participle.
    if (R.right("010301") && WHEN(all(begins_with(R.S(P - 6), "as "), Mid(E.Word_Marks, P - 6, 6) == "  pp  "))) {
        DO(R.set_M(P - 6, "pr"));
        if (R.restructured()) return R.finish();
    }
    // Rule 322: a singular noun before a plural genitive.
    if (WHEN(all(R.right("0301"), R.G(P) > 0, E.Plural_Flag > 0, E.Word_Class < 3, E.Previous_Plural_Flag == 0)))
        DO(R.set_C(P - 2, "88"));
    // Rule 323: a possessor joined to a modifier in the genitive.
    if (WHEN(all(R.right("0101"), E.Word_Class == 5, R.G(P) > 0)) && WHEN(R.M(P - 2) == "g1")) {
        Rule_Text = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        Finish_Word_Case(E);
        Text moved;
        bool read = false;
        DO(moved = R.S(P - 2) + Rule_Text + " " + R.S(P); read = true);
        if (read && R.move_to(2, moved)) {
            DO(R.set_C(P, "05"));
            return R.finish();
        }
    }
    // Rule 324: an untranslated word joined to a capitalised word before it.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.S(P) == LCase(R.T(i)), Val(R.S(P)) == 0)) &&
        WHEN(all(R.M(P - 2) == "  ", not_lower_first(R.T(i - 2))))) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 325: an article before a one-word possessor after an absorbed word.
    if (all(R.right("018801"), E.Word_Class > 2, E.Previous_Plural_Flag == 0) &&
        WHEN(all(R.G(P - 2) > 0, !contains(R.S(P - 2), " "))))
        DO(R.S(P - 2) = "the " + R.S(P - 2));
    // Rule 326: a numeral absorbed before a counted noun with a preposition.
    if (all(R.right("05"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(R.M(P - 2) == "Nu", LCase(R.T(i - 2)) == E.Previous_Headword)))
        DO(R.set_C(P - 2, "88"));
    // Rule 327: a name after "capital city"; the joined slot goes on as the
    // current word.
    if (WHEN(all(P > 2, E.Word_Class < 3, !pending.empty(), not_lower_first(R.T(i)))) &&
        WHEN(R.S(P - 2) == "capital city")) {
        Finish_Word_Case(E);
        if (R.join()) R.cut();
    }
    // Rule 328: the purpose form in -miseksi.
    if (WHEN(all(R.right("01"), ends_with(R.T(i), "miseksi"), pending == "for"))) {
        DO(R.S(P) = "for " + R.S(P));
        E.Word_Class = 81;
    }
    // Rule 329: a verbal noun in -minen after a genitive.
    if (WHEN(all(R.right("01"), ends_with(R.T(i), "minen"))) && WHEN(R.G(P - 2) > 0)) {
        Rule_Text = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        Text moved;
        bool read = false;
        DO(moved = ends_with(R.S(P), "ing") ? R.S(P) + " the " + R.S(P - 2) : R.S(P - 2) + Rule_Text + " " + R.S(P);
           read = true);
        if (read && R.move_to(2, moved)) {
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 330: a yes/no question with "do" and a held verb.
    if (all(R.right("03"), !E.Held_Verb.empty(), pending.empty()) &&
        WHEN(in_list(LCase(R.S(P - 2)), " do does did "))) {
        DO(if (E.Plural_Flag == 0 && LCase(R.S(P - 2)) == "do") R.S(P - 2) = "does");
        Finish_Word_Case(E);
        DO(Rule_Text = not_lower_first(R.S(P)) ? " " : " the ");
        Text moved;
        bool read = false;
        DO(moved = R.S(P - 2) + Rule_Text + R.S(P) + " " + E.Held_Verb; read = true);
        if (read && R.move_to(2, moved)) {
            DO(R.set_M(P, "  "));
            E.Held_Verb.clear();
            E.Held_Question_Verb.clear();
            return R.finish();
        }
    }
    // Rule 331: the auxiliary of such a question.
    if (WHEN(all(in_list(R.S(P), " do does did "), !E.Held_Verb.empty()))) {
        DO(R.set_M(P, "??"));
        return R.finish("03");
    }
    // Rule 332: an article before a one-word possessor before a verb.
    if (all(R.right("0301"), E.Word_Class > 2, E.Previous_Plural_Flag == 0) &&
        WHEN(all(R.G(P - 2) > 0, !contains(R.S(P - 2), " "))))
        DO(R.S(P - 2) = "the " + R.S(P - 2));
    // Rule 333: an absorbed modifier given back its code.
    if (all(R.right("88"), E.Previous_Word_Class == 5, E.Previous_Pending_Word == pending, E.Word_Class < 3))
        DO(R.set_C(P - 2, "05"));
    // Rule 334: number words joined into one numeral.
    if (WHEN(all(R.right("05"), E.Word_Class == 5, in_list(R.S(P), E.Number_Words), pending.empty(), R.G(P) == 0)) &&
        WHEN(R.M(P - 2) == "  ")) {
        if (R.join()) {
            DO(R.set_M(P, "Nu"));
            return R.finish();
        }
    }
    // Rule 335: the perfect auxiliary two slots before a past participle.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 3))
        for (const Perfect_Auxiliary& a : Perfect_Auxiliaries)
            if (WHEN(R.S(P - 4) == a.slot)) DO(R.S(P - 4) = a.becomes);
    // Rule 336: the past of be before a perfect.
    if (all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2) && WHEN(in_list(LCase(R.S(P - 2)), " was were ")))
        DO(R.S(P - 2) = "had");
    return Flow::Go_On;
}

}  // namespace kv::stage_12
