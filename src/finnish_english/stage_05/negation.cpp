// Rule stage 5, rules 141 to 192: negation after a Finnish negation verb,
// "be" and "have" auxiliaries and the perfect, verbs finished with their code
// and mark, -lainen words, name phrases, and fixed senses of single words in
// their context.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_05/stage_05.h"

namespace kv::stage_5 {

using shared::contains;

namespace {
// Rules 173 to 176: a slot holding one of these is coded "95".
constexpr const char* Be_Forms[] = {" am ", " are ", " was ", " were "};
}  // namespace

Flow Stage_5::Negation_Auxiliaries_Word_Senses() {
    // Rule 141.
    if (WHEN_ALL(FACT(right("29")), FACT(E.Word_Class < 3)) && WHEN(S_at(P - 2) == "they"))
        DO(S(P - 2) = "those");
    // Rule 142.
    if (WHEN(S_at(P) == "is not")) return finish("78");
    // Rule 143: "olevaa" as "being" is dropped. The first word of a sentence
    // stays in its slot, emptied and coded as absorbed, so that no word goes
    // below slot 1.
    if (WHEN_ALL(FACT(S_at(P) == "being"), FACT(T_at(i) == "olevaa"))) {
        if (P > 2) {
            back(2);
            return finish();
        }
        S(P) = "";
        return finish("88");
    }
    // Rule 144.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(S_at(P - 2) == "have experienced")) {
        DO(S(P - 2) = "is an experienced");
        DO(mark_in_range(*this, P - 2, "05"));
    }
    // Rule 145.
    if (WHEN_ALL(FACT(S_at(P) == "i lived"), FACT(T_at(i + 1) == "- "))) {
        S(P) = "residence";
        E.Word_Class = 1;
    }
    // Rule 146: a -lainen word.
    if (WHEN(all(stage::lower_is_text_and(T_at(i), S_at(P), "lainen"), !contains(S_at(P), " ")))) DO(S(P) += " resident");
    // Rule 147.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M4(P - 4) == "g1pp")) {
        if (restructured()) return finish();
    }
    // Rule 148: the negation verb's slot (at a code position only).
    long n = find_code(C, "78");
    // Rule 149: "enää" after a negation: "no longer".
    if (WHEN_ALL(FACT(n > 0), FACT(S_at(P) == "more"), FACT(source == "en\xE4\xE4"))) {
        S(P) = "no longer";
        DO(S(n) = "");
        DO(code_in_range(*this, n, "88"));
        return finish("88");
    }
    // Rule 150.
    if (WHEN_ALL(FACT(n > 0), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending == "is"))) {
        DO(S(n) = "");
        DO(code_in_range(*this, n, "88"));
        Make_English_Verb_Form(E);
        code("03");
        DO(mark_in_range(*this, P, "pp"));
        DO(S(P) = "is not " + S(P));
        return finish();
    }
    // Rule 151: "has not" and "have not" before a perfect.
    if (WHEN_ALL(FACT(n > 0), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code > 1))) {
        const char* const negations[][2] = {{"is not", "has not"}, {"are not", "have not"}, {"am not", "have not"}};
        for (const auto& row : negations) {
            if (WHEN(S_at(n) == row[0])) {
                DO(S(n) = row[1]);
                DO(code_in_range(*this, n, "88"));
                n = 0;
            }
        }
        if (WHEN_ALL(FACT(n == 0), FACT(pending.empty()))) {
            Make_English_Verb_Form(E);
            code("03");
            DO(mark_in_range(*this, P, "pp"));
            return finish();
        }
    }
    // Rule 152: the same preposition as the modifier before.
    if (WHEN_ALL(FACT(right("05")), FACT(!previous_pending.empty()), FACT(E.Word_Class < 3),
                 pending == previous_pending)) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 2) + " " + S(P));
        if (move_to(2, joined)) DO(code_in_range(*this, P, "01"));
        return finish();
    }
    // Rule 153: a verb after the negation verb.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(n > 0), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()))) {
        Found_Position = 0;
        DO(Found_Position = InStr(S(P), " "));
        const long K = Found_Position;
        Chosen_Word.clear();
        if (K > 0 && WHEN(contains(" am is are was were ", " " + Left_View(S_at(P), K)))) {
            DO(Chosen_Word = Left(S(P), K) + "not");
            DO(S(n) = "");
            DO(code_in_range(*this, n, "88"));
            DO(S(P) = Chosen_Word + " " + Mid(S(P), K + 1));
            return finish("03");
        }
        Chosen_Word = WHEN(E.Previous_Plural_Flag == 0) ? Text("does not ") : Text("do not ");
        DO(S(P) = Chosen_Word + S(P));
        code("03");
        DO(S(n) = "");
        DO(code_in_range(*this, n, "88"));
        return finish();
    }
    // Rule 154: a first name before a capitalised word.
    // (The name lists are in lower case: their own look-up serves.) The two
    // tests read and change nothing, so the cheap one of the tokens is made
    // first: the rule acts only when both hold.
    if (WHEN(all(T_at(i + 1) == " ", capitalised(T_in(i + 2)))) &&
        WHEN(stage::in_list_lower(S_at(P), E.Finnish_Male_Names) || stage::in_list_lower(S_at(P), E.Finnish_Female_Names)))
        Join_Name_Phrase(E);
    // Rule 155.
    if (WHEN_ALL(FACT(P == 1), FACT(S_at(P) == "space"), FACT(T_at(i) == "tilaa"))) {
        S(P) = "order";
        E.Word_Class = 3;
        return finish("03");
    }
    // Rule 156.
    if (WHEN(Right_View(S_at(P), 5) == "woman")) E.Possessor_Pronoun = "her";
    // Rule 157.
    if (WHEN_ALL(FACT(S_at(P) == "week ago"), FACT(G_at(P) > 0))) {
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 158.
    if (WHEN_ALL(contains(T_at(i), "j\xE4tti"), FACT(ends_with(S_at(P), " left")))) {
        DO(S(P) = stage::replace_whole_words(S(P), " left", " giant"));
        E.Word_Class = 1;
    }
    // Rules 159 to 163.
    if (WHEN(S_at(P) == "for example")) return finish("88");
    if (WHEN(S_at(P) == "and")) E.Word_Class = 8;
    if (WHEN(S_at(P) == "got")) {
        S(P) = "get";
        E.Verb_Form_Code = 1;
        E.Word_Class = 3;
    }
    if (WHEN(S_at(P) == "until")) return finish("88");
    if (WHEN(S_at(P) == "don't")) {
        S(P) = "not";
        E.Word_Class = 78;
        // "don't" is the plural negation ("eiv\xE4t", "\xE4l\xE4"): the verb
        // after it takes "do not", as the rules read the number of the word
        // before the verb.
        E.Plural_Flag = 1;
    }
    // Rule 164.
    if (WHEN(S_at(P) == "are")) E.Possessor_Pronoun = "their";
    // Rule 165.
    if (WHEN_ALL(FACT(S_at(P) == "hear"), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 FACT(previous_pending == "to")))
        S(P) = "belong";
    // Rule 166.
    if (WHEN_ALL(FACT(S_at(P) == "decide"), contains(T_in(i + 2), "vierailu"))) S(P) = "end";
    // Rule 167: "last" and a number: one slot, the number consumed.
    if (WHEN_ALL(FACT(S_at(P) == "last"), Val(T_in(i + 2)) > 0)) {
        DO(S(P) = "last " + T(i + 2));
        i += 2;
    }
    // Rule 168.
    if (WHEN_ALL(FACT(S_at(P) == "spread"), FACT(T_at(i) == "levisi"))) {
        code("03");
        DO(mark_in_range(*this, P, "pt"));
        return finish();
    }
    // Rules 169 and 170.
    if (WHEN_ALL(FACT(S_at(P) == "collision"), Left_View(T_at(i), 1) == "K")) S(P) = "kolari";
    if (WHEN_ALL(FACT(S_at(P) == "in kolari"), Left_View(T_at(i), 1) == "k")) S(P) = "in an accident";
    // Rule 171.
    if (WHEN_ALL(ends_with(S_at(P), " by"), FACT(T_at(i + 1) != " "))) {
        DO(S(P) = stage::replace_whole_words(S(P), " by", ""));
        E.Word_Class = 8;
    }
    // Rule 172.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Plural_Flag > 0), begins_with(S_at(P), "was ")))
        DO(S(P) = stage::replace_whole_words(S(P), "was ", "were "));
    // Rules 173 to 176.
    // (Each form stands between blanks: a slot of one word, read where it
    // cannot fault, holds none.)
    if (!calm() || contains(S_at(P), " "))
        for (const char* form : Be_Forms)
            if (WHEN(contains(S_at(P), form))) return finish("95");
    // Rule 177: the perfect with "have" and "had" in the auxiliary's slot.
    {
        Found_Position = find_code(C, "95");
        const long m = Found_Position;
        if (all(m > 0, E.Word_Class == 3, E.Verb_Form_Code == 2)) {
            const char* const perfects[][2] = {{" am ", " have "}, {" are ", " have "}, {" was ", " had "}, {" were ", " had "}};
            for (const auto& row : perfects)
                if (WHEN(contains(S_at(m), row[0]))) DO(S(m) = stage::replace_whole_words(S(m), row[0], row[1]));
        }
    }
    // Rule 178: a person word before; -lainen words.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3))) {
        bool person = true;
        DO(person = in_list(Left_View(T(i - 2), 3), " ihm hen asu "));
        const char* const persons[] = {" resident", " person", " persons"};
        for (const char* word : persons)
            if (WHEN_ALL(FACT(!person), ends_with(S_at(P - 2), word)))
                DO(S(P - 2) = stage::replace_whole_words(S(P - 2), word, ""));
        if (WHEN(ends_with(T_at(i - 2), "lainen"))) DO(code_in_range(*this, P - 2, "05"));
    }
    // Rule 179.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 FACT(!previous_pending.empty()), FACT(pending.empty()), no_negation(*this))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(mark_in_range(*this, P, "pp"));
        return finish();
    }
    // Rule 180: the pending preposition before a capitalised noun after a
    // genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), capitalised(T_at(i)), FACT(!pending.empty())) &&
        WHEN(all(not_upper_first(T_at(i - 2)), G_at(P - 2) > 0))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(mark_in_range(*this, P, "pr"));
        return finish();
    }
    // Rule 181.
    if (P == 3 && E.Word_Class != 5 && WHEN(all(Lower_Case_Is(T_at(i - 2), "n\xE4in"), Lower_Case_Is(S_at(P - 2), "such"))))
        DO(S(P - 2) = "This way");
    // Rule 182.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(G_at(P) > 0), ends_with(S_at(P), "kse")))
        DO(S(P) = Replace(S(P), "kse", "s"));
    // Rule 183.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) &&
        WHEN(ends_with(S_at(P - 2), " be")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " be", " have"));
    // Rule 184: a noun before "ja" or "tai".
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(T_at(i + 1) == " "),
                 FACT(!previous_pending.empty())) &&
        WHEN(in_list(T_in(i + 2), " ja tai "))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 185.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(E.Plural_Flag == 0),
                 FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(E.Previous_Plural_Flag > 0))
        return finish("03");
    // Rule 186: an adverb in -sti and a comparative.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), ends_with(E.Headword, "mpi"), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) &&
        WHEN(ends_with(T_at(i - 2), "sti"))) {
        Text joined;
        DO(joined = S(P - 2) + " " + S(P));
        move_to(2, joined);
        return finish();
    }
    // Rule 187: a genitive after " -".
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(T_at(i - 1) == " -")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 2) + " " + S(P));
        if (move_to(2, joined)) {
            DO(G(P) = 1);
            DO(mark_in_range(*this, P, "g1"));
        }
        return finish();
    }
    // Rule 188.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), capitalised(T_at(i))) &&
        WHEN(all(capitalised(T_at(i - 2)), T_at(i - 1) == " ")))
        Join_Name_Phrase(E);
    // Rule 189.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 1), no_negation(*this), FACT(pending.empty()))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(mark_in_range(*this, P, "pt"));
        return finish();
    }
    // Rule 190.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M4(P - 4) == "prpp")) {
        DO(code_in_range(*this, P - 2, "03"));
        if (restructured()) return finish();
    }
    // Rule 191.
    if (WHEN_ALL(no_negation(*this), FACT(E.Word_Class == 3), FACT(E.Ing_Form_Flag == 1),
                 ends_with(source, "massa") || ends_with(source, "m\xE4ss\xE4"))) {
        Make_Ing_Form(E);
        return finish("03");
    }
    // Rule 192.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_5
