// Rule stage 2, second block: "to" before verbs after another verb, "is not"
// or a function word; modifiers, genitives and "to be" phrases joined into
// the previous slot; numbers joined to "million", "year" and "over"; "i am"
// split into a pronoun and a verb; and the codes of earlier words repaired
// after commas, brackets, possessives and capitalised words.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/slot_words.h"
#include "finnish_english/stage_02/stage_02.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_2;

namespace {

// Rule 1: Finnish verb forms read as nouns after a genitive.
struct Verb_Read_As_Noun {
    std::string_view slot;
    std::string_view as_written;
    std::string_view noun;
};
constexpr Verb_Read_As_Noun Verbs_Read_As_Nouns[] = {
    {"carry", "kantaa", "view"},
    {"function", "toimia", "action"},
};

// A preposition of the source language's columns begins the slot (its first
// word with the blank after it).
bool leading_preposition(const Engine& E, std::string_view slot) {
    const long b = stage::blank_at(slot);
    return b > 0 && InStr(E.Preposition_Columns, " " + Left(slot, b)) > 0;
}

}  // namespace

// Rules 1 to 18.
Flow Stage_2::Infinitives_And_Joins() {
    // Rule 1.
    for (const Verb_Read_As_Noun& row : Verbs_Read_As_Nouns)
        if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && S(k) == row.slot &&
            E.Current_Word_As_Written == row.as_written && mark_or(E, k - 2) == "g1") {
            DO(E.slot(k) = row.noun);
            E.Word_Class = 1;
            E.Plural_Flag = 1;
        }
    // Rule 2: the infinitive after "is not".
    if (k > 2 && stage::tail_is(E, "95") && E.Word_Class == 3 && E.Verb_Form_Code == 0 && S(k - 2) == "is not") {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rules 3 and 4: genitive adjectives.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class == 5 && flag_or(E, k) > 0 && mark_or(E, k - 2) == "g1") {
        DO(E.slot(k - 2) = S(k - 2) + " " + S(k));
        k -= 2;
        return Flow::Finished;
    }
    if (E.Word_Class == 5 && flag_or(E, k) > 0) return finish(E, "05", "g1");
    // Rule 5: a verb after "cannot".
    if (k > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() && E.Held_Verb.empty() &&
        ends_with(S(k - 2), "cannot"))
        return finish(E, "03");
    // Rule 6.
    if (S(k) == "indicate" && tok_or(E, s + 4) == "mielt\xE4") {
        DO(E.slot(k) = "demonstrate");
        DO(E.token(s + 4).clear());
    }
    // Rule 7: a prepositional phrase after "over", "under" or "almost"; the
    // joined slot goes on without a code.
    if (k > 4 && !E.Pending_Word.empty() && InStr(E.Preposition_Columns, " " + E.Pending_Word + " ") > 0 &&
        among(S(k - 2), " over under almost ")) {
        DO(E.slot(k - 2) = S(k - 2) + " " + S(k));
        k -= 2;
        DO(cut_last_code(E));
    }
    // Rule 8: two "to be" phrases.
    if (k > 2 && begins_with(S(k), "to be ") && begins_with(S(k - 2), "to be ")) {
        Degree_Rules(E);
        if (word_done(E)) return Flow::Finished;
        DO(E.slot(k - 2) = S(k - 2) + " " + S(k));
        k -= 2;
        return Flow::Finished;
    }
    // Rule 9: a genitive noun after a hyphen.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0 && tok_or(E, s - 1) == " -") {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + " " + S(k));
        k -= 2;
        DO(E.set_mark_at(k, "g1"));
        return Flow::Finished;
    }
    // Rule 10: a prepositional phrase after a hyphen.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 9 && leading_preposition(E, S(k)) && S(k - 1) == " -") {
        Modifier_Rules(E, E.Rule_Fired_Flag);
        if (left_by_flag(E)) return Flow::Finished;
        if (word_done(E)) return Flow::Finished;
        DO(E.slot(k - 2) = E.Pending_Word + " the " + S(k - 2) + " " + S(k));
        k -= 2;
        return Flow::Finished;
    }
    // Rule 11: "million" joined to its number.
    if (k > 2 && stage::tail_is(E, "05") && E.Pending_Word.empty() && flag_or(E, k) == 0 && S(k) == "million") {
        DO(E.slot(k - 2) += " million");
        k -= 2;
        return Flow::Finished;
    }
    // Rule 12.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && S(k - 1) == ", ") DO(E.set_code_at(k - 2, "88"));
    // Rule 13: a genitive past participle is a modifier.
    if (E.Word_Class == 3 && E.Verb_Form_Code == 3 && flag_or(E, k) > 0) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 14: "over" before a number (its first digit 1 to 9).
    if (WHEN(S(k) == "over" && Val(Left(tok_or(E, s + 2), 1)) > 0)) return finish(E, "05");
    // Rule 15: the negation's code before a comma (not at the first word).
    if (tok_or(E, s - 1) == ", ") {
        const long q = find_code(E.Class_Codes, "78");
        if (q > 2) DO(E.set_code_at(q, "88"));
    }
    // Rule 16: "i am", "you are" ... split into the pronoun and the verb; the
    // verb goes on as the current word. Not at the first word of a sentence:
    // there the output would run two slots ahead of the source, and the later
    // rules that read the source word before the current one would read before
    // the first and take their tests as held ("Olen kotona" gave "I am's at
    // home", "Am at home").
    if (s > 1 && among_stars(S(k), "*i am*you are*we are*they are*")) {
        const Text whole(S(k));
        const long b = stage::blank_at(whole);
        DO(E.slot(k) = Left(whole, b - 1));
        E.Class_Codes += "29";
        k += 1;
        DO(E.slot(k) = " ");
        k += 1;
        DO(E.slot(k) = Mid(whole, b + 1));
        E.Word_Class = 95;
    }
    // Rule 17: phrasal prepositions.
    if (S(k) == "to the fight against") E.Word_Class = 81;
    if (S(k) == "in connection with") E.Word_Class = 81;
    // Rule 18: the infinitive after a verb.
    if (stage::tail_is(E, "03") && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Ing_Form_Flag == 0 &&
        E.Pending_Word.empty()) {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    return Flow::Go_On;
}

