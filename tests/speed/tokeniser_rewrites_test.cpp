// The token rewrites that pass runs of rules over by the facts of the newest
// token (its words, its first and last characters, what it holds) give what
// the rewrites with every rule tested give: the tokens, the remembered
// positions, the separator pending, the marks split off, the sentence's
// words and Source_Count, word after word, over sentences drawn from the
// words and marks that the rules look for (each in both cases, glued to
// marks), in both directions, and with arrays of tokens so short that the
// last words of a sentence fall outside them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "segmentation/segmentation.h"
#include "segmentation/token_rewrites.h"
#include "support/fake_host.h"

namespace kv {
namespace {

// Words of the rules (tokens as the split leaves them, before the rewrites).
const char* const Rewrite_Words[] = {
    "YH", "en\xE4\xE4", "on", "On", "attack", "kuitenkin", "mukaan", "voi", "jolla", "500", "S&P", "olevasta",
    "sytytt\xE4neet", "peri", "kiinni", "k\xE4viv\xE4t", "j\xE4tt\xE4\xE4", "laittaa", "astuu", "ei", "Ei", "EI",
    "kaivata", "ulos", "pit\xE4nyt", "ottivat", "v\xE4list\xE4", "hyvin", "saa", "discussion", "about", "told",
    "for", "reckon", "piti", "pit\xE4\xE4", "ota", "olisi", "ettei", "n\xE4ytt\xE4\xE4", "minusta",
    "hyv\xE4lt\xE4", "takaisin", "tuleen", "tuleen,", "pakko", "ollut", "voimaan", "ole", "1", "000", "123",
    "she'll", "no", "longer", "hein\xE4", "ja", "kimppuun", "voinut", "p\xE4\xE4st\xE4", "eik\xE4", "pysty",
    "5\x80", "\"sana\"", "\"sana", "sana\"", "von", "der", "Wald", "-sana", "hein\xE4-", "t\xF6it\xE4",
    "pit\xE4isi", "pakoon", "of", "part", "v\xE4liin", "on?", "Mit\xE4", "kuinka", "(sana", "sana)", "sana).",
    "ellei", "12?5", "sa\xADna", "\xADsana", "3)4", "US", "kutsu", "kutsui", "hy\xF6k\xE4t\xE4", "kirjata",
    "p\xE4\xE4stiin", "is", "olen", "En", "pelastaa", "teki", "otti", "ottaa", "eKr", "ettei" "v\xE4t",
    "mihin", "l\xE4hell\xE4", "eik\xF6", "olevissa", "eiv\xE4t", "p\xE4\xE4si", "hein\xE4-sirkat", "tai",
    "sek\xE4", "maksaa", "ett\xE4", "pois", "syytteen", "against", "huomioon", "veti", "p\xE4\xE4lle", "not",
    "yl\xF6s", "hengen", "anteeksi", "eroon", "kokoon", "oltava", "tahansa", "sopimuksen", "joudu", "voida",
    "\x97", "we're", "I'm", "it's", "aina", "asti", "asti.", "n\xE4" "e", "edes", "lainkaan", "miksei",
    "there's", "\rsana", "ovat", "kesken", "can", "must", "saatu", "ehk\xE4", "tuli", "h\xE4net", "oli",
    "esimerkiksi", "be", "will", "being", "are", "we've", "I'd", "sana?\"", "sana.", "sana,", ";sana", "do",
    "he", "se", "ik\xE4v\xE4\xE4", "how's", "saada", "siit\xE4", "uus", "hy\xF6k\xE4nneen", "eteenp\xE4in",
    "70%", "ja/tai", "\\sana", "miun", "Siun", "(", ")", "\"", "'", ".", ",", "?", "!", "-", "often", "I",
    "drink", "talo", "kissa", "Talo", "sana", "kello", "vet\xE4\xE4", "kaataa", "vett\xE4", "pyyt\xE4\xE4",
};

// Everything the rewrites leave behind after a word.
struct Rewrite_State {
    std::vector<Text> tokens;
    std::vector<long> positions;
    long source_count = 0;
    Text pending_separator;
    Text split_off_marks;
    std::vector<Text> sentence_words;
    bool operator==(const Rewrite_State&) const = default;
};

constexpr long Tokeniser_State::*Positions[] = {
        &Tokeniser_State::Negation_Token, &Tokeniser_State::Both_And_Token, &Tokeniser_State::Must_Verb_Token,
        &Tokeniser_State::Caught_Particle_Token, &Tokeniser_State::Aina_Token, &Tokeniser_State::Astuu_Token,
        &Tokeniser_State::Edes_Token, &Tokeniser_State::Ei_Ole_Token, &Tokeniser_State::Ei_Token,
        &Tokeniser_State::Eiko_Token, &Tokeniser_State::Eivat_Token, &Tokeniser_State::Ettei_Token,
        &Tokeniser_State::Hyokata_Token, &Tokeniser_State::Is_Token, &Tokeniser_State::Ja_Token,
        &Tokeniser_State::Jattaa_Token, &Tokeniser_State::Joudu_Token, &Tokeniser_State::Kaataa_Token,
        &Tokeniser_State::Kaivata_Token, &Tokeniser_State::Kavivat_Token, &Tokeniser_State::Kirjata_Token,
        &Tokeniser_State::Kutsu_Token, &Tokeniser_State::Lahella_Token, &Tokeniser_State::Laittaa_Token,
        &Tokeniser_State::Maksaa_Token, &Tokeniser_State::Mihin_Token, &Tokeniser_State::Mita_Token,
        &Tokeniser_State::Modal_Token, &Tokeniser_State::Negative_Verb_Token, &Tokeniser_State::Nostaa_Token,
        &Tokeniser_State::Olen_Token, &Tokeniser_State::Oli_Token, &Tokeniser_State::Olisi_Token,
        &Tokeniser_State::Olisi_Voinut_Token, &Tokeniser_State::Ollut_Token, &Tokeniser_State::On_Token,
        &Tokeniser_State::Ota_Token, &Tokeniser_State::Ottaa_Token, &Tokeniser_State::Otti_Token,
        &Tokeniser_State::Ovat_Token, &Tokeniser_State::Paasi_Token, &Tokeniser_State::Paasta_Token,
        &Tokeniser_State::Paastiin_Token, &Tokeniser_State::Particle_Verb_Token, &Tokeniser_State::Pelastaa_Token,
        &Tokeniser_State::Peri_Token, &Tokeniser_State::Pitaa_Token, &Tokeniser_State::Pitaisi_Token,
        &Tokeniser_State::Piti_Token, &Tokeniser_State::Pyytamaan_Token, &Tokeniser_State::Saada_Token,
        &Tokeniser_State::Second_Eivat_Token, &Tokeniser_State::Second_Jattaa_Token,
        &Tokeniser_State::Second_On_Token, &Tokeniser_State::Second_Paasta_Token,
        &Tokeniser_State::Second_Vetaa_Token, &Tokeniser_State::Second_Voi_Token, &Tokeniser_State::Sytyttaa_Token,
        &Tokeniser_State::Tehda_Token, &Tokeniser_State::Teki_Token, &Tokeniser_State::Third_Jattaa_Token,
        &Tokeniser_State::Vetaa_Token, &Tokeniser_State::Voi_Token, &Tokeniser_State::Digit_Group_Token,
        &Tokeniser_State::Quote_Separator_Slot,
};

Rewrite_State State_Of(Engine& E) {
    Rewrite_State s;
    s.tokens = std::as_const(E.Source_Tokens).Items();
    for (auto p : Positions) s.positions.push_back(static_cast<Tokeniser_State&>(E).*p);
    s.source_count = E.Source_Count;
    s.pending_separator = E.Pending_Separator;
    s.split_off_marks = E.Split_Off_Marks;
    s.sentence_words = E.Sentence_Words;
    return s;
}

// The start of a sentence as the token split makes it.
void Start_Sentence(Engine& E, bool english_to_finnish, const std::vector<Text>& words, long array_size) {
    E.Direction_Marker = english_to_finnish ? "KAVREL_ES" : "KAVREL_SE";
    const std::string quotes = "\x22\x94\xA0\x93";
    E.Punctuation_Marks =
        english_to_finnish ? "?.!:;,/()]\xBB\xAB{}\x94'-<>" + quotes : "?.!:;,/()]\xBB\xAB{}\x94" + quotes;
    E.Source_Tokens.Size(array_size);
    E.Source_Count = 0;
    E.Sentence_Words = words;
    Reset_Remembered_Tokens(E);
    E.Split_Off_Marks.clear();
}

// One word of the token split's loop, with the rewrites given.
void Take_Word(Engine& E, const Text& word, void (*rewrites)(Engine&)) {
    E.Pending_Separator = " ";
    E.Source_Count += 1;
    DO(E.token(E.Source_Count) = word);
    rewrites(E);
}

TEST(Tokeniser_Rewrites, TheRunsPassedOverGiveWhatEveryRuleTestedGives) {
    std::mt19937 random(54);
    test::Fake_Host host_a, host_b;
    Engine fast{host_a}, plain{host_b};
    for (int round = 0; round < 6000; ++round) {
        const bool english_to_finnish = round % 3 == 0;
        std::vector<Text> words;
        const size_t count = 1 + random() % 9;
        for (size_t k = 0; k < count; ++k) {
            Text w = Rewrite_Words[random() % std::size(Rewrite_Words)];
            // Some words in capitals, some glued to a mark before or after.
            if (random() % 8 == 0) w = UCase(w);
            if (random() % 8 == 0) w = Text(1, "\"(.,'-?\xAD"[random() % 8]) + w;
            if (random() % 8 == 0) w += Text(1, "\".,)'-?%"[random() % 8]);
            words.push_back(w);
        }
        words.push_back(".");
        // Arrays from a few tokens (the last words fall outside) to the
        // driver's size.
        const long array_size = random() % 4 == 0 ? 1 + static_cast<long>(random() % 12) : 2000;
        Start_Sentence(fast, english_to_finnish, words, array_size);
        Start_Sentence(plain, english_to_finnish, words, array_size);
        std::string sentence;
        for (const Text& w : words) sentence += "[" + w + "]";
        for (const Text& w : words) {
            Take_Word(fast, w, Run_Token_Rewrites);
            Take_Word(plain, w, Run_Token_Rewrites_Plain);
            ASSERT_TRUE(State_Of(fast) == State_Of(plain))
                << sentence << " at " << w << (english_to_finnish ? " (en-fi)" : " (fi-en)") << ": Source_Count "
                << fast.Source_Count << " / " << plain.Source_Count;
        }
    }
}

}  // namespace
}  // namespace kv
