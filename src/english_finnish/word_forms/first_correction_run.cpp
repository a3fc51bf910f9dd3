// The case-form corrections of the nominal path, first run, and the way
// every correction rule of the three runs is applied: after the paradigm
// fill, each rule whose test holds writes its texts over the rows, in list
// order, so that a later rule overrides an earlier one.
#include "english_finnish/finnish_word_forms.h"

#include <iterator>

#include "runtime/rules.h"

namespace kv::word_forms {

namespace {

// Ending and exact tests compare the word as it was passed, capitals included, while Word_Any_Case
// compares the small-letter copy, so the text of such a rule has to be in small letters. "Onni"
// therefore meets the "onni" rule, but "Rae" does not meet the exact "rae" rule. Only
// Either_Ending reads second_text.
bool Rule_Holds(const Case_Form_Rule& r, const Text& word, const Text& lower_word) {
    switch (r.test) {
        case Test::Ending:
            return ends_with(word, r.text);
        case Test::Either_Ending:
            return ends_with(word, r.text) || ends_with(word, r.second_text);
        case Test::Word_Any_Case:
            return lower_word == r.text;
        case Test::Word_Exactly:
            return word == r.text;
    }
    return false;
}

// The harmony vowel of a few letters: "ä" when they hold a front vowel, "a"
// when they hold a back vowel, "" when neither.
Text Harmony_Vowel(const Text& letters) {
    // Front vowels are looked for first, so they win when the letters hold both kinds. With only
    // e, i or consonants the result is empty, which callers take as undecided. The vowel is a
    // single byte, as the one-character replacements below need.
    if (letters.find_first_of("\xE4\xF6y") != Text::npos) return "\xE4";
    if (letters.find_first_of("aou") != Text::npos) return "a";
    return "";
}

// The last character of row 4 becomes the vowel; then the character of row
// 7 at the length of row 4.
void Set_Last_Vowel(Engine& E, const Text& vowel) {
    Text& r4 = E.Case_Form_Table[4];
    // An undecided harmony leaves both rows as the paradigm or an earlier rule made them, and an
    // empty row 4 has no last character to replace.
    if (vowel.empty() || r4.empty()) return;
    Mid_Set(r4, Len(r4), 1, vowel);
    Text& r7 = E.Case_Form_Table[7];
    // The place is counted from the length of row 4, so a shorter row 7 has no such place and
    // stays as it is: with "sseja" in row 4 and "ssia" in row 7, only row 4 changes.
    if (Len(r7) >= Len(r4)) Mid_Set(r7, Len(r4), 1, vowel);
}

// A comparative ("parempi", "pienempi") has the harmony vowel in every row
// ("paremman", "pienemm\xE4n"), not only at the end of rows 4 and 7: every
// "a" or "\xE4" of the rows takes the vowel the letters show, or, when they
// show none, the vowel of the whole word.
void Give_Comparative_Harmony(Engine& E, Text vowel, const Text& word) {
    // The fallback looks at the whole word and always settles on a vowel, so vowel[0] below
    // exists. For "parempi" the letters "pare" already give "a"; for "pienempi" the letters "iene"
    // give nothing, and as the word has no a, o or u it takes "\xE4".
    if (vowel.empty()) vowel = word.find_first_of("aou") != Text::npos ? "a" : "\xE4";
    const char from = vowel == "a" ? '\xE4' : 'a';
    // Only "a" and "\xE4" are exchanged, byte for byte, so the rows keep their lengths and still
    // fit the cut.
    for (long i = 1; i <= 9; ++i)
        for (char& c : E.Case_Form_Table[i])
            if (c == from) c = vowel[0];
}

}  // namespace

// The tests look at the word and never at the rows, so an earlier rule cannot change whether a
// later test holds. It can still matter in two ways: the actions read rows as they stand by then,
// and paradigm_position and harmony_decided in the call can make a later rule step aside. The rows
// must be filled before this runs, since a rule usually replaces only some of them.
void Run_Case_Form_Rules(Engine& E, Nominal_Call& call, const Text& word, const Case_Form_Rule* rules,
                         long count) {
    const Text lower_word = LCase(word);
    auto& table = E.Case_Form_Table;
    for (long k = 0; k < count; ++k) {
        const Case_Form_Rule& r = rules[k];
        if (!Rule_Holds(r, word, lower_word)) continue;
        // The action comes before the rule's own rows, so a row listed in the rule wins over what
        // the action did to it. Inside this switch "break" goes on to the rows and the cut, while
        // "continue" drops the whole rule.
        switch (r.action) {
            case Action::Rows_No_Paradigm:
                // Such a rule supplies forms only for a word that has no paradigm yet. Setting the
                // position to 1 also shuts out later rules of this kind that use the same call.
                if (call.paradigm_position != 0) continue;
                call.paradigm_position = 1;
                break;
            case Action::Rows_Set_Paradigm:
                call.paradigm_position = 1;
                break;
            case Action::First_A_For_Ae:
                // At most one "\xE4" in each row is replaced, the first; any further one in the
                // row stays.
                for (long i = 1; i <= 9; ++i) {
                    const long p = InStr(table[i], "\xE4");
                    if (p > 0) Mid_Set(table[i], p, 1, "a");
                }
                break;
            case Action::Stems_From_Row_1: {
                const Text& r1 = table[1];
                // The last two characters of row 1 give way to "a" and "i": "taman" yields "tama"
                // for row 5 and "tami" for row 6. Row 1 is read as earlier rules left it, and when
                // it is shorter than two characters both stems are kept.
                if (Len(r1) >= 2) {
                    table[5] = Left(r1, Len(r1) - 2) + "a";
                    table[6] = Left(r1, Len(r1) - 2) + "i";
                }
                break;
            }
            case Action::D_Into_Row_5:
                // The last but one character of row 5 becomes "d" to agree with row 1: with "dan"
                // in row 1, a row 5 of "ta" turns into "da".
                if (Right(table[1], 3) == "dan" && Len(table[5]) >= 2) Mid_Set(table[5], Len(table[5]) - 1, 1, "d");
                break;
            case Action::Suffix_By_Vowels: {
                // Here one back vowel anywhere in the word is enough, even beside front ones,
                // unlike Harmony_Vowel, where the front vowel wins. A word with neither kind takes
                // the front forms.
                const bool back = word.find_first_of("aou") != Text::npos;
                table[7] = back ? "sta" : "st\xE4";
                table[4] = back ? "sia" : "si\xE4";
                break;
            }
            case Action::Last_Vowel_Before_5:
                // The vowel comes from up to three letters before the last five: "ravintola"
                // leaves "ravi", of which "avi" gives "a". A word of five letters or fewer leaves
                // nothing, so the rows do not change.
                Set_Last_Vowel(E, Harmony_Vowel(Right(Left(word, Len(word) > 5 ? Len(word) - 5 : 0), 3)));
                // This is set even when no vowel was found, and from then on every
                // Last_Vowel_Before_3 rule run with this call is passed over.
                call.harmony_decided = true;
                break;
            case Action::Last_Vowel_Before_3: {
                // The decision made from the letters before the last five stands; the rule's rows
                // and cut are skipped along with its action.
                if (call.harmony_decided) continue;
                const Text vowel = Harmony_Vowel(Right(Left(word, Len(word) > 3 ? Len(word) - 3 : 0), 4));
                // A comparative needs the vowel inside its rows too, and gets one even when these
                // letters show none; other words are then left alone by Set_Last_Vowel.
                if (ends_with(word, "mpi"))
                    Give_Comparative_Harmony(E, vowel, word);
                else
                    Set_Last_Vowel(E, vowel);
                break;
            }
            case Action::Rows:
                break;
        }
        for (const Row_Text& rt : r.rows) {
            // Row 0 marks the end of a list shorter than the array. Rows that are not listed keep
            // their text: the "leve\xE4" rule has no row 3, so that row stays as it was.
            if (rt.row == 0) break;
            table[rt.row] = rt.text;
        }
        // The cut is the number of letters taken off the end of the word before a row is put on:
        // "leve\xE4" with cut 3 keeps "le", and "ve\xE4n" makes "leve\xE4n". With 0 the cut
        // already set stays in force, so the texts of such a rule have to begin where that cut
        // leaves off.
        if (r.cut != 0) E.Case_Form_Cut = r.cut;
    }
}

namespace {

// Test, its text (and the other ending of a test of two), what the rule does
// beyond its rows, the cut it sets (0 none), and its rows in writing order.
constexpr Case_Form_Rule First_Run[] = {
    {Test::Word_Exactly, "rae", {}, Action::Rows_No_Paradigm, 3, {{1, "rakeen"}, {2, "rakeiden"}, {3, "rakeet"}, {4, "rakeita"}, {5, "rakee"}, {6, "rakei"}, {7, "raetta"}, {8, "rakeeseen"}, {9, "rakeisiin"}}},
    {Test::Ending, "muu", {}, Action::Rows_No_Paradigm, 3, {{1, "muun"}, {2, "muiden"}, {3, "muut"}, {4, "muita"}, {5, "muu"}, {6, "mui"}, {7, "muuta"}, {8, "muuhun"}, {9, "muihin"}}},
    {Test::Ending, "leve\xE4", {}, Action::Rows_Set_Paradigm, 3, {{1, "ve\xE4n"}, {2, "veiden"}, {4, "veit\xE4"}, {5, "ve\xE4"}, {6, "vei"}, {7, "ve\xE4\xE4"}, {8, "ve\xE4\xE4n"}, {9, "veihin"}}},
    {Test::Ending, "ava", {}, Action::Rows, 0, {{9, "aviin"}}},
    {Test::Ending, "\xE4v\xE4", {}, Action::Rows, 0, {{9, "\xE4viin"}}},
    {Test::Ending, "lija", {}, Action::Rows, 0, {{7, "lijaa"}}},
    {Test::Ending, "veri", {}, Action::Rows, 0, {{4, "ereja"}}},
    {Test::Ending, "paus", {}, Action::Rows, 0, {{7, "pausta"}}},
    {Test::Ending, "airas", {}, Action::Rows, 0, {{1, "raan"}, {2, "raiden"}, {4, "raita"}, {5, "raa"}, {6, "rai"}, {7, "rasta"}, {8, "raaseen"}, {9, "raisiin"}}},
    {Test::Ending, "apaus", {}, Action::Rows, 0, {{5, "paukse"}, {6, "pauksi"}}},
    {Test::Word_Any_Case, "nato", {}, Action::Rows, 0, {{1, "aton"}, {8, "atoon"}}},
    {Test::Ending, "ausi", {}, Action::Rows, 0, {{5, "aude"}, {6, "ausi"}}},
    {Test::Ending, "minta", {}, Action::Rows, 0, {{5, "inna"}}},
    {Test::Word_Any_Case, "kaksi", {}, Action::Rows, 0, {{9, "ahdi"}}},
    {Test::Word_Any_Case, "viisi", {}, Action::Rows, 0, {{2, "iiteen"}, {5, "iide"}, {6, "iitei"}}},
    // "onni" is an e-stem (onnen, onnea, onneen), not a loan word in -i.
    {Test::Word_Any_Case, "onni", {}, Action::Rows, 4, {{1, "onnen"}, {2, "onnien"}, {3, "onnet"}, {4, "onnia"}, {5, "onne"}, {6, "onni"}, {7, "onnea"}, {8, "onneen"}, {9, "onniin"}}},
    // "veli" has forms of its own, which replace the whole word.
    {Test::Word_Any_Case, "veli", {}, Action::Rows, 4, {{1, "veljen"}, {2, "veljien"}, {3, "veljet"}, {4, "velji\xE4"}, {5, "velje"}, {6, "velji"}, {7, "velje\xE4"}, {8, "veljeen"}, {9, "veljiin"}}},
    {Test::Ending, "auste", {}, Action::Rows, 0, {{4, "usteita"}}},
    {Test::Ending, "akka", {}, Action::Rows, 0, {{2, "akkojen"}, {4, "akkoja"}}},
    // "hartaus" and its compounds take -ude- forms; "kertaus", the other
    // word in -rtaus outside -irtaus, keeps its paradigm's "kertauksen".
    {Test::Ending, "artaus", {}, Action::Rows, 0, {{1, "tauden"}, {2, "tauksien"}, {7, "tautta"}, {8, "tauteen"}}},
    {Test::Ending, "rjous", {}, Action::Rows, 0, {{1, "jouksen"}}},
    {Test::Ending, "mutka", {}, Action::Rows, 0, {{2, "tkien"}, {4, "tkia"}, {9, "tkiin"}}},
    {Test::Ending, "muovi", {}, Action::Rows, 0, {{1, "uovin"}, {2, "uovien"}, {4, "uoveja"}, {8, "uoviin"}, {9, "uoveihin"}, {7, "uovia"}}},
    {Test::Ending, "hiili", {}, Action::Rows, 0, {{1, "iilen"}, {2, "iilien"}, {4, "iili\xE4"}, {8, "iileen"}, {9, "iiliin"}, {7, "iilt\xE4"}}},
    {Test::Ending, "kansleri", {}, Action::First_A_For_Ae, 0, {}},
    {Test::Ending, "uaari", {}, Action::Rows, 0, {{1, "arin"}, {2, "arien"}, {4, "areja"}, {8, "ariin"}, {9, "areihin"}, {7, "aria"}}},
    {Test::Word_Any_Case, "isi", {}, Action::Rows, 0, {{1, "isin"}, {2, "isien"}, {4, "iseja"}, {8, "isiin"}, {9, "iseihin"}, {7, "isia"}}},
    {Test::Word_Any_Case, "muutama", {}, Action::Rows, 0, {{1, "taman"}, {2, "tamien"}, {4, "tamia"}, {5, "tama"}, {6, "tami"}, {8, "tamaan"}, {9, "tamiin"}, {7, "tamaa"}}},
    {Test::Ending, "ppula", {}, Action::Rows, 0, {{2, "uloiden"}, {4, "uloita"}, {9, "uloihin"}}},
    {Test::Ending, "yrkk\xE4", {}, Action::Rows, 0, {{1, "k\xE4n"}, {2, "kkien"}, {4, "kki\xE4"}, {9, "kkiin"}}},
    {Test::Ending, "irtaus", {}, Action::Rows, 0, {{1, "tauksen"}, {2, "tausten"}, {7, "tausta"}, {8, "taukseen"}}},
    {Test::Ending, "apaus", {}, Action::Rows, 0, {{1, "pauksen"}, {2, "pausten"}, {3, "paukset"}, {8, "paukseen"}, {9, "pauksiin"}}},
    {Test::Ending, "kkaus", {}, Action::Rows, 0, {{1, "kauksen"}, {2, "kausten"}, {3, "kaukset"}, {7, "kausta"}, {8, "kaukseen"}}},
    {Test::Ending, "olari", {}, Action::Rows, 0, {{4, "areja"}, {7, "aria"}}},
    {Test::Ending, "aketti", {}, Action::Rows, 0, {{4, "tteja"}, {7, "ttia"}}},
    {Test::Ending, "urssi", {}, Action::Rows, 0, {{4, "sseja"}, {7, "ssia"}}},
    {Test::Ending, "selk\xE4", {}, Action::Rows, 0, {{6, "li"}}},
    {Test::Ending, "otelli", {}, Action::Rows, 0, {{4, "lleja"}, {7, "llia"}}},
    {Test::Ending, "teys", {}, Action::Rows, 0, {{4, "teyksi\xE4"}, {7, "teytt\xE4"}, {5, "teyde"}}},
    {Test::Ending, "otinen", {}, Action::Rows, 0, {{4, "isia"}, {7, "ista"}}},
    {Test::Word_Exactly, "konferenssi", {}, Action::Rows, 0, {{7, "ssia"}, {4, "sseja"}}},
    {Test::Word_Exactly, "ministeri", {}, Action::Rows, 0, {{4, "tereit\xE4"}}},
    {Test::Ending, "akkaus", {}, Action::Rows, 0, {{1, "kauden"}, {2, "kauksien"}, {7, "kautta"}, {8, "kauteen"}}},
    {Test::Ending, "projekti", {}, Action::Rows, 0, {{7, "ktia"}, {4, "kteja"}}},
    {Test::Ending, "ukki", {}, Action::Rows, 0, {{7, "kkia"}, {4, "kkeja"}}},
    {Test::Ending, "ankki", {}, Action::Rows, 0, {{7, "kkia"}, {4, "kkeja"}}},
    {Test::Ending, "inikka", {}, Action::Rows, 0, {{2, "ikoiden"}, {4, "ikkoja"}}},
    {Test::Ending, "raaja", {}, Action::Rows, 0, {{2, "aajien"}, {4, "aajia"}, {9, "aajoihin"}}},
    {Test::Ending, "taito", {}, Action::Rows, 0, {{6, "idoi"}}},
    {Test::Ending, "tava", {}, Action::Rows, 0, {{9, "taviin"}}},
    {Test::Ending, "t\xE4v\xE4", {}, Action::Rows, 0, {{9, "t\xE4viin"}}},
    {Test::Ending, "lusta", {}, Action::Rows, 0, {{7, "staa"}, {2, "stojen"}, {4, "stoja"}, {9, "stoihin"}}},
    {Test::Ending, "munta", {}, Action::Rows, 0, {{2, "untojen"}, {4, "untoja"}, {9, "untoihin"}}},
    {Test::Ending, "mp\xE4ri", {}, Action::Rows, 0, {{1, "\xE4rin"}, {7, "\xE4ri\xE4"}, {8, "\xE4riin"}, {4, "\xE4rej\xE4"}, {9, "\xE4reihin"}}},
    {Test::Ending, "kkene", {}, Action::Rows, 0, {{1, "eneen"}}},
    {Test::Ending, "ston", {}, Action::Rows, 0, {{1, "toman"}, {2, "tomien"}, {4, "tomia"}, {8, "tomaan"}, {9, "tomiin"}, {7, "tonta"}}},
    {Test::Ending, "lava", {}, Action::Rows, 0, {{2, "avien"}, {4, "avia"}, {9, "aviin"}}},
    {Test::Ending, "neva", {}, Action::Rows, 0, {{2, "nevojen"}, {4, "nevoja"}, {9, "nevoihin"}}},
    {Test::Ending, "tuva", {}, Action::Rows, 0, {{2, "uvien"}, {4, "uvia"}, {9, "uviin"}}},
    {Test::Ending, "valta", {}, Action::Rows, 0, {{6, "lloi"}}},
    {Test::Ending, "junta", {}, Action::Rows, 0, {{2, "untojen"}, {4, "untoja"}, {9, "untoihin"}}},
    {Test::Ending, "uhelin", {}, Action::Rows, 0, {{4, "limia"}, {7, "linta"}}},
    {Test::Ending, "anija", {}, Action::Rows, 0, {{2, "ijoiden"}, {8, "ijaan"}, {9, "ijoihin"}}},
    {Test::Ending, "alue", {}, Action::Rows, 0, {{6, "luei"}}},
    {Test::Ending, "eeraus", {}, Action::Rows, 0, {{1, "auksen"}, {2, "austen"}, {7, "austa"}, {8, "aukseen"}}},
    {Test::Ending, "iivaus", {}, Action::Rows, 0, {{1, "vauksen"}, {2, "vauksien"}, {7, "vausta"}, {8, "vaukseen"}}},
    {Test::Ending, "yt\xF6n", {}, Action::Rows, 0, {{1, "tt\xF6m\xE4n"}, {2, "tt\xF6mien"}, {7, "t\xF6nt\xE4"}, {8, "tt\xF6m\xE4\xE4n"}, {9, "tt\xF6miin"}, {4, "tt\xF6mi\xE4"}}},
    {Test::Ending, "lakka", {}, Action::Rows, 0, {{2, "akoiden"}, {4, "akoita"}}},
    {Test::Ending, "otesti", {}, Action::Rows, 0, {{7, "esti\xE4"}, {4, "estej\xE4"}}},
    {Test::Ending, "anssi", {}, Action::Rows, 0, {{7, "ssia"}, {4, "sseja"}}},
    {Test::Ending, "kydi", {}, Action::Rows, 0, {{2, "ydien"}}},
    {Test::Ending, "rakka", {}, Action::Rows, 0, {{2, "akoiden"}, {4, "akoita"}}},
    {Test::Ending, "atteri", {}, Action::Rows, 0, {{7, "teria"}, {4, "tereja"}}},
    {Test::Ending, "ruste", {}, Action::Rows, 0, {{4, "usteita"}, {9, "usteihin"}}},
    {Test::Ending, "ipale", {}, Action::Rows, 0, {{9, "aleihin"}}},
};

}  // namespace

// Several rules can build one word's forms together: "tapaus" gets row 7 from "paus", rows 5 and 6
// from the first "apaus" rule and rows 1, 2, 3, 8 and 9 from the second. Moving a rule can change
// results: "rakkaus" meets "kkaus" and later "akkaus", so row 1 is first "kauksen" and ends as
// "kauden".
void Case_Form_Corrections_First_Run(Engine& E, Nominal_Call& call, const Text& word) {
    Run_Case_Form_Rules(E, call, word, First_Run, static_cast<long>(std::size(First_Run)));
}

}  // namespace kv::word_forms
