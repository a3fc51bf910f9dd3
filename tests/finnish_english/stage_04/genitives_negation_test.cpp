// Rule stage 4, first to fourth blocks: verbal nouns and genitive chains,
// names, infinitives and clock times, qualifiers, progressives and negation,
// articles and phrase joins; and the do-support negation.
#include "finnish_english/stage_4_scene.h"

namespace kv {
namespace {

using Stage_4_Early_Test = test::Stage_4_Scene;
using L4 = Stage_4_Locals;

TEST_F(Stage_4_Early_Test, VerbalNounsAndGenitiveChains) {
    auto b = &Stage_4::Rules_4_Verbal_Nouns_Genitive_Chains;
    auto his = [](Engine& E, L4&) { E.Previous_Pending_Word = "his"; };
    Run_Cases({
        // A verbal noun in -miseksi after a possessive; not after "the".
        {"miseksi", b, "kirjansa lukemiseksi", 2, "01", {"his book"}, "reading", "", 1, "lukeminen", 0, "for", 0, his, true,
         "for reading his book", "88", 0},
        {"miseksi the", b, "kirjan lukemiseksi", 2, "01", {"the book"}, "reading", "", 1, "lukeminen", 0, "for", 0,
         [](Engine& E, L4&) { E.Previous_Pending_Word = "the"; }, false, "the book reading", "01", 0},
        // The elative writes "for", not the pending "from".
        {"sesta", b, "talon rakentamisesta", 2, "01", {"house"}, "building", "g1", 1, "rakentaminen", 0, "from", 0, {},
         true, "for building the house", "88", 0},
        // A genitive after a genitive keeps the separator between them.
        {"genitives", b, "Matin talon", 2, "01", {"Matti's"}, "house", "g1", 1, "talo", 0, "", 1,
         [](Engine& E, L4&) { E.slot(2) = ", "; }, true, "Matti's, house", "01", 0},
        // A genitive after a be or have word.
        {"after be", b, "on talon", 2, "95", {"is"}, "house", "", 1, "talo", 0, "", 1, {}, true, "is house", "9501", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Marks.substr(2, 2), "g1"); }},
        // A second verb joined by "and" to a progressive verb.
        {"and ing", b, "lukee ja kirjoittaa", 3, "0388", {"is reading", "and"}, "write", "", 3, "=", 0, "", 0, {}, true,
         "is reading and writing", "88", 0},
        // A slot that begins with its preposition is class 9, unless a word is pending.
        {"class 9", b, "kavereiden kanssa", 1, "", {}, "with friends", "", 1, "kaveri", 0, "", 0, {}, false, "with friends",
         "", 0, [](Engine& E, L4& L) {
             EXPECT_EQ(E.Word_Class, 9);
             EXPECT_EQ(L.Found_Position, 5);
         }},
        {"class 9 pending", b, "kavereiden kanssa", 1, "", {}, "with friends", "", 1, "kaveri", 0, "in", 0, {}, false,
         "with friends", "", 0, [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 1); }},
        // The negation verb is noted at a code position only.
        {"negation slot", b, "ei koskaan talo", 3, "9788", {"x", "y"}, "house", "", 1, "talo", 0, "", 0, {}, false, nullptr,
         "9788", 0, [](Engine&, L4& L) { EXPECT_EQ(L.Negation_Position, 0); }},
        // A number after "kello": with a postposition, in the slot of "kello".
        {"kello at", b, "kello kaksi on", 2, "01", {"clock"}, "two", "", 5, "kaksi", 0, "", 0, {}, true, "at two", "01", 0},
        {"kello pp", b, "kello kaksi j\xE4lkeen", 2, "01", {"clock"}, "two", "", 5, "kaksi", 0, "", 0, {}, true, "two", "01", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Marks.substr(0, 2), "g1"); }},
    });
}

