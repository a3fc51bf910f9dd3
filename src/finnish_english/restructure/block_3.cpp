// Clause restructuring, rules 3.1 to 3.27: participial attributes with placed
// prepositions and past forms rebuilt behind the current word, "is waited" as
// "is expected", and a digit-led or capitalised current word drawing in the
// next source word.
#include "finnish_english/restructure/frame.h"

namespace kv::restructure {

using shared::contains;

Flow Restructure_Block_3(Engine& E, long& flag) {
    Frame F(E, flag);
    // Rule 3.1.
    if (all(E.Word_Class < 3, F.ends("0188")) && WHEN(all(F.gen() > 0, F.t(1) != " ")) &&
        WHEN(all(F.m(4) == "pr", begins_with(F.s(2), "to be "), ends_with(F.t(-2), "n")))) {
        F.fwc();
        DO(F.s(2) = Mid(F.s(2), 7));
        if (F.merge(3, F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Default, {4, 4})) return F.fired();
    }
    // Rules 3.2 to 3.6.
    if (WHEN(ends_with(F.s(2), "ing"))) return Frame::stop();
    if (F.ends("010305") && WHEN(F.m(6, 4) == "    ")) return Frame::stop();
    if (F.ends("010305") && WHEN(F.m(6, 4) == "  g1")) return Frame::stop();
    if (F.ends("010305") && WHEN(ends_with(F.s(4), "ing"))) return Frame::stop();
    if (F.ends("0103") && WHEN(shared::not_lower(shared::first_char(F.t(0)))) &&
        WHEN(all(F.t(1) == " ", shared::not_lower(shared::first_char(F.t(2))))))
        return Frame::stop();
    // Rule 3.7.
    if (F.ends("010305") && WHEN(F.m(6, 6) == "prpt  ")) {
        F.fwc();
        if (F.merge(4, F.s(2) + F.s(1) + F.s(0) + " " + F.s(4) + " " + F.s(6), Codes::Default, {6, 6})) return F.fired();
    }
    // Rule 3.8.
    if (F.ends("019503") && WHEN(F.m(6, 6) == "pr  pp")) {
        F.fwc();
        if (F.merge(4, F.s(0) + " " + F.s(4) + " " + F.s(2) + " " + F.s(6), Codes::Default, {6, 4})) {
            F.comma_after();
            return F.fired();
        }
    }
    // Rules 3.9 and 3.10.
    if (F.codes_are("010305") && WHEN(F.m(6, 6) == "  pp  ")) {
        F.fwc();
        if (F.merge(4, "the " + F.s(2) + F.s(1) + F.s(0) + " which " + F.s(4) + " the " + F.s(6), Codes::Default, {6, 4})) {
            F.comma_after();
            return F.fired();
        }
    }
    if (F.codes_are("010305") && WHEN(F.m(6, 4) == "prpt")) {
        F.fwc();
        if (F.merge(4, F.s(2) + F.s(1) + F.s(0) + " " + F.s(4) + " " + F.s(6), Codes::Default, {6, 4})) return F.fired();
    }
    // Rule 3.11: a digit-led slot draws in a noun.
    if (F.ends("0103") && WHEN(all(InStr("0123456789", shared::first_char(F.s(0))) > 0, F.t(1) == " "))) {
        const Next_Word w = Look_Up_Next(F, Join_Test::Nouns);
        if (w.found) {
            DO(F.s(0) = F.s(0) + " " + w.text);
            E.Source_Index = F.j + 2;
        }
    }
    F.now();
    // Rule 3.12.
    if (all(F.codes_are("0103"), E.Previous_Verb_Form_Code == 2) &&
        WHEN(all(F.m(4, 4) == "prpr", LCase(Left(F.s(4), 6)) == "to be "))) {
        F.fwc();
        if (F.merge(3, F.s(0) + " " + F.s(2) + " the " + F.s(4), Codes::Default, {4, 4})) {
            F.comma_always();
            return F.fired();
        }
    }
    // Rule 3.13.
    if (F.ends("0103") && E.Plural_Flag > 0 && WHEN(all(begins_with(F.s(2), "is "), !ends_with(F.s(2), "ing"))))
        DO(F.s(2) = "are " + Mid(F.s(2), 4));
    // Rules 3.14 to 3.17.
    if (all(E.Word_Class < 3, F.ends("0103"), !E.Pending_Word.empty())) return Frame::stop();
    if (F.ends("0103") && WHEN(any(F.t(-1) != " ", F.t(-3) != " "))) return Frame::stop();
    if (WHEN(begins_with(F.s(2), "would "))) return Frame::stop();
    if (WHEN(all(F.t(1) == " ", F.gen() > 0))) return Frame::stop();
    // Rules 3.18 and 3.19.
    if (WHEN(F.s(2) == "is waited")) {
        DO(F.s(2) = "is expected");
        if (E.Plural_Flag > 0) DO(F.s(2) = "are expected");
    }
    if (WHEN(F.s(2) == "are waited")) DO(F.s(2) = "are expected");
    // Rule 3.20: a word standing as written draws in a capitalised next word.
    if (WHEN(all(F.t(1) == " ", shared::not_lower(shared::first_char(F.s(0))),
                 shared::not_lower(shared::first_char(F.t(2))))) &&
        WHEN(LCase(F.s(0)) == LCase(F.t(0)))) {
        const Next_Word w = Look_Up_Next(F, Join_Test::Any, Finish::Finish_Word_Case);
        if (w.found) {
            DO(F.s(0) = F.s(0) + " " + w.text);
            E.Source_Index = F.j + 2;
        }
    }
    F.now();
    // Rule 3.21.
    if (all(E.Word_Class < 3, F.ends("0103")) && WHEN(F.gen() == 0) && WHEN(F.m(2) == "pt")) return Frame::stop();
    // Rules 3.22 and 3.23.
    if (all(E.Word_Class < 3, F.ends("010301")) && WHEN(F.gen() == 0) &&
        WHEN(all(F.m(6, 6) == "g1ppg1", ends_with(F.s(4), " by")))) {
        if (!E.Pending_Word.empty())
            DO(F.s(2) = E.Pending_Word + " " + F.s(0) + " of the " + F.s(2));
        else
            DO(F.s(2) = F.s(0) + " of the " + F.s(2));
        if (F.merge(4, F.s(2) + " " + F.s(4) + " " + F.s(6), Codes::Default, {6, 6})) return F.fired();
    }
    // Rules 3.24 to 3.26.
    if (F.ends("010301") && WHEN(F.m(4) == "  ")) return Frame::stop();
    if (F.ends("0103") && E.Pending_Word == "as") return Frame::stop();
    if (F.ends("010301") && E.Previous_Pending_Word == "as") return Frame::stop();
    // Rule 3.27.
    if (F.ends("010305") && WHEN(all(E.Word_Class < 3, F.m(6, 6) == "  pp  "))) {
        DO(E.set_code_at(F.p - 4, "88"));
        return Frame::stop();
    }
    return Flow::Go_On;
}

}  // namespace kv::restructure
