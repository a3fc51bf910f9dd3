// Rule stage 3, first block: words left untranslated, clock times with a
// case ending, "located", participle phrases, "to be" phrases, genitive
// names, "by" and "towards", and a run of one-word fixes.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

Flow Stage_3::Rules_3_First_Rules() {
    // Rule 1: a one-word function word that opens the sentence.
    if (p == 1 && WHEN(!begins_with(Sr(E), "to ") && E.Word_Class == 8)) return finish(E, "88");
    // Rule 2.
    if (E.Class_Codes == "01" && ends_with(Sr(E), " by")) {
        E.Class_Codes = "0103";
        DO(set_mark(E, p, "pp"));
        return Flow::Finished;
    }
    // Rule 3.
    if (p > 2 && WHEN(Sr(E) == "separate" && not_lower_first(T(E, j - 2)))) Sp(E) = "resign";
    // Rule 4: two words in a row that came through untranslated share one slot.
    if (p > 2 && E.Word_Class < 3 &&
        WHEN(Same_Lower_Case(Sr(E), T(E, j)) && Same_Lower_Case(S(E, p - 2), T(E, j - 2)))) {
        Finish_Word_Case(E);
        DO(join_three_back(E));
        return Flow::Finished;
    }
    // Rule 5.
    if (p > 2 && E.Word_Class == 3 && E.Headword == W && WHEN(S(E, p - 2) == "held")) DO(set_S(E, p - 2, "had"));
    // Rule 6: a clock time with an elative or allative ending.
    if (begins_with(Sr(E), "At ") && has(Sr(E), ":")) {
        const long c = InStr(Sr(E), ":");
        if (ends_with(Sr(E), "sta")) {
            DO(Sp(E) = Left(Sp(E), c - 1));
            replace_lead(Sp(E), "At ", "from ");
        }
        if (ends_with(Sr(E), "lle")) {
            DO(Sp(E) = Left(Sp(E), c - 1));
            replace_lead(Sp(E), "At ", "to ");
        }
    }
    // Rule 7.
    if (stage::tail_is(E, "01") && WHEN(Sr(E) == "located" && E.Word_Class == 5 && mark(E, p - 2) == "pr")) {
        DO(set_mark(E, p, "va"));
        return finish(E, "05");
    }
    // Rule 8: a "va" participle between two nouns becomes a clause set off by
    // a comma (the comma only where a blank stood, so that the sentence's
    // last mark stays).
    if (p > 4 && stage::tail_is(E, "0105") && E.Word_Class < 3 &&
        WHEN(G(E, p) == 0 && E.Pending_Word.empty() && not_upper_first(T(E, j + 2)) && mark(E, p - 2) == "va" &&
             mark(E, p - 4) != "g1")) {
        if (WHEN(!has(S(E, p - 4), " "))) DO(E.slot(p - 4) = "the " + E.slot(p - 4));
        Finish_Word_Case(E);
        DO(E.slot(p - 4) = Sr(E) + " " + S(E, p - 2) + " " + S(E, p - 4));
        p -= 4;
        DO(cut_codes(E, 2));
        append(E, "88");
        shared::blank_marks(E, p, 4);
        if (WHEN(is_blank(T(E, j + 1)))) DO(set_T(E, j + 1, ", "));
        if (E.Plural_Flag > 0) DO(set_mark(E, p, "pl"));
        return Flow::Finished;
    }
    // Rule 9.
    if (begins_with(Sr(E), "to be ") && ends_in_list(W, 3, " van v\xE4n ")) return finish(E, "09");
    // Rule 10.
    if (stage::tail_is(E, "03") && Sr(E) == "its") Sp(E) = "it";
    // Rule 11.
    if (stage::tail_is(E, "01") && W == "luo" && WHEN(G(E, p - 2) == 0)) {
        Sp(E) = "is creating";
        return finish(E, "88");
    }
    // Rule 12.
    if (stage::tail_is(E, "03") && begins_with(Sr(E), "to be ")) return finish(E, "88");
    // Rule 13.
    if (stage::tail_is(E, "01") && WHEN(Sr(E) == "camp out" && G(E, p - 2) > 0)) {
        Sp(E) = "camp";
        E.Word_Class = 1;
    }
    // Rule 14: a noun with a pending word after a capitalised genitive joins
    // it, and once more after a second genitive.
    if (p > 3 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty()) {
        if (WHEN(not_lower_first(S(E, p - 2)) && mark(E, p - 2) == "g1" && !has(S(E, p - 2), "'s ") &&
                 join_three_back(E))) {
            DO(set_G(E, p, 0));
            DO(cut_codes(E, 1));
        }
        if (stage::tail_is(E, "8801") &&
            WHEN(mark(E, p - 2) == "g1" && !has(S(E, p - 2), "'s ") && join_three_back(E))) {
            DO(set_G(E, p, 0));
            DO(cut_codes(E, 1));
        }
    }
    // Rule 15.
    if (WHEN(G(E, p) > 0)) {
        E.Word_Class = 1;
        DO(set_G(E, p, 1));
        if (stage::tail_is(E, "88")) {
            Finish_Word_Case(E);
            append(E, "01");
            DO(set_mark(E, p, "g1"));
            return Flow::Finished;
        }
    }
    // Rule 16.
    if (stage::tail_is(E, "0301") && E.Word_Class < 3 &&
        WHEN(not_lower_first(Sr(E)) && Val(W) == 0 && G(E, p) > 0 && not_upper_first(S(E, p - 2)) &&
             mark(E, p - 2) == "g1"))
        DO(set_code(E, p - 2, "88"));
    // Rule 17.
    if (stage::tail_is(E, "0103") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, p - 2) == "pp")) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (flag_set(E)) return Flow::Finished;
    }
    // Rule 18: a participle ending in " by" goes before the word it follows.
    if (p > 2 && stage::tail_is(E, "01") && WHEN(ends_with(Sr(E), " by") && T(E, j + 1) != " ")) {
        DO(E.slot(p - 2) = Sr(E) + S(E, p - 1) + S(E, p - 2));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 19 (a code written as the mark, as the later rules read it).
    if (stage::tail_is(E, "0105") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, p - 4, 4) == "  va"))
        DO(set_mark(E, p - 4, "88"));
    // Rule 20.
    if (WHEN(Sr(E) == "next" && W == "seuraavan" && Val(shared::last_char(T(E, j + 2))) > 0)) {
        DO(Sp(E) = Sp(E) + " " + T(E, j + 2));
        j += 2;
    }
    // Rule 21.
    if (p > 2 && stage::tail_is(E, "01") && WHEN(Sr(E) == "towards" && T(E, j + 1) != " ")) {
        DO(E.slot(p - 2) = Sr(E) + " the " + S(E, p - 2));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 22.
    if (E.Word_Class == 3 && ends_in_list(W, 2, " oi \xF6i ")) {
        E.Plural_Flag = 0;
        E.Verb_Form_Code = 1;
    }
    // Rules 23 and 24.
    if (stage::tail_is(E, "03") && Sr(E) == "he") Sp(E) = "him";
    if (stage::tail_is(E, "03") && E.Word_Class == 8 && !E.Held_Question_Verb.empty()) {
        Sp(E) = Sp(E) + " " + E.Held_Question_Verb;
        E.Held_Question_Verb.clear();
    }
    // Rule 25: "year" takes the year after it (a word must follow).
    if (WHEN(Sr(E) == "year" && last_digit(T(E, j + 2)))) {
        DO(Sp(E) = Sp(E) + " " + T(E, j + 2));
        j += 2;
    }
    // Rule 26.
    if (Sr(E) == "brought") {
        append(E, "03");
        DO(set_mark(E, p, "pt"));
        return Flow::Finished;
    }
    // Rules 27 to 30.
    if (Sr(E) == "six" && E.Word_Class == 2) E.Word_Class = 5;
    if (Sr(E) == "to itself" && E.Possessor_Pronoun == "his") Sp(E) = "to himself";
    if (WHEN(Sr(E) == "for you" && T(E, j) == "teille")) Sp(E) = "you";
    if (Sr(E) == "be" && W == "olivat") {
        Sp(E) = "was";
        E.Word_Class = 95;
    }
    // Rule 31.
    if (p > 2 && E.Word_Class == 81 && WHEN(Sr(E) == "despite" && begins_with(S(E, p - 2), "from "))) {
        DO(replace_lead(E.slot(p - 2), "from ", "despite "));
        p -= 2;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace kv
