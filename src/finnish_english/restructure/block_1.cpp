// Clause restructuring, rules 1.1 to 1.36: "is not" as "has not", noun-verb-
// noun sentences, participial attributes as relative clauses, agent phrases
// with "by", capitalised and postpositional next words, and the guards that
// leave progressive, perfect, past, infinitive and negated forms alone.
#include "finnish_english/restructure/frame.h"

namespace kv::restructure {

using shared::contains;

Flow Restructure_Block_1(Engine& E, long& flag) {
    Frame F(E, flag);
    const bool noun = E.Word_Class < 3;
    // Rule 1.1.
    if (F.ends("019503") && WHEN(F.s(4) == "is not")) DO(F.s(4) = "has not");
    // Rule 1.2.
    if (noun && F.codes_are("010301") && WHEN(all(Mid(E.Word_Marks, 1, 6) == "      ", begins_with(F.s(4), "is ")))) {
        F.fwc();
        F.rebuild(F.s(2) + " " + F.s(0) + " " + F.s(4) + " " + F.s(6), 0);
        return F.fired();
    }
    // Rule 1.3.
    if (noun && F.ends("0103") && WHEN(F.m(2) == "pp") && WHEN(contains(F.s(4), "'s "))) {
        if (F.merge(3, F.s(0) + " which " + F.s(2) + " " + F.s(4), Codes::Kept)) return F.fired();
    }
    // Rule 1.4: a capitalised pair.
    if (noun && F.ends("0103") && shared::not_lower(shared::first_char(E.Current_Word_As_Written)) &&
        WHEN(all(F.t(1) == " ", shared::not_lower(shared::first_char(F.t(2)))))) {
        const Next_Word w = Look_Up_Next(F, Join_Test::Any, Finish::Capital);
        if (w.found) {
            DO(F.s(0) = F.s(0) + " " + w.text);
            E.Source_Index = F.j + 2;
        }
    }
    F.now();
    // Rule 1.5.
    if (noun && F.ends("0103") && WHEN(F.gen() > 0)) return Frame::stop();
    // Rule 1.6: the second word of a sentence has nothing before it to join.
    if (F.p < 5) return Frame::stop();
    if (F.ends("018801") && WHEN(all(begins_with(F.s(4), "to have "), F.s(4) != "to have been"))) {
        DO(F.s(4) = Mid(F.s(4), 9));
        DO(F.s(6) = "the " + F.s(2) + " which " + F.s(4) + " the " + F.s(6));
        DO(E.set_code_at(F.p - 2, "88"));
        DO(F.s(4).clear());
        DO(F.s(2).clear());
        return Frame::stop();
    }
    // Rule 1.7.
    if (F.ends("010301") && WHEN(F.m(6, 4) == "g1pp")) return Frame::stop();
    // Rule 1.8.
    if (F.ends("010305") && WHEN(all(begins_with(F.s(4), "is "), E.Plural_Flag > 0))) DO(F.s(4) = "are " + Mid(F.s(4), 4));
    // Rule 1.9.
    if (all(E.Pending_Word.empty(), noun, F.ends("0103")) && WHEN(F.gen() == 0) &&
        WHEN(all(F.m(2) == "pp", in_list(F.s(4), " me you us the him her it ")))) {
        F.fwc();
        if (F.merge(3, "the " + F.s(0) + " which has " + F.s(2) + " " + LCase(F.s(4)) + ",", Codes::Default, {4, 4}))
            return F.fired();
    }
    // Rule 1.10.
    if (F.ends("0103") && WHEN(all(begins_with(F.s(2), "is "), E.Plural_Flag > 0))) DO(F.s(2) = "are " + Mid(F.s(2), 4));
    // Rules 1.11 and 1.12.
    if (all(E.Pending_Word.empty(), noun, F.codes_are("0103")) && WHEN(F.gen() == 0)) {
        if (WHEN(Mid(E.Word_Marks, 1, 4) == "prpp")) {
            F.fwc();
            if (F.merge(3, F.s(0) + F.s(1) + F.s(2) + " " + LCase(F.s(4)), Codes::Default, {4, 4})) {
                F.comma_after();
                return F.fired();
            }
        }
        if (WHEN(all(F.m(2) == "pp", !contains(F.s(2), " ")))) {
            F.fwc();
            if (F.merge(3, F.s(0) + " which " + F.s(2) + " " + LCase(F.s(4)), Codes::Default, {4, 4})) {
                F.comma_after();
                return F.fired();
            }
        }
    }
    // Rule 1.13.
    if (F.ends("0103") && WHEN(F.m(4, 4) == "  pp")) {
        if (WHEN(any(begins_with(F.s(2), "have "), begins_with(F.s(2), "has ")))) {
            DO(E.set_code_at(F.p - 2, "88"));
            return Frame::stop();
        }
        if (E.Plural_Flag > 0 && WHEN(ends_in_list(F.t(-2), 2, " ut yt "))) return Frame::stop();
    }
    // Rule 1.14.
    if (F.ends("010301") && WHEN(begins_with(F.s(4), "have ")) && WHEN(F.m(6, 6) == "  pp  ")) return Frame::stop();
    // Rule 1.15.
    if (noun && F.ends("0103") && WHEN(shared::not_lower(shared::first_char(F.t(0)))) &&
        WHEN(shared::not_lower(shared::first_char(F.t(2)))))
        return Frame::stop();
    // Rule 1.16.
    if (F.ends("01950301")) {
        if (WHEN(F.m(8, 8) == "    pp  ")) return Frame::stop();
        if (WHEN(ends_with(F.s(6), " been"))) return Frame::stop();
    }
    // Rule 1.17: a postposition after a genitive.
    if (E.Word_Class < 2 && WHEN(all(F.gen() > 0, F.t(1) == " ")) && WHEN(in_list(F.t(2), E.Finnish_Postpositions))) {
        const Next_Word w = Look_Up_Next(F);
        if (w.found) {
            E.Word_Class = 1;
            DO(F.s(0) = w.text + " the " + F.s(0));
            E.Source_Index = F.j + 2;
            DO(E.flag(F.p) = 0);
            if (F.ends("88") && WHEN(begins_with(F.s(2), "to have "))) {
                DO(F.s(2) = Mid(F.s(2), 9));
                DO(E.set_code_at(F.p - 2, "03"));
                DO(E.set_mark_at(F.p - 2, "pp"));
            }
        }
    }
    F.now();
    // Rule 1.18.
    if (F.ends("0103")) {
        const Text v = E.Output_Slots.Get_Or(F.p - 2, "");
        if (begins_with(v, "is ") && ends_with(v, "ing")) return Frame::stop();
        if (!contains(v, " being ") && begins_with(v, "is ") && contains(v, "ing ")) return Frame::stop();
        if (begins_with(v, "are ") && ends_with(v, "ing")) return Frame::stop();
        if (begins_with(v, "are ") && contains(v, "ing ")) return Frame::stop();
        if (contains(v, " been ")) return Frame::stop();
        if (begins_with(v, "was ")) return Frame::stop();
        if (begins_with(v, "were ")) return Frame::stop();
        if (WHEN(F.m(4, 4) == "  pt")) return Frame::stop();
        if (WHEN(F.m(4, 4) == "pr  ")) return Frame::stop();
    }
    // Rule 1.19.
    if (noun && F.ends("0103") && E.Plural_Flag > 0 && WHEN(begins_with(F.s(2), "is "))) DO(F.s(2) = "are " + Mid(F.s(2), 4));
    // Rule 1.20.
    if (F.ends("010301")) {
        const Text v = E.Output_Slots.Get_Or(F.p - 4, "");
        if (contains(v, " been ")) return Frame::stop();
        if (begins_with(v, "is ") && ends_with(v, "ing")) return Frame::stop();
        if (begins_with(v, "is ") && contains(v, "ing ")) return Frame::stop();
        if (WHEN(F.m(6, 4) == "  pt")) return Frame::stop();
    }
    // Rule 1.21.
    if (F.ends("019503") && WHEN(all(noun, F.m(6, 6) == "    pp"))) return Frame::stop();
    // Rule 1.22: "which has" after the possessor and the current word.
    if (F.ends("010301") && WHEN(begins_with(F.s(4), "to have ")) && WHEN(F.m(6, 6) == "prppg1")) {
        const Text w = E.Previous_Plural_Flag == 0 ? "which has " : "which have ";
        DO(F.s(4) = w + Mid(F.s(4), 9));
        if (F.merge(4, F.s(2) + F.s(1) + F.s(0) + " " + F.s(4) + " " + F.s(6), Codes::Default, {6, 6})) {
            F.comma_after();
            return F.fired();
        }
    }
    // Rule 1.23.
    if (all(E.Pending_Word.empty(), noun, F.ends("010301")) && WHEN(F.gen() == 0) &&
        WHEN(all(F.m(2) == "g1", ends_with(F.s(4), " by")))) {
        if (E.Plural_Flag == 0) {
            DO(F.s(2) += "'s");
        } else {
            F.fwc();
            DO(F.s(2) += "'");
        }
        if (F.merge(4, F.s(2) + F.s(1) + F.s(0) + " " + F.s(4) + " the " + F.s(6), Codes::Default, {6, 6})) {
            F.comma_after();
            return F.fired();
        }
    }
    // Rule 1.24.
    if (all(E.Pending_Word.empty(), noun, F.ends("01950305")) && WHEN(F.gen() == 0) &&
        WHEN(all(F.m(8, 6) == "    pp", !ends_with(F.t(-2), "sti")))) {
        if (E.Plural_Flag > 0) F.fwc();
        if (E.Plural_Flag == 0 && WHEN(F.s(6) == "have")) DO(F.s(6) = "has");
        if (F.merge(5, F.s(2) + " " + F.s(0) + " which " + F.s(6) + " " + F.s(4) + " " + F.s(8), Codes::Default, {8, 8}))
            return F.fired();
    }
    // Rule 1.25.
    if (all(E.Pending_Word.empty(), noun, F.codes_are("01950301")) && WHEN(F.gen() == 0) &&
        WHEN(Mid(E.Word_Marks, 1, 8) == "g1  ppg1")) {
        F.fwc();
        if (F.merge(5, F.s(0) + " of " + F.s(2) + " " + F.s(6) + " " + F.s(4) + " the " + F.s(8), Codes::Default, {8, 8}))
            return F.fired();
    }
    // Rule 1.26.
    if (F.ends("0103") && ends_in_list(E.Current_Word_As_Written, 3, " nsa ns\xE4 ")) {
        DO(E.set_code_at(F.p - 2, "88"));
        return Frame::stop();
    }
    // Rule 1.27.
    if (F.ends("0103") && WHEN(F.m(4, 4) == "g1  ") && WHEN(ends_with(F.s(2), " by"))) DO(E.set_mark_at(F.p - 2, "pp"));
    // Rule 1.28.
    if (noun && F.ends("0103") && WHEN(F.m(4, 4) == "prpp") && WHEN(F.s(2) == "been")) {
        F.fwc();
        if (F.merge(3, F.s(0) + " which had " + F.s(2) + " the " + LCase(F.s(4)), Codes::Default, {4, 4}))
            return F.fired();
    }
    // Rules 1.29 and 1.30.
    if (noun && F.ends("0103") && WHEN(F.m(4, 4) == "g1pp")) {
        if (WHEN(ends_with(F.s(2), " by"))) {
            F.fwc();
            if (F.merge(3, F.s(0) + " " + F.s(2) + " the " + LCase(F.s(4)), Codes::Default, {4, 4})) {
                F.comma_after();
                return F.fired();
            }
        }
        F.fwc();
        Text w = " which has ";
        DO(if (begins_with(F.s(2), "has ") || begins_with(F.s(2), "have ")) w = " which ");
        if (F.merge(3, "the " + F.s(0) + w + F.s(2) + " the " + LCase(F.s(4)), Codes::Default, {4, 4}))
            return F.fired();
    }
    // Rule 1.31.
    if (noun && F.ends("0103") && WHEN(all(F.m(4, 4) == "  pp", ends_with(F.s(2), " by")))) {
        F.fwc();
        if (F.merge(3, F.s(0) + " " + F.s(2) + " the " + LCase(F.s(4)), Codes::Default, {4, 4})) return F.fired();
    }
    // Rule 1.32.
    if (F.ends("880103") && WHEN(F.m(6) == "Nu")) DO(E.set_code_at(F.p - 6, "05"));
    // Rule 1.33: negations.
    {
        auto negated = [](const Text& v, bool inside) {
            return (inside ? contains(v, " not ") : ends_with(v, " not")) && !begins_with(v, "ha");
        };
        const Text v2 = E.Output_Slots.Get_Or(F.p - 2, "");
        const Text v4 = E.Output_Slots.Get_Or(F.p - 4, "");
        if (negated(v2, true) || negated(v4, true) || negated(v2, false) || negated(v4, false)) return Frame::stop();
        if (F.p > 6) {
            const Text v6 = E.slot(F.p - 6);
            if (!begins_with(v6, "ha") && F.ends("01950301") && contains(v6, "not")) return Frame::stop();
        }
    }
    // Rule 1.34.
    if (F.ends("0103")) {
        if (WHEN(all(F.m(4) == "g1", !ends_with(F.s(2), " by")))) return Frame::stop();
        if (WHEN(F.m(4, 4) == "    ")) return Frame::stop();
        if (WHEN(F.m(4, 4) == "  pt")) return Frame::stop();
        if (WHEN(begins_with(F.s(2), "to "))) return Frame::stop();
    }
    // Rule 1.35.
    if (F.ends("010301")) {
        if (WHEN(F.m(2) != "  ")) return Frame::stop();
        if (WHEN(F.m(6, 4) == "  pt")) return Frame::stop();
        if (WHEN(begins_with(F.s(4), "to "))) return Frame::stop();
    }
    // Rule 1.36.
    if (noun && F.ends("050103") && WHEN(F.m(4, 4) == "prpp")) {
        if (WHEN(F.m(6) == "Nu")) E.Plural_Flag = 1;
        F.fwc();
        DO(F.s(0) = Replace(F.s(0), "the ", ""));
        if (F.merge(3, F.s(0) + " " + F.s(2) + " " + LCase(F.s(4)), Codes::Default, {4, 4})) return F.fired();
    }
    return Flow::Go_On;
}

}  // namespace kv::restructure
