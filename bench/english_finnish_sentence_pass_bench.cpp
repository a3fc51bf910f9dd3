// English-to-Finnish words per second, and the cost of the sentence pass
// against the sentence's length:
//  - the whole translation of the same English running text cut into
//    sentences of 10 and of 300 words;
//  - the sentence pass alone on sentences of 10 and of 300 words set up as
//    the per-word stage leaves them (slots, codes and marks of a few typical
//    groups repeated), and the ratio of its per-word costs (near 1: each
//    pass is one walk over the words, each rule looks at a word's
//    neighbours only).
//
//   kavrel_bench_english_finnish_sentence_pass_bench [DATA_FOLDER]
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "english_finnish/english_finnish.h"
#include "lexicon/lexicon.h"

namespace {

class Bench_Host : public kv::Host {
public:
    std::string boxes[2];
    Menu_State English_To_Finnish_Checked() override { return Menu_State::Checked; }
    std::string Box_Text(int box) override { return boxes[box & 1]; }
    void Set_Box_Text(int box, const std::string& text) override { boxes[box & 1] = text; }
};

// `words` words of English clauses joined by commas, a period after every
// `sentence_words` words.
std::string Text_Of(long words, long sentence_words) {
    static const char* Clauses[] = {
        "I see the dog", "we live in the house", "my friend has a car", "they saw big houses",
        "the children play in the garden", "she wants to read a book",
    };
    std::string text;
    long count = 0, in_sentence = 0;
    for (int i = 0; count < words; ++i) {
        const std::string c = Clauses[i % 6];
        long n = 1;
        for (char ch : c) n += ch == ' ';
        if (!text.empty() && in_sentence > 0) text += ", ";
        text += c;
        count += n;
        in_sentence += n;
        if (in_sentence >= sentence_words) {
            text += ". ";
            in_sentence = 0;
        }
    }
    return text;
}

double Seconds_To_Translate(kv::Engine& E, Bench_Host& host, const std::string& text) {
    host.boxes[0] = text;
    host.boxes[1].clear();
    E.Input_Text = text;
    E.Source_Box_Index = 0;
    E.Target_Box_Index = 1;
    const auto start = std::chrono::steady_clock::now();
    kv::Translate_Text(E);
    kv::Show_Translation(E);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}

struct Group {
    std::vector<const char*> words;
    const char* codes;
    const char* marks;
};

// Groups as the per-word stage leaves them, each firing a few passes.
const Group Groups[] = {
    {{"min\xE4", "n\xE4hd\xE4", "koira"}, "290301", "      "},
    {{"in", "minun", "talo"}, "909801", "      "},
    {{"iso", "talo"}, "0501", "  pl"},
    {{"koira", "puhua"}, "0103", "pl  "},
    {{"to", "kaupunki"}, "9001", "    "},
    {{"has", "tehd\xE4"}, "9503", "    "},
};

// Sets up a sentence of `words` words from the groups, in the slots, codes
// and marks of the engine.
void Set_Up(kv::Engine& E, long words) {
    E.Class_Codes.clear();
    E.Word_Marks.assign(2000, ' ');
    long slot = 1;
    for (int g = 0; slot / 2 < words; ++g) {
        const Group& group = Groups[g % 6];
        for (size_t k = 0; k < group.words.size() && slot / 2 < words; ++k) {
            E.Output_Slots[slot] = group.words[k];
            E.Output_Slots[slot + 1] = " ";
            E.Class_Codes += std::string(group.codes + 2 * k, 2);
            E.Word_Marks[static_cast<size_t>(slot - 1)] = group.marks[2 * k];
            E.Word_Marks[static_cast<size_t>(slot)] = group.marks[2 * k + 1];
            slot += 2;
        }
    }
    E.Output_Index = slot - 2;
    E.Source_Count = slot - 1;
    E.Source_Tokens[E.Source_Count] = ".";
    E.Plural_Flag = 0;
    E.Verb_Form_Code = 0;
}

// Microseconds per word of the sentence pass over sentences of `words` words.
double Pass_Cost(kv::Engine& E, long words, long total_words) {
    double pass_seconds = 0;
    for (long done = 0; done < total_words; done += words) {
        Set_Up(E, words);
        const auto start = std::chrono::steady_clock::now();
        kv::English_Finnish_Sentence_Rules(E);
        pass_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return 1e6 * pass_seconds / static_cast<double>(total_words);
}

}  // namespace

int main(int argc, char** argv) {
    Bench_Host host;
    kv::Engine E(host);
    if (argc > 1) E.Data_Folder = argv[1];
    kv::Load_Program_Data(E);
    const long words = 20000;
    const long lengths[] = {10, 300};
    double per_word[2];
    for (int i = 0; i < 2; ++i) {
        const double s = Seconds_To_Translate(E, host, Text_Of(words, lengths[i]));
        per_word[i] = s / static_cast<double>(words);
        std::printf("English to Finnish, %ld words in sentences of %3ld words: %8.3f s, %10.0f words per second\n",
                    words, lengths[i], s, 1.0 / per_word[i]);
    }
    std::printf("per-word cost in 300-word sentences: %.2f times that in 10-word sentences\n",
                per_word[1] / per_word[0]);
    E.Output_Slots.Size(2000);
    E.Source_Tokens.Size(2000);
    double pass[2];
    for (int i = 0; i < 2; ++i) {
        pass[i] = Pass_Cost(E, lengths[i], 30000);
        std::printf("sentence pass alone, sentences of %3ld words: %8.2f microseconds per word\n", lengths[i], pass[i]);
    }
    std::printf("per-word cost of the pass in 300-word sentences: %.2f times that in 10-word sentences\n",
                pass[1] / pass[0]);
    return 0;
}
