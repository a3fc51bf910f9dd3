// The whole chain over a corpus of Finnish sentences, word by word as the
// driver runs it: after every word Class_Codes holds one code per output
// word, the word's pending word has been placed, and no word is lost.
#include <random>

#include "chain_scene.h"

namespace kv {
namespace {

using Whole_Chain_Test = test::Chain_Scene;

struct Word_Entry {
    const char* finnish;
    const char* english;
    long word_class;
    const char* pending;  // what the case ending leaves as the pending word
};

// Nouns, genitives, verbs, adjectives, particles, numerals, and the words
// that the first rules of stage 1 single out.
const Word_Entry Corpus_Words[] = {
    {"talo", "house", 1, ""},          {"talossa", "house", 1, "in"},     {"talon", "house", 4, ""},
    {"kaupungissa", "city", 1, "in"},  {"koira", "dog", 1, ""},           {"koiran", "dog", 4, ""},
    {"Helsingiss\xE4", "Helsinki", 2, "in"}, {"Matti", "Matti", 2, ""},   {"tulee", "comes", 3, ""},
    {"n\xE4kee", "sees", 3, ""},       {"asuu", "lives", 3, ""},          {"iso", "big", 5, ""},
    {"ison", "big", 6, ""},            {"kaunis", "beautiful", 5, ""},    {"ja", "and", 9, ""},
    {"tai", "or", 9, ""},              {"ei", "not", 78, ""},             {"on", "is", 95, ""},
    {"kaksi", "two", 5, ""},           {"5", "5", 5, ""},                 {"noin", "about", 8, ""},
    {"kanssa", "with", 61, ""},        {"yhti\xF6t", "companies", 1, ""}, {"kilo", "kilo", 1, ""},
    {"omenaa", "apple", 1, ""},        {"usein", "often", 8, ""},          {"jotta", "in order to", 9, ""},
    {"ett\xE4", "that not", 8, ""},     {"kotiin", "home", 1, "to"},       {"p\xE4iv\xE4ss\xE4", "day", 1, "in"},
};

TEST_F(Whole_Chain_Test, EveryWordFinishedInStep) {
    std::mt19937 random(22);
    const long kinds = static_cast<long>(std::size(Corpus_Words));
    long words_run = 0;
    for (int sentence = 0; sentence < 60; ++sentence) {
        const int length = 1 + static_cast<int>(random() % 9);
        std::vector<const Word_Entry*> picked;
        std::string text;
        for (int w = 0; w < length; ++w) {
            picked.push_back(&Corpus_Words[random() % kinds]);
            text += (w ? " " : "") + std::string(picked.back()->finnish);
        }
        // The sentence, as the driver sets it up.
        Sentence(test::W(text, "."), 1, "", {});
        E.Source_Index = 1;
        E.Output_Index = 0;
        std::string placed;  // every English word and pending word of the sentence
        while (E.Source_Index < E.Source_Count) {
            const Word_Entry* word = picked[static_cast<size_t>((E.Source_Index - 1) / 2)];
            Reset_Word_State(E);
            E.Output_Index += 1;
            E.slot(E.Output_Index) = word->english;
            E.Word_Class = word->word_class;
            E.Dictionary_Class = word->word_class;
            E.Headword = LCase(word->finnish);
            E.Pending_Word = word->pending;
            E.Current_Word_As_Written = E.token(E.Source_Index);
            E.Current_Source_Token = E.token(E.Source_Index);
            E.Current_Word = LCase(E.Current_Word_As_Written);
            const std::string pending = word->pending;
            const long j_before = E.Source_Index;
            Finnish_English_Rules_1(E);
            ++words_run;
            ASSERT_TRUE(test::Codes_In_Step(E, true)) << text << " at " << word->finnish;
            ASSERT_GE(E.Output_Index, 1) << text;
            ASSERT_GE(E.Source_Index, j_before) << text;
            placed += " " + std::string(word->english) + " " + pending;
            // The driver's end of a word.
            E.Source_Index += 1;
            E.Output_Index += 1;
            E.slot(E.Output_Index) = E.token(E.Source_Index);
            E.Previous_Pending_Word = E.Pending_Word;
            E.Previous_Word_Class = E.Word_Class;
            E.Previous_Plural_Flag = E.Plural_Flag;
            E.Source_Index += 1;
        }
        // No word is lost: each word's English text (in any case, perhaps in
        // the plural) and its pending word stand in the joined output.
        const std::string out = " " + LCase(test::Joined(E)) + " ";
        for (const Word_Entry* word : picked) {
            const std::string stem = LCase(std::string(word->english).substr(0, 3));
            EXPECT_NE(out.find(stem), std::string::npos) << text << " -> " << out << " lost " << word->english;
            if (*word->pending) {
                EXPECT_NE(out.find(" " + std::string(word->pending) + " "), std::string::npos)
                    << text << " -> " << out << " lost pending " << word->pending;
            }
        }
    }
    EXPECT_GT(words_run, 250);
}

}  // namespace
}  // namespace kv
