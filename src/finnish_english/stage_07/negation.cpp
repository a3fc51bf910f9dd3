// Rule stage 7, the third block: held question verbs, "to" before verbs,
// genitive and "of" phrases, pending prepositions and possessives, numerals,
// the negation placed with a modal or an auxiliary, and the agreement of
// "has", "were", "is" and "are" with the subject.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_07/stage_07.h"

namespace kv::stage_7 {

using shared::contains;

// Tests the rules in order on the word in slot i, whose source token is j. The rules share the
// pending word, the two held verbs and the codes, where "78" stands for a "not" still waiting to
// be placed. A rule that uses up one of these has to empty or recode it, or a later rule would use
// it again. Most rules that complete the word return through finish(); the others hand their
// changes on to the rules below.
Flow Stage_7::Held_Verbs_Genitives_Negation() {
    // Rule 1: the merged slot goes on as the current word.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5),
                 FACT(!pending.empty())) && WHEN(in_list(S_at(j - 2), " eri paljon hyvin ")))
        merge_back(*this);
    // Rule 2.
    if (WHEN_ALL(in_list(O_at(i), " do does did "), FACT(!E.Held_Question_Verb.empty())))
        return finish("88");
    // Rule 3.
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Held_Question_Verb.empty()), FACT(E.Word_Class > 2))) {
        // The subject of the question is complete once a word of class above 2 follows, so the
        // held verb goes behind it. Both held strings are emptied, or rule 36 could add the verb
        // again to a later slot.
        DO(O(i - 2) = O(i - 2) + " " + E.Held_Question_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
    }
    // Rule 4.
    if (all(!C_has("78"), E.Word_Class == 3, pending == "to", E.Verb_Form_Code == 0)) {
        // With a "78" in the codes the verb is left to rule 49, which needs it bare for "does not"
        // or "do not".
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rule 5 (at the first word the flag two slots back cannot be read, and
    // the rule acts as if it held).
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), E.Headword == E.Current_Source_Token) &&
        WHEN(G_at(i - 2) > 0)) {
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rule 6.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0))) {
        // A flagged word after an "88" word opens a new phrase. The "g1" mark is the message to
        // the next word: rule 11 looks for it to build "roof of the house".
        Finish_Word_Case(E);
        code("01");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 7.
    if (all(right("98"), pending == E.Possessor_Pronoun)) E.Word_Class = 8;
    // Rule 8.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty()) && WHEN(O_at(i - 1) != " "))
        DO(set_C(i - 2, "88"));
    // Rule 9.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(i) > 0)) &&
        WHEN(G_at(i - 2) > 0)) {
        // "city" followed by a flagged "new" gives "city's new". The slot is coded "05", so the
        // noun to come finds an "05" word before it, as it would after "new" alone.
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + "'s " + O(i); read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "05"));
            return finish();
        }
    }
    // Rules 10 and 11.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(pending.empty()))) {
        // The slot before already ends in " of", as quantity words do. The word only follows it,
        // and must not reach the turning round in rule 11.
        if (WHEN(ends_with(O_at(i - 2), " of"))) {
            Finish_Word_Case(E);
            return finish("01");
        }
        if (WHEN_ALL(FACT(M(i - 2) == "g1"), !ends_with(O_at(i - 2), " of"))) {
            // The article depends on what stands before the genitive, in slot i - 4. After a word
            // coded "03" or "95", or after a form of "be", the result is "the roof of the house";
            // otherwise it is "roof of the house". The test i > 4 keeps the read from going in
            // front of the first slot.
            Text a = any(right("0301"), right("9501")) ? "the " : "";
            if (a.empty() && i > 4 && WHEN(in_list(O_at(i - 4), " am is are was were be been "))) a = "the ";
            Finish_Word_Case(E);
            Text merged;
            bool read = false;
            DO(merged = a + O(i) + " of the " + O(i - 2); read = true);
            if (read && move_to(2, merged)) {
                // Flag, code and mark still belong to the genitive that stood in this slot. Left
                // as they were, the next word would take the whole phrase for a genitive and turn
                // it round again.
                DO(G(i) = 0);
                DO(set_C(i, "88"));
                DO(set_M(i, "  "));
                return finish();
            }
        }
    }
    // Rule 12.
    if (WHEN_ALL(FACT(right("010301")), FACT(E.Word_Class < 3),
                 FACT(G_at(i) == 0)) && WHEN(Mid(E.Word_Marks, i - 6, 6) == "prppg1") &&
        restructured())
        return finish();
    // Rule 13.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0))) {
        // As in rule 6, but after a verb that has its subject: the flagged word opens a new phrase
        // and is marked for the word that follows.
        Finish_Word_Case(E);
        code("01");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 14.
    if (all(right("98"), !pending.empty()) && in_list(pending, " my your our their his her its ")) pending.clear();
    // Rule 15.
    if (WHEN_ALL(contains(O_at(i), " he "), FACT(E.Possessor_Pronoun == "her")))
        DO(O(i) = stage::replace_whole_words(O(i), " he ", " she "));
    // Rule 16.
    if (WHEN_ALL(in_list(O_at(i), " north south east west "), FACT(S_at(j + 1) == "- ")))
        E.Word_Class = 1;
    // Rule 17.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "towards"), FACT(E.Previous_Pending_Word != "to")))
        return finish("88");
    // Rules 18 and 19.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(j) == "valvontaa"), FACT(E.Word_Class == 3)) && WHEN(G_at(i - 2) > 0)) {
        // "valvontaa" is a form of the noun "valvonta" but has come in as class 3. Text and class
        // are both changed, so that the verb rules below pass it by and the noun rules take it.
        DO(O(i) = "supervision");
        E.Word_Class = 2;
    }
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(j) == "valvontaa"), FACT(E.Word_Class == 3))) {
        DO(O(i) = "supervision");
        E.Word_Class = 2;
    }
    // Rule 20.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(G_at(i) == 0), FACT(pending.empty()),
                 !ends_with(S_at(j), "sti")) &&
        WHEN(all(ends_with(S_at(j - 2), "lisen"), !ends_with(O_at(i - 2), "y"))))
        DO(O(i - 2) = O(i - 2) + "ly");
    // Rule 21.
    if (WHEN_ALL(FACT(E.Held_Question_Verb.empty()), ends_in_digit(O_at(i)), FACT(pending.empty()),
                 FACT(G_at(i) == 0))) {
        // The "Nu" mark tells the following words that a number stands before them; rule 45 makes
        // the next class 1 word plural because of it. A number with a preposition pending is not
        // finished here.
        code("05");
        DO(set_M(i, "Nu"));
        return finish();
    }
    // Rule 22.
    if (all(i > 2, E.Word_Class < 3, E.Plural_Flag > 0)) {
        // "taloa" is "talo" plus "a", a singular partitive, so the plural flag is taken back.
        // After a number the flag stays, because English wants the plural there: "5 houses".
        if (WHEN_ALL(FACT(M(i - 2) != "Nu"), E.Headword + "a" == S_at(j))) E.Plural_Flag = 0;
        // The same ending in words with front vowels, where it is written with the other letter.
        if (WHEN_ALL(FACT(M(i - 2) != "Nu"), E.Headword + "\xE4" == S_at(j))) E.Plural_Flag = 0;
    }
    // Rule 23.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(!E.Held_Question_Verb.empty()),
                 FACT(T_in(j + 2) == "ja"))) {
        // The subject goes on after "ja" ("and"), so the held question verb cannot be placed yet.
        // " and" is added to this slot, and j steps over the source "ja", which would otherwise be
        // translated once more.
        Finish_Word_Case(E);
        DO(O(i) = O(i) + " and");
        j += 2;
        code("01");
        if (WHEN(G_at(i) > 0)) DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 24.
    if (WHEN_ALL(FACT(i > 2), FACT(O_at(i) == "per cent"), FACT(G_at(i) > 0)) &&
        WHEN(Val(O_at(i - 2)) > 0)) {
        // "5" and "per cent" become "5 per cent". The merged slot is the number's, so the flag and
        // the "g1" mark of this word are written into it; without them the next word would not see
        // a genitive. A slot before that reads as 0 or as no number is not merged.
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + " per cent"; read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "01"));
            DO(set_M(i, "g1"));
            DO(G(i) = 1);
            return finish();
        }
    }
    // Rule 25.
    if (WHEN_ALL(FACT(i > 3), FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0), not_upper_first(O_at(i))) &&
        WHEN(all(G_at(i - 2) > 0, not_lower_first(O_at(i - 2))))) {
        // A flagged word without a capital after a flagged one with a capital stays a word of its
        // own, with code and mark ready for the noun that follows.
        Finish_Word_Case(E);
        code("01");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 26 (as a word).
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Plural_Flag > 0), begins_with(O_at(i), "has ")))
        DO(O(i) = replace_at_word_starts(O(i), "has ", "have "));
    // Rule 27.
    if (WHEN_ALL(!C_has("78"), FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 1),
                 FACT(pending.empty()), begins_with(O_at(i), "be ")) &&
        WHEN(ends_with(O_at(i - 2), "people"))) {
        // "people" is a plural without a plural ending, so the past of "be" is written out here:
        // "be ready" becomes "were ready". The mark "pt" is the same one that other past forms
        // get.
        DO(O(i) = replace_at_word_starts(O(i), "be ", "were "));
        code("03");
        DO(set_M(i, "pt"));
        return finish();
    }
    // Rule 28: the merged slot goes on as the current word.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0),
                 FACT(E.Held_Question_Verb.empty())) &&
        WHEN(M(i - 2) == "  "))
        merge_back(*this);
    // Rule 29.
    if (WHEN_ALL(FACT(right("05")), Val(O_at(i)) > 0, FACT(!pending.empty()), pending != E.Previous_Pending_Word,
                 FACT(!E.Previous_Pending_Word.empty())) &&
        WHEN(M(i - 2) == "Nu"))
        DO(set_M(i - 2, "pr"));
    // Rule 30.
    if (WHEN_ALL(FACT(right("98")), FACT(E.Word_Class == 3),
                 E.Headword == E.Current_Source_Token) && WHEN(O_at(i - 2) == "its")) {
        // Before a verb in its dictionary form, "its" is really the object, so it moves behind as
        // "it": "its" and "open" give "to open it".
        Text merged;
        bool read = false;
        DO(merged = "to " + O(i) + " it"; read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "88"));
            return finish();
        }
    }
    // Rule 31.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(T_in(j + 2) == "ja"),
                 FACT(pending.empty())) &&
        WHEN(M(i - 2) == "g1")) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 32.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "your name")) &&
        WHEN(M(i - 2) == "  ")) {
        // The Finnish form "nimesi" can mean "your name" or "named". Straight after an unmarked
        // "01" word it is read as the verb, so the slot gets the bare "name" with form code 1,
        // from which the past is made later.
        DO(O(i) = "name");
        E.Verb_Form_Code = 1;
        E.Word_Class = 3;
    }
    // Rule 33.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "difference")) &&
        WHEN(not_upper_first(S_at(j - 2))))
        return finish("01");
    // Rule 34.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(M(i - 2) == "g1", ends_with(O_at(i - 2), " and")))) {
        // A slot marked "g1" that ends in " and" is what rule 23 can leave behind. This word is
        // the second half of that pair and joins it.
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 35.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                 FACT(E.Previous_Word_Class < 3)) &&
        WHEN(contains(O_at(i - 2), " of ")))
        DO(set_C(i - 2, "01"));
    // Rule 36.
    if (all(right("88"), !E.Held_Question_Verb.empty()) && WHEN(!stage::in_list_lower(O_at(i - 2), " do did does "))) {
        // The same step as in rule 3, after an "88" word. A slot that holds only "do", "did" or
        // "does" is left out, because the subject has not come yet and the verb would land in
        // front of it.
        DO(O(i - 2) = O(i - 2) + " " + E.Held_Question_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
    }
    // Rule 37.
    if (WHEN_ALL(FACT(O_at(i) == "set fire to"), FACT(T_in(j + 4) == "tuleen")))
        DO(S(j + 4) = "");
    // Rule 38.
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Previous_Pending_Word.empty()), FACT(E.Word_Class < 3),
                 FACT(!pending.empty())) &&
        WHEN(Left_View(Right_View(S_at(j - 2), 3), 2) != Left_View(Right_View(S_at(j), 3), 2)))
        DO(set_C(i - 2, "88"));
    // Rule 39.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending == "for"),
                 FACT(E.Previous_Pending_Word == "to")) &&
        WHEN(in_list(Right_View(S_at(j), 3), " aan een iin oon uun ")))
        pending = "to";
    // Rule 40.
    if (WHEN_ALL(FACT(right("29")), FACT(E.Word_Class == 3), FACT(!pending.empty()), FACT(pending != "to"),
                 FACT(E.Verb_Form_Code == 0))) {
        // The pending word has to stand in front of the pronoun and not between pronoun and verb,
        // so all three are written in one go into the pronoun's slot.
        Text merged;
        bool read = false;
        DO(merged = pending + " " + O(i - 2) + " " + O(i); read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "88"));
            return finish();
        }
    }
    // Rule 41.
    if (WHEN_ALL(FACT(right("8803")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0),
                 FACT(E.Previous_Verb_Form_Code == 2)) &&
        WHEN(contains(O_at(i - 2), " ")) && fired_by(Merge_Is_Are))
        return finish();
    // Rule 42.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(pending == "to")) &&
        WHEN(any(begins_with(O_at(i - 2), "to be "), begins_with(O_at(i - 2), "to have ")))) {
        // After a phrase such as "to be ready", the pending "to" belongs to this noun: "house"
        // becomes "to the house". The mark "pr" records that the slot opens with a preposition;
        // rule 65 of the last block reads it.
        Finish_Word_Case(E);
        DO(O(i) = pending + " the " + O(i));
        code("01");
        DO(set_M(i, "pr"));
        return finish();
    }
    // Rule 43.
    if (right("05") && WHEN(all(Val(O_at(i - 2)) > 0, M(i - 2) == "  "))) DO(set_M(i - 2, "Nu"));
    // Rule 44: the merged slot goes on as the current word.
    if (WHEN_ALL(FACT(right("05")), FACT(!pending.empty()), FACT(E.Word_Class < 3)) && WHEN(M(i - 2) == "Nu")) {
        // After the merge, i is the slot of the number, which still has its "Nu" mark. It is
        // cleared only if the merge worked, or the next word would be counted as well.
        if (merge_back(*this)) DO(set_M(i, "  "));
    }
    // Rule 45.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 1), FACT(pending.empty()),
                 FACT(G_at(i) == 0)) && WHEN(M(i - 2) == "Nu"))
        E.Plural_Flag = 1;
    // Rule 46.
    if (WHEN_ALL(FACT(right("88")), FACT(O_at(i) == "be"), FACT(S_at(j) == "olla"))) {
        // "olla" is the dictionary form, so "be" needs its "to". It is coded "88" and not "03",
        // unlike the other verbs that get "to" here.
        DO(O(i) = "to be");
        return finish("88");
    }
    // Rule 47.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending == "on"), in_list(Right_View(S_at(j), 3), " lla ll\xE4 "),
                 FACT(T_in(j + 2) == "on"))) {
        // Finnish says "on someone is" for "someone has": an ending in "lla" followed by "on". The
        // preposition is therefore dropped, "has" or "have" is picked from this word's own plural
        // flag, and j steps over the source "on", which is now expressed.
        pending.clear();
        const char* a = E.Plural_Flag > 0 ? "have" : "has";
        Finish_Word_Case(E);
        DO(O(i) = O(i) + " " + a);
        j += 2;
        return finish("88");
    }
    // Rules 48 and 49 (the first "78" at a code position).
    {
        // The place of the code is also the slot index of its word, so p leads straight to the
        // "not"; 0 means that there is none.
        const long p = find_code(C, "78");
        if (WHEN_ALL(FACT(p > 0), in_list(O_at(i), " can could would should must ")) && WHEN(O_at(p) == "not")) {
            // The "not" moves behind the modal, so "should" becomes "should not". Its old slot is
            // emptied and recoded as "88"; with "78" left there, the rules below would place the
            // negation a second time.
            DO(O(p) = "");
            DO(O(i) = O(i) + " not");
            DO(set_C(p, "88"));
            E.Word_Class = 8;
        }
        // p was found before rule 48 ran and may point to a slot that is already emptied. Class 8,
        // set there, keeps such a word out of this branch.
        if (all(p > 0, E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0)) {
            // The number comes from the subject before the verb: "open" becomes "does not open"
            // after a singular and "do not open" after a plural. Form code 0 is required because
            // the verb stays in its base form after "do".
            const char* a = E.Previous_Plural_Flag == 0 ? "does not" : "do not";
            DO(O(i) = Text(a) + " " + O(i));
            DO(O(p) = "");
            DO(set_C(p, "88"));
            return finish("88");
        }
    }
    // Rule 50.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), E.Headword == S_at(j), FACT(E.Held_Verb.empty())) &&
        WHEN(in_list(O_at(i - 2), " can could would should must cannot ")))
        return finish("03");
    // Rule 51.
    {
        // The code is looked up again, since rule 48 may have changed it. Here the negation goes
        // into the pending auxiliary, so "is" waits on as "is not".
        const long p = find_code(C, "78");
        if (all(p > 0, !pending.empty(), in_list(pending, " is are am was were "))) {
            DO(O(p) = "");
            pending += " not";
        }
    }
    // Rule 52.
    if (all(i > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        // Looks for a slot made of one word and a modal: in "he must" the blank is at 3, so the
        // text from 4 on is "must" and the verb follows without "to". With "the man must" the rest
        // is "man must", which is not in the list. Without a blank p is 0 and the rule does not
        // hold.
        long p = 0;
        DO(p = InStr(O(i - 2), " "));
        if (p > 0 && WHEN(in_list(Mid(O_at(i - 2), p + 1), " can could would should must "))) return finish("03");
    }
    // Rule 53.
    if (WHEN_ALL(!C_has("78"), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(G_at(i) == 1))) {
        // The form is made while the word is still class 3 with form code 3; after that it is
        // treated as a word of class 5, coded "05" and marked for the noun that follows.
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        code("05");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 54.
    if (WHEN(all(C_has("78"), begins_with(O_at(i), "can ")))) {
        // Covers a slot where more words follow "can"; rule 48 takes the bare word. "can go"
        // becomes "cannot go", and the waiting "not" is emptied and recoded, as its meaning is now
        // in the verb.
        const long p = find_code(C, "78");
        DO(O(i) = replace_at_word_starts(O(i), "can ", "cannot "));
        DO(O(p) = "");
        DO(set_C(p, "88"));
    }
    // Rule 55.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(G_at(i) == 0),
                 FACT(pending.empty()), !C_has("78"))) {
        Make_English_Verb_Form(E);
        return finish("03");
    }
    // Rule 56.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(pending.empty()),
                 !T_in(j + 2).empty()) &&
        WHEN(all(M(i - 2) == "  ", in_list(T_in(j + 2), E.Finnish_Postpositions)))) {
        // The next source word is a postposition, which belongs to this noun. Finishing the word
        // here keeps it from being joined to the unmarked word before it, which rule 62 of the
        // last block would do under the same conditions.
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 57.
    if (WHEN_ALL(FACT(right("018805")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(in_list(O_at(i - 4), " and or "), G_at(i - 6) > 0))) {
        // The codes place "and" or "or" in slot i - 4 and the word before it in i - 6: "men",
        // "and", "young" and "women" become "men and young women". The separator in i - 1 is kept
        // as it stands.
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i - 6) + " " + O(i - 4) + " " + O(i - 2) + O(i - 1) + O(i); read = true);
        if (read && move_to(6, merged)) {
            // Three coded words now share one slot. The two later codes are cut and the first,
            // "01", stays for the phrase, so finish() is given no code.
            shared::cut_codes(E, 2);
            return finish();
        }
    }
    // Rule 58 (the verb is coded "03" when it finishes).
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(i) == 0), begins_with(O_at(i), "become "))) {
        // English builds this tense of "become" with "have", so the auxiliary already put out is
        // changed in its slot: "is" to "has", "are" to "have", "was" or "were" to "had".
        const long p = find_code(C, "95");
        if (p > 0 && E.Found_Flag > 0) {
            if (WHEN(O_at(p) == "is")) DO(O(p) = "has");
            if (WHEN(O_at(p) == "are")) DO(O(p) = "have");
            if (WHEN(in_list(O_at(p), " was were "))) DO(O(p) = "had");
        }
        if (WHEN(ends_with(S_at(j - 2), "sti"))) {
            // The source word before ends in "sti", the ending of an adverb. The verb moves in
            // front of it: "clearly" and "become stronger" turn into "become clearly" and
            // "stronger".
            DO(O(i - 2) = "become " + O(i - 2));
            DO(O(i) = stage::replace_whole_words(O(i), "become ", ""));
            return finish("03");
        }
    }
    // Rule 59 (the leading "is " or "are " alone takes the adverb).
    if (WHEN_ALL(FACT(E.Word_Class == 5), ends_with(S_at(j), "sti"), FACT(right("88")), ends_with(O_at(i), "ly"),
                 FACT(E.Previous_Word_Class == 3))) {
        // The adverb goes between the auxiliary and the "ing" form. With "is growing" and
        // "quickly", a is "is " with 3 characters, so the text from 4 on is "growing" and the
        // result is "is quickly growing". If a stays empty, nothing is moved.
        Text a;
        if (WHEN(begins_with(O_at(i - 2), "is "))) a = "is ";
        if (WHEN(begins_with(O_at(i - 2), "are "))) a = "are ";
        if (!a.empty() && WHEN(ends_with(O_at(i - 2), "ing"))) {
            Text merged;
            bool read = false;
            DO(merged = a + O(i) + " " + Mid(O(i - 2), Len(a) + 1); read = true);
            if (read && move_to(2, merged)) return finish();
        }
    }
    // Rule 60.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(i) > 0))) {
        // Rule 9 has dealt with the case where the word before is flagged too. Here only this one
        // is, so it opens a new phrase as an "05" word.
        code("05");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 61.
    if (all(right("01"), E.Class_At_Rule_Start == 9, !E.Previous_Pending_Word.empty(), E.Word_Class == 5,
            !pending.empty()))
        DO(set_C(i - 2, "05"));
    // Rule 62.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), E.Headword == S_at(j),
                 FACT(!E.Previous_Pending_Word.empty()), FACT(pending.empty()))) {
        // The noun is in its dictionary form and so is the subject, which English puts first: "In
        // the house" and "meeting" give "meeting in the house". The first letter is lowered
        // because the phrase no longer opens the slot.
        Text merged;
        bool read = false;
        DO(merged = O(i) + " " + LCase(Left(O(i - 2), 1)) + Mid(O(i - 2), 2); read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "88"));
            DO(set_M(i, "  "));
            return finish();
        }
    }
    // Rule 63.
    if (all(right("01"), E.Word_Class == 3, E.Headword == E.Current_Source_Token, !E.Previous_Pending_Word.empty()))
        return finish("03");
    // Rule 64.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), E.Headword == S_at(j),
                 FACT(S_at(j + 1) == ", "))) {
        // Before a comma and after a singular noun, the word is taken as the verb of that noun.
        // The "s" of the third person is spelt like the plural ending, so the plural maker is used
        // for it: "work" becomes "works", still coded "03".
        if (all(E.Previous_Word_Class < 3, E.Previous_Plural_Flag == 0)) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            return finish("03");
        }
        // With another kind of word or a plural before it, the dictionary form is read as an
        // infinitive.
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rule 65.
    if (WHEN_ALL(FACT(right("98")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        // The preposition has to come before the possessive that is already in its slot: pending
        // "in", with "his" and "car", gives "in his car". Rule 14 has removed a pending possessive
        // by now, so the pronoun is not doubled.
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = pending + " " + O(i - 2) + O(i - 1) + O(i); read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "88"));
            return finish();
        }
    }
    // The word has not been finished; its slot, class, flags and the pending words go on as these
    // rules left them.
    return Flow::Go_On;
}

}  // namespace kv::stage_7
