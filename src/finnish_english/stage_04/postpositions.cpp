// Rule stage 4, eighth and ninth blocks: postpositions after genitives,
// number phrases, the negation moved into an auxiliary, "still" and fixed
// words; possessive and genitive joins, prepositional phrases for the
// modifier rules and third-person agreement.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_04/stage_04.h"

namespace kv {

using namespace stage;
using namespace stage_4;

namespace {

// The last character is a digit (an empty text is not).
bool ends_digit(std::string_view t) { return !t.empty() && ends_in_digit(t); }

}  // namespace

// Block 8, rules 1 to 22.
Flow Stage_4::Rules_4_Postpositions_Number_Phrases() {
    const bool after = O > 2;

    // Rule 1: a postposition after a genitive; a comma follows the phrase
    // (unless the sentence ends there).
    if (after && E.Word_Class == 81 && stage::tail_is(E, "01") && WHEN(E.mark_at(O - 2) == "g1")) {
        if (WHEN(Same_Lower_Case(prev(), E.Previous_Headword))) DO(prev() = shared::capitalise(prev()));
        DO(merge_into_previous(E, cur() + " the " + prev()));
        DO(E.set_code_at(O, "88"));
        DO(E.set_mark_at(O, "  "));
        if (S + 1 < E.Source_Count) DO(E.token(S + 1) = ", ");
        DO(E.flag(O) = 0);
        return Flow::Finished;
    }
    // Rule 2: the slot trimmed; a noun ending in " and" before a word that
    // is not a noun.
    stage::trim_in_place(cur());
    if (after && E.Word_Class > 2 && E.Word_Class != 9 && stage::tail_is(E, "01") && WHEN(ends_with(prev(), " and")))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 3: a short participle in -va/-v√§.
    if (E.Word_Class == 5 && WHEN(Len(E.Current_Source_Token) < 8 && Len(E.Current_Source_Token) >= 2 &&
                                  in_list(Right(E.Current_Source_Token, 2), " va v\xE4 ")))
        return finish(E, "05");
    // Rule 4: "lopulta" after a decade.
    if (Val(cur()) > 0 && ends_with(cur(), "s") && tok(2) == "lopulta") {
        cur() = "from the end of " + cur();
        S += 2;
    }
    // Rule 5: "from" after a numeral.
    if (after && stage::tail_is(E, "05") && E.Word_Class < 3 && E.Pending_Word == "from" &&
        WHEN(E.mark_at(O - 2) == "Nu"))
        E.Pending_Word = "of";
    // Rule 6: "road" with its number (a blank between them).
    if (WHEN(cur() == "road" && E.flag(O) > 0 && tok(1) == " " && ends_digit(tok(2)))) {
        cur() += " " + tok(2);
        S += 2;
    }
    // Rule 7: "Maahan".
    if (Lower_Case_Is(cur(), "to the country") && tok(0) == "Maahan") {
        cur() = "to Earth";
        E.Word_Class = 8;
    }
    // Rule 8: a season with a year.
    if (Val(tok(2)) > 1000 && in_list(cur(), " spring summer autumn winter ")) {
        cur() += " " + tok(2);
        S += 2;
    }
    // Rule 9: the negation moved into the auxiliary.
    Negation_Position = absorbable_negation(E);
    if (shared::contains(cur(), " ") && Negation_Position > 0) {
        Found_Position = stage::blank_at(cur());
        const Text lead = Left(cur(), Found_Position);
        if (shared::contains(" is am are has have was were can could would should ", " " + lead)) {
            cur() = replace_whole_words(cur(), lead, lead + "not ");
            DO(E.slot(Negation_Position) = "");
            DO(E.set_code_at(Negation_Position, "88"));
            Negation_Position = 0;
        }
    }
    // Rule 10: "yht√§" before an adjective.
    if (after && E.Word_Class == 5 && stage::tail_is(E, "05") && S > 2 && tok(-2) == "yht\xE4") {
        DO(merge_into_previous(E,
                               begins_with(cur(), "to be ") ? "to be just as " + Mid(cur(), 7) : "just as " + cur()));
        return Flow::Finished;
    }
    // Rule 11: "foreigners" before a noun.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(E.flag(O) == 0 && E.Pending_Word.empty() && Lower_Case_Is(prev(), "foreigners")))
        DO(prev() = "foreign");
    // Rule 12: "was" after a plural noun.
    if (after && stage::tail_is(E, "01") && E.Previous_Plural_Flag > 0) {
        const Text before = LCase(tok(-2));
        if (E.Previous_Headword + "a" == before || E.Previous_Headword + "\xE4" == before) E.Previous_Plural_Flag = 0;
        if (cur() == "was left") {
            cur() = "were left";
            return finish(E, "88");
        }
        if (begins_with(cur(), "was ")) cur() = replace_whole_words(cur(), "was ", "were ");
    }
    // Rule 13: a genitive joined to a noun ending in " and".
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && ends_with(prev(), " and") && E.mark_at(O - 2) == "g1")) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 14: "still".
    if (cur() == "still") {
        Place_Adverb_Still(E, E.Rule_Fired_Flag);
        if (fired_and_coded(E)) return Flow::Finished;
    }
    // Rule 15: "at least" with a number.
    if (cur() == "at least" && tok(1) == " " && ends_digit(tok(2))) {
        cur() += " " + tok(2);
        S += 2;
        return finish(E, "05", "Nu");
    }
    // Rule 16: "do", "does", "did" with a held verb.
    if (in_list(cur(), " do does did ") && !E.Held_Verb.empty()) return finish(E, "88");
    // Rule 17: "year" with a number.
    if (cur() == "year" && ends_digit(tok(2))) {
        Finish_Word_Case(E);
        E.Plural_Flag = 0;
        cur() += " " + tok(2);
        S += 2;
    }
    // Rule 18: "is" and "are", and "am", which stage 2 splits off "i am" as
    // it does "are" off "you are" (left to the later stages, "am" of a first
    // "olen" took the rules that read the word before: "I am's").
    if (in_list(cur(), " is are am ")) {
        E.Word_Class = 95;
        return finish(E, "95");
    }
    // Rule 19: "aika" as "quite".
    if (after && stage::tail_is(E, "01") &&
        WHEN(cur() == "time" && tok(0) == "aika" && E.Previous_Plural_Flag > 0 && E.mark_at(O - 2) != "g1")) {
        cur() = "quite";
        E.Word_Class = 5;
    }
    // Rule 20: "belief" at the start, and a verb with " by".
    if (after && stage::tail_is(E, "01")) {
        if (O == 3 && WHEN(prev() == "belief" && E.flag(O - 2) > 0)) {
            DO(prev() = "i believe");
            DO(E.set_code_at(1, "88"));
        }
        if (ends_with(cur(), " by")) return finish(E, "03", "pp");
    }
    // Rule 21: "to be".
    if (cur() == "to be") return finish(E, "88");
    // Rule 22: a postposition after a word that is not a noun.
    if (E.Word_Class == 81 && E.Previous_Word_Class > 2) return finish(E, "88");
    return Flow::Go_On;
}

