// The word forms spelt as English spells them: consonant doubling by stress
// and by syllable, -ck, "qu", -es after sibilants, "ch" said as k, listed
// plurals and compounds that inflect their head; and the lists that drive
// them, compiled in from data/english_forms.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "english_forms/scene.h"

namespace kv {
namespace {

using test::Scene;

struct Case {
    const char* base;
    const char* want;
};

std::string Ing(Scene& s, const std::string& slot) {
    s.Output({{"he", "29"}}, slot, "tekee");
    s.E.Word_Class = 3;
    Make_Ing_Form(s.E);
    return s.slot();
}

std::string Past(Scene& s, const std::string& slot) {
    s.Output({{"he", "29"}}, slot, "teki");
    s.E.Word_Class = 3;
    s.E.Verb_Form_Code = 1;
    Make_English_Verb_Form(s.E);
    return s.slot();
}

std::string Plural(Scene& s, const std::string& slot) {
    s.Output({{"big", "04"}}, slot, "talot");
    s.E.Headword = "talo";
    s.E.Word_Class = 1;
    s.E.Dictionary_Class = 1;
    s.E.Previous_Word_Class = 4;
    s.E.Previous_Headword = "iso";
    Make_English_Plural(s.E);
    return s.slot();
}

std::string Third_Person(Scene& s, const std::string& slot) {
    s.Output({{"man", "01"}}, slot, "puhuu");
    s.E.Headword = "puhua";
    s.E.Word_Class = 3;
    s.E.Dictionary_Class = 3;
    s.E.Previous_Word_Class = 1;
    s.E.Previous_Headword = "mies";
    Make_English_Plural(s.E);
    return s.slot();
}

TEST(EnglishSpelling, IngDoublesByStressAndSyllable) {
    const Case cases[] = {
        // A stressed last syllable doubles.
        {"begin", "beginning"}, {"commit", "committing"}, {"omit", "omitting"}, {"permit", "permitting"},
        {"regret", "regretting"}, {"prefer", "preferring"}, {"occur", "occurring"}, {"transfer", "transferring"},
        {"debug", "debugging"}, {"format", "formatting"}, {"kidnap", "kidnapping"}, {"upset", "upsetting"},
        // An unstressed one does not.
        {"limit", "limiting"}, {"edit", "editing"}, {"exit", "exiting"}, {"offer", "offering"},
        {"happen", "happening"}, {"develop", "developing"}, {"target", "targeting"}, {"layer", "layering"},
        // One syllable doubles, "r", "k" and "z" too; "qu" is a consonant.
        {"star", "starring"}, {"stir", "stirring"}, {"trek", "trekking"}, {"quit", "quitting"},
        {"quiz", "quizzing"}, {"equip", "equipping"}, {"squat", "squatting"}, {"fix", "fixing"},
        {"row", "rowing"}, {"look", "looking"}, {"rain", "raining"},
        // A final "l" doubles as in "travelled"; "parallel" keeps one.
        {"travel", "travelling"}, {"label", "labelling"}, {"cancel", "cancelling"}, {"model", "modelling"},
        {"fuel", "fuelling"}, {"parallel", "paralleling"}, {"feel", "feeling"}, {"appeal", "appealing"},
        // "-c" takes "ck".
        {"panic", "panicking"}, {"picnic", "picnicking"}, {"mimic", "mimicking"}, {"sync", "syncing"},
        // The "e" stays where English keeps it.
        {"dye", "dyeing"}, {"singe", "singeing"}, {"make", "making"}, {"agree", "agreeing"},
        // Phrases and hyphened verbs.
        {"commit to", "committing to"}, {"Begin Again", "beginning again"}, {"re-submit", "re-submitting"},
        {"re-edit", "re-editing"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Ing(s, c.base), c.want) << c.base;
}

TEST(EnglishSpelling, PastDoublesByStressAndSyllable) {
    const Case cases[] = {
        {"omit", "omitted"},        {"permit", "permitted"},   {"regret", "regretted"}, {"transfer", "transferred"},
        {"refer", "referred"},      {"control it", "controlled it"}, {"equip", "equipped"}, {"quiz", "quizzed"},
        {"trek", "trekked"},        {"up", "upped"},           {"star", "starred"},     {"worship", "worshipped"},
        {"limit", "limited"},       {"edit", "edited"},        {"exit", "exited"},      {"audit", "audited"},
        {"vomit", "vomited"},       {"offer", "offered"},      {"target", "targeted"},  {"budget", "budgeted"},
        {"label", "labelled"},      {"model", "modelled"},     {"dial", "dialled"},     {"parallel", "paralleled"},
        {"picnic", "picnicked"},    {"mimic", "mimicked"},     {"arc", "arced"},        {"obey", "obeyed"},
        {"soliloquy", "soliloquied"},
        // Only the first word of a phrase takes the ending ("map itted" was a fault).
        {"map it", "mapped it"},    {"pin up", "pinned up"},   {"limit it", "limited it"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Past(s, c.base), c.want) << c.base;
}

TEST(EnglishSpelling, PluralEndings) {
    const Case cases[] = {
        // -es after s, x, z, ch, sh; a single "z" after one vowel doubles.
        {"buzz", "buzzes"},       {"quiz", "quizzes"},       {"fez", "fezzes"},         {"waltz", "waltzes"},
        {"topaz", "topazes"},     {"pop quiz", "pop quizzes"}, {"box", "boxes"},         {"brush", "brushes"},
        // "ch" said as k.
        {"stomach", "stomachs"},  {"monarch", "monarchs"},   {"epoch", "epochs"},       {"arch", "arches"},
        {"search", "searches"},   {"ember", "embers"},
        // Latin and Greek.
        {"crisis", "crises"},     {"analysis", "analyses"},  {"basis", "bases"},        {"axis", "axes"},
        {"x-axis", "x-axes"},     {"phenomenon", "phenomena"}, {"criterion", "criteria"}, {"cactus", "cacti"},
        {"matrix", "matrices"},   {"vertex", "vertices"},    {"chassis", "chassis"},  {"virus", "viruses"},
        // Irregular and unchanging.
        {"ox", "oxen"},           {"leaf", "leaves"},        {"loaf", "loaves"},        {"wharf", "wharves"},
        {"roof", "roofs"},        {"corps", "corps"},        {"species", "species"},    {"software", "software"},
        {"data", "data"},         {"oxen", "oxen"},          {"human", "humans"},       {"soliloquy", "soliloquies"},
        {"tornado", "tornadoes"}, {"piano", "pianos"},       {"standby", "standbys"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Plural(s, c.base), c.want) << c.base;
}

TEST(EnglishSpelling, CompoundsInflectTheirHead) {
    const Case cases[] = {
        {"mother-in-law", "mothers-in-law"}, {"cup of tea", "cups of tea"},
        {"point of view", "points of view"}, {"man-of-war", "men-of-war"},
        {"commander-in-chief", "commanders-in-chief"}, {"attorney-at-law", "attorneys-at-law"},
        {"mother-to-be", "mothers-to-be"},   {"waste of time", "wastes of time"},
        {"son of man", "sons of man"},       {"box of matches", "boxes of matches"},
        {"analysis of data", "analyses of data"}, {"passer-by", "passers-by"},
        // A compound without a joint takes the ending on its last word.
        {"bus stop", "bus stops"},           {"spare time", "spare times"}, {"private life", "private lives"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Plural(s, c.base), c.want) << c.base;
}

TEST(EnglishSpelling, ThirdPerson) {
    const Case cases[] = {
        {"buzz", "buzzes"},    {"quiz", "quizzes"},      {"stomach it", "stomachs it"}, {"undo", "undoes"},
        {"veto", "vetoes"},    {"echo", "echoes"},       {"man", "mans"},           {"knife", "knifes"},
        {"wolf down", "wolfs down"}, {"foot the bill", "foots the bill"}, {"leaf through", "leafs through"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Third_Person(s, c.base), c.want) << c.base;
}

TEST(EnglishSpelling, TheListsInTheEngineDecide) {
    // The lists are the engine's state: a verb or plural written into them
    // is spelt by them, and one taken out is not.
    Scene s;
    s.E.English_Doubling_Verbs = " ";
    EXPECT_EQ(Ing(s, "begin"), "begining");
    s.E.English_Doubling_Verbs = " limit ";
    EXPECT_EQ(Ing(s, "limit"), "limitting");
    s.E.English_Irregular_Plurals = "*ox#oxes*";
    EXPECT_EQ(Plural(s, "ox"), "oxes");
    EXPECT_EQ(Plural(s, "leaf"), "leafs");
    s.E.English_Plurals_Ch_As_K = " ";
    EXPECT_EQ(Plural(s, "stomach"), "stomaches");
}

// The plain searches that the index of the plural pairs stands for (of a
// lower-case word; one that is empty or holds a separator is no key).
bool Key(const std::string& w) { return !w.empty() && w.find_first_of("*#") == std::string::npos; }
std::string Searched_Plural(const std::string& pairs, const std::string& w) {
    if (!Key(w)) return "";
    const size_t p = pairs.find("*" + w + "#");
    if (p == std::string::npos) return "";
    const size_t start = p + w.size() + 2;
    const size_t end = pairs.find('*', start);
    return end == std::string::npos ? "" : pairs.substr(start, end - start);
}
bool Searched_Is_Plural(const std::string& pairs, const std::string& w) {
    return Key(w) && pairs.find("#" + w + "*") != std::string::npos;
}

TEST(EnglishSpelling, TheIndexOfThePluralPairsFindsWhatTheirSearchFinds) {
    // Lists as the data gives them, with a singular named twice, pairs run
    // together or left open, and empty words; each list replaces the one
    // before in the same engine, so the index is made anew on each change
    // (one of them differs from the one before only in its last byte).
    Engine E;
    const std::string lists[] = {
        E.English_Irregular_Plurals,
        "*ox#oxen*ox#oxes*cactus#cacti*",
        "*ox#oxen*ox#oxes*cactus#cacti#",
        "*a#b#c*b#*#d*d#a",
        "#ox*ox#*oxen#ox**##*",
        "",
        "*mouse#mice*",
    };
    const char* words[] = {"ox", "oxen", "oxes", "cactus", "cacti", "a", "b", "c", "d", "b#c", "mouse", "mice",
                           "man", "men", "child", "children", "leaf", "leaves", "analysis", "analyses", "x"};
    for (const std::string& list : lists) {
        E.English_Irregular_Plurals = list;
        for (const char* w : words) {
            EXPECT_EQ(word_forms::Listed_Plural(E, w), Searched_Plural(list, w)) << list << ": " << w;
            EXPECT_EQ(word_forms::Is_Listed_Plural(E, w), Searched_Is_Plural(list, w)) << list << ": " << w;
        }
    }
    // Words are compared in lower case, and a word holding a separator is
    // never a key.
    E.English_Irregular_Plurals = "*ox#oxen*";
    EXPECT_EQ(word_forms::Listed_Plural(E, "Ox"), "oxen");
    EXPECT_TRUE(word_forms::Is_Listed_Plural(E, "OXEN"));
    EXPECT_EQ(word_forms::Listed_Plural(E, "ox#"), "");
    EXPECT_FALSE(word_forms::Is_Listed_Plural(E, "*oxen"));
}

// The words of one list file of data/english_forms, as the build reads it.
std::set<std::string> Listed_Words(const std::string& name, bool pairs) {
    std::ifstream in(std::string(KAVREL_SOURCE_DIR) + "/data/english_forms/" + name + ".txt");
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string a, b;
        fields >> a >> b;
        if (a.empty()) continue;
        words.insert(pairs ? "*" + a + "#" + b + "*" : a);
    }
    return words;
}

TEST(EnglishSpelling, EveryEngineHasTheListsOfTheDataFolder) {
    Engine E;
    struct List {
        const char* name;
        const Text& text;
    } lists[] = {
        {"doubling_verbs", E.English_Doubling_Verbs},   {"single_l_verbs", E.English_Single_L_Verbs},
        {"ing_keeps_e", E.English_Ing_Keeps_E},         {"plurals_in_oes", E.English_Plurals_In_Oes},
        {"plurals_ch_as_k", E.English_Plurals_Ch_As_K},
    };
    for (const auto& l : lists) {
        const auto words = Listed_Words(l.name, false);
        EXPECT_FALSE(words.empty()) << l.name;
        for (const auto& w : words) EXPECT_TRUE(in_list(w, l.text)) << l.name << ": " << w;
        long blanks = 0;
        for (char c : l.text) blanks += c == ' ';
        EXPECT_EQ(blanks, static_cast<long>(words.size()) + 1) << l.name;
    }
    const auto pairs = Listed_Words("irregular_plurals", true);
    EXPECT_GT(pairs.size(), 50u);
    for (const auto& p : pairs) EXPECT_NE(E.English_Irregular_Plurals.find(p), std::string::npos) << p;
}

}  // namespace
}  // namespace kv
