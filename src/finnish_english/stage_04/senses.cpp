// Rule stage 4, twelfth to fourteenth blocks: single word senses, held
// verbs and possessor phrases; negated perfects and participles, agent
// phrases and partitive objects with "the"; figures after degree words,
// dates with "lähtien", adverbs in -ly and coordination.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_04/stage_04.h"

namespace kv {

using namespace stage;
using namespace stage_4;

// Block 12, rules 1 to 14.
Flow Stage_4::Rules_4_Senses_Held_Verbs() {
    const bool after = O > 2;

    // Rules 1 to 4: "jää", "Se" and "teille".
    // ("j\xE4\xE4" after its subject stays, "Tom j\xE4\xE4 kotiin": Tom stays at
    // home.)
    if (after && stage::tail_is(E, "01") && cur() == "ice" && E.Headword == "j\xE4\xE4") {
        cur() = "stays";
        E.Word_Class = 8;
    }
    if (cur() == "ice" && tok(0) == "j\xE4\xE4" && E.Previous_Word_Class < 3) {
        cur() = "remain";
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (cur() == "finnish record" && tok(0) == "Se") {
        cur() = "it";
        E.Word_Class = 29;
    }
    if (cur() == "for you" && tok(0) == "teille") {
        cur() = "to the roads";
        E.Word_Class = 9;
    }
    // Rule 5: a verbal noun in -misen before a postposition.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(ends_with(cur(), "ing") && ends_with(tok(0), "misen") && E.mark_at(O - 2) == "g1" &&
             stage::postposition(E, tok(2)))) {
        DO(merge_into_previous(E, cur() + " the " + prev()));
        return Flow::Finished;
    }
    // Rule 6: an age in -vuotias.
    if (ends_with(cur(), "year-old") && ends_with(tok(0), "vuotias")) E.Word_Class = 5;
    // Rule 7: a held verb placed after a noun.
    if (after && stage::tail_is(E, "01") && E.Word_Class > 2 && !E.Held_Verb.empty()) {
        DO(prev() += " " + E.Held_Verb);
        E.Held_Question_Verb = "";
        E.Held_Verb = "";
    }
    // Rule 8: a genitive noun after a placed preposition.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(E.flag(O) > 0 && E.mark_at(O - 2) == "pr")) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 9: a figure joined to a figure by "and" or "or".
    if (O > 4 && WHEN(Val(cur()) > 0 && stage::tail_is(E, "0588") && E.Pending_Word.empty() && E.flag(O) == 0 &&
                      E.mark_at(O - 4) == "Nu" && in_list(prev(), " and or "))) {
        DO(E.slot(O - 4) = E.slot(O - 4) + " " + prev() + " " + cur());
        O -= 4;
        DO(shared::cut_codes(E, 1));
        return Flow::Finished;
    }
    // Rule 10: a genitive noun after "to have been".
    if (after && stage::tail_is(E, "88") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && begins_with(prev(), "to have been "))) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 11: a noun after a possessive, with the possessive pending.
    if (after && stage::tail_is(E, "98") && E.Pending_Word == E.Possessor_Pronoun && E.Word_Class < 3 &&
        E.Previous_Word_Class == 5) {
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + " " + cur()));
        DO(E.set_code_at(O, "01"));
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Rule 12: a noun after a negation verb.
    if (after && stage::tail_is(E, "78") && WHEN(E.flag(O) == 0 && E.Word_Class < 3 && E.Pending_Word.empty())) {
        Finish_Word_Case(E);
        return finish(E, "01");
    }
    // Rules 13 and 14: a genitive modifier or a noun after a possessive.
    if (after && stage::tail_is(E, "98") &&
        WHEN(((E.flag(O) > 0 && E.Word_Class == 5) || (E.Word_Class < 3 && E.Pending_Word.empty())))) {
        const bool modifier = flag_or(E, O) > 0 && E.Word_Class == 5;
        Finish_Word_Case(E);
        DO(merge_into_previous(E, prev() + " " + cur()));
        if (!modifier) DO(E.set_code_at(O, "01"));
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Block 13, rules 1 to 8. (A rule between rules 5 and 6 whose two tests
// exclude each other could never act and is left out.)
Flow Stage_4::Rules_4_Negated_Perfects_Objects() {
    const long S = E.Source_Index;
    auto tok = [&](long k) { return tok_or(E, S + k); };
    const bool after = O > 2;

    // Rule 1: "also with" after a "with" phrase.
    if (E.Pending_Word == "also with" && after && WHEN(begins_with(prev(), "with "))) E.Pending_Word = "also";
    // Rule 2: a negated participle: "have not been".
    if (Negation_Position > 0 && E.Word_Class == 3 && E.Verb_Form_Code == 3 && tok(1) != " " &&
        WHEN(!begins_with(cur(), "be "))) {
        Make_English_Verb_Form(E);
        DO(E.slot(O) = "have not been " + E.slot(O));
        DO(E.slot(Negation_Position) = "");
        DO(E.set_code_at(Negation_Position, "88"));
        return finish(E, "03");
    }
    // Rule 3: an agent phrase with "by".
    if (WHEN(begins_with(cur(), "by ") && E.Word_Class == 9 && !ends_with(cur(), "ing"))) {
        Degree_Rules(E);
        if (coded(E)) return Flow::Finished;
    }
    // Rules 4 and 5: a perfect after a negation.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 2 && !ends_with(source, "iin") && after) {
        const Text auxiliary = ends_with(source, "eet") ? "have not" : "has not";
        if (stage::tail_is(E, "78")) {
            if (WHEN(prev() == "not" || prev() == "no")) DO(prev() = auxiliary);
            DO(E.set_code_at(O - 2, "95"));
        }
        if (WHEN(prev() == "not")) DO(prev() = auxiliary);
        if (WHEN(ends_with(prev(), "do not"))) DO(prev() = stage::replace_whole_words(prev(), "do not", "have not"));
        if (WHEN(ends_with(prev(), "does not"))) DO(prev() = stage::replace_whole_words(prev(), "does not", "has not"));
    }
    // Rule 6: clause restructuring after a noun and a verb.
    if (O > 4 && stage::tail_is(E, "0103") && E.Word_Class < 3 && WHEN(E.flag(O) == 0 && E.Pending_Word.empty())) {
        if (WHEN(Mid(E.Word_Marks, O - 4, 4) == "prpp" || (E.mark_at(O - 4) == "g1" && ends_with(prev(), " by")))) {
            Restructure_Clause(E, E.Rule_Fired_Flag);
            if (fired_and_coded(E)) return Flow::Finished;
        }
    }
    // Rule 7: a genitive noun after "to have".
    if (O > 4 && stage::tail_is(E, "0388") && E.Word_Class < 3 &&
        WHEN(E.flag(O) > 0 && begins_with(prev(), "to have "))) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 8: a singular partitive object after a verb takes "the".
    if (after && stage::tail_is(E, "03") && E.Word_Class < 3 &&
        WHEN(E.flag(O) == 0 && E.Pending_Word.empty() && E.Plural_Flag == 0 &&
             (tok(0) == E.Headword + "a" || tok(0) == E.Headword + "\xE4"))) {
        cur() = "the " + cur();
        return finish(E, "01");
    }
    return Flow::Go_On;
}

// Block 14, rules 1 to 9.
Flow Stage_4::Rules_4_Dates_Adverbs_Coordination() {
    const bool after = O > 2;

    // Rule 1: a figure after a degree word.
    if (after && (Val(cur()) > 0 || stage::number_word(E, cur()))) {
        const Text degree = LCase(prev());
        if (in_list(degree, " under over about almost nearly ")) {
            DO(merge_into_previous(E, prev() + " " + cur()));
            DO(E.set_code_at(O, "05"));
            DO(E.set_mark_at(O, "Nu"));
            DO(E.flag(O) = E.flag(O + 2));
            if (!E.Pending_Word.empty()) cur() = E.Pending_Word + " " + cur();
            return Flow::Finished;
        }
        if (in_star_list(degree, "*more than*at least*")) {
            DO(merge_into_previous(E, prev() + " " + cur()));
            DO(shared::cut_codes(E, 1));
            DO(E.flag(O) = E.flag(O + 2));
        }
    }
    // Rule 2: two "to be" phrases.
    if (WHEN(begins_with(cur(), "to be ") && after && begins_with(prev(), "to be "))) {
        Degree_Rules(E);
        // (Should the degree rules have finished the word, it stays so.)
        if (coded(E)) return Flow::Finished;
        if (O > 2) DO(merge_into_previous(E, prev() + " " + cur()));
        return Flow::Finished;
    }
    // Rule 3: a number word or fraction before a modifier.
    if (after && stage::tail_is(E, "05") && E.Word_Class == 5 && !E.Pending_Word.empty() &&
        WHEN(E.Previous_Headword == LCase(tok(-2)) &&
             (stage::in_list_lower(prev(), E.Number_Words) || stage::in_list_lower(prev(), " quarter half third "))))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 4: a date with "lähtien".
    if (Val(tok(2)) > 0 && stage::month_or_day(E, cur()) && tok(4) == "l\xE4htien") {
        cur() = "since " + cur() + " " + tok(2);
        S += 4;
        return finish(E, "88");
    }
    // Rule 5: a repeated pending preposition before a capitalised word.
    if (after && stage::tail_is(E, "01") && !E.Pending_Word.empty() && E.Word_Class < 3 &&
        E.Pending_Word == E.Previous_Pending_Word) {
        const Text before = shared::first_char(tok(-2));
        if (before == LCase(before) && capitalised(tok(0))) {
            Finish_Word_Case(E);
            cur() = E.Pending_Word + " " + cur();
            return finish(E, "01", "pr");
        }
    }
    // Rule 6: an adjective in -lisen before a modifier becomes an adverb.
    if (after && stage::tail_is(E, "05") && E.Word_Class == 5 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && !ends_with(prev(), "ly") && ends_with(tok(-2), "lisen"))) {
        DO(merge_into_previous(E, prev() + "ly " + cur()));
        DO(E.flag(O) = 0);
        DO(E.set_mark_at(O, "  "));
        return Flow::Finished;
    }
    // Rule 7: two nouns coordinated by "and" or "or".
    if (O > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 && E.Pending_Word.empty()) {
        Stage_Switch = 0;
        if (WHEN(E.mark_at(O - 4) == "g1" && E.flag(O) > 0)) Stage_Switch = 1;
        if (WHEN(E.mark_at(O - 4) == "  " && E.flag(O) == 0)) Stage_Switch = 1;
        if (WHEN(in_list(prev(), " and or ") && Stage_Switch > 0)) {
            Finish_Word_Case(E);
            DO(E.slot(O - 4) = E.slot(O - 4) + " " + prev() + " " + cur());
            O -= 4;
            DO(shared::cut_codes(E, 1));
            return Flow::Finished;
        }
    }
    // Rule 8: two nouns sharing a pending preposition.
    if (O > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 && !E.Pending_Word.empty()) {
        Stage_Switch = Len(E.Pending_Word) + 1;
        if (WHEN(prev() == "and" && Left(E.slot(O - 4), Stage_Switch) == E.Pending_Word + " ")) {
            Finish_Word_Case(E);
            DO(E.slot(O - 4) = E.slot(O - 4) + " and " + cur());
            O -= 4;
            DO(shared::cut_codes(E, 1));
            return Flow::Finished;
        }
    }
    // Rule 9: " Alan" at the end of the slot.
    if (ends_with(cur(), " Alan")) cur() = stage::replace_whole_words(cur(), " Alan", " trade");
    return Flow::Go_On;
}

}  // namespace kv
