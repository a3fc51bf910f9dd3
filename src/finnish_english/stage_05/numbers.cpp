// Rule stage 5, rules 79 to 140: numbers and years, per cent, -sti adverbs
// and -va/-vaa participles, genitives with 's, questions with "on", fixed
// phrases, base-form verbs after auxiliaries, and the final code of many
// words.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_05/stage_05.h"

namespace kv::stage_5 {

Flow Numbers_Participles_Verb_Codes(Stage_5& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;
    const Text& source = E.Current_Source_Token;

    // Rules 80 to 83, after the first word only (rule 79).
    if (P > 2) {
        // Rule 80.
        if (WHEN(all(Left(R.S(P), 12) == "in order to ", R.S(P - 2) == "its"))) {
            Text joined;
            DO(joined = R.S(P) + " it");
            if (R.move_to(2, joined)) DO(R.set_C(P, "88"));
            return R.finish();
        }
        // Rule 81.
        if (WHEN(all(Val(R.T(i - 2)) > 0, R.right("01")))) DO(R.set_C(P - 2, "05"));
        // Rule 82: a year after "year".
        if (WHEN(all(Val(R.S(P)) > 1000, Right(R.S(P - 2), 5) == " year", Len(R.S(P)) == 4))) {
            merge(R, " ");
            return R.finish();
        }
        // Rule 83: a question word and "on": "is".
        if (WHEN(all(in_list(LCase(R.S(P - 2)), " what where when why how "), R.T_in(i + 2) == "on"))) {
            DO(R.S(P - 2) += " is");
            DO(R.T(i + 2) = "");
            if (WHEN(Right(R.S(1), 3) == " do")) DO(R.S(1) = Replace(R.S(1), " do", ""));
            if (WHEN(Right(R.S(1), 5) == " does")) DO(R.S(1) = Replace(R.S(1), " does", ""));
        }
    }
    // Rule 84.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(all(Val(R.T(i - 2)) > 0, R.M(P - 2) == "  ")))
        DO(R.set_M(P - 2, "Nu"));
    // Rule 85: a noun after a noun phrase with the same preposition.
    if (WHEN(all(R.right("0501"), E.Word_Class < 3, !pending.empty()))) {
        const long Work_Number = Len(pending) + 1;
        if (WHEN(all(Left(R.S(P - 4), Work_Number) == pending + " ", R.G(P - 2) > 0))) {
            Finish_Word_Case(E);
            Text joined;
            DO(joined = R.S(P - 4) + " " + R.S(P - 2) + " " + R.S(P));
            if (R.move_to(4, joined)) {
                shared::cut_codes(E, 2);
                R.code("01");
            }
            return R.finish();
        }
    }
    // Rule 86.
    if (WHEN(all(!R.right("03"), E.Word_Class != 3, !pending.empty())) && WHEN(Right(R.T(i - 2), 3) == "sti"))
        DO(R.set_C(P - 2, "88"));
    // Rule 87.
    if (R.right("05") && WHEN(all(R.M(P - 2) == "Nu", source == "ilmaista"))) {
        R.S(P) = "free";
        E.Word_Class = 5;
    }
    // Rule 88: a number and "prosentin": per cent. An empty word is no number.
    if (WHEN(all(!source.empty() && ends_in_digit(source), R.T_in(i + 2) == "prosentin"))) {
        i += 2;
        DO(R.S(P) += " per cent");
        DO(R.G(P) = 1);
        E.Word_Class = 1;
    }
    // Rules 89 and 90: the clause rebuilt.
    if (WHEN(all(R.right("019503"), E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    if (WHEN(all(R.right("030188"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(Left(R.S(P - 2), 8) == "to have ")) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    // Rule 91.
    if (WHEN(all(R.right("05"), R.S(P) == "amount")) && WHEN(R.M(P - 2) == "  ")) return R.finish("01");
    // Rule 92.
    if (R.right("01") && E.Word_Class == 8) return R.finish("88");
    // Rule 93: a numeral after a word coded 88.
    if (WHEN(all(R.right("88"), E.Word_Class == 5, pending.empty(), R.G(P) == 0))) {
        if (WHEN(Val(R.S(P)) > 0 || in_list(R.S(P), E.Number_Words))) DO(R.set_M(P, "Nu"));
        return R.finish("05");
    }
    // Rule 94: a genitive joined to its noun with 's.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, R.G(P) > 0, E.Previous_Plural_Flag == 0)) &&
        WHEN(all(R.M(P - 2) == "g1", E.Previous_Headword + "n" == LCase(R.T(i - 2))))) {
        if (merge(R, "'s ")) DO(R.set_C(P, "05"));
        return R.finish();
    }
    // Rules 95 and 96.
    if (WHEN(all(R.right("03"), E.Word_Class == 5, ends_with(R.T(i), "sti")))) return R.finish("05");
    if (WHEN(R.S(P) == "about")) return R.finish("88");
    // Rules 98 to 112, after the first word only (rule 97).
    if (P > 2) {
        // Rule 98.
        if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), R.S(P - 2) == "held"))) {
            DO(R.S(P - 2) = "should have");
            E.Verb_Form_Code = 2;
            Make_English_Verb_Form(E);
            return R.finish("03");
        }
        // Rule 99.
        if (WHEN(all(R.S(P) == "attempts", R.T(i) == "yrityksi\xE4", R.M(P - 2) == "g1"))) {
            R.S(P) = "company";
            E.Word_Class = 1;
            E.Plural_Flag = 1;
        }
        // Rule 100.
        if (WHEN(all(in_list(R.S(P - 2), E.Number_Words), R.M(P - 2) == "  "))) DO(R.set_M(P - 2, "Nu"));
        // Rule 101: a genitive in -ksen before its noun.
        if (WHEN(all(R.right("01"), Right(R.T(i - 2), 4) == "ksen", E.Word_Class == 1, E.Headword + "n" == source))) {
            DO(R.S(P) += "'s");
            R.code("01");
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
        // Rule 102: a number word after "about".
        if (WHEN(all(in_list(R.S(P), E.Number_Words), R.S(P - 2) == "about"))) {
            if (merge(R, " ")) {
                DO(R.set_C(P, "05"));
                DO(R.set_M(P, "Nu"));
            }
            return R.finish();
        }
        // Rule 103.
        if (WHEN(all(E.Word_Class == 3, E.Headword == source, LCase(R.S(P - 2)) == "from others")))
            DO(R.S(P - 2) = "remember");
        // Rule 104: a base-form verb after "was" or "were".
        if (WHEN(all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), E.Headword == source)) &&
            WHEN(in_list(R.S(P - 2), " was were "))) {
            DO(R.S(P) = "to " + R.S(P));
            return R.finish("03");
        }
        // Rule 105: "being" before the noun gives way to it; the current
        // word stands in that slot from here on.
        if (WHEN(all(E.Word_Class < 3, in_list(R.T(i - 2), " oleva olevan olevia "), R.S(P - 2) == "being"))) {
            Text word = R.S(P);
            if (R.move_to(2, word)) R.cut();
        }
        // Rules 106 to 112 read the slot before; after rule 105 the word may
        // be the sentence's first.
        // Rule 106.
        if (WHEN(all(R.M(P - 2) != "g1", R.G(P - 2) > 0))) DO(R.G(P - 2) = 0);
        // Rule 107.
        if (WHEN(all(E.Word_Class < 3, Left(R.T(i - 2), 3) != "ihm", Len(R.S(P)) > 10,
                     Right(R.S(P - 2), 7) == " people")))
            DO(R.S(P - 2) = Replace(R.S(P - 2), " people", ""));
        // Rule 108.
        if (WHEN(all(E.Word_Class < 3, R.S(P - 2) == "do", E.Plural_Flag == 0))) DO(R.S(P - 2) = "does");
        // Rule 109.
        if (WHEN(all(R.S(P) == "then", R.T(i) == "sitten", E.Previous_Word_Class < 3, previous_pending == "to")))
            R.S(P) = "since";
        // Rule 110.
        if (WHEN(all(R.S(P) == "tell", R.T(i) == "kertovat"))) return R.finish("03");
        // Rule 111.
        if (WHEN(all(R.S(P) == "refering", R.T(i) == "vedoten", E.Previous_Word_Class < 3, previous_pending == "to")))
            E.Word_Class = 1;
        // Rule 112.
        if (WHEN(all(Left(R.S(P), 11) == "to be more ", R.S(P - 2) == "former"))) {
            DO(R.S(P) = Replace(R.S(P), "to be more ", "to be even more "));
            DO(R.S(P - 2) = "");
            DO(R.set_C(P - 2, "88"));
        }
    }
    // Rule 113: a verb not in its base form.
    if (WHEN(all(no_negation(R), E.Word_Class == 3, E.Ing_Form_Flag == 0, E.Verb_Form_Code == 0, pending.empty(),
                 E.Headword != source)))
        return R.finish("03");
    // Rule 114.
    if (WHEN(all(R.right("05"), R.S(P) == "mental", R.T(i) == "hengen"))) {
        R.S(P) = "person";
        E.Word_Class = 1;
    }
    // Rule 115.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending == "from", previous_pending == "of"))) pending = "of";
    // Rule 116: a noun after a genitive with the same preposition.
    if (WHEN(all(R.right("0101"), E.Word_Class < 3, !pending.empty()))) {
        const long Work_Number = Len(pending) + 1;
        if (WHEN(all(R.M4(P - 4) == "prg1", Left(R.S(P - 4), Work_Number) == pending + " "))) {
            Finish_Word_Case(E);
            if (merge(R, " ")) DO(R.set_C(P, "88"));
            return R.finish();
        }
    }
    // Rule 117.
    if (WHEN(all(R.right("0305"), E.Word_Class < 3, pending.empty(), E.Headword == source)) &&
        WHEN(Right(R.T(i - 2), 3) != "sti"))
        DO(R.S(P - 2) = "the " + R.S(P - 2));
    // Rule 118.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending == "is", E.Previous_Plural_Flag == 0))) {
        Make_English_Verb_Form(E);
        DO(R.S(P) = "is " + R.S(P));
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 119: a word in parentheses.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(R.S(P - 1) == " (", R.T(i + 1) == ") "))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P - 2) + " (" + R.S(P) + ") ");
        R.set_separator(i + 1, " ");
        R.move_to(2, joined);
        return R.finish();
    }
    // Rules 120 and 121.
    if (WHEN(all(R.right("01"), R.S(P) == "in other words")) && WHEN(R.M(P - 2) == "g1")) return R.finish("88");
    if (WHEN(all(R.S(P) == "in other words", P > 2)) && WHEN(R.S(P - 1) != " ")) return R.finish("88");
    // Rule 122: a numeral after a number.
    if (WHEN(all(R.right("05"), E.Word_Class == 5, pending.empty(), R.G(P) == 0)) && WHEN(R.M(P - 2) == "Nu")) {
        merge(R, " ");
        return R.finish();
    }
    // Rule 123.
    if (WHEN(all(R.right("01"), E.Word_Class == 5, in_list(Right(source, 2), " va v\xE4 "))) && WHEN(R.M(P - 2) == "g1"))
        return R.finish("05");
    // Rule 124.
    if (WHEN(all(R.right("0301"), Left(R.S(P), 6) == "to be ")) &&
        WHEN(all(R.M(P - 2) == "g1", capitalised(R.S(P - 2)))))
        DO(R.set_C(P - 2, "88"));
    // Rule 125.
    if (WHEN(all(in_list(Right(source, 3), " vaa v\xE4\xE4 "), E.Word_Class == 5))) return R.finish("05");
    // Rule 126.
    if (WHEN(all(no_negation(R), E.Word_Class == 3, Right(R.S(P), 3) == " by", E.Verb_Form_Code == 0, pending.empty()))) {
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 127.
    if (WHEN(R.S(P) == "man")) E.Possessor_Pronoun = "his";
    // Rule 128: a preposition written with a capital in the slot.
    R.Found_Position = 0;
    DO(R.Found_Position = InStr(R.S(P), " "));
    if (WHEN(all(E.Word_Class == 9, R.Found_Position > 0)) &&
        WHEN(shared::contains(E.Preposition_Columns, " " + LCase(Left(R.S(P), R.Found_Position)))))
        DO(R.S(P) = LCase(Left(R.S(P), 1)) + Mid(R.S(P), 2));
    // Rules 129 and 130.
    if (WHEN(R.S(P) == "and")) return R.finish("88");
    if (WHEN(R.S(P) == "left unpaid")) return R.finish("88");
    // Rule 131.
    if (WHEN(in_list(R.S(P), " is are am was were "))) E.Word_Class = 95;
    // Rule 132: "is not" before punctuation after a noun: "there is no".
    if (WHEN(all(R.right("01"), R.S(P) == "is not", R.T(i + 1) != " ")) && WHEN(R.M(P - 2) == "  ")) {
        Text joined;
        DO(joined = "there is no " + R.S(P - 2));
        if (R.move_to(2, joined)) DO(R.set_C(P, "88"));
        return R.finish();
    }
    // Rule 133.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, E.Plural_Flag == 0)) && WHEN(R.M(P - 2) == "Nu")) E.Plural_Flag = 1;
    // Rule 134: "sitten alun" after a word: "since the start of".
    if (WHEN(all(R.S(P) == "then", R.T(i) == "sitten", R.T_in(i + 4) == "alun"))) {
        R.S(P) = "since the start of";
        DO(R.T(i + 4) = "");
        E.Word_Class = 8;
    }
    // Rule 135: a base-form verb after punctuation.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), no_negation(R),
                 R.T(i) == E.Headword)) &&
        WHEN(R.S(P - 1) != " "))
        return R.finish("03");
    // Rule 136: an article after "be".
    if (WHEN(all(P > 2, E.Word_Class < 3, R.T(i) == E.Headword)) && WHEN(Right(R.S(P - 2), 3) == " be")) {
        R.Chosen_Article.clear();
        DO(Article_For_Slot(E, P, R.Chosen_Article));
        DO(R.S(P) = R.Chosen_Article + " " + R.S(P));
        return R.finish("01");
    }
    // Rule 137.
    if (WHEN(all(P > 2, E.Word_Class == 3, R.T(i) == E.Headword)) && WHEN(Right(R.S(P - 2), 5) == " have"))
        E.Verb_Form_Code = 2;
    // Rule 138.
    if (WHEN(all(no_negation(R), E.Word_Class == 3, E.Verb_Form_Code > 1, !pending.empty(),
                 in_list(pending, E.Preposition_Columns)))) {
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
    }
    // Rule 139: a base-form verb after "and", "which" or "could be".
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Headword == source, no_negation(R)))) {
        if (WHEN(Right(R.S(P - 2), 4) == " and")) return R.finish("03");
        if (WHEN(R.S(P - 2) == "which")) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            return R.finish("03");
        }
        if (WHEN(R.S(P - 2) == "could be")) {
            E.Verb_Form_Code = 2;
            Make_English_Verb_Form(E);
            return R.finish("03");
        }
    }
    // Rule 140: "ja" after a word takes its "and".
    if (WHEN(all(!R.right("01"), E.Word_Class < 3, E.Plural_Flag == 0, pending.empty(), R.T_in(i + 2) == "ja"))) {
        DO(R.S(P) += " and");
        i += 2;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
