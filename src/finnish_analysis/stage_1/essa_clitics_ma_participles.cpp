// Stage 1: the -essa form, clitics, -ma participles and past forms.
#include "finnish_analysis/stage_1/stage_1.h"

#include "finnish_analysis/analyser/noun_stems.h"

namespace kv::analysis {

namespace {

// Tries the numbered rules 1 to 29 in order on one Finnish word, some as table rows and some as
// functions that also weigh the neighbouring words. A rule that settles the word returns Finished;
// a function whose hit does not fit takes it back with Withdraw and returns Go_On. The rules share
// Current_Word, which a few of them shorten or lengthen for the next ones, so the tables are split
// at the points where the word changes and cannot be merged or reordered freely.
const Row Rows_2_To_6[] = {
    {.n = 2, .list = " iinkin ", .look = {{{5, ""}}}, .guard = Guard::Class_5, .pending = "to also"},
    {.n = 3, .list = " n ", .look = {{{1, ""}}},
     .then = [](Engine& E) {
         // Final -n is a verb's first person or a noun's genitive, so a verb hit leaves "i"
         // pending and any other hit flags its own slot, as "talon" does through "talo".
         if (E.Word_Class == 3) E.Pending_Word = "i";
         else DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 4, .list = " mmat mm\xE4t ", .look = {{{3, "pi"}}}, .guard = Guard::Class_5, .plural = 1},
    {.n = 5, .list = " miaan mi\xE4\xE4n ", .look = {{{5, "da"}, {5, "a"}, {5, ""}}}, .guard = Guard::Verb,
     .pending = Possessor, .verb_form = 2},
    {.n = 6, .list = " kaan k\xE4\xE4n ", .look = {{{4, "as"}}}, .pending = Possessor},
};

// Kept apart because these rows must see the word after rule 7: "sormuksenkaan" arrives as
// "sormuksen" and gives "sormus", "talojakaan" arrives as "taloja" and gives "talo".
const Row Rows_8_And_9[] = {
    {.n = 8, .list = " ksen ", .look = {{{4, "s"}}}, .genitive = true},
    {.n = 9, .list = " ja j\xE4 ", .look = {{{2, ""}}}, .plural = 1},
};

// Shared by rows 16 and 17, whose cuts differ by the plural "i": "autetuissa" minus seven and
// "autetussa" minus six both leave "aut", and "taa" makes "auttaa". The verb hit then goes on as
// class 5, no longer as a verb.
Flow Participle_In(Engine& E) {
    Verb_Form(E, 2);
    E.Word_Class = 5;
    E.Pending_Word = "in";
    return Flow::Finished;
}

// These rows read the restored word. In row 13 "haluttaisiin" minus seven plus "a" is "haluta",
// while "autettaisiin" needs the cut of nine and "taa" for "auttaa".
const Row Rows_13_To_17[] = {
    {.n = 13, .list = " tt\xE4isiin ttaisiin ", .look = {{{7, "a"}, {7, "taa"}, {9, "taa"}}}, .pending = "would be",
     .verb_form = 2},
    {.n = 14, .list = " ttelemassa ttelem\xE4ss\xE4 ", .look = {{{9, "ella"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         E.Ing_Form_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 15, .list = " lista list\xE4 ", .look = {{{2, ""}, {3, "nen"}}}, .guard = Guard::Class_5},
    {.n = 16, .list = " tetuissa tetyiss\xE4 ", .look = {{{7, "taa"}}}, .guard = Guard::Verb, .then = Participle_In},
    {.n = 17, .list = " tetussa tetyss\xE4 ", .look = {{{6, "taa"}}}, .guard = Guard::Verb, .then = Participle_In},
};

// The short ending "en" stands last, after the more specific ones. Its cuts turn "kielen" into
// "kiel", "kiele" and "kieli", of which the last is the headword.
const Row Rows_19_To_29[] = {
    {.n = 19, .list = " uuteen yyteen ", .look = {{{4, "s"}}}, .pending = "to"},
    {.n = 20, .list = " nutta nytt\xE4 ", .look = {{{5, "da"}, {5, "a"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 21, .list = " oi \xF6i ", .look = {{{1, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 22, .list = " oin \xF6in ", .look = {{{5, "ata"}}}, .pending = "we", .verb_form = 1},
    {.n = 23, .list = " oit \xF6it ", .look = {{{5, "ata"}}}, .pending = "we", .verb_form = 1},
    {.n = 24, .list = " oimme \xF6imme ", .look = {{{5, "ata"}}}, .pending = "we", .verb_form = 1},
    {.n = 25, .list = " lisi ", .look = {{{1, "ta"}}}, .verb_form = 1},
    {.n = 26, .list = " mista mist\xE4 milta milt\xE4 ", .match = Match::Part,
     .when = [](Engine& E) { return last_code(E) == "01"; }, .look = {{{5, "a"}}}, .guard = Guard::Verb,
     .pending = "from", .verb_form = 3},
    {.n = 27, .list = " oista \xF6ist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 28, .list = " tita tit\xE4 teta tet\xE4 deta det\xE4 neta net\xE4 ", .look = {{{3, "taa"}, {3, "a"}, {3, "aa"}}},
     .guard = Guard::Verb, .pending = "is", .verb_form = 2},
    {.n = 29, .list = " en ", .look = {{{2, ""}, {1, ""}, {2, "i"}}}, .guard = Guard::Not_Verb, .genitive = true},
};

// Rule 1: a verb in -essa after a noun.
Flow Essa_After_Noun(Engine& E, Stage1_Call& S) {
    // Words in -eessa are kept out, since there the ending belongs to a noun in -e, as in
    // "huoneessa".
    if (!all(ends_one_of(E.Current_Word, " essa ess\xE4 "), !ends_one_of(E.Current_Word, " eessa eess\xE4 ")))
        return Flow::Go_On;
    Look_Series(E, {{4, "ta"}, {4, "taa"}, {4, "a"}});
    // The inessive of an e-stem noun is no -essa form of a verb: "kieless\xE4"
    // (kieli) is not of "kielt\xE4\xE4", "tulessa" (tuli) not of "tulla", whose
    // -essa forms are "kielt\xE4ess\xE4" and "tullessa".
    if (E.Found_Flag > 0 && E.Word_Class == 3 && Noun_Of_Genitive_Stem(E, Left(E.Current_Word, Len(E.Current_Word) - 3)))
        Withdraw(E);
    if (E.Found_Flag > 0 && E.Word_Class == 3) {
        if (last_code(E) == "01") {
            if (E.Previous_Plural_Flag == 0) {
                E.Plural_Flag = 1;
                DO(Make_English_Plural(E));
            }
            // Here the phrase opens two slots down, so "as the " goes in front of that entry and
            // the verb's own slot gets no -ing phrase.
            if (flag_before(E, 2) > 0) {
                DO(E.slot(E.Output_Index - 2) = "as the " + E.slot(E.Output_Index - 2));
                E.Word_Class = 8;
                return Flow::Finished;
            }
        }
        // Ing_Form_Flag stays 1.
        E.Ing_Form_Flag = 1;
        // The -ing form has to be made before the next line wraps "with the" and "of" round the
        // slot.
        DO(Make_Ing_Form(E));
        DO(slot(E) = "with the " + slot(E) + " of");
        E.Word_Class = 81;
        return Flow::Finished;
    }
    Withdraw(E);
    E.Current_Word = S.Saved_Word;
    return Flow::Go_On;
}

// Rule 11: the -ma participle of a verb ("... by").
Flow Ma_Participle(Engine& E) {
    // The second list is needed because a word in "mman" also ends in "man": "suuremman" is a
    // comparative, not a participle.
    if (!all(ends_one_of(E.Current_Word, " ema em\xE4 man m\xE4n mia mi\xE4 mat m\xE4t maa m\xE4\xE4 "),
             !ends_one_of(E.Current_Word, " mman mm\xE4n mmia mmi\xE4 mmat mm\xE4t mmaa mm\xE4\xE4 ")))
        return Flow::Go_On;
    Look_Series(E, {{3, "da"}, {3, "a"}, {4, "la"}, {3, ""}, {4, "ta"}, {4, "taa"}, {3, "ta"}, {4, "hda"}, {5, "hda"}});
    // A hit of another class is dropped first, so that the verb look-up below still gets its turn.
    if (E.Found_Flag > 0 && E.Word_Class != 3) Withdraw(E);
    if (E.Found_Flag <= 0) Look_Up_Finnish_Verb(E, 1, 3, "");
    if (E.Found_Flag > 0 && E.Word_Class == 3) {
        E.Verb_Form_Code = 2;
        // In this case the English form is made at once, and the code goes back to 0 so that it
        // does not ask for the form again. Otherwise the code stays 2 and " by" is added.
        if (all(last_code(E) == "01", mark_before(E, 2) == "g1")) {
            DO(Make_English_Verb_Form(E));
            E.Word_Class = 5;
            E.Verb_Form_Code = 0;
            return Flow::Finished;
        }
        DO(slot(E) += " by");
        return Flow::Finished;
    }
    Withdraw(E);
    return Flow::Go_On;
}

// Rule 18: a verb in -vat/-vät, judged by the words around it.
Flow Vat_Verb(Engine& E) {
    if (!ends_one_of(E.Current_Word, " vat v\xE4t ")) return Flow::Go_On;
    // word_at(E, -2) reaches two words back, hence the test. The lines below only raise the plural
    // flags, they do not clear them.
    if (E.Source_Index > 2) {
        if (all(last_is(next_word(E), "t"), !E.Previous_Pending_Word.empty())) E.Plural_Flag = 1;
        if (all(last_is(word_at(E, -2), "t"), E.Previous_Word_Class < 3)) E.Previous_Plural_Flag = 1;
        if (previous_word(E) == "jotka") E.Previous_Plural_Flag = 1;
    }
    // The "la" cut, "tulevat" to "tulla", is tried only after a plural word that is not a verb.
    // Other words have just the cut of three, "sanovat" to "sanoa".
    if (all(E.Previous_Plural_Flag > 0, E.Previous_Word_Class < 3)) {
        Look(E, 4, "la");
        // The cut serves the present -levat and the past -livat alike
        // ("tulevat", "tulivat"); the past keeps its tense.
        if (all(E.Found_Flag > 0, ends_one_of(E.Current_Word, " livat liv\xE4t "))) E.Verb_Form_Code = 1;
    }
    if (E.Found_Flag <= 0) Look(E, 3, "a");
    if (all(E.Current_Word == "uhkaavat", E.Found_Flag > 0)) {
        DO(slot(E) = "threaten");
        E.Word_Class = 3;
    }
    if (E.Found_Flag > 0 && E.Word_Class == 3) {
        // The ending -vat is third person plural, so a possessive suffix that takes its pending
        // word from this field reads as "their".
        E.Possessor_Pronoun = "their";
        return Flow::Finished;
    }
    Withdraw(E);
    return Flow::Go_On;
}

}  // namespace

// Only rules 8 to 11 may see an altered word. Rule 1 restores it when it fails and rule 12 does so
// for the rest, so a rule added between 7 and 12 works without the clitic.
Flow Stage1_Essa_Clitics_Ma_Participles(Engine& E, Stage1_Call& S) {
    // Rule 1.
    KV_RUN(Essa_After_Noun(E, S));
    KV_RUN(Run_Rows(E, Rows_2_To_6));
    // Rule 7. The clitic is cut for rules 8 to 11.
    if (ends_one_of(E.Current_Word, " kaan k\xE4\xE4n ")) E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - 4);
    KV_RUN(Run_Rows(E, Rows_8_And_9));
    // Rule 10. Without a hit the word goes on with "n" added.
    if (ends_one_of(E.Current_Word, " ma m\xE4 ")) {
        if (Look(E, 2, "a")) {
            if (E.Word_Class == 3) {
                Verb_Form(E, 2);
                E.Word_Class = 5;
                return Flow::Finished;
            }
            Withdraw(E);
        }
        // Rule 11 lists "man" but no bare "ma": "tulema" fails here as "tulea", goes on as
        // "tuleman" and is found there as "tulla".
        E.Current_Word += "n";
    }
    // Rule 11.
    KV_RUN(Ma_Participle(E));
    // Rule 12.
    E.Current_Word = S.Saved_Word;
    KV_RUN(Run_Rows(E, Rows_13_To_17));
    // Rule 18.
    KV_RUN(Vat_Verb(E));
    return Run_Rows(E, Rows_19_To_29);
}

}  // namespace kv::analysis
