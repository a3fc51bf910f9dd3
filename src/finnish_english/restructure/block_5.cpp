// Clause restructuring, rules 5.1 to 5.39: the last relative clauses,
// progressive passives, the rebuild of sentences of two and three words, and
// multi-word names joined through the look-up or the Finnish analyser.
#include "finnish_english/restructure/frame.h"

namespace kv::restructure {

using shared::contains;

void Restructure_Block_5(Engine& E, long& flag) {
    Frame F(E, flag);
    auto noun = [&] { return E.Word_Class < 3; };
    auto gen = [&](long k) { return E.Genitive_Flags.Get_Or(k, 0); };
    auto plain = [&] { return all(E.Pending_Word.empty(), noun()) && WHEN(F.gen() == 0); };
    auto marks = [&](long from, long n) { return Mid(E.Word_Marks, from, n); };
    auto fwc_if_plural = [&] {
        if (E.Plural_Flag > 0) F.fwc();
    };
    // Rules 5.1 to 5.3.
    if (plain()) {
        if (all(F.ends("0103"), E.Previous_Verb_Form_Code == 2) && WHEN(F.m(4, 4) == "g1pp")) {
            F.fwc();
            if (F.merge(3, F.s(0) + " which " + F.s(2) + " the " + F.s(4), Codes::Default, {4, 4})) {
                F.comma_after();
                F.fired();
                return;
            }
        }
        if (F.ends("0103") && WHEN(F.m(4, 4) == "prCo")) {
            F.fwc();
            if (F.merge(3, F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Default, {4, 4})) {
                F.fired();
                return;
            }
        }
        if (F.ends("010305") && WHEN(F.m(6, 6) == "prCo  ")) {
            F.fwc();
            if (F.merge(4, F.s(2) + F.s(1) + F.s(0) + " " + F.s(4) + " " + F.s(6), Codes::Default, {6, 6})) {
                F.fired();
                return;
            }
        }
    }
    // Rule 5.4.
    if (F.codes_are("010301") && marks(1, 6) == "prpp  ") {
        if (begins_with(E.slot(3), "be "))
            E.slot(3) = (E.Previous_Plural_Flag == 0 ? "which has been " : "which have been ") + Mid(E.slot(3), 4);
        E.slot(1) = E.slot(5) + " " + E.slot(3) + " " + E.slot(1);
        Mid_Set(E.Class_Codes, 1, 6, "888888");
        E.slot(5).clear();
        E.slot(3).clear();
        return;
    }
    // Rule 5.5.
    if (F.codes_are("0103") && marks(1, 4) == "prpp") {
        F.fwc();
        if (begins_with(E.slot(3), "been "))
            E.slot(3) = (E.Plural_Flag == 0 ? "which has been " : "which have been ") + Mid(E.slot(3), 6);
        F.rebuild(E.slot(5) + " " + E.slot(3) + " " + E.slot(1), 4);
        F.fired();
        return;
    }
    // Rule 5.6.
    if (F.codes_are("010305") && plain() && marks(1, 6) == "pr    ") {
        F.fwc();
        if (begins_with(E.slot(3), "be ")) E.slot(3) = (E.Plural_Flag == 0 ? "is " : "are ") + Mid(E.slot(3), 4);
        F.rebuild(E.slot(5) + E.slot(6) + E.slot(7) + " " + E.slot(3) + " " + E.slot(1), 6);
        F.fired();
        return;
    }
    // Rule 5.7.
    if (F.ends("0103") && plain() && WHEN(F.m(4, 4) == "g1pp")) {
        for (const char* lead : {"be ", "been ", "has ", "have "})
            DO(if (begins_with(F.s(2), lead)) F.s(2) = Mid(F.s(2), Len(lead) + 1));
        return;
    }
    // Rule 5.8 (the pending preposition stands in the merged slot, which is
    // finished with it).
    if (all(F.ends("0103"), !E.Pending_Word.empty(), E.Pending_Word == E.Previous_Pending_Word) &&
        WHEN(F.m(4, 4) == "prpp")) {
        Text relative = "which has";
        if (E.Plural_Flag > 0) {
            F.fwc();
            relative = "which have";
        }
        if (F.merge(3, E.Pending_Word + " the " + F.s(0) + " " + relative + " " + F.s(2) + " " + F.s(4), Codes::Default,
                    {4, 4})) {
            E.Pending_Word.clear();
            F.fired();
            return;
        }
    }
    // Rules 5.9 and 5.10.
    if (all(F.ends("0103"), noun(), !E.Pending_Word.empty())) return;
    if (F.ends("0103")) {
        if (WHEN(ends_with(F.s(4), " which"))) return;
        if (WHEN(ends_with(F.s(4), " this"))) return;
    }
    // Rules 5.11 and 5.12.
    if (WHEN(begins_with(F.s(2), "is ")) && E.Plural_Flag > 0) {
        DO(F.s(2) = "are " + Mid(F.s(2), 4));
        E.Plural_Subject_Flag = 1;
    }
    if (WHEN(begins_with(F.s(2), "has ")) && E.Plural_Flag > 0) {
        DO(F.s(2) = "have " + Mid(F.s(2), 5));
        E.Plural_Subject_Flag = 1;
    }
    // Rule 5.13.
    if (all(F.ends("0103"), noun()) && WHEN(F.gen() == 0) &&
        WHEN(any(all(F.m(4, 4) == "prpp", begins_with(F.s(2), "is ")), all(F.m(4, 4) == "prpp", begins_with(F.s(2), "are ")),
                 all(E.Plural_Flag > 0, E.Previous_Plural_Flag > 0)))) {
        fwc_if_plural();
        if (F.merge(3, F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Append_01, {4, 4})) {
            F.fired();
            return;
        }
    }
    // Rule 5.14.
    if (F.codes_are("010305") && marks(1, 6) == "prpt  ") {
        fwc_if_plural();
        F.rebuild(E.slot(5) + E.slot(6) + E.slot(7) + " " + E.slot(3) + " " + E.slot(1), 6);
        F.fired();
        return;
    }
    // Rules 5.15 and 5.16.
    if (all(F.ends("0103"), noun()) && WHEN(all(F.gen() > 0, F.m(4, 4) == "g1pp"))) {
        fwc_if_plural();
        if (F.merge(3, F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Append_01)) {
            DO(E.set_mark_at(F.p - 4, "g1"));
            DO(E.set_mark_at(F.p - 2, "  "));
            F.fired();
            return;
        }
    }
    if (F.ends("0103") && plain() && WHEN(all(F.m(4, 4) == "prpp", LCase(Left(F.s(4), 6)) == "to be "))) {
        fwc_if_plural();
        if (F.merge(3, F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Default, {4, 4})) {
            F.fired();
            return;
        }
    }
    // Rules 5.17 and 5.18: re-seat after the three words before (their own
    // marks are blanked).
    {
        const bool joined = !in_list(E.Source_Tokens.Get_Or(F.j + 2, ""), " ja tai vai ");
        Text merged;
        bool reseat = false;
        if (F.ends("010301") && joined && E.Word_Class > 2 && WHEN(F.m(6, 6) == "  pp  ")) {
            DO(merged = "the " + F.s(2) + " which " + F.s(4) + " the " + F.s(6) + ",");
            reseat = true;
        } else if (F.ends("010301") && WHEN(all(F.m(6, 6) == "prpp  ", begins_with(F.s(6), "as ")))) {
            DO(merged = F.s(2) + " which " + F.s(4) + " " + F.s(6) + ",");
            reseat = true;
        }
        if (reseat) {
            const Text keep = F.s(0);
            if (F.merge(4, merged, Codes::Default, {6, 6})) {
                E.Output_Index = F.p - 4;
                DO(F.s(4) = keep);
                return;
            }
        }
    }
    // Rule 5.19 (a current word with an apostrophe is not rebuilt away).
    if (F.codes_are("010301") && E.Pending_Word.empty() && gen(7) == 0 && E.slot(6) == " " && noun() &&
        !contains(E.slot(7), "'")) {
        fwc_if_plural();
        E.slot(5) = E.slot(5) + E.slot(6) + E.slot(7);
        const Text joiner = marks(1, 2) == "  " ? " which " : " ";
        if (joiner == " which " && E.Plural_Subject_Flag == 0 && begins_with(E.slot(3), "to have "))
            E.slot(3) = "has " + Mid(E.slot(3), 9);
        F.comma_after();
        F.rebuild(E.slot(5) + joiner + E.slot(3) + " the " + E.slot(1), 6);
        F.fired();
        return;
    }
    // Rules 5.20 to 5.24.
    if (F.ends("0103") && WHEN(all(F.gen() > 0, F.m(4, 4) == "prpp"))) return;
    if (F.ends("0103") && WHEN(all(ends_with(F.s(2), "ing"), begins_with(F.s(2), "are ")))) return;
    if (F.ends("0103") && E.Plural_Flag > 0 && WHEN(begins_with(F.s(2), "is "))) DO(F.s(2) = "are " + Mid(F.s(2), 4));
    if (F.codes_are("0103") && !in_list(marks(3, 2), " pp pt ")) return;
    if (F.codes_are("010301") && marks(1, 4) != "prpp") return;
    // Rule 5.25.
    if (F.codes_are("010301") && marks(1, 4) == "prpp" && E.Pending_Word.empty() && noun() && gen(7) == 0 && gen(5) > 0) {
        F.fwc();
        E.slot(5) = "the " + E.slot(7) + " of " + E.slot(5);
        F.comma_always();
        const long keep_marks = 0;
        F.rebuild(E.slot(5) + " " + E.slot(3) + " " + E.slot(1), keep_marks);
        F.fired();
        return;
    }
    // Rule 5.26.
    if (F.codes_are("0103") && marks(1, 4) == "  pp" && E.Pending_Word.empty() && noun() && gen(5) == 0) {
        const Text article = shared::not_lower(shared::first_char(E.slot(5))) ? "" : "the ";
        F.comma_always();
        F.rebuild(article + E.slot(5) + " which " + E.slot(3) + " " + E.slot(1), 0);
        F.fired();
        return;
    }
    // Rule 5.27.
    if (all(F.ends("010301"), F.p > 5) && WHEN(F.m(6) == "  ")) {
        if (WHEN(begins_with(F.s(4), "has "))) return;
        if (WHEN(begins_with(F.s(4), "have "))) return;
    }
    // Rule 5.28: a capitalised word standing as written draws in a
    // capitalised next word that the look-up or the analyser knows.
    if (F.ends("0103") && WHEN(all(F.s(0) == LCase(F.t(0)), F.t(1) == " ", F.j + 2 <= E.Source_Count)) &&
        WHEN(shared::not_lower(shared::first_char(F.t(0)))) && WHEN(shared::not_lower(shared::first_char(F.t(2))))) {
        const Next_Word w = Look_Up_Next(F, Join_Test::Any, Finish::None, true);
        if (w.found && w.pending.empty() && E.Pending_Word.empty() && w.genitive == 0) {
            E.Output_Index = F.p + 1;
            F.fwc();
            DO(F.s(0) = F.s(0) + " " + E.slot(F.p + 1));
            E.Output_Index = F.p;
            E.Source_Index = F.j + 2;
        } else {
            E.Found_Flag = 0;
        }
    }
    F.now();
    // Rule 5.29.
    if (F.codes_are("0103") && marks(1, 4) == "  pp" && E.Pending_Word.empty() && noun() && gen(5) == 0) {
        if (!contains(E.slot(3), " ")) E.slot(3) = "has " + E.slot(3);
        return;
    }
    // Rules 5.30 and 5.31.
    if (F.codes_are("0103") && marks(1, 4) == "    " && E.Pending_Word.empty() && noun() && gen(5) == 0) return;
    if (F.ends("0103") && WHEN(all(contains(F.s(2), " being "), F.m(4, 4) != "prpp"))) return;
    // Rule 5.32.
    if (all(F.ends("0103"), E.Plural_Flag > 0) && WHEN(all(contains(F.s(2), " being "), F.m(4, 4) == "prpp"))) {
        F.fwc();
        DO(if (begins_with(F.s(2), "is ")) F.s(2) = "are " + Mid(F.s(2), 4));
        if (F.merge(3, F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Default, {4, 4})) {
            F.comma_after();
            F.fired();
            return;
        }
    }
    // Rules 5.33 to 5.35.
    if (F.ends("0103") && (E.Word_Class == 8 || E.Word_Class == 9 || E.Word_Class == 5)) return;
    if (F.ends("0103") && plain() && WHEN(all(F.m(4, 4) == "prpt", ends_in_list(F.t(-2), 3, " vat v\xE4t ")))) return;
    if (WHEN(all(contains(F.s(4), " of "), E.flag(F.p - 4) == 0))) return;
    if (!E.Pending_Word.empty()) return;
    if (WHEN(!Trim(F.s(1)).empty())) return;
    if (WHEN(!Trim(F.s(3)).empty())) return;
    if (WHEN(F.m(4, 4) == "g1pt")) return;
    // Rules 5.36 to 5.38 (marks "pl" come from the other direction's rules).
    if (F.ends("0103") && plain()) {
        if (WHEN(F.m(4) == "pl")) F.blank(4, 2);
        if (WHEN(F.m(2) == "pl")) F.blank(2, 2);
        if (WHEN(F.m(4, 4) == "pr  ")) return;
    }
    // Rule 5.39.
    if (all(F.ends("0103"), E.Previous_Verb_Form_Code == 3) && plain() && WHEN(F.m(4, 4) == "prpp")) {
        F.fwc();
        if (F.merge(3, "the " + F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Default, {4, 4})) {
            F.comma_always();
            F.fired();
        }
    }
}

}  // namespace kv::restructure
