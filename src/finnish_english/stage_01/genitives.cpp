// Rule stage 1, third block: -misena verbal nouns, "and" between words, the
// negated perfect, numerals and months, "when" clauses, genitive nouns and
// names, adessives before "ja", capitalised names joined into name phrases,
// and the article of a noun after a verb.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"

namespace kv {

using namespace stage_1;

namespace {

// Rules 1 to 22.
Flow Genitives_And_Coordination(Engine& E) {
    long& k = E.Output_Index;
    long& s = E.Source_Index;
    const Text word = tok_or(E, s);
    const Text next = tok_or(E, s + 2);
    const Text after = tok_or(E, s + 1);
    auto prev_mark = [&]() { return mark_or(E, k - 2); };

    // Rule 1: a verbal noun in -misena.
    if (k > 2 && word != "ihminen" && E.code_tail("01") && E.Word_Class < 3 && Right(E.Headword, 5) == "minen" &&
        ends_in_list(word, 6, " misena ")) {
        E.slot(k - 2) = "as " + E.slot(k) + E.slot(k - 1) + E.slot(k - 2);
        k -= 2;
        DO(E.set_code_at(k, "88"));
        return Flow::Finished;
    }
    // Rule 2.
    if (k > 2 && E.code_tail("01") && !E.Held_Question_Verb.empty() && ends_with(E.slot(k - 2), " and")) {
        E.slot(k - 2) = E.slot(k - 2) + " " + E.slot(k);
        k -= 2;
        shared::cut_codes(E, 1);
    }
    // Rule 3. A comma before "and" stays before it: the separator slot
    // between the first word and "and" is taken into the joined text.
    if (k > 4 && E.code_tail("0188") && E.Word_Class != 3 && E.slot(k - 2) == "and") {
        if (E.slot(k - 3) != " ") {
            E.slot(k - 4) += RTrim(E.slot(k - 3));
            E.slot(k - 3) = " ";
        }
        E.slot(k - 4) += " and";
        k -= 2;
        shared::cut_codes(E, 1);
        E.slot(k) = E.slot(k + 2);
    }
    // Rule 4: the negated perfect.
    if (k > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 2 && flag_or(E, k) == 0 && E.Pending_Word.empty()) {
        Text& q = E.slot(k - 2);
        if (q == "not" && tok_or(E, s - 2) == "eiv\xE4t") {
            q = "have not";
            DO(E.set_code_at(k - 2, "88"));
        }
        q = Replace(q, " don't", " have not");
        q = Replace(q, " doesn't", " has not");
        q = Replace(q, " do not", " have not");
        q = Replace(q, " does not", " has not");
    }
    // Rule 5.
    if (E.slot(k) == "take" && tok_or(E, s + 6) == "kantaa") {
        E.slot(k) = "take into consideration";
        DO(E.token(s + 6).clear());
    }
    // Rules 6 to 9.
    if (k > 2 && E.code_tail("05") && E.Word_Class < 3 && !E.Pending_Word.empty() && prev_mark() == "Nu" &&
        ends_with(tok_or(E, s - 2), "n"))
        DO(E.set_mark_at(k - 2, "g1"));
    if (k > 2 && E.code_tail("05") && !E.slot(k).empty() && in_list(E.slot(k), LCase(E.Month_And_Day_Names)) &&
        prev_mark() == "Nu") {
        append(E, "88");
        return Flow::Finished;
    }
    if (k > 2 && E.code_tail("01") && E.Word_Class == 5 && E.slot(k - 2) == "ice") {
        E.slot(k - 2) = "remains";
        DO(E.set_code_at(k - 2, "03"));
    }
    if (k > 2 && E.code_tail("01") && E.slot(k) == "pay" && prev_mark() == "  ") E.slot(k) = "cost";
    // Rule 10: a "when" clause after a genitive.
    if (k > 2 && E.code_tail("01") && E.Word_Class == 3 && E.Verb_Form_Code > 0 && E.Pending_Word == "when" &&
        prev_mark() == "g1") {
        E.slot(k - 2) = "when " + E.slot(k - 2);
        Make_English_Verb_Form(E);
        append(E, "88");
        return Flow::Finished;
    }
    // Rule 11.
    if (k > 2 && E.code_tail("01") && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0 && after == " " &&
        next == "ja" && prev_mark() == "pr") {
        Finish_Word_Case(E);
        E.slot(k) += " and";
        s += 2;
        append(E, "01");
        return Flow::Finished;
    }
    // Rule 12.
    if (E.Word_Class == 3 && E.Pending_Word == "when" && E.Ing_Form_Flag > 0 && k > 2) {
        if (E.code_tail("01") && prev_mark() == "pr") {
            Make_Ing_Form(E);
            E.slot(k - 2) = "when " + E.slot(k) + " " + E.slot(k - 2);
            k -= 2;
            DO(E.set_code_at(k, "88"));
            return Flow::Finished;
        }
        if (!E.code_tail("01") && E.code_at(k - 2) == "03") {
            Make_Ing_Form(E);
            E.slot(k) = "when " + E.slot(k);
            append(E, "88");
            return Flow::Finished;
        }
    }
    // Rules 13 and 14: modifiers that share a pending preposition.
    if (k > 2 && E.code_tail("05") && E.Word_Class == 5 && !E.Pending_Word.empty()) {
        if (E.Pending_Word == E.Previous_Pending_Word) {
            E.slot(k - 2) = E.slot(k - 2) + E.slot(k - 1) + E.slot(k);
            k -= 2;
            return Flow::Finished;
        }
        if (prev_mark() == "  ") {
            E.slot(k) = E.Pending_Word + " the " + E.slot(k);
            append(E, "05");
            DO(E.set_mark_at(k, "pr"));
            return Flow::Finished;
        }
    }
    // Rules 15 to 18: genitive nouns and names.
    if (k > 2 && E.code_tail("01") && E.Word_Class < 3 && flag_or(E, k) > 0) {
        if (E.slot(k - 1) == " -") {
            Finish_Word_Case(E);
            E.slot(k - 2) = E.slot(k - 2) + " " + E.slot(k);
            k -= 2;
            DO(E.set_mark_at(k, "g1"));
            return Flow::Finished;
        }
        if (E.slot(k - 1) != " " && flag_or(E, k - 2) == 0) {
            DO(E.set_code_at(k - 2, "88"));
            DO(E.set_mark_at(k - 2, "  "));
        }
    }
    if (k > 4 && E.code_tail("01") && E.Word_Class == 5 && flag_or(E, k) > 0 && prev_mark() == "g1" &&
        capitalised(E.slot(k - 2))) {
        E.slot(k - 2) += "'s";
        DO(E.set_code_at(k - 2, "05"));
    }
    if (k > 4 && E.code_tail("01") && E.Word_Class < 3 && flag_or(E, k) > 0 && capitalised(word) &&
        capitalised(E.slot(k - 2))) {
        Finish_Word_Case(E);
        E.slot(k - 2) = E.slot(k - 2) + " " + E.slot(k);
        DO(E.set_mark_at(k - 2, "g1"));
        k -= 2;
        return Flow::Finished;
    }
    // Rules 19 and 20: an adessive before "ja".
    if (E.Word_Class < 3 && !E.Pending_Word.empty() && ends_in_list(word, 3, " lla ll\xE4 ") && next == "ja") {
        Finish_Word_Case(E);
        E.slot(k) = E.Pending_Word + " " + E.slot(k) + " and";
        s += 2;
        append(E, "01");
        DO(E.set_mark_at(k, "pr"));
        return Flow::Finished;
    }
    if (E.Word_Class == 9 && shared::contains(E.slot(k), " ") && ends_in_list(word, 3, " lla ll\xE4 ") && next == "ja") {
        E.slot(k) += " and";
        s += 2;
        append(E, "01");
        DO(E.set_mark_at(k, "pr"));
        return Flow::Finished;
    }
    // Rules 21 and 22.
    if (E.Word_Class < 3 && flag_or(E, k) > 0 && !ends_with(word, "n")) DO(E.flag(k) = 0);
    if (E.Word_Class < 3 && flag_or(E, k) > 0 && E.slot(k) == "past" && after == " " && ends_in_digit(next)) {
        E.slot(k) += " " + next;
        s += 2;
        append(E, "05");
        DO(E.set_mark_at(k, "g1"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rules 23 to 35.
Flow Names_And_Articles(Engine& E) {
    long& k = E.Output_Index;
    const long s = E.Source_Index;
    const Text word = tok_or(E, s);

    // Rule 23: an untranslated capitalised word before another.
    if (LCase(E.slot(k)) == LCase(word) && capitalised(word) && tok_or(E, s + 1) == " " && capitalised(tok_or(E, s + 2))) {
        Finish_Word_Case(E);
        Join_Name_Phrase(E);
    }
    if (!E.Output_Slots.Has(k) || k < 1) return Flow::Go_On;
    // Rule 24.
    if (k > 2 && in_list(LCase(E.slot(k - 2)), " almost over under nearly ") && in_list(E.slot(k), E.Number_Words)) {
        E.slot(k - 2) = E.slot(k - 2) + E.slot(k - 1) + E.slot(k);
        k -= 2;
        shared::cut_codes(E, 1);
        DO(E.set_mark_at(k, "Nu"));
    }
    // Rule 25.
    if (E.Word_Class == 4 && E.slot(k) == "well over") {
        E.Word_Class = 5;
        DO(E.flag(k) = 1);
    }
    // Rules 26 to 28.
    if (ends_with(E.slot(k), " his") && E.Possessor_Pronoun == "her") E.slot(k) = Replace(E.slot(k), " his", " her");
    if (E.code_tail("01") && E.slot(k) == "outside") {
        if (word == "ulkopuolella") {
            E.slot(k) = "on the outside of";
            E.Word_Class = 81;
        }
        if (word == "ulkopuolelle") {
            E.slot(k) = "to the outside of";
            E.Word_Class = 81;
        }
    }
    if (E.slot(k) == "made") {
        E.slot(k) = "make";
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rules 29 to 31.
    if (E.Word_Class < 3 && E.Pending_Word == "you") E.Pending_Word.clear();
    if (ends_with(E.Pending_Word, " his")) E.Pending_Word = Replace(E.Pending_Word, " his", "");
    if (E.code_tail("03") && E.Word_Class == 3 && E.Pending_Word == "when") E.Pending_Word.clear();
    // Rule 32: a number before a genitive.
    if (k > 2 && E.code_tail("05") && E.Word_Class == 4 && Val(E.slot(k - 2)) > 0) {
        E.slot(k - 2) = E.slot(k - 2) + " " + E.slot(k);
        k -= 2;
        DO(E.set_code_at(k, "01"));
        DO(E.set_mark_at(k, "g1"));
        return Flow::Finished;
    }
    // Rules 33 and 34: the first word of the sentence.
    if (k == 1 && first(E.slot(k), 8) == "to have ") {
        E.slot(k) = Replace(E.slot(k), "to have ", "");
        E.Word_Class = 5;
        DO(E.flag(k) = 1);
    }
    if (k == 1 && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0) {
        Finish_Word_Case(E);
        append(E, "01");
        return Flow::Finished;
    }
    // Rule 35: the article of a noun after a verb.
    if (k > 2 && !E.code_tail("0103") && E.code_tail("03") && E.Word_Class < 3 && E.Plural_Flag == 0 &&
        E.Pending_Word.empty() && flag_or(E, k) == 0) {
        Text article;
        Article_For_Slot(E, E.Output_Index, article);
        Finish_Word_Case(E);
        E.slot(k) = article + " " + E.slot(k);
        append(E, "01");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

Flow Rules_1_Genitives_Coordination_Names(Engine& E) {
    if (Genitives_And_Coordination(E) == Flow::Finished) return Flow::Finished;
    return Names_And_Articles(E);
}

}  // namespace kv
