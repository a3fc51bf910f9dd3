// Stage 5, rules 1 to 90: participles in -ttu/-tty and -nut/-nyt with their
// case forms, the agent forms "by me", "by you", "by us", elatives with a
// possessive suffix, plural partitives and a few fixed words.
#include "finnish_analysis/stage_5/stage_5.h"

#include "finnish_english/shared/stage_helpers.h"

namespace kv::analysis {

namespace {

bool sta(const Text& w) { return ends_one_of(w, " sta st\xE4 "); }

// Rule 9 only asks for the -ing form and leaves "by" as the pending word, whereas rule 42 of the
// last rules builds both into the slot itself.
Flow Ing_Flag(Engine& E) {
    E.Ing_Form_Flag = 1;
    return Flow::Finished;
}

// Rule 1 compares word_at(E, -2) with the headword of the word before, which holds when that word
// stands in its dictionary form. Rules 2 and 5 drop the partitive vowel ("nahkaa", "nahka"). Rule
// 4 turns "lukemaan" less 4 plus "a" into "lukea" with "to", and rule 8 turns "ajateltuja" less 4
// plus "la" into "ajatella".
const Row Rows_1_To_9[] = {
    {.n = 1, .list = " vaa v\xE4\xE4 ",
     .when = [](Engine& E) { return last_code(E) == "03" && word_at(E, -2) == E.Previous_Headword; },
     .look = {{{1, ""}}}},
    {.n = 2, .list = " hkaa hk\xE4\xE4 ", .look = {{{1, ""}}}},
    {.n = 3, .list = " uineita yineit\xE4 ", .look = {{{6, "a"}}}, .plural = 1, .verb_form = 3},
    {.n = 4, .list = " emaan em\xE4\xE4n ", .look = {{{4, "a"}}}, .pending = "to"},
    {.n = 5, .list = " rkaa rk\xE4\xE4 ", .look = {{{1, ""}}}},
    {.n = 6, .list = " iasi i\xE4si iani i\xE4ni aasi \xE4\xE4si aani \xE4\xE4ni ", .look = {{{3, ""}, {4, "a"}}},
     .then = [](Engine& E) {
         // The listed endings close in -si or -ni, so one test is enough to choose between "your"
         // and "my".
         E.Pending_Word = ends_with(E.Current_Word, "si") ? "your" : "my";
         // The fourth letter from the end tells the number. "koiriani" has i there and is plural,
         // found as "koira" by the cut of 4 plus "a"; "koiraani" has a there and is singular,
         // found by the cut of 3.
         if (Left(Right(E.Current_Word, 4), 1) == "i") E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 7, .list = " nimesi ", .match = Match::Word,
     .when = [](Engine& E) { return last_code(E) == "01" && flag_before(E, 1) == 0; },
     .then = [](Engine& E) {
         // "nimesi" can also mean "your name". After a noun without the genitive flag it is taken
         // as the verb, so word and class are set directly, with no dictionary look-up that could
         // bring the noun.
         Made(E, "name", 3);
         E.Verb_Form_Code = 1;
         return Flow::Finished;
     }},
    {.n = 8, .list = " ltuja ltyj\xE4 ", .look = {{{4, "la"}}}, .verb_form = 3},
    {.n = 9, .list = " rumalla rym\xE4ll\xE4 pamalla p\xE4m\xE4ll\xE4 ", .look = {{{7, "ata"}, {5, "a"}}},
     .pending = "by", .then = Ing_Flag},
};

// These rows also serve words shortened by rules 10 and 11. "murrettujen" arrives as "murrettu",
// and rule 13 cuts 5 and adds "taa" to reach "murtaa". Rule 12 handles the partitive: "nostettua"
// less 5 plus "aa" is "nostaa".
const Row Rows_12_To_14[] = {
    {.n = 12, .list = " tettua tetty\xE4 ", .look = {{{5, "aa"}}}, .verb_form = 3},
    {.n = 13, .list = " rettu retty ", .look = {{{5, "taa"}}}, .verb_form = 3},
    {.n = 14, .list = " henkinen ", .look = {{{8, ""}}}, .suffix = " person"},
};

// Rule 30 tries four stems in turn: "kirjoineen" is found as "kirja" by the second (less 6 plus
// "a"), "taloineen" as "talo" by the third (less 5), "koirineen" as "koira" by the last. Rule 24
// depends on class 81, which rule 42 of the last rules gives to a -malla form. In rule 28 the noun
// row comes first: "voimansa" less 3 is "voima".
const Row Rows_22_To_30[] = {
    {.n = 22, .list = " tettaneen ", .look = {{{8, "aa"}}},
     .then = [](Engine& E) {
         // The English form must exist before "will be " goes in front of it. "nostettaneen" less
         // 8 plus "aa" finds "nostaa"; class 9 then replaces the class that the look-up gave.
         E.Verb_Form_Code = 2;
         DO(Make_English_Verb_Form(E));
         DO(slot(E) = "will be " + slot(E));
         E.Word_Class = 9;
         return Flow::Finished;
     }},
    {.n = 23, .list = " luita lyita ", .look = {{{3, "u"}, {3, "y"}}}, .plural = 1},
    {.n = 24, .list = " kaa k\xE4\xE4 ", .when = [](Engine& E) { return E.Previous_Word_Class == 81; },
     .look = {{{1, ""}}}},
    {.n = 25, .list = " tar t\xE4r ", .look = {{{3, ""}}}, .suffix = " female"},
    {.n = 26, .list = " nnut nnyt ", .look = {{{4, "da"}, {4, "ta"}}}, .verb_form = 2},
    {.n = 27, .list = " neista neist\xE4 ", .look = {{{6, "da"}, {6, "a"}}}, .pending = "from", .verb_form = 2},
    {.n = 28, .list = " mansa m\xE4ns\xE4 ", .look = {{{3, ""}}}, .pending = Possessor},
    {.n = 28, .list = " mansa m\xE4ns\xE4 ", .look = {{{5, "a"}, {5, ""}}},
     .then = [](Engine& E) {
         // Reached when the noun reading fails: "ostamansa" less 5 plus "a" is the verb "ostaa".
         // Its form is made first, then the class becomes 5, so that the participle stands as an
         // adjective after the possessor.
         Verb_Form(E, 2);
         E.Word_Class = 5;
         E.Pending_Word = E.Possessor_Pronoun;
         return Flow::Finished;
     }},
    {.n = 29, .list = " ioita i\xF6it\xE4 ",
     .when = [](Engine& E) { return any(last_code(E) == "05", E.Previous_Plural_Flag > 0); }, .look = {{{3, ""}}},
     .plural = 1},
    {.n = 30, .list = " ineen ", .look = {{{6, ""}, {6, "a"}, {5, ""}, {5, "a"}}}, .guard = Guard::Below_3,
     .pending = "with its"},
};

// Two partitives in a row mark an adjective that agrees with the next word. In "kaunista
// suomalaista" the second ends in -aista, so rule 70 cuts "kaunista" by 2 and accepts "kaunis" if
// it is of class 5.
bool Before_Aista(Engine& E) { return sta(E.Current_Word) && last_in(next_word(E), 5, " aista \xE4ist\xE4 "); }

// Rule 38 must stay above rule 39, since -taamaa also ends in -maa and would otherwise lose just
// one letter. The agent rows add the doer after the verb: "ostamani" less 4 plus "a" is "ostaa",
// followed by " by me". Rule 42 restores a final n ("puhelimia", "puhelin"), rule 67 a double
// consonant ("kortin", "kortti"), and rule 52 puts "do i " before the verb of "puhunko".
const Row Rows_32_To_72[] = {
    {.n = 32, .list = " aa \xE4\xE4 ", .look = {{{1, "ta"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         if (last_code(E) == "01") E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 33, .list = " mani m\xE4ni ", .look = {{{4, "a"}}}, .verb_form = 2, .suffix = " by me"},
    {.n = 34, .list = " masi m\xE4si ", .look = {{{4, "a"}}}, .verb_form = 2, .suffix = " by you"},
    {.n = 35, .list = " mamme m\xE4mme ", .look = {{{5, "a"}}}, .verb_form = 2, .suffix = " by us"},
    {.n = 36, .list = " piaan pi\xE4\xE4n ", .look = {{{2, "s"}}}},
    {.n = 37, .list = " pot p\xF6t ", .look = {{{2, "po"}}}, .plural = 1},
    {.n = 38, .list = " taamaa t\xE4\xE4m\xE4\xE4 ", .look = {{{6, "data"}}}, .verb_form = 3},
    {.n = 39, .list = " maa m\xE4\xE4 ", .look = {{{1, ""}}}},
    {.n = 40, .list = " innut innyt ", .look = {{{3, "tu"}}}, .plural = 1},
    {.n = 41, .list = " ihin ", .look = {{{4, ""}}}, .pending = "to", .plural = 1},
    {.n = 42, .list = " mia mi\xE4 ", .look = {{{3, "n"}}}, .plural = 1},
    {.n = 43, .list = " tapa t\xE4p\xE4 ", .look = {{{2, "a"}}}, .guard = Guard::Verb},
    // The ending is the digit two: a key of its own in the dictionary.
    {.n = 44, .list = " eutta eytt\xE4 ", .look = {{{3, "2"}}}},
    {.n = 45, .list = " paansa p\xE4\xE4ns\xE4 ", .look = {{{6, "mas"}}}, .pending = Possessor},
    {.n = 46, .list = " neita neit\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb, .verb_form = 3},
    {.n = 47, .list = " mien ", .look = {{{4, "da"}}}, .verb_form = 3, .genitive = true},
    {.n = 48, .list = " masta m\xE4st\xE4 vasta v\xE4st\xE4 ", .look = {{{3, ""}, {4, "inen"}}},
     .guard = Guard::Not_Verb, .pending = "from"},
    {.n = 49, .list = " uu yy ", .look = {{{1, ""}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 50, .list = " ria ri\xE4 ", .look = {{{1, ""}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 51, .list = " enta ent\xE4 ", .look = {{{3, "a"}}}},
    {.n = 52, .list = " nko nk\xF6 ", .look = {{{3, "a"}}}, .guard = Guard::Verb, .prefix = "do i "},
    {.n = 53, .list = " stanne st\xE4nne ", .look = {{{6, ""}}}, .pending = "from your"},
    {.n = 54, .list = " eena een\xE4 ", .look = {{{3, ""}}}, .pending = "as"},
    {.n = 55, .list = " ta t\xE4 ",
     .when = [](Engine& E) {
         // The index test and && keep word_at(E, -4) from being read too near the start of the
         // text. A negation there, or "not" held as the verb, makes a passive out of -ta: "sanota"
         // less 2 plus "a" is "sanoa".
         return all(E.Source_Index > 3, E.Previous_Word_Class != 3) &&
                any(in_list(word_at(E, -4), " ei ettei eik\xE4 muttei "), E.Held_Verb == "not");
     },
     .look = {{{2, "a"}, {1, "taa"}, {4, "taa"}}}, .guard = Guard::Verb, .pending = "is", .verb_form = 2},
    {.n = 56, .list = " datetaan d\xE4tet\xE4\xE4n ", .look = {{{8, "taa"}}}, .guard = Guard::Verb, .pending = "is",
     .verb_form = 2},
    {.n = 57, .list = " datettu d\xE4tetty ", .look = {{{7, "taa"}}}, .guard = Guard::Verb, .verb_form = 3},
    {.n = 58, .list = " mien ", .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 59, .list = " eimmista eimmist\xE4 ", .look = {{{6, "n"}}}, .guard = Guard::Class_5},
    {.n = 60, .list = " ttomien tt\xF6mien ", .look = {{{7, "on"}}}, .guard = Guard::Class_5, .plural = 1,
     .genitive = true},
    {.n = 61, .list = " nattu n\xE4tty ", .look = {{{5, "taa"}}}, .guard = Guard::Verb, .verb_form = 3},
    {.n = 62, .list = " tiivista tiivist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 63, .list = " dosta d\xF6st\xE4 ", .when = [](Engine& E) { return E.Output_Index > 1; },
     .look = {{{5, "to"}}}, .pending = "from"},
    {.n = 64, .list = " tun tyn ", .look = {{{1, "a"}}}, .pending = "i"},
    {.n = 65, .list = " ttukin ttykin ", .look = {{{4, "aa"}, {5, "a"}}}, .pending = "also", .verb_form = 3},
    {.n = 66, .list = " ioista i\xF6ist\xE4 ", .look = {{{4, ""}}}, .plural = 1},
    {.n = 67, .list = " tin ", .look = {{{2, "ti"}}}, .genitive = true},
    {.n = 68, .list = " lkoista lk\xF6ist\xE4 ", .look = {{{5, "ka"}}}, .pending = "from", .plural = 1},
    {.n = 69, .list = " oista \xF6ist\xE4 aista \xE4ist\xE4 eista eist\xE4 ",
     .when = [](Engine& E) { return last_in(next_word(E), 2, " aa ta t\xE4 "); }, .look = {{{3, "nen"}}},
     .guard = Guard::Class_5},
    {.n = 70, .list = " vierasta ", .match = Match::Word, .when = Before_Aista,
     .then = [](Engine& E) {
         Made(E, "strange", 5);
         return Flow::Finished;
     }},
    {.n = 70, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return Before_Aista(E) && E.Current_Word != "vierasta"; }, .look = {{{2, ""}}},
     .guard = Guard::Class_5},
    {.n = 71, .list = " sta st\xE4 ",
     .when = [](Engine& E) {
         // After a number Finnish has the singular partitive where English has the plural, hence
         // the plural flag on this row: "viisi ajatusta" finds "ajatus" and is to become
         // "thoughts". The slot before is read only when Output_Index is above 1.
         return E.Output_Index > 1 &&
                any(stage::in_list_lower(slot_before(E, 1), E.Number_Words), number_above_0(slot_before(E, 1)));
     },
     .look = {{{2, ""}}}, .plural = 1},
    {.n = 72, .list = " iesta iest\xE4 ", .look = {{{2, ""}}}},
};

const Row Rows_75[] = {
    {.n = 75, .list = " ytosta yt\xF6st\xE4 ", .when = [](Engine& E) { return E.Output_Index > 1; },
     .look = {{{4, "to"}}}},
};

// The adjective in -nen gets the first try. If it fails, rule 78 takes the word for an inhabitant
// of a place: "helsinkiläistä" less 7 plus "i" is "helsinki", to which " resident" is added.
const Row Rows_77_To_78[] = {
    {.n = 77, .list = " ista ist\xE4 ", .when = [](Engine& E) { return last_code(E) == "03"; },
     .look = {{{3, "nen"}}}},
    {.n = 78, .list = " llista llist\xE4 laista l\xE4ist\xE4 ", .look = {{{3, "nen"}}}, .word_class = 5},
    {.n = 78, .list = " llista llist\xE4 laista l\xE4ist\xE4 ", .look = {{{7, "i"}}}, .suffix = " resident"},
};

// The added letters restore what inflection changed: "hetken" less 2 plus "i" is "hetki", "kunnon"
// less 3 plus "to" is "kunto". Rule 84 needs two tries for one ending, as "kuuset" comes from
// "kuusi" (less 2 plus "i") but "naiset" from "nainen" (less 3 plus "nen").
const Row Rows_80_To_90[] = {
    {.n = 80, .list = " vaimia v\xE4imi\xE4 ", .look = {{{3, "n"}}}, .plural = 1},
    {.n = 81, .list = " ken ", .look = {{{2, "ke"}, {2, "i"}}}, .genitive = true},
    {.n = 82, .list = " nnon nn\xF6n ", .look = {{{3, "to"}}}, .genitive = true},
    {.n = 83, .list = " aisen \xE4isen ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 84, .list = " set ", .look = {{{2, "i"}, {3, "nen"}}}, .plural = 1},
    {.n = 85, .list = " koi k\xF6i ", .look = {{{1, "a"}}}, .verb_form = 1},
    {.n = 86, .list = " doin d\xF6in ", .look = {{{4, "to"}}}, .plural = 1, .genitive = true},
    {.n = 87, .list = " tunut tynyt ", .look = {{{4, "aa"}}}, .verb_form = 2},
    {.n = 88, .list = " iinsa iins\xE4 ", .look = {{{5, "a"}}}, .pending = "to", .plural = 1},
    {.n = 89, .list = " seuraavat ", .match = Match::Word,
     .when = [](Engine& E) { return all(last_is(next_word(E), "t"), E.Previous_Plural_Flag == 0); },
     .then = [](Engine& E) {
         // With a plural word before, the same form could be the verb "follow"; the condition
         // above leaves that case out, so the adjective can be set directly.
         Made(E, "following", 5);
         E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 90, .list = " diin ", .look = {{{2, ""}}}, .pending = "to"},
};

// Rules 10 and 11: -ttuihin and -ttujen shortened to the participle.
void Shortened_Participles(Engine& E, Stage5_Run& S) {
    // Rule 10.
    if (ends_one_of(E.Current_Word, " ttuihin ttyihin ")) {
        // This cut is not saved: it serves rules 12 to 16, and the reset in rule 17 brings the
        // full word back and clears "to" again.
        cut_word(E, 4);
        E.Pending_Word = "to";
    }
    // Rule 11: the genitive flag of the slot that the next hit fills.
    if (ends_one_of(E.Current_Word, " ttujen ttyjen ")) {
        DO(E.flag(E.Output_Index + 1) = 1);
        cut_word(E, 3);
        // Saving makes the shortened word the one that later restores return to, so unlike rule 10
        // this cut outlives the reset of rule 17.
        S.Save(E);
    }
}

// The undo of rules 15 and 18 belongs to their first step: it runs when the
// first step held, whether or not the second did.
void Undo_Standing_Hit(Engine& E) { Withdraw(E); }

// Rule 15.
Flow Ttaa_After_Noun(Engine& E) {
    // Words with another ending or another class before leave here, so the undo at the end does
    // not touch them.
    if (!(last_code(E) == "01" && ends_one_of(E.Current_Word, " ttaa tt\xE4\xE4 "))) return Flow::Go_On;
    // The word before must stand in its dictionary form, as a subject does, before -ttaa is read
    // as a verb: "mittaa" less 3 plus "ata" is "mitata".
    if (WHEN(word_at(E, -2) == E.Previous_Headword) && Look(E, 3, "ata") && E.Word_Class == 3) {
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    Undo_Standing_Hit(E);
    return Flow::Go_On;
}

// Rule 16: an elative with a possessive suffix.
Flow Elative_Possessive(Engine& E, Stage5_Run& S) {
    const Text& w = E.Current_Word;
    // Clearing comes first because the phrase lives in the shared run state; one left from an
    // earlier use would pass the empty test below.
    S.Chosen_Phrase.clear();
    // (Every ending below ends in "i" or "e".)
    if (w.empty() || (w.back() != 'i' && w.back() != 'e')) return Flow::Go_On;
    if (ends_one_of(w, " sestasi sest\xE4si ")) S.Chosen_Phrase = "from your";
    if (ends_one_of(w, " sestani sest\xE4ni ")) S.Chosen_Phrase = "from my";
    if (ends_one_of(w, " sestanne sest\xE4nne ")) S.Chosen_Phrase = "from your";
    if (ends_one_of(w, " eistanne eist\xE4nne ")) S.Chosen_Phrase = "from your";
    if (ends_one_of(w, " sestamme sest\xE4mme ")) S.Chosen_Phrase = "from our";
    if (S.Chosen_Phrase.empty()) return Flow::Go_On;
    // The listed endings have 7 or 8 letters, hence the two cuts with "nen": "suomalaisestani"
    // less 7 plus "nen" is "suomalainen", while -sestanne and -sestamme need 8. The last cut
    // leaves the e of a stem in place: "huoneistanne" less 7 is "huone".
    if (Look_Series(E, {{7, "nen"}, {8, "nen"}, {7, ""}})) {
        E.Pending_Word = S.Chosen_Phrase;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rules 17 to 21: the reset, "no longer", and letters added for the rules
// that follow (the next restore removes them).
Flow Reset_And_Extend(Engine& E, Stage5_Run& S) {
    // Rule 17.
    E.Pending_Word.clear();
    // This returns to the last saved word, which is the shortened one if rule 11 applied.
    S.Restore(E);
    // Rule 18.
    if (ends_one_of(E.Current_Word, " teta tet\xE4 ") && E.Output_Index > 2) {
        // "muuteta" misses as "muuta" unless that is a verb form in the dictionary; the second
        // try, less 3 plus "taa", gives "muuttaa". The test Output_Index > 2 above keeps the index
        // Output_Index - 2 at 1 or more.
        if (WHEN(slot_before(E, 1) == "no longer") && Look_Series(E, {{3, "a"}, {3, "taa"}}) && E.Word_Class == 3) {
            E.Verb_Form_Code = 2;
            DO(E.slot(E.Output_Index - 2) = "is no longer");
            return Flow::Finished;
        }
        Undo_Standing_Hit(E);
    }
    // Rules 19 to 21.
    if (Right_View(E.Current_Word, 3) == "nee") E.Current_Word += "n";
    // Completes a clipped ending so that the rows below can match it: "nostettane" becomes
    // "nostettaneen", which rule 22 reads. The three additions cannot pile up, because a word that
    // has received one ends in -neen.
    if (Right_View(E.Current_Word, 4) == "tane") E.Current_Word += "en";
    if (Right_View(E.Current_Word, 4) == "t\xE4ne") E.Current_Word += "en";
    return Flow::Go_On;
}

// Rule 31: the participle of necessity in -tuttava.
Flow Tuttava(Engine& E) {
    // The index must be above 4 because the rule reads and rewrites the slot four places back.
    if (!ends_one_of(E.Current_Word, " tuttava tytt\xE4v\xE4 ") || E.Output_Index <= 4) return Flow::Go_On;
    if (Look(E, 5, "a") && WHEN(slot_before(E, 4) == "there is")) {
        // "is" has to go from the earlier slot because "have to" now carries the verb. For
        // "istuttava", less 5 plus "a" finds "istua", and the slot gets "have to " in front of it.
        DO(E.slot(E.Output_Index - 4) = "there");
        DO(slot(E) = "have to " + slot(E));
        return Flow::Finished;
    }
    // Found or not, the analysis ends here.
    E.Ing_Form_Flag = 1;
    return Flow::Finished;
}

// Rules 73 and 74: the case-ending translation, the word restored after it.
Flow Case_Ending_Before(Engine& E, Stage5_Run& S) {
    for (int rule = 73; rule <= 74; ++rule) {
        // (The word's ending first: the tests of the next word, read in
        // place, cannot fault.)
        if (!sta(E.Current_Word)) continue;
        const Text& next = next_word(E);
        // Rule 73 wants "on" as the next word and rule 74 one in -sta or -stä. No word meets both,
        // so the translation runs at most once here.
        if (!(rule == 73 ? next == "on" : last_in(next, 3, " sta st\xE4 "))) continue;
        DO(Translate_Case_Ending(E, 0, ""));
        if (E.Found_Flag > 0) return Flow::Finished;
        S.Restore(E);
    }
    return Flow::Go_On;
}

// Rule 76: -sta/-stä, four branches.
Flow Elative_Branches(Engine& E) {
    if (!sta(E.Current_Word) || E.Output_Index <= 1) return Flow::Go_On;
    // The capital is looked for in the token, not in Current_Word, on which the endings are
    // tested. A capitalised word is tried with the whole -sta cut and "from".
    if (WHEN(capitalised(E.token(E.Source_Index))) && Look(E, 3, "")) {
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    if (WHEN(all(E.Previous_Word_Class < 3, flag_before(E, 1) > 0)) && Look(E, 3, "")) {
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    // After "ei" the letters -sta may belong to the verb itself: "osta" plus "a" is "ostaa".
    // Nothing is cut and no preposition is set.
    if (word_at(E, -2) == "ei" && Look(E, 0, "a")) return Flow::Finished;
    // A slot that already begins with "from " points to a second elative of the same phrase, so
    // the cut of 3 is tried once more without the conditions of the first two branches.
    if (Left(slot_before(E, 1), 5) == "from " && Look(E, 3, "")) {
        E.Pending_Word = "from";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 79.
Flow Kkaa(Engine& E) {
    if (!ends_one_of(E.Current_Word, " kkaa kk\xE4\xE4 ") || !(E.Previous_Word_Class < 3 && E.Output_Index > 1))
        return Flow::Go_On;
    // After a verb and a noun (codes 03, 01), or after a genitive, the word is first tried as a
    // partitive noun: "kukkaa" less 1 is "kukka". Otherwise, or if that misses, it is tried as a
    // verb: "hakkaa" less 3 plus "ata" is "hakata".
    if (WHEN(any(Right_View(E.Class_Codes, 4) == "0301", flag_before(E, 1) > 0)) && Look(E, 1, "")) return Flow::Finished;
    if (Look(E, 3, "ata")) return Flow::Finished;
    return Flow::Go_On;
}

}  // namespace

// The order of the steps is part of the rules: rules 10 and 11 shorten the word for rules 12 to
// 16, and rule 17 resets it before rules 19 to 21 lengthen it for the rows that follow.
// Shortened_Participles stands outside KV_RUN because it returns no Flow; it changes the word and
// cannot settle it.
Flow Stage5_Participles_Elatives(Engine& E, Stage5_Run& S) {
    KV_RUN(Run_Rows(E, Rows_1_To_9));
    // Rules 10 and 11.
    Shortened_Participles(E, S);
    KV_RUN(Run_Rows(E, Rows_12_To_14));
    // Rule 15.
    KV_RUN(Ttaa_After_Noun(E));
    // Rule 16.
    KV_RUN(Elative_Possessive(E, S));
    // Rules 17 to 21.
    KV_RUN(Reset_And_Extend(E, S));
    KV_RUN(Run_Rows(E, Rows_22_To_30));
    // Rule 31.
    KV_RUN(Tuttava(E));
    KV_RUN(Run_Rows(E, Rows_32_To_72));
    // Rules 73 and 74.
    KV_RUN(Case_Ending_Before(E, S));
    KV_RUN(Run_Rows(E, Rows_75));
    // Rule 76.
    KV_RUN(Elative_Branches(E));
    KV_RUN(Run_Rows(E, Rows_77_To_78));
    // Rule 79.
    KV_RUN(Kkaa(E));
    KV_RUN(Run_Rows(E, Rows_80_To_90));
    return Flow::Go_On;
}

}  // namespace kv::analysis
