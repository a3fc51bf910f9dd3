// Rule stage 11, rules 25 to 77: Finnish genitives finished with "01" and
// "g1" or merged with their neighbours (the possessor's "of", a postposition
// in front of its genitive, the English possessive ending, genitives joined
// by a hyphen or before a postposition), pending prepositions before
// modifiers, past participles and passives with " by", infinitives, articles
// and agreement, and single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_11/stage_11.h"

namespace kv::stage_11 {

using shared::contains;

Flow Stage_11::Genitive_Merges_Possessives_Participles() {
    // Rule 25: a capitalised genitive after a lower-case genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), not_lower_first(T_at(i))) &&
        WHEN(all(G_at(P - 2) > 0, not_upper_first(T_at(i - 2))))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 26: punctuation after a nominal; the first "95" of the sentence.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(T_at(i + 1) != " "))) {
        const long k = find_code(C, "95");
        if (k > 0) DO(set_C(k, "88"));
    }
    // Rule 27.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), T_at(i) == E.Headword, !ends_with(S_at(P), " by"),
                 FACT(E.Verb_Form_Code == 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 28: "the " noun " of " possessor.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 E.Previous_Pending_Word == E.Possessor_Pronoun)) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = "the " + S(P) + " of " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_M(P, "  "));
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 29: two genitives before a postposition.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 in_list(T_at(i + 2), E.Finnish_Postpositions)) &&
        WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 30.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(G_at(P) == 0), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty())) &&
        WHEN(ends_with(T_at(i - 2), "t")))
        return finish("03");
    // Rule 31.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(P) > 0)) && WHEN(contains(S_at(P - 2), "'"))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 32.
    if (all(right("05"), E.Previous_Word_Class < 3, !E.Previous_Pending_Word.empty())) DO(set_C(P - 2, "01"));
    // Rule 33: a postposition in front of its genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 81), !contains(S_at(P), " "))) {
        if (WHEN(begins_with(S_at(P - 2), "from the "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "from the ", ""));
        Text joining = !E.Previous_Pending_Word.empty() ? " " : " the ";
        if (WHEN(not_lower_first(S_at(P - 2)))) joining = " ";
        Text merged;
        DO(merged = S(P) + joining + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rules 34 and 35: after punctuation, the previous preposition unplaced.
    if (WHEN(all(right("01"), any(E.Word_Class < 3, E.Word_Class == 5), pending.empty(), G_at(P) == 0,
                 !E.Previous_Pending_Word.empty())) &&
        WHEN(S_at(P - 1) != " ")) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 36.
    if (WHEN_ALL(FACT(S_at(P) == "avoid"), FACT(T_at(i) == "karttaa"), FACT(T_at(i + 1) != " "))) {
        DO(S(P) = "a map");
        return finish("01");
    }
    // Rule 37.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 38.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0)))
        return finish("05");
    // Rule 39: the possessive ending after a genitive noun.
    if (WHEN_ALL(FACT(right("0101")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M4(P - 4) == "  g1")) {
        const char* ending = E.Previous_Plural_Flag == 0 ? "'s" : "'";
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + ending + " " + S(P));
        if (move_to(2, merged)) {
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 40: a pending preposition before a modifier (it stays pending).
    if (all(E.Word_Class == 5, !pending.empty())) {
        DO(S(P) = pending + " " + S(P));
        code("05");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 41: a past participle after a noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        const char* participle_code = !E.Previous_Pending_Word.empty() ? "05" : "03";
        Make_English_Verb_Form(E);
        code(participle_code);
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 42: a perfect form with a trailing " by".
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), ends_with(S_at(P), " by"))) {
        DO(S(P) = stage::replace_whole_words(S(P), " by", ""));
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        DO(S(P) = S(P) + " by");
        return finish();
    }
    // Rule 43: genitives joined by a hyphen.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(T_at(i - 1) == " -", M(P - 2) == "  "))) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_M(P - 2, "  "));
            DO(G(P) = 1);
            return finish();
        }
    }
    // Rule 44.
    if (pending == "his") pending = E.Possessor_Pronoun;
    // Rule 45: "jo" after a pending "was" or "were".
    if (all(!pending.empty(), E.Word_Class == 3, E.Verb_Form_Code == 2, in_list(pending, " was were ")) &&
        WHEN(T_at(i + 2) == "jo")) {
        pending += " already";
        i += 2;
    }
    // Rule 46.
    if (WHEN(S_at(P) == "women")) {
        E.Possessor_Pronoun = "her";
        DO(S(P) = "woman");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 47: a question of three words in the past.
    if (all(P == 5, E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty()) && WHEN(T_at(E.Source_Count) == "?")) {
        if (WHEN(ends_with(S_at(1), " do"))) {
            DO(S(1) = stage::replace_whole_words(S(1), " do", " did"));
            E.Verb_Form_Code = 0;
        }
        if (WHEN(ends_with(S_at(1), " does"))) {
            DO(S(1) = stage::replace_whole_words(S(1), " does", " did"));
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

Flow Stage_11::Genitive_Joins_Infinitives_Agreement() {
    // Rule 48: a genitive noun before an adjective.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M(P - 2) == "g1")) {
        const char* ending = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + ending + " " + S(P));
        if (move_to(2, merged)) {
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            DO(set_C(P, "05"));
            return finish();
        }
    }
    // Rule 49.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(!E.Previous_Pending_Word.empty())) &&
        WHEN(in_list(T_at(i + 2), E.Finnish_Postpositions))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 50.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(G_at(P - 2) > 0))
        return finish("05");
    // Rule 51.
    if (WHEN(ends_with(S_at(P), " by"))) {
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 52: a genitive, a modifier and a noun as one " of the " phrase;
    // the list goes on with it.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M4(P - 4) == "g1  ")) {
        Finish_Word_Case(E);
        E.Plural_Flag = 0;
        Text merged;
        DO(merged = S(P - 2) + S(P - 1) + S(P) + " of the " + S(P - 4));
        if (move_to(4, merged)) {
            cut();
            cut();
            DO(set_M(P, "  "));
            DO(G(P) = 0);
        }
    }
    // Rule 53.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M4(P - 4) == "g1pp"))
        DO(set_C(P - 2, "03"));
    // Rule 54.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), T_at(i) == E.Headword, FACT(E.Verb_Form_Code == 0),
                 FACT(E.Plural_Flag == 0), FACT(pending.empty())) &&
        WHEN(S_at(P - 1) == " ")) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 55.
    if (all(P > 2, E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) && WHEN(S_at(P - 1) != " ")) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 56.
    if (WHEN_ALL(FACT(C == "05"), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(G_at(P - 2) == 0)) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 57.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(T_at(i + 2) == "olevaa"))) i += 2;
    // Rule 58.
    if (WHEN_ALL(FACT(E.Word_Class == 3), T_at(i) == E.Headword, FACT(P > 2), FACT(E.Verb_Form_Code == 0)) &&
        WHEN(in_list(T_at(i - 2), " mahdollisuus "))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 59.
    if (WHEN_ALL(FACT(P > 2), FACT(G_at(P) > 0)) && WHEN(S_at(P - 2) == "yesterday")) {
        code("01");
        DO(G(P) = 1);
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 60: a base-form nominal after a verb takes its article.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), T_at(i) == E.Headword, FACT(G_at(P) == 0),
                 FACT(pending.empty()), FACT(E.Previous_Verb_Form_Code < 2))) {
        Article_For_Slot(E, P, Chosen_Article);
        DO(S(P) = Chosen_Article + " " + S(P));
        return finish("01");
    }
    // Rule 61.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        code("05");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 62.
    if (WHEN_ALL(FACT(right("98")), begins_with(S_at(P), "to have ")) && WHEN(S_at(P - 2) == "his"))
        DO(S(P - 2) = "him");
    // Rules 63 and 64.
    if (WHEN_ALL(FACT(P > 3), FACT(S_at(P) == "group"), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) &&
        WHEN(not_lower_first(T_at(i - 2))))
        DO(S(P) = "troop");
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "space"), FACT(E.Word_Class < 3),
                 FACT(pending == "from")) && WHEN(not_lower_first(T_at(i - 2))))
        DO(S(P) = "condition");
    // Rule 65.
    if (WHEN_ALL(FACT(S_at(P) == "bite"), T_at(i) == Surname_Read_As_Bite)) {
        DO(S(P) = T(i));
        E.Word_Class = 2;
    }
    // Rule 66.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 ends_with(E.Current_Source_Token, "eet")) &&
        WHEN(S_at(P - 2) == "are"))
        DO(S(P - 2) = "have");
    // Rule 67.
    if (all(P > 2, E.Previous_Word_Class < 1, E.Previous_Plural_Flag == 0) && WHEN(begins_with(S_at(P), "have ")))
        DO(S(P) = stage::replace_whole_words(S(P), "have ", "has "));
    // Rule 68: a thousands group written apart from its number.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "000")) && WHEN(Val(T_at(i - 2)) > 0)) {
        Text merged;
        DO(merged = S(P - 2) + S(P));
        if (move_to(2, merged)) return finish();
    }
    // Rule 69.
    if (WHEN_ALL(begins_with(S_at(P), "is "), FACT(E.Previous_Plural_Flag > 0)))
        DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
    // Rules 70 to 73: single words.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Previous_Word_Class == 3), FACT(S_at(P) == "between"), FACT(T_at(i) == "kesken")))
        DO(S(P) = "in the middle of");
    if (WHEN(S_at(P) == "deliberates")) {
        DO(S(P) = "deliberate");
        E.Plural_Flag = 1;
        E.Word_Class = 3;
    }
    if (WHEN_ALL(FACT(S_at(P) == "managing"), FACT(T_at(i) == "ehtiv\xE4t"))) {
        DO(S(P) = "manage");
        E.Verb_Form_Code = 1;
        E.Word_Class = 3;
    }
    if (WHEN_ALL(FACT(S_at(P) == "to it"), FACT(T_at(i + 1) != " "))) DO(S(P) = "to");
    // Rule 74: the first auxiliary of the sentence before a comma.
    {
        const long k = find_code(C, "95");
        if (k > 0 && WHEN(T_at(i + 1) == ", ")) DO(set_C(k, "88"));
    }
    // Rule 75: "change" after the negation verb.
    {
        const long k = find_code(C, "78");
        if (k > 0 && WHEN(S_at(P) == "change")) {
            DO(S(P) = "does not change");
            code("88");
            DO(set_C(k, "88"));
            DO(S(k).clear());
            return finish();
        }
    }
    // Rule 76.
    if (WHEN_ALL(FACT(E.Word_Class == 8), contains(S_at(P), " "))) return finish("88");
    // Rule 77.
    if (WHEN(G_at(P) > 0)) {
        E.Word_Class = 2;
        DO(G(P) = 1);
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_11
