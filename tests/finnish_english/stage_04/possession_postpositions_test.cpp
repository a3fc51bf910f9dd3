// Rule stage 4, fifth to eleventh blocks: progressives and adessive
// possession, the first word and number words, agent phrases and past
// forms, postpositions and negated auxiliaries, possessive and genitive
// joins, quantities and clock times, modals and pronouns; and the two
// pronoun procedures.
#include "finnish_english/stage_4_scene.h"

namespace kv {
namespace {

using Stage_4_Middle_Test = test::Stage_4_Scene;
using L4 = Stage_4_Locals;

TEST_F(Stage_4_Middle_Test, ProgressivesPossession) {
    auto b = &Stage_4::Rules_4_Progressives_Possession;
    Run_Cases({
        {"is ing", b, "h\xE4n tulee", 2, "29", {"he"}, "come", "", 3, "tulla", 0, "", 0, {}, true, "he is coming", "2903", 0},
        {"are now", b, "he tulee nyt", 2, "29", {"they"}, "come", "", 3, "tulla", 0, "", 0,
         [](Engine& E, L4&) { E.Plural_Noun_Pending = 1; }, true, "they are now coming", "2903", 2},
        {"dictionary form", b, "h\xE4n tulla", 2, "29", {"he"}, "come", "", 3, "=", 0, "", 0, {}, false, "he come", "29", 0},
        {"negated", b, "h\xE4n ei tulee", 3, "2978", {"he", "not"}, "come", "", 3, "tulla", 0, "", 0, {}, false, nullptr,
         "2978", 0},
        // A preposition before a modifier: after a capitalised genitive, or with the article.
        {"the X's", b, "a Suomen suurimmassa", 3, "0101", {"x", "Finland"}, "largest", "  g1", 5, "x", 0, "in", 0, {}, true,
         "x in the Finland's largest", "0101", 0},
        {"no article", b, "a b isossa", 3, "0101", {"x", "y"}, "big", "", 5, "x", 0, "in", 0, {}, true, "x y in  big",
         "010105", 0},
        {"article left", b, "a b isossa", 3, "0101", {"x", "y"}, "big", "", 5, "x", 0, "in", 0,
         [](Engine&, L4& L) { L.Stage_Article = "a"; }, true, "x y in a big", "010105", 0},
        // "and not": the conjunction and a negation word in slots of their own.
        {"and not", b, "a eik\xE4", 2, "01", {"x"}, "and not", "", 9, "x", 0, "", 0, {}, true, "x and no", "018878", 0},
        // Adessive possession.
        {"has", b, "Matilla on talo", 1, "", {}, "Matti", "", 2, "Matti", 0, "with", 0, {}, true, "Matti has", "88", 2},
        {"must have", b, "Matilla tulee olla talo", 1, "", {}, "Matti", "", 2, "Matti", 0, "with", 0, {}, true,
         "Matti must have", "88", 4},
        {"does not have", b, "Matilla eiole talo", 1, "", {}, "Matti", "", 2, "Matti", 0, "with", 0,
         [](Engine& E, L4&) { E.token(3) = "ei ole"; }, true, "Matti does not have", "88", 2},
        {"comma", b, "Matilla on talo", 1, "", {}, "Matti", "", 2, "Matti", 0, "with", 0,
         [](Engine& E, L4&) { E.token(2) = ", "; }, false, "Matti", "", 0},
        {"year-old was", b, "a on", 2, "05", {"five-year-old"}, "was big", "", 5, "x", 0, "", 0, {}, true,
         "five-year-old was big", "0588", 0},
    });
}

TEST_F(Stage_4_Middle_Test, GenitiveAttributesFirstWord) {
    auto b = &Stage_4::Rules_4_Genitive_Attributes_First_Word;
    Run_Cases({
        // The first word: the pending preposition placed, " the " only for a preposition.
        {"first in", b, "talossa on", 1, "", {}, "house", "", 1, "talo", 0, "in", 0, {}, true, "in the house", "01", 0},
        {"first my", b, "talossani on", 1, "", {}, "house", "", 1, "talo", 0, "my", 0, {}, true, "my house", "01", 0},
        {"first genitive", b, "talon katto", 1, "", {}, "house", "", 1, "talo", 0, "", 1, {}, true, "house", "01", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Marks.substr(0, 2), "g1"); }},
        // A first verb takes no "to " (no genitive stands before it).
        {"first verb", b, "tulla", 1, "", {}, "come", "g1", 3, "=", 0, "", 0, {}, false, "come", "", 0},
        {"to after genitive", b, "Matin tulla", 2, "01", {"Matti"}, "come", "g1", 3, "=", 0, "", 0, {}, true,
         "Matti to come", "0103", 0},
        // "do not" before punctuation only.
        {"do not .", b, "a en", 2, "29", {"i"}, "do not know", "", 3, "x", 0, "", 0, {}, true, "i do not know", "2988", 0},
        {"do not blank", b, "a en b", 2, "29", {"i"}, "do not know", "", 3, "x", 0, "", 0, {}, false, nullptr, "29", 0},
        // A noun after a number word is plural; the number word's slot is noted.
        {"after two", b, "kaksi taloa", 2, "05", {"two"}, "house", "", 1, "talo", 0, "", 0,
         [](Engine& E, L4&) { E.Number_Word_Slot = 1; }, false, nullptr, "05", 0,
         [](Engine& E, L4&) {
             EXPECT_EQ(E.Plural_Flag, 1);
             EXPECT_EQ(E.Number_Word_Slot, 0);
         }},
        {"number word", b, "a kaksi", 2, "01", {"x"}, "two", "", 5, "kaksi", 0, "", 0, {}, false, nullptr, "01", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Number_Word_Slot, 3); }},
        // "last" joined to the noun after it: the joined slot goes on without a code.
        {"last time", b, "viime kerralla", 2, "05", {"last"}, "time", "", 1, "kerta", 0, "for", 0, {}, false, "last time", "",
         0},
        // "is caught" with a sentence-final "kiinni".
        {"kiinni", b, "h\xE4n j\xE4i kiinni", 2, "29", {"he"}, "was left", "", 3, "x", 0, "", 0, {}, false,
         "he is caught", "29", 0, [](Engine& E, L4&) { EXPECT_EQ(E.token(5), ""); }},
    });
}

