// Rule stage 3, ninth block: agreement and single-word fixes, words that
// finish at once with a fixed code, year and time phrases that take the
// following source words into the slot, a number joined with the noun after
// it, and a possessive word joined with its noun.
#include "english_forms/english_forms.h"
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

namespace {

// One-word fixes: the slot's word (on the first slot only, or for a source
// word that begins with `token_start`) rewritten, with the class and plural
// flag given (-1 keeps them) and the headword made the dummy "xxx" where
// `no_headword` is set, so that no later test of it matches.
struct Word_Fix_Row {
    std::string_view slot;
    bool first_slot_only;
    std::string_view token_start;
    std::string_view fixed;
    long word_class;
    long plural;
    bool no_headword;
};
constexpr Word_Fix_Row Word_Fix_Rows[] = {
    {"makes", false, "", "make", 3, 1, true},            // Rule 263.
    {"right", true, "", "court", -1, -1, false},         // Rule 264.
    {"adults", false, "", "adult", 1, 1, false},         // Rule 265.
    {"theft", false, "Varkau", "Varkaus", 2, -1, false}, // Rule 266.
    {"coil", true, "", "Kela", -1, -1, false},           // Rule 267.
    {"sees", false, "", "see", 3, 1, false},             // Rule 268.
};

// A year phrase that takes the year after it and the word after the year:
// the slot, the second source word ahead and the phrase, class 8 where set.
struct Year_Phrase_Row {
    std::string_view slot;
    std::string_view after_year;
    std::string_view phrase;
    bool year_digits;
    bool function_word;
};
constexpr Year_Phrase_Row Year_Phrase_Rows[] = {
    {"for years", "asti", "until the year ", true, false},               // Rule 275.
    {"for years", "verrattuna", "compared to the year ", false, true},   // Rule 283.
    {"from year", "alkaen", "starting from the year ", false, true},     // Rule 284.
};

void Year_Phrase(Engine& E, const Year_Phrase_Row& row) {
    long& j = E.Source_Index;
    if (WHEN(Sr(E) == row.slot && T(E, j + 4) == row.after_year && (!row.year_digits || last_digit(T(E, j + 2))))) {
        DO(Sp(E) = row.phrase + T(E, j + 2));
        j += 4;
        if (row.function_word) E.Word_Class = 8;
    }
}

}  // namespace

