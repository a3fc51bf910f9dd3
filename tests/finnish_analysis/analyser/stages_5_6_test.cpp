// Stages 5 and 6 of the analyser, entered directly: one case per rule family
// and per edge that shows a behaviour, the windows in which a rule's change
// of Current_Word holds, and the rules that end the analysis without a
// translation.
#include <gtest/gtest.h>

#include <functional>

#include "finnish_analysis/analyser_fixture.h"
#include "finnish_analysis/case_endings/case_endings.h"

namespace kv::test {
namespace {

std::vector<Analyser_Entry> Entries() {
    auto e = Analyser_Entries();
    const std::vector<Analyser_Entry> more = {
        {"mies", 1, "man"},        {"ajaa", 3, "drive"},        {"osaa", 3, "know"},
        {"lammas", 1, "sheep"},    {"avata", 3, "open"},        {"l\xC3\xA4hdet\xC3\xA4", 3, "leave"},
        {"hyvyys", 1, "goodness"}, {"harmaa", 5, "grey"},       {"lapsi", 1, "child"},
        {"pieni", 5, "small"},     {"tavata", 3, "meet"},       {"tapata", 3, "kill"},
        {"pakata", 3, "pack"},     {"luvata", 3, "promise"},     {"maata", 3, "lie"},         {"t\xC3\xA4rke\xC3\xA4", 5, "important"},
        {"iloinen", 5, "happy"},   {"kallis", 5, "expensive"},
    };
    e.insert(e.end(), more.begin(), more.end());
    return e;
}

struct Stage_5_6 : Analyser_Test {
    void SetUp() override {
        Analyser_Test::SetUp();
        Load_Fixture(Entries());
    }
    // The sentence with word `n` current after `codes`; `set_up` then
    // changes the state before the stage runs.
    Result Run_Stage(void (*stage)(Engine&), const char* sentence, int n, const char* codes,
                     const std::function<void(Engine&)>& set_up = nullptr) {
        Sentence(Words(sentence), n, codes);
        E.Possessor_Pronoun = "its";
        if (set_up) set_up(E);
        return Run([&] { stage(E); });
    }
    void Expect(void (*stage)(Engine&), const Case& c, const std::function<void(Engine&)>& set_up = nullptr) {
        const Result r = Run_Stage(stage, c.sentence, c.n, c.codes, set_up);
        const std::string word = c.sentence;
        EXPECT_EQ(r.found, c.slot != nullptr) << word << " -> " << r.slot;
        if (!c.slot) {
            EXPECT_EQ(r.output_moves, 0) << word;
            return;
        }
        EXPECT_EQ(r.slot, c.slot) << word;
        Expect_Word_State(r, c, word);
    }
};

void Stage5(Engine& E) { Analyse_Finnish_Word_5(E); }
void Stage6(Engine& E) { Analyse_Finnish_Word_6(E); }

TEST_F(Stage_5_6, FirstGroupOfStageFive) {
    const Case cases[] = {
        // -ten by its substring test: a plural genitive.
        {"miesten", 1, "", "man", 1, "", 0, 1, 1},
        // The clitic -han cut off, the word found without it.
        {"talohan", 1, "", "house", 1},
        // The conditional takes the person of its ending.
        {"puhuisin", 1, "", "speak", 3, "i would"},
        {"ajaisimme", 1, "", "drive", 3, "we would"},
        // A final -t: a verb gives "you", anything else the plural.
        {"osaat", 1, "", "know", 3, "you"},
        {"koirat", 1, "", "dog", 1, "", 0, 1},
        // Placed without a look-up.
        {"p\xE4ivi", 1, "", "P\xE4ivi", 2},
        // A participle in -ty: the infinitive in -da with its twin ending.
        {"tehty", 1, "", "do", 3, "", 3},
    };
    for (const auto& c : cases) Expect(Stage5, c);
}

// Rules 10 to 13: "that not" two words back and a word in -eta: the earlier
// slot becomes "that", "not" is held, and the passive rule sees the word
// with "an" added.
TEST_F(Stage_5_6, ThatNotBeforeAPassiveInEta) {
    const Result r = Run_Stage(Stage5, "ett\xE4 ei puhueta", 3, "0908", [](Engine& E) { E.slot(1) = "that not"; });
    EXPECT_EQ(r.slot, "speak");
    EXPECT_EQ(r.pending, "is");
    EXPECT_EQ(r.verb_form, 2);
    EXPECT_EQ(r.held, "not");
    EXPECT_EQ(E.slot(1), "that");
}

TEST_F(Stage_5_6, SecondGroupOfStageFive) {
    const Case cases[] = {
        // -iasi: "your" and the plural (the fourth letter from the end).
        {"kirjiasi", 1, "", "book", 1, "your", 0, 1},
        {"talo nimesi", 2, "01", "name", 3, "", 1},
        {"seuraavat koirat", 1, "", "following", 5, "", 0, 1},
    };
    for (const auto& c : cases) Expect(Stage5, c);
    // "vierasta" before a word in -aista.
    Expect(Stage5, {"vierasta ven\xE4l\xE4ist\xE4", 1, "", "strange", 5});
    // After a genitive rule 7 does not apply, and nothing else finds it.
    Expect(Stage5, {"talon nimesi", 2, "01", nullptr}, [](Engine& E) { E.flag(1) = 1; });
    // After a plural word "seuraavat" is left to later rules.
    Expect(Stage5, {"koirat seuraavat koirat", 2, "01", nullptr}, [](Engine& E) { E.Previous_Plural_Flag = 1; });
}

// Rule 10 shortens -ttuihin for rules 12 to 16 only: rule 17 gives the word
// its full form back (the last two stages, behind it, may leave a "to" of a
// try that found nothing; their fallback ends on the word as it came).
TEST_F(Stage_5_6, IllativeParticipleShortenedOnlyUpToTheReset) {
    const Result r = Run_Stage(Stage5, "kirjoitettuihin", 1, "");
    EXPECT_FALSE(r.found);
    EXPECT_EQ(E.Current_Word, "kirjoitettuihin");
}

// Rule 11 shortens -ttujen for the rest of the stage and stage 6, and sets
// the genitive flag of the slot that a later hit would fill: the last
// stages find the shortened participle, and the slot keeps the flag.
TEST_F(Stage_5_6, GenitiveParticipleShortenedForTheRestOfTheAnalysis) {
    const Result r = Run_Stage(Stage5, "kirjoitettujen", 1, "");
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.slot, "write");
    EXPECT_EQ(E.flag(1), 1);
}

// Rules that end the analysis without a translation.
TEST_F(Stage_5_6, RulesThatEndWithoutATranslation) {
    // -tuttava after four words: the -ing flag, no slot, no later stage.
    Result r = Run_Stage(Stage5, "se on talo ja puhututtava", 5, "01950109");
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.output_moves, 0);
    EXPECT_EQ(E.Ing_Form_Flag, 1);
    // "toivotaan" without a hit: "is" and the passive form.
    r = Run_Stage(Stage6, "toivotaan", 1, "");
    EXPECT_FALSE(r.found);
    EXPECT_EQ(r.pending, "is");
    EXPECT_EQ(r.verb_form, 2);
    // -nut, -nyt, -lut, -lyt, -syt and "su": nothing set at all.
    for (const char* w : {"qwernut", "su"}) {
        r = Run_Stage(Stage6, w, 1, "");
        EXPECT_FALSE(r.found) << w;
        EXPECT_EQ(r.output_moves, 0) << w;
        EXPECT_EQ(r.pending, "") << w;
        EXPECT_EQ(r.verb_form, 0) << w;
    }
}

