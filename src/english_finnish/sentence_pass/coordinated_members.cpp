// The members of a coordinated noun group take the case of the first one:
// "Puhun ranskaa ja englantia", "N\xE4in suden, ketun ja kanin", "Tarvitsen
// kyn\xE4n, kirjan ja laukun", "N\xE4imme ison talon ja pienen auton". The
// rules of the pass give the case to the first noun of the group (the
// object's, or the one a verb or a preposition governs); the nouns that
// "ja", "tai" or a comma add after it are left as the look-up gave them.
#include "english_finnish/sentence_pass/sentence_pass.h"

namespace kv::sentence_pass {

namespace {

// (The frame runs the rule only in a sentence with "and" or "or".)
// The conjunctions that join a member, alone in a slot or before it.
constexpr Literal_Words Coordinated_Members_Joins = " ja tai eik\xE4 ";

// The case a member was given, read from its form.
struct Member_Case {
    long singular_row = 0;  // a row of the form table (0: a stem and an ending)
    long plural_row = 0;
    Text ending;            // the local case's ending, after the stem of the number
    bool local = false;     // a case that a preposition or a frame gives, not an object's
};

// The local case endings, added to the genitive's stem (the singular) or to
// the plural stem.
constexpr std::string_view Member_Local_Endings[] = {"ssa", "ss\xE4", "sta", "st\xE4", "lla", "ll\xE4", "lta",
                                                     "lt\xE4", "lle", "ksi"};

// The case of `now`, a form of the noun `base`; false when it is none that
// the rule copies (the nominative, a form with a possessive suffix).
bool Read_Member_Case(Engine& E, const Text& base, const Text& now, Member_Case& found) {
    Text word = base;
    DO(Make_Finnish_Case_Forms(E, Nominal_Word, word));
    const Text low = LCase(now);
    // genitive, partitive, illative; singular and plural
    static constexpr long Rows[][2] = {{1, 2}, {7, 4}, {8, 9}};
    for (const auto& pair : Rows) {
        for (long k = 0; k < 2; ++k) {
            Text form;
            DO(if (!E.Case_Form_Table[pair[k]].empty()) form = LCase(Case_Form(E, word, pair[k])));
            if (!form.empty() && form == low) {
                found.singular_row = pair[0];
                found.plural_row = pair[1];
                found.local = pair[0] == 8;
                return true;
            }
        }
    }
    Text singular_stem, plural_stem;
    DO(if (!E.Case_Form_Table[1].empty()) singular_stem = LCase(Case_Form(E, word, 1)));
    DO(if (!E.Case_Form_Table[6].empty()) plural_stem = LCase(Case_Form(E, word, 6)));
    if (ends_with(singular_stem, "n")) singular_stem = Left(singular_stem, Len(singular_stem) - 1);
    else singular_stem.clear();
    for (std::string_view ending : Member_Local_Endings) {
        for (const Text* stem : {&singular_stem, &plural_stem}) {
            if (stem->empty() || Len(low) != Len(*stem) + static_cast<long>(ending.size())) continue;
            if (!begins_with(low, *stem) || !ends_with(low, ending)) continue;
            found.ending = Text(ending);
            found.local = true;
            return true;
        }
    }
    return false;
}

// The word of slot text `slot` that takes the case (its last one) and the
// words before it ("ja ", "tai ").
void Split_Member_Slot(const Text& slot, Text& before, Text& word) {
    const long blank = InStrRev(slot, " ");
    before = Left(slot, blank);
    word = Mid(slot, blank + 1);
}

// The form of `word` in the case `c`, of the number `plural`; empty when it
// cannot be built.
Text Member_In_Case(Engine& E, const Text& word, const Member_Case& c, bool plural) {
    if (Takes_No_Endings(word)) return Text();
    Text w = word;
    DO(Make_Finnish_Case_Forms(E, Nominal_Word, w));
    Text out;
    if (c.singular_row > 0) {
        const long row = plural ? c.plural_row : c.singular_row;
        DO(if (!E.Case_Form_Table[row].empty()) out = Case_Form(E, w, row));
        return out;
    }
    Text stem;
    if (plural) {
        DO(if (!E.Case_Form_Table[6].empty()) stem = Case_Form(E, w, 6));
    } else {
        DO(if (!E.Case_Form_Table[1].empty()) stem = Case_Form(E, w, 1));
        if (!ends_with(stem, "n")) return Text();
        stem = Left(stem, Len(stem) - 1);
    }
    if (stem.empty()) return Text();
    Text ending = c.ending;
    // (The ending's vowel is the member's own: "talossa ja kyl\xE4ss\xE4".)
    if (ending != "lle" && ending != "ksi") {
        ending = Left(ending, 2) + "a";
        Front_Vowel_Ending(stem, ending);
    }
    return stem + ending;
}

}  // namespace

void Keep_Coordinated_Slots(Engine& E) {
    E.Coordination_Slots.clear();
    // (Kept only when a slot opens with a conjunction: "ja", "ja kani".)
    bool join = false;
    const long end = pass_end(E);
    for (long q = 1; q <= end && !join; q += 2) {
        if (!E.Output_Slots.Has(q)) break;
        const Text& w = E.slot(q);
        const size_t n = w.find(' ');
        const std::string_view first = std::string_view(w).substr(0, n);
        if (first.size() >= 2 && first.size() <= 4 && (first[0] == 'j' || first[0] == 't' || first[0] == 'e') &&
            in_list(Text(first), Coordinated_Members_Joins))
            join = true;
    }
    if (!join) return;
    E.Coordination_Slots.reserve(static_cast<size_t>(E.Output_Index) + 1);
    for (long i = 0; i <= E.Output_Index; ++i)
        if (E.Output_Slots.Has(i)) E.Coordination_Slots.push_back(E.slot(i));
        else E.Coordination_Slots.emplace_back();
    E.Coordination_Codes = E.Class_Codes;
}

void Coordinated_Members_Rule(Engine& E) {
    if (E.Coordination_Slots.empty()) return;
    const long end = pass_end(E);
    const long kept = static_cast<long>(E.Coordination_Slots.size()) - 1;
    const Text none;
    const auto was = [&](long q) -> const Text& {
        return q >= 0 && q <= kept ? E.Coordination_Slots[static_cast<size_t>(q)] : none;
    };
    const auto was_code = [&](long q) { return Mid(E.Coordination_Codes, q, 2); };
    const auto untouched = [&](long q) { return WHEN(E.slot(q) == was(q)); };
    const Text& codes = E.Coordination_Codes;
    // A modifier of a member that opens at p.
    const auto modifier = [&](long k, long p) {
        return was_code(k) == "05" && was(k + 1) == " " && !ends_with(was(k), "sti") &&
               (k == p || InStr(was(k), " ") == 0) && !Takes_No_Endings(Mid(was(k), InStrRev(was(k), " ") + 1));
    };
    // The member after slot p - 2: a comma or a conjunction (alone, or
    // before the member's first word), then modifiers and a noun; p becomes
    // its first slot and head its noun. False when there is none.
    const auto find_member = [&](long& p, long& head) {
        bool joined = false;
        // (A comma stands between the slots; an article left a blank.)
        if (InStr(was(p - 1), ",") > 0) joined = true;
        while (p <= end && (was(p).empty() || was(p) == " " || in_list(LCase(was(p)), Coordinated_Members_Joins))) {
            if (in_list(LCase(was(p)), Coordinated_Members_Joins)) joined = true;
            if (InStr(was(p + 1), ",") > 0) joined = true;
            p += 2;
        }
        if (p > end) return false;
        Text before, word;
        Split_Member_Slot(was(p), before, word);
        if (in_list(LCase(Trim(before)), Coordinated_Members_Joins)) joined = true;
        else if (!before.empty()) return false;
        if (!joined) return false;
        // The member's slots: modifiers, then its noun (the last of nouns in
        // a row, "QAnon-kiihkoilija"). An adverb ("ankarasti") ends it.
        head = p;
        while (head <= end && modifier(head, p)) head += 2;
        if (head > end || !in_list(was_code(head), " 01 02 ")) return false;
        while (head + 2 <= end && was(head + 1) == " " && in_list(was_code(head + 2), " 01 02 ") &&
               InStr(was(head + 2), " ") == 0)
            head += 2;
        // (A noun that a verb follows is the subject of a clause of its own:
        // "N\xE4in koiran ja kissa juoksi pois".)
        long next = head + 2;
        while (next <= end && (was(next).empty() || was(next) == " ")) next += 2;
        return !(next <= end && in_list(was_code(next), " 03 95 78 av ") && InStr(was(next - 1), ",") == 0);
    };
    for (long q = 1; q <= end && q <= kept; q += 2) {
        // The first member: a noun or a name of one word that a rule put in
        // a case.
        if (q + 1 > Len(codes) || codes[static_cast<size_t>(q - 1)] != '0' ||
            (codes[static_cast<size_t>(q)] != '1' && codes[static_cast<size_t>(q)] != '2'))
            continue;
        const Text& first = was(q);
        if (first.empty() || !E.Output_Slots.Has(q) || E.slot(q) == first || InStr(first, " ") > 0) continue;
        const Text now = E.slot(q);
        if (now.empty() || InStr(now, " ") > 0) continue;
        // (Only a form in "n" or a vowel of a case is read: not the
        // nominative plural, "kissat"; and only before a member, looked for
        // before the forms are built.)
        const char last = now.back();
        if (last != 'n' && last != 'a' && last != '\xE4' && last != 'e' && last != 'i') continue;
        long p = q + 2, head = 0;
        if (!find_member(p, head)) continue;
        Member_Case c;
        if (!Read_Member_Case(E, first, now, c)) continue;
        // (A noun group right after a preposition: its modifiers.)
        long group = q;
        while (group > 2 && was_code(group - 2) == "05" && was(group - 1) == " ") group -= 2;
        const bool after_preposition = group > 2 && was_code(group - 2) == "90";
        for (bool found = true; found; found = p <= end && find_member(p, head)) {
            const bool plural = WHEN(E.mark_at(head) == "pl");
            bool changed = true;
            for (long m = p; m <= head; m += 2) {
                if (m != head && !modifier(m, p)) continue;
                if (!untouched(m)) {
                    // A member that took an object's case where the first
                    // took a governed one is put in the first's case too
                    // ("Pid\xE4n koirista, kissoista ja hevosista").
                    Text b, w;
                    Split_Member_Slot(was(m), b, w);
                    Text nb, nw;
                    DO(Split_Member_Slot(E.slot(m), nb, nw));
                    Member_Case other;
                    if (nb != b || !Read_Member_Case(E, w, nw, other)) {
                        changed = false;
                        break;
                    }
                    // The case of a preposition that went to the last member
                    // only, the first taking the genitive: the first takes
                    // the case too ("Asumme talossa ja puutarhassa",
                    // "kiinnostunut musiikista ja taiteesta").
                    if (!c.local && c.singular_row == 1 && other.local && after_preposition && m == head) {
                        for (long f = group; f <= q; f += 2) {
                            const Text form = Member_In_Case(E, was(f), other, WHEN(E.mark_at(q) == "pl"));
                            if (!form.empty()) DO(E.slot(f) = form);
                        }
                        changed = false;
                        break;
                    }
                    if (!c.local || other.local) {
                        changed = false;
                        break;
                    }
                }
            }
            if (!changed) break;
            for (long m = p; m <= head; m += 2) {
                if (m != head && !modifier(m, p)) continue;
                Text before, word;
                Split_Member_Slot(was(m), before, word);
                const Text form = Member_In_Case(E, word, c, plural);
                if (form.empty()) continue;
                DO(E.slot(m) = before + form);
                DO(E.set_code_at(m, "88"));
            }
            p = head + 2;
        }
        q = p - 2;
    }
}

}  // namespace kv::sentence_pass
