// Rule stage 2, fourth block: "hundred" and "thousand" after a numeral,
// "must" and "could" before an infinitive, "to" before base-form verbs, "will
// not be" for a negated passive, "is" and "were" agreeing with the previous
// word, "over", "under" and postpositions moved before their noun, first
// mentions of nouns and their articles, and the class and lower case of the
// word before the next block.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/slot_words.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_02/stage_02.h"
#include "finnish_english/shared/early_stage_tests.h"

namespace kv {

using namespace stage;
using namespace stage_2;

namespace {

// Rule 7: forms of "accompany" before a verb are "could".
constexpr std::string_view Accompany_Before_Verb[] = {"accompany", "accompanies", "to accompany", "is accompanying"};

// English nouns in -ly, which no adverb is ("perhe": "family").
constexpr Literal_Words Nouns_In_Ly =
    " family fly belly lily jelly rally ally assembly supply reply butterfly bully anomaly monopoly melancholy ";

// "*noun*" occurs in Mentioned_Nouns. The list's entries are kept in an
// index, taken again when the list is not the one it was taken from.
bool Already_Mentioned(Engine& E, const Text& noun) {
    if (noun.find('*') != Text::npos) return InStr(LCase(E.Mentioned_Nouns), "*" + noun + "*") > 0;
    if (Len(E.Mentioned_Nouns) != E.Mentioned_Indexed_Length) {
        E.Mentioned_Noun_Index.clear();
        for (const Text& entry : Split(LCase(E.Mentioned_Nouns), "*"))
            if (!entry.empty()) E.Mentioned_Noun_Index.insert(entry);
        E.Mentioned_Indexed_Length = Len(E.Mentioned_Nouns);
    }
    return E.Mentioned_Noun_Index.count(noun) > 0;
}

void Enter_Mentioned(Engine& E, const Text& noun) {
    E.Mentioned_Nouns += noun + "*";
    E.Mentioned_Noun_Index.insert(noun);
    E.Mentioned_Indexed_Length = Len(E.Mentioned_Nouns);
}

}  // namespace

// Rules 1 to 20.
Flow Stage_2::Modals_Agreement_Prepositions() {
    // Rules 1 and 2: "hundred", "million" or "thousand" after a numeral.
    if (WHEN(stage::tail_is(E, "05") && mark_or(E, k) == "Nu" &&
             (InStr(" hundred million ", Right(S(k), 8) + " ") > 0 || InStr(" thousand ", Right(S(k), 9) + " ") > 0))) {
        Modifier_Rules(E, E.Rule_Fired_Flag);
        if (word_done(E)) return Flow::Finished;
    }
    // Rule 3: a genitive before a genitive after a verb.
    if (k > 2 && stage::tail_is(E, "0301") && E.Word_Class < 3 && flag_or(E, k) > 0 && capitalised(written) &&
        mark_or(E, k - 2) == "g1" && not_upper_first(tok_or(E, s))) {
        DO(E.set_code_at(k - 2, "88"));
        DO(E.flag(k - 2) = 0);
    }
    // Rule 4: a noun moved before a prepositional phrase; the current word
    // stays in its slot without a code.
    if (WHEN(k > 4 && stage::tail_is(E, "0101") && E.Word_Class > 2 && E.Pending_Word.empty() && flag_or(E, k) == 0 &&
             Mid(E.Word_Marks, k - 4, 4) == "pr  ")) {
        Finish_Word_Case(E);
        DO(E.slot(k - 4) = S(k - 2) + S(k - 3) + S(k - 4));
        DO(E.slot(k - 2).clear());
        DO(E.set_code_at(k - 2, "88"));
    }
    // Rules 5 and 6.
    DO(stage::replace_whole_words_in(E.slot(k), " its ", " the "));
    if (k == 1 && E.Word_Class < 2 && E.Plural_Flag > 0) E.Possessor_Pronoun = "their";
    // Rule 7: the word before an infinitive.
    if (k > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty()) {
        if (tok_or(E, s - 2) == "pakko" && !has_blank(S(k - 2))) {
            DO(E.slot(k - 2) = "must");
            return finish(E, "03");
        }
        if (S(k - 2) == "necessity") {
            DO(E.slot(k - 2) = "must");
            return finish(E, "03");
        }
        for (std::string_view form : Accompany_Before_Verb)
            if (S(k - 2) == form) {
                DO(E.slot(k - 2) = "could");
                return finish(E, "03");
            }
        if (S(k - 2) == "which") E.Plural_Flag = 1;
        if (ends_with(S(k - 2), " can")) return finish(E, "03");
    }
    // Rule 8: a partitive singular.
    if (E.Word_Class < 3 && written.size() == E.Headword.size() + 2 && begins_with(written, E.Headword) &&
        (ends_with(written, "ta") || ends_with(written, "t\xE4")))
        E.Plural_Flag = 0;
    // Rule 9: "almost" before a number (the last word has none after it).
    if (S(k) == "almost") {
        const Text next(tok_or(E, s + 2));
        if (WHEN(!next.empty() && InStr("0123456789", Right(next, 1)) > 0)) {
            DO(E.slot(k) = S(k) + " " + next);
            s += 2;
        }
    }
    // Rule 10.
    if (S(k) == "thought as") {
        DO(E.slot(k) = "thought");
        return finish(E, "03", "pp");
    }
    // Rule 11: a modifier after a possessive pronoun, with its preposition.
    if (k > 2 && stage::tail_is(E, "98") && E.Word_Class == 5 && !E.Pending_Word.empty()) {
        DO(E.slot(k - 2) = E.Pending_Word + " " + S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(E.set_code_at(k, "05"));
        DO(E.set_mark_at(k, "pr"));
        return Flow::Finished;
    }
    // Rule 12: a sentence of one word ends in a full stop, unless it ends in
    // a mark of its own.
    if (E.Source_Count == 2 && is_blank(tok_or(E, 2))) DO(E.token(2) = ".");
    // Rule 13: an unmarked noun before a genitive.
    if (k > 2 && stage::tail_is(E, "01") && flag_or(E, k) > 0 && mark_or(E, k - 2) == "  " && flag_or(E, k - 2) == 0)
        DO(E.set_code_at(k - 2, "88"));
    // Rule 14: "over" or "under" after a genitive.
    if (k > 2 && stage::tail_is(E, "01") && among(S(k), " over under ") && mark_or(E, k - 2) == "g1") {
        DO(E.slot(k - 2) = S(k) + " the " + S(k - 2));
        k -= 2;
        DO(E.set_code_at(k, "88"));
        return Flow::Finished;
    }
    // Rule 15: "is" after a plural word.
    if (k > 2 && stage::tail_is(E, "01") && E.Previous_Plural_Flag > 0 && S(k - 1) == " " && begins_with(S(k), "is "))
        DO(E.slot(k) = "are " + Mid(S(k), 4));
    // Rule 16: a postposition after a closing bracket.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 81 && S(k - 1) == ") ") {
        DO(E.slot(k - 2) = S(k) + " " + S(k - 2));
        k -= 2;
        DO(E.set_code_at(k, "88"));
        return Flow::Finished;
    }
    // Rule 17: "were" after a singular word.
    if (stage::tail_is(E, "01") && E.Previous_Plural_Flag == 0 && begins_with(S(k), "were "))
        DO(E.slot(k) = "was " + Mid(S(k), 6));
    // Rule 18: a perfect after "are not".
    if (k > 2 && E.Word_Class == 3 && E.Verb_Form_Code == 2 && begins_with(S(k), "be ") && ends_with(S(k - 2), "are not")) {
        DO(E.slot(k - 2) = Left(S(k - 2), Len(S(k - 2)) - 7) + "have not");
        DO(E.slot(k) = "been " + Mid(S(k), 4));
        return finish(E, "03");
    }
    // Rules 19 and 20: "take" with "kiinni" two or three words on.
    // Tried only for a slot that is "take", as both ask.
    if (S(k) == "take")
        for (long n : {4L, 6L})
            if (S(k) == "take" && tok_or(E, s + n) == "kiinni") {
                DO(E.token(s + n).clear());
                DO(E.slot(k) = "arrest");
            }
    return Flow::Go_On;
}

// Rules 21 to 45.
Flow Stage_2::Infinitives_Mentions_Articles() {
    const bool base_form_verb = E.Word_Class == 3 && tok_or(E, s) == E.Headword;

    // Rule 21: a preposition and "the" before a capitalised genitive.
    if (k > 3 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && not_upper_first(written) &&
        capitalised(S(k - 2)) && mark_or(E, k - 2) == "g1") {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = E.Pending_Word + " the " + S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(E.set_mark_at(k, "pr"));
        return Flow::Finished;
    }
    // Rule 22: a verb agreeing with a noun in its base form.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty() &&
        E.Previous_Plural_Flag == 0 && mark_or(E, k - 2) == "  " && Lower_Case_Is(tok_or(E, s - 2), E.Previous_Headword) &&
        !has_code(E, "78")) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish(E, "03");
    }
    // Rule 23: a noun joining a slot that begins with its preposition.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && !E.Pending_Word.empty() && mark_or(E, k - 2) == "pr" &&
        begins_with(S(k - 2), E.Pending_Word + " ")) {
        Finish_Word_Case(E);
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        return Flow::Finished;
    }
    // Rules 24 and 25: a base-form verb after a genitive or a modifier.
    if (base_form_verb && ((k > 2 && stage::tail_is(E, "01") && flag_or(E, k - 2) > 0) ||
                           (stage::tail_is(E, "05") && !has_code(E, "78")))) {
        // (After an auxiliary and an adverb the verb stays plain.)
        if (!(k > 4 && Plain_Verb_After_Adverb(S(k - 4), S(k - 2)))) DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rule 26: a genitive before a plural noun with a preposition.
    if (k > 2 && stage::tail_is(E, "0301") && E.Word_Class < 3 && !E.Pending_Word.empty() && E.Plural_Flag > 0 &&
        mark_or(E, k - 2) == "g1" && E.Previous_Plural_Flag == 0)
        DO(E.set_code_at(k - 2, "88"));
    // Rule 27: a base-form verb after a verb with a plural subject.
    if (stage::tail_is(E, "03") && E.Previous_Plural_Flag > 0 && base_form_verb) {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rule 28: a verb as the first word.
    if (k == 1 && E.Word_Class == 3 && E.Verb_Form_Code == 0 && E.Pending_Word.empty()) return finish(E, "03");
    // Rule 29: a base-form verb after a verb with a verb form.
    if (stage::tail_is(E, "03") && E.Previous_Verb_Form_Code > 0 && base_form_verb) {
        DO(E.slot(k) = "to " + S(k));
        return finish(E, "03");
    }
    // Rules 30 and 31: a negated passive.
    if (k > 2 && E.Verb_Form_Code == 2 && ends_in_list(written, 2, " ta t\xE4 ") &&
        (stage::tail_is(E, "78") || begins_with(S(k - 2), "not "))) {
        DO(E.slot(k - 2) = "will not be");
        Make_English_Verb_Form(E);
        return finish(E, "88");
    }
    // Rule 32: the first mention of a noun.
    {
        E.First_Mention = 0;
        // A view: the rule writes no slot.
        const std::string_view slot = S(k);
        const bool candidate = (E.Word_Class < 3 || E.Word_Class == 5) && E.Plural_Flag == 0 &&
                               !ends_with(written, "sti") && !(ends_with(slot, "ly") && !in_list(slot, Nouns_In_Ly)) &&
                               !stage::number_word(E, slot);
        if (candidate && Val(slot) == 0) {
            const Text noun = LCase(slot);
            if (!Already_Mentioned(E, noun)) {
                Enter_Mentioned(E, noun);
                E.First_Mention = 1;
            }
        }
    }
    // Rule 33: the article of a first mention after "be" or an auxiliary, or
    // after a slot ending in "be" or the possessor's "have" ("i am", "i have")
    // when the noun is in its base form (a partitive is a quantity or a mass:
    // "minulla on aikaa", "i have time").
    const bool after_be_or_have = k > 2 && stage::Ends_In_Be_Or_Have(E, k - 2) && E.Headword == written;
    if (E.First_Mention == 1 && (stage::tail_is(E, "95") || after_be_or_have) && flag_or(E, k) == 0 && E.Word_Class < 3 &&
        E.Plural_Flag == 0 && E.Pending_Word.empty() && not_upper_first(tok_or(E, s))) {
        Text article;
        Article_For_Slot(E, k, article);
        // No article chosen: the word goes on as one named before would
        // ("on aika t\xE4rke\xE4": "is quite important", where "aika" is
        // no noun).
        if (!article.empty()) {
            DO(E.slot(k) = article + " " + S(k));
            return finish(E, "01");
        }
    }
    // Rule 33a: a noun named before, in its base form after "be" or the
    // possessor's "have", says what the subject is or has: "a" or "an" as
    // at its first mention ("T\xE4m\xE4 on asia minulle": "This is a thing
    // for me"), for a countable singular noun. Not after a verb that opens
    // the sentence alone ("Is dog ...": a question's subject).
    // Nor in a question that a question word opens ("What is geology?").
    // (Tested only for a word after "be", "have" or a modifier after them,
    // the cheap tests first.)
    const bool be_or_have_before =
        k > 2 && (stage::tail_is(E, "9505") ||
                  (k > 4 && stage::tail_is(E, "05") &&
                   (stage::Ends_In_Be_Or_Have(E, k - 4) || (tok_or(E, s - 4) == "Olet" || tok_or(E, s - 4) == "olet"))));
    const bool be_tail = stage::tail_is(E, "95") || after_be_or_have;
    const bool mentioned_countable =
        (be_tail || be_or_have_before) && E.First_Mention == 0 && E.Headword == written && E.Plural_Flag == 0 &&
        E.Word_Class < 3 && Countable_Singular_Noun(S(k)) &&
        !(Trim(tok_or(E, E.Source_Count)) == "?" &&
          in_list(LCase(tok_or(E, 1)), " mik\xE4 mit\xE4 kuka ket\xE4 mist\xE4 miss\xE4 mihin mill\xE4 kenen kumpi miksi miten kuinka "));
    if (mentioned_countable && be_tail && !(k == 3 && !has_blank(S(1))) &&
        flag_or(E, k) == 0 && E.Word_Class < 3 && E.Plural_Flag == 0 && E.Pending_Word.empty() &&
        not_upper_first(tok_or(E, s)) && E.Dictionary_Class == 1) {
        DO(E.slot(k) = Indefinite_Article(S(k)) + " " + S(k));
        return finish(E, "01");
    }
    // Rule 33b: a first mention in its base form after "be" or "have" with a
    // modifier before it: the article stands before the modifier
    // ("on yst\xE4v\xE4llinen mies": "is a friendly man"), unless a
    // determiner, a possessive, a quantity word or an adverb leads the
    // modifier's slot ("paljon ihmisi\xE4": "many people", "niin helppo":
    // "so easy").
    // "you are" of one person ("olet") counts as a singular "be".
    // The Finnish modifier is an adjective in the nominative, no adverb or
    // other case ("en\xE4\xE4": "anymore", "kaikkialla": "everywhere").
    const auto nominative_modifier = [&] {
        const Text finnish_modifier = LCase(tok_or(E, s - 2));
        return !finnish_modifier.empty() && !in_list(finnish_modifier, " en\xE4\xE4 viel\xE4 jo nyt aina ") &&
               !ends_in_list(finnish_modifier, 3, " lla ll\xE4 lta lt\xE4 lle ssa ss\xE4 sta st\xE4 sti ") &&
               !(ends_with(finnish_modifier, "n") && !ends_with(finnish_modifier, "nen") &&
                 !ends_with(finnish_modifier, "in") && !ends_in_list(finnish_modifier, 3, " ton t\xF6n "));
    };
    if (be_or_have_before && (E.First_Mention == 1 || mentioned_countable) && flag_or(E, k) == 0 && E.Word_Class == 1 &&
        E.Plural_Flag == 0 && E.Pending_Word.empty() && E.Dictionary_Class == 1 && not_upper_first(tok_or(E, s)) &&
        E.Headword == written && nominative_modifier()) {
        const Text modifier(S(k - 2));
        const long blank = stage::blank_at(modifier);
        const Text first = LCase(blank > 0 ? Left(modifier, blank - 1) : modifier);
        Text article;
        if (!among(first, " a an the this that these those my your his her its our their some any no every each one "
                          "much many more few little several all enough both half such so too still now already "
                          "also just yet ")) {
            // (A noun named before: "a" or "an" by the modifier's sound.)
            if (E.First_Mention == 1) Article_For_Slot(E, k - 2, article);
            else if (!not_lower_first(modifier)) article = Indefinite_Article(modifier);
        }
        // A superlative or an ordinal picks one out: "the" ("paras kirja":
        // "the best book").
        if (!article.empty() && ((ends_with(first, "est") && !among(first, " honest modest interest forest ")) ||
                                 among(first, " best worst most least first last only same next ")))
            article = "the";
        if (article == "a" && (begins_with(first, "honest") || begins_with(first, "honour"))) article = "an";
        if (!article.empty()) DO(E.slot(k - 2) = article + " " + S(k - 2));
    }
    // Rule 34: "a" and "an" in a plural noun after a noun.
    if (stage::tail_is(E, "01") && E.Word_Class < 3 && E.Plural_Flag > 0 && E.Pending_Word.empty() &&
        not_upper_first(tok_or(E, s))) {
        DO(E.slot(k) = stage::replace_whole_words(S(k), " a ", " the "));
        DO(E.slot(k) = stage::replace_whole_words(S(k), " an ", " the "));
    }
    // Rule 35: a genitive after "about".
    if (k > 2 && flag_or(E, k) > 0 && S(k - 2) == "about") {
        DO(E.slot(k - 2) = S(k - 2) + S(k - 1) + S(k));
        k -= 2;
        DO(E.set_code_at(k, "01"));
        DO(E.set_mark_at(k, "g1"));
        return Flow::Finished;
    }
    // Rule 36: "the" after a question word or conjunction.
    if (k > 2 && E.Word_Class == 1 && E.Headword == written && E.Pending_Word.empty() && flag_or(E, k) == 0 &&
        among_lower(S(k - 2), " which what where when why how that before after that but also ")) {
        DO(E.slot(k) = "the " + S(k));
        return finish(E, "01");
    }
    // Rules 37 and 38.
    if (S(k) == "is" && written == "p\xE4\xE4ll\xE4") {
        DO(E.slot(k) = "on");
        E.Word_Class = 90;
    }
    if (S(k) == "straw" && tok_or(E, s + 1) == "- ") DO(E.slot(k) = "july");
    // Rule 39: forms of "be" as auxiliaries.
    if (among(S(k), " is are am was were ")) E.Word_Class = 95;
    // Rule 40: the capital of a name within the sentence.
    if (k > 2 && E.Capitalised_Mid_Sentence > 0) DO(E.token(s) = shared::capitalise(E.token(s)));
    // Rule 41: an untranslated word.
    if (Same_Lower_Case(tok_or(E, s), S(k))) E.Pending_Word.clear();
    // Rule 42: a genitive attribute before a genitive noun.
    if (k > 2 && stage::tail_is(E, "01") && E.Word_Class < 3 && flag_or(E, k) > 0 && E.Genitive_Attribute_Slot == k - 2)
        DO(E.set_code_at(k - 2, "88"));
    // Rules 43 to 45.
    if (E.Word_Class == 2) E.Word_Class = 1;
    // A name of the dictionary keeps its capital at the start too
    // ("Helsingiss\xE4 on": "In Helsinki is"), so that no article is chosen
    // for it.
    const bool dictionary_name =
        E.Dictionary_Class == 2 && capitalised(E.Current_Word_As_Written) && E.Unknown_Word_Pass == 0;
    if (E.Word_Class == 1 && k == 1 && !dictionary_name) DO(E.slot(k) = LCase(S(k)));
    if (E.Word_Class == 3) DO(E.slot(k) = LCase(S(k)));
    return Flow::Go_On;
}

Flow Stage_2::Rules_2_Modals_First_Mentions_Articles() {
    if (Modals_Agreement_Prepositions() == Flow::Finished) return Flow::Finished;
    return Infinitives_Mentions_Articles();
}

}  // namespace kv
