// The third rule group of the sense choice (rules 88 to 152). The verb is the
// default here: Want_Verb_Sense is 1 when the group starts, and a rule that
// only ends the choice keeps it. Most rules that choose the nominal sense set
// the noun wish. The previous slot holds the Finnish output of the previous
// word. The choice ends after the group.
#include "lexicon/sense_rules.h"

namespace kv {

using namespace sense_terms;

namespace {

// Tries rules 88 to 123 in order, and the first one that matches ends the choice. A rule that
// returns Finished without setting anything leaves the verb in place. The order is part of the
// logic, since a later rule sees only the words that the earlier ones let through.
Flow Rules_Before_The_Pause(Engine& E) {
    const Text& w = E.Current_Word;
    // Rule 88. "set to be" is the past participle.
    if (WHEN(all(w == "set", next_word(E) == "to", word_after_next(E) == "be"))) {
        E.Verb_Form_Code = 3;
        return Flow::Finished;
    }
    // Rule 89.
    if (WHEN(w == "lasts")) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 90.
    if (WHEN(all(in_list(w, " long "), E.Source_Index == 1))) {
        noun_wish(E);
        return Flow::Finished;
    }
    // Rule 91.
    if (WHEN(E.Output_Index > 1)) {
        // The index test stands in an outer WHEN so that the previous word is read only when there
        // is one. As the note at rule 139 says, a test whose previous word cannot be read holds,
        // so without the outer test a first word could match by accident.
        if (WHEN(all(previous_mark(E) == "Nu", E.Plural_Flag > 0))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 92.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(all(last_codes(E, "01"), previous_mark(E) == "22", E.Plural_Flag > 0))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 93.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(in_list(LCase(previous_word(E)), E.English_Quantifiers))) {
            noun_wish(E);
            return Flow::Finished;
        }
    }
    // Rule 94.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(in_list(LCase(previous_word(E)), " who "))) return Flow::Finished;
    }
    // Rule 95.
    if (WHEN(E.Output_Index > 1)) {
        // "more" is also among the English quantifiers, so with that list loaded and Source_Index
        // above 2, rule 93 has already chosen the noun.
        if (WHEN(all(previous_word(E) == "more", E.Plural_Flag == 0))) return Flow::Finished;
    }
    // Rule 96.
    if (WHEN(E.Output_Index > 1)) {
        // "on pakko" is Finnish for "must", and a verb follows it.
        if (WHEN(previous_slot(E) == "on pakko")) return Flow::Finished;
    }
    // Rule 97.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(previous_genitive_flag(E) > 0)) {
            // The one rule of this group that sets both the noun wish and the noun request.
            noun_wish(E);
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 98.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(in_list(previous_word(E), " i you we they he she it "))) return Flow::Finished;
    }
    // Rule 99.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(in_list(previous_word(E), " where when how before after "))) {
            // Here and in rule 131 the verb default is cleared directly, besides the noun wish.
            E.Want_Verb_Sense = 0;
            noun_wish(E);
            return Flow::Finished;
        }
    }
    // Rule 100.
    if (WHEN(all(last_codes(E, "01"), E.Source_Index > 4, E.Plural_Flag > 0))) {
        // An article two words back leaves room for a noun between it and this word, as in "the
        // dog barks", so the form in -s stays a verb. Source_Index must be above 4 before the word
        // two back is read, as in rules 109 and 144.
        if (WHEN(in_list(LCase(word_two_back(E)), " a an the no any "))) return Flow::Finished;
    }
    // Rule 101. "paikallinen henkilö" before a noun is only its modifier.
    if (WHEN(last_codes(E, "01"))) {
        if (WHEN(Lower_Case_Is(previous_slot(E), "paikallinen henkil\xF6"))) {
            // This changes the output of the word before, not of the current one. Text and code
            // are changed together, so that whatever reads the slot or its code later finds the
            // modifier and not a person.
            DO(previous_slot(E) = "paikallinen");
            DO(recode_previous_word(E, "05"));
            noun_wish(E);
            return Flow::Finished;
        }
    }
    // Rule 102.
    if (WHEN(last_codes(E, "01"))) {
        if (WHEN(w == "starts")) return Flow::Finished;
    }
    // Rule 103.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(Lower_Case_Is(previous_slot(E), "kanssa"))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 104.
    if (WHEN(all(last_codes(E, "01"), w == "leave"))) return Flow::Finished;
    // Rule 105.
    if (WHEN(all(w == "need", next_word(E) == "to"))) return Flow::Finished;
    // Rule 106.
    if (WHEN(all(w == "needs", E.Output_Index > 1))) {
        if (WHEN(Lower_Case_Is(previous_slot(E), "jokainen"))) return Flow::Finished;
    }
    // Rule 107.
    if (WHEN(all(w == "make", E.Output_Index > 1))) {
        // The slot can still hold an English word such as "to", which is why several rules compare
        // it with English text.
        if (WHEN(previous_slot(E) == "to")) return Flow::Finished;
    }
    // Rule 108.
    if (WHEN(all(contains(E.Found_Sense_List, ":2"), next_word(E) == "as", E.Output_Index == 0))) {
        noun_wish(E);
        return Flow::Finished;
    }
    // Rule 109.
    if (WHEN(E.Source_Index > 4)) {
        if (WHEN(all(previous_word(E) == "not", in_list(word_two_back(E), " do does did ")))) return Flow::Finished;
    }
    // Rule 110.
    if (WHEN(E.Output_Index > 3)) {
        // "täytyy" is Finnish for "must". With an English "to" still in the slot after it, this is
        // the pattern of "has to go", and the verb stays.
        if (WHEN(all(slot_two_back(E) == "t\xE4ytyy", previous_slot(E) == "to"))) return Flow::Finished;
    }
    // Rule 111.
    if (WHEN(all(last_codes(E, "01"), E.Plural_Flag > 0))) {
        if (WHEN(next_word(E) == "its")) return Flow::Finished;
    }
    // Rule 112.
    if (WHEN(all(E.Plural_Flag > 0, E.Previous_Word_Class == 3))) {
        noun_wish(E);
        return Flow::Finished;
    }
    // Rule 113.
    if (WHEN(E.Output_Index > 1)) {
        // The blank before "pitäisi" is part of the test: "minun pitäisi" matches, a slot holding
        // "pitäisi" alone does not.
        if (WHEN(ends_with(previous_slot(E), " pit\xE4isi"))) return Flow::Finished;
    }
    // Rule 114.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(all(in_list(previous_word(E), " someone no-one nobody "), E.Plural_Flag > 0))) return Flow::Finished;
    }
    // Rule 115.
    if (WHEN(last_codes(E, "09"))) {
        // The last five characters are compared, so "tekemässä" gives "mässä" and matches. The
        // text has one byte for each character, so the count of 5 also holds with "ä".
        if (WHEN(in_list(Right(previous_slot(E), 5), " massa m\xE4ss\xE4 "))) {
            noun_wish(E);
            return Flow::Finished;
        }
    }
    // Rule 116.
    if (WHEN(current_token(E) == E.Headword + "s")) {
        // This compares spelling and needs no plural flag, while rule 117 needs the flag and no
        // spelling. With the headword "try", "tries" is not "trys", so only rule 117 can take it.
        if (WHEN(all(last_codes(E, "01"), next_word(E) == "is"))) return Flow::Finished;
    }
    // Rule 117.
    if (WHEN(all(last_codes(E, "01"), next_word(E) == "is", E.Plural_Flag > 0))) return Flow::Finished;
    // Rule 118.
    if (WHEN(last_codes(E, "9805"))) {
        noun_wish(E);
        return Flow::Finished;
    }
    // Rule 119.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(previous_word(E) == "one")) {
            noun_wish(E);
            return Flow::Finished;
        }
    }
    // Rule 120.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(all(previous_word(E) == "to", w == "rest"))) return Flow::Finished;
    }
    // Rule 121.
    if (WHEN(E.Output_Index > 1)) {
        // Rule 98 reads the source word; this one reads the output slot, and so catches a pronoun
        // that still stands there in English.
        if (WHEN(in_list(LCase(previous_slot(E)), " i you we they "))) return Flow::Finished;
    }
    // Rule 122.
    if (WHEN(E.Previous_Word_Class == 16)) return Flow::Finished;
    // Rule 123.
    if (WHEN(last_codes(E, "16"))) return Flow::Finished;
    // No rule up to 123 matched, so the caller goes on to the second half.
    return Flow::Go_On;
}

