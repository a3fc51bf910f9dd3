// Rule stage 2, eighth block: nouns and genitives finished by the code of
// the word before them, genitive joins, "'s" and " of the " for possessors,
// "to" before base-form verbs, progressive and agreeing verb forms,
// possessives as subject pronouns, "has not" before perfects, the possessor
// from first names, an acronym in brackets, and a few word senses.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_02/stage_02.h"

namespace kv {

using namespace stage;
using namespace stage_2;

namespace {

// Rule 18: a possessive two slots back before a base verb is its subject.
struct Possessive_Subject {
    std::string_view possessive;
    std::string_view subject;
};
constexpr Possessive_Subject Possessive_Subjects[] = {
    {"my", "i"}, {"your", "you"}, {"our", "we"}, {"their", "they"}, {"his", "he"},
};

// Every `article` ("a " or "an ") that begins the text or follows a blank
// removed.
Text Without_Article(std::string_view text, const Text& article) {
    Text out = " " + text;
    out = stage::replace_whole_words(out, " " + article, " ");
    return Mid(out, 2);
}

// Slot p joined into slot p - 2 with the separator between, and the word
// finished (no code appended: the joined slot keeps its own).
Flow Join_Three_And_Finish(Engine& E) {
    long& k = E.Output_Index;
    DO(E.slot(k - 2) = Text(slot_or(E, k - 2)).append(slot_or(E, k - 1)).append(slot_or(E, k)));
    k -= 2;
    return Flow::Finished;
}

}  // namespace

// Rules 1 to 20.
Flow Stage_2::Genitive_Joins_And_Infinitives() {
    const bool no_genitive = flag_or(E, k) == 0;

    // Rule 1: "has got" with "kiinni" three words on.
    if (S(k) == "has got" && tok_or(E, s + 6) == "kiinni") {
        DO(E.slot(k) = "has caught");
        DO(E.token(s + 6).clear());
    }
    // Rule 2: a plural noun before a number.
    if (E.Word_Class < 3 && E.Plural_Flag > 0 && E.Pending_Word.empty() && no_genitive && Val(tok_or(E, s + 2)) > 0) {
        Make_English_Plural(E);
        return finish(E, "01");
    }
    // Rule 3.
    if (k == 1 && S(k) == "probably" && capitalised(tok_or(E, s + 2))) DO(E.slot(k) = "kai   ");
    // Rule 4: a word sharing the previous word's pending word.
    if (k > 2 && E.Word_Class < 3 && !E.Pending_Word.empty() && E.Pending_Word == E.Previous_Pending_Word) {
        Finish_Word_Case(E);
        return Join_Three_And_Finish(E);
    }
    // Rule 5: "pp" for an -ing word in a three-word sentence.
    if (k > 4 && E.Class_Codes == "0103" && E.Word_Class < 3 && flag_or(E, k) == 0 && E.Pending_Word.empty() &&
        mark_or(E, k - 4) == "pr" && ends_with(S(3), "ing"))
        DO(E.set_mark_at(k - 2, "pp"));
    // Rule 6: the indefinite article before a plural.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class < 3 && E.Plural_Flag > 0) {
        if (begins_with(S(k - 2), "a ") || stage::has_text(S(k - 2), " a "))
            DO(E.slot(k - 2) = Without_Article(S(k - 2), "a "));
        if (begins_with(S(k - 2), "an ") || stage::has_text(S(k - 2), " an "))
            DO(E.slot(k - 2) = Without_Article(S(k - 2), "an "));
    }
    // Rule 7: a genitive after a verb.
    if (stage::tail_is(E, "03") && E.Word_Class < 3 && flag_or(E, k) > 0) {
        Finish_Word_Case(E);
        return finish(E, "01", "g1");
    }
    // Rule 8: the pending word before a "'s" phrase.
    if (!E.Pending_Word.empty() && stage::has_text(S(k), "'s ")) {
        DO(E.slot(k) = E.Pending_Word + " " + S(k));
        return finish(E, "01", "pr");
    }
    // Rule 9: the infinitive after a neutral word.
    if (stage::tail_is(E, "88") && E.Word_Class == 3 && E.Headword == tok_or(E, s) && E.Held_Question_Verb.empty() &&
        E.Held_Verb.empty()) {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rule 10: "researcher" before a name.
    if (S(k) == "researcher" && flag_or(E, k) == 0 && E.Pending_Word.empty() && capitalised(tok_or(E, s + 2)))
        Join_Name_Phrase(E);
    // Rule 11: a postposition as the first word.
    if (k == 1 && E.Word_Class == 81) {
        E.Class_Codes = "88";
        return Flow::Finished;
    }
    // Rule 12: a noun after a neutral word.
    if (stage::tail_is(E, "88") && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0) {
        Finish_Word_Case(E);
        return finish(E, "01");
    }
    // Rule 13: a genitive noun joined to the genitive before it.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0 && mark_or(E, k - 2) == "g1") {
        Finish_Word_Case(E);
        return Join_Three_And_Finish(E);
    }
    // Rule 14: "tukea" as the noun "support".
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && S(k) == "support" && tok_or(E, s) == "tukea" &&
        mark_or(E, k - 2) == "g1")
        E.Word_Class = 1;
    // Rule 15: a "to have" word as a genitive attribute.
    if (k > 2 && stage::tail_is(E, "01") && begins_with(S(k), "to have ") && tok_or(E, s + 1) == " " &&
        !stage::tail_is(E, "0301") && mark_or(E, k - 2) == "g1") {
        DO(E.slot(k) = Mid(S(k), 9));
        E.Word_Class = 5;
        DO(E.flag(k) = 1);
    }
    const bool plain_noun = stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) == 0 && E.Plural_Flag == 0 &&
                            E.Pending_Word.empty();
    // Rule 16: the possessor's "'s" for a capitalised genitive.
    if (k > 2 && plain_noun && mark_or(E, k - 2) == "g1" && capitalised(S(k - 2)) &&
        !stage::has_text(S(k - 2), "'s")) {
        DO(E.slot(k - 2) += E.Previous_Plural_Flag == 0 ? "'s" : "'");
        Finish_Word_Case(E);
        Join_Three_And_Finish(E);
        DO(E.set_mark_at(k, "  "));
        DO(E.set_code_at(k, "88"));
        DO(E.flag(k) = 0);
        return Flow::Finished;
    }
    // Rule 17: "lisää" before a genitive.
    if (k > 2 && flag_or(E, k) > 0 && S(k - 2) == "more" && tok_or(E, s - 2) == "lis\xE4\xE4")
        DO(E.slot(k - 2) = "increases");
    // Rule 18: "should" and subject pronouns before a base verb.
    if (k > 4 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty()) {
        if (ends_with(S(k - 2), " coming")) DO(E.slot(k - 2) = "should");
        for (const Possessive_Subject& row : Possessive_Subjects)
            if (S(k - 4) == row.possessive) {
                DO(E.slot(k - 4) = row.subject);
                break;
            }
    }
    // Rule 19: a noun "of the" plural genitive.
    if (k > 2 && plain_noun && E.Previous_Plural_Flag > 0 && mark_or(E, k - 2) == "g1" && not_upper_first(S(k - 2))) {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k) + " of the " + S(k - 2));
        k -= 2;
        DO(E.set_code_at(k, "88"));
        DO(E.set_mark_at(k, "  "));
        DO(E.flag(k) = 0);
        return Flow::Finished;
    }
    // Rule 20: a genitive before a comma neutralised.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) == 0 && S(k - 1) == ", " &&
        mark_or(E, k - 2) == "g1")
        DO(E.set_code_at(k - 2, "88"));
    return Flow::Go_On;
}

