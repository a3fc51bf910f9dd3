// Rule stage 2, ninth block: "of" after "part", "has" for a perfect, a
// function word led by a preposition, capitals from the source word,
// pronouns that agree ("she", "their", "herself"), a few word senses, "the"
// after "by", the participle after "has not", clause restructuring, the
// simple past and the number of a partitive singular.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_02/stage_02.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_2;

namespace {

// The first word of the slot (before its first blank) stands in the
// source language's preposition columns; a slot without a blank has none.
bool first_word_is_preposition(const Engine& E, std::string_view slot, bool lower) {
    const long b = stage::blank_at(slot);
    if (b == 0) return false;
    const Text first = Left(slot, b - 1);
    return InStr(E.Preposition_Columns, " " + (lower ? LCase(first) : first) + " ") > 0;
}

}  // namespace

// Rules 1 to 11.
Flow Stage_2::Function_Words_And_Capitals() {
    // Rule 1: "part" takes "of".
    if (WHEN(k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word.empty() && ends_with(S(k - 2), " part")))
        DO(E.slot(k - 2) += " of");
    // Rule 2: "is" is "has" before a perfect.
    if (k > 2 && E.Word_Class == 3 && E.Verb_Form_Code > 1 && S(k - 1) == " " && begins_with(S(k - 2), "is ") &&
        E.Pending_Word != "was")
        DO(E.slot(k - 2) = "has " + Mid(S(k - 2), 4));
    // Rule 3: a function word that begins with a preposition.
    if (E.Word_Class == 9 && first_word_is_preposition(E, S(k), true)) {
        if (k > 2 && stage::tail_is(E, "01") && capitalised(E.Current_Word_As_Written) && mark_or(E, k - 2) == "g1" &&
            not_upper_first(S(k - 2)))
            DO(E.set_code_at(k - 2, "88"));
        Modifier_Rules(E, E.Rule_Fired_Flag);
        if (word_done(E)) return Flow::Finished;
        // A degree word before the phrase joins it; the joined word goes on
        // without a code.
        if (k > 2 && !E.Pending_Word.empty() &&
            among_lower(S(k - 2), " over under almost different whole all last next still yet much many ")) {
            DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
            DO(cut_last_code(E));
            k -= 2;
            DO(E.set_mark_at(k, "  "));
        }
        if (left_by_flag(E)) return Flow::Finished;
        if (E.Plural_Flag == 0) Finish_Word_Case(E);
    }
    // Rules 4 and 5.
    if (begins_with(S(k), "with ") && among(tok_or(E, s + 2), " on oli ")) DO(E.slot(k) = "on " + Mid(S(k), 6));
    if (begins_with(S(k), "he ") && E.Possessor_Pronoun == "her") DO(E.slot(k) = "she " + Mid(S(k), 4));
    // Rules 6 and 7: capitals from the source word.
    if (k > 2 && !has_blank(S(k)) && shared::no_lower(tok_or(E, s))) DO(E.slot(k) = UCase(S(k)));
    if (k > 2 && E.Word_Is_Capitalised > 0) DO(E.slot(k) = shared::capitalise(S(k)));
    // Rules 8 and 9: "their".
    if (stage::has_text(S(k), " its ") && E.Possessor_Pronoun == "their")
        DO(E.slot(k) = stage::replace_whole_words(S(k), " its ", " their "));
    if (k > 2 && stage::has_text(S(k - 2), " and ")) E.Possessor_Pronoun = "their";
    // Rule 10: an empty separator.
    if (k > 2 && S(k - 1).empty()) DO(E.slot(k - 1) = " ");
    // Rule 11.
    if (E.Previous_Pending_Word == "in" && E.Pending_Word == "in his") E.Pending_Word = "in";
    return Flow::Go_On;
}

// Rules 12 to 24.
Flow Stage_2::Senses_Tenses_Numbers() {
    // Rules 12 to 16: word senses.
    if (S(k) == "other" && written == "muita") E.Plural_Flag = 1;
    if (S(k) == "permit" && written == "lupaa" && E.Previous_Word_Class < 3 && E.Previous_Plural_Flag == 0) {
        DO(E.slot(k) = "promise");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (S(k) == "eli") {
        DO(E.slot(k) = "in order to");
        E.Word_Class = 8;
    }
    if (S(k) == "impact on" && tok_or(E, s + 1) != " ") DO(E.slot(k) = "impact");
    if (E.Possessor_Pronoun == "her" && stage::has_text(S(k), "himself"))
        DO(E.slot(k) = stage::replace_whole_words(S(k), "himself", "herself"));
    // Rule 17.
    if (S(k) == "is believed to be") return finish(E, "03", "pp");
    // Rule 18.
    if (k > 3 && S(k) == "separate" && E.Word_Class == 3 && capitalised(S(k - 2))) DO(E.slot(k) = "resign");
    // Rule 19: a noun after "by".
    if (k > 2 && E.Word_Class < 3 && flag_or(E, k) == 0 && begins_with(S(k - 2), "by ")) {
        Finish_Word_Case(E);
        DO(E.slot(k) = "the " + S(k));
        return finish(E, "01");
    }
    // Rule 20: the participle after "has not" or "have not".
    if (k > 4 && stage::tail_is(E, "9588") && E.Word_Class == 3 && E.Verb_Form_Code == 3 && E.Pending_Word.empty() &&
        among_stars(S(k - 4), "*has not*have not*")) {
        Make_English_Verb_Form(E);
        if (!begins_with(S(k), "been ")) DO(E.slot(k) = "been " + S(k));
        return finish(E, "03");
    }
    // Rule 21: clause restructuring after a noun and a verb.
    if (stage::tail_is(E, "0103") && E.Word_Class < 3 && E.Pending_Word.empty()) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (left_by_flag(E) || word_done(E)) return Flow::Finished;
    }
    // Rule 22: the simple past.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 1 && E.Pending_Word.empty() && !has_code(E, "78")) {
        Make_English_Verb_Form(E);
        return finish(E, "03", "pt");
    }
    // Rule 23: a noun that begins with a preposition (in its own case).
    if (E.Word_Class < 3 && first_word_is_preposition(E, S(k), false)) E.Word_Class = 9;
    // Rule 24: a partitive singular is not plural.
    if (!stage::tail_is(E, "05") && E.Word_Class < 2 && E.Plural_Flag > 0 &&
        (written == E.Headword + "ta" || written == E.Headword + "t\xE4"))
        E.Plural_Flag = 0;
    return Flow::Go_On;
}

Flow Stage_2::Rules_2_Word_Pronoun_Tense_Repairs() {
    if (Function_Words_And_Capitals() == Flow::Finished) return Flow::Finished;
    return Senses_Tenses_Numbers();
}

}  // namespace kv
