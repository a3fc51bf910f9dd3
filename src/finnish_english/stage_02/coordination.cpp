// Rule stage 2, third block: nouns joined after "and" and "or", genitive
// chains and their codes, "to" before base-form verbs, the perfect after
// "have", a pending preposition placed after a verb or an absorbed word, the
// first word's default code, "and not" split in two, and word senses taken
// from the Finnish word ("detain", "well over", "hamper", "has resigned").
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/slot_words.h"
#include "finnish_english/stage_02/stage_02.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_2;

namespace {

// The first word's code: "01" for a noun, "05" for a modifier, "03" for a
// base-form verb; "" when none fits.
Text First_Word_Code(const Engine& E) {
    if (!E.Pending_Word.empty()) return "";
    if (E.Word_Class < 3 && flag_or(E, 1) == 0) return "01";
    if (E.Word_Class == 5 && flag_or(E, 1) == 0) return "05";
    if (E.Word_Class == 3 && E.Verb_Form_Code == 0) return "03";
    return "";
}

}  // namespace

// Rules 1 to 23.
Flow Stage_2::Coordination_And_Genitives() {
    // Rule 1: "take" with the particle "kiinni" that ends the sentence.
    if (S(k) == "take" && E.Caught_Particle_Token > 0) {
        DO(E.slot(k) = "detain");
        DO(E.token(E.Caught_Particle_Token).clear());
    }
    // Rule 2.
    if (ends_with(S(k), "person") && E.Word_Class == 5) E.Word_Class = 1;
    // Rule 3: "reilu" before a number.
    if (Lower_Case_Is(S(k), "fair")) {
        const Text next(tok_or(E, s + 2));
        if (WHEN(Lower_Case_Is(Left(written, 5), "reilu") && Val(next) > 0 &&
                 InStr("0123456789", Right(next, 1)) > 0)) {
            DO(E.slot(k) = "well over " + next);
            s += 2;
            return finish(E, "05", "Nu");
        }
    }
    // Rule 4: a noun after a slot ending in " and"; the joined slot goes on
    // without a code.
    if (k > 2 && E.Word_Class < 3 && flag_or(E, k) == 0 && ends_with(S(k - 2), " and")) {
        Finish_Word_Case(E);
        E.Plural_Flag = 0;
        DO(E.slot(k - 2) = S(k - 2) + " " + S(k));
        k -= 2;
        DO(cut_last_code(E));
    }
    // Rule 5: a verb after "have".
    if (k > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() && ends_with(S(k - 2), " have")) {
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        return finish(E, "03", "pp");
    }
    // Rule 6.
    if (E.Word_Class == 81 && has_blank(E.Headword)) E.Word_Class = 8;
    // Rule 7: "something" before a modifier is "some".
    if (k > 2 && E.Word_Class == 5 && E.Pending_Word.empty() && flag_or(E, k) == 0 &&
        among_lower(S(k - 2), " anything something nothing "))
        DO(E.slot(k - 2) = Replace(S(k - 2), "thing", ""));
    // Rule 8: the infinitive after a noun with its preposition. The word is
    // an infinitive only when it ends in a or \xE4: the present of a
    // one-syllable verb is a headword of its own ("Tytt\xE4reni k\xE4y
    // koulua": the daughter goes, not "to go").
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Headword == written &&
        among_lower(Right(written, 1), " a \xE4 ") && S(k - 1) == " " && mark_or(E, k - 2) == "pr" &&
        !has_code(E, "78")) {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rule 9: a genitive noun after a genitive noun.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0 && mark_or(E, k - 2) == "g1") {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        return Flow::Finished;
    }
    // Rules 10 and 11: after a verb and a noun.
    if (k > 2 && stage::tail_is(E, "0301") && E.Word_Class == 5 && !E.Pending_Word.empty() && capitalised(S(k - 2)))
        DO(E.set_mark_at(k - 2, "  "));
    if (stage::tail_is(E, "0301") && S(k) == "over") return finish(E, "05");
    // Rule 12: an absorbed genitive before a pending preposition.
    if (WHEN(k > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 && !E.Pending_Word.empty() &&
             Mid(E.Word_Marks, k - 4, 4) == "  g1"))
        DO(E.set_code_at(k - 2, "01"));
    // Rule 13: the preposition placed after an absorbed word; a place in a
    // house or a town takes "the" ("Olin kirjastossa": "I was in the library").
    if (stage::tail_is(E, "88") && E.Word_Class < 3 && !E.Pending_Word.empty()) {
        const bool place = Known_Place(E, S(k));
        Finish_Word_Case(E);
        DO(E.slot(k) = E.Pending_Word + (place ? " the " : " ") + S(k));
        return finish(E, "01", "pr");
    }
    // Rule 14: a capitalised noun after a lower-case genitive.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && capitalised(written) &&
        not_upper_first(S(k - 2)) && mark_or(E, k - 2) == "g1")
        DO(E.set_code_at(k - 2, "88"));
    // Rules 15 and 16: a genitive noun after a genitive and "and", both
    // capitalised or both in lower case.
    if (k > 4 && stage::tail_is(E, "0188") && E.Word_Class < 3 && flag_or(E, k) > 0 && S(k - 2) == "and" &&
        mark_or(E, k - 4) == "g1" &&
        ((capitalised(written) && capitalised(S(k - 4))) || (not_upper_first(written) && not_upper_first(S(k - 4))))) {
        Finish_Word_Case(E);
        DO(E.slot(k - 4) = S(k - 4) + " and " + S(k));
        k -= 4;
        DO(cut_last_code(E));
        return Flow::Finished;
    }
    // Rule 17: a verb after "is not".
    if (k > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Plural_Flag == 0 && E.Pending_Word.empty() &&
        ends_with(S(k - 2), "is not"))
        DO(E.slot(k - 2) = Left(S(k - 2), Len(S(k - 2)) - 6) + "does not");
    // Rule 18: a lower-case genitive after a capitalised genitive.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0 && not_upper_first(written) &&
        mark_or(E, k - 2) == "g1" && capitalised(S(k - 2))) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 19: a verb with a pending "to" after a placed preposition.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Pending_Word == "to" && E.Held_Verb.empty() &&
        mark_or(E, k - 2) == "pr") {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rule 20.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 5 && flag_or(E, k) > 0 && mark_or(E, k - 2) == "g1")
        DO(E.set_code_at(k - 2, "88"));
    // Rule 21: a decimal comma.
    if (Val(S(k)) > 0) DO(E.slot(k) = Replace(S(k), ",", "."));
    // Rule 22.
    if (S(k) == "detrimental" && written == "haittaavat") {
        DO(E.slot(k) = "hamper");
        E.Word_Class = 3;
    }
    // Rule 23: "and not" as two output words.
    if (S(k) == "and not") {
        DO(E.slot(k) = "and");
        k += 1;
        DO(E.slot(k) = " ");
        k += 1;
        DO(E.slot(k) = "not");
        return finish(E, "8878");
    }
    return Flow::Go_On;
}

