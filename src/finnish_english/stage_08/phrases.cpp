// Rule stage 8, rules 83 to 130: fixed phrases, numbers and quantity words,
// word senses from the neighbours, verbs after modals and after a verb,
// constructions rebuilt into the previous slot, joins, pending prepositions,
// articles, the possessive pronoun of the text and clause restructuring.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
// The words whose pending preposition joins the previous slot (rules 103 and 115).
bool same_pending(const Engine& E) {
    return !E.Pending_Word.empty() && E.Pending_Word == E.Previous_Pending_Word;
}
}  // namespace

Flow Phrases_Genitives_Infinitives(Stage_8& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 83.
    if (WHEN(R.S(P) == "that follows")) return R.finish("88");
    // Rule 84.
    if (WHEN(R.S(P) == "is in spite of that")) {
        R.code("88");
        DO(R.set_separator(i + 1, ", "));
        return R.finish();
    }
    // Rule 85.
    if (WHEN(all(R.S(P) == "is functioned", R.T(i + 1) != " "))) DO(R.S(P) = "will proceed");
    // Rule 86.
    if (WHEN(all(in_list(R.S(P), E.Number_Words), E.Word_Class < 3, pending.empty()))) E.Word_Class = 5;
    // Rule 87: a degree word takes the number after it in.
    if (WHEN(all(in_list(R.S(P), " over under about almost nearly different "), R.T(i + 1) == " ")) &&
        WHEN(ends_in_digit(R.T(i + 2)))) {
        bool read = false;
        DO(R.S(P) = R.S(P) + " " + R.T(i + 2); read = true);
        if (read) {
            R.code("05");
            DO(R.set_M(P, "Nu"));
            i += 2;
            return R.finish();
        }
    }
    // Rule 88.
    if (WHEN(all(P > 2, R.S(P) == "left")) && WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P) = "giant");
        E.Word_Class = 1;
        E.Verb_Form_Code = 0;
    }
    // Rule 89.
    if (WHEN(all(P > 2, in_list(R.S(P), " sound noise voice "), Left(R.T(i), 3) == "\xE4\xE4n")) &&
        WHEN(any(Val(R.T(i - 2)) > 0, in_list(R.S(P - 2), E.Number_Words)))) {
        DO(R.S(P) = "vote");
        E.Plural_Flag = 1;
        E.Dictionary_Class = 1;
        E.Headword = "\xE4\xE4ni";
    }
    // Rules 90 and 91: a verb after a modal.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        if (WHEN(contains("*does not consider* ", "*" + R.S(P - 2) + "*"))) {
            DO(R.S(P - 2) = "should not");
            return R.finish("03");
        }
        if (WHEN(any(ends_with(R.S(P - 2), "could"), ends_with(R.S(P - 2), "would"), ends_with(R.S(P - 2), "should"))))
            return R.finish("03");
    }
    // Rules 92 to 98: a verb written as its headword; the first second test
    // that holds decides.
    if (WHEN(all(P > 2, !R.C_has("78"), E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0,
                 pending.empty(), E.Plural_Flag == 0))) {
        if (all(R.right("88"), E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0)) return R.finish("03");
        if (all(R.right("88"), E.Previous_Word_Class < 3, E.Previous_Plural_Flag == 0)) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            return R.finish("03");
        }
        if (R.right("95")) {
            DO(R.S(P) = "to " + R.S(P));
            return R.finish("03");
        }
        if (WHEN(R.S(P - 1) != " ")) return R.finish("03");
        if (WHEN(R.T(i - 2) == "saattaa")) {
            DO(R.S(P - 2) = "could");
            return R.finish("03");
        }
        if (WHEN(R.T(i - 2) == "tulisi")) {
            DO(R.S(P) = "to " + R.S(P));
            return R.finish("03");
        }
        if (all(E.Verb_Form_Code == 0, E.Previous_Word_Class == 3, E.Previous_Verb_Form_Code == 2)) {
            DO(R.S(P) = "to " + R.S(P));
            return R.finish("03");
        }
    }
    // Rule 99: " of the " after a genitive.
    if (WHEN(all(R.right("8801"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P) + " of the " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "88"));
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 100.
    if (WHEN(all(R.right("05"), E.Word_Class == 5, R.G(P) > 0, pending.empty())) && WHEN(R.T(i - 3) == "- ")) {
        DO(R.G(P - 2) = 1);
        DO(R.set_M(P - 2, "g1"));
    }
    // Rule 101.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.M(P - 2) == "Nu"))
        E.Plural_Flag = 1;
    // Rule 102.
    if (WHEN(all(R.right("01"), R.S(P) == "is not", R.T(i + 1) != " "))) {
        Text merged;
        DO(merged = "there is no " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 103.
    if (all(R.right("01"), E.Word_Class < 3, same_pending(E))) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 104.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0)) &&
        WHEN(all(not_lower_first(R.S(P - 2)), R.G(P - 2) > 0))) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 105: a number word joins the number before it.
    if (WHEN(all(R.right("05"), in_list(R.S(P), E.Number_Words))) && WHEN(Val(R.S(P - 2)) > 0)) {
        if (R.join()) {
            DO(R.G(P) = R.G(P + 2));
            DO(R.G(P + 2) = 0);
            R.cut();
            if (!pending.empty()) {
                DO(R.S(P) = pending + " " + R.S(P));
                DO(R.set_M(P, "pr"));
                return R.finish("05");
            }
        }
    }
    // Rule 106.
    if (all(R.right("95"), E.Word_Class == 8)) return R.finish("88");
    // Rule 107: an article for a noun after a verb phrase.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(R.M(P - 2) != "pp", contains(R.S(P - 2), " ")))) {
        long slot = P;
        Article_For_Slot(E, slot, R.Chosen_Article);
        DO(R.S(P) = R.Chosen_Article + " " + R.S(P));
    }
    // Rule 108.
    if (WHEN(all(R.right("05"), E.Previous_Plural_Flag > 0, ends_in_digit(R.S(P)), pending.empty())) &&
        WHEN(R.G(P - 2) > 0)) {
        if (R.join()) return R.finish();
    }
    // Rule 109.
    if (WHEN(all(R.right("01"), R.S(P) == "action", R.T(i) == "toimi")) && WHEN(R.G(P - 2) == 0)) {
        DO(R.S(P) = "function");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 110: the perfect of a past participle in -nut/-nyt.
    if (all(P > 2, E.Previous_Word_Class == 1, !R.C_has("95"), !R.C_has("78"), E.Word_Class == 3,
            E.Verb_Form_Code == 2, in_list(Right(E.Current_Source_Token, 3), " nut nyt "))) {
        R.Insert_Text = WHEN(E.Previous_Plural_Flag == 0) ? "has" : "have";
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        DO(R.S(P) = R.Insert_Text + " " + R.S(P));
        return R.finish();
    }
    // Rule 111.
    if (WHEN(all(ends_with(R.S(P), "we can"), R.T(E.Source_Count) == "?"))) DO(R.S(P) = Replace(R.S(P), "we can", "can we"));
    // Rule 112.
    if (all(R.right("88"), E.Word_Class == 3, E.Headword == E.Current_Source_Token, E.Verb_Form_Code == 0) &&
        WHEN(contains(R.S(P - 2), "'s ")))
        E.Plural_Flag = 1;
    // Rule 113: a pending preposition before the word, with " the ".
    if (all(P > 2, E.Word_Class < 3, !pending.empty(), pending != E.Previous_Pending_Word,
            in_list(pending, E.Preposition_Columns)) &&
        WHEN(R.M(P - 2) != "g1")) {
        Finish_Word_Case(E);
        if (WHEN(in_list(R.S(P), E.Month_And_Day_Names))) DO(R.S(P) = shared::capitalise(R.S(P)));
        R.Insert_Text = WHEN(not_upper_first(R.S(P))) ? " the " : " ";
        DO(R.S(P) = pending + R.Insert_Text + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 114.
    if (WHEN(all(R.right("01"), R.S(P) == "function", R.T(i) == "toimia")) && WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P) = "action");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 115: rule 103 again (rule 114 may have made the word a noun).
    if (all(R.right("01"), E.Word_Class < 3, same_pending(E))) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 116: a word after " -".
    if (all(R.right("01"), E.Word_Class < 3) && WHEN(R.T(i - 1) == " -")) {
        if (R.join()) R.cut();
    }
    // Rules 117 and 118: "by" phrases before a genitive.
    if (WHEN(all(R.right("01"), ends_with(R.S(P), " by"), R.T(i + 1) != " ")) && WHEN(R.M(P - 2) == "g1")) {
        Text merged;
        DO(merged = R.S(P) + " the " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "by "), R.T(i + 1) != " "))) {
        Text merged;
        DO(merged = R.S(P) + " the " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rules 119 to 121: the possessive pronoun of the text.
    if (WHEN(all(contains(R.S(P), " its "), E.Possessor_Pronoun != "its")))
        DO(R.S(P) = Replace(R.S(P), " its ", " " + E.Possessor_Pronoun + " "));
    if (WHEN(begins_with(R.S(P), "its "))) DO(R.S(P) = Replace(R.S(P), "its ", E.Possessor_Pronoun + " "));
    if (WHEN(begins_with(R.S(P), "its "))) E.Possessor_Pronoun = "its";
    if (WHEN(begins_with(R.S(P), "his "))) E.Possessor_Pronoun = "his";
    if (WHEN(begins_with(R.S(P), "her "))) E.Possessor_Pronoun = "her";
    if (WHEN(begins_with(R.S(P), "their "))) E.Possessor_Pronoun = "their";
    // Rule 122.
    if (WHEN(all(R.S(P) == "impact on", R.T(i + 1) != " "))) DO(R.S(P) = "impact");
    // Rules 123 and 124: clause restructuring.
    if (any(all(R.right("010301"), E.Word_Class > 2, E.Previous_Pending_Word.empty()),
            all(R.right("01950301"), E.Previous_Pending_Word.empty(), E.Word_Class > 2))) {
        if (R.restructured()) return R.finish();
    }
    // Rule 125.
    if (WHEN(ends_with(R.S(P), " by"))) {
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 126.
    if (WHEN(all(R.right("01"), R.S(P) == "hear", E.Current_Source_Token == "kuulunut",
                 !E.Previous_Pending_Word.empty()))) {
        DO(R.S(P) = "belong");
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
    }
    // Rule 127.
    if (WHEN(all(R.right("01"), R.S(P) == "behind")) && WHEN(R.M(P - 2) == "g1")) {
        Text merged;
        DO(merged = "behind the " + R.S(P - 2));
        if (R.move_to(2, merged)) {
            DO(R.set_M(P, "  "));
            DO(R.G(P) = 0);
            DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 128: a genitive noun after a number.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(ends_in_digit(R.S(P - 2)))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 2) + " " + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "01"));
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
    }
    // Rule 129: "year" takes the number after it in.
    if (WHEN(all(R.S(P) == "year", R.G(P) > 0, Val(R.T(i + 2)) > 0))) {
        bool read = false;
        DO(R.S(P) = R.S(P) + " " + R.T(i + 2); read = true);
        if (read) {
            i += 2;
            E.Word_Class = 5;
        }
    }
    // Rule 130.
    if (WHEN(all(R.right("01"), R.S(P) == "rise", E.Current_Source_Token == "nousua")) && WHEN(R.M(P - 2) == "g1")) {
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
