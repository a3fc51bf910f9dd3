// Stage 3: whole-word questions, plural verbs, passive and possessive endings (46 rules).
#include "finnish_analysis/stage_3/stage_3.h"

#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::analysis {

namespace {

// clang-format off
const Row Rows[] = {
    // Whole words placed without a look-up.
    {.n = 1, .list = " satuta ", .match = Match::Word,
     .then = [](Engine& E) {
         // The passive is put together from three parts: the verb in the slot, "is" in
         // Pending_Word and the form code, which is left set here and not applied.
         Made(E, "hurt", 3);
         E.Pending_Word = "is";
         E.Verb_Form_Code = 2;
         return Flow::Finished;
     }},
    {.n = 2, .list = " lait ", .match = Match::Word,
     .then = [](Engine& E) {
         // The singular is "laki". Cutting the "t" would leave "lai", so the general plural rules
         // could not find it.
         Made(E, "law", 1);
         E.Plural_Flag = 1;
         return Flow::Finished;
     }},
    {.n = 3, .list = " saivatko ", .match = Match::Word,
     .then = [](Engine& E) {
         // One Finnish word holds verb, person and question. "did" takes the slot, "get" is held
         // back so that a subject can come between them, and the plural ending makes "their" the
         // owner for later words.
         Made(E, "did", 88);
         E.Held_Verb = "get";
         E.Possessor_Pronoun = "their";
         return Flow::Finished;
     }},
    {.n = 4, .list = " paraneeko ", .match = Match::Word,
     .then = [](Engine& E) {
         // Split like the rule above, with "do" in the slot and "improve" held back; the owner is
         // not touched here.
         Made(E, "do", 8);
         E.Held_Verb = "improve";
         return Flow::Finished;
     }},
    // After "he", "she" or "it", or a previous noun in the singular.
    {.n = 5, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         // Spaces are put round the previous translation so that it has to match a whole word of
         // the list. An empty slot becomes two spaces, which the list does not contain. The test
         // on Output_Index comes first, so the slot before is read only where there is one.
         return E.Output_Index > 1 &&
                (InStr(" he she it ", " " + LCase(slot_before(E, 1)) + " ") > 0 ||
                 (E.Previous_Word_Class == 1 && E.Previous_Plural_Flag == 0));
     },
     .look = {{{1, "ta"}}}, .plural = 1},
    {.n = 6, .list = " ta t\xE4 ", .when = [](Engine& E) { return E.code_tail("78"); }, .look = {{{1, "taa"}, {4, "taa"}, {2, "a"}}}},
    {.n = 7, .list = " keen ", .look = {{{3, "i"}}}, .pending = "to"},
    {.n = 8, .list = " isivat isiv\xE4t ", .look = {{{6, ""}}}, .pending = "would"},
    {.n = 9, .list = " naan n\xE4\xE4n ", .look = {{{2, ""}}}, .pending = "to"},
    {.n = 10, .list = " miinsa miins\xE4 ", .look = {{{4, "nen"}}}, .pending = "to"},
    {.n = 11, .list = " ttamasta tt\xE4m\xE4st\xE4 ", .when = [](Engine& E) { return E.code_tail("01"); }, .look = {{{5, "a"}}}, .pending = "from", .verb_form = 3},
    {.n = 12, .list = " tivat tiv\xE4t ", .when = [](Engine& E) { return all(E.code_tail("01"), E.Previous_Plural_Flag > 0); }, .look = {{{3, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 13, .list = " tuaan ty\xE4\xE4n ", .look = {{{4, "aa"}, {5, "da"}, {5, "a"}, {7, "taa"}, {8, "tua"}}}, .guard = Guard::Verb, .then = [](Engine& E) { E.Ing_Form_Flag = 1; DO(Make_Ing_Form(E)); DO(slot(E) = "after " + slot(E)); E.Word_Class = 81; E.Ing_Form_Flag = 0; return Flow::Finished; }},
    {.n = 14, .list = " tomalta ", .look = {{{7, "on"}}}, .guard = Guard::Class_5, .pending = "from"},
    {.n = 15, .list = " aisipa \xE4isip\xE4 ", .look = {{{5, "ta"}}}, .guard = Guard::Verb, .pending = "would"},
    {.n = 16, .list = " pannut p\xE4nnyt ", .look = {{{2, "a"}}}, .guard = Guard::Verb, .verb_form = 2},
    {.n = 17, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.Previous_Plural_Flag > 0; }, .look = {{{3, "a"}}}, .guard = Guard::Verb},
    {.n = 18, .list = " taan t\xE4\xE4n ", .when = [](Engine& E) { return Len(E.Current_Word) < 8; }, .look = {{{2, ""}}}, .guard = Guard::Below_3, .pending = "to"},
    // Noun, "and", noun, verb: only the form in -aa is a past.
    {.n = 19, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.code_tail("010901") && slot_before(E, 3) == "and"; },
     .look = {{{3, "a"}}}},
    {.n = 19, .list = " vat v\xE4t ", .when = [](Engine& E) { return E.code_tail("010901") && slot_before(E, 3) == "and"; },
     .look = {{{3, "aa"}}}, .verb_form = 1},
    // The next word probed first: when it is found without its "t", the
    // word itself is taken with its last character cut, as any class.
    {.n = 20, .list = " vat v\xE4t ",
     .when = [](Engine& E) { return E.Source_Index + 2 <= E.Source_Count && ends_with(word_at(E, 2), "t"); },
     .then = [](Engine& E) {
         // The condition has proved that the next word exists and ends in "t", so the length less
         // one cannot be negative.
         const Text next = LCase(word_at(E, 2));
         // In "nukkuvat koirat" the probe asks for "koira" and the look-up below then takes
         // "nukkuva". No Save and Restore stand round the probe, unlike in rule 22 of the purpose
         // table, so this rule depends on Probe_Word leaving Current_Word as it is.
         if (!Probe_Word(E, Left(next, Len(next) - 1))) return Flow::Go_On;
         return Look(E, 1, "") ? Flow::Finished : Flow::Go_On;
     }},
    {.n = 21, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         // The index test covers both conditions in the brackets. After a plural, rule 17 has
         // already tried the first ending, so what this row adds there is the cut of four:
         // "haluavat" leaves "halu", and "ta" gives "haluta".
         return E.Source_Index > 2 && (previous_word(E) == "jotka" || E.Previous_Plural_Flag > 0);
     },
     .look = {{{3, "a"}, {4, "ta"}, {4, "da"}}}, .guard = Guard::Verb},
    {.n = 22, .list = " vat v\xE4t ", .when = [](Engine& E) { return all(E.Source_Index > 4, word_at(E, -4) == "ja"); }, .look = {{{3, "a"}, {4, "ta"}}}, .guard = Guard::Verb},
    {.n = 23, .list = " stu sty ", .look = {{{1, "a"}}}, .guard = Guard::Verb, .verb_form = 3},
    {.n = 24, .list = " oista \xF6ist\xE4 ", .when = [](Engine& E) { return all(E.Output_Index > 1, flag_before(E, 1) > 0); }, .look = {{{4, ""}}}, .pending = "from", .plural = 1},
    {.n = 24, .list = " oista \xF6ist\xE4 ", .when = [](Engine& E) { return E.Output_Index > 1; }, .look = {{{3, "nen"}}}, .guard = Guard::Class_5},
    {.n = 25, .list = " ttunakin ttyn\xE4kin ", .match = Match::Part, .look = {{{9, "taa"}, {9, "aa"}}}, .pending = "as also", .verb_form = 3},
    {.n = 26, .list = " tavaa t\xE4v\xE4\xE4 ", .match = Match::Part, .when = [](Engine& E) { return all(E.Source_Index > 2, word_at(E, -2) == "mit\xE4\xE4n"); }, .look = {{{7, "taa"}, {4, "aa"}}}},
    {.n = 27, .list = " ltua lty\xE4 ttua tty\xE4 ", .match = Match::Part, .when = [](Engine& E) { return all(E.Output_Index > 1, flag_before(E, 1) > 0); }, .look = {{{2, "aa"}, {6, "toa"}, {3, "a"}, {3, "la"}}}, .pending = "when", .verb_form = 3},
    // (The same after a genitive for verbs whose first infinitive ends in
    // -da, -hda or -sta: "sy\xF6ty\xE4", "n\xE4hty\xE4", "p\xE4\xE4sty\xE4".)
    {.n = 27, .list = " otua \xF6ty\xE4 atua \xE4ty\xE4 utua yty\xE4 itua ity\xE4 htua hty\xE4 stua sty\xE4 ", .when = [](Engine& E) { return all(E.Output_Index > 1, flag_before(E, 1) > 0); }, .look = {{{3, "da"}, {4, "hda"}, {4, "sta"}}}, .guard = Guard::Verb, .pending = "when", .verb_form = 3},
    // The past participle, "more than" or "less than" before "enemmän"
    // or "vähemmän" (the next word is then used up).
    {.n = 28, .list = " ttua tty\xE4 ", .match = Match::Part, .look = {{{2, "aa"}, {3, "a"}}},
     .then = [](Engine& E) {
         // "luvattua" less three characters is "luvat", and "a" gives "luvata". The participle is
         // made while the slot holds the bare verb; the comparison is put in front afterwards, so
         // that "luvattua enemmän" can become "more than promised".
         Verb_Form(E, 3);
         const Text next = word_at(E, 2);
         if (next == "enemm\xE4n" || next == "v\xE4hemm\xE4n") {
             DO(slot(E) = (next == "enemm\xE4n" ? "more than " : "less than ") + slot(E));
             // Two places, because the separator before "enemmän" has an index of its own. Without
             // this step the comparison would be translated a second time as a word by itself.
             E.Source_Index += 2;
             E.Word_Class = 8;
             return Flow::Finished;
         }
         // Without a comparison the participle stands as an adjective.
         E.Word_Class = 5;
         return Flow::Finished;
     }},
    // After an ordinal made of a number word.
    {.n = 29, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) {
         // The ending is cut and the rest must be a number word: "sixth" leaves "six", while
         // "month" also ends in "th" but leaves "mon" and is refused.
         const Text before = slot_before(E, 1);
         return E.Output_Index > 1 && ends_with(before, "th") &&
                in_list(Left(before, Len(before) - 2), E.Number_Words);
     },
     .look = {{{1, ""}}}},

    {.n = 30, .list = " mille ", .look = {{{5, "a"}}}, .guard = Guard::Verb, .pending = "to", .verb_form = 2},
    {.n = 31, .list = " loivat l\xF6iv\xE4t ", .look = {{{5, "aa"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 32, .list = " loi l\xF6i ", .look = {{{2, "aa"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 33, .list = " mansa m\xE4ns\xE4 ", .look = {{{5, "a"}, {8, "ata"}}}, .pending = Possessor, .verb_form = 2},
    {.n = 34, .list = " mmillaan mmill\xE4\xE4n ", .look = {{{7, "pi"}}}, .pending = "with"},
    {.n = 35, .list = " tuisa tyis\xE4 ", .look = {{{2, "nen"}}}},
    {.n = 36, .list = " ttelemiin ", .look = {{{8, "ella"}}}, .pending = "to", .verb_form = 3},
    {.n = 37, .list = " jensa jens\xE4 ", .look = {{{5, ""}, {4, "a"}}}, .pending = Possessor, .plural = 1},
    {.n = 38, .list = " tisia tisi\xE4 ", .look = {{{3, "nen"}}}, .plural = 1},
    {.n = 39, .list = " oisista \xF6isist\xE4 ", .look = {{{5, "nen"}}}, .pending = "from", .plural = 1},
    {.n = 40, .list = " mallaan m\xE4ll\xE4\xE4n ", .look = {{{7, "a"}}}, .guard = Guard::Verb, .pending = "with", .verb_form = 3},
    {.n = 41, .list = " tomat t\xF6m\xE4t tomin tomia t\xF6mi\xE4 ", .look = {{{5, "on"}}}, .plural = 1},
    {.n = 42, .list = " taan t\xE4\xE4n daan d\xE4\xE4n ", .when = [](Engine& E) { return !ends(E, 6, " lataan l\xE4t\xE4\xE4n kataan k\xE4t\xE4\xE4n hataan h\xE4t\xE4\xE4n vataan v\xE4t\xE4\xE4n rataan r\xE4t\xE4\xE4n detaan det\xE4\xE4n tetaan tet\xE4\xE4n "); }, .look = {{{2, ""}}}, .guard = Guard::Below_3, .pending = "to"},
    {.n = 42, .list = " taan t\xE4\xE4n daan d\xE4\xE4n ", .when = [](Engine& E) { return !ends(E, 6, " lataan l\xE4t\xE4\xE4n kataan k\xE4t\xE4\xE4n hataan h\xE4t\xE4\xE4n vataan v\xE4t\xE4\xE4n rataan r\xE4t\xE4\xE4n detaan det\xE4\xE4n tetaan tet\xE4\xE4n "); }, .look = {{{4, "a"}}}, .guard = Guard::Verb, .pending = "is", .verb_form = 2},
    {.n = 42, .list = " taan t\xE4\xE4n daan d\xE4\xE4n ", .when = [](Engine& E) { return !ends(E, 6, " lataan l\xE4t\xE4\xE4n kataan k\xE4t\xE4\xE4n hataan h\xE4t\xE4\xE4n vataan v\xE4t\xE4\xE4n rataan r\xE4t\xE4\xE4n detaan det\xE4\xE4n tetaan tet\xE4\xE4n "); }, .look = {{{4, ""}}}, .guard = Guard::Below_3, .pending = Possessor},
    {.n = 43, .list = " nneet ", .look = {{{5, "da"}, {5, "ta"}, {5, "a"}}}, .verb_form = 2},
    {.n = 44, .list = " ojensa \xF6jens\xE4 ", .look = {{{6, "a"}}}, .pending = Possessor, .plural = 1},
    {.n = 45, .list = " tena ten\xE4 ", .look = {{{4, "s"}}}, .pending = "as"},
    {.n = 46, .list = " :n ", .look = {{{2, ""}}}, .genitive = true},
};
// clang-format on

}  // namespace

// The whole words come first, so no ending rule can take them apart. Further down, rows with the
// same ending go through the possible readings in turn. Rule 42 tries a noun with "to", then a
// passive, then a noun with an owner: "puhutaan" is too long for rule 18, gives no noun as
// "puhuta", and is found by the second row as "puhu" and "a", "puhua", with "is" in front.
// Changing the order of such rows changes which reading wins.
Flow Stage3_Questions_Plural_Verbs_Passives(Engine& E, Stage_Run& S) {
    return Run_Rows(E, S, Rows);
}

}  // namespace kv::analysis
