// Rule stage 1, fourth block: participles and nouns after genitives, names
// after base-form nouns, numbers in digits, perfects, whole-sentence clause
// patterns, "do" questions, quantity nouns with "of", "and"/"or" joins and
// comparatives with "than".
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_1;

namespace {

// Restructure_Clause on the word; the flag is cleared first, so that a 1 left
// by a name phrase earlier in this word cannot end the word without its code.
bool Restructured(Engine& E) {
    E.Rule_Fired_Flag = 0;
    // Restructure_Clause does its work and reports success through the same flag it is handed, so
    // calling this helper inside a condition can change the sentence. Callers put it last in their
    // tests for that reason.
    Restructure_Clause(E, E.Rule_Fired_Flag);
    return E.Rule_Fired_Flag > 0;
}

}  // namespace

// Rules 1 to 28.
Flow Stage_1::Participles_And_Numbers() {
    // Position and word are copied on entry. Join_Name_Phrase in rule 7 can move E.Source_Index
    // on, and the later tests of token_at(s - 2) and token_at(s + 1) still have to look around the
    // word as it was met.
    const long s = E.Source_Index;
    const Text word(tok_or(E, s));

    // Rule 1.
    if (O > 4 && stage::tail_is(E, "8801") && E.Word_Class == 3 && E.Verb_Form_Code == 3 && WHEN(flag_at(O) > 0 &&
             prev_mark() == "g1")) {
        // The verb form must be made before the join, since the join copies the slot's text. With
        // O = 5 and codes "8801", slots 3, 4 and 5 become slot 3, O becomes 3, and the code there
        // changes from 01 to 05, giving "8805".
        Make_English_Verb_Form(E);
        DO(E.slot(O - 2) = slot_at(O - 2) + slot_at(O - 1) + slot_at(O));
        O -= 2;
        DO(E.set_code_at(O, "05"));
        return Flow::Finished;
    }
    // Rule 2: two plural nouns.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(flag_at(O) == 0 && E.Pending_Word.empty() &&
             E.Plural_Flag > 0 && E.Previous_Plural_Flag > 0 && prev_mark() == "  ")) {
        // The joined slot keeps the 01 the first noun already has, so no code is appended here;
        // appending one would leave more codes than slots.
        Finish_Word_Case(E);
        DO(E.slot(O - 2) = slot_at(O - 2) + slot_at(O - 1) + slot_at(O));
        O -= 2;
        return Flow::Finished;
    }
    // Rule 3.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(flag_at(O) > 0 && prev_mark() == "pr")) {
        // Unlike rule 2, the word stays in a slot of its own after the "pr" phrase, so it needs
        // its own code 01 and its own mark.
        Finish_Word_Case(E);
        append(E, "01");
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Rule 4.
    if (O > 4 && stage::tail_is(E, "8801") && E.Word_Class < 3 && WHEN(flag_at(O) > 0 && prev_mark() == "g1")) {
        // The old separator in O - 1 is dropped and a single blank is put in its place, whatever
        // stood there.
        Finish_Word_Case(E);
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        return Flow::Finished;
    }
    // Rule 5.
    if (O > 4 && stage::tail_is(E, "0301") && E.Word_Class < 3 && WHEN(flag_at(O) > 0 && prev_mark() == "g1"))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 6.
    if (slot_may_be("has got") && WHEN(find_code(E.Class_Codes, "78") == 0 && slot_at(O) == "has got")) {
        // The plural flag of the word before decides the form: a plural subject turns "has got"
        // into "have got".
        if (E.Previous_Plural_Flag > 0) DO(E.slot(O) = "have got");
        append(E, "03");
        DO(E.set_mark_at(O, "pp"));
        return Flow::Finished;
    }
    // Rule 7: a capitalised name after a base-form noun.
    if (E.Word_Class < 3 && E.Headword == word && WHEN(capitalised(token_at(s + 2)))) {
        // There is no return here: the word still has no code, and the rules below go on with
        // whatever the name join left in the slot.
        Join_Name_Phrase(E);
    }
    // Rule 8: a number in digits after a numeral.
    if (O > 2 && stage::tail_is(E, "05") && !word.empty() && ends_in_digit(word)) {
        // The digits go into the numeral's slot, which already has code 05, so only the mark
        // changes to "Nu" and no code is added.
        DO(E.slot(O - 2) = slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        DO(E.set_mark_at(O, "Nu"));
        return Flow::Finished;
    }
    // Rule 9.
    if (O > 4 && stage::tail_is(E, "0301") && WHEN(slot_at(O) == "to have been" && prev_mark() == "g1")) {
        append(E, "88");
        DO(E.slot(O - 1) = ", ");
        return Flow::Finished;
    }
    // Rule 10.
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 2 && WHEN(!begins_with(slot_at(O), "be ") &&
             ends_with(slot_at(O - 2), " be")))
        DO(E.slot(O - 2) = stage::replace_whole_words(slot_at(O - 2), " be", " have"));
    // Rule 11.
    if (O > 2 && E.Word_Class == 3 && word == E.Headword && WHEN(ends_in_list(token_at(s - 2), 3, " tta tt\xE4 "))) {
        DO(E.slot(O) = "to " + slot_at(O));
        append(E, "03");
        return Flow::Finished;
    }
    // Rule 12.
    if (O > 2 && E.Word_Class == 4 && WHEN(in_words(slot_at(O), " hundred thousand million billion trillion "))) {
        // As class 5 the number word can now meet rules 13 and 21, which test for that class. The
        // flag of 1 keeps it out of rule 17, which wants 0.
        E.Word_Class = 5;
        DO(E.flag(O) = 1);
        if (WHEN(slot_at(O - 2) == "about")) DO(E.set_code_at(O - 2, "05"));
    }
    // Rule 13: a pending preposition in front of a genitive phrase.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 5 && !E.Pending_Word.empty() && WHEN(shared::contains(E.Preposition_Columns, " " + E.Pending_Word + " ") && slot_at(O - 1) == " " &&
             prev_mark() == "g1")) {
        // The preposition waited in Pending_Word while the genitive was already written, so it is
        // put in front of both: pending "in" with slots "A" and "B" gives "in the A B".
        DO(E.slot(O - 2) = E.Pending_Word + " the " + slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        // O has already moved back, so O - 2 is now the slot before the whole phrase. Starting
        // from O = 5, the phrase lands in slot 3 and slot 1 takes the mark; starting from O = 3 it
        // lands in slot 1 and nothing stands before it.
        if (O > 2) DO(E.set_mark_at(O - 2, "pr"));
        return Flow::Finished;
    }
    // Rule 14.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Pending_Word == "is" && E.Last_Plural_Noun_Slot == O - 2)
        E.Pending_Word = "are";
    // Rule 15.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && WHEN(slot_at(O - 1) != " ")) DO(E.set_code_at(O - 2, "88"));
    // Rule 16: "with" before "at".
    {
        // The blank is counted in: for "at home" b is 3 and Left gives "at ", so a longer word
        // that merely begins with "at" does not match. The slot that changes is the one before,
        // from "with " to "at ".
        const long b = stage::blank_at(slot_at(O));
        if (b > 0 && O > 2 && WHEN(Left(slot_at(O), b) == "at " && begins_with(slot_at(O - 2), "with ")))
            DO(E.slot(O - 2) = stage::replace_whole_words(slot_at(O - 2), "with ", "at "));
    }
    // Rule 17: a participle in -va.
    if (E.Word_Class == 5 && WHEN(token_at(s + 1) == " " && ends_in_list(E.Headword, 2, " va v\xE4 ") &&
             E.Pending_Word.empty() && flag_at(O) == 0))
        DO(E.set_mark_at(O, "va"));
    // Rule 18: a modifier as the first word.
    if (O == 1 && E.Word_Class == 5 && E.Pending_Word.empty() && WHEN(flag_at(O) == 0)) {
        // The code string is assigned, not appended to, because slot 1 has no coded slot before
        // it.
        E.Class_Codes = "05";
        return Flow::Finished;
    }
    // Rule 19: a degree word before a noun.
    if (O > 2 && E.Word_Class < 3 && WHEN(stage_1::opens_lower(slot_at(O - 2), "naoutd") &&
                                          stage_1::in_words_lower(slot_at(O - 2), " next almost over under nearly too different "))) {
        // "next" and "year" in slots 1 and 3 become "next year" in slot 1. The degree word's code
        // is cut because the joined slot is again the current, uncoded word, and the noun's flag
        // is fetched from its old slot, O + 2 after the move. The rules below then run on the
        // joined slot.
        DO(E.slot(O - 2) = slot_at(O - 2) + slot_at(O - 1) + slot_at(O));
        O -= 2;
        DO(shared::cut_codes(E, 1));
        DO(E.flag(O) = flag_at(O + 2));
    }
    // Rules 20 to 22.
    if (O > 2 && stage::tail_is(E, "01") && WHEN(slot_at(O) == "from the leadership" && E.Current_Source_Token == "johdosta" &&
             flag_at(O - 2) > 0)) {
        // After a genitive "johdosta" is a postposition, not the noun. Class 81 keeps the later
        // noun rules, which want a class below 3, away from it.
        DO(E.slot(O) = "as a result of");
        E.Word_Class = 81;
    }
    // Codes "0301" become "0388", so the rules below that look for a final 01 no longer match this
    // word.
    if (O > 4 && stage::tail_is(E, "0301") && E.Word_Class == 5) DO(E.set_code_at(O - 2, "88"));
    if (stage::tail_is(E, "01") && E.Pending_Word == "is being" && E.Previous_Plural_Flag > 0)
        E.Pending_Word = stage::replace_whole_words(E.Pending_Word, "is ", "are ");
    // Rule 23.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 9 && WHEN(begins_with(slot_at(O), "to ") &&
             begins_with(slot_at(O - 2), "to be "))) {
        append(E, "01");
        DO(E.set_mark_at(O, "pr"));
        return Flow::Finished;
    }
    // Rule 24.
    if (WHEN(slot_at(O) == "came" && E.Pending_Word.empty())) {
        append(E, "03");
        DO(E.set_mark_at(O, "pt"));
        return Flow::Finished;
    }
    // Rule 25. After a numeral, "many" or "how much" it stays a ticket
    // ("kaksi lippua", "paljonko liput"); a capital is a country's or a
    // body's on a genitive, and the sentence's first word is one only with a
    // genitive's flag ("Ostin liput", "Tomilla on lippu": tickets).
    if (O > 2 && WHEN(slot_at(O) == "ticket" && !counting_slot(E, O - 2))) {
        if (E.Previous_Word_Class == 5) DO(E.slot(O) = "flag");
        // With s = 3 the token before is the sentence's first and has a capital anyway, so it also
        // needs the genitive's flag. From s = 5 on, the capital and the final "n" are enough.
        if (WHEN(capitalised(token_at(s - 2)) && ends_with(token_at(s - 2), "n") && (s > 3 || flag_at(O - 2) > 0)))
            DO(E.slot(O) = "flag");
    }
    // Rule 26.
    if (O == 3 && E.Word_Class == 8 && WHEN(begins_with(slot_at(O), "is ") && ends_with(slot_at(O), "ing") &&
             mark_in(1) == "pr")) {
        append(E, "03");
        DO(E.set_mark_at(3, "pp"));
        return Flow::Finished;
    }
    // Rule 27: a slot that begins with a preposition.
    {
        // Left keeps the blank and another is put in front, so "in the house" is looked up as " in
        // ", a whole entry that cannot match inside a longer preposition.
        const long a = stage::blank_at(slot_at(O));
        if (a > 0 && E.Word_Class == 9 && O > 2 && WHEN(shared::contains(E.Preposition_Columns, " " + Left(slot_at(O), a)))) {
            if (stage::tail_is(E, "01") && WHEN(capitalised(word) && capitalised(token_at(s - 2)) && prev_mark() == "g1"))
                DO(E.set_code_at(O - 2, "88"));
            if (WHEN(token_at(s - 1) == " -")) DO(E.set_mark_at(O - 2, "g1"));
            if (WHEN(stage_1::in_words_lower(slot_at(O - 2),
                             " under below over almost different whole all last next still yet much many "))) {
                // This test comes last, so its 05 replaces an 88 that the capitals test above may
                // have set.
                DO(E.set_code_at(O - 2, "05"));
                DO(E.set_mark_at(O - 2, "g1"));
            }
        }
    }
    // Rule 28.
    if (stage::tail_is(E, "01") && WHEN(begins_with(slot_at(O), "when ") && ends_with(slot_at(O), "ing"))) {
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), "when ", "after "));
        E.Word_Class = 81;
    }
    return Flow::Go_On;
}

