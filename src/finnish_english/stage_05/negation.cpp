// Rule stage 5, rules 141 to 192: negation after a Finnish negation verb,
// "be" and "have" auxiliaries and the perfect, verbs finished with their code
// and mark, -lainen words, name phrases, and fixed senses of single words in
// their context.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_05/stage_05.h"
#include "finnish_english/names/join_name_phrase.h"

namespace kv::stage_5 {

using shared::contains;

namespace {
// Rules 173 to 176: a slot holding one of these is coded "95".
constexpr const char* Be_Forms[] = {" am ", " are ", " was ", " were "};
}  // namespace

Flow Negation_Auxiliaries_Word_Senses(Stage_5& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;
    const Text& source = E.Current_Source_Token;

    // Rule 141.
    if (WHEN(all(R.right("29"), E.Word_Class < 3)) && WHEN(R.S(P - 2) == "they")) DO(R.S(P - 2) = "those");
    // Rule 142.
    if (WHEN(R.S(P) == "is not")) return R.finish("78");
    // Rule 143: "olevaa" as "being" is dropped. The first word of a sentence
    // stays in its slot, emptied and coded as absorbed, so that no word goes
    // below slot 1.
    if (WHEN(all(R.S(P) == "being", R.T(i) == "olevaa"))) {
        if (P > 2) {
            R.back(2);
            return R.finish();
        }
        R.S(P) = "";
        return R.finish("88");
    }
    // Rule 144.
    if (WHEN(all(P > 2, E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.S(P - 2) == "have experienced")) {
        DO(R.S(P - 2) = "is an experienced");
        DO(R.set_M(P - 2, "05"));
    }
    // Rule 145.
    if (WHEN(all(R.S(P) == "i lived", R.T(i + 1) == "- "))) {
        R.S(P) = "residence";
        E.Word_Class = 1;
    }
    // Rule 146: a -lainen word.
    if (WHEN(all(R.S(P) + "lainen" == LCase(R.T(i)), !contains(R.S(P), " ")))) DO(R.S(P) += " resident");
    // Rule 147.
    if (WHEN(all(R.right("0103"), E.Word_Class < 3, pending.empty(), R.G(P) == 0)) && WHEN(R.M4(P - 4) == "g1pp")) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    // Rule 148: the negation verb's slot (at a code position only).
    long n = find_code(R.C, "78");
    // Rule 149: "enää" after a negation: "no longer".
    if (WHEN(all(n > 0, R.S(P) == "more", source == "en\xE4\xE4"))) {
        R.S(P) = "no longer";
        DO(R.S(n) = "");
        DO(R.set_C(n, "88"));
        return R.finish("88");
    }
    // Rule 150.
    if (WHEN(all(n > 0, E.Word_Class == 3, E.Verb_Form_Code == 2, pending == "is"))) {
        DO(R.S(n) = "");
        DO(R.set_C(n, "88"));
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        DO(R.S(P) = "is not " + R.S(P));
        return R.finish();
    }
    // Rule 151: "has not" and "have not" before a perfect.
    if (WHEN(all(n > 0, E.Word_Class == 3, E.Verb_Form_Code > 1))) {
        const char* const negations[][2] = {{"is not", "has not"}, {"are not", "have not"}, {"am not", "have not"}};
        for (const auto& row : negations) {
            if (WHEN(R.S(n) == row[0])) {
                DO(R.S(n) = row[1]);
                DO(R.set_C(n, "88"));
                n = 0;
            }
        }
        if (WHEN(all(n == 0, pending.empty()))) {
            Make_English_Verb_Form(E);
            R.code("03");
            DO(R.set_M(P, "pp"));
            return R.finish();
        }
    }
    // Rule 152: the same preposition as the modifier before.
    if (WHEN(all(R.right("05"), !previous_pending.empty(), E.Word_Class < 3, pending == previous_pending))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P - 2) + " " + R.S(P));
        if (R.move_to(2, joined)) DO(R.set_C(P, "01"));
        return R.finish();
    }
    // Rule 153: a verb after the negation verb.
    if (WHEN(all(E.Word_Class == 3, n > 0, E.Verb_Form_Code == 0, pending.empty()))) {
        R.Found_Position = 0;
        DO(R.Found_Position = InStr(R.S(P), " "));
        const long K = R.Found_Position;
        R.Chosen_Word.clear();
        if (K > 0 && WHEN(contains(" am is are was were ", " " + Left(R.S(P), K)))) {
            DO(R.Chosen_Word = Left(R.S(P), K) + "not");
            DO(R.S(n) = "");
            DO(R.set_C(n, "88"));
            DO(R.S(P) = R.Chosen_Word + " " + Mid(R.S(P), K + 1));
            return R.finish("03");
        }
        R.Chosen_Word = WHEN(E.Previous_Plural_Flag == 0) ? Text("does not ") : Text("do not ");
        DO(R.S(P) = R.Chosen_Word + R.S(P));
        R.code("03");
        DO(R.S(n) = "");
        DO(R.set_C(n, "88"));
        return R.finish();
    }
    // Rule 154: a first name before a capitalised word.
    // (The name lists are in lower case: their own look-up serves.)
    if (WHEN(in_list(LCase(R.S(P)), E.Finnish_Male_Names) || in_list(LCase(R.S(P)), E.Finnish_Female_Names)) &&
        WHEN(all(R.T(i + 1) == " ", capitalised(R.T_in(i + 2)))))
        Join_Name_Phrase(E);
    // Rule 155.
    if (WHEN(all(P == 1, R.S(P) == "space", R.T(i) == "tilaa"))) {
        R.S(P) = "order";
        E.Word_Class = 3;
        return R.finish("03");
    }
    // Rule 156.
    if (WHEN(Right(R.S(P), 5) == "woman")) E.Possessor_Pronoun = "her";
    // Rule 157.
    if (WHEN(all(R.S(P) == "week ago", R.G(P) > 0))) {
        E.Word_Class = 5;
        DO(R.G(P) = 1);
    }
    // Rule 158.
    if (WHEN(all(contains(R.T(i), "j\xE4tti"), ends_with(R.S(P), " left")))) {
        DO(R.S(P) = Replace(R.S(P), " left", " giant"));
        E.Word_Class = 1;
    }
    // Rules 159 to 163.
    if (WHEN(R.S(P) == "for example")) return R.finish("88");
    if (WHEN(R.S(P) == "and")) E.Word_Class = 8;
    if (WHEN(R.S(P) == "got")) {
        R.S(P) = "get";
        E.Verb_Form_Code = 1;
        E.Word_Class = 3;
    }
    if (WHEN(R.S(P) == "until")) return R.finish("88");
    if (WHEN(R.S(P) == "don't")) {
        R.S(P) = "not";
        E.Word_Class = 78;
    }
    // Rule 164.
    if (WHEN(R.S(P) == "are")) E.Possessor_Pronoun = "their";
    // Rule 165.
    if (WHEN(all(R.S(P) == "hear", E.Word_Class == 3, E.Verb_Form_Code == 2, previous_pending == "to"))) R.S(P) = "belong";
    // Rule 166.
    if (WHEN(all(R.S(P) == "decide", contains(R.T_in(i + 2), "vierailu")))) R.S(P) = "end";
    // Rule 167: "last" and a number: one slot, the number consumed.
    if (WHEN(all(R.S(P) == "last", Val(R.T_in(i + 2)) > 0))) {
        DO(R.S(P) = "last " + R.T(i + 2));
        i += 2;
    }
    // Rule 168.
    if (WHEN(all(R.S(P) == "spread", R.T(i) == "levisi"))) {
        R.code("03");
        DO(R.set_M(P, "pt"));
        return R.finish();
    }
    // Rules 169 and 170.
    if (WHEN(all(R.S(P) == "collision", Left(R.T(i), 1) == "K"))) R.S(P) = "kolari";
    if (WHEN(all(R.S(P) == "in kolari", Left(R.T(i), 1) == "k"))) R.S(P) = "in an accident";
    // Rule 171.
    if (WHEN(all(ends_with(R.S(P), " by"), R.T(i + 1) != " "))) {
        DO(R.S(P) = Replace(R.S(P), " by", ""));
        E.Word_Class = 8;
    }
    // Rule 172.
    if (WHEN(all(R.right("01"), E.Previous_Plural_Flag > 0, begins_with(R.S(P), "was "))))
        DO(R.S(P) = Replace(R.S(P), "was ", "were "));
    // Rules 173 to 176.
    for (const char* form : Be_Forms)
        if (WHEN(contains(R.S(P), form))) return R.finish("95");
    // Rule 177: the perfect with "have" and "had" in the auxiliary's slot.
    {
        R.Found_Position = find_code(R.C, "95");
        const long m = R.Found_Position;
        if (all(m > 0, E.Word_Class == 3, E.Verb_Form_Code == 2)) {
            const char* const perfects[][2] = {{" am ", " have "}, {" are ", " have "}, {" was ", " had "}, {" were ", " had "}};
            for (const auto& row : perfects)
                if (WHEN(contains(R.S(m), row[0]))) DO(R.S(m) = Replace(R.S(m), row[0], row[1]));
        }
    }
    // Rule 178: a person word before; -lainen words.
    if (WHEN(all(P > 2, E.Word_Class < 3))) {
        bool person = true;
        DO(person = in_list(Left(R.T(i - 2), 3), " ihm hen asu "));
        const char* const persons[] = {" resident", " person", " persons"};
        for (const char* word : persons)
            if (WHEN(all(!person, ends_with(R.S(P - 2), word)))) DO(R.S(P - 2) = Replace(R.S(P - 2), word, ""));
        if (WHEN(ends_with(R.T(i - 2), "lainen"))) DO(R.set_C(P - 2, "05"));
    }
    // Rule 179.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 2, !previous_pending.empty(), pending.empty(),
                 no_negation(R)))) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 180: the pending preposition before a capitalised noun after a
    // genitive.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, capitalised(R.T(i)), !pending.empty())) &&
        WHEN(all(not_upper_first(R.T(i - 2)), R.G(P - 2) > 0))) {
        Finish_Word_Case(E);
        DO(R.S(P) = pending + " " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 181.
    if (P == 3 && E.Word_Class != 5 && WHEN(all(LCase(R.T(i - 2)) == "n\xE4in", LCase(R.S(P - 2)) == "such")))
        DO(R.S(P - 2) = "This way");
    // Rule 182.
    if (WHEN(all(E.Word_Class < 3, R.G(P) > 0, ends_with(R.S(P), "kse")))) DO(R.S(P) = Replace(R.S(P), "kse", "s"));
    // Rule 183.
    if (WHEN(all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 3, pending.empty(), R.G(P) == 0)) &&
        WHEN(ends_with(R.S(P - 2), " be")))
        DO(R.S(P - 2) = Replace(R.S(P - 2), " be", " have"));
    // Rule 184: a noun before "ja" or "tai".
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), R.T(i + 1) == " ", !previous_pending.empty())) &&
        WHEN(in_list(R.T_in(i + 2), " ja tai "))) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 185.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty(),
                 R.G(P) == 0)) &&
        WHEN(E.Previous_Plural_Flag > 0))
        return R.finish("03");
    // Rule 186: an adverb in -sti and a comparative.
    if (WHEN(all(R.right("05"), E.Word_Class == 5, ends_with(E.Headword, "mpi"), pending.empty(), R.G(P) == 0)) &&
        WHEN(ends_with(R.T(i - 2), "sti"))) {
        Text joined;
        DO(joined = R.S(P - 2) + " " + R.S(P));
        R.move_to(2, joined);
        return R.finish();
    }
    // Rule 187: a genitive after " -".
    if (WHEN(all(R.right("01"), E.Word_Class < 3, R.G(P) > 0)) && WHEN(R.T(i - 1) == " -")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P - 2) + " " + R.S(P));
        if (R.move_to(2, joined)) {
            DO(R.G(P) = 1);
            DO(R.set_M(P, "g1"));
        }
        return R.finish();
    }
    // Rule 188.
    if (WHEN(all(R.right("01"), E.Word_Class < 3, capitalised(R.T(i)))) &&
        WHEN(all(capitalised(R.T(i - 2)), R.T(i - 1) == " ")))
        Join_Name_Phrase(E);
    // Rule 189.
    if (WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 1, no_negation(R), pending.empty()))) {
        Make_English_Verb_Form(E);
        R.code("03");
        DO(R.set_M(P, "pt"));
        return R.finish();
    }
    // Rule 190.
    if (WHEN(all(R.right("0105"), E.Word_Class < 3, R.G(P) == 0, pending.empty())) && WHEN(R.M4(P - 4) == "prpp")) {
        DO(R.set_C(P - 2, "03"));
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return R.finish();
    }
    // Rule 191.
    if (WHEN(all(no_negation(R), E.Word_Class == 3, E.Ing_Form_Flag == 1,
                 ends_with(source, "massa") || ends_with(source, "m\xE4ss\xE4")))) {
        Make_Ing_Form(E);
        return R.finish("03");
    }
    // Rule 192.
    if (WHEN(all(R.right("88"), E.Word_Class == 3, E.Headword == R.T(i), E.Verb_Form_Code == 0, pending.empty()))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
