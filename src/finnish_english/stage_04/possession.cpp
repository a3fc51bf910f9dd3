// Rule stage 4, fifth to seventh blocks: the present progressive, "and not"
// and "but not", adessive possession with "has"; genitive attributes, the
// first word of the sentence and number words; genitive heads, agent phrases
// with "by" and past verb forms.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_04/stage_04.h"

namespace kv {

using namespace stage;
using namespace stage_4;

// Block 5, rules 1 to 10.
Flow Stage_4::Rules_4_Progressives_Possession() {
    // Rule 1: the present progressive of a third-person present verb.
    if (!stage::tail_is(E, "0301") && O > 1 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        WHEN(Len(source) >= 2 && in_list(Right(source, 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ") &&
             E.Headword != source && negation_slot(E) == 0)) {
        Text auxiliary = E.Plural_Noun_Pending > 0 ? "are " : "is ";
        if (tok(2) == "nyt" && S + 2 <= E.Source_Count) {
            auxiliary += "now ";
            S += 2;
        }
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(E.slot(O) = auxiliary + E.slot(O));
        return finish(E, "03");
    }
    // Rule 2: a preposition before a modifier.
    if (!E.Pending_Word.empty() && in_list(E.Pending_Word, E.Preposition_Columns) && E.Word_Class == 5 && O > 4) {
        if (WHEN(capitalised(prev()) && E.mark_at(O - 2) == "g1")) {
            DO(merge_into_previous(E, E.Pending_Word + " the " + prev() + "'s " + cur()));
            DO(E.set_mark_at(O, "pr"));
            return Flow::Finished;
        }
        if (E.First_Mention > 0) Article_For_Slot(E, O, Stage_Article);
        if (capitalised(cur())) Stage_Article = "";
        cur() = E.Pending_Word + " " + Stage_Article + " " + cur();
        return finish(E, "05", "pr");
    }
    // Rule 3: clause restructuring after "010305".
    if (E.Word_Class < 3 && stage::tail_is(E, "010305") && O > 6 && WHEN(Mid(E.Word_Marks, O - 6, 4) == "prpp")) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (fired_and_coded(E)) return Flow::Finished;
    }
    // Rule 4: two "to be" slots.
    if (O > 2 && stage::tail_is(E, "09") && WHEN(begins_with(cur(), "to be ") && begins_with(prev(), "to be "))) {
        cur() = stage::replace_whole_words(stage::replace_whole_words(cur(), "to be the ", ""), "to be ", "");
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 5: "has left".
    if (Negation_Position == 0 && cur() == "has left") return finish(E, "03", "pp");
    // Rules 6 and 7: "and not", "but not": the conjunction and a negation word.
    if (cur() == "and not" || cur() == "but not") {
        cur() = cur() == "and not" ? "and" : "but";
        O += 1;
        DO(E.slot(O) = " ");
        O += 1;
        DO(E.slot(O) = "no");
        return finish(E, "8878");
    }
    // Rule 8: "by" after "with".
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 9 &&
        WHEN(begins_with(cur(), "by ") && Lower_Case_Is(Left(prev(), 5), "with ")))
        cur() = replace_whole_words(cur(), "by ", "with ");
    // Rule 9: adessive possession.
    if (!E.Pending_Word.empty() && in_list(E.Pending_Word, " at in on with ") && E.Word_Class < 3 &&
        ends_in_list(tok(0), 3, " lla ll\xE4 ") && tok(1) == " ") {
        Text verb;
        if (tok(2) == "tulee" && tok(4) == "olla") {
            verb = "must have";
            S += 2;
        }
        const Text next(tok(2));
        if (next == "oli") verb = "had";
        else if (next == "on") verb = E.Plural_Flag == 0 ? "has" : "have";
        else if (next == "ei ole") verb = E.Plural_Flag == 0 ? "does not have" : "do not have";
        if (E.Plural_Flag > 0 && !verb.empty()) Make_English_Plural(E);
        if (!verb.empty()) {
            DO(E.slot(O) = E.slot(O) + " " + verb);
            E.Word_Class = 8;
            S += 2;
            return finish(E, "88");
        }
    }
    // Rule 10: "was" after an age.
    if (WHEN(begins_with(cur(), "was ") && O > 2 && shared::contains(prev(), "year-old"))) return finish(E, "88");
    return Flow::Go_On;
}

// Block 6, rules 1 to 16.
Flow Stage_4::Rules_4_Genitive_Attributes_First_Word() {
    const long GF = flag_or(E, O);

    // Rule 1: a title as a genitive attribute.
    if (E.Word_Class < 3 && O > 4 && stage::tail_is(E, "0301") &&
        WHEN(GF > 0 && E.mark_at(O - 2) == "g1" && in_list(prev(), E.Title_Words)))
        DO(E.set_code_at(O - 2, "05"));
    // Rule 2: the passive participle before "by".
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Verb_Form_Code == 2 && ends_with(cur(), " by")) {
        Make_English_Verb_Form(E);
        return finish(E, "03", "pp");
    }
    // Rules 3 and 4: a genitive or a name as a genitive attribute.
    if (E.Word_Class < 3 && O > 4 && stage::tail_is(E, "8801") && WHEN(GF > 0 && E.mark_at(O - 2) == "g1"))
        DO(E.set_code_at(O - 2, "05"));
    if (stage::tail_is(E, "01") && O > 3 && E.Word_Class < 3 &&
        WHEN(GF > 0 && E.mark_at(O - 2) == "g1" && capitalised(prev())))
        DO(E.set_code_at(O - 2, "05"));
    // Rule 5: "impact on" after "would".
    if (cur() == "impact on" && E.Pending_Word == "would") cur() = "seem";
    // Rule 6: an infinitive after a genitive (a first word has none before it).
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Headword == E.Current_Source_Token &&
        E.Verb_Form_Code == 0 && E.Pending_Word.empty() && WHEN(E.mark_at(O - 2) == "g1")) {
        cur() = "to " + cur();
        return finish(E, "03");
    }
    // Rule 7: the first word of the sentence.
    if (O == 1 && E.Word_Class < 3) {
        if (!E.Pending_Word.empty()) {
            if (E.Plural_Flag > 0) Make_English_Plural(E);
            // A name of the dictionary takes no article ("In Helsinki").
            const Text joint =
                in_list(E.Pending_Word, E.Preposition_Columns) &&
                        !(E.Dictionary_Class == 2 && capitalised(E.Current_Word_As_Written) && E.Unknown_Word_Pass == 0)
                    ? " the "
                    : " ";
            cur() = E.Pending_Word + joint + cur();
            E.Class_Codes = "01";
            DO(E.set_mark_at(O, "pr"));
            return Flow::Finished;
        }
        Finish_Word_Case(E);
        E.Class_Codes = "01";
        if (GF > 0) DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Rule 8: the previous slot trimmed.
    if (O > 2) DO(stage::trim_in_place(prev()));
    // Rule 9: a held question verb dropped.
    if (!E.Held_Question_Verb.empty() && E.Word_Class < 3 && !E.Pending_Word.empty()) E.Held_Question_Verb = "";
    // Rule 10: "is caught" with a sentence-final "kiinni".
    if (WHEN(ends_with(cur(), " left") && E.Source_Count > 1 && E.token(E.Source_Count - 1) == "kiinni")) {
        cur() = "is caught";
        DO(E.token(E.Source_Count - 1) = "");
    }
    // Rule 11: a translative "to be" at the start.
    if (begins_with(cur(), "to be ") && O == 1 && ends_with(E.Current_Source_Token, "ksi")) {
        cur() = stage::replace_whole_words(cur(), "to be ", "for ");
        E.Word_Class = 9;
    }
    // Rules 12 and 13: "do not" and "does not" before punctuation.
    if ((begins_with(cur(), "do not ") || begins_with(cur(), "does not ")) && tok(1) != " ") return finish(E, "88");
    // Rule 14: the plural after a number word.
    if (E.Word_Class < 3 && O - 2 == E.Number_Word_Slot) E.Plural_Flag = 1;
    // Rule 15: the slot of the last number word.
    E.Number_Word_Slot = stage::number_word(E, cur()) ? O : 0;
    // Rule 16: "last" or "different" joined to the noun after it.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        WHEN(in_list(prev(), " last different "))) {
        DO(merge_into_previous(E, prev() + " " + cur()));
        DO(shared::cut_codes(E, 1));
    }
    return Flow::Go_On;
}

