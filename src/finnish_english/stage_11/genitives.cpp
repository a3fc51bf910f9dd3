// Rule stage 11, rules 25 to 77: Finnish genitives finished with "01" and
// "g1" or merged with their neighbours (the possessor's "of", a postposition
// in front of its genitive, the English possessive ending, genitives joined
// by a hyphen or before a postposition), pending prepositions before
// modifiers, past participles and passives with " by", infinitives, articles
// and agreement, and single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;

Flow Genitive_Merges_Possessives_Participles(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 25: a capitalised genitive after a lower-case genitive.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, not_lower_first(R.T(i)))) &&
        WHEN(all(R.G(P - 2) > 0, not_upper_first(R.T(i - 2))))) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 26: punctuation after a nominal; the first "95" of the sentence.
    if (WHEN(all(E.Word_Class < 3, R.T(i + 1) != " "))) {
        const long k = find_code(R.C, "95");
        if (k > 0) DO(R.set_C(k, "88"));
    }
    // Rule 27.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, R.T(i) == E.Headword, !ends_with(R.S(P), " by"),
                 E.Verb_Form_Code == 0)) &&
        WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 28: "the " noun " of " possessor.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) == 0, pending.empty(),
                 E.Previous_Pending_Word == E.Possessor_Pronoun))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = "the " + R.S(P) + " of " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_M(P, "  "));
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 29: two genitives before a postposition.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, in_list(R.T(i + 2), E.Finnish_Postpositions))) &&
        WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 30.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, R.G(P) == 0, E.Verb_Form_Code == 0, pending.empty())) &&
        WHEN(ends_with(R.T(i - 2), "t")))
        return R.finish("03");
    // Rule 31.
    if (WHEN(all(R.right("01"), R.G(P) > 0)) && WHEN(contains(R.S(P - 2), "'"))) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 32.
    if (all(R.right("05"), E.Previous_Word_Class < 3, !E.Previous_Pending_Word.empty())) DO(R.set_C(P - 2, "01"));
    // Rule 33: a postposition in front of its genitive.
    if (WHEN(all(R.right("01"), E.Word_Class == 81, !contains(R.S(P), " ")))) {
        if (WHEN(begins_with(R.S(P - 2), "from the "))) DO(R.S(P - 2) = Replace(R.S(P - 2), "from the ", ""));
        Text joining = !E.Previous_Pending_Word.empty() ? " " : " the ";
        if (WHEN(not_lower_first(R.S(P - 2)))) joining = " ";
        Text merged;
        DO(merged = R.S(P) + joining + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "88"));
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rules 34 and 35: after punctuation, the previous preposition unplaced.
    if (WHEN(all(R.right("01"), any(E.Word_Class < 3, E.Word_Class == 5), pending.empty(), R.G(P) == 0,
                 !E.Previous_Pending_Word.empty())) &&
        WHEN(R.S(P - 1) != " ")) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 36.
    if (WHEN(all(R.S(P) == "avoid", R.T(i) == "karttaa", R.T(i + 1) != " "))) {
        DO(R.S(P) = "a map");
        return R.finish("01");
    }
    // Rule 37.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, R.G(P) > 0))) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 38.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, pending.empty(), R.G(P) == 0))) return R.finish("05");
    // Rule 39: the possessive ending after a genitive noun.
    if (WHEN(all(R.right("0101"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.M4(P - 4) == "  g1")) {
        const char* ending = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 2) + ending + " " + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 40: a pending preposition before a modifier (it stays pending).
    if (all(E.Word_Class == 5, !pending.empty())) {
        DO(R.S(P) = pending + " " + R.S(P));
        R.code("05");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 41: a past participle after a noun.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 3, pending.empty(), R.G(P) == 0))) {
        const char* code = !E.Previous_Pending_Word.empty() ? "05" : "03";
        Make_English_Verb_Form(E);
        R.code(code);
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 42: a perfect form with a trailing " by".
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 2, ends_with(R.S(P), " by")))) {
        DO(R.S(P) = Replace(R.S(P), " by", ""));
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        DO(R.S(P) = R.S(P) + " by");
        return R.finish();
    }
    // Rule 43: genitives joined by a hyphen.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(all(R.T(i - 1) == " -", R.M(P - 2) == "  "))) {
        Finish_Word_Case(E);
        if (R.join()) {
            DO(R.set_M(P - 2, "  "));
            DO(R.G(P) = 1);
            return R.finish();
        }
    }
    // Rule 44.
    if (pending == "his") pending = E.Possessor_Pronoun;
    // Rule 45: "jo" after a pending "was" or "were".
    if (all(!pending.empty(), E.Word_Class == 3, E.Verb_Form_Code == 2, in_list(pending, " was were ")) &&
        WHEN(R.T(i + 2) == "jo")) {
        pending += " already";
        i += 2;
    }
    // Rule 46.
    if (WHEN(R.S(P) == "women")) {
        E.Possessor_Pronoun = "her";
        DO(R.S(P) = "woman");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 47: a question of three words in the past.
    if (all(P == 5, E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty()) && WHEN(R.T(E.Source_Count) == "?")) {
        if (WHEN(ends_with(R.S(1), " do"))) {
            DO(R.S(1) = Replace(R.S(1), " do", " did"));
            E.Verb_Form_Code = 0;
        }
        if (WHEN(ends_with(R.S(1), " does"))) {
            DO(R.S(1) = Replace(R.S(1), " does", " did"));
            E.Verb_Form_Code = 0;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11

namespace kv::stage_11 {

namespace {
// A surname that is also a common Finnish word which the dictionary
// translates as "bite" (rule 65).
constexpr const char* Surname_Read_As_Bite = "Purra";
}  // namespace

Flow Genitive_Joins_Infinitives_Agreement(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 48: a genitive noun before an adjective.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, R.G(P) == 0, pending.empty())) && WHEN(R.M(P - 2) == "g1")) {
        const char* ending = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 2) + ending + " " + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
            DO(R.set_C(P, "05"));
            return R.finish();
        }
    }
    // Rule 49.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, !E.Previous_Pending_Word.empty())) &&
        WHEN(in_list(R.T(i + 2), E.Finnish_Postpositions))) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 50.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, pending.empty(), R.G(P) == 0)) && WHEN(R.G(P - 2) > 0))
        return R.finish("05");
    // Rule 51.
    if (WHEN(ends_with(R.S(P), " by"))) {
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 52: a genitive, a modifier and a noun as one " of the " phrase;
    // the list goes on with it.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.M4(P - 4) == "g1  ")) {
        Finish_Word_Case(E);
        E.Plural_Flag = 0;
        Text merged;
        DO(merged = R.S(P - 2) + R.S(P - 1) + R.S(P) + " of the " + R.S(P - 4));
        if (R.move_to(4, merged)) {
            R.cut();
            R.cut();
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
        }
    }
    // Rule 53.
    if (WHEN(all(R.right("0188"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.M4(P - 4) == "g1pp"))
        DO(R.set_C(P - 2, "03"));
    // Rule 54.
    if (WHEN(all(R.right("88"), E.Word_Class == 3, R.T(i) == E.Headword, E.Verb_Form_Code == 0, E.Plural_Flag == 0,
                 pending.empty())) &&
        WHEN(R.S(P - 1) == " ")) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 55.
    if (all(P > 2, E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) && WHEN(R.S(P - 1) != " ")) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 56.
    if (WHEN(all(R.C == "05", E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.G(P - 2) == 0)) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 57.
    if (WHEN(all(E.Word_Class < 3, R.T(i + 2) == "olevaa"))) i += 2;
    // Rule 58.
    if (WHEN(all(E.Word_Class == 3, R.T(i) == E.Headword, P > 2, E.Verb_Form_Code == 0)) &&
        WHEN(in_list(R.T(i - 2), " mahdollisuus "))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 59.
    if (WHEN(all(P > 2, R.G(P) > 0)) && WHEN(R.S(P - 2) == "yesterday")) {
        R.code("01");
        DO(R.G(P) = 1);
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 60: a base-form nominal after a verb takes its article.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, R.T(i) == E.Headword, R.G(P) == 0, pending.empty(),
                 E.Previous_Verb_Form_Code < 2))) {
        Article_For_Slot(E, P, R.Chosen_Article);
        DO(R.S(P) = R.Chosen_Article + " " + R.S(P));
        return R.finish("01");
    }
    // Rule 61.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, R.G(P) > 0)) && WHEN(R.G(P - 2) > 0)) {
        R.code("05");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 62.
    if (WHEN(all(R.right("98"), begins_with(R.S(P), "to have "))) && WHEN(R.S(P - 2) == "his")) DO(R.S(P - 2) = "him");
    // Rules 63 and 64.
    if (WHEN(all(P > 3, R.S(P) == "group", E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(not_lower_first(R.T(i - 2))))
        DO(R.S(P) = "troop");
    if (WHEN(all(P > 2, R.S(P) == "space", E.Word_Class < 3, pending == "from")) && WHEN(not_lower_first(R.T(i - 2))))
        DO(R.S(P) = "condition");
    // Rule 65.
    if (WHEN(all(R.S(P) == "bite", R.T(i) == Surname_Read_As_Bite))) {
        DO(R.S(P) = R.T(i));
        E.Word_Class = 2;
    }
    // Rule 66.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, ends_with(E.Current_Source_Token, "eet"))) &&
        WHEN(R.S(P - 2) == "are"))
        DO(R.S(P - 2) = "have");
    // Rule 67.
    if (all(P > 2, E.Previous_Word_Class < 1, E.Previous_Plural_Flag == 0) && WHEN(begins_with(R.S(P), "have ")))
        DO(R.S(P) = Replace(R.S(P), "have ", "has "));
    // Rule 68: a thousands group written apart from its number.
    if (WHEN(all(P > 2, R.S(P) == "000")) && WHEN(Val(R.T(i - 2)) > 0)) {
        Text merged;
        DO(merged = R.S(P - 2) + R.S(P));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 69.
    if (WHEN(all(begins_with(R.S(P), "is "), E.Previous_Plural_Flag > 0))) DO(R.S(P) = Replace(R.S(P), "is ", "are "));
    // Rules 70 to 73: single words.
    if (WHEN(all(P > 2, E.Previous_Word_Class == 3, R.S(P) == "between", R.T(i) == "kesken")))
        DO(R.S(P) = "in the middle of");
    if (WHEN(R.S(P) == "deliberates")) {
        DO(R.S(P) = "deliberate");
        E.Plural_Flag = 1;
        E.Word_Class = 3;
    }
    if (WHEN(all(R.S(P) == "managing", R.T(i) == "ehtiv\xE4t"))) {
        DO(R.S(P) = "manage");
        E.Verb_Form_Code = 1;
        E.Word_Class = 3;
    }
    if (WHEN(all(R.S(P) == "to it", R.T(i + 1) != " "))) DO(R.S(P) = "to");
    // Rule 74: the first auxiliary of the sentence before a comma.
    {
        const long k = find_code(R.C, "95");
        if (k > 0 && WHEN(R.T(i + 1) == ", ")) DO(R.set_C(k, "88"));
    }
    // Rule 75: "change" after the negation verb.
    {
        const long k = find_code(R.C, "78");
        if (k > 0 && WHEN(R.S(P) == "change")) {
            DO(R.S(P) = "does not change");
            R.code("88");
            DO(R.set_C(k, "88"));
            DO(R.S(k).clear());
            return R.finish();
        }
    }
    // Rule 76.
    if (WHEN(all(E.Word_Class == 8, contains(R.S(P), " ")))) return R.finish("88");
    // Rule 77.
    if (WHEN(R.G(P) > 0)) {
        E.Word_Class = 2;
        DO(R.G(P) = 1);
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
