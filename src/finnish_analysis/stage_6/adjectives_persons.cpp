// Stage 6, rules 1 to 49: possessive suffixes, adjectives in -ainen and
// -mainen with their case forms, present and conditional verb forms with a
// subject pronoun, genitives and plurals, and two fixed words.
#include "finnish_analysis/stage_6/stage_6.h"

namespace kv::analysis {

namespace {

// Rule 12, after its hit: the possessive of the suffix, unless the previous
// slot already begins with it.
Flow Possessive_Once(Engine& E) {
    // The last two letters tell the person of the suffix: "koiraamme" less four letters is
    // "koira", and "me" makes it "our". The later comparison takes one character more than the
    // pronoun, a blank, so that a longer word which merely begins with "our" does not count as the
    // possessive.
    const Text two = Right(E.Current_Word, 2);
    if (two == "ne") E.Pending_Word = "your";
    else if (two == "me") E.Pending_Word = "our";
    else if (two == "sa" || two == "s\xE4") E.Pending_Word = E.Possessor_Pronoun;
    // A first word has no previous slot: its possessive stays.
    if (E.Output_Index > 2 &&
        WHEN(Left(slot_before(E, 2), Len(E.Pending_Word) + 1) == E.Pending_Word + " "))
        E.Pending_Word.clear();
    return Flow::Finished;
}

// Rows with the same ending depend on their order. Rule 12 refuses verbs, and rule 27 repeats its
// cut with no guard, so what reaches it from -aansa is what rule 12 turned down. Two worked cuts:
// "kotimaisten" less four letters plus "nen" is "kotimainen" in rule 9, and "vastauksilla" less
// six plus "s" is "vastaus" in rule 32, a plural with "with".
const Row Rows_1_To_33[] = {
    {.n = 1, .list = " aankin \xE4\xE4nkin ", .look = {{{5, ""}}}, .guard = Guard::Below_3, .pending = "also to"},
    {.n = 2, .list = " nut nyt ", .look = {{{3, "tu"}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 3, .list = " revat rev\xE4t ", .look = {{{4, "ra"}}}},
    {.n = 4, .list = " artan artat \xE4rt\xE4n \xE4rt\xE4t ", .look = {{{2, "ta"}}},
     .then = [](Engine& E) {
         // One look-up serves both cases: "kartan" and "kartat" less two letters plus "ta" are
         // "kartta", and the last letter then tells the genitive from the plural.
         if (last_is(E.Current_Word, "n")) DO(E.flag(E.Output_Index) = 1);
         if (last_is(E.Current_Word, "t")) E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 5, .list = " artamme artamme \xE4rt\xE4mme \xE4rt\xE4mme ", .look = {{{4, "ta"}}}, .pending = "our"},
    {.n = 6, .list = " iaista i\xE4ist\xE4 ", .look = {{{4, "s"}}}, .pending = "from", .plural = 1},
    {.n = 7, .list = " vansa v\xE4ns\xE4 ", .look = {{{5, "a"}}}, .verb_row = 1, .verb_look = {{{5, ""}}},
     .then = [](Engine& E) {
         // The look-up has filled the slot by now, so the fixed sense for this one word replaces
         // it. The suffix stands for the subject of the verb, hence a subject pronoun and not a
         // possessive.
         if (E.Current_Word == "pit\xE4v\xE4ns\xE4") DO(slot(E) = "consider");
         Pending_By_Possessor(E, "they", "he", "it");
         return Flow::Finished;
     }},
    {.n = 8, .list = " net ", .look = {{{2, ""}}}, .plural = 1},
    {.n = 9, .list = " maisten m\xE4isten ", .look = {{{4, "nen"}}}, .plural = 1, .genitive = true},
    {.n = 10, .list = " kkaan kk\xE4\xE4n ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 11, .list = " htaita ht\xE4it\xE4 ", .look = {{{5, "das"}}}},
    {.n = 12, .list = " aansa \xE4\xE4ns\xE4 aamme \xE4\xE4mme aanne \xE4\xE4nne ", .look = {{{4, ""}}},
     .guard = Guard::Not_Verb, .then = Possessive_Once},
    {.n = 13, .list = " taansa t\xE4\xE4ns\xE4 ", .look = {{{4, ""}}}, .pending = Possessor},
    {.n = 14, .list = " lisi ", .look = {{{3, "la"}}}, .guard = Guard::Verb, .pending = "would"},
    {.n = 15, .list = " aista \xE4ist\xE4 ", .when = [](Engine& E) { return E.Output_Index > 1 && flag_before(E, 1) > 0; },
     .look = {{{3, "nen"}}}},
    {.n = 16, .list = " aista \xE4ist\xE4 ",
     .when = [](Engine& E) { return all(next_word(E) == "ja", last_in(word_at(E, 4), 3, " sta st\xE4 ")); },
     .look = {{{3, "nen"}}}},
    {.n = 17, .list = " ksineen ", .look = {{{7, "s"}}}, .pending = "to", .plural = 1},
    {.n = 18, .list = " aati \xE4\xE4ti ", .look = {{{0, "a"}}}, .verb_form = 1},
    {.n = 19, .list = " taisen t\xE4isen ", .look = {{{3, "nen"}}}, .plural = 1, .genitive = true},
    {.n = 20, .list = " tetun tetyn ", .look = {{{4, "taa"}}}, .verb_form = 3, .genitive = true},
    {.n = 21, .list = " aiden \xE4iden ", .look = {{{4, "a"}, {6, "as"}}}, .plural = 1, .genitive = true},
    {.n = 21, .list = " aiden \xE4iden ",
     .then = [](Engine& E) {
         // This row has no .look, so it must test the hit itself, return Go_On on a failure and
         // set the genitive and plural that the row above sets through its fields.
         DO(Look_Up_Finnish_Stem(E, 2, 0, ""));
         if (E.Found_Flag <= 0) return Flow::Go_On;
         DO(E.flag(E.Output_Index) = 1);
         E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 22, .list = " aa \xE4\xE4 ",
     .when = [](Engine& E) {
         // A previous word in its dictionary form can be the subject, and -aa is then a present
         // tense: "palaa" less one letter plus "ta" is "palata". LCase is needed because the
         // headword may carry a capital.
         return all(Val(last_code(E)) < 3, E.Output_Index > 1, E.Previous_Word_Class != 3) &&
                previous_word(E) == LCase(E.Previous_Headword);
     },
     .look = {{{1, "ta"}}}},
    {.n = 23, .list = " maksan ", .match = Match::Word, .when = [](Engine& E) { return last_code(E) == "03"; },
     .then = [](Engine& E) {
         Made(E, "liver", 1);
         DO(E.flag(E.Output_Index) = 1);
         return Flow::Finished;
     }},
    {.n = 24, .list = " llen llet ", .look = {{{2, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         E.Pending_Word = last_is(E.Current_Word, "n") ? "i" : "you";
         return Flow::Finished;
     }},
    {.n = 25, .list = " llemme ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .pending = "we"},
    {.n = 26, .list = " pa p\xE4 ", .look = {{{2, ""}, {3, "a"}}}, .verb_row = 2, .verb_look = {{{2, ""}}}},
    {.n = 27, .list = " aansa \xE4\xE4ns\xE4 ", .look = {{{4, ""}}}, .pending = "to"},
    {.n = 28, .list = " nnin ", .look = {{{3, "i"}}}, .genitive = true},
    {.n = 29, .list = " isimme ", .look = {{{6, "ta"}}}, .pending = "we would"},
    {.n = 30, .list = " iinne ", .look = {{{4, ""}}}, .pending = "to your"},
    {.n = 31, .list = " miksi ", .look = {{{5, "n"}}}, .pending = "to be"},
    {.n = 32, .list = " auksilla \xE4yksill\xE4 ", .look = {{{6, "s"}}}, .pending = "with", .plural = 1},
    // The flag -1, which readers testing for a value above 0 pass by.
    {.n = 33, .list = " yden ", .look = {{{3, "ys"}}},
     .then = [](Engine& E) {
         DO(E.flag(E.Output_Index) = -1);
         return Flow::Finished;
     }},
};

// In rule 40 the cut of three letters, with "from", goes before the cut of two, which serves stems
// in s: "ajatusta" gives "ajatus". Rule 47 reads -aista after a number: "suomalaista" less three
// letters plus "nen" is "suomalainen".
const Row Rows_36_To_49[] = {
    {.n = 36, .list = " nnan nn\xE4n ", .look = {{{3, "ta"}}}, .genitive = true},
    {.n = 37, .list = " miin ", .look = {{{2, "s"}}}, .pending = "to"},
    {.n = 38, .list = " aisiin \xE4isiin ", .look = {{{4, "nen"}}}, .pending = "to"},
    {.n = 39, .list = " vastaan v\xE4st\xE4\xE4n ", .look = {{{5, ""}}}, .pending = "from"},
    {.n = 40, .list = " tusta tyst\xE4 ", .look = {{{3, ""}}}, .pending = "from"},
    {.n = 40, .list = " tusta tyst\xE4 ", .look = {{{2, ""}}}},
    {.n = 41, .list = " toista t\xF6ist\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 42, .list = " via vi\xE4 ", .look = {{{2, "a"}}}, .plural = 1},
    {.n = 43, .list = " isiaan isi\xE4\xE4n ", .look = {{{6, "a"}}}, .guard = Guard::Below_3, .pending = Possessor,
     .plural = 1},
    {.n = 44, .list = " pui pyi ", .look = {{{1, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 45, .list = " aina \xE4in\xE4 ", .look = {{{0, "a"}}}},
    {.n = 46, .list = " kseenne ", .look = {{{7, "s"}}}, .pending = "to your"},
    {.n = 47, .list = " aista \xE4ist\xE4 ", .when = [](Engine& E) { return E.Source_Index > 2 && Val(word_at(E, -2)) > 0; },
     .look = {{{3, "nen"}}}, .word_class = 5},
    {.n = 48, .list = " eimpa eimp\xE4 ", .look = {{{3, "n"}}}},
    {.n = 49, .list = " mastanne m\xE4st\xE4nne ", .look = {{{8, ""}, {8, "a"}, {9, "ta"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "puhumastanne" less eight letters is "puhu", and "a" makes it "puhua". The participle
         // is made first and "your " put in front of it, while "from" waits in Pending_Word.
         Verb_Form(E, 2);
         E.Word_Class = 5;
         E.Pending_Word = "from";
         DO(slot(E) = "your " + slot(E));
         return Flow::Finished;
     }},
};

// Rule 34: a doubled vowel at the end: a verb, a stem form, or a plural.
Flow Long_Vowel(Engine& E) {
    if (!ends_one_of(E.Current_Word, " aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ")) return Flow::Go_On;
    // A verb is wanted first: "puhuu" less one letter plus "a" is "puhua". A hit of another class
    // is withdrawn so that the attempts below can run.
    if (Look_Series(E, {{1, "a"}, {1, ""}}) && E.Word_Class != 3) Withdraw(E);
    if (E.Found_Flag <= 0) {
        DO(Look_Up_Finnish_Stem(E, 7, 0, ""));
        if (E.Found_Flag > 0) return Flow::Finished;
        if (!Look_Series(E, {{0, "da"}, {1, "ta"}, {3, "ata"}})) {
            DO(Look_Up_Finnish_Verb(E, 1, 1, ""));
            // The same cut as the very first attempt, now accepted whatever its word class.
            if (E.Found_Flag <= 0) Look(E, 1, "a");
        }
    }
    if (E.Found_Flag <= 0) return Flow::Go_On;
    E.Plural_Flag = 1;
    return Flow::Finished;
}

// Rule 35: -iaan and -oaan, a possessive suffix or an illative.
Flow Iaan(Engine& E) {
    // When the word before already has "to", this one most likely shares its case, and a
    // possessive reading would be wrong.
    if (!ends_one_of(E.Current_Word, " oaan iaan i\xE4\xE4n ") || E.Previous_Pending_Word == "to") return Flow::Go_On;
    DO(Look_Up_Finnish_Stem(E, 4, 2, ""));
    if (E.Found_Flag > 0) {
        E.Pending_Word = E.Possessor_Pronoun;
        return Flow::Finished;
    }
    if (Look(E, 2, "")) {
        E.Pending_Word = "to";
        return Flow::Finished;
    }
    // Reached when two letters cut gave no word: "radioaan" would leave "radioa", while three
    // letters cut leave "radio", which takes the possessor's pronoun.
    if (Look(E, 3, "")) {
        if (E.Word_Class != 3) {
            E.Pending_Word = E.Possessor_Pronoun;
            return Flow::Finished;
        }
        Withdraw(E);
    }
    return Flow::Go_On;
}

}  // namespace

// The run is left unnamed because no rule of this block shortens Current_Word, so there is nothing
// to restore.
Flow Stage6_Adjectives_Persons(Engine& E, Stage_Run&) {
    KV_RUN(Run_Rows(E, Rows_1_To_33));
    // Rule 34.
    KV_RUN(Long_Vowel(E));
    // Rule 35.
    KV_RUN(Iaan(E));
    KV_RUN(Run_Rows(E, Rows_36_To_49));
    return Flow::Go_On;
}

}  // namespace kv::analysis
