// Rule stage 1, fifth block: past forms and perfect participles in -ut, -yt
// and -et, pronoun and phrase fixes, noun merges, -va participle phrases in
// English order, and the placing of held question verbs.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;

// Rules 1 to 18.
Flow Stage_1::Perfect_Participles_And_Fixes() {
    // Rule 1.
    if (word == "paloi" && WHEN(slot_at(O) == "burnt")) {
        append(E, "03");
        DO(E.set_mark_at(O, "pt"));
        return Flow::Finished;
    }
    // Rule 2.
    if (WHEN(slot_at(O) == "even though does not")) {
        DO(E.slot(O) = "even though");
        DO(E.slot(O + 1) = " ");
        DO(E.slot(O + 2) = "no");
        O += 2;
        return finish(E, "8878");
    }
    // Rules 3 and 4: perfect participles. Only codes at code positions count.
    // The codes are searched only for a word that the other tests let through.
    const bool perfect = E.Word_Class == 3 && E.Verb_Form_Code == 2 && E.Pending_Word.empty() && flag_or(E, O) == 0 &&
                         find_code(E.Class_Codes, "78") == 0;
    // The auxiliary's slot is read only for a perfect participle.
    const long Auxiliary_Slot = perfect ? find_code(E.Class_Codes, "95") : 0;
    if (perfect && Auxiliary_Slot == 0 && ends_in_list(word, 2, " ut yt et ")) {
        if (O > 2 && WHEN(begins_with(slot_at(O - 2), "is ")))
            DO(E.slot(O - 2) = stage::replace_whole_words(slot_at(O - 2), "is ", "has "));
        if (O > 4 && WHEN(begins_with(slot_at(O - 4), "is ")))
            DO(E.slot(O - 4) = stage::replace_whole_words(slot_at(O - 4), "is ", "has "));
        // A question's "was"/"were" before its subject ("Olitko": were you)
        // before an active past participle is the pluperfect's "had".
        for (long q : {O - 2, O - 4})
            if (q > 0 && WHEN(begins_with(slot_at(q), "was ") || begins_with(slot_at(q), "were ")))
                DO(E.slot(q) = "had" + Mid(slot_at(q), InStr(slot_at(q), " ")));
        Make_English_Verb_Form(E);
        append(E, "03");
        DO(E.set_mark_at(O, "pp"));
        return Flow::Finished;
    }
    if (perfect && Auxiliary_Slot != 0 && WHEN(ends_in_list(token_at(S), 2, " ut yt et "))) {
        // A negated auxiliary ("is not", the Finnish "ei ole") keeps its "not",
        // and one with its person ("we are not" of "emme ole") its pronoun.
        const Text auxiliary = slot_at(Auxiliary_Slot);
        const Text negation = ends_with(auxiliary, " not") ? " not" : "";
        const long blank = stage::blank_at(auxiliary);
        const Text person = blank > 0 && in_words(Left(auxiliary, blank - 1), " i you we they ")
                                ? Left(auxiliary, blank) : Text();
        // "am" and "are" standing alone (their pronoun in the slot before, as
        // stage 2 splits "i am"), or already made "have", take "have" as
        // with the pronoun in the slot.
        const Text be = negation.empty() ? auxiliary : Left(auxiliary, Len(auxiliary) - 4);
        const bool have = ends_with(word, "et") || !person.empty() || in_words(be, " am are have ");
        // The past "was"/"were" ("oli", "olivat") gives the pluperfect.
        const bool past = in_words(Mid(be, Len(person) + 1), " was were had ");
        DO(E.slot(Auxiliary_Slot) = person + (past ? "had" : have ? "have" : "has") + negation);
        if (WHEN(begins_with(slot_at(O), "be ")))
            DO(E.slot(O) = stage::replace_whole_words(slot_at(O), "be ", "been "));
        else
            Make_English_Verb_Form(E);
        append(E, "03");
        DO(E.set_mark_at(O, "pp"));
        return Flow::Finished;
    }
    // Rules 5 to 10.
    if (E.Possessor_Pronoun == "his" && WHEN(begins_with(slot_at(O), "she ")))
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), "she ", "he "));
    if (!stage::tail_is(E, "01") && E.Pending_Word == "when" && E.Word_Class != 3) E.Pending_Word = "as";
    if (slot_may_open("muth") && WHEN(in_words(slot_at(O), " me us them him her "))) E.Word_Class = 98;
    if (WHEN(slot_at(O) == "in confrontations between")) E.Word_Class = 81;
    if (WHEN(slot_at(O) == "since" && word == "l\xE4htein")) {
        DO(E.slot(O) = "as from");
        E.Word_Class = 81;
    }
    if (WHEN(slot_at(O) == "in the middle")) {
        DO(E.slot(O) = "in the middle of");
        E.Word_Class = 81;
    }
    // Rule 11.
    if (WHEN(slot_at(O) == "can" && E.Headword == "saako")) {
        append(E, "88");
        E.Held_Question_Verb = "get";
        return Flow::Finished;
    }
    // Rules 12 to 18.
    if (O > 2 && WHEN(slot_at(O) == "by the beginning of")) {
        E.Word_Class = 81;
        if (WHEN(code_in(O - 2) == "05")) {
            DO(E.set_code_at(O - 2, "01"));
            DO(E.set_mark_at(O - 2, "g1"));
        }
    }
    if (WHEN(slot_at(O) == "leave" && token_at(S + 4) == "per\xE4\xE4n")) {
        DO(E.slot(O) = "go after");
        DO(E.token(S + 4).clear());
    }
    if (O > 2 && E.Pending_Word == "as" && WHEN(begins_with(slot_at(O - 2), "as "))) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, slot_at(O - 2) + slot_at(O - 1) + slot_at(O)));
        return Flow::Finished;
    }
    if (O > 2 && WHEN(slot_at(O) == "from the beginning")) {
        DO(E.slot(O) = "from the beginning of");
        E.Word_Class = 81;
        if (WHEN(code_in(O - 2) == "05")) {
            DO(E.set_code_at(O - 2, "01"));
            DO(E.set_mark_at(O - 2, "g1"));
        }
    }
    if (O > 2 && E.Word_Class == 3 && word == E.Headword && WHEN(ends_with(slot_at(O - 2), " be"))) {
        E.Verb_Form_Code = 2;
        DO(E.set_code_at(O - 2, "95"));
    }
    if (WHEN(slot_at(O) == "night between")) E.Word_Class = 81;
    if (WHEN(slot_at(O) == "made by")) {
        DO(E.slot(O) = "carry out");
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
    }
    return Flow::Go_On;
}