TEST_F(Stage_5_6, ThirdGroupOfStageFive) {
    const Case cases[] = {
        // -paaseen: "mas" in place of those letters, the plural, no preposition.
        {"lampaaseen", 1, "", "sheep", 1, "", 0, 1},
        // The -essani form: "when I am" and the -ing form.
        {"tullessani", 1, "", "when I am coming", 81},
    };
    for (const auto& c : cases) Expect(Stage5, c);
    // -aavansa after a verb: "he".
    Expect(Stage5, {"h\xE4n avaavansa", 2, "03", "open", 3, "he"});
    // A stem in the strong grade is the verb of the weak one: "tapaa-" is
    // "tavata" (not "tapata"), "lupaa-" "luvata", "pakkaa-" "pakata",
    // "makaa-" "maata".
    for (const Case& c : {Case{"h\xE4n tapaavansa", 2, "03", "meet", 3, "he"},
                          Case{"h\xE4n lupaavansa", 2, "03", "promise", 3, "he"},
                          Case{"h\xE4n pakkaavansa", 2, "03", "pack", 3, "he"},
                          Case{"h\xE4n makaavansa", 2, "03", "lie", 3, "he"}})
        Expect(Stage5, c);
}

// "halutaan" after a noun with no pending word: "want", placed and found.
TEST_F(Stage_5_6, HalutaanIsPlacedAsFound) {
    const Result r = Run_Stage(Stage5, "talo halutaan", 2, "01");
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.slot, "want");
    EXPECT_EQ(r.output_moves, 1);
    EXPECT_EQ(r.pending, "is");
    EXPECT_EQ(r.verb_form, 2);
}