// Tries rules 124 to 152 in the same first-match order. The caller does not use the result, so
// Go_On and Finished have the same effect here, and only what a rule sets in E counts.
Flow Rules_After_The_Pause(Engine& E) {
    const Text& w = E.Current_Word;
    // Rule 124.
    if (WHEN(all(E.Source_Index > 1, E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0))) {
        // A plural word directly before, with only a blank between, is taken as the subject, as in
        // "dogs bark". A comma or other mark between them makes this test fail and leaves the word
        // to the rules below.
        if (WHEN(is_blank(separator_before(E)))) return Flow::Finished;
    }
    // Rule 125. "has recently ..." asks for the perfect.
    if (WHEN(last_codes(E, "9505"))) {
        // Only the last four letters are tested, so "currently" and "frequently" ask for the
        // perfect just as "recently" does.
        if (WHEN(ends_with(previous_word(E), "ntly"))) {
            E.Verb_Form_Code = 2;
            return Flow::Finished;
        }
    }
    // Rule 126.
    if (WHEN(last_codes(E, "0309"))) {
        if (WHEN(all(previous_word(E) == "that", E.Plural_Flag > 0))) {
            noun_wish(E);
            return Flow::Finished;
        }
    }
    // Rule 127.
    if (WHEN(all(w == "level", in_list(next_word(E), E.Number_Words)))) {
        // This must stay above rule 133, which keeps the verb before a number word. "level two"
        // would otherwise end there as a verb.
        noun_wish(E);
        return Flow::Finished;
    }
    // Rule 128.
    if (WHEN(all(w == "level", Val(next_word(E)) != 0))) {
        // Val gives 4 for "level 4", which matches. "level 0" gives 0, the same as a word without
        // a number, and goes on to the later rules.
        noun_wish(E);
        return Flow::Finished;
    }
    // Rule 129. A plural form of an entry without a noun or a name.
    if (WHEN(E.Plural_Flag > 0)) {
        if (WHEN(all(!contains(E.Found_Sense_List, ":1"), !contains(E.Found_Sense_List, ":2")))) {
            return Flow::Finished;
        }
    }
    // Rule 130.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(Lower_Case_Is(previous_word(E), "who"))) {
            // When Output_Index is above 1, rule 94 has already ended the choice after "who", so
            // this serves the start of the output.
            if (WHEN(in_list(next_word(E), " a an the "))) return Flow::Finished;
        }
    }
    // Rule 131.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(in_list(LCase(previous_slot(E)), " a an the some any much "))) {
            noun_wish(E);
            E.Want_Verb_Sense = 0;
            return Flow::Finished;
        }
    }
    // Rule 132.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(in_list(LCase(previous_word(E)), " den det en et "))) {
            noun_wish(E);
            return Flow::Finished;
        }
    }
    // Rule 133.
    if (WHEN(in_list(next_word(E), E.Number_Words))) return Flow::Finished;
    // Rule 134.
    if (WHEN(last_codes(E, "0173"))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 135.
    if (WHEN(all(w == "offer", E.Source_Index > 2))) {
        if (WHEN(previous_word(E) == "to")) return Flow::Finished;
    }
    // Rule 136.
    if (WHEN(in_list(next_word(E), E.Auxiliary_Verbs))) {
        // A word directly before an auxiliary verb is read as its subject, hence the noun.
        noun_wish(E);
        return Flow::Finished;
    }
    // Rule 137.
    if (WHEN(all(E.Plural_Flag > 0, E.Output_Index > 1))) {
        if (WHEN(in_list(LCase(previous_word(E)), " this that one "))) return Flow::Finished;
    }
    // Rule 138.
    if (WHEN(all(E.Source_Index > 2, E.Plural_Flag > 0))) {
        if (WHEN(in_list(previous_word(E), " have has had "))) {
            noun_wish(E);
            return Flow::Finished;
        }
    }
    // Rule 139. (For "set" as the first word of a sentence the previous word
    // cannot be read, the test holds, and "set" keeps the verb.)
    if (WHEN(any(all(w == "cut", E.Output_Index > 1), w == "set"))) {
        if (WHEN(in_list(previous_word(E), " have has had "))) return Flow::Finished;
    }
    // Rule 140.
    if (WHEN(all(E.Plural_Flag > 0, E.Previous_Plural_Flag > 0, E.Previous_Word_Class < 3))) {
        // When Source_Index is above 1, rule 124 has already taken the pairs with only a blank
        // between them. What arrives here is a list such as "cats, dogs", where the second word is
        // a noun too.
        noun_wish(E);
        return Flow::Finished;
    }
    // Rule 141.
    if (WHEN(all(last_codes(E, "01"), next_word(E) == "to", E.Plural_Flag > 0))) {
        // A genitive before the word speaks for a noun, as in "the man's plans to leave", so the
        // verb is requested only without one, as in "the man wants to leave".
        if (WHEN(previous_genitive_flag(E) == 0)) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 142.
    if (WHEN(all(last_codes(E, "95"), next_word(E) == "to"))) {
        if (WHEN(all(previous_word(E) == "are", E.Plural_Flag == 0))) return Flow::Finished;
    }
    // Rule 143.
    if (WHEN(E.Output_Index > 1)) {
        if (WHEN(previous_slot(E) == "tulee olemaan")) return Flow::Finished;
    }
    // Rule 144.
    if (WHEN(E.Source_Index > 4)) {
        if (WHEN(all(word_two_back(E) == "will", previous_word(E) == "not"))) return Flow::Finished;
    }
    // Rule 145.
    if (WHEN(last_codes(E, "9999"))) {
        if (WHEN(word_two_back(E) == "would")) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 146.
    if (WHEN(E.Headword == "run")) {
        // The headword is compared, not the word as it stands, so other forms of the entry, such
        // as "runs the shop", are covered as well.
        if (WHEN(in_list(next_word(E), " a an the my your our their his her its "))) return Flow::Finished;
    }
    // Rule 147.
    if (WHEN(last_codes(E, "0174"))) return Flow::Finished;
    // Rule 148. The rules below read the word before.
    if (WHEN(!all(E.Output_Index > 1, E.Source_Index > 2))) return Flow::Finished;
    // Rule 149.
    if (WHEN(last_codes(E, "2905"))) return Flow::Finished;
    // Rule 150.
    if (WHEN(in_list(previous_word(E), " my your our their his her its "))) {
        // Rule 148 has let through only words with Output_Index above 1 and Source_Index above 2,
        // so from here on the previous word and slot are read without a guard. A rule moved above
        // it needs its own.
        noun_wish(E);
        return Flow::Finished;
    }
    // Rule 151. "let's": a previous "sallia" becomes "is".
    if (WHEN(Lower_Case_Is(previous_word(E), "let's"))) {
        if (WHEN(previous_slot(E) == "sallia")) {
            DO(previous_slot(E) = "is");
            DO(recode_previous_word(E, "95"));
        }
        // The choice ends after "let's" whether or not the slot was rewritten, and the verb stays.
        return Flow::Finished;
    }
    // Rule 152.
    if (WHEN(previous_slot(E) == "as")) {
        noun_request(E);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

Flow Sense_Rules_Group_3(Engine& E) {
    if (Rules_Before_The_Pause(E) == Flow::Finished) return Flow::Finished;  // rules 88 to 123
    // Reached only when the first half decided nothing. The second half takes its own reference to
    // the current word after the pause.
    E.Yield();
    Rules_After_The_Pause(E);  // rules 124 to 152
    return Flow::Finished;
}

}  // namespace kv
