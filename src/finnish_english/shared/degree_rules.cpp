// Degree rules: articles and "to be" phrases removed, degree words, numerals
// and intensifiers before the word marked as its modifiers, "to be much
// more", "out of", approximate and compound numerals, and the leading
// preposition split off into Pending_Word.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/slot_words.h"
#include "finnish_english/shared/stage_helpers.h"
#include "runtime/rules.h"

namespace kv {

using namespace shared;

static void Degree_Rule_List(Engine& E) {
    const long p = E.Output_Index;
    const long j = E.Source_Index;
    if (!E.Output_Slots.Has(p)) return;
    Slot_Words w{E.slot(p)};
    auto prev = [&]() -> Text { return E.Output_Slots.Get_Or(p - 2, ""); };
    auto prev_mark = [&]() -> Text { return p > 2 ? E.mark_at(p - 2) : Text(); };
    auto set_prev_flag = [&](long v) { DO(E.flag(p - 2) = v); };
    auto prev_flag = [&]() -> long { return E.Genitive_Flags.Get_Or(p - 2, 0); };
    const Text token_j = E.Source_Tokens.Get_Or(j, "");

    // Rule 1.
    if (p > 2 && stage::in_list_lower(prev(), Degree_Before)) {
        DO(E.set_code_at(p - 2, "05"));
        DO(E.set_mark_at(p - 2, "g1"));
    }
    // Rule 2.
    if (p > 2 && all(!contains(E.Current_Word_As_Written, "-"), !begins_with(prev(), "to be "), stage::tail_is(E, "88")))
        return;
    // Rule 3: a leading article.
    for (const char* a : {"a ", "an ", "the "})
        if (w.remove_lead(a)) return;
    // Rule 4: "to be" after a modifier or genitive.
    if (begins_with(w.s(), "to be ") && p > 2) {
        if (all(!stage::tail_is(E, "05"), prev_mark() != "g1", !begins_with(prev(), "to be "))) return;
        bool t = false;
        for (const char* lead : {"to be a ", "to be an ", "to be the "}) t = w.remove_lead(lead) || t;
        if (begins_with(w.s(), "to be more ")) t = w.remove_lead("to be ") || t;
        t = w.remove_lead("to be ") || t;
        if (t) E.Pending_Word = "to be";
        return;
    }
    // Rule 5: "to be" on an early word.
    {
        bool t = false;
        for (const char* lead : {"to be a ", "to be an ", "to be the "})
            if (begins_with(w.s(), lead)) {
                E.Pending_Word = "to be";
                w.remove_lead(lead);
                t = true;
            }
        if (begins_with(w.s(), "to be more ")) {
            E.Pending_Word = "to be";
            w.remove_lead("to be ");
            t = true;
        }
        if (t) return;
    }
    // Rule 6: the preposition gate.
    w.first_blank();
    if (!contains(E.Preposition_Columns, " " + w.head())) return;
    // Rule 7: the plural after a numeral.
    if (stage::tail_is(E, "05") && prev_mark() == "Nu") {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        E.Plural_Flag = 0;
    }
    // Rule 8.
    if (all(E.Previous_Pending_Word == "with", p > 2, begins_with(w.s(), "on ")))
        DO(E.slot(p - 2) = stage::replace_whole_words(E.slot(p - 2), "with ", "on "));
    // Rule 9: the ending -nsa/-nsä.
    if (stage::tail_is(E, "01") && ends_in_list(token_j, 3, " nsa ns\xE4 ") && prev_flag() > 0) {
        DO(E.set_mark_at(p - 2, "  "));
        set_prev_flag(0);
    }
    // Rule 10.
    if (p > 2 && prev_mark() == "  " && prev_flag() > 0) set_prev_flag(0);
    // Rule 11: a comma after an absorbed genitive.
    if (stage::tail_is(E, "88") && prev_mark() == "g1") {
        DO(E.set_mark_at(p - 2, "  "));
        DO(E.slot(p - 1) = ", ");
    }
    // Rule 12: "to be much more".
    if (all(InStr(w.s(), " more ") == 0, begins_with(w.s(), "to be "), ends_in_list(token_j, 6, " mmaksi mm\xE4ksi "))) {
        // The first source word has no word before it: the test holds.
        if (j < 3 || E.token(j - 2) == "paljon") {
            w.remove_lead("to be ");
            if (p > 2) DO(E.slot(p - 2) = "to be much more");
            return;
        }
    }
    // Rule 13: "to be the" after a genitive.
    if (all(stage::tail_is(E, "01"), begins_with(w.s(), "to be "), E.Word_Class == 9) &&
        any(prev_mark() == "g1", E.Previous_Pending_Word == "to be")) {
        for (const char* lead : {"to be a ", "to be an ", "to be the ", "to be "}) w.remove_lead(lead);
        DO(E.slot(p - 2) = "to be the " + E.slot(p - 2));
        E.Word_Class = 1;
        E.Pending_Word.clear();
        DO(E.set_mark_at(p - 2, "  "));
        set_prev_flag(0);
        return;
    }
    // Rules 14 to 16.
    w.s() = stage::lowered_first(w.s());
    if (!stage::tail_is(E, "05") && begins_with(w.s(), "to be ")) return;
    if (begins_with(w.s(), "to have ")) return;
    // Rule 17: after a postposition.
    if (all(E.Word_Class < 3, E.Previous_Word_Class == 81)) DO(E.set_code_at(p - 2, "88"));
    // Rule 18: a capitalised word after a genitive.
    if (all(stage::tail_is(E, "01"), not_lower(first_char(token_j))) && all(prev_flag() > 0, stage::not_upper_first(prev())))
        DO(E.set_code_at(p - 2, "88"));
    // Rule 19.
    if (any(all(begins_with(w.s(), "to be "), !ends_with(token_j, "ksi")), begins_with(w.s(), "to have "))) return;
    // Rule 20: the translative "to be".
    if (begins_with(w.s(), "to be ")) {
        E.Pending_Word = "to be";
        w.s() = Mid(w.s(), 7);
        w.first_blank();
        if (w.b > 0 && contains(" a an the ", " " + w.head())) w.drop_first_word();
        if (stage::tail_is(E, "05") && ends_with(prev(), "ly")) DO(E.set_mark_at(p - 2, "g1"));
        E.Word_Class = 1;
        return;
    }
    // Rule 21: the preposition.
    w.first_blank();
    if (any(contains(E.Preposition_Columns, " " + LCase(w.head())), begins_with(w.s(), "with "))) {
        Text first = E.Pending_Word;
        w.take_first_word(first);
        E.Pending_Word = w.b > 0 ? LCase(first) : E.Pending_Word;
    }
    // Rule 22: the same preposition, a capitalised word.
    if (all(stage::tail_is(E, "01"), !E.Pending_Word.empty(), E.Pending_Word == E.Previous_Pending_Word)) {
        if (j < 3 || all(stage::not_upper_first(E.token(j - 2)), not_lower(first_char(token_j)))) {
            DO(E.set_mark_at(p, "pr"));
            E.Class_Codes += "01";
            E.Rule_Fired_Flag = 1;
            return;
        }
    }
    // Rule 23: a dangling preposition on the previous word.
    if (p > 2 && all(!ends_with(prev(), " by"), !ends_with(prev(), " of"), !stage::tail_is(E, "03"))) {
        for (long n = 3; n <= 5; ++n) {
            const Text q = prev();
            if (q != "about" && Len(q) >= n && contains(E.Preposition_Columns, Right(q, n) + " "))
                DO(E.slot(p - 2) = Left(q, Len(q) - n) + ",");
        }
        if (ends_with(prev(), "interest")) DO(E.slot(p - 2) = E.slot(p - 2) + ",");
    }
    // Rule 24.
    w.drop_first_word();
    // Rule 25: "out of".
    if (all(stage::tail_is(E, "05"), E.Pending_Word == "from", stage::number_word(E, w.s())) &&
        stage::number_word(E, prev())) {
        w.s() = "out of " + w.s();
        E.Pending_Word.clear();
        E.Word_Class = 5;
        return;
    }
    // Rule 26: an intensifier before.
    if (stage::tail_is(E, "05") && in_list(prev(), " badly much really extremely ")) {
        set_prev_flag(1);
        DO(E.set_mark_at(p - 2, "g1"));
    }
    // Rule 27: a possessive after the preposition.
    w.first_blank();
    if (w.b > 0 && contains(Possessive_Words.text(), " " + w.head())) {
        const Text before = E.Pending_Word;
        Text first;
        w.take_first_word(first);
        E.Pending_Word += " " + first;
        w.drop_first_word();
        for (const char* a : {"a ", "an ", "the "})
            if (w.remove_lead(a)) break;
        const long c = stage::blank_at(prev());
        if (p > 2 && c > 0 && Left(prev(), c - 1) == before) {
            DO(E.slot(p - 2) = Mid(E.slot(p - 2), c + 1));
            set_prev_flag(1);
            DO(E.set_mark_at(p - 2, "g1"));
        }
    }
    // Rule 28: the article.
    w.first_blank();
    if (w.b > 0 && contains(" a an the ", " " + w.head())) w.drop_first_word();
    // Rule 29.
    if (!E.Pending_Word.empty() && p > 2 && stage::in_list_lower(prev(), " extremely completely ")) {
        set_prev_flag(1);
        DO(E.set_mark_at(p - 2, "g1"));
    }
    // Rule 30: an approximate number.
    if (p > 2 && stage::tail_is(E, "05") && stage::in_list_lower(prev(), " under over about almost nearly ")) {
        DO(E.slot(p - 2) = E.slot(p - 2) + " " + w.s());
        E.Output_Index = p - 2;
        DO(E.set_mark_at(p - 2, "Nu"));
        // The joined slot is the current word again: its code goes.
        cut_codes(E, 1);
        return;
    }
    // Rule 31.
    if (p > 4 && stage::tail_is(E, "0301") && in_list(E.Pending_Word, E.Preposition_Columns)) {
        const Text q = E.slot(p - 4);
        if (all(!contains(q, " "), !begins_with(q, "is "), prev_mark() == "g1", ends_with(E.Current_Word_As_Written, "n")))
            DO(E.set_code_at(p - 2, "88"));
    }
    // Rule 32: an empty previous slot.
    if (!E.Pending_Word.empty() && p > 2 && is_blank(prev()) && !contains(E.Current_Word_As_Written, "-")) {
        DO(E.slot(p - 2) = w.s());
        E.Output_Index = p - 2;
        cut_codes(E, 1);
        return;
    }
    // Rule 33: a genitive object after a verb; the list goes on with the
    // joined slot as the current one.
    long q = p;
    if (p > 2 && all(stage::tail_is(E, "0301"), !E.Pending_Word.empty(), in_list(E.Pending_Word, E.Preposition_Columns))) {
        if (all(Len(token_j) >= 3 && !in_list(Right(token_j, 3), E.Case_Ending_Columns), prev_mark() == "g1")) {
            DO(E.slot(p - 2) = E.slot(p - 2) + " " + w.s());
            E.Output_Index = q = p - 2;
            set_prev_flag(0);
            DO(E.set_mark_at(p - 2, "  "));
            cut_codes(E, 1);
        }
    }
    Text& cur = E.slot(q);
    // Rule 34.
    if (q > 2 && E.Pending_Word == "from" && contains(E.slot(q - 2), " of the ")) E.Pending_Word.clear();
    // Rule 35.
    E.Word_Class = stage::number_word(E, cur) ? 5 : 1;
    E.Plural_Flag = 0;
    // Rules 36 and 37: the noun that a number word counts.
    if (j == E.Counted_Noun_Index) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
    }
    E.Counted_Noun_Index = stage::number_word(E, E.slot(q)) ? j + 2 : 0;
    // Rule 38: a compound numeral.
    if (!stage::tail_is(E, "05")) return;
    if (q > 2 && stage::number_word(E, E.slot(q)) && E.mark_at(q - 2) == "Nu") {
        DO(E.slot(q - 2) = E.slot(q - 2) + E.slot(q - 1) + E.slot(q));
        E.Output_Index = q - 2;
        cut_codes(E, 1);
        DO(E.set_mark_at(q - 2, "  "));
    }
}

// A fault that no statement of the rules takes ends the procedure.
void Degree_Rules(Engine& E) { DO(Degree_Rule_List(E)); }

}  // namespace kv
