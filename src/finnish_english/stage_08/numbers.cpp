// Rule stage 8, rules 172 to 223: number phrases, the first word of a
// sentence finished by its class, verb forms (progressives, perfect
// auxiliaries, "to " before a verb), adverbs in -sti, genitive nouns and
// names, and word senses and pending words.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_08/stage_08.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
// A -sti adverb translated with -ly.
bool ly_adverb(Stage_8& R) {
    return all(R.E.Word_Class == 5, Right(R.T(R.i), 3) == "sti", ends_with(R.S(R.P), "ly"));
}
}  // namespace

Flow Number_Phrases_Auxiliaries(Stage_8& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rules 172 and 173: a number word after a degree word joins it.
    const long number_word = WHEN(any(R.S(P) == "zero", in_list(R.S(P), E.Number_Words))) ? 1 : 0;
    if (all(P > 2, number_word > 0) && WHEN(in_list(R.S(P - 2), " over under about almost nearly different "))) {
        if (R.join()) {
            R.cut();
            E.Word_Class = 5;
            DO(R.G(P) = R.G(P + 2));
            DO(R.G(P + 2) = 0);
        }
    }
    // Rule 174.
    if (WHEN(all(R.right("05"), !R.C_has("78"), E.Word_Class == 3, E.Headword == LCase(R.T(i)), E.Plural_Flag == 0,
                 E.Verb_Form_Code == 0)))
        return R.finish("03");
    // Rule 175.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "be "), E.Previous_Plural_Flag > 0)))
        DO(R.S(P) = Replace(R.S(P), "be ", "are "));
    // Rule 176: "up front" leaves the output.
    if (WHEN(R.S(P) == "up front")) {
        if (R.back(2)) return R.finish();
    }
    // Rule 177.
    if (WHEN(all(R.S(P) == "belief", P == 1, R.T(i) == "Uskon"))) {
        DO(R.S(P) = "believe");
        E.Word_Class = 3;
        pending = "i";
        DO(R.G(P) = 0);
    }
    // Rule 178.
    if (WHEN(all(R.S(P) == "tit", not_lower_first(R.T(i))))) DO(R.S(P) = "tiainen");
    // Rule 179.
    if (WHEN(all(R.S(P) == "indicate", R.T(i + 4) == "mielt\xE4\xE4n"))) {
        DO(R.S(P) = "demonstrate");
        DO(R.T(i + 4).clear());
    }
    // Rule 180.
    if (E.Word_Class != 3 && WHEN(R.S(P - 2) == "must not")) DO(R.S(P - 2) = "does not get");
    // Rule 181.
    if (all(!R.C_has("78"), E.Word_Class == 3, in_list(Right(E.Current_Source_Token, 3), " vat v\xE4t "),
            E.Verb_Form_Code == 0, pending.empty()))
        return R.finish("03");
    // Rule 182.
    if (WHEN(all(E.Word_Class < 3, pending == "in", in_list(Right(R.T(i), 3), " lla ll\xE4 "), R.T(i + 2) == "has been")))
        pending.clear();
    // Rule 183.
    if (WHEN(all(P == 1, E.Word_Class < 3, R.G(P) > 0))) {
        Finish_Word_Case(E);
        R.C = "01";
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 184.
    if (all(E.Word_Class != 3, in_list(LCase(E.Current_Source_Token), E.Finnish_Postpositions))) E.Word_Class = 81;
    // Rule 185.
    if (all(E.Word_Class == 9, pending == "with")) {
        DO(R.S(P) = "with " + R.S(P));
        pending.clear();
    }
    // Rule 186: an emptied next source word is passed over.
    if (WHEN(all(i + 4 <= E.Source_Count, Trim(R.T(i + 2)).empty()))) i += 2;
    // Rule 187.
    if (WHEN(all(P == 1, E.Word_Class == 5, pending.empty(), R.G(P) == 0))) {
        R.C = "05";
        return R.finish();
    }
    // Rule 188.
    if (LCase(E.Current_Source_Token) == "h\xE4nen") E.Possessor_Pronoun = "his";
    // Rule 189.
    if (all(pending == "from", in_list(Right(E.Headword, 2), " as \xE4s "))) pending.clear();
    // Rule 190.
    if (WHEN(all(R.right("01"), R.S(P) == "get", !R.C_has("78")))) {
        R.Insert_Text = WHEN(E.Previous_Plural_Flag > 0) ? "are" : "is";
        DO(R.S(P) = R.Insert_Text + " getting");
        return R.finish("88");
    }
    // Rule 191.
    if (all(E.Word_Class == 3, E.Ing_Form_Flag == 1, pending.empty())) {
        Make_Ing_Form(E);
        return R.finish("03");
    }
    // Rule 192.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, R.G(P) > 0))) DO(R.set_C(P - 2, "88"));
    // Rule 193: a genitive, a participle in " by", and the word.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(all(R.M4(P - 4) == "g1pp", ends_with(R.S(P - 2), " by")))) {
        if (R.restructured()) return R.finish();
    }
    // Rules 194 and 195.
    if (all(!R.C_has("78"), E.Plural_Flag == 0, E.Verb_Form_Code == 0, pending.empty())) {
        if (WHEN(all(R.right("88"), E.Word_Class == 3, E.Headword == R.T(i)))) {
            DO(R.S(P) = "to " + R.S(P));
            return R.finish("03");
        }
        if (WHEN(all(!R.right("88"), E.Word_Class == 3, E.Headword == R.T(i)))) E.Plural_Flag = 1;
    }
    // Rule 196.
    if (all(E.Word_Class == 3, E.Plural_Flag == 1, E.Verb_Form_Code == 2)) E.Plural_Flag = 0;
    // Rule 197: the progressive present.
    if (all(P > 2, E.Previous_Word_Class != 3, E.Previous_Word_Class != 5, E.Word_Class == 3, E.Plural_Flag == 1,
            pending.empty())) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        R.Insert_Text = WHEN(E.Previous_Plural_Flag > 0) ? "are" : "is";
        DO(R.S(P) = R.Insert_Text + " " + R.S(P));
        return R.finish("88");
    }
    // Rule 198: the auxiliary four places back before a perfect participle.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        if (WHEN(ends_with(R.S(P - 4), " be"))) DO(R.S(P - 4) = Replace(R.S(P - 4), " be", " have"));
        if (WHEN(ends_with(R.S(P - 4), " am"))) DO(R.S(P - 4) = Replace(R.S(P - 4), " am", " have"));
        if (WHEN(ends_with(R.S(P - 4), " are"))) DO(R.S(P - 4) = Replace(R.S(P - 4), " are", " have"));
        if (WHEN(ends_with(R.S(P - 4), " is"))) DO(R.S(P - 4) = Replace(R.S(P - 4), " is", " has"));
    }
    // Rule 199.
    if (WHEN(all(E.Word_Class == 5, pending.empty(), R.G(P) == 0))) return R.finish("05");
    // Rule 200: a second noun that shares the first one's preposition.
    if (all(R.right("0188"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(R.S(P - 2) == "and", Left(R.S(P - 4), Len(pending) + 1) == pending + " "))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 4) + " and " + R.S(P));
        if (R.move_to(4, merged)) {
            R.cut();
            return R.finish();
        }
    }
    // Rule 201.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code > 1, pending.empty())) {
        if (WHEN(begins_with(R.S(P - 2), "is "))) DO(R.S(P - 2) = Replace(R.S(P - 2), "is ", "has "));
        if (WHEN(begins_with(R.S(P - 2), "are "))) DO(R.S(P - 2) = Replace(R.S(P - 2), "are ", "have "));
    }
    // Rule 202.
    if (WHEN(all(P > 2, R.G(P) > 0)) && WHEN(all(R.S(P - 2) == "exactly", R.T(i - 2) == "tarkasti"))) {
        DO(R.S(P - 2) = "checked");
        DO(R.set_C(P - 2, "03"));
        DO(R.set_M(P - 2, "pt"));
    }
    // Rule 203.
    if (all(P == 1, E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0)) {
        R.C = "03";
        return R.finish();
    }
    // Rule 204.
    if (WHEN(ends_with(R.S(P), " by"))) {
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 205.
    if (WHEN(all(R.right("7801"), R.S(P) == "get"))) {
        DO(R.S(P) = "must not");
        DO(R.set_C(P - 4, "88"));
        DO(R.S(P - 4).clear());
        return R.finish("88");
    }
    // Rules 206 to 208: an adverb in -sti.
    if (WHEN(all(R.right("03"), E.Previous_Verb_Form_Code > 1, E.Previous_Pending_Word.empty(), ly_adverb(R))))
        return R.finish("88");
    if (WHEN(all(R.right("01"), ly_adverb(R)))) return R.finish("88");
    if (WHEN(all(R.right("03"), E.Previous_Verb_Form_Code < 2, E.Previous_Pending_Word.empty(), ly_adverb(R)))) {
        if (WHEN(begins_with(R.S(P - 2), "to "))) DO(R.S(P - 2) = Replace(R.S(P - 2), "to ", ""));
        Text merged;
        DO(merged = R.S(P) + " " + R.S(P - 2));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 209.
    if (all(P == 1, E.Word_Class < 3, pending.empty())) {
        if (WHEN(R.G(P) > 0)) DO(R.set_M(1, "g1"));
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 210.
    if (WHEN(all(P > 2, E.Word_Class < 3, pending.empty(), R.G(P) > 0)) &&
        WHEN(all(begins_with(R.S(P - 2), "is "), ends_with(R.S(P - 2), "ing")))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "the " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rules 211 and 212: a capitalised word after a word with a pending word.
    if (WHEN(all(not_lower_first(E.Current_Source_Token), !E.Previous_Pending_Word.empty(), R.right("01"),
                 E.Word_Class < 3, R.G(P) == 0, pending.empty(), R.T(i + 1) == " ")) &&
        WHEN(not_lower_first(R.T(i + 2))))
        Join_Name_Phrase(E);
    if (WHEN(all(not_lower_first(E.Current_Source_Token), !E.Previous_Pending_Word.empty(), R.right("01"),
                 E.Word_Class < 3, R.G(P) == 0, pending.empty()))) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rules 213 and 214.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0, pending.empty())) &&
        WHEN(any(R.G(P - 2) > 0, contains(R.S(P - 2), "to have ")))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 215: a partitive after a genitive, with its preposition and "the".
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
                 contains("a\xE4", Right(R.T(i), 1)))) &&
        WHEN(Right(R.T(i - 2), 1) == "n")) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 2) + " " + pending + " the " + R.S(P));
        if (R.move_to(2, merged)) return R.finish();
    }
    // Rule 216.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0)) &&
        WHEN(all(R.G(P - 2) > 0, R.T(i - 2) == UCase(R.T(i - 2))))) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 217.
    if (all(R.right("88"), E.Word_Class < 3, pending.empty())) {
        Finish_Word_Case(E);
        R.code("01");
        if (WHEN(R.G(P) > 0)) DO(R.set_M(P, "g1"));
        return R.finish();
    }
    // Rule 218.
    if (R.right("01") && WHEN(R.M(P - 2) == "Nu")) DO(R.set_M(P - 2, "  "));
    // Rule 219.
    if (WHEN(in_list(R.S(P), E.Number_Words))) E.Word_Class = 5;
    // Rule 220.
    if (WHEN(all(LCase(R.S(P)) == "impact on", LCase(R.T(i)) == "vaikuttaa", R.T(i + 1) != " "))) {
        DO(R.S(P) = "seem");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 221.
    if (all(R.right("05"), E.Plural_Flag == 0) && WHEN(R.M(P - 2) == "Nu")) E.Plural_Flag = 1;
    // Rules 222 and 223: a numeral and its noun move in front of the noun
    // with the placed preposition.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(any(R.M4(P - 4) == "prNu", R.M4(P - 4) == "pr  "))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 2) + R.S(P - 1) + R.S(P) + " " + R.S(P - 4));
        if (R.move_to(4, merged)) {
            R.cut();
            DO(Mid_Set(E.Word_Marks, P, 4, "    "));
            return R.finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
