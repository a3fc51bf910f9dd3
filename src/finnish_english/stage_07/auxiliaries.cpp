// Rule stage 7, the second block: auxiliaries and verb forms, possession by
// a word in -lla or -llä before "on", coordination with "ja" and "tai", and
// merges of genitive, numeral, modifier and prepositional phrases.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_07/stage_07.h"

namespace kv::stage_7 {

using shared::contains;

namespace {

// One way a possessor word can go on in rule 27. "next" is compared with the whole following
// source token, which may itself hold a blank; "appended" starts with a blank because it is added
// straight to the slot: "boy" before "on" becomes "boy has".
struct Possession_Row {
    const char* next;
    const char* appended;
};
constexpr Possession_Row Possessions[] = {
    {"on", " has"}, {"ei ole", " does not have"}, {"ei oli", " does not have"}, {"eiv\xE4t ole", " do not have"}};

}  // namespace

// The rules run from top to bottom on one word, and a change by one rule is seen by those below.
// Slot i holds the word, i - 1 the separator before it and i - 2 the word before that. C and
// E.Word_Marks keep two characters for a word slot at the position of its own number: with i = 5,
// slots 1 and 3 have their codes at characters 1 to 2 and 3 to 4. The current word has no code
// yet, so right() looks at the words before it.
Flow Stage_7::Auxiliaries_Possession_Coordination() {
    // Rule 1 (the closing " persons" alone).
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(i) == 0)) && WHEN(Right_View(O_at(i - 2), 8) == " persons"))
        DO(cut_tail(O(i - 2), " persons"));
    // Rule 2.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2),
                 in_list(Right_View(E.Current_Source_Token, 3), " tta tt\xE4 "))) {
        // The form is built while the form code is still 2; only then is the code cleared and the
        // class set to 5. Rules 5 and 6 ask for class 3 and so pass the word by, while rules 28
        // and 57 can take it.
        Make_English_Verb_Form(E);
        E.Verb_Form_Code = 0;
        E.Word_Class = 5;
    }
    // Rule 3: the word and "does not" as two output words.
    if (WHEN(Right_View(O_at(i), 9) == " does not")) {
        // The flag is set last inside the DO, so i moves on only if all three slots were written.
        // "he does not" has 11 characters: 11 - 9 keeps "he" in slot i, and "does not" goes to i +
        // 2. "8878" gives each of the two word slots its code.
        bool done = false;
        DO(O(i) = Left(O(i), Len(O(i)) - 9); O(i + 1) = " "; O(i + 2) = "does not"; done = true);
        if (done) {
            i += 2;
            return finish("8878");
        }
    }
    // Rule 4.
    if (i > 2 && WHEN(Trim_View(O_at(i - 1)) == "\"")) DO(set_C(i - 2, "88"));
    // Rule 5.
    if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(i) == 0))) {
        // The Finnish perfect is built with "on" (is), but English needs "has" or "have" before
        // the participle. The slot is recoded from "95" to "88" below, so that a later verb does
        // not take it as an open auxiliary.
        if (WHEN(O_at(i - 2) == "is")) DO(O(i - 2) = "has");
        if (WHEN(O_at(i - 2) == "are")) DO(O(i - 2) = "have");
        Make_English_Verb_Form(E);
        code("03");
        DO(set_C(i - 2, "88"));
        return finish();
    }
    // Rule 6 (the first "95" at a code position).
    {
        // The position in C is also the slot number, so O(p) is the auxiliary even with other
        // words between it and the verb: in C = "019588" the "95" stands at 3, and so does the
        // auxiliary. A "78" keeps negated clauses out.
        const long p = find_code(C, "95");
        if (WHEN_ALL(FACT(p > 0), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code > 1), FACT(pending.empty()),
                     FACT(G_at(i) == 0), !C_has("78"))) {
            if (WHEN(O_at(p) == "is")) DO(O(p) = "has");
            if (WHEN(in_list(O_at(p), " are am "))) DO(O(p) = "have");
            if (WHEN(in_list(O_at(p), " was were "))) DO(O(p) = "had");
            Make_English_Verb_Form(E);
            code("03");
            DO(set_C(i - 2, "88"));
            return finish();
        }
    }
    // Rule 7.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(!pending.empty())))
        DO(set_C(i - 2, "88"));
    // Rule 8.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0),
                 in_list(T_in(j + 2), E.Finnish_Postpositions)) &&
        WHEN(all(Mid(E.Word_Marks, i - 4, 4) == "prg1", in_list(Right_View(E.Previous_Headword, 2), " va v\xE4 ")))) {
        // With i = 5, the test above reads the marks of slots 1 and 3 in one piece. The new mark
        // and the cleared G stop slot i - 2 from counting as a genitive, so rules that ask for
        // "g1" or a positive G leave it alone.
        DO(set_M(i - 2, "va"));
        DO(G(i - 2) = 0);
    }
    // Rule 9.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 pending == E.Previous_Pending_Word)) {
        // join() sets i back to the slot of the word before, so the codes below are meant for the
        // new i. With i = 5 at the start, slot 1 gets "88" and the merged slot 3 changes from "05"
        // to "01".
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(i - 2, "88"));
            DO(set_C(i, "01"));
            return finish();
        }
    }
    // Rule 10.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3)) && WHEN(O_at(i - 1) != " "))
        DO(set_C(i - 2, "88"));
    // Rule 11.
    if (WHEN_ALL(FACT(O_at(i) == "judge"), not_lower_first(T_in(j + 2)))) Join_Name_Phrase(E);
    // Rule 12.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0),
                 FACT(pending.empty())) && WHEN(Trim_View(O_at(i - 1)) == "(")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 13.
    if (right("01") && WHEN(all(M(i - 2) == "Nu", G_at(i - 2) > 0))) DO(set_M(i - 2, "g1"));
    // Rule 14.
    if (WHEN_ALL(FACT(right("01")), FACT(O_at(i) == "is ordering")) &&
        WHEN(M(i - 2) == "g1")) {
        // The "g1" tested here may have been set by rule 13 a moment ago, so the two rules must
        // keep their order. Class 1 opens the word to the rules below that need a class under 3.
        DO(O(i) = "amount");
        E.Word_Class = 1;
    }
    // Rule 15.
    if (WHEN_ALL(FACT(right("09")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(Left_View(O_at(i - 2), 6) == "to be ", Right_View(O_at(i - 2), 3) == "ing")))
        DO(O(i) = "the " + O(i));
    // Rule 16.
    if (WHEN_ALL(FACT(i > 3), FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(!E.Previous_Pending_Word.empty()), FACT(G_at(i) == 0)) &&
        WHEN(not_lower_first(S_at(j - 2))))
        DO(set_C(i - 2, "88"));
    // Rule 17.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 81)) &&
        WHEN(Val(O_at(i - 2)) > 0))
        DO(set_C(i - 2, "01"));
    // Rule 18.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()), E.Headword == S_at(j),
                 j + 2 >= E.Source_Count)) {
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rule 19.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class < 3), FACT(!E.Held_Question_Verb.empty()), FACT(pending.empty()),
                 FACT(G_at(i) == 0))) {
        Finish_Word_Case(E);
        DO(O(i) = "the " + O(i) + " " + E.Held_Question_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        return finish("88");
    }
    // Rule 20 (as a word: "this" stays).
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Plural_Flag == 1), Left_View(O_at(i), 3) == "is "))
        DO(O(i) = replace_at_word_starts(O(i), "is ", "are "));
    // Rule 21.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(M(i - 4) == "g1", in_list(O_at(i - 2), " and or ")))) {
        // With i = 7 and C = "010188", slots 3, 5 and 7 go into slot 3. move_to sets i to 3 and
        // cut() drops the coordinator's code, leaving "0101". Finish_Word_Case must come before
        // O(i) is read for the merged text.
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i - 4) + " " + O(i - 2) + " " + O(i); read = true);
        if (read) {
            DO(G(i) = 0);
            if (move_to(4, merged)) {
                cut();
                return finish();
            }
        }
    }
    // Rule 22.
    if (WHEN_ALL(FACT(E.Word_Class == 9), FACT(right("01")), Left_View(O_at(i), 6) == "to be ",
                 Right_View(E.Current_Source_Token, 3) == "ksi")) {
        // Degree_Rules has to work on the bare word, so "to be " is taken off before the call and
        // kept in pending afterwards.
        DO(O(i) = stage::replace_whole_words(O(i), "to be ", ""));
        Degree_Rules(E);
        pending = "to be";
    }
    // Rule 23.
    if (WHEN_ALL(FACT(i > 3), Left_View(O_at(i), 6) == "to be ", FACT(right("01")), not_upper_first(S_at(j))) &&
        WHEN(all(not_lower_first(O_at(i - 2)), G_at(i - 2) > 0)))
        DO(set_C(i - 2, "88"));
    // Rules 24 and 25: "ja" or "tai" taken into the word's slot.
    for (const std::string_view coordinator : {std::string_view("ja"), std::string_view("tai")}) {
        if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(S_at(j + 1) == " "), T_in(j + 2) == coordinator)) {
            // Stepping j by 2 uses up the coordinator token: "dog" before "ja" becomes "dog and".
            // From here on S_at(j) is the coordinator and not the word, which matters to rules
            // below that test the source ending.
            Finish_Word_Case(E);
            DO(O(i) = O(i) + (coordinator == "ja" ? " and" : " or"));
            j += 2;
        }
    }
    // Rule 26: the merged slot goes on as the current word.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3)) && WHEN(Right_View(O_at(i - 2), 5) == "- and")) {
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + " " + O(i); read = true);
        if (read && move_to(2, merged)) {
            // The merged slot is the current word again and must not have a code yet, so the old
            // one is dropped. move_to has lowered i by 2, so G(i + 2) is the G of the word just
            // merged.
            cut();
            DO(G(i) = G(i + 2));
        }
    }
    // Rule 27.
    if (WHEN_ALL(FACT(!pending.empty()), in_list(pending, " on with "),
                 in_list(Right_View(S_at(j), 3), " lla ll\xE4 "))) {
        for (const Possession_Row& row : Possessions) {
            if (WHEN(T_in(j + 2) == row.next)) {
                Finish_Word_Case(E);
                DO(O(i) = O(i) + row.appended);
                j += 2;
                return finish("88");
            }
        }
    }
    // Rule 28: the merged slot goes on as the current word.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 5), FACT(pending.empty())) &&
        WHEN(stage::in_list_lower(S_at(j - 2), " koko eri viime ensin jo yh\xE4 j\xE4lleen melkein "))) {
        if (join()) {
            cut();
            DO(G(i) = G(i + 2));
        }
    }
    // Rule 29.
    if (WHEN_ALL(FACT(right("018801")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        // n counts the preposition and its blank: pending = "in" gives n = 3, and slot i - 6 must
        // start with "in ", which "inside" does not.
        const long n = Len(pending) + 1;
        if (WHEN(all(Mid(E.Word_Marks, i - 6, 6) == "pr  g1", in_list(O_at(i - 4), " and or "),
                     LCase(Left_View(O_at(i - 6), n)) == pending + " "))) {
            Finish_Word_Case(E);
            Text merged;
            bool read = false;
            DO(merged = O(i - 6) + " " + O(i - 4) + " " + O(i - 2) + " " + O(i); read = true);
            if (read && move_to(6, merged)) {
                // With i = 9 at the start, slots 3, 5, 7 and 9 are now in slot 3. Of "018801" the
                // first code stays, and the six mark characters from position 3 are rewritten, so
                // the "g1" of old slot 7 cannot be read for a later word there.
                shared::cut_codes(E, 2);
                DO(Mid_Set(E.Word_Marks, i, 6, "pr    "));
                return finish();
            }
        }
    }
    // Rule 30.
    if (WHEN_ALL(FACT(j > 3), FACT(right("88")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        // A source word with a lower-case start gets the article, as in "in the house"; another
        // start, as in a name, goes without it: "in Helsinki".
        const char* t = WHEN(!not_lower_first(S_at(j))) ? " the " : " ";
        Finish_Word_Case(E);
        DO(O(i) = pending + t + O(i));
        code("01");
        DO(set_M(i, "pr"));
        return finish();
    }
    // Rule 31.
    if (WHEN_ALL(FACT(right("01")), FACT(!pending.empty()), not_lower_first(S_at(j))) &&
        WHEN(all(M(i - 2) == "g1", not_upper_first(O_at(i - 2)))))
        DO(set_C(i - 2, "88"));
    // Rule 32.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Pending_Word == "to"), FACT(E.Word_Class < 3),
                 FACT(pending == "from"))) {
        // The goal came before the origin, and the order is turned round: "to the town" in slot i
        // - 2 and the word "village" give "from the village to the town". The code of slot i - 2
        // serves the merged slot.
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = pending + " the " + O(i) + " " + O(i - 2); read = true);
        if (read && move_to(2, merged)) return finish();
    }
    // Rule 33.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        const long n = Len(pending) + 1;
        if (WHEN(all(LCase(Left_View(O_at(i - 4), n)) == pending + " ", in_list(O_at(i - 2), " and or ")))) {
            Finish_Word_Case(E);
            Text merged;
            bool read = false;
            DO(merged = O(i - 4) + " " + O(i - 2) + " " + O(i); read = true);
            if (read && move_to(4, merged)) {
                cut();
                return finish();
            }
        }
    }
    // Rules 34 and 35.
    if (WHEN_ALL(in_list(pending, " on with "), FACT(T_in(j + 2) == "on ollut")))
        pending.clear();
    // Rule 36.
    if (WHEN_ALL(FACT(right("05")), FACT(!pending.empty())) &&
        WHEN(Right_View(S_at(j - 2), 3) == "sti"))
        DO(set_C(i - 2, "88"));
    // Rule 37.
    {
        bool n = E.Word_Class > 2 || !pending.empty();
        if (!n && WHEN(G_at(i) > 0)) n = true;
        if (n && right("0101")) {
            // The phrase may lose its place at the front, so its capital goes first: "In the town"
            // and "dog" become "dog in the town," in slot i - 4. Slot i - 2 is emptied and not
            // removed, which keeps slot numbers and code positions in step.
            DO(O(i - 4) = LCase(Left(O(i - 4), 1)) + Mid(O(i - 4), 2));
            if (WHEN(Mid(E.Word_Marks, i - 4, 4) == "pr  ")) {
                DO(O(i - 4) = O(i - 2) + " " + O(i - 4) + ",");
                DO(O(i - 2) = "");
                DO(set_C(i - 4, "88"));
                DO(set_C(i - 2, "88"));
            }
        }
        if (n && right("01") && WHEN(contains(O_at(i - 2), " of the "))) DO(set_C(i - 2, "88"));
    }
    // Rule 38 (the first "78" at a code position).
    {
        const long p = find_code(C, "78");
        // Before a participle the negation belongs to a perfect: "do not" with "gone" has to read
        // "have not gone". Recoding the slot to "88" keeps later searches for "78" from finding it
        // again.
        if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, p > 0) && WHEN(in_list(O_at(p), " don't ") || O_at(p) == "do not")) {
            DO(O(p) = "have not");
            DO(set_C(p, "88"));
        }
    }
    // Rule 39.
    if (WHEN_ALL(Right_View(O_at(i), 10) == " have been", FACT(S_at(j) == "ei ollut")))
        DO(O(i) = stage::replace_whole_words(O(i), "have been", "have not had"));
    // Rule 40 (the closing " of" alone: "offer" stays).
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class > 2)) && WHEN(Right_View(O_at(i - 2), 3) == " of"))
        DO(cut_tail(O(i - 2), " of"));
    // Rule 41.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3),
                 in_list(Right_View(E.Current_Source_Token, 5), " neita neit\xE4 ")))
        E.Verb_Form_Code = 2;
    // Rule 42.
    if (WHEN_ALL(FACT(O_at(i) == "he"), FACT(E.Possessor_Pronoun == "her")))
        DO(O(i) = "she");
    // Rule 43.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0))) {
        // The word at hand is taken as the subject of the verb before it, so its number decides:
        // "do" before "dog" becomes "does", and "does" before "dogs" becomes "do".
        if (WHEN_ALL(FACT(E.Plural_Flag == 0), Lower_Case_Is(O_at(i - 2), "do")))
            DO(O(i - 2) = "does");
        if (WHEN_ALL(FACT(E.Plural_Flag > 0), Lower_Case_Is(O_at(i - 2), "does")))
            DO(O(i - 2) = "do");
    }
    // Rule 44.
    if (WHEN_ALL(FACT(O_at(i) == "returned"), FACT(T_in(j + 4) == "kotiin"))) {
        DO(O(i) = "returned home");
        DO(S(j + 4) = "");
    }
    // Rule 45.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(pending.empty())) &&
        WHEN(Mid(E.Word_Marks, i - 4, 4) == "pr  ")) {
        // The phrase before the modifier moves behind the noun: "in the town", "living" and "man"
        // become "living man in the town". With i = 5 all goes to slot 1, "0105" gives way to one
        // "88", and the mark is blanked so the slot no longer counts as "pr".
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + " " + O(i) + " " + O(i - 4); read = true);
        if (read && move_to(4, merged)) {
            shared::cut_codes(E, 2);
            code("88");
            DO(set_M(i, "  "));
            return finish();
        }
    }
    // Rule 46.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(Mid(E.Word_Marks, i - 4, 4) == "g1pp") && restructured())
        return finish();
    // Rule 47.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(M(i - 2) == "pr")) {
        Finish_Word_Case(E);
        // The word is not joined to the phrase before it but left open with "01" and "g1", the
        // pair that rule 51 here and rule 20 of First_Rules look for at the next word.
        code("01");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 48.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(Trim_View(O_at(i - 1)) == ")", M(i - 2) == "g1"))) {
        Text merged;
        bool read = false;
        DO(merged = pending + " the " + O(i - 2) + O(i - 1) + O(i); read = true);
        if (read && move_to(2, merged)) {
            DO(G(i) = 0);
            DO(set_M(i, "pr"));
            return finish();
        }
    }
    // Rule 49.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(S_at(j + 1) == "- ")))
        DO(set_C(i - 2, "88"));
    // Rule 50.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), not_lower_first(S_at(j))) &&
        WHEN(Val(S_at(j - 2)) > 0))
        DO(set_C(i - 2, "88"));
    // Rule 51.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(M(i - 2) == "g1", not_lower_first(O_at(i - 2))))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 52.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), not_lower_first(S_at(j)), FACT(G_at(i) > 0)) &&
        WHEN(all(M(i - 2) == "Nu", Right_View(S_at(j - 2), 1) != "n"))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 53.
    if (WHEN_ALL(FACT(right("0501")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(Mid(E.Word_Marks, i - 4, 4) == "Nug1", pending == "from")))
        pending = "of";
    // Rule 54.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(i) == 0)) && WHEN(M(i - 2) == "  ")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 55 (the closing " people" alone).
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3)) &&
        WHEN(all(Left_View(S_at(j - 2), 3) != "ihm", Right_View(O_at(i - 2), 7) == " people")))
        DO(cut_tail(O(i - 2), " people"));
    // Rule 56.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), E.Headword == S_at(j))) {
        // This must come before the next test, whose list contains "should": the replaced slot
        // then matches at once, and the verb ends with "03" and without a "to".
        if (WHEN(in_list(O_at(i - 2), " consider hold holds ") || O_at(i - 2) == "to hold")) DO(O(i - 2) = "should");
        if (WHEN(stage::in_list_lower(O_at(i - 2), " could would should can must will cannot "))) return finish("03");
    }
    // Rule 57: "hyvin" before a modifier is the degree word "very" ("hyvin
    // pieni": very small).
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5))) {
        if (WHEN(Lower_Case_Is(O_at(i - 2), "well"))) DO(O(i - 2) = "very");
        if (WHEN(Lower_Case_Is(S_at(j - 2), "hyvin"))) DO(O(i - 2) = "very");
    }
    // No rule has closed the word, so it goes on with the changes made above and still without a
    // code from this point.
    return Flow::Go_On;
}

}  // namespace kv::stage_7
