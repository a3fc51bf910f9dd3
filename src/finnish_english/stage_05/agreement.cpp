// Rule stage 5, rules 193 to 245: "is" agreeing with a plural subject,
// genitive chains and their marks, nouns coordinated after a hyphen,
// "varten", articles after a verb or after "that", "but" and "if", held
// question verbs, and the first word of a sentence.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_05/stage_05.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_5 {

Flow Agreement_Genitives_Questions(Stage_5& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;
    const Text& source = E.Current_Source_Token;

    // Rule 193.
    if (WHEN(all(R.right("05"), R.S(P) == "to the land")) && WHEN(R.M(P - 2) == "Nu")) {
        R.S(P) = "countries";
        E.Word_Class = 2;
        pending = "to";
        E.Plural_Flag = 1;
    }
    // Rule 194.
    if (WHEN(all(R.right("01"), R.S(P) == "is", E.Previous_Plural_Flag > 0))) R.S(P) = "are";
    // Rule 195.
    if (WHEN(all(R.S(P) == "is ordering", R.T(i + 1) != " "))) {
        R.S(P) = "amount";
        E.Word_Class = 1;
    }
    // Rule 196.
    if (WHEN(all(P > 2, R.G(P) > 0)) && WHEN(all(R.T(i - 2) == "lupaa", R.S(P - 2) == "permit"))) {
        DO(R.S(P - 2) = "promises");
        DO(R.set_C(P - 2, "03"));
    }
    // Rule 197.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(), in_list(pending, E.Preposition_Columns)))) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
        DO(R.S(P) = pending + " the " + R.S(P));
        R.code("05");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 198: the postposition "varten": "for".
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T_in(i + 2) == "varten"))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "for " + R.S(P));
        R.code("88");
        i += 2;
        return R.finish();
    }
    // Rules 199 and 200: a genitive after a noun.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0))) {
        if (WHEN(R.M(P - 2) == "  ")) {
            Finish_Word_Case(E);
            R.code("01");
            DO(R.set_M(P, "g1"));
            return R.finish();
        }
        if (WHEN(all(R.M(P - 2) == "g1", R.T(i - 2) == "ja"))) {
            Finish_Word_Case(E);
            merge(R, " ");
            return R.finish();
        }
    }
    // Rule 201: a run of capitalised words.
    long Capitalised_Run = 0;
    if (WHEN(all(R.T(i + 1) == " ", capitalised(R.T(i))))) Capitalised_Run = 1;
    if (WHEN(all(Capitalised_Run > 0, R.T(i + 1) == " ", capitalised(R.T_in(i + 2))))) Capitalised_Run = 2;
    // Rules 202 and 203.
    if (WHEN(all(R.right("019503"), E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        if (Capitalised_Run == 2) Join_Name_Phrase(E);
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    // Rule 204.
    if (WHEN(all(E.Word_Class == 3, E.Headword == R.T(i), R.T(i + 1) != " ", no_negation(R), E.Held_Question_Verb.empty())))
        return R.finish("03");
    // Rule 205.
    if (WHEN(all(P > 4, E.Word_Class == 3, E.Headword == R.T(i), no_negation(R))) && WHEN(ends_with(R.S(P - 4), " be")))
        E.Verb_Form_Code = 2;
    // Rule 206.
    if (WHEN(all(in_list(LCase(R.S(P)), " what where when why which "), R.T(E.Source_Count) == "?")))
        E.Held_Question_Verb = "does";
    // Rule 207.
    if (WHEN(all(R.right("03"), R.S(P) == "i bring"))) {
        R.S(P) = "that";
        E.Word_Class = 5;
        DO(R.G(P) = 1);
    }
    // Rule 208.
    if (WHEN(all(R.right("88"), E.Word_Class == 3, E.Verb_Form_Code == 2)) && WHEN(R.S(P - 2) == "was indeed"))
        DO(R.S(P - 2) = "had indeed");
    // Rule 209: "olevaa" after a noun with a preposition gives way. The
    // first word of a sentence stays, emptied and coded as absorbed.
    if (WHEN(all(R.right("01"), !previous_pending.empty(), R.T(i) == "olevaa"))) {
        if (R.back(2)) return R.finish();
        R.S(P) = "";
        return R.finish("88");
    }
    // Rule 210: a partitive after a verb.
    if (WHEN(all(R.right("03"), E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        if (WHEN(source == E.Headword + "ta") || WHEN(source == E.Headword + "t\xE4")) {
            DO(R.S(P) = "the " + R.S(P));
            return R.finish("01");
        }
    }
    // Rule 211.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        if (merge(R, " ")) DO(R.set_C(P, "01"));
        return R.finish();
    }
    // Rule 212.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, !pending.empty(), pending == previous_pending)) &&
        WHEN(all(not_upper_first(R.T(i - 2)), capitalised(R.T(i)))))
        DO(R.set_C(P - 2, "88"));
    // Rules 213 and 214: a noun before "- ja" or "- tai".
    {
        const char* const conjunctions[][2] = {{"ja", " and"}, {"tai", " or"}};
        for (const auto& row : conjunctions) {
            if (WHEN(all(E.Word_Class < 3, R.T(i + 1) == "- ", R.T_in(i + 2) == row[0]))) {
                DO(R.S(P) += row[1]);
                i += 2;
                R.code("01");
                DO(R.set_M(P, "g1"));
                return R.finish();
            }
        }
    }
    // Rules 215 and 216.
    if (WHEN(all(R.right("01"), E.Word_Class == 5 || E.Word_Class < 3, R.G(P) == 0, pending.empty(),
                 !previous_pending.empty())) &&
        WHEN(R.S(P - 1) != " "))
        DO(R.set_C(P - 2, "88"));
    // Rule 217.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, E.Plural_Flag > 0)) && WHEN(ends_with(R.S(P - 2), " others")))
        DO(R.S(P - 2) = Replace(R.S(P - 2), " others", " other"));
    // Rule 218.
    if (WHEN(begins_with(R.S(P), "in order to "))) return R.finish("88");
    // Rule 219.
    if (WHEN(all(R.right("05"), R.S(P) == "strange")) && WHEN(R.M(P - 2) == "Nu")) {
        Text joined;
        DO(joined = R.S(P - 2) + " visitors");
        if (R.move_to(2, joined)) DO(R.set_C(P, "01"));
        return R.finish();
    }
    // Rule 220.
    if (WHEN(all(R.right("0301"), E.Word_Class < 3, !pending.empty())) &&
        WHEN(all(not_upper_first(R.T(i - 2)), capitalised(R.T(i)), R.G(P - 2) > 0)))
        DO(R.set_C(P - 2, "88"));
    // Rule 221.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2) && WHEN(ends_with(R.S(P - 4), " does")))
        DO(R.S(P - 4) = Replace(R.S(P - 4), " does", " has"));
    // Rule 222: X- and Y: one slot, no code yet.
    if (WHEN(all(R.right("0188"), E.Word_Class < 3, !pending.empty())) &&
        WHEN(all(in_list(R.S(P - 2), " and or "), R.T(i - 3) == "- "))) {
        Text joined;
        DO(joined = R.S(P - 4) + " " + R.S(P - 2) + " " + R.S(P));
        if (R.move_to(4, joined)) shared::cut_codes(E, 2);
    }
    // Rule 223: genitives coordinated.
    if (WHEN(all(R.right("0188"), E.Word_Class < 3, R.G(P) > 0)) &&
        WHEN(all(in_list(R.S(P - 2), " and or "), R.M(P - 4) == "g1"))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P - 4) + " " + R.S(P - 2) + " " + R.S(P));
        if (R.move_to(4, joined)) R.cut();
        return R.finish();
    }
    // Rule 224: "when" before the noun.
    if (WHEN(all(R.right("01"), E.Word_Class == 81, begins_with(R.S(P), "when ")))) {
        R.Chosen_Article.clear();
        if (previous_pending.empty()) DO(Article_For_Slot(E, P - 2, R.Chosen_Article));
        Text joined;
        DO(joined = R.S(P) + " " + R.Chosen_Article + " " + R.S(P - 2));
        if (R.move_to(2, joined)) DO(R.set_C(P, "88"));
        return R.finish();
    }
    // Rule 225.
    if (WHEN(all(no_negation(R), R.right("9588"), E.Word_Class == 3, E.Verb_Form_Code == 2)) &&
        WHEN(R.S(P - 4) == "is")) {
        DO(R.S(P - 4) = "has");
        Make_English_Verb_Form(E);
        return R.finish("88");
    }
    // Rule 226.
    if (WHEN(all(no_negation(R), !R.C_has("95"), R.right("01"), E.Previous_Plural_Flag > 0, E.Word_Class == 3,
                 E.Verb_Form_Code == 2, ends_with(source, "eet")))) {
        Make_English_Verb_Form(E);
        return R.finish("88");
    }
    // Rules 227 and 228: held question verbs.
    if (WHEN(all(in_list(R.S(P), " do does did "), !E.Held_Question_Verb.empty()))) return R.finish("88");
    if (WHEN(all(E.Word_Class < 3, !E.Held_Question_Verb.empty()))) {
        Finish_Word_Case(E);
        E.Plural_Flag = 0;
        DO(R.S(P) = R.S(P) + " " + E.Held_Question_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        return R.finish("88");
    }
    // Rule 229: an article after "that", "but" or "if".
    if (WHEN(all(P > 2, E.Word_Class < 3, E.Headword == R.T(i))) && WHEN(in_list(LCase(R.S(P - 2)), " that but if "))) {
        R.Chosen_Article.clear();
        DO(Article_For_Slot(E, P, R.Chosen_Article));
        DO(R.S(P) = R.Chosen_Article + " " + R.S(P));
        return R.finish("01");
    }
    // Rule 230.
    if (WHEN(all(P > 2, E.Word_Class < 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(all(begins_with(R.S(P - 2), "to be "), ends_with(R.S(P - 2), "ing")))) {
        DO(R.S(P) = "the " + R.S(P));
        return R.finish("01");
    }
    // Rules 231 and 232: a noun after a verb.
    if (WHEN(all(pending.empty(), R.right("03"), !R.right("0103"), E.Word_Class < 3, R.G(P) > 0))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "the " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "g1"));
        return R.finish();
    }
    if (WHEN(all(pending.empty(), R.right("03"), !R.right("0103"), E.Word_Class < 3, E.Headword == R.T(i)))) {
        R.Chosen_Article.clear();
        DO(Article_For_Slot(E, P, R.Chosen_Article));
        DO(R.S(P) = R.Chosen_Article + " " + R.S(P));
        return R.finish("01");
    }
    // Rule 233.
    if (WHEN(all(R.right("010305"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(Mid(E.Word_Marks, P - 6, 6) == "    g1"))
        DO(R.set_C(P - 4, "88"));
    // Rule 234.
    if (WHEN(all(R.right("05"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.M(P - 2) == "g1"))
        DO(R.set_M(P - 2, "  "));
    // Rule 235.
    if (WHEN(all(R.right("01"), R.S(P) == "from the carried out"))) {
        R.S(P) = "carried out by";
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rules 236 and 237: the negation verb's slot (at a code position only).
    R.Found_Position = find_code(R.C, "78");
    const long n = R.Found_Position;
    if (all(n > 0, E.Word_Class == 3, E.Verb_Form_Code == 0) && WHEN(R.S(n) == "is not")) DO(R.set_C(n, "88"));
    if (n > 0 && WHEN(begins_with(R.S(P), "would "))) {
        DO(R.S(P) = Replace(R.S(P), "would ", "would not "));
        DO(R.S(n) = "");
        DO(R.set_C(n, "88"));
    }
    // Rule 238.
    if (WHEN(all(R.right("010301"), E.Word_Class > 2))) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    // Rule 239.
    if (WHEN(all(P == 1, begins_with(R.S(P), "to be "), ends_with(R.T(i), "n")))) {
        DO(R.S(P) = Replace(R.S(P), "to be ", ""));
        E.Word_Class = 5;
        DO(R.G(P) = 1);
    }
    // Rule 240.
    if (WHEN(all(ends_with(R.S(P), " him"), E.Possessor_Pronoun == "her"))) DO(R.S(P) = Replace(R.S(P), " him", " her"));
    // Rule 241.
    if (P == 1 && E.Possessor_Pronoun == "their") E.Possessor_Pronoun = "his";
    // Rules 242 and 243: "tapaa" is "meet".
    if (WHEN(all((E.Previous_Word_Class < 3 && E.Previous_Plural_Flag == 0) || P == 1, R.S(P) == "way",
                 R.T(i) == "tapaa"))) {
        R.S(P) = "meet";
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 244.
    if (P > 2 && WHEN(all(R.G(P - 2) > 0, R.M(P - 2) == "pr"))) DO(R.G(P - 2) = 0);
    // Rule 245: a base-form verb as the first word.
    if (all(P == 1, E.Word_Class == 3, E.Plural_Flag == 0, E.Verb_Form_Code == 0, pending.empty())) {
        R.C = "03";
        return R.finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
