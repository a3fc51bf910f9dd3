// Rule stage 1, rules 43 to 85: "be" before a past participle turned into
// "have", a leading "not" split off, modifiers, possessives and numerals
// joined with their nouns, verbal nouns in -minen reordered round their
// genitive objects, and single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_01/stage_01.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_1;

namespace {

// The last n characters of x replaced by r (x unchanged when shorter).
void replace_last(Text& x, long n, std::string_view r) {
    if (Len(x) >= n) DO(x = Left(x, Len(x) - n) + Text(r));
}

// The English possessive that the subject gives a third-person possessive
// suffix: the nearest "h\xE4n" or "he" before the word in its clause, or a
// verb of the clause in the third person plural ("Lapset myiv\xE4t talonsa":
// "their house"); empty when no word of the clause tells the possessor.
Text Subject_Possessive(const Engine& E, long s) {
    long start = 1;
    for (long k = s - 1; k >= 1; --k) {
        const Text w = LCase(E.Source_Tokens.Get_Or(k, ""));
        if (InStr(w, ",") > 0 || InStr(w, ";") > 0 || InStr(w, ":") > 0 || in_words(w, " ett\xE4 kun koska jos mutta ")) {
            start = k + 1;
            break;
        }
    }
    for (long k = s - 2; k >= start; --k) {
        const Text w = LCase(E.Source_Tokens.Get_Or(k, ""));
        if (w == "h\xE4n") return "his";
        if (w == "he") return "their";
    }
    for (long k = s - 2; k >= start; --k)
        if (ends_in_list(LCase(E.Source_Tokens.Get_Or(k, "")), 3, " vat v\xE4t ")) return "their";
    return Text();
}

}  // namespace

void stage_1::Past_Be_As_Had(Text& q) {
    for (const char* be : {"was", "were"}) {
        const Text word(be);
        if (Lower_Case_Is(q, word)) q = "had";
        else if (ends_with(q, " " + word)) q = Left(q, Len(q) - Len(word)) + "had";
        else if (ends_with(q, " " + word + " not")) q = Left(q, Len(q) - Len(word) - 4) + "had not";
        else if (begins_with(q, word + " not")) q = "had" + Mid(q, Len(word) + 1);
    }
}

