// Clause restructuring, rules 2.1 to 2.42: clauses whose object stands before
// the verb put subject first, agent phrases with "by", the words before the
// current one re-seated as one slot, and the guards that bound the later
// blocks.
#include "finnish_english/restructure/frame.h"

namespace kv::restructure {

using shared::contains;

Flow Restructure_Block_2(Engine& E, long& flag) {
    Frame F(E, flag);
    const bool noun = E.Word_Class < 3;
    const bool plain = all(E.Pending_Word.empty(), noun) && WHEN(F.gen() == 0);
    // Rule 2.1 (the current word stands after the word before it).
    if (F.ends("01950301") && WHEN(F.m(4, 4) == "pp  ")) {
        if (WHEN(F.s(6) == "has") && E.Previous_Plural_Flag > 0) DO(F.s(6) = "have");
        F.fwc();
        if (F.merge(5, F.s(2) + " " + F.s(0) + " which " + F.s(6) + " " + F.s(4) + " the " + LCase(F.s(8)),
                    Codes::Default, {8, 8}))
            return F.fired();
    }
    // Rule 2.2.
    if (all(noun, F.codes_are("010301"), E.Pending_Word.empty()) && WHEN(all(F.gen() == 0, F.m(6, 4) == "pr  "))) {
        F.fwc();
        if (F.merge(4, F.s(2) + " " + F.s(0) + " " + F.s(4) + " the " + LCase(F.s(6)), Codes::Default, {6, 4}))
            return F.fired();
    }
    // Rules 2.3 to 2.6.
    if (WHEN(any(F.t(1) == "- ", F.s(0) == "and"))) return Frame::stop();
    if (E.Word_Class > 2 && F.ends("0103")) return Frame::stop();
    if (F.ends("010301") && !E.Previous_Pending_Word.empty()) return Frame::stop();
    if (F.ends("01950301") && WHEN(F.m(2) == "g1")) return Frame::stop();
    // Rule 2.7.
    if (WHEN(F.gen() > 0) && F.ends("019503")) {
        DO(E.set_code_at(F.p - 2, "88"));
        return Frame::stop();
    }
    // Rules 2.8 and 2.9.
    if (F.ends("019503") && WHEN(F.m(6) == "  ")) return Frame::stop();
    if (F.ends("01950301") && WHEN(F.m(8) == "  ")) return Frame::stop();
    // Rule 2.10.
    if (WHEN(F.gen() > 0) && F.ends("01950301")) {
        DO(E.set_code_at(F.p - 4, "88"));
        return Frame::stop();
    }
    // Rules 2.11 to 2.16.
    if (F.ends("010301") && WHEN(begins_with(F.s(4), "was "))) return Frame::stop();
    if (F.ends("0103") && WHEN(F.m(4) == "g1")) return Frame::stop();
    if (F.ends("010301") && WHEN(begins_with(F.s(4), "were "))) return Frame::stop();
    if (F.ends("010301") && WHEN(F.m(4) == "  ")) return Frame::stop();
    if (F.ends("0103") && WHEN(any(F.s(3) != " ", F.s(1) != " "))) return Frame::stop();
    if (F.ends("0103") && WHEN(contains(F.s(4), "'s "))) return Frame::stop();
    // Rule 2.17 (the merged word is finished).
    if (F.ends("0103") && WHEN(ends_with(F.s(2), " by"))) {
        F.fwc();
        if (F.merge(3, F.s(0) + " " + F.s(2) + " the " + F.s(4), Codes::Default, {4, 6})) return F.fired();
    }
    // Rules 2.18 to 2.21.
    if (F.ends("019503") && WHEN(F.m(6) == "g1")) return Frame::stop();
    if (F.ends("01950301") && WHEN(F.m(8) == "g1")) return Frame::stop();
    if (F.ends("019503") && WHEN(all(in_list(F.s(4), " was were "), F.m(6) != "pr"))) return Frame::stop();
    if (F.ends("019503") && WHEN(all(ends_with(F.s(4), " been"), F.m(6) != "pr"))) return Frame::stop();
    // Rule 2.22.
    if (F.ends("0103") && E.Plural_Flag == 0 && WHEN(begins_with(F.s(2), "are "))) DO(F.s(2) = "is " + Mid(F.s(2), 5));
    // Rule 2.23.
    if (F.ends("019503") && plain && WHEN(ends_with(F.s(4), " been"))) {
        F.fwc();
        if (F.merge(4, F.s(0) + " " + F.s(4) + " " + F.s(2) + " " + F.s(6), Codes::Default, {6, 6})) return F.fired();
    }
    // Rule 2.24: re-seat after the four words before.
    if (F.ends("01950301")) {
        F.fwc();
        const Text keep = F.s(0);
        if (F.merge(5, F.s(2) + " which " + F.s(6) + " " + F.s(4) + " the " + F.s(8), Codes::Default, {6, 6})) {
            F.reseat(keep, 6);
            return Frame::stop();
        }
    }
    // Rule 2.25: re-seat after the three words before.
    if (F.ends("010301")) {
        F.fwc();
        const Text keep = F.s(0);
        if (F.merge(4, F.s(2) + " " + F.s(4) + " " + F.s(6), Codes::Default, {4, 6})) {
            F.reseat(keep, 4);
            return Frame::stop();
        }
    }
    // Rule 2.26.
    if (F.ends("019503") && plain) {
        F.fwc();
        if (E.Plural_Flag == 0 && WHEN(F.s(4) == "have")) DO(F.s(4) = "has");
        if (E.Plural_Flag > 0 && WHEN(F.s(4) == "has")) DO(F.s(4) = "have");
        if (F.merge(4, F.s(0) + " " + F.s(4) + " " + F.s(2) + " the " + F.s(6), Codes::Default, {6, 6})) {
            F.comma_always();
            return F.fired();
        }
    }
    // Rule 2.27.
    if (F.ends("0103") && WHEN(F.m(4, 4) == "prpp")) {
        F.fwc();
        if (F.merge(3, F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Default, {4, 6})) {
            F.comma_always();
            return F.fired();
        }
    }
    // Rule 2.28.
    if (F.ends("010305") && WHEN(F.m(6, 4) == "prpp")) {
        F.fwc();
        if (F.merge(4, F.s(2) + " " + F.s(0) + " " + F.s(4) + " " + F.s(6), Codes::Default, {6, 6})) return F.fired();
    }
    // Rule 2.29.
    if (all(F.ends("030188"), noun) && WHEN(all(F.gen() > 0, begins_with(F.s(2), "to have ")))) {
        DO(F.s(2) = Mid(F.s(2), 9));
        const Text relative = E.Plural_Flag == 0 ? " which has " : " which have ";
        F.fwc();
        if (E.Plural_Flag == 0 && WHEN(F.s(4) == "have")) DO(F.s(4) = "has");
        if (F.merge(3, F.s(0) + relative + F.s(2) + " the " + F.s(4), Codes::Default, {4, 4})) {
            F.comma_always();
            return F.fired();
        }
    }
    // Rule 2.30.
    if (F.ends("01950305") && plain && WHEN(!ends_with(F.t(-2), "sti"))) {
        F.fwc();
        if (F.merge(5, F.s(2) + " " + F.s(0) + " " + F.s(6) + " " + F.s(4) + " " + F.s(8), Codes::Default, {8, 8})) {
            F.comma_always();
            return F.fired();
        }
    }
    // Rule 2.31.
    if (F.ends("0103") && WHEN(F.m(4, 4) == "prpt")) {
        F.fwc();
        Text article;
        Article_For_Slot(E, E.Output_Index, article);
        E.Output_Index = F.p;
        if (F.merge(3, F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Default, {4, 6})) return F.fired();
    }
    // Rule 2.32.
    if (F.ends("0103") && plain && WHEN(F.m(4, 4) == "  pp")) {
        F.fwc();
        Text joiner = " which ";
        DO(if (begins_with(F.s(2), "is ")) joiner = " ");
        if (F.merge(3, F.s(0) + joiner + F.s(2) + " the " + F.s(4), Codes::Default, {4, 4})) return F.fired();
    }
    // Rules 2.33 to 2.37.
    if (F.ends("0103") && WHEN(all(F.m(4) != "pr", begins_with(F.s(2), "has ")))) return Frame::stop();
    if (F.ends("0103") && WHEN(all(F.m(4) != "pr", begins_with(F.s(2), "have ")))) return Frame::stop();
    if (WHEN(F.s(1) != " ")) return Frame::stop();
    if (WHEN(F.s(3) != " ")) return Frame::stop();
    if (!E.Previous_Pending_Word.empty() && E.Word_Class == 5) return Frame::stop();
    // Rule 2.38.
    if (F.ends("0301") && WHEN(F.m(4, 4) == "ppg1")) {
        DO(E.set_code_at(F.p - 2, "88"));
        return Frame::stop();
    }
    // Rules 2.39 to 2.41.
    if (F.ends("0103")) {
        const Text v = E.Output_Slots.Get_Or(F.p - 2, "");
        if (begins_with(v, "has ") && !begins_with(v, "has been ")) return Frame::stop();
        if (begins_with(v, "had ") && !begins_with(v, "had been ")) return Frame::stop();
        if (begins_with(v, "have ") && !begins_with(v, "have been ")) return Frame::stop();
    }
    // Rule 2.42.
    if (F.ends("0103") && E.Plural_Flag > 0 && WHEN(all(F.m(4, 4) == "  pp", ends_in_list(F.t(-2), 5, " neita neit\xE4 ")))) {
        F.fwc();
        if (F.merge(3, F.s(0) + " which " + F.s(2) + " " + F.s(4), Codes::Default, {4, 4})) return F.fired();
    }
    return Flow::Go_On;
}

}  // namespace kv::restructure
