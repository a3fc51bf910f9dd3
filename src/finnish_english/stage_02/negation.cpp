// Rule stage 2, fifth block: English words and phrases the look-up gave
// mended ("left", "shoot down", "detained", "is including"), the negation
// verb's "has not" or "does not" placed before a later verb, a verb after
// "be" in its participle, names, month and day names, coordinated nouns, and
// "that not" split in two.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_02/stage_02.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_2;

// Rule 3: an English verb with a Finnish particle two or three words on.
struct Particle_Phrase {
    bool whole_slot;  // the slot is `slot` (else: the slot ends in it)
    std::string_view slot;
    long ahead;
    std::string_view particle;
    std::string_view becomes;  // the whole slot, or the closing text
};
constexpr Particle_Phrase Particle_Phrases[] = {
    {true, "shoot", 4, "alas", "shoot down"},
    {true, "shoot", 6, "alas", "shoot down"},
    {false, "taken", 6, "kiinni", "detained"},
};

Flow Stage_2::Rules_2_Word_Fixes_Negation() {
    // Rule 1: "left" in a compound is "giant".
    if (!begins_with(S(k), "has ") && ends_with(S(k), " left")) DO(E.slot(k) = Left(S(k), Len(S(k)) - 5) + " giant");
    // Rule 2.
    if (E.Word_Class == 8 && stage::has_text(S(k), "supposed")) return finish(E, "88");
    // Rule 3 (every slot of the rows ends in "t" or "n").
    if (!S(k).empty() && (S(k).back() == 't' || S(k).back() == 'n'))
        for (const Particle_Phrase& row : Particle_Phrases) {
            const bool slot_fits = row.whole_slot ? S(k) == row.slot : ends_with(S(k), row.slot);
            if (slot_fits && tok_or(E, s + row.ahead) == row.particle) {
                DO(E.slot(k) = row.whole_slot ? Text(row.becomes) : Left(S(k), Len(S(k)) - Len(row.slot)) + row.becomes);
                DO(E.token(s + row.ahead).clear());
            }
        }
    // Rule 4.
    if (S(k) == "no") return finish(E, "78");
    // Rules 5 and 6: a verb after an earlier negation verb, in slot q.
    if (E.Word_Class == 3 && E.Pending_Word.empty() && flag_or(E, k) == 0) {
        const long q = find_code(E.Class_Codes, "78");
        if (q > 0 && negation_alone(S(q))) {
            if (E.Verb_Form_Code == 2) {
                DO(E.slot(q) = E.Previous_Plural_Flag > 0 ? "have not " : "has not ");
                Make_English_Verb_Form(E);
            } else {
                const Text auxiliary = E.Previous_Plural_Flag > 0 ? "do not " : "does not ";
                DO(E.slot(k) = auxiliary + " " + S(k));
                DO(E.slot(q).clear());
            }
            DO(E.set_code_at(q, "88"));
            return finish(E, "03");
        }
    }
    // Rule 7: a possessor before a verb keeps its noun code.
    if (k > 2 && stage::tail_is(E, "88") && E.Previous_Word_Class < 3 && E.Word_Class == 3 && E.Headword == written &&
        stage::has_text(S(k - 2), "'s "))
        DO(E.set_code_at(k - 2, "01"));
    // Rule 8: a dictionary-form verb after "be".
    if (k > 2 && E.Word_Class == 3 && E.Headword == written && ends_with(S(k - 2), " be")) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return finish(E, "03");
    }
    // Rule 9.
    if (k > 4 && E.Word_Class == 3 && E.Headword == written && ends_with(S(k - 4), "accompanying"))
        DO(E.slot(k - 4) = "could");
    // Rule 10: a capitalised word followed by a capitalised word.
    if (k > 2 && E.Word_Class < 3 && capitalised(written) && capitalised(tok_or(E, s + 2)) && Val(tok_or(E, s)) == 0)
        Join_Name_Phrase(E);
    // Rule 11: month and day names.
    if (stage::month_or_day(E, S(k))) DO(E.slot(k) = shared::capitalise(S(k)));
    // Rules 12 and 13: coordinated nouns and prepositional phrases.
    if (k > 2 && E.Word_Class < 3) {
        if (ends_with(S(k - 2), " or")) {
            Append_And_Or(E, E.Rule_Fired_Flag);
            if (left_by_flag(E)) return Flow::Finished;
        }
        if (k > 2 && ends_with(S(k - 2), " and")) {
            Append_And_Or(E, E.Rule_Fired_Flag);
            if (left_by_flag(E)) return Flow::Finished;
        }
    }
    if (stage::tail_is(E, "0188") && E.Word_Class == 9) {
        Append_And_Or(E, E.Rule_Fired_Flag);
        if (left_by_flag(E)) return Flow::Finished;
    }
    // Rule 14: a modifier after a neutral word.
    if (stage::tail_is(E, "88") && E.Word_Class == 5 && E.Pending_Word.empty() && flag_or(E, k) == 0) return finish(E, "05");
    // Rule 15: "that not" as two output words.
    if (S(k) == "that not") {
        DO(E.slot(k) = "that");
        k += 1;
        DO(E.slot(k) = " ");
        k += 1;
        DO(E.slot(k) = "not");
        E.Rule_Fired_Flag = 1;
        return finish(E, "8878");
    }
    // Rule 16.
    if (S(k) == "is belonging" && Val(tok_or(E, s + 2)) > 0) {
        DO(E.slot(k) = "is including");
        return finish(E, "88");
    }
    // Rule 17: "this" as a determiner.
    if (S(k) == "this" && flag_or(E, k) > 0) {
        E.Word_Class = 5;
        DO(E.flag(k) = 1);
    }
    return Flow::Go_On;
}

