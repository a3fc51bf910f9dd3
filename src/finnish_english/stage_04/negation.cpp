// Rule stage 4, third and fourth blocks: qualifiers joined with ages and
// numbers, progressive forms, English negation after the Finnish negation
// verb, prepositional phrases joined; genitive codes, articles and phrase
// joins. And the do-support negation that the third block calls.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_04/stage_04.h"

namespace kv {

using namespace stage;
using namespace stage_4;

namespace {

const char* const Qualifiers = " under over about almost nearly ";

// The qualifier in slot(p - 2) and the current slot become one current slot
// without a code: the qualifier's code is cut, its genitive flag takes the
// current word's.
void Qualifier_Merge(Engine& E) {
    long& O = E.Output_Index;
    DO(E.slot(O - 2) = E.slot(O - 2) + " " + E.slot(O));
    O -= 2;
    DO(shared::cut_codes(E, 1));
    DO(E.flag(O) = E.flag(O + 2));
}

// The negation verb's slot emptied and its code made "88".
void Clear_Negation_Verb(Engine& E, long position) {
    if (position <= 0) return;
    DO(E.slot(position) = "");
    DO(E.set_code_at(position, "88"));
}

}  // namespace

void Do_Support_Negation(Engine& E, long& flag) {
    const long position = absorbable_negation(E);
    Text& verb = E.slot(E.Output_Index);
    const Text pending = LCase(E.Pending_Word);
    if (E.Pending_Word.empty() && E.Verb_Form_Code < 3) {
        Text negation = E.Plural_Flag > 0 ? "do not" : "does not";
        if (E.Verb_Form_Code > 0) negation = "did not";
        verb = negation + " " + verb;
    } else if (in_list(pending, " i you we they he she it ") && E.Verb_Form_Code < 3) {
        Text negation = in_list(pending, " i you we they ") ? "do not" : "does not";
        if (E.Verb_Form_Code > 0) negation = "did not";
        verb = E.Pending_Word + " " + negation + " " + verb;
    } else if (in_list(pending, " was were has have had ") && E.Verb_Form_Code == 2) {
        E.Pending_Word += " not";
        Clear_Negation_Verb(E, position);
        Make_English_Verb_Form(E);
        // The pending word already ends in " not": written once.
        DO(E.slot(E.Output_Index) = E.Pending_Word + " " + E.slot(E.Output_Index));
        E.Class_Codes += "03";
        flag = 1;
        return;
    } else {
        return;
    }
    Clear_Negation_Verb(E, position);
    E.Class_Codes += "03";
    flag = 1;
}

// Block 3, rules 1 to 17.
Flow Stage_4::Rules_4_Qualifiers_Progressives_Negation() {
    // Rule 1: an adjective with a pending preposition at the start.
    if (!E.Pending_Word.empty() && in_list(E.Pending_Word, E.Preposition_Columns) && E.Word_Class == 5 && O == 1) {
        cur() = E.Pending_Word + " " + cur();
        return finish(E, "05", "pr");
    }
    // Rule 2: "to have died" at the start.
    if (cur() == "to have died" && O == 1) {
        cur() = "dead";
        E.Word_Class = 5;
        DO(E.flag(O) = 1);
    }
    // Rules 3 and 4: a qualifier before an age or a number.
    if (O > 2 && WHEN(shared::contains(cur(), "year-old") && stage::in_list_lower(prev(), Qualifiers)))
        Qualifier_Merge(E);
    if (O > 2 && stage::tail_is(E, "05") &&
        WHEN(ends_in_digit(tok(0)) && !tok(0).empty() && stage::in_list_lower(prev(), Qualifiers)))
        Qualifier_Merge(E);
    // Rule 5: the indefinite article after "has" or "have".
    if (source == E.Headword && O > 2 && E.Word_Class == 1 && WHEN(E.flag(O) == 0)) {
        DO(Stage_Article = cur().empty() || InStr("aeiou", Left(cur(), 1)) > 0 ? "an" : "a");
        if (WHEN(ends_with(prev(), " has") || ends_with(prev(), " have"))) {
            cur() = Stage_Article + " " + cur();
            return finish(E, "01");
        }
    }
    // Rule 6: a present form in -oi or -öi as a progressive.
    // (No operand can fault: the word's values are tested before its ending.)
    if (E.Word_Class == 3 && E.Previous_Word_Class < 3 && E.Verb_Form_Code == 0 && E.Previous_Pending_Word.empty() &&
        Negation_Position == 0 && Len(source) >= 2 && in_list(Right_View(source, 2), " oi \xF6i ")) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(E.slot(O) = "is " + E.slot(O));
        return finish(E, "03");
    }
    // Rule 7: "would" after a negation verb.
    if (begins_with(cur(), "would ") && Negation_Position > 0) {
        cur() = stage::replace_whole_words(cur(), "would ", "would not ");
        Clear_Negation_Verb(E, Negation_Position);
        return finish(E, "88");
    }
    // Rule 8: a verb after a negation verb that follows the first auxiliary.
    Found_Position = find_code(E.Class_Codes, "95");
    if (E.Pending_Word.empty() && E.Word_Class == 3 && Negation_Position > Found_Position) {
        Clear_Negation_Verb(E, Negation_Position);
        // Whether the auxiliary took the "not" (the steps below read this
        // word's own switch: a flag left by an earlier call would drop the
        // negation altogether).
        long negated = 0;
        if (O > 2 && WHEN(in_list(prev(), " is are am was were has have had could would should "))) {
            DO(prev() += " not");
            E.Rule_Fired_Flag = 1;
            negated = 1;
        }
        if (source == "toimi") E.Verb_Form_Code = 0;
        if (O > 2 && negated == 0) {
            if (E.Verb_Form_Code == 0)
                DO(prev() += E.Previous_Plural_Flag == 0 ? " does not" : " do not");
            else if (E.Verb_Form_Code == 1) {
                DO(prev() += " did not");
                E.Verb_Form_Code = 0;
            } else
                DO(prev() += " has not");
        }
        if (begins_with(cur(), "be ") && E.Verb_Form_Code > 1) {
            cur() = replace_whole_words(cur(), "be ", "been ");
            E.Verb_Form_Code = 0;
        }
        if (E.Verb_Form_Code > 0) Make_English_Verb_Form(E);
        return finish(E, "03");
    }
    // Rule 9: a qualifier before a plural age.
    if (O > 2 && WHEN(shared::contains(cur(), "year-olds") && stage::in_list_lower(prev(), Qualifiers)))
        Qualifier_Merge(E);
    // Rule 10: a second phrase with the same preposition.
    Slot_Blank_Position = stage::blank_at(cur());
    Negation_Position = absorbable_negation(E);
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 9 &&
        WHEN(Slot_Blank_Position > 0 && E.mark_at(O - 2) == "pr" &&
             Left(prev(), Slot_Blank_Position) == Left(cur(), Slot_Blank_Position))) {
        Degree_Rules(E);
        // (Should the degree rules have finished the word, it stays so.)
        if (coded(E)) return Flow::Finished;
        if (O > 2) DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 11: a noun before a "between" phrase.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && begins_with(prev(), "between "))) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, cur() + " " + prev()));
        DO(E.set_mark_at(O, "  "));
        return Flow::Finished;
    }
    // Rule 12: "resignation" after a capitalised word.
    if (O > 2 && stage::tail_is(E, "01") && in_list(cur(), " difference separation ") && capitalised(tok(-2)))
        cur() = "resignation";
    // Rule 13: "between" before an "and" phrase.
    if (O > 2 && stage::tail_is(E, "01") &&
        WHEN(in_list(tok(0), " v\xE4li\xE4 v\xE4list\xE4 ") && cur() == "between" &&
             shared::contains(prev(), " and "))) {
        DO(merge_into_previous(E, "between " + prev()));
        return Flow::Finished;
    }
    // Rule 14: a verb in its dictionary form after "be".
    if (E.Headword == source && O > 2 && E.Word_Class == 3 && WHEN(ends_with(prev(), " be"))) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return finish(E, "03", "pp");
    }
    // Rule 15: a verb in its dictionary form after "this".
    if (E.Headword == source && O > 2 && E.Word_Class == 3 && Negation_Position == 0 &&
        WHEN(Lower_Case_Is(prev(), "this"))) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(E.slot(O) = "is " + E.slot(O));
        return finish(E, "03", "pp");
    }
    // Rule 16: do-support negation.
    if (E.Word_Class == 3 && Negation_Position > 0) {
        Do_Support_Negation(E, E.Rule_Fired_Flag);
        if (fired_and_coded(E)) return Flow::Finished;
    }
    // Rule 17: "there is no" before a noun at the end of a clause.
    if (O > 2 && stage::tail_is(E, "01") && WHEN(cur() == "is not" && tok(1) != " " && E.mark_at(O - 2) == "  ")) {
        DO(merge_into_previous(E, "there is no " + prev()));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Block 4, rules 1 to 11.
Flow Stage_4::Rules_4_Genitive_Codes_Articles() {
    // Rule 1: a capitalised possessor before a lower-case genitive.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && not_upper_first(tok(0)) && E.mark_at(O - 2) == "g1" && capitalised(prev())))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 2: the article before a genitive after a "to be " slot in -ing.
    if (O > 4 && stage::tail_is(E, "0388") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && begins_with(prev(), "to be ") && ends_with(prev(), "ing") && E.Plural_Flag == 0)) {
        Article_For_Slot(E, O, Stage_Article);
        cur() = Stage_Article + " " + cur();
        return finish(E, "88");
    }
    // Rule 3: "it" before a number word.
    if (O > 2 && stage::tail_is(E, "29") &&
        WHEN(stage::number_word(E, cur()) && E.Pending_Word.empty() && E.flag(O) == 0 && prev() == "it")) {
        DO(prev() = "the");
        DO(E.set_code_at(O - 2, "88"));
    }
    // Rule 4: "tahtoa" after a genitive.
    if (E.Current_Source_Token == "tahtoa" && E.Word_Class == 3 && O > 2 && WHEN(E.mark_at(O - 2) == "g1")) {
        cur() = "wish";
        E.Word_Class = 1;
    }
    // Rule 5: a noun continuing the phrase of its preposition.
    if (!stage::tail_is(E, "01") && O > 2 && E.Word_Class < 3 && !E.Pending_Word.empty()) {
        Stage_Switch = Len(E.Pending_Word) + 1;
        if (WHEN(Left(prev(), Stage_Switch) == E.Pending_Word + " ")) {
            Finish_Word_Case(E);
            DO(merge_into_previous(E, prev() + " " + cur()));
            DO(E.set_code_at(O, "01"));
            return Flow::Finished;
        }
    }
    // Rule 6: "the" before a noun after a verb.
    if (O > 2 && !stage::tail_is(E, "0103") && stage::tail_is(E, "03") && E.Word_Class < 3 &&
        WHEN(E.flag(O) == 0 && E.Pending_Word.empty() && E.mark_at(O - 2) != "pp")) {
        Finish_Word_Case(E);
        cur() = "the " + cur();
        return finish(E, "01");
    }
    // Rule 7: a noun after a past participle (no word before the first).
    if (O > 2 && !stage::tail_is(E, "0103") && stage::tail_is(E, "03") && E.Word_Class < 3 &&
        WHEN(E.mark_at(O - 2) == "pp" && E.Pending_Word.empty()))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 8: " the" after "that", "but" or "if".
    if (O > 2 && E.Word_Class < 3 &&
        WHEN(E.flag(O) == 0 && E.Pending_Word.empty() && not_upper_first(tok(0)) && in_list(prev(), " that but if ")))
        DO(prev() += " the");
    // Rule 9: a second "to be" predicate.
    if (WHEN(begins_with(cur(), "to be ") && O > 2 && begins_with(prev(), "to be "))) {
        for (const char* lead : {"to be a ", "to be an ", "to be the ", "to be "}) cur() = stage::replace_whole_words(cur(), lead, "");
        DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 10: "näin" read as "i saw" before a genitive.
    if (O > 2 && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && Lower_Case_Is(prev(), "such") && Lower_Case_Is(tok(-2), "n\xE4in")))
        DO(prev() = "i saw");
    // Rule 11: a verb before a genitive modifier and a genitive.
    if (O > 4 && stage::tail_is(E, "0305") && E.Word_Class < 3 && WHEN(E.flag(O) > 0 && E.flag(O - 2) > 0))
        DO(E.set_code_at(O - 4, "88"));
    return Flow::Go_On;
}

}  // namespace kv
