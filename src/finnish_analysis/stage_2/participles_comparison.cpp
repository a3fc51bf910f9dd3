// Stage 2, rules 47 to 81: participles, genitive plurals, possessives,
// special words and comparison.
#include "finnish_analysis/stage_2/stage_2.h"

#include "english_forms/english_forms.h"

namespace kv::analysis {

namespace {

bool Before_Vat(Engine& E) { return ends_one_of(next_word(E), " vat v\xE4t "); }

// A verbal noun in -minen: its English is the verb's -ing form, a noun as
// the headwords in -minen are ("Auttaminen on t\xE4rke\xE4\xE4": Helping is
// important; as a verb the first word of a sentence was read as the
// imperative, "Help is important").
Flow Verbal_Noun(Engine& E) {
    Make_Ing_Form(E);
    E.Word_Class = 1;
    return Flow::Finished;
}

const Row Rows_47_To_50[] = {
    {.n = 47, .list = " ettuja ettyj\xE4 ", .look = {{{6, "aa"}}}, .verb_form = 3},
    {.n = 48, .list = " aiden \xE4iden ", .look = {{{3, "nen"}}}, .genitive = true},
    {.n = 49, .list = " uivat yiv\xE4t ", .look = {{{4, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 50, .list = " kasivat k\xE4siv\xE4t ", .look = {{{7, "ata"}}},
     .then = [](Engine& E) {
         E.Possessor_Pronoun = "their";
         return Flow::Finished;
     }},
};

const Row Rows_52_To_70[] = {
    {.n = 52, .list = " kaat k\xE4\xE4t ", .when = Before_Vat, .look = {{{4, "as"}}}, .plural = 1},
    {.n = 53, .list = " pelk\xE4\xE4v\xE4t ", .match = Match::Word,
     .when = [](Engine& E) { return all(ends_one_of(word_at(E, 0), " vat v\xE4t "), E.Previous_Plural_Flag > 0); },
     .then = [](Engine& E) {
         Made(E, "fear", 3);
         return Flow::Finished;
     }},
    {.n = 54, .list = " tat t\xE4t ", .when = Before_Vat, .look = {{{2, "ta"}}}, .plural = 1},
    // Rule of our own, before rule 55. The verbal noun of a verb whose
    // infinitive has the weak grade or another stem is its present stem with
    // -minen, and the stem itself is the verb: in -neminen of a verb in -eta,
    // -et\xE4, -ata that grows into a state ("l\xE4mmet\xE4" l\xE4mpene-minen, "heiket\xE4",
    // "parata" parane-minen), not the stem with "-na" of a verb in -ntaa
    // ("vanhenna" of "vanhentaa", "v\xE4henn\xE4" of "v\xE4hent\xE4\xE4"); in -eleminen of a
    // verb in -ella, -ell\xE4 ("kuunnella" kuuntele-minen, "ajatella" ajattele-minen);
    // in -\xE4\xE4minen of a verb in -\xE4t\xE4 ("hyp\xE4t\xE4" hypp\xE4\xE4-minen, "pel\xE4t\xE4"); none a
    // word of "-min".
    // (Two rows: the entries of a row's list are of one length.)
    {.n = 55, .list = " neminen \xE4\xE4minen ", .look = {{{5, ""}}}, .guard = Guard::Verb, .then = Verbal_Noun},
    {.n = 55, .list = " eleminen ", .look = {{{5, ""}}}, .guard = Guard::Verb, .then = Verbal_Noun},
    // The verbal noun in -minen of a verb whose infinitive is not its stem
    // with "a": -da ("jää-minen" jäädä, "syö-minen"), -ta after a long vowel
    // ("pelaa-minen" pelata), -la, -na, -ra after "e" ("ole-minen" olla,
    // "kuole-minen"), -sta ("pääse-minen" päästä, "nouse-minen" nousta);
    // last, a present stem that the dictionary holds as the verb
    // ("kiipeä-minen" kiivetä, "halua-minen" haluta).
    {.n = 55, .list = " minen ", .look = {{{5, "a"}, {5, "da"}, {6, "ta"}, {6, "la"}, {6, "na"}, {6, "ra"}, {7, "sta"}, {5, ""}}},
     .guard = Guard::Verb,
     .then = Verbal_Noun},
    {.n = 56, .list = " tat t\xE4t ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 57, .list = " kin ", .look = {{{2, "ki"}}}, .genitive = true},
    // The previous word's slot two places down is a separator and never
    // equals the source word; only the headword test is made.
    // (The last two characters in "aa\xE4\xE4" are tested first, as its
    // ending: none of the tests can fault.)
    {.n = 58, .list = "aa\xE4\xE4", .match = Match::Part, .k = 2,
     .when = [](Engine& E) { return all(last_code(E) == "01", previous_word(E) == E.Previous_Headword); },
     .look = {{{1, "ta"}}}, .guard = Guard::Verb, .plural = 1},
    {.n = 59, .list = " vat v\xE4t ",
     .when = [](Engine& E) {
         return E.Source_Index > 2 && any(word_at(E, -2) == "kaikki", ends_with(word_at(E, -2), "tkin"));
     },
     .look = {{{3, "a"}, {3, ""}}}},
    {.n = 60, .list = "a\xE4", .match = Match::Part, .k = 1, .look = {{{1, ""}}}},
    {.n = 61, .list = " ineen ", .match = Match::Part, .look = {{{5, "a"}}}, .pending = Possessor, .plural = 1},
    {.n = 62, .list = " isiko isik\xF6 ", .match = Match::Part, .look = {{{5, "taa"}}}, .pending = "would"},
    {.n = 63, .list = " sisi ", .match = Match::Part, .look = {{{2, "a"}}}, .pending = "would"},
    {.n = 64, .list = " iaan i\xE4\xE4n ", .look = {{{3, ""}}}, .pending = Possessor},
    {.n = 65, .list = " laitani l\xE4it\xE4ni ", .look = {{{5, "s"}}}, .pending = "my", .plural = 1},
    {.n = 66, .list = " laitasi l\xE4it\xE4si ", .look = {{{5, "s"}}}, .pending = "your", .plural = 1},
    {.n = 67, .list = " laitamme l\xE4it\xE4mme ", .look = {{{6, "s"}}}, .pending = "our", .plural = 1},
    {.n = 68, .list = " laitansa l\xE4it\xE4ns\xE4 ", .look = {{{6, "s"}}}, .pending = Possessor, .plural = 1},
    {.n = 69, .list = " nnin ", .look = {{{3, "ti"}}}, .genitive = true},
    {.n = 70, .list = " ppoi pp\xF6i ", .look = {{{2, "aa"}}}, .verb_form = 1},
};

const Row Rows_72_To_78[] = {
    {.n = 72, .list = " saivatko saavatko ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, E.Current_Word == "saivatko" ? "did" : "do", 8);
         E.Held_Verb = "get";
         return Flow::Finished;
     }},
    {.n = 73, .list = " maannut ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "lay", 3);
         E.Verb_Form_Code = 2;
         return Flow::Finished;
     }},
    {.n = 74, .list = " miettisi ", .match = Match::Word,
     .then = [](Engine& E) {
         Made(E, "consider", 3);
         E.Pending_Word = "would";
         return Flow::Finished;
     }},
    {.n = 75, .list = " taan t\xE4\xE4n ", .when = [](Engine& E) { return last_code(E) == "29"; }, .look = {{{2, ""}}},
     .guard = Guard::Verb, .pending = "is", .verb_form = 2},
    {.n = 76, .list = " eitta eitt\xE4 ", .look = {{{4, ""}}},
     .then = [](Engine& E) {
         E.Plural_Flag = 1;
         DO(Make_English_Plural(E));
         E.Plural_Flag = 0;
         DO(slot(E) = "without " + slot(E));
         E.Word_Class = 8;
         return Flow::Finished;
     }},
    {.n = 77, .list = " si ", .when = [](Engine& E) { return last_code(E) == "01"; }, .look = {{{2, "ta"}}},
     .guard = Guard::Verb, .verb_form = 1},
    {.n = 78, .list = " matta m\xE4tt\xE4 ", .look = {{{5, "a"}}},
     .then = [](Engine& E) {
         Ing_Form(E);
         DO(slot(E) = "without " + slot(E));
         E.Word_Class = 8;
         return Flow::Finished;
     }},
};

const Row Rows_80_And_81[] = {
    {.n = 80, .list = " aa \xE4\xE4 ", .when = [](Engine& E) { return E.Previous_Word_Class == 5; },
     .look = {{{1, "ta"}}}, .plural = 1},
    {.n = 81, .list = " jista jist\xE4 ", .look = {{{4, "a"}}}, .pending = "from", .plural = 1},
};

// The partitive pronouns and their subject forms.
constexpr const char* Objects[][2] = {
    {"minua", "i"}, {"sinua", "you"}, {"meit\xE4", "we"}, {"heit\xE4", "they"}, {"h\xE4nt\xE4", "he"}, {"sit\xE4", "it"},
};

// Rule 71: a pronoun in the partitive before a passive becomes its subject.
void Subject_Pronoun(Engine& E) {
    if (!all(last_code(E) == "98", ends_one_of(E.Current_Word, " taan t\xE4\xE4n "))) return;
    const Text previous = word_at(E, -2);
    for (const auto& o : Objects) {
        if (previous == o[0]) {
            DO(E.set_code_at(E.Output_Index - 1, "29"));
            DO(E.slot(E.Output_Index - 1) = o[1]);
            return;
        }
    }
}

// Rule 79: superlative and comparative with "to be".
Flow Comparison(Engine& E) {
    if (!ends_one_of(E.Current_Word, " mmaksi mm\xE4ksi mmiksi ")) return Flow::Go_On;
    if (Look(E, 6, "n")) E.Pending_Word = "to be the most ";
    else if (Look(E, 5, "pi")) E.Pending_Word = "to be more";
    if (E.Found_Flag <= 0) return Flow::Go_On;
    DO(if (begins_with(slot(E), "more ")) slot(E) = Mid(slot(E), 6));
    DO(if (begins_with(slot(E), "most ")) slot(E) = Mid(slot(E), 6));
    E.Word_Class = 9;
    return Flow::Finished;
}

}  // namespace

Flow Stage2_Participles_Comparison(Engine& E, const Text& saved_word) {
    KV_RUN(Run_Rows(E, Rows_47_To_50));
    // Rule 51.
    if (all(last_code(E) == "01", ends_one_of(E.Current_Word, " aa \xE4\xE4 "))) {
        if (flag_before(E, 1) > 0) Look(E, 1, "");
        if (E.Found_Flag > 0) return Flow::Finished;
    }
    KV_RUN(Run_Rows(E, Rows_52_To_70));
    // The word as stage 2 received it, for rules 71 to 81.
    E.Current_Word = saved_word;
    // Rule 71.
    Subject_Pronoun(E);
    KV_RUN(Run_Rows(E, Rows_72_To_78));
    // Rule 79.
    KV_RUN(Comparison(E));
    return Run_Rows(E, Rows_80_And_81);
}

}  // namespace kv::analysis
