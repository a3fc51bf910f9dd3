// The sub-stage of rule stage 9, rules 193 to 213: a pending preposition that
// the previous word shares, that follows a numeral or a possessive, or that
// comes after a genitive; what-does-have questions and the adessive with "on"
// as " have"; the negated perfect; capitals; "to be" merges and "by" with an
// -ing form; and slots that begin with "to have ".
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

Flow Substage_9::Pending_Prepositions_Have_Phrases() {
    // The pending word is a preposition of the case endings.
    auto preposition = [&]() { return !pending.empty() && in_list(pending, E.Preposition_Columns); };

    // Rule 193.
    if (all(right("01"), E.Previous_Pending_Word == "with", pending == "in")) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "with ", "in "));
        E.Previous_Pending_Word = "in";
    }
    // Rule 194: the preposition of the word before, shared.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word, pending != "as")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 195: a capitalised word after a numeral.
    if (all(right("05"), preposition(), E.Word_Class < 3) && WHEN(all(not_lower_first(T_at(i)), M(P - 2) == "Nu"))) {
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 196: the preposition before a possessive.
    if (all(right("01"), !pending.empty(), !E.Previous_Pending_Word.empty(),
            in_list(E.Previous_Pending_Word, " my your our their his her its "), E.Word_Class < 3, preposition())) {
        Finish_Word_Case(E);
        DO(S(P - 2) = pending + " " + S(P - 2));
        code("88");
        if (WHEN(T_at(i + 1) == " ")) DO(set_separator(i + 1, ", "));
        return finish();
    }
    // Rule 197: "as" shared by words of different endings.
    if (all(right("01"), !pending.empty(), pending == E.Previous_Pending_Word, E.Word_Class < 3) &&
        WHEN(Right_View(T_at(i), 2) != Right_View(T_at(i - 2), 2))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 198: what does X have? (a flag the word's chain set before is not
    // taken for the question's).
    if (all(P > 2, !pending.empty(), in_list(pending, " with on in "), i + 2 <= E.Source_Count) &&
        WHEN(all(T_at(i + 2) == "on", T_at(E.Source_Count) == "?"))) {
        long asked = 0;
        What_Does_Have_Question(E, asked);
        if (asked > 0) return finish();
    }
    // Rule 199: the adessive and "on" as " have", the "on" taken.
    if (all(E.Word_Class < 3, !pending.empty(), in_list(pending, " on in with "), i + 2 <= E.Source_Count) &&
        WHEN(all(in_list(Right_View(T_at(i), 3), " lla ll\xE4 "), T_at(i + 2) == "on"))) {
        Finish_Word_Case(E);
        DO(S(P) += " have");
        pending.clear();
        i += 2;
        return finish("88");
    }
    // Rule 200.
    if (all(P > 2, pending == "from") && WHEN(ends_with(S_at(P - 2), "%"))) pending = "of";
    // Rule 201: the negated perfect; the first negation verb code at a code
    // position.
    const long n = find_code(C, "78");
    if (all(n > 0, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty()) && WHEN(G_at(P) == 0)) {
        const Text negated_auxiliary = E.Previous_Plural_Flag == 0 ? "has not " : "have not ";
        Make_English_Verb_Form(E);
        DO(S(P) = negated_auxiliary + S(P));
        DO(S(n) = "");
        DO(set_C(n, "88"));
        return finish("03");
    }
    // Rule 202.
    if (E.Word_Class == 8 && WHEN(ends_with(S_at(P), " by"))) {
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 203.
    if (all(E.Word_Class < 3, P > 2) && WHEN(not_lower_first(T_at(i)))) DO(S(P) = shared::capitalise(S(P)));
    // Rule 204.
    if (all(P > 2, pending == "to be") && WHEN(begins_with(S_at(P - 2), "to be "))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 205: "by" and an -ing form before the noun.
    if (all(right("01"), E.Word_Class < 3, pending == "by", E.Previous_Pending_Word.empty()) &&
        WHEN(ends_with(S_at(P), "ing"))) {
        Text joined;
        bool read = false;
        DO(joined = "by " + S(P) + " the " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 206: a noun before "ja" or "tai" after a preposition phrase.
    if (all(right("01"), E.Word_Class < 3, pending.empty()) &&
        WHEN(all(G_at(P) == 0, in_list(T_in(i + 2), " ja tai "), M(P - 2) == "pr"))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 207.
    if (all(right("01"), E.Word_Class < 3, !E.Previous_Pending_Word.empty()) && WHEN(all(G_at(P) > 0, S_at(P - 1) == " "))) {
        DO(S(P - 1) = ", ");
        DO(set_C(P - 2, "88"));
    }
    // Rule 208: a preposition after a genitive, before a country or a man.
    if (all(right("01"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(in_list(Right_View(T_in(i + 2), 3), " maa m\xE4\xE4 man m\xE4n "), G_at(P - 2) > 0))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " the " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 209.
    if (all(right("01"), E.Word_Class == 8) && WHEN(begins_with(S_at(P), "is "))) {
        if (E.Previous_Plural_Flag > 0) DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
        return finish("88");
    }
    // Rules 210 and 211: "to have " before a noun with a pending word, or
    // before a genitive, makes a genitive modifier.
    auto to_have_modifier = [&]() {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to have ", ""));
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
        DO(set_C(P - 2, "05"));
    };
    if (all(P > 2, E.Word_Class < 3, !pending.empty()) && WHEN(begins_with(S_at(P - 2), "to have "))) to_have_modifier();
    if (all(P > 2, E.Word_Class < 3) && WHEN(all(begins_with(S_at(P - 2), "to have "), G_at(P) > 0))) to_have_modifier();
    // Rule 212.
    if (all(E.Previous_Word_Class == 3, E.Previous_Verb_Form_Code == 0) && WHEN(begins_with(S_at(P), "to have "))) {
        E.Word_Class = 5;
        if (WHEN(begins_with(S_at(P), "to have been ")))
            DO(S(P) = stage::replace_whole_words(S(P), "to have been ", ""));
        else
            DO(S(P) = stage::replace_whole_words(S(P), "to have ", ""));
        DO(G(P) = 1);
        DO(set_M(P, "g1"));
        return finish("05");
    }
    // Rule 213.
    if (all(E.Previous_Word_Class == 3, pending == "to have")) {
        pending.clear();
        DO(G(P) = 1);
        DO(set_M(P, "g1"));
        return finish("05");
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_9
