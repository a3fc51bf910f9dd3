// Verb form: "be" in its past or participle, the perfect made of the
// auxiliaries before a Finnish past or passive participle, "don't" in the
// past, and the last fixed past forms.
#include <iterator>

#include "english_forms/english_forms.h"

namespace kv {

namespace {

// The be-forms before a Finnish past participle and their perfects, pair by
// pair; a slot matches a row only when it equals the be-form whole.
struct Be_Perfect {
    const char* be;
    const char* perfect;
};
const Be_Perfect Be_Perfects[] = {
    {"am", "have"},
    {"are", "have"},
    {"is", "has"},
    {"I am", "I have"},
    {"you are", "you have"},
    {"we are", "we have"},
    {"they are", "they have"},
    {"he is", "he has"},
    {"she is", "she has"},
    {"it is", "it has"},
    {"I am not", "I have not"},
    {"you are not", "you have not"},
    {"we are not", "we have not"},
    {"they are not", "they have not"},
    {"he is not", "he has not"},
    {"she is not", "she has not"},
    {"it is not", "it has not"},
    {"I'm not", "I haven't"},
    {"you're not", "you haven't"},
    {"we're not", "we haven't"},
    {"they're not", "they haven't"},
    {"he's not", "he hasn't"},
    {"she's not", "she hasn't"},
    {"it's not", "it hasn't"},
};

// "don't" in an earlier slot becomes "didn't"; Finished when it did. The walk
// stops at a word coded "03".
Flow Negated_Past(Engine& E) {
    // Words stand in every second slot, with the separators between them, so the walk goes back in
    // twos and ends at slot 1.
    for (long p = E.Output_Index - 2; p >= 1; p -= 2) {
        if (WHEN(E.code_at(p) == "03")) return Flow::Go_On;
        if (WHEN(ends_with(E.slot(p), " don't"))) {
            // Cutting 5 of the 6 characters of " don't" keeps the blank: "they don't" becomes
            // "they " + "didn't". A slot holding only "don't" has no leading blank and does not
            // match here; rule 74 tests for that one.
            DO(E.slot(p) = Left(E.slot(p), Len(E.slot(p)) - 5) + "didn't");
            // "didn't" now carries the past, so the form code is cleared and the main verb keeps
            // its base form.
            E.Verb_Form_Code = 0;
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

// The be-form coded "95" in one of the two slots before the verb becomes its
// perfect, unless punctuation stands between.
void Perfect_From_Be_Form(Engine& E) {
    // The nearer slot is tried first, and only one slot is changed. The caller has checked that
    // Output_Index is above 4, so both indexes are at least 1.
    for (long p : {E.Output_Index - 2, E.Output_Index - 4}) {
        if (WHEN(!Trim(E.slot(p + 1)).empty())) return;
        for (const auto& r : Be_Perfects) {
            if (WHEN(all(E.slot(p) == r.be, E.code_at(p) == "95"))) {
                DO(E.slot(p) = r.perfect);
                return;
            }
        }
    }
}

}  // namespace

// Works on the slot at Output_Index by an ordered list of rules in which an earlier rule takes a
// slot away from the later ones. Verb_Form_Code 1 asks for the past, 2 and 3 for the participle.
// Finished means that the slot needs no further form; Go_On leaves the verb itself still to be
// formed, though slots before it may already have changed.
Flow Verb_Form_Be_Have_Perfects(Engine& E) {
    // Rule 64.
    if (WHEN(begins_with(E.slot(E.Output_Index), "be "))) {
        // This stands before the word class test of rule 65, so a phrase such as "be able" is
        // formed whatever its class. Mid from 3 keeps the blank: "been" + " able".
        if (E.Verb_Form_Code != 1) {
            DO(E.slot(E.Output_Index) = "been" + Mid(E.slot(E.Output_Index), 3));
        } else {
            // The " and " test is made here as well because rule 77, which raises the plural
            // subject flag for it, has not run yet.
            bool were = E.Plural_Subject_Flag != 0;
            if (E.Output_Index > 2) {
                if (WHEN(any(LCase(E.slot(E.Output_Index - 2)) == "we", InStr(E.slot(E.Output_Index - 2), " and ") > 0)))
                    were = true;
            }
            DO(E.slot(E.Output_Index) = (were ? "were" : "was") + Mid(E.slot(E.Output_Index), 3));
        }
        return Flow::Finished;
    }
    // Rule 65.
    if (WHEN(E.Word_Class != 3)) return Flow::Finished;
    // Rule 66.
    if (WHEN(begins_with(E.slot(E.Output_Index), "after "))) return Flow::Finished;
    // Rule 67: a verb is not plural.
    if (WHEN(E.Plural_Flag > 0)) E.Plural_Flag = 0;
    // Rule 68.
    if (WHEN(begins_with(E.slot(E.Output_Index), "been "))) return Flow::Finished;
    // Rule 69.
    if (WHEN(in_list(E.slot(E.Output_Index), " been gone "))) return Flow::Finished;
    // Rule 70.
    if (WHEN(E.slot(E.Output_Index) == "able")) return Flow::Finished;
    // Rule 71: before a Finnish past passive participle.
    if (E.Output_Index > 2) {
        // Only the auxiliary before the verb changes here. There is no return, so the verb goes on
        // through the rules below.
        if (WHEN(all(E.Verb_Form_Code == 3, ends_in_list(E.token(E.Source_Index), 2, " tu ty ")))) {
            const long p = E.Output_Index - 2;
            // "get" already carries the passive, so "is" becomes a plain "has"; with another verb
            // "been" must be added, as in "has been".
            if (WHEN(begins_with(E.slot(E.Output_Index), "get "))) {
                if (WHEN(E.slot(p) == "is")) DO(E.slot(p) = "has");
                if (WHEN(E.slot(p) == "are")) DO(E.slot(p) = "have");
            } else {
                if (WHEN(E.slot(p) == "is")) DO(E.slot(p) = "has been");
                if (WHEN(E.slot(p) == "are")) DO(E.slot(p) = "have been");
            }
        }
    }
    // Rule 72.
    if (E.Output_Index > 4) {
        // The past perfect: "was" two words back becomes "had", and the "have " of the slot, 5
        // characters, is dropped, so "have seen" leaves "seen".
        if (WHEN(all(E.Verb_Form_Code > 1, begins_with(E.slot(E.Output_Index), "have "),
                     E.slot(E.Output_Index - 4) == "was"))) {
            DO(E.slot(E.Output_Index - 4) = "had");
            DO(E.slot(E.Output_Index) = Mid(E.slot(E.Output_Index), 6));
            return Flow::Finished;
        }
    }
    // Rule 73.
    if (E.Output_Index > 2) {
        // When no earlier slot ends in " don't", the walk gives Go_On and the rules below still
        // apply.
        if (WHEN(all(E.Verb_Form_Code == 2, ends_in_list(E.token(E.Source_Index), 3, " nut nyt eet ")))) {
            if (Negated_Past(E) == Flow::Finished) return Flow::Finished;
        }
    }
    // Rule 74.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.token(E.Source_Index - 2) == "eiv\xE4t", Right(E.token(E.Source_Index), 3) == "eet",
                     E.slot(E.Output_Index - 2) == "don't")))
            DO(E.slot(E.Output_Index - 2) = "haven't");
    }
    // Rule 75.
    if (E.Output_Index > 2) {
        // Unlike rule 76, this needs neither a form code nor the code "95" on the slot. Once "are"
        // is "have", it no longer matches a be-form there.
        if (WHEN(all(E.token(E.Source_Index - 2) == "ovat", Right(E.Current_Word, 3) == "eet",
                     E.slot(E.Output_Index - 2) == "are")))
            DO(E.slot(E.Output_Index - 2) = "have");
    }
    // Rule 76.
    if (E.Output_Index > 4) {
        if (WHEN(all(any(E.Verb_Form_Code == 2, E.Verb_Form_Code == 3),
                     ends_in_list(E.token(E.Source_Index), 3, " lut lyt eet sut syt nut nyt "), !E.code_tail("41"))))
            Perfect_From_Be_Form(E);
    }
    // Rule 77.
    if (E.Output_Index > 2) {
        // Rule 83 reads this flag to choose between "were" and "was". The flag is only raised
        // here, never lowered.
        if (WHEN(InStr(E.slot(E.Output_Index - 2), " and ") > 0)) E.Plural_Subject_Flag = 1;
    }
    // Rule 78.
    if (WHEN(any(begins_with(E.slot(E.Output_Index), "was "), begins_with(E.slot(E.Output_Index), "were "),
                 E.slot(E.Output_Index) == "was", E.slot(E.Output_Index) == "were")))
        return Flow::Finished;
    // Rule 79.
    if (WHEN(in_list(E.slot(E.Output_Index),
                     " can can't could couldn't would wouldn't should shouldn't will won't must ")))
        return Flow::Finished;
    // Rule 80.
    if (WHEN(all(InStr(E.slot(E.Output_Index), "'") > 0, InStr(E.slot(E.Output_Index), " ") == 0)))
        return Flow::Finished;
    // Rule 81.
    if (WHEN(all(E.Verb_Form_Code == 2, begins_with(E.slot(E.Output_Index), "is "),
                 Right(E.token(E.Source_Index), 4) != "tiin"))) {
        // After a negated auxiliary only "been" is missing. If rule 76 has made "he has not" of
        // "he is not", then "is tired" becomes "been tired".
        bool after_not = false;
        if (E.Output_Index > 2) after_not = WHEN(ends_with(E.slot(E.Output_Index - 2), " not"));
        if (after_not) {
            DO(E.slot(E.Output_Index) = "been " + Mid(E.slot(E.Output_Index), 4));
        } else {
            DO(E.slot(E.Output_Index) = "has been " + Mid(E.slot(E.Output_Index), 4));
            // The new form brings its own "has", so a lone auxiliary before it is emptied, or "has
            // has been" would result. The slot itself stays in place and Output_Index does not
            // move.
            if (E.Output_Index > 2) {
                if (WHEN(in_list(E.slot(E.Output_Index - 2), " am is are was were has have had ")))
                    DO(E.slot(E.Output_Index - 2).clear());
            }
        }
        return Flow::Finished;
    }
    // Rule 82.
    if (WHEN(all(E.Verb_Form_Code == 2, begins_with(E.slot(E.Output_Index), "are ")))) {
        DO(E.slot(E.Output_Index) = "have been " + Mid(E.slot(E.Output_Index), 4));
        return Flow::Finished;
    }
    // Rule 83.
    if (WHEN(E.slot(E.Output_Index) == "be")) {
        DO(E.slot(E.Output_Index) = E.Plural_Subject_Flag > 0 ? "were" : "was");
        return Flow::Finished;
    }
    // Rule 84.
    if (WHEN(begins_with(E.slot(E.Output_Index), "is "))) {
        // Code 2 comes here only for a Finnish word in "tiin", as rule 81 takes the others; that
        // ending thus gives the simple past, "is seen" to "was seen".
        bool coordinated = false;
        if (E.Output_Index > 2) coordinated = WHEN(InStr(E.slot(E.Output_Index - 2), " and ") > 0);
        if (coordinated)
            DO(E.slot(E.Output_Index) = "were" + Mid(E.slot(E.Output_Index), 3));
        else
            DO(E.slot(E.Output_Index) = "was " + Mid(E.slot(E.Output_Index), 4));
        return Flow::Finished;
    }
    // Rule 85.
    if (WHEN(begins_with(E.slot(E.Output_Index), "are "))) {
        DO(E.slot(E.Output_Index) = "were" + Mid(E.slot(E.Output_Index), 4));
        return Flow::Finished;
    }
    // Rule 86.
    if (WHEN(begins_with(E.slot(E.Output_Index), "has "))) {
        // Overwrites the third character in place: "has eaten" becomes "had eaten".
        DO(Mid_Set(E.slot(E.Output_Index), 3, 1, "d"));
        return Flow::Finished;
    }
    // Rule 87.
    if (WHEN(Left(E.slot(E.Output_Index), 1) == "\\")) return Flow::Finished;
    // Rule 88.
    if (WHEN(begins_with(E.slot(E.Output_Index), "to "))) return Flow::Finished;
    // Rule 89.
    if (WHEN(all(begins_with(E.slot(E.Output_Index), "will "), Len(E.slot(E.Output_Index)) >= 9,
                 !begins_with(E.slot(E.Output_Index), "will be "))))
        return Flow::Finished;
    // Rule 90.
    if (WHEN(begins_with(E.slot(E.Output_Index), "go "))) {
        DO(E.slot(E.Output_Index) = (E.Verb_Form_Code == 1 ? "went " : "gone ") + Mid(E.slot(E.Output_Index), 4));
        return Flow::Finished;
    }
    // Rules 91 to 95.
    struct Fixed {
        const char* slot;
        const char* form;  // null: the slot stays
    };
    static const Fixed fixed[] = {
        {"visit", "visited"}, {"forecast", "forecasted"}, {"equip", "equipped"}, {"has to", "had to"}, {"born", nullptr},
    };
    // The whole slot must match, and the form code is not looked at. A null form, as for "born",
    // still ends the procedure and so keeps regular endings off the word.
    for (const auto& f : fixed) {
        if (WHEN(E.slot(E.Output_Index) == f.slot)) {
            if (f.form) DO(E.slot(E.Output_Index) = f.form);
            return Flow::Finished;
        }
    }
    // Rule 96: the Finnish verb for sawing.
    if (WHEN(all(E.slot(E.Output_Index) == "saw", Left(E.token(E.Source_Index), 3) == "sah"))) {
        DO(E.slot(E.Output_Index) = "sawn");
        return Flow::Finished;
    }
    // Rule 97.
    if (E.Source_Index > 2 && E.Output_Index > 2) {
        // The auxiliary gains "be", and the verb after it is left for the steps that follow Go_On.
        if (WHEN(E.slot(E.Output_Index - 2) == "will")) DO(E.slot(E.Output_Index - 2) = "will be");
    }
    return Flow::Go_On;
}

}  // namespace kv
