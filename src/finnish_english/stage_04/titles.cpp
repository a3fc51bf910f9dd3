// Rule stage 4, the last two blocks: fixed phrases repaired, "at" before a
// clock time, past participles as modifiers, titles after a genitive as
// possessives; the last verb forms ("to", "is ... -ing", "is not", "will no
// longer be"), clause restructurings and merges before stage 5.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_04/stage_04.h"
#include "finnish_english/shared/early_stage_lists.h"

namespace kv {

using namespace stage;
using namespace stage_4;

// Block 18, rules 1 to 22.
Flow Stage_4::Rules_4_Phrase_Fixes_Titles() {
    // Rule 1: " to person".
    if (ends_with(cur(), " to person")) return finish(E, "88");
    // Rule 2: "made the decision". (The slot, read by rule 1, cannot fault:
    // it is tested before the search of the codes.)
    if (cur() == "made" && negation_slot(E) == 0 && tok(4) == "p\xE4\xE4t\xF6ksen" && S + 4 <= E.Source_Count) {
        cur() = "made the decision";
        E.Class_Codes += "88";
        DO(E.token(S + 4) = "");
        return Flow::Finished;
    }
    // Rule 3: "is it worth" at the start.
    if (cur() == "is it worth" && O == 1) {
        cur() = "is";
        E.Held_Verb = "worth";
        E.Word_Class = 8;
        return finish(E, "88");
    }
    // Rule 4: "it" before ", että" at the start.
    if (cur() == "it" && tok(1) == ", " && tok(2) == "ett\xE4" && O == 1) {
        cur() = "the fact";
        E.Word_Class = 8;
    }
    // Rule 5: "in other words" before a number.
    if (Val(tok(2)) > 0 && cur() == "in other words") return finish(E, "88");
    // Rule 6: "toimi" after a noun.
    if (tok(0) == "toimi" && O > 2 && E.Previous_Word_Class < 3) {
        cur() = "function";
        E.Word_Class = 8;
    }
    // Rule 7: "impact on" before an ablative.
    if (cur() == "impact on" && tok(1) == " " && ends_in_list(tok(2), 3, " lta lt\xE4 ")) cur() = "seem";
    // Rule 8: "alan".
    if (cur() == "alan" && tok(0) == "alan") {
        cur() = "trade";
        E.Word_Class = 1;
        DO(E.flag(O) = 1);
    }
    // Rule 9: "During The year".
    if (WHEN(begins_with(cur(), "During The year"))) {
        cur() = stage::replace_whole_words(cur(), "During The ", "during the ");
        E.Word_Class = 8;
    }
    // Rule 10: the surname Aalto, which the dictionary reads as "wave".
    if (shared::first_char(tok(0)) == "A" && cur() == "wave") cur() = "Aalto";
    // Rule 11: a clock time after "kello" or "klo".
    if (WHEN(Val(cur()) > 0 && E.Pending_Word.empty() && S > 2 && E.flag(O) == 0 &&
             (tok(-2) == "kello" || tok(-2) == "klo"))) {
        cur() = "at " + cur();
        return finish(E, "88");
    }
    // Rules 12 and 13: a past participle as a modifier.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 3 && WHEN(E.flag(O) > 0)) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
    }
    if (E.Word_Class == 3 && E.Verb_Form_Code == 3 && !E.Pending_Word.empty() && in_list(E.Pending_Word, E.Preposition_Columns)) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rules 14 to 21: a title or profession word.
    Stage_Switch = 0;
    const bool before_name = tok(1) == " " && capitalised(tok(2));
    if (before_name && in_list(E.Current_Source_Token, E.Title_Words)) Stage_Switch = 1;
    {
        const Text& here = cur();  // read first, for its fault
        if (before_name && in_list(here, E.Title_Words)) Stage_Switch = 1;
    }
    if (ends_with(cur(), " actor") || ends_with(cur(), "leader") || ends_with(cur(), "minister") || cur() == "governor" ||
        cur() == "judge" || cur() == "capital city")
        Stage_Switch = 1;
    // Rule 22: a title after a genitive becomes a possessive phrase.
    if (Val(tok(2)) == 0 && E.Pending_Word.empty() && Stage_Switch > 0) {
        const long saved_class = E.Word_Class;
        Join_Name_Phrase(E);
        if (O > 2 && stage::tail_is(E, "01") && WHEN(E.mark_at(O - 2) == "g1")) {
            Finish_Word_Case(E);
            DO(merge_into_previous(E, E.slot(O - 2) + "'s " + cur()));
            return Flow::Finished;
        }
        E.Word_Class = saved_class;
    }
    return Flow::Go_On;
}

