// Rule stage 4, fifteenth to seventeenth blocks: infinitives after "pitää"
// and words of possibility, "will be", -va participles between nouns and
// simple past forms; possessives at the front of the slot made "the" and
// single word senses corrected; verbs after "cannot", the negation moved
// into a pending auxiliary and pending words that would repeat a pronoun.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_04/stage_04.h"

namespace kv {

using namespace stage;
using namespace stage_4;

namespace {

// A given name of the source that the dictionary renders as a common word:
// `length` letters, listed among the Finnish given names (of one sex when
// `female_only`). The lists hold their names in lower case, so the word is
// compared in lower case whatever its capitals ("Maija", "MAIJA", "maija").
bool Listed_Name(const Engine& E, std::string_view word, long length, bool female_only) {
    if (Len(word) != length) return false;
    const Text name = LCase(word);
    return in_list(name, E.Finnish_Female_Names) || (!female_only && in_list(name, E.Finnish_Male_Names));
}

// One corrected word sense: when the slot is `slot` (or, with `prefix`,
// begins with it) and the further test holds, the slot is rewritten and the
// word's class and forms set (-1: left as they are).
enum class Context { None, Token_Has_Hyphen, Last_Word, Previous_Modifier_Token, Separator, Token, First_Letter,
                     Two_Ahead, Word_As_Given };
struct Sense_Row {
    std::string_view slot;
    bool prefix;
    Context context;
    std::string_view value;       // what the further test compares
    const char* becomes;     // nullptr: the slot stays
    long word_class;
    long verb_form;
    long plural;
    bool empty_context;      // the word tested (last word, word two ahead) is emptied
    const char* code;        // the code that finishes the word, or nullptr
};

// Rules 7 to 20, in their order.
constexpr Sense_Row Sense_Rows[] = {
    {"oak ", true, Context::Token_Has_Hyphen, "-", "January ", -1, -1, -1, false, nullptr},
    {"leave", false, Context::Last_Word, "v\xE4list\xE4", "skip", 3, -1, -1, true, nullptr},
    {"threaten", false, Context::Previous_Modifier_Token, "uhkaa", "threat", 1, -1, -1, false, nullptr},
    {"straw", false, Context::Separator, "- ", "july", 1, -1, -1, false, nullptr},
    {"broken", false, Context::Token, "rikottu", "break", 3, 3, -1, false, nullptr},
    {"coil", false, Context::First_Letter, "K", "KELA", 2, -1, -1, false, nullptr},
    {"throw", false, Context::Two_Ahead, "alas", "throw down", -1, -1, -1, true, nullptr},
    {"from year", false, Context::Two_Ahead, "l\xE4htien", "since the year", -1, -1, -1, true, "05"},
    {"at about", false, Context::Two_Ahead, "aikaan", nullptr, -1, -1, -1, true, nullptr},
    {"assess", false, Context::Word_As_Given, "arvioi", nullptr, -1, 1, -1, false, nullptr},
    {"stretch", false, Context::Token, "jaa", "share", 3, -1, -1, false, nullptr},
    {"that do not", false, Context::None, "", "that not", -1, -1, -1, false, nullptr},
    {"hundred", false, Context::Word_As_Given, "saa", "get", 3, -1, 1, false, nullptr},
    {"floods", false, Context::Word_As_Given, "tulvinut", "flood", 3, 2, -1, false, nullptr},
};

// The first letters (a to z) of the rows' slots that the slot must equal,
// by the slot's length: a slot whose length and first letter no such row
// has, and that does not begin with a row's prefix, is none of the rows'
// slots.
struct Sense_Row_Sieve {
    uint32_t firsts[16] = {};
    // The slots of the rows that the slot must begin with.
    std::string_view prefixes[2] = {};
    int prefix_count = 0;
};
constexpr Sense_Row_Sieve Sift_Sense_Rows() {
    Sense_Row_Sieve sieve;
    for (const Sense_Row& row : Sense_Rows) {
        if (row.prefix) {
            if (sieve.prefix_count == 2) throw "more prefix rows than the sieve keeps";
            sieve.prefixes[sieve.prefix_count++] = row.slot;
            continue;
        }
        // Every slot of the rows is shorter than 16 and opens with a letter
        // a to z (the table would not compile otherwise).
        if (row.slot.size() >= 16 || row.slot[0] < 'a' || row.slot[0] > 'z') throw "a row outside the sieve";
        sieve.firsts[row.slot.size()] |= uint32_t{1} << (row.slot[0] - 'a');
    }
    return sieve;
}
constexpr Sense_Row_Sieve Sense_Rows_Sieve = Sift_Sense_Rows();

}  // namespace

// Some row of rules 7 to 20 of block 16 may take the slot w: w is one of
// the slots of the rows that it must equal, or begins with the slot of a row
// that it must begin with.
bool Sense_Row_May_Hold(std::string_view w) {
    if (!w.empty() && w.size() < 16) {
        const unsigned letter = static_cast<unsigned char>(w[0]) - 'a';
        if (letter < 26 && (Sense_Rows_Sieve.firsts[w.size()] >> letter & 1) != 0) return true;
    }
    for (int k = 0; k < Sense_Rows_Sieve.prefix_count; ++k)
        if (begins_with(w, Sense_Rows_Sieve.prefixes[k])) return true;
    return false;
}

// Block 15, rules 1 to 14.
Flow Stage_4::Rules_4_Auxiliaries_Participles() {
    const long S = E.Source_Index;
    auto tok = [&](long k) { return tok_or(E, S + k); };
    const bool after = O > 2;

    // Rule 1: an infinitive after "pitää" or "mahdollisuus".
    if (after && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty()) {
        if (!shared::contains(cur(), " ") && tok(-2) == "pit\xE4\xE4") {
            DO(prev() = "should");
            return finish(E, "03");
        }
        if (tok(-2) == "mahdollisuus") {
            cur() = "to " + cur();
            return finish(E, "03");
        }
    }
    // Rule 2: "is suspected".
    if (cur() == "is suspected" && negation_slot(E) == 0) return finish(E, "03", "pp");
    // Rule 3: a negated past participle.
    if (after && E.Word_Class == 3 && E.Verb_Form_Code == 3 && E.Pending_Word.empty() && WHEN(E.flag(O) == 0)) {
        if (WHEN(prev() == "is not")) DO(prev() = "has not been");
        if (WHEN(prev() == "are not")) DO(prev() = "have not been");
    }
    // Rule 4: "will be " before a perfect and an adverb in -sti.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 2 && E.Pending_Word == "is" && ends_with(tok(2), "sti")) {
        Make_English_Verb_Form(E);
        DO(E.slot(O) = "will be " + E.slot(O));
        return finish(E, "03");
    }
    // Rule 5: a present participle between two nouns in the same case.
    if (O > 4 && E.Word_Class < 3 && stage::tail_is(E, "0105") && !E.Pending_Word.empty() &&
        E.Pending_Word == E.Previous_Pending_Word &&
        WHEN(InStr("va"
                   "v\xE4",
                   Right(E.Previous_Headword, 2)) > 0 &&
             Mid(E.Word_Marks, O - 4, 4) == "  pr")) {
        O -= 2;
        Degree_Rules(E);
        O += 2;
        DO(E.set_mark_at(O - 2, "va"));
        DO(E.slot(O - 4) = E.Pending_Word + " the " + cur() + " " + prev() + " " + E.slot(O - 4));
        O -= 4;
        DO(shared::cut_codes(E, 2));
        return finish(E, "88");
    }
    // Rule 6: a noun and a modifier as the whole sentence so far.
    if (E.Class_Codes == "0105" && O == 5 && E.Word_Class < 3 && E.Pending_Word.empty() && WHEN(E.flag(O) == 0)) {
        if (WHEN(Mid(E.Word_Marks, O - 4, 4) == "prpp")) DO(E.set_code_at(O - 2, "03"));
        if (WHEN(Mid(E.Word_Marks, O - 4, 4) == "pr  ")) {
            Finish_Word_Case(E);
            DO(E.slot(1) = prev() + " " + cur() + " " + E.slot(1));
            O = 1;
            E.Class_Codes = "88";
            return Flow::Finished;
        }
    }
    // Rule 7: "is not" as a word.
    if (cur() == "is not") return finish(E, "95");
    // Rule 8: "to be " before a participle.
    if (O > 4 && stage::tail_is(E, "0105") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && Mid(E.Word_Marks, O - 4, 4) == "prva" && begins_with(E.slot(O - 4), "to be ")))
        DO(E.set_code_at(O - 4, "88"));
    // Rule 9: two capitalised words.
    if (E.Class_Codes == "0105" && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(E.flag(O) == 0 && capitalised(tok(0)) && capitalised(tok(2))))
        Join_Name_Phrase(E);
    // Rule 10: a pending "would".
    if (E.Pending_Word == "would" && E.Word_Class == 3) {
        cur() = "would " + cur();
        return finish(E, "03");
    }
    // Rule 11: "made by" after a noun.
    if (after && stage::tail_is(E, "01") && cur() == "made by") return finish(E, "03", "pp");
    // Rule 12: a slot that begins with a preposition in lower case.
    Found_Position = stage::blank_at(cur());
    if (Found_Position > 0 && WHEN(shared::contains(E.Preposition_Columns, " " + LCase(Left(cur(), Found_Position)))))
        cur() = LCase(cur());
    // Rule 13: a base-form verb after "this" or a word of possibility.
    if (after && E.Word_Class == 3 && E.Headword == tok(0)) {
        if (WHEN(Lower_Case_Is(prev(), "this"))) {
            E.Plural_Flag = 1;
            DO(E.set_code_at(O - 2, "01"));
        }
        if (WHEN(Lower_Case_Is(prev(), "possibility") || Lower_Case_Is(prev(), "possibilities") ||
                 Lower_Case_Is(tok(-2), "mahdollisuuksia"))) {
            cur() = "to " + cur();
            return finish(E, "03");
        }
    }
    // Rule 14: the simple past.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 1 && E.Pending_Word.empty() && negation_slot(E) == 0) {
        Make_English_Verb_Form(E);
        return finish(E, "03", "pt");
    }
    return Flow::Go_On;
}

