// Rule stage 1, seventh block: genitives and numerals merged with their
// nouns, dates, partitive objects with "the", "could (not) have", verbs of
// appearance, passive agents and "still".
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;

// Rules 1 to 16.
Flow Stage_1::Genitive_Modifiers() {
    // GF holds the slot's flag as it stood on entry to the method. Entry sets that flag to 1 when
    // it turns a class 4 word into class 1, so a test for class below 3 with GF above 0 picks out
    // those words among others.
    const long GF = flag_or(E, O);
    // Words stand in the odd slots, separators in the even ones, and each word has two characters
    // in Class_Codes, so the word in slot 3 has its code at characters 3 and 4. O > 2 makes sure
    // that slot O - 2 exists. The guard stays outside WHEN, because a faulting read inside WHEN
    // makes the test hold.
    const bool after = O > 2;

    // Rules 1 to 3.
    if (after && stage::tail_is(E, "01") && !E.Pending_Word.empty() && E.Word_Class < 3 && WHEN(mark_in(O - 2) == "  "))
        DO(E.set_code_at(O - 2, "88"));
    if (word == E.Headword && O > 2 && E.Word_Class == 3 && WHEN(slot_at(O - 1) == ", ")) return finish(E, "03");
    // No return here: the new text and class 5 go on through the rules below.
    if (WHEN(slot_at(O) == "to part" && O == 1)) {
        DO(E.slot(O) = "to some of");
        E.Word_Class = 5;
    }
    // Rule 4: a postposition absorbs the sentence's first auxiliary.
    Auxiliary_Slot = find_code(E.Class_Codes, "95");
    // Auxiliary_Slot is 0 when no word has code 95. It is set anew before the third method reads
    // it, so a value from an earlier word cannot reach rule 37.
    if (E.Word_Class == 81 && Auxiliary_Slot > 0) DO(E.set_code_at(Auxiliary_Slot, "88"));
    // Rule 5.
    if (after && stage::tail_is(E, "05") && E.Word_Class < 3 && GF > 0 && E.Plural_Flag > 0 && WHEN(mark_in(O - 2) == "Nu")) {
        Finish_Word_Case(E);
        DO(prev() = prev_at() + " " + slot_at(O));
        // The numeral's slot now holds both words, so O steps back and no code is appended. With
        // the numeral in slot 3 and this word in slot 5, O ends at 3 and the codes still cover
        // just slots 1 and 3.
        O -= 2;
        return Flow::Finished;
    }
    // Rules 6 to 9.
    if (after && stage::tail_is(E, "09") && E.Word_Class == 81 && WHEN(ends_in_list(token_at(E.Source_Index - 2), 3, " nsa ns\xE4 ")))
        DO(E.set_code_at(O - 2, "01"));
    if (stage::tail_is(E, "03") && E.Word_Class == 8 && WHEN(begins_with(slot_at(O), "when ") && ends_with(slot_at(O), "ing")))
        return finish(E, "88");
    // This has to run before the next rule: once "from" has become "about",
    // Translate_Appearance_Verb is no longer called for the word.
    if (E.Pending_Word == "from" && WHEN(ends_in_list(word, 3, " lta lt\xE4 ") && O > 2 &&
             in_words(prev_at(), " concern concerned worry worried talk speak ")))
        E.Pending_Word = "about";
    if (stage::tail_is(E, "03") && E.Pending_Word == "from" && ends_in_list(word, 3, " lta lt\xE4 ")) Translate_Appearance_Verb(E);
    // Rule 10: a pending preposition before a capitalised noun.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && O > 3 && WHEN(capitalised(prev_at()))) {
        Finish_Word_Case(E);
        // With "from" pending, "Helsinki" in the previous slot and "station" in this one, the line
        // gives "from the Helsinki station".
        DO(prev() = E.Pending_Word + " the " + prev_at() + " " + slot_at(O));
        O -= 2;
        // The mark is read when the next word comes: rule 35 of First_Rules may then recode this
        // slot to 88, and the rule for passives after a place accepts a slot marked so.
        DO(E.set_mark_at(O, "pr"));
        return Flow::Finished;
    }
    // Rules 11 to 13.
    if (O > 4 && stage::tail_is(E, "0329") && WHEN(prev_at() == "him")) DO(prev() = "he");
    if (O > 4 && stage::tail_is(E, "0398") && E.Word_Class == 3) DO(E.set_code_at(O - 2, "88"));
    // A capitalised genitive after a lower-case one is kept apart from it. With code 88 in place
    // of 01, the later rule that merges a capitalised genitive into a "g1" slot no longer matches.
    if (O > 4 && stage::tail_is(E, "0301") && E.Word_Class < 3 && GF > 0 && WHEN(capitalised(word) &&
             mark_in(O - 2) == "g1" && !capitalised(prev_at())))
        DO(E.set_code_at(O - 2, "88"));
    // Rule 14.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 5 && !E.Pending_Word.empty() && WHEN(mark_in(O - 2) == "g1")) {
        // "in" pending, "Finland" before and "largest" here give "in Finland's largest".
        DO(prev() = E.Pending_Word + " " + prev_at() + "'s " + slot_at(O));
        O -= 2;
        // The joined phrase now ends in a modifier, so the next word must find 05 before it, not
        // the 01 of the owner.
        DO(E.set_code_at(O, "05"));
        DO(E.set_mark_at(O, "pr"));
        return Flow::Finished;
    }
    // Rule 15: an infinitive after a noun of possibility.
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() && WHEN(find_code(E.Class_Codes, "78") == 0 && slot_at(O - 1) == " " &&
             (in_words(prev_at(), " right possibility opportunity ") || ends_with(prev_at(), "bility")))) {
        DO(E.slot(O) = "to " + slot_at(O));
        return finish(E, "03");
    }
    // Rule 16.
    if (O > 4 && stage::tail_is(E, "0301") && E.Word_Class == 8 && WHEN(begins_with(slot_at(O), "to be ") &&
             mark_in(O - 2) == "g1"))
        return finish(E, "88");
    return Flow::Go_On;
}

