// The sense choice by context: a sentence around the word, the output built
// so far and the entry found go in; the requests and wishes come out.
#include "lexicon/sense_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fake_host.h"

namespace kv {
namespace {

// The context of one call. Words of `sentence` are separated by blanks; "_"
// stands for an empty word; a word ending in "," has the separator ", "; the
// last word may end in "?" for a question. The words before the current one
// have been translated into `slots` ("|" between them; default: as in the
// source) with the codes `codes` (default: "08" for each).
struct Context {
    const char* s;
    int at = 1;
    const char* line = "walk;1A:31B:1";
    const char* codes = nullptr;
    const char* slots = nullptr;
    long plural = 0;
    long prev_plural = 0;
    long prev_class = 8;
    const char* prev_mark = "  ";
    long prev_genitive = 0;
    const char* prev_headword = "x";
    long noun_request = 0;
    long verb_request = 0;
    long plural_noun_pending = 0;
    const char* word = nullptr;  // Current_Word when it is not the token in lower case
};

std::vector<std::string> split(const std::string& s, char c) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : s) {
        if (ch == c) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out.push_back(cur);
    return out;
}

// Lays the context out in the engine as the driver and Look_Up_Word leave it.
void Set_Up(Engine& E, const Context& c) {
    E.Direction_Marker = "KAVREL_ES";
    E.Preposition_Columns =
        " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
    E.Number_Words =
        " two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen "
        "eighteen nineteen twenty thirty fourty fifty sixty seventy eighty ninety hundred thousand million billion "
        "third fourth fifth sixth seventh eighth ninth tenth half  yksi kaksi kolme nelj\xE4 viisi kuusi "
        "seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen ";
    E.Month_And_Day_Names =
        " january february march april may june july august september october november december monday tuesday "
        "wednesday thursday friday saturday sunday christmas easter ";
    E.English_Quantifiers =
        " all much several many some few couple any more these those under over little small large big ";
    E.Quantity_Adverbs = " paljon lis\xE4\xE4 noin v\xE4hint\xE4\xE4n monta ";
    E.Auxiliary_Verbs = " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";
    E.Irregular_Verbs = "*go#went,gone%*sing#sang,sung%";

    auto words = split(c.s, ' ');
    long n = 0;
    for (auto w : words) {
        Text sep = " ";
        if (w.size() > 1 && (w.back() == ',' || w.back() == '?')) {
            sep = w.back() == ',' ? ", " : "?";
            w.pop_back();
        }
        if (w == "_") w.clear();
        E.token(2 * n + 1) = w;
        E.token(2 * n + 2) = sep;
        ++n;
    }
    if (E.token(2 * n) == " ") E.token(2 * n) = ".";
    E.Source_Count = 2 * n;
    E.Source_Index = 2 * c.at - 1;

    auto outputs = c.slots ? split(c.slots, '|') : std::vector<std::string>(words.begin(), words.begin() + (c.at - 1));
    E.Output_Index = 0;
    for (const auto& s : outputs) {
        if (c.at == 1) break;
        E.slot(++E.Output_Index) = s;
        E.slot(++E.Output_Index) = " ";
    }
    if (c.codes) {
        E.Class_Codes = c.codes;
    } else {
        E.Class_Codes.clear();
        for (int i = 1; i < c.at; ++i) E.Class_Codes += "08";
    }
    if (E.Output_Index > 1) {
        E.set_mark_at(E.Output_Index - 1, c.prev_mark);
        E.flag(E.Output_Index - 1) = c.prev_genitive;
    }

    E.Current_Word = c.word ? c.word : LCase(E.token(E.Source_Index));
    E.Found_Dictionary_Line = c.line;
    const long semi = InStr(E.Found_Dictionary_Line, ";");
    E.Found_Sense_List = Mid(E.Found_Dictionary_Line, semi + 1);
    E.Headword = Left(E.Found_Dictionary_Line, semi - 1);
    E.Plural_Flag = c.plural;
    E.Previous_Plural_Flag = c.prev_plural;
    E.Previous_Word_Class = c.prev_class;
    E.Previous_Headword = c.prev_headword;
    E.Plural_Noun_Pending = c.plural_noun_pending;
    E.Noun_Sense_Request = c.noun_request;
    E.Verb_Sense_Request = c.verb_request;
    E.Want_Verb_Sense = 1;
    E.Want_Noun_Sense = 0;
}

// The outcome: "N" noun request, "V" verb request, "n" noun wish, "v" verb
// wish, "A" adjective fetch, "F2"/"F3" the verb form, "f" the verb forced.
std::string Outcome(const Engine& E) {
    std::string s;
    if (E.Noun_Sense_Request) s += "N";
    if (E.Verb_Sense_Request) s += "V";
    if (E.Want_Noun_Sense) s += "n";
    if (E.Want_Verb_Sense) s += "v";
    if (E.Adjective_Sense_Fetch) s += "A";
    if (E.Verb_Form_Code) s += "F" + std::to_string(E.Verb_Form_Code);
    if (E.Verb_Sense_Forced) s += "f";
    return s;
}

std::string Choose(Engine& E, const Context& c) {
    Set_Up(E, c);
    Choose_Sense_By_Context(E);
    return Outcome(E);
}

struct Row {
    const char* what;
    Context c;
    const char* expected;
};

void Check(const std::vector<Row>& rows) {
    for (const auto& r : rows) {
        test::Fake_Host host;
        Engine E{host};
        EXPECT_EQ(Choose(E, r.c), r.expected) << r.what;
    }
}

// In "we saw walk today now" nothing before rule 52 decides: the word is a
// noun by request and by wish. With a plural word the verb default stands.
TEST(SenseChoice, FrameSkipsWordsWithoutAChoice) {
    Check({
        {"neutral context", {"we saw walk today now", 3}, "Nn"},
        {"neutral plural", {.s = "we saw walks today now", .at = 3, .plural = 1}, "v"},
        {"a phrase", {.s = "we saw walk today now", .at = 3, .codes = "0829", .word = "walk out"}, "v"},
        {"one sense group", {"we saw walk today now", 3, "walk;1A:3", "0829"}, "v"},
        {"nouns and names only", {"we saw walk today now", 3, "walk;1A:11B:2", "0829"}, "v"},
        {"classes 8 and 9 only", {"we saw walk today now", 3, "walk;1A:81B:9", "0829"}, "v"},
        {"no sense group at all", {"we saw walk today now", 3, "walk;1A", "0829"}, "v"},
        {"a third group differs", {"we saw walk today now", 3, "walk;1A:11B:21C:3", "0829"}, "Vv"},
    });
}

TEST(SenseChoice, FirstGroup) {
    Check({
        {"1: after a subject pronoun", {.s = "we saw walk today now", .at = 3, .codes = "0829"}, "Vv"},
        {"1: a noun request set before stays",
         {.s = "we saw walk today now", .at = 3, .codes = "0829", .noun_request = 1},
         "NVv"},
        {"2", {.s = "we saw walk today now", .at = 3, .codes = "0890"}, "Nv"},
        {"6: 'd' after be", {.s = "we saw walked today now", .at = 3, .codes = "0895"}, "Vv"},
        {"7: before 'of' the verb request is cleared", {.s = "we saw walk of now", .at = 3, .verb_request = 1}, "Nv"},
        {"9: a request set before ends the choice", {.s = "it is walked now", .at = 3, .noun_request = 1}, "Nv"},
        {"10", {"we saw with today now", 3}, "v"},
        {"11", {"we saw well today now", 3}, "v"},
        {"12", {"we saw may today now", 3}, "v"},
        {"13", {"we saw shop.com today now", 3}, "v"},
        {"14", {"we saw biggest today now", 3}, "v"},
        {"15", {"we saw walk will now", 3}, "Nv"},
        {"16", {"it Is walked now", 3}, "Vv"},
        {"17", {"it was walking now", 3}, "Vv"},
        {"18: after a number word", {"we saw two walk today", 4}, "Nv"},
        {"19: after a number", {"we saw 3 walk today", 4}, "Nv"},
        {"19: after a number with letters", {"we saw 3rd walk today", 4}, "Nv"},
        {"20", {"we saw walking the dog", 3}, "Vv"},
        {"21: 'is' next", {"my walk is good", 2}, "Nv"},
        {"22", {"we saw The walk today", 4}, "Nv"},
        {"24: capital inside the sentence", {"we saw Walk today now", 3}, "Nv"},
        {"24: leading digit", {"we saw 3d today now", 3}, "Nv"},
        // A word that opens a statement before an adverb, an object or a
        // particle is the verb of a command: a verb request.
        {"24: the first word is exempt", {"Walk slowly now", 1}, "Vv"},
        {"25", {"we saw of walk today", 4}, "Nv"},
        {"26", {.s = "we saw walk today now", .at = 3, .codes = "9503"}, "Nv"},
        {"after a modal", {"we can walk today now", 3}, "Vv"},
        {"after a modal, last in the sentence", {"she cannot walk", 3}, "Vv"},
        {"after 'not', last in the sentence", {"we could not walk", 4}, "Vv"},
        {"after a phrase in 'not'", {.s = "you_do_not walk today now", .at = 2, .prev_headword = "you do not"}, "Vv"},
        {"not after 'is not'", {.s = "it is_not walk today now", .at = 3, .prev_headword = "is not"}, "Nn"},
        {"a question: after do and a pronoun", {"how much does this walk?", 5}, "Vv"},
        {"a question: after does, an article and a noun", {"when does the dog walk?", 5}, "Vv"},
        {"not in a statement", {"we do this walk today", 4}, "Nv"},
        {"after 'who' inside the sentence", {"the men who walk today now", 4}, "Vv"},
        {"after 'how many', one slot", {.s = "how how walk today now", .at = 3, .codes = "08", .slots = "Montako"}, "Nv"},
        {"27: the last word", {"we saw walk", 3}, "Nv"},
        {"28", {.s = "we saw walk today now", .at = 3, .codes = "0801"}, "Nv"},
    });
}

TEST(SenseChoice, RuleEightMakesAPreviousNameANoun) {
    test::Fake_Host host;
    Engine E{host};
    EXPECT_EQ(Choose(E, {.s = "Mary saw walk today now", .at = 3, .codes = "0802"}), "Nv");  // then rule 28
    EXPECT_EQ(E.Class_Codes, "0801");
}

// Rule 23: the word's own line in its bucket decides when it has exactly one
// sense group; the entry found was the base form's.
TEST(SenseChoice, OwnLineOfOneGroupDecides) {
    struct Own {
        const char* line;
        const char* expected;
    } cases[] = {
        {"cats;2F:1", "Nv"}, {"cats;2F:2", "Nv"},     {"cats;2F:5", "Nv"},
        {"cats;2F:3", "Vv"}, {"cats;2F:12A:3", "Nn"},  // two groups: the list goes on to rule 52
        {"cats;2F", "Nn"},                             // no group
        {nullptr, "Nn"},                               // no line of its own
    };
    for (const auto& o : cases) {
        test::Fake_Host host;
        Engine E{host};
        E.English_Bucket_Keys = "*cat*";
        E.English_Buckets[1] = "\r\ncat;1A:31B:1";
        if (o.line) E.English_Buckets[1] += std::string("\r\n") + o.line;
        EXPECT_EQ(Choose(E, {"we saw cats today now", 3, "cat;1A:31B:1"}), o.expected) << (o.line ? o.line : "none");
        EXPECT_NE(InStr(E.Current_Dictionary_Bucket, "\ncat;"), 0) << "the word's bucket stays selected";
    }
}

TEST(SenseChoice, SecondGroup) {
    Check({
        {"29", {"we want to walk in town", 4}, "Vv"},
        {"30", {.s = "we saw walks today now", .at = 3, .codes = "0801", .plural = 1, .prev_genitive = 1}, "Nv"},
        {"31", {.s = "we saw walk today now", .at = 3, .codes = "0801", .prev_plural = 1}, "Vv"},
        {"34", {"we saw walk by the sea", 3}, "Vv"},
        {"34: an empty next word", {"we saw walk _ now", 3}, "Vv"},
        {"35", {"we do walk today now", 3}, "Vv"},
        {"40: a short question", {"do you walk today?", 3}, "Vv"},
        {"44", {.s = "we saw walk today now", .at = 3, .prev_class = 1}, "Nv"},
        {"45", {"we saw walk it now", 3}, "Vv"},
        {"47: adjective after a preposition", {"we live in walk today", 4, "walk;1A:31B:5"}, "vA"},
        {"47: not with a noun sense", {"we live in walk today", 4, "walk;1A:31B:51C:1"}, "Nn"},
        {"48", {"we saw walk can now", 3}, "Nnv"},
        {"53", {.s = "we saw walks today now", .at = 3, .plural = 1, .prev_genitive = 1}, "Nv"},
        {"54: Paste first", {"Paste now please", 1}, "Vv"},
        {"55: a past form", {.s = "we saw went today now", .at = 3, .plural = 1}, "Vv"},
        {"56: a past participle", {.s = "we saw sung today now", .at = 3, .plural = 1}, "Vv"},
        {"58: after a plural noun",
         {.s = "the cats walk today now", .at = 3, .codes = "0801", .plural = 1, .prev_headword = "cat"},
         "Vvf"},
        {"63",
         {.s = "we saw paljon walk today", .at = 4, .codes = "089509", .slots = "me|on|paljon", .prev_plural = 1},
         "Nv"},
        {"70: a command before its object", {"man the boats now", 1, "man;1A:31B:1"}, "Vv"},
        {"70", {"Man is mortal", 1, "man;1A:31B:1"}, "Nv"},
        {"72", {.s = "we saw walks and runs", .at = 3, .plural = 1}, "Nv"},
        {"73", {.s = "we saw walks or runs", .at = 3, .plural = 1}, "Nv"},
        {"76", {.s = "we must walk today now", .at = 3, .slots = "me|t\xE4ytyy", .plural = 1}, "Vv"},
        {"77", {.s = "we must walk today now", .at = 3, .slots = "me|on pakko", .plural = 1}, "Vv"},
        {"78", {.s = "we must walk today now", .at = 3, .slots = "me|oli pakko", .plural = 1}, "Vv"},
        {"80", {.s = "we saw walks today now", .at = 3, .plural = 1, .prev_class = 3}, "Nv"},
    });
}

TEST(SenseChoice, SecondGroupSearchesCodesAtCodePositions) {
    // The codes "90 30 08 01" hold "03" only across two codes: rule 49 sees
    // no verb and asks for one (rule 57 would have chosen the noun).
    Check({
        {"49", {.s = "they went by doing walks now today", .at = 5, .codes = "90300801", .plural = 1}, "Vv"},
        {"57", {.s = "they went by doing walks now today", .at = 5, .codes = "90030801", .plural = 1}, "Nv"},
    });
}

TEST(SenseChoice, SecondGroupChangesState) {
    {
        // Rule 59: a first group that is no verb leaves the list fetched from.
        test::Fake_Host host;
        Engine E{host};
        EXPECT_EQ(
            Choose(E, {.s = "we saw walks the dog", .at = 3, .line = "walk;1A:11B:3", .codes = "0801", .plural = 1}),
            "Vv");
        EXPECT_EQ(E.Found_Sense_List, "1B:3");
        Engine F{host};
        EXPECT_EQ(
            Choose(F, {.s = "we saw walks the dog", .at = 3, .line = "walk;1A:31B:1", .codes = "0801", .plural = 1}),
            "Vv");
        EXPECT_EQ(F.Found_Sense_List, "1A:31B:1");
    }
    {
        // Rule 69: a plural noun pending makes the previous word plural, and
        // the list goes on.
        test::Fake_Host host;
        Engine E{host};
        EXPECT_EQ(Choose(E, {.s = "we saw walks today now", .at = 3, .plural = 1, .plural_noun_pending = 1}), "v");
        EXPECT_EQ(E.Previous_Plural_Flag, 1);
    }
    {
        // Rule 84: "virta" before the noun becomes the modifier "nyky".
        test::Fake_Host host;
        Engine E{host};
        EXPECT_EQ(Choose(E, {.s = "the power walks today now",
                             .at = 3,
                             .codes = "0801",
                             .slots = "the|virta",
                             .plural = 1,
                             .prev_plural = 1}),
                  "nv");
        EXPECT_EQ(E.Class_Codes, "0805");
        EXPECT_EQ(E.slot(3), "nyky");
    }
}

TEST(SenseChoice, ThirdGroup) {
    Check({
        {"88: set to be", {"set to be done", 1, "set;1A:31B:1"}, "vF3"},
        {"89", {.s = "it lasts now", .at = 2, .line = "lasts;1A:31B:1", .prev_plural = 1}, "Vv"},
        {"90: long first", {"long ago now", 1, "long;1A:31B:5"}, "nv"},
        {"90: long elsewhere", {.s = "so long ago now", .at = 2, .line = "long;1A:31B:5", .prev_plural = 1}, "v"},
        {"93: after a quantifier", {.s = "we saw Several walks now", .at = 4, .plural = 1}, "nv"},
        {"99", {.s = "we saw when walks now", .at = 4, .plural = 1}, "n"},
        {"113: after \"sinun pit\xE4isi\" the infinitive it governs",
         {.s = "we saw my walks now", .at = 4, .slots = "me|n\xE4in|sinun pit\xE4isi", .plural = 1},
         "Vv"},
        {"125: perfect after an adverb in -ntly",
         {.s = "it has recently walk now", .at = 4, .codes = "089505", .prev_plural = 1},
         "vF2"},
        {"127", {.s = "we saw level four now", .at = 3, .line = "level;1A:31B:1", .plural = 1}, "nv"},
        {"128", {.s = "we saw level 4 now", .at = 3, .line = "level;1A:31B:1", .plural = 1}, "nv"},
        {"128: level 0", {.s = "we saw level 0 now", .at = 3, .line = "level;1A:31B:1", .plural = 1}, "v"},
        {"129: a plural without a noun sense",
         {.s = "we saw my walks now", .at = 4, .line = "walk;1A:31B:5", .plural = 1},
         "v"},
        {"150", {.s = "we saw my walks now", .at = 4, .plural = 1}, "nv"},
        {"139: set after have",
         {.s = "we have set now today", .at = 3, .line = "set;1A:31B:1", .slots = "me|as", .prev_plural = 1},
         "v"},
        {"152", {.s = "we have walk now today", .at = 3, .slots = "me|as", .prev_plural = 1}, "Nv"},
        // "set" and "cut" as the first word before a particle are the verb
        // of a command, asked for before rules 139 and 140.
        {"139: set first",
         {.s = "set down now", .at = 1, .line = "set;1A:31B:1", .plural = 1, .prev_plural = 1, .prev_class = 1},
         "Vv"},
        {"140: cut first",
         {.s = "cut down now", .at = 1, .line = "cut;1A:31B:1", .plural = 1, .prev_plural = 1, .prev_class = 1},
         "Vv"},
        // In a question the first word is no command.
        {"139: set first in a question",
         {.s = "set down now?", .at = 1, .line = "set;1A:31B:1", .plural = 1, .prev_plural = 1, .prev_class = 1},
         "v"},
    });
}

TEST(SenseChoice, ThirdGroupRewritesThePreviousWord) {
    {
        test::Fake_Host host;
        Engine E{host};
        EXPECT_EQ(Choose(E, {.s = "we saw local walks now",
                             .at = 4,
                             .codes = "080801",
                             .slots = "me|n\xE4in|Paikallinen Henkil\xF6",
                             .plural = 1,
                             .prev_plural = 1}),
                  "nv");
        EXPECT_EQ(E.slot(5), "paikallinen");
        EXPECT_EQ(E.Class_Codes, "080805");
    }
    {
        test::Fake_Host host;
        Engine E{host};
        EXPECT_EQ(Choose(E, {.s = "let's walk now", .at = 2, .slots = "sallia", .prev_plural = 1}), "v");
        EXPECT_EQ(E.slot(1), "is");
        EXPECT_EQ(E.Class_Codes, "95");
    }
}

// The remembered words: a word is not examined again right after itself; a
// word that got past rule 7 is the last one chosen for; a word that reached
// the second group does not reach it again while it is the last to have.
TEST(SenseChoice, RememberedWords) {
    test::Fake_Host host;
    Engine E{host};
    EXPECT_EQ(Choose(E, {"we saw walk it now", 3}), "Vv");  // rule 45
    EXPECT_EQ(E.Sense_Choice_Word, "walk");
    EXPECT_EQ(E.Sense_Second_Group_Word, "walk");
    EXPECT_EQ(Choose(E, {"we saw walk it now", 3}), "v") << "the same word again is not examined";

    EXPECT_EQ(Choose(E, {"we saw run it now", 3, "run;1A:31B:1", "0829"}), "Vv");  // rule 1, before rule 7
    EXPECT_EQ(E.Sense_Examined_Word, "run");
    EXPECT_EQ(E.Sense_Choice_Word, "walk") << "a word that ended before rule 7 is not remembered as chosen";

    // "walk" again after "run": the first group runs, the second does not.
    EXPECT_EQ(Choose(E, {"we saw walk it now", 3}), "v");
    EXPECT_EQ(Choose(E, {"we saw jump it now", 3, "jump;1A:31B:1"}), "Vv");
    EXPECT_EQ(Choose(E, {"we saw walk it now", 3}), "Vv") << "after another word reached the second group";
}

}  // namespace
}  // namespace kv