// Block 9, rules 1 to 14. (A rule between rules 8 and 9 that compared a
// numeric genitive flag with a mark could never hold and is left out.)
Flow Stage_4::Rules_4_Possessive_Joins_Agreement() {
    const long S = E.Source_Index;
    auto tok = [&](long k) { return tok_or(E, S + k); };
    const bool after = O > 2;

    // Rule 1: a possessive pronoun and its noun.
    if (after && stage::tail_is(E, "98") && E.Word_Class < 3 && E.Pending_Word == E.Possessor_Pronoun) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + " " + cur()));
        DO(E.set_code_at(O, "01"));
        return Flow::Finished;
    }
    // Rule 2: "is" + genitive + modifier + noun.
    if (O > 6 && stage::tail_is(E, "030105") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && Mid(E.Word_Marks, O - 6, 6) == "  g1  " && begins_with(E.slot(O - 6), "is "))) {
        Finish_Word_Case(E);
        DO(E.slot(O - 4) = prev() + " " + cur() + " of the " + E.slot(O - 4));
        O -= 4;
        DO(shared::cut_codes(E, 1));
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // A genitive noun before a modifier and its noun, wherever the phrase
    // stands ("viikon ensimm‰inen p‰iv‰": "the first day of the week"). The
    // three are one phrase of the source: three words with blanks between
    // them, the genitive in -n, the modifier agreeing with its noun (both
    // in their base forms, or both with the same ending), and no modifier
    // before the genitive (that one would be the genitive's own). The
    // genitive is one common noun written in lower case (a name keeps its
    // "'s"); a number is no modifier of this kind.
    if (O > 4 && S > 4 && stage::tail_is(E, "0105") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && E.mark_at(O - 4) == "g1" && E.mark_at(O - 2) == "  " && E.flag(O - 2) == 0 &&
             E.token(S - 1) == " " && E.token(S - 3) == " ")) {
        const Text genitive = E.slot(O - 4);
        const Text modifier = prev();
        const Text genitive_source = LCase(E.token(S - 4));
        const Text modifier_source = LCase(E.token(S - 2));
        const Text noun_source = LCase(E.Current_Word_As_Written);
        const bool common = !genitive.empty() && !shared::contains(genitive, " ") &&
                            Left(genitive, 1) == LCase(Left(genitive, 1)) && !ends_in_digit(genitive) &&
                            ends_with(genitive_source, "n") && genitive_source != LCase(genitive);
        const bool plain = !modifier.empty() && !shared::contains(modifier, " ") && !ends_in_digit(modifier) &&
                           !stage::in_list_lower(modifier, E.Number_Words) && !shared::contains(modifier, "'") &&
                           modifier_source != LCase(modifier);
        const bool base_forms = E.Headword == noun_source && E.Previous_Headword == modifier_source;
        const bool agreeing = base_forms || (Len(noun_source) > 3 && Right(noun_source, 2) == Right(modifier_source, 2));
        const bool own_modifier = O > 6 && E.code_at(O - 6) == "05";
        if (common && plain && agreeing && !own_modifier) {
            Finish_Word_Case(E);
            DO(E.slot(O - 4) = "the " + modifier + " " + cur() + " of the " + genitive);
            O -= 4;
            DO(shared::cut_codes(E, 1));
            DO(E.set_code_at(O, "01"));
            DO(E.set_mark_at(O, "  "));
            return Flow::Finished;
        }
    }
    // Rule 3: a noun after an absorbed word, joined to a genitive.
    if (O > 4 && stage::tail_is(E, "8801") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && E.mark_at(O - 2) == "g1")) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, cur() + " of the " + prev()));
        DO(E.set_code_at(O, "88"));
        DO(E.set_mark_at(O, "  "));
        return Flow::Finished;
    }
    // Rule 4: hyphenated coordination of two genitives.
    if (O > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && S > 3 && tok(-3) == "- " && prev() == "and")) {
        Finish_Word_Case(E);
        DO(E.slot(O - 4) = E.slot(O - 4) + " and " + cur());
        O -= 4;
        DO(shared::cut_codes(E, 1));
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Rule 5: a prepositional phrase to the modifier rules.
    Found_Position = stage::blank_at(cur());
    if (after && stage::tail_is(E, "88") && E.Word_Class == 9 && Found_Position > 0 &&
        WHEN((begins_with(cur(), "with ") ||
              shared::contains(E.Preposition_Columns, " " + Left(cur(), Found_Position))))) {
        Modifier_Rules(E, E.Rule_Fired_Flag);
        if (fired_and_coded(E)) return Flow::Finished;
    }
    // Rule 6: a capitalised genitive name and its noun.
    if (O > 2 && stage::tail_is(E, "88") && E.Word_Class < 3 &&
        WHEN(E.mark_at(O - 2) == "g1" && !shared::contains(prev(), " ") && capitalised(prev()))) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + " " + cur()));
        DO(E.set_code_at(O, "01"));
        if (!E.Pending_Word.empty()) {
            cur() = E.Pending_Word + " the " + cur();
            DO(E.set_mark_at(O, "pr"));
        }
        return Flow::Finished;
    }
    // Rule 7: a participle in -vat/-v√§t.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 5 && ends_in_list(E.Current_Source_Token, 3, " vat v\xE4t ") &&
        ends_with(cur(), "ing"))
        return finish(E, "05");
    // Rule 8: a genitive before a postposition.
    if (O > 4 && stage::tail_is(E, "0301") &&
        WHEN(E.flag(O) > 0 && stage::postposition(E, tok(2)) && E.mark_at(O - 2) == "g1")) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 9: a verb in its base form after a modifier.
    if (after && stage::tail_is(E, "05") && E.Word_Class == 3 && E.Headword == E.Current_Source_Token &&
        E.Held_Question_Verb.empty() && E.Held_Verb.empty() && E.Verb_Form_Code == 0 && E.Pending_Word.empty())
        return finish(E, "03");
    // Rule 10: the third person after "he", "she", "it".
    if (after && stage::tail_is(E, "29") && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        WHEN(E.Headword == tok(0) && E.Held_Question_Verb.empty() && E.Held_Verb.empty() &&
             in_list(prev(), " he she it "))) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish(E, "03");
    }
    // Rule 11: -massa with the -ing form.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Ing_Form_Flag == 1 &&
        ends_in_list(E.Current_Source_Token, 5, " massa m\xE4ss\xE4 ")) {
        const Text auxiliary = E.Previous_Plural_Flag > 0 ? "are " : "is ";
        Make_Ing_Form(E);
        DO(E.slot(O) = auxiliary + E.slot(O));
        return finish(E, "88");
    }
    // Rule 12: a capitalised word before a postposition.
    if (O > 3 && E.Previous_Pending_Word.empty() && tok(1) == " " && stage::tail_is(E, "01") && E.Pending_Word.empty() &&
        E.Word_Class < 3 && capitalised(E.Current_Word_As_Written) && stage::postposition(E, tok(2)))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 13: a noun ending in " and", then a capitalised noun before a
    // postposition.
    if (O > 3 && stage::tail_is(E, "01") && !E.Pending_Word.empty() && E.Word_Class < 3 &&
        WHEN(capitalised(tok(0)) && stage::postposition(E, tok(2)) && ends_with(prev(), " and"))) {
        Finish_Word_Case(E);
        DO(prev() = E.Pending_Word + " " + prev() + " " + cur());
        recode_last(E, "88");
        O -= 2;
        return Flow::Finished;
    }
    // Rule 14: a coordinated genitive.
    if (O > 4 && stage::tail_is(E, "0588") && WHEN(E.flag(O) > 0 && E.mark_at(O - 4) == "g1" && prev() == "and"))
        DO(E.set_code_at(O - 4, "01"));
    return Flow::Go_On;
}

}  // namespace kv
