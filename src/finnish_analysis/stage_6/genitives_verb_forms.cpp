// Stage 6, its last rules 1 to 82: genitives and plurals, local cases with
// their prepositions, verb forms with a person or a temporal sense, and the
// forms that are only looked up.
#include "finnish_analysis/stage_6/stage_6.h"

namespace kv::analysis {

namespace {

// Tries the remaining readings of a Finnish word's ending and leaves the English with its
// preposition, person or verb form. Stage6_Genitives_Verb_Forms runs tables of rows and, between
// them, five functions for rules of several steps, in rule order, until one finishes. Many rules
// depend on the neighbouring words, and some rewrite the previous word's English as well. A hit
// moves Output_Index on, so a condition tested before the look-up finds the previous word's slot
// one back, and code that runs after it finds that slot two back.
Flow Adjective_From_Participle(Engine& E) {
    Verb_Form(E, 2);
    E.Word_Class = 5;
    return Flow::Finished;
}

// Rule 42's -miseen verb: "for" and the -ing form.
Flow Miseen_Ing(Engine& E) {
    // Reached when the noun in -minen is not found itself: "puhumiseen" is first tried as
    // "puhuminen" with "to", then less six letters plus "a" as "puhua", which gives "for" and
    // "speaking".
    E.Pending_Word = "for";
    DO(Make_Ing_Form(E));
    E.Ing_Form_Flag = 1;
    E.Word_Class = 5;
    return Flow::Finished;
}

// Rule 12, after its hit: an -iaan word after an -ia modifier is merged into
// the previous slot; in every case the possessor's plural.
Flow Iaan_Possessive(Engine& E) {
    if (E.Output_Index > 2 && WHEN(all(last_in(word_at(E, -2), 2, " ia i\xE4 "), last_code(E) == "05"))) {
        // Joins the modifier, the separator token and this hit in the modifier's slot. It must
        // come before Output_Index is lowered, while slot(E) is still this word's.
        DO(E.slot(E.Output_Index - 2) = E.slot(E.Output_Index - 2) + word_at(E, -1) + slot(E));
        // The modifier is no longer a word of its own, so its two-digit code goes, and the index
        // steps back over the separator and this word. The mark and flag of the joined slot are
        // then reset, so that nothing of the modifier's is read as this word's.
        DO(E.Class_Codes = Left(E.Class_Codes, Len(E.Class_Codes) - 2));
        E.Output_Index -= 2;
        DO(E.set_mark_at(E.Output_Index, "  "));
        DO(E.flag(E.Output_Index) = 0);
    }
    E.Pending_Word = E.Possessor_Pronoun;
    E.Plural_Flag = 1;
    return Flow::Finished;
}

// Cuts are counted from the end of the word, not from the start of the listed ending: rule 2 takes
// seven letters from "puheluillenne" and keeps the u of "puhelu", although the ending it tests has
// eight.
const Row Rows_1_To_24[] = {
    {.n = 1, .list = " tavan t\xE4v\xE4n ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 2, .list = " uillenne ", .look = {{{7, ""}}}, .pending = "to your", .plural = 1},
    {.n = 3, .list = " ton t\xF6n ", .look = {{{2, "to"}, {2, "t\xF6"}}}, .genitive = true},
    {.n = 4, .list = " voin v\xF6in ", .look = {{{3, "ata"}}}, .guard = Guard::Verb, .pending = "I", .verb_form = 1},
    {.n = 5, .list = " sia si\xE4 ", .look = {{{2, "a"}}},
     .then = [](Engine& E) {
         // Two separate ranges of word class are accepted, so the test is made here by hand; a
         // refused hit is withdrawn and the later rows still run.
         if (!any(E.Word_Class == 5, E.Word_Class < 3)) {
             Withdraw(E);
             return Flow::Go_On;
         }
         E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 6, .list = " vina vin\xE4 ", .look = {{{3, "a"}}}, .guard = Guard::Class_5, .pending = "as"},
    {.n = 7, .list = " lisesta lisest\xE4 ", .look = {{{6, "linen"}}}, .guard = Guard::Class_5, .pending = "from"},
    {.n = 8, .list = " jia ji\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 9, .list = " kaistaisi k\xE4ist\xE4isi ", .look = {{{9, "gaistaa"}}}, .pending = "would"},
    {.n = 10, .list = " ioista i\xF6ist\xE4 ", .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 11, .list = " stoi st\xF6i ", .look = {{{0, "da"}}}},
    {.n = 12, .list = " iaan i\xE4\xE4n ", .look = {{{3, ""}}}, .then = Iaan_Possessive},
    {.n = 13, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return all(last_code(E) == "01", mark_before(E, 1) == "Nu"); },
     .look = {{{1, ""}}}, .plural = 1},
    {.n = 14, .list = " kui kyi ", .look = {{{1, "a"}}}, .verb_form = 1},
    {.n = 15, .list = " eiden ", .look = {{{5, "a"}, {5, "la"}}}, .guard = Guard::Verb, .verb_form = 3,
     .genitive = true},
    // Before a number the look-up's year phrase takes it ("during the year
    // 2020").
    {.n = 16, .list = " vuonna ", .when = [](Engine& E) { return Val(next_word(E)) == 0; }, .look = {{{3, "si"}}},
     .pending = "during"},
    {.n = 17, .list = " dyn ", .look = {{{2, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // The form is made while the guard's verb class still holds; class 5 then lets the
         // participle stand as an adjective, with the genitive flag on its slot.
         E.Verb_Form_Code = 3;
         DO(Make_English_Verb_Form(E));
         DO(E.flag(E.Output_Index) = 1);
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 18, .list = " yhdest\xE4kin ", .match = Match::Word, .look = {{{9, "ksi"}}}, .pending = "from also"},
    {.n = 19, .list = " eisten oisten \xF6isten ", .look = {{{5, ""}}}, .plural = 1, .genitive = true},
    {.n = 20, .list = " aista \xE4ist\xE4 ", .when = [](Engine& E) { return last_code(E) != "03"; },
     .look = {{{0, "a"}}}},
    {.n = 21, .list = " smaista sm\xE4ist\xE4 ", .look = {{{4, "a"}}}, .pending = "from", .plural = 1},
    {.n = 22, .list = " aita \xE4it\xE4 ", .look = {{{3, "s"}}}, .plural = 1},
    {.n = 23, .list = " aisten \xE4isten ", .look = {{{4, "nen"}}}, .plural = 1, .genitive = true},
    {.n = 24, .list = " kee ", .look = {{{1, "a"}}}, .plural = 1},
};

// Rule 29, after its verb hit: the negation before it rebuilt.
Flow Tunut(Engine& E) {
    if (E.Output_Index > 2 && WHEN(any(slot_before(E, 2) == "no", slot_before(E, 2) == "not"))) {
        if (begins_with(slot(E), "be ")) {
            // Mid counts from 1, so starting at 4 drops "be ": "be tired" after "not" becomes "was
            // not" and "tired".
            DO(slot(E) = Mid(slot(E), 4));
            DO(E.slot(E.Output_Index - 2) = "was not");
        } else {
            // "did" carries the past, so the verb stays in its base form and the function returns
            // before a verb form is set: "istunut" gives "did not" and "sit".
            DO(E.slot(E.Output_Index - 2) = "did not");
        }
        return Flow::Finished;
    }
    E.Verb_Form_Code = 2;
    return Flow::Finished;
}

const Row Rows_26_To_29[] = {
    {.n = 26, .list = " ovia ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 27, .list = " kolmeen ", .match = Match::Word, .look = {{{2, ""}}}, .pending = "to"},
    {.n = 28, .list = " seuraavan ", .match = Match::Word, .when = [](Engine& E) { return Val(next_word(E)) != 0; },
     .look = {{{1, ""}}}, .genitive = true},
    {.n = 29, .list = " tunut tynyt ", .look = {{{3, "a"}, {4, "a"}, {4, "aa"}, {4, "taa"}}}, .guard = Guard::Verb,
     .then = Tunut},
};

// The d of the inflected form goes back to t: "laudan" less three letters plus "ta" is "lauta".
const Row Rows_31_To_32[] = {
    {.n = 31, .list = " audan \xE4yd\xE4n ", .look = {{{3, "ta"}}}, .genitive = true},
    {.n = 32, .list = " put pyt ", .look = {{{2, "pu"}, {2, "py"}}}, .plural = 1},
};

// Rule 35 tries a noun in -as before the illative: "asiaan" is looked up as "asias", then as
// "asia" with "to". The same holds for the other numbers with several rows, where the later row
// takes what the earlier one did not find or refused.
const Row Rows_34_To_48[] = {
    {.n = 34, .list = " velkojaan ", .match = Match::Word, .look = {{{2, ""}}}, .pending = Possessor, .plural = 1},
    {.n = 35, .list = " iaan i\xE4\xE4n ", .look = {{{2, "s"}}}, .genitive = true},
    {.n = 35, .list = " iaan i\xE4\xE4n ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 36, .list = " vien ", .look = {{{3, "a"}}}, .plural = 1, .genitive = true},
    // The consonant before -un/-yn doubled: the two letters before the last.
    {.n = 37, .list = " un yn ",
     .then = [](Engine& E) {
         const Text& w = E.Current_Word;
         // A word of two letters has no letters to double.
         if (Len(w) < 3) return Flow::Go_On;
         // For "hatun", five letters long, this takes two letters from the third on, "tu". Cutting
         // two letters from the word and adding them gives "hattu".
         const Text ending = Mid(w, Len(w) - 2, 2);
         if (!Look(E, 2, ending.c_str())) return Flow::Go_On;
         DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 38, .list = " hti ", .look = {{{0, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 39, .list = " dut dyt ", .when = [](Engine& E) { return E.Previous_Plural_Flag > 0; },
     .look = {{{1, ""}}}, .plural = 1},
    {.n = 39, .list = " dut dyt ", .look = {{{2, "a"}}},
     .then = [](Engine& E) {
         // "juodut" less two letters plus "a" is "juoda", whose participle describes a plural
         // noun. The helper's own return value is not needed, since the plural is still to be set.
         Adjective_From_Participle(E);
         E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 40, .list = " vista vist\xE4 ", .look = {{{3, ""}}}, .pending = "from"},
    {.n = 40, .list = " vista vist\xE4 ", .look = {{{4, "a"}}}, .guard = Guard::Class_5, .pending = "from"},
    {.n = 41, .list = " doin d\xF6in ", .look = {{{4, "ta"}}}, .genitive = true},
    {.n = 42, .list = " miseen ", .look = {{{4, "nen"}}}, .pending = "to"},
    {.n = 42, .list = " miseen ", .look = {{{6, "a"}}}, .then = Miseen_Ing},
    // The same for the verbs whose infinitive is not the stem + "a"
    // ("maalaamiseen", "valitsemiseen", "manipuloimiseen"): the present
    // stem itself, then the stem rules of either grade.
    {.n = 42, .list = " miseen ", .look = {{{6, ""}}}, .verb_row = 1, .verb_look = {{{6, ""}}},
     .guard = Guard::Verb, .then = Miseen_Ing},
    {.n = 43, .list = " lessa less\xE4 ", .look = {{{4, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         DO(Make_Ing_Form(E));
         E.Ing_Form_Flag = 0;
         DO(slot(E) = "when " + slot(E));
         E.Word_Class = 9;
         return Flow::Finished;
     }},
    {.n = 44, .list = " deista deist\xE4 ", .look = {{{6, "ti"}}}, .pending = "from", .plural = 1},
    {.n = 45, .list = " duttu dytty ", .look = {{{5, "tua"}, {5, "ty\xE4"}}}, .guard = Guard::Verb, .verb_form = 3},
    {.n = 46, .list = " semmista semmist\xE4 ", .look = {{{8, "nen"}}}, .pending = "from"},
    {.n = 47, .list = " vin ", .look = {{{2, "a"}}},
     .then = [](Engine& E) {
         // The superlative of an adjective: "sopivin" less two letters plus "a" is "sopiva", with
         // "most". A hit of another class is kept without it.
         if (E.Word_Class == 5) E.Pending_Word = "most";
         return Flow::Finished;
     }},
    {.n = 47, .list = " vin ", .look = {{{3, "pa"}}}, .genitive = true},
    {.n = 48, .list = " mmillaan mmill\xE4\xE4n ", .look = {{{8, "n"}}}, .pending = "at its"},
};

// Rule 50 reads -aista without a condition, after the rows that ask for more. In rule 54
// "osoitteita" is tried as "osoitte" and "osoitre" before five letters cut plus "e" give "osoite".
const Row Rows_50_To_54[] = {
    {.n = 50, .list = " aista \xE4ist\xE4 ", .look = {{{3, "nen"}}}},
    // Rule 51: -aa/-ää after "he", "she" or "it", or after a numeral.
    {.n = 51, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return E.Output_Index > 1 && in_list(slot_before(E, 1), " he she it "); },
     .look = {{{0, "da"}, {1, "ta"}}}, .plural = 1},
    {.n = 51, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return E.Output_Index > 1 && mark_before(E, 1) == "Nu"; },
     .look = {{{1, ""}}}, .plural = 1},
    {.n = 52, .list = " impia impi\xE4 ", .look = {{{1, ""}, {5, "a"}}}, .guard = Guard::Class_5, .plural = 1},
    {.n = 53, .list = " pia pi\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 54, .list = " teita teit\xE4 ", .look = {{{3, ""}, {5, "re"}, {5, "e"}}}, .plural = 1},
    {.n = 54, .list = " teita teit\xE4 ",
     .then = [](Engine& E) {
         DO(Look_Up_Finnish_Stem(E, 4, 0, ""));
         return E.Found_Flag > 0 ? Flow::Finished : Flow::Go_On;
     }},
};

// Looks at the word two tokens back, the token between being a separator. An ending in -a or -\xE4
// is typical of the partitive, which is seldom a subject.
bool Previous_Not_In_Aa(Engine& E) { return !last_part(word_at(E, -2), 1, "a\xE4"); }

// Several rows here read -aa, and their conditions decide which one gets the word: rule 64 wants a
// previous word in its dictionary form, rule 65 has no condition, and rule 69 wants one that could
// be a subject. Rule 66 takes "suomalaisia" less three letters plus "nen" to "suomalainen".
const Row Rows_56_To_82[] = {
    {.n = 56, .list = " kiin ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 57, .list = " oiten \xF6iten ", .look = {{{3, "n"}, {3, "nmpi"}}}, .plural = 1},
    {.n = 58, .list = " dat d\xE4t ", .look = {{{3, "ta"}}}, .plural = 1},
    {.n = 59, .list = " sta st\xE4 ", .when = [](Engine& E) { return last_code(E) == "95"; }, .look = {{{2, ""}}}},
    {.n = 60, .list = " sta st\xE4 ",
     .when = [](Engine& E) { return all(!E.Previous_Pending_Word.empty(), last_code(E) == "01"); },
     .look = {{{3, ""}}}, .guard = Guard::Class_5, .pending = "from"},
    {.n = 61, .list = " iaa i\xE4\xE4 ", .look = {{{2, "ta"}}}, .plural = 1},
    {.n = 62, .list = " mattomassa m\xE4tt\xF6m\xE4ss\xE4 ", .look = {{{7, "on"}}}, .pending = "in"},
    {.n = 63, .list = " lis\xE4\xE4 ", .match = Match::Word, .when = [](Engine& E) { return last_code(E) == "01"; },
     .look = {{{1, "ta"}}}, .plural = 1},
    {.n = 64, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) { return all(last_code(E) == "01", previous_word(E) == E.Previous_Headword); },
     .verb_row = 1, .verb_look = {{{0, ""}}}},
    {.n = 65, .list = " aa \xE4\xE4 ",
     .then = [](Engine& E) {
         DO(Look_Up_Finnish_Stem(E, 7, 0, ""));
         return E.Found_Flag > 0 ? Flow::Finished : Flow::Go_On;
     }},
    {.n = 66, .list = " aisia \xE4isi\xE4 ", .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 67, .list = " tut tyt ", .look = {{{2, "tu"}, {2, "ty"}}}, .plural = 1},
    {.n = 68, .list = " lisi ", .look = {{{6, "ella"}}}, .pending = "would"},
    {.n = 69, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) {
         // The previous word must be neither a numeral nor a genitive nor a word in -a or -\xE4,
         // since after those -aa is more likely an object or a counted noun than a verb.
         return all(last_code(E) == "01", mark_before(E, 1) != "Nu", flag_before(E, 1) == 0, Previous_Not_In_Aa(E));
     },
     .verb_row = 1, .verb_look = {{{0, ""}}}},
    {.n = 70, .list = " stuin ", .look = {{{2, "a"}}}, .pending = "i", .verb_form = 1},
    {.n = 71, .list = " stuit ", .look = {{{2, "a"}}}, .pending = "you", .verb_form = 1},
    {.n = 72, .list = " hin ", .look = {{{3, ""}}}, .pending = "to", .plural = 1,
     .then = [](Engine& E) {
         // Takes back the plural that the row itself sets, as names of months and days are wanted
         // in the singular.
         if (in_list(slot(E), E.Month_And_Day_Names)) E.Plural_Flag = 0;
         return Flow::Finished;
     }},
    {.n = 73, .list = " lisi ", .verb_row = 3, .verb_look = {{{0, ""}}}, .guard = Guard::Verb},
    {.n = 74, .list = " aiseen \xE4iseen ", .look = {{{4, "nen"}}}, .pending = "to"},
    {.n = 75, .list = " mpiin ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 76, .list = " llun llyn ", .look = {{{2, "a"}}}, .guard = Guard::Verb, .then = Adjective_From_Participle},
    // "after has" and the participle; an object pronoun before it emptied.
    {.n = 77, .list = " uaan y\xE4\xE4n ", .verb_row = 6, .verb_look = {{{4, "iin"}}},
     .then = [](Engine& E) {
         // A preposition left pending would stand before "after has", so it is cleared. The
         // participle is made before the phrase goes in front of it. last_code still gives the
         // word before this one, as the hit's own class has not been added yet.
         E.Pending_Word.clear();
         Verb_Form(E, 2);
         DO(slot(E) = "after has " + slot(E));
         if (last_code(E) == "98") DO(E.slot(E.Output_Index - 2) = "");
         E.Word_Class = 81;
         return Flow::Finished;
     }},
    {.n = 78, .list = " tyn lun ", .look = {{{1, ""}, {3, "tu"}}}, .genitive = true},
    {.n = 79, .list = " lenpa lenp\xE4 ", .look = {{{7, "ella"}}}, .pending = "i"},
    // (The last character in "a\xE4" tested first, as its ending: none of the
    // tests can fault.)
    {.n = 80, .list = "a\xE4", .match = Match::Part, .k = 1,
     .when = [](Engine& E) { return E.Output_Index > 1 && in_list(slot_before(E, 1), " few many all "); },
     .look = {{{1, ""}}}, .plural = 1},
    {.n = 81, .list = " loita l\xF6it\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 82, .list = " ttua tty\xE4 ", .look = {{{1, ""}}}},
};

// Rule 25: -essa/-essä (not -eessa): "when" and the verb; the word restored
// when no verb is found.
Flow Essa(Engine& E, Stage_Run& S) {
    // Words in -eessa are mostly nouns in a local case, such as "huoneessa", "in the room", and
    // are kept away from "when".
    if (!ends_one_of(E.Current_Word, " essa ess\xE4 ") || ends_one_of(E.Current_Word, " eessa eess\xE4 "))
        return Flow::Go_On;
    // "tullessa" is tried less six letters plus "la", as "tula", then less four plus "a", as
    // "tulla".
    if (!Look_Series(E, {{6, "la"}, {4, "a"}})) {
        DO(Look_Up_Finnish_Verb(E, 6, 5, "iin"));
        Look_Series(E, {{4, "ta"}, {5, "ea"}});
    }
    if (E.Found_Flag > 0 && E.Word_Class == 3) {
        E.Pending_Word = "when";
        E.Word_Class = 3;
        E.Verb_Form_Code = 0;
        return Flow::Finished;
    }
    Withdraw(E);
    S.Restore(E);
    return Flow::Go_On;
}

// Rule 30: -vaa/-vää after a word in -sti, then as a plural verb form.
Flow Vaa(Engine& E) {
    if (!ends_one_of(E.Current_Word, " vaa v\xE4\xE4 ") || E.Source_Index <= 2) return Flow::Go_On;
    // An adverb in -sti just before suggests that the word is a verb form, so the verb look-up is
    // tried ahead of the general one below.
    if (Right_View(word_at(E, -2), 3) == "sti") {
        DO(Look_Up_Finnish_Verb(E, 6, 4, "iin"));
        if (E.Found_Flag > 0) {
            E.Pending_Word = "to";
            E.Verb_Form_Code = 0;
            return Flow::Finished;
        }
    }
    // "arvaa" less one letter plus "ta" is "arvata"; a noun or adjective found this way is
    // withdrawn.
    if (Look(E, 1, "ta")) {
        if (E.Word_Class == 3) {
            E.Plural_Flag = 1;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

// Rule 33: -misella: " has" before "on" (taken into the slot), or "by" and
// the -ing form.
Flow Misella(Engine& E) {
    if (!ends_one_of(E.Current_Word, " misella misell\xE4 ") || !Look(E, 5, "nen")) return Flow::Go_On;
    if (next_word(E) == "on") {
        // With "on" after it the form says that something has a property, so "on" is taken into
        // this slot. The index moves by two, over the separator and over "on" itself, which would
        // otherwise be translated a second time.
        DO(slot(E) += " has");
        E.Source_Index += 2;
        return Flow::Finished;
    }
    if (Right_View(slot(E), 3) == "ing") {
        // "puhumisella" less five letters plus "nen" is "puhuminen"; if its English ends in "ing",
        // the means is meant: "by speaking".
        DO(slot(E) = "by " + slot(E));
        E.Word_Class = 81;
        return Flow::Finished;
    }
    Withdraw(E);
    return Flow::Go_On;
}

// Rule 49: -tta/-ttä after a word: an abessive noun, or after a numeral.
Flow Tta(Engine& E) {
    if (!ends_one_of(E.Current_Word, " tta tt\xE4 ") || E.Output_Index <= 1) return Flow::Go_On;
    // The added letters bring back nouns whose stem changes before the ending: "vapautta" less
    // three letters plus "s" is "vapaus". A hit of class 3 or above is withdrawn.
    if (Look_Series(E, {{3, ""}, {3, "s"}, {3, "si"}})) {
        if (E.Word_Class < 3) return Flow::Finished;
        Withdraw(E);
    }
    if (mark_before(E, 1) == "Nu" && Look(E, 3, "s")) {
        E.Plural_Flag = 1;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

// Rule 55: -jaan/-jään: an illative, or a possessive suffix.
Flow Jaan(Engine& E) {
    if (!ends_one_of(E.Current_Word, " jaan j\xE4\xE4n ")) return Flow::Go_On;
    // In -jaan the illative and the possessive look the same, so clues are gathered first: a
    // capital, as in a place name, an adverb in -sesti just before, or one of three nouns. Those
    // are compared as endings, so compounds such as "sanakirjaan" count too.
    long illative = 0;
    if (WHEN(capitalised(E.token(E.Source_Index)))) illative = 1;
    if (E.Source_Index > 2 && Right_View(word_at(E, -2), 5) == "sesti") illative = 1;
    if (Right_View(E.Current_Word, 7) == "kirjaan") illative = 1;
    if (Right_View(E.Current_Word, 7) == "pohjaan") illative = 1;
    if (Right_View(E.Current_Word, 9) == "armeijaan") illative = 1;
    // The clue alone is not enough: if the word less two letters is not found, the possessive
    // reading below still gets its turn.
    if (illative == 1 && Look(E, 2, "")) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    DO(Look_Up_Finnish_Stem(E, 4, 2, ""));
    if (E.Found_Flag > 0) {
        E.Pending_Word = E.Possessor_Pronoun;
        return Flow::Finished;
    }
    return Flow::Go_On;
}

}  // namespace

// Rule order is kept by calling each function between the tables whose numbers surround it. The
// run is passed on to Essa alone, the one rule here that restores the word.
Flow Stage6_Genitives_Verb_Forms(Engine& E, Stage_Run& S) {
    KV_RUN(Run_Rows(E, Rows_1_To_24));
    // Rule 25.
    KV_RUN(Essa(E, S));
    KV_RUN(Run_Rows(E, Rows_26_To_29));
    // Rule 30.
    KV_RUN(Vaa(E));
    KV_RUN(Run_Rows(E, Rows_31_To_32));
    // Rule 33.
    KV_RUN(Misella(E));
    KV_RUN(Run_Rows(E, Rows_34_To_48));
    // Rule 49.
    KV_RUN(Tta(E));
    KV_RUN(Run_Rows(E, Rows_50_To_54));
    // Rule 55.
    KV_RUN(Jaan(E));
    KV_RUN(Run_Rows(E, Rows_56_To_82));
    return Flow::Go_On;
}

}  // namespace kv::analysis