// Rules 19 to 49.
Flow Stage_2::Word_Classes_And_Code_Repairs() {
    // Rule 19.
    if (capitalised(tok_or(E, s)) && E.Word_Class < 3 && tok_or(E, s + 2) == "lippu") {
        DO(E.slot(k) += " flag");
        s += 2;
    }
    // Rules 20 to 24: word classes.
    if (S(k) == "support" && written == "tue") E.Word_Class = 3;
    if (E.Word_Class == 81 && S(k) == "was supposed") E.Word_Class = 8;
    if (S(k) == "hundred" && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0) E.Word_Class = 5;
    if (among(S(k), " boy ")) E.Possessor_Pronoun = "his";
    if (among(S(k), " could would should ")) E.Word_Class = 95;
    // Rules 25 and 26.
    if (S(k) == "to which" && written == "johon") return finish(E, "88");
    if (stage::tail_is(E, "88") && S(k) == "past") {
        DO(E.slot(k) = "is past");
        return finish(E, "88");
    }
    // Before rule 27: a participle that a verb of saying or thinking takes is
    // a clause, no "to be" phrase ("sanoi haluavansa": said he wanted).
    if (k > 2 && begins_with(S(k), "to be ")) Make_Participle_Clause(E);
    // Rule 27: "to be" phrases.
    if (k > 2 && begins_with(S(k), "to be ")) {
        if (mark_or(E, k - 2) != "g1" && !begins_with(S(k - 2), "to be ")) return finish(E, "01");
        if (begins_with(S(k - 2), "to be ")) {
            Degree_Rules(E);
            if (word_done(E)) return Flow::Finished;
            DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
            k -= 2;
            return Flow::Finished;
        }
        if (mark_or(E, k - 2) == "g1") {
            Degree_Rules(E);
            if (word_done(E)) return Flow::Finished;
            DO(E.slot(k - 2) = "to be " + S(k - 2) + S(k - 1) + S(k));
            k -= 2;
            DO(E.set_mark_at(k, "  "));
            DO(E.set_code_at(k, "88"));
            return Flow::Finished;
        }
    }
    // Rule 28.
    if (stage::number_word(E, S(k))) E.Word_Class = 5;
    // Rule 29: a word after a closing bracket.
    if (k > 2 && Trim_View(S(k - 1)) == ")") DO(E.set_code_at(k - 2, "88"));
    // Rule 30: a Finnish plural in -t.
    if (E.Word_Class == 1 && written.size() == E.Headword.size() + 1 && begins_with(written, E.Headword) &&
        written.back() == 't')
        E.Plural_Flag = 1;
    // Rule 31: the possessor before a word with a possessive suffix.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
        ends_in_list(tok_or(E, s - 2), 3, " nsa ns\xE4 "))
        DO(E.set_mark_at(k - 2, "g1"));
    // Rule 32: "will" with an adverb in -bly.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class == 3 && E.Plural_Flag > 0 && ends_with(tok_or(E, s - 2), "sti") &&
        ends_with(S(k - 2), "bly") && S(k - 1) == " ") {
        DO(E.slot(k - 2) = "will " + S(k - 2) + " " + S(k));
        k -= 2;
        DO(E.set_code_at(k, "88"));
        return Flow::Finished;
    }
    // Rule 33.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 9 && stage::has_text(S(k - 2), "'s"))
        DO(E.set_code_at(k - 2, "88"));
    // Rule 34: a capitalised word after a lower-case genitive or
    // prepositional phrase (the three rows: marked "g1" with or without the
    // genitive flag, or marked "pr" with a pending word).
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && capitalised(written) && not_upper_first(S(k - 2)) &&
        (mark_or(E, k - 2) == "g1" || (!E.Pending_Word.empty() && mark_or(E, k - 2) == "pr")))
        DO(E.set_code_at(k - 2, "88"));
    // Rule 35.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word == "to" && begins_with(S(k - 2), "to be "))
        DO(E.set_code_at(k - 2, "88"));
    // Rule 36: "past" after a noun.
    if (k > 2 && stage::tail_is(E, "01") && S(k) == "past" && mark_or(E, k - 2) != "g1") {
        DO(E.slot(k) = "is past");
        return finish(E, "88");
    }
    // Rule 37: the auxiliary's code before a comma.
    if (s > 1 && tok_or(E, s - 1) == ", ") {
        const long q = find_code(E.Class_Codes, "95");
        if (q > 0) DO(E.set_code_at(q, "88"));
    }
    // Rule 38: "different" before a modifier; the joined slot goes on.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class == 5 && S(k - 2) == "different") {
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(cut_last_code(E));
    }
    // Rule 39: a prepositional phrase after a verb.
    if (k > 2 && stage::tail_is(E, "03") && E.Word_Class == 9 && E.Pending_Word.empty() && mark_or(E, k - 2) == "  " &&
        leading_preposition(E, S(k)))
        return finish(E, "01", "pr");
    // Rule 40: the second word before a first word that carries a preposition.
    if (k > 2 && E.Class_Codes == "01" && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0 &&
        mark_or(E, 1) == "pr") {
        Finish_Word_Case(E);
        DO(E.slot(1) = S(k) + " " + S(1));
        k = 1;
        E.Class_Codes = "88";
        return Flow::Finished;
    }
    // Rule 41.
    if (E.Class_Codes == "8895" && E.Word_Class == 3 && E.Verb_Form_Code > 1 && mark_or(E, 1) == "pr")
        DO(E.set_code_at(1, "01"));
    // Rule 42: "different" before a noun; the joined slot goes on.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && S(k - 2) == "different") {
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(cut_last_code(E));
    }
    // Rule 43: the infinitive after a function word; not a plural imperative
    // ("Lapset, kuunnelkaa!": children, listen), nor the idiom of two words
    // found after the negation verb, which stays plain after "do not" ("en
    // anna periksi": i do not give up).
    if (stage::tail_is(E, "88") && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0 &&
        !has_code(E, "78") && !Plural_Imperative(E)) {
        if (!(k > 2 && ends_with(LCase(S(k - 2)), " not"))) DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rule 44: two phrases beginning with "as ".
    if (k > 2 && begins_with(S(k), "as ") && begins_with(S(k - 2), "as ")) {
        Degree_Rules(E);
        if (word_done(E)) return Flow::Finished;
    }
    // Rule 45: a coordinated noun after "with" and "and"; the joined slot
    // goes on.
    if (WHEN(k > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 && E.Pending_Word == "on" && S(k - 2) == "and" &&
             Lower_Case_Is(Left(S(k - 4), 5), "with "))) {
        E.Pending_Word = "with";
        DO(E.slot(k - 2) = "and " + S(k));
        k -= 2;
        DO(cut_last_code(E));
    }
    // Rule 46.
    if (stage::tail_is(E, "01") && S(k) == "amount") {
        DO(E.slot(k) = "amount of");
        E.Word_Class = 81;
    }
    // Rule 47.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && E.Pending_Word == "from" && E.Previous_Pending_Word == "to" &&
        ends_with(tok_or(E, s - 2), "n"))
        DO(E.set_code_at(k - 2, "88"));
    // Rules 48 and 49: "year" and "over" with a number. The sentence's last
    // word has no number after it.
    // The token read in place: these rules write slots only.
    const std::string_view next = tok_or(E, s + 2);
    const bool number_next = !next.empty() && next.back() >= '0' && next.back() <= '9';
    if (S(k) == "year" && number_next) {
        DO(E.slot(k) = "year " + next);
        s += 2;
    }
    if (S(k) == "over" && number_next) {
        DO(E.slot(k) = "over " + next);
        s += 2;
        return finish(E, "05", "Nu");
    }
    return Flow::Go_On;
}

Flow Stage_2::Rules_2_Infinitives_Phrase_Joins() {
    if (Infinitives_And_Joins() == Flow::Finished) return Flow::Finished;
    return Word_Classes_And_Code_Repairs();
}

}  // namespace kv