// Rules 24 to 45.
Flow Stage_2::Phrases_First_Words_Senses() {
    // Rule 24: two phrases with the same first word.
    {
        const long b = stage::blank_at(S(k));
        if (WHEN(k > 2 && b > 0 && E.Word_Class != 8 && !stage::tail_is(E, "88") && Left(S(k - 2), b) == Left(S(k), b))) {
            Degree_Rules(E);
            if (word_done(E)) return Flow::Finished;
            DO(E.slot(k - 2) = S(k - 2) + " " + S(k));
            k -= 2;
            return Flow::Finished;
        }
    }
    // Rule 25: a genitive noun after an unmarked word.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0 && mark_or(E, k - 2) == "  ") {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 26: a genitive modifier after a genitive and "and" or "or".
    if (k > 4 && stage::tail_is(E, "0588") && E.Word_Class == 5 && flag_or(E, k) > 0 && mark_or(E, k - 4) == "g1" &&
        among(S(k - 2), " and or ")) {
        DO(E.slot(k - 4) = S(k - 4) + " " + S(k - 2) + S(k - 1) + S(k));
        k -= 4;
        DO(cut_last_code(E));
        return Flow::Finished;
    }
    // Rule 27: "to be" before "extremely" or "almost".
    if (k > 2 && stage::tail_is(E, "05") && begins_with(S(k), "to be ") && among(S(k - 2), " extremely almost ")) {
        DO(E.slot(k - 2) = "to be " + S(k - 2) + " " + Mid(S(k), 7));
        k -= 2;
        return Flow::Finished;
    }
    // Rule 28.
    if (k > 2 && stage::tail_is(E, "05") && E.Pending_Word == "was" && mark_or(E, k - 2) == "Nu") E.Pending_Word = "were";
    // Rule 29: "take place" read as a noun.
    if (k > 2 && S(k) == "take place" && E.Headword != written && E.Verb_Form_Code == 0 &&
        ((stage::tail_is(E, "01") && flag_or(E, k - 2) > 0) || begins_with(S(k - 2), "to ") || stage::tail_is(E, "03"))) {
        DO(E.slot(k) = "to the event");
        E.Word_Class = 9;
        E.Pending_Word.clear();
    }
    // Rule 30: a pending preposition that repeats the previous slot's.
    if (k > 2 && !stage::tail_is(E, "03") && !E.Pending_Word.empty() &&
        InStr(E.Preposition_Columns, " " + E.Pending_Word + " ") > 0 && E.Previous_Word_Class != 3 &&
        !begins_with(S(k - 2), "to be ") && begins_with(S(k - 2), E.Pending_Word + " ")) {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        return Flow::Finished;
    }
    // Rule 31: a noun before a hyphen after a noun and a verb.
    if (stage::tail_is(E, "0103") && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0 &&
        tok_or(E, s + 1) == "- ") {
        Finish_Word_Case(E);
        return finish(E, "01");
    }
    // Rule 32: a preposition and "the" after a verb.
    if (stage::tail_is(E, "03") && E.Word_Class < 3 && !E.Pending_Word.empty()) {
        Finish_Word_Case(E);
        // A name, written with its capital in the source, takes no article
        // ("Asumme Helsingiss\xE4": "in Helsinki"); an acronym keeps it ("in
        // the EU").
        const Text token(tok_or(E, s));
        const bool name = !not_upper_first(token) && Len(token) > 1 && not_upper_first(Mid(token, 2, 1));
        // (Nor does a plural in the partitive, things with no bound: "etsii
        // avaimia", "is looking for keys".)
        const bool unbounded = E.Plural_Flag > 0 && Plural_Partitive(LCase(token));
        DO(E.slot(k) = E.Pending_Word + (name || unbounded ? " " : " the ") + S(k));
        return finish(E, "01", "pr");
    }
    // Rule 33: a verb after a modal.
    if (k > 2 && stage::tail_is(E, "03") && E.Word_Class == 3 && E.Verb_Form_Code == 0 &&
        among(S(k - 2), " can could would should "))
        return finish(E, "03");
    // Rule 34: a numeral before a genitive noun after a verb.
    if (k > 2 && stage::tail_is(E, "0305") && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) > 0 &&
        mark_or(E, k - 2) == "Nu" && !ends_with(tok_or(E, s - 2), "n"))
        DO(E.set_code_at(k - 2, "88"));
    // Rule 35: a participle between a placed preposition and a genitive.
    if (WHEN(k > 6 && stage::tail_is(E, "010301") && Mid(E.Word_Marks, k - 6, 6) == "prppg1")) DO(E.set_code_at(k - 4, "88"));
    // Rule 36: the default code of the first word.
    if (k == 1) {
        const Text c = First_Word_Code(E);
        if (!c.empty() && E.Plural_Flag == 0) {
            Finish_Word_Case(E);
            E.Class_Codes = c;
            return Flow::Finished;
        }
    }
    // Rule 37: a coordinated possessor and genitive noun.
    if (k > 4 && stage::tail_is(E, "9888") && E.Word_Class < 3 && flag_or(E, k) > 0 && S(k - 2) == "and") {
        Finish_Word_Case(E);
        DO(E.slot(k - 4) = S(k - 4) + " and " + S(k));
        k -= 4;
        DO(shared::cut_codes(E, 2));
        E.Class_Codes += "01";
        DO(E.set_mark_at(k, "g1"));
        return Flow::Finished;
    }
    // Rule 38: "anything" before a noun.
    if (k > 2 && E.Word_Class < 3 && E.Pending_Word.empty()) {
        if (Lower_Case_Is(S(k - 2), "anything")) DO(E.slot(k - 2) = "any");
        if (S(k - 2) == "the anything") DO(E.slot(k - 2) = "any");
    }
    // Rule 39.
    if (k > 2 && stage::tail_is(E, "01") && S(k) == "has separated" && capitalised(S(k - 2))) DO(E.slot(k) = "has resigned");
    // Rule 40: a number word as a numeral.
    if (E.Word_Class == 5 && E.Pending_Word.empty() && flag_or(E, k) == 0 && stage::number_word(E, S(k)))
        DO(E.set_mark_at(k, "Nu"));
    // Rule 41.
    if (k > 2 && stage::tail_is(E, "01") && flag_or(E, k) > 0 && !E.Previous_Pending_Word.empty())
        DO(E.set_code_at(k - 2, "88"));
    // Rule 42.
    if (k > 2 && stage::tail_is(E, "01") && S(k) == "difference" && capitalised(S(k - 2))) DO(E.slot(k) = "resignation");
    // Rule 43: the past of verbs in -oi and -öi.
    if (WHEN(E.Word_Class == 3 && among_stars(Right(written, 2), "*oi*\xF6i*"))) E.Verb_Form_Code = 1;
    // Rule 44: a modifier as the second word.
    if (E.Class_Codes == "01" && E.Word_Class == 5 && E.Pending_Word.empty() && flag_or(E, k) == 0)
        return finish(E, "05");
    // Rule 45: a three-word sentence that opens with a prepositional phrase.
    if (WHEN(k == 5 && E.Class_Codes == "0105" && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0 &&
             tok_or(E, s + 1) != " " && Mid(E.Word_Marks, 1, 4) == "pr  ")) {
        Finish_Word_Case(E);
        DO(E.slot(1) = S(3) + " " + S(5) + " " + S(1));
        k = 1;
        E.Class_Codes = "88";
        return Flow::Finished;
    }
    return Flow::Go_On;
}

Flow Stage_2::Rules_2_Coordination_Genitives_Infinitives() {
    if (Coordination_And_Genitives() == Flow::Finished) return Flow::Finished;
    return Phrases_First_Words_Senses();
}

}  // namespace kv