// Rules 17 to 32.
Flow Stage_1::Numerals_Dates_Objects() {
    const long GF = flag_or(E, O);
    const bool after = O > 2;

    // Rules 17 and 18.
    if (after && stage::tail_is(E, "05") && WHEN(slot_at(O) == "from the beginning" && word == "alusta")) {
        DO(E.slot(O) = "vessel");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // The ending is that of forms such as "lukemassa" (reading).
    if (E.Word_Class == 3 && E.Ing_Form_Flag > 0 && E.Pending_Word.empty() && ends_in_list(word, 5, " massa m\xE4ss\xE4 ") &&
        GF == 0) {
        Make_Ing_Form(E);
        return finish(E, "03");
    }
    // Rule 19: a genitive after a numeral.
    if (after && stage::tail_is(E, "05") && E.Word_Class < 3 && GF > 0 && WHEN(mark_in(O - 2) == "Nu")) {
        // Rule 5 has the same test plus a plural flag, and returns. This rule differs in its
        // result: the joined slot becomes a noun, 01, marked "g1", so that the next word can treat
        // it as an owner.
        Finish_Word_Case(E);
        DO(prev() = prev_at() + " " + slot_at(O));
        O -= 2;
        DO(E.set_code_at(O, "01"));
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    // Rule 20.
    if (after && stage::tail_is(E, "01") && WHEN(slot_at(O) == "threatens" && mark_in(O - 2) == "g1")) {
        DO(E.slot(O) = "threat");
        E.Word_Class = 1;
        E.Plural_Flag = 0;
    }
    // Rule 21.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Verb_Form_Code == 2 && E.Pending_Word == "to be" && WHEN(token_at(S + 1) != " " && !ends_with(word, "n") && begins_with(prev_at(), "to "))) {
        // The verb form must be made before the next line reads the slot. The word then goes in
        // front of the infinitive before it: "to go" followed by "allow" becomes "to be allowed to
        // go".
        Make_English_Verb_Form(E);
        DO(prev() = "to be " + slot_at(O) + " " + prev_at());
        O -= 2;
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 22: a date. (A number two tokens on that opens with a letter has
    // no value; a token outside the array faults, and the test holds.)
    const std::vector<Text>& tokens = std::as_const(E.Source_Tokens).Items();
    if ((static_cast<unsigned long>(S + 2) >= tokens.size() ||
         May_Hold_Value(tokens[static_cast<std::size_t>(S + 2)])) &&
        WHEN(Val(token_at(S + 2)) > 0 && !slot_at(O).empty() && E.Month_And_Day_Names.Has_Lower_Case_Word(slot_at(O)) &&
             token_at(S + 4) == "p\xE4iv\xE4n\xE4")) {
        Finish_Word_Case(E);
        // For the slot "May" with "5" two tokens on, this gives "on 5 May".
        DO(E.slot(O) = "on " + token_at(S + 2) + " " + slot_at(O));
        append(E, "88");
        // Moves past the number and "päivänä", each with its separator. Otherwise both would be
        // translated again after the date.
        S += 4;
        return Flow::Finished;
    }
    // Rules 23 to 26.
    if (after && stage::tail_is(E, "01") && E.Word_Class < 3 && GF > 0 && WHEN(mark_in(O - 2) == "g1" &&
             shared::contains(prev_at(), "'s")))
        DO(E.set_code_at(O - 2, "05"));
    // Rule 14 has already taken the case with a pending word. Here the joined slot keeps its 01
    // and "g1", so a following genitive noun finds the "'s" in it and recodes it to 05.
    if (after && stage::tail_is(E, "01") && E.Word_Class == 5 && GF > 0 && E.Plural_Flag == 0 && WHEN(mark_in(O - 2) == "g1")) {
        DO(prev() = prev_at() + "'s " + slot_at(O));
        E.Word_Class = 1;
        O -= 2;
        return Flow::Finished;
    }
    // The capital is looked for in the source token. Where the English slot is capitalised too,
    // rule 10 has already merged a noun and returned.
    if (after && stage::tail_is(E, "01") && O > 3 && WHEN(slot_at(O) == "station" && E.Pending_Word == "from" &&
             mark_in(O - 2) == "g1" && capitalised(token_at(S - 2))))
        DO(E.slot(O) = "situation");
    if (after && stage::tail_is(E, "01") && WHEN(capitalised(word) && E.Word_Class < 3 && GF > 0 &&
             mark_in(O - 2) == "g1")) {
        Finish_Word_Case(E);
        // The separator is copied from its own slot instead of writing a blank, so a hyphen
        // between the two names survives.
        DO(prev() = prev_at() + slot_at(O - 1) + slot_at(O));
        O -= 2;
        return Flow::Finished;
    }
    // Rules 27 and 28: a partitive object after a verb.
    if (after && stage::tail_is(E, "03") && E.Word_Class < 3 && E.Plural_Flag > 0 && GF == 0 && ends_in_list(word, 3, " tta tt\xE4 ")) {
        DO(E.slot(O) = "the " + slot_at(O));
        return finish(E, "01");
    }
    // A word in -tta also ends in -ta, so rule 27 must come first; it asks nothing about the
    // headword or a pending word. Headwords in -s are left out here: their singular partitive has
    // this ending too ("vieras", "vierasta").
    if (WHEN(!ends_with(E.Headword, "s") && E.Pending_Word.empty() && after && stage::tail_is(E, "03") && E.Word_Class < 3 &&
             E.Plural_Flag > 0 && GF == 0 && ends_in_list(word, 2, " ta t\xE4 "))) {
        Finish_Word_Case(E);
        DO(E.slot(O) = "the " + slot_at(O));
        return finish(E, "01");
    }
    // Rules 29 to 32.
    if (word == "kertovat" && E.Word_Class == 8) return finish(E, "03");
    // For the first word the code string is assigned whole, not appended to. A slot whose value is
    // 0 is not taken as a number here.
    if (O == 1 && WHEN(Val(slot_at(O)) > 0)) {
        E.Class_Codes = "05";
        return Flow::Finished;
    }
    if (O == 1 && WHEN(begins_with(slot_at(O), "to be ") && ends_with(word, "n"))) {
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), "to be ", ""));
        E.Word_Class = 5;
        // GF keeps its old value in this method, but the next method reads the flag anew and sees
        // this 1.
        DO(E.flag(O) = 1);
    }
    if (O == 1 && E.Word_Class < 3 && WHEN(flag_at(O) > 0)) {
        Finish_Word_Case(E);
        // The mark lets the rules for the second word recognise an owner in slot 1.
        DO(E.set_mark_at(O, "g1"));
        E.Class_Codes = "01";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rules 33 to 45.
Flow Stage_1::Phrases_Perfects_Still() {
    const long GF = flag_or(E, O);

    // Rules 33 to 36.
    if (!stage::tail_is(E, "01") && E.Word_Class < 3 && GF > 0 && WHEN(token_at(S + 2) == "p\xE4\xE4ll\xE4")) {
        Finish_Word_Case(E);
        // "table" followed by "päällä" becomes "on the table"; the step of 2 below then passes
        // over the postposition.
        DO(E.slot(O) = "on the " + slot_at(O));
        append(E, "88");
        S += 2;
        return Flow::Finished;
    }
    // The object stands two tokens on and "kimppuun" four. The English verb already says what
    // "kimppuun" adds, so the token is emptied but stays in place, and source positions do not
    // shift.
    if (WHEN(slot_at(O) == "attack" && E.Word_Class == 3 && token_at(S + 4) == "kimppuun")) DO(E.token(S + 4).clear());
    if (WHEN(slot_at(O) == "from attacking" && token_at(S + 4) == "kimppuun")) DO(E.token(S + 4).clear());
    if (WHEN(begins_with(slot_at(O), "in order to "))) return finish(E, "88");
    // Rule 37: "could not have". The auxiliary is the one rule 4 found, even
    // where rule 4 or a rule since has rewritten its code.
    if (O > 2 && E.Word_Class == 3 && WHEN(Lower_Case_Is(token_at(S), E.Headword) && prev_at() == "could not")) {
        DO(prev() = "could not have");
        // The form code must be set before Make_English_Verb_Form is called: "see" after "could
        // not" ends as "could not have" and "seen".
        E.Verb_Form_Code = 2;
        if (Auxiliary_Slot > 0) {
            DO(E.set_code_at(Auxiliary_Slot, "88"));
            // The slot is emptied, not removed, because later slots and their codes are found by
            // position.
            DO(E.slot(Auxiliary_Slot).clear());
        }
        Make_English_Verb_Form(E);
        return finish(E, "03");
    }
    // Rule 38: "could have".
    if (O > 2 && E.Word_Class == 3 && WHEN(find_code(E.Class_Codes, "78") == 0 && Lower_Case_Is(token_at(S), E.Headword) &&
             in_words(token_at(S - 2), " voinut voineet "))) {
        // Whatever English stood for "voinut" or "voineet" is overwritten. Negated clauses, which
        // hold a code 78, are kept out by the test.
        DO(prev() = "could have");
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return finish(E, "03");
    }
    // Rules 39 to 41.
    if (E.Word_Class == 5 && WHEN(stage::number_word(E, slot_at(O)) && token_at(S + 2) == "Ranskan"))
        DO(E.token(S + 2) = "ranskalainen");
    if (O > 2 && E.Word_Class < 3 && GF == 0 && WHEN(prev_at() == "is returning")) {
        DO(prev() = "is burning");
        // The slot is coded as a verb again whatever code it had, so the noun now follows a 03.
        DO(E.set_code_at(O - 2, "03"));
    }
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class == 8 && WHEN(ends_with(slot_at(O), " by"))) {
        // The 03 given to a phrase ending in " by" is what rule 42 looks for: it is the last code
        // of "030103" when the agent noun arrives.
        append(E, "03");
        DO(E.set_mark_at(O, "pp"));
        return Flow::Finished;
    }
    // Rule 42. The flag is cleared first: a 1 left earlier in this word would
    // end it without its code.
    if (O > 6 && stage::tail_is(E, "030103") && E.Word_Class < 3 && GF > 0 && WHEN(ends_with(prev_at(), " by"))) {
        E.Rule_Fired_Flag = 0;
        Restructure_Clause(E, E.Rule_Fired_Flag);
        // If the flag is still 0 the clause was not rebuilt, and the word goes on to the rules
        // below.
        if (E.Rule_Fired_Flag > 0) return Flow::Finished;
    }
    // Rule 43: "still".
    if (E.Word_Class == 3 && E.Plural_Flag > 0 && E.Pending_Word.empty() && WHEN(token_at(S + 1) == " " &&
             in_words(token_at(S + 2), " viel\xE4 edelleen yh\xE4 "))) {
        Make_English_Plural(E);
        DO(E.slot(O) = "still " + slot_at(O));
        // The adverb is already in the verb's slot, so its token is passed over.
        S += 2;
        return finish(E, "03");
    }
    // Rule 44. A pending word ("would" of a conditional "tulisivat") is not
    // yet in the slot: such a verb goes on to the rules that place it.
    if (E.Held_Verb.empty() && E.Word_Class == 3 && E.Pending_Word.empty() &&
        ends_in_list(E.Source_Word_At_Entry, 3, " vat v\xE4t ") && find_code(E.Class_Codes, "78") == 0)
        return finish(E, "03");
    // Rule 45.
    if (slot_may_open("sy") && (O > 2 && WHEN(in_words(slot_at(O), " still yet ")))) {
        // "is sleeping" followed by "still" or "yet" becomes "is still sleeping". The adverb gives
        // up its own slot as O steps back, and no code is added for it.
        if (WHEN(begins_with(prev_at(), "is ") && ends_with(prev_at(), "ing"))) {
            DO(prev() = stage::replace_whole_words(prev_at(), "is ", "is still "));
            O -= 2;
            return Flow::Finished;
        }
        if (WHEN(begins_with(prev_at(), "are ") && ends_with(prev_at(), "ing"))) {
            DO(prev() = stage::replace_whole_words(prev_at(), "are ", "are still "));
            O -= 2;
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

// Runs the three groups on one word in rule order and stops at the first that finishes it. The
// order matters: later rules count on earlier ones having returned, and rule 37 needs the slot
// that rule 4 stored. Go_On does not mean that nothing changed, since many rules alter the slot,
// class or codes and let the word continue.
Flow Stage_1::Rules_1_Genitive_Merges_Dates_Perfects() {
    if (Genitive_Modifiers() == Flow::Finished) return Flow::Finished;
    if (Numerals_Dates_Objects() == Flow::Finished) return Flow::Finished;
    return Phrases_Perfects_Still();
}

}  // namespace kv
