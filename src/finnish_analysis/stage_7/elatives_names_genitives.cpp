// Stage 7, the third block of 44 rules: the elative in its contexts,
// illatives and genitives of derived nouns, nouns after a number, "more"
// forms, adessives agreeing with the word before, capitalised names in -nen,
// a few fixed words, passive forms and -kin after a plural subject.
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

const Rule Rules_1_To_2[] = {
    {.n = 1, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.Compound_Parts_Pass > 0; }, .tries = {K(0)}},
    {.n = 2, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return all(InStr(this_token(E), "-") > 0, last_code(E) == "95"); }, .tries = {K(0)}},
};

// The order matters for the two rules in -oin: rule 14 tries a verb first, so "sanoin" gives
// "sanoa" with form 1, and rule 15 is left with words like "kaloin", found as "kala". Rule 8 has
// an empty list, so its test alone decides, whatever the ending. Rule 12 finds "asiakas" from
// "asiakkaita", less 5 letters plus as.
const Rule Rules_4_To_17[] = {
    {.n = 4, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.Previous_Word_Class == 3; }, .tries = {K(0)}},
    {.n = 5, .list = " tuista tyist\xE4 ", .tries = {K(0)}},
    {.n = 6, .list = " oihin ", .tries = {L(5, "a")}, .pending = "to", .plural = 1},
    {.n = 7, .list = " mien ", .tries = {L(3, "et")}, .plural = 1, .genitive = true},
    {.n = 8, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return E.Source_Index > 2 && Val(token_at(E, -2)) > 0; }, .tries = {St(7, 0)}},
    {.n = 9, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return last_code(E) == "01"; }, .tries = {L(1)},
     .then = [](Engine& E) {
         if (E.Word_Class == 3) E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 10, .list = " kki ", .tries = {L(0, "a")}, .verb_form = 1},
    {.n = 11, .list = " vuodet ", .tries = {L(3, "si")}, .plural = 1},
    {.n = 12, .list = " kaita ", .tries = {L(5, "as")}, .plural = 1},
    {.n = 13, .list = " jen ", .tries = {L(3, "i")}, .genitive = true},
    // The pronoun in lower case, as every other first-person rule writes it.
    {.n = 14, .list = " oin ", .tries = {L(2, "a")}, .pending = "I", .verb_form = 1},
    {.n = 15, .list = " oin ", .tries = {L(3, "a")}, .genitive = true},
    {.n = 16, .list = " eisiin ", .tries = {St(9, 0)}},
    {.n = 17, .list = " enen ", .tries = {St(1, 0)}},
};

bool Adessive_After_Adessive(Engine& E) {
    // The index tests come first and are joined by &&, so the look back is not made for a word
    // with nothing before it. The case is one like "isolla talollaan": a class 5 word in -lla that
    // had a pending word, then a noun in -llaan.
    return E.Source_Index > 2 && E.Output_Index > 1 &&
           all(in_list(Right_View(token_at(E, -2), 3), " lla ll\xE4 "), E.Previous_Word_Class == 5,
               !E.Previous_Pending_Word.empty());
}

const Rule Rules_19_To_22[] = {
    {.n = 19, .list = " llaan ll\xE4\xE4n ", .when = Adessive_After_Adessive, .tries = {L(5), St(6, 5)},
     .then = [](Engine& E) {
         // The first word of the previous slot with its blank.
         const Text before = slot_back(E, 2);
         // InStr gives the place of the blank, and Left keeps the text up to and including it: "on
         // big" has it at 3 and leaves "on ". With no blank the place is 0 and Pending_Word
         // becomes empty.
         E.Pending_Word = Left(before, InStr(before, " "));
         return Flow::Finished;
     }},
    {.n = 20, .list = " laan l\xE4\xE4n ", .tries = {St(1, 0)}},
    {.n = 21, .list = " nen ",
     .when = [](Engine& E) {
         // Two capitalised words in a row, the second in -nen, are taken for a name, and the word
         // is passed to Made as it stands, with no look-up. A word with a blank in it is left out.
         return E.Output_Index > 1 &&
                all(capitalised(this_token(E)), InStr(E.Current_Word, " ") == 0, capitalised(token_at(E, -2)));
     },
     .then = [](Engine& E) {
         Made(E, E.Current_Word, 2);
         return Flow::Finished;
     }},
    {.n = 22, .list = " palkkaa ", .match = Match::Word,
     .when = [](Engine& E) { return E.Output_Index > 1 && flag_before(E, 1) > 0; },
     .then = [](Engine& E) {
         // "palkkaa" can be a noun or a form of the verb for hiring; after a flagged word it is
         // fixed as the noun.
         Made(E, "salary", 1);
         return Flow::Finished;
     }},
};

