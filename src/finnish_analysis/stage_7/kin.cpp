// Stage 7, the -kin block (27 rules): a few endings of verbs and nouns that
// carry -kin, then the rest of the word without -kin tried as a plural, a
// case form, a comparative or a verb, a hit rendered with "also".
#include "finnish_analysis/analyser/last_stages.h"

namespace kv::analysis {

namespace {

// The endings here still include "kin", so the cut counts cover its three letters: "tulisikin"
// less 6 is "tul", and with "la" it becomes "tulla". Rules 7 to 10 have no ending test and must
// follow the rules that name an ending. Rule 7 takes the word uncut, as a genitive and without
// "also", before rule 8 drops -kin, since a genitive such as "pankin" ends in the same letters.
const Rule Rules_1_To_10[] = {
    {.n = 1, .list = " isikin ", .tries = {L(6, "la"), L(7, "a")}, .pending = "would also"},
    {.n = 2, .list = " tiinkin ", .tries = {V(6, 3)}},
    {.n = 3, .list = " paakin p\xE4\xE4kin ", .tries = {L(5, "i")}, .pending = "also to"},
    {.n = 4, .list = " nuttakin nytt\xE4kin ", .tries = {V(4, 5)},
     .then = [](Engine& E) {
         // The verb form is made before "those which " goes in front, while the slot still holds
         // the bare verb. The form code is then cleared because the form is already in the text.
         DO(Make_English_Verb_Form(E));
         DO(slot(E) = "those which " + slot(E));
         E.Pending_Word = "also";
         E.Word_Class = 5;
         E.Verb_Form_Code = 0;
         return Flow::Finished;
     }},
    {.n = 5, .list = " taankin t\xE4\xE4nkin daankin d\xE4\xE4nkin laankin l\xE4\xE4nkin ", .tries = {V(6, 6, "iin"), V(6, 6, "tiin")},
     .pending = "are also"},
    {.n = 6, .list = " aakin \xE4\xE4kin ", .tries = {V(1, 3)}, .pending = "also"},
    {.n = 7, .list = "", .match = Match::Always, .tries = {St(1, 0)}, .genitive = true},
    {.n = 8, .list = "", .match = Match::Always, .tries = {L(3), St(2, 3), St(7, 3)}, .pending = "also"},
    {.n = 9, .list = "", .match = Match::Always, .tries = {V(2, 3)}, .pending = "also", .verb_form = 1},
    {.n = 10, .list = "", .match = Match::Always, .tries = {V(4, 6, "ut"), V(4, 6, "yt")}, .pending = "also",
     .verb_form = 2},
};

// Rules 12 to 27, on the word without -kin.
Flow Without_Kin(Engine& E) {
    // A reference, so the tests see any change to Current_Word. Most rules below leave their hit
    // in place for rule 27 to finish, and the !found tests keep a later rule from marking an
    // earlier hit as plural.
    const Text& W = E.Current_Word;
    // Rule 12.
    if (ends(W, " sittain sitt\xE4in ") && Tries(E, {L(7, "nen")})) {
        // "suomalaisittain" less 7 plus "nen" gives "suomalainen", whose translation goes inside
        // the phrase. "even" already renders -kin, so the rule returns before rule 27 can add
        // "also".
        DO(slot(E) = "is even by " + slot(E) + " standards");
        return Flow::Finished;
    }
    // Rule 13.
    if (ends(W, " ita it\xE4 oja eja ej\xE4 sia si\xE4 ")) Tries(E, {St(4, 0)});
    // Rule 14.
    if (all(!found(E), ends(W, " aa \xE4\xE4 ")) && Tries(E, {L(1)})) E.Plural_Flag = 1;
    // Rule 15.
    if (all(!found(E), ends(W, " sia si\xE4 ")) && Tries(E, {L(3, "nen")})) E.Plural_Flag = 1;
    // Rule 16.
    if (all(!found(E), ends(W, " aa \xE4\xE4 ee ii oo uu \xF6\xF6 yy ")) && Tries(E, {V(1, 1)})) E.Plural_Flag = 1;
    // Rule 17.
    if (all(!found(E), ends(W, " uu yy ")) && Tries(E, {L(1, "\xE4")})) E.Plural_Flag = 1;
    // Rule 18.
    if (all(!found(E), ends(W, " uun yyn ")) && Tries(E, {L(2)})) {
        // "kouluun" less 2 is "koulu". The return is needed because rule 27 would overwrite this
        // with a plain "also".
        E.Pending_Word = "also to";
        return Flow::Finished;
    }
    // Rule 19.
    if (all(!found(E), last_is(W, "t")) && Tries(E, {L(1)})) E.Plural_Flag = 1;
    // Rule 20.
    if (all(!found(E), ends_in_case_columns(E, W)) && Tries(E, {K(0)})) {
        // Keeps the preposition of the case ending, so "in" becomes "also in"; falling through to
        // rule 27 would lose it.
        E.Pending_Word = "also " + E.Pending_Word;
        return Flow::Finished;
    }
    // Rule 21.
    Tries(E, {St(4, 0), St(1, 0), St(7, 0), St(8, 0), St(9, 0), V(1, 1), V(1, 0)});
    // Rule 22.
    if (all(!found(E), last_is(E.Current_Word, "t")) && Tries(E, {St(3, 0)})) E.Plural_Flag = 1;
    // Rule 23.
    if (all(!found(E), Right_View(E.Current_Word, 4) == "mmin")) Tries(E, {L(3, "pi"), L(4, "n")});
    // Rule 24.
    if (all(!found(E), ends(E.Current_Word, " tuja tyj\xE4 "))) Tries(E, {F(2)});
    // Rule 25.
    if (all(!found(E), ends(E.Current_Word, " man m\xE4n "))) Tries(E, {L(3, "pi")});
    // Rule 26.
    if (all(!found(E), ends(E.Current_Word, " simmat simm\xE4t ")) && Tries(E, {L(6, "nen")})) E.Plural_Flag = 1;
    // Rule 27.
    if (found(E)) {
        E.Pending_Word = "also";
        return Flow::Finished;
    }
    // Current_Word stays without -kin after a miss; a later block that needs the whole word has to
    // reload it from S.W0, as Stage7_Illatives does.
    return Flow::Go_On;
}

}  // namespace

Flow Stage7_Kin(Engine& E, Stage7_Call& /*S*/) {
    // This test is what limits rules 7 to 10 to words in -kin, and it guarantees the three letters
    // cut at rule 11.
    if (!ends(E.Current_Word, " kin ")) return Flow::Go_On;
    KV_RUN(Run_Rules(E, Rules_1_To_10));
    // Rule 11.
    E.Current_Word = cut_by(E.Current_Word, 3);
    return Without_Kin(E);
}

}  // namespace kv::analysis
