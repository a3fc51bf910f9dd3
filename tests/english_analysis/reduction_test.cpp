// The reduction of English word forms for look-up: the form analysis, the
// ending reducers, irregular verbs and the look-up of a sense of a class.
#include "analysis_fixture.h"

namespace kv {
namespace {

using test::Analysis_Test;
using test::W;

using Reduction = Analysis_Test;

struct Form_Case {
    std::vector<std::string> tokens;
    int n;
    std::string codes;
    const char* slot;  // nullptr: not found
    long word_class;
    long plural, verb_form, ing;
};

TEST_F(Reduction, FormAnalysisTable) {
    const Form_Case cases[] = {
        {W("into"), 1, "", "into", 90, 0, 0, 0},
        {W("walking"), 1, "", "k\xE4vell\xE4", 3, 0, 0, 1},
        {W("making"), 1, "", "tehd\xE4", 3, 0, 0, 1},
        {W("running"), 1, "", "juosta", 3, 0, 0, 1},
        {W("wolves"), 1, "", "susi", 1, 1, 0, 0},
        {W("walked"), 1, "", "k\xE4vell\xE4", 3, 0, 1, 0},
        {W("stopped"), 1, "", "pys\xE4hty\xE4", 3, 0, 1, 0},
        {W("carried"), 1, "", "kantaa", 3, 0, 1, 0},
        {W("went"), 1, "", "menn\xE4", 3, 0, 1, 0},
        {W("gone"), 1, "", "menn\xE4", 3, 0, 2, 0},
        {W("did"), 1, "", "tehd\xE4", 3, 0, 1, 0},
        {W("children"), 1, "", "lapsi", 1, 1, 0, 0},
        {W("cities"), 1, "", "kaupunki", 1, 1, 0, 0},
        {W("knives"), 1, "", "veitsi", 1, 1, 0, 0},
        {W("women"), 1, "", "nainen", 1, 1, 0, 0},
        {W("mice"), 1, "", "hiiri", 1, 1, 0, 0},
        {W("happiest"), 1, "", "onnellinen", 5, 0, 0, 0},
        {W("larger"), 1, "", "suuri", 5, 0, 0, 0},
        {W("taller"), 1, "", "pitk\xE4", 5, 0, 0, 0},
        {W("tragically"), 1, "", "traaginen", 5, 0, 0, 0},
        {W("careless"), 1, "", "ilman hoito", 9, 0, 0, 0},
        {W("cupful"), 1, "", "kuppi t\xE4ynn\xE4", 5, 0, 0, 0},
        {W("overeat"), 1, "", "yli-sy\xF6" "d\xE4", 3, 0, 0, 0},
        {W("childlike"), 1, "", "lapsimainen", 5, 0, 0, 0},
        {W("unhappy"), 1, "", "ei-onnellinen", 5, 0, 0, 0},
        {W("unmoved"), 1, "", "ei-siirt\xE4\xE4", 3, 0, 3, 0},
        {W("disagree"), 1, "", "ep\xE4sopia", 3, 0, 0, 0},
        {W("impossible"), 1, "", "ep\xE4mahdollinen", 5, 0, 0, 0},
        {W("Non-smoker"), 1, "", "ei tupakoitsija", 1, 0, 0, 0},
        {W("organisation"), 1, "", "j\xE4rjest\xF6", 1, 0, 0, 0},
        {W("organisations"), 1, "", "j\xE4rjest\xF6", 1, 1, 0, 0},
        {W("agreed"), 1, "", "sopia", 3, 0, 1, 0},
        {W("by 1990"), 2, "90", "ennen 1990", 2, 0, 0, 0},
        {W("in 1990"), 2, "90", "1990", 2, 0, 0, 0},
        {W("by 12"), 2, "90", "12", 2, 0, 0, 0},
        {W("0"), 1, "", nullptr, 0, 0, 0, 0},
        {W("xyzzyed"), 1, "", nullptr, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        At(c.tokens, c.n, c.codes);
        Analyse_English_Form(E);
        const auto b = Now();
        const std::string word = c.tokens[static_cast<size_t>(2 * c.n - 2)];
        ASSERT_EQ(b.found, c.slot != nullptr) << word;
        if (!c.slot) continue;
        EXPECT_EQ(b.slot, c.slot) << word;
        EXPECT_EQ(b.word_class, c.word_class) << word;
        EXPECT_EQ(E.Plural_Flag, c.plural) << word;
        EXPECT_EQ(E.Verb_Form_Code, c.verb_form) << word;
        EXPECT_EQ(E.Ing_Form_Flag, c.ing) << word;
        EXPECT_EQ(b.output_moves, 1) << word;
    }
}

TEST_F(Reduction, EmptyWordAndWordAlreadyPlacedChangeNothing) {
    At(W("dog"));
    E.Current_Word.clear();
    Analyse_English_Form(E);
    EXPECT_EQ(E.Output_Index, oi);
    EXPECT_EQ(E.Found_Flag, 0);
    // A hit left in place by an earlier rule gets no second slot.
    At(W("walking"));
    E.Found_Flag = 1;
    E.Output_Index += 1;
    Analyse_English_Form(E);
    EXPECT_EQ(E.Output_Index, oi + 1);
}

TEST_F(Reduction, HyphenatedNumberAndReLeaveSlotsBeforeTheRest) {
    At(W("12-year"));
    Analyse_English_Form(E);
    EXPECT_EQ(E.Output_Index, oi + 3);
    EXPECT_EQ(E.slot(oi + 1), "12");
    EXPECT_EQ(E.slot(oi + 3), "vuosi");
    EXPECT_EQ(E.Class_Codes, "01");
    EXPECT_EQ(E.token(1), "year");

    At(W("re-open"));
    Analyse_English_Form(E);
    EXPECT_EQ(E.slot(oi + 1), "uudestaan");
    EXPECT_EQ(E.Class_Codes, "99");
    EXPECT_EQ(E.token(1), "open");
    // The rest is left to the caller's look-up of the word.
    EXPECT_EQ(E.Found_Flag, 0);
}

TEST_F(Reduction, PossessivesAndStreets) {
    At(W("boys' toys"));
    Analyse_English_Form(E);
    EXPECT_EQ(E.slot(E.Output_Index), "poika");
    EXPECT_EQ(E.Word_Class, 71);
    EXPECT_EQ(E.flag(E.Output_Index), 1);
    EXPECT_EQ(E.Plural_Flag, 1);

    At(W("Abbey road is"));
    Analyse_English_Form(E);
    EXPECT_EQ(E.slot(E.Output_Index), "Abbey tie");
    EXPECT_EQ(E.Source_Index, si + 2);
    At(W("Abbey Road is"));
    Analyse_English_Form(E);
    EXPECT_EQ(E.Found_Flag, 0);
}

TEST_F(Reduction, WordNotFoundComesBackAsPassed) {
    // The compound analysis passes the rest of a token: a rest in "ed"
    // that nothing finds is given back as it came, not as the whole token.
    At(W("xyzzy-qwertyed"));
    E.Current_Word = "qwertyed";
    Analyse_English_Form(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Current_Word, "qwertyed");
    EXPECT_EQ(E.Output_Index, oi);
}

TEST_F(Reduction, EndingReducerRows) {
    // "used" with "use" a noun only: row D1 undoes every hit.
    At(W("used"));
    Reduce_Ed_Form(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Verb_Form_Code, 0);
    EXPECT_EQ(E.Output_Index, oi);
    // "overate": "ate" is the past of "eat"; the hit gets " liikaa".
    At(W("overate"));
    Reduce_Ed_Form(E);
    EXPECT_EQ(E.slot(E.Output_Index), "sy\xF6" "d\xE4 liikaa");
    EXPECT_EQ(E.Verb_Form_Code, 1);
    EXPECT_EQ(E.token(1), "eat");
    // "overcooked": not found, the word left without "over".
    At(W("overcooked"));
    Reduce_Ed_Form(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Current_Word, "cooked");
    // After a number row P1 is passed over; "goods" keeps the adjective at P4.
    At(W("3 apples"), 2, "05");
    Reduce_Plural_Form(E);
    EXPECT_EQ(E.slot(E.Output_Index), "omena");
    At(W("goods"));
    Reduce_Plural_Form(E);
    EXPECT_EQ(E.slot(E.Output_Index), "hyv\xE4");
    // "price": row P6 misses and ends with the plural flag set.
    At(W("price"));
    Reduce_Plural_Form(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Plural_Flag, 1);
    // "former": a noun hit in row C1 stops the row and is undone.
    At(W("former"));
    Reduce_Er_Est_Form(E);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Output_Index, oi);
    // A word that is hardly more than the ending: nothing is read before
    // its first letter (the doubled-consonant test needs six letters).
    for (const char* short_word : {"er", "ier", "tter"}) {
        At(W(short_word));
        Reduce_Er_Est_Form(E);
        EXPECT_EQ(E.Found_Flag, 0) << short_word;
    }
    // No ending: only the plural flag and the word's blanks change.
    At(W("dog"));
    E.Current_Word = " dog ";
    Reduce_Plural_Form(E);
    EXPECT_EQ(E.Plural_Flag, 0);
    EXPECT_EQ(E.Current_Word, "dog");
}

TEST_F(Reduction, IrregularVerbs) {
    struct {
        const char* word;
        long result;
        const char* base;
        long verb_form;
    } cases[] = {
        {"misled", 1, "mislead", 1}, {"outgrown", 1, "outgrow", 2}, {"fit", 1, "fit", 1}, {"table", 0, "table", 7},
    };
    for (const auto& c : cases) {
        At(W(c.word));
        E.Verb_Form_Code = 7;
        long result = 0;
        Find_Irregular_Verb(E, result);
        EXPECT_EQ(result, c.result) << c.word;
        EXPECT_EQ(E.Current_Word, c.base) << c.word;
        EXPECT_EQ(E.Verb_Form_Code, c.verb_form) << c.word;
    }
}

TEST_F(Reduction, LookUpWithClass) {
    // ":3" undoes the noun sense and switches to the verb sense in one slot.
    At(W("the bark"), 2, "09");
    E.Noun_Sense_Request = 1;
    Text marker = ":3";
    Look_Up_With_Class(E, marker);
    EXPECT_EQ(E.Found_Flag, 1);
    EXPECT_EQ(E.slot(E.Output_Index), "haukkua");
    EXPECT_EQ(E.Word_Class, 3);
    EXPECT_EQ(E.Output_Index, oi + 1);
    // An entry without a verb sense leaves the word not found.
    At(W("dog"));
    marker = ":3";
    Look_Up_With_Class(E, marker);
    EXPECT_EQ(E.Found_Flag, 0);
    EXPECT_EQ(E.Output_Index, oi);
    // Before "will" the noun is wanted, whatever the caller asked.
    At(W("bark will"));
    marker = ":3";
    Look_Up_With_Class(E, marker);
    EXPECT_EQ(E.slot(E.Output_Index), "kaarna");
    // "runs" is found without its "s", with the plural flag.
    At(W("runs"));
    marker = ":3";
    Look_Up_With_Class(E, marker);
    EXPECT_EQ(E.slot(E.Output_Index), "juosta");
    EXPECT_EQ(E.Plural_Flag, 1);
}

TEST_F(Reduction, ReduceEnglishWord) {
    struct {
        std::vector<std::string> tokens;
        int n;
        std::string codes;
        const char* slot;
        const char* word;
    } cases[] = {
        {W("carried"), 1, "", "kantaa", "carry"},
        {W("stopped"), 1, "", "pys\xE4hty\xE4", "stop"},
        {W("moved"), 1, "", "siirt\xE4\xE4", "move"},
        {W("proved"), 1, "", "todistaa", "prove"},
        // Not read as verb forms: after a modifier, a preposition, an apostrophe.
        {W("big moved"), 2, "05", nullptr, "moved"},
        {W("in moved"), 2, "90", nullptr, "moved"},
        {W("John's moved"), 2, "02", nullptr, "moved"},
    };
    for (const auto& c : cases) {
        At(c.tokens, c.n, c.codes);
        E.Verb_Sense_Request = 1;
        E.Verb_Form_Code = 1;
        Reduce_English_Word(E);
        const auto b = Now();
        const std::string word = c.tokens[static_cast<size_t>(2 * c.n - 2)];
        EXPECT_EQ(b.found, c.slot != nullptr) << word;
        if (c.slot) {
            EXPECT_EQ(b.slot, c.slot) << word;
            EXPECT_EQ(E.Word_Class, 3) << word;
            EXPECT_EQ(E.Verb_Form_Code, 1) << word;
        } else {
            EXPECT_EQ(b.output_moves, 0) << word;
        }
        EXPECT_EQ(E.Current_Word, c.word) << word;
    }
}

}  // namespace
}  // namespace kv
