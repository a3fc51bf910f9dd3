// Clause restructuring, rules 4.1 to 4.58: relative clauses with "which has"
// and "which have", a modifier joined to the noun after a verb with "by",
// noun-verb-modifier-noun phrases with an English article, and the agreement
// rewrites of the previous slot.
#include "finnish_english/restructure/frame.h"

namespace kv::restructure {

using shared::contains;
using shared::first_char;
using shared::not_lower;

namespace {

// The article of rules 4.57 and 4.58.
Text Article_Before(Frame& F) {
    Engine& E = F.E;
    Text article;
    Text word;
    DO(word = F.s(2));
    Article_For_Word(E, word, article);
    if (WHEN(LCase(F.t(0)) != E.Headword)) article = "the";
    if (WHEN(begins_with(F.s(4), "is ")) && E.Plural_Flag > 0) {
        DO(F.s(4) = "are " + Mid(F.s(4), 4));
        article = "the";
    }
    return article;
}

bool capitalised_pair(Frame& F) {
    return WHEN(not_lower(first_char(F.t(0)))) && WHEN(all(begins_with(F.t(1), " "), not_lower(first_char(F.t(2)))));
}

}  // namespace

Flow Restructure_Block_4(Engine& E, long& flag) {
    Frame F(E, flag);
    auto noun = [&] { return E.Word_Class < 3; };
    auto plain = [&] { return all(noun(), E.Pending_Word.empty()) && WHEN(F.gen() == 0); };
    // Rule 4.1.
    if (F.ends("010301") && plain() && WHEN(all(F.m(6, 6) == "prppg1", begins_with(F.s(4), "to have ")))) {
        DO(F.s(4) = Mid(F.s(4), 9));
        const Text relative = E.Plural_Flag > 0 ? " which have " : " which has ";
        F.fwc();
        DO(F.s(2) = F.s(2) + F.s(1) + F.s(0));
        if (F.merge(4, F.s(2) + relative + F.s(4) + " " + F.s(6), Codes::Default, {6, 6})) {
            F.comma_always();
            return F.fired();
        }
    }
    // Rule 4.2.
    if (F.codes_are("010301") && WHEN(F.m(6, 6) == "  pp  ")) {
        DO(F.s(2) = F.s(2) + " which " + F.s(4) + " " + F.s(6));
        DO(Mid_Set(E.Class_Codes, F.p - 6, 6, "888888"));
        F.blank(6, 6);
        DO(F.s(1) = ", ");
        DO(F.s(4).clear());
        DO(F.s(6).clear());
        return Frame::stop();
    }
    // Rules 4.3 to 4.5.
    if (WHEN(F.m(2) == "vt")) return Frame::stop();
    if (WHEN(ends_with(F.s(2), " by"))) DO(E.set_mark_at(F.p - 2, "pp"));
    if (F.ends("0103") && WHEN(Left(F.m(2), 1) != "p")) return Frame::stop();
    // Rule 4.6.
    if (F.ends("019503") && WHEN(all(F.m(6, 6) == "pr  pp", noun(), F.gen() == 0))) {
        F.fwc();
        if (F.merge(4, "the " + F.s(0) + " which " + F.s(4) + " " + F.s(2) + " " + F.s(6), Codes::Default, {6, 6})) {
            DO(E.flag(F.p - 6) = 0);
            F.comma_always();
            return F.fired();
        }
    }
    // Rules 4.7 and 4.8.
    if (F.ends("0103") && capitalised_pair(F)) return Frame::stop();
    if (F.ends("019503") && capitalised_pair(F)) {
        DO(E.set_code_at(F.p - 2, "88"));
        return Frame::stop();
    }
    // Rules 4.9 to 4.14.
    if (WHEN(begins_with(F.s(2), "is ")) && E.Plural_Flag > 0) DO(F.s(2) = "are " + Mid(F.s(2), 4));
    if (all(F.ends("0103"), noun(), E.Plural_Flag > 0) && WHEN(begins_with(F.s(2), "become "))) return Frame::stop();
    if (F.ends("0103") && WHEN(F.m(4) == "Nu")) DO(E.set_mark_at(F.p - 4, "  "));
    if (F.ends("0103") && WHEN(all(F.m(4, 4) == "  pp", !ends_with(F.s(2), " by")))) return Frame::stop();
    if (F.ends("0103") && WHEN(F.m(4, 4) == "  pt")) return Frame::stop();
    if (F.p > 6 && F.ends("010305") && WHEN(all(F.m(6, 4) == "  pp", !ends_with(F.s(4), " by")))) return Frame::stop();
    // Rule 4.15: the modifier joins the noun, which stays the current word.
    if (all(F.ends("05"), noun()) && WHEN(ends_with(F.s(4), " by"))) {
        if (F.merge(2, F.s(2) + F.s(1) + F.s(0), Codes::Cut_Go_On)) F.now();
    }
    // Rules 4.16 and 4.17.
    if (WHEN(begins_with(F.s(4), "its ")) && E.Possessor_Pronoun == "his") DO(F.s(4) = "his " + Mid(F.s(4), 5));
    if (WHEN(begins_with(F.s(4), "its ")) && E.Possessor_Pronoun == "her") DO(F.s(4) = "her " + Mid(F.s(4), 5));
    // Rule 4.18.
    if (F.ends("0103") && plain() && WHEN(F.m(4, 4) == "  pt")) {
        F.fwc();
        if (F.merge(3, F.s(0) + " " + F.s(2) + " " + F.s(4), Codes::Default, {4, 4})) return F.fired();
    }
    // Rules 4.19 to 4.21.
    if (F.ends("0103") && WHEN(all(F.m(4) == "va", E.code_at(F.p - 4) == "01"))) return Frame::stop();
    if (F.ends("0103") && WHEN(ends_with(F.t(-2), "iin"))) return Frame::stop();
    if (F.ends("0103") && WHEN(in_list(F.t(2), " ja tai "))) return Frame::stop();
    // Rules 4.22 and 4.23.
    if (F.ends("0103") && WHEN(any(F.t(-1) != " ", F.t(-3) != " "))) {
        DO(E.set_code_at(F.p - 2, "88"));
        return Frame::stop();
    }
    // Rule 4.24.
    if (F.ends("0103") && E.Plural_Flag > 0 && WHEN(begins_with(F.s(2), "has "))) DO(F.s(2) = "have " + Mid(F.s(2), 5));
    // Rules 4.25 to 4.28.
    if (F.ends("0103") && WHEN(F.m(4, 4) == "  pp") &&
        WHEN(any(F.t(0) == E.Headword + "ta", F.t(0) == E.Headword + "t\xE4")))
        return Frame::stop();
    if (F.ends("010305") && WHEN(F.m(6, 4) == "  pt")) return Frame::stop();
    if (F.ends("010305") && WHEN(F.m(4) == "  ")) return Frame::stop();
    // Rule 4.29.
    if (F.ends("0103") && WHEN(ends_in_list(F.t(-2), 5, " massa m\xE4ss\xE4 "))) {
        DO(E.set_code_at(F.p - 2, "88"));
        return Frame::stop();
    }
    // Rules 4.30 to 4.32.
    if (WHEN(begins_with(F.s(2), "to "))) DO(F.s(2) = Mid(F.s(2), 4));
    if (E.Previous_Verb_Form_Code == 2 && WHEN(begins_with(F.s(2), "is "))) DO(F.s(2) = "is being " + Mid(F.s(2), 4));
    if (E.Previous_Verb_Form_Code == 2 && WHEN(begins_with(F.s(2), "are "))) DO(F.s(2) = "are being " + Mid(F.s(2), 5));
    // Rule 4.33.
    if (WHEN(all(contains(F.s(2), " being "), F.m(4) != "pr"))) return Frame::stop();
    // Rules 4.34 and 4.35.
    if (WHEN(all(any(F.s(2) == "has become ill", F.s(2) == "have become ill"), F.m(4) == "g1"))) DO(F.s(2) += " with");
    // Rules 4.36 to 4.41.
    if (F.ends("010305") && WHEN(F.m(6, 6) == "      ")) return Frame::stop();
    if (F.codes_are("0103") && E.Pending_Word == "as") E.Pending_Word.clear();
    if (F.ends("0103") && WHEN(F.m(4, 4) == "    ")) return Frame::stop();
    if (F.ends("0103") && WHEN(F.m(4, 4) == "prpt")) return Frame::stop();
    if (all(F.ends("0103"), E.Previous_Plural_Flag > 0, E.Plural_Flag > 0)) return Frame::stop();
    if (F.ends("019503") && Len(E.Class_Codes) > 6) return Frame::stop();
    // Rule 4.42.
    if (F.ends("0103") && E.Pending_Word.empty() && WHEN(F.gen() == 0)) {
        if (WHEN(all(begins_with(F.s(2), "has "), F.m(4, 4) == "  pp"))) return Frame::stop();
        if (WHEN(all(begins_with(F.s(2), "have "), F.m(4, 4) == "  pp"))) return Frame::stop();
    }
    // Rule 4.43.
    if (F.ends("019503") && plain() && WHEN(F.m(6, 6) == "pr  pp")) {
        if (E.Plural_Flag > 0 && WHEN(F.s(4) == "has")) DO(F.s(4) = "have");
        F.fwc();
        if (F.merge(4, F.s(0) + " which " + F.s(4) + " " + F.s(2) + " " + F.s(6), Codes::Default, {6, 4})) {
            F.comma_after();
            return F.fired();
        }
    }
    // Rules 4.44 to 4.47.
    if (F.ends("0103") && WHEN(all(F.gen() > 0, E.flag(F.p - 4) > 0))) {
        if (WHEN(begins_with(F.s(2), "has "))) DO(F.s(2) = Mid(F.s(2), 5));
        return Frame::stop();
    }
    if (F.ends("0103") && !E.Pending_Word.empty() && WHEN(!ends_with(F.s(2), " by"))) return Frame::stop();
    if (F.ends("010301") && is_blank(E.Word_Marks)) return Frame::stop();
    if (F.p > 6 && F.ends("010301") && WHEN(F.m(6, 4) == "  pt")) return Frame::stop();
    // Rule 4.48.
    if (WHEN(begins_with(F.s(2), "to have "))) DO(F.s(2) = Mid(F.s(2), 9));
    // Rule 4.49 (two blanks before the last words, as the post-edit expects).
    if (F.ends("0103") && plain() && WHEN(ends_with(F.s(2), " by"))) {
        F.fwc();
        if (F.merge(3, "the " + F.s(0) + " " + F.s(2) + "  " + F.s(4))) return F.fired();
    }
    // Rules 4.50 and 4.51.
    if (WHEN(!is_blank(F.s(3)))) return Frame::stop();
    if (E.Word_Class == 5) return Frame::stop();
    // Rule 4.52.
    if (WHEN(ends_with(F.s(2), " by"))) {
        if (WHEN(begins_with(F.s(2), "has "))) DO(F.s(2) = Mid(F.s(2), 5));
        if (WHEN(begins_with(F.s(2), "have "))) DO(F.s(2) = Mid(F.s(2), 6));
    }
    // Rule 4.53: a code string one code ahead of the words is put back in step.
    if (F.ends("010301") && F.p == 5) shared::cut_codes(E, 1);
    // Rule 4.54.
    if (F.ends("010301") && WHEN(all(F.m(6, 6) == "  pp  ", contains(F.s(4), " ")))) return Frame::stop();
    // Rule 4.55.
    if (F.ends("010305") && WHEN(all(F.m(2) == "Nu", begins_with(F.s(4), "was ")))) DO(F.s(4) = "were " + Mid(F.s(4), 5));
    // Rule 4.56: the next word, when it is a noun.
    if (all(F.ends("010305"), noun(), F.j + 2 < E.Source_Count) && WHEN(F.t(1) == " ")) {
        const Next_Word w = Look_Up_Next(F, Join_Test::Nouns);
        if (w.found) {
            E.Source_Index = F.j + 2;
            DO(F.s(0) = F.s(0) + " " + w.text);
        }
    }
    F.now();
    // Rules 4.57 and 4.58.
    if (F.ends("010305") && plain()) {
        const bool by = WHEN(ends_with(F.s(4), " by"));
        const Text article = Article_Before(F);
        F.fwc();
        if (by) {
            if (F.merge(4, article + " " + F.s(2) + F.s(1) + F.s(0) + " which " + F.s(4) + " " + F.s(6)))
                return F.fired();
        } else if (F.merge(4, article + " " + F.s(2) + F.s(1) + F.s(0) + " " + F.s(4) + " " + F.s(6), Codes::Default,
                           {6, 6})) {
            return F.fired();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::restructure