// Block 16, rules 1 to 26.
Flow Stage_4::Rules_4_Possessive_Clean_Up() {
    const bool after = O > 2;
    const long last = E.Source_Count - 1;

    // Rule 1: a following participle of "olla" is skipped.
    if (in_list(tok(2), " olleita oleville olevien ollutta olevassa ")) S += 2;
    // Rules 2 to 4: a possessive at the front of the slot becomes "the " (the
    // sentence end gives the owner's possessive back where the Finnish word
    // has the suffix of the third person).
    // (A slot that opens with none of their first letters begins with none.)
    if (const char first = cur().empty() ? '\0' : cur()[0]; first == 'h' || first == 'i' || first == 't')
        for (const char* possessive : {"his ", "its ", "their "})
            if (begins_with(cur(), possessive)) cur() = replace_whole_words(cur(), possessive, "the ");
    // Rule 5: "she" after a male possessor.
    if (begins_with(cur(), "she ") && E.Possessor_Pronoun == "his") cur() = replace_whole_words(cur(), "she ", "he ");
    // Rule 6: a female possessor from a name.
    // (The name ends the slot's first five characters: no letter follows.)
    // Its case tested in place: a sixth character that both cases leave as it is.
    const std::string_view sixth = Mid_View(cur(), 6, 1);
    const auto c = sixth.empty() ? 0u : static_cast<unsigned char>(sixth[0]);
    // (A slot of fewer than five characters names no one.)
    if (WHEN(Len(cur()) >= 5 && (sixth.empty() || (Lower_Byte(c) == c && Upper_Byte(c) == c)) &&
             Listed_Name(E, Left(cur(), 5), 5, true)))
        E.Possessor_Pronoun = "her";
    // Rules 7 to 20: word senses from their Finnish context. No row acts on
    // a slot that none of them takes, and only a row that acts changes it.
    if (Sense_Row_May_Hold(cur()))
    for (const Sense_Row& row : Sense_Rows) {
        if (row.prefix ? !begins_with(cur(), row.slot) : cur() != row.slot) continue;
        bool holds = false;
        long emptied = 0;
        switch (row.context) {
            case Context::None: holds = true; break;
            case Context::Token_Has_Hyphen: holds = shared::contains(tok(0), row.value); break;
            case Context::Last_Word:
                holds = last >= 1 && tok_or(E, last) == row.value;
                emptied = last;
                break;
            case Context::Previous_Modifier_Token: holds = E.Previous_Word_Class == 5 && tok(0) == row.value; break;
            case Context::Separator: holds = tok(1) == row.value; break;
            case Context::Token: holds = tok(0) == row.value; break;
            case Context::First_Letter: holds = shared::first_char(tok(0)) == row.value; break;
            case Context::Two_Ahead:
                holds = tok(4) == row.value && S + 4 <= E.Source_Count;
                emptied = S + 4;
                break;
            case Context::Word_As_Given: holds = E.Current_Source_Token == row.value; break;
        }
        if (!holds) continue;
        if (row.becomes != nullptr) cur() = row.prefix ? stage::replace_whole_words(cur(), row.slot, row.becomes) : Text(row.becomes);
        if (row.plural >= 0) E.Plural_Flag = row.plural;
        if (row.word_class >= 0) E.Word_Class = row.word_class;
        if (row.verb_form >= 0) E.Verb_Form_Code = row.verb_form;
        if (row.empty_context && emptied >= 1) DO(E.token(emptied) = "");
        if (row.code != nullptr) return finish(E, row.code);
    }
    // Rule 21: an agent phrase in " by" after a noun, before punctuation.
    if (after && stage::tail_is(E, "01") && ends_with(cur(), " by") && tok(1) != " ") {
        DO(merge_into_previous(E, cur() + " the " + prev()));
        DO(E.set_code_at(O, "88"));
        return Flow::Finished;
    }
    // Rule 22: "function" as a noun after a genitive; at the first word the
    // genitive flag two slots back cannot be read, and the test holds.
    if (WHEN(cur() == "function" && E.Current_Source_Token == "toimia" && E.Previous_Word_Class < 3 &&
             E.flag(O - 2) > 0)) {
        cur() = "action";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 23: "for long" before a verb.
    if (after && E.Word_Class == 3 && WHEN(prev() == "for long")) {
        DO(E.set_code_at(O - 2, "88"));
        DO(E.set_mark_at(O - 2, "  "));
        E.Previous_Pending_Word = "";
        E.Previous_Word_Class = 8;
    }
    // Rule 24: an "as " phrase before a noun and an auxiliary.
    if (O > 4 && stage::tail_is(E, "0195") && WHEN(begins_with(E.slot(O - 4), "as "))) DO(E.set_code_at(O - 4, "88"));
    // Rule 25: "log" as a past verb.
    if (after && stage::tail_is(E, "01") && cur() == "log" && E.Current_Source_Token == "tukki" && E.Previous_Plural_Flag == 0) {
        cur() = "block";
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 26: " leave" with "välistä".
    if (WHEN(ends_with(cur(), " leave") && last >= 1 && E.token(last) == "v\xE4list\xE4")) {
        cur() = stage::replace_whole_words(cur(), " leave", " skip");
        DO(E.token(last) = "");
    }
    return Flow::Go_On;
}

// Block 17, rules 1 to 15.
Flow Stage_4::Rules_4_Negation_Pending_Clean_Up() {
    const bool after = O > 2;

    // Rule 1: a base-form verb after "cannot".
    if (after && E.Word_Class == 3 && E.Headword == E.Current_Source_Token && WHEN(ends_with(prev(), "cannot")))
        return finish(E, "03");
    // Rules 2 and 3: a negated "do" or "does".
    if (ends_with(cur(), " do not") || ends_with(cur(), " does not")) return finish(E, "88");
    // Rule 4: "oleva" skipped.
    if (tok(2) == "oleva") S += 2;
    // Rule 5: number words.
    if (stage::number_word(E, cur()) && E.Word_Class != 9) E.Word_Class = 5;
    // Rule 6: a pending possessive that repeats the possessor.
    if (!E.Pending_Word.empty() && E.Pending_Word == E.Possessor_Pronoun && E.Word_Class < 3) E.Pending_Word = "";
    // Rule 7: "tells".
    if (cur() == "tells") {
        cur() = "tell";
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 8: a pending "his".
    if (E.Pending_Word == "his" && !stage::tail_is(E, "0305")) E.Pending_Word = "";
    // Rule 9: a pending subject pronoun after the same pronoun.
    if (after && stage::tail_is(E, "29") && E.Word_Class == 3 && !E.Pending_Word.empty() &&
        WHEN(E.Pending_Word == LCase(prev())))
        E.Pending_Word = "";
    // Rule 10: the negation into the pending auxiliary.
    if (!E.Pending_Word.empty() && in_list(E.Pending_Word, " could would should do does will must ") &&
        Negation_Position > 0) {
        E.Pending_Word += " not";
        DO(E.slot(Negation_Position) = "");
        DO(E.set_code_at(Negation_Position, "88"));
        Negation_Position = 0;
    }
    // Rule 11: "sitä" after a verb.
    if (after && stage::tail_is(E, "03") && cur() == "it" && E.Current_Source_Token == "sit\xE4") {
        DO(prev() += " it");
        O -= 2;
        return Flow::Finished;
    }
    // Rule 12: a name that the dictionary renders as "sector".
    if (cur() == "sector" && capitalised(tok(0)) && Listed_Name(E, tok(0), 4, false)) {
        cur() = tok(0);
        E.Word_Class = 2;
    }
    // Rule 13: "can".
    if (cur() == "can" && E.Word_Class == 3 && E.Pending_Word.empty() && negation_slot(E) == 0) return finish(E, "03");
    // Rules 14 and 15: " his " and " her " inside the slot.
    // (Each stands between blanks: a slot without one holds neither.)
    if (cur().find(' ') != Text::npos)
        for (const char* possessive : {" his ", " her "})
            if (shared::contains(cur(), possessive) && !stage::owner_suffix(E, tok(0)))
                cur() = stage::replace_whole_words(cur(), possessive, " the ");
    return Flow::Go_On;
}

}  // namespace kv
