// Rule stage 8, rules 258 to 303: verb forms after auxiliaries and modal
// verbs, joins of the current word into earlier slots, word-sense fixes keyed
// on the Finnish source word or the English words around it, and code and
// mark corrections on the previous word.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
constexpr const char* Modals = " can could would should must ";
}

Flow Modals_Verb_Forms_Word_Senses(Stage_8& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;

    // Rule 258.
    if (P > 2 && WHEN(R.M(P - 2) == "p ")) DO(R.set_M(P - 2, "pr"));
    // Rules 259 and 260.
    if (all(P > 2, any(E.Word_Class < 3, E.Word_Class == 5), !pending.empty()) && WHEN(contains(R.S(P - 2), ":")))
        DO(R.set_C(P - 2, "88"));
    // Rule 261.
    if (all(!R.C_has("78"), E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty())) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pt"));
        return R.finish();
    }
    // Rule 262.
    if (WHEN(all(R.right("03"), E.Word_Class == 3, pending.empty(), E.Headword == R.T(i), E.Verb_Form_Code == 0,
                 E.Plural_Flag == 0))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 263.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0)) &&
        WHEN(R.S(P - 2) == "could have"))
        E.Verb_Form_Code = 2;
    // Rule 264: a noun before " -" joins the previous slot.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) == " -"))) {
        Finish_Word_Case(E);
        if (WHEN(R.G(P - 2) > 0)) DO(R.S(P - 2) = R.S(P - 2) + "'s");
        if (R.join()) return R.finish();
    }
    // Rule 265.
    if (WHEN(all(R.right("01"), R.S(P) == "time", R.T(i) == "kertaa")) && WHEN(not_lower_first(R.S(P - 2)))) {
        DO(R.S(P) = "recall");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 266.
    if (WHEN(all(R.right("01"), R.S(P) == "company", R.T(i) == "seuraa"))) {
        DO(R.S(P) = "follow");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 267.
    if (WHEN(all(Val(R.S(P)) > 0, R.right("05"), pending.empty(), E.Previous_Pending_Word == "from")))
        return R.finish("05");
    // Rule 268.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        DO(R.set_M(P, "g1"));
        return R.finish("01");
    }
    // Rule 269.
    if (WHEN(all(P > 2, begins_with(R.S(P), "to be "))) && WHEN(R.S(P - 2) == "is waited"))
        DO(R.S(P - 2) = "is expected");
    // Rule 270: a participle after -tta/-tt\xE4 is a modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, in_list(Right(E.Current_Source_Token, 3), " tta tt\xE4 "))) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 271.
    if (WHEN(all(P > 2, E.Previous_Word_Class < 3, E.Word_Class == 3, E.Previous_Pending_Word.empty(),
                 begins_with(R.S(P), "be ")))) {
        R.Insert_Text = WHEN(E.Previous_Plural_Flag == 0) ? "is " : "are ";
        DO(R.S(P) = Replace(R.S(P), "be ", R.Insert_Text));
    }
    // Rule 272: a possessive pronoun at the head of the slot becomes the
    // pending word.
    long first_blank = 0;
    DO(first_blank = InStr(R.S(P), " "));
    if (all(first_blank > 0, R.right("05"), E.Word_Class == 9) &&
        WHEN(in_list(Left(R.S(P), first_blank - 1), " my your our their his her its "))) {
        DO(pending = Left(R.S(P), first_blank - 1));
        DO(R.S(P) = Right(R.S(P), Len(R.S(P)) - first_blank));
        E.Word_Class = 1;
    }
    // Rule 273.
    if (all(R.right("01"), E.Word_Class < 3, !E.Previous_Pending_Word.empty(), !pending.empty()) &&
        WHEN(in_list(Right(R.T(i), 3), " ssa ss\xE4 ")) && WHEN(in_list(Right(R.T(i - 2), 3), " lla ll\xE4 ")))
        DO(R.set_C(P - 2, "88"));
    // Rule 274.
    if (WHEN(all(R.S(P) == "sell", R.T(i + 4) == "loppuun"))) {
        DO(R.T(i + 4) = " ");
        DO(R.S(P) = "sell out");
        // "loppuun" the last word: the sentence ends before it, its closing
        // punctuation moved onto the separator before it.
        if (i + 5 >= E.Source_Count) {
            DO(R.T(E.Source_Count - 2) = R.T(E.Source_Count));
            E.Source_Count -= 2;
        }
    }
    // Rule 275.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 3, !contains(R.S(P), " "), pending.empty(),
                 R.G(P) == 0)) &&
        WHEN(R.M(P - 2) == "pr")) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        E.Rule_Fired_Flag = 1;
        return R.finish();
    }
    // Rule 276: two genitives joined by "and" or "or".
    if (WHEN(all(R.right("0188"), E.Word_Class < 3, R.G(P) > 0)) &&
        WHEN(all(in_list(R.S(P - 2), " and or "), R.M(P - 4) == "g1"))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(4, merged)) {
            R.cut();
            return R.finish();
        }
    }
    // Rule 277: an adjective and its noun that share one pending preposition.
    if (all(R.right("05"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty())) {
        const long prefix = Len(pending) + 1;
        if (Left(E.Previous_Pending_Word, prefix) == pending + " ") {
            Finish_Word_Case(E);
            if (R.join()) {
                DO(R.set_C(P, "01"));
                return R.finish();
            }
        }
    }
    // Rule 278.
    if (WHEN(all(ends_with(R.T(i), "-luvun"), R.T(i + 2) == "lopulta"))) {
        DO(R.S(P) = Replace(R.S(P), "-figure", "s"));
        DO(R.S(P) = "at the end of the " + R.S(P));
        i += 2;
    }
    // Rule 279.
    if (WHEN(all(LCase(R.S(P)) == "finnish person", R.T(i + 1) == " ", not_lower_first(R.T(i + 2))))) {
        DO(R.S(P) = "finnish");
        E.Word_Class = 5;
        if (WHEN(Right(R.T(i), 3) == "sen")) {
            DO(R.G(P) = 1);
            R.code("05");
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
    }
    // Rule 280.
    if (WHEN(all(P > 2, R.T(i) == "henke\xE4")) && WHEN(Val(R.T(i - 2)) > 0)) {
        DO(R.S(P) = "lives");
        E.Word_Class = 2;
    }
    // Rule 281: a verb after a modal or "can be"/"could be".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        if (WHEN(contains("*is accompanying*", "*" + R.S(P - 2) + "*"))) {
            DO(R.S(P - 2) = "could");
            return R.finish("03");
        }
        if (WHEN(in_list(R.S(P - 2), Modals))) return R.finish("03");
        if (WHEN(R.S(P - 2) == "can be")) E.Verb_Form_Code = 2;
        if (WHEN(R.S(P - 2) == "could be")) E.Verb_Form_Code = 2;
    }
    // Rule 282.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(in_list(R.S(P - 4), Modals)))
        return R.finish("03");
    // Rule 283.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        if (WHEN(begins_with(R.S(P - 4), "is "))) DO(R.S(P - 4) = Replace(R.S(P - 4), "is ", "has "));
        if (WHEN(R.S(P - 4) == "has not been")) {
            DO(R.S(P - 4) = R.S(P - 2));
            DO(R.S(P - 2) = "has not been");
        }
    }
    // Rule 284.
    if (WHEN(all(R.right("05"), E.Word_Class == 5, R.G(P) > 0)) && WHEN(Right(R.T(i - 2), 3) == "sti")) {
        DO(R.G(P - 2) = 1);
        DO(R.set_M(P - 2, "g1"));
    }
    // Rule 285.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) &&
        WHEN(all(begins_with(R.S(P - 2), "is "), ends_with(R.S(P - 2), "ing")))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 286.
    if (all(R.right("0305"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(R.M4(P - 4) == "ptNu", Right(R.T(i - 2), 1) == "n")))
        DO(R.set_C(P - 2, "88"));
    // Rule 287.
    if (WHEN(all(R.right("05"), in_list(R.S(P), E.Number_Words))) && WHEN(R.S(P - 2) == "fair"))
        DO(R.S(P - 2) = "in excess of");
    // Rule 288: a noun, "and", a modifier and a noun in one slot.
    if (WHEN(all(R.right("018805"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) &&
        WHEN(all(R.S(P - 4) == "and", Mid(E.Word_Marks, P - 6, 6) == "      "))) {
        Text merged;
        DO(merged = R.S(P - 6) + " and " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(6, merged)) shared::cut_codes(E, 3);
    }
    // Rule 289.
    if (WHEN(all(ends_with(R.S(P), " left"), Right(R.T(i), 5) == "j\xE4tti"))) {
        DO(R.S(P) = Replace(R.S(P), " left", " giant"));
        E.Word_Class = 1;
    }
    // Rule 290.
    if (WHEN(all(R.S(P) == "eat", E.Current_Source_Token == "sy\xF6"))) {
        DO(R.S(P) = "is eating");
        return R.finish("88");
    }
    // Rule 291.
    if (WHEN(all(R.S(P) == "be", E.Current_Source_Token == "olivat"))) {
        DO(R.S(P) = "were");
        E.Word_Class = 95;
    }
    // Rule 292.
    if (WHEN(begins_with(R.S(P), "For Instance-"))) DO(R.S(P) = Replace(R.S(P), "For Instance-", "World Championship "));
    // Rule 293.
    if (WHEN(all(R.right("05"), not_lower_first(R.T(i)), Val(R.T(i)) == 0)) && WHEN(Right(R.T(i - 2), 5) == "sesti"))
        DO(R.set_C(P - 2, "88"));
    // Rule 294.
    if (P == 1) DO(R.S(P) = LCase(R.S(P)));
    // Rule 295.
    if (WHEN(all(begins_with(R.S(P), "to be "), Right(R.T(i), 1) == "n"))) return R.finish("88");
    // Rule 296.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Headword == R.T(i))) && WHEN(R.S(P - 2) == "can be")) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 297.
    if (WHEN(all(R.S(P) == "calculated", R.T(i + 1) != " "))) DO(R.S(P) = "dropped");
    // Rule 298.
    if (WHEN(all(P > 4, in_list(R.S(P), E.Month_And_Day_Names)))) {
        if (WHEN(R.S(P - 2) == "straw")) DO(R.S(P - 2) = "July");
        if (WHEN(R.S(P - 4) == "straw")) DO(R.S(P - 4) = "July");
    }
    // Rule 299.
    if (all(R.right("03"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0)) {
        if (WHEN(R.S(P - 2) == "can")) return R.finish("03");
        if (WHEN(R.S(P - 2) == "to can")) {
            DO(R.S(P - 2) = "can");
            return R.finish("03");
        }
    }
    // Rule 300.
    if (all(R.right("88"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Previous_Word_Class < 3))
        DO(R.set_C(P - 2, "01"));
    // Rule 301.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), not_lower_first(R.T(i)))) &&
        WHEN(all(R.M(P - 2) == "g1", not_upper_first(R.S(P - 2)))))
        DO(R.set_C(P - 2, "88"));
    // Rule 302.
    if (WHEN(all(R.right("01"), R.S(P) == "separate")) && WHEN(R.G(P - 2) > 0)) {
        DO(R.S(P) = "separation");
        E.Word_Class = 1;
    }
    // Rule 303: a comparative in -mmin after "current".
    if (WHEN(all(R.right("05"), E.Word_Class == 5, Right(R.T(i), 4) == "mmin")) && WHEN(R.S(P - 2) == "current")) {
        Text merged;
        DO(merged = R.S(P) + " than " + R.S(P - 2));
        if (R.move_to(2, merged)) return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
