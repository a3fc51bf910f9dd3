// Rule stage 8, rules 304 to 343, its last block: the previous word re-coded,
// genitives joined to plural nouns, verbs settled (agreement, the perfect,
// the pluperfect with "had"), negation built on the first auxiliary of the
// sentence, pending prepositions placed, numbers joined, pronouns fitted to
// the possessor, and word senses fixed from the source word.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_08/stage_08.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_8 {

using shared::contains;

Flow Last_Rules(Stage_8& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 304.
    if (all(R.right("01"), E.Word_Class < 3, pending.empty()) && WHEN(all(R.M(P - 2) == "pr", R.T(i - 1) != " ")))
        DO(R.set_C(P - 2, "88"));
    // Rule 305.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, R.S(P) == "function")) && WHEN(R.G(P - 2) > 0)) E.Word_Class = 1;
    // Rule 306: a genitive and a plural noun in one slot.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) == 0, E.Plural_Flag == 1, E.Previous_Plural_Flag == 0,
                 pending.empty())) &&
        WHEN(R.G(P - 2) > 0)) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 2) + "'s " + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "88"));
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 307.
    if (WHEN(all(E.Held_Verb.empty(), R.right("29"), E.Word_Class == 3, R.T(i) == E.Headword, E.Plural_Flag == 0)) &&
        WHEN(in_list(R.S(P - 2), " he she it "))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 308.
    if (WHEN(all(P > 2, E.Word_Class == 3, R.T(i) == E.Headword)) && WHEN(R.S(P - 2) == "could be")) E.Verb_Form_Code = 2;
    // Rule 309.
    if (WHEN(all(R.S(P) == "rapids", Right(R.T(i + 2), 1) == "n"))) {
        DO(R.S(P) = "affect");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 310.
    if (WHEN(all(P > 2, E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.S(P - 2) == "rapids")) {
        DO(R.S(P - 2) = "affected");
        DO(R.set_C(P - 2, "03"));
    }
    // Rule 311.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0, !E.Previous_Pending_Word.empty())))
        DO(R.set_C(P - 2, "88"));
    // Rule 312.
    if (R.right("03")) {
        if (WHEN(begins_with(R.S(P - 2), "was "))) DO(R.set_M(P, "pp"));
        if (WHEN(begins_with(R.S(P - 2), "were "))) DO(R.set_M(P, "pp"));
    }
    // Rule 313: "to" before a base-form verb after a noun in the partitive.
    if (WHEN(all(P > 2, E.Previous_Word_Class < 3, E.Word_Class == 3, R.T(i) == E.Headword, E.Verb_Form_Code == 0,
                 E.Plural_Flag == 0, pending.empty())) &&
        WHEN(any(!E.Previous_Pending_Word.empty(), R.T(i - 2) == E.Previous_Headword + "a",
                 R.T(i - 2) == E.Previous_Headword + "\xE4", R.T(i - 2) == E.Previous_Headword + "ta",
                 R.T(i - 2) == E.Previous_Headword + "t\xE4"))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 314.
    if (all(P > 2, !pending.empty())) {
        if (WHEN(pending == LCase(R.S(P - 2)))) pending.clear();
        if (WHEN(all(R.S(P - 2) == "that", R.T(i - 2) == "tuo"))) DO(R.S(P - 2) = "brings");
    }
    // Rule 315: a pending preposition before a noun after a word coded "88".
    if (all(R.right("88"), E.Word_Class < 3, !pending.empty())) {
        R.Insert_Text = in_list(pending, E.Preposition_Columns) ? " the " : " ";
        if (WHEN(InStr("0123456789", shared::first_char(R.T(i))) == 0 || R.T(i).empty())) R.Insert_Text = " ";
        Finish_Word_Case(E);
        DO(R.S(P) = pending + R.Insert_Text + R.S(P));
        DO(R.set_M(P, "pr"));
        return R.finish("01");
    }
    // Rule 316: an untranslated capitalised word before another.
    if (WHEN(all(E.Word_Class < 3, pending.empty(), LCase(R.S(P)) == LCase(R.T(i)), not_lower_first(R.T(i)))) &&
        WHEN(not_lower_first(R.T(i + 2))))
        Join_Name_Phrase(E);
    // Rule 317: the pluperfect, "had" and the verb in the auxiliary's slot.
    if (WHEN(all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), R.G(P) == 0,
                 Right(R.T(i), 3) != "iin")) &&
        WHEN(in_list(R.S(P - 2), " was were "))) {
        Make_English_Verb_Form(E);
        Text merged;
        DO(merged = "had " + R.S(P));
        if (R.move_to(2, merged)) {
            DO(R.set_C(P, "03"));
            DO(R.set_M(P, "pp"));
            return R.finish();
        }
    }
    // Rules 318 and 319: the first auxiliary of the sentence (code "95").
    const long auxiliary = find_code(R.C, "95");
    if (WHEN(all(auxiliary > 0, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), R.G(P) == 0,
                 Right(R.T(i), 3) != "iin")) &&
        WHEN(in_list(R.S(auxiliary), " was were "))) {
        DO(R.S(auxiliary) = "had");
        DO(R.set_C(auxiliary, "88"));
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    if (WHEN(all(auxiliary > 0, E.Word_Class == 3, E.Verb_Form_Code > 1, pending.empty(), R.G(P) == 0))) {
        if (WHEN(R.S(auxiliary) == "is")) DO(R.S(auxiliary) = "has");
        if (WHEN(R.S(auxiliary) == "are")) DO(R.S(auxiliary) = "have");
        if (WHEN(any(R.S(auxiliary) == "was", R.S(auxiliary) == "were"))) DO(R.S(auxiliary) = "had");
    }
    // Rule 320.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1) && WHEN(R.S(P - 4) == "has not")) {
        DO(R.S(P - 4).clear());
        pending = "has not";
    }
    // Rules 321 to 325: negation built on that auxiliary.
    R.Found_Position = auxiliary;
    const long at = R.Found_Position;
    auto clear_auxiliary = [&] {
        DO(R.S(at).clear());
        DO(R.set_C(at, "88"));
    };
    if (WHEN(all(at > 0, R.S(P) == "be"))) {
        clear_auxiliary();
        DO(R.S(P) = "has not");
    }
    if (all(at > 0, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        clear_auxiliary();
        pending = "has not";
    }
    if (all(at > 0, E.Word_Class == 3, E.Verb_Form_Code == 0, pending == "would")) {
        clear_auxiliary();
        DO(R.S(P) = "would not " + R.S(P));
        return R.finish("03");
    }
    if (WHEN(all(at > 0, R.S(P) == "can"))) {
        clear_auxiliary();
        DO(R.S(P) = "cannot ");
        return R.finish("88");
    }
    if (all(at > 0, E.Word_Class == 3)) {
        if (all(E.Verb_Form_Code == 0, R.right("7801"))) {
            bool written = false;
            DO(R.S(P - 4) = "does not " + R.S(P); written = true);
            if (written && R.back(2)) return R.finish();
        } else if (E.Verb_Form_Code == 0) {
            DO(R.S(at) = "does not");
        }
        if (E.Verb_Form_Code == 1) {
            DO(R.S(at) = "did not");
            E.Verb_Form_Code = 0;
        }
        if (E.Verb_Form_Code == 2 && WHEN(R.S(at) == "don't")) {
            DO(R.S(at) = "have not");
            DO(R.set_C(at, "88"));
        }
        if (E.Verb_Form_Code == 2 && WHEN(R.S(at) == "doesn't")) {
            DO(R.S(at) = "has not");
            DO(R.set_C(at, "88"));
        }
        if (all(E.Verb_Form_Code == 2, in_list(Right(E.Current_Source_Token, 2), " ta t\xE4 "))) {
            DO(R.S(at) = "is not");
            DO(R.set_C(at, "88"));
            Make_English_Verb_Form(E);
            R.code("03");
            DO(R.set_M(P, "pp"));
            return R.finish();
        }
    }
    // Rule 326: a number after a number.
    if (WHEN(all(R.right("05"), ends_in_digit(R.T(i)))) && WHEN(ends_in_digit(R.S(P - 2)))) {
        if (R.join()) return R.finish();
    }
    // Rule 327.
    if (WHEN(all(R.right("01"), R.S(P) == "way", R.T(i) == "tapaa", E.Previous_Pending_Word.empty())) &&
        WHEN(R.G(P - 2) == 0)) {
        DO(R.S(P) = "is meeting");
        return R.finish("03");
    }
    // Rule 328.
    if (R.right("0301")) {
        if (WHEN(!contains(R.S(P - 2), " "))) DO(R.S(P - 2) = "the " + R.S(P - 2));
        if (WHEN(all(E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, R.S(P - 4) == "is accompanying"))) {
            bool written = false;
            DO(R.S(P - 4) = "could " + R.S(P); written = true);
            if (written && R.back(2)) return R.finish();
        }
    }
    // Rule 329.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), R.G(P) == 0)) &&
        WHEN(ends_with(R.S(P - 2), "not be")))
        DO(R.S(P - 2) = Replace(R.S(P - 2), "not be", "not have"));
    // Rule 330.
    if (WHEN(all(E.Word_Class < 3, in_list(LCase(R.T(i)), E.Title_Words)))) Join_Name_Phrase(E);
    // Rules 331 to 333: third-person pronouns fitted to the possessor.
    if (WHEN(all(begins_with(R.S(P), "he "), E.Possessor_Pronoun == "her")))
        DO(R.S(P) = "her" + Right(R.S(P), Len(R.S(P)) - 2));
    if (WHEN(begins_with(R.S(P), "female"))) E.Possessor_Pronoun = "her";
    if (WHEN(all(ends_with(R.S(P), " him"), E.Possessor_Pronoun == "her"))) DO(R.S(P) = Replace(R.S(P), " him", " her"));
    // Rule 334.
    if (WHEN(R.S(P) == "for instance")) E.Word_Class = 8;
    // Rule 335.
    if (WHEN(all(begins_with(R.S(P), "she "), E.Possessor_Pronoun == "his"))) DO(R.S(P) = Replace(R.S(P), "she ", "he "));
    // Rule 336.
    if (WHEN(ends_with(R.S(P), "people"))) E.Plural_Flag = 1;
    // Rules 337 and 338: "at about" a number "aikaan" ("p\xE4iv\xE4ll\xE4").
    if (WHEN(all(in_list(R.S(P), E.Number_Words), R.T(i + 2) == "aikaan", R.T(i + 4) == "p\xE4iv\xE4ll\xE4"))) {
        DO(R.S(P) = "at about " + R.S(P) + " in the day");
        i += 4;
        return R.finish("88");
    }
    if (WHEN(all(in_list(R.S(P), E.Number_Words), R.T(i + 2) == "aikaan"))) {
        DO(R.S(P) = "at about " + R.S(P));
        i += 2;
        return R.finish("88");
    }
    // Rules 339 to 341.
    if (WHEN(all(R.S(P) == "made", R.T(i) == "teki"))) {
        DO(R.S(P) = "make");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    if (WHEN(all(R.S(P) == "cancel", R.T(i) == "Perua"))) {
        DO(R.S(P) = "Peru");
        E.Word_Class = 2;
    }
    if (WHEN(all(R.S(P) == "who", R.T(i) == "WHO"))) DO(R.S(P) = "WHO");
    // Rule 342.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 0,
            in_list(Right(E.Current_Source_Token, 2), " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ")))
        E.Plural_Flag = 1;
    // Rule 343.
    if (WHEN(all(R.right("01"), R.S(P) == "proper", R.T(i) == "kunnon")) && WHEN(R.M(P - 2) == "g1")) {
        DO(R.S(P) = "condition");
        E.Word_Class = 1;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
