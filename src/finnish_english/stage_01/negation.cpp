// Rule stage 1, sixth block: a negation verb met earlier in the clause
// placed before its verb, perfects, "of" after quantity nouns, "when" and
// "while" clauses, -minen verbal nouns in their case forms, and the last
// touches of the word's class and capitals.
#include "english_forms/english_forms.h"
#include "english_finnish/finnish_word_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_01/stage_01.h"

namespace kv {

using namespace stage;

// Rules 1 to 19.
Flow Stage_1::Negation_Perfects_Quantities() {
    // Rule 1.
    const long Negation_Slot = find_code(E.Class_Codes, "78");
    if (Negation_Slot > 0 && ends_with(E.slot(O), " have")) {
        E.slot(O) = stage::replace_whole_words(E.slot(O), " have", " not have");
        DO(E.set_code_at(Negation_Slot, "88"));
        E.slot(Negation_Slot).clear();
    }
    // Rule 2.
    if (O > 2 && E.Word_Class == 3 && E.Headword == word && ends_with(E.slot(O - 2), " have")) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return finish(E, "03");
    }
    // Rule 3.
    if (Negation_Slot > 0 && E.Word_Class == 3 && E.Verb_Form_Code == 2 && ends_in_list(word, 4, " teta tet\xE4 deta det\xE4 ")) {
        E.slot(Negation_Slot) = "will not be";
        DO(E.set_code_at(Negation_Slot, "88"));
        Make_English_Verb_Form(E);
        return finish(E, "03");
    }
    // Rule 4: a passive perfect after "be".
    if (O > 2 && E.code_tail("95") && ends_in_list(word, 3, " ttu tty ") && !begins_with(E.slot(O), "be ") &&
        Negation_Slot == 0 && E.Word_Class == 3 && E.Verb_Form_Code == 3) {
        Text phrase = in_list(E.slot(O - 2), " is has ") ? "has been" : "have been";
        if (E.Previous_Headword == "ei ole") phrase = stage::replace_whole_words(phrase, " been", " not been");
        Make_English_Verb_Form(E);
        E.slot(O - 2) = phrase;
        append(E, "03");
        DO(E.set_mark_at(O, "pp"));
        return Flow::Finished;
    }
    // Rule 5: quantity nouns.
    if (O > 2 && E.Word_Class < 3 && E.Pending_Word.empty()) Add_Of_After_Quantity(E);
    // Rule 6.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 3 && E.Pending_Word == "when") {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
        if (O > 2 && E.code_tail("01")) {
            E.slot(O - 2) = "when the " + E.slot(O - 2);
            return finish(E, "88");
        }
    }
    // Rule 7.
    if (E.Word_Class == 3 && E.Verb_Form_Code > 1 && E.Pending_Word.empty() && begins_with(E.slot(O), "have ")) {
        Make_English_Verb_Form(E);
        append(E, "03");
        DO(E.set_mark_at(O, "pp"));
        return Flow::Finished;
    }
    // Rules 8 to 10.
    if (O > 2 && E.code_tail("01") && S > 4 && E.Word_Class == 9 && shared::contains(E.slot(O), " ") &&
        ends_with(E.slot(O - 2), " and") && tok_or(E, S - 3) == "- " && mark_or(E, O - 2) == "  ")
        DO(E.set_mark_at(O - 2, "g1"));
    if (O > 2 && E.code_tail("01") && S > 4 && E.Word_Class < 3 && flag_or(E, O) > 0 && ends_with(E.slot(O - 2), " and") &&
        mark_or(E, O - 2) != "g1")
        DO(E.set_code_at(O - 2, "88"));
    if (O > 2 && E.Word_Class < 3 && flag_or(E, O) == 0 && E.Pending_Word.empty() && E.slot(O - 2) == "is closed")
        E.slot(O - 2) = "is down to";
    // Rule 11.
    if (O > 2 && E.Word_Class < 3 && E.Pending_Word == "from" && ends_with(E.slot(O - 2), "per cent")) {
        Finish_Word_Case(E);
        E.slot(O - 2) = E.slot(O - 2) + " of the " + E.slot(O);
        O -= 2;
        return Flow::Finished;
    }
    // Rules 12 and 13: a question without "-ko".
    if (tok_or(E, E.Source_Count) == "?") {
        if (in_star_list(E.slot(O), "*i have*you have*we have*they have*")) E.slot(O) = "do " + E.slot(O);
        if (in_star_list(E.slot(O), "*he has*she has*it has*")) E.slot(O) = "does " + E.slot(O);
    }
    // Rules 14 to 18.
    if (!E.Headword.empty() && in_list(E.Headword, E.Finnish_Postpositions)) E.Word_Class = 81;
    if (E.slot(O) == "princess") E.Possessor_Pronoun = "her";
    if (E.slot(O) == "increase" && word == "lis\xE4\xE4" && S + 2 > E.Source_Count) {
        E.slot(O) = "adds";
        E.Word_Class = 8;
    }
    if (E.slot(O) == "increase" && tok_or(E, S + 1) != " " && word == "lis\xE4\xE4") {
        E.slot(O) = "adds";
        E.Word_Class = 8;
    }
    if (ends_with(E.Pending_Word, " his") && E.Possessor_Pronoun == "her")
        E.Pending_Word = stage::replace_whole_words(E.Pending_Word, " his", " her");
    // Rule 19: a partitive singular (not the plural that looks like one,
    // "lapsia").
    if (!E.code_tail("05") && E.Word_Class < 3 && E.Plural_Flag > 0 &&
        !Partitive_Plural_Of_I_Word(E, word, E.Headword)) {
        const Text w = LCase(word), h = LCase(E.Headword);
        for (const char* ending : {"a", "\xE4", "ta", "t\xE4"})
            if (w == h + ending) E.Plural_Flag = 0;
    }
    return Flow::Go_On;
}