// Rule 51: the clitic cut off a passive, the shortened word kept for every
// later restore of the stage.
TEST_F(Stage_5_6, PassiveClitic) {
    const Result r = Run_Stage(Stage5, "l\xE4hdet\xE4\xE4nkin", 1, "");
    EXPECT_EQ(r.slot, "leave");
    EXPECT_EQ(r.pending, "be");
    EXPECT_EQ(r.verb_form, 2);
}

TEST_F(Stage_5_6, LastGroupOfStageFive) {
    const Case cases[] = {
        {"talon", 1, "", "house", 1, "", 0, 0, 1},
        // A participle inside a case ending: the preposition of its column.
        {"tehdyst\xE4", 1, "", "do", 3, "from", 3},
    };
    for (const auto& c : cases) Expect(Stage5, c);
    // -massa after a genitive noun and before a word in -ssa: " by".
    Expect(Stage5, {"talon kirjoittamassa kirjassa", 2, "01", "write by", 3, "", 2},
           [](Engine& E) { E.flag(1) = 1; });
}

// A word that no rule of stage 5 takes goes on to stage 6 in the same call.
TEST_F(Stage_5_6, StageFiveHandsOnToStageSix) {
    Expect(Stage5, {"ne koirat sopivat", 3, "0901", "agree", 3, "", 1});
}

TEST_F(Stage_5_6, FirstGroupsOfStageSix) {
    const Case cases[] = {
        {"ei tullut", 2, "78", "come", 3, "", 2},
        // -ttava after a noun: "has to" in the slot.
        {"talo kirjoitettava", 2, "01", "has to write", 9},
        // -aan opening a sentence: "i".
        {"avaan", 1, "", "open", 3, "i"},
        {"mies sopivat", 2, "01", nullptr},
    };
    for (const auto& c : cases) Expect(Stage6, c);
    // The negation before a perfect participle: "have not" for a plural subject.
    Expect(Stage6, {"ei tullut", 2, "78", "come", 3, "", 2}, [](Engine& E) {
        E.slot(1) = "not";
        E.Plural_Subject_Flag = 1;
    });
    EXPECT_EQ(E.slot(1), "have not");
}

// The participle of necessity: the auxiliary replaces "is" two words back,
// turns "would be" into "would have to be", or stands in the verb's slot.
TEST_F(Stage_5_6, ParticipleOfNecessity) {
    Result r = Run_Stage(Stage6, "se on talo kirjoitettava", 4, "299501", [](Engine& E) {
        E.slot(3) = "is";
        E.Previous_Plural_Flag = 1;
    });
    EXPECT_EQ(r.slot, "write");
    EXPECT_EQ(E.slot(3), "have to ");
    r = Run_Stage(Stage6, "talo olisi kirjoitettava", 3, "0109", [](Engine& E) { E.slot(3) = "would be"; });
    EXPECT_EQ(r.slot, "write");
    EXPECT_EQ(r.verb_form, 2);
    EXPECT_EQ(E.slot(3), "would have to be");
}

// -neen: a modifier when it opens the sentence, else "to have" and the
// participle.
TEST_F(Stage_5_6, PerfectParticipleInNeen) {
    Expect(Stage6, {"asuneen", 1, "", "lived", 5, "", 0, 0, 1});
    Expect(Stage6, {"talo asuneen", 2, "01", "to have lived", 8});
}

// Stage 6 hands the word on as it received it, whatever its rules cut off
// on the way, and its resets drop a pending word left by earlier stages.
TEST_F(Stage_5_6, StageSixHandsOnTheWordAsItCame) {
    const Result r = Run_Stage(Stage6, "qwertyutkaan", 1, "", [](Engine& E) { E.Pending_Word = "from"; });
    EXPECT_FALSE(r.found);
    EXPECT_EQ(E.Current_Word, "qwertyutkaan");
    EXPECT_EQ(r.pending, "");
}

// Rule 36: the next word is looked up first and its hit given back.
TEST_F(Stage_5_6, NextWordProbeGivesItsHitBack) {
    const Result r = Run_Stage(Stage6, "ven\xE4l\xE4ist\xE4 kirjasta", 1, "");
    EXPECT_EQ(r.slot, "Russian");
    EXPECT_EQ(r.output_moves, 1);
    EXPECT_EQ(E.Current_Word, "ven\xE4l\xE4ist\xE4");
}