TEST_F(Stage_4_Middle_Test, GenitiveHeadsPastForms) {
    auto b = &Stage_4::Rules_4_Genitive_Heads_Past_Forms;
    Run_Cases({
        {"genitive unmarked", b, "iso talon", 2, "01", {"x"}, "house", "", 1, "talo", 0, "", 1, {}, true, "x house", "0101",
         0},
        {"genitive marked", b, "Matin talon", 2, "01", {"Matti"}, "house", "pr", 1, "talo", 0, "", 1, {}, false, nullptr,
         "01", 0},
        // An agent phrase: the current slot first, the genitive after it.
        {"by", b, "Matin kirjoittama", 2, "01", {"Matti"}, "written by", "g1", 5, "x", 0, "", 0, {}, true,
         "written by Matti", "88", 0},
        // A possessive pending word after a genitive is dropped.
        {"possessive", b, "Matin taloaan", 2, "01", {"Matti"}, "house", "g1", 1, "talo", 0, "his", 0, {}, false, nullptr,
         "01", 0, [](Engine& E, L4&) {
             EXPECT_EQ(E.Pending_Word, "");
             EXPECT_EQ(E.flag(3), 1);
         }},
        // The past participle: "he has been" makes it, "she has been" does not.
        {"he is", b, "h\xE4n tullut", 2, "01", {"he is"}, "come", "", 3, "tulla", 3, "", 0, {}, true, nullptr, "0103", 0,
         [](Engine& E, L4&) {
             EXPECT_EQ(E.slot(1), "he has been");
             EXPECT_EQ(E.Word_Marks.substr(2, 2), "pp");
         }},
        {"she is", b, "h\xE4n tullut", 2, "01", {"she is"}, "come", "", 3, "tulla", 3, "", 0, {}, false, nullptr, "01", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.slot(1), "she has been"); }},
        // The simple past, unless a verb is held.
        {"past", b, "h\xE4n k\xE4veli", 2, "29", {"he"}, "walk", "", 3, "k\xE4vell\xE4", 1, "", 0, {}, true, "he walked",
         "2903", 0},
        {"held", b, "h\xE4n k\xE4veli", 2, "29", {"he"}, "walk", "", 3, "k\xE4vell\xE4", 1, "", 0,
         [](Engine& E, L4&) { E.Held_Verb = "do"; }, false, "he walk", "29", 0},
        // "to have" joined to the verb before it.
        {"to have", b, "n\xE4ytt\xE4\xE4 tulleen", 2, "03", {"seems"}, "to have come", "", 3, "x", 0, "", 0, {}, true,
         "seems to have come", "03", 0},
    });
}

