// Rule stage 3, seventh block: the senses of a few ambiguous words by their
// context, "to" infinitives after modals and pending words, translative
// "to be" joins, a slot ending in " by" put before its genitive, and the
// previous word re-coded in genitive and coordination patterns.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

namespace {

// Source words taken as verbs after a word that is no genitive.
struct Verb_Sense_Row {
    // Matched against the whole source token, case included, so "Takaa" at a sentence start finds
    // no row.
    std::string_view token;
    std::string_view verb;
};
constexpr Verb_Sense_Row Verb_Sense_Rows[] = {
    {"takaa", "guarantee"},
    {"lataa", "load"},
    {"uhkaa", "threaten"},
};

// Rules 204 and 205 share this test: a verb still owed a pending or held word must not be finished
// as a bare infinitive.
bool no_held_words(const Engine& E) {
    return E.Pending_Word.empty() && E.Held_Question_Verb.empty() && E.Held_Verb.empty();
}

}  // namespace

// The rules run in order on one word, and each sees what the earlier ones changed: p and j are
// references into the engine, so p -= 2 moves the engine's own slot index. Many rules only correct
// the slot or class and fall through; a return of Finished ends the whole stage for the word.
Flow Stage_3::Rules_3_Word_Senses_Infinitives() {
    // Rule 192.
    if (p > 2 && E.Previous_Word_Class != 5)
        for (const Verb_Sense_Row& row : Verb_Sense_Rows)
            if (WHEN(G(E, p - 2) == 0 && token == row.token)) {
                // The p > 2 guard matters here: on the first slot the read of flag p - 2 would
                // fault, a faulting test holds, and every row would match, leaving "threaten".
                Sp(E) = row.verb;
                E.Word_Class = 3;
                E.Plural_Flag = 1;
            }
    // Rule 193.
    if (stage::tail_is(E, "01") && Sr(E) == "bait" && token == "sy\xF6tti") {
        Sp(E) = "feed";
        E.Word_Class = 3;
        // Form code 1 also keeps the verb out of rules 204, 205 and 210, which require 0, so
        // "feed" gets no "to" here.
        E.Verb_Form_Code = 1;
    }
    // Rule 194.
    if (stage::tail_is(E, "0388") && E.Word_Class == 5 && E.Pending_Word == "from" &&
        WHEN(ends_in_list(token, 3, " lta lt\xE4 ") && S(E, p - 4) == "impact on")) {
        DO(E.slot(p - 4) = "seem");
        E.Pending_Word.clear();
    }
    // Rule 195.
    if (Lower_Case_Is(Sr(E), "coil") && begins_with(E.Current_Word_As_Written, "K")) Sp(E) = "Department of Work and Pensions";
    // Rule 196.
    if (stage::tail_is(E, "01") && WHEN(Sr(E) == "points" && token == "kohteita" && mark(E, p - 2) == "g1")) {
        Sp(E) = "base";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 197: a participle ending in " by" before the genitive it follows.
    if (p > 2 && stage::tail_is(E, "01") && WHEN(ends_with(Sr(E), " by") && mark(E, p - 2) == "g1")) {
        // The order is turned round: "company", " ", "owned by" becomes "owned by company" in slot
        // p - 2.
        DO(E.slot(p - 2) = Sr(E) + S(E, p - 1) + S(E, p - 2));
        p -= 2;
        // Must follow the move of p. The earlier word already has a code, so it is rewritten
        // rather than a new one appended.
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 198.
    if (stage::tail_is(E, "01") && WHEN(Sr(E) == "rise" && token == "nousua" && mark(E, p - 2) == "g1")) {
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 199.
    if (stage::tail_is(E, "0103") && E.Word_Class == 5 && ends_with(token, "sti")) E.Word_Class = 8;
    // Rule 200.
    if (p > 2 && stage::tail_is(E, "01") && WHEN(Sr(E) == "over" && token == "yli" && mark(E, p - 2) == "g1")) {
        // Slots "bridge" and "over" become "over the bridge"; the slot that held "over" is left
        // behind when p moves back.
        DO(E.slot(p - 2) = "over the " + S(E, p - 2));
        p -= 2;
        DO(set_code(E, p, "88"));
        return Flow::Finished;
    }
    // Rule 201.
    if (stage::tail_is(E, "05") && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0 &&
        WHEN(ends_with(T(E, j - 2), "sesti")))
        return finish(E, "03");
    // Rules 202 and 203.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && not_lower_first(T(E, j)) && !ends_with(T(E, j - 2), "sen") && mark(E, p - 2) == "g1" &&
             not_upper_first(T(E, j - 2))))
        DO(set_code(E, p - 2, "88"));
    // The second case covers a coordinated word such as "dog and" with a blank mark, where rule
    // 202 needs the mark "g1".
    if (stage::tail_is(E, "01") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && ends_with(S(E, p - 2), " and") && mark(E, p - 2) == "  "))
        DO(set_code(E, p - 2, "88"));
    // Rule 204: a verb after "can", "cannot" or "should".
    if (p > 4 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Verb_Form_Code == 0 &&
        WHEN(no_held_words(E) && !E.Previous_Pending_Word.empty() && among(S(E, p - 4), " can cannot should ")))
        return finish(E, "03");
    // Rule 205.
    if (j > 4 && stage::tail_is(E, "01") && token == E.Headword && E.Word_Class == 3 && E.Verb_Form_Code == 0 &&
        no_held_words(E) && !E.Previous_Pending_Word.empty()) {
        // Rule 204 has already finished verbs two slots after "can", "cannot" or "should", so "to"
        // is not added to those. Swapping the two rules would give "can ... to swim".
        Sp(E) = "to " + Sp(E);
        return finish(E, "03");
    }
    // Rule 206.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class == 5 && E.Pending_Word == "to be" &&
        WHEN(ends_with(token, "ksi") && begins_with(S(E, p - 2), "to be "))) {
        // No code is appended: "to be big" plus "red" becomes "to be big red" and keeps the code
        // the earlier slot had.
        DO(E.slot(p - 2) += " " + Sr(E));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 207.
    if (p > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && mark(E, p - 4) == "g1" && S(E, p - 2) == "and")) {
        // Has to run before the join, which copies the slot's text into p - 4.
        Finish_Word_Case(E);
        DO(E.slot(p - 4) += " and " + Sr(E));
        p -= 4;
        // Two codes stand before this word, "01" for the genitive and "88" for "and". The merged
        // slot needs one, so the "88" goes and "01" stays.
        DO(cut_codes(E, 1));
        return Flow::Finished;
    }
    // Rule 208.
    if (stage::tail_is(E, "05") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        WHEN(ends_in_list(T(E, j - 2), 6, " llista llist\xE4 ") && join_three_back(E)))
        DO(cut_codes(E, 1));
    // Rule 209.
    if (stage::tail_is(E, "01") && E.Word_Class == 9 && begins_with(Sr(E), "to be ") && ends_with(token, "ksi")) {
        Place_Pending_Preposition(E, E.Rule_Fired_Flag);
        // The call alone does not end the word; without the flag it goes on to rule 210.
        if (flag_set(E)) return Flow::Finished;
    }
    // Rule 210.
    if (p > 2 && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0 &&
        WHEN(ends_with(S(E, p - 2), " have")))
        E.Verb_Form_Code = 2;
    // Rules 211 and 212.
    if (stage::tail_is(E, "05") && WHEN(begins_with(S(E, p - 2), "to be ") && ends_with(T(E, j - 2), "ksi")))
        DO(set_code(E, p - 2, "01"));
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class == 3 && WHEN(S(E, p - 2) == "older")) {
        DO(E.slot(p - 2) = "parent");
        // With "01" in place of "05", the same word can now pass the tail test of rule 213, which
        // may add a held question verb after "parent".
        DO(set_code(E, p - 2, "01"));
    }
    // Rule 213.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class > 2 && !E.Held_Question_Verb.empty()) {
        // Read before the two held words are cleared; clearing them stops later rules from placing
        // the verb again. The current word itself is not finished here.
        DO(E.slot(p - 2) += " " + E.Held_Question_Verb);
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
    }
    // Rule 214.
    if (Sr(E) == "The part") Sp(E) = "some";
    // Rule 215 (the pending word is empty, so the slot keeps a leading blank).
    if (stage::tail_is(E, "88") && E.Word_Class < 3 && ends_in_list(token, 3, " nsa ns\xE4 ") && E.Pending_Word.empty()) {
        Finish_Word_Case(E);
        Sp(E) = E.Pending_Word + " " + Sp(E);
        append(E, "01");
        // The word after this one sees the mark at p - 2, where rules such as 197 and 200 look for
        // "g1".
        DO(set_mark(E, p, "g1"));
        return Flow::Finished;
    }
    // Rule 216.
    if (stage::tail_is(E, "01") && WHEN(Sr(E) == "memory" && token == "muisti" && mark(E, p - 2) == "  ")) {
        // Only a blank mark before it allows the verb: after a genitive marked "g1", "memory"
        // stays a noun.
        Sp(E) = "remember";
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 217.
    if (stage::tail_is(E, "03") && E.Pending_Word == "from" &&
        WHEN(ends_in_list(token, 3, " lta lt\xE4 ") && begins_with(T(E, j - 2), "kuulo")))
        E.Pending_Word.clear();
    // Whatever was changed above stays in the engine for the next block.
    return Flow::Go_On;
}

}  // namespace kv
