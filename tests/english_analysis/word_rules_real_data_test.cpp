// The English-to-Finnish per-word rules on the program's real data: after
// every word of a few hundred words of running English, Class_Codes holds one
// code per output word; and whole sentences through the translation.
// Skipped when the data files are not in KAVREL_DATA_DIR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "english_finnish/english_finnish.h"
#include "english_finnish/word_rules/word_rules.h"
#include "lookup/lookup.h"
#include "runtime/encoding.h"
#include "segmentation/segmentation.h"
#include "support/real_data.h"

namespace kv {
namespace {

// Runs the engine over running English and checks the state it leaves, not the Finnish of each
// sentence. One path repeats the driver's word loop by hand, so that the codes, the slots and the
// hand-over can be looked at after each word; the other sends whole sentences through the
// translation and searches the result for a few words. Both work on the fixture's engine, and the
// hand-driven loop needs a full translation before it to set up the run. Problems are gathered as
// text, so one run reports the faults of all sentences together.
struct Word_Rules_Real_Data : test::Real_Data_Test<Word_Rules_Real_Data> {
    // Hides the base class's Go so that the tests can write and compare UTF-8, while the engine
    // gets and returns Windows-1252.
    static std::string Go(const std::string& text) {
        return Cp1252_To_Utf8(Real_Data_Test::Go(Utf8_To_Cp1252(text), true));
    }
};

const char* const Sentences[] = {
    "I am at home.",
    "He will not come.",
    "I am going to read.",
    "We are going to build a new house next year.",
    "She was going to tell him about the meeting.",
    "The dog is sleeping in the garden.",
    "They were singing when we arrived.",
    "My brother's car is red.",
    "The children's toys were on the floor.",
    "Is it true?",
    "Do you know where the station is?",
    "Can you help me with this problem?",
    "The window can be opened with the mouse.",
    "The image must be saved before it is printed.",
    "He has lived in Helsinki for ten years.",
    "We had two cats and a dog.",
    "About 20 people came to the party.",
    "The file was opened by the user.",
    "If you want to change the colour, click the button.",
    "When the program starts, a window opens.",
    "While he was reading, she was cooking dinner.",
    "The layers of the image are shown in the dialog.",
    "John Smith and Mary went to London.",
    "North Carolina is a state of the United States.",
    "Mrs Smith is the teacher of my son.",
    "I have not seen him since last week.",
    "You should not do that.",
    "It is one of the best tools of the program.",
    "Many of them were worried about the weather.",
    "The support for the new version is good.",
    "She left the house early in the morning.",
    "He talked to his friend about the film.",
    "There are three ways to select a region.",
    "This tool is used for painting.",
    "The brush is responsible for the shape of the stroke.",
    "Two kilograms of apples cost five euros.",
    "We must finish the work before the end of the day.",
    "The 1990's were a time of change.",
    "It's not possible to undo this action.",
    "Please read the manual carefully before you start.",
    "The colours of the picture can be changed in many ways.",
    "What are you doing?",
    "Where did you go yesterday?",
    "Everything that you see here is free.",
    "After the meeting, we went home.",
    "Select the layer that you want to move and drag it with the mouse.",
    "The new settings are saved when you close the dialog.",
    "You can also use the keyboard to choose a tool.",
    "Each image has its own history of changes.",
    "The text tool places text on the canvas.",
    "My friends were not at the concert on Friday.",
    "The price of the book was about ten euros.",
    "We will meet again in the summer.",
    "He is the oldest of the three brothers.",
    "Open the file and print two copies of it.",
    "The road to the village was closed because of the snow.",
    "Children like to play outside when the sun is shining.",
    "Does the program run on older computers?",
    "They have been working on the project for months.",
};

// The driver's word loop for one sentence, with the checks after each word
// that reaches the rule stage: the codes in step with the slots, and the
// sentence handed over once, by the last word that reaches the stage unless
// a rule ended the stage early on it. Returns the number of such words and
// adds a line to `faults` for each word that breaks a check.
long Check_Sentence(Engine& E, const std::string& sentence, std::string& faults) {
    Reset_Sentence_State(E);
    E.Source_Sentences.Size(0);
    E.Source_Sentences[0] = Utf8_To_Cp1252(sentence);
    E.Sentence_Index = 0;
    E.Text_Buffers.Size(6);
    Tokenise_Sentence(E);
    // The engine is reused from sentence to sentence and the rules read tokens ahead of the
    // current one. Emptying up to eight entries past the end keeps words of a longer earlier
    // sentence from being read as a continuation; the loop stops at the first index that does not
    // exist.
    for (long i = E.Source_Count + 1; i <= E.Source_Count + 8 && E.Source_Tokens.Has(i); ++i) E.token(i).clear();
    long words = 0;
    long hand_overs = 0;
    bool handed_over = false;
    bool ended_early = false;
    E.Source_Index = 1;
    while (E.Source_Index <= E.Source_Count) {
        Reset_Word_State(E);
        E.Current_Word = LCase(E.token(E.Source_Index));
        if (is_blank(E.Current_Word)) {
            E.Output_Index += 1;
            E.slot(E.Output_Index) = E.token(E.Source_Index);
        } else {
            E.Current_Source_Token = E.token(E.Source_Index);
            // Has to be noted before the look-up, which may itself move Output_Index.
            E.Slot_Before_Look_Up = E.Output_Index;
            E.Found_Flag = 0;
            Look_Up_Current_Word(E);
            Handle_Word_Not_Found(E);
            // Here `handed_over` still holds the outcome of the previous word that reached the
            // stage, so this test must come before the assignment below.
            if (handed_over) faults += sentence + ": a word after the hand-over\n";
            ended_early = word_rules::Word_Rule_List(E) == Flow::Finished;
            // Asked only after the rules have run, because a rule may consume words ahead: in
            // "over 20" the first word takes the number and so becomes the last one.
            handed_over = !ended_early && word_rules::Last_Word_Of_Sentence(E);
            if (handed_over) {
                ++hand_overs;
                English_Finnish_Sentence_Rules(E);
            }
            // Saved only now, since the rules compare the current word with the headword before
            // it.
            E.Previous_Headword = E.Headword;
            ++words;
            // Each code has two characters and words stand in odd slots: the third word is in slot
            // 5 with six characters of codes. The parity test is needed as well, since slot 6 with
            // seven characters would pass the length test. On the last word this sees what the
            // sentence pass left.
            if (Len(E.Class_Codes) != E.Output_Index + 1 || E.Output_Index % 2 == 0)
                faults += sentence + " at \"" + E.Current_Source_Token + "\": codes " + E.Class_Codes +
                          ", slot " + std::to_string(E.Output_Index) + "\n";
        }
        // Steps to the separator and copies it to the even slot after the word; past the last
        // token the slot gets an empty string.
        E.Source_Index += 1;
        E.Output_Index += 1;
        E.slot(E.Output_Index) = E.Source_Tokens.Get_Or(E.Source_Index, "");
        E.Previous_Pending_Word = E.Pending_Word;
        E.Previous_Word_Class = E.Word_Class;
        E.Previous_Verb_Form_Code = E.Verb_Form_Code;
        E.Previous_Plural_Flag = E.Plural_Flag;
        if (E.Source_Index >= E.Source_Count) break;
        E.Source_Index += 1;
    }
    // `ended_early` tells of the last word that reached the stage only; an early end on a word
    // before it excuses nothing.
    if (hand_overs == 0 && !ended_early) faults += sentence + ": not handed over\n";
    if (hand_overs > 1) faults += sentence + ": handed over twice\n";
    return words;
}

TEST_F(Word_Rules_Real_Data, OneCodePerOutputWordAndOneHandOverPerSentence) {
    // A translation sets up the run: direction, word lists, the target word list.
    Go("A dog.");
    std::string faults;
    long words = 0;
    for (const char* s : Sentences) words += Check_Sentence(*E, s, faults);
    // Without a minimum, a loop that reached no words would leave `faults` empty and pass.
    EXPECT_GT(words, 300);
    EXPECT_EQ(faults, "");
}

TEST_F(Word_Rules_Real_Data, ThroughTheWholeTranslation) {
    const std::string home = Go("I am at home.");
    EXPECT_NE(home.find("Olen"), std::string::npos) << home;
    const std::string come = Go("He will not come.");
    EXPECT_NE(come.find("ei "), std::string::npos) << come;
    // "going to" before a verb must come out as intention, "Aion", with nothing left of the motion
    // reading "menossa".
    const std::string read = Go("I am going to read.");
    EXPECT_NE(read.find("Aion"), std::string::npos) << read;
    EXPECT_EQ(read.find("menossa"), std::string::npos) << read;
}

}  // namespace
}  // namespace kv