TEST_F(Stage_4_Middle_Test, PostpositionsNumberPhrases) {
    auto b = &Stage_4::Rules_4_Postpositions_Number_Phrases;
    auto neg3 = [](Engine&, L4&) {};
    Run_Cases({
        // A postposition after a genitive; a comma after it inside the sentence only.
        {"behind", b, "talon takana on", 2, "01", {"house"}, "behind", "g1", 81, "takana", 0, "", 0, {}, true,
         "behind the house", "88", 0, [](Engine& E, L4&) { EXPECT_EQ(E.token(4), ", "); }},
        {"behind end", b, "talon takana", 2, "01", {"house"}, "behind", "g1", 81, "takana", 0, "", 0, {}, true,
         "behind the house", "88", 0, [](Engine& E, L4&) { EXPECT_EQ(E.token(4), "."); }},
        // The negation moved into the auxiliary.
        {"is not going", b, "h\xE4n ei ole menossa", 3, "2978", {"he", "not"}, "is going", "", 3, "x", 0, "", 0, neg3, false,
         "he  is not going", "2988", 0},
        {"is this", b, "h\xE4n ei ole t\xE4m\xE4", 3, "2978", {"he", "not"}, "is this going", "", 3, "x", 0, "", 0, {}, false,
         "he  is not this going", "2988", 0},
        {"not an auxiliary", b, "h\xE4n ei a", 3, "2978", {"he", "not"}, "goes home", "", 3, "x", 0, "", 0, {}, false,
         "he not goes home", "2978", 0},
        // "yhtä" before an adjective.
        {"just as", b, "yht\xE4 iso", 2, "05", {"as"}, "big", "", 5, "iso", 0, "", 0, {}, true, "just as big", "05", 0},
        {"to be just as", b, "yht\xE4 iso", 2, "05", {"as"}, "to be big", "", 5, "iso", 0, "", 0, {}, true,
         "to be just as big", "05", 0},
        // "road" and its number, with a blank between them.
        {"road", b, "tie 5 on", 1, "", {}, "road", "", 1, "tie", 0, "", 1, {}, false, "road 5", "", 2},
        {"road comma", b, "tie 5", 1, "", {}, "road", "", 1, "tie", 0, "", 1, [](Engine& E, L4&) { E.token(2) = ", "; }, false,
         "road", "", 0},
        // "still" into the verb before it.
        {"still", b, "tulee viel\xE4", 2, "03", {"comes"}, "still", "", 8, "x", 0, "", 0, {}, true, "still comes", "03", 0},
        {"still is", b, "on viel\xE4", 2, "03", {"is coming"}, "still", "", 8, "x", 0, "", 0, {}, true, "is still coming",
         "03", 0},
        // "is" and "are"; "to be"; a postposition after a word that is not a noun.
        {"is", b, "h\xE4n on", 2, "29", {"he"}, "is", "", 95, "olla", 0, "", 0, {}, true, "he is", "2995", 0},
        {"postposition", b, "tulee takana", 2, "03", {"comes"}, "behind", "", 81, "x", 0, "", 0,
         [](Engine& E, L4&) { E.Previous_Word_Class = 3; }, true, "comes behind", "0388", 0},
        {"at least", b, "v\xE4hint\xE4\xE4n 5 taloa", 1, "", {}, "at least", "", 8, "x", 0, "", 0, {}, true, "at least 5",
         "05", 2},
    });
}

