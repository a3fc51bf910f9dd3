// The English-to-Finnish sentence pass on the real data, through the whole
// translation: the examples of inflected Finnish, and voikko's verdict on
// every word that the pass wrote over a few hundred English sentences.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/encoding.h"
#include "support/real_data.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

// The fixture hands its own type to its base, so `Real_Data_Test` is instantiated for this suite
// alone. `Fi` trims the result, so blanks at its ends never matter to a comparison.
struct English_Finnish_Sentences : test::Real_Data_Test<English_Finnish_Sentences> {
    static std::string Fi(const std::string& english) { return Trim(Go(english, true)); }
};

// The shell's `command -v` exits with 0 just when it finds the program; its output is discarded,
// so only the status counts.
bool Voikko_Present() { return std::system("command -v voikkospell > /dev/null 2>&1") == 0; }

// The words (Windows-1252) that voikkospell rejects.
std::set<std::string> Rejected(const std::set<std::string>& words) {
    const auto dir = test::New_Temp_Folder("kavrel-pass");
    const auto in = dir / "words";
    const auto out = dir / "verdict";
    {
        // The inner block ends the stream's life, which flushes and closes the file before the
        // command below reads it. Words go out one to a line, in UTF-8.
        std::ofstream f(in, std::ios::binary);
        for (const auto& w : words) f << Cp1252_To_Utf8(w) << "\n";
    }
    const std::string cmd = "voikkospell < '" + in.string() + "' > '" + out.string() + "'";
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value. After a failure the function still reads what there is and removes the
    // folder.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::set<std::string> bad;
    std::ifstream f(out, std::ios::binary);
    // A line such as "W: taloxa" is a rejection: the three-character mark is dropped and the word
    // goes back to Windows-1252, the encoding of the caller's set. Other lines are ignored.
    for (std::string line; std::getline(f, line);)
        if (line.rfind("W: ", 0) == 0) bad.insert(Utf8_To_Cp1252(line.substr(3)));
    f.close();
    std::filesystem::remove_all(dir);
    return bad;
}

// The English of the check: subjects with verbs and objects, preposition
// phrases, possession, questions and plurals.
std::vector<std::string> Check_Sentences() {
    const char* subjects[] = {"I", "You", "He", "She", "We", "They", "The dog", "My friend", "The children", "The teacher"};
    const char* predicates[] = {
        "see the dog",        "have a car",          "want a book",         "read the letter",
        "buy a house",        "find the key",        "need a new car",      "like big houses",
        "live in the house",  "go to the city",      "come from the village", "work in my office",
        "sit on the chair",   "write a letter to my mother", "saw the old man", "bought two cars",
        "live in a small village", "wait for the bus", "speak with the teacher", "play in the garden",
        "love my house",      "sell old books",      "open the door",       "take the money",
        "see the children in the park",
    };
    // Ten subjects times 25 predicates give 250 statements, and the ten questions make 260. Verbs
    // aren't fitted to their subject, so "He see the dog." is among them.
    std::vector<std::string> out;
    for (const char* s : subjects)
        for (const char* p : predicates) out.push_back(std::string(s) + " " + p + ".");
    const char* questions[] = {
        "Do you have a book?", "Did you see the dog?", "Do they live in the city?", "Does he have a car?",
        "Is the house big?",   "Have you read the book?", "Do we need a new house?", "Did she buy the car?",
        "Was the book good?",  "Can you see the house?",
    };
    for (const char* q : questions) out.push_back(q);
    return out;
}

// Each example holds through the harness with the per-word stage as it is
// now (which leaves the last word's code to the driver, so the groups
// below stand before the sentence's last word).
TEST_F(English_Finnish_Sentences, InflectedExamples) {
    struct Example {
        const char* english;
        const char* finnish_part;
    } examples[] = {
        {"We live in the house now.", "talossa"},
        {"I see the dog now.", "koiran"},
        {"They have a car now.", "Heill\xE4 on auto"},
        {"My house is big.", "Taloni on"},
    };
    for (const auto& e : examples) {
        const std::string fi = Fi(e.english);
        EXPECT_NE(fi.find(e.finnish_part), std::string::npos) << e.english << " -> " << fi;
    }
}

TEST_F(English_Finnish_Sentences, WrittenWordsAreFinnish) {
    if (!Voikko_Present()) GTEST_SKIP() << "voikkospell is not installed";
    // Must be on before the first translation, since the loop compares the slots from before and
    // after the pass.
    E->Keep_Pass_Slots = true;
    std::set<std::string> written;
    long count = 0;
    for (const std::string& s : Check_Sentences()) {
        // Run for the slots it leaves in the engine; the translation itself isn't used.
        Fi(s);
        const auto& before = E->Slots_Before_Pass;
        const auto& after = E->Slots_After_Pass;
        // Words stand in the odd slots, with the separators between them, hence the start at 1 and
        // the step of 2. The shorter vector sets the limit.
        for (size_t i = 1; i < after.size() && i < before.size(); i += 2) {
            if (after[i] == before[i]) continue;
            // Words the slot already held aren't the pass's work: if "talo" becomes "koiran talo",
            // only "koiran" is counted.
            std::set<std::string> old_words;
            std::istringstream b(before[i]);
            for (std::string w; b >> w;) old_words.insert(w);
            std::istringstream a(after[i]);
            for (std::string w; a >> w;) {
                while (!w.empty() && std::string(",.;:").find(w.back()) != std::string::npos) w.pop_back();
                if (w.empty() || old_words.count(w)) continue;
                written.insert(w);
                ++count;
            }
        }
    }
    // Reset ahead of the assertion, which leaves the test at once when it fails.
    E->Keep_Pass_Slots = false;
    // Also keeps the division below from having a zero divisor.
    ASSERT_FALSE(written.empty());
    const std::set<std::string> bad = Rejected(written);
    // The share is over different words, however often each was written: 10 rejected out of 200
    // gives 95.0.
    const double share = 100.0 * static_cast<double>(written.size() - bad.size()) / static_cast<double>(written.size());
    std::string list;
    for (const auto& w : bad) list += " " + Cp1252_To_Utf8(w);
    std::printf("sentence pass: %zu different words written (%ld in all), %.1f%% accepted by voikko; rejected:%s\n",
                written.size(), count, share, list.c_str());
    EXPECT_GE(share, 90.0) << "rejected:" << list;
}

}  // namespace
}  // namespace kv
