// Tokenises single sentences on a prepared engine, as the driver hands them
// over, and shows the token list as "[word][separator][word]...".
//
// The tables are written in UTF-8 and converted to the code page of the
// core; the punctuation sets are those of the run's word lists.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "runtime/encoding.h"
#include "segmentation/segmentation.h"
#include "segmentation/token_rewrites.h"
#include "support/fake_host.h"

namespace kv::test {

// fi-en: Finnish to English; en-fi: English to Finnish; both: the same result
// either way.
enum class Dir { fi_en, en_fi, both };

struct Token_Case {
    Dir dir;
    const char* sentence;
    const char* tokens;
};

// Both punctuation sets end with the straight double quote, the right double
// quotation mark, the no-break space and the left double quotation mark.
inline const std::string Quote_Marks = std::string("\"\x94\xA0\x93");

inline void Prepare_Direction(Engine& E, bool english_to_finnish) {
    E.Direction_Marker = english_to_finnish ? "KAVREL_ES" : "KAVREL_SE";
    E.Punctuation_Marks = english_to_finnish ? std::string("?.!:;,/()]\xBB\xAB{}\x94'-<>") + Quote_Marks
                                             : std::string("?.!:;,/()]\xBB\xAB{}\x94") + Quote_Marks;
}

inline std::string Shown(const Engine& E) {
    std::string out;
    for (long i = 1; i <= E.Source_Count; ++i) out += "[" + E.Source_Tokens.Get_Or(i, "<outside>") + "]";
    return Cp1252_To_Utf8(out);
}

// Tokenises `sentence` (UTF-8) as sentence 0 of a run in the direction given.
inline std::string Tokenise(Engine& E, const std::string& sentence, bool english_to_finnish) {
    Prepare_Direction(E, english_to_finnish);
    // Tokens of an earlier sentence are emptied, as the driver empties them.
    E.Source_Tokens.Clear_Touched();
    E.Source_Sentences.Size(0);
    E.Source_Sentences[0] = Utf8_To_Cp1252(sentence);
    E.Sentence_Index = 0;
    E.Text_Buffers.Size(6);
    Tokenise_Sentence(E);
    return Shown(E);
}

inline std::string Tokenise(const std::string& sentence, bool english_to_finnish) {
    Fake_Host host;
    Engine E(host);
    return Tokenise(E, sentence, english_to_finnish);
}

// Runs a table: each case in its direction (a "both" case in each).
// One engine serves the whole table, as one serves every sentence of a run.
inline void Expect_Tokens(const Token_Case* begin, const Token_Case* end) {
    Fake_Host host;
    Engine E(host);
    for (const Token_Case* c = begin; c != end; ++c) {
        if (c->dir != Dir::en_fi) {
            EXPECT_EQ(Tokenise(E, c->sentence, false), c->tokens) << "fi-en: " << c->sentence;
        }
        if (c->dir != Dir::fi_en) {
            EXPECT_EQ(Tokenise(E, c->sentence, true), c->tokens) << "en-fi: " << c->sentence;
        }
    }
}

template <size_t N>
void Expect_Tokens(const Token_Case (&cases)[N]) {
    Expect_Tokens(cases, cases + N);
}

}  // namespace kv::test
