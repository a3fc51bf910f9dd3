// Clause restructuring, rules 2.1 to 2.42: clauses whose object stands before
// the verb put subject first, agent phrases with "by", the words before the
// current one re-seated as one slot, and the guards that bound the later
// blocks.
#include "finnish_english/restructure/frame.h"

namespace kv::restructure {

using shared::contains;

// Tries the rules from top to bottom on the current word s(0) and the words placed before it,
// s(2), s(4) and further back; odd numbers are the separators between them. Class codes and marks
// take two characters a word, so ends("0103") asks for code 01 on s(4) and 03 on s(2), and m(4, 4)
// reads the marks of the same two. Edits made with DO() stay for the rules below even when the
// merge() after them is refused, so the order of rules counts. Go_On means that no rule ended the
// block.
Flow Frame::Restructure_Block_2() {
    // noun() and plain() as the block starts.
    const bool noun = E.Word_Class < 3;
    const bool plain = all(E.Pending_Word.empty(), noun) && WHEN(gen() == 0);
    // Rule 2.1 (the current word stands after the word before it).
    if (ends("01950301") && WHEN(m(4, 4) == "pp  ")) {
        if (WHEN(s(6) == "has") && E.Previous_Plural_Flag > 0) DO(s(6) = "have");
        fwc();
        // The object moves from the front to the end, hence LCase() and the new article: "Coffee",
        // "has", "drunk", "my", "father" becomes "my father which has drunk the coffee".
        if (merge(5, s(2) + " " + s(0) + " which " + s(6) + " " + s(4) + " the " + LCase(s(8)),
                    Codes::Default, {8, 8}))
            return fired();
    }
    // Rule 2.2.
    if (all(noun, codes_are("010301"), E.Pending_Word.empty()) && WHEN(all(gen() == 0, m(6, 4) == "pr  "))) {
        fwc();
        if (merge(4, s(2) + " " + s(0) + " " + s(4) + " the " + LCase(s(6)), Codes::Default, {6, 4}))
            return fired();
    }
    // Rules 2.3 to 2.6.
    if (WHEN(any(t(1) == "- ", s(0) == "and"))) return Frame::stop();
    if (E.Word_Class > 2 && ends("0103")) return Frame::stop();
    if (ends("010301") && !E.Previous_Pending_Word.empty()) return Frame::stop();
    if (ends("01950301") && WHEN(m(2) == "g1")) return Frame::stop();
    // Rule 2.7.
    if (WHEN(gen() > 0) && ends("019503")) {
        // The tail becomes 019588, which keeps tests for a closing 03 from matching this word
        // again.
        DO(E.set_code_at(p - 2, "88"));
        return Frame::stop();
    }
    // Rules 2.8 and 2.9.
    if (ends("019503") && WHEN(m(6) == "  ")) return Frame::stop();
    if (ends("01950301") && WHEN(m(8) == "  ")) return Frame::stop();
    // Rule 2.10.
    if (WHEN(gen() > 0) && ends("01950301")) {
        DO(E.set_code_at(p - 4, "88"));
        return Frame::stop();
    }
    // Rules 2.11 to 2.16.
    if (ends("010301") && WHEN(begins_with(s(4), "was "))) return Frame::stop();
    if (ends("0103") && WHEN(m(4) == "g1")) return Frame::stop();
    if (ends("010301") && WHEN(begins_with(s(4), "were "))) return Frame::stop();
    if (ends("010301") && WHEN(m(4) == "  ")) return Frame::stop();
    if (ends("0103") && WHEN(any(s(3) != " ", s(1) != " "))) return Frame::stop();
    if (ends("0103") && WHEN(contains(s(4), "'s "))) return Frame::stop();
    // Rule 2.17 (the merged word is finished).
    if (ends("0103") && WHEN(ends_with(s(2), " by"))) {
        // The agent stands first in the slots and goes last in English: "committee", "approved
        // by", "plan" gives "plan approved by the committee".
        fwc();
        if (merge(3, s(0) + " " + s(2) + " the " + s(4), Codes::Default, {4, 6})) return fired();
    }
    // Rules 2.18 to 2.21.
    if (ends("019503") && WHEN(m(6) == "g1")) return Frame::stop();
    if (ends("01950301") && WHEN(m(8) == "g1")) return Frame::stop();
    if (ends("019503") && WHEN(all(in_list(s(4), " was were "), m(6) != "pr"))) return Frame::stop();
    if (ends("019503") && WHEN(all(ends_with(s(4), " been"), m(6) != "pr"))) return Frame::stop();
    // Rule 2.22.
    if (ends("0103") && E.Plural_Flag == 0 && WHEN(begins_with(s(2), "are "))) DO(s(2) = "is " + Mid(s(2), 5));
    // Rule 2.23.
    if (ends("019503") && plain && WHEN(ends_with(s(4), " been"))) {
        // Rule 2.21 has stopped for an s(6) without the mark pr, so the word moved to the end here
        // carries that mark and gets no article: "to us", "have been", "sent", "letters" gives
        // "letters have been sent to us".
        fwc();
        if (merge(4, s(0) + " " + s(4) + " " + s(2) + " " + s(6), Codes::Default, {6, 6})) return fired();
    }
    // Rule 2.24: re-seat after the four words before.
    if (ends("01950301")) {
        fwc();
        // The merged text leaves the current word out, so a copy is held across merge() and then
        // seated behind the joined phrase. The count of 5 still includes it.
        const Text keep = s(0);
        if (merge(5, s(2) + " which " + s(6) + " " + s(4) + " the " + s(8), Codes::Default, {6, 6})) {
            reseat(keep, 6);
            return Frame::stop();
        }
    }
    // Rule 2.25: re-seat after the three words before.
    if (ends("010301")) {
        fwc();
        const Text keep = s(0);
        if (merge(4, s(2) + " " + s(4) + " " + s(6), Codes::Default, {4, 6})) {
            reseat(keep, 4);
            return Frame::stop();
        }
    }
    // Rule 2.26.
    if (ends("019503") && plain) {
        fwc();
        // The current word becomes the subject, so its Plural_Flag settles the form; "had" passes
        // unchanged. With the flag at 0, "coffee", "have", "drunk", "father" gives "father has
        // drunk the coffee".
        if (E.Plural_Flag == 0 && WHEN(s(4) == "have")) DO(s(4) = "has");
        if (E.Plural_Flag > 0 && WHEN(s(4) == "has")) DO(s(4) = "have");
        if (merge(4, s(0) + " " + s(4) + " " + s(2) + " the " + s(6), Codes::Default, {6, 6})) {
            comma_always();
            return fired();
        }
    }
    // Rule 2.27.
    if (ends("0103") && WHEN(m(4, 4) == "prpp")) {
        fwc();
        if (merge(3, s(0) + " " + s(2) + " " + s(4), Codes::Default, {4, 6})) {
            comma_always();
            return fired();
        }
    }
    // Rule 2.28.
    if (ends("010305") && WHEN(m(6, 4) == "prpp")) {
        fwc();
        if (merge(4, s(2) + " " + s(0) + " " + s(4) + " " + s(6), Codes::Default, {6, 6})) return fired();
    }
    // Rule 2.29.
    if (all(ends("030188"), noun) && WHEN(all(gen() > 0, begins_with(s(2), "to have ")))) {
        // Mid() counts from 1 and "to have " is eight characters long, so the rest starts at 9:
        // "to have seen" leaves "seen", and "film" before "boy" ends as "boy which has seen the
        // film".
        DO(s(2) = Mid(s(2), 9));
        const Text relative = E.Plural_Flag == 0 ? " which has " : " which have ";
        fwc();
        if (E.Plural_Flag == 0 && WHEN(s(4) == "have")) DO(s(4) = "has");
        if (merge(3, s(0) + relative + s(2) + " the " + s(4), Codes::Default, {4, 4})) {
            comma_always();
            return fired();
        }
    }
    // Rule 2.30.
    if (ends("01950305") && plain && WHEN(!ends_with(t(-2), "sti"))) {
        // The Finnish ending "sti" makes adverbs, and s(2) is placed here as an attribute in front
        // of the noun, so such a word is kept out.
        fwc();
        if (merge(5, s(2) + " " + s(0) + " " + s(6) + " " + s(4) + " " + s(8), Codes::Default, {8, 8})) {
            comma_always();
            return fired();
        }
    }
    // Rule 2.31 (a place before the past and its subject after it; not a
    // subject with its possessive suffix before its object: "Is\xE4ni joi
    // kahvia", my father drank coffee).
    if (ends("0103") && WHEN(m(4, 4) == "prpt") && WHEN(!owned(4))) {
        fwc();
        Text article;
        Article_For_Slot(E, E.Output_Index, article);
        E.Output_Index = p;
        if (merge(3, s(0) + " " + s(2) + " " + s(4), Codes::Default, {4, 6})) return fired();
    }
    // Rule 2.32.
    if (ends("0103") && plain && WHEN(m(4, 4) == "  pp")) {
        fwc();
        Text joiner = " which ";
        DO(if (begins_with(s(2), "is ")) joiner = " ");
        if (merge(3, s(0) + joiner + s(2) + " the " + s(4), Codes::Default, {4, 4})) return fired();
    }
    // Rules 2.33 to 2.37.
    if (ends("0103") && WHEN(all(m(4) != "pr", begins_with(s(2), "has ")))) return Frame::stop();
    if (ends("0103") && WHEN(all(m(4) != "pr", begins_with(s(2), "have ")))) return Frame::stop();
    if (WHEN(s(1) != " ")) return Frame::stop();
    if (WHEN(s(3) != " ")) return Frame::stop();
    if (!E.Previous_Pending_Word.empty() && E.Word_Class == 5) return Frame::stop();
    // Rule 2.38.
    if (ends("0301") && WHEN(m(4, 4) == "ppg1")) {
        DO(E.set_code_at(p - 2, "88"));
        return Frame::stop();
    }
    // Rules 2.39 to 2.41.
    if (ends("0103")) {
        // Active perfects such as "has built" stop here, while the passive "has been built" goes
        // on. Rules 2.33 and 2.34 already stopped "has" and "have" when s(4) is not marked pr, so
        // for those two only the pr case is left.
        const Text v = E.Output_Slots.Get_Or(p - 2, "");
        if (begins_with(v, "has ") && !begins_with(v, "has been ")) return Frame::stop();
        if (begins_with(v, "had ") && !begins_with(v, "had been ")) return Frame::stop();
        if (begins_with(v, "have ") && !begins_with(v, "have been ")) return Frame::stop();
    }
    // Rule 2.42.
    if (ends("0103") && E.Plural_Flag > 0 && WHEN(all(m(4, 4) == "  pp", ends_in_list(t(-2), 5, " neita neit\xE4 ")))) {
        // Rule 2.32 takes the same marks when plain holds, so this one serves a word with a
        // pending word or a gen() above zero, or a merge refused there.
        fwc();
        if (merge(3, s(0) + " which " + s(2) + " " + s(4), Codes::Default, {4, 4})) return fired();
    }
    return Flow::Go_On;
}

}  // namespace kv::restructure
