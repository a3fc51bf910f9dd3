// Rule stage 1, third block: -misena verbal nouns, "and" between words, the
// negated perfect, numerals and months, "when" clauses, genitive nouns and
// names, adessives before "ja", capitalised names joined into name phrases,
// and the article of a noun after a verb.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/early_stage_lists.h"

namespace kv {

using namespace stage;
using namespace stage_1;

// Rules 1 to 22.
Flow Stage_1::Genitives_And_Coordination() {
    // The source words read in place: no rule below writes them (rule 5
    // empties the sixth token after the word), and every rule that calls a
    // procedure that might finishes the word.
    const std::string_view word = tok_or(E, S);
    const std::string_view next = tok_or(E, S + 2);
    const std::string_view after = tok_or(E, S + 1);

    // Rule 1: a verbal noun in -misena.
    if (O > 2 && word != "ihminen" && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(ends_with(E.Headword, "minen") &&
             ends_in_list(word, 6, " misena "))) {
        DO(E.slot(O - 2) = "as " + slot_at(O) + slot_at(O - 1) + slot_at(O - 2));
        O -= 2;
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 2.
    if (O > 2 && stage::tail_is(E, "01") && !E.Held_Question_Verb.empty() && WHEN(ends_with(slot_at(O - 2), " and"))) {
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        DO(shared::cut_codes(E, 1));
    }
    // Rule 3. A comma before "and" stays before it: the separator slot
    // between the first word and "and" is taken into the joined text.
    if (O > 4 && stage::tail_is(E, "0188") && E.Word_Class != 3 && WHEN(slot_at(O - 2) == "and")) {
        if (WHEN(slot_at(O - 3) != " ")) {
            DO(E.slot(O - 4) += RTrim(slot_at(O - 3)));
            DO(E.slot(O - 3) = " ");
        }
        DO(E.slot(O - 4) += " and");
        O -= 2;
        DO(shared::cut_codes(E, 1));
        DO(E.slot(O) = slot_at(O + 2));
    }
    // Rule 4: the negated perfect.
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 2 && WHEN(flag_at(O) == 0 && E.Pending_Word.empty())) {
        Text& q = E.slot(O - 2);
        if (WHEN(q == "not" && token_at(S - 2) == "eiv\xE4t")) {
            q = "have not";
            DO(E.set_code_at(O - 2, "88"));
        }
        q = stage::replace_whole_words(q, " don't", " have not");
        q = stage::replace_whole_words(q, " doesn't", " has not");
        q = stage::replace_whole_words(q, " do not", " have not");
        q = stage::replace_whole_words(q, " does not", " has not");
    }
    // Rule 5.
    if (WHEN(slot_at(O) == "take" && token_at(S + 6) == "kantaa")) {
        DO(E.slot(O) = "take into consideration");
        DO(E.token(S + 6).clear());
    }
    // Rules 6 to 9.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(prev_mark() == "Nu" &&
             ends_with(token_at(S - 2), "n")))
        DO(E.set_mark_at(O - 2, "g1"));
    if (O > 2 && stage::tail_is(E, "05") && WHEN(!slot_at(O).empty() && E.Month_And_Day_Names.Has_Lower_Case_Word(slot_at(O)) &&
             prev_mark() == "Nu")) {
        append(E, "88");
        return Flow::Finished;
    }
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 5 && WHEN(slot_at(O - 2) == "ice")) {
        DO(E.slot(O - 2) = "remains");
        DO(E.set_code_at(O - 2, "03"));
    }
    if (O > 2 && stage::tail_is(E, "01") && WHEN(slot_at(O) == "pay" && prev_mark() == "  ")) DO(E.slot(O) = "cost");
    // Rule 10: a "when" clause after a genitive.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Verb_Form_Code > 0 && E.Pending_Word == "when" &&
        prev_mark() == "g1") {
        DO(E.slot(O - 2) = "when " + slot_at(O - 2));
        Make_English_Verb_Form(E);
        append(E, "88");
        return Flow::Finished;
    }
    // Rule 11.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word.empty() && WHEN(flag_at(O) == 0 &&
             after == " " && next == "ja" && prev_mark() == "pr")) {
        Finish_Word_Case(E);
        DO(E.slot(O) += " and");
        S += 2;
        append(E, "01");
        return Flow::Finished;
    }
    // Rule 12.
    if (E.Word_Class == 3 && E.Pending_Word == "when" && E.Ing_Form_Flag > 0 && O > 2) {
        if (stage::tail_is(E, "01") && prev_mark() == "pr") {
            Make_Ing_Form(E);
            DO(E.slot(O - 2) = "when " + slot_at(O) + " " + slot_at(O - 2));
            O -= 2;
            DO(E.set_code_at(O, "88"));
            return Flow::Finished;
        }
        if (!stage::tail_is(E, "01") && WHEN(code_in(O - 2) == "03")) {
            Make_Ing_Form(E);
            DO(E.slot(O) = "when " + slot_at(O));
            append(E, "88");
            return Flow::Finished;
        }
    }
    // A degree word between a verb of appearance and its ablative complement
    // is no modifier sharing its preposition ("looks slightly happy").
    if (O > 4 && stage::tail_is(E, "0305") && E.Pending_Word == "from") Translate_Appearance_Verb(E);
    // Rules 13 and 14: modifiers that share a pending preposition.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class == 5 && !E.Pending_Word.empty()) {
        if (E.Pending_Word == E.Previous_Pending_Word) {
            DO(E.slot(O - 2) = slot_at(O - 2) + slot_at(O - 1) + slot_at(O));
            O -= 2;
            return Flow::Finished;
        }
        if (prev_mark() == "  ") {
            DO(E.slot(O) = E.Pending_Word + " the " + slot_at(O));
            append(E, "05");
            DO(E.set_mark_at(O, "pr"));
            return Flow::Finished;
        }
    }
    // Rules 15 to 18: genitive nouns and names.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(flag_at(O) > 0)) {
        if (WHEN(slot_at(O - 1) == " -")) {
            Finish_Word_Case(E);
            DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
            O -= 2;
            DO(E.set_mark_at(O, "g1"));
            return Flow::Finished;
        }
        if (WHEN(slot_at(O - 1) != " " && flag_at(O - 2) == 0)) {
            DO(E.set_code_at(O - 2, "88"));
            DO(E.set_mark_at(O - 2, "  "));
        }
    }
    if (O > 4 && stage::tail_is(E, "01") && E.Word_Class == 5 && WHEN(flag_at(O) > 0 && prev_mark() == "g1" &&
             capitalised(slot_at(O - 2)))) {
        DO(E.slot(O - 2) += "'s");
        DO(E.set_code_at(O - 2, "05"));
    }
    if (O > 4 && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(flag_at(O) > 0 && capitalised(word) &&
             capitalised(slot_at(O - 2)))) {
        Finish_Word_Case(E);
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
        DO(E.set_mark_at(O - 2, "g1"));
        O -= 2;
        return Flow::Finished;
    }
    // Rules 19 and 20: an adessive before "ja".
    if (E.Word_Class < 3 && !E.Pending_Word.empty() && ends_in_list(word, 3, " lla ll\xE4 ") && next == "ja") {
        Finish_Word_Case(E);
        DO(E.slot(O) = E.Pending_Word + " " + slot_at(O) + " and");
        S += 2;
        append(E, "01");
        DO(E.set_mark_at(O, "pr"));
        return Flow::Finished;
    }
    if (E.Word_Class == 9 && WHEN(stage::holds_blank(slot_at(O)) && ends_in_list(word, 3, " lla ll\xE4 ") &&
             next == "ja")) {
        DO(E.slot(O) += " and");
        S += 2;
        append(E, "01");
        DO(E.set_mark_at(O, "pr"));
        return Flow::Finished;
    }
    // Rules 21 and 22.
    if (E.Word_Class < 3 && WHEN(flag_at(O) > 0 && !ends_with(word, "n"))) DO(E.flag(O) = 0);
    if (E.Word_Class < 3 && WHEN(flag_at(O) > 0 && slot_at(O) == "past" && after == " " && ends_in_digit(next))) {
        DO(E.slot(O) += " " + Text(next));
        S += 2;
        append(E, "05");
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rules 23 to 35.
Flow Stage_1::Names_And_Articles() {
    const Text word(tok_or(E, S));

    // Rule 23: an untranslated capitalised word before another.
    if (WHEN(Same_Lower_Case(slot_at(O), word) && capitalised(word) && token_at(S + 1) == " " &&
             capitalised(token_at(S + 2)))) {
        Finish_Word_Case(E);
        Join_Name_Phrase(E);
    }
    // Rule 24.
    if (O > 2 && WHEN(stage::in_list_lower_by_first(slot_at(O - 2), "aoun", " almost over under nearly ") &&
             stage::number_word(E, slot_at(O)))) {
        DO(E.slot(O - 2) = slot_at(O - 2) + slot_at(O - 1) + slot_at(O));
        O -= 2;
        DO(shared::cut_codes(E, 1));
        DO(E.set_mark_at(O, "Nu"));
    }
    // Rule 25.
    if (E.Word_Class == 4 && WHEN(slot_at(O) == "well over")) {
        E.Word_Class = 5;
        DO(E.flag(O) = 1);
    }
    // Rules 26 to 28.
    if (WHEN(ends_with(slot_at(O), " his") && E.Possessor_Pronoun == "her"))
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), " his", " her"));
    if (stage::tail_is(E, "01") && WHEN(slot_at(O) == "outside")) {
        if (word == "ulkopuolella") {
            DO(E.slot(O) = "on the outside of");
            E.Word_Class = 81;
        }
        if (word == "ulkopuolelle") {
            DO(E.slot(O) = "to the outside of");
            E.Word_Class = 81;
        }
    }
    if (WHEN(slot_at(O) == "made")) {
        DO(E.slot(O) = "make");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rules 29 to 31.
    if (E.Word_Class < 3 && E.Pending_Word == "you") E.Pending_Word.clear();
    if (ends_with(E.Pending_Word, " his")) E.Pending_Word = stage::replace_whole_words(E.Pending_Word, " his", "");
    if (stage::tail_is(E, "03") && E.Word_Class == 3 && E.Pending_Word == "when") E.Pending_Word.clear();
    // Rule 32: a number before a genitive.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class == 4 && WHEN(Val(slot_at(O - 2)) > 0)) {
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        DO(E.set_code_at(O, "01"));
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Rules 33 and 34: the first word of the sentence.
    if (O == 1 && WHEN(begins_with(slot_at(O), "to have "))) {
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), "to have ", ""));
        E.Word_Class = 5;
        DO(E.flag(O) = 1);
    }
    if (O == 1 && E.Word_Class < 3 && E.Pending_Word.empty() && WHEN(flag_at(O) == 0)) {
        Finish_Word_Case(E);
        append(E, "01");
        return Flow::Finished;
    }
    // Rule 35: the article of a noun after a verb.
    if (O > 2 && !stage::tail_is(E, "0103") && stage::tail_is(E, "03") && E.Word_Class < 3 && E.Plural_Flag == 0 &&
             E.Pending_Word.empty() && WHEN(flag_at(O) == 0)) {
        Text article;
        Article_For_Slot(E, E.Output_Index, article);
        Finish_Word_Case(E);
        DO(E.slot(O) = article + " " + slot_at(O));
        append(E, "01");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

Flow Stage_1::Rules_1_Genitives_Coordination_Names() {
    if (Genitives_And_Coordination() == Flow::Finished) return Flow::Finished;
    return Names_And_Articles();
}

}  // namespace kv
