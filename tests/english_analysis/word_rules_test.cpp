// The English-to-Finnish per-word rules on a sentence in the making: the
// entry steps and slot compaction, question openers and modals, verb forms
// rebuilt with the case-form builder, joins, marks and codes for the
// sentence-level pass, the going-to construction and the hand-over.
#include "analysis_fixture.h"
#include "english_finnish/english_finnish.h"
#include "english_finnish/word_rules/word_rules.h"

namespace kv {
namespace {

using test::W;

struct Word_Rules : test::Analysis_Test {
    void SetUp() override {
        Analysis_Test::SetUp();
        auto entries = test::Analysis_Entries();
        entries.push_back({"sing", {{3, "laulaa"}}});
        entries.push_back({"read", {{3, "lukea"}}});
        entries.push_back({"singer", {{1, "laulaja"}}});
        Write_Dictionary("English.db", "finnish.wds", entries);
        Load_Dictionaries(E);
        English_Source();
        E.Finnish_Verb_Paradigms[2] =
            "/ulaa#ula#uloi#ulaisi#ulanut#ulaneet#ulettiin#"
            "/ukea#ue#uki#ukisi#ukenut#ukeneet#uettiin#"
            "/ehd\xE4#eke#eki#ekisi#ehnyt#ehneet#ehtiin#";
    }

