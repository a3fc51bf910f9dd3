// None of the three procedures lets a fault out, whatever the state, and a
// phrase keeps the words after the one that takes the form.
#include <gtest/gtest.h>

#include "english_forms/scene.h"

namespace kv {
namespace {

using test::Scene;

// Runs each procedure over the full cross product of the values below: 3 procedures, 9 output
// indices, 6 source indices, 11 slots, 6 code strings and 5 word classes, 53,460 calls on one
// engine. Nothing is asked of the resulting text, only that no exception gets out.
TEST(WordFormsRobustness, NoFaultLeavesTheProcedures) {
    const long indices[] = {-3, 0, 1, 2, 3, 1999, 2000, 2001, 5000};
    const char* slots[] = {"", "   ", "a", "give up", "be ", "is ", "Helsinki Airport", "5", "have to", "e", "x y"};
    // Scene gives two characters of code per word, so "" has no code at all and "7" only half of
    // one.
    const char* codes[] = {"", "7", "95", "0178", "8801", "05"};
    using Procedure = void (*)(Engine&);
    const Procedure procedures[] = {Make_Ing_Form, Make_English_Verb_Form, Make_English_Plural};
    Scene s;
    for (Procedure procedure : procedures)
        for (long out : indices)
            for (long src : {-3L, 0L, 1L, 3L, 2000L, 2001L})
                for (const char* slot : slots)
                    for (const char* code : codes)
                        for (long word_class : {0L, 1L, 2L, 3L, 5L}) {
                            // Output has to come first: it runs the resets and sets its own codes
                            // and indices, which the lines below then overwrite.
                            s.Output({{"and", "88"}, {"dogs", "01"}}, slot, "tekee");
                            s.E.Class_Codes = code;
                            s.E.Word_Class = word_class;
                            s.E.Verb_Form_Code = word_class % 4;
                            s.E.Plural_Flag = 1;
                            // A mark left by an earlier round could make a procedure take this
                            // token as done and return at once; MarksAndOncePerToken in the verb
                            // form tests shows that for Verb_Form_Token.
                            s.E.Ing_Form_Token = s.E.Verb_Form_Token = s.E.Pluralised_Token = 0;
                            s.E.Output_Index = out;
                            s.E.Source_Index = src;
                            s.E.Source_Count = src;
                            ASSERT_NO_THROW(procedure(s.E)) << out << " " << src << " [" << slot << "] " << code;
                        }
}

TEST(WordFormsRobustness, PhrasesKeepTheirTail) {
    const char* verbs[] = {"give", "stop", "make", "carry", "watch", "fix", "lie", "plan", "open",
                           "see",  "speak", "cool", "try",   "pass",  "tie", "wash", "take"};
    // Each tail begins with its blank, so the ends_with checks also fail if the ending is run
    // together with the next word, as in "givingup".
    const char* tails[] = {" up", " the book", " it back", " down"};
    Scene s;
    for (const char* verb : verbs)
        for (const char* tail : tails) {
            const std::string phrase = std::string(verb) + tail;
            {
                s.Output({{"he", "29"}}, phrase, "tekee");
                s.E.Word_Class = 3;
                Make_Ing_Form(s.E);
                EXPECT_TRUE(ends_with(s.slot(), tail)) << phrase << " -> " << s.slot();
                // The tail check alone would pass on a phrase left as it was; this one proves that
                // the verb itself changed.
                EXPECT_NE(s.slot(), phrase) << phrase;
            }
            for (long code : {1L, 2L, 3L}) {
                s.Output({{"he", "29"}}, phrase, "teki");
                s.E.Word_Class = 3;
                s.E.Verb_Form_Code = code;
                Make_English_Verb_Form(s.E);
                EXPECT_TRUE(ends_with(s.slot(), tail)) << phrase << " " << code << " -> " << s.slot();
                EXPECT_NE(s.slot(), phrase) << phrase << " " << code;
            }
            {
                // "man" with class 1 before a verb sets up the third person. Only the tail is
                // checked for this procedure, so an unchanged phrase would pass too.
                s.Output({{"man", "01"}}, phrase, "tekee");
                s.E.Headword = "tehd\xE4";
                s.E.Word_Class = 3;
                s.E.Previous_Word_Class = 1;
                Make_English_Plural(s.E);
                EXPECT_TRUE(ends_with(s.slot(), tail)) << phrase << " -> " << s.slot();
            }
        }
}

}  // namespace
}  // namespace kv