TEST_F(Stage_5_6, LaterGroupsOfStageSix) {
    const Case cases[] = {
        // A possessive suffix at the first word keeps its possessive.
        {"kirjaansa", 1, "", "book", 1, "its"},
        // -yden: the flag -1.
        {"hyvyden", 1, "", "goodness", 1, "", 0, 0, -1},
        {"juoksen maksan", 2, "03", "liver", 1, "", 0, 0, 1},
        // -hko: "little" before the word, "ish" for a final "y".
        {"isohko", 1, "", "little big", 5},
        {"harmaahko", 1, "", "greish", 5},
        // -misella before "on": " has", "on" consumed.
        {"kirjoittamisella on", 1, "", "writing has", 1, "", 0, 0, 0, "", 2},
    };
    for (const auto& c : cases) Expect(Stage6, c);
    // After a slot that begins with its possessive, none is given twice.
    Expect(Stage6, {"h\xE4nen kirjaansa", 2, "01", "book", 1, ""}, [](Engine& E) { E.slot(1) = "its own"; });
}

// The comparatives of rules 41 and 42: the English comparative of the
// adjective where English has one, else "more".
TEST_F(Stage_5_6, ComparativesTakeTheEnglishComparative) {
    const Case cases[] = {
        {"isompia", 1, "", "bigger", 5},
        {"t\xE4rke\xE4mpi\xE4", 1, "", "important", 5, "more"},
        {"iloisempi", 1, "", "happier", 5},
    };
    for (const auto& c : cases) Expect(Stage6, c);
}

TEST(English_Comparative, ByTheSyllablesAndTheLastLetters) {
    const std::pair<const char*, const char*> cases[] = {
        {"big", "bigger"},  {"hot", "hotter"},     {"red", "redder"},   {"new", "newer"},
        {"low", "lower"},   {"large", "larger"},   {"simple", "simpler"}, {"quiet", "quieter"},
        {"cheap", "cheaper"}, {"dry", "drier"},    {"happy", "happier"}, {"easy", "easier"},
        {"good", "better"}, {"bad", "worse"},      {"beautiful", ""},   {"tired", ""},
        {"modern", ""},     {"expensive", ""},     {"right", ""},       {"well known", ""},
        {"Big", ""},        {"x", ""},
    };
    for (const auto& [adjective, comparative] : cases) EXPECT_EQ(kv::English_Comparative(adjective), comparative) << adjective;
}

// Rule 12 of the last group: an -iaan word after an -ia modifier is merged
// into the modifier's slot.
TEST_F(Stage_5_6, MergeIntoTheModifiersSlot) {
    const Result r = Run_Stage(Stage6, "pieni\xE4 lapsiaan", 2, "05", [](Engine& E) {
        E.slot(1) = "small";
        E.Previous_Pending_Word = "to";
    });
    EXPECT_TRUE(r.found);
    EXPECT_EQ(E.Output_Index, 1);
    EXPECT_EQ(E.slot(1), "small child");
    EXPECT_EQ(E.Class_Codes, "");
    EXPECT_EQ(r.pending, "its");
    EXPECT_EQ(r.plural, 1);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// No word lets a fault escape stages 5 and 6, or leaves the slots and the
// codes out of step: a word is found in one new slot (or merged into the
// slot before it), or no slot is added.
TEST_F(Stage_5_6, NoWordLeavesSlotsAndCodesOutOfStep) {
    const char* endings[] = {
        "ten", "eta", "han", "taan", "isimme", "si", "ni", "ttua", "sta", "ttuihin", "ttujen", "tuttava", "vansa",
        "kaan", "tet\xE4\xE4nkin", "kseen", "essani", "lla", "malla", "massa", "n", "t", "tettava", "nut", "utkaan",
        "tuaan", "maksi", "mman", "aako", "aista", "aansa", "aa", "iaan", "yden", "hko", "kaa", "vaksi", "un",
        "misella", "essa", "jaan", "tta", "hin", "uaan", "su", "",
    };
    for (const char* e : endings) {
        for (const char* base : {"", "kala", "talo", "kirjoitta", "lapsi"}) {
            const std::string w = std::string(base) + e;
            for (int n : {1, 3}) {
                for (void (*stage)(Engine&) : {Stage5, Stage6}) {
                    Sentence(Words("pieni\xE4 on " + (w.empty() ? std::string("x") : w) + " on"), n,
                             n == 1 ? "" : "0595");
                    E.Current_Word = w;
                    E.token(E.Source_Index) = w;
                    E.slot(1) = "its";
                    E.Previous_Pending_Word = "to";
                    const long oi = E.Output_Index;
                    bool found = false;
                    EXPECT_NO_THROW({
                        stage(E);
                        found = E.Found_Flag > 0;
                    }) << w;
                    const long codes = static_cast<long>(E.Class_Codes.size());
                    EXPECT_EQ(codes, E.Output_Index - (found ? 1 : 0)) << w << " at " << n;
                    EXPECT_GE(E.Output_Index, oi - 1) << w << " at " << n;
                    EXPECT_LE(E.Output_Index, oi + 1) << w << " at " << n;
                    EXPECT_LE(E.Source_Index, E.Source_Count) << w << " at " << n;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
