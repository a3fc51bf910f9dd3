// Stage 5, rules 1 to 81: plural genitives and elatives, possessive
// suffixes, the clitics -han/-pas, the passive in -taan/-tään, the
// conditional with "would" and the -ni/-si forms of nouns and verbs.
#include "finnish_analysis/stage_5/stage_5.h"

namespace kv::analysis {

namespace {

// Reads an inflected Finnish word by cutting its ending, adding the letters a dictionary form
// would have and looking the result up. Tables of rows hold the plain rules, functions between
// them those that need several steps, and Stage5_Possessives_Passives runs both in rule order
// until one finishes. They share the Engine: Current_Word goes in, and a hit leaves its English in
// the slot with notes such as Pending_Word, Plural_Flag and Verb_Form_Code. The two functions that
// alter Current_Word restore it before they go on.
bool sta(const Text& w) { return ends_one_of(w, " sta st\xE4 "); }

// A pair in .look is the number of letters cut and the letters then added, tried from the left.
// Rule 1 takes "naisten" to "nais", then "naisi", then, with four letters cut and "nen" added, to
// "nainen". Letters such as \xE4 are one byte, so a cut of four is four letters. A hex escape
// takes in the hex digits that follow it, so a letter from a to f must not stand directly after
// one.
const Row Rows_1_To_9[] = {
    {.n = 1, .list = " ten ", .match = Match::Part, .look = {{{3, ""}, {3, "i"}, {4, "nen"}}}, .plural = 1,
     .genitive = true},
    {.n = 1, .list = " ten ", .match = Match::Part, .look = {{{2, "a"}}}, .pending = "when"},
    {.n = 2, .list = " nneiden ", .match = Match::Part, .look = {{{7, "ta"}}}, .verb_form = 3, .genitive = true},
    {.n = 3, .list = " illeen ", .match = Match::Part, .look = {{{6, ""}}}, .pending = "to", .plural = 1},
    {.n = 4, .list = " posta p\xF6st\xE4 ", .look = {{{4, "o"}, {4, "po"}}}, .pending = "from", .plural = 1},
    {.n = 5, .list = " toista t\xF6ist\xE4 ", .when = [](Engine& E) { return Len(E.Current_Word) > 9; },
     .look = {{{3, "nen"}}}},
    {.n = 6, .list = " oista \xF6ist\xE4 ", .look = {{{4, ""}, {5, "a"}, {5, "pa"}}}, .pending = "from",
     .plural = 1},
    // Its look-up only while nothing is found: a hit left standing counts.
    {.n = 7, .list = " tu ty ", .look = {{{2, "da"}}}, .verb_form = 3},
    {.n = 7, .list = " tu ty ", .look = {{{0, "a"}}}, .guard = Guard::Verb},
    {.n = 8, .list = " tuja tyj\xE4 ", .look = {{{2, ""}}}, .plural = 1},
    {.n = 9, .list = " mista mist\xE4 ",
     .when = [](Engine& E) { return all(E.Output_Index > 1, sta(next_word(E))) && flag_before(E, 1) > 0; },
     .look = {{{5, "a"}}}, .verb_form = 2, .suffix = " by"},
};

const Row Rows_14_To_30[] = {
    {.n = 14, .list = " takaan t\xE4k\xE4\xE4n ", .look = {{{4, "a"}, {5, "taa"}}}},
    {.n = 15, .list = " eensa eens\xE4 ", .look = {{{4, ""}}}, .pending = Possessor},
    {.n = 16, .list = " dun dyn ", .look = {{{3, "tu"}}}, .genitive = true},
    {.n = 17, .list = " sta st\xE4 ",
     .when = [](Engine& E) {
         // Class_Codes holds two digits for a word, so four digits cover the last two words.
         // Before a hit the previous word's slot is one back and that of the word before it three
         // back, with a separator between. The rule thus continues "from X and" with a second
         // "from".
         return Right_View(E.Class_Codes, 4) == "0109" &&
                all(slot_before(E, 1) == "and", Lower_Case_Is(Left_View(slot_before(E, 3), 5), "from "));
     },
     .look = {{{3, ""}}}, .pending = "from"},
    {.n = 18, .list = " ivat iv\xE4t ",
     .when = [](Engine& E) {
         return last_code(E) == "01" && all(last_is(word_at(E, -2), "t"), E.Previous_Plural_Flag > 0);
     },
     .look = {{{4, "aa"}, {4, "la"}}}, .verb_form = 1},
    {.n = 19, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.Source_Index < 3; }, .look = {{{1, ""}}}},
    {.n = 19, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.Source_Index < 3; }, .look = {{{3, "a"}}},
     .then = [](Engine& E) {
         // A first word in -vat has no subject before it, so the verb becomes an -ing form:
         // "puhuvat" less three letters plus "a" is "puhua".
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 20, .list = " itaan it\xE4\xE4n ", .look = {{{5, "u"}}}, .pending = "to its", .plural = 1},
    {.n = 21, .list = " lut lyt ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 21, .list = " lut lyt ", .look = {{{2, "a"}, {2, "la"}}}, .verb_form = 2},
    {.n = 22, .list = " teita teit\xE4 ", .look = {{{5, "ne"}, {5, "e"}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 23, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return E.Source_Index > 2 && word_at(E, -2) == "osuus"; }, .look = {{{3, ""}}},
     .pending = "of"},
    {.n = 24, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.Source_Index == 1; }, .look = {{{0, "a"}}},
     .guard = Guard::Verb},
    // A verb: the subject "you"; anything else: the plural.
    {.n = 25, .list = " t ", .when = [](Engine& E) { return !ends_one_of(E.Current_Word, " vat v\xE4t eet "); },
     .look = {{{1, ""}}},
     .then = [](Engine& E) {
         // One look-up serves two endings that look alike: "talot" less its -t is the noun "talo",
         // while -t on a verb stem is the second person. The condition keeps out -vat, a third
         // person plural, and -eet, where one letter cut from "huoneet" would leave "huonee".
         if (E.Word_Class == 3) E.Pending_Word = "you";
         else E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 26, .list = " vet ", .look = {{{3, "pi"}}}, .plural = 1},
    {.n = 27, .list = " iseen ", .look = {{{4, "nen"}}}, .pending = "for"},
    {.n = 28, .list = " kseeni kseesi ", .look = {{{6, "s"}}},
     .then = [](Engine& E) {
         E.Pending_Word = ends_with(E.Current_Word, "ni") ? "to my" : "to your";
         return Flow::Finished;
     }},
    {.n = 29, .list = " telisi ", .look = {{{6, "della"}}}, .guard = Guard::Verb, .pending = "would"},
    {.n = 30, .list = " kasi k\xE4si ", .look = {{{4, "ata"}}}, .verb_form = 1},
};

// The case ending of "taloksi" also ends in -si; without this test rule 32 would cut into it as if
// it were a past.
bool Si_Not_Ksi(Engine& E) { return Right_View(E.Current_Word, 3) != "ksi"; }
bool Not_Ksi(Engine& E) { return !ends_one_of(E.Current_Word, " ksi "); }

// The verb reading stands before rule 33 because a noun may hide in the same letters. "halusi"
// less two letters is "halu", a noun that rule 33 would give as "your"; here "ta" is added and
// "haluta" is taken as a past. The limit on Output_Index leaves words at the start of the output
// to rule 33.
const Row Rows_32[] = {
    {.n = 32, .list = " si ", .when = [](Engine& E) { return all(Si_Not_Ksi(E), E.Output_Index > 2); },
     .look = {{{0, "a"}}}, .guard = Guard::Verb},
    {.n = 32, .list = " si ", .when = [](Engine& E) { return all(Si_Not_Ksi(E), E.Output_Index > 2); },
     .look = {{{2, "ta"}, {2, "a"}, {4, "rata"}}}, .guard = Guard::Verb, .verb_form = 1},
};

const Row Rows_34_To_37[] = {
    {.n = 34, .list = " jeni ", .look = {{{4, ""}}}, .pending = "my"},
    {.n = 35, .list = " ni ", .look = {{{1, "na"}}}, .verb_form = 1},
    {.n = 35, .list = " ni ", .look = {{{3, ""}, {2, ""}, {5, "de"}}}, .guard = Guard::Below_3, .pending = "my"},
    {.n = 36, .list = " si ", .when = Not_Ksi, .look = {{{1, "na"}}}, .verb_form = 1},
    {.n = 36, .list = " si ", .when = Not_Ksi, .look = {{{3, ""}, {5, "de"}}}, .guard = Guard::Below_3,
     .pending = "your"},
    {.n = 37, .list = " ni si ",
     .when = [](Engine& E) {
         // The wide list of verb endings below is tried when the previous word can be a subject: a
         // class under 3, the second place in the output, or a word that stands in its dictionary
         // form. The && puts the place first, so the previous word is compared once Output_Index
         // is known to be above 1.
         return all(Not_Ksi(E), E.Output_Index > 1) &&
                any(E.Previous_Word_Class < 3, E.Output_Index == 2, previous_word(E) == E.Previous_Headword);
     },
     .look = {{{2, "ta"}, {2, "taa"}, {1, "na"}, {4, "vata"}, {4, "data"}, {2, "sta"}, {4, "ata"}}},
     .verb_form = 1},
};

// For a verb form that describes a plural noun: "maalaamat" less four letters plus "ta" is
// "maalata", and its participle then passes as class 5, an adjective. The form is made before the
// class is overwritten.
Flow Verb_Made_Adjective(Engine& E) {
    Verb_Form(E, 2);
    E.Plural_Flag = 1;
    E.Word_Class = 5;
    return Flow::Finished;
}

// The perfect infinitive: "to have" and the participle.
Flow To_Have(Engine& E) {
    // The participle is made while the slot holds the bare verb; "to have " goes in front
    // afterwards, so that the form is not made from the whole phrase.
    Verb_Form(E, 2);
    DO(slot(E) = "to have " + slot(E));
    E.Word_Class = 8;
    return Flow::Finished;
}

// Rule 41 carries "from" on from the word before, as an adjective and its noun share the case:
// "papereista" less five letters plus "i" is "paperi". The rows of rule 48 share one condition and
// differ in what the cut means: two letters for the partitive, with no preposition, three for
// "from", four plus "a" for a plural, as "koirista" gives "koira".
const Row Rows_39_To_49[] = {
    {.n = 39, .list = " aamat \xE4\xE4m\xE4t ", .look = {{{4, "ta"}}}, .then = Verb_Made_Adjective},
    {.n = 40, .list = " mpana mp\xE4n\xE4 ", .look = {{{3, "i"}, {6, "empi"}}}, .pending = "as"},
    {.n = 41, .list = " eista eist\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && E.Previous_Pending_Word == "from"; }, .look = {{{5, "i"}}},
     .pending = "from", .plural = 1},
    {.n = 42, .list = " vatkin v\xE4tkin ", .when = [](Engine& E) { return E.Previous_Plural_Flag > 0; },
     .look = {{{6, "a"}, {7, "ta"}, {7, "la"}}}, .pending = "also"},
    {.n = 43, .list = " vaa v\xE4\xE4 ", .look = {{{1, "ta"}}}, .plural = 1},
    // (The last two characters in "aa\xE4\xE4" tested first, as its ending:
    // none of the tests can fault.)
    {.n = 44, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) { return last_code(E) == "01" && !last_part(word_at(E, -2), 1, "a\xE4"); },
     .look = {{{1, "ta"}, {1, "rata"}}}},
    {.n = 45, .list = " uista yist\xE4 ", .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 46, .list = " ttua tty\xE4 ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 47, .list = " tun tyn ", .look = {{{1, ""}, {2, "tu"}}}, .genitive = true},
    {.n = 48, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return last_code(E) == "01" && all(flag_before(E, 1) > 0, sta(E.Current_Word)); },
     .look = {{{2, ""}}}},
    {.n = 48, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return last_code(E) == "01" && all(flag_before(E, 1) > 0, sta(E.Current_Word)); },
     .look = {{{3, ""}, {3, "a"}}}, .pending = "from"},
    {.n = 48, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return last_code(E) == "01" && all(flag_before(E, 1) > 0, sta(E.Current_Word)); },
     .look = {{{4, "a"}}}, .pending = "from", .plural = 1},
    {.n = 49, .list = " oistaan \xF6ist\xE4\xE4n ", .look = {{{7, "a"}}}, .pending = "from", .plural = 1},
};

