// Rule stage 7, the last block: "is", "has", "does", "will" and the other
// auxiliaries, verb forms and "to" before verbs, personal and possessive
// pronouns, genitive and name phrases, numbers and quantities, merges and
// single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_07/stage_07.h"

namespace kv::stage_7 {

using shared::contains;

namespace {

// (Views, so that no rule takes a word's length at each test.)
struct Possessor_Row {
    // Both forms carry a blank on each side, so a search for one finds a whole word inside a
    // longer slot: " his " is found in "and his car", but not in "this car", nor in "his car",
    // where no blank comes before it.
    std::string_view in_slot;
    std::string_view possessor;
};
constexpr Possessor_Row Possessor_Words[] = {{" its ", "its"}, {" his ", "his"}, {" her ", "her"}, {" their ", "their"}};

// The blanks at both ends mark off the first and last words like the ones between. Rule 50 puts "
// of" after a word found here, so only words that take "of" before a noun belong in the list.
constexpr Literal_Words Quantity_Words =
    " bit dozens series couple millions hundreds thousands amount rest remainder part some majority piece group handful "
    "cupful tankful full ";

}  // namespace

// Works on one word: i is its output slot and j its source token. Words stand two places apart in
// both, with the separator between them. A return of finish() ends the rules for this word; a rule
// without a return only changes the text, class, flags or pending words, and the rules below it
// test the changed values. Moving a rule can therefore change what the later ones match.
Flow Stage_7::Last_Rules() {
    // Rule 1.
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Previous_Pending_Word.empty()), FACT(O_at(i) == "is"),
                 FACT(S_at(j + 1) != " "))) {
        // The merged text is read first, and "read" is set as the last step of the same DO. If a
        // slot cannot be read, the flag stays false and nothing is moved. With "known" in the slot
        // before and "is" here, the result is "is known". The other merges follow the same
        // pattern.
        Text merged;
        bool read = false;
        DO(merged = "is " + O(i - 2); read = true);
        if (read && move_to(2, merged)) return finish();
    }
    // Rule 2.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag == 0), FACT(pending.empty()),
                 FACT(G_at(i) == 0)) &&
        WHEN(Trim_View(O_at(i - 1)) == "(")) {
        // The bracket stood in the separator place i - 1, which the merge swallows, so it is
        // written back by hand: "union", "(" and "EU" give "union (EU".
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + " (" + O(i); read = true);
        if (read && move_to(2, merged)) return finish();
    }
    // Rule 3 (as a word).
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3),
                 FACT(E.Plural_Flag == 0)) && WHEN(begins_with(O_at(i - 2), "have ")))
        DO(O(i - 2) = replace_at_word_starts(O(i - 2), "have ", "has "));
    // Rule 4.
    if (WHEN_ALL(FACT(right("8803")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag == 0)) && WHEN(M(i - 4) == "xx")) {
        // The codes end in "8803", so i - 4 is the "88" word and i - 2 the "03" word. After the
        // change the codes end in "0103", and that is what the rules below see.
        DO(set_M(i - 4, "  "));
        DO(set_C(i - 4, "01"));
    }
    // Rule 5.
    if (WHEN_ALL(FACT(O_at(i) == "come"), FACT(E.Current_Source_Token == "tulee"))) {
        // The slot now holds its own auxiliary. Class 8 keeps it away from the class 3 rules
        // below, which would inflect it or put "to" in front of it.
        DO(O(i) = "will come");
        E.Word_Class = 8;
    }
    // Rule 6.
    if (WHEN(all(contains(O_at(i), " his "), possessor == "her"))) DO(O(i) = stage::replace_whole_words(O(i), " his ", " her "));
    // Rules 7 to 9 (every occurrence as a word: "other " keeps its letters).
    for (const std::string_view pronoun : {std::string_view("him "), std::string_view("her "), std::string_view("their ")})
        if (WHEN(begins_with(O_at(i), pronoun))) DO(O(i) = replace_at_word_starts(O(i), pronoun, ""));
    // Rule 10.
    if (all(!pending.empty(), E.Word_Class < 3, in_list(pending, " its his her their "))) pending.clear();
    // Rule 11.
    if (WHEN_ALL(FACT(S_at(j) == "mink\xE4\xE4n"), FACT(O_at(i) == "any"))) {
        DO(G(i) = 1);
        E.Word_Class = 5;
    }
    // Rule 12.
    if (WHEN(begins_with(O_at(i), "will be "))) {
        // The number comes from the word before, the subject, and not from the verb: "will be
        // opened" becomes "is opened" after a singular and "are opened" after a plural.
        const char* v = E.Previous_Plural_Flag == 0 ? "is" : "are";
        DO(O(i) = Text(v) + " " + stage::replace_whole_words(O(i), "will be ", ""));
    }
    // Rule 13.
    if (E.Verb_Form_Code == 3) E.Plural_Flag = 0;
    // Rule 14.
    if (WHEN_ALL(FACT(E.Verb_Form_Code == 0), !C_has("78"), FACT(E.Word_Class == 3),
                 in_list(Right_View(E.Current_Source_Token, 3), " vat v\xE4t ")))
        return finish("03");
    // Rule 15.
    if (all(E.Verb_Form_Code == 1, pending.empty(), E.Word_Class == 3)) {
        // Code and mark are set one by one, because finish("03") would end the work on the word
        // without the "pt" mark.
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(i, "pt"));
        return finish();
    }
    // Rules 16 and 17.
    if (WHEN_ALL(FACT(O_at(i) == "do"), FACT(!E.Held_Verb.empty()))) {
        // The verb stays held on purpose: "does" goes out alone, and rule 18 can still place the
        // verb after a later word of class 9.
        DO(O(i) = "does");
        return finish("88");
    }
    if (WHEN_ALL(FACT(O_at(i) == "does"), FACT(!E.Held_Verb.empty())))
        return finish("88");
    // Rule 18.
    if (all(E.Word_Class == 9, !E.Held_Verb.empty())) {
        // With "come" held, "he" becomes "he come". Both held strings are emptied together; one
        // left behind could be put out a second time, and would also stop rule 60, which finishes
        // a class 8 word only when both are empty.
        DO(O(i) = O(i) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
        E.Word_Class = 8;
    }
    // Rule 19.
    if (WHEN_ALL(FACT(i > 2), stage::number_word(E, O_at(i))) && WHEN(O_at(i - 2) == "calculated"))
        DO(O(i - 2) = "dropped");
    // Rule 20.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(G_at(i) > 0))) {
        // The form is made while class 3 and form code 3 still stand. Only then is the word turned
        // into class 5 with form code 0, so that the verb rules below pass it by.
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 21.
    if (WHEN_ALL(FACT(i > 2), Val(O_at(i)) > 0) && WHEN(O_at(i - 2) == "calculated")) DO(O(i - 2) = "dropped");
    // Rule 22.
    if (WHEN_ALL(FACT(j > 4), FACT(O_at(i) == "to years")) && WHEN(S_at(j - 4) == "vuodesta"))
        E.Word_Class = 8;
    // Rule 23.
    if (WHEN_ALL(FACT(i > 2), !C_has("78"), FACT(E.Word_Class == 3), E.Headword == LCase(E.Current_Source_Token),
                 FACT(E.Plural_Flag == 0), FACT(E.Verb_Form_Code == 0))) {
        // Form code 2 takes the verb out of the rules below that put "to" before a verb with form
        // code 0, so "can be" is not followed by "to open".
        if (WHEN(O_at(i - 2) == "can be")) E.Verb_Form_Code = 2;
        if (WHEN(any(ends_with(O_at(i - 2), "possible"), ends_with(O_at(i - 2), "intention")))) {
            // The headword equals the source word and no ending or form is flagged, so this is the
            // plain dictionary form: "is possible" is followed by "to open".
            DO(O(i) = "to " + O(i));
            return finish("03");
        }
    }
    // Rule 24.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(E.Plural_Flag == 0),
                 E.Headword == S_at(j), FACT(pending.empty())) &&
        WHEN(contains(O_at(i - 2), " "))) {
        // The blank sought in the slot before means that it holds a phrase and not a single word.
        // Rule 77 makes the same change later without that condition.
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rule 25.
    if (WHEN_ALL(FACT(O_at(i) == "his"), possessor == "her")) {
        // The source token two places on decides between possessive and subject: before "on" or
        // "oli" ("is", "was") the word is the subject, so "she"; otherwise "her" stays.
        DO(O(i) = "her");
        if (WHEN(in_list(T_in(j + 2), " on oli "))) DO(O(i) = "she");
    }
    // Rule 26.
    if (WHEN(in_list(O_at(i), " is are am was were "))) E.Word_Class = 95;
    // Rules 27 to 29.
    if (WHEN_ALL(FACT(O_at(i) == "he"), Lower_Case_Is(S_at(j), "he"))) DO(O(i) = "they");
    // The Finnish month name begins with "maalis", which tells the month from the verb "march" or
    // the noun.
    if (WHEN_ALL(FACT(O_at(i) == "march"), begins_with(S_at(j), "maalis"))) DO(O(i) = "March");
    // The capital in the source decides: "Kotka" is the town, "kotka" the bird.
    if (WHEN_ALL(FACT(O_at(i) == "eagle"), begins_with(S_at(j), "K"))) DO(O(i) = "Kotka");
    // Rules 30 and 31.
    if (WHEN(in_list(O_at(i), E.Auxiliary_Verbs))) return finish("95");
    // Code "29" marks a personal pronoun for the next word: rule 53 here and rule 40 of the
    // negation block both look for it just before a verb.
    if (WHEN(in_list(O_at(i), " i you we they he she it "))) return finish("29");
    // Rule 32.
    if (WHEN(all(contains(O_at(i), "themselves"), possessor == "his"))) DO(O(i) = stage::replace_whole_words(O(i), "themselves", "himself"));
    // Rules 33 to 36. (Each word sought holds a blank: where calm() holds,
    // so that the slot's read cannot fault, a slot without one has none.)
    if (!calm() || contains(O_at(i), " "))
        for (const Possessor_Row& row : Possessor_Words)
            if (WHEN(contains(O_at(i), row.in_slot))) possessor = row.possessor;
    // Rules 37 and 38 (as words: "this " stays).
    if (WHEN(all(begins_with(O_at(i), "his "), possessor == "her"))) DO(O(i) = replace_at_word_starts(O(i), "his ", "her "));
    // Only one of these two rules can change a slot: after "his " has become "her ", the possessor
    // is still "her", so this test fails.
    if (WHEN(all(begins_with(O_at(i), "her "), possessor == "his"))) DO(O(i) = replace_at_word_starts(O(i), "her ", "his "));
    // Rule 39.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(M(i - 2) == "Nu", ends_with(S_at(j - 2), "n")))) {
        // A number whose source ends in "n", such as "kolmen", is a genitive. Its mark goes from
        // "Nu" to "g1", so it no longer counts as a plain number, and the plural is flagged here
        // instead.
        DO(set_M(i - 2, "g1"));
        E.Plural_Flag = 1;
    }
    // Rule 40: "and" and "not" as two output words.
    if (WHEN(O_at(i) == "and not")) {
        // One source word fills two output words: "and" in i, the blank in i + 1 and "not" in i +
        // 2. So i moves on by two and the code has four characters, "88" for "and" and "78" for
        // "not", which keeps codes and slots in step. If the writes do not all go through, i must
        // stay where it is.
        bool done = false;
        DO(O(i) = "and"; O(i + 1) = " "; O(i + 2) = "not"; done = true);
        if (done) {
            i += 2;
            return finish("8878");
        }
    }
    // Rule 41.
    if (WHEN(O_at(i) == "rights")) {
        // The word goes back to its singular with the plural flag up, so that a later step that
        // makes the plural does not start from a plural.
        DO(O(i) = "right");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 42.
    if (WHEN(all(begins_with(O_at(i), "-"), contains("0123456789", Right_View(O_at(i), 1))))) return finish("05");
    // Rules 43 and 44.
    if (WHEN_ALL(FACT(i == 1), contains(O_at(i), " "))) DO(O(i) = LCase(Left(O(i), 1)) + Mid(O(i), 2));
    if (WHEN_ALL(FACT(i == 1), FACT(E.Word_Class == 9), FACT(!pending.empty()),
                 Lower_Case_Is(Left_View(O_at(i), 3), "to "))) {
        // The slot already opens with its own "to", so the pending word is dropped; kept, it could
        // be put in front as well.
        DO(O(i) = "t" + Mid(O(i), 2));
        pending.clear();
    }
    // Rule 45.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty())) &&
        WHEN(ends_with(O_at(i - 2), " do not get"))) {
        // The leading blank in the text sought means that the subject stands in the same slot:
        // "you do not get" before "go" becomes "you must not". The verb is finished here, before
        // rules 63 and 77 could give it a "to".
        DO(O(i - 2) = stage::replace_whole_words(O(i - 2), " do not get", " must not"));
        return finish("03");
    }
    // Rule 46.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0),
                 E.Headword == E.Current_Source_Token, FACT(S_at(j + 1) == " ")) &&
        WHEN(all(not_lower_first(T_in(j + 2)), !Trim_View(T_in(j + 2)).empty())))
        Join_Name_Phrase(E);
    // Rule 47 (the closing "'s" alone).
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(pending.empty()))) {
        if (WHEN(ends_with(O_at(i - 4), "'s"))) DO(O(i - 4) = Left(O(i - 4), Len(O(i - 4)) - 2));
        // Marks take two characters a word at the same places as the slots, so this one read
        // covers slot i - 4 ("g1") and slot i - 2 (no mark). "city", "new" and "hall" then become
        // "new hall of the city"; the "'s" has gone because "of the" replaces it.
        if (WHEN(Mid(E.Word_Marks, i - 4, 4) == "g1  ")) {
            Finish_Word_Case(E);
            Text merged;
            bool read = false;
            DO(merged = O(i - 2) + O(i - 1) + O(i) + " of the " + O(i - 4); read = true);
            if (read && move_to(4, merged)) {
                // The two earlier words now share one slot, so their two codes are cut and the
                // single "88" stands for the whole phrase.
                shared::cut_codes(E, 2);
                return finish("88");
            }
        }
    }
    // Rule 48.
    if (WHEN_ALL(FACT(right("0301")), FACT(S_at(j + 1) == " "), FACT(E.Word_Class < 3),
                 FACT(G_at(i) > 0)) && WHEN(G_at(i - 2) > 0)) {
        // Two flagged words in a row are not to be paired. With code "88" and the flag at 0, the
        // earlier one no longer meets the rules below that ask for "01" or for the flag two slots
        // back.
        DO(set_C(i - 2, "88"));
        DO(G(i - 2) = 0);
    }
    // Rule 49.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0),
                 FACT(S_at(j + 1) == " "), not_lower_first(S_at(j)))) {
        if (WHEN(not_lower_first(T_in(j + 2)))) Join_Name_Phrase(E);
        if (WHEN(G_at(i + 1) > 0)) DO(G(i) = 1);
    }
    // Rule 50.
    if (WHEN_ALL(FACT(G_at(i) == 0), FACT(pending.empty()), FACT(E.Word_Class != 81), FACT(E.Plural_Flag == 0)) &&
        WHEN(stage::in_list_lower(O_at(i), Quantity_Words))) {
        DO(O(i) = O(i) + " of");
        E.Word_Class = 5;
        return finish("05");
    }
    // Rules 51 and 52.
    if (WHEN_ALL(FACT(E.Word_Class != 3), FACT(O_at(i) == "function"), FACT(S_at(j + 1) != " "))) {
        DO(O(i) = "action");
        E.Word_Class = 1;
    }
    // The verb "toimia" is spelt like a plural form of the noun "toimi". A flagged word of class
    // below 3 right after it settles the choice for the noun.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(O_at(i - 2) == "function", S_at(j - 2) == "toimia")))
        DO(O(i - 2) = "action");
    // Rule 53.
    if (WHEN_ALL(FACT(right("29")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 in_list(pending, " was were "))) {
        // The form is made on the bare verb, before the pending auxiliary goes in front: "choose"
        // becomes "chosen" and then "was chosen".
        Make_English_Verb_Form(E);
        DO(O(i) = pending + " " + O(i));
        code("03");
        DO(set_M(i, "pp"));
        return finish();
    }
    // Rule 54.
    if (WHEN_ALL(FACT(i > 2), !C_has("78"), FACT(E.Word_Class == 3), E.Headword == E.Current_Source_Token,
                 FACT(pending.empty()), FACT(E.Verb_Form_Code == 0)) &&
        WHEN(stage::in_list_lower(O_at(i - 2), " which what ")))
        E.Plural_Flag = 1;
    // Rule 55 (the closing " by").
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(i) > 0)) && WHEN(ends_with(O_at(i - 2), " by"))) {
        // Three characters go, the blank and "by": "written by" has 10 and leaves "written" with
        // 7. The slot then gets the flag and mark of a genitive, which rule 61 can turn into an
        // "of the" phrase.
        DO(O(i - 2) = Left(O(i - 2), Len(O(i - 2)) - 3));
        DO(G(i - 2) = 1);
        DO(set_M(i - 2, "g1"));
    }
    // Rule 56.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(i) == 0)) && WHEN(M(i - 2) == "Nu"))
        E.Plural_Flag = 1;
    // Rule 57.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) && WHEN(in_list(Right_View(S_at(j - 2), 3), " nsa ns\xE4 ")))
        DO(set_C(i - 2, "88"));
    // Rule 58.
    if (WHEN_ALL(FACT(right("01")), FACT(G_at(i) > 0), not_lower_first(E.Current_Source_Token)) &&
        WHEN(all(not_upper_first(S_at(j - 2)), G_at(i - 2) > 0))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 59: the word dropped ("from " as a word).
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "despite")) &&
        WHEN(begins_with(O_at(i - 2), "from "))) {
        // "despite" follows its noun in the source but comes before it in English: "from rain" and
        // "despite" give "despite rain". The current slot is then given up by stepping back.
        DO(O(i - 2) = replace_at_word_starts(O(i - 2), "from ", "despite "));
        if (back(2)) {
            DO(set_C(i, "88"));
            return finish();
        }
    }
    // Rule 60. "kuin" after a comparative ("nopeampi", "nopeammin",
    // "enemmän") is "than": the particle is finished here, so the later
    // stages' "than" rules never see it.
    if (all(E.Word_Class == 8, E.Held_Verb.empty(), E.Held_Question_Verb.empty())) {
        if (all(j > 2, O_at(i) == "as", Lower_Case_Is(S_at(j), "kuin")) &&
            WHEN(any(Right_View(LCase(S_at(j - 2)), 3) == "mpi", in_list(Right_View(LCase(S_at(j - 2)), 4), " mmin mm\xE4n mman "))))
            O(i) = "than";
        // This return also covers class 8 words other than "kuin", whether or not "as" was
        // changed. A class 8 word with a verb still held goes on to the rules below.
        return finish("88");
    }
    // Rule 61.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0),
                 not_upper_first(T_in(j + 2))) &&
        WHEN(M(i - 2) == "g1")) {
        // The word gets its final form before its text is read into the merge. The order is then
        // turned round: "house" marked "g1" and "roof" give "roof of the house".
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i) + " of the " + O(i - 2); read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "88"));
            // The merged phrase is no genitive. With the "g1" mark left on, the next word would be
            // put in front of it with another "of the".
            DO(set_M(i, "  "));
            DO(G(i) = 0);
            return finish();
        }
    }
    // Rule 62.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(i) == 0)) && WHEN(M(i - 2) == "  ")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 63 (at the first slot the mark before it cannot be read, and the
    // rule acts as if it held).
    if (all(E.Word_Class == 3, E.Previous_Plural_Flag > 0, E.Plural_Flag == 0, E.Verb_Form_Code == 0, pending.empty()) &&
        WHEN(M(i - 2) == "  ")) {
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rule 64.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), ends_with(O_at(i), "ing"),
                 ends_with(E.Headword, "minen")) &&
        WHEN(all(in_list(Right_View(E.Current_Source_Token, 5), " mista mist\xE4 "), M(i - 2) == "g1")))
        E.Word_Class = 81;
    // Rule 65.
    if (WHEN_ALL(FACT(right("0501")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(Mid(E.Word_Marks, i - 4, 4) == "prg1", begins_with(O_at(i - 4), pending)))) {
        Finish_Word_Case(E);
        return finish("88");
    }
    // Rule 66.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(G_at(i - 4) == 0, in_list(O_at(i - 2), " and or ")))) {
        // The word before "and" or "or" is not flagged but this one is, so the two are not
        // partners. This word opens a genitive phrase of its own.
        Finish_Word_Case(E);
        code("01");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 67 (the second verb coded "03", or the only one).
    {
        // A place in the codes is also a slot index, since a word takes two characters there and
        // two slots in the output: in "0103" the "03" is at 3 and its word in slot 3. Zero means
        // that no such code was found.
        long p = find_code(C, "03");
        if (p > 0) {
            const long second = find_code(C, "03", p + 2);
            if (second > 0) p = second;
        }
        if (WHEN_ALL(FACT(p > 0), FACT(O_at(i) == "together"), FACT(S_at(j) == "yhteen"))) {
            Text w;
            if (WHEN(O_at(p) == "take")) w = "clash";
            if (WHEN(in_list(O_at(p), " took taken "))) w = "clashed";
            if (!w.empty()) {
                // "take" and "together" form one Finnish idiom, so the verb alone carries the
                // meaning and the slot of "together" is given up. If w is empty, both words stay.
                DO(O(p) = w);
                if (back(2)) return finish();
            }
        }
    }
    // Rule 68.
    if (WHEN_ALL(FACT(E.Word_Class == 8), begins_with(O_at(i), "to have "))) return finish("88");
    // Rule 69: the merged slot goes on as the current word.
    if (WHEN_ALL(FACT(i > 2), stage::number_word(E, O_at(i))) && WHEN(Lower_Case_Is(O_at(i - 2), "about"))) {
        Text merged;
        bool read = false;
        DO(merged = "about " + O(i); read = true);
        if (read && move_to(2, merged)) {
            // Unlike the merges that finish, this word goes on through the rules and will get a
            // code when it is finished. The old code of the slot has to be cut first, or one slot
            // would have two.
            cut();
            DO(set_M(i, "Nu"));
        }
    }
    // Rule 70.
    if (WHEN_ALL(FACT(right("010305")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(i) == 0)) && restructured())
        return finish();
    // Rule 71.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "towards"))) {
        // Like "despite", "towards" stands after its noun in the source: "city" and "towards" give
        // "towards the city".
        Text merged;
        bool read = false;
        DO(merged = "towards the " + O(i - 2); read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "88"));
            return finish();
        }
    }
    // Rule 72.
    if (WHEN_ALL(FACT(right("98")), pending == possessor)) {
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(i, "01"));
            // The pronoun in the slot before already says what was pending, so the pending copy is
            // emptied, but only once the join has worked.
            pending.clear();
            return finish();
        }
    }
    // Rule 73.
    if (WHEN_ALL(FACT(E.Word_Class == 3), in_list(Right_View(E.Current_Source_Token, 3), " vat v\xE4t ")))
        possessor = "their";
    // Rule 74.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(i) == 0)) && WHEN(M(i - 2) == "Nu")) {
        // Rule 56 has already flagged this plural; here the form is also made and joined to its
        // number. The "Nu" mark is then cleared, so that the next word is not made plural by the
        // same number.
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        if (join()) {
            DO(set_M(i, "  "));
            DO(set_C(i, "01"));
            return finish();
        }
    }
    // Rule 75.
    if (WHEN_ALL(FACT(i > 2), begins_with(O_at(i), "to have ")) &&
        WHEN(any(begins_with(O_at(i - 2), "is "), begins_with(O_at(i - 2), "are "))))
        return finish("88");
    // Rule 76.
    if (WHEN(in_list(O_at(i), " am is are was were "))) return finish("95");
    // Rule 77.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), E.Headword == E.Current_Source_Token,
                 FACT(E.Verb_Form_Code == 0), FACT(pending.empty()), FACT(E.Plural_Flag == 0))) {
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rule 78.
    if (all(E.Word_Class == 3, E.Ing_Form_Flag > 0, pending.empty())) {
        Make_Ing_Form(E);
        return finish("03");
    }
    // Rule 79.
    if (WHEN(all(right("05"), E.Word_Class == 1,
                 any(E.Current_Source_Token == E.Headword + "a", E.Current_Source_Token == E.Headword + "\xE4"))) &&
        WHEN(Val(S_at(j - 2)) > 0)) {
        // Finnish puts the singular partitive after a number, where English needs a plural: with
        // "5" before it, "taloa" is the headword "talo" plus "a", and "house" becomes "houses".
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        if (join()) {
            DO(set_C(i, "01"));
            DO(set_M(i, "  "));
            return finish();
        }
    }
    // The word is not finished yet, but the changes made to it by the rules above stay.
    return Flow::Go_On;
}

}  // namespace kv::stage_7
