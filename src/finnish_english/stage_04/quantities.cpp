// Rule stage 4, tenth and eleventh blocks: genitives around a participle,
// pending prepositions with "the", quantity nouns with " of", approximate
// clock times and periods; past participles, negated and plain modals,
// verbs after partitive pronouns. And the two pronoun procedures they call.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_04/stage_04.h"

namespace kv {

using namespace stage;
using namespace stage_4;

namespace {

bool ends_digit(std::string_view t) { return !t.empty() && ends_in_digit(t); }

struct Pronoun_Row {
    std::string_view possessive;
    std::string_view subject;
    std::string_view copula;
};
const Pronoun_Row Possessive_Subjects[] = {
    {"my", "i", "am "},    {"your", "you", "are "}, {"our", "we", "are "}, {"their", "they", "are "},
    {"his", "he", "is "}, {"her", "she", "is "},    {"its", "it", "is "},
};

const char* const Object_Subjects[][2] = {
    {"me", "i am"}, {"you", "you are"}, {"us", "we are"}, {"them", "they are"}, {"him", "he is"},
};

}  // namespace

void Possessive_To_Subject(Engine& E) {
    const long O = E.Output_Index;
    if (O <= 2) return;
    Text& cur = E.slot(O);
    if (WHEN(!(in_list(E.Pending_Word, " is are ") || begins_with(cur, "is ") || begins_with(cur, "are ")))) return;
    Text copula;
    const Text before = LCase(E.slot(O - 2));
    for (const auto& row : Possessive_Subjects) {
        if (before == row.possessive) {
            DO(E.slot(O - 2) = row.subject);
            copula = row.copula;
            break;
        }
    }
    if (copula.empty()) return;
    if (!E.Pending_Word.empty()) {
        DO(E.Pending_Word = Left(copula, Len(copula) - 1));
        return;
    }
    const long blank = stage::blank_at(cur);
    DO(cur = copula + Right(cur, Len(cur) - blank));
}

void Partitive_Pronoun_Verb(Engine& E) {
    long& O = E.Output_Index;
    if (O <= 2) return;
    Text& before = E.slot(O - 2);
    if (in_list(before, " me you us them him ") && E.Verb_Form_Code == 0) {
        DO(before = E.slot(O) + " " + before);
        O -= 2;
        E.Word_Class = 3;
        DO(shared::cut_codes(E, 1));
        return;
    }
    if (E.Verb_Form_Code != 1) return;
    const Text lower = LCase(before);
    for (const auto& row : Object_Subjects) {
        if (lower == row[0]) {
            before = row[1];
            return;
        }
    }
}

// Block 10, rules 1 to 24.
Flow Stage_4::Rules_4_Quantities_Clock_Times() {
    const bool after = O > 2;

    // Rule 1: the article before the participle after a genitive.
    if (O > 6 && stage::tail_is(E, "019503") && E.Word_Class < 3 &&
        WHEN(E.flag(O) == 0 && E.Pending_Word.empty() && Mid(E.Word_Marks, O - 6, 6) == "g1  pp")) {
        Stage_Article = "";
        if (E.Headword == tok(0)) Article_For_Slot(E, O, Stage_Article);
        Finish_Word_Case(E);
        E.Class_Codes += "01";
        DO(prev() = Stage_Article + " " + prev());
        return Flow::Finished;
    }
    // Rule 2: restructuring after noun, auxiliary, verb and modifier.
    if (O > 8 && stage::tail_is(E, "01950305") && E.Word_Class < 3 && WHEN(E.flag(O) == 0 && E.Pending_Word.empty())) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (fired_and_coded(E)) return Flow::Finished;
    }
    // Rule 3: coordinated genitives.
    if (O > 4 && stage::tail_is(E, "0588") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && E.mark_at(O - 4) == "g1" && prev() == "and"))
        DO(E.set_code_at(O - 4, "01"));
    // Rule 4: the pending preposition and "the" before a noun.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        WHEN(E.mark_at(O - 2) == "  ")) {
        const Text article = capitalised(E.Current_Word_As_Written) ? " " : " the ";
        Finish_Word_Case(E);
        cur() = E.Pending_Word + article + cur();
        return finish(E, "01", "pr");
    }
    // Rule 5: no numeral mark on an age.
    if (after && E.Word_Class < 3 && WHEN(E.mark_at(O - 2) == "Nu" && shared::contains(prev(), "year-old")))
        DO(E.set_mark_at(O - 2, "  "));
    // Rule 6: "to have been".
    if (WHEN(begins_with(cur(), "to have been "))) return finish(E, "88");
    // Rules 7 and 8: " his" and " her" dropped from the pending word.
    for (const char* possessive : {" his", " her"})
        if (ends_with(E.Pending_Word, possessive)) E.Pending_Word = stage::replace_whole_words(E.Pending_Word, possessive, "");
    // Rule 9: a genitive noun after an absorbed word.
    if (after && stage::tail_is(E, "88") && E.Word_Class < 3 && WHEN(E.flag(O) > 0 && !stage::tail_is(E, "0188"))) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 10: "ample" before a figure.
    if (cur() == "ample" && ends_digit(tok(2))) {
        cur() = "well over " + tok(2);
        S += 2;
        return finish(E, "05", "Nu");
    }
    // Rule 11: " of" after a quantity noun.
    if (after && E.Word_Class < 6 && E.Word_Class != 3 && E.Pending_Word.empty()) {
        DO(Found_Position = stage::blank_at(prev()));
        const Text quantity = Found_Position == 0 ? LCase(prev()) : Trim(Right(prev(), Len(prev()) - Found_Position));
        if (cur() != "clock" && in_list(quantity, " bit dozens series couple millions hundreds thousands amount rest "
                                                  "remainder part some majority piece group handful cupful tankful full "))
            DO(prev() += " of");
    }
    // Rule 12: a number word after "ample" or "runsaan".
    if (stage::number_word(E, cur()) && after) {
        if (WHEN(Lower_Case_Is(prev(), "ample"))) DO(prev() = "well over");
        if (Lower_Case_Is(tok(-2), "runsaan")) DO(E.set_mark_at(O - 2, "g1"));
    }
    // Rule 13: a plural genitive modifier after a noun.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 5 && WHEN(E.flag(O) > 0 && E.Plural_Flag > 0))
        return finish(E, "05", "g1");
    // Rule 14: a hyphenated genitive joined; the joined slot goes on.
    if (after && stage::tail_is(E, "88") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && E.Previous_Word_Class < 3 && E.slot(O - 1) == " -")) {
        DO(merge_into_previous(E, prev() + " " + cur()));
        DO(E.flag(O) = 1);
        DO(shared::cut_codes(E, 1));
    }
    // Rule 15: a genitive joined to a slot ending in " and".
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && E.flag(O - 2) > 0 && ends_with(prev(), " and"))) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 16: an approximate clock time before "aikoihin".
    if (stage::number_word(E, cur()) && tok(2) == "aikoihin") {
        cur() = "about " + cur() + " o'clock";
        S += 2;
        E.Class_Codes += "88";
        if (tok(2) == "j\xE4lkeen") {
            cur() = "after " + cur();
            S += 2;
        }
        return Flow::Finished;
    }
    // Rule 17: "only" with a period word before "verran".
    if (E.Pending_Word.empty() &&
        WHEN(in_list(cur(), " day week month year ") && after && prev() == "only" && tok(2) == "verran")) {
        DO(prev() = "only about a " + cur());
        S += 2;
        O -= 2;
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 18: "was left".
    if (cur() == "was left") return finish(E, "03", "pt");
    // Rule 19: "edustaa".
    if (cur() == "front" && E.Current_Source_Token == "edustaa") {
        cur() = "represent";
        E.Word_Class = 3;
    }
    // Rule 20: a possessive before a copula.
    if (after && stage::tail_is(E, "98")) Possessive_To_Subject(E);
    // Rule 21: "former" before an adjective.
    if (after && stage::tail_is(E, "05") && E.Word_Class == 5 && WHEN(prev() == "former")) DO(prev() = "even");
    // Rule 22: an agent participle before a genitive noun.
    if (O > 4 && stage::tail_is(E, "0103") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && Mid(E.Word_Marks, O - 4, 4) == "g1  " && ends_with(prev(), " by"))) {
        DO(E.set_code_at(O - 2, "05"));
        DO(E.set_mark_at(O - 2, "g1"));
        DO(prev() = replace_whole_words(prev(), " by", ""));
    }
    // Rule 23: a four-word clause restructured.
    if (E.Class_Codes == "01950301" && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && begins_with(E.Word_Marks, "g1  ppg1"))) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (fired_and_coded(E)) return Flow::Finished;
    }
    // Rule 24: a clock time after "klo" or "kello" (the comma after it only
    // inside the sentence).
    if (WHEN(Val(cur()) > 0 && E.Pending_Word.empty() && after && E.flag(O) == 0 && Len(cur()) < 3 &&
             in_list(tok(-2), " klo kello ") && prev() == "at")) {
        cur() += " o'clock";
        E.Class_Codes += "88";
        if (S + 1 < E.Source_Count) DO(E.token(S + 1) = ", ");
        if (tok(2) == "j\xE4lkeen") {
            cur() = "after " + cur();
            S += 2;
        }
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Block 11, rules 1 to 12.
Flow Stage_4::Rules_4_Participles_Modals_Pronouns() {
    const bool after = O > 2;
    const char* const Modals = " can could would should ";

    // Rule 1: a past participle after a noun.
    if (after && stage::tail_is(E, "01") && Negation_Position == 0 && E.Word_Class == 3 && E.Verb_Form_Code == 3 &&
        E.Pending_Word.empty() && WHEN(E.flag(O) == 0 && !E.Previous_Pending_Word.empty())) {
        Make_English_Verb_Form(E);
        return finish(E, "03", "pp");
    }
    // Rule 2: the negation joined to a modal.
    if (Negation_Position > 0 && after && in_list(cur(), Modals)) {
        DO(E.slot(Negation_Position) = "");
        DO(E.set_code_at(Negation_Position, "88"));
        cur() += " not";
        return finish(E, "95");
    }
    // Rule 3: a verb after "can be".
    if (E.Headword == E.Current_Source_Token && E.Word_Class == 3 && after && WHEN(prev() == "can be")) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return finish(E, "03", "pp");
    }
    // Rule 4: a verb after a modal.
    if (after && E.Word_Class == 3 &&
        WHEN(negation_slot(E) == 0 && in_list(prev(), Modals) && E.Verb_Form_Code == 0 && E.Pending_Word.empty()))
        return finish(E, "03");
    // Rule 5: the postposition class.
    if (stage::postposition(E, E.Current_Source_Token)) E.Word_Class = 81;
    // Rule 6: an active past participle as an adjective.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 3 && InStr("uy", shared::last_char(tok(0))) == 0 &&
        find_code(E.Class_Codes, "95") == 0) {
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
    }
    // Rule 7: a verb after a partitive pronoun.
    if (E.Pending_Word.empty() && E.Word_Class == 3 && after &&
        stage::in_list_lower(tok(-2), " minua sinua meit\xE4 heit\xE4 h\xE4nt\xE4 sit\xE4 "))
        Partitive_Pronoun_Verb(E);
    // Rule 8: a subject pronoun written twice.
    Found_Position = stage::blank_at(cur());
    if (Found_Position > 0 && O > 2 && stage::tail_is(E, "29") &&
        WHEN(Left(cur(), Found_Position - 1) == LCase(prev())))
        DO(prev() = "");
    // Rule 9: a postposition after a genitive modifier.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class == 81 && WHEN(E.mark_at(O - 2) == "g1"))
        DO(E.set_code_at(O - 2, "01"));
    // Rule 10: "been" as a participle.
    if (O > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 &&
        WHEN(E.flag(O) == 0 && E.Pending_Word.empty() && Mid(E.Word_Marks, O - 4, 4) == "pr  " && prev() == "been")) {
        DO(E.set_code_at(O - 2, "03"));
        DO(E.set_mark_at(O - 2, "pp"));
    }
    // Rule 11: "lisää" as "additional".
    if (O > 2 && stage::tail_is(E, "01") &&
        WHEN(cur() == "add" && E.Current_Source_Token == "lis\xE4\xE4" && tok(1) == " " && E.mark_at(O - 2) == "pr")) {
        cur() = "additional";
        E.Word_Class = 5;
        E.Plural_Flag = 0;
    }
    // Rule 12: a hyphenated coordination joined; the joined slot goes on.
    if (O > 2 && stage::tail_is(E, "01") && S > 3 && E.Word_Class < 3 &&
        WHEN(E.flag(O) == 0 && ends_with(prev(), " and") && tok(-3) == "- ")) {
        DO(merge_into_previous(E, prev() + " " + cur()));
        DO(shared::cut_codes(E, 1));
    }
    return Flow::Go_On;
}

}  // namespace kv
