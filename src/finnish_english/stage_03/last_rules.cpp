// Rule stage 3, last block: the slot trimmed and its leading article
// removed, the last clause patterns, agreement with a plural subject, a held
// verb placed after a noun, fixes of the previous slot after an adjective,
// words that finish with a fixed code, and the last code and mark fixes.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

namespace {
constexpr stage::Framed_Words<' '> Degree_Before_Numbers = " under over about almost nearly ";
constexpr const char* Weekdays_With_On =
    "*on monday*on tuesday*on wednesday*on thursday*on friday*on saturday*on sunday*";
}

Flow Stage_3::Rules_3_Last_Rules() {
    // Rules 322 to 325: the slot trimmed and a leading article removed.
    // The slot taken for writing only where it changes.
    if (!Sr(E).empty() && (Sr(E).front() == ' ' || Sr(E).back() == ' ')) stage::trim_in_place(Sp(E));
    for (std::string_view article : {std::string_view("a "), std::string_view("an "), std::string_view("the ")})
        if (begins_with(Sr(E), article)) replace_lead(Sp(E), article, "");
    // Rule 326: a noun after a participle and a genitive.
    if (p > 2 && stage::tail_is(E, "0301") && !stage::tail_is(E, "010301") && E.Word_Class < 3 &&
        WHEN(G(E, p) == 0 && E.Pending_Word.empty() && mark(E, p - 4, 4) == "ppg1")) {
        Finish_Word_Case(E);
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        DO(set_mark(E, p, "  "));
        return Flow::Finished;
    }
    // Rule 327.
    if (E.Class_Codes == "010305" && E.Word_Class < 3 &&
        WHEN(G(E, p) == 0 && E.Pending_Word.empty() && mark(E, 1) == "pr")) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (flag_set(E)) return Flow::Finished;
    }
    // Rule 328: "is" after a noun marked plural.
    if (stage::tail_is(E, "01") && WHEN(begins_with(Sr(E), "is ") && mark(E, p - 2) == "pl")) {
        if (WHEN(!has(S(E, p - 2), "year"))) replace_lead(Sp(E), "is ", "are ");
        if (E.Word_Class == 5) return finish(E, "05");
    }
    // Rule 329: the held verb after the noun.
    if (p > 2 && stage::tail_is(E, "01") && !E.Held_Verb.empty()) {
        DO(E.slot(p - 2) += " " + E.Held_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        DO(set_code(E, p - 2, "88"));
    }
    // Rule 330.
    if (stage::tail_is(E, "01") && E.Previous_Plural_Flag > 0) {
        replace_lead(Sp(E), "has ", "have ");
        replace_lead(Sp(E), "was ", "were ");
    }
    // Rule 331: the first half of a hyphenated coordination.
    if (E.Word_Class < 3 && WHEN(G(E, p) == 0 && E.Pending_Word.empty() && T(E, j + 1) == "- ")) {
        if (WHEN(T(E, j + 2) == "ja")) {
            Sp(E) += " and";
            j += 2;
        }
        if (WHEN(T(E, j + 2) == "tai")) {
            Sp(E) += " or";
            j += 2;
        }
    }
    // Rule 332.
    if (E.Class_Codes == "01" && E.Word_Class == 3 && E.Verb_Form_Code > 1 && !E.Previous_Pending_Word.empty() &&
        j == 5 && WHEN(mark(E, 1) == "  "))
        DO(set_mark(E, 1, "pr"));
    // Rule 333.
    if (stage::tail_is(E, "010301") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && G(E, p - 2) > 0)) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (flag_set(E)) return Flow::Finished;
    }
    // Rule 334: the previous slot before an adjective or adverb.
    if (p > 2 && E.Word_Class == 5) {
        DO(replace_lead(E.slot(p - 2), "the ", ""));
        if (WHEN(S(E, p - 2) == "well" && T(E, j - 2) == "hyvin")) {
            DO(E.slot(p - 2) = "very");
            DO(set_mark(E, p - 2, "g1"));
        }
        // (Only of "aika" itself: the partitive "aikaa" is time, "Minulla
        // ei ole aikaa nyt": I do not have time now.)
        if (WHEN(S(E, p - 2) == "time" && !Lower_Case_Is(T(E, j - 2), "aikaa"))) {
            DO(E.slot(p - 2) = "really");
            DO(set_code(E, p - 2, "05"));
        }
    }
    // Rule 335.
    if (WHEN(T(E, j) == "N\xE4in" && Sr(E) == "such")) Sp(E) = "This is how";
    // Rule 336: an ablative pronoun.
    if (among(E.Headword, " minulta sinulta meilt\xE4 heilt\xE4 h\xE4nelt\xE4 ")) {
        append(E, "01");
        DO(set_mark(E, p, "pr"));
        return Flow::Finished;
    }
    // Rule 337.
    if (p > 2 && WHEN((has(Sr(E), " his ") || has(Sr(E), " her ")) && T(E, j - 2) == "h\xE4nen"))
        return finish(E, "88");
    // Rule 338.
    if (E.Word_Class == 5 && WHEN(T(E, j + 1) == "- ")) E.Word_Class = 1;
    // Rule 339.
    if (stage::tail_is(E, "01") && begins_with(Sr(E), "to have ") && E.Previous_Pending_Word == "to") {
        replace_lead(Sp(E), "to have ", "");
        E.Word_Class = 5;
        DO(set_G(E, p, 1));
    }
    // Rules 340 and 341: "from" after a part or a repeated "from".
    if (p > 2 && E.Pending_Word == "from" && WHEN(ends_with(S(E, p - 2), " part"))) {
        Finish_Word_Case(E);
        Sp(E) = "of the " + Sp(E);
        return finish(E, "01");
    }
    if (p > 2 && E.Pending_Word == "from" && WHEN(begins_with(S(E, p - 2), "of ") && E.Previous_Pending_Word == "from"))
        E.Pending_Word = "of";
    // Rule 342: "saa" before a verb is "can".
    if (p > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() && C.Negation_Slot == 0 &&
        E.Previous_Headword == "saa") {
        DO(E.slot(p - 2) = "can");
        return finish(E, "03");
    }
    // Rule 343: a number after "under", "over", "about" ...
    if (p > 2 && stage::tail_is(E, "05") &&
        WHEN(last_digit(T(E, j)) && among_lower(S(E, p - 2), Degree_Before_Numbers))) {
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        DO(set_mark(E, p, "Nu"));
        return Flow::Finished;
    }
    // Rule 344.
    if (stage::tail_is(E, "05") && E.Word_Class == 5 && WHEN(S(E, p - 1) == ", ")) DO(set_code(E, p - 2, "88"));
    // Rule 345 (an empty next token counts as starting with a digit).
    if (WHEN(first_digit(T(E, j + 2), true) && among_lower(Sr(E), Degree_Before_Numbers))) return finish(E, "05");
    // Rule 346: a pending "would" takes in the negation verb.
    if (C.Negation_Slot > 0 && E.Word_Class == 3 && E.Pending_Word == "would") {
        E.Pending_Word = "would not";
        DO(set_S(E, C.Negation_Slot, ""));
        DO(set_code(E, C.Negation_Slot, "88"));
    }
    // Rule 347.
    if (stage::tail_is(E, "88") && E.Word_Class == 3 && E.Verb_Form_Code > 1 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && in_star_list(S(E, p - 2), Weekdays_With_On)))
        DO(set_code(E, p - 2, "01"));
    // Rule 348: two nouns joined by "and".
    if (p > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 &&
        WHEN(G(E, p) == 0 && E.Pending_Word.empty() && S(E, p - 2) == "and" && mark(E, p - 4) == "  ")) {
        Finish_Word_Case(E);
        DO(E.slot(p - 4) += " and " + Sr(E));
        p -= 4;
        DO(cut_codes(E, 2));
        E.Plural_Flag = 0;
    }
    // Rule 349: a month or weekday and the day number.
    if (WHEN(stage::month_or_day(E, Sr(E)) && last_digit(T(E, j + 2)))) {
        DO(Sp(E) += " " + T(E, j + 2));
        j += 2;
    }
    // Rule 350.
    if (stage::tail_is(E, "03") && E.Previous_Verb_Form_Code == 2 && E.Word_Class < 3 && WHEN(G(E, p) > 0)) {
        Finish_Word_Case(E);
        append(E, "01");
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv
