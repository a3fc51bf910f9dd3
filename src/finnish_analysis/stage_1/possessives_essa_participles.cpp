// Stage 1: possessive suffixes, -essa forms after a noun and past participles.
#include "finnish_analysis/analyser/kept_look_up.h"
#include "finnish_analysis/stage_1/stage_1.h"

namespace kv::analysis {

namespace {

bool After_Noun(Engine& E) { return last_code(E) == "01"; }

const Row Rows[] = {
    {.n = 1, .list = " hun ", .look = {{{3, ""}}}, .pending = "to"},
    {.n = 2, .list = " kea ke\xE4 ", .look = {{{2, "i"}}}},
    {.n = 3, .list = " ksena ksen\xE4 ", .look = {{{5, "s"}}}, .pending = "as"},
    {.n = 4, .list = " mat m\xE4t ", .look = {{{1, ""}}}, .plural = 1},
    {.n = 5, .list = " sisivat sisiv\xE4t ", .look = {{{7, "ta"}}}, .guard = Guard::Verb, .pending = "would",
     .then = [](Engine& E) {
         E.Possessor_Pronoun = "their";
         return Flow::Finished;
     }},
    {.n = 6, .list = " ivat iv\xE4t ", .look = {{{3, "a"}}}, .guard = Guard::Verb, .verb_form = 1},
    {.n = 7, .list = " ttu tty ", .look = {{{2, "a"}}}, .verb_form = 3},
    {.n = 8, .list = " nsa ns\xE4 ", .look = {{{3, ""}}}, .guard = Guard::Below_3, .pending = Possessor},
    {.n = 8, .list = " nsa ns\xE4 ", .look = {{{2, ""}}}, .pending = Possessor},
    {.n = 9, .list = " si ", .look = {{{1, "y\xE4"}, {1, "ua"}, {1, "ia"}}}, .verb_form = 1},
    {.n = 10, .list = " vansa v\xE4ns\xE4 ", .look = {{{2, ""}}}},
    {.n = 10, .list = " vansa v\xE4ns\xE4 ", .look = {{{3, ""}}}, .word_class = 9, .prefix = "to be "},
    {.n = 11, .list = " eensa eens\xE4 ", .look = {{{5, "a"}}},
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         E.Word_Class = 8;
         DO(slot(E) = "to have " + slot(E));
         return Flow::Finished;
     }},
    {.n = 12, .list = " essa ess\xE4 ", .when = After_Noun, .look = {{{4, "a"}, {4, "taa"}, {5, "taa"}, {5, "aa"}}},
     .guard = Guard::Verb,
     .then = [](Engine& E) {
         Ing_Form(E);
         DO(slot(E) = "is " + slot(E));
         E.Word_Class = 8;
         E.Pending_Word = "as";
         return Flow::Finished;
     }},
    {.n = 13, .list = " essa ess\xE4 ttua tty\xE4 ", .when = After_Noun, .look = {{{4, "a"}, {5, "taa"}, {5, "aa"}}},
     .guard = Guard::Verb,
     .then = [](Engine& E) {
         Verb_Form(E, 2);
         E.Pending_Word = "after";
         E.Word_Class = 9;
         return Flow::Finished;
     }},
    {.n = 14, .list = " kaan k\xE4\xE4n ", .match = Match::Part, .look = {{{4, "as"}}}, .genitive = true},
    {.n = 15, .list = " nnut nnyt ", .match = Match::Part, .look = {{{3, "na"}, {4, "ta"}, {4, "a"}}},
     .verb_form = 2},
    // (Ours: the verb only. The plural of a noun in -su, -lu, -nu took a noun
    // that the word less three letters makes: "norsut" norna, "tassut" tasa;
    // the row after reads the plural.)
    {.n = 16, .list = " nut nyt lut lyt sut syt ", .match = Match::Part, .look = {{{3, "da"}, {3, "a"}, {3, "na"}}},
     .guard = Guard::Verb, .verb_form = 2},
    {.n = 16, .list = " nut nyt lut lyt sut syt ", .match = Match::Part, .look = {{{1, ""}}}, .plural = 1},
    {.n = 16, .list = " nut nyt lut lyt sut syt ", .match = Match::Part, .look = {{{3, "tu"}}},
     .guard = Guard::Verb, .plural = 1},
    {.n = 16, .list = " nut nyt lut lyt sut syt ", .match = Match::Part, .look = {{{3, "ta"}, {2, "a"}}},
     .verb_form = 2},
    {.n = 17, .list = " lista list\xE4 ", .look = {{{3, "nen"}}}},
    {.n = 18, .list = " na n\xE4 ", .look = {{{2, ""}}}, .pending = "as"},
    {.n = 19, .list = " sti ", .look = {{{1, "aa"}}}, .verb_form = 1},
    {.n = 20, .list = " ksessa ksess\xE4 ", .look = {{{6, "s"}}}, .pending = "in"},
    {.n = 21, .list = " kseensa kseens\xE4 ", .look = {{{7, "s"}}}, .pending = "to"},
    {.n = 22, .list = " keensa keens\xE4 ", .look = {{{5, "i"}}}, .pending = "to"},
    {.n = 23, .list = " tettu tetty ", .look = {{{4, "taa"}, {4, "aa"}}}, .verb_form = 3},
    {.n = 24, .list = " essa ess\xE4 ", .look = {{{4, "a"}, {8, "taa"}}},
     .then = [](Engine& E) {
         if (E.Word_Class != 3) {
             Withdraw(E);
             return Flow::Go_On;
         }
         if (last_code(E) == "01") {
             Ing_Form(E);
             DO(slot(E) = "when " + slot(E));
             E.Word_Class = 81;
         } else {
             E.Verb_Form_Code = 2;
             E.Pending_Word = "when";
         }
         return Flow::Finished;
     }},
};

}  // namespace

Flow Stage1_Possessives_Essa_Participles(Engine& E, Stage1_Call&) { return Run_Rows(E, Rows); }

// Rule of our own. A noun in -e whose stem doubles the vowel ("kone"
// konee-, "ohje" ohjee-, "k\xE4sine" k\xE4sinee-) with the suffix -ni or -si
// ("koneeni" my machine, "ohjeesi" your instructions) is that noun: the
// later rules cut the suffix and the vowel to a rarer word ("koni" jade,
// "ohja" rein, "k\xE4sitt\xE4\xE4"). No past of a verb ends in -eeni or -eesi.
Flow Possessive_Of_Long_E_Noun(Engine& E) {
    if (E.In_Compound_Analysis || Len(E.Current_Word) < 7 || !ends_one_of(E.Current_Word, " eeni eesi "))
        return Flow::Go_On;
    const Text w = LCase(E.Current_Word);
    Text noun;
    if (!Noun_Before_Suffix(E, Left(w, Len(w) - 2), &noun) || !ends_with(noun, "e")) return Flow::Go_On;
    if (!Noun_Look_Up(E, noun)) return Flow::Go_On;
    E.Pending_Word = ends_with(w, "ni") ? "my" : "your";
    return Flow::Finished;
}

// Rule of our own. A noun in -mA of the dictionary ("el\xE4m\xE4" life,
// "syntym\xE4" birth) with -ni or -si, where the place shows it is no agent
// participle, is that noun with its possessive: an agent participle
// ("lukemani kirja" the book I read) stands before its noun, while here a
// mark of punctuation or a form of "olla" follows, or the suffix's own
// genitive pronoun comes before ("minun el\xE4m\xE4ni"), or the word opens
// the sentence and the next word ends in a long vowel as a verb's third
// person does ("El\xE4m\xE4si muuttuu" your life changes; no noun that an
// agent participle stands before takes that place so often), or, for the
// noun of a verb without an object, a superlative follows ("el\xE4m\xE4ni
// paras p\xE4iv\xE4"; "lukemani paras kirja" stays the participle). The later
// rules read the word as the agent participle of the verb ("el\xE4\xE4" lived).
namespace {
// A word of five letters or more that ends in a long vowel ("muuttuu",
// "riippuu", "alkaa"): the third person of a verb in the present.
bool Verb_Like_Next(const Text& w) {
    const long n = Len(w);
    if (n < 5) return false;
    const char z = w[static_cast<size_t>(n - 1)];
    return z == w[static_cast<size_t>(n - 2)] && std::string_view("aeiouy\xE4\xF6").find(z) != std::string_view::npos;
}
// The nouns in -mA of verbs without an object, whose agent participle
// stands before no noun it could take as its object.
constexpr const char* Intransitive_Ma_Nouns = " el\xE4m\xE4 syntym\xE4 kuolema tapahtuma ";
// A superlative in -in or "paras", "pahin" ("el\xE4m\xE4ni paras p\xE4iv\xE4" the best
// day of my life, "el\xE4m\xE4si suurin virhe").
bool Superlative_Next(const Text& w) {
    return in_list(w, " paras pahin ") || (Len(w) >= 6 && ends_with(w, "in") && !ends_with(w, "iin"));
}
}  // namespace

Flow Possessive_Of_Ma_Noun(Engine& E) {
    if (E.In_Compound_Analysis || Len(E.Current_Word) < 7 || !ends_one_of(E.Current_Word, " mani m\xE4ni masi m\xE4si "))
        return Flow::Go_On;
    const Text w = LCase(E.Current_Word);
    const bool first = ends_with(w, "ni");
    constexpr const char* Olla = " on oli olisi ei ";
    const bool place = all(!word_at(E, 1).empty(), word_at(E, 1) != " ") ||
                       all(word_at(E, 1) == " ", in_list(LCase(next_word(E)), Olla)) ||
                       previous_word(E) == (first ? "minun" : "sinun") ||
                       all(E.Source_Index == 1, word_at(E, 1) == " ", Verb_Like_Next(next_word(E))) ||
                       all(word_at(E, 1) == " ", Superlative_Next(LCase(next_word(E))),
                           in_list(Left(w, Len(w) - 2), Intransitive_Ma_Nouns));
    if (!place) return Flow::Go_On;
    const Text noun = Left(w, Len(w) - 2);
    if (!Noun_Look_Up(E, noun)) return Flow::Go_On;
    if (E.Word_Class != 1 || E.Headword != noun) {
        Withdraw(E);
        return Flow::Go_On;
    }
    E.Pending_Word = first ? "my" : "your";
    return Flow::Finished;
}

// Rule of our own. A noun used in the plural only ("housut" trousers,
// "kasvot" face, "h\xE4\xE4t" wedding) with a possessive suffix, which stands on
// the plural's stem without its "-t" ("housu-ni" my trousers, "kasvo-nsa"
// his face, "h\xE4\xE4-mme" our wedding): the noun with the suffix's
// possessive, where the stem is no headword of its own nor the stem of a
// noun of the singular ("nime-ni" of "nimi"). The later rules cut
// the word to a verb ("kasata", "h\xE4\xE4t\xE4\xE4") or found nothing.
Flow Possessive_Of_Plural_Noun(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text& w = E.Current_Word;
    const long n = Len(w);
    // (Each suffix below ends in "i", "a", "\xE4" or "e".)
    if (n < 6 || std::string_view("iae\xE4").find(w.back()) == std::string_view::npos) return Flow::Go_On;
    long cut = 0;
    Text owner;
    if (ends_with(w, "ni")) cut = 2, owner = "my";
    else if (ends_with(w, "si")) cut = 2, owner = "your";
    else if (ends_with(w, "mme")) cut = 3, owner = "our";
    else if (ends_with(w, "nne")) cut = 3, owner = "your";
    else if (ends_one_of(w, " nsa ns\xE4 ")) cut = 3, owner = E.Possessor_Pronoun;
    if (cut == 0 ||
        std::string_view("aeiouy\xE4\xF6").find(w[static_cast<size_t>(n - cut - 1)]) == std::string_view::npos)
        return Flow::Go_On;
    Text plural(w, 0, static_cast<size_t>(n - cut));
    plural += 't';
    if (!Is_Key_Held(E, plural, nullptr)) return Flow::Go_On;
    const Text stem = Left(w, n - cut);
    // (A noun of the singular keeps the word: "nime-ni" my name, not "nimet".)
    if (Is_Key_Held(E, stem, nullptr) || Noun_Before_Suffix(E, stem)) return Flow::Go_On;
    if (!Look_As_Class(E, plural, 1)) return Flow::Go_On;
    E.Analysed_Word_Memo = w;
    E.Pending_Word = owner;
    return Flow::Finished;
}

// Rule of our own. A verbal noun in -minen that the dictionary lacks, with
// a possessive suffix on its stem in -mise- ("l\xE4htemisesi" your going,
// "kiusaamiseni" my being teased, "vilustumisensa"): the verb's -ing form,
// as its partitive gives it ("l\xE4htemist\xE4" going), with the suffix's
// possessive. The later rules left the word untranslated.
Flow Possessive_Of_Verbal_Noun(Engine& E) {
    if (E.In_Compound_Analysis) return Flow::Go_On;
    const Text& w = E.Current_Word;
    const size_t n = w.size();
    if (n < 9) return Flow::Go_On;
    size_t cut = 0;
    if (ends_with(w, "miseni") || ends_with(w, "misesi")) cut = 2;
    else if (ends_with(w, "misemme") || ends_with(w, "misenne") || ends_with(w, "misensa") ||
             ends_with(w, "misens\xE4"))
        cut = 3;
    if (cut == 0) return Flow::Go_On;
    const Text word = w;
    const bool back = word.find_first_of("aou") != Text::npos;
    const Text suffix = word.substr(n - cut);
    E.Current_Word = word.substr(0, n - cut - 1) + (back ? "ta" : "t\xE4");
    Analyse_Finnish_Word(E);
    E.Current_Word = word;
    E.Analysed_Word_Memo = word;
    if (E.Found_Flag <= 0) return Flow::Go_On;
    // (The partitive may be read as the verb itself, "catch a cold", where
    // a verb stands before it: its -ing form. The -ing form may come with
    // its object: "catching a cold".)
    if (E.Word_Class == 3) {
        Ing_Form(E);
        E.Word_Class = 2;
    }
    const Text first = Split(slot(E), " ").front();
    if (E.Word_Class > 2 || Right_View(first, 3) != "ing") {
        Withdraw(E);
        return Flow::Go_On;
    }
    E.Pending_Word = suffix == "ni" ? "my" : suffix == "si" || suffix == "nne" ? "your" : suffix == "mme" ? "our"
                                                                                          : E.Possessor_Pronoun;
    return Flow::Finished;
}

}  // namespace kv::analysis
