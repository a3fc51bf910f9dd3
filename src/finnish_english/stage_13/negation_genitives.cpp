// Rule stage 13, rules 198 to 211: negated auxiliaries before a perfect,
// codes next to verbs, two like words joined by "and", a hyphenated first
// part joined by "and" or "or", English genitives with "'s" and "'" from
// Finnish genitive pairs, "has"/"have" before a past participle, the last
// word joined to a placed preposition phrase, and "the" after a question
// word.
#include "finnish_english/stage_13/stage_13.h"

namespace kv::stage_13 {

namespace {
// Rule 198: the negated auxiliary two words back before a perfect, each
// row on the slot as the row before left it.
struct Auxiliary_Row {
    const char* from;
    const char* to;
};
constexpr Auxiliary_Row Negated_Perfect_Auxiliaries[] = {
    {"do not", "have not"}, {"does not", "has not"}, {"did not", "had not"},
    {"is not", "has not"},  {"are not", "have not"},
};
}  // namespace

Flow Stage_13::Negation_Coordination_Genitive_Merges() {
    // Rule 198.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty(), G_at(P) == 0))
        for (const Auxiliary_Row& row : Negated_Perfect_Auxiliaries)
            if (S_at(P - 4) == row.from) S(P - 4) = row.to;
    // Rule 199: a noun in -tta after a verb.
    if (all(right("03"), E.Word_Class < 3, listed(Right_View(T_at(i), 3), " tta tt\xE4 "), E.Previous_Verb_Form_Code == 2) &&
        listed(Right_View(T_at(i - 2), 3), " tta tt\xE4 "))
        set_C(P - 2, "05");
    // Rule 200: a class-5 genitive after a genitive noun.
    if (all(right("01"), E.Word_Class == 5, G_at(P) > 0) && G_at(P - 2) > 0) {
        code("05");
        Mid_Set(E.Word_Marks, P - 4, 4, "  g1");
        set_C(P - 2, "88");
        return Flow::Finished;
    }
    // Rule 201: a verb after a word with an apostrophe.
    if (all(E.Word_Class == 3, E.Verb_Form_Code > 1, P > 2) && shared::contains(S_at(P - 2), "'")) set_C(P - 2, "88");
    // Rule 202: "do not" before a noun.
    if (all(right("88"), E.Word_Class < 3) && S_at(P - 2) == "do not") S(P - 2) = "not";
    // Rule 203: two like words joined by "and".
    if (all(right("0188"), E.Word_Class < 3, G_at(P) == 0, pending.empty())) {
        long unlike = 0;
        if (all(capitalised(T_at(i - 4)), !capitalised(T_at(i)))) unlike = 1;
        if (all(!capitalised(T_at(i - 4)), capitalised(T_at(i)))) unlike = 1;
        if (all(marks(P - 4, 4) == "    ", S_at(P - 2) == "and", unlike == 0)) {
            lower_into(4, S(P - 4) + " and " + S(P));
            strict_cut(2);
        }
    }
    // Rule 204: a participle with "to have" before a genitive and a noun.
    if (all(right("038801"), E.Word_Class < 3, pending.empty(), G_at(P) == 0) &&
        all(G_at(P - 2) > 0, Left_View(S_at(P - 4), 8) == "to have ")) {
        S(P - 4) = replace_whole_words(S(P - 4), "to have been ", "");
        S(P - 4) = replace_whole_words(S(P - 4), "to have ", "");
        S(P - 2) = replace_whole_words(S(P - 2), "the ", "");
        S(P - 2) = "the " + S(P - 4) + " " + S(P - 2);
        S(P - 4) = "";
    }
    // Rule 205: a hyphenated first part joined by "and" or "or".
    if (all(right("0188"), E.Word_Class < 3, E.Hyphen_Separator_Token == i - 3) &&
        all(listed(S_at(P - 2), " and or "), M(P - 4) == "  ")) {
        lower_into(4, S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P));
        G(P) = G(P + 4);
        strict_cut(2);
    }
    // Rule 206: a genitive given up before a noun with a pending preposition.
    if (all(right("0301"), E.Word_Class < 3, !pending.empty(),
            !listed(Right_View(T_at(i), 3), " aan een iin oon uun \xE4\xE4n \xF6\xF6n  ")) &&
        M(P - 2) == "g1") {
        set_C(P - 2, "88");
        set_M(P - 2, "  ");
        G(P - 2) = 0;
    }
    // Rule 207: a genitive phrase under a pending preposition.
    if (all(right("0301"), E.Word_Class < 3, !pending.empty()) &&
        all(M(P - 4) != "pp", E.Previous_Headword + "n" == T_at(i - 2))) {
        Finish_Word_Case(E);
        const char* ending = E.Previous_Plural_Flag > 0 ? "' " : "'s ";
        const char* article = capitalised(S(P)) ? " " : " the ";
        lower_into(2, pending + article + S(P - 2) + ending + S(P));
        set_C(P, "88");
        set_M(P, "  ");
        return Flow::Finished;
    }
    // Rule 208: a genitive phrase without a pending preposition.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), G_at(P) == 0) && M(P - 2) == "g1") {
        const char* ending = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        Finish_Word_Case(E);
        lower_into(2, S(P - 2) + ending + " " + S(P));
        G(P) = 0;
        set_M(P, "  ");
        return Flow::Finished;
    }
    // Rule 209: "is" and "are" before a past participle.
    if (all(right("019503"), E.Word_Class < 3, pending.empty())) {
        if (all(marks(P - 6, 6) == "    pp", S_at(P - 4) == "is")) S(P - 4) = "has";
        if (all(marks(P - 6, 6) == "    pp", S_at(P - 4) == "are")) S(P - 4) = "have";
    }
    // Rule 210: the last word after a placed preposition.
    long last_after_genitive = 0;
    if (all(right("0301"), G_at(P) > 0, i + 2 >= E.Source_Count)) last_after_genitive = 1;
    if (last_after_genitive > 0 && M(P - 2) == "pr") {
        Finish_Word_Case(E);
        Text article;
        Article_For_Word(E, S(P), article);
        lower_into(2, article + " " + S(P) + " " + S(P - 2));
        return Flow::Finished;
    }
    // Rule 211: "the" before a single word after a question word.
    if (all(right("8801"), E.Word_Class == 3) &&
        all(listed(LCase(S_at(P - 4)), " what where when why how "), !shared::contains(S_at(P - 2), " ")) &&
        Left_View(S_at(P - 2), 1) == LCase(Left_View(S_at(P - 2), 1)))
        S(P - 2) = "the " + S(P - 2);
    return Flow::Go_On;
}

}  // namespace kv::stage_13
