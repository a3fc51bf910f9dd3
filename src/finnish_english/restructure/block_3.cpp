// Clause restructuring, rules 3.1 to 3.27: participial attributes with placed
// prepositions and past forms rebuilt behind the current word, "is waited" as
// "is expected", and a digit-led or capitalised current word drawing in the
// next source word.
#include "finnish_english/restructure/frame.h"

namespace kv::restructure {

using shared::contains;

// Mixes three kinds of step: merges that end the block, guards that stop it, and edits of s(0) or
// s(2) that the rules further down then read. Rules 3.11 and 3.20 lengthen s(0) with the next
// source word, and since that moves Source_Index, now() follows before another rule looks at the
// frame.
Flow Frame::Restructure_Block_3() {
    // Rule 3.1.
    if (all(E.Word_Class < 3, ends("0188")) && WHEN(all(gen() > 0, t(1) != " ")) &&
        WHEN(all(m(4) == "pr", begins_with(s(2), "to be "), ends_with(t(-2), "n")))) {
        fwc();
        DO(s(2) = Mid(s(2), 7));
        if (merge(3, s(0) + " " + s(2) + " " + s(4), Codes::Default, {4, 4})) return fired();
    }
    // Rules 3.2 to 3.6.
    if (WHEN(ends_with(s(2), "ing"))) return Frame::stop();
    if (ends("010305") && WHEN(m(6, 4) == "    ")) return Frame::stop();
    if (ends("010305") && WHEN(m(6, 4) == "  g1")) return Frame::stop();
    if (ends("010305") && WHEN(ends_with(s(4), "ing"))) return Frame::stop();
    if (ends("0103") && WHEN(shared::not_lower(shared::first_char(t(0)))) &&
        WHEN(all(t(1) == " ", shared::not_lower(shared::first_char(t(2))))))
        return Frame::stop();
    // Rule 3.7.
    if (ends("010305") && WHEN(m(6, 6) == "prpt  ")) {
        fwc();
        // s(1) is put back as it stood, so attribute and noun keep their own separator: "there",
        // "stood", "old", "house" gives "old house stood there".
        if (merge(4, s(2) + s(1) + s(0) + " " + s(4) + " " + s(6), Codes::Default, {6, 6})) return fired();
    }
    // Rule 3.8.
    if (ends("019503") && WHEN(m(6, 6) == "pr  pp")) {
        fwc();
        if (merge(4, s(0) + " " + s(4) + " " + s(2) + " " + s(6), Codes::Default, {6, 4})) {
            comma_after();
            return fired();
        }
    }
    // Rules 3.9 and 3.10.
    if (codes_are("010305") && WHEN(m(6, 6) == "  pp  ")) {
        fwc();
        if (merge(4, "the " + s(2) + s(1) + s(0) + " which " + s(4) + " the " + s(6), Codes::Default, {6, 4})) {
            comma_after();
            return fired();
        }
    }
    // Rule 3.7 has already tried these marks with a blank mark on s(2), so what arrives here is an
    // s(2) with some other mark, or a merge refused there.
    if (codes_are("010305") && WHEN(m(6, 4) == "prpt")) {
        fwc();
        if (merge(4, s(2) + s(1) + s(0) + " " + s(4) + " " + s(6), Codes::Default, {6, 4})) return fired();
    }
    // Rule 3.11: a digit-led slot draws in a noun.
    if (ends("0103") && WHEN(all(InStr("0123456789", shared::first_char(s(0))) > 0, t(1) == " "))) {
        // "5" followed by a word found as "cars" makes s(0) "5 cars". The blank is at j + 1 and
        // the word at j + 2, so the index moves by two, or the noun would be read a second time.
        // When nothing is found, both stay as they are.
        const Next_Word w = Look_Up_Next(*this, Join_Test::Nouns);
        if (w.found) {
            DO(s(0) = s(0) + " " + w.text);
            E.Source_Index = j + 2;
        }
    }
    now();
    // Rule 3.12.
    if (all(codes_are("0103"), E.Previous_Verb_Form_Code == 2) &&
        WHEN(all(m(4, 4) == "prpr", Lower_Case_Is(Left(s(4), 6), "to be ")))) {
        fwc();
        if (merge(3, s(0) + " " + s(2) + " the " + s(4), Codes::Default, {4, 4})) {
            comma_always();
            return fired();
        }
    }
    // Rule 3.13.
    if (ends("0103") && E.Plural_Flag > 0 && WHEN(all(begins_with(s(2), "is "), !ends_with(s(2), "ing"))))
        DO(s(2) = "are " + Mid(s(2), 4));
    // Rules 3.14 to 3.17.
    if (all(E.Word_Class < 3, ends("0103"), !E.Pending_Word.empty())) return Frame::stop();
    // These are the source separators on either side of the previous word. Anything but a single
    // blank, such as a comma, is a break that the 0103 rules must not reorder across.
    if (ends("0103") && WHEN(any(t(-1) != " ", t(-3) != " "))) return Frame::stop();
    if (WHEN(begins_with(s(2), "would "))) return Frame::stop();
    if (WHEN(all(t(1) == " ", gen() > 0))) return Frame::stop();
    // Rules 3.18 and 3.19.
    if (WHEN(s(2) == "is waited")) {
        DO(s(2) = "is expected");
        if (E.Plural_Flag > 0) DO(s(2) = "are expected");
    }
    if (WHEN(s(2) == "are waited")) DO(s(2) = "are expected");
    // Rule 3.20: a word standing as written draws in a capitalised next word.
    if (WHEN(all(t(1) == " ", shared::not_lower(shared::first_char(s(0))),
                 shared::not_lower(shared::first_char(t(2))))) &&
        WHEN(Same_Lower_Case(s(0), t(0)))) {
        // A word equal to its source apart from case was left untranslated, as names are, so its
        // capitalised neighbour belongs with it: "New" and "York" become one slot, "New York".
        const Next_Word w = Look_Up_Next(*this, Join_Test::Any, Finish::Finish_Word_Case);
        if (w.found) {
            DO(s(0) = s(0) + " " + w.text);
            E.Source_Index = j + 2;
        }
    }
    now();
    // Rule 3.21.
    if (all(E.Word_Class < 3, ends("0103")) && WHEN(gen() == 0) && WHEN(m(2) == "pt")) return Frame::stop();
    // Rules 3.22 and 3.23.
    if (all(E.Word_Class < 3, ends("010301")) && WHEN(gen() == 0) &&
        WHEN(all(m(6, 6) == "g1ppg1", ends_with(s(4), " by")))) {
        // The text is built in s(2) because the merge below puts that slot first: "students",
        // "written by", "book", "cover" makes s(2) "cover of the book", then "cover of the book
        // written by students".
        if (!E.Pending_Word.empty())
            DO(s(2) = E.Pending_Word + " " + s(0) + " of the " + s(2));
        else
            DO(s(2) = s(0) + " of the " + s(2));
        if (merge(4, s(2) + " " + s(4) + " " + s(6), Codes::Default, {6, 6})) return fired();
    }
    // Rules 3.24 to 3.26.
    if (ends("010301") && WHEN(m(4) == "  ")) return Frame::stop();
    if (ends("0103") && E.Pending_Word == "as") return Frame::stop();
    if (ends("010301") && E.Previous_Pending_Word == "as") return Frame::stop();
    // Rule 3.27.
    if (ends("010305") && WHEN(all(E.Word_Class < 3, m(6, 6) == "  pp  "))) {
        // Rule 3.9 merges these marks when the three words are the whole code string. With more
        // words in front, the verb code turns from 03 to 88 instead and the words stay in place.
        DO(E.set_code_at(p - 4, "88"));
        return Frame::stop();
    }
    return Flow::Go_On;
}

}  // namespace kv::restructure
