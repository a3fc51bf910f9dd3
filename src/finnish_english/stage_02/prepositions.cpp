// Rule stage 2, last block: English negation for a Finnish negation verb
// earlier in the sentence, "has" for a perfect, words led by a preposition
// finished as prepositional phrases, modals, infinitives and third-person
// plural verbs, a modifier joined with its genitive noun, a repeated
// preposition with a possessive, quantity words, and the subject put before
// "is coming".
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_02/stage_02.h"
#include "finnish_english/shared/early_stage_lists.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_2;

// The positions the rules share: n, the negation verb's code; a, the
// auxiliary's code; b, the first blank of slot p as the block begins.
struct Stage_2::Positions {
    long n = 0;
    long a = 0;
    long b = 0;
};

bool Stage_2::leads_with_preposition(const Positions& at) const {
    return at.b > 0 && InStr(E.Preposition_Columns, " " + Left(S(k), at.b)) > 0;
}

// Rules 1 to 12.
Flow Stage_2::Negation_And_Prepositions(Positions& at) {
    const bool previous_preposition_known = !E.Previous_Pending_Word.empty();

    // Rule 1.
    if (at.n == 0 && S(k) == "ordered" && E.Pending_Word.empty()) return finish(E, "03", "pt");
    // Rule 2: a negated "be". The negation is used up here: the later rules
    // no longer see it.
    if (at.n > 0 && ends_with(S(k), " be")) {
        DO(E.slot(k) = Left(S(k), Len(S(k)) - 3) + " not be");
        DO(E.slot(at.n).clear());
        DO(E.set_code_at(at.n, "88"));
        at.n = find_code(E.Class_Codes, "78");
    }
    // Rule 3: a preposition repeated after a modifier.
    if (WHEN(k > 2 && at.b > 0 && stage::tail_is(E, "05") && E.Word_Class == 9 && previous_preposition_known &&
             Left(S(k), at.b) == E.Previous_Pending_Word + " ")) {
        Degree_Rules(E);
        if (word_done(E)) return Flow::Finished;
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(E.set_code_at(k, "01"));
        return Flow::Finished;
    }
    // Rule 4: "to" after "to be".
    if (k > 2 && E.Word_Class == 9 && begins_with(S(k), "to ") && begins_with(S(k - 2), "to be "))
        return finish(E, "01", "pr");
    // Rules 5 and 6: a negated perfect or verb.
    if (at.n > 0 && E.Word_Class == 3 && E.Pending_Word.empty() && flag_or(E, k) == 0 && negation_alone(S(at.n))) {
        const bool plural = E.Previous_Plural_Flag > 0;
        const char* auxiliary = E.Verb_Form_Code == 2 ? (plural ? "have not" : "has not") : (plural ? "do not" : "does not");
        Make_English_Verb_Form(E);
        DO(E.slot(k) = Text(auxiliary) + " " + S(k));
        DO(E.set_code_at(at.n, "88"));
        E.Class_Codes += "03";
        DO(E.set_mark_at(k, "pp"));
        DO(E.slot(at.n).clear());
        return Flow::Finished;
    }
    // Rule 7: a particle that begins with a preposition.
    if (E.Word_Class == 8 && E.Held_Verb.empty() && E.Held_Question_Verb.empty() && leads_with_preposition(at))
        return finish(E, "88");
    // Rule 8: "toimi" after a negation.
    if (at.n > 0 && S(k) == "action" && E.Current_Word_As_Written == "toimi") {
        DO(E.slot(k) = "function");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 9: a genitive before a prepositional phrase.
    if (k > 2 && stage::tail_is(E, "88") && E.Word_Class == 9 && previous_preposition_known &&
        InStr(E.Preposition_Columns, " " + E.Previous_Pending_Word + " ") > 0 && leads_with_preposition(at) &&
        mark_or(E, k - 2) == "g1") {
        DO(E.set_code_at(k - 2, "01"));
        DO(E.set_mark_at(k - 2, "pr"));
    }
    // Rule 10: the subject repeated in the pending word.
    if (has_blank(E.Pending_Word) && stage::tail_is(E, "29")) {
        const long blank = stage::blank_at(E.Pending_Word);
        if (WHEN(Same_Lower_Case(Left(E.Pending_Word, blank - 1), S(k - 2))))
            DO(E.Pending_Word = Mid(E.Pending_Word, blank + 1));
    }
    // Rule 11: a preposition that opens the sentence.
    if (k == 1 && leads_with_preposition(at)) return finish(E, "01", "pr");
    // Rule 12: "is" is "has" for a perfect.
    if (at.a > 0 && E.Word_Class == 3 && E.Verb_Form_Code == 2 && at.n == 0 && S(at.a) == "is") {
        DO(E.slot(at.a) = "has");
        DO(E.set_code_at(at.a, "88"));
        Make_English_Verb_Form(E);
        return finish(E, "03", "pp");
    }
    return Flow::Go_On;
}

// Rules 13 to 25.
Flow Stage_2::Verbs_Joins_Quantities(const Positions& at) {
    // Rules 13 and 14: the word's own preposition after a previous pending
    // word or a particle.
    if (WHEN(E.Word_Class == 9 && at.b > 0 && (!E.Previous_Pending_Word.empty() || E.Previous_Word_Class == 8) &&
             leads_with_preposition(at) && Left(S(k), at.b - 1) != E.Previous_Pending_Word))
        return finish(E, "01", "pr");
    // Rules 15 to 17: modals, infinitives, third-person plurals.
    if (at.n == 0 && among(S(k), " can could would should ")) return finish(E, "03");
    if (at.n == 0 && E.Word_Class == 3 && E.Pending_Word == "to" && E.Verb_Form_Code == 0) {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    if (at.n == 0 && E.Word_Class == 3 && ends_in_list(written, 3, " vat v\xE4t ") && E.Pending_Word.empty())
        return finish(E, "03");
    // Rule 18: the negation verb right before the verb.
    if (at.n > 0 && at.n == k - 2 && E.Word_Class == 3 && E.Pending_Word.empty() && E.Verb_Form_Code == 0 &&
        negation_alone(S(at.n))) {
        if (tok_or(E, s - 2) == "ei") {
            DO(E.slot(k - 2) = "does not ");
            DO(E.set_code_at(at.n, "88"));
        }
        if (tok_or(E, s - 2) == "eiv\xE4t") {
            DO(E.slot(k - 2) = "do not ");
            DO(E.set_code_at(at.n, "88"));
        }
    }
    // Rule 19: the perfect auxiliary two words back.
    if (k > 4 && E.Word_Class == 3 && E.Verb_Form_Code == 2) {
        DO(E.slot(k - 4) = stage::replace_whole_words(S(k - 4), " do ", " have "));
        DO(E.slot(k - 4) = stage::replace_whole_words(S(k - 4), " does ", " has "));
    }
    // Rule 20: a genitive noun after a modifier.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && flag_or(E, k) > 0 && mark_or(E, k - 2) == "g1") {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(E.set_code_at(k, "01"));
        return Flow::Finished;
    }
    // Rule 21.
    if (begins_with(S(k), "is not ") && E.Word_Class == 8) return finish(E, "88");
    // Rule 22: plural words in -laiset are nouns.
    if (E.Word_Class == 5 && ends_with(written, "laiset")) {
        E.Word_Class = 1;
        E.Dictionary_Class = E.Word_Class;
    }
    // Rule 23: a repeated preposition with a possessive.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class == 9 && !E.Previous_Pending_Word.empty() &&
        begins_with(S(k), E.Previous_Pending_Word + " ")) {
        Join_Preposition_Possessive(E, E.Rule_Fired_Flag);
        if (left_by_flag(E)) return Flow::Finished;
    }
    // Rule 24: a quantity word before the word.
    if (k > 2 && among_lower(S(k - 2), " both many few several ")) {
        if (E.Word_Class < 3 && E.Pending_Word.empty()) E.Plural_Flag = 1;
        if (E.Pending_Word == "is") E.Pending_Word = "are";
    }
    // Rule 25: the subject before "is coming".
    if (k == 5 && E.Class_Codes == "0188" && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0 &&
        S(3) == "is coming") {
        if (E.Plural_Flag > 0) DO(E.slot(3) = "are coming");
        if (mark_or(E, 1) == "pr") {
            Finish_Word_Case(E);
            DO(E.slot(1) = S(5) + " " + S(3) + " " + S(1));
            E.Class_Codes = "88";
            k = 1;
            DO(E.set_mark_at(1, "  "));
            DO(E.set_mark_at(3, "  "));
            return Flow::Finished;
        }
    }
    return Flow::Go_On;
}

Flow Stage_2::Rules_2_Negation_Prepositions() {
    Positions at;
    at.n = find_code(E.Class_Codes, "78");
    at.a = find_code(E.Class_Codes, "95");
    at.b = stage::blank_at(S(k));
    if (Negation_And_Prepositions(at) == Flow::Finished) return Flow::Finished;
    return Verbs_Joins_Quantities(at);
}

}  // namespace kv