// Rules 29 to 43.
Flow Stage_1::Clauses_Questions_And_Joins() {
    // Read again, because the first block may have moved the source position.
    const long s = E.Source_Index;
    const Text word(tok_or(E, s));
    // Worked out after the first block, so a word that rule 20 or 28 moved to class 81 no longer
    // counts as a plain noun.
    const bool plain_noun = E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, O) == 0;

    // Rules 29 and 30: whole-sentence clause patterns.
    if (E.Class_Codes == "0103" && plain_noun && WHEN(token_at(s + 1) != " " && Restructured(E))) return Flow::Finished;
    // The whole code string is compared, not its tail, so the pattern fits only when exactly these
    // three codes stand before the noun.
    if (E.Class_Codes == "010301" && plain_noun && Restructured(E)) return Flow::Finished;
    // Rule 31: questions with "do".
    if (E.Word_Class == 3 && WHEN(in_words(slot_at(O), " do does did ") && !E.Held_Question_Verb.empty())) {
        append(E, "03");
        return Flow::Finished;
    }
    Do_Question_Object(E, E.Rule_Fired_Flag);
    if (E.Rule_Fired_Flag > 0) return Flow::Finished;
    // Rule 32.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(begins_with(slot_at(O - 2), "to be ") && ends_with(slot_at(O - 2), "ing")))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 33: a quantity noun two words back.
    {
        // Each entry needs a blank on both sides, also where the two literals meet: without the
        // blank after "group" it would fuse with "handful".
        static constexpr Literal_Words quantities =
            " bit dozens series couple millions hundreds thousands amount rest remainder part some majority piece group "
            "handful cupful tankful full ";
        if (O > 4 && E.Word_Class < 3 && E.Previous_Word_Class < 3 && WHEN(flag_at(O) == 0 && E.Pending_Word.empty() &&
                 stage_1::in_words_lower(slot_at(O - 4), quantities)))
            DO(E.slot(O - 4) += " of");
        // The previous word is a modifier here and a noun in the test above. The two classes
        // exclude each other, so " of" is added at most once.
        if (O > 4 && E.Word_Class < 3 && E.Previous_Word_Class == 5 && WHEN(flag_at(O) == 0 && E.Pending_Word.empty() &&
                 stage_1::in_words_lower(slot_at(O - 4), quantities)))
            DO(E.slot(O - 4) += " of");
    }
    // Rule 34: a hyphenated word left on a separator position.
    if (O >= 2 && O % 2 == 0 && shared::contains(word, "-")) {
        // Words stand in odd slots and separators in even ones, and the tests of O - 2 and O - 4
        // depend on that. O goes down first, so O + 1 in the next line is the slot the word came
        // from.
        O -= 1;
        DO(E.slot(O) = slot_at(O + 1));
    }
    // Rule 35: perfect auxiliaries.
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code > 1) {
        // q refers to the slot itself, so each line works on the result of the one before. None of
        // the replacements is searched for later, so nothing is changed twice: "he is not" becomes
        // "he has not".
        Text& q = E.slot(O - 2);
        q = stage::replace_whole_words(q, " am ", " have ");
        q = stage::replace_whole_words(q, " are ", " have ");
        q = stage::replace_whole_words(q, " is ", " has ");
        q = stage::replace_whole_words(q, " was ", " had ");
        q = stage::replace_whole_words(q, " were ", " had ");
    }
    // Rules 36 to 39: coordination with "and" and "or".
    if (slot_may_open("ao") && (O > 2 && stage::tail_is(E, "01") && WHEN(in_words(slot_at(O), " and or ")))) {
        // Code 88 on the conjunction after a noun's 01 makes the tail "0188", by which rules 37 to
        // 39 recognise the next noun as the second half of the pair.
        append(E, "88");
        return Flow::Finished;
    }
    if (O > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 && WHEN(in_words(slot_at(O - 2), " and or "))) {
        // Finish_Word_Case comes first so that the finished form is what gets joined. With O = 5,
        // "bread", "and" and "butter" in slots 1, 3 and 5 become "bread and butter" in slot 1. The
        // codes are left to the caller, which must cut them to match.
        auto join_three = [&]() {
            Finish_Word_Case(E);
            DO(E.slot(O - 4) = slot_at(O - 4) + " " + slot_at(O - 2) + " " + slot_at(O));
            O -= 4;
        };
        // Two plain nouns: cutting one code turns "0188" into "01", the first noun's own code,
        // which then stands for the pair.
        if (E.Pending_Word.empty() && WHEN(flag_at(O) == 0)) {
            join_three();
            DO(shared::cut_codes(E, 1));
            return Flow::Finished;
        }
        // Both nouns have the same preposition, already written in front of the first. The extra
        // character compared is the blank, so pending "in" does not match a phrase that opens with
        // "into".
        if (!E.Pending_Word.empty() && WHEN(first(slot_at(O - 4), Len(E.Pending_Word) + 1) == E.Pending_Word + " ")) {
            join_three();
            DO(shared::cut_codes(E, 2));
            append(E, "01");
            return Flow::Finished;
        }
        // A flag of 0 with nothing pending has already returned above, so this takes pairs whose
        // flags are equal and not 0.
        if (E.Pending_Word.empty() && WHEN(flag_at(O) == flag_at(O - 4))) {
            join_three();
            DO(shared::cut_codes(E, 2));
            append(E, "01");
            return Flow::Finished;
        }
    }
    // Rule 40: comparatives.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class == 5 && WHEN(ends_with(E.Previous_Headword, "mpi") &&
             ends_with(E.Headword, "mpi"))) {
        // The order is reversed: the present word goes first and the earlier one follows "than".
        // The slot keeps the 05 it had.
        DO(E.slot(O - 2) = slot_at(O) + " than " + slot_at(O - 2));
        O -= 2;
        return Flow::Finished;
    }
    // Rules 41 to 43.
    if (O > 2 && stage::tail_is(E, "03") && E.Word_Class == 3 && WHEN(E.Current_Source_Token == E.Headword &&
             token_at(s - 2) == "kannattaa"))
        DO(E.slot(O - 2) = "is worth");
    // The verb after "which" is closed with its text unchanged, without "to" or an auxiliary.
    if (O > 2 && E.Word_Class == 3 && WHEN(find_code(E.Class_Codes, "78") == 0 && E.Headword == word &&
             slot_at(O - 2) == "which")) {
        append(E, "03");
        return Flow::Finished;
    }
    // Tied to the Finnish word as well as to "took", so other source words with the same English
    // are left alone. It ends like "came" in rule 24, with code 03 and mark "pt".
    if (word == "vei" && WHEN(slot_at(O) == "took")) {
        append(E, "03");
        DO(E.set_mark_at(O, "pt"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Runs the two blocks in order, the second on the slots, codes and class the first left behind.
// When the first returns Finished the word's code is settled, and running the second could code or
// join it again.
Flow Stage_1::Rules_1_Clause_Patterns_And_Coordination() {
    if (Participles_And_Numbers() == Flow::Finished) return Flow::Finished;
    return Clauses_Questions_And_Joins();
}

}  // namespace kv