Flow Stage_3::Rules_3_Year_Phrases_Numerals() {
    // Rule 253.
    if (begins_with(Sr(E), "his ") && E.Previous_Word_Class < 3 && !E.Previous_Pending_Word.empty()) {
        replace_lead(Sp(E), "his ", "");
        E.Word_Class = 1;
    }
    // Rule 254: fractions.
    if (E.Pending_Word.empty() && WHEN(G(E, p) == 0 && among_lower(Sr(E), " quarter half third ")))
        return finish(E, "01");
    // Rule 255.
    if (WHEN(E.Word_Class > 2 || (G(E, p) == 0 && !E.Pending_Word.empty()))) E.Genitive_Attribute_Slot = 0;
    // Rules 256 to 258.
    if (begins_with(Sr(E), "fuss ")) replace_lead(Sp(E), "fuss ", "fussed ");
    if (Sr(E) == "was" && E.Previous_Word_Class < 3 && E.Previous_Plural_Flag > 0) Sp(E) = "were";
    if (Sr(E) == "tell" && token == "kerro") E.Word_Class = 3;
    // Rule 259: a passive participle ending in " by".
    if (C.Negation_Slot == 0 && ends_with(Sr(E), " by")) {
        append(E, "03");
        DO(set_mark(E, p, "pp"));
        return Flow::Finished;
    }
    // Rules 260 to 262.
    if (Sr(E) == "are not" && token == "eiv\xE4t ole") {
        Sp(E) = "that not";
        E.Word_Class = 8;
    }
    if (WHEN(Sr(E) == "in front of" && token == "edest\xE4" && T(E, j + 1) != " ")) {
        Sp(E) = "in total";
        E.Word_Class = 8;
    }
    if (Sr(E) == "on the left") return finish(E, "88");
    // Rules 263 to 268.
    for (const Word_Fix_Row& row : Word_Fix_Rows)
        if (WHEN(Sr(E) == row.slot && (!row.first_slot_only || p == 1) && begins_with(T(E, j), row.token_start))) {
            Sp(E) = row.fixed;
            if (row.word_class >= 0) E.Word_Class = row.word_class;
            if (row.plural >= 0) E.Plural_Flag = row.plural;
            if (row.no_headword) E.Headword = "xxx";
        }
    // Rule 269.
    if (ends_with(Sr(E), " alan")) {
        replace_tail(Sp(E), " alan", " trade");
        DO(set_G(E, p, 1));
    }
    // Rule 270.
    // (After the past "oli" the adjective stays: "Koira oli kuollut." The
    // dog was dead.)
    if (WHEN(Sr(E) == "dead" && T(E, j) == "kuollut") && !(p > 2 && WHEN(in_list(S(E, p - 2), " was were ")))) {
        Sp(E) = "has died";
        E.Word_Class = 3;
        append(E, "03");
        DO(set_mark(E, p, "pp"));
        return Flow::Finished;
    }
    // Rule 271: "kello ... asti", up to a clock time.
    if (j > 2 && WHEN(begins_with(Sr(E), "At ") && T(E, j + 2) == "asti" && T(E, j - 2) == "kello")) {
        replace_lead(Sp(E), "At ", "up to ");
        j += 2;
    }
    // Rules 272 and 273.
    if (p > 2 && WHEN(Sr(E) == "they" && begins_with(S(E, p - 2), "to be "))) Sp(E) = "them";
    if (p > 2 && E.Word_Class == 3 && WHEN(E.Headword == T(E, j) && S(E, p - 2) == "is coming"))
        DO(E.slot(p - 2) = "will come");
    // Rule 274.
    if (stage::tail_is(E, "010305") && E.Word_Class < 3 && WHEN(G(E, p) > 0 && mark(E, p - 6, 4) == "  pt"))
        DO(set_code(E, p - 4, "88"));
    // Rule 275.
    Year_Phrase(E, Year_Phrase_Rows[0]);
    // Rule 276.
    if (p > 2 && stage::tail_is(E, "01") && WHEN(Sr(E) == "at the time" && mark(E, p - 2) == "g1")) {
        DO(E.slot(p - 2) = "at the time of the " + S(E, p - 2));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 277.
    if (stage::tail_is(E, "05") && WHEN(Sr(E) == "from the beginning" && Val(T(E, j - 2)) > 0)) {
        E.Plural_Flag = 1;
        E.Word_Class = 1;
        Sp(E) = "vessel";
    }
    // Rule 278: a number in digits and "person" or "resident".
    if (p > 2 && stage::tail_is(E, "05") && WHEN(among(Sr(E), " person resident ") && Val(T(E, j - 2)) > 0)) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        DO(set_code(E, p, "01"));
        return Flow::Finished;
    }
    // Rule 279: a possessive word and the noun with -nsa or -nsä.
    if (p > 2 && stage::tail_is(E, "98") && ends_in_list(token, 3, " nsa ns\xE4 ")) {
        Finish_Word_Case(E);
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        E.Pending_Word.clear();
        DO(set_G(E, p, G(E, p + 2)));
        DO(cut_codes(E, 1));
        return finish(E, "01");
    }
    // Rule 280.
    if (E.Word_Class < 3 && WHEN(G(E, p) == 0 && E.Pending_Word.empty() && S(E, p - 2) == "is nothing"))
        DO(set_S(E, p - 2, "there is no"));
    // Rule 281: a noun after a numeral.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, p - 2) == "Nu")) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        DO(set_code(E, p, "01"));
        DO(set_mark(E, p, "  "));
        return Flow::Finished;
    }
    // Rule 282.
    if (p > 2 && E.Word_Class < 3 && !E.Pending_Word.empty() && E.Pending_Word == E.Previous_Pending_Word) {
        DO(replace_tail(E.slot(p - 2), " person", ""));
        DO(replace_tail(E.slot(p - 2), " persons", ""));
    }
    // Rules 283 and 284.
    Year_Phrase(E, Year_Phrase_Rows[1]);
    Year_Phrase(E, Year_Phrase_Rows[2]);
    // Rules 285 to 287.
    if (WHEN(Sr(E) == "bonfire" && T(E, j) == "Kokko")) Sp(E) = "Kokko";
    if (Sr(E) == "broken") {
        Sp(E) = "break";
        E.Word_Class = 3;
        E.Verb_Form_Code = 3;
    }
    if (Sr(E) == "to have left") return finish(E, "88");
    return Flow::Go_On;
}

}  // namespace kv