// Rules 1 to 5 of the coordinated noun.
void Append_And_Or(Engine& E, long& flag) {
    long& k = E.Output_Index;
    long& s = E.Source_Index;
    auto S = [&](long i) { return slot_or(E, i); };

    // Rule 1: the plural of a genitive noun after a capitalised word.
    if (k > 3 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0 && E.Plural_Flag > 0 &&
        capitalised(S(k - 2))) {
        Make_English_Plural(E);
        E.Plural_Flag = 0;
    }
    // Rules 2 and 3: a noun before "ja" or "tai".
    if (E.Word_Class < 3 && (tok_or(E, s + 2) == "ja" || tok_or(E, s + 2) == "tai")) {
        const Text next(tok_or(E, s + 2));
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        if (!E.Pending_Word.empty()) DO(E.slot(k) = E.Pending_Word + " " + Text(S(k)));
        if (flag_or(E, k) > 0) DO(E.set_mark_at(k, "g1"));
        DO(E.slot(k) += next == "ja" ? " and" : " or");
        s += 2;
        E.Class_Codes += "01";
        flag = 1;
        return;
    }
    // Rule 4: a noun after a slot that ends in a conjunction; the joined
    // slot is the current word, without a code.
    if (k > 2 && E.Word_Class < 3 && stage::tail_is(E, "01") && E.Pending_Word.empty() &&
        (ends_with(S(k - 2), " or") || ends_with(S(k - 2), " and"))) {
        const long genitive = flag_or(E, k);
        DO(E.slot(k - 2) = Text(S(k - 2)) + " " + Text(S(k)));
        k -= 2;
        DO(cut_last_code(E));
        DO(E.flag(k) = genitive);
        DO(E.flag(k + 2) = 0);
    }
    // Rule 5: the second of two prepositional phrases after "and" or "or".
    if (k > 4 && E.Word_Class == 9 && stage::tail_is(E, "0188")) {
        const Text current(S(k));
        const long b = stage::blank_at(current);
        if (b <= 0 || !among(S(k - 2), " and or ") || InStr(E.Preposition_Columns, " " + Left(current, b) + " ") == 0)
            return;
        DO(E.slot(k - 4) = Text(S(k - 4)) + " " + Text(S(k - 2)));
        k -= 2;
        DO(cut_last_code(E));
        DO(E.slot(k) = current);
        if (Left(S(k - 2), b) != Left(S(k), b)) return;
        Modifier_Rules(E, flag);
        if (word_done(E)) return;
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = Text(S(k - 2)) + " " + Text(S(k)));
        k -= 2;
        flag = 1;
    }
}

void Join_Preposition_Possessive(Engine& E, long& flag) {
    long& k = E.Output_Index;
    // With no previous preposition every blank of the slot would go.
    if (k <= 2 || E.Previous_Pending_Word.empty()) return;
    const Text preposition = E.Previous_Pending_Word + " ";
    DO(E.slot(k) = stage::replace_whole_words(E.slot(k), preposition, ""));
    const Text slot = E.slot(k);
    const long b = stage::blank_at(slot);
    if (b == 0 || !among(Left(slot, b - 1), " his her their its ")) return;
    DO(E.Pending_Word = E.Previous_Pending_Word + " " + Left(slot, b - 1));
    DO(E.slot(k) = Right(slot, Len(slot) - b));
    Finish_Word_Case(E);
    DO(E.slot(k - 2) = stage::replace_whole_words(E.slot(k - 2), preposition, ""));
    DO(E.slot(k - 2) = E.Pending_Word + " " + E.slot(k - 2) + " " + E.slot(k));
    k -= 2;
    DO(E.set_code_at(k, "01"));
    flag = 1;
}

}  // namespace kv
