// The English-to-Finnish per-word rules B1 to B51: fixes of single Finnish
// words, the classes and marks that the sentence-level pass reads, the
// article between two nominals, verb contexts, the passive after "on oltava
// olla", adessive pronouns after a verb and the joins of numerals.
#include "english_finnish/word_rules/word_rules.h"
#include "english_finnish/finnish_word_forms.h"
#include "english_forms/english_forms.h"
#include "english_finnish/sentence_pass/sentence_pass.h"
#include "english_finnish/source_analysis/source_analysis.h"

namespace kv::word_rules {

namespace {

// Rules B1 to B9: a slot (and, when given, the source word) and what it
// becomes; an empty text leaves the slot or the class as it is.
struct Word_Fix {
    const char* slot;
    const char* source_word;
    const char* becomes;
    long word_class;
};
constexpr Word_Fix Word_Fixes[] = {
    {"p\xE4\xE4ll\xE4", "on", "on", 90},
    {"lasku", "Bill", "lakiehdotus", 0},
    {"as", nullptr, "kun", 8},
    {"ulkopuolinen", nullptr, "ulkona", 61},
    {"katsoen", nullptr, nullptr, 61},
    {"tuloksena", nullptr, nullptr, 61},
};

// Rule B23.
struct Pair {
    const char* from;
    const char* to;
};
constexpr Pair Adessive_Pronouns[] = {
    {"minulla", "minun"}, {"sinulla", "sinun"}, {"meill\xE4", "meid\xE4n"},
    {"heill\xE4", "heid\xE4n"}, {"h\xE4nell\xE4", "h\xE4nen"}, {"sill\xE4", "sen"},
};

// Rule B18: the units of time after "a" that say how often.
constexpr Literal_Words Units_Of_How_Often = " day week month year hour minute second night ";

// Rules B15 and B16 (the list as the words are spelt).
constexpr Literal_Words Concern_Words =
    " concern concerns concerned concerning worry worries worried worrying ";

// An "as" stands before the current word in the sentence ("as ... as").
bool Earlier_As(const Engine& E) {
    for (long i = 1; i < E.Source_Index; i += 2)
        if (LCase(E.Source_Tokens.Get_Or(i, Text())) == "as") return true;
    return false;
}

}  // namespace

Flow Word_Fix_Rules(Engine& E) {
    const Text& written = E.Current_Word_As_Written;
    const long O = E.Output_Index;
    // Rules B1 to B6.
    for (const Word_Fix& f : Word_Fixes) {
        if (cur(E) != f.slot || (f.source_word && src(E, 0) != f.source_word)) continue;
        // ("on" of a light or a machine after "be", which the look-up placed
        // as the adverb of its state, keeps it: "The TV is on." TV on
        // p\xE4\xE4ll\xE4.)
        if (all(cur(E) == "p\xE4\xE4ll\xE4", Particle_After_Be(E) != nullptr)) {
            E.Word_Class = 8;
            continue;
        }
        // "as" before "a" or "an" is the preposition of a role, which the
        // sentence pass gives the essive ("as a nurse" sairaanhoitajana);
        // not in a comparison ("as calm as a mirror", "such as a pen").
        if (all(cur(E) == "as", in_list(LCase(src(E, 2)), " a an "), !in_list(LCase(src(E, 4)), " more less most very "),
                !in_list(LCase(src(E, -2)), " such same "), !Earlier_As(E)))
            continue;
        if (f.becomes) DO(E.slot(O) = f.becomes);
        if (f.word_class) E.Word_Class = f.word_class;
    }
    // Rule B7: an opening "play" is "pelata"; another verb that "soittaa"
    // renders keeps it ("Call me" soita minulle).
    if (all(O == 1, cur(E) == "soittaa", LCase(written) == "play")) DO(E.slot(O) = "pelata");
    // Rule B8.
    if (src(E, 0) == "its") {
        DO(E.slot(O) = "sen");
        E.Word_Class = 98;
    }
    // Rule B9.
    if (cur(E) == "loppuun menness\xE4") {
        E.Word_Class = 61;
        if (src(E, 2) == "of") E.Source_Index += 2;
    }
    // Rule B10.
    if (all(E.Word_Class == 3, E.Plural_Flag > 0)) Set_Mark(E, O, "pl");
    // Rule B11. (A name that the look-up copied keeps no English "'s": the
    // genitive ending takes its place, "GIMP's" GIMPin.)
    if (ends_with(src(E, 0), "'s")) {
        DO(E.flag(O) = 1);
        Set_Mark(E, O, "g1");
        if (all(ends_with(sl(E, O), "'s"), Len(sl(E, O)) > 2)) DO(E.slot(O) = Left(sl(E, O), Len(sl(E, O)) - 2));
    }
    // Rule B12 (also a numeral of tens and units, "twenty-five", "twenty-one").
    if (E.Word_Class == 5 && (Is_Number_Word_Slot(E, written) || Compound_Numeral(LCase(sl(E, O)))))
        Set_Mark(E, O, "Nu");
    // Rules B13 and B14.
    if (in_list(cur(E), " min\xE4 sin\xE4 me he h\xE4n se ")) E.Word_Class = 29;
    if (in_list(cur(E), " i you we they he she it ")) E.Word_Class = 29;
    // Rules B15 and B16.
    if (all(in_list(written, Concern_Words), src(E, 2) == "over")) DO(E.token(E.Source_Index + 2) = "from");
    if (all(in_list(written, Concern_Words), src(E, 2) == "about")) DO(E.token(E.Source_Index + 2) = "from");
    // Rule B17.
    if (all(E.Source_Index > 4, last_token(E) != "?") && all(E.Word_Class == 3, src(E, -4) == "did"))
        E.Verb_Form_Code = 1;
    // Rule B18: an article between two nominals; not after the receiver of
    // a verb of giving, which the sentence pass puts in the allative ("gave
    // her brother a book": "antoi veljelleen kirjan"), nor before a unit of
    // time that says how often ("eight hours a day": the sentence pass
    // gives "kahdeksan tuntia p\xE4iv\xE4ss\xE4").
    if (all(O > 2, prev_codes(E) == "01", E.Word_Class < 3) && in_list(src(E, -2), " a an the ") &&
        !(in_list(src(E, -2), " a an ") && in_list(LCase(src(E, 0)), Units_Of_How_Often)) &&
        sentence_pass::Receiver_Group_Verb(E, O - 2) == 0) {
        E.Class_Codes += "01";
        DO(E.slot(O - 1) = ", ");
        if (E.Plural_Flag > 0) Set_Mark(E, O, "pl");
        return Flow::Finished;
    }
    return Flow::Go_On;
}

Flow Verb_Context_Rules(Engine& E) {
    const Text& written = E.Current_Word_As_Written;
    long O = E.Output_Index;
    // Rule B19.
    if (all(O > 2, E.Word_Class == 3, E.Verb_Form_Code == 0) && ends_with(sl(E, O - 2), "ei ole"))
        DO(E.slot(O - 2) = Replace(E.slot(O - 2), " ole", ""));
    // Rule B20.
    if (all(O > 2, E.Word_Class == 3) && all(last_token(E) != "?", sl(E, O - 2) == "kuka"))
        DO(E.slot(O - 2) = "joka");
    // Rule B21.
    if (all(Val(src(E, 2)) > 0, E.Headword == "around")) {
        DO(E.slot(O) = "noin");
        E.Word_Class = 8;
    }
    // Rule B22: a passive after "on oltava olla".
    if (all(O > 2, E.Word_Class == 3, E.Verb_Form_Code > 0) && sl(E, O - 2) == "on oltava olla") {
        const Text tail = Split_Off_Tail(E, O);
        Make_Forms(E, Verb_Word, O);
        const Harmony h{"ava", "\xE4v\xE4", 3, 'u'};
        const Text suffix = Harmony_Suffix(E, h);
        DO(E.Case_Form_Table[3] = Left(E.Case_Form_Table[3], Len(E.Case_Form_Table[3]) - 1) + suffix + tail);
        DO(E.slot(O) = Stem(E, O) + Row(E, 3));
        Cut_Last_Code(E);
        DO(E.slot(O - 2) = "on " + E.slot(O));
        E.Output_Index -= 2;
        E.Word_Class = 8;
    }
    O = E.Output_Index;
    // Rule B23.
    if (prev_codes(E) == "03")
        for (const Pair& p : Adessive_Pronouns)
            if (cur(E) == p.from) {
                DO(E.slot(O) = p.to);
                E.Word_Class = 98;
            }
    // Rule B24.
    if (all(O == 3, E.Word_Class == 3) && LCase(sl(E, 1)) == "ett\xE4") DO(E.slot(1) = "sit\xE4");
    // Rule B25.
    if (E.Word_Class == 4) {
        Set_Mark(E, O, "g1");
        E.Word_Class = 1;
        DO(E.flag(O) = 1);
    }
    // Rule B26.
    if (cur(E) == "to have") E.Word_Class = 77;
    // Rule B27.
    if (all(cur(E) == "juosta", in_list(src(E, 2), " a an the "))) DO(E.slot(O) = "hoitaa");
    // Rule B28.
    if (all(O > 2, prev_codes(E) == "08", E.Word_Class == 3, E.Verb_Form_Code == 1) &&
        sl(E, O - 2) == "on oltava") {
        DO(E.slot(O - 2) = "is");
        Set_Code(E, O - 2, "37");
    }
    // Rule B29.
    if (all(prev_codes(E) == "95", ends_with(written, "ing"), ends_with(cur(E), "minen"))) E.Word_Class = 5;
    // Rules B30 and B31.
    if (all(O > 2, prev_codes(E) == "05", E.Word_Class < 3, gflag(E, O) > 0) && ends_with(sl(E, O - 2), "n")) {
        Join_Previous_Slot(E, " ");
        E.Word_Class = 1;
        DO(E.flag(E.Output_Index) = 1);
        DO(E.flag(E.Output_Index + 2) = 0);
    }
    O = E.Output_Index;
    if (all(O > 2, prev_codes(E) == "05", E.Word_Class < 3, gflag(E, O) > 0)) {
        Set_Code(E, O - 2, "01");
        Set_Mark(E, O - 2, "g1");
    }
    // Rule B32.
    if (all(O > 4, prev_codes(E, 2) == "9505", E.Word_Class == 3)) {
        DO(std::swap(E.slot(O - 2), E.slot(O - 4)));
        DO(Mid_Set(E.Class_Codes, O - 4, 4, "0595"));
    }
    // Rules B33 to B37.
    if (E.Word_Class == 9) E.Word_Class = 8;
    DO(E.token(E.Source_Index) = written);
    if (all(E.Word_Class < 3, E.Capitalised_Mid_Sentence > 0)) DO({
            Text& t = E.token(E.Source_Index);
            Mid_Set(t, 1, 1, UCase(Left(t, 1)));
        });
    if (E.Word_Class == 0) E.Word_Class = 1;
    if (all(E.Word_Class == 90, cur(E) == "of")) E.Word_Class = 91;
    // Rule B38.
    // The pronoun is compared in lower case: "I" and an opening "We" are
    // written with a capital.
    if (all(in_list(LCase(E.Current_Source_Token), " i you we they he she it "), src(E, 2) == "will"))
        E.Source_Index += 2;
    // Rules B39 to B45.
    if (all(cur(E) == "milloin", last_token(E) != "?")) DO(E.slot(O) = "kun");
    // The other way round: "when" opening a question asks the time, which is
    // "milloin"; its first sense "kun" is the conjunction ("When does the
    // bus stop?" is "Milloin bussi pys\xE4htyy?").
    if (all(O == 1, cur(E) == "kun", LCase(E.Current_Source_Token) == "when", last_token(E) == "?")) {
        DO(E.slot(O) = "milloin");
        E.Word_Class = 5;
    }
    if (all(cur(E) == "ett\xE4", O == 1)) DO(E.slot(O) = "se");
    if (all(cur(E) == "is", E.Current_Source_Token == "has")) DO(E.slot(O) = "has");
    if (all(cur(E) == "are", E.Current_Source_Token == "has")) DO(E.slot(O) = "have");
    if (in_list(cur(E), " oli olivat ")) E.Word_Class = 95;
    if (in_list(cur(E), " vastainen vastaisia ")) {
        DO(E.slot(O) = "vasta");
        E.Word_Class = 8;
    }
    if (cur(E) == "olisi") E.Word_Class = 84;
    // Rule B46. (A word that begins with a digit or a sign gives its slot no
    // capital: "5 pm" is "kello 17" in the middle of a sentence.)
    // The capital of the pronoun "I" is no name's: inside the sentence its
    // Finnish ("minä", "en" of "I do not") is written small.
    // Nor is that of a language, a nationality, a month or a day ("Finnish"
    // suomi, "Canadian" kanadalainen).
    if (all(capital_letter(written), !(written == "I" && E.Output_Index > 1)) && !Finnish_Small_Word(E, written))
        Capitalise_Slot(E);
    // Rule B47.
    if (all(E.Word_Class == 3, E.Plural_Flag == 1, InStr("aa\xE4\xE4", Right(cur(E), 2)) > 0)) E.Plural_Flag = 0;
    // Rule B48.
    if (all(O > 2, prev_codes(E) == "03", E.Word_Class < 3) && sl(E, O - 2) == "hy\xF6k\xE4t\xE4")
        Put_Preposition_Before(E, "to");
    // Rule B49.
    if (all(E.Word_Class == 5, src(E, 2) == "for", ends_with(src(E, 0), "ble"))) {
        E.Source_Index += 2;
        E.Word_Class = 61;
    }
    O = E.Output_Index;
    // Rule B50.
    if (all(O > 2, prev_codes(E) == "08", E.Word_Class == 3, E.Verb_Form_Code == 1)) {
        const Text before = sl(E, O - 2);
        if (begins_with(before, "ei ole")) E.Verb_Form_Code = 2;
        if (ends_with(before, " on")) E.Verb_Form_Code = 2;
        if (ends_with(before, " oli")) E.Verb_Form_Code = 2;
    }
    // Rule B51.
    Absorb_Particle_Codes(E, false);
    return Flow::Go_On;
}

}  // namespace kv::word_rules