TEST_F(Stage_4_Early_Test, NamesInfinitivesClockTimes) {
    auto b = &Stage_4::Rules_4_Names_Infinitives_Clock_Times;
    auto negated = [](Engine&, L4& L) { L.Negation_Position = 1; };
    Run_Cases({
        // Only the trailing " for" goes before punctuation.
        {"for", b, "mets\xE4", 1, "", {}, "a forest for", "", 8, "x", 0, "", 0, {}, false, "a forest", "", 0},
        // Clock times after "kello".
        {"kello 5", b, "kello 5", 2, "01", {"clock"}, "5", "", 5, "5", 0, "", 0, {}, true, "clock at 05:00", "0188", 0},
        {"kello 12 asti", b, "kello 12 asti", 2, "01", {"at"}, "12", "", 5, "12", 0, "", 0, {}, true, " up to 12:00", "0188",
         2},
        {"kello 100", b, "kello 100", 2, "01", {"clock"}, "100", "", 5, "100", 0, "", 0, {}, true, "clock 100", "0105", 0},
        // "should", "to", "should not" before a verb in its dictionary form.
        {"hold", b, "pit\xE4\xE4 tulla", 2, "03", {"holds"}, "come", "", 3, "=", 0, "", 0, {}, true, "should come", "0303",
         0},
        {"is to", b, "on tulla", 2, "95", {"is"}, "come", "", 3, "=", 0, "", 0, {}, true, "is to come", "9503", 0},
        {"past to", b, "halusi tulla", 2, "03", {"wanted"}, "come", "", 3, "=", 0, "", 0,
         [](Engine& E, L4&) {
             E.Previous_Word_Class = 3;
             E.Previous_Verb_Form_Code = 1;
         },
         true, "wanted to come", "0303", 0},
        {"past comma", b, "halusi tulla", 2, "03", {"wanted"}, "come", "", 3, "=", 0, "", 0,
         [](Engine& E, L4&) {
             E.Previous_Word_Class = 3;
             E.Previous_Verb_Form_Code = 1;
             E.slot(2) = ", ";
         },
         false, "wanted, come", "03", 0},
        {"consider", b, "ei harkitse tulla", 3, "0303", {"x", "does not consider"}, "come", "", 3, "=", 0, "", 0, {}, true,
         "x should not come", "030303", 0},
        {"negated", b, "on tulla", 2, "95", {"is"}, "come", "", 3, "=", 0, "", 0, negated, false, "is come", "95", 0},
        // A number as a numeral; the beginning of a month.
        {"numeral", b, "5 taloa", 1, "", {}, "5", "", 5, "5", 0, "", 0, {}, true, "5", "05", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Marks.substr(0, 2), "Nu"); }},
        {"alun", b, "toukokuun alun", 1, "", {}, "may", "", 1, "toukokuu", 0, "", 1, {}, false, "beginning of may", "", 2,
         [](Engine& E, L4&) {
             EXPECT_EQ(E.Word_Class, 8);
             EXPECT_EQ(E.flag(1), 0);
         }},
        // A second be or have word: the first one becomes "88".
        {"second be", b, "a on b on d", 5, "01950195", {"a", "is", "b", "is"}, "d", "", 1, "d", 0, "", 0, {}, false,
         nullptr, "01880195", 0},
        {"first be at 1", b, "on b on d", 4, "950195", {"is", "b", "is"}, "d", "", 1, "d", 0, "", 0, {}, false, nullptr,
         "950195", 0},
        // The first word in lower case once the second is reached.
        {"lower first", b, "Talo on", 2, "01", {"House"}, "x", "", 8, "x", 0, "", 0, {}, false, "house x", "01", 0},
        // A genitive before "ja" takes it.
        {"ja", b, "talon ja koiran", 1, "", {}, "house", "", 1, "talo", 0, "", 1, {}, true, "house and", "01", 2},
    });
}

