// Stage 6, rules 1 to 85: participles and verbal nouns, essives, number and
// case of nouns, possessive suffixes, the clitic -kin, personal and passive
// verb forms and adverbs; words in -nut/-nyt end the analysis here.
#include "finnish_analysis/stage_6/stage_6.h"

namespace kv::analysis {

namespace {

// The word lists are in Latin-1, where \xE4 is ä and \xF6 is ö, and each entry stands between
// blanks. Row 54 applies this test to the next word, so -kemasta is read with " by" only before
// another word in -sta or -stä.
bool sta(const Text& w) { return ends_one_of(w, " sta st\xE4 "); }

// Puts the verb that was found into form 2 and then classes it as 5. Row 11 uses the function as
// its whole last step; rows 1 and 81 drop the returned Flow and go on to add "as" or "in ".
Flow Adjective_From_Participle(Engine& E) {
    Verb_Form(E, 2);
    E.Word_Class = 5;
    return Flow::Finished;
}

// Rule 16, after its verb hit: a modifier at the start of a sentence, else
// "to have" and the participle.
Flow Perfect_Infinitive(Engine& E) {
    // The form code has to be set before the call, which takes no form as an argument. For
    // "antaneen" row 16 cuts 4 letters and adds a, giving "antaa"; with "given" in the slot the
    // result is "to have given".
    E.Verb_Form_Code = 2;
    DO(Make_English_Verb_Form(E));
    if (E.Source_Index == 1) {
        DO(E.flag(E.Output_Index) = 1);
        E.Word_Class = 5;
    } else {
        DO(slot(E) = "to have " + slot(E));
        E.Word_Class = 8;
    }
    // The form is already made in the slot, so the code goes back to 0 and does not ask for form 2
    // a second time.
    E.Verb_Form_Code = 0;
    return Flow::Finished;
}

// Several rows share an ending, so their order and tests decide which reading wins. "naisten"
// first tries row 9 (cut 3, add et: "naiset") and comes to row 20 (cut 4, add nen: "nainen") only
// if that is not found. Rows 8, 10 and 21 cut the same letter from -aa/-ää but ask for different
// contexts.
const Row Rows_1_To_30[] = {
    {.n = 1, .list = " mana m\xE4n\xE4 ", .look = {{{4, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         Adjective_From_Participle(E);
         E.Pending_Word = "as";
         return Flow::Finished;
     }},
    {.n = 2, .list = " pantu ", .match = Match::Word, .look = {{{2, "na"}}}, .verb_form = 3},
    {.n = 3, .list = " vihittiin ", .match = Match::Word, .look = {{{3, "\xE4\xE4"}}}, .verb_form = 2},
    {.n = 4, .list = " rikkeist\xE4 ", .match = Match::Word, .look = {{{6, "e"}}}, .pending = "from", .plural = 1},
    {.n = 5, .list = " hdin ", .look = {{{3, "ti"}}}},
    {.n = 6, .list = " jettiin ", .look = {{{3, "aa"}}}, .pending = "was", .verb_form = 2},
    {.n = 7, .list = " oin \xF6in ", .when = [](Engine& E) { return last_code(E) == "05"; },
     .look = {{{3, ""}, {3, "a"}}}, .pending = "with a"},
    {.n = 8, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return all(last_code(E) == "01", flag_before(E, 1) > 0); },
     .look = {{{1, ""}}}},
    {.n = 9, .list = " sten ", .look = {{{3, "et"}}}, .genitive = true},
    {.n = 10, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return last_code(E) == "03"; }, .look = {{{1, ""}}}},
    {.n = 11, .list = " tettujen ", .look = {{{7, "taa"}}}, .plural = 1, .genitive = true,
     .then = Adjective_From_Participle},
    {.n = 12, .list = " lloista ll\xF6ist\xE4 ", .look = {{{6, "to"}}}, .pending = "from", .plural = 1},
    {.n = 13, .list = " laista l\xE4ist\xE4 ",
     .when = [](Engine& E) { return all(E.Output_Index > 2, number_above_0(slot_before(E, 1))); },
     .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 14, .list = " laista l\xE4ist\xE4 ", .when = [](Engine& E) { return E.Output_Index == 0; },
     .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 15, .list = " kaita k\xE4it\xE4 ", .look = {{{3, "a"}}}, .plural = 1},
    {.n = 16, .list = " nneen uneen yneen ineen aneen \xE4neen ", .look = {{{4, "a"}, {4, "da"}, {5, "ta"}}},
     .guard = Guard::Verb, .then = Perfect_Infinitive},
    {.n = 17, .list = " teena teen\xE4 ", .look = {{{5, "de"}}}, .pending = "as"},
    {.n = 18, .list = " ksia ksi\xE4 ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 19, .list = " sta st\xE4 ", .when = [](Engine& E) { return in_list(next_word(E), " on ovat oli olla ole "); },
     .look = {{{2, ""}}}},
    {.n = 20, .list = " sten ", .look = {{{4, "nen"}}}, .plural = 1, .genitive = true},
    {.n = 21, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return all(E.Source_Index > 2, !last_part(word_at(E, -2), 1, "a\xE4")); },
     .look = {{{1, "ta"}}}, .plural = 1},
    {.n = 22, .list = " iset ", .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 23, .list = " tonta t\xF6nt\xE4 ", .look = {{{2, ""}}}},
    {.n = 24, .list = " taansa t\xE4\xE4ns\xE4 ", .look = {{{4, ""}}}, .pending = "to"},
    {.n = 25, .list = " tein ", .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 26, .list = " neiden ", .look = {{{6, "a"}}}, .guard = Guard::Verb, .verb_form = 3, .genitive = true},
    {.n = 27, .list = " aisen \xE4isen ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 28, .list = " aisia \xE4isi\xE4 ", .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 29, .list = " aisivat \xE4isiv\xE4t ", .look = {{{6, "ada"}}}, .pending = "would"},
    {.n = 30, .list = " massa m\xE4ss\xE4 ", .look = {{{5, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
};

// These rows see the words that Final_T and Final_N let through, so endings such as -ien, -man or
// -lleen count here only after the plain genitive and the first person have failed. Rule 58 has
// two rows: the first cuts 5 letters and looks the rest up, the second tries stems.
const Row Rows_34_To_58[] = {
    {.n = 34, .list = " ien ", .look = {{{2, ""}, {3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 35, .list = " min ", .look = {{{2, "pi"}}}, .plural = 1},
    {.n = 36, .list = " man m\xE4n ", .look = {{{2, "pi"}}}},
    {.n = 37, .list = " piaan pi\xE4\xE4n ", .look = {{{2, "s"}}}, .genitive = true},
    {.n = 38, .list = " duin dyin ", .look = {{{4, "tua"}}}, .pending = "i", .verb_form = 1},
    {.n = 39, .list = " duit dyit ", .look = {{{4, "tua"}}}, .pending = "you", .verb_form = 1},
    {.n = 40, .list = " uista yist\xE4 ", .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 41, .list = " masta m\xE4st\xE4 ",
     .when = [](Engine& E) {
         // "omasta" also ends in -masta, and cutting 3 letters would leave "oma", own; the test
         // leaves that word to the later rules.
         return all(last_code(E) == "01", E.Current_Word != "omasta", flag_before(E, 1) > 0);
     },
     .look = {{{3, ""}}}, .pending = "from"},
    {.n = 42, .list = " tuli ", .match = Match::Word, .when = [](Engine& E) { return last_code(E) == "01"; },
     .look = {{{1, "la"}}}, .verb_form = 1},
    {.n = 43, .list = " kaupungista ", .match = Match::Word,
     .when = [](Engine& E) { return E.Previous_Pending_Word == "from"; }, .look = {{{5, "ki"}}}, .pending = "from"},
    // Its look-up only after a word that is no genitive; a hit left
    // standing counts.
    {.n = 44, .list = " sivusi ", .match = Match::Word, .when = [](Engine& E) { return last_code(E) == "01"; },
     .then = [](Engine& E) {
         // The cut gives "sivu" + ttaa, "sivuttaa". After a flagged word the look-up is skipped,
         // and with no hit standing the step returns Go_On, so later rules can still read the word
         // in another way.
         if (flag_before(E, 1) == 0) Look(E, 2, "ttaa");
         if (E.Found_Flag <= 0) return Flow::Go_On;
         E.Verb_Form_Code = 1;
         return Flow::Finished;
     }},
    {.n = 45, .list = " hko hk\xF6 ", .look = {{{3, ""}, {4, "ka"}}}, .guard = Guard::Class_5,
     .then = [](Engine& E) {
         if (last_is(slot(E), "y")) slot(E) = Left(slot(E), Len(slot(E)) - 1) + "ish";
         else slot(E) = "little " + slot(E);
         return Flow::Finished;
     }},
    {.n = 46, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) {
         return all(E.Output_Index > 1, any(mark_before(E, 1) == "pp", E.Previous_Word_Class == 5));
     },
     .look = {{{1, ""}}}},
    {.n = 47, .list = " vista vist\xE4 ", .look = {{{2, ""}}}},
    {.n = 48, .list = " miseksi ",
     .when = [](Engine& E) {
         return all(E.Previous_Word_Class < 3, E.Source_Index + 2 >= E.Source_Count);
     },
     .look = {{{5, "nen"}}},
     .then = [](Engine& E) {
         // "tekemiseksi" loses 5 letters and gains nen: "tekeminen". The mark below goes two slots
         // back and so needs Output_Index 3 or more: at 3 it falls on slot 1, at 1 or 2 it is
         // passed over.
         DO(slot(E) = "for " + slot(E));
         E.Word_Class = 81;
         // No mark for a word that opens its sentence.
         if (E.Output_Index - 2 >= 1) DO(E.set_mark_at(E.Output_Index - 2, "g1"));
         return Flow::Finished;
     }},
    {.n = 49, .list = " ksensa ksens\xE4 ", .look = {{{6, "s"}}}, .pending = Possessor},
    {.n = 50, .list = " lleensa lleens\xE4 ", .look = {{{5, "a"}}},
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         E.Word_Class = 8;
         DO(slot(E) = "to have " + slot(E));
         return Flow::Finished;
     }},
    {.n = 51, .list = " sisikin ", .look = {{{7, "a"}}}, .pending = "would have also", .verb_form = 2},
    {.n = 52, .list = " seksi ", .look = {{{5, "nen"}}}, .pending = "to be"},
    {.n = 53, .list = " lleen ", .look = {{{5, ""}}}, .pending = "to"},
    {.n = 54, .list = " kemasta kem\xE4st\xE4 ", .when = [](Engine& E) { return sta(next_word(E)); },
     .look = {{{7, "hda"}}}, .verb_form = 2, .suffix = " by"},
    {.n = 55, .list = " ten ", .look = {{{3, "n"}}}, .genitive = true},
    {.n = 56, .list = " iaan i\xE4\xE4n ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 57, .list = " sittain sitt\xE4in ", .look = {{{7, "nen"}}},
     .then = [](Engine& E) {
         slot(E) = "is by " + slot(E) + " standards";
         return Flow::Finished;
     }},
    {.n = 58, .list = " ttain tt\xE4in ", .look = {{{5, ""}}}, .suffix = "-wise"},
    {.n = 58, .list = " ttain tt\xE4in ",
     .then = [](Engine& E) {
         DO(Look_Up_Finnish_Stem(E, 5, 5, ""));
         if (E.Found_Flag <= 0) DO(Look_Up_Finnish_Stem(E, 6, 5, ""));
         if (E.Found_Flag <= 0) return Flow::Go_On;
         DO(slot(E) += "-wise");
         return Flow::Finished;
     }},
};

// In row 70 the literal is split before "din" because a hex escape takes in every hex digit that
// follows it, and d is one. Where a row lists several endings they are tried in order:
// "ostettukin" in row 74 gives "osta", then "ostaa".
const Row Rows_60_To_79[] = {
    {.n = 60, .list = " sta st\xE4 ", .when = [](Engine& E) { return last_in(next_word(E), 3, " nut nyt lut lyt "); },
     .look = {{{3, ""}}}, .pending = "from"},
    {.n = 61, .list = " sta st\xE4 ",
     .when = [](Engine& E) {
         // After one of these negations the verb stands without its last vowel, so nothing is cut
         // and an a is added: "en osta" gives "ostaa", to buy. Without this context -sta could be
         // taken for a case ending.
         return all(E.Source_Index > 2, E.Previous_Word_Class != 3, in_list(previous_word(E), " en et ette emme "));
     },
     .look = {{{0, "a"}}}},
    {.n = 62, .list = " stivat stiv\xE4t ",
     .when = [](Engine& E) { return all(last_code(E) == "01", E.Previous_Plural_Flag == 0); },
     .look = {{{4, "aa"}}}, .verb_form = 1},
    {.n = 63, .list = " nevat nev\xE4t ", .when = [](Engine& E) { return last_code(E) == "01"; },
     .look = {{{4, "taa"}}}},
    {.n = 64, .list = " ksemme ", .look = {{{6, ""}}}, .guard = Guard::Verb, .pending = "in order for us to"},
    {.n = 65, .list = " aista \xE4ist\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && mark_before(E, 1) == "Nu"; }, .look = {{{3, "nen"}}},
     .plural = 1},
    {.n = 66, .list = " oisten \xF6isten ", .look = {{{4, "nen"}}}, .genitive = true},
    {.n = 67, .list = " rsi ", .look = {{{0, "a"}}}, .guard = Guard::Verb},
    {.n = 68, .list = " stamme st\xE4mme ", .look = {{{6, ""}, {6, "nen"}}}, .pending = "from our"},
    {.n = 69, .list = " htaan ht\xE4\xE4n ", .look = {{{4, "das"}}}, .genitive = true},
    {.n = 70, .list = " aadin \xE4\xE4" "din ", .look = {{{3, "ti"}}}, .genitive = true},
    {.n = 71, .list = " paiden p\xE4iden ", .look = {{{6, "vas"}}}, .plural = 1, .genitive = true},
    {.n = 72, .list = " pana p\xE4n\xE4 ", .look = {{{3, "i"}}}, .pending = "as"},
    {.n = 73, .list = " isikin ", .look = {{{6, "a"}}}, .pending = "would also"},
    {.n = 74, .list = " ttukin ttykin ", .look = {{{7, "a"}, {7, "aa"}, {7, "taa"}}}, .guard = Guard::Verb,
     .pending = "also", .verb_form = 3},
    {.n = 75, .list = " lankin l\xE4nkin ", .look = {{{6, "ta"}}}, .pending = "also"},
    {.n = 76, .list = " janakin j\xE4n\xE4kin ", .look = {{{5, ""}}}, .pending = "also as"},
    {.n = 77, .list = " ksestasi ksest\xE4si ", .look = {{{8, "s"}}}, .pending = "from your"},
    {.n = 78, .list = " oi \xF6i ", .look = {{{0, "da"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "voi" gains da and gives "voida". A next word in -n picks form 1, the one row 42 asks
         // for with "tuli"; otherwise the form code is left alone and the word counts as plural.
         if (last_is(next_word(E), "n")) E.Verb_Form_Code = 1;
         else E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 79, .list = " sejaan sej\xE4\xE4n ", .when = [](Engine& E) { return capitalised(E.token(E.Source_Index)); },
     .look = {{{5, "i"}}}, .pending = Possessor, .plural = 1},
};

// Row 85 shows how a list of endings works: "taloihin" less 4 letters gives "talo" at once,
// "kaloihin" fails as "kalo" and is found as "kala", and "puihin" needs the third try, "pu" + u.
const Row Rows_81_To_85[] = {
    {.n = 81, .list = " massaan m\xE4ss\xE4\xE4n ", .verb_row = 1, .verb_look = {{{7, ""}}},
     .then = [](Engine& E) {
         Adjective_From_Participle(E);
         DO(slot(E) = "in " + slot(E));
         return Flow::Finished;
     }},
    {.n = 82, .list = " athan \xE4th\xE4n ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .word_class = 9,
     .prefix = "please "},
    {.n = 83, .list = " meni mesi ", .look = {{{3, "i"}}},
     .then = [](Engine& E) {
         // The list holds only -meni and -mesi, so a word that does not end in -ni ends in -si:
         // "nimeni" gets "my" and "nimesi" gets "your", both found as "nimi".
         E.Pending_Word = ends_with(E.Current_Word, "ni") ? "my" : "your";
         return Flow::Finished;
     }},
    {.n = 84, .list = " ssanne ss\xE4nne ", .look = {{{6, ""}}}, .pending = "in your"},
    {.n = 85, .list = " oihin \xF6ihin uihin yihin ", .look = {{{4, ""}, {5, "a"}, {4, "u"}, {4, "y"}}},
     .pending = "to", .plural = 1},
};

// Rule 32: a final -t: a plural noun, or the second person of a verb.
Flow Final_T(Engine& E) {
    // Words in -vat/-vät are mostly third-person plural verbs and must not lose their t as if they
    // were plural nouns.
    if (!last_is(E.Current_Word, "t") || ends_one_of(E.Current_Word, " vat v\xE4t ")) return Flow::Go_On;
    const Text w = E.Current_Word;
    // The noun readings are tried in turn until one is found: "talot" gives "talo", "tiedot" gives
    // "tie" + to, "rannat" gives "ran" + ta. Last comes a doubled consonant: "katot" less 2
    // letters is "kat", and its own "to" added again gives "katto". A word under 3 letters has no
    // such pair to read and uses an empty ending.
    Look(E, 1, "");
    if (Right_View(w, 3) == "dot" && E.Found_Flag <= 0) Look(E, 3, "to");
    if (Right_View(w, 3) == "nat" && E.Found_Flag <= 0) Look(E, 3, "ta");
    // The ending is the word's third-last and second-last letters.
    if (E.Found_Flag <= 0) Look(E, 2, Len(w) < 3 ? Text().c_str() : Mid(w, Len(w) - 2, 2).c_str());
    if (E.Found_Flag > 0) {
        // A plural noun and a second-person verb both end in -t, so a hit of class 3 is not
        // accepted as a plural. It is withdrawn, and the look-up below tries the verb's base form
        // instead.
        if (E.Word_Class != 3) {
            E.Plural_Flag = 1;
            E.Pending_Word.clear();
            return Flow::Finished;
        }
        Withdraw(E);
    }
    // "ostat" gives "ostaa" and "you". The class test is now turned round: a hit that is no verb
    // is withdrawn, so that it is not left standing for a later rule such as row 44, which counts
    // Found_Flag as it finds it.
    if (Look(E, 1, "a")) {
        if (E.Word_Class == 3) {
            E.Pending_Word = "you";
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

// Rule 33: a final -n: a genitive, or the first person of a verb.
Flow Final_N(Engine& E) {
    if (!last_is(E.Current_Word, "n")) return Flow::Go_On;
    // After a verb or a flagged word the noun is tried first; elsewhere the first person comes
    // before it. The look-up is the last part of the && chain, so it runs only in this context,
    // and a failure falls through to the verb reading.
    if (E.Output_Index > 1 && any(E.Previous_Word_Class == 3, flag_before(E, 1) > 0) && Look(E, 1, "")) {
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    if (Look(E, 1, "a")) {
        if (E.Word_Class == 3) {
            E.Pending_Word = "i";
            return Flow::Finished;
        }
        Withdraw(E);
    }
    if (Look(E, 1, "")) {
        DO(E.flag(E.Output_Index) = 1);
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 59: -kaa/-kää: a partitive (plural after a number) or an imperative.
Flow Kaa(Engine& E) {
    if (!ends_one_of(E.Current_Word, " kaa k\xE4\xE4 ") || ends_one_of(E.Current_Word, " lkkaa lkk\xE4\xE4 "))
        return Flow::Go_On;
    if (Look(E, 1, "")) {
        if (E.Output_Index > 2 && WHEN(any(number_above_0(slot_before(E, 2)), number_above_0(word_at(E, -2)),
                                           mark_before(E, 2) == "Nu")))
            E.Plural_Flag = 1;
        return Flow::Finished;
    }
    if (!Look(E, 3, "ata")) Look(E, 3, "a");
    if (E.Found_Flag <= 0) return Flow::Go_On;
    if (all(E.Output_Index == 1, E.Word_Class == 3)) {
        DO(slot(E) = "please " + slot(E));
        E.Word_Class = 9;
    }
    return Flow::Finished;
}

// Rule 80: -vaksi as the last word, after a word of no preposition.
Flow Vaksi(Engine& E) {
    if (!ends_one_of(E.Current_Word, " vaksi v\xE4ksi ")) return Flow::Go_On;
    if (!all(E.Output_Index > 1, E.Previous_Pending_Word.empty(), E.Previous_Word_Class < 3,
             E.Source_Index + 2 >= E.Source_Count))
        return Flow::Go_On;
    // "antavaksi" less 5 letters plus a gives "antaa", put in form 2 after "to be". A hit that is
    // no verb is withdrawn, so the word can still be tried below with only -ksi cut off.
    if (Look(E, 5, "a")) {
        if (E.Word_Class == 3) {
            E.Pending_Word = "to be";
            E.Verb_Form_Code = 2;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    if (!Look(E, 3, "")) return Flow::Go_On;
    // "hyväksi" less 3 letters is "hyvä", good, which gives "to be good", or "for" when the place
    // two back is marked pr or flagged. A slot that already starts with "to be " is not given a
    // second one.
    if (WHEN(all(mark_before(E, 2) != "pr", flag_before(E, 2) == 0))) {
        if (!begins_with(slot(E), "to be ")) DO(slot(E) = "to be " + slot(E));
        E.Word_Class = 9;
    } else {
        E.Pending_Word = "for";
    }
    return Flow::Finished;
}

}  // namespace

// Rule 31 has to come before Final_T, or words in -nut and -nyt would be tried there as plurals
// without their t. The second parameter has no name because this block does not use it. Go_On at
// the end leaves the word to Stage6_Genitives_Verb_Forms.
Flow Stage6_Plural_Cases_Clitics(Engine& E, Stage_Run&) {
    KV_RUN(Run_Rows(E, Rows_1_To_30));
    // Rule 31: these words end the analysis here, with no look-up.
    if (ends_one_of(E.Current_Word, " nut nyt lyt lut su syt ")) return Flow::Finished;
    // Rule 32.
    KV_RUN(Final_T(E));
    // Rule 33.
    KV_RUN(Final_N(E));
    KV_RUN(Run_Rows(E, Rows_34_To_58));
    // Rule 59.
    KV_RUN(Kaa(E));
    KV_RUN(Run_Rows(E, Rows_60_To_79));
    // Rule 80.
    KV_RUN(Vaksi(E));
    KV_RUN(Run_Rows(E, Rows_81_To_85));
    return Flow::Go_On;
}

}  // namespace kv::analysis
