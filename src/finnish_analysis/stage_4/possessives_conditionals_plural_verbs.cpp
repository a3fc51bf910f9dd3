// Stage 4: possessive suffixes, conditionals and third-person plural verbs (47 rules).
#include "finnish_analysis/stage_4/stage_4.h"

#include "finnish_analysis/case_endings/case_endings.h"
#include "finnish_analysis/analyser/noun_stems.h"

namespace kv::analysis {

namespace {



// Rules 36 to 47: the third-person plural in -vat/-vät after a previous
// word. The subject kind: 1 after a noun or an adjective, 2 after "he" or
// "they", else 0; the plural-subject mark: a plural subject stands before.
Flow Plural_Verb_Group(Engine& E) {
    // Rule 36.
    if (!(tail_in(E, 3, " vat v\xE4t ") && E.Output_Index > 1)) return Flow::Go_On;
    // Rule 37.
    long subject_kind = (E.Previous_Word_Class < 3 || E.Previous_Word_Class == 5) ? 1 : 0;
    // Rule 38.
    if (E.Previous_Word_Class < 3 && ends_with(word_at(E, -2), "t")) E.Previous_Plural_Flag = 1;
    // Rule 39.
    if (E.code_tail("29") && previous_word(E) == "he") subject_kind = 2;
    // Rule 40.
    if (all(subject_kind == 1, E.Previous_Plural_Flag == 0, E.Previous_Pending_Word.empty(),
            !ends_with(word_at(E, 2), "t")) &&
        Look(E, 1, "")) {
        // Cutting the "t" can land on a verb entry or on something else, and rule 40 accepts just
        // class 3. The subject was not known to be plural here, so the plural is taken from the
        // verb's own ending.
        if (E.Word_Class == 3) {
            E.Plural_Flag = 1;
            return Flow::Finished;
        }
        // Found_Flag is read again by the rules below, so a hit of the wrong class has to be taken
        // back before they run.
        Withdraw(E);
    }
    // Rule 41.
    if (LCase(slot_before(E, 1)) == "they") subject_kind = 2;
    // Rule 42.
    if (subject_kind == 2 ||
        (E.Previous_Word_Class < 3 && E.Previous_Plural_Flag > 0 && ends_with(word_at(E, -2), "t"))) {
        // With a sure plural subject the verb reading comes first: "sanovat" less 3 letters plus
        // "a" is "sanoa".
        Look_Verb_Series(E, {{3, "a"}, {3, ""}});
        // The wider series also covers stems whose consonant changes: "opettelevat" less 7 letters
        // is "opet", and "ella" makes it "opetella". The outcome of both series is judged once, by
        // the line after this; if that does not end the function, rule 43 follows.
        Look_Series(E, {{3, "a"}, {4, "ta"}, {3, ""}, {7, "ella"}});
        KV_RUN(Verb_Hit_Stops(E));
    }
    // Rule 43.
    const Text before = LCase(slot_before(E, 1));
    // One sign of a plural subject is enough. Previous_Plural_Flag may have been set just above by
    // rule 38, so this must stay below it. The English slot was put in lower case, so that "They"
    // at the start of a sentence counts too, and " and " is searched for anywhere in it, as in
    // "dog and cat". "he" is looked for on both sides, since the subject can follow its verb.
    const long plural_subject = (E.Previous_Plural_Flag > 0 || previous_word(E) == "jotka" ||
                                 E.Plural_Noun_Pending == E.Output_Index - 1 || InStr(before, " and ") > 0 ||
                                 before == "they" || word_at(E, 2) == "he" || previous_word(E) == "he")
                                    ? 1
                                    : 0;
    // Rule 44.
    if (plural_subject > 0) {
        // Rule 45. Not a conditional ("tulisivat"): see Conditional_Plural.
        if (tail_in(E, 4, " ivat iv\xE4t ") && !Conditional_Plural(E)) {
            // The past tense has its own endings because the "i" replaces or follows the stem
            // vowel: "lukivat" less 4 letters plus "ea" is "lukea", while "sanoivat" less 4 plus
            // "a" is "sanoa".
            Look_Verb_Series(E, {{4, "ea"}, {5, "taa"}, {4, "a"}, {5, "a"}, {5, "ta"}});
            Look_Series(E, {{4, "aa"}, {4, "ata"}, {4, "na"}});
            if (E.Found_Flag > 0) {
                // A verb found from an ending in "-ivat" is in the past, hence form 1. Anything
                // else is withdrawn, which leaves rule 46 free to try its own stems.
                if (E.Word_Class == 3)
                    E.Verb_Form_Code = 1;
                else
                    Withdraw(E);
            }
        }
        // Rule 46.
        Look_Series(E, {{3, "a"}, {3, "da"}, {4, "ra"}, {4, "na"}, {5, "hda"}, {3, ""}, {4, "ta"}, {4, "la"},
                        {6, "ata"}, {5, "a"}});
        // Rule 46 cuts present and past endings alike, so the tense is read off the word
        // afterwards: "tulivat" less 4 letters plus "la" is "tulla", and its "-livat" makes it a
        // past. Without this test it would come out in the present.
        if (E.Found_Flag > 0 && tail_in(E, 5, " livat liv\xE4t sivat siv\xE4t nivat niv\xE4t ")) E.Verb_Form_Code = 1;
        KV_RUN(Verb_Hit_Stops(E));
    }
    // Rule 47.
    if (Look(E, 1, "")) {
        // The last resort needs no plural subject, but it accepts only an adjective: "vahvat" less
        // its "t" is "vahva". It is the counterpart of rule 40, which makes the same cut and
        // accepts only a verb.
        if (E.Word_Class == 5) return Flow::Finished;
        Withdraw(E);
    }
    // Reached with the word still untranslated, as the wrong-class hit of rule 47 has been
    // withdrawn; the caller then goes on past this group.
    return Flow::Go_On;
}

// clang-format off
const Row Rows[] = {
    {.n = 1, .list = " uivat yiv\xE4t ", .look = {{{4, "a"}}}, .verb_form = 1},
    {.n = 2, .list = " ksia ksi\xE4 ", .look = {{{4, "s"}}}, .plural = 1},
    {.n = 3, .list = " telemia telemi\xE4 ", .look = {{{7, "ella"}}}, .guard = Guard::Below_3, .then = [](Engine& E) { Verb_Form(E, 2); E.Word_Class = 5; E.Plural_Flag = 1; return Flow::Finished; }},
    {.n = 4, .list = " tamia t\xE4mi\xE4 ", .look = {{{3, "a"}}}, .guard = Guard::Below_3, .then = [](Engine& E) { Verb_Form(E, 2); E.Word_Class = 5; E.Plural_Flag = 1; return Flow::Finished; }},
    {.n = 5, .list = " aankin \xE4\xE4nkin ", .look = {{{5, ""}}}, .pending = "also to"},
    {.n = 5, .list = " aankin \xE4\xE4nkin ", .look = {{{6, ""}}}, .guard = Guard::Below_3, .pending = Possessor},
    {.n = 6, .list = " nevat nev\xE4t ", .when = [](Engine& E) { return all(E.code_tail("01"), ends_with(word_at(E, -2), "t")); }, .look = {{{4, "taa"}}}},
    // Before a next word in -in the -nen adjective first.
    {.n = 7, .list = " \xE4isiin aisiin ", .when = [](Engine& E) { return ends_with(word_at(E, 2), "in"); },
     .look = {{{4, "nen"}}}, .pending = "to"},
    {.n = 7, .list = " \xE4isiin aisiin ", .look = {{{5, "a"}, {5, ""}}},
     .then = [](Engine& E) {
         // The ending is an illative plural on nouns and adjectives and a passive conditional on
         // verbs, so the class of the hit decides. "vapaisiin" less 5 letters plus "a" is "vapaa",
         // not a verb, and takes "to".
         if (E.Word_Class != 3) {
             E.Pending_Word = "to";
             return Flow::Finished;
         }
         // For a verb the pending words already hold the auxiliary, so the participle, form 2, has
         // to follow: "would be" and then "given", for instance.
         E.Pending_Word = "would be";
         E.Verb_Form_Code = 2;
         return Flow::Finished;
     }},
    {.n = 8, .list = " kasi k\xE4si ", .look = {{{4, "ata"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 9, .list = " lsi ", .look = {{{2, "taa"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 10, .list = " uun yyn ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 10, .list = " uun yyn ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 11, .list = " oitiin \xF6itiin ", .look = {{{4, "da"}}}, .pending = "was", .verb_form = 2},
    {.n = 12, .list = " van v\xE4n ", .look = {{{1, ""}}}, .genitive = true},
    {.n = 13, .list = " eeko eek\xF6 ", .look = {{{4, "ua"}, {4, "y\xE4"}}}, .then = [](Engine& E) { DO(E.Held_Question_Verb = slot(E)); DO(slot(E) = "do"); return Flow::Finished; }},
    {.n = 14, .list = " mittu mitty ", .look = {{{2, "a"}}}, .verb_form = 3},
    {.n = 15, .list = " tomat t\xF6m\xE4t ", .look = {{{5, "on"}}}},
    {.n = 16, .list = " mistaan mist\xE4\xE4n ", .look = {{{7, "a"}}}, .verb_form = 3,
     .then = [](Engine& E) {
         // The pending text is built here because it needs both the case and the possessor: the
         // "-sta" inside the ending gives "from", and the vowel with "n" after it gives the
         // pronoun.
         E.Pending_Word = "from " + E.Possessor_Pronoun;
         return Flow::Finished;
     }},
    {.n = 17, .list = " neita neit\xE4 ", .look = {{{3, ""}}}, .plural = 1},
    // (Not a noun in -ma of the dictionary with its suffix: "el\xE4m\xE4ni" my
    // life.)
    {.n = 18, .list = " mani masi m\xE4ni m\xE4si ", .when = [](Engine& E) { return !Noun_In_Ma(E, 2, false); },
     .look = {{{4, "a"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // "lukemani" less 4 letters plus "a" is "lukea", and its last two letters "ni" give "my";
         // "lukemasi" gives "your". The list has no endings other than those in "-ni" and "-si",
         // so the second choice needs no test of its own.
         E.Verb_Form_Code = 2;
         E.Pending_Word = Right_View(E.Current_Word, 2) == "ni" ? "my" : "your";
         return Flow::Finished;
     }},
    {.n = 19, .list = " sia si\xE4 ", .look = {{{1, ""}}}},
    {.n = 19, .list = " sia si\xE4 ", .look = {{{2, "\xE4"}, {2, "a"}}}, .plural = 1},
    {.n = 20, .list = " rrot rr\xF6t ", .look = {{{3, "toa"}}}, .pending = "you"},
    {.n = 21, .list = " kaa k\xE4\xE4 ", .look = {{{1, "ta"}}}, .plural = 1},
    {.n = 22, .list = " neita neit\xE4 ", .look = {{{4, "ut"}, {4, "yt"}}}, .plural = 1},
    {.n = 22, .list = " neita neit\xE4 ", .look = {{{5, "a"}, {6, "aa"}}}, .guard = Guard::Verb,
     .then = [](Engine& E) {
         // A translation such as "be tired" already holds the describing word, so dropping its
         // first 3 characters is enough and no verb form is made. Other verbs are turned into form
         // 3 and marked plural.
         if (Left(slot(E), 3) == "be ") {
             DO(slot(E) = Right(slot(E), Len(slot(E)) - 3));
         } else {
             Verb_Form(E, 3);
             E.Plural_Flag = 1;
         }
         // Both branches leave an adjective behind. The class matters to the next word too,
         // because rule 37 counts a previous class 5 as a possible subject.
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    {.n = 23, .list = " tun tyn ", .look = {{{2, "taa"}, {2, "a"}}}, .verb_form = 3, .genitive = true},
    // (First a noun or adjective in -is with its suffix on the long-vowel
    // stem: "ruumiini" my body, not the plural illative of "ruuma".)
    {.n = 24, .list = " iini iisi ", .look = {{{3, "s"}}}, .guard = Guard::Not_Verb,
     .then = [](Engine& E) {
         // Only the possessor is pending here, with no preposition, because "ruumiini" is read as
         // the basic form with its suffix.
         E.Pending_Word = Right_View(E.Current_Word, 2) == "ni" ? "my" : "your";
         return Flow::Finished;
     }},
    {.n = 24, .list = " iini iisi  ", .look = {{{4, "a"}}},
     .then = [](Engine& E) {
         // Tried only after the row above has missed, this reads the double "i" as a plural with a
         // direction: "koiriini" less 4 letters plus "a" is "koira", giving "to my" and a plural
         // noun. "koiriisi" gives "to your".
         E.Plural_Flag = 1;
         E.Pending_Word = Right_View(E.Current_Word, 2) == "ni" ? "to my" : "to your";
         return Flow::Finished;
     }},

    {.n = 25, .list = " laa l\xE4\xE4 ", .when = [](Engine& E) { return ends_with(word_at(E, 2), "n"); }, .look = {{{1, "ta"}}}, .plural = 1},
    {.n = 26, .list = " tta tt\xE4 ", .look = {{{3, ""}}}},
    {.n = 27, .list = " televatkin telev\xE4tkin ", .look = {{{10, "ella"}}}, .pending = "also"},
    {.n = 28, .list = " si ", .when = [](Engine& E) { return all(E.code_tail("05"), Right_View(E.Current_Word, 3) != "ksi"); }, .look = {{{2, ""}}}, .guard = Guard::Below_3, .pending = "your"},
    {.n = 29, .list = " teensa teens\xE4 ", .look = {{{6, "de"}}}, .pending = Possessor},
    {.n = 30, .list = " stakin st\xE4kin ", .look = {{{6, ""}}}, .pending = "from also"},
    {.n = 31, .list = " sisi ", .look = {{{4, "a"}}}, .pending = "would"},
    {.n = 32, .list = " mittu mitty ", .look = {{{3, "a"}}}, .verb_form = 3},
    // (Ours: the plural elative of an adjective in -ea/-e\xE4 first, which the
    // rule's "-ki" took to a noun in -kki: "korkeista" high, not "korkki".)
    {.n = 33, .list = " eista eist\xE4 ", .when = [](Engine& E) { return E.Previous_Word_Class == 3; }, .look = {{{4, "a"}}}, .guard = Guard::Class_5, .pending = "from", .plural = 1},
    // (And that of a noun in -e on its stem in -ke-: "kokeista" tests.)
    {.n = 33, .list = " keista keist\xE4 ", .when = [](Engine& E) { return E.Previous_Word_Class == 3; }, .look = {{{6, "e"}}}, .guard = Guard::Below_3, .pending = "from", .plural = 1},
    {.n = 33, .list = " sta st\xE4 ", .when = [](Engine& E) { return E.Previous_Word_Class == 3; }, .look = {{{3, ""}, {5, "ki"}}}, .pending = "from"},
    {.n = 34, .list = " nisi ", .look = {{{3, "na"}}}, .pending = "would"},
    {.n = 35, .list = " ksen ", .match = Match::Part, .look = {{{4, "s"}}}, .genitive = true},
};
// clang-format on

}  // namespace

// The table holds rules 1 to 35 and the function above continues with 36 to 47. The rows go first
// because some of them settle words in "-vat" by a longer ending, such as "-uivat" in rule 1 or
// "-nevat" in rule 6, before the general group sees them. Within the table, the rows of rule 33
// run from "-eista" through "-keista" to plain "-sta" for the same reason: the last one also
// matches the words of the first two.
Flow Stage4_Possessives_Conditionals_Plural_Verbs(Engine& E, Stage_Run& S) {
    KV_RUN(Run_Rows(E, S, Rows));
    // Reached only when no row has finished the word, so the group's answer becomes the answer of
    // the whole function.
    return Plural_Verb_Group(E);
}

}  // namespace kv::analysis
