// The second rule group of the sense choice (rules 29 to 87). Both requests
// are 0 when it starts. Every rule that fires ends the choice, except rule 69.
#include "lexicon/sense_rules.h"

namespace kv {

using namespace sense_terms;

namespace {

const char* const Modal_Verbs = " could would should will must ";

Flow Requests_From_Neighbours(Engine& E) {
    const Text& w = E.Current_Word;
    // Rule 29.
    if (WHEN(all(in_list(next_word(E), E.Preposition_Columns), E.Source_Index > 2))) {
        if (WHEN(previous_word(E) == "to")) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 30.
    if (WHEN(last_codes(E, "01"))) {
        if (WHEN(previous_genitive_flag(E) > 0)) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 31.
    if (WHEN(all(last_codes(E, "01"), E.Previous_Plural_Flag > 0, E.Plural_Flag == 0))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 32.
    if (WHEN(in_list(w, " and that but or still am have has had "))) return Flow::Finished;
    // Rule 33.
    if (WHEN(in_list(w, E.Auxiliary_Verbs))) return Flow::Finished;
    // Rule 34. (An empty next word matches too.)
    if (WHEN(in_list(next_word(E), " by  "))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 35. (An empty previous word matches too.)
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(in_list(previous_word(E), " do does  "))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 36.
    if (WHEN(last_codes(E, "91"))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 37.
    if (WHEN(all(last_codes(E, "01"), in_list(next_word(E), E.Preposition_Columns)))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 38.
    if (WHEN(all(last_codes(E, "55"), in_list(next_word(E), E.Preposition_Columns)))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 39.
    if (WHEN(E.Verb_Form_Code > 0)) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 40. A short question with "do" or "does".
    if (WHEN(all(E.token(E.Source_Count) == "?", E.Output_Index == 4))) {
        if (WHEN(in_list(LCase(E.slot(1)), " do does "))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 41.
    if (WHEN(all(current_token(E) == "to", next_word(E) == "be", ends_with(word_after_next(E), "ing")))) {
        return Flow::Finished;
    }
    // Rule 42.
    if (WHEN(E.Output_Index > 2)) {
        if (WHEN(previous_slot(E) == "jotta pystyy")) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 43.
    if (WHEN(all(E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0, E.Plural_Flag == 0))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 44.
    if (WHEN(all(E.Previous_Word_Class < 3, E.Previous_Plural_Flag == 0, E.Plural_Flag == 0))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 45.
    if (WHEN(in_list(next_word(E), " me you us them him her it "))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 46.
    if (WHEN(all(last_codes(E, "01"), next_word(E) == "as", word_after_next(E) == "the"))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 47. After an article or a preposition, an entry with an adjective
    // but no noun sense takes the adjective.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(in_list(previous_word(E), " a an the of in at from for on with "))) {
            if (WHEN(all(contains(E.Found_Sense_List, ":5"), !contains(E.Found_Sense_List, ":1")))) {
                E.Adjective_Sense_Fetch = 1;
                return Flow::Finished;
            }
        }
    }
    // Rule 48.
    if (WHEN(in_list(next_word(E), " do does is are was were had have has be been could should would can will "))) {
        noun_request(E);
        E.Want_Noun_Sense = 1;
        return Flow::Finished;
    }
    // Rule 49.
    if (WHEN(all(last_codes(E, "01"), E.Previous_Pending_Word.empty(), find_code(E.Class_Codes, "03") == 0,
                 E.Previous_Plural_Flag == 0, E.Plural_Flag > 0, E.Source_Index > 8))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 50.
    if (WHEN(E.Source_Index > 4)) {
        if (WHEN(in_list(word_two_back(E), Modal_Verbs))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 51.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(in_list(previous_word(E), Modal_Verbs))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 52.
    if (WHEN(all(E.Source_Index > 2, E.Previous_Plural_Flag == 0, E.Plural_Flag == 0))) {
        noun_request(E);
        E.Want_Noun_Sense = 1;
        E.Want_Verb_Sense = 0;
        return Flow::Finished;
    }
    // Rule 53.
    if (WHEN(all(E.Source_Index > 2, E.Output_Index > 2))) {
        if (WHEN(previous_genitive_flag(E) > 0)) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

Flow Requests_From_Forms(Engine& E) {
    const Text& w = E.Current_Word;
    // Rule 54.
    if (WHEN(current_token(E) == "Paste")) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 55. The past form of an irregular verb.
    if (WHEN(contains(E.Irregular_Verbs, "#" + w + ","))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 56. The past participle of an irregular verb.
    if (WHEN(contains(E.Irregular_Verbs, "," + w + "%"))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 57.
    if (WHEN(all(ends_with(w, "s"), E.Source_Index > 5))) {
        if (WHEN(all(word_two_back(E) == "by", ends_with(previous_word(E), "ing")))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 58. After a plural noun the word is its verb, for the whole token.
    if (WHEN(last_codes(E, "01"))) {
        if (WHEN(previous_word(E) == E.Previous_Headword + "s")) {
            verb_request(E);
            E.Want_Verb_Sense = 1;
            E.Verb_Sense_Forced = 1;
            return Flow::Finished;
        }
    }
    // Rule 59. A verb before its object; a first group that is no verb is
    // taken off the list fetched from.
    if (WHEN(last_codes(E, "01"))) {
        if (WHEN(all(in_list(next_word(E), " a an the much many more "), contains(E.Found_Sense_List, ":3")))) {
            DO({
                Text& list = E.Found_Sense_List;
                const long c = InStr(list, ":");
                if (Mid(list, c, 2) != ":3") list = Mid(list, c + 2);
            });
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 60.
    if (WHEN(last_codes(E, "01"))) {
        if (WHEN(all(is_blank(separator_after(E)), in_list(next_word(E), " a an the ")))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 61.
    if (WHEN(last_codes(E, "01"))) {
        if (WHEN(all(is_blank(separator_after(E)), in_list(next_word(E), " is are ")))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 62.
    if (WHEN(last_codes(E, "01"))) {
        if (WHEN(all(E.Plural_Flag > 0, E.Previous_Plural_Flag == 0))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 63.
    if (WHEN(all(last_codes(E, "9509"), E.Plural_Flag == 0))) {
        if (WHEN(in_list(previous_slot(E), E.Quantity_Adverbs))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 64.
    if (WHEN(last_codes(E, "9005"))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 65.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(in_list(previous_word(E), " something anything "))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 66.
    if (WHEN(in_list(next_word(E), " something anything "))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 67. A verb forced earlier in the same token.
    if (WHEN(E.Verb_Sense_Forced > 0)) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rule 68.
    if (WHEN(E.Source_Index > 4)) {
        if (WHEN(all(previous_word(E) == "to", word_two_back(E) == "want"))) return Flow::Finished;
    }
    // Rule 69. A plural noun pending makes the previous word plural (for the
    // rest of the word's processing); the list goes on.
    if (WHEN(E.Plural_Noun_Pending > 0)) E.Previous_Plural_Flag = 1;
    // Rule 70.
    if (WHEN(all(w == "man", E.Output_Index == 0))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 71.
    if (WHEN(E.Source_Index > 2)) {
        if (WHEN(previous_word(E) == "please")) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 72.
    if (WHEN(next_word(E) == "and")) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 73.
    if (WHEN(next_word(E) == "or")) {
        noun_request(E);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

Flow Requests_From_Output(Engine& E) {
    const Text& w = E.Current_Word;
    // Rule 74.
    if (WHEN(all(last_codes(E, "0109"), E.Plural_Flag > 0))) {
        if (WHEN(all(next_word(E) == "to", in_list(previous_word(E), " then ")))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    // Rule 75.
    if (WHEN(all(last_codes(E, "95"), in_list(next_word(E), " a an the ")))) {
        verb_request(E);
        return Flow::Finished;
    }
    // Rules 76 to 78. A Finnish "must" before the word.
    for (const char* must : {"t\xE4ytyy", "on pakko", "oli pakko"}) {
        if (WHEN(E.Output_Index > 1)) {
            if (WHEN(previous_slot(E) == must)) {
                verb_request(E);
                return Flow::Finished;
            }
        }
    }
    // Rule 79.
    if (WHEN(all(E.Output_Index > 1, E.Plural_Flag > 0))) {
        if (WHEN(in_list(E.Previous_Headword, E.Number_Words))) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 80.
    if (WHEN(all(E.Output_Index > 1, E.Plural_Flag > 0))) {
        if (WHEN(E.Previous_Word_Class == 3)) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 81.
    if (WHEN(all(w == "vow", next_word(E) == "to"))) return Flow::Finished;
    // Rule 82.
    if (WHEN(all(w == "cook", E.Source_Index > 2))) {
        if (WHEN(previous_word(E) == "to")) return Flow::Finished;
    }
    // Rule 83.
    if (WHEN(all(last_codes(E, "9901"), E.Plural_Flag > 0, E.Previous_Plural_Flag > 0))) {
        if (WHEN(previous_mark(E) == "22")) {
            noun_request(E);
            return Flow::Finished;
        }
    }
    // Rule 84. "virta" before a noun becomes the prefix "nyky".
    if (WHEN(last_codes(E, "01"))) {
        if (WHEN(previous_slot(E) == "virta")) {
            DO(recode_previous_word(E, "05"));
            DO(previous_slot(E) = "nyky");
            E.Want_Noun_Sense = 1;
            return Flow::Finished;
        }
    }
    // Rule 85.
    if (WHEN(all(last_codes(E, "05"), E.Plural_Flag > 0))) {
        noun_request(E);
        return Flow::Finished;
    }
    // Rule 86.
    if (WHEN(E.Source_Index > 4)) {
        if (WHEN(all(word_two_back(E) == "able", previous_word(E) == "to"))) return Flow::Finished;
    }
    // Rule 87.
    if (WHEN(all(E.Output_Index > 1, E.Previous_Word_Class < 3, E.Source_Index > 4, E.Plural_Flag > 0))) {
        if (WHEN(all(previous_genitive_flag(E) == 0, in_list(word_two_back(E), " a an ")))) {
            verb_request(E);
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

}  // namespace

Flow Sense_Rules_Group_2(Engine& E) {
    if (Requests_From_Neighbours(E) == Flow::Finished) return Flow::Finished;  // rules 29 to 53
    if (Requests_From_Forms(E) == Flow::Finished) return Flow::Finished;       // rules 54 to 73
    return Requests_From_Output(E);                                            // rules 74 to 87
}

}  // namespace kv
