// Rule stage 13, rules 212 to 224: a pending "was"/"were" placed before a
// verb, two clause patterns restructured, words joined into the previous
// slot (two numbers with " out of ", a preposition with a possessive, an
// -ing form put first), previous codes made neutral, a modifier joined with
// the modifier after "ja"/"tai", and a word that carries its own preposition.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"
#include "lexicon/lexicon.h"

namespace kv::stage_13 {

Flow Stage_13::Passives_Merges_Coordination() {
    // Rule 212: the possessor "their" after a verb in -vat.
    if (right("03") && listed(Right_View(T_at(i - 2), 3), " vat v\xE4t ")) E.Possessor_Pronoun = "their";
    // Rule 213: a pending "was"/"were" before the verb.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty()) && listed(pending, " was were ")) {
        Make_English_Verb_Form(E);
        S(P) = pending + " " + S(P);
        return participle();
    }
    // Rule 214: a clause after "pr" and "pp".
    if (all(right("0103"), E.Word_Class < 3, pending.empty(), G_at(P) == 0) && marks(P - 4, 4) == "prpp" &&
        restructured())
        return Flow::Finished;
    // Rule 215: a verb after -eita as a plural modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, listed(Right_View(T_at(i), 4), " eita eit\xE4 "))) {
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
        E.Plural_Flag = 1;
    }
    // Rule 216: a noun before "kohtaan".
    if (all(right("01"), T_at(i + 2) == "kohtaan", E.Previous_Pending_Word.empty(), pending.empty()) &&
        G_at(P - 2) == 0)
        set_C(P - 2, "88");
    // Rule 217: an -ing form before the previous word.
    if (all(listed(Right_View(T_at(i), 5), " mista mist\xE4 "), Right_View(S_at(P), 3) == "ing", right("01")) &&
        listed(Right_View(T_at(i - 2), 3), " nsa ns\xE4 ")) {
        lower_into(2, S(P) + " " + S(P - 2));
        set_C(P, "88");
        return Flow::Finished;
    }
    // Rule 218: a preposition with a possessive.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
            listed(pending, E.Preposition_Columns)) &&
        listed(E.Previous_Pending_Word, " my your our their his her its ")) {
        Finish_Word_Case(E);
        lower_into(2, pending + " " + S(P - 2) + S(P - 1) + S(P));
        return Flow::Finished;
    }
    // Rule 219: two numbers joined by " out of ".
    if (all(right("05"), E.Word_Class == 5, pending == "from", listed(S_at(P), E.Number_Words)) &&
        listed(LCase(S_at(P - 2)), E.Number_Words)) {
        lower_into(2, S(P - 2) + " out of " + S(P));
        return Flow::Finished;
    }
    // Rule 220: a previous genitive cleared before a modifier with a pending word.
    if (all(right("01"), E.Word_Class == 5, !pending.empty()) && G_at(P - 2) > 0) {
        G(P - 2) = 0;
        set_M(P - 2, "  ");
        set_C(P - 2, "88");
    }
    // Rule 221: a previous genitive after a slot beginning "to ".
    if (all(right("0301"), E.Word_Class < 3, !pending.empty()) && all(G_at(P - 2) > 0, Left_View(S_at(P - 4), 3) == "to "))
        set_C(P - 2, "88");
    // Rule 222: a clause after "g1" and "pp".
    if (all(right("0103"), E.Word_Class < 3, pending.empty(), G_at(P) == 0) &&
        all(marks(P - 4, 4) == "g1pp", Right_View(T_at(i - 2), 1) == "t") && restructured())
        return Flow::Finished;
    // Rule 223: two modifiers joined by "ja" or "tai".
    if (all(E.Word_Class == 5, i + 4 < E.Source_Count, G_at(P) == 0, pending.empty(), listed(T_at(i + 2), " ja tai "))) {
        const char* joiner = T(i + 2) == "ja" ? " and " : " or ";
        const Current_Word_Copy kept = Current_Word_Copy::Take(E);
        const long kept_dictionary_class = E.Dictionary_Class;
        E.Current_Word = LCase(T(i + 4));
        long cut_length = 0;
        Text ending;
        Look_Up_Word(E, cut_length, ending);
        if (all(E.Found_Flag > 0, E.Word_Class != 5)) {
            // The hit is given up, and with it what it made of the word.
            const Text looked_up = E.Current_Word;
            kept.Put_Back(E);
            E.Dictionary_Class = kept_dictionary_class;
            E.Current_Word = looked_up;
            E.Found_Flag = 0;
        }
        if (E.Found_Flag > 0) {
            S(P - 1) = S(P - 1) + joiner + S(P);
            lower(1);
            code("05");
            i += 4;
            return Flow::Finished;
        }
    }
    // Rule 224: a word that carries its own preposition.
    const long b = InStr(S(P), " ");
    const Text first_word = b > 1 ? Left(S(P), b - 1) : Text();
    if (all(any(Left_View(S_at(P), 5) == "with ", all(b > 1, listed(first_word, E.Preposition_Columns))), E.Word_Class == 9,
            !listed(T_at(i), E.Finnish_Postpositions), Left_View(S_at(P), 6) != "to be ")) {
        if (right("01") && M(P - 2) == "  ") return preposition_placed("01");
        if (P - 2 == E.Number_Word_Slot) E.Plural_Flag = 1;
        if (P > 2 && all(M(P - 2) == "Nu", T_at(i - 2) == E.Previous_Headword)) {
            E.Plural_Flag = 0;
            set_C(P - 2, "88");
        }
        if (fired_by(Modifier_Rules)) return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
