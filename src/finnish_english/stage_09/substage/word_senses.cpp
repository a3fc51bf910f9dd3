// The sub-stage of rule stage 9, rules 154 to 171: word senses of Finnish
// homonyms and idioms, "could be" with a participle, a possessive already in
// the slot, the negation before "be", the perfect of "is not" and "are not",
// agreement after "ja", a year and its number, a noun before "ja" or "tai",
// the codes of genitive chains, a repeated pending preposition, and "seem".
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

namespace {

// Rule 163: the perfect of a negated "be" two words back, tried in order.
struct Negated_Perfect_Row {
    bool whole;  // the whole slot, else its ending
    const char* from;
    const char* to;
};
constexpr Negated_Perfect_Row Negated_Perfect_Rows[] = {
    {true, "are not", "have not"}, {false, " are not", " have not"}, {false, " is not", " has not"}};

// Rule 171: "show" before "to have" is "seem".
struct Seem_Row {
    const char* ending;
    const char* seem;
};
constexpr Seem_Row Seem_Rows[] = {{"show", "seem"}, {"showed", "seemed"}};

}  // namespace

Flow Substage_9::Word_Senses_Genitive_Chains() {
    // Rule 154.
    if (WHEN(all(Right_View(S_at(P), 5) == " left", Right_View(T_at(i), 5) == "j\xE4tti"))) DO(S(P) = stage::replace_whole_words(S(P), " left", " giant"));
    // Rule 155: "antaa periksi", the second word taken.
    if (WHEN_ALL(FACT(S_at(P) == "give"), FACT(T_in(i + 4) == "periksi"))) {
        DO(S(P) = "submit");
        DO(T(i + 4) = "");
        E.Word_Class = 88;
    }
    // Rule 156.
    if (WHEN(S_at(P) == "spreads")) {
        DO(S(P) = "spread");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 157: "could be" and the participle, the word between them last.
    if (all(P > 4, E.Word_Class == 3) && WHEN(all(E.Headword == T_at(i), S_at(P - 4) == "could be"))) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        bool done = false;
        DO(S(P - 4) = S(P - 4) + " " + S(P); done = true);
        if (done && back(2)) return finish();
    }
    // Rule 158.
    if (all(E.Word_Class == 9, !pending.empty(), in_list(pending, " my your our their his her its ")) &&
        WHEN(begins_with(S_at(P), pending)))
        pending.clear();
    // Rule 159.
    if (negation > 0 && WHEN(Right_View(S_at(P), 3) == " be")) {
        DO(S(P) = stage::replace_whole_words(S(P), " be", " not be"));
        DO(S(negation) = "");
        DO(set_C(negation, "88"));
    }
    // Rule 160.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), E.Plural_Flag == 0) &&
        WHEN(T_at(i - 2) == "ja"))
        E.Plural_Flag = 1;
    // Rule 161.
    if (all(P > 2, E.Word_Class == 5, E.Verb_Form_Code == 0, pending.empty(), E.Plural_Flag == 0) &&
        WHEN(Right_View(S_at(P - 2), 3) == " be"))
        return finish("05");
    // Rule 162.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), E.Plural_Flag == 0) &&
        WHEN(S_at(P - 2) == "is accompanying")) {
        DO(S(P - 2) = "could");
        return finish("03");
    }
    // Rule 163.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        for (const Negated_Perfect_Row& row : Negated_Perfect_Rows) {
            if (row.whole) {
                if (WHEN(S_at(P - 2) == row.from)) DO(S(P - 2) = row.to);
            } else if (WHEN(ends_with(S_at(P - 2), row.from))) {
                DO(S(P - 2) = stage::replace_whole_words(S(P - 2), row.from, row.to));
            }
        }
    }
    // Rule 164.
    if (WHEN(S_at(P) == "is")) return finish("95");
    // Rule 165: a year and its number, the number taken.
    if (all(E.Plural_Flag == 0, i + 2 <= E.Source_Count) &&
        WHEN(all(S_at(P) == "year", G_at(P) > 0, Val(Right_View(T_at(i + 2), 1)) > 0))) {
        bool done = false;
        DO(S(P) = S(P) + " " + T(i + 2); done = true);
        if (done) i += 2;
    }
    // Rule 166: a noun before "ja" or "tai".
    if (all(E.Word_Class < 3, pending.empty()) && WHEN(all(G_at(P) == 0, in_list(T_in(i + 2), " ja tai ")))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 167.
    if (all(right("01"), E.Word_Class < 3) && WHEN(all(G_at(P) > 0, G_at(P - 2) == 0))) DO(set_C(P - 2, "88"));
    // Rule 168: the pending preposition of the word before, repeated.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 169.
    if (all(right("01"), !pending.empty(), E.Word_Class < 3) &&
        WHEN(all(not_lower_first(T_at(i)), G_at(P - 2) > 0, not_upper_first(T_at(i - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 170.
    if (all(right("01"), !E.Previous_Pending_Word.empty(), E.Word_Class < 3, pending.empty()) &&
        WHEN(all(not_lower_first(T_at(i)), G_at(P) == 0, not_lower_first(T_in(i + 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 171.
    if (right("03") && WHEN(begins_with(S_at(P), "to have "))) {
        for (const Seem_Row& row : Seem_Rows) {
            if (WHEN(Right_View(S_at(P - 2), Len(row.ending)) == row.ending)) {
                DO(S(P - 2) = row.seem);
                return finish("88");
            }
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_9