// Rules 20 to 33.
Flow Stage_1::Dates_Clauses_Verbal_Nouns() {
    // Rule 20.
    if (E.Pending_Word == "for" && E.Word_Class < 3 && tok_or(E, S + 2) == "kutsuttu") {
        E.slot(O) = "so-called " + E.slot(O);
        S += 2;
    }
    // Rule 21: a month and the number after it.
    if (!E.slot(O).empty() && in_list(LCase(E.slot(O)), LCase(E.Month_And_Day_Names)) && !tok_or(E, S + 2).empty() &&
        ends_in_digit(tok_or(E, S + 2))) {
        E.slot(O) = E.slot(O) + " " + tok_or(E, S + 2);
        S += 2;
    }
    // Rule 22.
    if (O > 4 && E.Word_Class == 5 && E.Pending_Word == "from" && ends_in_list(word, 3, " lta lt\xE4 ")) {
        bool changed = false;
        if (E.slot(O - 4) == "impact on") {
            E.slot(O - 4) = "seem";
            changed = true;
        } else if (E.slot(O - 4) == "impacted on") {
            E.slot(O - 4) = "seemed";
            changed = true;
        }
        if (changed) return finish(E, "05");
    }
    // Rule 23: "when" and "while" clauses.
    if (O > 2 && E.code_tail("01") && E.Word_Class == 3 && !E.Pending_Word.empty() && in_list(E.Pending_Word, " while when ")) {
        const Text ending = E.Previous_Plural_Flag > 0 ? " are" : " is";
        Make_Ing_Form(E);
        E.slot(O - 2) = E.Pending_Word + " the " + E.slot(O - 2) + ending;
        return finish(E, "03");
    }
    // Rule 24: hyphenated coordination.
    if (O > 2 && E.code_tail("01") && S > 3 && E.Word_Class < 3 && ends_with(E.slot(O - 2), " and") &&
        tok_or(E, S - 3) == "- ") {
        E.slot(O - 2) = E.slot(O - 2) + E.slot(O - 1) + E.slot(O);
        O -= 2;
        shared::cut_codes(E, 1);
        DO(E.flag(O) = E.flag(O + 2));
        DO(E.flag(O + 2) = 0);
    }
    // Rule 25.
    if (O > 2 && E.code_tail("01") && ends_with(word, "miseen") && word != "ihminen" && E.Pending_Word == "to" &&
        mark_or(E, O - 2) == "  ")
        DO(E.set_mark_at(O - 2, "g1"));
    // Rule 26: -minen verbal nouns in their case forms. The merge needs a
    // previous slot: on the first word it would move Output_Index below 1.
    if (ends_in_list(word, 7, " misesta misess\xE4 misessa misella misell\xE4 misest\xE4 miselle miseksi ") &&
        word != "ihminen" && E.Word_Class != 9) {
        if (ends_with(word, "miselle")) E.Pending_Word = "for";
        if (ends_with(word, "miseksi") && E.Pending_Word == "for") E.Pending_Word = "to be";
        if (O > 2 && mark_or(E, O - 2) == "g1") {
            E.slot(O - 2) = E.Pending_Word + " " + E.slot(O) + " the " + E.slot(O - 2);
            O -= 2;
            DO(E.set_code_at(O, "88"));
            return Flow::Finished;
        }
    }
    // Rules 27 and 28.
    if (E.Word_Class == 81 && E.slot(O) == "starting" && E.Previous_Pending_Word == "from") E.slot(O) = "as";
    if (O > 2 && E.code_tail("05") && E.slot(O) == "up to" && Val(E.slot(O - 2)) > 0 && shared::contains(E.slot(O - 2), ":"))
        DO(E.set_code_at(O - 2, "01"));
    // Rule 29.
    if (O > 2 && E.code_tail("01") && E.Word_Class == 3 && E.Plural_Flag == 0 && E.Verb_Form_Code == 0 &&
        begins_with(E.slot(O), "be ")) {
        E.slot(O) = stage::replace_whole_words(E.slot(O), "be ", E.Previous_Plural_Flag == 0 ? "is " : "are ");
        return finish(E, "03");
    }
    // Rules 30 and 31.
    if (O > 2 && E.code_tail("05") && E.Word_Class == 5 && flag_or(E, O) > 0 && ends_with(tok_or(E, S - 2), "sti"))
        DO(E.set_code_at(O - 2, "88"));
    if (O > 2 && E.code_tail("05") && E.Word_Class < 3 && ends_in_list(word, 3, " nsa ns\xE4 ") && mark_or(E, O - 2) == "g1" &&
        !tok_or(E, S + 2).empty() && in_list(tok_or(E, S + 2), E.Finnish_Postpositions))
        DO(E.flag(O) = 1);
    // Rule 32: genitive coordination.
    if (O > 4 && E.code_tail("8888") && E.Word_Class < 3 && flag_or(E, O) > 0 && in_list(E.slot(O - 2), " and or ") &&
        mark_or(E, O - 4) == "g1") {
        Finish_Word_Case(E);
        E.slot(O - 4) = E.slot(O - 4) + " " + E.slot(O - 2) + " " + E.slot(O);
        O -= 4;
        shared::cut_codes(E, 2);
        return finish(E, "01");
    }
    // Rule 33.
    if (O > 2 && E.code_tail("01") && E.Word_Class < 3 && !E.Pending_Word.empty() && mark_or(E, O - 2) == "  " &&
        shared::contains(E.slot(O - 2), "'s"))
        DO(E.set_code_at(O - 2, "88"));
    return Flow::Go_On;
}