// In rule 25 "lopetettavaksi" less 9 letters is "lopet", and taa gives "lopettaa"; "ostettavaksi"
// fails as "osttaa" and is found with the second ending as "ostaa". Rule 43 turns "kahden" into
// "kaksi".
const Rule Rules_24_To_44[] = {
    {.n = 24, .list = " olleesta ", .match = Match::Word, .verb_form = 2,
     .then = [](Engine& E) {
         Made(E, "be", 3);
         return Flow::Finished;
     }},
    {.n = 25, .list = " tettavaksi tett\xE4v\xE4ksi ", .tries = {L(9, "taa"), L(9, "aa")}, .pending = "to be",
     .verb_form = 2},
    {.n = 26, .list = " joudutaan ", .match = Match::Word, .pending = "will be", .verb_form = 2,
     .then = [](Engine& E) {
         Made(E, "force", 3);
         return Flow::Finished;
     }},
    {.n = 27, .list = " vat v\xE4t ", .tries = {L(3, "a")}},
    {.n = 28, .list = " teta tet\xE4 ", .match = Match::Part, .tries = {L(3, "taa")}, .pending = "is", .verb_form = 2},
    {.n = 29, .list = " tiin ",
     .when = [](Engine& E) {
         // -tiin also ends past passives such as "ostettiin", so it is cut as a noun's ending only
         // after a flagged word or in compound pass 1. "kotiin" less 2 letters gives "koti".
         return E.Output_Index > 1 && any(flag_before(E, 1) > 0, E.Compound_Parts_Pass == 1);
     },
     .tries = {L(2)}, .pending = "to"},
    {.n = 30, .list = " uisin yisin ", .tries = {L(2, "a")}, .genitive = true},
    {.n = 31, .list = " kkaaseen kk\xE4\xE4seen ", .tries = {L(7, "as")}, .pending = "to"},
    {.n = 32, .list = " enteen ", .tries = {L(6, "kene")}, .genitive = true},
    {.n = 33, .list = " hteen ", .tries = {St(8, 0)}},
    {.n = 34, .list = " nnan nn\xE4n ", .tries = {L(3, "ta")}, .genitive = true},
    {.n = 35, .list = " nnun nnyn ", .tries = {L(3, "tu"), L(3, "ty")}, .genitive = true},
    {.n = 36, .list = " ron r\xF6n ", .tries = {L(2, "ko")}, .genitive = true},
    {.n = 37, .list = " got g\xF6t ", .tries = {L(3, "ko")}, .plural = 1},
    {.n = 38, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return last_code(E) == "03"; }, .tries = {L(1)}},
    {.n = 39, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return in_list(Right_View(this_token(E), 3), " vata v\xE4t "); }, .tries = {L(0, "va")},
     .plural = 1},
    {.n = 40, .list = " kkaa kk\xE4\xE4 ", .tries = {L(2, "ua"), L(2, "y\xE4")}},
    {.n = 41, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && in_list(slot_back(E, 1), " many must more most "); },
     .tries = {L(1)}},
    {.n = 42, .list = " viksi ", .tries = {L(4, "a")}, .prefix = "to be "},
    {.n = 43, .list = " hden ", .tries = {L(4, "ksi")}, .genitive = true},
    {.n = 44, .list = " vatkin v\xE4tkin ", .when = [](Engine& E) { return E.Previous_Plural_Flag > 0; },
     .tries = {L(6, "a")}, .pending = "also"},
};

// Rule 3: the elative after a previous word.
Flow Elative_After_Word(Engine& E) {
    const Text& W = E.Current_Word;
    // "osta" is itself a verb form that happens to end in -sta, so it is kept out.
    if (!(ends(W, " sta st\xE4 ") && W != "osta" && E.Output_Index > 1)) return Flow::Go_On;
    // After a negation two words back the form is a verb without its vowel.
    if (E.Source_Index > 4 &&
        all(E.Previous_Word_Class != 3, in_list(token_at(E, -4), " ei miksei ")) && Tries(E, {L(0, "a")}))
        return Flow::Finished;
    if (any(flag_before(E, 1) > 0, token_at(E, -2) == "osa", last_code(E) == "09",
            E.Source_Index + 2 >= E.Source_Count) &&
        Tries(E, {K(0)}))
        return Flow::Finished;
    // This is a noun after an adjective in -inen: "miestä" less 2 letters gives "mies". The listed
    // endings have five letters, to match the five taken from the headword.
    if (all(last_code(E) == "05", in_list(Right_View(E.Previous_Headword, 5), " einen ainen \xE4inen linen ")) &&
        Tries(E, {L(2)}))
        return Flow::Finished;
    return Flow::Go_On;
}

// Rule 18: the comparative partitive -mpaa/-mpää.
Flow Comparative_Partitive(Engine& E) {
    if (!ends(E.Current_Word, " mpaa mp\xE4\xE4 ")) return Flow::Go_On;
    // "parempaa" is found as "parempi", a headword that is already a comparative, and so finishes
    // without "more".
    if (Tries(E, {L(2, "i")})) return Flow::Finished;
    // "isompaa" less 4 letters gives "iso", and "more" is added below. Form 3 is set only if the
    // first two tries fail and the one in -taa is found.
    if (!Tries(E, {L(4), St(5, 4)}) && Tries(E, {L(5, "taa")})) E.Verb_Form_Code = 3;
    if (found(E)) {
        E.Pending_Word = "more";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

// Rules 3 and 18 are functions because what they try depends on more than one test. Rule 4 then
// takes the -sta words after a verb that rule 3 has passed over.
Flow Stage7_Elatives_Names_Genitives(Engine& E, Stage7_Call& S) {
    KV_RUN(Run_Rules(E, Rules_1_To_2));
    KV_RUN(Elative_After_Word(E));
    KV_RUN(Run_Rules(E, Rules_4_To_17));
    KV_RUN(Comparative_Partitive(E));
    KV_RUN(Run_Rules(E, Rules_19_To_22));
    // Rule 23.
    E.Pending_Word.clear();
    // Rules 24 to 44 match the word set here, and the pending word is cleared first so that none
    // set above goes out with their hits.
    E.Current_Word = S.W0;
    return Run_Rules(E, Rules_24_To_44);
}

}  // namespace kv::analysis
