// Rule stage 1, last block: numbers joined by "ja", progressive verbs and
// agreement, negated and question perfects, clock times, modals, "while" and
// "when" with -ing forms, and the last name-phrase join.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_01/stage_01.h"

namespace kv {

using namespace stage;

namespace {

struct Negated_Perfect_Row {
    bool token_test;  // test token[-2] (else slot[-2]), lower-cased
    const char* key;
    const char* becomes;
};
// Rule 20. The English pronoun "I" is written with its capital.
constexpr Negated_Perfect_Row Negated_Perfects[] = {
    {true, "en", "I have not"},         {true, "et", "you have not"},       {true, "emme", "we have not"},
    {false, "don't you", "have you not"}, {false, "we do not", "have we not"}, {false, "am i not", "have I not"},
};

}  // namespace

// Rules 1 to 15.
Flow Stage_1::Numbers_Agreement_Progressives() {
    const long GF = flag_or(E, O);
    const bool after = O > 2;

    // Rule 1: two numbers joined by "ja".
    if (ends_in_digit(word) && tok_or(E, S + 2) == "ja" && S + 4 <= E.Source_Count && ends_in_digit(tok_or(E, S + 4))) {
        E.slot(O) = E.slot(O) + " and " + tok_or(E, S + 4);
        S += 4;
        E.Word_Class = 5;
        DO(E.set_mark_at(O, "Nu"));
    }
    // Rule 2.
    if (after && E.code_tail("05") && E.Word_Class == 5 && E.Headword == word && ends_with(tok_or(E, S - 2), "llisen"))
        DO(E.set_mark_at(O - 2, "  "));
    // Rule 3.
    if (E.code_tail("01") && E.Word_Class == 9 && E.Previous_Pending_Word == "to" && begins_with(E.slot(O), "to be ") &&
        ends_with(word, "n")) {
        Degree_Rules(E);
        E.Word_Class = 9;
        E.Pending_Word.clear();
        DO(E.flag(E.Output_Index) = 1);
    }
    if (!E.Output_Slots.Has(O) || O < 1) return Flow::Go_On;
    // Rule 4: coordinated genitive modifiers.
    if (O > 4 && E.code_tail("0588") && E.Word_Class == 5 && flag_or(E, O) > 0 && in_list(prev(), " and or ") &&
        mark_or(E, O - 4) == "g1") {
        E.slot(O - 4) = E.slot(O - 4) + E.slot(O - 3) + E.slot(O - 2) + E.slot(O - 1) + E.slot(O);
        O -= 4;
        shared::cut_codes(E, 2);
        return finish(E, "01");
    }
    // Rules 5 to 7.
    if (after && E.Class_Codes == "03" && E.Word_Class < 3 && GF == 0 && E.Pending_Word.empty() && mark_or(E, O - 2) == "pp")
        DO(E.set_code_at(O - 2, "05"));
    if (after && E.code_tail("01") && E.Word_Class < 3 && flag_or(E, O) > 0 && mark_or(E, O - 2) == "pr") {
        E.slot(O - 1) = ", ";
        DO(E.set_code_at(O - 2, "88"));
    }
    if (after && E.code_tail("01") && E.slot(O) == "amount" && mark_or(E, O - 2) == "g1") E.slot(O) = "amount of";
    // Rules 8 to 11.
    if (after && E.code_tail("01") && E.Word_Class == 5 && E.Pending_Word == "to" && begins_with(prev(), "to be ")) {
        E.slot(O) = "to " + E.slot(O);
        append(E, "05");
        DO(E.set_mark_at(O, "pr"));
        return Flow::Finished;
    }
    if (after && E.code_tail("88") && E.Word_Class == 3 && E.Headword == word) {
        E.slot(O) = "to " + E.slot(O);
        return finish(E, "03");
    }
    if (after && E.code_tail("88") && E.Word_Class == 3 && E.Plural_Flag > 0 && E.Previous_Word_Class == 81) {
        Make_English_Plural(E);
        return finish(E, "03");
    }
    if (after && E.code_tail("01") && E.Word_Class == 3 && E.Headword == word) E.Plural_Flag = 1;
    // Rule 12: a progressive verb.
    if (O > 2 && E.Word_Class == 3 && E.Plural_Flag == 1 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        ends_in_list(word, 2, " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ")) {
        Text auxiliary = E.Previous_Plural_Flag > 0 ? "are " : "is ";
        if (E.code_tail("05") && ends_with(prev(), "ly") && E.slot(O - 1) == " ") {
            auxiliary = auxiliary + " " + prev() + " ";
            prev().clear();
        }
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        E.slot(O) = auxiliary + E.slot(O);
        return finish(E, "03");
    }
    // Rules 13 to 15.
    if (after && E.code_tail("88") && E.Word_Class == 3 && E.Plural_Flag > 0 && E.Previous_Word_Class < 3) {
        Make_English_Plural(E);
        return finish(E, "03");
    }
    if (after && E.code_tail("01") && E.Word_Class == 3 && word == E.Headword && E.slot(O - 1) == ", " &&
        mark_or(E, O - 2) == "g1")
        E.Plural_Flag = 1;
    if (O > 6 && E.code_tail("010301") && begins_with(E.slot(O), "to be ") && Mid(E.Word_Marks, O - 6, 6) == "  ptg1")
        return finish(E, "88");
    return Flow::Go_On;
}

// Rules 16 to 31.
Flow Stage_1::Perfects_Clock_Times_Modals() {
    const long GF = flag_or(E, O);
    const bool after = O > 2;

    // Rules 16 and 17.
    if (O > 2 && E.Pending_Word == "on" && E.Previous_Pending_Word == "with") E.Pending_Word = "with";
    if (O > 6 && E.code_tail("950301") && E.Word_Class < 3 && !E.Pending_Word.empty() && mark_or(E, O - 2) == "g1")
        DO(E.set_code_at(O - 2, "88"));
    // Rule 18: consecutive modifiers.
    if (after && E.code_tail("05") && E.Word_Class == 5) {
        if (in_list(E.slot(O), E.Number_Words)) DO(E.set_mark_at(O - 2, "Nu"));
        prev() = prev() + E.slot(O - 1) + E.slot(O);
        O -= 2;
        if (flag_or(E, O + 2) > 0) DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Rule 19.
    if (after && E.code_tail("98") && E.Pending_Word == "after" && prev() == "its") {
        prev() = "after it";
        E.Pending_Word.clear();
    }
    // Rule 20: negated and question perfects.
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 2) {
        for (const Negated_Perfect_Row& row : Negated_Perfects) {
            const Text tested = LCase(row.token_test ? tok_or(E, S - 2) : prev());
            if (tested == row.key) prev() = row.becomes;
        }
    }
    // Rule 21.
    if (O > 6 && E.code_tail("950301") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        tok_or(E, S - 2) == E.Previous_Headword + "n")
        DO(E.set_code_at(O - 2, "88"));
    // Rule 22.
    if (S > 2 && E.slot(O) == "with the voice" && Val(tok_or(E, S - 2)) > 0) {
        E.slot(O) = "with the votes";
        E.Word_Class = 9;
    }
    // Rule 23: clock times.
    if (Val(E.slot(O)) > 0) {
        const bool clock = in_list(LCase(tok_or(E, S - 2)), " klo kello ");
        if (clock && Len(E.slot(O)) == 2) E.slot(O) += ":00";
        if (clock) {
            if (tok_or(E, S + 2) == "aikaan") {
                E.slot(O) = "at " + E.slot(O);
                S += 2;
            }
            if (ends_with(word, ":n")) DO(E.set_mark_at(O, "g1"));
            return finish(E, "01");
        }
    }
    // Rules 24 to 28.
    if (after && E.code_tail("98") && E.Headword == word && E.Word_Class < 3 && GF == 0) return finish(E, "01");
    if (after && E.code_tail("88") && in_list(LCase(prev()), " is am are ")) {
        DO(E.set_code_at(O - 2, "95"));
        prev() = LCase(prev());
    }
    if (E.slot(O) == "threatens" && E.Plural_Noun_Pending == 1) E.slot(O) = "threaten";
    if (O > 2 && E.Word_Class < 3 && E.Pending_Word.empty()) {
        if (in_list(LCase(prev()), " anything something nothing ")) prev() = Replace(prev(), "thing", "");
        if (in_list(LCase(prev()), " anyone someone ")) prev() = Replace(prev(), "one", "");
    }
    if (O > 2 && E.Word_Class == 3 && in_list(prev(), " hold held ")) prev() = "should";
    // Rule 29.
    if (after && E.code_tail("95") && E.Word_Class == 3 && E.Verb_Form_Code == 2 && ends_in_list(word, 2, " ut yt ")) {
        bool changed = false;
        if (prev() == "is") {
            prev() = "has";
            changed = true;
        } else if (prev() == "are") {
            prev() = "have";
            changed = true;
        }
        if (changed) {
            Make_English_Verb_Form(E);
            return finish(E, "03");
        }
    }
    // Rules 30 and 31.
    if (O == 1 && E.slot(O) == "company" && tok_or(E, S) == "Seuraa") {
        E.slot(O) = "follow";
        E.Word_Class = 3;
    }
    if (find_code(E.Class_Codes, "78") == 0 && O > 4 && E.Word_Class == 3 && E.Pending_Word.empty() &&
        E.Verb_Form_Code == 0 && in_list(E.slot(O - 4), " can could would should "))
        return finish(E, "03");
    return Flow::Go_On;
}

// Rules 32 to 39.
Flow Stage_1::Conjunctions_And_Names() {
    const bool after = O > 2;

    // Rule 32: an adverb phrase with "to be".
    if (O > 2 && E.Word_Class == 9 && begins_with(E.slot(O), "to be ") && ends_with(tok_or(E, S - 2), "sti")) {
        Degree_Rules(E);
        if (O > 2 && E.Output_Slots.Has(O)) {
            prev() = "to be " + prev() + E.slot(O - 1) + E.slot(O);
            O -= 2;
            DO(E.set_code_at(O, "88"));
            E.Pending_Word.clear();
            return Flow::Finished;
        }
    }
    // Rules 33 and 34.
    if (after && E.code_tail("01") && E.Word_Class < 3 && LCase(E.slot(O)) == LCase(word) && mark_or(E, O - 2) == "g1")
        DO(E.set_code_at(O - 2, "88"));
    if (after && E.code_tail("01") && E.Word_Class == 3 && word == "nousua" && mark_or(E, O - 2) == "g1") E.Word_Class = 1;
    // Rules 35 to 37: "while" and "when" with -ing forms.
    const bool while_when = !E.Pending_Word.empty() && in_list(E.Pending_Word, " while when ");
    if (after && E.code_tail("01") && E.Word_Class == 3 && while_when && ends_with(E.slot(O), "ing") &&
        mark_or(E, O - 2) == "g1") {
        prev() = E.Pending_Word + " " + prev();
        return finish(E, "03");
    }
    if (!E.code_tail("01") && E.Word_Class == 3 && while_when && ends_with(E.slot(O), "ing")) {
        E.slot(O) = E.Pending_Word + " " + E.slot(O);
        return finish(E, "03");
    }
    if (E.Word_Class == 3 && E.Ing_Form_Flag == 1 && while_when) {
        Make_Ing_Form(E);
        E.slot(O) = E.Pending_Word + " " + E.slot(O);
        return finish(E, "03");
    }
    // Rule 38: the future after "which".
    if (after && E.code_tail("88") && E.Word_Class == 3 && E.Pending_Word.empty() && E.Held_Question_Verb.empty() &&
        E.Held_Verb.empty() && E.Verb_Form_Code == 0 && E.Ing_Form_Flag == 0 && LCase(prev()) == "which") {
        E.slot(O) = "will " + E.slot(O);
        return finish(E, "03");
    }
    // Rule 39: a name phrase after the word.
    if (E.Pending_Word.empty() && E.Word_Class < 3 && flag_or(E, O) == 0 && capitalised(tok_or(E, S + 2))) {
        const long remembered = S;
        Join_Name_Phrase(E);
        if (tok_or(E, S + 1) != " " && S > remembered) return finish(E, "01");
    }
    return Flow::Go_On;
}

Flow Stage_1::Rules_1_Numerals_Auxiliaries_Names() {
    if (Numbers_Agreement_Progressives() == Flow::Finished) return Flow::Finished;
    if (Perfects_Clock_Times_Modals() == Flow::Finished) return Flow::Finished;
    return Conjunctions_And_Names();
}

}  // namespace kv