TEST_F(Stage_4_Early_Test, QualifiersProgressivesNegation) {
    auto b = &Stage_4::Rules_4_Qualifiers_Progressives_Negation;
    auto neg3 = [](Engine&, L4& L) { L.Negation_Position = 3; };
    Run_Cases({
        {"first adjective", b, "vanhassa talossa", 1, "", {}, "old", "", 5, "vanha", 0, "in", 0, {}, true, "in old", "05", 0},
        // A qualifier joins an age; the joined slot has no code yet.
        {"qualifier", b, "noin viisivuotias", 2, "08", {"about"}, "five-year-old", "", 5, "x", 0, "", 0, {}, false,
         "about five-year-old", "", 0},
        // The indefinite article after "has" or "have" (lower-case vowels only).
        {"an apple", b, "h\xE4nell\xE4 omena", 2, "01", {"he has"}, "apple", "", 1, "=", 0, "", 0, {}, true,
         "he has an apple", "0101", 0},
        {"a Apple", b, "h\xE4nell\xE4 Apple", 2, "01", {"he has"}, "Apple", "", 1, "=", 0, "", 0, {}, true,
         "he has a Apple", "0101", 0},
        {"has alone", b, "on omena", 2, "01", {"has"}, "apple", "", 1, "=", 0, "", 0, {}, false, "has apple", "01", 0,
         [](Engine&, L4& L) { EXPECT_EQ(L.Stage_Article, "an"); }},
        // "would" after a negation verb.
        {"would", b, "h\xE4n ei tulisi", 3, "2978", {"he", "not"}, "would come", "", 3, "x", 0, "", 0, neg3, true,
         "he  would not come", "298888", 0},
        // A verb after a negation verb: "does not", "did not", an auxiliary's "not".
        {"does not", b, "h\xE4n ei tule", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 0, "", 0, neg3, true,
         "he  does not come", "298803", 0},
        {"did not", b, "h\xE4n ei tullut", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 1, "", 0, neg3, true,
         "he  did not come", "298803", 0},
        {"has not", b, "Matti ei ole tule", 4, "017888", {"Matti", "not", "has"}, "come", "", 3, "tulla", 0, "", 0, neg3, true,
         "Matti  has not come", "01888803", 0},
        // The negation is kept when the fired flag was left set for this word.
        {"flag left", b, "h\xE4n ei tule", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 0, "", 0,
         [](Engine& E, L4& L) {
             L.Negation_Position = 3;
             E.Rule_Fired_Flag = 1;
         },
         true, "he  does not come", "298803", 0},
        // Not after a negation that stands before the first auxiliary.
        {"before aux", b, "ei h\xE4n voi tulla", 4, "782995", {"not", "he", "can"}, "come", "", 3, "tulla", 3, "", 0,
         [](Engine&, L4& L) { L.Negation_Position = 1; }, false, nullptr, "782995", 0},
        // A noun before a "between" phrase.
        {"between", b, "maiden yhteisty\xF6", 2, "01", {"between the countries"}, "cooperation", "pr", 1, "x", 0, "", 0, {},
         true, "cooperation between the countries", "01", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Marks.substr(0, 2), "  "); }},
        // "between" before an "and" phrase (the exact token only).
        {"v\xE4li\xE4", b, "a ja b v\xE4li\xE4", 4, "018801", {"a", "and", "a and b"}, "between", "", 9, "x", 0, "", 0, {},
         true, "a and between a and b", "018801", 0},
        {"V\xE4li\xE4", b, "a V\xE4li\xE4", 2, "01", {"a and b"}, "between", "", 9, "x", 0, "", 0, {}, false,
         "a and b between", "01", 0},
        // "there is no" before a noun at the end of the clause.
        {"there is no", b, "rahaa ei", 2, "01", {"money"}, "is not", "", 8, "x", 0, "", 0, {}, true, "there is no money",
         "01", 0},
        {"is not blank", b, "rahaa ei ole x", 2, "01", {"money"}, "is not", "", 8, "x", 0, "", 0, {}, false, "money is not",
         "01", 0},
    });
}

