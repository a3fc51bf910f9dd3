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
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;

// Rules 1 to 19.
Flow Stage_1::Negation_Perfects_Quantities() {
    // Rule 1.
    const long Negation_Slot = find_code(E.Class_Codes, "78");
    if (Negation_Slot > 0 && WHEN(ends_with(slot_at(O), " have"))) {
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), " have", " not have"));
        DO(E.set_code_at(Negation_Slot, "88"));
        DO(E.slot(Negation_Slot).clear());
    }
    // Rule 2.
    if (O > 2 && E.Word_Class == 3 && E.Headword == word && WHEN(ends_with(slot_at(O - 2), " have"))) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return finish(E, "03");
    }
    // Rule 3.
    if (Negation_Slot > 0 && E.Word_Class == 3 && E.Verb_Form_Code == 2 && ends_in_list(word, 4, " teta tet\xE4 deta det\xE4 ")) {
        DO(E.slot(Negation_Slot) = "will not be");
        DO(E.set_code_at(Negation_Slot, "88"));
        Make_English_Verb_Form(E);
        return finish(E, "03");
    }
    // Rule 4: a passive perfect after "be".
    if (O > 2 && stage::tail_is(E, "95") && WHEN(ends_in_list(word, 3, " ttu tty ") && !begins_with(slot_at(O), "be ") &&
             Negation_Slot == 0 && E.Word_Class == 3 && E.Verb_Form_Code == 3)) {
        // "is not" of "ei ole" is singular as "is" is ("Tiedostoa ei ole
        // tallennettu." File has not been saved).
        Text phrase = in_words(slot_at(O - 2), " is has ") || slot_at(O - 2) == "is not" ? "has been" : "have been";
        // Every negated auxiliary keeps its "not" ("eiv\xE4t ole" as "ei ole").
        if (E.Previous_Headword == "ei ole" || ends_with(slot_at(O - 2), " not")) phrase = stage::replace_whole_words(phrase, " been", " not been");
        Make_English_Verb_Form(E);
        DO(E.slot(O - 2) = phrase);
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
        if (O > 2 && stage::tail_is(E, "01")) {
            DO(E.slot(O - 2) = "when the " + slot_at(O - 2));
            return finish(E, "88");
        }
    }
    // Rule 7.
    if (E.Word_Class == 3 && E.Verb_Form_Code > 1 && E.Pending_Word.empty() && WHEN(begins_with(slot_at(O), "have "))) {
        Make_English_Verb_Form(E);
        append(E, "03");
        DO(E.set_mark_at(O, "pp"));
        return Flow::Finished;
    }
    // Rules 8 to 10.
    if (O > 2 && stage::tail_is(E, "01") && S > 4 && E.Word_Class == 9 && WHEN(stage::holds_blank(slot_at(O)) &&
             ends_with(slot_at(O - 2), " and") && token_at(S - 3) == "- " && mark_in(O - 2) == "  "))
        DO(E.set_mark_at(O - 2, "g1"));
    if (O > 2 && stage::tail_is(E, "01") && S > 4 && E.Word_Class < 3 && WHEN(flag_at(O) > 0 &&
             ends_with(slot_at(O - 2), " and") && mark_in(O - 2) != "g1"))
        DO(E.set_code_at(O - 2, "88"));
    if (O > 2 && E.Word_Class < 3 && WHEN(flag_at(O) == 0 && E.Pending_Word.empty() && slot_at(O - 2) == "is closed"))
        DO(E.slot(O - 2) = "is down to");
    // Rule 11.
    if (O > 2 && E.Word_Class < 3 && E.Pending_Word == "from" && WHEN(ends_with(slot_at(O - 2), "per cent"))) {
        Finish_Word_Case(E);
        DO(E.slot(O - 2) = slot_at(O - 2) + " of the " + slot_at(O));
        O -= 2;
        return Flow::Finished;
    }
    // Rules 12 and 13: a question without "-ko".
    if (WHEN(token_at(E.Source_Count) == "?")) {
        if (WHEN(in_star_list(slot_at(O), "*i have*you have*we have*they have*"))) DO(E.slot(O) = "do " + slot_at(O));
        if (WHEN(in_star_list(slot_at(O), "*he has*she has*it has*"))) DO(E.slot(O) = "does " + slot_at(O));
    }
    // Rules 14 to 18.
    if (!E.Headword.empty() && stage::postposition(E, E.Headword)) E.Word_Class = 81;
    if (WHEN(slot_at(O) == "princess")) E.Possessor_Pronoun = "her";
    if (WHEN(slot_at(O) == "increase" && word == "lis\xE4\xE4" && S + 2 > E.Source_Count)) {
        DO(E.slot(O) = "adds");
        E.Word_Class = 8;
    }
    if (WHEN(slot_at(O) == "increase" && token_at(S + 1) != " " && word == "lis\xE4\xE4")) {
        DO(E.slot(O) = "adds");
        E.Word_Class = 8;
    }
    if (ends_with(E.Pending_Word, " his") && E.Possessor_Pronoun == "her")
        E.Pending_Word = stage::replace_whole_words(E.Pending_Word, " his", " her");
    // Rule 19: a partitive singular (not the plural that looks like one,
    // "lapsia").
    if (!stage::tail_is(E, "05") && E.Word_Class < 3 && E.Plural_Flag > 0 &&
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
    if (E.Pending_Word == "for" && E.Word_Class < 3 && WHEN(token_at(S + 2) == "kutsuttu")) {
        DO(E.slot(O) = "so-called " + slot_at(O));
        S += 2;
    }
    // Rule 21: a month and the number after it.
    // The number after it tested before the list is searched (a fault in
    // that test makes the rule hold, as in the one test it was).
    // (Read in place: a token outside the array makes it hold, as a fault
    // in WHEN does.)
    const std::vector<Text>& tokens = std::as_const(E.Source_Tokens).Items();
    const bool number_after = static_cast<unsigned long>(S + 2) >= tokens.size() ||
                              (!tokens[static_cast<std::size_t>(S + 2)].empty() &&
                               ends_in_digit(tokens[static_cast<std::size_t>(S + 2)]));
    if (WHEN(!slot_at(O).empty() && number_after && E.Month_And_Day_Names.Has_Lower_Case_Word(LCase(slot_at(O))))) {
        DO(E.slot(O) = slot_at(O) + " " + token_at(S + 2));
        S += 2;
    }
    // Rule 22.
    if (O > 4 && E.Word_Class == 5 && E.Pending_Word == "from" && ends_in_list(word, 3, " lta lt\xE4 ")) {
        bool changed = false;
        if (WHEN(slot_at(O - 4) == "impact on")) {
            DO(E.slot(O - 4) = "seem");
            changed = true;
        } else if (WHEN(slot_at(O - 4) == "impacted on")) {
            DO(E.slot(O - 4) = "seemed");
            changed = true;
        }
        if (changed) return finish(E, "05");
    }
    // Rule 23: "when" and "while" clauses.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && !E.Pending_Word.empty() && in_words(E.Pending_Word, " while when ")) {
        const Text ending = E.Previous_Plural_Flag > 0 ? " are" : " is";
        Make_Ing_Form(E);
        DO(E.slot(O - 2) = E.Pending_Word + " the " + slot_at(O - 2) + ending);
        return finish(E, "03");
    }
    // Rule 24: hyphenated coordination.
    if (O > 2 && stage::tail_is(E, "01") && S > 3 && E.Word_Class < 3 && WHEN(ends_with(slot_at(O - 2), " and") &&
             token_at(S - 3) == "- ")) {
        DO(E.slot(O - 2) = slot_at(O - 2) + slot_at(O - 1) + slot_at(O));
        O -= 2;
        DO(shared::cut_codes(E, 1));
        DO(E.flag(O) = flag_at(O + 2));
        DO(E.flag(O + 2) = 0);
    }
    // Rule 25.
    if (O > 2 && stage::tail_is(E, "01") && WHEN(ends_with(word, "miseen") && word != "ihminen" && E.Pending_Word == "to" &&
             mark_in(O - 2) == "  "))
        DO(E.set_mark_at(O - 2, "g1"));
    // Rule 26: -minen verbal nouns in their case forms. The merge needs a
    // previous slot: on the first word it would move Output_Index below 1.
    // Each of the endings is seven characters that begin with "mis": no other
    // last seven characters of a word can be one of them.
    if (Len(word) >= 7 && std::string_view(word).substr(word.size() - 7, 3) == "mis" &&
        ends_in_list(word, 7, " misesta misess\xE4 misessa misella misell\xE4 misest\xE4 miselle miseksi ") &&
        word != "ihminen" && E.Word_Class != 9) {
        if (ends_with(word, "miselle")) E.Pending_Word = "for";
        if (ends_with(word, "miseksi") && E.Pending_Word == "for") E.Pending_Word = "to be";
        if (O > 2 && WHEN(mark_in(O - 2) == "g1")) {
            DO(E.slot(O - 2) = E.Pending_Word + " " + slot_at(O) + " the " + slot_at(O - 2));
            O -= 2;
            DO(E.set_code_at(O, "88"));
            return Flow::Finished;
        }
    }
    // Rules 27 and 28.
    if (E.Word_Class == 81 && WHEN(slot_at(O) == "starting" && E.Previous_Pending_Word == "from")) DO(E.slot(O) = "as");
    if (O > 2 && stage::tail_is(E, "05") && WHEN(slot_at(O) == "up to" && Val(slot_at(O - 2)) > 0 &&
             shared::contains(slot_at(O - 2), ":")))
        DO(E.set_code_at(O - 2, "01"));
    // Rule 29.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Plural_Flag == 0 && E.Verb_Form_Code == 0 && WHEN(begins_with(slot_at(O), "be "))) {
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), "be ", E.Previous_Plural_Flag == 0 ? "is " : "are "));
        return finish(E, "03");
    }
    // Rules 30 and 31.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class == 5 && WHEN(flag_at(O) > 0 && ends_with(token_at(S - 2), "sti")))
        DO(E.set_code_at(O - 2, "88"));
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && WHEN(ends_in_list(word, 3, " nsa ns\xE4 ") &&
             mark_in(O - 2) == "g1" && !token_at(S + 2).empty() && in_words(token_at(S + 2), E.Finnish_Postpositions)))
        DO(E.flag(O) = 1);
    // Rule 32: genitive coordination.
    if (O > 4 && stage::tail_is(E, "8888") && E.Word_Class < 3 && WHEN(flag_at(O) > 0 && in_words(slot_at(O - 2), " and or ") &&
             mark_in(O - 4) == "g1")) {
        Finish_Word_Case(E);
        DO(E.slot(O - 4) = slot_at(O - 4) + " " + slot_at(O - 2) + " " + slot_at(O));
        O -= 4;
        DO(shared::cut_codes(E, 2));
        return finish(E, "01");
    }
    // Rule 33.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(mark_in(O - 2) == "  " &&
             shared::contains(slot_at(O - 2), "'s")))
        DO(E.set_code_at(O - 2, "88"));
    return Flow::Go_On;
}

