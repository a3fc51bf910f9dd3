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
    // The word asked about is s(2) and not s(0), because the article will stand directly before
    // the attribute: "an old house", though "a house".
    Article_For_Word(E, word, article);
    // An inflected source word gets "the" whatever was chosen above: source "talon" with headword
    // "talo" is inflected, while "Talo" differs in case alone and keeps its article.
    if (WHEN(!Lower_Case_Is(F.t(0), E.Headword))) article = "the";
    if (WHEN(begins_with(F.s(4), "is ")) && E.Plural_Flag > 0) {
        // A plural cannot take "a" or "an". The verb in s(4) is changed as well, so a caller has
        // to build its merged text after this call.
        DO(F.s(4) = "are " + Mid(F.s(4), 4));
        article = "the";
    }
    return article;
}

bool capitalised_pair(Frame& F) {
    // The separator need only begin with a blank, which is looser than rule 3.6, where it has to
    // be exactly one blank.
    return WHEN(not_lower(first_char(F.t(0)))) && WHEN(all(begins_with(F.t(1), " "), not_lower(first_char(F.t(2)))));
}

}  // namespace

Flow Frame::Restructure_Block_4() {
    // Rule 4.1.
    if (ends("010301") && plain() && WHEN(all(m(6, 6) == "prppg1", begins_with(s(4), "to have ")))) {
        DO(s(4) = Mid(s(4), 9));
        const Text relative = E.Plural_Flag > 0 ? " which have " : " which has ";
        fwc();
        DO(s(2) = s(2) + s(1) + s(0));
        if (merge(4, s(2) + relative + s(4) + " " + s(6), Codes::Default, {6, 6})) {
            comma_always();
            return fired();
        }
    }
    // Rule 4.2.
    if (codes_are("010301") && WHEN(m(6, 6) == "  pp  ")) {
        // No merge() here: the relative clause is gathered in s(2) before s(4) and s(6) are
        // cleared, and the current word keeps its slot behind the ", " set in s(1). With p at 7, p
        // - 6 is 1, so all six code characters become 8.
        DO(s(2) = s(2) + " which " + s(4) + " " + s(6));
        DO(Mid_Set(E.Class_Codes, p - 6, 6, "888888"));
        blank(6, 6);
        DO(s(1) = ", ");
        DO(s(4).clear());
        DO(s(6).clear());
        return Frame::stop();
    }
    // Rules 4.3 to 4.5.
    if (WHEN(m(2) == "vt")) return Frame::stop();
    // This has to come before the next test, which stops on a verb whose mark does not start with
    // p: "written by" with a blank mark would otherwise never reach the " by" rules below.
    if (WHEN(ends_with(s(2), " by"))) DO(E.set_mark_at(p - 2, "pp"));
    if (ends("0103") && WHEN(Left(m(2), 1) != "p")) return Frame::stop();
    // Rule 4.6.
    if (ends("019503") && WHEN(all(m(6, 6) == "pr  pp", noun(), gen() == 0))) {
        fwc();
        if (merge(4, "the " + s(0) + " which " + s(4) + " " + s(2) + " " + s(6), Codes::Default, {6, 6})) {
            // Four merged words begin at p - 6, where s(6) stood. Its flag is reset so that the
            // new phrase does not inherit it.
            DO(E.flag(p - 6) = 0);
            comma_always();
            return fired();
        }
    }
    // Rules 4.7 and 4.8.
    if (ends("0103") && capitalised_pair(*this)) return Frame::stop();
    if (ends("019503") && capitalised_pair(*this)) {
        DO(E.set_code_at(p - 2, "88"));
        return Frame::stop();
    }
    // Rules 4.9 to 4.14.
    if (WHEN(begins_with(s(2), "is ")) && E.Plural_Flag > 0) DO(s(2) = "are " + Mid(s(2), 4));
    if (all(ends("0103"), noun(), E.Plural_Flag > 0) && WHEN(begins_with(s(2), "become "))) return Frame::stop();
    // Blanking Nu here lets the two tests just below, for "  pp" and "  pt", match this word too.
    if (ends("0103") && WHEN(m(4) == "Nu")) DO(E.set_mark_at(p - 4, "  "));
    if (ends("0103") && WHEN(all(m(4, 4) == "  pp", !ends_with(s(2), " by")))) return Frame::stop();
    if (ends("0103") && WHEN(m(4, 4) == "  pt")) return Frame::stop();
    if (p > 6 && ends("010305") && WHEN(all(m(6, 4) == "  pp", !ends_with(s(4), " by")))) return Frame::stop();
    // Rule 4.15: the modifier joins the noun, which stays the current word.
    if (all(ends("05"), noun()) && WHEN(ends_with(s(4), " by"))) {
        // With "committee", "approved by", "new", "plan" the current word becomes "new plan" and
        // the verb phrase moves up to s(2), where the " by" tests of rules 4.49 and 4.52 look for
        // it.
        if (merge(2, s(2) + s(1) + s(0), Codes::Cut_Go_On)) now();
    }
    // Rules 4.16 and 4.17.
    if (WHEN(begins_with(s(4), "its ")) && E.Possessor_Pronoun == "his") DO(s(4) = "his " + Mid(s(4), 5));
    if (WHEN(begins_with(s(4), "its ")) && E.Possessor_Pronoun == "her") DO(s(4) = "her " + Mid(s(4), 5));
    // Rule 4.18.
    if (ends("0103") && plain() && WHEN(m(4, 4) == "  pt")) {
        fwc();
        if (merge(3, s(0) + " " + s(2) + " " + s(4), Codes::Default, {4, 4})) return fired();
    }
    // Rules 4.19 to 4.21.
    if (ends("0103") && WHEN(all(m(4) == "va", E.code_at(p - 4) == "01"))) return Frame::stop();
    if (ends("0103") && WHEN(ends_with(t(-2), "iin"))) return Frame::stop();
    // The Finnish words "ja" and "tai" mean "and" and "or", so the current noun opens a pair and a
    // merge now would leave its partner outside.
    if (ends("0103") && WHEN(in_list(t(2), " ja tai "))) return Frame::stop();
    // Rules 4.22 and 4.23.
    if (ends("0103") && WHEN(any(t(-1) != " ", t(-3) != " "))) {
        DO(E.set_code_at(p - 2, "88"));
        return Frame::stop();
    }
    // Rule 4.24.
    if (ends("0103") && E.Plural_Flag > 0 && WHEN(begins_with(s(2), "has "))) DO(s(2) = "have " + Mid(s(2), 5));
    // Rules 4.25 to 4.28.
    if (ends("0103") && WHEN(m(4, 4) == "  pp") &&
        WHEN(any(t(0) == E.Headword + "ta", t(0) == E.Headword + "t\xE4")))
        return Frame::stop();
    if (ends("010305") && WHEN(m(6, 4) == "  pt")) return Frame::stop();
    if (ends("010305") && WHEN(m(4) == "  ")) return Frame::stop();
    // Rule 4.29.
    if (ends("0103") && WHEN(ends_in_list(t(-2), 5, " massa m\xE4ss\xE4 "))) {
        // Forms such as "juomassa" tell of an activity under way and are not attributes of the
        // noun behind them. Code 88 keeps the 0103 tests off this word from now on.
        DO(E.set_code_at(p - 2, "88"));
        return Frame::stop();
    }
    // Rules 4.30 to 4.32.
    if (WHEN(begins_with(s(2), "to "))) DO(s(2) = Mid(s(2), 4));
    // The agreement of rule 4.9 has run by now, so "is built" with a plural current word arrives
    // as "are built" and the next line makes it "are being built". Rule 4.33 then stops unless
    // s(4) is marked pr.
    if (E.Previous_Verb_Form_Code == 2 && WHEN(begins_with(s(2), "is "))) DO(s(2) = "is being " + Mid(s(2), 4));
    if (E.Previous_Verb_Form_Code == 2 && WHEN(begins_with(s(2), "are "))) DO(s(2) = "are being " + Mid(s(2), 5));
    // Rule 4.33.
    if (WHEN(all(contains(s(2), " being "), m(4) != "pr"))) return Frame::stop();
    // Rules 4.34 and 4.35.
    if (WHEN(all(any(s(2) == "has become ill", s(2) == "have become ill"), m(4) == "g1"))) DO(s(2) += " with");
    // Rules 4.36 to 4.41.
    if (ends("010305") && WHEN(m(6, 6) == "      ")) return Frame::stop();
    if (codes_are("0103") && E.Pending_Word == "as") E.Pending_Word.clear();
    if (ends("0103") && WHEN(m(4, 4) == "    ")) return Frame::stop();
    if (ends("0103") && WHEN(m(4, 4) == "prpt")) return Frame::stop();
    if (all(ends("0103"), E.Previous_Plural_Flag > 0, E.Plural_Flag > 0)) return Frame::stop();
    if (ends("019503") && Len(E.Class_Codes) > 6) return Frame::stop();
    // Rule 4.42.
    if (ends("0103") && E.Pending_Word.empty() && WHEN(gen() == 0)) {
        if (WHEN(all(begins_with(s(2), "has "), m(4, 4) == "  pp"))) return Frame::stop();
        if (WHEN(all(begins_with(s(2), "have "), m(4, 4) == "  pp"))) return Frame::stop();
    }
    // Rule 4.43.
    if (ends("019503") && plain() && WHEN(m(6, 6) == "pr  pp")) {
        if (E.Plural_Flag > 0 && WHEN(s(4) == "has")) DO(s(4) = "have");
        fwc();
        if (merge(4, s(0) + " which " + s(4) + " " + s(2) + " " + s(6), Codes::Default, {6, 4})) {
            comma_after();
            return fired();
        }
    }
    // Rules 4.44 to 4.47.
    if (ends("0103") && WHEN(all(gen() > 0, E.flag(p - 4) > 0))) {
        if (WHEN(begins_with(s(2), "has "))) DO(s(2) = Mid(s(2), 5));
        return Frame::stop();
    }
    if (ends("0103") && !E.Pending_Word.empty() && WHEN(!ends_with(s(2), " by"))) return Frame::stop();
    if (ends("010301") && is_blank(E.Word_Marks)) return Frame::stop();
    if (p > 6 && ends("010301") && WHEN(m(6, 4) == "  pt")) return Frame::stop();
    // Rule 4.48.
    if (WHEN(begins_with(s(2), "to have "))) DO(s(2) = Mid(s(2), 9));
    // Rule 4.49 (two blanks before the last words, as the post-edit expects).
    if (ends("0103") && plain() && WHEN(ends_with(s(2), " by"))) {
        fwc();
        if (merge(3, "the " + s(0) + " " + s(2) + "  " + s(4))) return fired();
    }
    // Rules 4.50 and 4.51.
    if (WHEN(!is_blank(s(3)))) return Frame::stop();
    if (E.Word_Class == 5) return Frame::stop();
    // Rule 4.52.
    if (WHEN(ends_with(s(2), " by"))) {
        // An agent phrase follows its noun without an auxiliary: "has written by" becomes "written
        // by".
        if (WHEN(begins_with(s(2), "has "))) DO(s(2) = Mid(s(2), 5));
        if (WHEN(begins_with(s(2), "have "))) DO(s(2) = Mid(s(2), 6));
    }
    // Rule 4.53: a code string one code ahead of the words is put back in step.
    if (ends("010301") && p == 5) shared::cut_codes(E, 1);
    // Rule 4.54.
    if (ends("010301") && WHEN(all(m(6, 6) == "  pp  ", contains(s(4), " ")))) return Frame::stop();
    // Rule 4.55.
    if (ends("010305") && WHEN(all(m(2) == "Nu", begins_with(s(4), "was ")))) DO(s(4) = "were " + Mid(s(4), 5));
    // Rule 4.56: the next word, when it is a noun.
    if (all(ends("010305"), noun(), j + 2 < E.Source_Count) && WHEN(t(1) == " ")) {
        const Next_Word w = Look_Up_Next(*this, Join_Test::Nouns);
        if (w.found) {
            E.Source_Index = j + 2;
            DO(s(0) = s(0) + " " + w.text);
        }
    }
    now();
    // Rules 4.57 and 4.58.
    if (ends("010305") && plain()) {
        const bool by = WHEN(ends_with(s(4), " by"));
        // Called before the merge text is put together, as it may change s(4). When the source
        // word is the bare headword, "in Rome", "built", "old", "house" gives "an old house built
        // in Rome".
        const Text article = Article_Before(*this);
        fwc();
        if (by) {
            if (merge(4, article + " " + s(2) + s(1) + s(0) + " which " + s(4) + " " + s(6)))
                return fired();
        } else if (merge(4, article + " " + s(2) + s(1) + s(0) + " " + s(4) + " " + s(6), Codes::Default,
                           {6, 6})) {
            return fired();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::restructure