// Block 19, rules 1 to 25.
Flow Stage_4::Rules_4_Verb_Forms_Last_Merges() {
    const bool after = O > 2;
    auto restructure = [&]() {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        return fired_and_coded(E);
    };

    // Rule 1: a clause-final present-tense verb after a noun.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        WHEN(Len(source) >= 2 && in_list(Right(source, 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ") && tok(1) != " ")) {
        E.Plural_Flag = 1;
        E.Ing_Form_Flag = 1;
        Make_English_Plural(E);
        return finish(E, "03");
    }
    // Rule 2: an "at" phrase after a noun that had "at" pending.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 9 && E.Previous_Pending_Word == "at" &&
        WHEN(begins_with(cur(), "at "))) {
        Degree_Rules(E);
        // (Should the degree rules have finished the word, it stays so.)
        if (coded(E)) return Flow::Finished;
        if (O > 2) DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 3: "mental" after a genitive.
    if (after && stage::tail_is(E, "01") && WHEN(cur() == "mental" && E.mark_at(O - 2) == "g1")) {
        cur() = "life";
        E.Word_Class = 1;
    }
    // Rule 4: a verb in its dictionary form after a verb.
    if (after && stage::tail_is(E, "03") && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        E.Headword == source) {
        cur() = "to " + cur();
        return finish(E, "03");
    }
    // Rule 5: "ei enää" after a perfect.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 2 && E.Pending_Word == "is" && tok(2) == "ei en\xE4\xE4") {
        Make_English_Verb_Form(E);
        DO(E.slot(O) = "will no longer be " + E.slot(O));
        E.Class_Codes += "88";
        S += 2;
        return Flow::Finished;
    }
    // Rule 6: a prepositional phrase moved behind an adjective and its noun.
    if (O > 4 && stage::tail_is(E, "0105") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && Mid(E.Word_Marks, O - 4, 4) == "pr  " && S > 3 && tok(-3) == " ")) {
        Finish_Word_Case(E);
        DO(E.slot(O - 4) = prev() + " " + cur() + " " + E.slot(O - 4));
        O -= 4;
        DO(shared::cut_codes(E, 2));
        return finish(E, "88");
    }
    // Rules 7 to 9: clause restructurings.
    if (O > 8 && stage::tail_is(E, "01950301") && E.Word_Class > 2 && WHEN(E.mark_at(O - 4) == "pp" && restructure()))
        return Flow::Finished;
    if (E.Class_Codes == "010301" && O == 7 && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && E.mark_at(O - 6) == "pr" && restructure()))
        return Flow::Finished;
    if (E.Class_Codes == "0103" && O == 5 && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && E.mark_at(O - 4) == "pr" && restructure()))
        return Flow::Finished;
    // Rule 10: a lone noun followed by a verb in its dictionary form.
    if (E.Class_Codes == "01" && O == 3 && E.Verb_Form_Code == 0 && E.Word_Class == 3 && E.Headword == source) {
        Text auxiliary = E.Previous_Plural_Flag > 0 ? "are " : "is ";
        if (tok(2) == "nyt" && S + 2 <= E.Source_Count) {
            auxiliary += " now ";
            S += 2;
        }
        if (WHEN(E.flag(O - 2) == 0)) {
            E.Ing_Form_Flag = 1;
            Make_Ing_Form(E);
            DO(E.slot(O) = auxiliary + E.slot(O));
            return finish(E, "03", "pp");
        }
    }
    // Rule 11: "as" before a modifier.
    if (E.Pending_Word == "as" && E.Word_Class == 5) {
        cur() = "as the " + cur();
        return finish(E, "05");
    }
    // Rule 12: a translative after "to be ".
    if (after && stage::tail_is(E, "01") && E.Word_Class == 9 &&
        WHEN(begins_with(cur(), "to be ") && ends_in_list(source, 5, " vaksi v\xE4ksi ")))
        return finish(E, "05");
    // Rule 13: a comparative adverb in -mmin after a noun.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 5 && ends_with(source, "mmin")) DO(E.set_code_at(O - 2, "88"));
    // Rule 14: a capitalised genitive after a genitive in lower case.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(E.flag(O) > 0 && E.mark_at(O - 2) == "g1")) {
        const Text before = shared::first_char(tok(-2));
        if (before == LCase(before) && capitalised(tok(0))) {
            Finish_Word_Case(E);
            return finish(E, "01", "g1");
        }
    }
    // Rule 15: "something" and "someone" before a noun or modifier.
    if (E.Pending_Word.empty() && tok(1) == " " && after && (E.Word_Class < 3 || E.Word_Class == 5)) {
        if (WHEN(stage::in_list_lower_by_first(prev(), "asn", " anything something nothing "))) DO(prev() = Left(prev(), Len(prev()) - 5));
        if (WHEN(stage::in_list_lower(prev(), " someone anyone everyone "))) DO(prev() = Left(prev(), Len(prev()) - 3));
    }
    // Rule 16: a participle in -van before a genitive head.
    if (after && stage::tail_is(E, "88") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && ends_in_list(tok(-2), 3, " van v\xE4n ") && begins_with(prev(), "to be "))) {
        DO(prev() = stage::replace_whole_words(prev(), "to be ", ""));
        DO(E.set_code_at(O - 2, "05"));
        DO(E.set_mark_at(O - 2, "g1"));
    }
    // Rule 17: a perfect after a negation verb.
    if (after && stage::tail_is(E, "0178") && E.Word_Class == 3 && E.Verb_Form_Code == 2) {
        Make_English_Verb_Form(E);
        DO(merge_into_previous(E, "is not " + cur()));
        DO(E.set_code_at(O, "03"));
        DO(E.set_mark_at(O, "pp"));
        return Flow::Finished;
    }
    // Rule 18: a year after "vuoden".
    if (Val(tok(2)) > 0 && stage::tail_is(E, "05") && cur() == "year" && source == "vuoden") {
        cur() += " " + tok(2);
        S += 2;
        return finish(E, "01", "g1");
    }
    // Rule 19: "is not" moved onto a perfect.
    if (O > 4 && stage::tail_is(E, "7801") && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 2 &&
        WHEN(E.slot(O - 4) == "is not")) {
        Make_English_Verb_Form(E);
        DO(E.slot(O - 4) = "");
        DO(E.slot(O) = "is not " + E.slot(O));
        return finish(E, "03", "pp");
    }
    // Rule 20: "way" before "tapaa".
    if (after && stage::tail_is(E, "01") && cur() == "way" && tok(0) == "tapaa" && !E.Previous_Pending_Word.empty()) {
        DO(merge_into_previous(E, "way " + prev()));
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 21: two nouns with the same pending preposition.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && !E.Previous_Pending_Word.empty() &&
        E.Pending_Word == E.Previous_Pending_Word) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + E.slot(O - 1) + cur()));
        return Flow::Finished;
    }
    // Rule 22: an adverb in -sesti before a noun.
    if (after && stage::tail_is(E, "05") && E.Word_Class < 3 && ends_with(tok(-2), "sesti")) DO(E.set_code_at(O - 2, "88"));
    // Rule 23: a noun restored before a verb in its dictionary form.
    if (after && stage::tail_is(E, "88") && E.Word_Class == 3 && E.Headword == tok(0) && E.Previous_Headword == tok(-2) &&
        E.Previous_Word_Class < 3)
        DO(E.set_code_at(O - 2, "01"));
    // Rule 24: an essive after "as".
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word.empty() && E.Previous_Pending_Word == "as" &&
        ends_in_list(tok(0), 2, " na n\xE4 ")) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 25: "is being" before a perfect.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Pending_Word == "is" && E.Verb_Form_Code == 2 &&
        !E.Previous_Pending_Word.empty()) {
        Make_English_Verb_Form(E);
        DO(E.slot(O) = "is being " + E.slot(O));
        return finish(E, "03", "pp");
    }
    return Flow::Go_On;
}

}  // namespace kv
