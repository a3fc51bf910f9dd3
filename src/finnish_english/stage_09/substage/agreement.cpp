// The sub-stage of rule stage 9, rules 97 to 115: "to" before a verb in its
// base form, "be" and "have" agreeing with the subject and the perfect, the
// article after a form of "be" and before a genitive noun, the question
// auxiliary "does", and a few single-word fixes.
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

namespace {

// Rules 100 to 102: "to" before a verb in its base form, by the code before
// it and the previous word.
struct Infinitive_Row {
    const char* codes;
    int previous_plural;  // 1: Previous_Plural_Flag > 0 and Plural_Flag 0; 0: Previous_Plural_Flag 0; -1: any
    bool after_ton;       // token s-2 ends in "ton" or "t\xF6n"
};
constexpr Infinitive_Row Infinitive_Rows[] = {{"03", 1, false}, {"01", 0, true}, {"05", -1, true}};

// Rules 112 and 113: "is" and "are" before a perfect participle k slots back.
constexpr long Perfect_Distances[] = {2, 4};

}  // namespace

Flow Substage_9::Infinitive_Be_Have_Agreement() {
    // Rule 97.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Headword == T_at(i), S_at(P - 2) == "now"))) E.Plural_Flag = 1;
    // Rule 98.
    if (P > 2 && WHEN(all(E.Word_Class < 3, E.Plural_Flag > 0, Right_View(S_at(P - 2), 7) == " amount")))
        DO(S(P - 2) += " of");
    // Rule 99.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 2, Right_View(S_at(P - 2), 4) == " are")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " are", " have"));
    // Rules 100 to 102: "to" before the base form.
    for (const Infinitive_Row& row : Infinitive_Rows) {
        if (!(all(right(row.codes), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) &&
              WHEN(E.Headword == T_at(i))))
            continue;
        if (row.previous_plural == 1 && !(E.Previous_Plural_Flag > 0 && E.Plural_Flag == 0)) continue;
        if (row.previous_plural == 0 && E.Previous_Plural_Flag != 0) continue;
        if (row.after_ton && !WHEN(in_list(Right_View(T_at(i - 2), 3), " ton t\xF6n "))) continue;
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 103: a four-letter numeral before a noun, a comma after it.
    if (all(right("05"), E.Word_Class < 3, pending.empty(), E.Plural_Flag == 0) &&
        WHEN(all(G_at(P) == 0, M(P - 2) == "Nu", Len(T_at(i - 2)) == 4))) {
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "  "));
        DO(S(P - 1) = ", ");
    }
    // Rule 104: the article after a form of "be".
    if (all(right("95"), E.Word_Class < 3) && WHEN(all(E.Headword == T_at(i), T_at(i + 1) != " "))) {
        Text article;
        Article_For_Slot(E, P, article);
        DO(S(P) = article + " " + S(P));
        return finish("01");
    }
    // Rule 105: "be" after a noun agrees with it.
    if (all(right("01"), pending.empty(), E.Verb_Form_Code == 0) && WHEN(begins_with(S_at(P), "be "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "be ", E.Previous_Plural_Flag == 0 ? "is " : "are "));
        return finish("03");
    }
    // Rule 106.
    if (P == 1 && WHEN(all(S_at(P) == "company", Lower_Case_Is(Left_View(T_at(i), 1), "s")))) {
        DO(S(P) = "follow");
        E.Word_Class = 3;
    }
    // Rule 107.
    if (all(!E.Held_Verb.empty(), E.Word_Class < 3, E.Plural_Flag == 0) && WHEN(S_at(1) == "do")) DO(S(1) = "does");
    // Rule 108.
    if (!E.Held_Verb.empty() && WHEN(in_list(S_at(P), " do does did "))) E.Word_Class = 8;
    // Rule 109.
    if (E.Previous_Plural_Flag > 0 && WHEN(begins_with(S_at(P), "have "))) return finish("88");
    // Rule 110.
    if (WHEN(all(begins_with(S_at(P), "to have "), in_list(Right_View(T_at(i), 3), " nsa ns\xE4 "))))
        DO(S(P) = stage::replace_whole_words(S(P), "to have ", "they have "));
    // Rule 111.
    if (pending == "as" && WHEN(Right_View(S_at(P), 4) == " day")) pending = "on";
    // Rules 112 and 113: the perfect auxiliary before a participle.
    for (const long k : Perfect_Distances) {
        if (!all(E.Word_Class == 3, E.Verb_Form_Code == 2, P > k)) continue;
        if (WHEN(S_at(P - k) == "is")) DO(S(P - k) = "has");
        if (WHEN(S_at(P - k) == "are")) DO(S(P - k) = "have");
    }
    // Rule 114: a genitive noun after a noun and a verb.
    if (all(right("0103"), E.Word_Class < 3, pending.empty(), E.Plural_Flag == 0) && WHEN(G_at(P) > 0)) {
        DO(set_M(P, "g1"));
        Text article;
        Article_For_Slot(E, P, article);
        DO(S(P) = article + " " + S(P));
        return finish("01");
    }
    // Rule 115: three words at the head of the sentence turned round. The
    // current word must stand in slot 7, after the three coded words, or a
    // word would be lost or stand twice.
    if (all(C == "010301", E.Word_Class > 2, P == 7, Mid(E.Word_Marks, 1, 6) == "prpt  ")) {
        bool done = false;
        DO({
            const Text turned = S(P - 2) + " " + S(P - 4) + " " + S(P - 6);
            const Text current = S(P);
            S(1) = turned;
            C = "88";
            set_M(1, "  ");
            set_M(3, "  ");
            set_M(5, "  ");
            S(3) = current;
            done = true;
        });
        if (done) P = 3;
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_9
