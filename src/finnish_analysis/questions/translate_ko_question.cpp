// Yes/no questions in -ko/-kö: the verb-ending rules. The question-ending
// table and the fallback follow in ko_question_endings.cpp.
#include "finnish_analysis/analyser/analyser_rules.h"
#include "finnish_analysis/stage_1/stage_1.h"

namespace kv {

using namespace analysis;

namespace {

// The English verb waits; the auxiliary takes the slot.
Flow Hold(Engine& E, const char* auxiliary) {
    E.Held_Verb = slot(E);
    slot(E) = auxiliary;
    return Flow::Finished;
}
Flow Hold_Question(Engine& E, const char* auxiliary) {
    E.Held_Question_Verb = slot(E);
    slot(E) = auxiliary;
    return Flow::Finished;
}
// A hit of class below 3 is withdrawn; any other holds the verb.
Flow Hold_Unless_Noun(Engine& E, const char* auxiliary) {
    if (E.Word_Class < 3) {
        Withdraw(E);
        return Flow::Go_On;
    }
    return Hold_Question(E, auxiliary);
}

const Row Rows_1_To_5[] = {
    {.n = 1, .list = " tuliko ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "did", 8);
         E.Held_Question_Verb = "come";
         return Flow::Finished;
     }},
    {.n = 2, .list = " eeko eek\xF6 ", .look = {{{3, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Hold(E, "does"); }},
    {.n = 3, .list = " oiko \xF6ik\xF6 ", .look = {{{4, "aa"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Hold(E, "did"); }},
    // The whole word occurs in the list.
    {.n = 4, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return InStr(" l\xE4mpeneek\xF6 ", E.Current_Word) > 0; },
     .then = [](Engine& E) {
         Made(E, "get warm", 3);
         E.Held_Verb = "get warm";
         DO(slot(E) = "do");
         return Flow::Finished;
     }},
    {.n = 5, .list = " neeko neek\xF6 ", .match = Match::Part, .look = {{{4, "taa"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Hold(E, "do"); }},
};

const Row Rows_7_To_13[] = {
    {.n = 7, .list = " siko sik\xF6 ", .look = {{{4, "ata"}, {4, "ta"}, {3, "ta"}}}, .guard = Guard::Verb_Each,
     .then = [](Engine& E) { return Hold_Question(E, "did"); }},
    // Verb_Form_Code stays 2.
    {.n = 8, .list = " eeko eek\xF6 ", .look = {{{4, "ta"}, {4, "taa"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         E.Word_Class = 3;
         E.Verb_Form_Code = 2;
         DO(Make_English_Verb_Form(E));
         E.Word_Class = 8;
         return Hold_Question(E, "have");
     }},
    {.n = 9, .list = " lko lk\xF6 ", .look = {{{2, "la"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Hold_Question(E, "does"); }},
    {.n = 10, .list = " tteliko ttelik\xF6 ", .look = {{{6, "ella"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Hold_Question(E, "did"); }},
    {.n = 11, .list = " sivatko siv\xE4tk\xF6 ", .look = {{{7, "ata"}, {7, "ta"}, {7, "taa"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Hold_Question(E, "did"); }},
    {.n = 12, .list = " oiko \xF6ik\xF6 ", .look = {{{4, "ata"}}},
     .then = [](Engine& E) { return Hold_Question(E, "does"); }},
    {.n = 13, .list = " eeko eek\xF6 ", .look = {{{4, "la"}}},
     .then = [](Engine& E) { return Hold_Question(E, "does"); }},
};

const Row Rows_15_To_35[] = {
    {.n = 15, .list = " kaako k\xE4\xE4k\xF6 ", .look = {{{5, "ata"}}},
     .then = [](Engine& E) { return Hold_Question(E, "does"); }},
    {.n = 16, .list = " uuko yyk\xF6 ", .look = {{{3, "a"}}}, .then = [](Engine& E) { return Hold_Question(E, "do"); }},
    {.n = 17, .list = " itko itk\xF6 ", .look = {{{4, "taa"}, {4, "kea"}, {4, "ata"}}}, .word_class = 8,
     .prefix = "did you "},
    {.n = 18, .list = " inko ink\xF6 ", .look = {{{4, "taa"}, {4, "kea"}}}, .word_class = 8, .prefix = "did i "},
    {.n = 19, .list = " peneeko peneek\xF6 ", .look = {{{7, "ventaa"}}}, .word_class = 8,
     .then = [](Engine& E) { return Hold_Question(E, "does"); }},
    {.n = 20, .list = " immeko immek\xF6 ", .look = {{{6, "taa"}, {4, "kea"}}}, .word_class = 8, .prefix = "did we "},
    {.n = 21, .list = " aako ", .look = {{{3, ""}}}, .guard = Guard::Verb,
     .then = [](Engine& E) { return Hold_Question(E, "does"); }},
    // (Of our own: a word in -ivatko is no present of the verb in -ita that
    // "-ta" finds, "sano-i-ta", "luki-ta", whose present is "-ittavat",
    // "-itsevat": that hit is withdrawn and the past of rule 23 reads it.)
    {.n = 22, .list = " vatko v\xE4tk\xF6 ", .look = {{{5, "a"}, {5, "ta"}}},
     .then = [](Engine& E) {
         if (ends_one_of(E.Current_Word, " ivatko iv\xE4tk\xF6 ") && ends_one_of(E.Look_Up_Key, " ita it\xE4 ")) {
             Withdraw(E);
             return Flow::Go_On;
         }
         return Hold_Unless_Noun(E, "does");
     }},
    // (Of our own: between the two, the verb in -UA or -OA whose past stem
    // keeps its vowel, "astu-ivatko" astua, "sano-ivatko" sanoa, which the
    // "-ta" took to the present stem of a verb in -ttaa, "astuta", "sanoita".)
    {.n = 23, .list = " ivatko iv\xE4tk\xF6 ", .look = {{{6, "aa"}, {6, "a"}, {6, "ta"}}},
     .then = [](Engine& E) { return Hold_Unless_Noun(E, "did"); }},
    {.n = 24, .list = " uuko ", .look = {{{3, "a"}}}, .then = [](Engine& E) { return Hold_Unless_Noun(E, "does"); }},
    {.n = 25, .list = " saako ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "can", 3);
         return Flow::Finished;
     }},
    {.n = 26, .list = " pit\xE4\xE4k\xF6 ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "should", 8);
         return Flow::Finished;
     }},
    {.n = 27, .list = " tiinko tiink\xF6 ", .verb_row = 6, .verb_look = {{{2, ""}}},
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         Hold_Question(E, "was");
         E.Pending_Word.clear();
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    {.n = 28, .list = " taanko t\xE4\xE4nk\xF6 d\xE4\xE4nk\xF6 daanko laanko l\xE4\xE4nk\xF6 ", .verb_row = 6,
     .verb_look = {{{5, "iin"}, {5, "tiin"}, {5, "tettiin"}}}, .pending = "", .word_class = 8, .prefix = "do we "},
    {.n = 29, .list = " isitko isitk\xF6 ", .verb_row = 3, .verb_look = {{{3, ""}}}, .word_class = 8,
     .prefix = "would you "},
    {.n = 30, .list = " isinko isink\xF6 ", .verb_row = 3, .verb_look = {{{3, ""}}}, .word_class = 8,
     .prefix = "would I "},
    {.n = 31, .list = " isiko isik\xF6 ", .verb_row = 3, .verb_look = {{{2, ""}}}, .word_class = 16,
     .then = [](Engine& E) { return Hold_Question(E, "would"); }},
    {.n = 32, .list = " aako \xE4\xE4k\xF6 ", .look = {{{2, ""}}},
     .then = [](Engine& E) {
         if (all(last_code(E) != "77", E.Word_Class == 3)) {
             Hold_Question(E, in_list(next_word(E), " se h\xE4n t\xE4m\xE4 tuo ") ? "does" : "do");
             E.Word_Class = 3;
             return Flow::Finished;
         }
         Withdraw(E);
         return Flow::Go_On;
     }},
    {.n = 33, .list = " isivatko isiv\xE4tk\xF6 ", .look = {{{8, "ea"}}}, .verb_row = 1, .verb_look = {{{8, ""}}},
     .guard = Guard::Verb, .word_class = 62, .then = [](Engine& E) { return Hold_Question(E, "would"); }},
    {.n = 34, .list = " isiinko isiink\xF6 ", .look = {{{7, "ea"}}}, .verb_row = 1, .verb_look = {{{7, ""}}},
     .guard = Guard::Verb, .word_class = 62, .then = [](Engine& E) { return Hold_Question(E, "would"); }},
    {.n = 35, .list = " vatko v\xE4tk\xF6 ", .look = {{{5, "a"}}}, .guard = Guard::Verb, .word_class = 8,
     .then = [](Engine& E) { return Hold(E, "do"); }},
    {.n = 35, .list = " vatko v\xE4tk\xF6 ", .verb_row = 1, .verb_look = {{{5, ""}}}, .guard = Guard::Verb,
     .word_class = 62, .then = [](Engine& E) { return Hold_Question(E, "do"); }},
};

// Rule 6.
Flow Vatko(Engine& E) {
    if (!Ending_Holds(E.Current_Word, " vatko v\xE4tk\xF6 ", Match::Part)) return Flow::Go_On;
    if (Len(E.Current_Word) > 10) Look(E, 8, "vita");
    if (!Look_Series(E, {{5, "da"}, {5, "a"}, {5, ""}})) return Flow::Go_On;
    if (E.Word_Class != 3) {
        Withdraw(E);
        return Flow::Go_On;
    }
    return Hold(E, "do");
}

// A look-up that keeps only a verb: a hit of another class is withdrawn.
bool Conditional_Verb_Found(Engine& E, long cut, const char* ending) {
    if (!Look(E, cut, ending)) return false;
    if (E.Word_Class == 3) return true;
    Withdraw(E);
    return false;
}

// Rule 14: the conditional with a person ending; the pronoun after it is
// consumed.
Flow Conditional_Person(Engine& E) {
    const Text& w = E.Current_Word;
    long cut = 0;
    const char* auxiliary = "";
    if (ends_one_of(w, " isinko isink\xF6 ")) {
        cut = 6;
        auxiliary = "would i";
    }
    if (ends_one_of(w, " isitko isitk\xF6 ")) {
        cut = 6;
        auxiliary = "would you";
    }
    if (ends_one_of(w, " isimmeko isimmek\xF6 ")) {
        cut = 8;
        auxiliary = "would we";
    }
    if (cut == 0 || Len(w) <= cut + 1) return Flow::Go_On;
    // (Of our own: a hit that is no verb is withdrawn and the series goes on,
    // "viits-isitk\xF6" is not "viitta" robe; the stem before "-isi" whose
    // diphthong lost its first vowel is read by that vowel, "s\xF6-isitk\xF6"
    // sy\xF6d\xE4, "to-isitko" tuoda, "ve-isitk\xF6" vied\xE4; and last a verb in
    // -iA, "viits-isitk\xF6" viitsi\xE4.)
    const char before = w[static_cast<size_t>(Len(w) - cut - 1)];
    const char* diphthong = before == 'o' ? "uoda" : before == 'e' ? "ieda" : "y\xF6" "da";
    if (!Conditional_Verb_Found(E, cut, "a") && !Conditional_Verb_Found(E, cut, "ea") &&
        !Conditional_Verb_Found(E, cut + 1, diphthong) && !Conditional_Verb_Found(E, cut + 1, "ta") &&
        !Conditional_Verb_Found(E, cut, "ia"))
        return Flow::Go_On;
    if (in_list(next_word(E), " sin\xE4 min\xE4 me ")) E.Source_Index += 2;
    E.Pending_Word = auxiliary;
    return Flow::Finished;
}

// Rule of our own. The question of a past second person ("sai-t-ko",
// "pesi-t-k\xF6", "nousi-t-ko") or of a present third person in -ee
// ("mene-e-k\xF6", "pimene-e-k\xF6"), where the person-form rules read the form
// without its clitic as a verb: "did you" and the verb, or "does" holding
// the verb, as the rows give the forms they know (the conditional in
// -isitko is theirs). The rows took such letters
// to another verb ("sataa" rain, "pestaa", "menet\xE4", "piment\xE4\xE4").
Flow Person_Form_Question(Engine& E) {
    const Text word = E.Current_Word;
    if (E.In_Compound_Analysis || !ends_one_of(word, " itko itk\xF6 eeko eek\xF6 ") ||
        ends_one_of(word, " isitko isitk\xF6 "))
        return Flow::Go_On;
    const bool past = ends_one_of(word, " itko itk\xF6 ");
    const long plural = E.Plural_Flag;
    const Text pending = E.Pending_Word;
    E.Current_Word = Left(word, Len(word) - 2);
    const Flow found = past ? Past_Person_Form(E) : Present_Third_Person_In_Ee(E);
    E.Current_Word = word;
    E.Plural_Flag = plural;
    E.Pending_Word = pending;
    if (found != Flow::Finished || E.Found_Flag <= 0 || E.Word_Class != 3 || (past && E.Verb_Form_Code != 1)) {
        if (E.Found_Flag > 0) Withdraw(E);
        E.Verb_Form_Code = 0;
        // (Ours.) A verb in -iA has one form for its past and its present
        // ("kosi-t-ko" did you propose, "etsi-t-k\xF6"): its present stem, a
        // verb of the dictionary, is read as the past the other verbs give.
        // The rows took the letters to another verb ("kostaa", "etsata").
        // (A consonant before the "i": "voi-t-ko" can you is a present.)
        const Text stem = Left(word, Len(word) - 3);
        if (!past || Len(stem) < 3 || !ends_with(stem, "i") || InStr("aeiouy\xE4\xF6", Mid(stem, Len(stem) - 1, 1)) > 0)
            return Flow::Go_On;
        if (!Look_As_Class(E, stem, 3)) return Flow::Go_On;
    }
    if (!past) return Hold(E, "does");
    // ("be" and "can" are inverted; the pronoun after the verb is the one
    // the auxiliary holds.)
    E.Verb_Form_Code = 0;
    const Text verb = slot(E);
    DO(slot(E) = verb == "be" ? "were you" : verb == "can" ? "could you" : "did you " + verb);
    E.Word_Class = 8;
    if (next_word(E) == "sin\xE4") DO(E.token(E.Source_Index + 2).clear());
    return Flow::Finished;
}

}  // namespace

void Translate_Ko_Question(Engine& E) {
    // 1, 2.
    const Text starting_word = E.Current_Word;
    if (InStr(E.Current_Word, " ") > 0) return;
    if (Person_Form_Question(E) == Flow::Finished) return;
    // 3.
    if (Run_Rows(E, Rows_1_To_5) == Flow::Finished) return;
    if (Vatko(E) == Flow::Finished) return;
    if (Run_Rows(E, Rows_7_To_13) == Flow::Finished) return;
    if (Conditional_Person(E) == Flow::Finished) return;
    if (Run_Rows(E, Rows_15_To_35) == Flow::Finished) return;
    Ko_Question_Endings(E, starting_word);
}

}  // namespace kv
