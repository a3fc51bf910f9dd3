// Clause restructuring, rules 5.1 to 5.39: the last relative clauses,
// progressive passives, the rebuild of sentences of two and three words, and
// multi-word names joined through the look-up or the Finnish analyser.
#include "finnish_english/restructure/frame.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv::restructure {

using shared::contains;
using stage::flag_or;

// Returns nothing, so fired() is called for its effect alone and a bare return leaves the slots as
// they stand. Two ways of addressing are mixed: s() and m() count back from the current word,
// while slot() and marks() count from the start. The second kind is used where codes_are() has
// fixed the whole string, which puts the words in slots 1, 3 and 5, and also 7 when there are
// three codes.
void Frame::Restructure_Block_5() {
    // Rules 5.1 to 5.3.
    if (plain()) {
        if (all(ends("0103"), E.Previous_Verb_Form_Code == 2) && WHEN(m(4, 4) == "g1pp")) {
            fwc();
            if (merge(3, s(0) + " which " + s(2) + " the " + s(4), Codes::Default, {4, 4})) {
                comma_after();
                fired();
                return;
            }
        }
        if (ends("0103") && WHEN(m(4, 4) == "prCo")) {
            fwc();
            if (merge(3, s(0) + " " + s(2) + " " + s(4), Codes::Default, {4, 4})) {
                fired();
                return;
            }
        }
        if (ends("010305") && WHEN(m(6, 6) == "prCo  ")) {
            fwc();
            if (merge(4, s(2) + s(1) + s(0) + " " + s(4) + " " + s(6), Codes::Default, {6, 6})) {
                fired();
                return;
            }
        }
    }
    // Rule 5.4.
    if (codes_are("010301") && marks(1, 6) == "prpp  ") {
        // The current word in slot 7 is left alone and the head is the word before it, hence
        // Previous_Plural_Flag. "in Rome", "be built", "house" puts "house which has been built in
        // Rome" in slot 1, and slots 5 and 3 are cleared only after they have been used.
        if (begins_with(E.slot(3), "be "))
            E.slot(3) = (E.Previous_Plural_Flag == 0 ? "which has been " : "which have been ") + Mid(E.slot(3), 4);
        E.slot(1) = E.slot(5) + " " + E.slot(3) + " " + E.slot(1);
        Mid_Set(E.Class_Codes, 1, 6, "888888");
        E.slot(5).clear();
        E.slot(3).clear();
        return;
    }
    // Rule 5.5.
    if (codes_are("0103") && marks(1, 4) == "prpp") {
        fwc();
        // Here the head is the current word in slot 5, so Plural_Flag decides: "in Rome", "been
        // sold", "car" gives "car which has been sold in Rome".
        if (begins_with(E.slot(3), "been "))
            E.slot(3) = (E.Plural_Flag == 0 ? "which has been " : "which have been ") + Mid(E.slot(3), 6);
        rebuild(E.slot(5) + " " + E.slot(3) + " " + E.slot(1), 4);
        fired();
        return;
    }
    // Rule 5.6.
    if (codes_are("010305") && plain() && marks(1, 6) == "pr    ") {
        fwc();
        if (begins_with(E.slot(3), "be ")) E.slot(3) = (E.Plural_Flag == 0 ? "is " : "are ") + Mid(E.slot(3), 4);
        rebuild(E.slot(5) + E.slot(6) + E.slot(7) + " " + E.slot(3) + " " + E.slot(1), 6);
        fired();
        return;
    }
    // Rule 5.7.
    if (ends("0103") && plain() && WHEN(m(4, 4) == "g1pp")) {
        // One pass in this order, each test seeing what the one before left: "has been seen"
        // passes "be " and "been ", loses "has " and ends as "been seen". Len(lead) + 1 is the
        // first character after the word removed.
        for (const char* lead : {"be ", "been ", "has ", "have "})
            DO(if (begins_with(s(2), lead)) s(2) = Mid(s(2), Len(lead) + 1));
        return;
    }
    // Rule 5.8 (the pending preposition stands in the merged slot, which is
    // finished with it).
    if (all(ends("0103"), !E.Pending_Word.empty(), E.Pending_Word == E.Previous_Pending_Word) &&
        WHEN(m(4, 4) == "prpp")) {
        Text relative = "which has";
        if (E.Plural_Flag > 0) {
            fwc();
            relative = "which have";
        }
        if (merge(3, E.Pending_Word + " the " + s(0) + " " + relative + " " + s(2) + " " + s(4), Codes::Default,
                    {4, 4})) {
            // The preposition is now part of the text, as in "in the house which has been built by
            // the river", and must not be placed a second time.
            E.Pending_Word.clear();
            fired();
            return;
        }
    }
    // Rules 5.9 and 5.10.
    if (all(ends("0103"), noun(), !E.Pending_Word.empty())) return;
    if (ends("0103")) {
        if (WHEN(ends_with(s(4), " which"))) return;
        if (WHEN(ends_with(s(4), " this"))) return;
    }
    // Rules 5.11 and 5.12.
    if (WHEN(begins_with(s(2), "is ")) && E.Plural_Flag > 0) {
        DO(s(2) = "are " + Mid(s(2), 4));
        // The flag outlasts this rule: rule 5.19 turns "to have" into "has" only while it is 0.
        E.Plural_Subject_Flag = 1;
    }
    if (WHEN(begins_with(s(2), "has ")) && E.Plural_Flag > 0) {
        DO(s(2) = "have " + Mid(s(2), 5));
        E.Plural_Subject_Flag = 1;
    }
    // Rule 5.13.
    if (all(ends("0103"), noun()) && WHEN(gen() == 0) &&
        WHEN(any(all(m(4, 4) == "prpp", begins_with(s(2), "is ")), all(m(4, 4) == "prpp", begins_with(s(2), "are ")),
                 all(E.Plural_Flag > 0, E.Previous_Plural_Flag > 0)))) {
        fwc_if_plural();
        if (merge(3, s(0) + " " + s(2) + " " + s(4), Codes::Append_01, {4, 4})) {
            fired();
            return;
        }
    }
    // Rule 5.14.
    if (codes_are("010305") && marks(1, 6) == "prpt  ") {
        fwc_if_plural();
        rebuild(E.slot(5) + E.slot(6) + E.slot(7) + " " + E.slot(3) + " " + E.slot(1), 6);
        fired();
        return;
    }
    // Rules 5.15 and 5.16.
    if (all(ends("0103"), noun()) && WHEN(all(gen() > 0, m(4, 4) == "g1pp"))) {
        fwc_if_plural();
        if (merge(3, s(0) + " " + s(2) + " " + s(4), Codes::Append_01)) {
            // The marks are set after merge(), and only when it succeeded. The phrase now begins
            // at p - 4, so it takes over the g1 that s(4) carried, and the place of s(2) is
            // blanked.
            DO(E.set_mark_at(p - 4, "g1"));
            DO(E.set_mark_at(p - 2, "  "));
            fired();
            return;
        }
    }
    if (ends("0103") && plain() && WHEN(all(m(4, 4) == "prpp", Lower_Case_Is(Left(s(4), 6), "to be ")))) {
        fwc_if_plural();
        if (merge(3, s(0) + " " + s(2) + " " + s(4), Codes::Default, {4, 4})) {
            fired();
            return;
        }
    }
    // Rules 5.17 and 5.18: re-seat after the three words before (their own
    // marks are blanked).
    {
        const bool joined = !in_list(E.Source_Tokens.Get_Or(j + 2, ""), " ja tai vai ");
        Text merged;
        bool reseat = false;
        if (ends("010301") && joined && E.Word_Class > 2 && WHEN(m(6, 6) == "  pp  ")) {
            // The closing comma ends the clause before the kept word: "coffee", "has drunk", "man"
            // becomes "the man which has drunk the coffee,".
            DO(merged = "the " + s(2) + " which " + s(4) + " the " + s(6) + ",");
            reseat = true;
        } else if (ends("010301") && WHEN(all(m(6, 6) == "prpp  ", begins_with(s(6), "as ")))) {
            DO(merged = s(2) + " which " + s(4) + " " + s(6) + ",");
            reseat = true;
        }
        if (reseat) {
            const Text keep = s(0);
            if (merge(4, merged, Codes::Default, {6, 6})) {
                // The four merged words start at p - 6, so the kept word goes to p - 4. s(4) still
                // counts from the old p and names just that slot. The local flag hides the method
                // reseat(), so both steps are written out here.
                E.Output_Index = p - 4;
                DO(s(4) = keep);
                return;
            }
        }
    }
    // Rule 5.19 (a current word with an apostrophe is not rebuilt away).
    if (codes_are("010301") && E.Pending_Word.empty() && flag_or(E, 7) == 0 && E.slot(6) == " " && noun() &&
        !contains(E.slot(7), "'")) {
        fwc_if_plural();
        E.slot(5) = E.slot(5) + E.slot(6) + E.slot(7);
        // A blank mark on slot 1 makes it the object of a relative clause; with another mark the
        // verb follows the noun directly. "coffee", "to have drunk", "old", "friend" gives "old
        // friend which has drunk the coffee" while Plural_Subject_Flag is 0.
        const Text joiner = marks(1, 2) == "  " ? " which " : " ";
        if (joiner == " which " && E.Plural_Subject_Flag == 0 && begins_with(E.slot(3), "to have "))
            E.slot(3) = "has " + Mid(E.slot(3), 9);
        comma_after();
        rebuild(E.slot(5) + joiner + E.slot(3) + " the " + E.slot(1), 6);
        fired();
        return;
    }
    // Rules 5.20 to 5.24.
    if (ends("0103") && WHEN(all(gen() > 0, m(4, 4) == "prpp"))) return;
    if (ends("0103") && WHEN(all(ends_with(s(2), "ing"), begins_with(s(2), "are ")))) return;
    if (ends("0103") && E.Plural_Flag > 0 && WHEN(begins_with(s(2), "is "))) DO(s(2) = "are " + Mid(s(2), 4));
    if (codes_are("0103") && !in_list(marks(3, 2), " pp pt ")) return;
    if (codes_are("010301") && marks(1, 4) != "prpp") return;
    // Rule 5.25.
    if (codes_are("010301") && marks(1, 4) == "prpp" && E.Pending_Word.empty() && noun() && flag_or(E, 7) == 0 &&
        flag_or(E, 5) > 0) {
        // Rule 5.19 takes this case unless slot 6 is not a single blank or slot 7 has an
        // apostrophe, so only those come here. "in Rome", "built", "church", "roof" gives "the
        // roof of church built in Rome".
        fwc();
        E.slot(5) = "the " + E.slot(7) + " of " + E.slot(5);
        comma_always();
        const long keep_marks = 0;
        rebuild(E.slot(5) + " " + E.slot(3) + " " + E.slot(1), keep_marks);
        fired();
        return;
    }
    // Rule 5.26.
    if (codes_are("0103") && marks(1, 4) == "  pp" && E.Pending_Word.empty() && noun() && flag_or(E, 5) == 0) {
        // A noun that does not start in lower case, such as a name, goes without an article.
        const Text article = shared::not_lower(shared::first_char(E.slot(5))) ? "" : "the ";
        comma_always();
        rebuild(article + E.slot(5) + " which " + E.slot(3) + " " + E.slot(1), 0);
        fired();
        return;
    }
    // Rule 5.27.
    if (all(ends("010301"), p > 5) && WHEN(m(6) == "  ")) {
        if (WHEN(begins_with(s(4), "has "))) return;
        if (WHEN(begins_with(s(4), "have "))) return;
    }
    // Rule 5.28: a capitalised word standing as written draws in a
    // capitalised next word that the look-up or the analyser knows.
    if (ends("0103") && WHEN(all(s(0) == LCase(t(0)), t(1) == " ", j + 2 <= E.Source_Count)) &&
        WHEN(shared::not_lower(shared::first_char(t(0)))) && WHEN(shared::not_lower(shared::first_char(t(2))))) {
        const Next_Word w = Look_Up_Next(*this, Join_Test::Any, Finish::None, true);
        // A waiting word on either side or a genitive second word bars the join, because only the
        // text of slot(p + 1) is added to s(0) and the rest of the result would go unplaced.
        if (w.found && w.pending.empty() && E.Pending_Word.empty() && w.genitive == 0) {
            // Output_Index points at the second word while fwc() runs, and the text is then read
            // from that slot and not from w.text, so that it includes what fwc() did. The index
            // must be back at p before the rules go on.
            E.Output_Index = p + 1;
            fwc();
            DO(s(0) = s(0) + " " + E.slot(p + 1));
            E.Output_Index = p;
            E.Source_Index = j + 2;
        } else {
            E.Found_Flag = 0;
        }
    }
    now();
    // Rule 5.29.
    if (codes_are("0103") && marks(1, 4) == "  pp" && E.Pending_Word.empty() && noun() && flag_or(E, 5) == 0) {
        if (!contains(E.slot(3), " ")) E.slot(3) = "has " + E.slot(3);
        return;
    }
    // Rules 5.30 and 5.31.
    if (codes_are("0103") && marks(1, 4) == "    " && E.Pending_Word.empty() && noun() && flag_or(E, 5) == 0) return;
    if (ends("0103") && WHEN(all(contains(s(2), " being "), m(4, 4) != "prpp"))) return;
    // Rule 5.32.
    if (all(ends("0103"), E.Plural_Flag > 0) && WHEN(all(contains(s(2), " being "), m(4, 4) == "prpp"))) {
        fwc();
        DO(if (begins_with(s(2), "is ")) s(2) = "are " + Mid(s(2), 4));
        if (merge(3, s(0) + " " + s(2) + " " + s(4), Codes::Default, {4, 4})) {
            comma_after();
            fired();
            return;
        }
    }
    // Rules 5.33 to 5.35.
    if (ends("0103") && (E.Word_Class == 8 || E.Word_Class == 9 || E.Word_Class == 5)) return;
    // Finnish "juovat" can be a plural participle or the verb of "they drink", so words with this
    // ending are not moved behind the noun.
    if (ends("0103") && plain() && WHEN(all(m(4, 4) == "prpt", ends_in_list(t(-2), 3, " vat v\xE4t ")))) return;
    if (WHEN(all(contains(s(4), " of "), E.flag(p - 4) == 0))) return;
    if (!E.Pending_Word.empty()) return;
    if (WHEN(!Trim(s(1)).empty())) return;
    if (WHEN(!Trim(s(3)).empty())) return;
    if (WHEN(m(4, 4) == "g1pt")) return;
    // Rules 5.36 to 5.38 (marks "pl" come from the other direction's rules).
    if (ends("0103") && plain()) {
        // Both marks are blanked before the last test, so that pr followed by pl counts as pr
        // followed by a blank and returns here too.
        if (WHEN(m(4) == "pl")) blank(4, 2);
        if (WHEN(m(2) == "pl")) blank(2, 2);
        if (WHEN(m(4, 4) == "pr  ")) return;
    }
    // Rule 5.39.
    if (all(ends("0103"), E.Previous_Verb_Form_Code == 3) && plain() && WHEN(m(4, 4) == "prpp")) {
        fwc();
        // "in Rome", "born", "poet" gives "the poet born in Rome". If the merge is refused, the
        // slots stay in their present order, as no rule follows.
        if (merge(3, "the " + s(0) + " " + s(2) + " " + s(4), Codes::Default, {4, 4})) {
            comma_always();
            fired();
        }
    }
}

}  // namespace kv::restructure
