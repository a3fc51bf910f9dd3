// Rule stage 3, third block: a first name before a capitalised word, "to be
// even more" comparisons, numerals before postpositions, clock times before
// "after", capitalised and plural genitives, "let's", month and day names
// with a number, "has still not been" and a held verb before an infinitive.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

Flow Stage_3::Rules_3_Names_Comparisons_Times() {
    // Rule 57: a first name (one word) before a capitalised word.
    {
        // The capital after it tested first (a fault in that test makes the
        // rule hold, as in the one test it was); a slot of more words is no
        // first name: the lists need no search.
        // The slot lowered in place, only for a one-word slot before a
        // capital (the lower case has the slot's length).
        const Text& slot = Sr(E);
        const bool before_capital = WHEN(not_lower_first(T(E, j + 2)) && T(E, j + 1) == " ");
        const bool n = before_capital && !slot.empty() && !has(Sr(E), " ") &&
                       (stage::in_list_lower(slot, E.Finnish_Female_Names) ||
                        stage::in_list_lower(slot, E.Finnish_Male_Names));
        if (n) {
            Join_Name_Phrase(E);
            if (flag_set(E)) return Flow::Finished;
        }
    }
    // Rule 58.
    if (stage::tail_is(E, "05") && E.Word_Class == 9 && begins_with(Sr(E), "to be ")) {
        E.Pending_Word = "to be";
        replace_lead(Sp(E), "to be ", "");
    }
    // Rule 59: "to be even more" after "former" and "earlier".
    if (p > 2 && stage::tail_is(E, "05") && E.Pending_Word == "to be") {
        for (const char* before : {"former", "earlier"}) {
            const Text d = S(E, p - 2) == before && begins_with(Sr(E), "more ") ? "even" : "even more";
            if (WHEN(S(E, p - 2) == before)) {
                DO(E.slot(p - 2) = "to be " + d + " " + Sr(E));
                p -= 2;
                return Flow::Finished;
            }
        }
    }
    // Rule 60.
    if (stage::tail_is(E, "05") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && S(E, p - 2) == "former")) {
        Finish_Word_Case(E);
        if (WHEN(join_three_back(E))) DO(set_code(E, p, "01"));
        return Flow::Finished;
    }
    // Rule 61.
    if (stage::tail_is(E, "01") && E.Word_Class == 5 &&
        WHEN(Val(Sr(E)) > 0 && E.Pending_Word.empty() && in_list(T(E, j + 2), E.Finnish_Postpositions)))
        E.Word_Class = 1;
    // Rule 62.
    if (stage::tail_is(E, "01") && WHEN(Sr(E) == "biscuit" && T(E, j) == "keksi" && mark(E, p - 2) == "  ")) {
        Sp(E) = "invent";
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 63: a full hour before "after".
    if (p > 2 && WHEN(Sr(E) == "after" && ends_with(S(E, p - 2), ":00") && begins_with(S(E, p - 2), "at "))) {
        DO(replace_lead(E.slot(p - 2), "at ", "after "));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 64.
    if (WHEN(Sr(E) == "last" && G(E, p) > 0 && last_digit(T(E, j + 2)))) {
        DO(Sp(E) = Sp(E) + " " + T(E, j + 2));
        j += 2;
        append(E, "05");
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rule 65.
    if (begins_with(Sr(E), "it ") && ends_in_list(W, 3, " nsa ns\xE4 ")) replace_lead(Sp(E), "it ", "");
    // Rule 66.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Previous_Pending_Word.empty() &&
        WHEN(G(E, p) > 0 && not_lower_first(T(E, j)))) {
        Finish_Word_Case(E);
        append(E, "01");
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rule 67.
    if (stage::tail_is(E, "01") && E.Previous_Pending_Word.empty() && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && not_lower_first(T(E, j)) && not_lower_first(T(E, j - 2)))) {
        Finish_Word_Case(E);
        if (WHEN(join_three_back(E))) DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rule 68.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(G(E, p) == 0 && E.Pending_Word.empty() && mark(E, p - 2) == "pr" && !is_blank(T(E, j - 1))))
        DO(set_code(E, p - 2, "88"));
    // Rule 69.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && E.Plural_Flag > 0 &&
        WHEN(G(E, p) > 0 && mark(E, p - 2) == "g1" && E.Previous_Plural_Flag == 0)) {
        Make_English_Plural(E);
        append(E, "01");
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rule 70.
    if (WHEN(Sr(E) == "for you" && T(E, j) == "teille")) {
        Sp(E) = "roads";
        E.Pending_Word = "to";
        E.Word_Class = 2;
    }
    // Rule 71.
    if (E.Word_Class < 3 && WHEN(Lower_Case_Is(T(E, j + 2), "von"))) {
        Sp(E) += " von";
        j += 2;
    }
    // Rule 72: the perfect auxiliary at the start of the sentence.
    if (p > 2 && E.Word_Class == 3 && E.Verb_Form_Code > 1) {
        if (WHEN(Lower_Case_Is(S(E, 1), "is"))) DO(E.slot(1) = "has");
        if (WHEN(Lower_Case_Is(S(E, 1), "are"))) DO(E.slot(1) = "have");
    }
    // Rule 73.
    if (stage::tail_is(E, "05") && Sr(E) == "westerner") {
        Sp(E) = "western";
        E.Word_Class = 5;
    }
    // Rules 74 and 75: "let's" at the start of the sentence.
    if (p == 1 && E.Pending_Word == "is" && E.Word_Class == 3) {
        E.Pending_Word = "let's";
        E.Verb_Form_Code = 0;
    }
    if (p == 1 && begins_with(Sr(E), "is being ")) {
        replace_lead(Sp(E), "is being", "Let's");
        E.Verb_Form_Code = 0;
    }
    // Rule 76.
    if (WHEN(stage::month_or_day(E, Sr(E)) && Val(T(E, j + 2)) > 0)) {
        DO(Sp(E) = Sp(E) + " " + T(E, j + 2));
        j += 2;
    }
    // Rule 77.
    if (WHEN(Sr(E) == "slightly" && T(E, j + 4) == "j\xE4lkeen")) {
        Sp(E) = "a little after";
        E.Word_Class = 5;
        DO(set_T(E, j + 4, ""));
        return finish(E, "05");
    }
    // Rule 78.
    if (p > 2 && E.Word_Class == 3 &&
        WHEN(!has(Sr(E), " ") && E.Verb_Form_Code == 3 && E.Pending_Word.empty() && G(E, p) == 0)) {
        if (WHEN(S(E, p - 2) == "is still not")) DO(E.slot(p - 2) = "has still not been");
        if (WHEN(S(E, p - 2) == "are still not")) DO(E.slot(p - 2) = "have still not been");
    }
    // Rule 79: a held verb before an infinitive.
    if (p > 2 && !E.Held_Verb.empty() && E.Word_Class == 3 && E.Headword == W) {
        Sp(E) = E.Held_Verb + " to " + Sp(E);
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
        return finish(E, "03");
    }
    // Rule 80: a noun after a genitive and a past participle.
    if (p > 4 && stage::tail_is(E, "0103") && E.Word_Class < 3 && E.Headword == W &&
        WHEN(mark(E, p - 4, 4) == "g1pp" && ends_in_list(T(E, j - 2), 2, " ut yt "))) {
        DO(E.slot(p - 4) = S(E, p - 2) + S(E, p - 1) + Sr(E) + " of the " + S(E, p - 4));
        p -= 4;
        DO(cut_codes(E, 2));
        append(E, "88");
        shared::blank_marks(E, p, 4);
        return Flow::Finished;
    }
    // Rule 81: the article of a repeated preposition.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        E.Pending_Word == E.Previous_Pending_Word && E.Plural_Flag > 0) {
        Text& before = E.slot(p - 2);
        if (has(before, " an ")) before = stage::replace_whole_words(before, " an ", " the ");
        if (has(before, " a ")) before = stage::replace_whole_words(before, " a ", " the ");
        if (has(before, "  ")) before = stage::replace_whole_words(before, "  ", " the ");
    }
    return Flow::Go_On;
}

}  // namespace kv
