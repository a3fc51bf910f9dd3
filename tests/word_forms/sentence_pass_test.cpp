// The English-to-Finnish sentence pass on sentences set up slot by slot, with
// small case-form tables of its own: each pass's rules, their edges, and the
// faults that the pass mends.
#include <string>
#include <vector>

#include "english_finnish/english_finnish.h"
#include "english_finnish/sentence_pass/sentence_pass.h"
#include "word_forms/word_forms.h"

namespace kv {
namespace {

using namespace sentence_pass;
using test::Fake_Host;

struct Sentence_Pass : ::testing::Test {
    Fake_Host host;
    Engine E{host};

    void SetUp() override {
        E.Direction_Marker = "KAVREL_ES";
        E.Preposition_Columns = " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
        E.Case_Ending_Columns = " ssa ss\xE4 na sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4  hin h\xF6n hun lla  lle  lla lla  lta lla  lla ";
        E.Stem_Endings_Short = "talo/auto/kyl\xE4/anha/oira/irja/ntie/hti\xF6/";
        E.Noun_Paradigms[1] = "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
        E.Noun_Paradigms[2] = "#auton#autojen#autot#autoja#auto#autoi#autoa#autoon#autoihin#";
        E.Noun_Paradigms[3] = "#kyl\xE4n#kylien#kyl\xE4t#kyli\xE4#kyl\xE4#kyli#kyl\xE4\xE4#kyl\xE4\xE4n#kyliin#";
        E.Noun_Paradigms[4] = "#anhan#anhojen#anhat#anhoja#anha#anhoi#anhaa#anhaan#anhoihin#";
        E.Noun_Paradigms[5] = "#oiran#oirien#oirat#oiria#oira#oiri#oiraa#oiraan#oiriin#";
        E.Noun_Paradigms[6] = "#irjan#irjojen#irjat#irjoja#irja#irjoi#irjaa#irjaan#irjoihin#";
        E.Noun_Paradigms[7] = "#ntien#nteiden#ntiet#nteit\xE4#ntie#ntei#ntiet\xE4#ntiehen#nteihin#";
        E.Noun_Paradigms[8] = "#hti\xF6n#hti\xF6iden#hti\xF6t#hti\xF6it\xE4#hti\xF6#hti\xF6i#hti\xF6t\xE4#hti\xF6\xF6n#hti\xF6ihin#";
        E.Finnish_Verb_Paradigms[2] =
            "/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#"
            "/oida#oi#oi#oisi#oinut#oineet#oitiin#"
            "/\xE4hd\xE4#\xE4" "e#\xE4ki#\xE4kisi#\xE4hnyt#\xE4hneet#\xE4htiin#"
            "/ulla#ule#uli#ulisi#ullut#ulleet#ultiin#";
    }

