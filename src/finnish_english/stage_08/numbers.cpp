// Rule stage 8, rules 172 to 223: number phrases, the first word of a
// sentence finished by its class, verb forms (progressives, perfect
// auxiliaries, "to " before a verb), adverbs in -sti, genitive nouns and
// names, and word senses and pending words.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
// A -sti adverb translated with -ly.
bool ly_adverb(Stage_8& R) {
    return all(R.E.Word_Class == 5, Right(R.T(R.i), 3) == "sti", ends_with(R.S(R.P), "ly"));
}
}  // namespace

Flow Stage_8::Number_Phrases_Auxiliaries() {
    // Rules 172 and 173: a number word after a degree word joins it.
    const long number_word = WHEN(any(S_at(P) == "zero", stage::number_word(E, S_at(P)))) ? 1 : 0;
    if (all(P > 2, number_word > 0) && WHEN(in_list(S_at(P - 2), " over under about almost nearly different "))) {
        if (join()) {
            cut();
            E.Word_Class = 5;
            DO(G(P) = G(P + 2));
            DO(G(P + 2) = 0);
        }
    }
    // Rule 174.
    if (WHEN_ALL(FACT(right("05")), !C_has("78"), FACT(E.Word_Class == 3), E.Headword == LCase(T_at(i)),
                 FACT(E.Plural_Flag == 0), FACT(E.Verb_Form_Code == 0)))
        return finish("03");
    // Rule 175.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "be "), FACT(E.Previous_Plural_Flag > 0)))
        DO(S(P) = stage::replace_whole_words(S(P), "be ", "are "));
    // Rule 176: "up front" leaves the output.
    if (WHEN(S_at(P) == "up front")) {
        if (back(2)) return finish();
    }
    // Rule 177.
    if (WHEN_ALL(FACT(S_at(P) == "belief"), FACT(P == 1), FACT(T_at(i) == "Uskon"))) {
        DO(S(P) = "believe");
        E.Word_Class = 3;
        pending = "i";
        DO(G(P) = 0);
    }
    // Rule 178.
    if (WHEN_ALL(FACT(S_at(P) == "tit"), not_lower_first(T_at(i)))) DO(S(P) = "tiainen");
    // Rule 179.
    if (WHEN_ALL(FACT(S_at(P) == "indicate"), FACT(T_at(i + 4) == "mielt\xE4\xE4n"))) {
        DO(S(P) = "demonstrate");
        DO(T(i + 4).clear());
    }
    // Rule 180. Where slot P - 2 lies outside the slots (the first word) its
    // test holds by its fault and its step faults in turn, so nothing is
    // done: the rule is passed over there without the two faults.
    if (E.Word_Class != 3 && E.Output_Slots.Has(P - 2) && WHEN(S_at(P - 2) == "must not")) DO(S(P - 2) = "does not get");
    // Rule 181.
    if (all(!C_has("78"), E.Word_Class == 3, in_list(Right_View(E.Current_Source_Token, 3), " vat v\xE4t "),
            E.Verb_Form_Code == 0, pending.empty()))
        return finish("03");
    // Rule 182.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending == "in"), in_list(Right_View(T_at(i), 3), " lla ll\xE4 "),
                 FACT(T_at(i + 2) == "has been")))
        pending.clear();
    // Rule 183.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        Finish_Word_Case(E);
        C = "01";
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 184.
    if (all(E.Word_Class != 3, stage::in_list_lower(E.Current_Source_Token, E.Finnish_Postpositions))) E.Word_Class = 81;
    // Rule 185.
    if (all(E.Word_Class == 9, pending == "with")) {
        DO(S(P) = "with " + S(P));
        pending.clear();
    }
    // Rule 186: an emptied next source word is passed over.
    if (WHEN(all(i + 4 <= E.Source_Count, Trim_View(T_at(i + 2)).empty()))) i += 2;
    // Rule 187.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        C = "05";
        return finish();
    }
    // Rule 188.
    if (Lower_Case_Is(E.Current_Source_Token, "h\xE4nen")) E.Possessor_Pronoun = "his";
    // Rule 189.
    if (all(pending == "from", in_list(Right_View(E.Headword, 2), " as \xE4s "))) pending.clear();
    // Rule 190.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "get"), !C_has("78"))) {
        Insert_Text = WHEN(E.Previous_Plural_Flag > 0) ? "are" : "is";
        DO(S(P) = Insert_Text + " getting");
        return finish("88");
    }
    // Rule 191.
    if (all(E.Word_Class == 3, E.Ing_Form_Flag == 1, pending.empty())) {
        Make_Ing_Form(E);
        return finish("03");
    }
    // Rule 192.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)))
        DO(set_C(P - 2, "88"));
    // Rule 193: a genitive, a participle in " by", and the word.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(M4(P - 4) == "g1pp", ends_with(S_at(P - 2), " by")))) {
        if (restructured()) return finish();
    }
    // Rules 194 and 195.
    if (all(!C_has("78"), E.Plural_Flag == 0, E.Verb_Form_Code == 0, pending.empty())) {
        if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), E.Headword == T_at(i))) {
            DO(S(P) = "to " + S(P));
            return finish("03");
        }
        if (WHEN_ALL(FACT(!right("88")), FACT(E.Word_Class == 3), E.Headword == T_at(i)))
            E.Plural_Flag = 1;
    }
    // Rule 196.
    if (all(E.Word_Class == 3, E.Plural_Flag == 1, E.Verb_Form_Code == 2)) E.Plural_Flag = 0;
    // Rule 197: the progressive present.
    if (all(P > 2, E.Previous_Word_Class != 3, E.Previous_Word_Class != 5, E.Word_Class == 3, E.Plural_Flag == 1,
            pending.empty())) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        Insert_Text = WHEN(E.Previous_Plural_Flag > 0) ? "are" : "is";
        DO(S(P) = Insert_Text + " " + S(P));
        return finish("88");
    }
    // Rule 198: the auxiliary four places back before a perfect participle.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        if (WHEN(ends_with(S_at(P - 4), " be"))) DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " be", " have"));
        if (WHEN(ends_with(S_at(P - 4), " am"))) DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " am", " have"));
        if (WHEN(ends_with(S_at(P - 4), " are"))) DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " are", " have"));
        if (WHEN(ends_with(S_at(P - 4), " is"))) DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " is", " has"));
    }
    // Rule 199.
    if (WHEN_ALL(FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0)))
        return finish("05");
    // Rule 200: a second noun that shares the first one's preposition.
    if (all(right("0188"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(S_at(P - 2) == "and", Left_View(S_at(P - 4), Len(pending) + 1) == pending + " "))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 4) + " and " + S(P));
        if (move_to(4, merged)) {
            cut();
            return finish();
        }
    }
    // Rule 201.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code > 1, pending.empty())) {
        if (WHEN(begins_with(S_at(P - 2), "is "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "is ", "has "));
        if (WHEN(begins_with(S_at(P - 2), "are "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "are ", "have "));
    }
    // Rule 202.
    if (WHEN_ALL(FACT(P > 2), FACT(G_at(P) > 0)) &&
        WHEN(all(S_at(P - 2) == "exactly", T_at(i - 2) == "tarkasti"))) {
        DO(S(P - 2) = "checked");
        DO(set_C(P - 2, "03"));
        DO(set_M(P - 2, "pt"));
    }
    // Rule 203.
    if (all(P == 1, E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0)) {
        C = "03";
        return finish();
    }
    // Rule 204.
    if (WHEN(ends_with(S_at(P), " by"))) {
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 205.
    if (WHEN_ALL(FACT(right("7801")), FACT(S_at(P) == "get"))) {
        DO(S(P) = "must not");
        DO(set_C(P - 4, "88"));
        DO(S(P - 4).clear());
        return finish("88");
    }
    // Rules 206 to 208: an adverb in -sti.
    if (WHEN(all(right("03"), E.Previous_Verb_Form_Code > 1, E.Previous_Pending_Word.empty(), ly_adverb(*this))))
        return finish("88");
    if (WHEN(all(right("01"), ly_adverb(*this)))) return finish("88");
    if (WHEN(all(right("03"), E.Previous_Verb_Form_Code < 2, E.Previous_Pending_Word.empty(), ly_adverb(*this)))) {
        if (WHEN(begins_with(S_at(P - 2), "to "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to ", ""));
        Text merged;
        DO(merged = S(P) + " " + S(P - 2));
        if (move_to(2, merged)) return finish();
    }
    // Rule 209.
    if (all(P == 1, E.Word_Class < 3, pending.empty())) {
        if (WHEN(G_at(P) > 0)) DO(set_M(1, "g1"));
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 210.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) > 0)) &&
        WHEN(all(begins_with(S_at(P - 2), "is "), ends_with(S_at(P - 2), "ing")))) {
        Finish_Word_Case(E);
        DO(S(P) = "the " + S(P));
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rules 211 and 212: a capitalised word after a word with a pending word.
    if (WHEN_ALL(not_lower_first(E.Current_Source_Token), FACT(!E.Previous_Pending_Word.empty()), FACT(right("01")),
                 FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()), FACT(T_at(i + 1) == " ")) &&
        WHEN(not_lower_first(T_at(i + 2))))
        Join_Name_Phrase(E);
    if (WHEN_ALL(not_lower_first(E.Current_Source_Token), FACT(!E.Previous_Pending_Word.empty()), FACT(right("01")),
                 FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rules 213 and 214.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty())) &&
        WHEN(any(G_at(P - 2) > 0, contains(S_at(P - 2), "to have ")))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 215: a partitive after a genitive, with its preposition and "the".
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 FACT(!E.Previous_Pending_Word.empty()), contains("a\xE4", Right_View(T_at(i), 1))) &&
        WHEN(Right_View(T_at(i - 2), 1) == "n")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + " " + pending + " the " + S(P));
        if (move_to(2, merged)) return finish();
    }
    // Rule 216.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(G_at(P - 2) > 0, T_at(i - 2) == UCase(T_at(i - 2))))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 217.
    if (all(right("88"), E.Word_Class < 3, pending.empty())) {
        Finish_Word_Case(E);
        code("01");
        if (WHEN(G_at(P) > 0)) DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 218.
    if (right("01") && WHEN(M(P - 2) == "Nu")) DO(set_M(P - 2, "  "));
    // Rule 219.
    if (WHEN(stage::number_word(E, S_at(P)))) E.Word_Class = 5;
    // Rule 220.
    if (WHEN_ALL(Lower_Case_Is(S_at(P), "impact on"), Lower_Case_Is(T_at(i), "vaikuttaa"), FACT(T_at(i + 1) != " "))) {
        DO(S(P) = "seem");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 221.
    if (all(right("05"), E.Plural_Flag == 0) && WHEN(M(P - 2) == "Nu")) E.Plural_Flag = 1;
    // Rules 222 and 223: a numeral and its noun move in front of the noun
    // with the placed preposition.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(any(M4(P - 4) == "prNu", M4(P - 4) == "pr  "))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + S(P - 1) + S(P) + " " + S(P - 4));
        if (move_to(4, merged)) {
            cut();
            DO(Mid_Set(E.Word_Marks, P, 4, "    "));
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