// Rules 19 to 32.
Flow Stage_1::Noun_Merges_And_Participle_Phrases() {
    const long S = E.Source_Index;
    const bool after_noun = O > 2 && stage::tail_is(E, "01");

    // Rule 19.
    if (E.Word_Class < 3 && WHEN(Same_Lower_Case(slot_at(O), word))) E.Plural_Flag = 0;
    // Rules 20 and 21.
    if (after_noun && WHEN(ends_in_digit(word) && Lower_Case_Is(slot_at(O - 2), "year"))) {
        DO(merge_into_previous(E, slot_at(O - 2) + " " + slot_at(O)));
        return Flow::Finished;
    }
    if (O > 2 && stage::tail_is(E, "03") && WHEN(begins_with(slot_at(O), "to have "))) {
        DO(merge_into_previous(E, slot_at(O - 2) + " " + slot_at(O)));
        return Flow::Finished;
    }
    // Rule 22.
    if (after_noun && WHEN(slot_at(O) == "to time" && mark_in(O - 2) == "g1")) {
        DO(E.slot(O) = "at the time of");
        E.Word_Class = 81;
    }
    // Rules 23 and 24.
    if (O > 4 && stage::tail_is(E, "2988") && E.Word_Class == 3 && E.Headword == word && WHEN(stage_1::opens_lower(slot_at(O - 4), "hsi") && stage_1::in_words_lower(slot_at(O - 4), " he she it ")))
        E.Plural_Flag = 1;
    if (O > 4 && stage::tail_is(E, "0188") && E.Word_Class == 3 && E.Headword == word && WHEN(mark_in(O - 4) == "  "))
        E.Plural_Flag = 1;
    // Rule 25.
    if (WHEN(slot_at(O) == "is not")) {
        E.Word_Class = 95;
        return finish(E, "95");
    }
    // Rules 26 and 27.
    if (E.Word_Class < 3 && WHEN(stage::lower_is_stem_and(word, slot_at(O), "in"))) DO(E.flag(O) = 1);
    if (E.Word_Class == 4) {
        E.Word_Class = 1;
        DO(E.flag(O) = 1);
        if (WHEN(in_words(word, " toisen niiden ") || stage::number_word(E, slot_at(O)))) E.Word_Class = 5;
    }
    // Rule 28.
    if (O > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 && WHEN(flag_at(O) > 0 &&
             begins_with(slot_at(O - 2), "to have ") && mark_in(O - 4) == "pr")) {
        DO(E.slot(O - 2) = stage::replace_whole_words(slot_at(O - 2), "to have ", "which "));
        DO(E.set_code_at(O - 2, "03"));
        DO(E.set_mark_at(O - 2, "pp"));
        DO(E.flag(O) = 0);
    }
    const bool plain_noun = E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, O) == 0;
    // Rule 29. The flag is cleared first: a 1 left earlier in this word would
    // end it without its code.
    if (O > 2 && stage::tail_is(E, "0103") && WHEN(mark_in(O - 2) == "pp" && plain_noun)) {
        E.Rule_Fired_Flag = 0;
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return Flow::Finished;
    }
    // Rule 30: a participle phrase in English order.
    if (O > 4 && stage::tail_is(E, "0105") && plain_noun && WHEN(ends_in_list(E.Previous_Headword, 2, " va v\xE4 ") &&
             ends_with(slot_at(O - 2), "ing"))) {
        Finish_Word_Case(E);
        DO(E.slot(O - 4) = slot_at(O) + " " + slot_at(O - 2) + " " + slot_at(O - 4));
        O -= 4;
        DO(shared::cut_codes(E, 2));
        append(E, "88");
        shared::blank_marks(E, O, 4);
        return Flow::Finished;
    }
    // Rule 31: the same with a placed preposition. The phrase is taken to
    // open the sentence; later in a sentence only its own codes give way, so
    // that the earlier words keep theirs.
    if (O > 4 && stage::tail_is(E, "0105") && plain_noun && WHEN(Mid_View(E.Word_Marks, O - 4, 4) == "prva")) {
        Finish_Word_Case(E);
        DO(E.slot(O - 4) = slot_at(O) + " " + slot_at(O - 2) + " " + slot_at(O - 4));
        if (O - 4 == 1) {
            E.Class_Codes = "88";
            shared::blank_marks(E, 1, 4);
        } else {
            DO(shared::cut_codes(E, 2));
            append(E, "88");
            shared::blank_marks(E, O - 4, 4);
        }
        O -= 4;
        DO(E.token(S + 1) = ", ");
        return Flow::Finished;
    }
    // Rule 32: a first word that is a preposition.
    if (O == 1 && WHEN(stage::holds_blank(slot_at(O)) && E.Word_Class == 9 && token_at(S + 2) != "on" &&
             shared::contains(E.Preposition_Columns, " " + LCase(shared::first_word(slot_at(O))) + " "))) {
        append(E, "01");
        DO(E.set_mark_at(O, "pr"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rules 33 to 50.
Flow Stage_1::Held_Verbs_And_Dates() {
    const bool after_noun = O > 2 && stage::tail_is(E, "01");

    // Rules 33 and 34: a held question verb after a noun.
    if (after_noun && !E.Held_Question_Verb.empty() && in_words(word, " ja tai ")) {
        DO(merge_into_previous(E, slot_at(O - 2) + " " + slot_at(O)));
        return Flow::Finished;
    }
    if (after_noun && !E.Held_Question_Verb.empty() && WHEN(!in_words(token_at(S + 2), " ja tai ") &&
             !in_words(word, " ja tai "))) {
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + E.Held_Question_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        if (E.Pending_Word == "from") E.Pending_Word.clear();
    }
    // Rules 35 to 39.
    if (slot_may_open("d") && WHEN(in_words(slot_at(O), " do does ") && token_at(S + 1) == " " &&
                                   begins_with(E.Held_Question_Verb, "be "))) {
        DO(E.slot(O) = "will");
        return finish(E, "88");
    }
    if (slot_may_open("d") && WHEN(in_words(slot_at(O), " do does ") && !E.Held_Verb.empty())) return finish(E, "88");
    if (after_noun && !E.Held_Verb.empty() && E.Word_Class < 3 && WHEN(flag_at(O) > 0 && mark_in(O - 2) == "  ")) {
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + E.Held_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
    }
    if (slot_may_open("d") && WHEN(in_words(slot_at(O), " do does did ") && E.Held_Question_Verb == "impact on"))
        E.Held_Question_Verb = "seem like";
    if (WHEN(begins_with(slot_at(O), "to be ") && ends_with(word, "n"))) E.Word_Class = 8;
    // Rule 40.
    if (O > 2 && WHEN(token_at(S) == "luo" && slot_at(O) == "place" && ends_with(token_at(S - 2), "minen"))) {
        DO(E.slot(O) = "create");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 41: a noun after a verb before punctuation.
    if (stage::tail_is(E, "03") && E.Word_Class < 3 && WHEN(token_at(S + 1) != " " && E.Pending_Word.empty())) {
        if (WHEN(flag_at(O) > 0)) DO(E.set_mark_at(O, "g1"));
        Finish_Word_Case(E);
        DO(E.slot(O) = "the " + slot_at(O));
        return finish(E, "01");
    }
    // Rules 42 and 43.
    if (O > 2 && WHEN(slot_at(O) == "company" && word == "seuraa" && slot_at(O - 1) != " ")) {
        DO(E.slot(O) = "follow");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (E.Word_Class == 8 && ends_with(word, "miseksi")) return finish(E, "88");
    // Rule 44: a day of the month and its month.
    if (O > 2 && stage::tail_is(E, "05") && WHEN(!slot_at(O).empty() && E.Month_And_Day_Names.Has_Lower_Case_Word(slot_at(O)) &&
             Val(token_at(S - 2)) > 0)) {
        Finish_Word_Case(E);
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        DO(shared::cut_codes(E, 1));
    }
    // Rules 45 and 46.
    if (O > 2 && E.Word_Class == 3 && word == E.Headword && WHEN(slot_at(O - 2) == "is getting"))
        DO(E.slot(O - 2) = "can");
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 5 && ends_with(word, "mpi")) DO(E.set_code_at(O - 2, "88"));
    // Rule 47: a bracketed word.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word.empty() && WHEN(flag_at(O) == 0 &&
             Trim_View(token_at(S + 1)) == ")" && Trim_View(token_at(S - 1)) == "(")) {
        DO(merge_into_previous(E, slot_at(O - 2) + " (" + slot_at(O) + ")"));
        return Flow::Finished;
    }
    // Rule 48.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word == "for" && WHEN(ends_with(word, "miseksi") &&
             mark_in(O - 2) == "g1")) {
        DO(E.slot(O - 2) = "for " + slot_at(O) + " the " + slot_at(O - 2));
        O -= 2;
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rules 49 and 50.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 7 && WHEN((shared::contains(word, "aes") || shared::contains(word,
                                                                "\xE4"
                                                                "es")) &&
             mark_in(O - 2) == "g1")) {
        DO(E.slot(O - 2) = "when " + slot_at(O - 2));
        return finish(E, "88");
    }
    return Flow::Go_On;
}

Flow Stage_1::Rules_1_Participles_And_Held_Verbs() {
    if (Perfect_Participles_And_Fixes() == Flow::Finished) return Flow::Finished;
    if (Noun_Merges_And_Participle_Phrases() == Flow::Finished) return Flow::Finished;
    return Held_Verbs_And_Dates();
}

}  // namespace kv