    // The words go into the odd slots with a blank between them; `marks`
    // holds two characters per word ('.' for a blank); the token after the
    // last word (Source_Count) is `end`, the English tokens are the words.
    void Set(const std::vector<std::string>& words, const std::string& codes, const std::string& marks = "",
             const std::string& end = ".") {
        E.Output_Slots.Size(2000);
        E.Source_Tokens.Size(2000);
        long i = 1;
        for (const auto& w : words) {
            E.slot(i) = w;
            E.token(i) = w;
            E.slot(i + 1) = " ";
            E.token(i + 1) = " ";
            i += 2;
        }
        E.token(i - 1) = end;
        E.slot(i - 1) = "";
        E.Output_Index = i - 2;
        E.Source_Index = i - 2;
        E.Source_Count = i - 1;
        E.Class_Codes = codes;
        E.Word_Marks.assign(2000, ' ');
        for (size_t k = 0; k < marks.size(); ++k) E.Word_Marks[k] = marks[k] == '.' ? ' ' : marks[k];
        E.Plural_Flag = 0;
        E.Verb_Form_Code = 0;
        E.Pending_Suffix.clear();
        E.Slot_Tail.clear();
    }
    // The words of the odd slots, separated by "|".
    std::string Words() {
        std::string out;
        for (long i = 1; i <= E.Output_Index; i += 2) out += (i > 1 ? "|" : "") + E.slot(i);
        return out;
    }
    std::string Marks() { return E.Word_Marks.substr(0, E.Class_Codes.size()); }
};

struct Case {
    std::vector<std::string> words;
    std::string codes, marks;
    std::string words_after, codes_after;
    std::string end = ".";
};

#define RUN_CASES(cases, step)                                                         \
    for (const Case& c : cases) {                                                      \
        Set(c.words, c.codes, c.marks, c.end);                                         \
        step;                                                                          \
        EXPECT_EQ(Words(), c.words_after) << c.codes << " " << c.words_after;          \
        if (!c.codes_after.empty()) {                                                  \
            EXPECT_EQ(E.Class_Codes, c.codes_after) << c.words_after;                  \
        }                                                                              \
    }

TEST_F(Sentence_Pass, OpeningThatAndWordCleanUp) {
    Set({"se", "talo"}, "0101");
    E.token(1) = "that";
    Rule_Before_Pass_1(E);
    EXPECT_EQ(Words(), "se|talo");
    // An opening "That" before a clause's subject is the conjunction; before
    // a noun or a verb it is the demonstrative.
    const struct {
        const char* next;
        const char* first;
    } openings[] = {{"he", "ett\xE4"}, {"the", "ett\xE4"}, {"we", "ett\xE4"}, {"was", "Se"}, {"car", "Se"},
                    {"is", "Se"}};
    for (const auto& c : openings) {
        Set({"Se", "talo"}, "0101");
        E.token(1) = "That";
        E.token(3) = c.next;
        Rule_Before_Pass_1(E);
        EXPECT_EQ(Words(), std::string(c.first) + "|talo") << c.next;
    }

    const Case cases[] = {
        {{"talo", "with", "auto"}, "019001", "", "talo|kanssa|auto", "016101"},
        {{"support", "for", "talo"}, "019001", "", "support|to|talo", "019001"},
        {{"with", "talo"}, "9801", "", "with|talo", "6101"},
        {{"ovat", "talo"}, "0301", "", "ovat|talo", "9501"},
        {{"talo", "x"}, "0209", "", "talo|x", "0188"},
        {{"niin", "melkein"}, "9005", "", "niin|l\xE4hes", "9005"},
        // An -ing verb after "on" takes its place; not at the first word.
        {{"talo", "on", "puhua"}, "019503", "....ct", "talo||puhua", "018803"},
        {{"puhua", "talo"}, "0301", "ct..", "puhua|talo", "0301"},
        {{"tekemiseksi"}, "61", "", "tekemisest\xE4", "61"},
        {{"ottamiseksi"}, "61", "", "ottamisesta", "61"},
        {{"miseksi"}, "61", "", "misesta", "61"},
    };
    RUN_CASES(cases, Pass_1(E));

    // Marks: a number or an empty slot is "Nu"; "pl" on a modifier goes; "pl"
    // after "9503" is a participle.
    Set({"3", "", "vanha", "on", "puhua"}, "0505059503", "....pl..pl");
    Pass_1(E);
    EXPECT_EQ(Marks(), "NuNu    pp");
}

TEST_F(Sentence_Pass, QuestionsPerfectAndPossession) {
    const Case cases[] = {
        {{"did", "sin\xE4", "puhua"}, "032903", "", "oliko|sin\xE4|puhua", "882903", "?"},
        {{"did", "sin\xE4", "puhua"}, "032903", "", "did|sin\xE4|puhua", "032903", "."},
        {{"tehd\xE4", "sin\xE4", "puhua"}, "032903", "", "onko|sin\xE4|puhua", "882903", "?"},
        // The words after "Onko" stay.
        {{"Onko talo", "puhua"}, "8803", "..pp", "onko talo|puhua", "8803"},
        {{"minulla on", "puhua"}, "9503", "..pp", "olen|puhua", "9503"},
        // The clause opens the sentence with its capital; a verb right after
        // it read as a past ("I have opened") is the participle, one further
        // on is not.
        {{"Meill\xE4 on", "puhua"}, "9503", "..pp", "olemme|puhua", "9503"},
        {{"minulla on", "puhua"}, "9503", "..pt", "olen|puhua", "9503"},
        {{"minulla on", "puhua"}, "9503", "", "olen|puhua", "9503"},
        {{"minulla on", "talo", "puhua"}, "950103", "....pt", "minulla on|talo|puhua", "950103"},
        {{"talo", "vanha", "talo", "of"}, "05019105", "", "talo|vanha|talo|of", "01019101"},
        // "9105" standing across two codes is not a code sequence.
        {{"a", "b", "c"}, "091050", "", "a|b|c", "091050"},
        {{"kun", "tuleminen"}, "8801", "ww", "|tuleess\xE4", "8888"},
    };
    RUN_CASES(cases, Rules_Before_Pass_2(E));

    // The temporal form: "aaminen" and the third person.
    Set({"kun h\xE4n on", "saaminen"}, "8801", "ww");
    Rules_Before_Pass_2(E);
    EXPECT_EQ(Words(), "|saessaan");
    EXPECT_EQ(Marks(), "    ");
    Set({"kun", "ihminen"}, "8801", "ww");
    Rules_Before_Pass_2(E);
    EXPECT_EQ(Words(), "kun|ihminen");

    const Case pass_2[] = {
        {{"Min\xE4", "have", "talo"}, "299501", "", "minulla|on|talo", "888801"},
        {{"they", "had", "talo"}, "299501", "", "heill\xE4|oli|talo", "888801"},
        {{"of", "tekeminen"}, "9101", "", "from|tekeminen", "9001"},
    };
    RUN_CASES(pass_2, Pass_2(E));
}

TEST_F(Sentence_Pass, AgreementAndGenitivesOfNounGroups) {
    const Case pass_4[] = {
        {{"koira", "puhua"}, "0103", "pl..", "koirat|puhuvat", "8888"},
        {{"koira", "puhua"}, "0103", "plpt", "koirat|puhuivat", "8888"},
        // The words after the verb stay after its ending.
        {{"koira", "puhua paljon"}, "0103", "pl..", "koirat|puhuvat paljon", "8888"},
        {{"koira", "puhua"}, "0103", "plpp", "koira|puhua", "0103"},
        {{"koira", "puhua"}, "0103", "....", "koira|puhua", "0103"},
    };
    RUN_CASES(pass_4, Pass_4(E));
    const Case pass_5[] = {
        {{"min\xE4", "n\xE4hd\xE4", "vanha", "talo"}, "29030501", "", "min\xE4|n\xE4hd\xE4|vanhan|talon", "29038888"},
        // The opening verb is the imperative, whose whole object is the
        // nominative.
        {{"n\xE4hd\xE4", "vanha", "talo"}, "030501", "", "n\xE4hd\xE4|vanha|talo", "030501"},
        // A plural object takes the partitive: the genitive plural is no
        // object case.
        {{"n\xE4hd\xE4", "vanha", "talo"}, "030501", "....pl", "n\xE4hd\xE4|vanhoja|taloja", "038888"},
    };
    RUN_CASES(pass_5, Pass_5(E));
    // The number is each group's own: a singular group after a plural one
    // and a plural last word stay singular.
    Set({"n\xE4hd\xE4", "talo", "auto", "n\xE4hd\xE4", "vanha", "kyl\xE4"}, "030101030501", "..pl........");
    E.Plural_Flag = 1;
    Pass_5(E);
    EXPECT_EQ(Words(), "n\xE4hd\xE4|taloja|autoja|n\xE4hd\xE4|vanhan|kyl\xE4n");
}

TEST_F(Sentence_Pass, PassiveConditionalAndPossessorPhrases) {
    const Case sallia[] = {
        {{"Sallia", "puhua paljon"}, "0303", "", "|puhutaan paljon", "8888"},
        {{"sallia", "puhua"}, "0303", "", "sallia|puhua", "0303"},
    };
    RUN_CASES(sallia, Rule_Before_Pass_6(E));
    const Case pass_6[] = {
        {{"min\xE4", "olisi", "puhua"}, "29av03", "", "||puhuisin", "888803"},
        {{"You", "olisi", "voida"}, "29av03", "", "||voisit", "888803"},
        {{"talo", "olisi", "voida"}, "01av03", "", "talo||voisi", "018803"},
        // At the start of the sentence there is no subject: no ending.
        {{"olisi", "voida"}, "av03", "", "|voisi", "8803"},
        // A modal after its noun changes places with it.
        {{"voisi", "talo", "puhua"}, "av0103", "", "talo|voisi|puhua", "01av03"},
        {{"olisi", "talo", "puhua"}, "av0103", "", "talo||puhuisi", "018803"},
    };
    RUN_CASES(pass_6, Pass_6(E));
    // Only the first conditional of a sentence.
    Set({"olisi", "voida", "olisi", "puhua"}, "av03av03");
    Pass_6(E);
    EXPECT_EQ(Words(), "|voisi|olisi|puhua");

    const Case pass_7[] = {
        {{"talo", "of", "minun", "koira"}, "01919801", "pl......", "minun koiran taloja|||", "88888888"},
        {{"talo", "of", "minun", "koira"}, "01919801", "", "minun koiran talo|||", "88888888"},
    };
    RUN_CASES(pass_7, Pass_7(E));
}

TEST_F(Sentence_Pass, CaseEndingOfAPreposition) {
    struct Ending {
        const char* preposition;
        const char* noun;
        long plural;
        const char* ending;
        const char* form;
    } cases[] = {
        {"in", "talo", 0, "ssa", "talossa"},     {"with", "talo", 0, "lla", "talolla"},
        {"of", "talo", 0, "lta", "talolta"},     {"as", "talo", 0, "na", "talona"},
        {"for", "talo", 0, "ksi", "taloksi"},    {"into", "talo", 0, "lle", "talolle"},
        {"about", "talo", 0, "ssa", "talossa"},  {"from", "maantie", 0, "lt\xE4", "maantielt\xE4"},
        {"in", "talo", 1, "ssa", "taloissa"},    {"to", "talo", 1, "lle", "taloihinlle"},
        {"to", "Helsinki", 0, "lle", "Helsinkiin"},
    };
    for (const auto& c : cases) {
        Set({"menn\xE4", c.preposition, c.noun}, "889001");
        E.Plural_Flag = c.plural;
        Text ending, form;
        Case_Ending_For_Preposition(E, E.slot(5), ending, 3, form, 5);
        EXPECT_EQ(ending, c.ending) << c.preposition << " " << c.noun;
        EXPECT_EQ(Left(E.slot(5), Len(E.slot(5)) - E.Case_Form_Cut) + form, c.form) << c.preposition << " " << c.noun;
    }
    // Only the noun itself makes "to" the illative of a name: a name later
    // in the sentence does not.
    {
        Set({"menn\xE4", "to", "talo", "Mary"}, "88900101");
        Text ending, form;
        Case_Ending_For_Preposition(E, E.slot(5), ending, 3, form, 5);
        EXPECT_EQ(Left(E.slot(5), Len(E.slot(5)) - E.Case_Form_Cut) + form, "talolle");
    }
    // A verb before "to" gives the allative.
    Set({"n\xE4hd\xE4", "to", "talo"}, "039001");
    E.Plural_Flag = 1;
    Text ending, form;
    Case_Ending_For_Preposition(E, E.slot(5), ending, 3, form, 5);
    EXPECT_TRUE(ends_with(form, "oille")) << form;
    EXPECT_EQ(Left(E.slot(5), Len(E.slot(5)) - E.Case_Form_Cut) + form, "taloille");
}

TEST_F(Sentence_Pass, PassivePastAndAuxiliaryQuestions) {
    const Case pass_8[] = {
        {{"was", "puhua paljon"}, "9503", "", "|puhuttiin paljon", "8888"},
        {{"olivat", "puhua"}, "9503", "", "|puhuttiin", "8888"},
        {{"Was", "puhua"}, "9503", "", "Was|puhua", "9503"},
    };
    RUN_CASES(pass_8, Pass_8(E));
    // A tail left by an earlier pass does not follow the verb.
    Set({"was", "puhua"}, "9503");
    E.Slot_Tail = " paljon";
    Pass_8(E);
    EXPECT_EQ(Words(), "|puhuttiin");

    const Case questions[] = {
        {{"Do", "you", "puhua"}, "882903", "", "puhutko||", "882988"},
        {{"did", "I", "n\xE4hd\xE4"}, "882903", "", "n\xE4ink\xF6||", "882988"},
        {{"Did", "you", "n\xE4hd\xE4"}, "882903", "", "n\xE4itk\xF6||", "882988"},
        {{"does", "she", "voida"}, "882903", "", "voiko||", "882988"},
        // A noun subject stays.
        {{"does", "koira", "puhua"}, "880103", "", "puhuuko|koira|", "880188"},
        {{"Have", "they", "puhua"}, "952903", "", "onko|heid\xE4n|puhunut", "952988"},
        {{"were", "you", "puhua"}, "952903", "", "oliko|sinun|puhunut", "952988"},
        {{"is", "talo"}, "9501", "", "is|talo", "9501"},
        // "03" standing across two codes is no verb.
        {{"do", "to", "is"}, "889037", "", "do|to|is", "889037", "?"},
    };
    RUN_CASES(questions, Question_Rules_Before_Pass_9(E));

    // A question word, then do, does or did and a subject pronoun: the
    // do-word goes; did marks the verb's past.
    const Case question_word[] = {
        {{"Why", "did", "you", "puhua"}, "05952903", "", "Why||you|puhua", "05882903", "?"},
        {{"What", "does", "she", "haluta"}, "88882903", "", "What||she|haluta", "88882903", "?"},
        {{"where", "do", "you", "asua"}, "08032903", "", "where||you|asua", "08882903", "?"},
        // Not in a statement.
        {{"Why", "did", "you", "puhua"}, "05952903", "", "Why|did|you|puhua", "05952903"},
        // A noun subject: the do-word goes too, the verb keeps its person.
        {{"Why", "does", "koira", "puhua"}, "05880103", "", "Why||koira|puhua", "05880103", "?"},
        {{"When", "did", "koira", "puhua"}, "05950103", "", "When||koira|puhua", "05880103", "?"},
    };
    RUN_CASES(question_word, Question_Rules_Before_Pass_9(E));
    Set({"Why", "did", "you", "puhua"}, "05952903", "", "?");
    Question_Rules_Before_Pass_9(E);
    EXPECT_EQ(Marks().substr(6, 2), "pt");
    Set({"Why", "do", "you", "puhua"}, "05032903", "", "?");
    Question_Rules_Before_Pass_9(E);
    EXPECT_EQ(Marks().substr(6, 2), "  ");
    // An opening modal question verb and a subject pronoun: the modal takes
    // the person ending, "pit\xE4\xE4k\xF6" the genitive; the verb is left to
    // stay in the infinitive.
    const Case modal[] = {
        {{"Voiko", "sin\xE4", "avata"}, "032903", "", "Voitko||avata", "038803", "?"},
        {{"voisiko", "me", "puhua"}, "032903", "", "voisimmeko||puhua", "038803", "?"},
        {{"Voiko", "I", "puhua"}, "032903", "", "Voinko||puhua", "038803", "?"},
        {{"Voiko", "h\xE4n", "puhua"}, "032903", "", "Voiko|h\xE4n|puhua", "038803", "?"},
        {{"Voiko", "he", "puhua"}, "032903", "", "Voivatko|he|puhua", "038803", "?"},
        {{"Pit\xE4\xE4k\xF6", "me", "menn\xE4"}, "032903", "", "Pit\xE4\xE4k\xF6|meid\xE4n|menn\xE4", "038803", "?"},
        // Not in a statement, nor with a noun subject.
        {{"Voiko", "sin\xE4", "avata"}, "032903", "", "Voiko|sin\xE4|avata", "032903"},
        {{"Voiko", "koira", "puhua"}, "030103", "", "Voiko|koira|puhua", "030103", "?"},
    };
    RUN_CASES(modal, Question_Rules_Before_Pass_9(E));
    Set({"Voiko", "sin\xE4", "avata"}, "032903", "", "?");
    Question_Rules_Before_Pass_9(E);
    Pass_35(E);
    EXPECT_EQ(Words(), "Voitko||avata");

    // With the person ending of pass 35 and no clitic after the question
    // word, "who" among them.
    const std::pair<std::vector<std::string>, std::string> with_person[] = {
        {{"Why", "did", "you", "puhua"}, "Why|||puhuit"},
        {{"Who", "did", "you", "n\xE4hd\xE4"}, "Who|||n\xE4it"},
        {{"Where", "do", "we", "voida"}, "Where|||voimme"},
    };
    for (const auto& [words, after] : with_person) {
        Set(words, "05952903", "", "?");
        Question_Rules_Before_Pass_9(E);
        Pass_35(E);
        EXPECT_EQ(Words(), after);
    }
}

TEST_F(Sentence_Pass, PossessiveSuffixes) {
    const Case pass_9[] = {
        {{"in", "minun", "talo"}, "909801", "", "in|minun|talossani", "888888"},
        {{"from", "sinun", "talo"}, "909801", "", "from|sinun|talostasi", "888888"},
        {{"to", "meid\xE4n", "talo"}, "909801", "", "to|meid\xE4n|talollemme", "888888"},
        {{"in", "h\xE4nen", "talo"}, "909801", "", "in|h\xE4nen|talossaan", "888888"},
        {{"for", "heid\xE4n", "talo"}, "909801", "", "for|heid\xE4n|talokseen", "888888"},
        {{"for", "sinun", "talo"}, "909801", "", "for|sinun|taloksesi", "888888"},
        {{"in", "minun", "kyl\xE4"}, "909801", "", "in|minun|kyl\xE4ss\xE4ni", "888888"},
        {{"in", "minun", "talo"}, "909801", "....pl", "in|minun|taloissani", "888888"},
    };
    RUN_CASES(pass_9, Pass_9(E));
    const Case pass_10[] = {
        {{"minun", "talo"}, "9801", "", "minun|taloni", "8888"},
        {{"heid\xE4n", "talo"}, "9801", "", "heid\xE4n|talonsa", "8888"},
        {{"h\xE4nen", "kyl\xE4"}, "9801", "", "h\xE4nen|kyl\xE4ns\xE4", "8888"},
        // The nominative plural with a suffix is the singular's ("taloni").
        {{"minun", "talo"}, "9801", "..pl", "minun|taloni", "8888"},
        {{"your", "talo"}, "9801", "", "your|talo", "8888"},
    };
    RUN_CASES(pass_10, Pass_10(E));
}

TEST_F(Sentence_Pass, CodeCleanUpWordOrderAndVerbStems) {
    const Case pass_11[] = {
        {{"I", "puhua"}, "0103", "", "I|puhua", "2903"},
        {{"Minun", "talo"}, "0101", "", "Minun|talo", "9801"},
        {{"tulee olemaan", "puhua"}, "0103", "", "is|puhua", "9503"},
        {{"is", "puhua"}, "9503", "..pt", "is|puhua", "3703"},
        {{"has", "puhua"}, "9503", "..pp", "has|puhua", "9503"},
    };
    RUN_CASES(pass_11, Pass_11(E));
    Set({"is", "puhua"}, "9503", "..pt");
    Pass_11(E);
    EXPECT_EQ(Marks(), "  pp");

    const Case pass_12[] = {
        {{"talo's", "3 kg"}, "0101", "", "talo|3 kg", "0105"},
        {{"0", "talo"}, "0101", "", "0|talo", "0101"},
        {{"in", "talo", "auto"}, "900101", "..g1..", "talo|in|auto", "019001"},
    };
    RUN_CASES(pass_12, Pass_12(E));

    // The clean-up changes every second of a run of modifiers.
    Set({"a", "b", "c", "d", "e"}, "0505050501");
    Code_Clean_Up(E);
    EXPECT_EQ(E.Class_Codes, "0501050101");
    Set({"a", "b", "c"}, "020102");
    Code_Clean_Up(E);
    EXPECT_EQ(E.Class_Codes, "010102");
    // "02" standing across two codes is not one.
    Set({"a", "b"}, "1020");
    Code_Clean_Up(E);
    EXPECT_EQ(E.Class_Codes, "1020");
    // A preposition and a subject pronoun keep their codes.
    Set({"with", "he"}, "9029");
    Code_Clean_Up(E);
    EXPECT_EQ(E.Class_Codes, "9029");

    const Case pass_13[] = {
        {{"talo", "as"}, "0108", "", "talo|kun", "0108"},
        {{"as", "talo"}, "0801", "", "as|talo", "0801"},
        {{"on ollut", "puhua"}, "9503", "", "on ollut|puhua", "9503"},
    };
    RUN_CASES(pass_13, Pass_13(E));
    Set({"on ollut", "puhua"}, "8803");
    Pass_13(E);
    EXPECT_EQ(Marks(), "  pp");

    const Case imperative[] = {
        {{"puhua paljon", "talo"}, "0301", "", "puhu paljon|talo", "xx01"},
        {{"puhua", "talo"}, "0301", "pt..", "puhua|talo", "0301"},
        // A question opens with its verb ("voiko"), not with an imperative.
        {{"voiko", "sin\xE4"}, "0329", "", "voiko|sin\xE4", "0329", "?"},
    };
    RUN_CASES(imperative, Imperative_Rule(E));

    const Case pass_14[] = {
        {{"tekeminen", "in", "talo"}, "019001", "", "in|talo|tekemisen", "900188"},
        {{"tekeminen", "in", "talo", "auto"}, "01900101", "", "tekeminen|in|talo|auto", "01900101"},
    };
    RUN_CASES(pass_14, Pass_14(E));

    const Case pass_15[] = {
        {{"puhua englanti"}, "03", "pl", "puhuu englanti", "03"},
        {{"antaa"}, "03", "pl", "antaa", "03"},
        {{"voida"}, "03", "pl", "voi", "03"},
        {{"tulla"}, "03", "pl", "tulee", "03"},
        // After a subject pronoun and its verb nothing changes.
        {{"h\xE4n", "puhua", "puhua"}, "290303", "....pl", "h\xE4n|puhua|puhua", "290303"},
    };
    RUN_CASES(pass_15, Pass_15(E));
}

TEST_F(Sentence_Pass, PresentPassivePluralSubjectAndDoQuestions) {
    const Case pass_16[] = {
        {{"is", "puhua paljon"}, "3703", "", "|puhutaan paljon", "3737"},
        {{"are", "n\xE4hd\xE4", "to", "puhua"}, "37039003", "", "|n\xE4hd\xE4\xE4n|to|puhua", "37378888"},
    };
    RUN_CASES(pass_16, Pass_16(E));
    // The ending chosen is left for the later passes; a verb the tables lack
    // chooses none and leaves what an earlier pass set.
    Set({"is", "puhua"}, "3703");
    Pass_16(E);
    EXPECT_EQ(E.Pending_Suffix, "aan");
    Set({"is", "xyzzy"}, "3703");
    E.Pending_Suffix = "ni";
    Pass_16(E);
    EXPECT_EQ(E.Pending_Suffix, "ni");

    const Case plural_subject[] = {
        {{"koira", "puhua paljon"}, "0103", "pl..", "koirat|puhuvat paljon", "8888"},
        {{"koira", "puhua"}, "0103", "plpt", "koira|puhua", "0103"},
        // The strong grade before "vat" and "v\xE4t".
        {{"koira", "tiet\xE4\xE4"}, "0103", "pl..", "koirat|tiet\xE4v\xE4t", "8888"},
    };
    RUN_CASES(plural_subject, Plural_Subject_Rule(E));

    const Case do_question[] = {
        {{"Tehd\xE4", "sin\xE4", "puhua"}, "032903", "", "puhutko||", "888888", "?"},
        // The third person plural keeps its pronoun.
        {{"Tehd\xE4", "he", "puhua"}, "032903", "", "puhuvatko|he|", "882988", "?"},
        {{"Tehd\xE4", "they", "tiet\xE4\xE4"}, "032903", "", "tiet\xE4v\xE4tk\xF6|he|", "882988", "?"},
        // The third person plural takes the strong grade.
        {{"Tehd\xE4", "he", "ottaa"}, "032903", "", "ottavatko|he|", "882988", "?"},
        {{"Tehd\xE4", "h\xE4n", "puhua"}, "032903", "", "puhuuko|h\xE4n|", "882988", "?"},
        {{"Tehd\xE4", "sin\xE4", "puhua"}, "032903", "pt", "puhuitko||", "888888", "?"},
        // The first and second persons take the weak grade.
        {{"Tehd\xE4", "sin\xE4", "n\xE4hd\xE4"}, "032903", "", "n\xE4" "etk\xF6||", "888888", "?"},
        // A verb slot of several words: the harmony of the verb itself, and
        // its rest after a subject that stays ("Puhuvatko he paljon?").
        {{"Tehd\xE4", "he", "puhua paljon"}, "032903", "", "puhuvatko|he|paljon", "882988", "?"},
        {{"Tehd\xE4", "sin\xE4", "puhua paljon"}, "032903", "", "puhutko paljon||", "888888", "?"},
        {{"Tehd\xE4", "sin\xE4", "puhua"}, "032903", "", "Tehd\xE4|sin\xE4|puhua", "032903", "."},
    };
    RUN_CASES(do_question, Do_Question_Rule(E));

    const Case pass_17[] = {
        // A form of "be" keeps its predicate adjective in the nominative
        // ("Koe on kova", not "Koe kovalta"); "ovat" is still recoded.
        {{"ovat", "kantava"}, "8805", "", "ovat|kantava", "9505"},
        {{"on", "el\xE4v\xE4"}, "9505", "", "on|el\xE4v\xE4", "9505"},
        {{"oli", "kova"}, "9505", "", "oli|kova", "9505"},
        {{"is", "ter\xE4v\xE4"}, "9505", "", "is|ter\xE4v\xE4", "9505"},
        {{"on", "kantava", "talo"}, "950501", "", "on|kantava|talo", "950501"},
        // Only a whole "va" or "vä" ending counts.
        {{"on", ""}, "9505", "", "on|", "9505"},
        {{"on", "vanha"}, "9505", "", "on|vanha", "9505"},
        {{"on", "kav"}, "9505", "", "on|kav", "9505"},
    };
    RUN_CASES(pass_17, Pass_17(E));
}

TEST_F(Sentence_Pass, PrepositionPhrases) {
    const Case pass_18[] = {
        {{"in", "minun", "talo"}, "909801", "", "|minun|talossani", "888888"},
        // A modifier between takes the noun's case without the suffix; a
        // noun there is an adjective that the clean-up recoded.
        {{"on", "sen", "vanha", "talo"}, "90980501", "", "|sen|vanhalla|talollaan", "88888888"},
        {{"in", "minun", "uusi", "talo"}, "9098010101", "", "|minun|uudessa|talossani", "8888888801"},
        {{"from", "h\xE4nen", "iso", "kyl\xE4"}, "90980101", "", "|h\xE4nen|isosta|kyl\xE4st\xE4\xE4n", "88888888"},
        {{"in", "minun", "puhua"}, "909803", "", "in|minun|puhua", "909803"},
        {{"in", "Minun", "kyl\xE4"}, "909801", "", "|Minun|kyl\xE4ss\xE4", "888888"},
    };
    RUN_CASES(pass_18, Pass_18(E));
    // The number is each noun's own.
    Set({"in", "minun", "talo", "in", "minun", "auto"}, "909801909801", "....pl......");
    Pass_18(E);
    EXPECT_EQ(Words(), "|minun|taloissani||minun|autossani");

    const Case pass_19[] = {
        {{"in", "talo"}, "9001", "", " |talossa", "8888"},
        {{"in", "kyl\xE4"}, "9001", "", " |kyl\xE4ss\xE4", "8888"},
        // A modifier takes its head's case; an adverb keeps its form.
        {{"in", "vanha", "talo"}, "900501", "", " |vanhassa|talossa", "888888"},
        {{"in", "vanha", "talo"}, "900501", "....pl", " |vanhoissa|taloissa", "888888"},
        {{"in", "enemm\xE4n", "talo"}, "900501", "", " |enemm\xE4n|talossa", "888888"},
        {{"in", "auto", "kyl\xE4", "talo"}, "90010101", "", " |auton|kyl\xE4n|talossa", "88888888"},
        {{"in", "talo"}, "9001", "..pl", " |taloissa", "8888"},
        {{"to", "talo"}, "9001", "..pl", " |taloihin", "8888"},
        // A stem in "i\xF6" is no diphthong "oi" or "\xF6i": it keeps "lle".
        {{"to", "yhti\xF6"}, "9001", "", " |yhti\xF6lle", "8888"},
        {{"in", "talo", "ja", "auto"}, "90010801", "", " |talossa|ja|autossa", "88880888"},
        {{"in", "puhua"}, "9003", "", "in|puhua", "9003"},
        {{"in"}, "90", "", "in", "90"},
        {{"in", "in", "talo"}, "909001", "", "in|in|talo", "909001"},
    };
    RUN_CASES(pass_19, Pass_19(E));
    // Each noun of the chain in its own number: a plural one after a
    // singular and a singular one after a plural.
    Set({"in", "auto", "kyl\xE4", "talo"}, "90010101", "..pl..");
    Pass_19(E);
    EXPECT_EQ(Words(), " |autojen|kyl\xE4n|talossa");
    Set({"in", "auto", "kyl\xE4", "talo"}, "90010101", "....pl");
    Pass_19(E);
    EXPECT_EQ(Words(), " |auton|kylien|talossa");
    // The pass leaves the source box's caret search where the run left it,
    // so the caret never goes back to an earlier copy of a sentence.
    Set({"in", "talo"}, "9001");
    E.Sentence_Search_Start = 120;
    Pass_19(E);
    EXPECT_EQ(E.Sentence_Search_Start, 120);
}

// The case that the verb or adjective before a preposition governs, from
// the valency frames: in place of the preposition's own case, an illative
// built from the noun's illative, an allative never made an illative, and
// no frame for another preposition, a word that only looks like a head, or
// a comma between.
TEST_F(Sentence_Pass, CaseGovernedByTheWordBeforeAPreposition) {
    const Case cases[] = {
        {{"kiinnostunut", "in", "talo"}, "059001", "", "kiinnostunut| |talosta", ""},
        {{"on", "hyvin kiinnostunut", "in", "talo"}, "95059001", "", "on|hyvin kiinnostunut| |talosta", ""},
        {{"ylpe\xE4", "of", "kyl\xE4"}, "059001", "", "ylpe\xE4| |kyl\xE4st\xE4", ""},
        {{"hyv\xE4", "at", "talo"}, "059001", "", "hyv\xE4| |talossa", ""},
        {{"vihainen", "with", "talo"}, "059001", "....pl", "vihainen| |taloille", ""},
        {{"puhuvat", "about", "kyl\xE4"}, "039001", "", "puhuvat| |kyl\xE4st\xE4", ""},
        {{"uskoo", "in", "talo"}, "039001", "", "uskoo| |taloon", ""},
        {{"uskoo", "in", "talo"}, "039001", "....pl", "uskoo| |taloihin", ""},
        {{"nauroi", "at", "talo"}, "039001", "....pl", "nauroi| |taloille", ""},
        // A verb whose object the preposition brings: the partitive, the
        // modifier with it.
        {{"kuuntelee", "to", "talo"}, "039001", "", "kuuntelee| |taloa", ""},
        {{"etsin", "for", "talo"}, "039001", "....pl", "etsin| |taloja", ""},
        {{"kuuntelee", "to", "vanha", "talo"}, "03900501", "", "kuuntelee| |vanhaa|taloa", ""},
        // The preposition's own case where no frame holds.
        {{"kiinnostunut", "at", "kyl\xE4"}, "059001", "", "kiinnostunut| |kyl\xE4ll\xE4", ""},
        {{"auto", "in", "talo"}, "019001", "", "auto| |talossa", ""},
        {{"kyl\xE4", "about", "talo"}, "019001", "", "kyl\xE4| |talossa", ""},
    };
    RUN_CASES(cases, Pass_19(E));
    Set({"kiinnostunut", "in", "talo"}, "059001");
    E.slot(2) = ", ";
    EXPECT_EQ(Governed_Preposition_Case(E, 3), "");
    Set({"kiinnostunut", "in", "talo"}, "059001");
    EXPECT_EQ(Governed_Preposition_Case(E, 3), "elative");
    // After a possessive pronoun the governed ending takes the suffix.
    Set({"ylpe\xE4", "of", "minun", "talo"}, "05909801");
    Pass_18(E);
    EXPECT_EQ(Words(), "ylpe\xE4||minun|talostani");
    // A governed partitive takes the suffix on the partitive.
    Set({"etsin", "for", "minun", "talo"}, "03909801", "......pl");
    Pass_18(E);
    EXPECT_EQ(Words(), "etsin||minun|talojani");
    Set({"kuuntelee", "to", "h\xE4nen", "talo"}, "03909801");
    Pass_18(E);
    EXPECT_EQ(Words(), "kuuntelee||h\xE4nen|taloaan");
}

// A personal pronoun after a preposition takes the case the word before
// governs, else the preposition's own; a possessive with its suffixed noun
// after a governed "of" or a verb's "person" frame takes the case at once.
TEST_F(Sentence_Pass, PronounsAndPossessedNounsInGovernedCases) {
    const Case pronouns[] = {
        {{"vihainen", "with", "minua"}, "059029", "", "vihainen| |minulle", ""},
        {{"uskoo", "in", "sinua"}, "039029", "", "uskoo| |sinuun", ""},
        {{"kuuntelee", "to", "minua"}, "039029", "", "kuuntelee| |minua", ""},
        {{"puhui", "to", "sin\xE4"}, "039029", "", "puhui| |sinulle", ""},
        {{"kirje", "from", "h\xE4net"}, "019029", "", "kirje| |h\xE4nelt\xE4", ""},
        {{"tarina", "about", "heit\xE4"}, "019029", "", "tarina| |heist\xE4", ""},
        {{"lahja", "for", "meit\xE4"}, "019029", "", "lahja| |meille", ""},
        {{"kuuluu", "to", "h\xE4nen"}, "039098", "", "kuuluu| |h\xE4nelle", ""},
        // Left alone: "it" without a frame, "to" after a verb of motion, a
        // genitive before its noun.
        {{"kyl\xE4", "about", "se"}, "019029", "", "kyl\xE4|about|se", ""},
        {{"menee", "to", "h\xE4nt\xE4"}, "039029", "", "menee|to|h\xE4nt\xE4", ""},
        {{"auto", "to", "h\xE4nen", "talo"}, "01909801", "", "auto|to|h\xE4nen|talo", ""},
    };
    RUN_CASES(pronouns, Pass_19(E));
    const Case possessed[] = {
        {{"ylpe\xE4", "of", "h\xE4nen", "tytt\xE4rens\xE4"}, "05919888", "", "ylpe\xE4|||tytt\xE4rest\xE4\xE4n", ""},
        {{"kuulla", "of", "minun", "is\xE4ni"}, "03919888", "", "kuulla|||is\xE4st\xE4ni", ""},
        {{"kysy\xE4", "minun", "is\xE4ni"}, "039888", "", "kysy\xE4||is\xE4lt\xE4ni", ""},
        {{"ylpe\xE4", "of", "sinun", "korkeutesi"}, "05919888", "", "ylpe\xE4|||korkeudestasi", ""},
        {{"vastata", "h\xE4nen", "veljens\xE4"}, "039888", "", "vastata||veljelleen", ""},
        // A governed "of" before a noun becomes its preposition; a thing
        // asked keeps its case; an "of" no frame governs stays.
        {{"tietoinen", "of", "vaara"}, "059101", "", "tietoinen|of|vaara", "059001"},
        {{"kysy\xE4", "minun", "kirjani"}, "039888", "", "kysy\xE4|minun|kirjani", ""},
        {{"auto", "of", "minun", "is\xE4ni"}, "01919888", "", "auto|of|minun|is\xE4ni", ""},
    };
    RUN_CASES(possessed, Pass_18(E));
    for (const char* person :
         {"is\xE4", "opettajansa", "tytt\xE4rens\xE4", "yst\xE4v\xE4ni", "kuljettaja", "hyv\xE4 yst\xE4v\xE4"})
        EXPECT_TRUE(Person_Noun(person)) << person;
    for (const char* thing : {"kirja", "kysymys", "taloni", "aja", "tie"}) EXPECT_FALSE(Person_Noun(thing)) << thing;
}

// The negation's partial object holds in its own clause, not in a clause
// that a conjunction opens after it with a subject of its own; "kukaan"
// after the negated verb is its object; "back" after a verb and its object
// is the adverb.
TEST_F(Sentence_Pass, NegationInItsClauseAndTheAdverbBack) {
    Set({"en", "usko", "ett\xE4", "h\xE4n", "osti", "talo"}, "787805290301");
    EXPECT_TRUE(Negated_Before_In_Clause(E, 3));
    EXPECT_FALSE(Negated_Before_In_Clause(E, 11));
    Set({"en", "n\xE4hnyt", "talo"}, "780301");
    EXPECT_TRUE(Negated_Before_In_Clause(E, 5));
    // "kun" before a verb without its subject ("when doing") opens no clause.
    Set({"et", "voi", "kun", "tehd\xE4", "koe"}, "7803050301");
    EXPECT_TRUE(Negated_Before_In_Clause(E, 9));
    Set({"h\xE4n", "osti", "talo"}, "290301");
    EXPECT_FALSE(Negated_Before_In_Clause(E, 5));
    const Case indefinite[] = {
        {{"en", "n\xE4hnyt", "kukaan"}, "780308", "", "en|n\xE4hnyt|ket\xE4\xE4n", ""},
        {{"h\xE4n", "ei", "sanonut", "mik\xE4\xE4n"}, "29780308", "", "h\xE4n|ei|sanonut|mit\xE4\xE4n", ""},
        {{"kukaan", "ei", "tullut"}, "087803", "", "kukaan|ei|tullut", ""},
        {{"ei", "kukaan", "tullut"}, "780803", "", "ei|kukaan|tullut", ""},
        {{"se", "ei", "ole", "kukaan"}, "29789508", "", "se|ei|ole|kukaan", ""},
    };
    RUN_CASES(indefinite, Negated_Object_Pronoun_Rule(E));
    const Case back[] = {
        {{"soittaa", "minulle", "selk\xE4"}, "038801", "", "soittaa|minulle|takaisin", ""},
        {{"anna", "kirja", "selk\xE4"}, "xx0101", "", "anna|kirja|takaisin", ""},
        {{"minun", "selk\xE4"}, "9801", "", "minun|selk\xE4", ""},
        {{"huono", "selk\xE4"}, "0501", "", "huono|selk\xE4", ""},
    };
    RUN_CASES(back, Pass_18(E));
}

// "ennen" before a noun group governs the partitive, in the noun's number;
// a number, a time of the clock or a clause after it is no such group. A
// cardinal after a negation is partial too, but for a count of times and a
// subject before the negation.
TEST_F(Sentence_Pass, PartitiveAfterEnnenAndANegatedCardinal) {
    const Case before[] = {
        {{"ennen", "talo"}, "6101", "", "ennen|taloa", "6188"},
        {{"ennen", "vanha", "talo"}, "610501", "....pl", "ennen|vanhoja|taloja", "618888"},
        {{"ennen", "5"}, "6105", "..Nu", "ennen|5", "6105"},
        {{"ennen", "kello", "talo"}, "610101", "", "ennen|kello|talo", "610101"},
        {{"ennen", "kuin", "talo"}, "610801", "", "ennen|kuin|talo", "610801"},
        {{"talo", "auto"}, "0101", "", "talo|auto", "0101"},
    };
    RUN_CASES(before, Before_Noun_Rule(E));
    const Case cardinals[] = {
        {{"en", "n\xE4" "e", "kaksi", "autoa"}, "88888888", "", "en|n\xE4" "e|kahta|autoa", ""},
        {{"Heill\xE4", "ei ole", "nelj\xE4", "lasta"}, "88888888", "", "Heill\xE4|ei ole|nelj\xE4\xE4|lasta", ""},
        {{"kaksi", "miest\xE4", "ei", "tullut"}, "88888888", "", "kaksi|miest\xE4|ei|tullut", ""},
        {{"en", "soittanut", "kaksi", "kertaa"}, "88888888", "", "en|soittanut|kaksi|kertaa", ""},
        {{"en", "tied\xE4", "ett\xE4", "kaksi", "autoa", "tuli"}, "888888888888", "", "en|tied\xE4|ett\xE4|kaksi|autoa|tuli", ""},
        // The accusative pronoun after a negation: the partitive, unless the
        // verb governs a case of its own.
        {{"en", "n\xE4hnyt", "h\xE4net"}, "888888", "", "en|n\xE4hnyt|h\xE4nt\xE4", ""},
        {{"miksi", "et soittanut", "minut"}, "888888", "", "miksi|et soittanut|minulle", ""},
        {{"miksi", "et soittanut", "minua"}, "888888", "", "miksi|et soittanut|minulle", ""},
        {{"miksi", "et n\xE4hnyt", "minua"}, "888888", "", "miksi|et n\xE4hnyt|minua", ""},
        {{"en", "kysynyt", "h\xE4net"}, "888888", "", "en|kysynyt|h\xE4nelt\xE4", ""},
        {{"emme", "vastanneet", "heid\xE4t"}, "888888", "", "emme|vastanneet|heille", ""},
    };
    RUN_CASES(cardinals, Negated_Object_Pronoun_Rule(E));
    // "se" after an opening question verb of the first or second person is
    // its object; after a third person or "olla" its subject.
    const Case questions[] = {
        {{"N\xE4itk\xF6", "se"}, "0329", "", "N\xE4itk\xF6|sen", "", "?"},
        {{"", "Haluatko", "se"}, "880329", "", "|Haluatko|sen", "", "?"},
        {{"Toimiiko", "se"}, "0329", "", "Toimiiko|se", "", "?"},
        {{"Onko", "se", "sinun"}, "032929", "", "Onko|se|sinun", "", "?"},
        {{"N\xE4itk\xF6", "se", "talo"}, "032901", "", "N\xE4itk\xF6|se|talo", "", "?"},
        {{"Luuletko", "se", "on ansa"}, "032988", "", "Luuletko|se|on ansa", "", "?"},
        {{"N\xE4itk\xF6", "se"}, "0329", "", "N\xE4itk\xF6|se", "", "."},
    };
    RUN_CASES(questions, Question_It_Object_Rule(E));
    // "you" with a plural predicate noun is plural; with a singular noun,
    // an adjective or no "you" in the English the copula stays.
    const Case you[] = {
        {{"sin\xE4", "olet", "opettajia"}, "888888", "....pl", "te|olette|opettajia", "", "."},
        {{"Oletko", "hyvi\xE4", "opettajia"}, "888888", "....pl", "Oletteko|hyvi\xE4|opettajia", "", "?"},
        {{"sin\xE4", "et ollut", "opettajia"}, "888888", "....pl", "te|ette olleet|opettajia", "", "."},
        {{"sin\xE4", "olet", "opettaja"}, "888888", "", "sin\xE4|olet|opettaja", "", "."},
        {{"sin\xE4", "olet", "v\xE4synyt"}, "888805", "", "sin\xE4|olet|v\xE4synyt", "", "."},
    };
    for (const Case& c : you) {
        Set(c.words, c.codes, c.marks, c.end);
        E.token(1) = "you";
        Plural_You_Predicate_Rule(E);
        EXPECT_EQ(Words(), c.words_after);
    }
    Set({"he", "olet", "opettajia"}, "888888", "....pl");
    Plural_You_Predicate_Rule(E);
    EXPECT_EQ(Words(), "he|olet|opettajia");
}

// The possessive pronoun of the subject's own person goes before a noun with
// its suffix: after a pronoun subject of that person, and "h\xE4nen" and
// "heid\xE4n" after a noun subject of the third person; it stays for another
// owner, before the verb, in a clause of its own and in a question.
TEST_F(Sentence_Pass, OwnPossessorLeftOut) {
    struct {
        std::vector<std::string> english;
        std::vector<std::string> finnish;
        const char* end;
        const char* after;
    } cases[] = {
        {{"I", "brushed", "my", "dog"}, {"harjasin", "", "minun", "koirani"}, ".", "harjasin|||koirani"},
        {{"Tom", "loves", "his", "wife"}, {"Tom", "rakastaa", "h\xE4nen", "vaimonsa"}, ".", "Tom|rakastaa||vaimonsa"},
        {{"The", "boys", "washed", "their", "car"}, {"", "pojat", "pesiv\xE4t", "heid\xE4n", "autonsa"}, ".",
         "|pojat|pesiv\xE4t||autonsa"},
        {{"I", "love", "his", "dog"}, {"rakastan", "", "h\xE4nen", "koiransa"}, ".", "rakastan||h\xE4nen|koiransa"},
        {{"Does", "Tom", "love", "his", "wife"}, {"", "Tom", "rakastaako", "h\xE4nen", "vaimonsa"}, "?",
         "|Tom|rakastaako|h\xE4nen|vaimonsa"},
        {{"His", "dog", "loves", "the", "boy"}, {"h\xE4nen", "koiransa", "rakastaa", "", "poikaa"}, ".",
         "h\xE4nen|koiransa|rakastaa||poikaa"},
        {{"Tom", "is", "their", "son"}, {"Tom", "on", "heid\xE4n", "poikansa"}, ".", "Tom|on|heid\xE4n|poikansa"},
        {{"Tom", "met", "their", "son"}, {"Tom", "tapasi", "heid\xE4n", "poikansa"}, ".", "Tom|tapasi|heid\xE4n|poikansa"},
        {{"None", "of", "his", "friends", "came"}, {"", "ei mik\xE4\xE4n", "h\xE4nen", "yst\xE4v\xE4ns\xE4", "tullut"}, ".",
         "|ei mik\xE4\xE4n|h\xE4nen|yst\xE4v\xE4ns\xE4|tullut"},
        {{"Tom", "says", "that", "her", "dog", "is", "ill"}, {"Tom", "sanoo", "ett\xE4", "h\xE4nen", "koiransa", "on", "sairas"},
         ".", "Tom|sanoo|ett\xE4|h\xE4nen|koiransa|on|sairas"},
    };
    for (const auto& c : cases) {
        Set(c.english, std::string(c.english.size() * 2, '8'), "", c.end);
        for (size_t k = 0; k < c.finnish.size(); ++k) E.slot(static_cast<long>(2 * k + 1)) = c.finnish[k];
        Own_Possessor_Rule(E);
        EXPECT_EQ(Words(), c.after) << c.after;
    }
}

// A possessed noun that is a partial object, of a verb whose object is
// always partial or of a negated verb other than "olla", takes the partitive
// before its suffix; the third person's suffix after a short vowel is the
// vowel and "n".
TEST_F(Sentence_Pass, PartitiveObjectWithAPossessiveSuffix) {
    const Case cases[] = {
        {{"rakastaa", "minun", "kyl\xE4"}, "039801", "", "rakastaa|minun|kyl\xE4\xE4ni", "038888"},
        {{"odottaa", "h\xE4nen", "talo"}, "039801", "", "odottaa|h\xE4nen|taloaan", "038888"},
        {{"rakastaa", "heid\xE4n", "talo"}, "039801", "....pl", "rakastaa|heid\xE4n|talojaan", "038888"},
        {{"en", "n\xE4hnyt", "sinun", "auto"}, "08039801", "", "en|n\xE4hnyt|sinun|autoasi", "08038888"},
        // A whole object, and the predicate of a negated "olla".
        {{"n\xE4ki", "minun", "talo"}, "039801", "", "n\xE4ki|minun|taloni", "038888"},
        {{"ei ole", "minun", "talo"}, "959801", "", "ei ole|minun|taloni", "958888"},
    };
    RUN_CASES(cases, Pass_10(E));
}

TEST_F(Sentence_Pass, GenitivePhrasesAndObjects) {
    const Case pass_20[] = {
        {{"tekeminen", "talo"}, "0101", "", "talon|tekemisen", "8888"},
        {{"tekeminen", "talo"}, "0101", "..pl", "talojen|tekemisen", "8888"},
    };
    RUN_CASES(pass_20, Pass_20(E));
    const Case pass_28[] = {
        {{"talo", "of", "koira"}, "019101", "", "koiran talo||", "018888"},
        {{"vanha", "talo", "of", "koira", "auto"}, "0501910101", "......pl..", "koirien auton vanha|talo|||", "0501888888"},
    };
    RUN_CASES(pass_28, Pass_28(E));
    // A comma ends the run of genitives.
    Set({"talo", "of", "koira", "auto"}, "01910101");
    E.slot(6) = ", ";
    Pass_28(E);
    EXPECT_EQ(Words(), "koiran talo|||auto");
    EXPECT_EQ(E.Class_Codes, "01888801");

    const Case pass_30[] = {
        {{"kanssa", "talo"}, "6101", "", "|talon kanssa,", "8888"},
        {{"kanssa", "vanha", "talo"}, "610101", "..pl..", "|vanhojen|talon kanssa,", "888888"},
    };
    RUN_CASES(pass_30, Pass_30(E));
    const Case pass_33[] = {
        {{"n\xE4hd\xE4", "talo"}, "0301", "", "n\xE4hd\xE4|talon", "0388"},
        {{"n\xE4hd\xE4", "talo", "auto"}, "030101", "....pl", "n\xE4hd\xE4|talon|autoja", "038888"},
        {{"puhua", "talo"}, "0301", "pl", "puhuu|talon", "8888"},  // the third person, as pass 38 gives it
        {{"n\xE4hd\xE4", "talo", "of"}, "030191", "", "n\xE4hd\xE4|talo|of", "030191"},
    };
    RUN_CASES(pass_33, Pass_33(E));
}

TEST_F(Sentence_Pass, HaveConstructions) {
    const Case pass_23[] = {
        {{"to have", "puhua"}, "7703", "", "|puhuneen", "8888"},
    };
    RUN_CASES(pass_23, Pass_23(E));
    const Case pass_24[] = {
        {{"Minulla on", "puhua"}, "8803", "..pt", "olen|puhua", "8803"},
        {{"heill\xE4 on", "puhua"}, "8803", "..pp", "heid\xE4t on|puhua", "8803"},
        {{"sill\xE4 on", "puhua"}, "8803", "..pp", "sit\xE4 on|puhua", "8803"},
        {{"Minulla on", "puhua"}, "8803", "", "Minulla on|puhua", "8803"},
    };
    RUN_CASES(pass_24, Pass_24(E));
    Set({"minulla on", "paljon", "puhua"}, "880503", "....pt");
    Pass_25(E);
    EXPECT_EQ(Words(), "olen|paljon|puhua");
    EXPECT_EQ(Marks(), "    pp");

    const Case pass_26[] = {
        {{"koira", "has", "talo"}, "019501", "", "koiralla|has|talo", "888801"},
        {{"is\xE4", "has", "talo"}, "019501", "", "is\xE4ll\xE4|has|talo", "888801"},
        // A place or a thing has it in it.
        {{"kyl\xE4", "has", "talo"}, "019501", "", "kyl\xE4ss\xE4|has|talo", "888801"},
        {{"auto", "has", "ovi"}, "019501", "", "autossa|has|ovi", "888801"},
        {{"koira", "have", "talo"}, "019501", "pl", "koirilla|have|talo", "888801"},
        {{"koira", "has", "talo"}, "019501", "", "koiralla||talo", "888801", "?"},
    };
    RUN_CASES(pass_26, Pass_26(E));
    const Case pass_34[] = {
        {{"minulla olisi", "puhua"}, "8803", "..pp", "minun olisin|puhunut", "8888"},
        {{"meill\xE4 olisi", "puhua"}, "8803", "..pp", "meid\xE4n olisimme|puhuneet", "8888"},
        {{"Minulla olisi", "puhua"}, "8803", "..pp", "Minulla olisi|puhua", "8803"},
        {{"minulla olisi", "puhua"}, "8803", "", "minulla olisi|puhua", "8803"},
    };
    RUN_CASES(pass_34, Pass_34(E));
}

TEST_F(Sentence_Pass, PronounAndPrepositionCodeFixes) {
    const Case pass_27[] = {
        {{"n\xE4hd\xE4", "him"}, "0329", "", "n\xE4hd\xE4|h\xE4n", ""},
        {{"n\xE4hd\xE4", "i min\xE4"}, "0329", "", "n\xE4hd\xE4|min\xE4", ""},
        {{"n\xE4hd\xE4", "I"}, "0329", "", "n\xE4hd\xE4|I", ""},
        {{"n\xE4hd\xE4", "us"}, "0329", "", "n\xE4hd\xE4|me", ""},
        // "it" as the object of a verb after its subject: the accusative,
        // under a negation the partitive.
        {{"min\xE4", "n\xE4hd\xE4", "it"}, "290329", "", "min\xE4|n\xE4hd\xE4|sen", "290388"},
        {{"I", "tehd\xE4", "se"}, "030329", "", "I|tehd\xE4|sen", "030388"},
        {{"en", "n\xE4hd\xE4", "it"}, "780329", "", "en|n\xE4hd\xE4|sit\xE4", "780388"},
        // The imperative, "olla", a verb of need, a clause's subject and
        // the determiner of a noun keep "se".
        {{"n\xE4hd\xE4", "it"}, "0329", "", "n\xE4hd\xE4|se", "0329"},
        {{"min\xE4", "olla", "it"}, "290329", "", "min\xE4|olla|se", "290329"},
        {{"minun", "t\xE4ytyy", "tehd\xE4", "it"}, "29030329", "", "minun|t\xE4ytyy|tehd\xE4|se", "29030329"},
        {{"min\xE4", "luulla", "it", "toimii"}, "29032903", "", "min\xE4|luulla|se|toimii", "29032903"},
        {{"min\xE4", "luulla", "it", "on totta"}, "29032988", "", "min\xE4|luulla|se|on totta", "29032988"},
        {{"olen", "n\xE4hnyt", "it"}, "880329", "", "olen|n\xE4hnyt|sen", "880388"},
        {{"\xE4l\xE4", "anna", "it"}, "780329", "", "\xE4l\xE4|anna|sit\xE4", "780388"},
        {{"anna", "minun", "yritt\xE4\xE4", "it"}, "03290329", "", "anna|minun|yritt\xE4\xE4|se", "03290329"},
        {{"min\xE4", "n\xE4hd\xE4", "se", "talo"}, "29032901", "", "min\xE4|n\xE4hd\xE4|se|talo", "29032901"},
    };
    RUN_CASES(pass_27, Pass_27(E));
    const Case pass_32[] = {
        {{"of", "talo"}, "8801", "", "of|talo", "9001"},
        {{"", "talo"}, "8801", "", "|talo", "9001"},
        {{"mies", "kuka", "puhua"}, "018803", "", "mies|joka|puhua", "018803"},
        {{"kuka", "puhua"}, "8803", "", "kuka|puhua", "8803"},
        {{"Kuka", "puhua"}, "8803", "", "Kuka|puhua", "8803"},
        {{"x", "kanssa"}, "8861", "", "x|kanssa", "8888"},
        {{"", "kanssa"}, "8861", "", "|kanssa", "9061"},
    };
    RUN_CASES(pass_32, Pass_32(E));
}

TEST_F(Sentence_Pass, PersonEndingsConditionalsAndQuestions) {
    const Case pass_35[] = {
        {{"min\xE4", "voida"}, "2903", "", "|voin", "8888"},
        {{"he", "voida"}, "2903", "", "he|voivat", "8888"},
        {{"I", "puhua"}, "2903", "..pt", "|puhuin", "8888"},
        {{"sin\xE4", "voida"}, "2903", "", "|voitko", "8888", "?"},
        // The clitic follows the verb, the verb's other words after it.
        {{"sin\xE4", "puhua paljon"}, "2903", "", "|puhutko paljon", "8888", "?"},
        {{"He", "voida"}, "2903", "", "He|voi", "8888"},
        // "they" is the slot of the Finnish "he".
        {{"they", "voida"}, "2903", "", "they|voivat", "8888"},
        // The modal left as a word of its own takes the person ending too.
        {{"min\xE4", "voi"}, "29av", "", "|voin", "88av"},
        {{"we", "voisi"}, "29av", "", "|voisimme", "88av"},
        {{"they", "voi"}, "29av", "", "they|voivat", "29av"},
        {{"h\xE4n", "voi"}, "29av", "", "h\xE4n|voi", "29av"},
        // The third person singular, not the bare stem.
        {{"h\xE4n", "puhua"}, "2903", "", "h\xE4n|puhuu", "8888"},
        // In a question the third-person pronoun follows the verb.
        {{"h\xE4n", "puhua paljon"}, "2903", "", "|puhuuko h\xE4n paljon", "8888", "?"},
        // The first person in the weak grade, present and past.
        {{"min\xE4", "n\xE4hd\xE4"}, "2903", "", "|n\xE4" "en", "8888"},
        {{"min\xE4", "n\xE4hd\xE4"}, "2903", "..pt", "|n\xE4in", "8888"},
    };
    RUN_CASES(pass_35, Pass_35(E));
    // A past last word does not make an unmarked verb past.
    Set({"min\xE4", "puhua"}, "2903");
    E.Verb_Form_Code = 1;
    Pass_35(E);
    EXPECT_EQ(Words(), "|puhun");
    // A question word: a statement.
    Set({"sin\xE4", "voida"}, "2903", "", "?");
    E.token(1) = "Where";
    Pass_35(E);
    EXPECT_EQ(Words(), "|voit");
    // The tense is each verb's own.
    Set({"min\xE4", "puhua", "sin\xE4", "voida"}, "29032903", "..pt....");
    Pass_35(E);
    EXPECT_EQ(Words(), "|puhuin||voit");

    const Case pass_36[] = {
        {{"min\xE4", "olisi", "voida"}, "298403", "", "||voisin", "888888"},
        {{"h\xE4n", "olisi", "voida"}, "298403", "", "h\xE4n||voisi", "298888"},
        {{"they", "olisi", "voida"}, "298403", "", "||voisivat", "888888"},
        {{"he", "olisi", "puhua"}, "298403", "", "||puhuisivat", "888888"},
        {{"te", "olisi", "voida"}, "298403", "", "te||voisi", "298888"},
        {{"min\xE4", "olisi", "voida"}, "298403", "....pt", "min\xE4|olisi|voida", "298403"},
    };
    RUN_CASES(pass_36, Pass_36(E));
    const Case pass_37[] = {
        {{"olisi", "voida"}, "8403", "", "|voisi", "8888"},
        {{"olisi", "voida"}, "8403", "..pt", "olisi|voida", "8403"},
    };
    RUN_CASES(pass_37, Pass_37(E));
}

TEST_F(Sentence_Pass, VerbFormsWithoutAPronounAndAfterAuxiliaries) {
    const Case pass_38[] = {
        {{"puhua paljon"}, "03", "pl", "puhuu paljon", "88"},
        {{"voida"}, "03", "pl", "voi", "88"},
        {{"tulla"}, "03", "pl", "tulee", "88"},
    };
    RUN_CASES(pass_38, Pass_38(E));
    // An ending that an earlier pass left (a clitic, a person ending, an
    // infinitive ending) does not follow a form that these passes build.
    const struct {
        Case c;
        void (*pass)(Engine&);
        const char* left;
    } left_endings[] = {
        {{{"en", "puhua"}, "7803", "", "en|puhu", ""}, Pass_39, "ko"},
        {{{"en", "puhua"}, "7803", "pt", "en|puhua", ""}, Pass_39, "ko"},
        // The weak grade; a past or a perfect is the active past participle.
        {{{"ei", "n\xE4hd\xE4"}, "7803", "", "ei|n\xE4" "e", ""}, Pass_39, "ko"},
        {{{"en", "puhua"}, "7803", "  pt", "en|puhunut", ""}, Pass_39, "ko"},
        {{{"emme", "n\xE4hd\xE4"}, "7803", "  pp", "emme|n\xE4hneet", ""}, Pass_39, "ko"},
        {{{"puhua"}, "03", "pt", "puhui", ""}, Pass_41, "n"},
        {{{"te", "olisi", "voida"}, "298403", "", "te||voisi", ""}, Pass_36, "mme"},
        {{{"minun", "auto", "talo"}, "980101", "", "minun|auton|taloni", ""}, Pass_47, "maan"},
        {{{"koira", "puhua"}, "0103", "", "koira|puhuu", ""}, Pass_48, "ko"},
    };
    for (const auto& l : left_endings) {
        Set(l.c.words, l.c.codes, l.c.marks);
        E.Pending_Suffix = l.left;
        l.pass(E);
        EXPECT_EQ(Words(), l.c.words_after) << l.left;
    }
    // The genitive of a first noun before a second is its own number.
    Set({"minun", "auto", "talo"}, "980101");
    E.Plural_Flag = 1;
    Pass_47(E);
    EXPECT_EQ(Words(), "minun|auton|taloni");
    const Case pass_40[] = {
        {{"has", "puhua"}, "9503", "", "on|puhunut", "8888"},
        {{"have", "puhua"}, "9503", "", "ovat|puhuneet", "8888"},
        {{"had", "voida paljon"}, "9503", "", "oli|voinut paljon", "8888"},
        {{"is", "puhua"}, "9503", "", "|puhutaan", "8888"},
        {{"tulee", "voida"}, "9503", "", "|voidaan", "8888"},
        {{"tulee olemaan", "tulla"}, "9503", "", "|tullaan", "8888"},
        {{"Has", "puhua"}, "9503", "", "Has|puhua", "9503"},
    };
    RUN_CASES(pass_40, Pass_40(E));
    // The present passive of pass 40 leaves Pending_Suffix alone.
    Set({"is", "puhua"}, "9503");
    E.Pending_Suffix = "ni";
    Pass_40(E);
    EXPECT_EQ(E.Pending_Suffix, "ni");
    const Case pass_41[] = {
        {{"puhua paljon"}, "03", "pt", "puhui paljon", "03"},
        // A verb the tables lack, shorter than its cut: the slot stays whole.
        {{"xyz paljon"}, "03", "pt", "xyz paljon", "03"},
    };
    RUN_CASES(pass_41, Pass_41(E));
    Set({"puhua"}, "03", "pt");
    Pass_41(E);
    EXPECT_EQ(Marks(), "88");
}

TEST_F(Sentence_Pass, InfinitivesNumeralsAndPluralGroups) {
    const Case pass_42[] = {
        {{"saadakseen", "voida paljon"}, "0503", "", "|voidakseen paljon", "8803"},
        {{"saadakseen", "talo"}, "0501", "", "saadakseen|talo", "0501"},
    };
    RUN_CASES(pass_42, Pass_42(E));
    const Case pass_43[] = {
        {{"to", "voida"}, "9003", "", "|voimaan", "8803"},
        {{"to", "puhua paljon"}, "9003", "", "|puhumaan paljon", "8803"},
        // On the strong grade, whatever the present stem (tied\xE4-).
        {{"to", "tiet\xE4\xE4"}, "9003", "", "|tiet\xE4m\xE4\xE4n", "8803"},
        {{"to", "voida"}, "9003", "..pt", "to|voida", "9003"},
        {{"To", "voida"}, "9003", "", "To|voida", "9003"},
    };
    RUN_CASES(pass_43, Pass_43(E));
    const Case pass_44[] = {
        {{"ovat", "vanha", "talo"}, "950501", "....pl", "ovat|vanhoja|taloja", "888888"},
        {{"ovat", "vanha", "talo"}, "950501", "", "ovat|vanha|talo", "950501"},
    };
    RUN_CASES(pass_44, Pass_44(E));
    const Case pass_45[] = {
        {{"3", "talo"}, "0101", "Nu", "3|talo", "0501"},
        {{"3", "puhua"}, "0103", "Nu", "3|puhua", "0103"},
    };
    RUN_CASES(pass_45, Pass_45(E));
    const Case pass_46[] = {
        {{"kolme", "vanha", "talo"}, "010501", "Nu..pl", "kolme|vanhojen|taloja", "888888"},
        {{"vanha", "talo"}, "0501", "..pl", "vanhoja|taloja", "xxxx"},
        {{"vanha", "talo", "auto"}, "050101", "..pl..", "vanhoja|taloja|autoja", "xxxxxx"},
        {{"kuukausittai", "talo"}, "0501", "..pl", "kuukausittai|talo", "0501"},
        {{"nopeasti", "talo"}, "0501", "..pl", "nopeasti|taloja", "xxxx"},
        {{"suomalainen", "talo"}, "0501", "..pl", "suomalaista|taloja", "xxxx"},
        {{"auto", "talo"}, "0101", "..pl", "autoja|taloja", "8888"},
        {{"auto", "talo"}, "0101", "g1pl", "auton|taloja", "8888"},
        // A cardinal that no earlier rule took, coded as a noun or a
        // modifier: its plural noun (and a word coded as a noun between)
        // takes the partitive singular; the numeral stays.
        {{"kaksi", "talo"}, "0101", "..pl", "kaksi|taloa", "8888"},
        {{"Kolme", "vanha", "talo"}, "050101", "....pl", "Kolme|vanhaa|taloa", "888888"},
        {{"kaksi", "talo"}, "0101", "", "kaksi|talo", "0101"},
        {{"Kun kaksi", "talo"}, "0501", "..pl", "Kun kaksi|taloa", "8888"},
    };
    RUN_CASES(pass_46, Pass_46(E));
}

TEST_F(Sentence_Pass, OpeningVerbPossessiveSuffixesAndFinalForms) {
    Set({"puhua", "talo"}, "0301");
    Step_Before_Pass_47(E);
    EXPECT_EQ(Words(), "puhu|talo");
    EXPECT_EQ(E.Class_Codes, "8801");
    Set({"Voiko", "avata"}, "0303", "", "?");
    Step_Before_Pass_47(E);
    EXPECT_EQ(Words(), "Voiko|avata");

    const Case pass_47[] = {
        {{"Minun", "talo"}, "9801", "", "minun|taloni", "8888"},
        {{"h\xE4nen", "kyl\xE4"}, "9801", "", "h\xE4nen|kyl\xE4ns\xE4", "8888"},
        {{"meid\xE4n", "talo"}, "9801", "..pl", "meid\xE4n|talomme", "8888"},
        {{"minun", "auto", "talo"}, "980101", "", "minun|auton|taloni", "888801"},
    };
    RUN_CASES(pass_47, Pass_47(E));

    const Case pass_48[] = {
        {{"puhua"}, "03", "ct", "puhumassa", "88"},
        // The -ma form is built on the dictionary form of a verb in a vowel
        // and a/\xE4 (the strong grade), whatever its present stem.
        {{"v\xE4hent\xE4\xE4"}, "03", "ct", "v\xE4hent\xE4m\xE4ss\xE4", "88"},
        {{"lukea kirjaa"}, "03", "ct", "lukemassa kirjaa", "88"},
        // "kun" and a continuous verb: the verb's form in -essa, without
        // the particle, which takes no ending ("kunmassa").
        {{"kun lukea kirjaa"}, "03", "ct", "lukiessa kirjaa", "88"},
        {{"Kun tulla"}, "03", "ct", "Tullessa", "88"},
        {{"kun v\xE4hent\xE4\xE4"}, "03", "ct", "v\xE4hent\xE4" "ess\xE4", "88"},
        {{"tulla paljon"}, "03", "ct", "tulemassa paljon", "88"},
        {{"puhua paljon"}, "03", "pt", "puhui paljon", "88"},
        {{"koira", "puhua"}, "0103", "", "koira|puhuu", "0188"},
        {{"auto", "talo"}, "0101", "g1", "auton|talo", "8801"},
        {{"auto", "talo"}, "0101", "g2", "autojen|talo", "8801"},
        {{"talo", "koira"}, "0144", "", "koiran talo|", "8888"},
        {{"puhua"}, "03", "pp", "puhunut", "88"},
        {{"talo"}, "01", "pl", "taloja", "88"},
        {{"nopeasti"}, "01", "pl", "nopeasti", "88"},
        {{"kuukausittai"}, "01", "pl", "kuukausittai", "01"},
        // An -ainen word before an unmarked noun agrees with it: no lone
        // partitive ("suomalaista talo").
        {{"suomalainen", "talo"}, "0101", "", "suomalainen|talo", "0101"},
        {{"talo"}, "01", "g1", "talon", "88"},
        {{"3", "suomalainen"}, "0505", "Nu", "3|suomalaista", "0505"},
    };
    RUN_CASES(pass_48, Pass_48(E));
    // A past verb after a continuous one takes nothing of it.
    Set({"puhua", "puhua"}, "0303", "ctpt");
    Pass_48(E);
    EXPECT_EQ(Words(), "puhumassa|puhui");
}

TEST(Sentence_Pass_Helpers, TheEssiveOnTheStrongStemOfTheIllative) {
    Fake_Host host;
    Engine E{host};
    // (Rows as the tables give them: endings after the word less its cut.)
    const struct {
        const char* stem;      // row 5 or 6
        const char* illative;  // row 8 or 9
        long row;
        const char* ending;
        const char* essive_stem;
    } cases[] = {
        {"merki", "merkkiin", 5, "n\xE4", "merkki"},     {"muusiko", "muusikkoon", 5, "na", "muusikko"},
        {"huonee", "huoneeseen", 5, "na", "huonee"},    {"lapse", "lapseen", 5, "na", "lapse"},
        {"tie", "tiehen", 5, "n\xE4", "tie"},            {"merkei", "merkkeihin", 6, "n\xE4", "merkkei"},
        {"vuosi", "vuosiin", 6, "na", "vuosi"},         {"huonei", "huoneisiin", 6, "na", "huonei"},
        // Another ending leaves the stem.
        {"merki", "merkkiin", 5, "ss\xE4", "merki"},
    };
    for (const auto& c : cases) {
        E.Case_Form_Table.Size(10);
        E.Case_Form_Table[c.row] = c.stem;
        E.Case_Form_Table[c.row + 3] = c.illative;
        Essive_On_Strong_Stem(E, c.row, c.ending);
        EXPECT_EQ(E.Case_Form_Table[c.row], c.essive_stem) << c.illative;
    }
}

TEST(Sentence_Pass_Helpers, VowelHarmonyAndPersonStems) {
    // The last vowel of the last word decides; e and i alone are front.
    const struct {
        const char* word;
        const char* ending;
    } harmony[] = {{"talo", "ssa"},      {"kyl\xE4", "ss\xE4"},      {"tie", "ss\xE4"},
                   {"yliopisto", "ssa"}, {"Helsinki", "ss\xE4"}, {"vanha tie", "ss\xE4"},
                   // A compound whose last part is a word of e and i takes its
                   // front vowels; a loan word of back vowels keeps the back ones.
                   {"palomies", "ss\xE4"}, {"aviomiehe", "ss\xE4"}, {"Karibianmeri", "ss\xE4"},
                   {"muistomerkki", "ss\xE4"}, {"kaapeli", "ssa"}, {"kuriiri", "ssa"},
                   // The "y" inside a foreign name is neutral beside a, o or u.
                   {"Brooklyn", "ssa"}, {"Carolyn", "ssa"}, {"Sydney", "ss\xE4"}, {"kyl\xE4", "ss\xE4"}};
    for (const auto& h : harmony) {
        Text ending = "ssa";
        Front_Vowel_Ending(h.word, ending);
        EXPECT_EQ(ending, h.ending) << h.word;
    }
    // The first and second persons take the weak grade of a strong stem.
    const struct {
        const char* verb;
        const char* stem;
        const char* present;
        const char* past;
    } stems[] = {
        {"ottaa", "otta", "ota", nullptr}, {"lukea", "luke", "lue", nullptr}, {"pit\xE4\xE4", "pit\xE4", "pid\xE4", nullptr},
        {"antaa", "anta", "anna", nullptr}, {"tulla", "tule", "tule", nullptr},
        {"ottaa", "otti", nullptr, "oti"}, {"lukea", "luki", nullptr, "lui"}, {"n\xE4hd\xE4", "n\xE4ki", nullptr, "n\xE4i"},
        {"puhua", "puhui", nullptr, "puhui"},
    };
    for (const auto& s : stems) {
        if (s.present) {
            EXPECT_EQ(Person_Stem(s.verb, s.stem), s.present) << s.verb;
        }
        if (s.past) {
            EXPECT_EQ(Past_Person_Stem(s.verb, s.stem), s.past) << s.verb;
        }
    }
    // The third person plural takes the strong grade, whatever the builder
    // gave; other verb types keep their stem.
    const struct {
        const char* verb;
        const char* stem;
        const char* plural;
    } plural_stems[] = {
        {"tiet\xE4\xE4", "tied\xE4", "tiet\xE4"}, {"ottaa", "ota", "otta"}, {"lukea", "lue", "luke"},
        {"puhua", "puhu", "puhu"},         {"n\xE4hd\xE4", "n\xE4" "e", "n\xE4ke"}, {"tehd\xE4", "tee", "teke"},
        {"tulla", "tule", "tule"},         {"haluta", "halua", "halua"},    {"voida", "voi", "voi"},
    };
    for (const auto& s : plural_stems) EXPECT_EQ(Third_Plural_Stem(s.verb, s.stem), s.plural) << s.verb;
}

// Which Finnish words keep their form where a rule gives their slot the case
// or the number of a noun: the adverbs, conjunctions and particles, and the
// adverbs built with -iten, -sti and the adessive plural in -villa/-vill\xE4;
// not the nouns that end like them.
TEST(Sentence_Pass_Helpers, WordsThatTakeNoEndings) {
    const struct {
        const char* word;
        bool plain;
    } cases[] = {
        {"parhaillaan", true},   {"yksin\xE4\xE4n", true},   {"kirjastaan", true},     {"tarpeeksi", true},
        {"\xE4skett\xE4in", true}, {"viikoittain", true},   {"kauempana", true},      {"l\xE4hemp\xE4n\xE4", true},
        {"kun", true},           {"Miten", true},          {"eniten", true},         {"enemm\xE4n", true},
        {"oikeastaan", true},    {"erill\xE4\xE4n", true}, {"parhaiten", true},      {"saatavilla", true},
        {"n\xE4kyvill\xE4", true}, {"nopeasti", true},      {"kauniisti", true},      {"automaattisesti", true},
        {"puuvilla", false},     {"lasivilla", false},     {"v\xE4limuisti", false}, {"lihapaisti", false},
        {"takakuisti", false},   {"kontrasti", false},     {"teksti", false},        {"muisti", false},
        {"talo", false},         {"k", false},             {"", false},              {"jonkin verran", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Takes_No_Endings(c.word), c.plain) << c.word;
}

TEST_F(Sentence_Pass, WholePassOnShortAndEmptySentences) {
    // One word, and an empty code string: every pass runs at position 1 or
    // not at all, and nothing is lost.
    Set({"talo"}, "01");
    English_Finnish_Sentence_Rules(E);
    EXPECT_EQ(Words(), "talo");
    Set({"talo"}, "");
    English_Finnish_Sentence_Rules(E);
    EXPECT_EQ(Words(), "talo");
    // The working values start empty at every sentence.
    Set({"en", "puhua"}, "7803");
    E.Pending_Suffix = "ko";
    E.Slot_Tail = " x";
    English_Finnish_Sentence_Rules(E);
    EXPECT_EQ(Words(), "en|puhu");
    // A whole sentence: "I have a car" as the per-word stage leaves it.
    Set({"min\xE4", "have", "auto"}, "299501");
    English_Finnish_Sentence_Rules(E);
    EXPECT_EQ(Words(), "minulla|on|auto");
}

}  // namespace
}  // namespace kv
