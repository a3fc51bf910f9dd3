// kavrel-word-forms: the English word forms that the rules make of a list of
// words, for the spelling check (tests/english_forms/check_spelling.py).
//
//   kavrel-word-forms [--data DIR] < words
//
// Each input line holds a base form, a tab and its classes ("n", "v" or
// "nv"); "#" starts a comment line. For a verb the output gives its -ing
// form, simple past, past participle and third person, for a noun its
// plural: one line each, the word, a tab, the form's name, a tab, the form.
// The irregular verbs come from the settings file in DIR (the program's
// folder by default).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "driver/driver.h"
#include "english_forms/english_forms.h"
#include "lexicon/lexicon.h"

namespace {

class Quiet_Host : public kv::Host {
public:
    void Warn(const std::string& message) override { std::fprintf(stderr, "kavrel-word-forms: %s\n", message.c_str()); }
};

// A new sentence in which the word stands at slot 3 after one earlier word
// (slot 1), as the word-form tests set it up.
void Place(kv::Engine& E, const std::string& earlier, const char* code, const std::string& word,
           const std::string& source) {
    kv::Reset_Sentence_State(E);
    kv::Reset_Word_State(E);
    E.Output_Slots[1] = earlier;
    E.Output_Slots[2] = " ";
    E.Source_Tokens[1] = earlier;
    E.Source_Tokens[2] = " ";
    E.Class_Codes = code;
    E.Output_Slots[3] = word;
    E.Source_Tokens[3] = source;
    E.Source_Tokens[4] = " ";
    E.Output_Index = E.Source_Index = 3;
    E.Source_Count = 4;
    E.Current_Source_Token = E.Current_Word = E.Current_Word_As_Written = source;
    E.Slot_Before_Look_Up = 2;
}

std::string Verb_Form(kv::Engine& E, const std::string& verb, long code) {
    Place(E, "he", "29", verb, "teki");
    E.Word_Class = 3;
    E.Verb_Form_Code = code;
    kv::Make_English_Verb_Form(E);
    return E.Output_Slots[3];
}

std::string Ing_Form(kv::Engine& E, const std::string& verb) {
    Place(E, "he", "29", verb, "tekee");
    E.Word_Class = 3;
    kv::Make_Ing_Form(E);
    return E.Output_Slots[3];
}

// A verb after the singular noun "man", from a Finnish form in a doubled
// vowel, so that it takes the third-person ending.
std::string Third_Person(kv::Engine& E, const std::string& verb) {
    Place(E, "man", "01", verb, "puhuu");
    E.Headword = "puhua";
    E.Word_Class = 3;
    E.Dictionary_Class = 3;
    E.Previous_Word_Class = 1;
    E.Previous_Headword = "mies";
    kv::Make_English_Plural(E);
    return E.Output_Slots[3];
}

// A noun after the adjective "big", from the Finnish plural "talot".
std::string Plural(kv::Engine& E, const std::string& noun) {
    Place(E, "big", "04", noun, "talot");
    E.Headword = "talo";
    E.Word_Class = 1;
    E.Dictionary_Class = 1;
    E.Previous_Word_Class = 4;
    E.Previous_Headword = "iso";
    kv::Make_English_Plural(E);
    return E.Output_Slots[3];
}

std::filesystem::path Program_Folder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    Quiet_Host host;
    kv::Engine E(host);
    E.Data_Folder = Program_Folder(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) {
            E.Data_Folder = argv[++i];
        } else {
            std::fprintf(stderr, "kavrel-word-forms: unknown option %s\n"
                         "usage: kavrel-word-forms [--data DIR] < words\n",
                         a.c_str());
            return 2;
        }
    }
    // The word lists of a Finnish-to-English run.
    kv::Load_Language_Tables(E);
    E.Direction_Marker = "KAVREL_SE";
    kv::Set_Finnish_Source_Lists(E);
    E.Auxiliary_Verbs = " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";

    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        const std::string word = line.substr(0, tab);
        const std::string classes = tab == std::string::npos ? "n" : line.substr(tab + 1);
        auto out = [&](const char* name, const std::string& form) {
            std::cout << word << '\t' << name << '\t' << form << '\n';
        };
        if (classes.find('v') != std::string::npos) {
            out("ing", Ing_Form(E, word));
            out("past", Verb_Form(E, word, 1));
            out("participle", Verb_Form(E, word, 3));
            out("third", Third_Person(E, word));
        }
        if (classes.find('n') != std::string::npos) out("plural", Plural(E, word));
    }
    return 0;
}
