// A sentence in the making for the rule chain, and a word loop that runs the
// chain over whole sentences as the driver does, word by word.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "driver/driver.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/scene.h"

namespace kv::test {

struct Chain_Scene : Scene {
    // The current word's class, headword and verb form as a look-up leaves them.
    void Word(long word_class, const std::string& headword = "", long verb_form = 0, long plural = 0) {
        E.Word_Class = word_class;
        E.Dictionary_Class = word_class;
        E.Headword = headword;
        E.Verb_Form_Code = verb_form;
        E.Plural_Flag = plural;
    }
    std::string codes() const { return E.Class_Codes; }
    std::string mark(long k) const { return E.Word_Marks.substr(static_cast<size_t>(k - 1), 2); }
};

// The look-up of the word loop: the Finnish word in lower case, its English
// text and its class.
using Chain_Lexicon = std::map<std::string, std::pair<std::string, long>>;

// The output of slots 1 to Output_Index, joined.
inline std::string Joined(Engine& E) {
    std::string t;
    for (long i = 1; i <= E.Output_Index; ++i) t += E.slot(i);
    return t;
}

}  // namespace kv::test
