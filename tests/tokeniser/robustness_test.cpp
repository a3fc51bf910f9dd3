// Sentences at the edges: one word, only marks, unbalanced quotes and
// brackets, very long sentences, and every rule's trigger word at the first
// and the last place, alone and with every other trigger word. No fault may
// escape, no word may be lost, and words and separators keep their places.
#include <filesystem>

#include "support/temp_folder.h"
#include "support/translate.h"
#include "tokeniser/tokens.h"

namespace kv::test {
namespace {

// The words (and word shapes) that the rules test, as written in a sentence.
const char* const Trigger_Words[] = {
    "YH", "enää", "on", "attack", "attacks", "kuitenkin", "mukaan", "voi", "jolla", "500", "S&P", "olevasta",
    "olleella", "sytyttäneet", "peri", "perittiin", "periä", "kiinni", "kävivät", "jättää", "laittaa",
    "laittoi", "astuu", "ei", "kaivata", "kaivoi", "ulos", "pitänyt", "ottivat", "ottanut", "välistä", "hyvin",
    "saa", "discussion", "about", "hear", "talked", "for", "know", "reckon", "piti", "pitää", "ota", "olisi",
    "ettei", "sytyttivät", "näyttää", "minusta", "hyvältä", "takaisin", "tuleen", "tuleen,", "pakko", "ollut",
    "voimaan", "ole", "1", "000", "she'll", "no", "longer", "heinä", "ja", "kimppuun", "voinut", "päästä",
    "eikä", "pysty", "5€", "He's", "he's", "\"sana\"", "\"sana", "sana\"", "lähteä", "kannata", "lie",
    "liity", "puheen", "nuku", "comments", "von", "der", "Wald", "vetää", "kaataa", "vettä", "olla", "mitä",
    "käy", "selvityksen", "pyytää", "-sana", "support", "heinä-", "päässeet", "tekee", "tehdä", "töitä",
    "pitäisi", "pakoon", "of", "part", "väliin", "on?", "Mitä", "(sana", "sana)", "sana).", "ellei", "12?5",
    "sa\u00ADna", "3)4", "US", "kutsu", "kutsui", "hyökätä", "päästiin", "is", "olen", "kirjata", "Ei", "En",
    "Et", "pelastaa", "nostaa", "teki", "otti", "ottaa", "eKr", "etteivät", "mihin", "pyytämään", "lähellä",
    "eikö", "olevissa", "ottamaan", "eivät", "pääsi", "heinä-sirkat", "tai", "sekä", "maksaa", "että", "pois",
    "syytteen", "against", "huomioon", "veti", "päälle", "not", "ylös", "hengen", "anteeksi", "eroon", "kokoon",
    "oltava", "kylään", "suosioon", "tahansa", "sopimuksen", "sijaitsevan", "joudu", "voida", "\u2014",
    "we're", "'m", "'re", "aina", "asti", "asti.", "näe", "edes", "pääse", "lainkaan", "miksei", "it's",
    "here's", "there's", "\rsana", "ovat", "kesken", "can", "should", "must", "saatu", "ehkä", "tuli", "hänet",
    "vuoden", "alusta", "oli", "esimerkiksi", "be", "will", "being", "are", "we've", "I'd", "sana?\"",
    "sana.", "sana,", ";sana", "do", "he", "se", "ikävää", "en", "emme", "how's", "saada", "siitä", "uus",
    "huom:", "hyökänneen", "eteenpäin", "70%", "ja/tai", "\\sana", "miun", "siun", "meijän", "«sana", "",
    "(", ")", "\"", "'", ".", ",", "?", "!", "...", "-", "—", "\u201Csana",
};

// The words that a later word is joined to or reordered with: those that
// remember their place, and those that a rule reads as the previous word.
const char* const Remembering_Words[] = {
    "sytyttäneet", "peri", "perittiin", "periä", "kiinni", "kävivät", "jättää", "laittaa", "laittoi", "on",
    "astuu", "ei", "voi", "kaivata", "kaivoi", "ottivat", "ottanut", "piti", "pitää", "ota", "olisi", "ettei",
    "sytyttivät", "vetää", "kaataa", "mitä", "Mitä", "päässeet", "tekee", "tehdä", "päästä", "kutsu",
    "kutsui", "hyökätä", "päästiin", "is", "Is", "olen", "kirjata", "pelastaa", "nostaa", "teki", "otti",
    "ottaa", "eivät", "ja", "pitäisi", "eikä", "mihin", "pyytämään", "pyytää", "lähellä", "eikö", "ottamaan",
    "pääsi", "sekä", "maksaa", "veti", "ollut", "aina", "edes", "pääse", "ovat", "can", "must", "oli", "en",
    "emme", "saada", "hyökänneen", "vuoden", "meni", "attack", "attacks", "jolla", "S&P", "no", "heinä",
    "heinä-", "von", "der", "support", "discussion", "comments", "lie", "part", "some", "tuli", "siitä",
    "näyttää", "will", "not", "1", "5€", "000", "talked", "know", "hear", "\"sana", "sana\"", "(sana", "sana)",
    "sana).", "sana,", "\\sana", "",
};

bool Has_Letter(const std::string& s) {
    for (unsigned char c : s) {
        if (Upper_Byte(c) != Lower_Byte(c)) return true;
    }
    return false;
}

// Tokenises one sentence (UTF-8) and checks what must hold of every token
// list. Returns the tokens.
std::string Checked(Engine& E, const std::string& sentence, bool english_to_finnish) {
    std::string shown;
    try {
        shown = Tokenise(E, sentence, english_to_finnish);
    } catch (const Fault& f) {
        ADD_FAILURE() << "fault " << f.what << " escaped from: " << sentence;
        return shown;
    }
    EXPECT_GE(E.Source_Count, 0) << sentence;
    EXPECT_LE(E.Source_Count, 2000) << sentence;
    EXPECT_EQ(E.Source_Count % 2, 0) << sentence;
    EXPECT_GE(Lowest_Remembered_Position(E), 0) << sentence;
    EXPECT_LE(Highest_Remembered_Position(E), E.Source_Count) << sentence;
    // The separators hold marks and blanks only; a word that passes through
    // untranslated inside one begins with a backslash.
    for (long i = 2; i <= E.Source_Count; i += 2) {
        const std::string& separator = E.token(i);
        if (separator.find('\\') == std::string::npos) {
            EXPECT_FALSE(Has_Letter(separator)) << "word in separator " << i << " of: " << sentence << " " << shown;
        }
    }
    return shown;
}

// Every filler word of the sentence is still a word of its own (a bracket
// that the sentence's preparation glued to it may stay on it).
void Expect_Fillers_Kept(const Engine& E, long expected, const std::string& sentence) {
    long found = 0;
    for (long i = 1; i <= E.Source_Count; i += 2) {
        std::string t;
        for (char c : E.Source_Tokens.Get_Or(i, "")) {
            if (std::string("()?!.,;:").find(c) == std::string::npos) t += c;
        }
        if (t == "talo" || t == "auto") ++found;
    }
    EXPECT_EQ(found, expected) << sentence << " gave " << Shown(E);
}

TEST(Robustness, EveryTriggerWordFirstAndLast) {
    Fake_Host host;
    Engine E(host);
    for (bool english_to_finnish : {false, true}) {
        for (const char* trigger : Trigger_Words) {
            const std::string t = trigger;
            Checked(E, t, english_to_finnish);
            for (const std::string& s : {t + " talo auto", "talo auto " + t, "talo auto " + t + ".",
                                         t + ", talo auto", "talo, auto " + t + "?"}) {
                Checked(E, s, english_to_finnish);
                Expect_Fillers_Kept(E, 2, s);
            }
        }
    }
}

TEST(Robustness, EveryPairOfTriggerWords) {
    // A trigger word that remembers its place and one that completes it, in
    // either order, next to each other and apart.
    Fake_Host host;
    Engine E(host);
    for (const char* first : Remembering_Words) {
        for (const char* second : Trigger_Words) {
            const std::string a = first;
            const std::string b = second;
            const std::string apart = a + " talo " + b + " auto";
            Checked(E, apart, false);
            Expect_Fillers_Kept(E, 2, apart);
            const std::string together = "talo " + a + " " + b;
            Checked(E, together, true);
            Expect_Fillers_Kept(E, 1, together);
        }
    }
}

TEST(Robustness, OddSentences) {
    Fake_Host host;
    Engine E(host);
    const char* sentences[] = {
        "sana", ".", "!!!", "?!?", "...", ", , ,", "\"", "\"\"\"", "\"sana", "sana\"", "\"sana \"toinen",
        "((sana", "sana))", ") )", "( (", "(", ")", "[", "]", "\u201C", "\u201C\u201C", "'", "''", "- ", "-",
        "—", "— —", "\\", "\\ \\", "sana \\ \\", "/", "a/", "/a", "//", "%", "a%", "\r", "\r\r", "sana \r",
        "'m 're 've 'd 'll", "  sana   sana  ", "ei", "ei ei ei ei", "on on on", "olevasta", "olevasta olevasta",
        "olevissa olleella olevasta", "sekä sekä että että", "von der", "von der Von der Von",
        "1 2 3 4 5 6 7 8 9", "000 000 000", "1 000 000 000 000", "5€ 000 000", "?5 5? ?", "a?b?c",
    };
    for (bool english_to_finnish : {false, true}) {
        for (const char* s : sentences) Checked(E, s, english_to_finnish);
    }
}

TEST(Robustness, ManyWordsKeepTheirPlaces) {
    Fake_Host host;
    Engine E(host);
    // 1,000 words fill the token list to its last element.
    std::string sentence;
    for (int i = 0; i < 999; ++i) sentence += i % 2 ? "auto " : "talo ";
    sentence += "talo";
    Checked(E, sentence, false);
    EXPECT_EQ(E.Source_Count, 2000);
    Expect_Fillers_Kept(E, 1000, "1,000 words");
    // A long clause with a verb waiting for its particle at its start.
    sentence = "piti";
    for (int i = 0; i < 400; ++i) sentence += " talo";
    sentence += " kiinni.";
    Checked(E, sentence, false);
    EXPECT_EQ(E.token(1), "piti");
    EXPECT_EQ(E.token(3), "kiinni");
    Expect_Fillers_Kept(E, 400, "the particle move over 400 words");
}

TEST(Robustness, ThroughTheDriverNoWordIsLost) {
    Fake_Host host;
    Engine E(host);
    const auto folder = New_Temp_Folder("kavrel-tokeniser-robustness");
    E.Data_Folder = folder;
    // A sentence too long for the token list is tokenised in pieces.
    std::string text;
    for (int i = 0; i < 1000; ++i) text += i % 3 ? "talo " : "ei talo ";
    text += "loppu.";
    for (bool english_to_finnish : {false, true}) {
        host.tokenised.clear();
        Translate(E, host, Utf8_To_Cp1252(text), english_to_finnish);
        long words = 0;
        for (const auto& tokens : host.tokenised) {
            for (size_t i = 0; i < tokens.size(); i += 2) words += tokens[i] == "talo";
        }
        EXPECT_EQ(words, 1000);
        EXPECT_GT(host.tokenised.size(), 1u);
    }
    // Odd texts run through to the end.
    for (const char* odd : {"\"", "(((", "\"a (b\" c) \"", "!", "- - -", "\u201Csana", "a\\b \\c \\"}) {
        host.tokenised.clear();
        Translate(E, host, Utf8_To_Cp1252(odd), false);
        Translate(E, host, Utf8_To_Cp1252(odd), true);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kv::test