TEST_F(Stage_4_Early_Test, DoSupportNegation) {
    struct Case {
        const char* name;
        const char* pending;
        long plural;
        long verb_form;
        const char* slot_out;
        bool acted;
        const char* pending_out;
    };
    const Case cases[] = {
        {"does", "", 0, 0, "does not know", true, ""},
        {"do", "", 1, 0, "do not know", true, ""},
        {"did", "", 1, 1, "did not know", true, ""},
        {"They", "They", 0, 0, "They do not know", true, "They"},
        {"she", "she", 0, 2, "she did not know", true, "she"},
        {"will", "will", 0, 0, "know", false, "will"},
        {"form 3", "", 0, 3, "know", false, ""},
    };
    for (const auto& c : cases) {
        At("h\xE4n ei tied\xE4", 3, "2978", {"he", "not"}, "know");
        Word(3, "tiet\xE4\xE4", c.verb_form, c.plural);
        E.Pending_Word = c.pending;
        long flag = 0;
        Do_Support_Negation(E, flag);
        EXPECT_EQ(s(5), c.slot_out) << c.name;
        EXPECT_EQ(flag, c.acted ? 1 : 0) << c.name;
        EXPECT_EQ(codes(), c.acted ? "298803" : "2978") << c.name;
        EXPECT_EQ(s(3), c.acted ? "" : "not") << c.name;
        EXPECT_EQ(E.Pending_Word, c.pending_out) << c.name;
    }
    // A pending "had" with a perfect: "had not" written once before the verb.
    At("h\xE4n ei ollut tullut", 3, "2978", {"he", "not"}, "come");
    Word(3, "tulla", 2);
    E.Pending_Word = "had";
    long flag = 0;
    Do_Support_Negation(E, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(E.Pending_Word, "had not");
    EXPECT_EQ(s(5).find("had not not"), std::string::npos) << s(5);
    EXPECT_EQ(s(5).rfind("had not ", 0), 0u) << s(5);
}

TEST_F(Stage_4_Early_Test, GenitiveCodesArticles) {
    auto b = &Stage_4::Rules_4_Genitive_Codes_Articles;
    Run_Cases({
        // "it" before a number word becomes "the"; "It" is left alone.
        {"it three", b, "se kolme", 2, "29", {"it"}, "three", "", 5, "kolme", 0, "", 0, {}, false, "the three", "88", 0},
        {"It three", b, "Se kolme", 2, "29", {"It"}, "three", "", 5, "kolme", 0, "", 0, {}, false, "It three", "29", 0},
        // A noun continuing the phrase of its preposition; not after "01".
        {"in big house", b, "isossa talossa", 2, "05", {"in big"}, "house", "", 1, "talo", 0, "in", 0, {}, true,
         "in big house", "01", 0},
        {"after 01", b, "talossa talossa", 2, "01", {"in big"}, "house", "", 1, "talo", 0, "in", 0, {}, false,
         "in big house", "01", 0},
        // "the" before a noun after a verb, not after a noun and a verb, nor after "pp".
        {"the", b, "h\xE4n n\xE4kee talon", 3, "2903", {"he", "sees"}, "house", "", 1, "talo", 0, "", 0, {}, true,
         "he sees the house", "290301", 0},
        {"0103", b, "koira n\xE4kee talon", 3, "0103", {"dog", "sees"}, "house", "", 1, "talo", 0, "", 0, {}, false,
         "dog sees house", "0103", 0},
        {"pp", b, "h\xE4n tehty talo", 3, "2903", {"he", "made"}, "house", "  pp", 1, "talo", 0, "", 0, {}, false,
         "he made house", "2988", 0},
        // The first word: nothing before it to recode.
        {"first", b, "talo", 1, "", {}, "house", "", 1, "talo", 0, "", 0, {}, false, "house", "", 0},
        // A second "to be" predicate.
        {"to be", b, "iloinen n\xE4yttelij\xE4", 2, "05", {"to be happy"}, "to be an actor", "", 5, "x", 0, "", 0, {}, true,
         "to be happy actor", "05", 0},
        // "näin" read as "i saw" before a genitive.
        {"n\xE4in", b, "N\xE4in talon", 2, "08", {"Such"}, "house", "", 1, "talo", 0, "", 1, {}, false, "i saw house", "08",
         0},
    });
}

}  // namespace
}  // namespace kv
