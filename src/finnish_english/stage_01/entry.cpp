// Rule stage 1: the entry (the slot cleaned, the class re-mapped) and the
// first rules: fixed phrases, pronouns before verbs, verb forms, company
// forms, single-word fixes and numerals.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/shared_procedures.h"

namespace kv {

using namespace stage_1;

namespace {

struct Pronoun_Row {
    const char* pronoun;
    const char* replacement;
};
// Rule 4: an object or possessive pronoun before a verb in its dictionary form.
constexpr Pronoun_Row Pronoun_Subjects[] = {
    {"me", "I am"},  {"your", "you are"}, {"us", "we are"},  {"them", "they are"},
    {"his", "he is"}, {"her", "she is"},  {"its", "it is"},
};

Flow Entry(Engine& E) {
    long& k = E.Output_Index;
    if (!E.Output_Slots.Has(k) || k < 1) return Flow::Go_On;
    // Steps 1 to 4.
    E.slot(k) = Trim(E.slot(k));
    E.Rule_Fired_Flag = 0;
    E.Compound_Analysed_Token = 0;
    if (E.Source_Index > E.Source_Count) {
        E.slot(k).clear();
        E.Pending_Word.clear();
    }
    E.slot(k) = Trim(E.slot(k));
    // Step 5.
    if (shared::contains(E.Headword, " ") && E.Word_Class != 9)
        E.Current_Word_As_Written = LCase(tok_or(E, E.Source_Index));
    else
        DO(E.token(E.Source_Index) = E.Current_Word_As_Written);
    // Steps 6 to 8.
    E.Class_At_Rule_Start = E.Dictionary_Class;
    if (E.Word_Class == 61) E.Word_Class = 81;
    if (E.Word_Class == 6) {
        append(E, "05");
        DO(E.set_mark_at(k, "g1"));
        return Flow::Finished;
    }
    // Step 9: the separator after the only word of a sentence.
    if (E.Source_Count == 2) {
        DO(E.token(2) = ":");
        E.Source_Count = 3;
    }
    // Steps 10 to 13.
    if (!shared::contains(E.slot(k), " ") && E.Word_Class == 9) E.Word_Class = 8;
    if (E.Word_Class < 3 && E.Plural_Flag == 0) E.Plural_Noun_Pending = 0;
    if (E.Word_Class == 8 && E.Plural_Noun_Pending > 0) E.Plural_Noun_Pending = 0;
    if (E.Word_Class < 3 && LCase(E.Current_Word_As_Written) == E.Headword) E.Plural_Flag = 0;
    // Step 14: a genitive after a numeral joins the numeral's slot.
    if (k > 2 && E.Word_Class == 4 && E.code_tail("05") && mark_or(E, k - 2) == "Nu") {
        E.slot(k - 2) = E.slot(k - 2) + " " + E.slot(k);
        k -= 2;
        DO(E.set_code_at(k, "01"));
        DO(E.set_mark_at(k, "g1"));
        return Flow::Finished;
    }
    // Step 15.
    if (E.Word_Class == 4) {
        E.Word_Class = 1;
        DO(E.flag(k) = 1);
    }
    // Step 16.
    if (E.code_tail("01") && E.Last_Plural_Noun_Slot > 0 && k == E.Last_Plural_Noun_Slot + 2) E.Previous_Plural_Flag = 1;
    return Flow::Go_On;
}

Flow First_Rules(Engine& E) {
    long& k = E.Output_Index;
    long& s = E.Source_Index;
    Text& slot = E.slot(k);
    const Text& written = E.Current_Word_As_Written;
    const Text prev = slot_or(E, k - 2);

    // Rule 1.
    if (slot == "not worth") {
        append(E, "88");
        return Flow::Finished;
    }
    // Rule 2.
    if (k == 1 && slot == "such") slot = "this is how";
    // Rule 3.
    if (slot == "that not") {
        slot = "that";
        DO(E.slot(k + 1) = " ");
        DO(E.slot(k + 2) = "not");
        k += 2;
        append(E, "8878");
        return Flow::Finished;
    }
    // Rule 4.
    if (k > 2 && E.code_tail("98") && E.Word_Class == 3 && E.Headword == written) {
        for (const Pronoun_Row& row : Pronoun_Subjects)
            if (LCase(prev) == row.pronoun) {
                E.Verb_Form_Code = 2;
                Make_English_Verb_Form(E);
                append(E, "03");
                E.slot(k - 2) = row.replacement;
                return Flow::Finished;
            }
    }
    // Rule 5.
    if (first(slot, 4) == "oak " && shared::contains(written, "-")) slot = Replace(slot, "oak ", "January ");
    // Rule 6.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 3 && E.Plural_Flag == 1) {
        Make_English_Verb_Form(E);
        append(E, "03");
        DO(E.set_mark_at(k, "pp"));
        return Flow::Finished;
    }
    // Rule 7.
    if (k > 2 && E.Headword == written && E.Word_Class == 3) {
        if (ends_with(prev, " not")) {
            append(E, "03");
            return Flow::Finished;
        }
        if (ends_with(prev, " able")) {
            slot = "to " + slot;
            append(E, "03");
            return Flow::Finished;
        }
        if (prev == "is coming") {
            E.slot(k - 2) = "must";
            append(E, "03");
            return Flow::Finished;
        }
        if (shared::contains(prev, "'s ")) {
            slot = "to " + slot;
            append(E, "03");
            return Flow::Finished;
        }
    }
    // Rule 8: a company form.
    if (E.Word_Class < 3 && tok_or(E, s + 2) == "oy:n") {
        slot += " Ltd";
        DO(E.flag(k) = 1);
        s += 2;
    }
    // Rule 9.
    if (k == 1 && first(written, 4) == "Seur") {
        slot = "follow";
        E.Word_Class = 3;
    }
    // Rule 10.
    if (k == 1 && E.Word_Class == 8) {
        E.Class_Codes = "88";
        return Flow::Finished;
    }
    // Rule 11.
    if (k == 1 && E.Word_Class == 3 && E.Verb_Form_Code == 2) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rules 12 to 17.
    if (E.Word_Class < 3 && shared::contains(slot, " person ")) slot = Replace(slot, " person ", " ");
    if (slot == "on the left") {
        append(E, "88");
        return Flow::Finished;
    }
    if (slot == "i lived" && tok_or(E, s + 1) == "- ") {
        slot = "residence";
        DO(E.flag(k) = 1);
    }
    if (slot == "at the edge" && tok_or(E, s) == "\xE4\xE4rell\xE4") {
        E.Word_Class = 81;
        slot = "at the edge of";
    }
    if (slot == "with" && tok_or(E, s) == "kanssa") E.Word_Class = 81;
    if (slot == "in addition") slot = "in addition to";
    // Rule 18.
    if (ends_with(E.Pending_Word, " its")) E.Pending_Word = Replace(E.Pending_Word, " its", "");
    // Rule 19.
    if (slot == "next" && flag_or(E, k) > 0 && Val(tok_or(E, s + 2)) > 0) {
        slot = "next " + tok_or(E, s + 2);
        s += 2;
        E.Word_Class = 5;
    }
    // Rule 20.
    if (slot == "clock" && Val(tok_or(E, s + 2)) > 0 && tok_or(E, s + 4) == "asti") {
        slot = "until " + tok_or(E, s + 2);
        s += 4;
        E.Word_Class = 8;
    }
    // Rules 21 to 25.
    if (slot == "countries" && tok_or(E, s) == "maata") slot = "country";
    if (slot == "left" && tok_or(E, s + 4) == "kaduille") {
        slot = "took to the streets";
        DO(E.token(s + 4).clear());
    }
    if (ends_with(slot, " maine")) {
        slot = Replace(slot, " maine", "-like");
        E.Word_Class = 5;
    }
    if (k > 2 && E.Previous_Word_Class < 3 && slot == "more" && written == "lis\xE4\xE4") {
        slot = "increase";
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (ends_with(slot, " views") && ends_with(written, "kannat")) {
        slot = Replace(slot, " views", " population");
        E.Word_Class = 2;
    }
    // Rule 26.
    if (E.Word_Class == 5 && E.Pending_Word == "as" && tok_or(E, s + 1) != " ") {
        slot = "as " + slot;
        append(E, "05");
        return Flow::Finished;
    }
    // Rule 27.
    if (slot == "between" && written == "kesken" && !E.Previous_Pending_Word.empty()) {
        slot = "in the middle of";
        E.Word_Class = 8;
    }
    // Rules 28 to 31.
    if (slot == "believes") {
        append(E, "03");
        return Flow::Finished;
    }
    if (slot == "companies") {
        E.Plural_Flag = 1;
        append(E, "01");
        E.Plural_Noun_Pending = k;
        return Flow::Finished;
    }
    if (slot == "threatens") {
        E.Plural_Flag = 1;
        append(E, "03");
        return Flow::Finished;
    }
    if (slot == "would be left") {
        append(E, "88");
        return Flow::Finished;
    }
    // Rule 32.
    if (k > 2 && E.code_tail("05") && E.Word_Class < 3 && !E.Pending_Word.empty() && ends_in_digit(prev))
        DO(E.set_mark_at(k - 2, "Nu"));
    // Rule 33: the previous noun begins with the same function word.
    if (k > 2 && E.code_tail("01") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        first(prev, Len(E.Pending_Word) + 1) == E.Pending_Word + " ") {
        Finish_Word_Case(E);
        E.slot(k - 2) = E.slot(k - 2) + " " + E.slot(k);
        k -= 2;
        return Flow::Finished;
    }
    // Rule 34.
    if (k > 2 && E.code_tail("01") && E.Word_Class < 3 && E.Pending_Word == "for" && ends_in_list(written, 3, " ksi ") &&
        first(prev, 6) == "to be ") {
        Finish_Word_Case(E);
        E.slot(k - 2) = E.slot(k - 2) + " " + E.slot(k);
        k -= 2;
        return Flow::Finished;
    }
    // Rule 35.
    if (k > 2 && E.code_tail("01") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        !ends_in_list(written, 3, " lla ll\xE4 ") && mark_or(E, k - 2) == "pr" &&
        E.Previous_Pending_Word != E.Pending_Word)
        DO(E.set_code_at(k - 2, "88"));
    // Rule 36.
    if (k > 2 && E.code_tail("88") && E.Word_Class == 3 && written == E.Headword && prev == "not worth") {
        slot = "to " + slot;
        append(E, "03");
        return Flow::Finished;
    }
    // Rule 37: two genitives joined by "and".
    if (k > 4 && E.code_tail("0188") && E.Word_Class < 3 && flag_or(E, k) > 0 && prev == "and" &&
        mark_or(E, k - 4) == "g1") {
        Finish_Word_Case(E);
        E.slot(k - 4) = E.slot(k - 4) + " and " + E.slot(k);
        k -= 4;
        shared::cut_codes(E, 1);
        return Flow::Finished;
    }
    // Rule 38.
    if (k > 2 && E.code_tail("01") && s > 4 && E.Word_Class < 3 && !E.Pending_Word.empty() && ends_with(prev, " and") &&
        tok_or(E, s - 3) == "- " && mark_or(E, k - 2) == "  ")
        DO(E.set_mark_at(k - 2, "g1"));
    // Rule 39.
    {
        const long p = find_code(E.Class_Codes, "03");
        if (p > 0 && E.Word_Class == 5 && E.Pending_Word == "from" && ends_in_list(written, 3, " lta lt\xE4 ") &&
            slot_or(E, p) == "is showing") {
            E.slot(p) = "seems";
            E.Pending_Word.clear();
        }
    }
    // Rule 40.
    if (k > 2 && E.Word_Class < 3 && ends_with(prev, " part")) E.slot(k - 2) = E.slot(k - 2) + " of";
    // Rule 41.
    if (slot == "about" && ends_in_digit(tok_or(E, s + 2))) {
        slot = "about " + tok_or(E, s + 2);
        append(E, "05");
        DO(E.set_mark_at(k, "Nu"));
        s += 2;
        return Flow::Finished;
    }
    // Rule 42.
    if (E.Pending_Word.empty() && flag_or(E, k) == 0 && ends_in_digit(slot)) {
        E.Word_Class = 5;
        append(E, "05");
        DO(E.set_mark_at(k, "Nu"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

Flow Rules_1_Entry_And_First_Rules(Engine& E) {
    if (Entry(E) == Flow::Finished) return Flow::Finished;
    return First_Rules(E);
}

}  // namespace kv
