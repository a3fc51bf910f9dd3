// Rule stage 2, sixth block: pronouns and verb forms the look-up left
// unsuitable, fixed words and phrases with their codes, "from year" and
// "take the credit", "to" and "would" before a verb, a verb put before its
// pronoun object, and genitives and possessives joined into one slot.
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_02/stage_02.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_2;

namespace {

// Rule 1: pronoun and verb words left as the look-up gave them.
struct Word_Left_As_Given {
    std::string_view slot;
    std::string_view token;
    std::string_view becomes;
    long word_class;
};
constexpr Word_Left_As_Given Words_Left_As_Given[] = {
    {"se", "se", "it", 29},
    {"me", "me", "we", 29},
    {"gets", "saa", "get", 3},
    {"you", "teill\xE4", "on roads", 9},
};

}  // namespace

Flow Stage_2::Rules_2_Pronouns_Verbs_Possessives() {
    const bool dictionary_form = E.Headword == written;

    // Rule 1 (no slot of the rows is longer than four characters).
    if (S(k).size() <= 4)
        for (const Word_Left_As_Given& row : Words_Left_As_Given)
            if (S(k) == row.slot && tok_or(E, s) == row.token) {
                DO(E.slot(k) = row.becomes);
                E.Word_Class = row.word_class;
            }
    // Rules 2 to 7: fixed words.
    if (S(k) == "do" && E.Plural_Flag == 0) DO(E.slot(k) = "does");
    if (S(k) == "came") {
        DO(E.slot(k) = "come");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    if (S(k) == "after which") return finish(E, "88");
    if (S(k) == "outside" && tok_or(E, s + 1) == "- ") DO(E.slot(k) = "foreign");
    if (S(k) == "over" && tok_or(E, s) == "yli") return finish(E, "05");
    if (S(k) == "have made") return finish(E, "03", "pp");
    // Rule 8: "from year" with a number and "lähtien".
    if (S(k) == "from year" && Val(tok_or(E, s + 2)) > 0 && tok_or(E, s + 4) == "l\xE4htien") {
        DO(E.slot(k) = "as from the year " + Text(tok_or(E, s + 2)));
        s += 4;
        E.Word_Class = 8;
    }
    // Rule 9: "more" before punctuation.
    if (S(k) == "more" && tok_or(E, s + 1) != " ") return finish(E, "05");
    // Rule 10.
    if (S(k) == "take" && tok_or(E, s + 4) == "kunnian") {
        DO(E.slot(k) = "take the credit");
        DO(E.token(s + 4).clear());
    }
    // Rule 11: a dictionary-form verb after "ja" or "tai".
    if (k > 2 && E.Word_Class == 3 && stage::tail_is(E, "88") && dictionary_form && among(tok_or(E, s - 2), " ja tai "))
        return finish(E, "03");
    // Rule 12: a verb before its pronoun object.
    if (k > 2 && E.Word_Class == 3 && E.Pending_Word == "to" && !stage::tail_is(E, "0388") &&
        among_lower(tok_or(E, s - 2), " minua sinua meit\xE4 heit\xE4 h\xE4nt\xE4 sit\xE4 ")) {
        DO(E.slot(k - 2) = "to " + S(k) + " " + LCase(S(k - 2)));
        k -= 2;
        DO(E.set_code_at(k, "88"));
        return Flow::Finished;
    }
    // Rule 13: "would" before a verb.
    if (E.Pending_Word == "would" && !has_code(E, "78")) {
        DO(E.slot(k) = "would " + S(k));
        return finish(E, "03");
    }
    const bool genitive_noun = stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0;
    // Rule 14: a plural genitive after a singular genitive.
    if (k > 2 && genitive_noun && E.Plural_Flag > 0 && mark_or(E, k - 2) == "g1" && E.Previous_Plural_Flag == 0)
        DO(E.set_mark_at(k - 2, "  "));
    // Rule 15: a lower-case genitive after a capitalised genitive; the
    // joined slot goes on without a code.
    if (k > 3 && genitive_noun && not_upper_first(tok_or(E, s)) && flag_or(E, k - 2) > 0 &&
        !stage::has_text(S(k - 2), "'s") && capitalised(S(k - 2))) {
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(cut_last_code(E));
    }
    // Rules 16 and 17: a possessive joined to its possessor.
    const bool possessed = k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) == 0 &&
                           not_upper_first(written) && E.Pending_Word.empty();
    if (possessed && dictionary_form && mark_or(E, k - 2) == "g1") {
        const char* ending = E.Previous_Plural_Flag > 0 ? "' " : "'s ";
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + ending + S(k));
        k -= 2;
        DO(E.set_code_at(k, "01"));
        DO(E.set_mark_at(k, "  "));
        return Flow::Finished;
    }
    if (possessed && mark_or(E, k - 2) == "g1" && !stage::has_text(S(k - 2), "'s") && capitalised(S(k - 2))) {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + "'s " + S(k));
        k -= 2;
        DO(E.set_mark_at(k, "  "));
        return Flow::Finished;
    }
    // Rule 18: a verb after a verb takes "to".
    if (stage::tail_is(E, "03") && E.Word_Class == 3 && dictionary_form) {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rule 19: a genitive after a hyphen; the joined slot goes on.
    if (k > 2 && stage::tail_is(E, "01") && flag_or(E, k) > 0 && tok_or(E, s - 1) == " -") {
        DO(E.slot(k - 2) = S(k - 2) + " " + S(k));
        k -= 2;
        DO(cut_last_code(E));
    }
    // Rule 20: the possessive of a singular first word; the joined slot 1 is
    // the current word, without a code.
    if (k > 2 && E.Class_Codes == "01" && E.Word_Class < 3 && flag_or(E, k) > 0 && E.Plural_Flag > 0 &&
        E.Pending_Word.empty() && flag_or(E, 1) > 0 && E.Previous_Plural_Flag == 0) {
        DO(E.slot(1) = S(1) + "'s " + S(k));
        k = 1;
        E.Class_Codes.clear();
    }
    return Flow::Go_On;
}

}  // namespace kv