TEST_F(Stage_4_Middle_Test, PossessiveJoinsAgreement) {
    auto b = &Stage_4::Rules_4_Possessive_Joins_Agreement;
    Run_Cases({
        {"its roof", b, "sen kattonsa", 2, "98", {"its"}, "roof", "", 1, "katto", 0, "its", 0, {}, true, "its roof", "01", 0},
        {"other pending", b, "sen kattonsa", 2, "98", {"its"}, "roof", "", 1, "katto", 0, "in", 0, {}, false, nullptr, "98",
         0},
        // "is" + genitive + modifier + noun.
        {"of the", b, "on kaupungin iso talo", 4, "030105", {"is now", "town", "big"}, "house", "  g1  ", 1, "talo", 0, "", 0,
         {}, true, "is now big house of the town", "0388", 0},
        {"is alone", b, "on kaupungin iso talo", 4, "030105", {"is", "town", "big"}, "house", "  g1  ", 1, "talo", 0, "", 0,
         {}, false, nullptr, "030105", 0},
        // A capitalised genitive name and its noun, with the pending preposition.
        {"name noun", b, "Matin talo", 2, "88", {"Matti"}, "house", "g1", 1, "talo", 0, "", 0, {}, true, "Matti house", "01",
         0},
        {"name noun in", b, "Matin talossa", 2, "88", {"Matti"}, "house", "g1", 1, "talo", 0, "in", 0, {}, true,
         "in the Matti house", "01", 0},
        // The third person after "he".
        {"he comes", b, "h\xE4n tulla", 2, "29", {"he"}, "come", "", 3, "=", 0, "", 0, {}, true, nullptr, "2903", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Plural_Flag, 1); }},
        {"He comes", b, "h\xE4n tulla", 2, "29", {"He"}, "come", "", 3, "=", 0, "", 0, {}, false, "He come", "29", 0},
        // -massa with the -ing form.
        {"massa", b, "koira sy\xF6m\xE4ss\xE4", 2, "01", {"dog"}, "eat", "", 3, "sy\xF6" "d\xE4", 0, "", 0,
         [](Engine& E, L4&) { E.Ing_Form_Flag = 1; }, true, "dog is eating", "0188", 0},
        // A verb in its base form after a modifier.
        {"after modifier", b, "iso tulla", 2, "05", {"big"}, "come", "", 3, "=", 0, "", 0, {}, true, "big come", "0503", 0},
    });
}

TEST_F(Stage_4_Middle_Test, QuantitiesClockTimes) {
    auto b = &Stage_4::Rules_4_Quantities_Clock_Times;
    Run_Cases({
        // The pending preposition and " the " before a noun; one blank before a capital.
        {"in the", b, "iso talossa", 2, "01", {"x"}, "house", "", 1, "talo", 0, "in", 0, {}, true, "x in the house", "0101",
         0},
        {"in Helsinki", b, "iso Helsingiss\xE4", 2, "01", {"x"}, "Helsinki", "", 2, "x", 0, "in", 0, {}, true,
         "x in Helsinki", "0101", 0},
        {"marked", b, "iso talossa", 2, "01", {"x"}, "house", "g1", 1, "talo", 0, "in", 0, {}, false, nullptr, "01", 0},
        // " his" dropped from the pending word.
        {"in his", b, "a talossaan", 2, "03", {"x"}, "house", "", 1, "talo", 0, "in his", 0, {}, false, nullptr, "03", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Pending_Word, "in"); }},
        // "ample" before a figure.
        {"ample", b, "runsaan 20 henke\xE4", 1, "", {}, "ample", "", 5, "x", 0, "", 0, {}, true, "well over 20", "05", 2},
        {"ample alone", b, "runsaan", 1, "", {}, "ample", "", 5, "x", 0, "", 0, {}, false, "ample", "", 0},
        // " of" after a quantity noun (as written after the first blank).
        {"couple of", b, "pari omenaa", 2, "01", {"a couple"}, "apples", "", 1, "omena", 0, "", 0, {}, false,
         "a couple of apples", "01", 0},
        {"Couple", b, "pari omenaa", 2, "01", {"a Couple"}, "apples", "", 1, "omena", 0, "", 0, {}, false,
         "a Couple apples", "01", 0},
        // Approximate clock times and periods.
        {"aikoihin", b, "kolmen aikoihin", 1, "", {}, "three", "", 5, "x", 0, "", 0, {}, true, "about three o'clock", "88",
         2},
        {"aikoihin after", b, "kolmen aikoihin j\xE4lkeen", 1, "", {}, "three", "", 5, "x", 0, "", 0, {}, true,
         "after about three o'clock", "88", 4},
        {"verran", b, "vain viikon verran", 2, "05", {"only"}, "week", "", 1, "viikko", 0, "", 0, {}, true,
         "only about a week", "88", 2},
        {"klo 5", b, "klo 5 tulee", 2, "01", {"at"}, "5", "", 5, "5", 0, "", 0, {}, true, "at 5 o'clock", "0188", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.token(4), ", "); }},
        {"klo 100", b, "klo 100 tulee", 2, "01", {"at"}, "100", "", 5, "100", 0, "", 0, {}, false, "at 100", "01", 0},
        // A possessive before a copula.
        {"my is", b, "minun on", 2, "98", {"My"}, "x", "", 8, "x", 0, "is", 0, {}, false, "i x", "98", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Pending_Word, "am"); }},
    });
}