// Block 7, rules 1 to 14.
Flow Stage_4::Rules_4_Genitive_Heads_Past_Forms() {
    const bool after = O > 2;

    // Rule 1: a genitive noun after an unmarked word (the first word has none).
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(E.flag(O) > 0 && E.mark_at(O - 2) == "  ")) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 2: degree words for a prepositional phrase after a genitive.
    Slot_Blank_Position = stage::blank_at(cur());
    if (after && stage::tail_is(E, "01") && E.Word_Class == 9 &&
        WHEN(Slot_Blank_Position > 0 && E.Pending_Word.empty() && E.flag(O) == 0 && E.mark_at(O - 2) == "g1" &&
             shared::contains(E.Preposition_Columns, " " + Left(cur(), Slot_Blank_Position)))) {
        Degree_Rules(E);
        if (coded(E)) return Flow::Finished;
    }
    // Rule 3: an agent phrase with "by".
    if (O > 2 && stage::tail_is(E, "01") && WHEN(ends_with(cur(), " by") && E.mark_at(O - 2) == "g1")) {
        DO(merge_into_previous(E, cur() + " " + prev()));
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 4: a possessive pending word after a genitive.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        WHEN(in_list(E.Pending_Word, " their his her its ") && E.mark_at(O - 2) == "g1")) {
        E.Pending_Word = "";
        DO(E.flag(O) = 1);
    }
    // Rule 5: "as" before a genitive.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word == "as" &&
        WHEN(E.mark_at(O - 2) == "g1")) {
        DO(prev() = "as " + prev());
        Finish_Word_Case(E);
        return finish(E, "88");
    }
    // Rule 6: a number word before a noun.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(stage::number_word(E, prev())))
        DO(E.set_code_at(O - 2, "05"));
    // Rule 7: "had" and a verb.
    if (O > 4 && stage::tail_is(E, "9503") && E.Previous_Verb_Form_Code > 0 && WHEN(E.slot(O - 4) == "had"))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 8: "pay" as "cost" (also for the first word of the sentence).
    if (stage::tail_is(E, "01") && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 1 && cur() == "pay") {
        const Text before(S > 2 ? tok_or(E, S - 2) : Text());
        if (shared::first_char(before) == LCase(shared::first_char(before))) cur() = "cost";
    }
    // Rule 9: the past participle.
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 3 && E.Pending_Word.empty() && WHEN(E.flag(O) == 0)) {
        if (WHEN(ends_with(prev(), " is"))) DO(prev() = replace_whole_words(prev(), " is", " has been"));
        if (WHEN(ends_with(prev(), " are"))) DO(prev() = replace_whole_words(prev(), " are", " have been"));
        if (WHEN(begins_with(prev(), "h"))) {
            Make_English_Verb_Form(E);
            E.Class_Codes += "03";
            DO(E.set_mark_at(O, "pp"));
            if (cur() == "break") cur() = "broken";
            return Flow::Finished;
        }
    }
    // Rule 10: the simple past.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 1 && E.Pending_Word.empty() && E.Held_Question_Verb.empty() &&
        E.Held_Verb.empty()) {
        Make_English_Verb_Form(E);
        return finish(E, "03", "pt");
    }
    // Rule 11: "its" before a verb.
    if (O > 2 && stage::tail_is(E, "98") && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        WHEN(prev() == "its")) {
        DO(prev() = "");
        cur() += " it";
    }
    // Rule 12: "to have" after a verb.
    if (O > 2 && stage::tail_is(E, "03") && begins_with(cur(), "to have ")) {
        DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 13: a plural genitive after a singular one.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && E.Plural_Flag > 0 && E.mark_at(O - 2) == "g1" && E.Previous_Plural_Flag == 0))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 14: "space" as "condition".
    if (O > 2 && stage::tail_is(E, "01") &&
        WHEN(cur() == "space" && E.Current_Source_Token == "tilaa" && E.mark_at(O - 2) == "g1"))
        cur() = "condition";
    return Flow::Go_On;
}

}  // namespace kv
