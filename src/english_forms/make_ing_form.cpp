// The -ing form of the verb in the current output slot.
#include "english_forms/english_forms.h"

namespace kv {

using word_forms::Before_Vowel_Ending;
using word_forms::Keeps_E_Before_Ing;
using word_forms::one_of;
using word_forms::Replace_Words;

namespace {

const char* const Ing_Degree_Words = " extremely all almost over next already still also again after yet under above ";
const char* const Ing_Kept_Words =
    " have has had be was been is are am can can't could couldn't would wouldn't should shouldn't will won't must ";

struct Fixed_Ing {
    const char* verb;
    const char* form;
};
// Words that the general steps would spell wrongly or never reach.
const Fixed_Ing Fixed_Ing_Forms[] = {
    {"control", "controlling"}, {"forget", "forgetting"}, {"visit", "visiting"}, {"do", "doing"},
    {"go", "going"},            {"die", "dying"},         {"run", "running"},
};

}  // namespace

void Make_Ing_Form(Engine& E) {
    // Step 1.
    DO(E.slot(E.Output_Index) = LCase(E.slot(E.Output_Index)));
    // Step 2.
    if (WHEN(E.slot(E.Output_Index) == "focus")) {
        DO(E.slot(E.Output_Index) = "focusing");
        return;
    }
    // Step 3.
    if (WHEN(begins_with(E.slot(E.Output_Index), "have "))) {
        DO(E.slot(E.Output_Index) = Replace_Words(E.slot(E.Output_Index), "have ", "having "));
        return;
    }
    // Step 4: not a verb after all.
    if (WHEN(capitalised(E.slot(E.Output_Index)))) {
        E.Word_Class = 1;
        E.Ing_Form_Flag = 0;
        return;
    }
    // Step 5.
    if (E.Output_Index > 2) {
        if (WHEN(E.slot(E.Output_Index - 2) == "can")) {
            E.Word_Class = 8;
            return;
        }
    }
    // Step 6: hyphen join with a preceding degree word ("all-knowing").
    if (E.Output_Index > 2) {
        if (WHEN(all(ends_in_list(E.token(E.Source_Index), 2, " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 "),
                     in_list(LCase(E.slot(E.Output_Index - 2)), Ing_Degree_Words)))) {
            DO(E.slot(E.Output_Index - 2) = E.slot(E.Output_Index - 2) + "-" + E.slot(E.Output_Index));
            E.Output_Index -= 2;
            DO(E.Class_Codes = Left(E.Class_Codes, Len(E.Class_Codes) - 2));
        }
    }
    // Step 7: an auxiliary phrase ("will go").
    if (WHEN(InStr(E.slot(E.Output_Index), " ") > 0)) {
        if (WHEN(InStr(E.Auxiliary_Verbs, " " + Left(E.slot(E.Output_Index), InStr(E.slot(E.Output_Index), " "))) > 0))
            return;
    }
    // Step 8.
    if (WHEN(capitalised(E.slot(E.Output_Index)))) return;
    // Step 9: a plural subject after "and".
    if (WHEN(Right(E.Class_Codes, 4) == "8801")) {
        if (WHEN(E.slot(E.Output_Index - 4) == "and")) E.Previous_Plural_Flag = 1;
    }
    // Step 10.
    if (WHEN(E.slot(E.Output_Index) == "to be")) {
        DO(E.slot(E.Output_Index) = "being");
        return;
    }
    // Step 11.
    if (WHEN(E.token(E.Source_Index) == "tilata")) return;
    // Step 12.
    if (E.Output_Index > 2) {
        if (WHEN(all(E.Plural_Flag == 1, E.slot(E.Output_Index - 2) == "such")))
            DO(E.slot(E.Output_Index - 2) = "this is how");
    }
    // Step 13: the main rules run once per token.
    if (WHEN(E.Source_Index == E.Ing_Form_Token)) return;
    E.Ing_Form_Token = E.Source_Index;
    // Step 14: a verb with a tense or participle form keeps it.
    if (WHEN(E.Verb_Form_Code > 0)) return;
    // Step 15.
    if (WHEN(E.Word_Class != 3)) return;
    // Step 16.
    if (WHEN(any(begins_with(E.slot(E.Output_Index), "is "), begins_with(E.slot(E.Output_Index), "are "),
                 begins_with(E.slot(E.Output_Index), "was "), begins_with(E.slot(E.Output_Index), "were "))))
        return;
    // Step 17.
    if (WHEN(in_list(E.slot(E.Output_Index), Ing_Kept_Words))) return;
    // Step 18.
    if (WHEN(ends_with(E.slot(E.Output_Index), "ine"))) {
        DO(E.slot(E.Output_Index) = Left(E.slot(E.Output_Index), Len(E.slot(E.Output_Index)) - 1) + "ing");
        return;
    }
    // Step 19.
    if (WHEN(E.slot(E.Output_Index) == "open")) {
        DO(E.slot(E.Output_Index) = "opening");
        return;
    }
    // Step 20.
    if (WHEN(begins_with(E.slot(E.Output_Index), "open "))) {
        DO(E.slot(E.Output_Index) = Replace_Words(E.slot(E.Output_Index), "open ", "opening "));
        return;
    }
    // Step 21.
    if (WHEN(begins_with(E.slot(E.Output_Index), "be "))) {
        DO(E.slot(E.Output_Index) = "being " + Mid(E.slot(E.Output_Index), 4));
        return;
    }
    // Step 22.
    for (const auto& f : Fixed_Ing_Forms) {
        if (WHEN(E.slot(E.Output_Index) == f.verb)) {
            DO(E.slot(E.Output_Index) = f.form);
            return;
        }
    }
    // Step 23.
    if (WHEN(Len(E.slot(E.Output_Index)) < 3)) return;
    // Step 24: only the first word takes the ending; the tail keeps its blank.
    DO(E.slot(E.Output_Index) = Trim(E.slot(E.Output_Index)));
    Text word, tail;
    DO(word = E.slot(E.Output_Index));
    if (InStr(word, " ") > 0) {
        tail = Mid(word, InStr(word, " "));
        word = Left(word, InStr(word, " ") - 1);
    }
    // Step 25: the last consonant doubles as English spells it: after one
    // vowel in a word of one syllable (stop, get, plan, quit), in a listed
    // verb whose last syllable is stressed (begin, commit, prefer), and a
    // final "l" (travelling); an unstressed last syllable keeps one (limit,
    // edit, visit, offer). A final "c" after a vowel takes "k" (panicking).
    DO(word = Before_Vowel_Ending(E, word));
    // Step 26.
    E.Yield();
    // A final "ie" becomes "y" (lie, tie).
    if (WHEN(ends_with(word, "ie"))) {
        DO(E.slot(E.Output_Index) = Left(word, Len(word) - 2) + "ying" + tail);
        return;
    }
    // Step 27: e-dropping (make, give up). The letter before the "e" is read
    // only for a word that ends in one, so that a one-letter first word is
    // never dropped; a listed verb keeps its "e" (dyeing).
    if (WHEN(all(ends_with(word, "e"), !Keeps_E_Before_Ing(E, word)))) {
        if (WHEN(one_of(Mid(word, Len(word) - 1, 1), " bcdfghjklmnpqrstuvwxyz"))) {
            DO(E.slot(E.Output_Index) = Left(word, Len(word) - 1) + "ing" + tail);
            return;
        }
    }
    // Step 28: the doubling of step 25 covers the short words (plan) too.
    // Step 29.
    DO(E.slot(E.Output_Index) = word + "ing" + tail);
}

}  // namespace kv
