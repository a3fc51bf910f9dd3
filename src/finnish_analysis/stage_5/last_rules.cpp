// Stage 5, its last rules 1 to 78: elatives and inessives with "from" and
// "in", possessives, participles inside a case ending, instructives in
// -malla, plural nominatives and genitives, and passives.
#include "finnish_analysis/stage_5/stage_5.h"

namespace kv::analysis {

namespace {

// The list holds back-vowel and front-vowel endings side by side, parted by spaces. \xE4 and \xF6
// are one-byte letters (ä, ö in Latin-1), so a cut of 3 takes off exactly -sta or -stä. With
// two-byte letters the cuts written in these tables would no longer fit.
bool sta(const Text& w) { return ends_one_of(w, " sta st\xE4 "); }

// Both rows need an adjective (code 05) before the word. Rule 1 rebuilds an adjective: "iltaista"
// less 3 letters plus "nen" gives "iltainen". Rule 2 reads a partitive noun, "ajatusta" less 2
// giving "ajatus", and also wants a partitive ending on word_at(E, -2).
const Row Rows_1_To_2[] = {
    {.n = 1, .list = " taista t\xE4ist\xE4 ", .when = [](Engine& E) { return last_code(E) == "05"; },
     .look = {{{3, "nen"}}}},
    {.n = 2, .list = " tusta tyst\xE4 ",
     .when = [](Engine& E) { return all(last_code(E) == "05", last_in(word_at(E, -2), 2, " ia i\xE4 ta t\xE4 ")); },
     .look = {{{2, ""}}}},
};

// The index test comes first and is joined with &&, so the slot before is not read while
// Output_Index is 1 or less. Both rows of rule 5 share this test and differ in the stem they try:
// the bare stem with "from", then the adjective in -nen without a preposition.
bool From_Numeral_Or_Genitive(Engine& E) {
    return E.Output_Index > 1 && any(mark_before(E, 1) == "Nu", flag_before(E, 1) > 0);
}
bool Before_Elative(Engine& E) { return sta(next_word(E)); }
Flow Plural(Engine& E) {
    E.Plural_Flag = 1;
    return Flow::Finished;
}

// The same ending -sta stands in rules 4, 5 and 9, so moving a row changes which stem is tried
// first. Rules 6 to 8 pair a singular row with a plural one that cuts one letter more, to take off
// the plural i: "talossani" less 5 is "talo", while "koirissani" less 6 plus "a" is "koira". Rule
// 11 also undoes a consonant change: "tiedoista" less 6 plus "to" is "tieto".
const Row Rows_4_To_11[] = {
    {.n = 4, .list = " sta st\xE4 ", .when = [](Engine& E) { return !is_blank(word_at(E, 1)); },
     .look = {{{3, "nen"}}}},
    {.n = 5, .list = " sta st\xE4 ", .when = From_Numeral_Or_Genitive, .look = {{{3, ""}}}, .pending = "from"},
    {.n = 5, .list = " sta st\xE4 ", .when = From_Numeral_Or_Genitive, .look = {{{3, "nen"}}}},
    {.n = 6, .list = " ssani ss\xE4ni ", .look = {{{5, ""}}}, .pending = "in my"},
    {.n = 6, .list = " ssani ss\xE4ni ", .look = {{{6, "a"}}}, .pending = "in my", .plural = 1},
    {.n = 7, .list = " ssasi ss\xE4si ", .look = {{{5, ""}}}, .pending = "in your"},
    {.n = 7, .list = " ssasi ss\xE4si ", .look = {{{6, "a"}}}, .pending = "in your", .plural = 1},
    {.n = 8, .list = " ssamme ss\xE4mme ", .look = {{{6, ""}}}, .pending = "in our"},
    {.n = 8, .list = " ssamme ss\xE4mme ", .look = {{{7, "a"}}}, .pending = "in our", .plural = 1},
    {.n = 9, .list = " sta st\xE4 ", .when = Before_Elative, .look = {{{3, ""}}}, .pending = "from"},
    {.n = 9, .list = " sta st\xE4 ", .when = Before_Elative, .look = {{{4, "a"}, {4, "ka"}}}, .pending = "from",
     .plural = 1},
    {.n = 10, .list = " uista yist\xE4 ", .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 11, .list = " doista d\xF6ist\xE4 ", .look = {{{6, "to"}}}, .pending = "from", .plural = 1},
};

// Closing step of the passive rules 49 and 50. The verb "to be" follows the number of what came
// before, not the Finnish ending, which is the same for both. "murretaan" less 6 plus "taa" finds
// "murtaa" and then takes "is" or "are" here.
Flow Is_Or_Are(Engine& E) {
    E.Verb_Form_Code = 2;
    E.Pending_Word = E.Previous_Plural_Flag == 0 ? "is" : "are";
    return Flow::Finished;
}

// The added letters rebuild the dictionary form where the stem changes in inflection: "hitaaseen"
// less 7 plus "das" is "hidas", "juomaansa" less 6 plus "da" is "juoda", and "tavallista" less 3
// plus "nen" is "tavallinen".
const Row Rows_13_To_16[] = {
    {.n = 13, .list = " maansa m\xE4\xE4ns\xE4 ", .look = {{{6, "da"}}}, .verb_form = 2},
    {.n = 14, .list = " taaseen t\xE4\xE4seen ", .look = {{{7, "das"}}}, .pending = "to"},
    {.n = 15, .list = " llista llist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 16, .list = " ltaan lt\xE4\xE4n ", .look = {{{4, "i"}}}, .pending = Possessor},
};

// Rule 22 lists three stems for one ending, since the cut alone cannot tell them apart:
// "radioiden" less 4 is "radio", "asioiden" less 5 plus "a" is "asia", and "mansikoiden" less 5
// plus "ka" is "mansikka". Number and genitive are set apart from the stem, as the English word
// needs both.
const Row Rows_18_To_23[] = {
    {.n = 18, .list = " met ", .look = {{{1, "n"}, {2, "i"}}}, .plural = 1},
    {.n = 19, .list = " men ", .look = {{{2, "i"}}}, .genitive = true},
    {.n = 20, .list = " aamme \xE4\xE4mme ", .look = {{{4, "ta"}}}, .pending = "we"},
    {.n = 21, .list = " oinen ", .look = {{{4, ""}}}, .word_class = 5},
    {.n = 22, .list = " oiden \xF6iden ", .look = {{{4, ""}, {5, "a"}, {5, "ka"}}}, .plural = 1, .genitive = true},
    {.n = 23, .list = " impien ", .look = {{{6, "empi"}}}, .plural = 1, .genitive = true},
};

// Rule 30 stands before rule 35 because -nnut also ends in -nut. "tarvinnut" needs 4 letters cut
// plus "ta" for "tarvita", whereas rule 35 turns "puhunut" into "puhua" (less 3) and "tullut" into
// "tulla" (less 2). A cut of 0, as in rule 39, only adds letters: "haasta" becomes "haastaa".
const Row Rows_25_To_41[] = {
    {.n = 25, .list = " vansa v\xE4ns\xE4 ", .look = {{{3, ""}}}, .guard = Guard::Class_5, .pending = "to be"},
    {.n = 26, .list = " mien ", .when = [](Engine& E) { return all(E.Output_Index > 1, flag_before(E, 1) > 0); },
     .look = {{{2, "nen"}}}, .plural = 1, .genitive = true},
    {.n = 27, .list = " maa m\xE4\xE4 ", .when = [](Engine& E) { return all(E.Output_Index > 1, flag_before(E, 1) > 0); },
     .look = {{{1, ""}}}},
    {.n = 27, .list = " maa m\xE4\xE4 ", .look = {{{1, "ta"}}}, .plural = 1},
    {.n = 28, .list = " koi k\xF6i ", .look = {{{2, "aa"}}}, .verb_form = 1},
    {.n = 29, .list = " sekin ", .look = {{{4, "i"}}}, .pending = "also"},
    {.n = 30, .list = " nnut nnyt ", .look = {{{2, "a"}, {4, "ta"}}}, .verb_form = 2},
    {.n = 31, .list = " lostaan l\xF6st\xE4\xE4n ", .look = {{{6, "ko"}}}, .pending = "from"},
    {.n = 32, .list = " dit ", .look = {{{3, "ti"}}}, .plural = 1},
    {.n = 33, .list = " mista mist\xE4 ", .when = [](Engine& E) { return last_code(E) == "03"; },
     .look = {{{5, "n"}}}, .pending = "from", .plural = 1},
    {.n = 34, .list = " nutta nytt\xE4 ", .look = {{{5, "a"}, {4, "aa"}, {5, "taa"}}}, .verb_form = 2},
    {.n = 35, .list = " nut nyt lut lyt ", .look = {{{3, "a"}, {2, "a"}, {1, "aa"}}}, .verb_form = 2},
    {.n = 36, .list = " nutta nytt\xE4 ", .look = {{{6, "ttaa"}}}, .verb_row = 4, .verb_look = {{{2, ""}}},
     .verb_form = 2},
    {.n = 37, .list = " ksia ksi\xE4 ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 38, .list = " dan d\xE4n ", .look = {{{2, "e"}}}, .genitive = true},
    {.n = 39, .list = " aasta \xE4\xE4st\xE4 ", .look = {{{0, "a"}}}},
    {.n = 40, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // Rule 40 wants a plural subject before -vat: either a word in -t with the plural flag
         // set, or an English slot that joins two things with " and ", whose last noun may well be
         // singular. The spaces around "and" keep a word such as "land" from counting.
         return all(last_code(E) == "01",
                    any(all(last_is(word_at(E, -2), "t"), E.Previous_Plural_Flag > 0),
                        InStr(slot_before(E, 1), " and ") > 0));
     },
     .look = {{{3, "a"}, {3, "da"}}}, .guard = Guard::Verb},
    {.n = 41, .list = " ttomalla tt\xF6m\xE4ll\xE4 ", .look = {{{7, "on"}}}, .guard = Guard::Class_5, .pending = "in"},
};

// Rule 72's two tests: an agent form in -massa/-masta after a genitive and
// before a word of the same case.
bool Agent_After_Genitive(Engine& E) {
    // The noun code and the positive flag must both hold for the slot before; the two case tests
    // below share this result.
    const bool after_genitive = all(last_code(E) == "01", flag_before(E, 1) > 0);
    // The agent form must agree in case with the word after it. In "miehen rakentamassa talossa"
    // both end in -ssa, so the rule applies and "rakentamassa" less 5 plus "a" is "rakentaa". With
    // "talosta" after it, neither this test nor the next would hold.
    const bool massa = all(ends_one_of(E.Current_Word, " massa m\xE4ss\xE4 "), after_genitive,
                           last_in(next_word(E), 3, " ssa ss\xE4 "));
    const bool masta = all(ends_one_of(E.Current_Word, " masta m\xE4st\xE4 "), after_genitive,
                           last_in(next_word(E), 3, " sta st\xE4 "));
    return any(massa, masta);
}

// A following "ja" or a verb before makes the two rows of rule 73 try -sta again: first as a noun
// or other class below 3 with "from", then as an adjective in -nen, which gets no preposition.
bool After_Ja_Or_Verb(Engine& E) { return any(next_word(E) == "ja", E.Previous_Word_Class == 3); }

// Rule 45 cuts a bare -n, so the longer endings in -n after it get their turn when that cut leaves
// no usable word. For "talojen" it tries "taloje"; rule 52 then cuts 3 and reaches "talo", now as
// a plural genitive. A new row for a longer ending that must win over the bare -n belongs above
// rule 45.
const Row Rows_43_To_76[] = {
    {.n = 43, .list = " mien ", .look = {{{2, "nta"}}}, .genitive = true},
    {.n = 44, .list = " net ", .look = {{{2, "i"}}}, .plural = 1},
    {.n = 45, .list = " n ", .look = {{{1, ""}}}, .guard = Guard::Not_Verb, .genitive = true},
    {.n = 46, .list = " vissaan viss\xE4\xE4n ", .match = Match::Part, .look = {{{6, "a"}}}, .pending = "in",
     .plural = 1},
    {.n = 47, .list = " ksesta ksest\xE4 ", .match = Match::Part, .look = {{{6, "s"}}}, .pending = "from"},
    {.n = 48, .list = " tensa tens\xE4 ", .match = Match::Part, .look = {{{5, "s"}}}, .pending = Possessor},
    {.n = 49, .list = " ketaan ket\xE4\xE4n ", .match = Match::Part, .look = {{{5, "aa"}}}, .then = Is_Or_Are},
    {.n = 50, .list = " retaan ret\xE4\xE4n ", .match = Match::Part, .look = {{{6, "taa"}}}, .then = Is_Or_Are},
    {.n = 51, .list = " ttua tty\xE4 ", .match = Match::Part, .look = {{{3, "a"}}},
     .then = [](Engine& E) {
         // The verb form is made before the class is overwritten with 5; from then on the
         // participle counts as an adjective.
         Verb_Form(E, 2);
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 52, .list = "jen", .match = Match::Part, .look = {{{3, ""}}}, .plural = 1, .genitive = true},
    {.n = 53, .list = "rten", .match = Match::Part, .look = {{{3, "i"}}}, .genitive = true},
    {.n = 54, .list = " oissaan \xF6iss\xE4\xE4n ", .look = {{{7, "pa"}}}, .pending = "in", .plural = 1},
    {.n = 55, .list = " teita teit\xE4 ", .look = {{{5, "de"}}}, .plural = 1},
    {.n = 56, .list = " vat v\xE4t ", .match = Match::Part,
     .when = [](Engine& E) { return E.Source_Index > 2 && previous_word(E) == "jotka"; },
     .look = {{{3, "a"}, {3, "ta"}, {4, "ta"}}}, .guard = Guard::Verb},
    {.n = 57, .list = "", .match = Match::Always,
     .when = [](Engine& E) {
         // The empty list with Match::Always leaves the whole test to this condition. Words in
         // -vat are kept out because they are read as verbs by rules 40 and 56; "talot" passes and
         // loses its -t to give "talo".
         return all(last_is(E.Current_Word, "t"), !last_part(E.Current_Word, 3, " vat v\xE4t "));
     },
     .look = {{{1, ""}}}, .guard = Guard::Not_Verb, .plural = 1},
    {.n = 58, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return last_part(E.Current_Word, 1, "a\xE4"); }, .look = {{{1, ""}}},
     .guard = Guard::Below_3},
    {.n = 59, .list = " llen ", .look = {{{2, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "tullen" less 2 plus "a" gives "tulla", and this flag asks for the -ing form.
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 60, .list = " den ", .look = {{{3, ""}}}, .guard = Guard::Class_5, .genitive = true},
    {.n = 61, .list = " jaansa j\xE4\xE4ns\xE4 taansa t\xE4\xE4ns\xE4 ", .look = {{{4, ""}}}, .guard = Guard::Below_3,
     .pending = Possessor},
    {.n = 62, .list = " athan \xE4th\xE4n ", .look = {{{5, "taa"}}}, .guard = Guard::Verb, .pending = "you"},
    {.n = 63, .list = " detaan det\xE4\xE4n netaan net\xE4\xE4n ", .look = {{{6, "taa"}}}, .guard = Guard::Verb,
     .pending = "be", .verb_form = 2},
    {.n = 64, .list = " taan t\xE4\xE4n ", .when = [](Engine& E) { return E.Unknown_Word_Pass == 0; },
     .look = {{{4, "a"}}}, .guard = Guard::Verb, .pending = "be", .verb_form = 2},
    {.n = 65, .list = " mien ", .look = {{{3, "en"}}}, .plural = 1, .genitive = true},
    {.n = 66, .list = " semassa sem\xE4ss\xE4 ", .look = {{{6, "taa"}, {6, "ta"}}}, .pending = "in", .verb_form = 3},
    {.n = 67, .list = " man m\xE4n ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 68, .list = " mat m\xE4t ",
     .when = [](Engine& E) { return all(last_code(E) == "01", flag_before(E, 1) > 0); }, .look = {{{3, "a"}}},
     .then = [](Engine& E) {
         // Code 3 is needed only while the English form is being made. It goes back to 0 before
         // the class becomes 5, so that no verb form stays requested for what is now a plural
         // adjective.
         E.Verb_Form_Code = 3;
         DO(Make_English_Verb_Form(E));
         E.Verb_Form_Code = 0;
         E.Word_Class = 5;
         E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 68, .list = " mat m\xE4t ", .look = {{{3, "ja"}}}, .then = Plural},
    {.n = 69, .list = " vansa v\xE4ns\xE4 ", .look = {{{3, ""}}}, .guard = Guard::Below_3, .pending = Possessor},
    {.n = 70, .list = " uista yist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 71, .list = " nnut nnyt ", .look = {{{4, "a"}}}, .verb_form = 2},
    // (Its endings tested first: none of its tests can fault.)
    {.n = 72, .list = " massa m\xE4ss\xE4 masta m\xE4st\xE4 ", .when = Agent_After_Genitive, .look = {{{5, "a"}}},
     .guard = Guard::Verb, .verb_form = 2, .suffix = " by"},
    {.n = 73, .list = " sta st\xE4 ", .when = After_Ja_Or_Verb, .look = {{{3, ""}}}, .guard = Guard::Below_3,
     .pending = "from"},
    {.n = 73, .list = " sta st\xE4 ", .when = After_Ja_Or_Verb, .look = {{{3, "nen"}}}, .guard = Guard::Class_5},
    {.n = 74, .list = " malla m\xE4ll\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb, .verb_form = 2,
     .suffix = " by"},
    {.n = 75, .list = " malta m\xE4lt\xE4 ", .match = Match::Part, .look = {{{5, "pi"}}}, .pending = "from"},
    {.n = 76, .list = "a\xE4", .match = Match::Part, .k = 1, .when = [](Engine& E) { return Len(E.Current_Word) < 6; },
     .look = {{{0, "ta"}}}, .guard = Guard::Verb},
};

// This row comes after rule 28, which reads -koi with 2 letters cut plus "aa" ("jatkoi",
// "jatkaa"). A word that fails there gets a second reading here: "uskoi" less 1 plus "a" is
// "uskoa".
const Row Rows_78[] = {
    {.n = 78, .list = " oi \xF6i ", .look = {{{1, "a"}}}, .verb_form = 1},
};

// Rule 3: -tusta, first as the participle of a verb before an elative.
Flow Tusta(Engine& E) {
    if (!ends_one_of(E.Current_Word, " tusta tyst\xE4 ")) return Flow::Go_On;
    // In "valitusta talosta" the next word is an elative, so the participle is tried first: less 4
    // plus "a" gives the verb "valita". Without such a neighbour the word falls to the cut of 2
    // below, which gives the noun "valitus".
    if (sta(next_word(E)) && Look(E, 4, "a")) {
        if (E.Word_Class == 3) {
            E.Verb_Form_Code = 3;
            E.Pending_Word = "from";
            return Flow::Finished;
        }
        // A hit that is not a verb must be taken back, or it would still stand when the noun
        // look-up fails.
        Withdraw(E);
    }
    return Look(E, 2, "") ? Flow::Finished : Flow::Go_On;
}

// Rule 12: a participle inside a case ending takes the preposition of the
// ending's column.
Flow Participle_In_Case(Engine& E) {
    // The two letters just before a three-letter ending must be a participle's. In "valitussa" (9
    // letters) n is 5 and letters 5 and 6 are "tu", so the cut of 4 plus "a" leads to "valita".
    // The test n > 0 turns away words of 4 letters or fewer before Mid reads them.
    const long p = Column_Of(E, E.Current_Word);
    const long n = Len(E.Current_Word) - 4;
    if (!(p > 0 && n > 0 && in_list(Mid(E.Current_Word, n, 2), " dy ty tu du lu ly su sy "))) return Flow::Go_On;
    if (!Look_Series(E, {{3, "a"}, {4, "a"}})) return Flow::Go_On;
    if (E.Word_Class != 3) {
        Withdraw(E);
        return Flow::Go_On;
    }
    E.Pending_Word = Column_Preposition(E, p);
    E.Verb_Form_Code = 3;
    return Flow::Finished;
}

// Rule 17: the adessive through the case-ending translation.
Flow Adessive(Engine& E, Stage5_Run& S) {
    if (!ends_one_of(E.Current_Word, " lla ll\xE4 ")) return Flow::Go_On;
    DO(Translate_Case_Ending(E, 0, ""));
    if (E.Found_Flag > 0) return Flow::Finished;
    // The failed translation may have changed the word, so it is put back before the next rules
    // cut it.
    S.Restore(E);
    return Flow::Go_On;
}

// Rule 24: the illative with a third-person possessive suffix.
Flow Hinsa(Engine& E) {
    if (!ends_one_of(E.Current_Word, " hinsa hins\xE4 ")) return Flow::Go_On;
    if (Look(E, 5, "") && E.Word_Class == 3) Withdraw(E);
    // Stem rows are tried in this order until one hits; the test inside the loop turns the
    // remaining rounds into no-ops. It also protects a hit made by the plain cut above, provided
    // that was not a verb.
    for (long row : {1L, 2L, 5L, 6L})
        if (E.Found_Flag <= 0) DO(Look_Up_Finnish_Stem(E, row, 5, ""));
    if (E.Found_Flag <= 0) return Flow::Go_On;
    E.Pending_Word = "to";
    return Flow::Finished;
}

// Rule 42: the instructive of the third infinitive in -malla.
Flow Malla(Engine& E, Stage5_Run& S) {
    if (!ends_one_of(E.Current_Word, " malla m\xE4ll\xE4 ")) return Flow::Go_On;
    // Comparatives share the ending: "vanhemmalla" less 5 plus "pi" is "vanhempi", an adjective
    // that takes "with" and not "by".
    if (Look(E, 5, "pi")) {
        if (E.Word_Class == 5) {
            E.Pending_Word = "with";
            return Flow::Finished;
        }
        Withdraw(E);
    }
    if (in_list(next_word(E), " on oli ")) {
        DO(Translate_Case_Ending(E, 0, ""));
        if (E.Found_Flag > 0) return Flow::Finished;
        S.Restore(E);
    }
    if (last_code(E) == "01" && ends_one_of(E.Current_Word, " ttamalla tt\xE4m\xE4ll\xE4 ")) Look(E, 3, "");
    if (!Look_Series(E, {{6, "ata"}, {5, "a"}})) DO(Look_Up_Finnish_Verb(E, 1, 5, ""));
    if (E.Found_Flag <= 0) return Flow::Go_On;
    if (E.Word_Class != 3) {
        Withdraw(E);
        return Flow::Go_On;
    }
    // The -ing form comes first and "by " is put in front of the finished word: "puhumalla" finds
    // "puhua" and ends as "by speaking". Class 81 marks the result for later words; rule 24 of the
    // participle rules tests for it in the word before.
    Ing_Form(E);
    DO(slot(E) = "by " + slot(E));
    E.Word_Class = 81;
    return Flow::Finished;
}

// Rule 77: -sta/-stä after a noun; an adjective found by cut 2 gives way to
// the partitive look-up.
Flow Elative_After_Noun(Engine& E) {
    if (!sta(E.Current_Word) || E.Previous_Word_Class != 1) return Flow::Go_On;
    if (Look(E, 2, "") && E.Word_Class == 5) {
        Withdraw(E);
        Look(E, 0, "a");
    }
    // The flag is read here, not the result of a single look-up, because the hit may come from
    // either one. A withdrawn adjective does not return if the second look-up misses.
    return E.Found_Flag > 0 ? Flow::Finished : Flow::Go_On;
}

}  // namespace

// The word is restored first, so the cuts count from its full ending whatever the rules before
// have left. The steps then run in rule order; tables are broken off where a rule needs more than
// a row can hold. Go_On at the end tells the caller that no rule settled the word.
Flow Stage5_Last_Rules(Engine& E, Stage5_Run& S) {
    S.Restore(E);
    KV_RUN(Run_Rows(E, Rows_1_To_2));
    // Rule 3.
    KV_RUN(Tusta(E));
    KV_RUN(Run_Rows(E, Rows_4_To_11));
    // Rule 12.
    KV_RUN(Participle_In_Case(E));
    KV_RUN(Run_Rows(E, Rows_13_To_16));
    // Rule 17.
    KV_RUN(Adessive(E, S));
    KV_RUN(Run_Rows(E, Rows_18_To_23));
    // Rule 24.
    KV_RUN(Hinsa(E));
    KV_RUN(Run_Rows(E, Rows_25_To_41));
    // Rule 42.
    KV_RUN(Malla(E, S));
    KV_RUN(Run_Rows(E, Rows_43_To_76));
    // Rule 77.
    KV_RUN(Elative_After_Noun(E));
    KV_RUN(Run_Rows(E, Rows_78));
    return Flow::Go_On;
}

}  // namespace kv::analysis
