// Rule stage 3, fourth block: articles of the previous slot and of a bare
// noun after a verb, earlier codes made neutral, joins after a genitive,
// "eri" as "different", numbers and quantities, and one-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

namespace {

// A source word two or three words ahead that turns the current verb into
// a phrase, the token taken into it where `consumed` is set.
struct Verb_Phrase_Row {
    std::string_view slot;
    long ahead;
    std::string_view token;
    std::string_view phrase;
    bool consumed;
};
constexpr Verb_Phrase_Row Verb_Phrase_Rows[] = {
    {"shoot", 4, "alas", "shoot down", true},          // Rule 121.
    {"shoot", 6, "alas", "shoot down", true},          // Rule 122.
    {"break", 4, "ilmatilaa", "infringe", false},      // Rule 123.
};

}  // namespace

Flow Stage_3::Rules_3_Articles_Genitive_Joins() {
    // Rule 82: the same pending preposition twice: "the" in the previous slot.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        E.Pending_Word == E.Previous_Pending_Word && E.Plural_Flag > 0) {
        Text& before = E.slot(p - 2);
        before = stage::replace_whole_words(before, " a ", " the ");
        before = stage::replace_whole_words(before, " an ", " the ");
        before = stage::replace_whole_words(before, "  ", " the ");
    }
    // Rule 83.
    if (stage::tail_is(E, "0105") && E.Word_Class == 9 &&
        WHEN(begins_with(Sr(E), "to ") && begins_with(S(E, p - 4), "from ")))
        DO(set_code(E, p - 4, "88"));
    // Rules 84 and 85.
    if (Sr(E) == "was") E.Word_Class = 95;
    if (Sr(E) == "in this") {
        append(E, "05");
        DO(set_mark(E, p, "pr"));
        return Flow::Finished;
    }
    // Rules 86 to 89: the previous word's code made neutral.
    if (stage::tail_is(E, "01") && E.Word_Class == 3 && E.Headword == W && WHEN(ends_with(S(E, p - 2), "sm")))
        DO(set_code(E, p - 2, "88"));
    if (stage::tail_is(E, "01") && WHEN(G(E, p) > 0 && begins_with(S(E, p - 2), "to be ")))
        DO(set_code(E, p - 2, "88"));
    if (stage::tail_is(E, "01") && E.Word_Class == 3 && E.Headword == W && WHEN(ends_with(S(E, p - 2), "possibility")))
        DO(set_code(E, p - 2, "88"));
    if (stage::tail_is(E, "0301") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && not_lower_first(T(E, j)) && mark(E, p - 2) == "g1" && not_lower_first(T(E, j - 2))))
        DO(set_code(E, p - 2, "88"));
    // Rule 90: an article for a bare noun after a verb.
    {
        bool article = false;
        if (stage::tail_is(E, "03") && E.Headword == W && E.Plural_Flag == 0 &&
            WHEN(T(E, j + 1) == " " && !ends_with(Sr(E), "ly")))
            article = true;
        if (stage::tail_is(E, "03") &&
            WHEN(G(E, p) > 0 && E.Plural_Flag == 0 && T(E, j + 1) != " " && !ends_with(Sr(E), "ly")))
            article = true;
        // A number stops it, written in digits or as a word ("osti kaksi
        // lippua": "two" stays a modifier of the noun after it; so does a
        // compound numeral, "kaksisataa" two hundred). Tested only while
        // an article is chosen: the test reads and changes nothing else.
        if (article && WHEN(not_lower_first(T(E, j)) || Val(W) > 0 || Is_Number_Word_Slot(E, Sr(E)))) article = false;
        if (!E.Pending_Word.empty()) article = false;
        if (p > 4 && WHEN(article && mark(E, p - 4, 4) == "prpp")) article = false;
        if (WHEN(article && not_upper_first(T(E, j)) && (E.Word_Class == 1 || E.Word_Class == 5))) {
            Text art;
            Article_For_Slot(E, p, art);
            Sp(E) = art + " " + Sp(E);
            return finish(E, "01");
        }
    }
    // Rule 91.
    if (p > 2 && stage::tail_is(E, "05") && E.Pending_Word.empty() && (E.Word_Class > 2 || E.Plural_Flag > 0)) {
        Text& before = E.slot(p - 2);
        replace_lead(before, "a ", "");
        replace_lead(before, "an ", "");
        before = stage::replace_whole_words(before, " a ", " the ");
        before = stage::replace_whole_words(before, " an ", " the ");
    }
    // Rule 92: an adjective after a genitive joins it with "'s" or "'".
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class == 5 &&
        WHEN(G(E, p) > 0 && !stage::tail_is(E, "0301") && mark(E, p - 2) == "g1")) {
        DO(E.slot(p - 2) += (E.Previous_Plural_Flag == 0 ? "'s " : "' ") + Sr(E));
        p -= 2;
        DO(set_code(E, p, "05"));
        return Flow::Finished;
    }
    // Rule 93.
    if (stage::tail_is(E, "03") && E.Previous_Verb_Form_Code == 2 && !E.Previous_Pending_Word.empty() && E.Word_Class < 3 &&
        E.Headword == W) {
        Text art = "the";
        if (E.First_Mention == 1) Article_For_Slot(E, p, art);
        Sp(E) = art + " " + Sp(E);
        return finish(E, "01");
    }
    // Rules 94 and 95: "eri" as "different".
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 &&
        WHEN(S(E, p - 2) == "different" && T(E, j - 2) == "eri")) {
        DO(E.slot(p - 2) = "different " + Sr(E));
        p -= 2;
        DO(cut_codes(E, 1));
    }
    if (WHEN(Sr(E) == "different" && T(E, j) == "eri")) return finish(E, "05");
    // Rule 96.
    if (p > 4 && stage::tail_is(E, "0505") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && mark(E, p - 4) == "g1" && S(E, p - 2) == "different")) {
        Finish_Word_Case(E);
        DO(E.slot(p - 4) += " different " + Sr(E));
        p -= 4;
        DO(cut_codes(E, 2));
        return finish(E, "01");
    }
    // Rule 97.
    if (p > 2 && stage::tail_is(E, "01") && WHEN(Sr(E) == "arm" && W == "varrelta" && mark(E, p - 2) == "g1")) {
        DO(E.slot(p - 2) = "from the " + S(E, p - 2));
        p -= 2;
        DO(set_code(E, p, "88"));
        DO(set_mark(E, p, "  "));
        return Flow::Finished;
    }
    // Rule 98.
    if (stage::tail_is(E, "01") && E.Word_Class == 5 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, p - 2) == "g1"))
        return finish(E, "05");
    // Rule 99.
    if (stage::tail_is(E, "01") && E.Word_Class == 3 &&
        WHEN(Sr(E) == "function" && W == "toimia" && mark(E, p - 2) == "g1")) {
        Sp(E) = "action";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 100: "in a week" after a numeral.
    if (p > 2 && stage::tail_is(E, "05") && E.Pending_Word == "in" &&
        WHEN(among(Sr(E), " day week month year ") && mark(E, p - 2) == "Nu")) {
        DO(E.slot(p - 2) += " a " + Sr(E));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 101.
    if (E.Word_Class == 9 && WHEN(begins_with(Sr(E), "with ") && among(T(E, j + 2), " on oli "))) {
        Modifier_Rules(E, E.Rule_Fired_Flag);
        if (flag_set(E)) return Flow::Finished;
    }
    // Rule 102. After a numeral, "many" or "how much" it stays a ticket.
    if (p > 2 && Sr(E) == "ticket" && !counting_slot(E, p - 2)) {
        if (stage::tail_is(E, "05")) Sp(E) = "flag";
        if (WHEN(not_lower_first(S(E, p - 2)))) Sp(E) = "flag";
    }
    // Rule 103.
    if (p > 2 && E.Word_Class < 3 && WHEN(G(E, p) > 0 && has(Sr(E), "'s"))) {
        E.Word_Class = 1;
        DO(set_G(E, p, 0));
    }
    // Rule 104 (an empty slot counts as ending in a digit).
    if (WHEN(T(E, j + 1) != " " && last_digit(Sr(E), true) && E.Pending_Word.empty() && G(E, p) == 0))
        return finish(E, "05");
    // Rule 105.
    if (WHEN(Val(Sr(E)) > 0 && E.Word_Class != 5 && E.Pending_Word.empty() && G(E, p) == 0)) E.Word_Class = 5;
    // Rule 106.
    if (Sr(E) == "his" && E.Possessor_Pronoun == "her") Sp(E) = "her";
    // Rule 107.
    if (p > 2 && WHEN(stage::number_word(E, Sr(E)) && S(E, p - 2) == "clock")) DO(E.slot(p - 2).clear());
    // Rule 108.
    if (ends_with(E.Pending_Word, " its")) replace_tail(E.Pending_Word, " its", "");
    // Rule 109.
    if (WHEN(ends_with(Sr(E), "calculate") && Val(T(E, j + 2)) > 0)) replace_tail(Sp(E), "calculate", "drop");
    // Rule 110.
    if (stage::tail_is(E, "01") && Sr(E) == "one" && W == "yksi") return finish(E, "05");
    // Rule 111: a noun after a genitive joins it with "'s".
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, p - 2) == "g1" && !has(S(E, p - 2), "'s"))) {
        Finish_Word_Case(E);
        DO(E.slot(p - 2) += "'s " + Sr(E));
        p -= 2;
        DO(set_mark(E, p, "  "));
        return Flow::Finished;
    }
    // Rule 112.
    if (stage::tail_is(E, "0103") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, p - 4, 4) == "  pp"))
        shared::blank_marks(E, p - 4, 4);
    // Rule 113.
    if (p == 1 && E.Word_Class == 9 && !has(Sr(E), " ")) return finish(E, "88");
    // Rule 114: a pending word before a past participle.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 2 && !E.Pending_Word.empty() &&
        !among(E.Pending_Word, " is are was were ")) {
        Make_English_Verb_Form(E);
        Sp(E) = E.Pending_Word + " " + Sp(E);
        return finish(E, "05");
    }
    // Rule 115.
    if (stage::tail_is(E, "95") && E.Word_Class == 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && S(E, p - 2) == "would like"))
        DO(set_code(E, p - 2, "88"));
    // Rule 116.
    if (WHEN(not_lower_first(T(E, j)) && Lower_Case_Is(T(E, j + 2), "oyj:n"))) {
        Sp(E) += " OYJ";
        j += 2;
        DO(set_G(E, p, 1));
    }
    // Rules 117 to 120.
    if (begins_with(Sr(E), "To ")) Sp(E)[0] = 't';
    if (E.Held_Question_Verb == "hear") E.Held_Question_Verb = "belong";
    if (p == 1 && begins_with(Sr(E), "to have ")) {
        replace_lead(Sp(E), "to have ", "");
        DO(set_G(E, p, 1));
    }
    if (WHEN(Sr(E) == "point-of-view" && T(E, j) == "Kanta")) {
        Sp(E) = "Kanta";
        E.Word_Class = 2;
    }
    // Rules 121 to 123.
    for (const Verb_Phrase_Row& row : Verb_Phrase_Rows)
        if (WHEN(Sr(E) == row.slot && T(E, j + row.ahead) == row.token)) {
            Sp(E) = row.phrase;
            if (row.consumed) DO(set_T(E, j + row.ahead, ""));
        }
    // Rule 124.
    if (E.Class_Codes == "05" && WHEN(stage::in_list_lower(S(E, p - 2), E.Number_Words))) DO(set_mark(E, 1, "Nu"));
    // Rule 125.
    if (E.Word_Class == 8 && (begins_with(Sr(E), "do not ") || begins_with(Sr(E), "does not "))) return finish(E, "88");
    // Rule 126.
    if (has(Sr(E), " person ")) stage::replace_whole_words_in(Sp(E), " person ", " ");
    // Rule 127: "to be a", "to be an" or "to be the" moved before a genitive.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class == 9 &&
        WHEN(begins_with(Sr(E), "to be ") && mark(E, p - 2) == "g1")) {
        static constexpr std::string_view Heads[][2] = {
            {"to be a ", "to be a "}, {"to be an ", "to be the "}, {"to be the ", "to be the "}};
        for (const auto& head : Heads)
            if (begins_with(Sr(E), head[0])) {
                replace_lead(Sp(E), head[0], "");
                DO(E.slot(p - 2) = head[1] + S(E, p - 2) + S(E, p - 1) + Sr(E));
                p -= 2;
                DO(set_code(E, p, "88"));
                return Flow::Finished;
            }
    }
    return Flow::Go_On;
}

}  // namespace kv
