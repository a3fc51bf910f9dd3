// Rule stage 8, rules 1 to 41: the head, which gives most words their default
// code by class, then "to" before verbs, perfect and negated perfect forms,
// genitive and possessive joins, name joins and single-word senses.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_08/stage_08.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
constexpr const char* Nsa = " nsa ns\xE4 ";
}

Flow Head_And_First_Rules(Stage_8& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const long word_class = E.Word_Class;

    // Rules 1 to 3.
    if (word_class == 9) return R.finish("88");
    if (word_class == 78) return R.finish("78");
    if (word_class == 81) return R.finish("88");
    // Rule 4.
    if (WHEN(all(E.Word_Class == 1, E.Plural_Flag == 0, pending.empty(), R.G(P) == 0))) return R.finish("01");
    // Rule 5.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 1, R.G(P) == 0))) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        if (!pending.empty()) DO(R.S(P) = pending + " " + R.S(P));
        return R.finish();
    }
    // Rule 6.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 3, pending.empty(), R.G(P) == 0))) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rules 7 to 9.
    if (WHEN(begins_with(R.S(P), "a "))) return R.finish("01");
    if (WHEN(begins_with(R.S(P), "an "))) return R.finish("01");
    if (WHEN(begins_with(R.S(P), "the "))) return R.finish("01");
    // Rule 10.
    if (all(R.right("88"), !R.C_has("78"), E.Word_Class == 3, E.Plural_Flag == 0, E.Verb_Form_Code == 0,
            pending.empty()) &&
        WHEN(R.G(P - 2) == 0)) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 11.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty())) {
        if (in_list(E.Previous_Pending_Word, " his her their its ")) DO(R.set_C(P - 2, "88"));
        if (WHEN(in_list(Right(R.T(i - 2), 3), Nsa))) DO(R.set_C(P - 2, "88"));
    }
    // Rule 12.
    if (all(R.right("01"), E.Previous_Plural_Flag > 0, E.Previous_Pending_Word.empty(), !R.C_has("78"),
            E.Word_Class == 3, E.Headword == E.Current_Source_Token, E.Plural_Flag == 0, E.Verb_Form_Code == 0) &&
        WHEN(R.G(P - 2) == 0)) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 13.
    if (WHEN(all(R.right("01"), R.S(P) == "amount", pending.empty(), E.Plural_Flag == 0, R.G(P) == 0)) &&
        WHEN(R.G(P - 2) > 0)) {
        Text merged;
        DO(merged = "amount of " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_M(P, "  "));
            DO(R.G(P - 2) = 0);
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 14.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), in_list(Right(R.T(i), 3), Nsa))) &&
        WHEN(R.G(P - 2) > 0)) {
        DO(R.set_M(P - 2, "  "));
        DO(R.G(P - 2) = 0);
        DO(R.G(P) = 1);
        DO(R.set_M(P, "g1"));
        DO(R.S(P) = pending + " " + R.S(P));
        R.code("01");
        pending.clear();
        return R.finish();
    }
    // Rule 15.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty()) && WHEN(in_list(Right(R.T(i - 2), 3), Nsa))) {
        Finish_Word_Case(E);
        DO(R.S(P - 2) = pending + " " + R.S(P - 2));
        return R.finish("88");
    }
    // Rule 16.
    if (WHEN(all(P > 4, !R.C_has("78"), E.Word_Class == 3, E.Headword == LCase(R.T(i))))) {
        if (WHEN(R.S(P - 4) == "can be")) {
            DO(R.S(P - 4) = R.S(P - 2));
            DO(R.S(P - 2) = "can be");
            E.Verb_Form_Code = 2;
        }
        if (WHEN(ends_with(R.S(P - 2), "intention"))) {
            DO(R.S(P) = "to " + R.S(P));
            return R.finish("03");
        }
    }
    // Rule 17, and rule 18 when its test does not hold.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 0, pending == "to")) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    if (pending == "in order to") {
        DO(R.S(P) = "in order to " + R.S(P));
        return R.finish("88");
    }
    // Rule 19.
    if (WHEN(all(R.right("88"), R.S(P) == "and"))) {
        Text merged;
        DO(merged = R.S(P - 2) + " and");
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 20.
    if (WHEN(all(R.right("01"), R.S(P) == "despite")) && WHEN(R.M(P - 2) != "g1")) return R.finish("88");
    // Rule 21. (A pending preposition goes before the number, which the
    // rule would otherwise leave unplaced.)
    if (WHEN(all(R.right("01"), ends_in_digit(R.S(P))))) {
        if (!pending.empty()) DO(R.S(P) = pending + " " + R.S(P));
        R.code("05");
        DO(R.set_M(P, "Nu"));
        return R.finish();
    }
    // Rule 22.
    if (WHEN(all(P > 2, R.S(P) == "be responsible for"))) {
        R.Insert_Text = WHEN(any(E.Previous_Plural_Flag > 0, contains(R.S(P - 2), " and "))) ? "are " : "is ";
        DO(R.S(P) = Replace(R.S(P), "be ", R.Insert_Text));
    }
    // Rule 23.
    if (WHEN(all(R.S(P) == "hear", E.Current_Source_Token == "kuulunut"))) DO(R.S(P) = "belong");
    // Rule 24.
    if (all(R.right("88"), E.Word_Class == 3, E.Verb_Form_Code > 1, !E.Previous_Pending_Word.empty()) &&
        WHEN(R.M(P - 2) == "g1")) {
        DO(R.set_M(P - 2, "pr"));
        DO(R.set_C(P - 2, "01"));
    }
    // Rule 25: a genitive numeral phrase takes the number and the noun in.
    if (WHEN(all(R.right("0505"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M4(P - 4) == "g1Nu")) {
        Text merged;
        DO(merged = R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        E.Plural_Flag = 1;
        if (R.move_to(4, merged)) {
            R.cut();
            R.cut();
            DO(R.set_M(P, "  "));
            DO(R.set_M(P + 2, "  "));
        }
    }
    // Rule 26.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 27.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 28.
    if (WHEN(all(R.right("01"), R.S(P) == "near", R.T(i) == "l\xE4hell\xE4")) && WHEN(R.G(P - 2) == 0))
        return R.finish("05");
    // Rule 29: the negation verb two words back, a noun between. (Its slot
    // is emptied: only when it holds the negation word alone, not an
    // auxiliary phrase that an earlier rule built there with its subject.)
    if (all(R.right("7801"), E.Word_Class == 3, E.Verb_Form_Code > 1) && WHEN(!contains(R.S(P - 4), " "))) {
        R.Insert_Text = WHEN(E.Previous_Plural_Flag == 0) ? "has not" : "have not";
        Make_English_Verb_Form(E);
        if (WHEN(all(E.Verb_Form_Code == 3, !contains(R.S(P), " ")))) DO(R.S(P) = "been " + R.S(P));
        DO(R.S(P - 2) = R.S(P - 2) + " " + R.Insert_Text);
        R.code("03");
        DO(R.set_C(P - 4, "  "));
        DO(R.S(P - 4).clear());
        return R.finish();
    }
    // Rule 30: the negation verb anywhere before (its code at a code
    // position), its slot overwritten only when it holds the word alone.
    R.Found_Position = find_code(R.C, "78");
    if (all(R.Found_Position > 0, E.Word_Class == 3, E.Verb_Form_Code > 1) &&
        WHEN(!contains(R.S(R.Found_Position), " "))) {
        R.Insert_Text = WHEN(E.Previous_Plural_Flag == 0) ? "has not" : "have not";
        Make_English_Verb_Form(E);
        if (WHEN(all(E.Verb_Form_Code == 3, !contains(R.S(P), " ")))) DO(R.S(P) = "been " + R.S(P));
        DO(R.S(R.Found_Position) = R.Insert_Text);
        R.code("03");
        DO(R.set_C(R.Found_Position, "  "));
        return R.finish();
    }
    // Rule 31.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code > 1)) {
        if (WHEN(contains(R.S(P - 2), " is "))) DO(R.S(P - 2) = Replace(R.S(P - 2), " is ", " has "));
        if (WHEN(contains(R.S(P - 2), " are "))) DO(R.S(P - 2) = Replace(R.S(P - 2), " are ", " have "));
        if (WHEN(contains(R.S(P - 2), " am "))) DO(R.S(P - 2) = Replace(R.S(P - 2), " am ", " have "));
    }
    // Rule 32.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 33: a word after " -".
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty()) && WHEN(R.S(P - 1) == " -")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = pending + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_M(P, "pr"));
            return R.finish();
        }
    }
    // Rule 34: a capitalised noun between a noun and another capitalised word.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, not_lower_first(R.T(i)), pending.empty(), R.G(P) == 0,
                 Val(R.S(P)) == 0)) &&
        WHEN(all(R.M(P - 2) == "  ", E.Previous_Plural_Flag == 0, not_lower_first(R.T(i + 2))))) {
        Text merged;
        DO(merged = R.S(P - 2) + " " + shared::capitalise(R.S(P)));
        if (R.move_to(2, merged)) {
            R.cut();
            Join_Name_Phrase(E);
        }
    }
    // Rule 35.
    if (all(P > 2, E.Previous_Word_Class == 81)) {
        DO(R.G(P - 2) = 0);
        DO(R.set_M(P - 2, "  "));
    }
    // Rule 36.
    if (WHEN(all(R.right("01"), !R.C_has("95"), E.Previous_Pending_Word.empty(), E.Word_Class == 3,
                 E.Verb_Form_Code == 3, R.G(P) == 0, pending.empty()))) {
        R.Insert_Text = WHEN(E.Previous_Plural_Flag > 0) ? "have been " : " has been ";
        if (WHEN(begins_with(R.S(P), "be "))) R.Insert_Text = "has ";
        Make_English_Verb_Form(E);
        DO(R.S(P) = R.Insert_Text + R.S(P));
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 37.
    if (WHEN(all(R.right("01"), R.S(P) == "permit", R.T(i) == "lupaa"))) {
        if (WHEN(R.G(P - 2) == 0)) {
            DO(R.S(P) = "promise");
            E.Word_Class = 3;
            E.Plural_Flag = 1;
        }
        if (WHEN(R.G(P - 2) > 0)) {
            DO(R.S(P) = "permission");
            E.Word_Class = 1;
        }
    }
    // Rule 38.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1)) {
        if (WHEN(contains(R.S(P - 4), " is "))) DO(R.S(P - 4) = Replace(R.S(P - 4), " is ", " has "));
        if (WHEN(contains(R.S(P - 4), " are "))) DO(R.S(P - 4) = Replace(R.S(P - 4), " are ", " have "));
        if (WHEN(contains(R.S(P - 4), " am "))) DO(R.S(P - 4) = Replace(R.S(P - 4), " am ", " have "));
    }
    // Rule 39.
    if (WHEN(all(R.S(P) == "more", Val(R.T(i + 2)) > 0))) DO(R.S(P) = "additional");
    // Rule 40.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), R.G(P) == 0, !R.C_has("78")))) {
        Make_English_Verb_Form(E);
        if (WHEN(R.S(P - 2) == "is")) DO(R.S(P - 2) = "has");
        if (WHEN(R.S(P - 2) == "are")) DO(R.S(P - 2) = "have");
        if (WHEN(R.S(P - 2) == "am")) DO(R.S(P - 2) = "have");
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 41: a verb in its base form after a verb joins it with "to".
    if (WHEN(all(!R.C_has("78"), R.right("03"), E.Word_Class == 3, E.Headword == LCase(R.T(i)),
                 E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty()))) {
        Text merged;
        DO(merged = R.S(P - 2) + " to " + R.S(P));
        if (R.move_to(2, merged)) return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