// Rules 34 to 47.
Flow Stage_1::Negated_Verbs_And_Last_Touches() {
    // Rules 34 to 36: the negation verb placed before its verb.
    long Negation_Slot = find_code(E.Class_Codes, "78");
    if (Negation_Slot == 0 && WHEN(slot_at(O) == "can no longer")) return finish(E, "88");
    if (O > 2 && stage::tail_is(E, "88") && Negation_Slot == 0 && E.Word_Class == 3 && E.Verb_Form_Code == 0 &&
             E.Pending_Word.empty() && WHEN(mark_in(O - 2) == "pr" && E.Previous_Word_Class < 3)) {
        DO(E.set_code_at(O - 2, "01"));
        DO(E.set_mark_at(O - 2, "  "));
    }
    if (Negation_Slot > 0 && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0) {
        // An adverb between the negation verb and the verb ("he eiv\xE4t aina
        // sy\xF6"): the auxiliary stays in the negation verb's place, in its
        // person: "they do not always eat".
        if (const Text negation = LCase(token_at(S - (O - Negation_Slot)));
            O == Negation_Slot + 4 &&
            WHEN(in_list(negation, " ei en et emme ette eiv\xE4t ") && Adverb_After_Negation(slot_at(O - 2)))) {
            DO(E.slot(Negation_Slot) = negation == "ei" ? "does not" : "do not");
            DO(E.set_code_at(Negation_Slot, "88"));
            return finish(E, "03");
        }
        const Text phrase = E.Previous_Plural_Flag > 0 ? "do not " : "does not ";
        DO(E.slot(O) = phrase + " " + slot_at(O));
        DO(E.slot(Negation_Slot).clear());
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
    if (Negation_Slot > 0 && WHEN(slot_at(O) == "been")) {
        DO(E.slot(O) = "has not been");
        DO(E.slot(Negation_Slot).clear());
        DO(E.set_code_at(Negation_Slot, "88"));
    }
    // Rules 39 to 45.
    // (Where the Finnish word, or the last of a phrase, has the suffix of the
    // third person, "his" is its owner's: "muutti mielt\xE4\xE4n" changed his
    // mind.)
    if (!stage::owner_suffix(E, word)) DO(stage::replace_whole_words_in(E.slot(O), " his ", " the "));
    if (E.Pending_Word == "as" && WHEN(ends_with(slot_at(O), "ing") && !ends_in_list(word, 2, " na n\xE4 "))) {
        E.Pending_Word = "while";
        E.Word_Class = 3;
    }
    if (E.Pending_Word == "you" && word == UCase(word)) E.Pending_Word.clear();
    if (E.Word_Class == 9 && E.Pending_Word.empty() && WHEN(ends_in_digit(slot_at(O)))) E.Word_Class = 5;
    if (E.Word_Class == 7) {
        E.Word_Class = 1;
        DO(E.flag(O) = 1);
        E.Plural_Flag = 1;
    }
    E.Dictionary_Class = E.Word_Class;
    if (WHEN(ends_with(slot_at(O), " him") && E.Possessor_Pronoun == "her"))
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), " him", " her"));
    // Rule 46.
    // (A word that opens with a letter from a to z is not capitalised.)
    if (O > 2 && !(!word.empty() && word[0] >= 'a' && word[0] <= 'z') &&
        WHEN(capitalised(shared::first_char(word)) && !slot_at(O).empty()))
        DO(E.slot(O) = shared::capitalise(slot_at(O)));
    // Rule 47.
    if (WHEN(slot_at(O) == "for years" && Val(token_at(S + 2)) > 0 && token_at(S + 4) == "asti")) {
        DO(E.slot(O) = "until the year " + token_at(S + 2));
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