// Rules 21 to 39.
Flow Stage_2::Verb_Forms_Pronouns_Senses() {
    // Rule 21: "to" between two verbs.
    if (k > 2 && stage::tail_is(E, "03") && E.Word_Class == 3 && E.Headword == written) {
        DO(E.slot(k - 2) = S(k - 2) + " to " + S(k));
        k -= 2;
        return Flow::Finished;
    }
    // Rule 22: a hyphenated plural noun.
    if (E.Word_Class < 3 && E.Plural_Flag > 0 && E.Pending_Word.empty() && flag_or(E, k) == 0 &&
        stage::has_text(written, "-")) {
        Make_English_Plural(E);
        return finish(E, "01");
    }
    // Rule 23: a genitive noun after a noun.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0) {
        DO(E.set_mark_at(k, "g1"));
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        return finish(E, "01");
    }
    // Rule 24: a progressive after an adverb in -sti.
    if (stage::tail_is(E, "05") && E.Word_Class == 3 && E.Headword == written && ends_with(tok_or(E, s - 2), "sti")) {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        DO(E.slot(k) = "is " + S(k));
        return finish(E, "03");
    }
    // Rule 25: "is not" and "are not" before a perfect.
    if (E.Word_Class == 3 && E.Verb_Form_Code > 1) {
        const long q = find_code(E.Class_Codes, "95");
        if (q > 0) {
            if (S(q) == "is not") DO(E.slot(q) = "has not");
            if (S(q) == "are not") DO(E.slot(q) = "have not");
        }
    }
    // Rule 26: the possessor from a first name.
    if (E.Word_Class < 3) {
        if (stage::in_list_lower(S(k), E.Finnish_Male_Names)) E.Possessor_Pronoun = "his";
        if (stage::in_list_lower(S(k), E.Finnish_Female_Names)) E.Possessor_Pronoun = "her";
    }
    // Rule 27: "was" after a number word.
    if (k > 2 && stage::tail_is(E, "05") && begins_with(S(k), "was ") && stage::in_list_lower(S(k - 2), E.Number_Words))
        DO(E.slot(k) = "were " + Mid(S(k), 5));
    // Rule 28.
    Translate_Appearance_Verb(E);
    // Rule 29: "have" before a noun.
    if (k > 2 && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0 && begins_with(S(k - 2), "have "))
        DO(E.slot(k - 2) = "are " + Mid(S(k - 2), 6));
    // Rule 30: the second word of the sentence.
    if (k == 3) {
        if (Lower_Case_Is(S(1), "such")) DO(E.slot(1) = "This is how");
        if (begins_with(S(1), "As ")) DO(E.set_code_at(1, "88"));
    }
    // Rule 31: "seuraavat" as "follow".
    if (k > 2 && E.Word_Class < 3 && E.Pending_Word.empty() && flag_or(E, k) == 0 && E.Plural_Flag > 0 &&
        S(k - 2) == "next" && tok_or(E, s - 2) == "seuraavat") {
        DO(E.slot(k - 2) = "follow");
        DO(E.set_code_at(k - 2, "03"));
    }
    // Rule 32: "when a" before a genitive subject.
    if (k > 2 && stage::tail_is(E, "01") && E.Pending_Word == "when" && E.Word_Class == 3 && E.Plural_Flag == 1 &&
        mark_or(E, k - 2) == "g1") {
        DO(E.slot(k - 2) = "when a " + S(k - 2));
        Make_English_Plural(E);
        return finish(E, "88");
    }
    // Rule 33: a second -ing verb after "is " and "and".
    if (k > 4 && stage::tail_is(E, "0388") && E.Word_Class == 3 && E.Headword == written && begins_with(S(k - 4), "is ") &&
        S(k - 2) == "and") {
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        return finish(E, "03");
    }
    // Rule 34.
    if (k > 2 && stage::tail_is(E, "88") && !E.Previous_Pending_Word.empty() && mark_or(E, k - 2) == "g1")
        DO(E.set_mark_at(k - 2, "pr"));
    // Rule 35: a particle after a numeral.
    if (k > 2 && stage::tail_is(E, "05") && E.Word_Class == 8 && mark_or(E, k - 2) == "Nu") return finish(E, "88");
    // Rules 36 and 37.
    if (S(k) == "is returning" && tok_or(E, s + 1) != " ") DO(E.slot(k) = "is burning");
    if (S(k) == "anna" && has_code(E, "78")) {
        DO(E.slot(k) = "give");
        E.Word_Class = 3;
    }
    // Rule 38: an acronym in brackets.
    if (k > 2 && stage::tail_is(E, "01") && Trim_View(tok_or(E, s + 1)) == ")" && Trim_View(tok_or(E, s - 1)) == "(") {
        DO(E.slot(k - 2) = S(k - 2) + " (" + UCase(S(k)) + ")");
        DO(E.token(s + 1) = " ");
        k -= 2;
        return Flow::Finished;
    }
    // Rule 39: the prepositional phrase of a function word.
    {
        const long b = stage::blank_at(S(k));
        if (WHEN(stage::tail_is(E, "88") && E.Word_Class == 9 && b > 0 &&
                 InStr(E.Preposition_Columns, " " + Left(S(k), b)) > 0 &&
                 !among_lower(S(k - 2), " almost different whole all last next still yet much many ")))
            return finish(E, "01", "pr");
    }
    return Flow::Go_On;
}

Flow Stage_2::Rules_2_Genitive_Joins_Repairs() {
    if (Genitive_Joins_And_Infinitives() == Flow::Finished) return Flow::Finished;
    return Verb_Forms_Pronouns_Senses();
}

}  // namespace kv
