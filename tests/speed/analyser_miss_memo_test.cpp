// The analyser's memories of missed look-ups (the misses of one analysis and
// those kept across words) against the same look-ups made every time: after
// each look-up, and after each word analysed, the engine holds what the
// look-up made again leaves (what was found, the key, the record, the
// dictionary line, the slots).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "finnish_analysis/analyser/analyser_rules.h"
#include "lexicon/lexicon_fixture.h"
#include "speed/plain_engine_fixture.h"
#include "support/real_data.h"
#include "support/sentence.h"

namespace kv {
namespace {

using test::Crlf_Lines;

// What a look-up or an analysis leaves that later rules read.
struct Left_By {
    long found, index, word_class, source_index;
    Text key, record, line, slot, headword, word, pending;
    bool operator==(const Left_By&) const = default;
};

Left_By Left_In(Engine& e) {
    return Left_By{e.Found_Flag,
                   e.Output_Index,
                   e.Word_Class,
                   e.Source_Index,
                   e.Look_Up_Key,
                   e.Look_Up_Record,
                   e.Found_Dictionary_Line,
                   e.Output_Slots.Get_Or(e.Output_Index, "?"),
                   e.Headword,
                   e.Current_Word,
                   e.Pending_Word};
}

std::string Describe(const Left_By& l) {
    return "found " + std::to_string(l.found) + " index " + std::to_string(l.index) + " class " +
           std::to_string(l.word_class) + " source " + std::to_string(l.source_index) + " key [" + l.key +
           "] record [" + l.record + "] line [" + l.line + "] slot [" + l.slot + "] headword [" + l.headword +
           "] word [" + l.word + "] pending [" + l.pending + "]";
}

std::string Random_Text(std::mt19937& random, const std::string& letters, size_t longest) {
    std::string s;
    const size_t length = random() % (longest + 1);
    for (size_t k = 0; k < length; ++k) s += letters[random() % letters.size()];
    return s;
}

struct Analysis_Miss_Memo : test::Plain_Engine_Test<&Engine::Analysis_Miss_Memo_On> {
    // A random Finnish dictionary of words of "a" and "b", loaded into both
    // engines with the direction Finnish to English. Some lines are read and
    // still give nothing: one without a class, one whose position the word
    // list does not hold.
    void Load_Random(std::mt19937& random) {
        std::vector<std::string> words;
        for (int k = 0; k < 14; ++k) {
            const std::string w = Random_Text(random, "ab", 4);
            if (!w.empty() && std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
        }
        std::vector<std::string> texts;
        for (const auto& w : words) texts.push_back(UCase(w));
        const auto at = Write_Word_List("English.wds", texts);
        std::vector<std::string> lines;
        const char* classes[] = {":1", ":3", ":5"};
        for (size_t k = 0; k < words.size(); ++k) {
            switch (random() % 5) {
                case 0: lines.push_back(words[k] + ";" + at[k]); break;
                case 1: lines.push_back(words[k] + ";FFFF" + classes[random() % 3]); break;
                default: lines.push_back(words[k] + ";" + at[k] + classes[random() % 3]); break;
            }
        }
        Load_Finnish_Dictionary(std::move(lines));
    }
};

// Analyses of a few look-ups each, most of them made again within the
// analysis or across analyses, with hits withdrawn and other texts written
// into the key, the record and the line between; a user database (so that
// no miss is kept across words), a word with a blank, the surname tested
// with its token, the surname taken as a name whatever its token (and a word
// whose cut leaves its letters), words whose cuts leave the same letters,
// and a current token outside the sentence, in turns.
TEST_F(Analysis_Miss_Memo, ALookUpThatMissedBeforeLeavesWhatItLeavesMadeAgain) {
    std::mt19937 random(54);
    const char* words[] = {"a", "ab", "ba", "abb", "bab", "ab ba", "marin", "niinist\xF6", "niinist\xF6\x62", ""};
    const char* endings[] = {"", "a", "b", "0", "ba"};
    const char* databases[] = {"", "\nab{1}x\r", "\nbb{1\r"};
    size_t repeated = 0, found = 0;
    for (int round = 0; round < 24; ++round) {
        if (round % 6 == 0) Load_Random(random);
        const char* database = databases[round % 3];
        for (int analysis = 0; analysis < 12; ++analysis) {
            for (Engine* e : {&E, &plain}) {
                e->Text_Buffers[2] = database;
                e->Source_Count = 3;
                e->token(1) = analysis % 2 == 0 ? "Marin" : "marin";
                e->Output_Index = 1;
                e->Found_Flag = 0;
            }
            std::vector<std::string> asked;
            const analysis::Analysis_Scope scope_on(E);
            const analysis::Analysis_Scope scope_off(plain);
            for (int k = 0; k < 24; ++k) {
                const Text word = words[random() % std::size(words)];
                const long cut = static_cast<long>(random() % 3);
                const char* ending = endings[random() % std::size(endings)];
                const unsigned event = random() % 8;
                const std::string look = word + "|" + std::to_string(cut) + "|" + ending;
                if (std::find(asked.begin(), asked.end(), look) != asked.end()) ++repeated;
                asked.push_back(look);
                bool said[2];
                Left_By after[2];
                int n = 0;
                for (Engine* e : {&E, &plain}) {
                    // (Another rule's texts; a token outside the sentence.)
                    if (event == 0) {
                        e->Look_Up_Key = "other";
                        e->Look_Up_Record = "other{1}x";
                        e->Found_Dictionary_Line = "other;1:1";
                    }
                    e->Source_Index = event == 1 ? e->Source_Tokens.Hi() + 1 : 1;
                    if (e->Output_Index > 8) e->Output_Index = 1;
                    e->Current_Word = word;
                    e->Found_Flag = 0;
                    said[n] = analysis::Look(*e, cut, ending);
                    after[n] = Left_In(*e);
                    if (said[n] && event % 2 == 0) analysis::Withdraw(*e);
                    ++n;
                }
                found += said[1] ? 1 : 0;
                ASSERT_EQ(said[0], said[1]) << look << " round " << round;
                ASSERT_TRUE(after[0] == after[1]) << "[" << look << "] round " << round << " analysis " << analysis
                                                  << " look " << k << " event " << event << ":\n kept  "
                                                  << Describe(after[0]) << "\n plain " << Describe(after[1]);
            }
        }
    }
    EXPECT_GT(repeated, 400u);
    EXPECT_GT(found, 100u);
}

// Words of running text analysed on the program's data with the memories of
// misses on and off, each from the same state (a key, a record and a line of
// another word left before it), with an empty user database and with one:
// after each word the engine holds the same.
struct Analysis_Miss_Memo_Real : test::Real_Data_Test<Analysis_Miss_Memo_Real> {};

TEST_F(Analysis_Miss_Memo_Real, EachWordAnalysedLeavesWhatItLeavesWithNothingKept) {
    const char* sentences[] = {
        "Voit valita kuvan tasot ja tallentaa ne tiedostoon",
        "Jos kuvassa on useita tasoja ne yhdistet\xE4\xE4n ennen tallentamista",
        "Valitse Layer Properties ja paina OK that is the default value",
        "Koirani juoksee taloissa joita ei ole viel\xE4 rakennettu",
        "Tuliko h\xE4n kaupungista kouluun kirjoittaisiko h\xE4n kirjeen",
        "GIMP avaa tiedoston gimprc ja lukee sen asetukset xcf png",
        "Siveltimen kokoa muutetaan n\xE4pp\xE4imist\xF6lt\xE4 valikosta Suodattimet",
    };
    const char* codes[] = {"", "01", "0103", "0901", "0395"};
    size_t words = 0;
    for (const char* database : {"", "\nqqzx{1}x\r"}) {
        E->Text_Buffers[2] = database;
        for (const char* sentence : sentences) {
            const auto tokens = test::Words(sentence);
            for (int n = 1; 2 * n - 1 <= static_cast<int>(tokens.size()); ++n) {
                Left_By after[2];
                for (const bool memo : {false, true}) {
                    Reset_Sentence_State(*E);
                    Reset_Word_State(*E);
                    E->Sentence_Index = 7;
                    test::Place_Sentence(*E, tokens, n);
                    E->Class_Codes = codes[n % std::size(codes)];
                    E->Previous_Word_Class = E->Class_Codes.empty() ? 0 : std::stol(Right(E->Class_Codes, 2));
                    E->Current_Word_As_Written = E->token(E->Source_Index);
                    E->Current_Word = LCase(E->Current_Word_As_Written);
                    E->Analysis_Start_Word = E->Current_Word;
                    E->Look_Up_Key = "talo";
                    E->Look_Up_Record = "talo{1}house";
                    E->Found_Dictionary_Line = "talo;1:1";
                    E->Found_Flag = 0;
                    E->Analysis_Miss_Memo_On = memo;
                    Analyse_Finnish_Word(*E);
                    after[memo] = Left_In(*E);
                }
                E->Analysis_Miss_Memo_On = true;
                ++words;
                EXPECT_TRUE(after[0] == after[1]) << sentence << " word " << n << " database [" << database
                                                  << "]:\n kept  " << Describe(after[1]) << "\n plain "
                                                  << Describe(after[0]);
            }
        }
    }
    E->Text_Buffers[2] = "";
    EXPECT_GT(words, 100u);
}

}  // namespace
}  // namespace kv
