// Rule stage 3, sixth block: single words fixed by their context, phrases
// starting with "by" after a slot starting with "with", a word in
// parentheses and a company suffix joined to their slot, and genitive
// chains merged into the slot of the word before.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_03/stage_03.h"
#include "lexicon/lexicon.h"

namespace kv {

using namespace stage;
using namespace stage_3;

Flow Stage_3::Rules_3_Genitive_Merges_By_Phrases() {
    // Rule 162.
    if (p > 2 && E.Word_Class < 3 && E.Pending_Word.empty() && WHEN(Lower_Case_Is(S(E, p - 2), "them")))
        DO(E.slot(p - 2) = "these");
    // Rule 163: a verb after "to be ..." or after "... of".
    if (p > 2 && E.Pending_Word.empty() && E.Word_Class < 9) {
        if (WHEN(begins_with(S(E, p - 2), "to be ") && E.Word_Class == 3 && E.Headword == token)) {
            Sp(E) = "to " + Sp(E);
            return finish(E, "03");
        }
        if (E.Word_Class == 3 && WHEN(ends_with(S(E, p - 2), " of"))) DO(replace_tail(E.slot(p - 2), " of", ""));
    }
    // Rule 164.
    if (begins_with(Sr(E), "when ") && ends_with(Sr(E), "ing")) {
        replace_lead(Sp(E), "when ", "");
        E.Pending_Word = "as";
        E.Word_Class = 2;
    }
    // Rule 165 (an empty previous slot counts as ending in a digit).
    if (p > 2 && E.Word_Class < 3 && WHEN(Sr(E) == "economy" && last_digit(S(E, p - 2), true))) {
        Sp(E) = "households";
        E.Word_Class = 2;
    }
    // Rule 166.
    if (!stage::tail_is(E, "29") && E.Word_Class == 3 && E.Pending_Word == "would") {
        Sp(E) = "would " + Sp(E);
        return finish(E, "03");
    }
    // Rule 167.
    if (stage::tail_is(E, "01") && Sr(E) == "refering" && E.Previous_Pending_Word == "to") E.Word_Class = 2;
    // Rule 168.
    if (stage::tail_is(E, "98") && E.Word_Class == 5 && WHEN(G(E, p) > 0 && join_three_back(E))) {
        DO(set_code(E, p, "05"));
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rule 169.
    if (stage::tail_is(E, "0301") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && not_lower_first(T(E, j)) && not_upper_first(S(E, p - 2))))
        DO(set_code(E, p - 2, "88"));
    // Rule 170: a verb, an object pronoun and a genitive noun.
    if (p > 2 && stage::tail_is(E, "0398") && E.Word_Class < 3 && WHEN(G(E, p) > 0)) {
        DO(E.slot(p - 2) = "the " + Sr(E));
        p -= 2;
        DO(cut_codes(E, 1));
        DO(set_G(E, p, 1));
    }
    // Rule 171 ("nx" is the marker that the post-editing turns into "no"
    // and that drops a "the" after it).
    if (p > 2 && stage::tail_is(E, "01") && WHEN(Sr(E) == "is not" && T(E, j + 1) != " " && mark(E, p - 2) == "  ")) {
        DO(E.slot(p - 2) = "there is nx " + S(E, p - 2));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 172.
    if (Sr(E) == "then") Sp(E) = "since";
    // Rule 173.
    if (begins_with(Sr(E), "by ") && ends_with(Sr(E), "ing")) return finish(E, "88");
    // Rule 174.
    if (stage::tail_is(E, "03") && E.Word_Class == 3 && Sr(E) == "function" && token == "toimia") {
        Sp(E) = "task";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 175.
    if (stage::tail_is(E, "01") && E.Word_Class == 8 &&
        WHEN(ends_with(Sr(E), " by") && ends_in_list(token, 3, " man m\xE4n ") && mark(E, p - 2) == "g1")) {
        replace_tail(Sp(E), " by", "");
        append(E, "05");
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rules 176 and 177.
    if (stage::tail_is(E, "01") && Sr(E) == "pay" && E.Word_Class == 3 && !E.Previous_Pending_Word.empty()) Sp(E) = "cost";
    if (stage::tail_is(E, "05") && WHEN(Sr(E) == "once" && mark(E, p - 2) == "Nu")) Sp(E) = "time";
    // Rule 178.
    if (p > 2 && stage::tail_is(E, "01") && E.Previous_Pending_Word == "from" && Sr(E) == "starting" &&
        token == "alkaen") {
        DO(E.slot(p - 2) = "starting " + S(E, p - 2));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 179.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class == 5 &&
        WHEN(G(E, p) == 0 && E.Pending_Word.empty() && !ends_with(T(E, j), "sti") && ends_with(T(E, j - 2), "sen") &&
             !ends_with(S(E, p - 2), "y")))
        DO(E.slot(p - 2) += "ly");
    // Rule 180.
    if (stage::tail_is(E, "01") && E.Word_Class == 3 && E.Verb_Form_Code == 2 &&
        WHEN(ends_with(Sr(E), " by") && mark(E, p - 2) == "g1")) {
        Make_English_Verb_Form(E);
        append(E, "03");
        DO(set_mark(E, p, "pp"));
        return Flow::Finished;
    }
    // Rule 181: a noun after a numeral after a phrase with its preposition.
    if (p > 4 && stage::tail_is(E, "0105") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, p - 4, 4) == "prNu")) {
        E.Plural_Flag = 1;
        Finish_Word_Case(E);
        DO(E.slot(p - 4) = S(E, p - 2) + S(E, p - 1) + Sr(E) + " " + S(E, p - 4));
        p -= 4;
        DO(cut_codes(E, 2));
        append(E, "88");
        shared::blank_marks(E, p, 4);
        return Flow::Finished;
    }
    // Rule 182.
    if (E.Class_Codes == "010301" && E.Word_Class > 2 && WHEN(mark(E, p - 6, 6) == "prpt  ")) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (flag_set(E)) return Flow::Finished;
    }
    // Rule 183: a translative whose base form is an adjective. The base form
    // is looked up in lower case, and the key and the slot after the current
    // one are put back afterwards.
    if (stage::tail_is(E, "01") && E.Word_Class == 9 &&
        WHEN(begins_with(Sr(E), "to be ") && ends_with(token, "ksi") && mark(E, p - 2) == "g1")) {
        const Text key = E.Current_Word;
        Text after;
        DO(after = E.slot(p + 1));
        E.Current_Word = LCase(token);
        long cut = 3;
        Text ending;
        Look_Up_Word(E, cut, ending);
        E.Current_Word = key;
        if (E.Found_Flag > 0) {
            p -= 1;
            DO(E.slot(p + 1) = after);
            if (E.Word_Class == 5) return finish(E, "88");
        }
    }
    // Rules 184 and 185: a genitive noun merged into the genitive before it.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && G(E, p - 2) > 0 && ends_with(S(E, p - 2), " and"))) {
        Finish_Word_Case(E);
        if (WHEN(join_three_back(E))) DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(G(E, p) > 0 && mark(E, p - 2) == "g1")) {
        Finish_Word_Case(E);
        DO(join_three_back(E));
        return Flow::Finished;
    }
    // Rule 186.
    if (!stage::tail_is(E, "05") && E.Word_Class == 5 && WHEN(G(E, p) > 0)) {
        append(E, "05");
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rule 187: a company name before "Oy:n".
    if (WHEN(not_lower_first(T(E, j)) && T(E, j + 2) == "Oy:n")) {
        Sp(E) += " Ltd";
        j += 2;
        DO(set_G(E, p, 1));
    }
    // Rule 188.
    if (WHEN(Sr(E) == "head" && T(E, j + 1) == "- ")) Sp(E) = "main";
    // Rule 189.
    if (p > 2 && WHEN(begins_with(Sr(E), "by ") && begins_with(S(E, p - 2), "with "))) {
        E.Word_Class = 9;
        Degree_Rules(E);
        DO(join_three_back(E));
        return Flow::Finished;
    }
    // Rule 190: a word in parentheses.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(Trim_View(S(E, p - 1)) == "(" && Trim_View(T(E, j + 1)) == ")")) {
        DO(E.slot(p - 2) += " (" + Sr(E));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 191: the word before a noun that a postposition follows made
    // neutral, unless it is the conjunction "and".
    if (stage::tail_is(E, "01") &&
        WHEN(T(E, j + 1) == " " && E.Word_Class < 3 && E.Pending_Word.empty() && G(E, p) == 0 &&
             in_list(T(E, j + 2), E.Finnish_Postpositions) && S(E, p - 2) != "and"))
        DO(set_code(E, p - 2, "88"));
    return Flow::Go_On;
}

}  // namespace kv
