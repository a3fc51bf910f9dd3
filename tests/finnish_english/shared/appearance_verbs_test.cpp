// Verbs of appearance: "looks", "seems" and "appears" with what follows them.
#include "finnish_english/scene.h"

namespace kv {
namespace {

using test::Scene;

using Appearance = Scene;

// The verb's output slot is rewritten once its complement is known, so a row gives the verb slot,
// the current slot and the pending preposition before and after the call. Every second slot is a
// gap: with n = 3 the current slot is 5 and the verb's is 3.
TEST_F(Appearance, Table) {
    struct Case {
        const char* words;
        int n;
        const char* codes;
        const char* verb;
        const char* slot;
        const char* pending;
        const char* verb_out;
        const char* slot_out;
        const char* pending_out;
    };
    // After such a verb the "from" of the ablative goes, whether it leads the slot or waits in
    // Pending_Word: "shows" with "from happy" gives "looks", "happy". In the rows with n = 2 the
    // verb itself is current and the next word decides: "olevan" gives "seem", "tehneen" gives
    // "appear", and "talon" leaves "impact on".
    const Case cases[] = {
        {"h\xE4n n\xE4ytt\xE4\xE4 onnelliselta", 3, "0103", "shows", "from happy", "", "looks", "happy", ""},
        {"h\xE4n n\xE4ytti onnelliselta", 3, "0103", "showed", "happy", "from", "looked", "happy", ""},
        {"h\xE4n tuntuu onnelliselta", 3, "0103", "feel", "from happy", "", "feel", "happy", ""},
        {"onnelliselta n\xE4ytt\xE4\xE4", 1, "", "", "from happy", "", "", "from happy", ""},
        {"se maistuu hyv\xE4lt\xE4", 3, "0103", "is tasting", "good", "from", "tastes", "good", ""},
        {"he n\xE4ytt\xE4v\xE4t hyv\xE4lt\xE4", 3, "0103", "were looking", "good", "from", "looked", "good", ""},
        {"h\xE4n n\xE4ytt\xE4\xE4 v\xE4syneelt\xE4", 3, "0103", "looks", "get tired", "from", "looks", "tired", ""},
        {"se n\xE4yt\xE4 hyv\xE4lt\xE4", 3, "0103", "it is not looked", "good", "from", "it does not look", "good", ""},
        {"h\xE4n ei n\xE4yt\xE4 kirjaa", 3, "0103", "is not looked", "book", "", "is not looked", "book", ""},
        {"se vaikuttaa olevan", 2, "01", "", "impact on", "", "", "seem", ""},
        {"se vaikuttaa tehneen", 2, "01", "", "impact on", "", "", "appear", ""},
        {"se vaikuttaa talon", 2, "01", "", "impact on", "", "", "impact on", ""},
    };
    for (const auto& c : cases) {
        At(c.words, c.n, c.codes, {}, c.slot);
        // The first word has no verb slot before it: p() - 2 would be -1.
        if (c.n > 1) E.slot(p() - 2) = c.verb;
        E.Pending_Word = c.pending;
        // (The complements are adjectives, "kirjaa" a noun.)
        E.Word_Class = std::string(c.words).find("kirjaa") == std::string::npos ? 5 : 1;
        Translate_Appearance_Verb(E);
        if (c.n > 1) {
            EXPECT_EQ(s(p() - 2), c.verb_out) << c.words;
        }
        EXPECT_EQ(s(p()), c.slot_out) << c.words;
        EXPECT_EQ(E.Pending_Word, c.pending_out) << c.words;
    }
}

// A noun in the ablative is what the thing looks like.
TEST_F(Appearance, ANounComplementIsWhatItLooksLike) {
    At("se n\xE4ytt\xE4\xE4 kissalta", 3, "0103", {}, "cat");
    E.slot(p() - 2) = "looks";
    E.Pending_Word = "from";
    // Class 1 instead of the table's 5 turns "looks" into "looks like"; the pending "from" goes
    // all the same.
    E.Word_Class = 1;
    Translate_Appearance_Verb(E);
    EXPECT_EQ(s(p() - 2), "looks like");
    EXPECT_EQ(s(p()), "cat");
    EXPECT_EQ(E.Pending_Word, "");
}

}  // namespace
}  // namespace kv
