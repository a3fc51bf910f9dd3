// The sub-stage of rule stage 6, the second block: agreement of "is" and
// "was", the possessor pronoun, word senses, quantities, perfect
// auxiliaries, pronouns before "is" and the coordination of a word written
// with a trailing hyphen.
#include "english_forms/english_forms.h"
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_06/late_rules.h"
#include "finnish_english/stage_06/substage/substage.h"
#include "lexicon/lexicon.h"

namespace kv::substage_6 {

using shared::contains;

namespace {

// Surnames of male persons that the look-up keeps as written.
constexpr Literal_Words Male_Surnames = " Niinist\xF6 Kekkonen ";

// Personal names that are also common Finnish words, with the English word
// that the dictionary gives for the common word.
// (Views, so that no rule takes a word's length at each test.)
struct Name_Word {
    std::string_view name;
    std::string_view english;
};
// The match is on the exact spelling in the source: "Tuuli" translated as "wind" goes back to
// "Tuuli" in rule 52, while "tuuli" in lower case keeps "wind". A new row also needs its English
// word in Closing_Senses, or a calm slot would pass rule 52 by.
constexpr Name_Word Name_Words[] = {{"Tuuli", "wind"}, {"Lumi", "snow"}};

// The texts of the current slot that the rules of each run below test it
// for, each rule by a FACT or by a test that cannot fault where
// calm() holds (Male_Surnames: each of its runs of words). Where calm()
// holds and the slot is none of them no rule of the run acts, and so none
// changes what the next one reads: the run is passed over as a whole.
constexpr Word_Sieve Opening_Senses{{"drop", "machine", "spreads", "lark", "his", "to close"}};
// A surname added to Male_Surnames has to be added here too, alone and in the runs of words it
// forms with its neighbours in that list; otherwise rule 15 is skipped for it whenever calm()
// holds.
constexpr Word_Sieve Got_Surnames_Bee{{"got", "Niinist\xF6", "Kekkonen", "Niinist\xF6 Kekkonen", "bee"}};
constexpr Word_Sieve Closing_Senses{{"belong", "can", "other", "wind", "snow", "Finland"}};

struct Pronoun_Row {
    const char* from;
    const char* to;
    const char* pending;  // nullptr: Pending_Word stays
};
// Rule 40 reads the first two columns only, so the third is nullptr throughout.
constexpr Pronoun_Row Possessive_Subjects[] = {{"my", "i", nullptr},    {"your", "you", nullptr}, {"our", "we", nullptr},
                                               {"their", "they", nullptr}, {"his", "he", nullptr}, {"her", "she", nullptr},
                                               {"its", "it", nullptr}};
// Used by rule 55 when "is" is pending. "them" gives "they" with "are" pending; "you" keeps its
// text and changes only the pending word; "him" gives "he" and leaves "is" as it stands.
constexpr Pronoun_Row Object_Subjects[] = {
    {"me", "i", "am"}, {"you", "you", "are"}, {"us", "we", "are"}, {"them", "they", "are"}, {"him", "he", nullptr}};

struct Perfect_Row {
    std::string_view tail;
    std::string_view perfect;
};
// Each tail opens with a blank, so it matches a whole closing word and not the end of a longer
// one. No replacement ends in another row's tail, so one slot is changed by one row at most: "he
// is" gives "he has" and stops there.
constexpr Perfect_Row Perfect_Auxiliaries[] = {
    {" am", " have"}, {" are", " have"}, {" is", " has"}, {" was", " had"}, {" were", " had"}};

// The closing `tail` of x replaced by `with`.
Text replace_tail(const Text& x, std::string_view tail, std::string_view with) {
    // The cut goes by length alone and does not look at what is cut, so the caller must have
    // tested the tail first. For "to be" with tail " be" and with " have": 5 - 3 leaves "to", and
    // the result is "to have".
    return Left(x, Len(x) - static_cast<long>(tail.size())) + Text(with);
}

// The word state that a look-up of a word ahead overwrites.
struct Word_State {
    Text current_word, headword, pending, record, next_slot;
    long word_class, dictionary_class, plural, verb_form, output_index;
    // Take the snapshot before E.Current_Word is set to the word ahead. The slot after the current
    // one is saved as well, because the look-up's result is read from there. Any further state
    // that the look-up changes and later rules read needs a member here and a line in restore().
    explicit Word_State(Engine& E)
        : current_word(E.Current_Word), headword(E.Headword), pending(E.Pending_Word), record(E.Look_Up_Record),
          next_slot(E.slot(E.Output_Index + 1)), word_class(E.Word_Class), dictionary_class(E.Dictionary_Class),
          plural(E.Plural_Flag), verb_form(E.Verb_Form_Code), output_index(E.Output_Index) {}
    void restore(Engine& E) const {
        E.Current_Word = current_word;
        E.Headword = headword;
        E.Pending_Word = pending;
        E.Look_Up_Record = record;
        E.Word_Class = word_class;
        E.Dictionary_Class = dictionary_class;
        E.Plural_Flag = plural;
        E.Verb_Form_Code = verb_form;
        E.Output_Index = output_index;
        // The saved index is used, not E.Output_Index as the look-up left it, so the text returns
        // to the very slot it was taken from.
        E.slot(output_index + 1) = next_slot;
    }
};

}  // namespace

// Words stand at i, i - 2, i - 4 with separators between them, and C holds two characters per
// word, so the code of the word in slot k begins at character k. The current word has no code yet:
// right("0305") therefore tests the words at i - 4 and i - 2. Rules run in order and each reads
// what the earlier ones wrote. A rule that returns finish() keeps the word from all rules below
// it.
Flow Substage_6::Agreement_Possessors() {
    // Rules 1 and 2.
    if (WHEN_ALL(FACT(right("01")), Left_View(O_at(i), 3) == "is ", FACT(E.Previous_Plural_Flag > 0)))
        DO(O(i) = replace_at_word_starts(O(i), "is ", "are "));
    // The slot before may already hold an auxiliary under this code (rule 33 of the first block
    // writes "has" or "have" with it), so a second one is dropped: "is known" becomes "known".
    if (WHEN_ALL(FACT(right("95")), Left_View(O_at(i), 3) == "is "))
        DO(O(i) = replace_at_word_starts(O(i), "is ", ""));
    if (!calm() || Opening_Senses.May_Hold(O_at(i))) {
        // Rule 3.
        if (WHEN_ALL(FACT(O_at(i) == "drop"), FACT(E.Word_Class == 3), FACT(E.Plural_Flag > 0), FACT(pending.empty()),
                     FACT(S_at(j + 1) == ", ")))
            DO(O(i) = "calculate");
        // Rule 4.
        if (WHEN_ALL(FACT(i == 1), FACT(O_at(i) == "machine"))) DO(O(i) = "kone");
        // Rule 5.
        if (WHEN_ALL(FACT(E.Headword == "levi\xE4"), FACT(O_at(i) == "spreads"))) {
            DO(O(i) = "spread");
            // The headword is an adjective, but the slot goes on as class 3, so the rules below
            // that ask for that class can apply to it.
            E.Word_Class = 3;
        }
        // Rule 6.
        if (WHEN_ALL(FACT(O_at(i) == "lark"), Left_View(E.Current_Source_Token, 1) == "K")) DO(O(i) = "kiuru");
        // Rule 7.
        if (WHEN_ALL(FACT(O_at(i) == "his"), possessor == "her")) DO(O(i) = "her");
        // Rule 8.
        if (WHEN(O_at(i) == "to close")) {
            E.Word_Class = 3;
            return finish("03");
        }
    }
    // Rules 9 and 10.
    if (WHEN(all(Left_View(O_at(i), 3) == "he ", possessor == "her"))) DO(O(i) = replace_at_word_starts(O(i), "he ", "she "));
    // Rule 7 changes a slot that is the pronoun alone, rule 17 a " his " inside a longer slot, and
    // this pair a subject pronoun that opens one: with "their" as possessor, "he has" becomes
    // "they has", and agreement is left to other rules.
    if (WHEN(all(Left_View(O_at(i), 3) == "he ", possessor == "their"))) DO(O(i) = replace_at_word_starts(O(i), "he ", "they "));
    // Rule 11.
    if (WHEN(Left_View(S_at(j), 6) == "Kallio")) DO(O(i) = "kallio");
    // Rules 12 and 13.
    if (WHEN(in_list(O_at(i), " their his her its "))) DO(possessor = O(i));
    // Rule 12 has to come first, since this return would otherwise leave the possessor as it was.
    // "my", "your" and "our" leave with the same code but do not touch the possessor. The code 98
    // given here is what rule 40 looks for when the next word arrives.
    if (WHEN(in_list(O_at(i), " my your our their his her its "))) return finish("98");
    if (!calm() || Got_Surnames_Bee.May_Hold(O_at(i))) {
        // Rule 14.
        if (WHEN(O_at(i) == "got")) {
            // The slot goes back to the base form, with the verb form held beside it in
            // Verb_Form_Code instead of in the text.
            DO(O(i) = "get");
            E.Word_Class = 3;
            E.Verb_Form_Code = 1;
        }
        // Rule 15.
        if (WHEN(in_list(O_at(i), Male_Surnames))) possessor = "his";
        // Rule 16.
        if (WHEN_ALL(FACT(O_at(i) == "bee"), Left_View(S_at(j), 1) == "M")) DO(O(i) = "Mehil\xE4inen");
    }
    // Rule 17.
    if (WHEN(all(possessor == "her", contains(O_at(i), " his ")))) DO(O(i) = stage::replace_whole_words(O(i), " his ", " her "));
    // Rule 18.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), j + 1 == E.Hyphen_Separator_Token))
        DO(set_C(i - 2, "88"));

    // Rules 19 to 25, from the second word on.
    if (i > 2) {
        // Rule 19.
        if (WHEN_ALL(FACT(E.Previous_Word_Class < 3), FACT(E.Previous_Plural_Flag > 0), FACT(M(i - 2) == "Nu")))
            DO(set_M(i - 2, "  "));
        // Rule 20.
        if (WHEN_ALL(FACT(O_at(i - 2) == "still"), FACT(S_at(j - 2) == "yh\xE4"), FACT(E.Word_Class == 5),
                     FACT(pending.empty()), FACT(G_at(i) > 0)))
            E.Word_Class = 8;
        // Rule 21.
        if (WHEN(all(contains(O_at(i), " his "), possessor == "their"))) DO(O(i) = stage::replace_whole_words(O(i), " his ", " their "));
        // Rule 22.
        if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(pending == "was"), contains(O_at(i - 2), " and "))) {
            // One slot can hold a whole coordination, such as "the cat and the dog", whose own
            // plural flag need not be set. The flag is raised together with the pending word so
            // that rule 34 below also sees a plural before this word.
            pending = "were";
            E.Previous_Plural_Flag = 1;
        }
        // Rule 23.
        if (WHEN_ALL(FACT(pending.empty()), FACT(E.Dictionary_Class != 9), in_list(O_at(i - 2), " many few several "),
                     FACT(E.Word_Class < 3)))
            E.Plural_Flag = 1;
        // Rule 24.
        if (WHEN_ALL(Val(O_at(i - 2)) > 0, FACT(E.Word_Class < 3))) E.Plural_Flag = 1;
        // Rule 25.
        for (const std::string_view vowel : {std::string_view("a"), std::string_view("\xE4")}) {
            // "sataa" can be the number or the verb for raining. A following word that is its own
            // headword plus "a" or "\xE4" settles it as the number: "sataa taloa" has headword
            // "talo", and "talo" + "a" is "taloa".
            if (WHEN(all(Lower_Case_Is(S_at(j - 2), "sataa"), is_stem_and(S_at(j), E.Headword, vowel)))) {
                DO(O(i - 2) = "hundred");
                DO(set_C(i - 2, "05"));
                // Rule 19, which blanks this mark after a plural, has already run for the current
                // word, so the mark set here outlasts this pass.
                DO(set_M(i - 2, "Nu"));
                E.Plural_Flag = 1;
            }
        }
    }
    // Rules 26 and 27.
    if (WHEN(all(possessor == "their", Left_View(O_at(i), 4) == "his "))) DO(O(i) = replace_at_word_starts(O(i), "his ", "their "));
    // A pronoun alone has left at rule 13, so here it opens a longer slot: "her car" becomes
    // "their car". Rule 26 cannot set this one off, as its result begins with "their ".
    if (WHEN(all(possessor == "their", Left_View(O_at(i), 4) == "her "))) DO(O(i) = replace_at_word_starts(O(i), "her ", "their "));
    // Rule 28.
    if (WHEN_ALL(C_has("78"), FACT(O_at(i) == "work"), FACT(S_at(j) == "toimi")))
        E.Verb_Form_Code = 0;
    // Rule 29.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()), !contains(O_at(i), " "),
                 in_list(Right_View(S_at(j), 3), " tta tt\xE4 "))) {
        // The form is made for class 5 with form code 0, not for the class 3 and code 2 that the
        // test matched, so both have to be set before the call.
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
        Make_English_Verb_Form(E);
        // Set again so that finish() meets class 5 and form code 0 whatever the call left in them.
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
        return finish();
    }
    // Rule 30.
    if (WHEN_ALL(FACT(right("05")), FACT(O_at(i) == "sq mts")) && WHEN(Val(O_at(i - 2)) > 0)) {
        Text merged;
        bool read = false;
        // read turns true only once the whole text has been joined, so a failed read leaves the
        // slots unmerged. With "50" before it the result is "50 sq mts".
        DO(merged = O(i - 2) + " sq mts"; read = true);
        if (read && move_to(2, merged)) {
            DO(set_M(i, "  "));
            E.Word_Class = 2;
            // The merged word is the current word again, and the current word has no code in C.
            // Its old code must go, or every later right() test would read one word too far on.
            // move_to(2) goes with one code cut, move_to(4) with two and move_to(6) with three.
            cut();
        }
    }
    // Rule 31.
    if (WHEN_ALL(FACT(O_at(i) == "in the year"), Val(T_in(j + 2)) > 0)) {
        DO(O(i) = O(i) + " " + S(j + 2));
        // The year has been written into this slot, so its token and the separator before it are
        // passed over; otherwise the number would be translated a second time.
        j += 2;
    }
    // Rule 32.
    {
        // True when the current word does not simply carry on the phrase before it: its class is
        // above 2, or it is a nominal with a word pending or with its genitive mark set. A plain
        // nominal leaves it false, and the phrase stays as it is.
        bool flag = false;
        if (E.Word_Class > 2) flag = true;
        if (E.Word_Class < 3 && !pending.empty()) flag = true;
        if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(G_at(i) > 0))) flag = true;
        if (WHEN_ALL(FACT(flag), FACT(right("018801"))) &&
            WHEN(all(O_at(i - 4) == "being", Mid(E.Word_Marks, i - 6, 6) == "pr    "))) {
            // Slots "under the table", "being", "book" become "book which is under the table" in
            // the first of them. This has to be built before the slot at i - 2 is emptied below.
            // The emptied slots stay in place, so slot numbers and codes still agree.
            DO(O(i - 6) = O(i - 2) + " which is " + O(i - 6));
            DO(O(i - 1) = ", ");
            DO(O(i - 4) = "");
            DO(O(i - 2) = "");
            // All three words lose their old codes, so the rules below that ask for "01" before
            // the current word no longer match this finished phrase.
            DO(Mid_Set(C, i - 6, 6, "888888"));
        }
    }
    // Rule 33.
    if (WHEN(all(Right_View(O_at(i), 8) == " company", Right_View(S_at(j), 9) == "yritykset")))
        DO(O(i) = stage::replace_whole_words(O(i), " company", " attempt"));
    // Rule 34.
    if (WHEN_ALL(FACT(E.Previous_Plural_Flag > 0), FACT(!right("03")), Left_View(O_at(i), 3) == "is "))
        DO(O(i) = replace_at_word_starts(O(i), "is ", "are "));
    // Rule 35.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "appeal"), FACT(S_at(j) == "kannella")) && WHEN(G_at(i - 2) > 0)) {
        // "kannella" can be a verb form or "on the deck". After a genitive, as in "laivan
        // kannella", the noun is taken, and its preposition goes to pending instead of into the
        // slot.
        E.Word_Class = 1;
        pending = "on";
        DO(O(i) = "deck");
    }
    // Rule 36.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "make war on")) &&
        WHEN(G_at(i - 2) > 0)) {
        E.Word_Class = 1;
        E.Plural_Flag = 1;
        DO(O(i) = "war");
    }
    // Rule 37.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), not_lower_first(O_at(i))) &&
        WHEN(all(not_lower_first(O_at(i - 2)), G_at(i - 2) > 0))) {
        // Both words are written without a lower-case first letter and the first is a genitive, so
        // they are joined as one name. Where merge_back does not succeed the word is not finished
        // and the remaining rules still see it.
        if (merge_back(*this)) return finish();
    }
    // Rule 38.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0)) &&
        WHEN(in_list(Right_View(S_at(j - 2), 2), " tu ty "))) {
        // A word ending in -tu or -ty, such as "myyty", is a participle that stands before a
        // nominal here, so its verb code gives way to the modifier code: "0103" becomes "0105".
        DO(set_C(i - 2, "05"));
        return finish();
    }
    // Rule 39.
    if (WHEN_ALL(FACT(right("0305")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty())) &&
        WHEN(all(Right_View(O_at(i - 2), 2) == "ly", S_at(j - 4) == "pit\xE4\xE4")))
        DO(O(i - 4) = "should");
    // Rule 40.
    {
        // Finnish puts the person in the genitive before "on" in such sentences, so rule 13 let it
        // through as a possessive. With "is" pending, "my" before this word has to be the subject
        // "i". The blank in "is " keeps out a pending word that merely begins with those letters.
        bool flag = false;
        if (all(right("98"), Left_View(pending, 3) == "is ")) flag = true;
        if (all(right("98"), pending == "is")) flag = true;
        if (flag && i > 2)
            for (const Pronoun_Row& row : Possessive_Subjects)
                if (WHEN(O_at(i - 2) == row.from)) DO(O(i - 2) = row.to);
    }
    // Rule 41.
    if (WHEN_ALL(FACT(j == 1), FACT(S_at(j) == "Kanerva"))) DO(O(i) = "Kanerva");
    // Rule 42.
    if (WHEN_ALL(FACT(E.Word_Class == 9), FACT(!pending.empty())) &&
        WHEN(Left_View(O_at(i), Len(pending) + 1) == pending + " "))
        pending.clear();
    // Rule 43.
    if (WHEN_ALL(FACT(i > 2), FACT(O_at(i) == "collecting"), FACT(E.Headword == "hakeminen"),
                 FACT(E.Previous_Pending_Word == "to")))
        DO(O(i) = "applying");
    // Rule 44.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), S_at(j) == E.Headword) &&
        WHEN(O_at(i - 2) == "does not support"))
        DO(O(i - 2) = "not worth");
    // Rule 45.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(i) == 0)) &&
        WHEN(Right_View(O_at(i - 2), 3) == " be"))
        DO(O(i - 2) = replace_tail(O(i - 2), " be", " have"));
    // Rule 46.
    if (WHEN_ALL(FACT(i > 4), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(i) == 0))) {
        // A progressive keeps its auxiliary: "is going" stays, while "is not" becomes "has not"
        // before a word with form code 2.
        if (WHEN(all(Left_View(O_at(i - 4), 3) == "is ", Right_View(O_at(i - 4), 3) != "ing"))) {
            DO(O(i - 4) = replace_at_word_starts(O(i - 4), "is ", "has "));
        }
        if (WHEN(all(Left_View(O_at(i - 4), 4) == "are ", Right_View(O_at(i - 4), 3) != "ing")))
            DO(O(i - 4) = replace_at_word_starts(O(i - 4), "are ", "have "));
    }
    // Rule 47, for a modifier and then for a nominal.
    for (const bool word_class : {E.Word_Class == 5, E.Word_Class < 3})
        if (WHEN_ALL(FACT(i > 2), FACT(word_class)) && WHEN(O_at(i - 2) == "must not"))
            DO(O(i - 2) = "do not get");
    // Rule 48.
    if (WHEN_ALL(FACT(i > 4), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2)))
        for (const Perfect_Row& row : Perfect_Auxiliaries)
            if (WHEN(ends_with(O_at(i - 4), row.tail))) DO(O(i - 4) = replace_tail(O(i - 4), row.tail, row.perfect));
    if (!calm() || Closing_Senses.May_Hold(O_at(i))) {
        // Rule 49.
        if (WHEN(O_at(i) == "belong")) E.Word_Class = 3;
        // Rule 50.
        if (WHEN_ALL(FACT(O_at(i) == "can"), FACT(S_at(j) == "Saako"))) {
            DO(O(i) = "does");
            // "Saako" opens a question, so "does" stands here and the main verb is held back for a
            // later place. While it is held, rule 51 of the first block does not act.
            E.Held_Verb = "get";
        }
        // Rule 51.
        if (WHEN_ALL(FACT(O_at(i) == "other"), FACT(S_at(j) == "muita"), FACT(S_at(j + 1) != " ")))
            DO(O(i) = "others");
        // Rule 52.
        for (const Name_Word& n : Name_Words)
            if (WHEN(all(O_at(i) == n.english, S_at(j) == n.name))) {
                DO(O(i) = S(j));
                E.Word_Class = 2;
            }
        // Rule 53.
        if (WHEN_ALL(FACT(O_at(i) == "Finland"), FACT(S_at(j) == "Suomen"))) DO(G(i) = 1);
    }
    // Rule 54.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), FACT(pending == "would")) && WHEN(O_at(i - 2) == "only")) {
        // The adverb moves behind the auxiliary: "only" followed by "would come" becomes "would
        // only come". Its slot is emptied and not removed, so the codes keep their places.
        pending = "would only";
        DO(O(i - 2) = "");
    }
    // Rule 55.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending == "is"))) {
        for (const Pronoun_Row& row : Object_Subjects) {
            if (WHEN(Lower_Case_Is(O_at(i - 2), row.from))) {
                DO(O(i - 2) = row.to);
                // The agreement follows the new subject: "them" with "is" pending becomes "they"
                // with "are" pending.
                if (row.pending) pending = row.pending;
                break;
            }
        }
    }
    // Rule 56.
    if (WHEN_ALL(FACT(i > 2), Left_View(O_at(i), 6) == "to be ") && WHEN(Left_View(O_at(i - 2), 6) == "to be ")) {
        DO(O(i) = stage::replace_whole_words(O(i), "to be ", ""));
        Strip_Article(E, i);
        E.Word_Class = 1;
    }
    // Rule 57.
    if (WHEN_ALL(FACT(E.Word_Class < 3), E.Headword == LCase(S_at(j)), FACT(T_in(j + 2) == "palaa"))) {
        // The headword equals the source word in lower case, so the word is in its base form and
        // can be the subject: "talo palaa" gives "house is burning". The verb's token is taken
        // here too, hence the step of two below.
        DO(O(i) = O(i) + " is burning");
        E.Word_Class = 8;
        j += 2;
    }
    // Rule 58.
    if (WHEN_ALL(FACT(E.Word_Class < 3), Lower_Case_Is(S_at(j), E.Headword), FACT(S_at(j + 1) == "- "),
                 j + 2 < E.Source_Count)) {
        // The look-up of the second word moves E.Output_Index, so the place where the rule began
        // is kept apart. For "syksy- ja talvi" the tokens from word on are "syksy", "- ", "ja", "
        // " and "talvi", which puts the second word at word + 4.
        const long at = i;
        const long word = j;
        Text coordinator;
        if (WHEN(S_at(word + 2) == "tai")) coordinator = "or";
        if (WHEN(S_at(word + 2) == "ja")) coordinator = "and";
        const Word_State before(E);
        DO(E.Current_Word = LCase(S(word + 4)));
        long cut = 0;
        Text ending;
        Look_Up_Word(E, cut, ending);
        // The word analysis runs only when the dictionary look-up has found nothing.
        if (E.Found_Flag == 0) Analyse_Finnish_Word(E);
        // Only a second word of class 1, 2 or 9 may be joined. For another class the find is
        // cancelled and the output index steps back, so the rule ends in restore().
        if (all(E.Found_Flag > 0, E.Word_Class > 2, E.Word_Class != 9)) {
            E.Found_Flag = 0;
            E.Output_Index -= 1;
        }
        if (E.Found_Flag > 0 && E.Word_Class == 9) {
            long blank = 0;
            DO(blank = InStr(O(E.Output_Index), " "));
            if (blank > 0) Degree_Rules(E);
        }
        if (WHEN(Left_View(O_at(E.Output_Index), 10) == "to be the ")) {
            DO(O(E.Output_Index) = stage::replace_whole_words(O(E.Output_Index), "to be the ", ""));
            pending = "to be";
        }
        if (E.Found_Flag > 0) {
            // "autumn" and "winter" give "autumn and winter" in the first slot. The look-up left
            // the second word one slot further on, which is why at + 1 is read here and for the
            // genitive mark below: the last word decides the case of the whole phrase.
            DO(O(at) = O(at) + " " + coordinator + " " + O(at + 1));
            E.Output_Index = at;
            // The hyphen, the coordinator and the second word are all used up, so reading goes on
            // after them.
            j = word + 4;
            DO(G(at) = G(at + 1));
            return finish();
        }
        // Nothing taken: the current word goes on as it came.
        before.restore(E);
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_6
