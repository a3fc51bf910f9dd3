// Rule stage 4, first and second blocks: verbal nouns in -minen joined with
// their possessor, genitive chains, title words, a number after "kello";
// untranslated words before names, "to", "should" and "should not" before
// verbs, clock times and numerals.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_04/stage_04.h"

namespace kv {

using namespace stage;
using namespace stage_4;

// Block 1, rules 1 to 21.
Flow Stage_4::Rules_4_Verbal_Nouns_Genitive_Chains() {
    const bool after = O > 2;

    // Rule 1: a verbal noun in -miseksi after a possessive.
    if (after && stage::tail_is(E, "01") && E.Pending_Word == "for" && ends_with(source, "miseksi") &&
        !E.Previous_Pending_Word.empty() && in_list(E.Previous_Pending_Word, " my your our their his her its ")) {
        DO(merge_into_previous(E, "for " + cur() + " " + prev()));
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rules 2 and 3: an elative or illative verbal noun after a genitive.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(ends_with(E.Headword, "minen") &&
             ((E.Pending_Word == "from" && ends_in_list(source, 5, " sesta sest\xE4 ")) ||
              (E.Pending_Word == "for" && ends_in_list(source, 6, " miseen misiin "))) &&
             E.mark_at(O - 2) == "g1")) {
        DO(merge_into_previous(E, "for " + cur() + " the " + prev()));
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 4: a genitive after a numeral in -nen.
    if (after && stage::tail_is(E, "05") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && E.mark_at(O - 2) == "Nu" && ends_with(tok(-2), "nen"))) {
        DO(E.set_mark_at(O - 2, "g1"));
        E.Plural_Flag = 1;
    }
    // Rule 5: "toimia" as a noun.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 3 && source == "toimia" && WHEN(E.mark_at(O - 2) == "g1")) {
        cur() = "activity";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 6: a genitive after a genitive; the separator stays between them.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(E.flag(O) > 0 && E.mark_at(O - 2) == "g1")) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + E.slot(O - 1) + cur()));
        return Flow::Finished;
    }
    // Rule 7: a title word goes to the name-phrase rules.
    {
        const Text& here = cur();  // read first, for its fault
        if (E.Word_Class < 3 && stage::in_list_lower(here, E.Title_Words)) Join_Name_Phrase(E);
    }
    // Rule 8: "others" before a plural noun.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Plural_Flag > 0 && WHEN(prev() == "others"))
        DO(prev() = "other");
    // Rule 9: a genitive after a be or have word.
    if (O > 2 && stage::tail_is(E, "95") && E.Word_Class < 3 && WHEN(E.flag(O) > 0)) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 10: a plural genitive after a singular possessor.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && E.Plural_Flag > 0 && E.mark_at(O - 2) == "g1" && E.Previous_Plural_Flag == 0))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 11: a possessor cut off by punctuation.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(E.flag(O) == 0 && E.Pending_Word.empty() && E.mark_at(O - 2) == "g1" && tok(-1) != " "))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 12: a second verb joined by "and" to a progressive verb.
    if (O > 4 && stage::tail_is(E, "0388") && E.Word_Class == 3 && E.Headword == source &&
        WHEN(prev() == "and" && begins_with(E.slot(O - 4), "is ") && ends_with(E.slot(O - 4), "ing"))) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(E.slot(O - 4) = E.slot(O - 4) + " and " + cur());
        O -= 4;
        DO(shared::cut_codes(E, 2));
        return finish(E, "88");
    }
    // Rule 13: the positions, and a slot that begins with its preposition.
    Found_Position = stage::blank_at(cur());
    Negation_Position = absorbable_negation(E);
    if (Found_Position > 0 && E.Word_Class < 3 && WHEN(in_list(Left(cur(), Found_Position - 1), E.Preposition_Columns)))
        E.Word_Class = 9;
    // Rule 14.
    if (!E.Pending_Word.empty() && E.Word_Class == 9) E.Word_Class = 1;
    // Rule 15: a verbal noun in -ing with its preposition after a genitive.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        WHEN(ends_with(E.Headword, "minen") && ends_with(cur(), "ing") && E.mark_at(O - 2) == "g1")) {
        const Text joint = E.Pending_Word == "for" ? " " : " the ";
        DO(merge_into_previous(E, E.Pending_Word + joint + cur() + " " + prev()));
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 16: "in finland" after a genitive.
    if (O > 2 && stage::tail_is(E, "01") && WHEN(Lower_Case_Is(cur(), "in finland") && E.mark_at(O - 2) == "g1"))
        DO(E.set_mark_at(O - 2, "  "));
    // Rule 17: "being" after a word that placed a pending word.
    if (O > 2 && stage::tail_is(E, "01") && cur() == "being" && !E.Previous_Pending_Word.empty())
        DO(E.set_code_at(O - 2, "88"));
    // Rule 18: a coordinated genitive.
    if (O > 2 && stage::tail_is(E, "01") &&
        WHEN(E.flag(O) > 0 && E.mark_at(O - 2) == "g1" && in_list(tok(-2), " ja tai vai "))) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 19: a capitalised genitive after a lower-case possessor.
    if (O > 2 && stage::tail_is(E, "01") &&
        WHEN(E.flag(O) > 0 && capitalised(tok(0)) && E.mark_at(O - 2) == "g1" &&
             shared::first_char(tok(-2)) == LCase(shared::first_char(tok(-2))))) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 20: "asemaa" after a numeral.
    if (O > 2 && stage::tail_is(E, "05") &&
        WHEN(cur() == "situation" && tok(0) == "asemaa" && E.mark_at(O - 2) == "Nu")) {
        DO(merge_into_previous(E, prev() + " stations"));
        E.Plural_Flag = 1;
        DO(E.set_code_at(O, "01"));
        DO(E.set_mark_at(O, "  "));
        return Flow::Finished;
    }
    // Rule 21: a number after "kello" (the word for "kello" needs a slot).
    if (stage::number_word(E, cur()) && S > 2 && O > 2 && tok(-2) == "kello" && tok(1) == " ") {
        if (stage::postposition(E, tok(2))) {
            DO(merge_into_previous(E, cur()));
            DO(E.set_mark_at(O, "g1"));
            DO(E.set_code_at(O, "01"));
        } else {
            DO(merge_into_previous(E, "at " + cur()));
        }
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Block 2, rules 1 to 19.
Flow Stage_4::Rules_4_Names_Infinitives_Clock_Times() {
    // Rule 1: a stray " for" before punctuation (only the trailing one goes).
    Stage_Marker = 0;
    if (ends_with(cur(), " for") && tok(1) != " ") cur().resize(cur().size() - 4);
    // Rule 2: "in the middle of" without a genitive.
    if (O > 2 && stage::tail_is(E, "01") && WHEN(cur() == "in the middle of" && E.flag(O - 2) == 0))
        return finish(E, "88");
    // Rules 3 and 4: an untranslated word before a capitalised word.
    for (const Text* form : {&cur(), &E.Headword}) {
        if (E.Word_Class < 3 && Same_Lower_Case(*form, source) && tok(1) == " " && capitalised(tok(2))) {
            Join_Name_Phrase(E);
            if (fired_and_coded(E)) return Flow::Finished;
        }
    }
    // Rule 5: an "of the" phrase before a verb.
    if (O > 2 && stage::tail_is(E, "88") && E.Word_Class == 3 &&
        WHEN(Same_Lower_Case(E.Headword, source) && E.Plural_Flag == 0 && E.Verb_Form_Code == 0 &&
             shared::contains(prev(), " of the ")))
        DO(E.set_code_at(O - 2, "01"));
    // Rule 6: "kannattaa" with a verb.
    if (E.Word_Class == 3 && O > 2 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() && Lower_Case_Is(tok(-2), "kannattaa")) {
        Text joint = " to";
        if (E.Headword == source) {
            E.Ing_Form_Flag = 1;
            Make_Ing_Form(E);
            joint = "";
        }
        DO(merge_into_previous(E, "is worth" + joint + " " + cur()));
        return Flow::Finished;
    }
    // Rule 7: a clock time after "kello" or "klo".
    if (Val(cur()) > 0 && O > 2 && S > 2 && Len(cur()) < 3 && in_list(tok(-2), " kello klo ")) {
        Text prefix = "at";
        if (Len(cur()) == 2) cur() += ":00";
        if (Len(cur()) == 1) cur() = "0" + cur() + ":00";
        if (WHEN(prev() == "at")) DO(prev() = "");
        if (tok(2) == "asti") {
            prefix = "up to";
            S += 2;
        }
        cur() = prefix + " " + cur();
        return finish(E, "88");
    }
    // Rules 8 and 9: a verb in its dictionary form, or of several words.
    if (Negation_Position == 0 && O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        E.Ing_Form_Flag == 0 && (E.Headword == tok(0) || shared::contains(cur(), " ")))
        Stage_Marker = 1;
    // Rule 10: "to", "should" or "should not" before the verb.
    if (Stage_Marker > 0) {
        if (WHEN(in_star_list(prev(), "*is holding*hold*holds*to hold* "))) {
            DO(prev() = "should");
            return finish(E, "03");
        }
        if (O > 2 && E.Previous_Word_Class == 3 && E.Previous_Verb_Form_Code == 1 && WHEN(E.slot(O - 1) == " ")) {
            cur() = "to " + cur();
            return finish(E, "03");
        }
        if (WHEN(in_list(prev(), " is are was were "))) {
            cur() = "to " + cur();
            return finish(E, "03");
        }
        if (WHEN(in_list(prev(), " cannot "))) return finish(E, "03");
        if (WHEN(in_star_list(prev(), "*does not consider* "))) {
            DO(prev() = "should not");
            return finish(E, "03");
        }
    }
    // Rule 11: a number after an attributive genitive.
    if (WHEN(Val(cur()) > 0 && O > 2 && stage::tail_is(E, "05") && E.Pending_Word.empty() && ends_with(tok(2), "n") &&
             E.mark_at(O - 2) == "g1")) {
        DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 12: the beginning of a month or day.
    if (WHEN(stage::month_or_day(E, cur()) && tok(2) == "alun" && E.flag(O) > 0)) {
        cur() = "beginning of " + cur();
        S += 2;
        DO(E.flag(O) = 0);
        E.Word_Class = 8;
    }
    // Rule 13: "jättää" with "välistä".
    if (cur() == "leave" && source == "j\xE4tt\xE4\xE4" && tok(4) == "v\xE4list\xE4" && S + 4 <= E.Source_Count) {
        cur() = "skip";
        DO(E.token(S + 4) = "");
    }
    // Rule 14: a number as a numeral.
    if (WHEN(Val(cur()) > 0 && E.Pending_Word.empty() && E.flag(O) == 0)) {
        E.Word_Class = 5;
        return finish(E, "05", "Nu");
    }
    // Rule 15: a second be or have word; the first one becomes "88".
    Found_Position = find_code(E.Class_Codes, "95");
    if (Found_Position > 2 && Found_Position != O - 2 && find_code(E.Class_Codes, "95", Found_Position + 1) > 0) {
        DO(E.set_code_at(Found_Position, "88"));
        Found_Position = 0;
    }
    // Rule 16: "has died".
    if (cur() == "has died" && Negation_Position == 0) return finish(E, "03", "pp");
    // Rule 17: a function word ending in a digit.
    if (E.Word_Class == 9 && E.Pending_Word.empty() && ends_in_digit(cur())) E.Word_Class = 5;
    // Rule 18: the first word of the sentence in lower case.
    if (O == 3 && WHEN(!E.slot(1).empty())) DO(E.slot(1) = LCase(Left(E.slot(1), 1)) + Mid(E.slot(1), 2));
    // Rule 19: a genitive before "ja", which it takes.
    if (E.Word_Class < 3 && WHEN(E.flag(O) > 0 && tok(2) == "ja")) {
        Finish_Word_Case(E);
        cur() += " and";
        S += 2;
        return finish(E, "01", "g1");
    }
    return Flow::Go_On;
}

}  // namespace kv
