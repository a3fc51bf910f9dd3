// Rule stage 12, rules 1 to 50: a comma kept before a verb, a clause-final
// "ole" dropped, postpositions moved in front of their nouns, genitives
// joined as English possessives, titles and untranslated names handed to the
// name phrases, verbs agreeing after "joka", "jotka" and a slot carrying its
// preposition, negated perfects, a question word before a past verb, plural
// possessors, a fronted place phrase moved behind its noun, number words and
// single-word senses.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_12/stage_12.h"

namespace kv::stage_12 {

using shared::contains;
using word_forms::Replace_Words;

namespace {
// The man's given name that makes the possessor "his".
constexpr const char* Man_Name = "matti";

// A perfect after a negated auxiliary: the auxiliary's slot, in lower case,
// and what it becomes.
struct Perfect_Negation {
    const char* slot;
    const char* becomes;
};
constexpr Perfect_Negation Perfect_Negations[] = {
    {"do not", "have not"}, {"does not", "has not"}, {"did not", "had not"},
    {"is not", "has not"},  {"are not", "have not"},
};
}  // namespace

Flow Stage_12::Possessives_Postpositions_Agreement() {
    // Rule 1: a comma kept before a verb.
    if (all(right("01"), !E.Previous_Pending_Word.empty(), E.Word_Class == 3) && WHEN(T_at(i - 1) == ", "))
        DO(S(P - 1) = ", ");
    // Rule 2: a clause-final "ole" after "and not" leaves the sentence; its
    // closing mark moves onto the separator before it, so that it stays.
    if (WHEN(all(begins_with(S_at(P), "and not"), E.Source_Count - 1 > i, T_at(E.Source_Count - 1) == "ole"))) {
        DO(T(E.Source_Count - 1).clear(); T(E.Source_Count - 2) = T(E.Source_Count));
        E.Source_Count -= 2;
    }
    // Rule 3: the word before a postposition.
    if (all(right("88"), E.Word_Class == 81)) DO(set_C(P - 2, "01"));
    // Rules 4 and 5.
    if (WHEN_ALL(FACT(S_at(P) == "towards"), FACT(E.Previous_Pending_Word == "from")))
        return finish("88");
    if (WHEN(S_at(P) == "is not worth")) return finish("88");
    // Rule 6: a genitive after a verb joined with the noun after it.
    if (all(right("0301"), E.Word_Class < 3, !pending.empty(), in_list(pending, E.Preposition_Columns)) &&
        WHEN(all(!in_list(Right_View(T_at(i), 3), E.Case_Ending_Columns), G_at(P - 2) > 0))) {
        Rule_Text = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        Text joined;
        bool read = false;
        DO(joined = S(P - 2) + Rule_Text + " " + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            cut();
        }
    }
    // Rule 7: a title opening a sentence.
    if (WHEN_ALL(FACT(P == 1), FACT(pending.empty()), FACT(G_at(P) == 0), FACT(T_at(i + 1) == " "),
                 in_list(S_at(P), E.Title_Words)))
        Join_Name_Phrase(E);
    // Rule 8: a genitive freed of "to be ".
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(begins_with(S_at(P - 2), "to be "), ends_with(T_at(i - 2), "n")))) {
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "to be ", ""));
        DO(G(P - 2) = 1);
    }
    // Rule 9: a genitive after "to have".
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(begins_with(S_at(P - 2), "to have "))) {
        DO(set_M(P, "g1"));
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 10: an untranslated word before a capitalised word (or the end).
    if (WHEN_ALL(FACT(E.Word_Class < 3), S_at(P) == T_at(i), FACT(T_at(i + 1) == " ")) &&
        WHEN(not_lower_first(T_in(i + 2))))
        Join_Name_Phrase(E);
    // Rule 11: "päällä" after a genitive, in front of it (never before the
    // sentence's first slot).
    if (all(P > 2, E.Previous_Word_Class < 3) && WHEN(all(S_at(P) == "on", T_at(i) == "p\xE4\xE4ll\xE4")) &&
        WHEN(G_at(P - 2) > 0)) {
        Text joined;
        bool read = false;
        DO(joined = "on " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 12: a verb in its dictionary form after "joka" or "jotka".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword)) {
        if (WHEN(Lower_Case_Is(T_at(i - 2), "joka"))) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            return finish("03");
        }
        if (WHEN(Lower_Case_Is(T_at(i - 2), "jotka"))) return finish("03");
    }
    // Rules 13 and 14.
    if (WHEN_ALL(FACT(S_at(P) == "and"), FACT(!E.Previous_Pending_Word.empty())))
        return finish("88");
    if (WHEN(S_at(P) == "and does not believe")) return finish("03");
    // Rule 15.
    if (all(E.Previous_Plural_Flag == 0, pending == "were")) pending = "was";
    // Rule 16: a verb after a slot carrying its preposition.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword, FACT(E.Previous_Plural_Flag == 0)) &&
        WHEN(M(P - 2) == "pr")) {
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 17: the negation verb before a noun and its verb.
    if (all(right("7801"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        Rule_Text = E.Previous_Plural_Flag == 0 ? "does not " : "do not ";
        DO(S(P - 4).clear());
        DO(S(P) = Rule_Text + S(P));
        DO(set_C(P - 4, "88"); set_C(P - 2, "88"));
        return finish("03");
    }
    // Rule 18: a verb with its plural flag set.
    if (all(P > 6, E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Verb_Form_Code == 0)) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 19.
    if (WHEN(contains(LCase(S_at(P)), Man_Name))) E.Possessor_Pronoun = "his";
    // Rule 20: "then" before a date becomes "since".
    if (all(right("09"), E.Word_Class < 3, pending.empty())) {
        if (WHEN_ALL(FACT(S_at(P - 2) == "then"), stage::in_list_lower(S_at(P), E.Month_And_Day_Names)))
            DO(S(P - 2) = "since");
        if (WHEN_ALL(FACT(S_at(P - 2) == "then"), Lower_Case_Is(S_at(P), "year")))
            DO(S(P - 2) = "since");
        if (WHEN(all(InStr("0123456789", shared::first_char(S_at(P))) > 0, ends_with(S_at(P), "s"),
                     S_at(P - 2) == "then")))
            DO(S(P - 2) = "since");
    }
    // Rule 21: "to" before a verb.
    if (all(E.Word_Class == 3, pending == "to", E.Held_Verb.empty())) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 22: a perfect participle ending in " by" as a modifier.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), ends_with(S_at(P), " by"), FACT(G_at(P) > 0))) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        DO(set_M(P, "g1"));
        return finish("05");
    }
    // Rule 23: a number word.
    if (WHEN(stage::in_list_lower(S_at(P), E.Number_Words))) DO(set_M(P, "Nu"));
    // Rule 24: a question word before a past verb.
    if (all(C == "8801", E.Word_Class == 3, E.Verb_Form_Code > 0, pending.empty()) &&
        WHEN(stage::in_list_lower(S_at(1), " what where when why how "))) {
        if (WHEN(!contains(S_at(3), " "))) DO(S(3) = "the " + S(3));
        DO(S(1) = S(1) + " did");
        E.Verb_Form_Code = 0;
        return finish("03");
    }
    // Rule 25: a possessive after a phrase ending in " by".
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(ends_with(S_at(P - 4), " by"), G_at(P - 2) > 0))) {
        Rule_Text = E.Previous_Plural_Flag > 0 ? "'" : "'s";
        Text joined;
        bool read = false;
        DO(joined = S(P - 2) + Rule_Text + " " + S(P); read = true);
        if (read && move_to(2, joined)) {
            cut();
            DO(G(P) = 0);
            DO(set_M(P, "  "));
        }
    }
    // Rule 26.
    if (WHEN(begins_with(S_at(P), "Eu "))) DO(S(P) = LCase(S(P)));
    // Rule 27: reflexives and possessives after a plural possessor (whole
    // words only: "visits " keeps its "its ").
    if (E.Possessor_Pronoun == "their") {
        if (WHEN(ends_with(S_at(P), "itself"))) DO(S(P) = stage::replace_whole_words(S(P), "itself", "themselves"));
        if (WHEN(ends_with(S_at(P), "himself"))) DO(S(P) = stage::replace_whole_words(S(P), "himself", "themselves"));
        if (WHEN(begins_with(S_at(P), "its "))) DO(S(P) = Replace_Words(S(P), "its ", "their "));
        if (WHEN(begins_with(S_at(P), "his "))) DO(S(P) = Replace_Words(S(P), "his ", "their "));
    }
    // Rule 28: a perfect after a negated auxiliary.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        for (const Perfect_Negation& n : Perfect_Negations)
            if (WHEN(Lower_Case_Is(S_at(P - 2), n.slot))) DO(S(P - 2) = n.becomes);
    }
    // Rule 29: a modifier while a verb is held.
    if (WHEN_ALL(FACT(E.Word_Class == 5), FACT(!E.Held_Verb.empty()), FACT(pending.empty()), FACT(G_at(P) == 0)))
        return finish("05");
    // Rules 30 to 34: single words.
    if (WHEN_ALL(FACT(S_at(P) == "i meet"), FACT(T_at(i) == "tapaan"), FACT(E.Previous_Pending_Word == "to"))) {
        DO(S(P) = "way");
        E.Word_Class = 1;
        pending = "way";
    }
    if (WHEN(S_at(P) == "wolves")) {
        DO(S(P) = "wolf");
        E.Plural_Flag = 1;
        E.Word_Class = 1;
    }
    if (all(!E.Held_Verb.empty(), !E.Held_Question_Verb.empty())) E.Held_Question_Verb.clear();
    if (WHEN(S_at(P) == "comes")) {
        DO(S(P) = "come");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (WHEN(in_list(S_at(P), " is are "))) E.Word_Class = 95;
    // Rule 35: "create" as the postposition "place of".
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Previous_Pending_Word.empty()), FACT(S_at(P) == "create"))) {
        E.Word_Class = 81;
        DO(S(P) = "place of");
    }
    // Rule 36: a modifier after punctuation.
    if (all(right("01"), E.Word_Class == 5, pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(!Trim(S_at(P - 1)).empty())) {
        DO(set_C(P - 2, "88"));
        DO(set_M(P - 2, "  "));
    }
    // Rule 37: a perfect after a "do" negation (whole words: " door" stays).
    if (all(right("8878"), E.Word_Class == 3, E.Verb_Form_Code > 1))
        DO(S(P - 4) = Replace_Words(Replace_Words(S(P - 4), " does", " has"), " do", " have"));
    // Rule 38: a postposition after a noun whose pending word is no case
    // preposition.
    if (all(right("01"), E.Word_Class == 81, !E.Previous_Pending_Word.empty(),
            !in_list(E.Previous_Pending_Word, E.Preposition_Columns))) {
        Text moved;
        bool read = false;
        DO(moved = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, moved)) {
            set_separator(i + 1, ", ");
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 39: a genitive before a noun with a pending word.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
            !in_list(E.Previous_Pending_Word, E.Preposition_Columns)) &&
        WHEN(ends_with(T_at(i - 2), "n")))
        DO(set_C(P - 2, "88"));
    // Rule 40: a coordinated adessive keeps "with".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(!pending.empty()), in_list(pending, " in on with "),
                 in_list(Right_View(T_at(i), 3), " lla ll\xE4 ")) &&
        WHEN(Lower_Case_Is(Left_View(S_at(P - 2), 5), "with ")))
        pending = "with";
    // Rule 41: two genitives joined.
    if (WHEN_ALL(FACT(right("01")), FACT(!right("0301")), FACT(E.Word_Class < 3),
                 FACT(G_at(P) > 0)) && WHEN(M(P - 2) == "g1")) {
        if (join()) {
            Finish_Word_Case(E);
            return finish();
        }
    }
    // Rule 42: "to other".
    if (all(P > 2, E.Word_Class < 3, pending == "to") && WHEN(S_at(P - 2) == "to other")) {
        DO(set_C(P - 2, "01"));
        E.Previous_Pending_Word = "to";
    }
    // Rule 43: a place phrase moved behind its noun.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M4(P - 4) == "pr  ")) {
        Finish_Word_Case(E);
        Text moved;
        bool read = false;
        DO(moved = S(P - 2) + S(P - 1) + S(P) + " " + S(P - 4); read = true);
        if (read && move_to(4, moved)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            cut();
            return finish();
        }
    }
    // Rule 44: a postposition in front of its noun.
    if (all(right("01"), E.Word_Class == 81)) {
        Text moved;
        bool read = false;
        DO(Rule_Text = not_lower_first(S(P - 2)) ? " " : " the "; moved = S(P) + Rule_Text + S(P - 2);
           read = true);
        if (read && move_to(2, moved)) {
            DO(set_C(P, "88"));
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            set_separator(i + 1, ", ");
            return finish();
        }
    }
    // Rule 45: a genitive after a verb.
    if (WHEN_ALL(FACT(G_at(P) > 0), FACT(right("03")))) {
        DO(set_M(P, "gg"));
        DO(G(P) = 1);
    }
    // Rule 46.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(S_at(P) == "hurt")) &&
        WHEN(contains(S_at(P - 2), "plane")))
        DO(S(P) = "infringe");
    // Rule 47: a capitalised noun after a verb.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), not_lower_first(T_at(i)), FACT(G_at(P) == 0),
                 FACT(pending.empty()))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 48: a number opening a sentence.
    if (WHEN_ALL(FACT(P == 1), Val(S_at(P)) > 0, FACT(T_at(i + 1) != " "))) return finish("05");
    // Rule 49: "lisää" as the verb "increase".
    if (WHEN_ALL(FACT(S_at(P) == "more"), FACT(T_at(i) == "lis\xE4\xE4"), FACT(P > 2), FACT(E.Previous_Word_Class < 3),
                 FACT(E.Previous_Plural_Flag == 0))) {
        DO(S(P) = "increase");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 50: "on" as "is".
    if (WHEN_ALL(FACT(S_at(P) == "on"), FACT(T_at(i) == "on"))) {
        DO(S(P) = "is");
        E.Word_Class = 95;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_12
