// Rule stage 3, fifth block: coordination with a hyphen and "ja", joins of
// the current word into the previous slot, earlier codes and marks fixed,
// two clause patterns handed to the restructuring, and verb phrases ("to",
// "have been", "will not", "have").
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_03/stage_03.h"

namespace kv {

using namespace stage;
using namespace stage_3;

// Takes the current word, held in slot p and read from token j, through rules 128 to 161 in a
// fixed order. Words stand two positions apart in slots and tokens, with the separator between
// them, and Class_Codes keeps two digits for a word, so a rule that merges slots has to keep p,
// the codes and the marks in step. A rule either ends the word with Finished or changes the shared
// state and lets the rules below see the result, so the order of the rules matters. Rules that
// take in a following "ja" also move j onto it.
Flow Stage_3::Rules_3_Coordination_Clause_Fixes() {
    // Rule 128: the first half of a hyphenated coordination ("X- ja Y").
    if (E.Word_Class < 3 && WHEN(T(E, j + 1) == "- " && T(E, j + 2) == "ja")) {
        // The word's form is settled before " and" is attached, because afterwards the slot no
        // longer ends in the noun.
        Finish_Word_Case(E);
        Sp(E) += " and";
        append(E, "01");
        j += 2;
        return Flow::Finished;
    }
    // Rule 129.
    if (p > 2 && E.Word_Class < 3 && WHEN(S(E, p - 2) == "them")) {
        DO(E.slot(p - 2) = "their");
        DO(set_code(E, p - 2, "98"));
    }
    // Rules 130 to 133: the second half joined to the first.
    if (p > 2 && stage::tail_is(E, "01") && E.Word_Class < 3) {
        const bool and_before = ends_with(S(E, p - 2), " and");
        // Seen from Y in "X- ja Y", "ja" is at j - 2 and the hyphen at j - 3. This tells a
        // hyphenated pair from a plain "X ja Y", whose slot can also end in " and".
        const bool hyphen = T(E, j - 3) == "- ";
        if (WHEN(G(E, p) > 0 && and_before)) {
            Finish_Word_Case(E);
            DO(join_three_back(E));
            DO(set_mark(E, p, "g1"));
            return Flow::Finished;
        }
        // The pending word governs both halves, so it goes in front of the pair: "in", "land and"
        // and "sea" give "in land and sea". Genitives before a slot ending in " and" have already
        // left through the test above.
        if (!E.Pending_Word.empty() && and_before && hyphen) {
            Finish_Word_Case(E);
            DO(E.slot(p - 2) = E.Pending_Word + " " + S(E, p - 2) + S(E, p - 1) + Sr(E));
            p -= 2;
            DO(set_mark(E, p, "pr"));
            return Flow::Finished;
        }
        if (WHEN(G(E, p - 2) > 0 && and_before && hyphen)) {
            Finish_Word_Case(E);
            DO(E.slot(p - 2) = E.Pending_Word + " " + S(E, p - 2) + S(E, p - 1) + Sr(E));
            p -= 2;
            DO(set_mark(E, p, "g1"));
            return Flow::Finished;
        }
        // What remains is a hyphenated pair without a genitive or pending word, joined with a
        // blank mark. Without the hyphen nothing is joined here and the word goes on to the later
        // rules.
        if (and_before && hyphen) {
            Finish_Word_Case(E);
            DO(join_three_back(E));
            DO(set_mark(E, p, "  "));
            return Flow::Finished;
        }
    }
    // Rule 134.
    if (E.Word_Class == 3 && has(Sr(E), " his ") && !stage::owner_suffix(E, T(E, j)))
        Sp(E) = stage::replace_whole_words(Sp(E), " his ", " the ");
    // Rule 135: "yhä" ("still") joined to the modifier after it.
    if (p > 2 && E.Word_Class == 5 && WHEN(S(E, p - 2) == "still" && T(E, j - 2) == "yh\xE4")) {
        // The slot that held just "still" is overwritten with the whole phrase, and its code is
        // dropped because the phrase now counts as the current word. There is no return, so the
        // rules below work on the merged slot.
        DO(E.slot(p - 2) = "still " + Sr(E));
        DO(cut_codes(E, 1));
        p -= 2;
    }
    // Rules 136 and 137: "eri" and "ensi" joined to the noun after them.
    if (E.Word_Class < 3 && j > 2 && p > 2 &&
        WHEN(S(E, p - 2) == "different" && T(E, j - 2) == "eri" && join_three_back(E)))
        DO(cut_codes(E, 1));
    if (E.Word_Class < 3 && j > 2 && p > 2 &&
        WHEN(S(E, p - 2) == "next" && T(E, j - 2) == "ensi" && join_three_back(E)))
        DO(cut_codes(E, 1));
    // Rule 138.
    if (p > 2 && stage::tail_is(E, "01") && E.Pending_Word == "as" &&
        WHEN(ends_with(Sr(E), "ing") && begins_with(Sr(E), "is ") && mark(E, p - 2) == "g1")) {
        // The genitive is the subject of the clause: "dog" before "is running" becomes "as the
        // dog". The pending word is then cleared so that "as" is not used a second time before the
        // verb.
        DO(E.slot(p - 2) = "as the " + S(E, p - 2));
        E.Pending_Word.clear();
    }
    // Rule 139.
    if (stage::tail_is(E, "05") && E.Word_Class == 5 && !E.Pending_Word.empty() &&
        E.Pending_Word == E.Previous_Pending_Word && WHEN(join_three_back(E)))
        return Flow::Finished;
    // Rule 140.
    if (stage::tail_is(E, "05") && E.Word_Class == 3 && WHEN(mark(E, p - 2) == "Nu")) {
        // Code and mark change together, so later rules that look for "05" or "Nu" on this slot no
        // longer match it.
        DO(set_code(E, p - 2, "88"));
        DO(set_mark(E, p - 2, "  "));
    }
    // Rule 141.
    if (E.Class_Codes == "0103" && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, p - 4, 4) == "prpt")) {
        // The four characters read from p - 4 are the marks of two slots, "pr" and then "pt", the
        // mark rule 26 gives to "brought".
        Restructure_Clause(E, E.Rule_Fired_Flag);
        // The word is finished only if the restructuring reports through the flag that it fired;
        // otherwise the remaining rules still get their turn.
        if (flag_set(E)) return Flow::Finished;
    }
    // Rule 142.
    if (stage::tail_is(E, "0301") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && E.Plural_Flag > 0 && E.Previous_Plural_Flag == 0 && mark(E, p - 2) == "g1"))
        DO(set_code(E, p - 2, "88"));
    // Rule 143.
    if (stage::tail_is(E, "0103") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && mark(E, p - 4, 4) == "  pp" && ends_with(S(E, p - 2), " by"))) {
        Restructure_Clause(E, E.Rule_Fired_Flag);
        if (flag_set(E)) return Flow::Finished;
    }
    // Rule 144.
    if (E.Class_Codes == "01" && E.Word_Class == 5 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && !E.Previous_Pending_Word.empty() &&
             has(E.Preposition_Columns, " " + E.Previous_Pending_Word + " ")))
        DO(set_mark(E, p - 2, "pr"));
    // Rule 145.
    if (stage::tail_is(E, "01") && E.Previous_Pending_Word.empty() && !E.Pending_Word.empty() &&
        WHEN(ends_with(S(E, p - 2), " and")))
        DO(set_code(E, p - 2, "88"));
    // Rule 146: a "by ... -ing" phrase goes before the previous word.
    if (p > 2 && stage::tail_is(E, "01") && begins_with(Sr(E), "by ") && ends_with(Sr(E), "ing")) {
        DO(E.slot(p - 2) = Sr(E) + S(E, p - 1) + S(E, p - 2));
        p -= 2;
        DO(set_code(E, p - 2, "88"));
        return Flow::Finished;
    }
    // Rule 147: "to" before a verb in its base form after a genitive (no
    // negation verb in the clause).
    if (stage::tail_is(E, "01") && E.Word_Class == 3 && E.Headword == token &&
        WHEN(find_code(E.Class_Codes, "78") == 0 && mark(E, p - 2) == "g1")) {
        Sp(E) = "to " + Sp(E);
        return finish(E, "03");
    }
    // Rules 148 and 149: two genitives joined by "and".
    if (p > 4 && stage::tail_is(E, "0188") && (E.Word_Class < 3 || E.Word_Class == 5) &&
        WHEN(G(E, p) > 0 && S(E, p - 2) == "and" && mark(E, p - 4) == "g1")) {
        Finish_Word_Case(E);
        // With "king", "and", "queen" the slot at p - 4 becomes "king and queen". Cutting one code
        // turns the tail "0188" into "01", and the "g1" mark stays, so the next word still meets a
        // genitive.
        DO(E.slot(p - 4) += " and " + Sr(E));
        DO(cut_codes(E, 1));
        p -= 4;
        return Flow::Finished;
    }
    // Rule 150.
    if (stage::tail_is(E, "01") &&
        WHEN(begins_with(Sr(E), "to be ") && ends_in_list(token, 3, " van v\xE4n ") && mark(E, p - 2) == "g1")) {
        replace_lead(Sp(E), "to be ", "");
        return finish(E, "05");
    }
    // Rule 151.
    if (stage::tail_is(E, "01") && begins_with(Sr(E), "has been ") && E.Previous_Plural_Flag > 0) {
        replace_lead(Sp(E), "has been ", "have been ");
        append(E, "44");
        E.Word_Class = 8;
        E.Verb_Form_Code = 0;
        return Flow::Finished;
    }
    // Rule 152.
    if (p > 2 && begins_with(Sr(E), "to be ") && E.Previous_Pending_Word == "to be") {
        Sp(E) = stage::replace_whole_words(Sp(E), " be ", " ");
        // The degree rules run while the word still has a slot of its own; after the join the slot
        // holds the whole phrase.
        Degree_Rules(E);
        DO(join_three_back(E));
        return Flow::Finished;
    }
    // Rule 153: "will not" for a negated "is not" or "are not" before a verb.
    if (p > 2 && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0 && WHEN(S(E, p - 1) == " ")) {
        Text aux;
        // The blank after "not" is part of the test, so a slot holding just "is not" does not
        // match and is not emptied.
        if (WHEN(begins_with(S(E, p - 2), "is not "))) {
            DO(replace_lead(E.slot(p - 2), "is not", ""));
            aux = "will not ";
        }
        if (WHEN(begins_with(S(E, p - 2), "are not "))) {
            DO(replace_lead(E.slot(p - 2), "are not", ""));
            aux = "will not ";
        }
        // A filled aux means the negation was taken out of the previous slot, so it has to be put
        // back here before the verb: "come" becomes "will not come".
        if (!aux.empty()) {
            Sp(E) = aux + Sp(E);
            return finish(E, "03");
        }
    }
    // Rule 154.
    if (p > 2 && E.Word_Class < 3 && E.Pending_Word.empty() && WHEN(S(E, p - 2) == "others"))
        DO(E.slot(p - 2) = "other");
    // Rule 155.
    if (p > 2 && E.Word_Class < 3 && E.Pending_Word == "from" && WHEN(ends_with(S(E, p - 2), " of"))) {
        Finish_Word_Case(E);
        // The " of" already in the previous slot stands for the pending "from", which this rule
        // does not write itself.
        DO(E.slot(p - 2) += " the " + Sr(E));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 156.
    if (p > 2 && E.Word_Class == 3 && E.Verb_Form_Code > 1 && WHEN(ends_with(S(E, p - 2), " be")))
        DO(replace_tail(E.slot(p - 2), " be", " have"));
    // Rule 157.
    if (WHEN(G(E, p) > 0)) {
        // A genitive of another class, such as 5, now passes the Word_Class < 3 tests further
        // down, rule 160 among them.
        E.Word_Class = 1;
        DO(set_G(E, p, 1));
    }
    // Rule 158.
    if (p > 2 && WHEN(among(Sr(E), " and or ") && T(E, j - 1) == "- " && join_three_back(E))) return Flow::Finished;
    // Rule 159.
    if (p > 2 && WHEN(Sr(E) == "once again" && has(S(E, p - 2), " being "))) {
        // "is being built" becomes "is once again being built". The adverb has then been used up,
        // so p steps back to the slot that took it in.
        DO(E.slot(p - 2) = stage::replace_whole_words(S(E, p - 2), " being ", " once again being "));
        p -= 2;
        return Flow::Finished;
    }
    // Rule 160.
    if (p > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 &&
        WHEN(G(E, p) > 0 && T(E, j + 2) == "ja" && mark(E, p - 2) == "g1")) {
        Finish_Word_Case(E);
        DO(E.slot(p - 2) += S(E, p - 1) + Sr(E) + " and");
        p -= 2;
        // "old" and "king" before "ja" give "old king and". Code "01" replaces "05" so that rule
        // 130 can join a second genitive: "queen" then makes "old king and queen".
        DO(set_code(E, p, "01"));
        j += 2;
        return Flow::Finished;
    }
    // Rule 161.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word.empty() &&
        WHEN(G(E, p) == 0 && T(E, j + 2) == "ja")) {
        // The owner before the noun gets its English ending by number: "king" becomes "king's",
        // while "kings" with the plural flag set becomes "kings'".
        if (WHEN(mark(E, p - 2) == "g1")) DO(set_S(E, p - 2, S(E, p - 2) + (E.Previous_Plural_Flag == 0 ? "'s" : "'")));
        Finish_Word_Case(E);
        Sp(E) += " and";
        j += 2;
        return finish(E, "01");
    }
    // Go_On does not mean that nothing changed: several rules above alter the slots, codes or p
    // without returning.
    return Flow::Go_On;
}

}  // namespace kv
