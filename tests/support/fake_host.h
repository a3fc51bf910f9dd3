// A scripted host for tests: records what the core asks of the windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host.h"

namespace kv::test {

// Stands in for the windows with plain public fields. The menu state and the shown flags are
// answers a test sets beforehand, while calls from the core are counted or appended in order. Of
// the lists, only the words not found are emptied through a call; the others keep growing, so
// tests that share one host see what earlier runs left there.
class Fake_Host : public Host {
public:
    Menu_State menu = Menu_State::Unchecked;
    bool dictionary_shown = false;
    bool english_interface = false;
    std::string boxes[2];
    std::vector<std::string> words_not_found;
    std::vector<std::vector<std::string>> tokenised;
    std::vector<std::string> warnings;
    int yields = 0;
    int first_selected = 0;
    // Called at every yield (a test sets it to interrupt a run, say).
    std::function<void()> on_yield;

    // The count rises before the callback runs, so on_yield already reads 1 at the first yield.
    void Yield() override {
        ++yields;
        if (on_yield) on_yield();
    }
    Menu_State English_To_Finnish_Checked() override { return menu; }
    void Clear_Words_Not_Found() override { words_not_found.clear(); }
    void Add_Word_Not_Found(const std::string& w) override { words_not_found.push_back(w); }
    int Words_Not_Found_Count() override { return static_cast<int>(words_not_found.size()); }
    void Select_First_Word_Not_Found() override { ++first_selected; }
    bool Dictionary_Window_Shown() override { return dictionary_shown; }
    // Any box but 0 and 1 reads as empty text, and Set_Box_Text drops a write to it, so the array
    // is never indexed outside its two elements.
    std::string Box_Text(int box) override { return box == 0 || box == 1 ? boxes[box] : std::string(); }
    void Set_Box_Text(int box, const std::string& text) override {
        if (box == 0 || box == 1) boxes[box] = text;
    }
    bool English_Interface_Shown() override { return english_interface; }
    void Sentence_Tokenised(const std::vector<std::string>& tokens) override { tokenised.push_back(tokens); }
    void Warn(const std::string& message) override { warnings.push_back(message); }
};

}  // namespace kv::test
