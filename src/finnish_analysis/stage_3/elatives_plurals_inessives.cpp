// Stage 3: elative, third-person plural, inessive and possessive endings (46 rules).
#include "finnish_analysis/stage_3/stage_3.h"

#include "finnish_analysis/analyser/noun_stems.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " isivat isiv\xE4t ", .look = {{{6, "a"}}}, .pending = "would"},
    {.n = 2, .list = " kseen ", .look = {{{5, "s"}}}, .pending = "to"},
    {.n = 3, .list = " tellut tellyt ", .look = {{{6, "ella"}}}, .verb_form = 2},
    {.n = 4, .list = " tumaan tym\xE4\xE4n ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .pending = "to"},
    {.n = 5, .list = " aansa \xE4\xE4ns\xE4 ", .look = {{{4, ""}}}, .pending = "to"},
    {.n = 6, .list = " vaan v\xE4\xE4n ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 7, .list = " eltu elty ", .look = {{{2, "la"}}}, .verb_form = 3},
    // The next word in the elative too.
    {.n = 8, .list = " sta st\xE4 ", .when = [](Engine& E) { return Ending_Holds(word_at(E, 2), " sta st\xE4 ", Match::End, 3); },
     .look = {{{3, ""}}}, .pending = "from"},
    {.n = 9, .list = " sta st\xE4 ",
     .when = [](Engine& E) {
         // The test reads the slot before, so the rule stays off at the start of the output, where
         // Output_Index is 2 or less.
         if (E.Output_Index <= 2) return false;
         const Text before = slot_before(E, 1);
         // Val gives the number a text starts with and 0 when there is none: a previous slot "12"
         // passes by its digits, a number written as a word by Number_Words. A "from" still
         // pending on the previous word marks an elative there, with which this word agrees.
         const bool first = Val(before) > 0 || E.Previous_Pending_Word == "from" || in_list(before, E.Number_Words);
         const bool second = Ending_Holds(word_at(E, 2), " sta st\xE4 ", Match::End, 3);
         return first || second;
     },
     .look = {{{3, ""}}}, .pending = "from"},
    {.n = 10, .list = " ista ist\xE4 ",
     .when = [](Engine& E) {
         // A narrower context than in rule 9: a number in words or an elative after it does not
         // count here. The cut is one letter longer because the plural -i- goes with the case
         // ending: "taloista" less four is "talo", and the row sets the plural.
         return E.Output_Index > 2 && (Val(slot_before(E, 1)) > 0 || E.Previous_Pending_Word == "from");
     },
     .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 11, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         // The word before ends in -sta or -stä and its headword in "nen", as an adjective in the
         // elative does. The row then takes one vowel off this word, not the pair it matched:
         // "kalaa" becomes "kala".
         return E.Output_Index > 2 && InStr(" sta st\xE4 ", Right(word_at(E, -2), 3) + " ") > 0 &&
                ends_with(E.Previous_Headword, "nen");
     },
     .look = {{{1, ""}}}},
    {.n = 12, .list = " mien ", .look = {{{2, ""}, {3, "a"}}}, .plural = 1, .genitive = true},
    {.n = 13, .list = " kat ", .look = {{{2, "ka"}}},
     .then = [](Engine& E) {
         // "paikat" less two letters plus "ka" is "paikka", so the hit is a plural if it is a
         // noun. Class 5 is let in beside the classes below 3, which is wider than the
         // Guard::Below_3 of the sister rule for "kit".
         if (E.Word_Class < 3 || E.Word_Class == 5) {
             E.Plural_Flag = 1;
             return Flow::Finished;
         }
         // A hit of another class, such as a verb, is taken back before the list goes on;
         // otherwise the following rules would start with its result still in place.
         Withdraw(E);
         return Flow::Go_On;
     }},
    {.n = 14, .list = " kit ", .look = {{{2, "ki"}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 15, .list = " oivat ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 16, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // The test looks two words back. Words lie two indexes apart, so that is offset -4 and
         // needs a Source_Index above 4.
         if (E.Source_Index <= 4) return false;
         const Text before = slot_before(E, 1);
         // Signs of a plural subject: a number two words back, a previous slot that joins two
         // things with " and ", or a slot that is itself "and" or "or". The spaces round the slot
         // make the last test one of whole words: "an" gives " an ", which is not in the list.
         const bool first = Val(word_at(E, -4)) > 0 || InStr(before, " and ") > 0 ||
                            InStr(" and or ", " " + before + " ") > 0;
         // The other way in: the word directly before is of a class below 3 and already marked
         // plural, so it can be the subject of a verb in -vat.
         const bool second = E.Previous_Word_Class < 3 && E.Previous_Plural_Flag > 0;
         return first || second;
     },
     .then = [](Engine& E) {
         // One ending, several infinitives: "haluavat" less four plus "ta" is "haluta", "tulevat"
         // less four plus "la" is "tulla", "antavat" less three plus "a" is "antaa". The bare stem
         // is tried before them.
         if (Look_Series(E, {{3, ""}, {4, "ta"}, {4, "la"}, {3, "a"}})) return Flow::Finished;
         // For verbs in -ella whose stem consonant is doubled in this form: "ajattelevat" less
         // seven is "ajat", and with "ella" it is "ajatella". The length test leaves at least two
         // letters of stem after the cut.
         if (Len(E.Current_Word) > 8 && Look(E, 7, "ella")) return Flow::Finished;
         // Without a hit the word goes on to the other rules for -vat below, which ask for other
         // contexts.
         return Flow::Go_On;
     }},
    // "heitä" four places back: the previous slot becomes "they".
    {.n = 17, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.Source_Index > 4 && LCase(word_at(E, -4)) == "heit\xE4"; },
     .look = {{{3, ""}, {4, "la"}, {3, "a"}}},
     .then = [](Engine& E) {
         // This replaces what the previous word was translated as, so it belongs after the
         // look-ups of the row: the verb has to be found before its neighbour is rewritten.
         DO(E.slot(E.Output_Index - 2) = "they");
         return Flow::Finished;
     }},
    {.n = 18, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // The pronoun must be the whole word before, hence the spaces on both sides: "he"
         // matches, "he" inside a longer word does not. A previous slot with " and " in it stands
         // for a joined subject, which also takes the plural verb.
         return E.Output_Index > 1 &&
                (InStr(" he ne ", " " + word_at(E, -2) + " ") > 0 || InStr(slot_before(E, 1), " and ") > 0);
     },
     .look = {{{3, ""}, {4, "la"}, {3, "a"}}}},
    {.n = 19, .list = " git ", .look = {{{3, "ki"}}}, .guard = Guard::Below_3, .plural = 1},
    {.n = 20, .list = " ensa ens\xE4 ", .look = {{{4, "i"}}}, .pending = Possessor},
    {.n = 21, .list = " in ", .look = {{{2, "na"}}}, .pending = "i", .verb_form = 1},
    {.n = 22, .list = " teeni ", .look = {{{5, "ne"}}}, .guard = Guard::Below_3, .pending = "my"},
    {.n = 23, .list = " nne ", .look = {{{3, ""}, {4, ""}}}, .guard = Guard::Below_3, .pending = "your"},
    {.n = 24, .list = " ioita i\xF6it\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    {.n = 25, .list = " koja k\xF6j\xE4 ", .look = {{{3, "ko"}}}, .plural = 1},
    // After a comma.
    {.n = 26, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.Output_Index > 2 && Trim(slot_before(E, 1)) == ","; },
     .look = {{{3, "a"}}}},
    {.n = 27, .list = " livat liv\xE4t ", .look = {{{4, "la"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 28, .list = " tta tt\xE4 ", .look = {{{2, "on"}}}},
    {.n = 29, .list = " eista eist\xE4 ", .look = {{{5, "i"}}}, .pending = "from", .plural = 1},
    {.n = 30, .list = " vaan v\xE4\xE4n ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .pending = "have", .verb_form = 2},
    {.n = 31, .list = " massa m\xE4ss\xE4 ", .when = [](Engine& E) { return E.Source_Index < 3; }, .look = {{{3, ""}}}, .guard = Guard::Below_3, .pending = "in"},
    {.n = 32, .list = " kissa kiss\xE4 ", .look = {{{4, "ka"}}}, .guard = Guard::Below_3, .pending = "in", .plural = 1},
    {.n = 33, .list = " ssa ss\xE4 ", .look = {{{3, ""}}}, .guard = Guard::Below_3, .pending = "in"},
    // (Not the weak stem of an e-stem noun that is also a noun in -e of its
    // own: "vuodelle" is of "vuosi", "vuode" makes "vuoteelle".)
    {.n = 34, .list = " lle ", .when = [](Engine& E) { return !Stem_Of_Another_Noun(E, 3); },
     .look = {{{3, ""}}}, .guard = Guard::Below_3, .pending = "to"},
    {.n = 35, .list = " eet ", .look = {{{2, ""}}}, .plural = 1},
    {.n = 36, .list = " oisia \xF6isi\xE4 ", .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 37, .list = " tetut tetyt ", .look = {{{4, "taa"}}}, .verb_form = 3},
    {.n = 38, .list = " mman mm\xE4n ", .look = {{{3, "pi"}, {1, ""}, {4, "n"}}}, .genitive = true},
    {.n = 39, .list = " misesta misest\xE4 ", .look = {{{5, "nen"}}}, .pending = "from"},
    {.n = 40, .list = " teita teit\xE4 ", .match = Match::Part, .look = {{{3, ""}}}, .plural = 1},
    {.n = 41, .list = " vina vin\xE4 ", .match = Match::Part, .look = {{{3, "a"}}}, .pending = "as"},
    {.n = 42, .list = " kaat k\xE4\xE4t ", .look = {{{4, "as"}}}, .plural = 1},
    {.n = 43, .list = " iisi iini ", .look = {{{3, ""}}},
     .then = [](Engine& E) {
         // Current_Word still has its full ending after the look-up, so the suffix can be read
         // from it: "kotiini" and "kotiisi" are both found as "koti", the first with "to my", the
         // second with "to your".
         E.Pending_Word = ends_with(E.Current_Word, "ni") ? "to my" : "to your";
         return Flow::Finished;
     }},

    {.n = 44, .list = " toi t\xF6i ", .look = {{{2, "aa"}}}, .verb_form = 1},
    {.n = 44, .list = " toi t\xF6i ", .look = {{{0, "da"}}}},
    {.n = 45, .list = " kon k\xF6n ", .look = {{{2, "ko"}}}, .genitive = true},
    {.n = 46, .list = " mman mm\xE4n ", .look = {{{4, ""}, {5, "a"}}}, .genitive = true, .prefix = "most "},
};
// clang-format on

}  // namespace

// Runs the table from top to bottom, and the order matters, since several rows take the same
// ending. "paikissa" must meet the row for "kissa" first, which makes it "paikka"; the general row
// for "ssa" further down would cut it to "paiki". Two rows with one number are two attempts of the
// same rule.
Flow Stage3_Elatives_Plurals_Inessives(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