// Rule 52, after its hit: the participle; "after" before a numbered
// genitive and "has" before the word.
Flow Ttua_After_Number(Engine& E) {
    Verb_Form(E, 2);
    E.Word_Class = 9;
    // After the hit the previous word's slot is two back, hence the test for an index above 2. Val
    // reads the number at the front of that slot, so a zero does not count.
    if (WHEN(all(last_code(E) != "95", E.Output_Index > 2)) &&
        WHEN(all(Val(slot_before(E, 2)) != 0, flag_before(E, 2) > 0))) {
        // With "5 minutes" in the earlier slot and "passed" in this one, the two become "after 5
        // minutes" and "has passed".
        DO(E.slot(E.Output_Index - 2) = "after " + E.slot(E.Output_Index - 2));
        DO(slot(E) = "has " + slot(E));
    }
    return Flow::Finished;
}

// Order decides between readings of one ending. For -iaan the cut of two letters comes first, so
// "italiaan" is "italia" with "to"; for "lapsiaan" that leaves "lapsia", and the cut of three
// gives "lapsi" with the possessor's pronoun. Rule 77 stands late because its bare -ta would also
// fit the words in -sta that rows above it read.
const Row Rows_51_To_81[] = {
    {.n = 51, .list = " iaan i\xE4\xE4n ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 51, .list = " iaan i\xE4\xE4n ", .look = {{{3, ""}}}, .pending = Possessor},
    {.n = 52, .list = " ttua tty\xE4 ", .when = [](Engine& E) { return E.Output_Index > 1; },
     .look = {{{4, "a"}, {2, "aa"}}}, .then = Ttua_After_Number},
    {.n = 53, .list = " ia i\xE4 ", .look = {{{1, ""}}}},
    {.n = 53, .list = " ia i\xE4 ", .look = {{{2, "a"}, {2, ""}}}, .plural = 1},
    {.n = 54, .list = " osi \xF6si ", .look = {{{2, "a"}}}, .verb_form = 1},
    {.n = 55, .list = " kuttu kytty ", .look = {{{4, "kua"}}}, .verb_form = 3},
    {.n = 56, .list = " p\xE4ivi ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "P\xE4ivi", 2);
         return Flow::Finished;
     }},
    {.n = 57, .list = " ksensa ksens\xE4 ", .look = {{{6, "s"}}}, .pending = Possessor},
    {.n = 58, .list = " ensa ens\xE4 ", .look = {{{4, "i"}}}},
    {.n = 58, .list = " ensa ens\xE4 ", .look = {{{4, ""}}}, .pending = Possessor, .genitive = true},
    {.n = 59, .list = "", .match = Match::Always,
     .when = [](Engine& E) {
         return all(last_part(E.Current_Word, 2, "aa\xE4\xE4"), E.Output_Index > 1, E.Source_Index > 3) &&
                any(capitalised(word_at(E, -2)), last_code(E) == "03");
     },
     .look = {{{1, ""}}}},
    {.n = 60, .list = " neeni ", .look = {{{5, "a"}, {5, "da"}, {6, "da"}}}, .guard = Guard::Verb, .then = To_Have},
    {.n = 61, .list = " tioita ti\xF6it\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 62, .list = " keiden ", .look = {{{6, "e"}}}, .plural = 1, .genitive = true},
    {.n = 63, .list = " teiden ", .look = {{{6, "re"}}}, .plural = 1, .genitive = true},
    {.n = 64, .list = " steta stet\xE4 ", .look = {{{3, "aa"}}}, .pending = "is", .verb_form = 2},
    {.n = 65, .list = " aamansa \xE4\xE4m\xE4ns\xE4 ", .look = {{{6, "ta"}}},
     .then = [](Engine& E) {
         E.Verb_Form_Code = 3;
         DO(Make_English_Verb_Form(E));
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    {.n = 66, .list = " ntiin ", .look = {{{3, "ti"}}}, .pending = "to"},
    {.n = 67, .list = " htiin ", .look = {{{2, ""}}}, .pending = "to", .verb_form = 2},
    {.n = 68, .list = " inkin ", .look = {{{5, ""}}}, .genitive = true},
    {.n = 69, .list = " nneen ", .look = {{{5, "ta"}, {5, "da"}}}, .then = To_Have},
    {.n = 70, .list = " tun tyn ", .look = {{{2, "a"}, {3, "a"}, {2, "taa"}, {5, "taa"}}},
     .then = [](Engine& E) {
         // A participle in the genitive: "puhutun" less three letters plus "a" is "puhua". The
         // flag on the slot marks the genitive for later words, whose rules test flag_before for a
         // value above 0.
         Verb_Form(E, 2);
         DO(E.flag(E.Output_Index) = 1);
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 71, .list = " miakin mi\xE4kin ", .look = {{{5, "a"}}}, .pending = "also", .plural = 1},
    {.n = 72, .list = " stasi st\xE4si ", .look = {{{2, "ta"}}}, .verb_form = 1},
    {.n = 73, .list = " sille ", .look = {{{5, "nen"}}}, .pending = "to", .plural = 1},
    {.n = 74, .list = " aakin \xE4\xE4kin ", .look = {{{4, ""}}}, .pending = "also"},
    {.n = 75, .list = " stenkin ", .look = {{{7, "nen"}}}, .genitive = true, .prefix = "also "},
    {.n = 76, .list = " rkista rkist\xE4 ", .look = {{{4, "ki"}}}, .pending = "from"},
    {.n = 77, .list = " ta t\xE4 ", .look = {{{1, "taa"}}}},
    {.n = 78, .list = " nsakaan ns\xE4k\xE4\xE4n ", .look = {{{7, ""}}}, .pending = Possessor},
    {.n = 79, .list = " eina ein\xE4 ", .look = {{{3, "a"}}}, .pending = "as"},
    {.n = 80, .list = "", .match = Match::Always,
     .when = [](Engine& E) { return last_code(E) == "03" && ends_one_of(E.Current_Word, " masta m\xE4st\xE4 "); },
     .look = {{{4, "inen"}}}},
    {.n = 81, .list = " taa t\xE4\xE4 ",
     .when = [](Engine& E) { return last_code(E) == "01" && E.Previous_Headword == word_at(E, -2); },
     .look = {{{3, "nata"}}}},
};

// The ending of rules 10 and 11, its sets worked out when the program is
// compiled.
constexpr Literal_List Eta = " eta et\xE4 ";

// Rules 10 to 13: "that not" before a passive, the clitics -han/-pas, and
// the passive in -taan/-tään (the one place where the stage yields).
Flow That_Not_Clitics_Passive(Engine& E, Stage5_Run& S) {
    // Rule 10.
    if (Ending_Holds(E.Current_Word, Eta.list, Match::Tail) && E.Output_Index > 3 &&
        WHEN(Lower_Case_Is(slot_before(E, 3), "that not"))) {
        // Three back is here the slot of the word before the previous one. Its "that not" is split
        // so that "not" can go with the verb now being read instead of standing before the
        // subject.
        DO(E.slot(E.Output_Index - 3) = "that");
        // Setting Held_Verb also brings rule 11 into play in the same pass: "luoteta" gains its
        // last letter and "n" and becomes "luotetaan", an ending that rule 13 knows.
        E.Held_Verb = "not";
    }
    // Rule 11.
    if (E.Held_Verb == "not" && Ending_Holds(E.Current_Word, Eta.list, Match::Tail))
        E.Current_Word += Right(E.Current_Word, 1) + "n";
    // Rule 12.
    if (ends_one_of(E.Current_Word, " han h\xE4n pas p\xE4s ")) {
        // If the shorter word is not found, it stays cut for rule 13, so "puhutaanhan" goes on as
        // "puhutaan".
        cut_word(E, 3);
        if (Look(E, 0, "")) return Flow::Finished;
    }
    // Rule 13.
    if (E.Current_Word != "otetaan" && ends_one_of(E.Current_Word, " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n ")) {
        if (Look(E, 5, "a")) {
            if (E.Word_Class == 3) {
                E.Pending_Word = "is";
                E.Verb_Form_Code = 2;
                return Flow::Finished;
            }
            Withdraw(E);
        }
        DO(Look_Up_Finnish_Stem(E, 1, 0, ""));
        E.Yield();
        if (E.Found_Flag <= 0) DO(Translate_Passive(E));
        if (E.Found_Flag > 0 && E.Word_Class == 3) {
            // The passive "odotetaan" is said of something expected, so the verb's usual "wait" is
            // replaced.
            if (slot(E) == "wait") slot(E) = "expect";
            return Flow::Finished;
        }
        Withdraw(E);
    }
    // Takes back the letters added by rule 11 and cut by rule 12 before the next table sees the
    // word. The slot and Held_Verb changed by rule 10 are left as they are.
    S.Restore(E);
    return Flow::Go_On;
}

// Rule 31: the conditional, its person ending cut first.
Flow Conditional(Engine& E, Stage5_Run& S) {
    S.Chosen_Phrase = "would";
    if (Right_View(E.Current_Word, 4) == "isin") {
        // The cut leaves a word in -isi for the common look-up below: "puhuisin" becomes
        // "puhuisi", while the phrase keeps the person that the cut removes.
        cut_word(E, 1);
        S.Chosen_Phrase = "i would";
    }
    if (Right_View(E.Current_Word, 4) == "isit") {
        cut_word(E, 1);
        S.Chosen_Phrase = "you would";
    }
    if (Right_View(E.Current_Word, 6) == "isimme") {
        cut_word(E, 3);
        S.Chosen_Phrase = "we would";
    }
    if (ends_one_of(E.Current_Word, " isi ")) {
        if (Look(E, 2, "a")) {
            E.Verb_Form_Code = 1;
            return Flow::Finished;
        }
        // The ending -isi gives way to infinitive endings in turn: "puhuisi" is tried as "puhuta",
        // then as "puhua". A hit of another word class is no conditional and is withdrawn.
        if (Look_Series(E, {{3, "ta"}, {3, "a"}, {3, ""}, {3, "taa"}, {3, "ea"}, {3, "ia"}, {5, "la"}})) {
            if (E.Word_Class == 3) {
                E.Pending_Word = S.Chosen_Phrase;
                return Flow::Finished;
            }
            Withdraw(E);
        }
    }
    S.Restore(E);
    return Flow::Go_On;
}

// Rule 33: -si as "your", or as the past of a verb.
Flow Si_Your_Or_Past(Engine& E) {
    if (!ends_one_of(E.Current_Word, " si ") || Right_View(E.Current_Word, 3) == "ksi") return Flow::Go_On;
    if (Look(E, 2, "")) {
        E.Pending_Word = "your";
        return Flow::Finished;
    }
    if (Possessive_Noun_Reading(E)) return Flow::Finished;
    if (last_code(E) != "01" && Look(E, 0, "a")) return Flow::Finished;
    // Pasts in -si of several verb types: "tarjosi" less two letters plus "ta" is "tarjota".
    if (Look_Series(E, {{0, "a"}, {2, "ta"}, {1, "ta"}, {2, "a"}, {2, "taa"}, {4, "vuta"}, {4, "rata"}, {4, "data"},
                        {2, "tea"}})) {
        if (E.Word_Class == 3) {
            E.Verb_Form_Code = 1;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

// Rule 38: -ni/-si as "my"/"your", or as the past of a verb.
Flow Ni_Si_Possessive_Or_Past(Engine& E) {
    if (!ends_one_of(E.Current_Word, " ni si ") || !Not_Ksi(E)) return Flow::Go_On;
    // Here the suffix follows the case ending -sta or a verb stem: "talostani" is "from my house",
    // and a plain "my" would lose the "from".
    if (ends_one_of(E.Current_Word, " stani st\xE4ni stasi st\xE4si ")) return Flow::Go_On;
    if (E.Found_Flag <= 0) Look(E, 2, "");
    if (E.Found_Flag > 0) {
        E.Pending_Word = ends_with(E.Current_Word, "ni") ? "my" : "your";
        return Flow::Finished;
    }
    if (Possessive_Noun_Reading(E)) return Flow::Finished;
    if (Look(E, 0, "a")) return Flow::Finished;
    // A past found only by cutting into the stem before "-si" ("ovesi" as
    // "odota", "lapsesi" as "lapata") gives way to the noun whose genitive
    // stem stands before the suffix, wherever the word stands.
    constexpr Pair Pasts[] = {{2, "ta"}, {2, "taa"}, {4, "ata"}, {2, "a"}, {1, "ta"}, {1, "n\xE4"}, {2, "taa"},
                              {4, "data"}, {4, "dota"}};
    for (const Pair& p : Pasts) {
        if (!Look(E, p.cut, p.ending)) continue;
        // The verb has to be withdrawn before the noun is tried, and the same pair looks it up
        // again if the noun fails. Words in -ni keep their verb.
        if (p.cut >= 4 && ends_with(E.Current_Word, "si")) {
            Withdraw(E);
            if (Possessive_Noun_Reading(E, true)) return Flow::Finished;
            DO(Look(E, p.cut, p.ending));
        }
        E.Verb_Form_Code = 1;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 50: -sta/-stä after a verb.
Flow Elative_After_Verb(Engine& E) {
    if (last_code(E) != "03" || !sta(E.Current_Word)) return Flow::Go_On;
    // A stem that itself ends in s, as in "vastausta", loses two letters and is a plain object, so
    // no "from" is set.
    if (Look(E, 2, "")) {
        if (E.Word_Class < 3) return Flow::Finished;
        Withdraw(E);
    }
    if (!Look_Series(E, {{3, ""}, {3, "a"}})) {
        // The plural: "koirista" less four letters plus "a" is "koira". A verb gets no plural
        // flag, as it is withdrawn just below.
        if (Look(E, 4, "a") && E.Word_Class != 3) E.Plural_Flag = 1;
    }
    if (E.Found_Flag <= 0) return Flow::Go_On;
    // (Ours: a name written with its capital is no particle that its letters
    // reach, such as the language of a country in the partitive: "Tulen
    // Suomesta" from Finland, not "Finnish" of "suomea".)
    if (E.Word_Class == 3 || (E.Word_Class == 8 && capitalised(E.token(E.Source_Index)))) {
        Withdraw(E);
        return Flow::Go_On;
    }
    E.Pending_Word = "from";
    return Flow::Finished;
}

}  // namespace

// The order is part of the rules: the first that finishes ends the block, so moving a call or a
// row can change which reading a word gets. When nothing is found, Go_On passes the word to the
// next block of stage 5.
Flow Stage5_Possessives_Passives(Engine& E, Stage5_Run& S) {
    KV_RUN(Run_Rows(E, Rows_1_To_9));
    // Rules 10 to 13, then the word as the stage received it.
    KV_RUN(That_Not_Clitics_Passive(E, S));
    KV_RUN(Run_Rows(E, Rows_14_To_30));
    // Rule 31, then the word as the stage received it.
    KV_RUN(Conditional(E, S));
    KV_RUN(Run_Rows(E, Rows_32));
    // Rule 33.
    KV_RUN(Si_Your_Or_Past(E));
    KV_RUN(Run_Rows(E, Rows_34_To_37));
    // Rule 38.
    KV_RUN(Ni_Si_Possessive_Or_Past(E));
    KV_RUN(Run_Rows(E, Rows_39_To_49));
    // Rule 50.
    KV_RUN(Elative_After_Verb(E));
    KV_RUN(Run_Rows(E, Rows_51_To_81));
    return Flow::Go_On;
}

}  // namespace kv::analysis
