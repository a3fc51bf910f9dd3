// Look-ups of inflected Finnish verbs and nouns through the stem-alternation
// rows of the settings file.
#include "finnish_analysis/analyser/analyser_rules.h"
#include "finnish_analysis/analyser/kept_look_up.h"

namespace kv {

using namespace analysis;

namespace {

// The numbers of final letters tried as a rule ending (first to last).
struct Range {
    long first = 1;
    long last = 0;
};

Range Verb_Range(long row) {
    switch (row) {
        case 1: return {1, 4};
        case 2: return {1, 5};
        case 3: return {1, 9};
        case 4:
        case 5:
        case 6: return {1, 7};
        default: return {};
    }
}

Range Noun_Range(long row) {
    switch (row) {
        case 1:
        case 3: return {2, 6};
        case 2: return {2, 9};
        case 4: return {2, 7};
        case 5: return {1, 5};
        case 6:
        case 7: return {1, 6};
        case 8: return {3, 8};
        case 9: return {3, 9};
        case 10: return {2, 5};
        default: return {};
    }
}

// Row `row` of a table of stem rules, "" outside it (read in place: the
// look-ups of a search never write the tables).
const Counted_Text& Stem_Rules_Row(const Arr<Counted_Text>& table, long row) {
    static const Counted_Text none;
    return table.Has(row) ? table[row] : none;
}

// The word less its last `cut` characters plus the ending; false when the
// cut characters hold a blank (nothing is changed then).
bool Make_Form(Engine& E, long cut, const Text& ending) {
    if (cut > 0) {
        if (InStr(Right(E.Current_Word, cut), " ") > 0) return false;
        // A cut longer than the word leaves the word whole.
        DO(E.Current_Word = Left(E.Current_Word, Len(E.Current_Word) - cut));
    }
    E.Current_Word += ending;
    return true;
}

// The rule search over one row: each n of the range, each rule of the row
// whose ending is the form's last n letters, in row order. True when a
// candidate was found with a class the guards accept.
// The rules' positions come from the row's index where it answers (`index`
// may be null: the row is searched).
bool Stem_Rule_Search(Engine& E, const Counted_Text& row, Stem_Rule_Index* index, Range range, const Text& form,
                      const Text& start, bool noun) {
    const Text& rules = row.str();
    // (The look-ups of the search never write the row.)
    if (index && range.first <= range.last) index->Hold(rules, row.Changes());
    // A search that nothing found before (with nothing found on entry and the
    // form in the word) finds nothing again while its candidates are known
    // to be no keys: it is not made. Only its yields are.
    const uint64_t dictionary = index && range.first <= range.last && E.Found_Flag <= 0 && E.Current_Word == form
                                    ? Kept_Misses_Dictionary(E, form)
                                    : 0;
    if (dictionary != 0 && index->Search_Missed(form, dictionary)) {
        if (!noun)
            for (long n = range.first; n <= range.last; ++n) E.Yield();
        return false;
    }
    // (Whether every candidate was known to be no key.)
    bool all_known = dictionary != 0;
    for (long n = range.first; n <= range.last; ++n) {
        // (n is at least 1; a form shorter than n has no blank there.)
        if (noun && static_cast<size_t>(n) <= form.size() && form[static_cast<size_t>(n) - 1] == ' ') {
            E.Current_Word = start;
            return false;
        }
        // (The form's last n characters, all of a shorter one.)
        const std::string_view ending =
            std::string_view(form).substr(form.size() > static_cast<size_t>(n) ? form.size() - static_cast<size_t>(n) : 0);
        const std::vector<uint32_t>* found = index ? index->Held_Positions(ending) : nullptr;
        const Text pattern = found ? Text() : "/" + Text(ending) + "#";
        size_t next = 0;
        // The next rule of the row with the ending, after the one at `at`.
        const auto next_rule = [&](long at) -> long {
            if (!found) return InStr(at + 2, rules, pattern);
            return next < found->size() ? static_cast<long>((*found)[next++]) : 0;
        };
        long at = found ? next_rule(0) : InStr(rules, pattern);
        if (!noun) E.Yield();
        while (at > 0) {
            const long from = at + static_cast<long>(ending.size()) + 2;  // after "/" + ending + "#"
            const long slash = InStr(from, rules, "/");
            // The candidate: the form less its last n characters (a noun's
            // form of n or fewer whole), then the replacement, what stands
            // before the next "/" (a rule that no "/" closes has an empty
            // one). It is made in the word itself.
            Text& candidate = E.Current_Word;
            if (noun && Len(form) <= n) candidate.assign(form);
            else candidate.assign(form, 0, form.size() - static_cast<size_t>(n));
            if (slash > 0) candidate.append(rules, static_cast<size_t>(from - 1), static_cast<size_t>(slash - from));
            bool held = false;
            bool known = false;
            DO(held = analysis::Is_Key_Held(E, candidate, &known));
            if (held || !known) all_known = false;
            if (held) Look(E, 0, "");
            if (E.Found_Flag > 0) {
                if (noun) {
                    if (E.Word_Class == 3) Withdraw(E);
                    if (E.Found_Flag > 0 && E.Word_Class == 5 && E.Output_Index > 2 && capitalised(word_at(E, 0)))
                        Withdraw(E);
                } else if (E.Word_Class != 3) {
                    Withdraw(E);
                }
            }
            if (!noun || E.Found_Flag <= 0) E.Current_Word = form;
            if (E.Found_Flag > 0) return true;
            at = next_rule(at);
        }
    }
    if (all_known) index->Keep_Search_Miss(form, dictionary);
    return false;
}

// The current token is capitalised, no number, and not all in lower case
// (the test of a name inside the sentence), read once.
bool Capitalised_Name_Here(const Engine& E) {
    const Text token = word_at(E, 0);
    return capitalised(token) && Val(token) == 0 && LCase(token) != token;
}

void Verb_Row_Effects(Engine& E, long row) {
    const bool after_two = E.Output_Index > 2;
    switch (row) {
        case 1:
            if (after_two && slot_before(E, 2) == "no")
                DO(E.slot(E.Output_Index - 2) = E.Plural_Subject_Flag == 0 ? "doesn't" : "don't");
            break;
        case 2: E.Verb_Form_Code = 1; break;
        case 3: E.Pending_Word = "would"; break;
        case 4: E.Verb_Form_Code = 2; break;
        case 5:
            E.Verb_Form_Code = 2;
            if (after_two && slot_before(E, 2) == "are") DO(E.slot(E.Output_Index - 2) = "have");
            break;
        case 6:
            E.Verb_Form_Code = 2;
            if (after_two && in_list(LCase(slot_before(E, 2)), " i he she it ")) E.Plural_Subject_Flag = 0;
            E.Pending_Word = E.Plural_Subject_Flag == 0 ? "was" : "were";
            break;
        default: break;
    }
}

void Noun_Row_Effects(Engine& E, long row) {
    switch (row) {
        case 1:
            DO(E.flag(E.Output_Index) = 1);
            E.Pending_Word.clear();
            break;
        case 2:
            DO(E.flag(E.Output_Index) = 1);
            E.Plural_Flag = 1;
            E.Pending_Word.clear();
            break;
        case 3:
        case 4:
        case 6: E.Plural_Flag = 1; break;
        case 8: E.Pending_Word = "to"; break;
        case 9:
            E.Pending_Word = "to";
            E.Plural_Flag = 1;
            break;
        default: break;
    }
}

}  // namespace

void Look_Up_Finnish_Verb(Engine& E, long row, long cut, const Text& ending) {
    // 1.
    if (Len(E.Current_Word) < 2) return;
    // 2, 3.
    const Text start = E.Current_Word;
    Range range = Verb_Range(row);
    if (!Make_Form(E, cut, ending)) return;
    const Text form = E.Current_Word;
    // 4.
    if (ends_with(form, "ttu") && Look(E, 3, "a")) {
        E.Verb_Form_Code = 3;
        return;
    }
    // 5, 6.
    if (all(form == "hoidi", row == 2)) {
        Made(E, "take care of", 3);
        return;
    }
    if (form == "lykk\xE4isi") {
        Made(E, "postpone", 3);
        E.Pending_Word = "would";
        return;
    }
    // 7.
    if (Look(E, 0, "")) {
        if (E.Word_Class == 3) return;
        Withdraw(E);
    }
    // 8.
    if (range.last > Len(form)) range.last = Len(form);
    // 9. A capitalised word inside the sentence is a name, not a verb that
    // only the stem rules find: "Virtasen" less "n" is no "virtaa" + "se".
    if (E.Source_Index > 1 && Capitalised_Name_Here(E)) {
        E.Current_Word = start;
        return;
    }
    const Counted_Text& rules = Stem_Rules_Row(E.Verb_Stem_Rules, row);
    Stem_Rule_Index* index = row >= 1 && row <= 10 ? &E.Verb_Stem_Index[static_cast<size_t>(row)] : nullptr;
    if (Stem_Rule_Search(E, rules, index, range, form, start, false)) Verb_Row_Effects(E, row);
    E.Current_Word = start;
}

void Look_Up_Finnish_Stem(Engine& E, long row, long cut, const Text& ending) {
    // 1, 2.
    if (Len(E.Current_Word) < 2) return;
    const Text start = E.Current_Word;
    const Text& w = E.Current_Word;
    // 3 to 6.
    if (w == "asui") {
        Made(E, "clothing", 2);
        E.Plural_Flag = 1;
        return;
    }
    if (ends_with(w, "voi") && Look(E, 3, "pa")) {
        E.Plural_Flag = 1;
        return;
    }
    if (ends_with(w, "eihin") && Look(E, 5, "i")) {
        E.Plural_Flag = 1;
        E.Pending_Word = "to";
        return;
    }
    if (ends_with(w, "di") && Look(E, 2, "ti")) return;
    // 7.
    if (row == 3 && Look(E, 1, "")) {
        if (E.Word_Class != 3) {
            E.Plural_Flag = 1;
            return;
        }
        Withdraw(E);
    }
    // 8.
    const Range range = Noun_Range(row);
    if (!Make_Form(E, cut, ending)) return;
    const Text form = E.Current_Word;
    // 9 to 12.
    if (ends_with(form, "\xE4ngyi") && Look(E, 3, "ky")) {
        E.Plural_Flag = 1;
        return;
    }
    if (ends_with(form, "di") && Look(E, 2, "ti")) {
        E.Plural_Flag = 1;
        return;
    }
    if (ends_with(form, "pun") && Look(E, 2, "pu")) {
        DO(E.flag(E.Output_Index) = 1);
        return;
    }
    if (Look(E, 0, "")) return;
    // 13. The candidate found stays in Current_Word.
    const Counted_Text& rules = Stem_Rules_Row(E.Noun_Stem_Rules, row);
    Stem_Rule_Index* index = row >= 1 && row <= 10 ? &E.Noun_Stem_Index[static_cast<size_t>(row)] : nullptr;
    if (Stem_Rule_Search(E, rules, index, range, form, start, true)) {
        if (all(E.Previous_Plural_Flag > 0, E.Previous_Word_Class < 3)) E.Possessor_Pronoun = "their";
        Noun_Row_Effects(E, row);
        return;
    }
    E.Current_Word = start;
}

}  // namespace kv