TEST_F(Stage_4_Middle_Test, ParticiplesModalsPronouns) {
    auto b = &Stage_4::Rules_4_Participles_Modals_Pronouns;
    Run_Cases({
        {"could not", b, "h\xE4n ei voisi", 3, "2978", {"he", "not"}, "could", "", 3, "x", 0, "", 0,
         [](Engine&, L4& L) { L.Negation_Position = 3; }, true, "he  could not", "298895", 0},
        {"could have", b, "h\xE4n ei voisi", 3, "2978", {"he", "not"}, "could have", "", 3, "x", 0, "", 0,
         [](Engine&, L4& L) { L.Negation_Position = 3; }, false, nullptr, "2978", 0},
        {"after modal", b, "voi tulla", 2, "95", {"can"}, "come", "", 3, "=", 0, "", 0, {}, true, "can come", "9503", 0},
        {"modal 78", b, "ei voi tulla", 3, "7895", {"not", "can"}, "come", "", 3, "=", 0, "", 0, {}, false, nullptr, "7895",
         0},
        // An active past participle as an adjective, unless it ends in u or y.
        {"adjective", b, "tehty\xE4 ty\xF6t\xE4", 1, "", {}, "do", "", 3, "tehd\xE4", 3, "", 0, {}, false, nullptr, "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 5); }},
        {"in u", b, "rikottu ikkuna", 1, "", {}, "break", "", 3, "rikkoa", 3, "", 0, {}, false, "break", "", 0,
         [](Engine& E, L4&) { EXPECT_EQ(E.Word_Class, 3); }},
        // A verb after a partitive pronoun goes before it.
        {"help me", b, "minua auttaa", 2, "98", {"me"}, "help", "", 3, "auttaa", 0, "", 0, {}, false, "help me", "", 0},
        // A subject pronoun written twice.
        {"he he", b, "h\xE4n tulee", 2, "29", {"He"}, "he comes", "", 3, "x", 0, "", 0, {}, false, " he comes", "29", 0},
    });
}

TEST_F(Stage_4_Middle_Test, PronounProcedures) {
    struct Case {
        const char* before;
        const char* slot;
        const char* pending;
        const char* before_out;
        const char* slot_out;
        const char* pending_out;
    };
    const Case subjects[] = {
        {"My", "x", "is", "i", "x", "am"},
        {"his", "are happy", "", "he", "is happy", ""},
        {"her", "is happy", "", "she", "is happy", ""},
        {"our", "is", "", "our", "is", ""},
        {"their", "is happy", "in", "they", "is happy", "are"},
        {"Pekka", "is happy", "", "Pekka", "is happy", ""},
    };
    for (const auto& c : subjects) {
        At("a b", 2, "98", {c.before}, c.slot);
        E.Pending_Word = c.pending;
        Possessive_To_Subject(E);
        EXPECT_EQ(s(1), c.before_out) << c.before;
        EXPECT_EQ(s(3), c.slot_out) << c.before;
        EXPECT_EQ(E.Pending_Word, c.pending_out) << c.before;
        EXPECT_EQ(p(), 3);
    }
    struct Verb_Case {
        const char* before;
        long verb_form;
        const char* before_out;
        long output_index;
    };
    const Verb_Case verbs[] = {
        {"me", 0, "help me", 1}, {"Me", 0, "Me", 3}, {"Me", 1, "i am", 3},
        {"them", 1, "they are", 3}, {"her", 1, "her", 3}, {"me", 2, "me", 3},
    };
    for (const auto& c : verbs) {
        At("a b", 2, "98", {c.before}, "help");
        Word(3, "auttaa", c.verb_form);
        Partitive_Pronoun_Verb(E);
        EXPECT_EQ(s(1), c.before_out) << c.before << c.verb_form;
        EXPECT_EQ(p(), c.output_index) << c.before << c.verb_form;
        EXPECT_EQ(codes(), c.output_index == 1 ? "" : "98") << c.before << c.verb_form;
    }
}

}  // namespace
}  // namespace kv
