// The tense, participle and agreeing forms of the verb in the current slot.
#include <gtest/gtest.h>

#include "english_forms/scene.h"

namespace kv {
namespace {

using test::Scene;

// A verb of class 3 after "he" (a pronoun, no auxiliary), first call.
std::string Form(Scene& s, const std::string& slot, long code, const char* source = "teki") {
    // "he" takes slot 1 and its blank slot 2, so the verb stands in slot 3. Output starts a new
    // sentence on each call, which lets one Scene serve a whole table of cases; the class and the
    // code are set after it because it runs the resets.
    s.Output({{"he", "29"}}, slot, source);
    s.E.Word_Class = 3;
    s.E.Verb_Form_Code = code;
    Make_English_Verb_Form(s.E);
    return s.slot();
}

// None of these verbs is in Scene's irregular table, so the ending comes from spelling alone.
// Close pairs mark the borders: "carry" gives "carried" but "play" gives "played", and "prefer"
// doubles its last letter while "offer" does not.
TEST(VerbForm, RegularEndings) {
    struct Case {
        const char* slot;
        const char* want;
    } cases[] = {
        {"walk", "walked"},     {"like", "liked"},       {"hope", "hoped"},     {"carry", "carried"},
        {"try", "tried"},       {"play", "played"},      {"obey", "obeyed"},    {"stop", "stopped"},
        {"strip", "stripped"},  {"beg", "begged"},       {"admit", "admitted"}, {"patrol", "patrolled"},
        {"open", "opened"},     {"edit", "edited"},      {"fix", "fixed"},      {"offer", "offered"},
        {"prefer", "preferred"}, {"occur", "occurred"},  {"cool", "cooled"},    {"school", "schooled"},
        {"wash", "washed"},     {"watch", "watched"},    {"pass", "passed"},    {"focus", "focused"},
        {"veto", "vetoed"},     {"echo", "echoed"},      {"sniff", "sniffed"},  {"strafe", "strafed"},
        {"tie", "tied"},        {"die", "died"},         {"rev", "revved"},     {"visit", "visited"},
        {"travel", "travelled"}, {"cancel", "cancelled"}, {"commit", "committed"}, {"panic", "panicked"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Form(s, c.slot, 1, "teki"), c.want) << c.slot;
}

// A record reads "*base#past,participle%". Code 1 takes the part before the comma, codes 2 and 3
// the part after it, and code 4 leaves the base: "smite" gives "smote", "smitten", "smitten",
// "smite". The key is the first word of the slot, so "outgrow it" is found under "outgrow".
TEST(VerbForm, IrregularVerbsFromTheTable) {
    struct Case {
        const char* slot;
        long code;
        const char* want;
    } cases[] = {
        {"smite", 1, "smote"},       {"smite", 2, "smitten"},   {"smite", 3, "smitten"},
        {"smite", 4, "smite"},       {"outgrow it", 1, "outgrew it"}, {"give up", 1, "gave up"},
        {"give up", 2, "given up"},  {"speak", 3, "spoken"},    {"stride", 1, "strode"},
        {"stride", 2, "stridden"},   {"stride", 3, "stridden"}, {"knit", 1, "knitted"},
        {"take the bus", 1, "took the bus"}, {"go home", 1, "went home"}, {"go home", 3, "gone home"},
        {"fit", 1, "fitted"},        {"fit in", 1, "fitted in"}, {"benefit", 1, "benefited"},
    };
    Scene s;
    // "knit" and "fit" have records that repeat the base, yet "knitted" and "fitted" are expected,
    // so a fixed form wins over the table there. "benefit" ends in the same letters as "fit" and
    // must still give "benefited".
    for (const auto& c : cases) EXPECT_EQ(Form(s, c.slot, c.code), c.want) << c.slot << " " << c.code;
}

// The first two rows are a sound record for comparison. In "*see#saw%*go#went,gone%" the first
// comma belongs to the next record, so a search that ran past the "%" would mix the two verbs. A
// record without a comma, or with empty forms, leaves "see it" as it is, and no regular "-ed" is
// added either.
TEST(VerbForm, AMalformedRecordLeavesTheWord) {
    struct Case {
        const char* table;
        long code;
        const char* want;
    } cases[] = {
        {"*see#saw,seen%", 1, "saw it"},         {"*see#saw,seen%", 2, "seen it"},
        {"*see#saw%*go#went,gone%", 1, "see it"}, {"*see#,%", 1, "see it"},
        {"*see#,%", 3, "see it"},                {"*see#saw", 1, "see it"},
        {"*see#", 2, "see it"},
    };
    Scene s;
    for (const auto& c : cases) {
        // The byte escape ends at the first character that is no hex digit. "k" ends it here; a
        // letter from a to f straight after it would be read as part of the number, and the
        // literal would have to be split.
        s.Output({{"he", "29"}}, "see it", "n\xE4ki");
        // Scene's constructor fills this table once, so each round replaces it whole and no record
        // of an earlier case can answer for this one.
        s.E.Irregular_Verbs = c.table;
        s.E.Word_Class = 3;
        s.E.Verb_Form_Code = c.code;
        Make_English_Verb_Form(s.E);
        EXPECT_EQ(s.slot(), c.want) << c.table << " " << c.code;
    }
}

// The ending goes on the first word and the rest of the phrase follows unchanged. Outer blanks are
// dropped, so "  walk  " gives "walked" and a slot of blanks ends up empty. A capital or a digit
// at the start keeps the slot as it is. The comparison is exact, so the two blanks after
// "overstepped" are part of the expected result.
TEST(VerbForm, PhrasesAndCapitals) {
    struct Case {
        const char* slot;
        long code;
        const char* want;
    } cases[] = {
        {"look after", 1, "looked after"},
        {"pick up the phone", 1, "picked up the phone"},
        {"cool down", 1, "cooled down"},
        {"carry on", 2, "carried on"},
        {"overstep the line", 1, "overstepped  the line"},
        {"snap at", 1, "snapped at"},
        {"  walk  ", 1, "walked"},
        {"Helsinki", 1, "Helsinki"},
        {"Walk", 1, "Walk"},
        {"2020", 1, "2020"},
        {"is tired", 1, "tired"},
        {"will go", 1, "will go"},
        {"have", 2, "had"},
        {"have to", 1, "had to"},
        {"has seen", 1, "had seen"},
        {"", 1, ""},
        {"   ", 1, ""},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Form(s, c.slot, c.code), c.want) << "[" << c.slot << "]";
}

// The fixed forms that change "every occurrence" of a verb in the slot change
// whole words (and the end of the slot that the rule tested), never the same
// letters inside a longer word.
TEST(VerbForm, EveryOccurrenceFormsKeepLongerWordsWhole) {
    // The traps are the longer words: "tube" holds "be", "outfit" holds "fit", and "behave" holds
    // both "be" and "have". "deep-freeze" is the opposite case, where the verb after the hyphen
    // has to change.
    struct Case {
        const char* slot;
        long code;
        const char* want;
    } cases[] = {
        {"be on the tube ride", 1, "was on the tube ride"},
        {"fit the outfit in", 1, "fitted the outfit in"},
        {"have to behave well", 1, "had to behave well"},
        {"freeze", 2, "frozen"},
        {"deep-freeze", 2, "deep-frozen"},
        {"overstep the mark", 1, "overstepped  the mark"},
        {"overstep the overstepping", 1, "overstepped  the overstepping"},
    };
    Scene s;
    for (const auto& c : cases) EXPECT_EQ(Form(s, c.slot, c.code), c.want) << c.slot;
}

TEST(VerbForm, PresentKeepsTheBaseFormButFixedFormsApply) {
    Scene s;
    EXPECT_EQ(Form(s, "walk", 0), "walk");
    EXPECT_EQ(Form(s, "give up", 0), "give up");
    // Code 0 leaves "walk" alone, but these two verbs have fixed forms that apply without a tense
    // code.
    EXPECT_EQ(Form(s, "control", 0), "controlled");
    EXPECT_EQ(Form(s, "kidnap", 0), "kidnapped");
}

TEST(VerbForm, BeAfterAWordThatIsNoAuxiliary) {
    // Whatever the code, when the previous word is not coded "95".
    Scene s;
    EXPECT_EQ(Form(s, "be ready", 0), "was ready");
    // "describe" ends in "be", so replacing those letters throughout the slot would spoil it.
    EXPECT_EQ(Form(s, "be able to describe it", 1), "was able to describe it");
    s.Output({{"they", "29"}}, "be ready", "valmiita");
    s.E.Word_Class = 3;
    // The plural flag of the previous word is what turns "was" into "were". Form has no parameter
    // for it, so the steps are written out, with the flag set after Output has run the resets.
    s.E.Previous_Plural_Flag = 1;
    Make_English_Verb_Form(s.E);
    EXPECT_EQ(s.slot(), "were ready");
}

// Unlike the test before, the code counts once the previous word is coded "95": code 2 gives
// "been", code 1 gives "was" or "were". The last two rows differ only in the plural flag, so that
// flag alone decides between them for "they".
TEST(VerbForm, BeAfterAnAuxiliary) {
    struct Case {
        const char* previous;
        long code;
        long plural_previous;
        const char* want;
    } cases[] = {
        {"will", 2, 0, "been ready"},
        {"he", 1, 1, "was ready"},    // "he" keeps "was" even after a plural flag
        {"they", 1, 1, "were ready"},
        {"they", 1, 0, "was ready"},
    };
    Scene s;
    for (const auto& c : cases) {
        s.Output({{c.previous, "95"}}, "be ready", "valmis");
        s.E.Word_Class = 3;
        s.E.Verb_Form_Code = c.code;
        s.E.Previous_Plural_Flag = c.plural_previous;
        Make_English_Verb_Form(s.E);
        EXPECT_EQ(s.slot(), c.want) << c.previous;
    }
}

TEST(VerbForm, MarksAndOncePerToken) {
    Scene s;
    s.Output({{"he", "29"}}, "walk", "k\xE4veli");
    s.E.Word_Class = 3;
    s.E.Verb_Form_Code = 1;
    Make_English_Verb_Form(s.E);
    EXPECT_EQ(s.slot(), "walked");
    // The verb is source token 3: "he" is token 1 and the blank after it token 2. Code 1 leaves
    // the mark "pt", and Verb_Form_Token keeps the index 3 as the sign that this token is done.
    EXPECT_EQ(s.E.mark_at(3), "pt");
    EXPECT_EQ(s.E.Verb_Form_Token, 3);
    EXPECT_EQ(s.E.Verb_Form_Applied, 1);
    // A changed code must not reopen a finished token. Without that guard the second call would
    // work on "walked" instead of the base form.
    s.E.Verb_Form_Code = 2;
    Make_English_Verb_Form(s.E);
    EXPECT_EQ(s.slot(), "walked");

    Scene p;
    p.Output({{"is", "95"}}, "see", "n\xE4hty");
    p.E.Word_Class = 3;
    p.E.Verb_Form_Code = 3;
    Make_English_Verb_Form(p.E);
    EXPECT_EQ(p.E.mark_at(3), "pp");

    // Class 4 is not given a verb form even with code 1 set: the word stays and its mark is still
    // two blanks.
    Scene q;
    q.Output({{"he", "29"}}, "quickly", "nopeasti");
    q.E.Word_Class = 4;
    q.E.Verb_Form_Code = 1;
    Make_English_Verb_Form(q.E);
    EXPECT_EQ(q.slot(), "quickly");
    EXPECT_EQ(q.E.mark_at(3), "  ");
}

TEST(VerbForm, PerfectAuxiliaryFoundByItsCode) {
    // "is" coded "95" in slot 3 becomes "has" and is re-coded "88".
    Scene s;
    // The words stand in slots 1, 3, 5 and 7, and the code of an odd slot i begins at offset i - 1
    // of Class_Codes. For "is" in slot 3 that is offset 2, so "299504" becomes "298804" with its
    // length kept; a longer or shorter code would shift those of the words after it.
    s.Output({{"it", "29"}, {"is", "95"}, {"really", "04"}}, "see", "n\xE4hnyt");
    s.E.Word_Class = 3;
    s.E.Verb_Form_Code = 2;
    Make_English_Verb_Form(s.E);
    EXPECT_EQ(s.slot(3), "has");
    EXPECT_EQ(s.E.Class_Codes, "298804");
    EXPECT_EQ(s.slot(), "seen");

    // A source word in -ssa leaves the auxiliary alone.
    Scene t;
    t.Output({{"it", "29"}, {"is", "95"}, {"really", "04"}}, "see", "n\xE4kem\xE4ss\xE4");
    t.E.Word_Class = 3;
    t.E.Verb_Form_Code = 2;
    Make_English_Verb_Form(t.E);
    EXPECT_EQ(t.slot(3), "is");
    EXPECT_EQ(t.E.Class_Codes, "299504");

    // "9" "59" is no code "95": codes are read at their own positions only.
    Scene u;
    // The codes join to "195904", where "95" appears at offset 1, across the border of two words.
    // A plain text search would find it there and change the wrong word.
    u.Output({{"it", "19"}, {"is", "59"}, {"really", "04"}}, "see", "n\xE4hnyt");
    u.E.Word_Class = 3;
    u.E.Verb_Form_Code = 2;
    Make_English_Verb_Form(u.E);
    EXPECT_EQ(u.slot(3), "is");
    EXPECT_EQ(u.E.Class_Codes, "195904");
}

TEST(VerbForm, AuxiliariesBeforeThePerfect) {
    // "he is" before a perfect: two blanks stand before "has".
    Scene s;
    // Pronoun and auxiliary share one slot coded "29", so "is" has to be found in the slot's text
    // and not by a code "95".
    s.Output({{"he is", "29"}}, "go", "mennyt");
    s.E.Word_Class = 3;
    s.E.Verb_Form_Code = 2;
    Make_English_Verb_Form(s.E);
    EXPECT_EQ(s.slot(1), "he  has");
    EXPECT_EQ(s.slot(), "gone");

    // "do" and "does" before the verb become "did", whatever the code.
    Scene t;
    t.Output({{"why does", "09"}}, "speak", "puhu");
    t.E.Word_Class = 3;
    Make_English_Verb_Form(t.E);
    EXPECT_EQ(t.slot(1), "why did");
    EXPECT_EQ(t.slot(), "speak");

    // Be-forms coded "95" before a Finnish past participle.
    Scene u;
    // The plural "are" turns into "have", where "is" in the test above gave "has".
    u.Output({{"they", "29"}, {"are", "95"}}, "speak", "puhuneet");
    u.E.Word_Class = 3;
    u.E.Verb_Form_Code = 3;
    Make_English_Verb_Form(u.E);
    EXPECT_EQ(u.slot(3), "have");
    EXPECT_EQ(u.slot(), "spoken");

    // Punctuation between them leaves the be-form.
    Scene v;
    v.Output({{"they", "29"}, {"are", "95"}}, "speak", "puhuneet");
    // Slot 4 is the separator between "are" in slot 3 and the verb in slot 5. It is overwritten
    // after Output, which puts a plain blank there.
    v.slot(4) = ", ";
    v.E.Word_Class = 3;
    v.E.Verb_Form_Code = 3;
    Make_English_Verb_Form(v.E);
    EXPECT_EQ(v.slot(3), "are");

    // A passive participle: "is" becomes "has been", or "has" before "get".
    for (auto [slot, want] : {std::pair{"build", "has been"}, std::pair{"get lost", "has"}}) {
        Scene w;
        // "is" is coded "01" this time, so the change to the passive perfect does not hang on the
        // code "95". Only the auxiliary is checked, not the form of the verb.
        w.Output({{"house", "01"}, {"is", "01"}}, slot, "rakennettu");
        w.E.Word_Class = 3;
        w.E.Verb_Form_Code = 3;
        Make_English_Verb_Form(w.E);
        EXPECT_EQ(w.slot(3), want) << slot;
    }
}

TEST(VerbForm, NegatedPastWalksBackToDont) {
    Scene s;
    // The past moves into the auxiliary: "don't" becomes "didn't", the verb keeps its base form
    // and the code drops to 0. If the verb were inflected as well, the result would be "we didn't
    // spoken".
    s.Output({{"we don't", "78"}}, "speak", "puhuneet");
    s.E.Word_Class = 3;
    s.E.Verb_Form_Code = 2;
    Make_English_Verb_Form(s.E);
    EXPECT_EQ(s.slot(1), "we didn't");
    EXPECT_EQ(s.slot(), "speak");
    EXPECT_EQ(s.E.Verb_Form_Code, 0);

    // A word coded "03" stops the walk.
    Scene t;
    // "want" stands between "don't" and the verb. As the walk ends there, "don't" is left alone,
    // code 2 stays in force and the verb takes its participle "spoken".
    t.Output({{"we don't", "78"}, {"want", "03"}}, "speak", "puhuneet");
    t.E.Word_Class = 3;
    t.E.Verb_Form_Code = 2;
    Make_English_Verb_Form(t.E);
    EXPECT_EQ(t.slot(1), "we don't");
    EXPECT_EQ(t.slot(), "spoken");
}

// The slot gives up its leading "his" and keeps the noun; the possessive waits in Pending_Word. A
// word already waiting there is kept in front and joined with a blank, so "from" becomes "from
// his" and is not overwritten.
TEST(VerbForm, PossessiveMovesIntoThePendingWord) {
    Scene s;
    s.Output({{"he", "29"}}, "his book", "kirjansa");
    s.E.Word_Class = 1;
    s.E.Verb_Form_Code = 1;
    Make_English_Verb_Form(s.E);
    EXPECT_EQ(s.slot(), "book");
    EXPECT_EQ(s.E.Pending_Word, "his");

    Scene t;
    t.Output({{"he", "29"}}, "his book", "kirjastaan");
    t.E.Word_Class = 1;
    t.E.Verb_Form_Code = 1;
    t.E.Pending_Word = "from";
    Make_English_Verb_Form(t.E);
    EXPECT_EQ(t.E.Pending_Word, "from his");
}

TEST(VerbForm, ClosingBracketGoesAfterTheWordWithItsPunctuation) {
    for (auto [separator, want] : {std::pair{" ", ") "}, std::pair{", ", "), "}, std::pair{"", ") "}}) {
        Scene s;
        s.Output({{"he", "29"}}, "give (up)", "luovutti");
        // Token 4 is the separator after the verb in token 3. The bracket goes in front of any
        // punctuation and one blank closes the token: ", " turns into "), ", while " " and "" both
        // turn into ") ". The opening bracket stays in the slot.
        s.E.Source_Tokens[4] = separator;
        s.E.Word_Class = 3;
        s.E.Verb_Form_Code = 1;
        Make_English_Verb_Form(s.E);
        EXPECT_EQ(s.slot(), "gave (up");
        EXPECT_EQ(s.E.Source_Tokens[4], want) << "[" << separator << "]";
    }
}

TEST(VerbForm, NamesAndConditionals) {
    // A capitalised phrase is a name.
    Scene s;
    s.Output({{"he", "29"}}, "Helsinki Airport", "lentoasema");
    s.E.Word_Class = 3;
    s.E.Verb_Form_Code = 1;
    Make_English_Verb_Form(s.E);
    EXPECT_EQ(s.slot(), "Helsinki Airport");
    // The class changes from 3 to 2 along with the untouched text, so code that reads Word_Class
    // afterwards no longer sees a verb.
    EXPECT_EQ(s.E.Word_Class, 2);

    // The surname that is also a Finnish verb form.
    Scene t;
    t.Output({{"he", "29"}}, "bite", "Purra");
    t.E.Word_Class = 3;
    t.E.Verb_Form_Code = 1;
    Make_English_Verb_Form(t.E);
    // The translation "bite" is thrown away for the source word with its capital. Class 1 and code
    // 0 go with it, so the word no longer counts as a verb waiting for a tense.
    EXPECT_EQ(t.slot(), "Purra");
    EXPECT_EQ(t.E.Word_Class, 1);
    EXPECT_EQ(t.E.Verb_Form_Code, 0);

    // A conditional keeps the base form.
    Scene u;
    u.Output({{"he", "29"}}, "walk", "k\xE4velisi");
    u.E.Word_Class = 3;
    u.E.Verb_Form_Code = 1;
    // Code 1 alone would give "walked". The case sets both signs of a conditional, the source
    // ending in "-isi" and the waiting "would", so it does not show which of them decides.
    u.E.Pending_Word = "would";
    Make_English_Verb_Form(u.E);
    EXPECT_EQ(u.slot(), "walk");

    // "when" asks for the simple past.
    Scene v;
    v.Output({{"he", "29"}}, "walk", "k\xE4veli");
    v.E.Word_Class = 3;
    // No code is set in this case; the waiting "when" brings about the same form that code 1
    // gives.
    v.E.Pending_Word = "when";
    Make_English_Verb_Form(v.E);
    EXPECT_EQ(v.slot(), "walked");
}

TEST(VerbForm, FirstWordOfASentence) {
    Scene s;
    // With no earlier words the verb lands in slot 1 and Class_Codes gets nothing from Output.
    // Every look back at a previous word or code finds none, and the regular past must still be
    // formed.
    s.Output({}, "stop", "lopetti");
    s.E.Word_Class = 3;
    s.E.Verb_Form_Code = 1;
    Make_English_Verb_Form(s.E);
    EXPECT_EQ(s.slot(), "stopped");
}

}  // namespace
}  // namespace kv
