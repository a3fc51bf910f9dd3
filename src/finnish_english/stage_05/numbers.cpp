// Rule stage 5, rules 79 to 140: numbers and years, per cent, -sti adverbs
// and -va/-vaa participles, genitives with 's, questions with "on", fixed
// phrases, base-form verbs after auxiliaries, and the final code of many
// words.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_05/stage_05.h"

namespace kv::stage_5 {

Flow Stage_5::Numbers_Participles_Verb_Codes() {
    // Rules 80 to 83, after the first word only (rule 79).
    if (P > 2) {
        // Rule 80.
        if (WHEN_ALL(Left_View(S_at(P), 12) == "in order to ", FACT(S_at(P - 2) == "its"))) {
            Text joined;
            DO(joined = S(P) + " it");
            if (move_to(2, joined)) DO(code_in_range(*this, P, "88"));
            return finish();
        }
        // Rule 81.
        if (WHEN_ALL(Val(T_at(i - 2)) > 0, FACT(right("01")))) DO(code_in_range(*this, P - 2, "05"));
        // Rule 82: a year after "year".
        if (WHEN(all(Val(S_at(P)) > 1000, Right_View(S_at(P - 2), 5) == " year", Len(S_at(P)) == 4))) {
            merge(*this, " ");
            return finish();
        }
        // Rule 83: a question word and "on": "is".
        if (WHEN_ALL(stage::in_list_lower(S_at(P - 2), " what where when why how "), FACT(T_in(i + 2) == "on"))) {
            DO(S(P - 2) += " is");
            DO(T(i + 2) = "");
            if (WHEN(Right_View(S_at(1), 3) == " do")) DO(S(1) = stage::replace_whole_words(S(1), " do", ""));
            if (WHEN(Right_View(S_at(1), 5) == " does")) DO(S(1) = stage::replace_whole_words(S(1), " does", ""));
        }
    }
    // Rule 84.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(Val(T_at(i - 2)) > 0, M(P - 2) == "  ")))
        DO(mark_in_range(*this, P - 2, "Nu"));
    // Rule 85: a noun after a noun phrase with the same preposition.
    if (WHEN_ALL(FACT(right("0501")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        const long Work_Number = Len(pending) + 1;
        if (WHEN(all(Left_View(S_at(P - 4), Work_Number) == pending + " ", G_at(P - 2) > 0))) {
            Finish_Word_Case(E);
            Text joined;
            DO(joined = S(P - 4) + " " + S(P - 2) + " " + S(P));
            if (move_to(4, joined)) {
                shared::cut_codes(E, 2);
                code("01");
            }
            return finish();
        }
    }
    // Rule 86.
    if (WHEN_ALL(FACT(!right("03")), FACT(E.Word_Class != 3),
                 FACT(!pending.empty())) && WHEN(Right_View(T_at(i - 2), 3) == "sti"))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 87.
    if (right("05") && WHEN(all(M(P - 2) == "Nu", source == "ilmaista"))) {
        S(P) = "free";
        E.Word_Class = 5;
    }
    // Rule 88: a number and "prosentin": per cent. An empty word is no number.
    if (WHEN_ALL(!source.empty() && ends_in_digit(source), FACT(T_in(i + 2) == "prosentin"))) {
        i += 2;
        DO(S(P) += " per cent");
        DO(G(P) = 1);
        E.Word_Class = 1;
    }
    // Rules 89 and 90: the clause rebuilt.
    if (WHEN_ALL(FACT(right("019503")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (restructured()) return finish();
    }
    if (WHEN_ALL(FACT(right("030188")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(Left_View(S_at(P - 2), 8) == "to have ")) {
        if (restructured()) return finish();
    }
    // Rule 91.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "amount")) && WHEN(M(P - 2) == "  "))
        return finish("01");
    // Rule 92.
    if (right("01") && E.Word_Class == 8) return finish("88");
    // Rule 93: a numeral after a word coded 88.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (WHEN(Val(S_at(P)) > 0 || stage::number_word(E, S_at(P)))) DO(mark_in_range(*this, P, "Nu"));
        return finish("05");
    }
    // Rule 94: a genitive joined to its noun with 's.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0), FACT(E.Previous_Plural_Flag == 0)) &&
        WHEN(all(M(P - 2) == "g1", E.Previous_Headword + "n" == LCase(T_at(i - 2))))) {
        if (merge(*this, "'s ")) DO(code_in_range(*this, P, "05"));
        return finish();
    }
    // Rules 95 and 96.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 5), ends_with(T_at(i), "sti")))
        return finish("05");
    if (WHEN(S_at(P) == "about")) return finish("88");
    // Rules 98 to 112, after the first word only (rule 97).
    if (P > 2) {
        // Rule 98.
        if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                     FACT(S_at(P - 2) == "held"))) {
            DO(S(P - 2) = "should have");
            E.Verb_Form_Code = 2;
            Make_English_Verb_Form(E);
            return finish("03");
        }
        // Rule 99.
        if (WHEN_ALL(FACT(S_at(P) == "attempts"), FACT(T_at(i) == "yrityksi\xE4"), FACT(M(P - 2) == "g1"))) {
            S(P) = "company";
            E.Word_Class = 1;
            E.Plural_Flag = 1;
        }
        // Rule 100.
        if (WHEN_ALL(stage::number_word(E, S_at(P - 2)), FACT(M(P - 2) == "  ")))
            DO(mark_in_range(*this, P - 2, "Nu"));
        // Rule 101: a genitive in -ksen before its noun.
        if (WHEN_ALL(FACT(right("01")), Right_View(T_at(i - 2), 4) == "ksen", FACT(E.Word_Class == 1),
                     E.Headword + "n" == source)) {
            DO(S(P) += "'s");
            code("01");
            DO(mark_in_range(*this, P, "g1"));
            return finish();
        }
        // Rule 102: a number word after "about".
        if (WHEN_ALL(stage::number_word(E, S_at(P)), FACT(S_at(P - 2) == "about"))) {
            if (merge(*this, " ")) {
                DO(code_in_range(*this, P, "05"));
                DO(mark_in_range(*this, P, "Nu"));
            }
            return finish();
        }
        // Rule 103.
        if (WHEN_ALL(FACT(E.Word_Class == 3), E.Headword == source, Lower_Case_Is(S_at(P - 2), "from others")))
            DO(S(P - 2) = "remember");
        // Rule 104: a base-form verb after "was" or "were".
        if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                     E.Headword == source) &&
            WHEN(in_list(S_at(P - 2), " was were "))) {
            DO(S(P) = "to " + S(P));
            return finish("03");
        }
        // Rule 105: "being" before the noun gives way to it; the current
        // word stands in that slot from here on.
        if (WHEN_ALL(FACT(E.Word_Class < 3), in_list(T_at(i - 2), " oleva olevan olevia "),
                     FACT(S_at(P - 2) == "being"))) {
            Text word = S(P);
            if (move_to(2, word)) cut();
        }
        // Rules 106 to 112 read the slot before; after rule 105 the word may
        // be the sentence's first.
        // Rule 106.
        if (WHEN_ALL(FACT(M(P - 2) != "g1"), FACT(G_at(P - 2) > 0))) DO(G(P - 2) = 0);
        // Rule 107.
        if (WHEN_ALL(FACT(E.Word_Class < 3), Left_View(T_at(i - 2), 3) != "ihm", Len(S_at(P)) > 10,
                     Right_View(S_at(P - 2), 7) == " people"))
            DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " people", ""));
        // Rule 108.
        if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(S_at(P - 2) == "do"), FACT(E.Plural_Flag == 0)))
            DO(S(P - 2) = "does");
        // Rule 109.
        if (WHEN_ALL(FACT(S_at(P) == "then"), FACT(T_at(i) == "sitten"), FACT(E.Previous_Word_Class < 3),
                     FACT(previous_pending == "to")))
            S(P) = "since";
        // Rule 110.
        if (WHEN_ALL(FACT(S_at(P) == "tell"), FACT(T_at(i) == "kertovat")))
            return finish("03");
        // Rule 111.
        if (WHEN_ALL(FACT(S_at(P) == "refering"), FACT(T_at(i) == "vedoten"), FACT(E.Previous_Word_Class < 3),
                     FACT(previous_pending == "to")))
            E.Word_Class = 1;
        // Rule 112.
        if (WHEN_ALL(Left_View(S_at(P), 11) == "to be more ", FACT(S_at(P - 2) == "former"))) {
            DO(S(P) = stage::replace_whole_words(S(P), "to be more ", "to be even more "));
            DO(S(P - 2) = "");
            DO(code_in_range(*this, P - 2, "88"));
        }
    }
    // Rule 113: a verb not in its base form.
    if (WHEN_ALL(no_negation(*this), FACT(E.Word_Class == 3), FACT(E.Ing_Form_Flag == 0), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()), E.Headword != source))
        return finish("03");
    // Rule 114.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "mental"), FACT(T_at(i) == "hengen"))) {
        S(P) = "person";
        E.Word_Class = 1;
    }
    // Rule 115.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending == "from"), FACT(previous_pending == "of")))
        pending = "of";
    // Rule 116: a noun after a genitive with the same preposition.
    if (WHEN_ALL(FACT(right("0101")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        const long Work_Number = Len(pending) + 1;
        if (WHEN(all(M4(P - 4) == "prg1", Left_View(S_at(P - 4), Work_Number) == pending + " "))) {
            Finish_Word_Case(E);
            if (merge(*this, " ")) DO(code_in_range(*this, P, "88"));
            return finish();
        }
    }
    // Rule 117.
    if (WHEN_ALL(FACT(right("0305")), FACT(E.Word_Class < 3), FACT(pending.empty()), E.Headword == source) &&
        WHEN(Right_View(T_at(i - 2), 3) != "sti"))
        DO(S(P - 2) = "the " + S(P - 2));
    // Rule 118.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending == "is"),
                 FACT(E.Previous_Plural_Flag == 0))) {
        Make_English_Verb_Form(E);
        DO(S(P) = "is " + S(P));
        code("03");
        DO(mark_in_range(*this, P, "pp"));
        return finish();
    }
    // Rule 119: a word in parentheses.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(S_at(P - 1) == " (", T_at(i + 1) == ") "))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 2) + " (" + S(P) + ") ");
        set_separator(i + 1, " ");
        move_to(2, joined);
        return finish();
    }
    // Rules 120 and 121.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "in other words")) &&
        WHEN(M(P - 2) == "g1"))
        return finish("88");
    if (WHEN_ALL(FACT(S_at(P) == "in other words"), FACT(P > 2)) && WHEN(S_at(P - 1) != " "))
        return finish("88");
    // Rule 122: a numeral after a number.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "Nu")) {
        merge(*this, " ");
        return finish();
    }
    // Rule 123.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5),
                 in_list(Right_View(source, 2), " va v\xE4 ")) && WHEN(M(P - 2) == "g1"))
        return finish("05");
    // Rule 124.
    if (WHEN_ALL(FACT(right("0301")), Left_View(S_at(P), 6) == "to be ") &&
        WHEN(all(M(P - 2) == "g1", capitalised(S_at(P - 2)))))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 125.
    if (WHEN_ALL(in_list(Right_View(source, 3), " vaa v\xE4\xE4 "), FACT(E.Word_Class == 5)))
        return finish("05");
    // Rule 126.
    if (WHEN_ALL(no_negation(*this), FACT(E.Word_Class == 3), Right_View(S_at(P), 3) == " by",
                 FACT(E.Verb_Form_Code == 0), FACT(pending.empty()))) {
        code("03");
        DO(mark_in_range(*this, P, "pp"));
        return finish();
    }
    // Rule 127.
    if (WHEN(S_at(P) == "man")) E.Possessor_Pronoun = "his";
    // Rule 128: a preposition written with a capital in the slot.
    Found_Position = 0;
    DO(Found_Position = InStr(S(P), " "));
    if (WHEN_ALL(FACT(E.Word_Class == 9), FACT(Found_Position > 0)) &&
        WHEN(shared::contains(E.Preposition_Columns, " " + LCase(Left_View(S_at(P), Found_Position)))))
        DO(S(P) = LCase(Left(S(P), 1)) + Mid(S(P), 2));
    // Rules 129 and 130.
    if (WHEN(S_at(P) == "and")) return finish("88");
    if (WHEN(S_at(P) == "left unpaid")) return finish("88");
    // Rule 131.
    if (WHEN(in_list(S_at(P), " is are am was were "))) E.Word_Class = 95;
    // Rule 132: "is not" before punctuation after a noun: "there is no".
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "is not"), FACT(T_at(i + 1) != " ")) && WHEN(M(P - 2) == "  ")) {
        Text joined;
        DO(joined = "there is no " + S(P - 2));
        if (move_to(2, joined)) DO(code_in_range(*this, P, "88"));
        return finish();
    }
    // Rule 133.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag == 0)) && WHEN(M(P - 2) == "Nu"))
        E.Plural_Flag = 1;
    // Rule 134: "sitten alun" after a word: "since the start of".
    if (WHEN_ALL(FACT(S_at(P) == "then"), FACT(T_at(i) == "sitten"), FACT(T_in(i + 4) == "alun"))) {
        S(P) = "since the start of";
        DO(T(i + 4) = "");
        E.Word_Class = 8;
    }
    // Rule 135: a base-form verb after punctuation.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                 no_negation(*this), T_at(i) == E.Headword) &&
        WHEN(S_at(P - 1) != " "))
        return finish("03");
    // Rule 136: an article after "be".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), T_at(i) == E.Headword) &&
        WHEN(Right_View(S_at(P - 2), 3) == " be")) {
        Chosen_Article.clear();
        DO(Article_For_Slot(E, P, Chosen_Article));
        DO(S(P) = Chosen_Article + " " + S(P));
        return finish("01");
    }
    // Rule 137.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword) &&
        WHEN(Right_View(S_at(P - 2), 5) == " have"))
        E.Verb_Form_Code = 2;
    // Rule 138.
    if (WHEN_ALL(no_negation(*this), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code > 1), FACT(!pending.empty()),
                 in_list(pending, E.Preposition_Columns))) {
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
    }
    // Rule 139: a base-form verb after "and", "which" or "could be".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), E.Headword == source, no_negation(*this))) {
        if (WHEN(Right_View(S_at(P - 2), 4) == " and")) return finish("03");
        if (WHEN(S_at(P - 2) == "which")) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            return finish("03");
        }
        if (WHEN(S_at(P - 2) == "could be")) {
            E.Verb_Form_Code = 2;
            Make_English_Verb_Form(E);
            return finish("03");
        }
    }
    // Rule 140: "ja" after a word takes its "and".
    if (WHEN_ALL(FACT(!right("01")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag == 0), FACT(pending.empty()),
                 FACT(T_in(i + 2) == "ja"))) {
        DO(S(P) += " and");
        i += 2;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