// Rules 43 to 65.
Flow Stage_1::Perfects_And_Merges() {
    // Rule 43.
    if (WHEN(slot_at(O) == "use" && E.Word_Class == 3 && token_at(S + 6) == "hyv\xE4kseen")) {
        DO(E.slot(O) = "take advantage of");
        DO(E.token(S + 6).clear());
    }
    // Rule 44: a leading "not" split off as "no".
    if (WHEN(begins_with(slot_at(O), "not "))) {
        DO(E.slot(O + 2) = stage::replace_whole_words(slot_at(O), "not ", ""));
        DO(E.slot(O + 1) = " ");
        O += 2;
        DO(E.slot(O - 2) = "no");
        append(E, "7888");
        return Flow::Finished;
    }
    // Rule 45.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 2 && ends_in_list(word, 3, " tta tt\xE4 ")) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rules 46 and 47 also make the past "was"/"were" before an active past
    // participle the pluperfect's "had" ("Olin sy\xF6nyt." I had eaten).
    const bool past_participle = E.Word_Class == 3 && E.Verb_Form_Code == 2 && ends_in_list(word, 2, " ut yt et ");
    // Rule 46: "be" in the previous slot before a past participle.
    if (O > 2 && E.Word_Class == 3 && E.Verb_Form_Code > 1) {
        Text& q = E.slot(O - 2);
        if (stage_1::in_words_lower(q, " am are be ")) q = "have";
        if (ends_with(q, " am") || ends_with(q, " be")) replace_last(q, 2, "have");
        if (ends_with(q, " are")) replace_last(q, 3, "have");
        if (Lower_Case_Is(q, "is")) q = "has";
        if (past_participle) Past_Be_As_Had(q);
    }
    // Rule 47: the same two words back. A lone "is" becomes "has": "have"
    // would not agree with its singular subject.
    if (O > 4 && E.Word_Class == 3 && E.Verb_Form_Code > 1) {
        Text& q = E.slot(O - 4);
        if (q == "is") q = "has";
        if (in_words(q, " am are be ")) q = "have";
        if (ends_with(q, " am")) q = stage::replace_whole_words(q, " am", " have");
        if (ends_with(q, " is")) q = stage::replace_whole_words(q, " is", " has");
        if (ends_with(q, " be")) q = stage::replace_whole_words(q, " be", " have");
        if (ends_with(q, " are")) q = stage::replace_whole_words(q, " are", " have");
        if (past_participle) Past_Be_As_Had(q);
    }
    // Rule 48.
    if (stage::tail_is(E, "05") && E.Word_Class == 3 && WHEN(slot_at(O) == "hamper")) {
        DO(E.slot(O) = "harm");
        E.Word_Class = 2;
    }
    // Rule 49.
    if (stage::tail_is(E, "05") && E.Word_Class < 3 && E.Pending_Word == "without") E.Pending_Word.clear();
    // Rule 50: a possessive modifier and its noun.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        in_words(E.Pending_Word, " his her its ")) {
        Finish_Word_Case(E);
        DO(E.slot(O - 2) = "the " + slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        DO(E.set_code_at(O, "01"));
        return Flow::Finished;
    }
    // Rule 51.
    if (O > 2 && E.Word_Class < 3 && WHEN(slot_at(O - 2) == "not worth")) DO(E.slot(O - 2) = "does not support");
    // Rule 52: a numeral and its noun after a preposition.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && !E.Pending_Word.empty() && WHEN(mark_in(O - 2) == "Nu" &&
             slot_at(O - 1) == " ")) {
        Finish_Word_Case(E);
        DO(E.slot(O - 2) = E.Pending_Word + " " + slot_at(O - 2) + " " + slot_at(O));
        O -= 2;
        DO(E.set_code_at(O, "88"));
        DO(E.set_mark_at(O, "  "));
        return Flow::Finished;
    }
    // Rule 53: a participial attribute.
    if (O > 6 && stage::tail_is(E, "010505") && E.Word_Class < 3 && E.Pending_Word.empty() && WHEN(flag_at(O) == 0 &&
             Mid_View(E.Word_Marks, O - 4, 4) == "va  ")) {
        Finish_Word_Case(E);
        DO(E.slot(O - 6) = slot_at(O - 2) + " " + slot_at(O) + " " + slot_at(O - 4) + " " + slot_at(O - 6));
        O -= 6;
        DO(shared::cut_codes(E, 3));
        append(E, "88");
        return Flow::Finished;
    }
    // Rule 54.
    if (O > 4 && stage::tail_is(E, "0105") && E.Word_Class == 5 && E.Pending_Word.empty() && WHEN(flag_at(O) == 0 &&
             mark_in(O - 2) == "va")) {
        append(E, "05");
        return Flow::Finished;
    }
    // Rule 55: a comparative after "is".
    if (O > 2 && stage::tail_is(E, "95") && E.Word_Class == 5 && WHEN(ends_with(word, "mpi") && slot_at(O - 2) == "is")) {
        DO(E.set_code_at(O - 2, "88"));
        append(E, "05");
        return Flow::Finished;
    }
    // Rule 56.
    if (O > 2 && stage::tail_is(E, "01") && WHEN(begins_with(slot_at(O), "to be ") && ends_with(word, "n") &&
             mark_in(O - 2) == "g1")) {
        append(E, "88");
        return Flow::Finished;
    }
    // Rule 57.
    if (O > 2 && E.Word_Class < 3 && WHEN(flag_at(O) == 0 && E.Pending_Word.empty() &&
             begins_with(slot_at(O - 2), "to be ") && ends_with(token_at(S - 2), "n"))) {
        Finish_Word_Case(E);
        append(E, "01");
        DO(E.slot(O) = "the " + slot_at(O));
        return Flow::Finished;
    }
    // Rule 58.
    if (O > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && WHEN(flag_at(O) == 0 && E.Pending_Word.empty() &&
             begins_with(slot_at(O - 2), "to be "))) {
        Finish_Word_Case(E);
        append(E, "01");
        return Flow::Finished;
    }
    // Rule 59: a word left on a separator index moves to the next word index.
    if (O % 2 == 0 && ends_in_list(word, 3, " vat v\xE4t ")) {
        O += 1;
        DO(E.slot(O) = slot_at(O - 1));
        DO(E.slot(O - 1) = " ");
    }
    // Rule 60.
    if (O > 2 && WHEN(slot_at(O) == "separated" && capitalised(first(token_at(S - 2), 1))))
        DO(E.slot(O) = "resigned");
    // Rule 61. The noun takes the possessive of its clause's subject ("his",
    // "their"), or "the" where nothing in the clause names the owner. The
    // capital that the first word of a sentence took goes to the word before
    // it, which now begins the sentence ("The child", not "The Child").
    if (!stage::tail_is(E, "98") && E.Word_Class < 3 && E.Pending_Word == E.Possessor_Pronoun) {
        Finish_Word_Case(E);
        append(E, "01");
        if (O == 1 && E.Word_Class == 1) DO(E.slot(O) = LCase(Left(slot_at(O), 1)) + Mid(slot_at(O), 2));
        const Text possessive = Subject_Possessive(E, S);
        DO(E.slot(O) = (possessive.empty() ? Text("the") : possessive) + " " + slot_at(O));
        return Flow::Finished;
    }
    // Rule 62.
    if (O > 2 && stage::tail_is(E, "05") && WHEN(slot_at(O) == "per cent" && E.Pending_Word == "from" &&
             mark_in(O - 2) == "Nu")) {
        DO(E.slot(O - 2) = "from " + slot_at(O - 2) + " percent");
        O -= 2;
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rules 63 and 64.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && E.Plural_Flag > 0)
        DO(E.slot(O - 2) = stage::replace_whole_words(slot_at(O - 2), " a ", " the "));
    if (O > 2 && stage::tail_is(E, "03") && E.Word_Class == 9) DO(E.set_code_at(O - 2, "88"));
    // Rule 65: a genitive after a word that is no genitive.
    if (O > 2 && !stage::tail_is(E, "05") && E.Word_Class < 3 && WHEN(flag_at(O) > 0 && mark_in(O - 2) != "g1")) {
        // After a verb, closing its clause, it is the verb's whole object
        // with its article ("Ostin auton.": "I bought a car.").
        if (stage::tail_is(E, "03") && E.Plural_Flag == 0 && E.Pending_Word.empty() && WHEN(token_at(S + 1) != " ")) {
            Text article;
            Object_Article(E, O, article);
            Finish_Word_Case(E);
            DO(E.flag(O) = 0);
            if (!article.empty()) DO(E.slot(O) = article + " " + slot_at(O));
            append(E, "01");
            return Flow::Finished;
        }
        Finish_Word_Case(E);
        append(E, "01");
        DO(E.set_mark_at(O, "g1"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rules 66 to 85.
Flow Stage_1::Verbal_Nouns_And_Fixes() {
    const bool after_noun = O > 2 && stage::tail_is(E, "01");

    // Rules 66 to 69: a verbal noun in -minen after its genitive object.
    // (No operand can fault: the mark two slots back is at position 1 or
    // later after a noun; the class and the pending word go first.)
    if (after_noun && E.Pending_Word.empty() && E.Word_Class < 3 && ends_in_list(word, 5, " minen mista mist\xE4 ") &&
        !in_words(word, " ihminen ihmisen ") && mark_in(O - 2) == "g1") {
        DO(E.slot(O - 2) = slot_at(O) + " the " + slot_at(O - 2));
        O -= 2;
        DO(E.set_code_at(O, "88"));
        DO(E.set_mark_at(O, "  "));
        return Flow::Finished;
    }
    if (after_noun && word != "ihmisen" && E.Pending_Word.empty() && E.Word_Class < 3 && WHEN(ends_in_list(token_at(S), 5, " misen ") && token_at(S) != "ihminen" && mark_in(O - 2) != "pr")) {
        DO(E.slot(O - 2) = slot_at(O) + " " + slot_at(O - 2));
        O -= 2;
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    if (after_noun && word != "ihminen" && E.Word_Class < 3 && WHEN(ends_with(E.Headword, "minen") &&
             ends_in_list(word, 7, " misesta misest\xE4 "))) {
        DO(E.slot(O - 2) = "for " + slot_at(O) + " the " + slot_at(O - 2));
        O -= 2;
        DO(E.set_code_at(O, "88"));
        DO(E.set_mark_at(O, "  "));
        return Flow::Finished;
    }
    if (after_noun && word != "ihminen" && E.Word_Class < 3 && WHEN(ends_with(E.Headword, "minen") &&
             ends_in_list(word, 5, " mista mist\xE4 ") && begins_with(slot_at(O - 2), "from "))) {
        DO(E.slot(O - 2) = stage::replace_whole_words(slot_at(O - 2), "from ", ""));
        DO(E.slot(O - 2) = slot_at(O) + slot_at(O - 1) + slot_at(O - 2));
        O -= 2;
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 70: a negated perfect of "be".
    if (O > 2 && stage::tail_is(E, "78") && E.Word_Class == 3 && E.Verb_Form_Code == 2 && E.Pending_Word.empty() && WHEN(begins_with(slot_at(O), "be "))) {
        DO(E.slot(O - 2) = "has not");
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), "be ", "been "));
        DO(E.set_code_at(O - 2, "88"));
        append(E, "03");
        return Flow::Finished;
    }
    // Rule 71.
    if (after_noun && E.Word_Class == 3 && word == E.Headword && WHEN(mark_in(O - 2) == "g1")) {
        DO(E.slot(O) = "to " + slot_at(O));
        append(E, "03");
        return Flow::Finished;
    }
    // Rules 72 and 73 (a first word has no previous source word: the read
    // fails, and the test holds).
    if (O > 2 && E.Word_Class == 3 && word == E.Headword && WHEN(stage_1::opens_lower(token_at(S - 2), "m") && stage_1::in_words_lower(token_at(S - 2), " mahdollisuus ")))
        DO(E.set_code_at(O - 2, "88"));
    if (O > 2 && E.Word_Class == 5 && WHEN(stage_1::opens_lower(slot_at(O - 2), "gw") && stage_1::in_words_lower(slot_at(O - 2), " good well ") &&
             Lower_Case_Is(token_at(S - 2), "hyvin")))
        DO(E.slot(O - 2) = "very");
    // "hyvin" joined to the slot before it ("a well", "now well") and
    // followed by a modifier is the modifier's degree word: "puhuu hyvin
    // nopeasti" speaks very quickly, "on nyt hyvin onnellinen" is now very
    // happy (not "well quickly", "well happy").
    if (O > 2 && E.Word_Class == 5 && WHEN(Lower_Case_Is(token_at(S - 2), "hyvin") && ends_with(slot_at(O - 2), " well")))
        replace_last(E.slot(O - 2), 4, "very");
    // Rules 74 to 77.
    if (S > 4 && word == "v\xE4lill\xE4" && WHEN(in_words(token_at(S - 4), " ja tai "))) {
        DO(E.slot(O) = "between");
        E.Word_Class = 81;
    }
    if (WHEN(slot_at(O) == "rain" && word == "saivat")) {
        DO(E.slot(O) = "got");
        E.Word_Class = 8;
    }
    if (WHEN(slot_at(O) == "rivers")) {
        DO(E.slot(O) = "river");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    if (O > 2 && stage::tail_is(E, "29") && E.Word_Class < 3 && WHEN(slot_at(O - 2) == "they")) {
        DO(E.slot(O - 2) = "the");
        DO(E.set_code_at(O - 2, "88"));
    }
    // Rule 78: a noun after a numeral.
    if (O > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && E.Plural_Flag == 0 && WHEN(mark_in(O - 2) == "Nu"))
        E.Plural_Flag = 1;
    // Rules 79 and 80.
    if (stage::tail_is(E, "03") && WHEN(begins_with(slot_at(O), "to have been "))) {
        DO(E.slot(O) = stage::replace_whole_words(slot_at(O), "to have been ", ""));
        E.Word_Class = 5;
        DO(E.flag(O) = 1);
    }
    if (E.Pending_Word == "its") E.Pending_Word.clear();
    // Rule 81 (not a third person plural in -vat/-v\xE4t, a finite verb
    // after a pronoun that the look-up reads as a modifier: "Muut nukkuvat",
    // the others are sleeping).
    if (stage::tail_is(E, "05") && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        E.Ing_Form_Flag == 0 && E.Plural_Flag == 0 && find_code(E.Class_Codes, "78") == 0 &&
        !ends_in_list(word, 3, " vat v\xE4t ")) {
        // (After an auxiliary and an adverb the verb stays plain.)
        if (!(O > 4 && WHEN(Plain_Verb_After_Adverb(slot_at(O - 4), slot_at(O - 2))))) DO(E.slot(O) = "to " + slot_at(O));
        append(E, "03");
        return Flow::Finished;
    }
    // Rule 82.
    if (O > 2 && stage::tail_is(E, "05") && WHEN(slot_at(O) == "by the end of")) {
        DO(E.slot(O - 2) = slot_at(O) + " " + slot_at(O - 2));
        O -= 2;
        return Flow::Finished;
    }
    // Rule 83: "when" with a verb after a noun.
    if (after_noun && E.Word_Class == 3 && E.Pending_Word == "when" && WHEN(mark_in(O - 2) == "  ")) {
        E.Ing_Form_Flag = 1;
        E.Verb_Form_Code = 0;
        Make_Ing_Form(E);
        DO(E.slot(O - 2) = "when " + slot_at(O) + " the " + slot_at(O - 2));
        DO(E.token(S + 1) = ", ");
        O -= 2;
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 84. The flag is cleared first: a 1 left by an earlier call in this
    // word would otherwise end the word without its code.
    if (O > 6 && stage::tail_is(E, "018801") && E.Word_Class > 2 && WHEN(mark_in(O - 4) == "pp")) {
        DO(E.set_code_at(O - 4, "03"));
        E.Rule_Fired_Flag = 0;
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (E.Rule_Fired_Flag > 0) return Flow::Finished;
    }
    // Rule 85: the illative of a verbal noun.
    if (after_noun && word != "ihminen" && E.Word_Class < 3 && WHEN(ends_with(E.Headword, "minen") &&
             ends_with(word, "miseen"))) {
        DO(E.slot(O - 2) = "to " + slot_at(O) + slot_at(O - 1) + slot_at(O - 2));
        O -= 2;
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    return Flow::Go_On;
}

Flow Stage_1::Rules_1_Perfects_And_Verbal_Nouns() {
    if (Perfects_And_Merges() == Flow::Finished) return Flow::Finished;
    return Verbal_Nouns_And_Fixes();
}

}  // namespace kv