    // The sentence of `words`, word n current with its translation `slot` of
    // class `word_class` in the next slot; the words before it in `slots`
    // with the codes `codes`.
    void Given(const std::string& words, int n, const std::string& codes, const std::vector<std::string>& slots,
               const std::string& slot, long word_class, const std::string& end = ".") {
        At(W(words, end), n, codes, slots);
        E.Output_Index += 1;
        E.slot(E.Output_Index) = slot;
        E.Word_Class = word_class;
        E.Headword = E.Current_Word;
    }
    // The stage as English_Finnish_Word_Rules runs it, noting whether it
    // hands the sentence over (the sentence-level pass itself is not run).
    void Run() {
        handed_over = word_rules::Word_Rule_List(E) == Flow::Go_On && word_rules::Last_Word_Of_Sentence(E);
    }
    std::string Slot(long i) const { return E.Output_Slots.Get_Or(i, "?"); }
    std::string Mark(long i) const { return E.Word_Marks.substr(static_cast<size_t>(i - 1), 2); }
    bool Pass_Ran() const { return handed_over; }
    // One code per output word, the last at Output_Index.
    void Expect_Aligned() const {
        EXPECT_EQ(static_cast<long>(E.Class_Codes.size()), E.Output_Index + 1) << E.Class_Codes;
        EXPECT_EQ(E.Output_Index % 2, 1) << E.Output_Index;
    }
    bool handed_over = false;
};

TEST_F(Word_Rules, ParticleCodesBecomeAbsorbedAtCodePositionsOnly) {
    Given("house big dog run", 3, "0108", {"talo", "iso"}, "koira", 1);
    Run();
    EXPECT_EQ(E.Class_Codes, "018801");
    // A preposition before an absorbed word stays a preposition.
    Given("in big dog run", 3, "9088", {"in", "iso"}, "koira", 1);
    Run();
    EXPECT_EQ(E.Class_Codes, "908801");
}

TEST_F(Word_Rules, SlotCompactionPutsTheWordAfterTheLastCodedWord) {
    // Two codes, the word two slots too far on.
    Given("dog house big cup run", 4, "0101", {"koira", "talo", ""}, "kuppi", 1);
    E.slot(7) = "kuppi";
    Run();
    EXPECT_EQ(E.Output_Index, 5);
    EXPECT_EQ(Slot(5), "kuppi");
    EXPECT_EQ(Slot(7), "");
    Expect_Aligned();
    // The word on a separator position moves back one, with its flag, and
    // takes the code position of the word it overwrites.
    Given("dog house big cup run", 4, "010188", {"koira", "talo", "iso"}, "x", 1);
    E.Output_Index = 6;
    E.slot(6) = "kuppi";
    E.flag(6) = 1;
    Run();
    EXPECT_EQ(E.Output_Index, 5);
    EXPECT_EQ(Slot(5), "kuppi");
    EXPECT_EQ(Slot(6), "");
    EXPECT_EQ(E.flag(5), 1);
    EXPECT_EQ(E.Class_Codes, "010101");
}

TEST_F(Word_Rules, QuestionOpenersAndModals) {
    struct Case {
        const char* slot;
        const char* becomes;
    } openers[] = {{"is", "onko"}, {"am", "onko"}, {"are", "ovatko"}, {"voi", "voiko"},
                   {"pit\xE4isi", "pit\xE4\xE4k\xF6"}, {"olisi", "olisiko"}};
    for (const auto& c : openers) {
        Given("is it good", 1, "", {}, c.slot, 95, "?");
        Run();
        EXPECT_EQ(Slot(1), c.becomes) << c.slot;
        EXPECT_EQ(E.Class_Codes, "95") << c.slot;
    }
    // After the first word a modal gets the code "av" and the stage ends.
    Given("he can go home", 2, "29", {"h\xE4n"}, "voi", 95);
    Run();
    EXPECT_EQ(E.Class_Codes, "29av");
    EXPECT_EQ(Mark(3), "  ");
    // An untranslated auxiliary opening a question.
    Given("Do you know", 1, "", {}, "Do", 8, "?");
    Run();
    EXPECT_EQ(Mark(1), "??");
    EXPECT_EQ(E.Class_Codes, "88");
    EXPECT_EQ(E.Word_Class, 8);
}

TEST_F(Word_Rules, VerbFormsRebuiltFromTheCaseForms) {
    // A passive participle keeps the rest of a phrase after it.
    Given("it is sung in a choir now", 3, "2995", {"se", "is"}, "laulaa kuorossa", 3);
    E.Verb_Form_Code = 3;
    Run();
    EXPECT_EQ(Slot(5), "laulettu kuorossa");
    EXPECT_EQ(E.Class_Codes, "299508");
    // "is not" before a perfect makes it passive.
    Given("it is not sung now", 4, "299588", {"se", "is", "ei"}, "laulaa", 3);
    E.Verb_Form_Code = 2;
    E.Previous_Headword = "is not";
    Run();
    EXPECT_EQ(Slot(7), "laulettu");
    // A progressive form after "is".
    Given("he is singing now", 3, "2995", {"h\xE4n", "on"}, "laulaa", 3);
    Run();
    EXPECT_EQ(Slot(5), "laulamassa");
    EXPECT_EQ(E.Word_Class, 8);
    // A when-word, a verb, and a noun: the second infinitive.
    Given("when singing songs we go", 3, "ww03", {"kun", "laulaa"}, "laulu", 1);
    Run();
    EXPECT_EQ(Slot(3), "laulaessa");
    EXPECT_EQ(Slot(1), "");
    EXPECT_EQ(E.Class_Codes, "886101");
    // Obligation: "must sing" becomes "on laulettava".
    Given("he must sing now", 3, "2995", {"h\xE4n", "t\xE4yty\xE4"}, "laulaa", 3);
    Run();
    EXPECT_EQ(Slot(3), "on");
    EXPECT_EQ(Slot(5), "laulettava");
}

TEST_F(Word_Rules, PassiveAndAgent) {
    // "on oltava olla" and a participle join into one slot.
    Given("it must be sung now", 3, "2995", {"se", "on oltava olla"}, "laulaa", 3);
    E.Verb_Form_Code = 1;
    Run();
    Expect_Aligned();
    EXPECT_EQ(Slot(3), "on laulettava");
    EXPECT_EQ(E.Output_Index, 3);
    // The agent "by" is consumed.
    Given("it was sung by him", 3, "2995", {"se", "oli"}, "laulaa", 3);
    E.Verb_Form_Code = 1;
    Run();
    EXPECT_EQ(Slot(5), "laulamalla");
    EXPECT_EQ(E.Source_Index, 7);
    EXPECT_EQ(E.Class_Codes, "299561");
}

TEST_F(Word_Rules, JoinsKeepOneCodePerWord) {
    // A name after a name that stands untranslated.
    Given("John Smith came", 2, "02", {"John"}, "smith", 1);
    E.Current_Word_As_Written = "Smith";
    Run();
    EXPECT_EQ(Slot(1), "John Smith");
    Expect_Aligned();
    // A particle joins the word after it.
    Given("than dog run", 2, "08", {"kuin"}, "koira", 1);
    Run();
    EXPECT_EQ(Slot(1), "kuin koira");
    Expect_Aligned();
    // A compass point and a name.
    Given("North Carolina is", 2, "01", {"pohjois"}, "Carolina", 2);
    E.Current_Word_As_Written = "Carolina";
    Run();
    EXPECT_EQ(Slot(1), "Pohjois-Carolina");
    Expect_Aligned();
    // Not when the look-up found the compass word and the name as one.
    Given("in Northern Europe is", 3, "0190", {"maa", "in"}, "Pohjois-Eurooppa", 2);
    E.Current_Source_Token = "Northern";
    E.Source_Index = 7;
    E.Current_Word_As_Written = "Europe";
    Run();
    EXPECT_EQ(Slot(3), "in");
    EXPECT_EQ(Slot(5), "Pohjois-Eurooppa");
    Expect_Aligned();
    // A title before a name.
    Given("Mrs Smith came", 2, "01", {"rouva"}, "smith", 1);
    E.Capitalised_Mid_Sentence = 1;
    Run();
    EXPECT_EQ(Slot(1), "Rouva Smith");
    Expect_Aligned();
}

TEST_F(Word_Rules, WordsThatFinishTheStageThemselves) {
    // A numeral and "kilogramma": one slot, the numeral's code absorbed.
    Given("two kilograms of", 2, "05", {"kaksi"}, "kilogramma", 1);
    E.set_mark_at(1, "Nu");
    Run();
    EXPECT_EQ(Slot(1), "kaksi kilogrammaa");
    EXPECT_EQ(E.Output_Index, 1);
    EXPECT_EQ(E.Class_Codes, "88");
    // A name that repeats the word before it drops out.
    Given("London London is", 2, "01", {"Lontoo"}, "Lontoo", 2);
    E.Previous_Headword = "london";
    Run();
    EXPECT_EQ(E.Output_Index, 1);
    EXPECT_EQ(E.Class_Codes, "01");
    // A name after another noun stays.
    Given("author Smith wrote", 2, "01", {"kirjailija"}, "Smith", 2);
    E.Previous_Headword = "author";
    Run();
    EXPECT_EQ(E.Output_Index, 3);
    EXPECT_EQ(E.Class_Codes, "0102");
    // A postposition before a blank.
    Given("house after it", 2, "01", {"talo"}, "j\xE4lkeen", 9);
    Run();
    EXPECT_EQ(E.Class_Codes, "0161");
    // Before punctuation it only gets the class and goes on to the end steps.
    Given("house after", 2, "01", {"talo"}, "j\xE4lkeen", 9, ", ");
    E.token(4) = ", ";
    E.token(5) = "it";
    E.token(6) = ".";
    E.Source_Count = 6;
    Run();
    EXPECT_EQ(E.Class_Codes, "0161");
}

TEST_F(Word_Rules, SourceWordsRewrittenAhead) {
    struct Case {
        const char* words;
        const char* headword;
        const char* slot;
        long word_class;
        const char* next;
    } cases[] = {
        {"support for it", "support", "tuki", 1, "to"},
        {"many of them", "many", "moni", 5, "from"},
        {"talk about it", "talk", "puhe", 1, "from"},
        {"worrying about it", "worrying", "huoli", 1, "from"},
        {"concerned over it", "concerned", "huolissaan", 5, "from"},
    };
    for (const auto& c : cases) {
        Given(std::string("we ") + c.words, 2, "29", {"me"}, c.slot, c.word_class);
        E.Headword = c.headword;
        Run();
        EXPECT_EQ(E.token(5), c.next) << c.words;
    }
}

TEST_F(Word_Rules, NumbersAndQuantities) {
    // "yli" takes the number after it.
    Given("over 20 men came", 1, "", {}, "yli", 8);
    Run();
    EXPECT_EQ(Slot(1), "yli 20");
    EXPECT_EQ(E.Source_Index, 3);
    EXPECT_EQ(Mark(1), "Nu");
    // A word that begins with a digit gives its slot no capital.
    Given("come at 5 pm", 3, "0390", {"tulla", "at"}, "kello 17", 1);
    Run();
    EXPECT_EQ(Slot(5), "kello 17");
    // A decade loses its "'s" and its genitive flag.
    Given("the 1990's were", 1, "", {}, "1990's", 1);
    E.flag(1) = 1;
    Run();
    EXPECT_EQ(Slot(1), "1990");
    EXPECT_EQ(E.flag(1), 0);
    EXPECT_EQ(E.Class_Codes, "05");
    // "sille" is "to" with "its" after it.
    Given("give it to its owner", 3, "0398", {"antaa", "se"}, "sille", 8);
    Run();
    EXPECT_EQ(Slot(5), "to");
    EXPECT_EQ(Slot(7), "its");
    EXPECT_EQ(E.Class_Codes, "03989098");
}

TEST_F(Word_Rules, AdessivePronounsAfterAVerb) {
    Given("sing my song", 2, "03", {"laulaa"}, "minulla", 29);
    Run();
    EXPECT_EQ(Slot(3), "minun");
    EXPECT_EQ(E.Class_Codes, "0398");
}

TEST_F(Word_Rules, ProgressiveAfterAnAuxiliary) {
    // After a subject and auxiliary in one slot.
    Given("am singing now", 1, "", {}, "olen", 95);
    Run();
    EXPECT_EQ(Slot(1), "min\xE4 laulan");
    EXPECT_EQ(E.Source_Index, 3);
    EXPECT_EQ(E.Word_Class, 3);
    Expect_Aligned();
    // In the past: the past stem.
    Given("were singing now", 1, "", {}, "he olivat", 95);
    Run();
    EXPECT_EQ(Slot(1), "they lauloivat");
    EXPECT_EQ(E.Verb_Form_Code, 1);
    // A subject that the word before gives is not written twice: the verb
    // takes the auxiliary's place in its dictionary form, and its person
    // comes from the subject as for a simple verb.
    Given("I am singing now", 2, "29", {"Min\xE4"}, "olen", 95);
    Run();
    EXPECT_EQ(Slot(1), "Min\xE4");
    EXPECT_EQ(Slot(3), "laulaa");
    Given("I am singing now", 2, "02", {"I"}, "olen", 95);
    Run();
    EXPECT_EQ(Slot(3), "laulaa");
    // After a bare auxiliary the verb takes its place, with the auxiliary's
    // person and tense in the flags: "on" the third person singular, "ovat"
    // none (the plural subject gives it), "oli" and "olivat" the past.
    struct Bare {
        const char* source;
        const char* auxiliary;
        long plural;
        long past;
    };
    const Bare bare[] = {
        {"dog is singing now", "on", 1, 0},
        {"dogs are singing now", "ovat", 0, 0},
        {"dog was singing now", "oli", 0, 1},
        {"dogs were singing now", "olivat", 0, 1},
    };
    for (const Bare& b : bare) {
        Given(b.source, 2, "01", {"koira"}, b.auxiliary, 95);
        Run();
        EXPECT_EQ(Slot(3), "laulaa") << b.source;
        EXPECT_EQ(E.Source_Index, 5) << b.source;
        EXPECT_EQ(E.Word_Class, 3) << b.source;
        EXPECT_EQ(E.Plural_Flag, b.plural) << b.source;
        EXPECT_EQ(E.Verb_Form_Code, b.past) << b.source;
        Expect_Aligned();
    }
}

TEST_F(Word_Rules, IntentionWithGoingTo) {
    // The analysis has taken "am going" into one slot and stands on "going".
    Given("I am going to read it", 2, "88", {""}, "olen menossa", 95);
    E.Source_Index = 5;
    Run();
    EXPECT_EQ(Slot(3), "aion");
    EXPECT_EQ(E.Class_Codes, "8808");
    EXPECT_EQ(E.Source_Index, 5);
    Expect_Aligned();
    // "going" after the auxiliary's own slot goes the same way.
    Given("I am going to read it", 2, "29", {"Min\xE4"}, "olen", 95);
    Run();
    EXPECT_EQ(Slot(3), "aion");
    EXPECT_EQ(E.Source_Index, 5);
    Expect_Aligned();
    // A word after "to" that is no verb is the place one goes to: the verb
    // "menn\xE4", which the sentence pass gives its person.
    Given("I am going to house it", 2, "88", {""}, "olen menossa", 95);
    E.Source_Index = 5;
    Run();
    EXPECT_EQ(Slot(3), "menn\xE4");
    Expect_Aligned();
    // After the preposition "on" ("planning on going to") the slot stays.
    Given("planning on going to house it", 2, "88", {""}, "on menossa", 95);
    E.Source_Index = 5;
    Run();
    EXPECT_EQ(Slot(3), "on menossa");
    Expect_Aligned();
}

TEST_F(Word_Rules, GoingToTable) {
    struct Case {
        const char* slot;
        const char* becomes;
    } cases[] = {
        {"olen menossa", "aion"},
        {"h\xE4n oli menossa", "h\xE4n aikoi"},
        {"he ovat menossa", "they aikovat"},
        {"se on menossa", "se aikoo"},
        {"talo on menossa", "talo aikoa"},
        {"Olen menossa", "Olen menossa"},
        {"auto menossa", "auto menossa"},
        {"poika is menossa", "poika aikoa"},
    };
    for (const auto& c : cases) {
        E.Output_Index = 1;
        E.slot(1) = c.slot;
        E.Word_Class = 95;
        Translate_Going_To(E);
        EXPECT_EQ(Slot(1), c.becomes) << c.slot;
        EXPECT_EQ(E.Word_Class, 8);
    }
    // After a bare auxiliary, whose subject has a slot of its own, "aikoa"
    // stays a verb with the auxiliary's person and tense in the flags.
    struct Bare {
        const char* slot;
        long plural;
        long past;
    } bare[] = {
        {"on menossa", 1, 0}, {"is menossa", 1, 0}, {"ovat menossa", 0, 0}, {"are menossa", 0, 0},
        {"oli menossa", 0, 1}, {"were menossa", 0, 1},
    };
    for (const auto& b : bare) {
        E.Output_Index = 1;
        E.slot(1) = b.slot;
        E.Word_Class = 95;
        E.Plural_Flag = 0;
        E.Verb_Form_Code = 0;
        Translate_Going_To(E);
        EXPECT_EQ(Slot(1), "aikoa") << b.slot;
        EXPECT_EQ(E.Word_Class, 3) << b.slot;
        EXPECT_EQ(E.Plural_Flag, b.plural) << b.slot;
        EXPECT_EQ(E.Verb_Form_Code, b.past) << b.slot;
    }
}

TEST_F(Word_Rules, OpeningSoittaaIsPelataOnlyForPlay) {
    Given("play football", 1, "", {}, "soittaa", 3);
    Run();
    EXPECT_EQ(Slot(1), "pelata");
    Given("call me", 1, "", {}, "soittaa", 3);
    Run();
    EXPECT_EQ(Slot(1), "soittaa");
}

TEST_F(Word_Rules, PrepositionsPutInAsWords) {
    // "to" after "menossa".
    Given("going home now", 2, "95", {"menossa"}, "koti", 1);
    Run();
    EXPECT_EQ(Slot(3), "koti");
    EXPECT_EQ(Slot(5), "to");
    EXPECT_EQ(E.Class_Codes, "958890");
    // "from" after a form of "leave".
    Given("we left house now", 3, "2903", {"me", "l\xE4hte\xE4"}, "talo", 1);
    Run();
    EXPECT_EQ(Slot(5), "from");
    EXPECT_EQ(Slot(7), "talo");
    EXPECT_EQ(E.Class_Codes, "29039001");
    // "to" after "puhua".
    Given("speak John now", 2, "03", {"puhua"}, "Jussi", 2);
    Run();
    EXPECT_EQ(Slot(3), "to");
    EXPECT_EQ(Slot(5), "Jussi");
    EXPECT_EQ(E.Class_Codes, "039002");
    // A preposition after its translated word.
    Given("we go with him", 3, "2903", {"me", "menn\xE4"}, "kanssa", 9);
    E.Current_Word_As_Written = "with";
    Run();
    EXPECT_EQ(Slot(5), "kanssa");
    EXPECT_EQ(Slot(7), "with");
    EXPECT_EQ(E.Class_Codes, "29038890");
}

TEST_F(Word_Rules, EndStepsWriteTheCodeAndTheMark) {
    struct Case {
        long word_class, plural, verb_form, ing, genitive;
        const char* code;
        const char* mark;
    } cases[] = {
        {1, 0, 0, 0, 0, "01", "  "}, {1, 1, 0, 0, 0, "01", "pl"}, {3, 0, 1, 0, 0, "03", "pt"},
        {3, 0, 2, 0, 0, "03", "pp"}, {3, 0, 0, 1, 0, "03", "ct"}, {3, 1, 1, 0, 0, "03", "pl"},
        {1, 0, 0, 0, 1, "01", "g1"}, {1, 1, 0, 0, 1, "01", "g2"}, {61, 0, 0, 0, 0, "61", "  "},
    };
    for (const auto& c : cases) {
        Given("we see dogs now", 2, "29", {"me"}, "kxz", c.word_class);
        E.Headword = "dog";
        E.Plural_Flag = c.plural;
        E.Verb_Form_Code = c.verb_form;
        E.Ing_Form_Flag = c.ing;
        E.flag(3) = c.genitive;
        Run();
        EXPECT_EQ(E.Class_Codes, std::string("29") + c.code) << c.word_class << c.mark;
        EXPECT_EQ(Mark(3), c.mark) << c.word_class << " " << c.plural << c.verb_form << c.ing << c.genitive;
    }
}

TEST_F(Word_Rules, TheSentencePassRunsOnTheLastWordOnly) {
    // Not the last word.
    Given("we see dogs", 2, "29", {"me"}, "n\xE4hd\xE4", 3);
    Run();
    EXPECT_FALSE(Pass_Ran());
    // The last word.
    Given("we see dogs", 3, "2903", {"me", "n\xE4hd\xE4"}, "koira", 1);
    Run();
    EXPECT_TRUE(Pass_Ran());
    // A sentence of one word.
    Given("hello", 1, "", {}, "hei", 8);
    Run();
    EXPECT_TRUE(Pass_Ran());
    // A rule that consumes the last word: "for" after an adjective in -ble.
    Given("we are responsible for", 3, "2995", {"me", "ovat"}, "vastuullinen", 5);
    Run();
    EXPECT_EQ(E.Source_Index, 7);
    EXPECT_TRUE(Pass_Ran());
    // The agent "by" at the end.
    Given("it was sung by", 3, "2995", {"se", "oli"}, "laulaa", 3);
    E.Verb_Form_Code = 1;
    Run();
    EXPECT_TRUE(Pass_Ran());
    // A number consumed by "yli" at the end.
    Given("over 20", 1, "", {}, "yli", 8);
    Run();
    EXPECT_TRUE(Pass_Ran());
    // Blank words after the last word reach no rule stage.
    Given("we see dogs", 3, "2903", {"me", "n\xE4hd\xE4"}, "koira", 1, " ");
    E.token(7) = "";
    E.token(8) = ".";
    E.Source_Count = 8;
    Run();
    EXPECT_TRUE(Pass_Ran());
}

TEST_F(Word_Rules, EarlyEndsOnTheLastWordLeaveThePassOut) {
    // A modal after the first word.
    Given("he can", 2, "29", {"h\xE4n"}, "voi", 95);
    Run();
    EXPECT_EQ(E.Class_Codes, "29av");
    EXPECT_FALSE(Pass_Ran());
    // An article between two nominals.
    // (The driver has passed over the article: the noun takes the next slot.)
    Given("John the teacher", 3, "0101", {"Jussi", "the"}, "opettaja", 1);
    E.Output_Index = 3;
    E.slot(3) = "opettaja";
    E.Class_Codes = "01";
    Run();
    EXPECT_EQ(E.Class_Codes, "0101");
    EXPECT_EQ(Slot(2), ", ");
    EXPECT_FALSE(Pass_Ran());
    // A postposition before a blank closing token.
    Given("house after", 2, "01", {"talo"}, "j\xE4lkeen", 9, " ");
    Run();
    EXPECT_EQ(E.Class_Codes, "0161");
    EXPECT_FALSE(Pass_Ran());
}

}  // namespace
}  // namespace kv
