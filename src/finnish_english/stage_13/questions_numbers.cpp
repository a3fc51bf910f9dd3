// Rule stage 13, rules 263 to 279: "their" as the object "them", capitalised
// genitives after a verb, clauses after a noun and a verb restructured (or
// the modifier joined to its noun), a modifier joined to the noun after it,
// passive participles, a road number after "highway", a plural noun after
// "is", a trailing " at", the class of the word after "finnish", a question
// with a held verb, a pending "as" before a name, "to have" rebuilt into
// "which has", and a number joined to "only", "next", "under" and the like.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_13/stage_13.h"
#include "lexicon/lexicon.h"

namespace kv::stage_13 {

Flow Stage_13::Merges_Passives_Questions_Numbers() {
    // Rule 263: "their" before a word in -inen.
    if (all(S_at(P) == "their", G_at(P) > 0, Right_View(T_in(i + 2), 4) == "inen")) {
        E.Word_Class = 1;
        G(P) = 1;
        S(P) = "them";
    }
    // Rule 264: a capitalised genitive after a verb.
    if (all(right("03"), G_at(P) > 0, capitalised(T_at(i)))) {
        code("01");
        Finish_Word_Case(E);
        set_M(P, "g1");
        return Flow::Finished;
    }
    // Rule 265: a clause after a noun and a verb.
    if (all(right("0103"), E.Word_Class < 3, G_at(P) == 0, pending.empty()) && restructured())
        return Flow::Finished;
    // Rule 266: a clause after a noun, a verb and a modifier; else the
    // modifier joined to the noun.
    if (all(right("010305"), E.Word_Class < 3, G_at(P) == 0, pending.empty())) {
        if (restructured()) return Flow::Finished;
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        set_C(P, "01");
        return Flow::Finished;
    }
    // Rule 267: an unmarked modifier joined to the noun after it (the noun
    // made plural first).
    if (all(right("05"), E.Word_Class < 3, pending.empty(), G_at(P) == 0) && M(P - 2) == "  ") {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        set_C(P, "01");
        return Flow::Finished;
    }
    // Rule 268.
    if (S_at(P) == "are promised") return participle();
    // Rule 269: "highway" and a road number in the adessive, the number's
    // word taken in.
    if (all(T_in(i + 1) == " ", S_at(P) == "highway") && listed(Right_View(T_in(i + 2), 4), " :lla :ll\xE4 ")) {
        S(P) = S(P) + " " + Left(T(i + 2), Len(T(i + 2)) - 4);
        pending = "on";
        i += 2;
    }
    // Rule 270: a plural noun after "is".
    if (all(right("95"), E.Word_Class < 3, !pending.empty(), E.Plural_Flag > 0) && S_at(P - 2) == "is") {
        Make_English_Plural(E);
        E.Plural_Flag = 0;
    }
    // Rule 271: the mark of a past participle.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 3)) set_M(P, "pp");
    // Rule 272.
    if (S_at(P) == "is expected") return participle();
    // Rule 273: " at" before punctuation taken out (the word "at" only, not
    // the start of "attic").
    if (all(Right_View(S_at(P), 3) == " at", T_in(i + 1) != " ")) S(P) = replace_whole_words(S(P), " at", "");
    // Rule 274: "finnish" takes the class of the word after it, at most 2
    // (a name's); the look-up's slot is given up, its other results stay.
    if (all(right("0103"), T_in(i + 1) == " ", S_at(P) == "finnish")) {
        E.Current_Word = LCase(T_in(i + 2));
        const long own_slot = P;
        long cut_length = 0;
        Text ending;
        Look_Up_Word(E, cut_length, ending);
        if (all(E.Word_Class > 2, E.Found_Flag > 0)) E.Word_Class = 2;
        if (E.Found_Flag > 0) P = own_slot;
    }
    // Rule 275: a question with a held verb.
    if (all(pending.empty(), E.Word_Class < 3, P == 3, G_at(P) == 0, T_at(E.Source_Count) == "?", !E.Held_Verb.empty())) {
        if (all(S_at(P - 2) == "do", E.Plural_Flag == 0)) S(P - 2) = "does";
        if (all(S_at(P - 2) == "does", E.Plural_Flag > 0)) S(P - 2) = "do";
        Finish_Word_Case(E);
        S(P) = "the " + S(P) + " " + E.Held_Verb;
        E.Held_Verb.clear();
        return finish("03");
    }
    // Rule 276: a capitalised genitive after a verb, before a lower-case word.
    if (all(right("03"), E.Word_Class < 3, G_at(P) > 0, capitalised(T_at(i))) && not_upper_first(T_in(i + 2))) {
        Finish_Word_Case(E);
        return finish("88");
    }
    // Rule 277: a pending "as" before a proper name.
    if (all(!E.Previous_Pending_Word.empty(), E.Previous_Word_Class < 3, E.Word_Class == 2, pending == "as")) {
        pending.clear();
        return finish("88");
    }
    // Rule 278: "to have" rebuilt into a relative clause: "the X which has
    // Y Z" in the slot two words back.
    if (all(G_at(P) > 0, E.Word_Class < 3, P > 6) &&
        all(marks(P - 6, 6) == "ptprpr", Left_View(S_at(P - 2), 8) == "to have ")) {
        const Text relative = E.Plural_Flag > 0 ? "which have " : "which has ";
        if (Left_View(S_at(P - 4), 2) == "a ") S(P - 4) = Mid(S(P - 4), 3);
        Finish_Word_Case(E);
        S(P - 2) = stage::replace_whole_words(S(P - 2), "to have ", relative);
        lower_into(4, "the " + S(P) + " " + S(P - 2) + " " + S(P - 4));
        strict_cut(2);
        code("88");
        Mid_Set(E.Word_Marks, P, 4, "    ");
        return Flow::Finished;
    }
    // Rule 279: a number after "only", "next", "under" and the like.
    if (all(ends_in_digit(S_at(P)), P > 2) &&
        listed(LCase(S_at(P - 2)), " only next under over about almost nearly different ")) {
        lower_into(2, S(P - 2) + S(P - 1) + S(P));
        set_C(P, "05");
        set_M(P, "Nu");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