// Rules 34 to 47.
Flow Stage_1::Negated_Verbs_And_Last_Touches() {
    // Rules 34 to 36: the negation verb placed before its verb.
    long Negation_Slot = find_code(E.Class_Codes, "78");
    if (Negation_Slot == 0 && E.slot(O) == "can no longer") return finish(E, "88");
    if (O > 2 && E.code_tail("88") && Negation_Slot == 0 && E.Word_Class == 3 && E.Verb_Form_Code == 0 &&
        E.Pending_Word.empty() && mark_or(E, O - 2) == "pr" && E.Previous_Word_Class < 3) {
        DO(E.set_code_at(O - 2, "01"));
        DO(E.set_mark_at(O - 2, "  "));
    }
    if (Negation_Slot > 0 && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0) {
        const Text phrase = E.Previous_Plural_Flag > 0 ? "do not " : "does not ";
        E.slot(O) = phrase + " " + E.slot(O);
        E.slot(Negation_Slot).clear();
        DO(E.set_code_at(Negation_Slot, "88"));
        return finish(E, "03");
    }
    // Rules 37 and 38.
    Negation_Slot = find_code(E.Class_Codes, "78");
    if (Negation_Slot == 0 && E.Word_Class == 3 && E.Verb_Form_Code == 1 && E.Pending_Word.empty()) {
        Make_English_Verb_Form(E);
        append(E, "03");
        DO(E.set_mark_at(O, "pt"));
        return Flow::Finished;
    }
    if (Negation_Slot > 0 && E.slot(O) == "been") {
        E.slot(O) = "has not been";
        E.slot(Negation_Slot).clear();
        DO(E.set_code_at(Negation_Slot, "88"));
    }
    // Rules 39 to 45.
    E.slot(O) = stage::replace_whole_words(E.slot(O), " his ", " the ");
    if (E.Pending_Word == "as" && ends_with(E.slot(O), "ing") && !ends_in_list(word, 2, " na n\xE4 ")) {
        E.Pending_Word = "while";
        E.Word_Class = 3;
    }
    if (word == UCase(word) && E.Pending_Word == "you") E.Pending_Word.clear();
    if (E.Word_Class == 9 && E.Pending_Word.empty() && ends_in_digit(E.slot(O))) E.Word_Class = 5;
    if (E.Word_Class == 7) {
        E.Word_Class = 1;
        DO(E.flag(O) = 1);
        E.Plural_Flag = 1;
    }
    E.Dictionary_Class = E.Word_Class;
    if (ends_with(E.slot(O), " him") && E.Possessor_Pronoun == "her") E.slot(O) = stage::replace_whole_words(E.slot(O), " him", " her");
    // Rule 46.
    if (O > 2 && capitalised(shared::first_char(word)) && !E.slot(O).empty()) E.slot(O) = shared::capitalise(E.slot(O));
    // Rule 47.
    if (E.slot(O) == "for years" && Val(tok_or(E, S + 2)) > 0 && tok_or(E, S + 4) == "asti") {
        E.slot(O) = "until the year " + tok_or(E, S + 2);
        S += 4;
        return finish(E, "88");
    }
    return Flow::Go_On;
}

Flow Stage_1::Rules_1_Negation_Quantities_Verbal_Nouns() {
    if (Negation_Perfects_Quantities() == Flow::Finished) return Flow::Finished;
    if (Dates_Clauses_Verbal_Nouns() == Flow::Finished) return Flow::Finished;
    return Negated_Verbs_And_Last_Touches();
}

}  // namespace kv
