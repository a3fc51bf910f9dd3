// Clause restructuring, rules 1.1 to 1.36: "is not" as "has not", noun-verb-
// noun sentences, participial attributes as relative clauses, agent phrases
// with "by", capitalised and postpositional next words, and the guards that
// leave progressive, perfect, past, infinitive and negated forms alone.
#include "finnish_english/restructure/frame.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv::restructure {

using shared::contains;

// Reorders the English slots collected so far around the current word, so that a Finnish attribute
// placed before its noun can follow it in English. s(0) is the current word, s(2), s(4) and so on
// are earlier words, and odd offsets are separators. Codes and marks use two characters per
// earlier word, oldest first, ending at p - 2, so "0103" describes s(4) and s(2). Rules run in
// order and early edits feed later tests. A successful merge leaves through fired(), a guard
// leaves through stop(), and otherwise control reaches Go_On with the edits kept.
Flow Frame::Restructure_Block_1() {
    // The class as the block starts (a word that rule 1.4 joins changes it).
    const bool noun = E.Word_Class < 3;
    // Rule 1.1.
    if (ends("019503") && WHEN(s(4) == "is not")) DO(s(4) = "has not");
    // Rule 1.2.
    if (noun && codes_are("010301") && WHEN(all(Mid(E.Word_Marks, 1, 6) == "      ", begins_with(s(4), "is ")))) {
        fwc();
        rebuild(s(2) + " " + s(0) + " " + s(4) + " " + s(6), 0);
        return fired();
    }
    // Rule 1.3.
    if (noun && ends("0103") && WHEN(m(2) == "pp") && WHEN(contains(s(4), "'s "))) {
        if (merge(3, s(0) + " which " + s(2) + " " + s(4), Codes::Kept)) return fired();
    }
    // Rule 1.4: a capitalised pair.
    if (noun && ends("0103") && shared::not_lower(shared::first_char(E.Current_Word_As_Written)) &&
        WHEN(all(t(1) == " ", shared::not_lower(shared::first_char(t(2)))))) {
        const Next_Word w = Look_Up_Next(*this, Join_Test::Any, Finish::Capital);
        if (w.found) {
            // The next word becomes part of the current slot, so the source index must move on to
            // j + 2. Otherwise the same word would be handled again as a word of its own.
            DO(s(0) = s(0) + " " + w.text);
            E.Source_Index = j + 2;
        }
    }
    now();
    // Rule 1.5.
    if (noun && ends("0103") && WHEN(gen() > 0)) return Frame::stop();
    // Rule 1.6: the second word of a sentence has nothing before it to join.
    if (p < 5) return Frame::stop();
    if (ends("018801") && WHEN(all(begins_with(s(4), "to have "), s(4) != "to have been"))) {
        // "to have " is eight characters, so Mid from 9 keeps the participle: "to have bought"
        // becomes "bought". This must come before s(6) is built from s(4), and both sources are
        // cleared only afterwards. With "car", "to have bought" and "man" in slots 6, 4 and 2,
        // slot 6 ends as "the man which bought the car". No slots are removed, so positions stay
        // as they were.
        DO(s(4) = Mid(s(4), 9));
        DO(s(6) = "the " + s(2) + " which " + s(4) + " the " + s(6));
        DO(E.set_code_at(p - 2, "88"));
        DO(s(4).clear());
        DO(s(2).clear());
        return Frame::stop();
    }
    // Rule 1.7.
    if (ends("010301") && WHEN(m(6, 4) == "g1pp")) return Frame::stop();
    // Rule 1.8.
    if (ends("010305") && WHEN(all(begins_with(s(4), "is "), E.Plural_Flag > 0))) DO(s(4) = "are " + Mid(s(4), 4));
    // Rule 1.9.
    if (all(E.Pending_Word.empty(), noun, ends("0103")) && WHEN(gen() == 0) &&
        WHEN(all(m(2) == "pp", in_list(s(4), " me you us the him her it ")))) {
        fwc();
        if (merge(3, "the " + s(0) + " which has " + s(2) + " " + LCase(s(4)) + ",", Codes::Default, {4, 4}))
            return fired();
    }
    // Rule 1.10.
    if (ends("0103") && WHEN(all(begins_with(s(2), "is "), E.Plural_Flag > 0))) DO(s(2) = "are " + Mid(s(2), 4));
    // Rules 1.11 and 1.12.
    if (all(E.Pending_Word.empty(), noun, codes_are("0103")) && WHEN(gen() == 0)) {
        if (WHEN(Mid(E.Word_Marks, 1, 4) == "prpp")) {
            fwc();
            // s(4) opened the sentence, since codes_are matches the whole code string and not just
            // its tail. It now moves inside the clause, hence LCase. s(1) keeps the separator that
            // already stood before the current word.
            if (merge(3, s(0) + s(1) + s(2) + " " + LCase(s(4)), Codes::Default, {4, 4})) {
                comma_after();
                return fired();
            }
        }
        // Only a one-word participle takes "which" here. "written by" contains a space and falls
        // through to the agent rules further down.
        if (WHEN(all(m(2) == "pp", !contains(s(2), " ")))) {
            fwc();
            if (merge(3, s(0) + " which " + s(2) + " " + LCase(s(4)), Codes::Default, {4, 4})) {
                comma_after();
                return fired();
            }
        }
    }
    // Rule 1.13.
    if (ends("0103") && WHEN(m(4, 4) == "  pp")) {
        if (WHEN(any(begins_with(s(2), "have "), begins_with(s(2), "has ")))) {
            // Recoding the verb from 03 to 88 keeps later "0103" patterns from matching it as a
            // participial attribute.
            DO(E.set_code_at(p - 2, "88"));
            return Frame::stop();
        }
        // A Finnish participle in -nut or -nyt is singular, so it cannot be the attribute of a
        // plural noun.
        if (E.Plural_Flag > 0 && WHEN(ends_in_list(t(-2), 2, " ut yt "))) return Frame::stop();
    }
    // Rule 1.14.
    if (ends("010301") && WHEN(begins_with(s(4), "have ")) && WHEN(m(6, 6) == "  pp  ")) return Frame::stop();
    // Rule 1.15.
    if (noun && ends("0103") && WHEN(shared::not_lower(shared::first_char(t(0)))) &&
        WHEN(shared::not_lower(shared::first_char(t(2)))))
        return Frame::stop();
    // Rule 1.16.
    if (ends("01950301")) {
        if (WHEN(m(8, 8) == "    pp  ")) return Frame::stop();
        if (WHEN(ends_with(s(6), " been"))) return Frame::stop();
    }
    // Rule 1.17: a postposition after a genitive.
    if (E.Word_Class < 2 && WHEN(all(gen() > 0, t(1) == " ")) && WHEN(in_list(t(2), E.Finnish_Postpositions))) {
        const Next_Word w = Look_Up_Next(*this);
        if (w.found) {
            E.Word_Class = 1;
            // Finnish puts the postposition after its noun and English puts it before: "house"
            // followed by a word translated as "behind" gives "behind the house".
            DO(s(0) = w.text + " the " + s(0));
            E.Source_Index = j + 2;
            DO(E.flag(p) = 0);
            if (ends("88") && WHEN(begins_with(s(2), "to have "))) {
                // Text, code and mark change together: "to have seen" becomes "seen" with code 03
                // and mark pp, which is the form the participle rules below look for.
                DO(s(2) = Mid(s(2), 9));
                DO(E.set_code_at(p - 2, "03"));
                DO(E.set_mark_at(p - 2, "pp"));
            }
        }
    }
    now();
    // Rule 1.18.
    if (ends("0103")) {
        const Text v = E.Output_Slots.Get_Or(p - 2, "");
        if (begins_with(v, "is ") && ends_with(v, "ing")) return Frame::stop();
        // "is being built" contains "ing " but is let through as a passive, while "is reading now"
        // stops.
        if (!contains(v, " being ") && begins_with(v, "is ") && contains(v, "ing ")) return Frame::stop();
        if (begins_with(v, "are ") && ends_with(v, "ing")) return Frame::stop();
        if (begins_with(v, "are ") && contains(v, "ing ")) return Frame::stop();
        // The spaces on both sides matter: "has been seen" stops, but a bare "been" passes and is
        // still available to rule 1.28.
        if (contains(v, " been ")) return Frame::stop();
        if (begins_with(v, "was ")) return Frame::stop();
        if (begins_with(v, "were ")) return Frame::stop();
        if (WHEN(m(4, 4) == "  pt")) return Frame::stop();
        if (WHEN(m(4, 4) == "pr  ")) return Frame::stop();
    }
    // Rule 1.19.
    if (noun && ends("0103") && E.Plural_Flag > 0 && WHEN(begins_with(s(2), "is "))) DO(s(2) = "are " + Mid(s(2), 4));
    // Rule 1.20.
    if (ends("010301")) {
        const Text v = E.Output_Slots.Get_Or(p - 4, "");
        if (contains(v, " been ")) return Frame::stop();
        if (begins_with(v, "is ") && ends_with(v, "ing")) return Frame::stop();
        if (begins_with(v, "is ") && contains(v, "ing ")) return Frame::stop();
        if (WHEN(m(6, 4) == "  pt")) return Frame::stop();
    }
    // Rule 1.21.
    if (ends("019503") && WHEN(all(noun, m(6, 6) == "    pp"))) return Frame::stop();
    // Rule 1.22: "which has" after the possessor and the current word.
    if (ends("010301") && WHEN(begins_with(s(4), "to have ")) && WHEN(m(6, 6) == "prppg1")) {
        const Text w = E.Previous_Plural_Flag == 0 ? "which has " : "which have ";
        // "to have seen" becomes "which has seen", or "which have seen" when the previous word was
        // plural. The rewritten slot then goes into the merged text after the current word.
        DO(s(4) = w + Mid(s(4), 9));
        if (merge(4, s(2) + s(1) + s(0) + " " + s(4) + " " + s(6), Codes::Default, {6, 6})) {
            comma_after();
            return fired();
        }
    }
    // Rule 1.23.
    if (all(E.Pending_Word.empty(), noun, ends("010301")) && WHEN(gen() == 0) &&
        WHEN(all(m(2) == "g1", ends_with(s(4), " by")))) {
        // The possessor stays in front of the current word and the agent phrase goes behind it:
        // "teacher", "written by", "girl" and "book" give "girl's book written by the teacher".
        if (E.Plural_Flag == 0) {
            DO(s(2) += "'s");
        } else {
            fwc();
            DO(s(2) += "'");
        }
        if (merge(4, s(2) + s(1) + s(0) + " " + s(4) + " the " + s(6), Codes::Default, {6, 6})) {
            comma_after();
            return fired();
        }
    }
    // Rule 1.24.
    if (all(E.Pending_Word.empty(), noun, ends("01950305")) && WHEN(gen() == 0) &&
        WHEN(all(m(8, 6) == "    pp", !ends_with(t(-2), "sti")))) {
        if (E.Plural_Flag > 0) fwc();
        // The verb has to agree with the current word, which becomes its subject: "car", "have",
        // "bought", "old" and "man" give "old man which has bought car".
        if (E.Plural_Flag == 0 && WHEN(s(6) == "have")) DO(s(6) = "has");
        if (merge(5, s(2) + " " + s(0) + " which " + s(6) + " " + s(4) + " " + s(8), Codes::Default, {8, 8}))
            return fired();
    }
    // Rule 1.25.
    if (all(E.Pending_Word.empty(), noun, codes_are("01950301")) && WHEN(gen() == 0) &&
        WHEN(Mid(E.Word_Marks, 1, 8) == "g1  ppg1")) {
        fwc();
        // Slots come out in the order 0, 2, 6, 4, 8, so the word that opened the sentence ends up
        // last, as the agent or object of the participle.
        if (merge(5, s(0) + " of " + s(2) + " " + s(6) + " " + s(4) + " the " + s(8), Codes::Default, {8, 8}))
            return fired();
    }
    // Rule 1.26.
    if (ends("0103") && ends_in_list(E.Current_Word_As_Written, 3, " nsa ns\xE4 ")) {
        // The endings tested are the Finnish third-person possessive suffix, with \xE4 as the
        // single-byte form of its last letter. Code 88 takes the verb out of the "0103" rules that
        // follow.
        DO(E.set_code_at(p - 2, "88"));
        return Frame::stop();
    }
    // Rule 1.27.
    if (ends("0103") && WHEN(m(4, 4) == "g1  ") && WHEN(ends_with(s(2), " by"))) DO(E.set_mark_at(p - 2, "pp"));
    // Rule 1.28.
    if (noun && ends("0103") && WHEN(m(4, 4) == "prpp") && WHEN(s(2) == "been")) {
        fwc();
        if (merge(3, s(0) + " which had " + s(2) + " the " + LCase(s(4)), Codes::Default, {4, 4}))
            return fired();
    }
    // Rules 1.29 and 1.30.
    if (noun && ends("0103") && WHEN(m(4, 4) == "g1pp")) {
        // Rule 1.27 may just have set the pp mark, so a slot ending in " by" that had a blank mark
        // also arrives here. If this merge returns false, the "which" form below is tried.
        if (WHEN(ends_with(s(2), " by"))) {
            fwc();
            if (merge(3, s(0) + " " + s(2) + " the " + LCase(s(4)), Codes::Default, {4, 4})) {
                comma_after();
                return fired();
            }
        }
        fwc();
        Text w = " which has ";
        // A verb that brings its own auxiliary must not get a second one: "bought" gives "which
        // has bought", and "has bought" gives "which has bought" too, not "which has has bought".
        DO(if (begins_with(s(2), "has ") || begins_with(s(2), "have ")) w = " which ");
        if (merge(3, "the " + s(0) + w + s(2) + " the " + LCase(s(4)), Codes::Default, {4, 4}))
            return fired();
    }
    // Rule 1.31.
    if (noun && ends("0103") && WHEN(all(m(4, 4) == "  pp", ends_with(s(2), " by")))) {
        fwc();
        // "Teacher", "written by" and "book" become "book written by the teacher".
        if (merge(3, s(0) + " " + s(2) + " the " + LCase(s(4)), Codes::Default, {4, 4})) return fired();
    }
    // Rule 1.32.
    if (ends("880103") && WHEN(m(6) == "Nu")) DO(E.set_code_at(p - 6, "05"));
    // Rule 1.33: negations.
    {
        // Text beginning with "ha" is exempt, which covers "has not" and "have not", including the
        // "has not" that rule 1.1 makes from "is not". "is not seen" counts as negated and "has
        // not seen" does not.
        auto negated = [](const Text& v, bool inside) {
            return (inside ? contains(v, " not ") : ends_with(v, " not")) && !begins_with(v, "ha");
        };
        const Text v2 = E.Output_Slots.Get_Or(p - 2, "");
        const Text v4 = E.Output_Slots.Get_Or(p - 4, "");
        if (negated(v2, true) || negated(v4, true) || negated(v2, false) || negated(v4, false)) return Frame::stop();
        // Slot p - 6 is read directly, without a fallback value, so p must be above 6. The match
        // on "not" needs no spaces, so a slot holding only that word counts.
        if (p > 6) {
            const Text v6 = E.slot(p - 6);
            if (!begins_with(v6, "ha") && ends("01950301") && contains(v6, "not")) return Frame::stop();
        }
    }
    // Rule 1.34.
    if (ends("0103")) {
        // A g1 word before a verb without " by" is left alone; the " by" cases had their chance in
        // rule 1.29.
        if (WHEN(all(m(4) == "g1", !ends_with(s(2), " by")))) return Frame::stop();
        if (WHEN(m(4, 4) == "    ")) return Frame::stop();
        if (WHEN(m(4, 4) == "  pt")) return Frame::stop();
        if (WHEN(begins_with(s(2), "to "))) return Frame::stop();
    }
    // Rule 1.35.
    if (ends("010301")) {
        if (WHEN(m(2) != "  ")) return Frame::stop();
        if (WHEN(m(6, 4) == "  pt")) return Frame::stop();
        if (WHEN(begins_with(s(4), "to "))) return Frame::stop();
    }
    // Rule 1.36.
    if (noun && ends("050103") && WHEN(m(4, 4) == "prpp")) {
        // Rule 1.32 recodes an 88 slot marked Nu to 05, which is how such a slot can match the
        // "050103" pattern here.
        if (WHEN(m(6) == "Nu")) E.Plural_Flag = 1;
        fwc();
        // s(6) lies outside the three merged slots and stays in front of the result, so "the " is
        // removed from the current word to keep an article from following it.
        DO(s(0) = stage::replace_whole_words(s(0), "the ", ""));
        if (merge(3, s(0) + " " + s(2) + " " + LCase(s(4)), Codes::Default, {4, 4})) return fired();
    }
    // No rule ended the block, but in-place edits such as "are" for "is", a joined next word or a
    // changed code remain in the frame.
    return Flow::Go_On;
}

}  // namespace kv::restructure
