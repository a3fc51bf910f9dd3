// Rule stage 8, rules 83 to 130: fixed phrases, numbers and quantity words,
// word senses from the neighbours, verbs after modals and after a verb,
// constructions rebuilt into the previous slot, joins, pending prepositions,
// articles, the possessive pronoun of the text and clause restructuring.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
// The words whose pending preposition joins the previous slot (rules 103 and 115).
bool same_pending(const Engine& E) {
    // The empty test matters because two words with no pending preposition would otherwise compare
    // equal, and rules 103 and 115 would join ordinary neighbours.
    return !E.Pending_Word.empty() && E.Pending_Word == E.Previous_Pending_Word;
}
}  // namespace

// The rules run in order on one word, and the first that finishes it returns. The others change
// the slot, the word class or the flags and fall through, so a later rule tests the changed
// values: moving a rule changes what the ones after it see. Neighbours at P - 2 are read after a
// test of P or of the code tail has held.
Flow Stage_8::Phrases_Genitives_Infinitives() {
    // Rule 83.
    if (WHEN(S_at(P) == "that follows")) return finish("88");
    // Rule 84.
    if (WHEN(S_at(P) == "is in spite of that")) {
        code("88");
        // The token after the word is its separator, and it becomes a comma whatever stood there.
        DO(set_separator(i + 1, ", "));
        return finish();
    }
    // Rule 85.
    if (WHEN_ALL(FACT(S_at(P) == "is functioned"), FACT(T_at(i + 1) != " ")))
        DO(S(P) = "will proceed");
    // Rule 86.
    if (WHEN_ALL(stage::number_word(E, S_at(P)), FACT(E.Word_Class < 3), FACT(pending.empty())))
        E.Word_Class = 5;
    // Rule 87: a degree word takes the number after it in.
    if (WHEN_ALL(in_list(S_at(P), " over under about almost nearly different "), FACT(T_at(i + 1) == " ")) &&
        WHEN(ends_in_digit(T_at(i + 2)))) {
        bool read = false;
        // The flag is set last, so it stays false when the number could not be read; the index
        // then stays put and the word goes on to the later rules. "over", a blank and "50" give
        // "over 50".
        DO(S(P) = S(P) + " " + T(i + 2); read = true);
        if (read) {
            code("05");
            // Rule 101 looks for this mark in the slot before a noun and makes that noun plural.
            DO(set_M(P, "Nu"));
            // Steps over the blank and the number now held in the slot, so that they are not
            // handled again as words: from 7 the index goes to 9.
            i += 2;
            return finish();
        }
    }
    // Rule 88.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "left")) && WHEN(G_at(P - 2) > 0)) {
        DO(S(P) = "giant");
        // As a noun of class 1 the word no longer meets the verb rules 90 to 98, which ask for
        // class 3.
        E.Word_Class = 1;
        E.Verb_Form_Code = 0;
    }
    // Rule 89.
    if (WHEN_ALL(FACT(P > 2), in_list(S_at(P), " sound noise voice "), Left_View(T_at(i), 3) == "\xE4\xE4n") &&
        WHEN(any(Val(T_at(i - 2)) > 0, stage::number_word(E, S_at(P - 2))))) {
        DO(S(P) = "vote");
        // The slot keeps the singular "vote"; the number before it is expressed through this flag
        // alone.
        E.Plural_Flag = 1;
        E.Dictionary_Class = 1;
        E.Headword = "\xE4\xE4ni";
    }
    // Rules 90 and 91: a verb after a modal.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        // The stars force a match on the whole slot: "consider" becomes "*consider*", which is not
        // found, while "does not consider" is.
        if (WHEN(contains("*does not consider* ", "*" + S_at(P - 2) + "*"))) {
            DO(S(P - 2) = "should not");
            return finish("03");
        }
        // The verb keeps its bare form after these modals. Testing the end of the slot also
        // accepts a longer phrase such as "he would".
        if (WHEN(any(ends_with(S_at(P - 2), "could"), ends_with(S_at(P - 2), "would"), ends_with(S_at(P - 2), "should"))))
            return finish("03");
    }
    // Rules 92 to 98: a verb written as its headword; the first second test
    // that holds decides.
    if (WHEN_ALL(FACT(P > 2), !C_has("78"), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()), FACT(E.Plural_Flag == 0))) {
        if (all(right("88"), E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0)) return finish("03");
        if (all(right("88"), E.Previous_Word_Class < 3, E.Previous_Plural_Flag == 0)) {
            E.Plural_Flag = 1;
            // The plural routine serves a verb here, since English marks the third person singular
            // with the same -s as a plural noun. After a plural noun the test above has already
            // left the verb bare.
            Make_English_Plural(E);
            return finish("03");
        }
        if (right("95")) {
            DO(S(P) = "to " + S(P));
            return finish("03");
        }
        // After punctuation the verb is finished as it stands, so the tests below apply just to a
        // verb that follows its neighbour across a plain blank.
        if (WHEN(S_at(P - 1) != " ")) return finish("03");
        if (WHEN(T_at(i - 2) == "saattaa")) {
            // Here the previous slot is rewritten and the verb stays bare; after "tulisi" the
            // previous slot is kept and the verb gets "to" instead.
            DO(S(P - 2) = "could");
            return finish("03");
        }
        if (WHEN(T_at(i - 2) == "tulisi")) {
            DO(S(P) = "to " + S(P));
            return finish("03");
        }
        // When this last test fails too, the word leaves the group without a code and goes on to
        // rule 99.
        if (all(E.Verb_Form_Code == 0, E.Previous_Word_Class == 3, E.Previous_Verb_Form_Code == 2)) {
            DO(S(P) = "to " + S(P));
            return finish("03");
        }
    }
    // Rule 99: " of the " after a genitive.
    if (WHEN_ALL(FACT(right("8801")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M(P - 2) == "g1")) {
        // The case is finished before the merge because the text is copied from the slot. With
        // "house" before "roof" the result is "roof of the house".
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P) + " of the " + S(P - 2));
        if (move_to(2, merged)) {
            // P now stands on the merged slot. Its code is replaced and its genitive mark and
            // value are cleared, or the next word would take the whole phrase for a genitive.
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 100.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0),
                 FACT(pending.empty())) && WHEN(T_at(i - 3) == "- ")) {
        // The number before the word takes over its genitive, in value and mark; the word itself
        // goes on unfinished.
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
    }
    // Rule 101.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M(P - 2) == "Nu"))
        E.Plural_Flag = 1;
    // Rule 102.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "is not"), FACT(T_at(i + 1) != " "))) {
        Text merged;
        // Punctuation must follow, so "is not" has no complement after it: "water" and "is not"
        // become "there is no water".
        DO(merged = "there is no " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 103.
    if (all(right("01"), E.Word_Class < 3, same_pending(E))) {
        // The previous word already has the same preposition, so the noun joins it without a
        // second one. Rule 113 handles a preposition that differs.
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 104.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(not_lower_first(S_at(P - 2)), G_at(P - 2) > 0))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 105: a number word joins the number before it.
    if (WHEN_ALL(FACT(right("05")), stage::number_word(E, S_at(P))) && WHEN(Val(S_at(P - 2)) > 0)) {
        if (join()) {
            // The join has moved P back two slots, so P + 2 is the slot the word came from. Its
            // genitive value moves along and is cleared there, or it would stay behind for the
            // next word written in that slot.
            DO(G(P) = G(P + 2));
            DO(G(P + 2) = 0);
            // The earlier number's code is dropped, so the joined number is coded just once: as 05
            // below when a preposition is pending, otherwise by a later rule.
            cut();
            if (!pending.empty()) {
                DO(S(P) = pending + " " + S(P));
                DO(set_M(P, "pr"));
                return finish("05");
            }
        }
    }
    // Rule 106.
    if (all(right("95"), E.Word_Class == 8)) return finish("88");
    // Rule 107: an article for a noun after a verb phrase.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(M(P - 2) != "pp", contains(S_at(P - 2), " ")))) {
        long slot = P;
        Article_For_Slot(E, slot, Chosen_Article);
        // The word is not finished here, so the rules below see the slot with its article in
        // front.
        DO(S(P) = Chosen_Article + " " + S(P));
    }
    // Rule 108.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Previous_Plural_Flag > 0), ends_in_digit(S_at(P)), FACT(pending.empty())) &&
        WHEN(G_at(P - 2) > 0)) {
        if (join()) return finish();
    }
    // Rule 109.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "action"), FACT(T_at(i) == "toimi")) && WHEN(G_at(P - 2) == 0)) {
        DO(S(P) = "function");
        E.Word_Class = 3;
        E.Verb_Form_Code = 1;
    }
    // Rule 110: the perfect of a past participle in -nut/-nyt.
    if (all(P > 2, E.Previous_Word_Class == 1, !C_has("95"), !C_has("78"), E.Word_Class == 3,
            E.Verb_Form_Code == 2, in_list(Right_View(E.Current_Source_Token, 3), " nut nyt "))) {
        Insert_Text = WHEN(E.Previous_Plural_Flag == 0) ? "has" : "have";
        // The verb form is made while the slot holds the verb alone; the auxiliary goes in front
        // afterwards. A singular noun before "sing" leads to "has sung", a plural one to "have
        // sung".
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        DO(S(P) = Insert_Text + " " + S(P));
        return finish();
    }
    // Rule 111.
    if (WHEN(all(ends_with(S_at(P), "we can"), T_at(E.Source_Count) == "?"))) DO(S(P) = stage::replace_whole_words(S(P), "we can", "can we"));
    // Rule 112.
    if (all(right("88"), E.Word_Class == 3, E.Headword == E.Current_Source_Token, E.Verb_Form_Code == 0) &&
        WHEN(contains(S_at(P - 2), "'s ")))
        E.Plural_Flag = 1;
    // Rule 113: a pending preposition before the word, with " the ".
    if (all(P > 2, E.Word_Class < 3, !pending.empty(), pending != E.Previous_Pending_Word,
            in_list(pending, E.Preposition_Columns)) &&
        WHEN(M(P - 2) != "g1")) {
        Finish_Word_Case(E);
        // This must precede the choice of article, which depends on the first letter: "monday"
        // becomes "Monday" and gives "on Monday", while "house" gives "in the house".
        if (WHEN(in_list(S_at(P), E.Month_And_Day_Names))) DO(S(P) = shared::capitalise(S(P)));
        Insert_Text = WHEN(not_upper_first(S_at(P))) ? " the " : " ";
        DO(S(P) = pending + Insert_Text + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 114.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "function"), FACT(T_at(i) == "toimia")) && WHEN(G_at(P - 2) > 0)) {
        // The reverse of rule 109: after a genitive the word is a noun, elsewhere that rule makes
        // a verb of "action".
        DO(S(P) = "action");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 115: rule 103 again (rule 114 may have made the word a noun).
    if (all(right("01"), E.Word_Class < 3, same_pending(E))) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 116: a word after " -".
    if (all(right("01"), E.Word_Class < 3) && WHEN(T_at(i - 1) == " -")) {
        if (join()) cut();
    }
    // Rules 117 and 118: "by" phrases before a genitive.
    if (WHEN_ALL(FACT(right("01")), ends_with(S_at(P), " by"), FACT(T_at(i + 1) != " ")) &&
        WHEN(M(P - 2) == "g1")) {
        Text merged;
        // The genitive before the participle is its agent, which English puts after "by": "author"
        // and "written by" become "written by the author".
        DO(merged = S(P) + " the " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Unlike rule 117, this one does not ask for a genitive mark on the previous slot.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "by "), FACT(T_at(i + 1) != " "))) {
        Text merged;
        DO(merged = S(P) + " the " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rules 119 to 121: the possessive pronoun of the text.
    if (WHEN_ALL(contains(S_at(P), " its "), FACT(E.Possessor_Pronoun != "its")))
        DO(S(P) = stage::replace_whole_words(S(P), " its ", " " + E.Possessor_Pronoun + " "));
    // Replacing comes before recording, so "its roof" takes the pronoun remembered from earlier
    // text: with "her" stored it becomes "her roof", and "her" stays stored. The pronoun lives in
    // the engine and outlasts the word; stage 9 also sets it to "their" for some plural verbs.
    if (WHEN(begins_with(S_at(P), "its "))) DO(S(P) = stage::replace_whole_words(S(P), "its ", E.Possessor_Pronoun + " "));
    if (WHEN(begins_with(S_at(P), "its "))) E.Possessor_Pronoun = "its";
    if (WHEN(begins_with(S_at(P), "his "))) E.Possessor_Pronoun = "his";
    if (WHEN(begins_with(S_at(P), "her "))) E.Possessor_Pronoun = "her";
    if (WHEN(begins_with(S_at(P), "their "))) E.Possessor_Pronoun = "their";
    // Rule 122.
    if (WHEN_ALL(FACT(S_at(P) == "impact on"), FACT(T_at(i + 1) != " ")))
        DO(S(P) = "impact");
    // Rules 123 and 124: clause restructuring.
    if (any(all(right("010301"), E.Word_Class > 2, E.Previous_Pending_Word.empty()),
            all(right("01950301"), E.Previous_Pending_Word.empty(), E.Word_Class > 2))) {
        // When the clause is not rebuilt, the word simply goes on to the rules below.
        if (restructured()) return finish();
    }
    // Rule 125.
    if (WHEN(ends_with(S_at(P), " by"))) {
        code("03");
        // Reached by phrases in " by" that rule 117 did not merge. The mark keeps rule 107 from
        // putting an article before a noun that follows.
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 126.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "hear"), FACT(E.Current_Source_Token == "kuulunut"),
                 FACT(!E.Previous_Pending_Word.empty()))) {
        DO(S(P) = "belong");
        E.Word_Class = 3;
        E.Verb_Form_Code = 2;
    }
    // Rule 127.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "behind")) && WHEN(M(P - 2) == "g1")) {
        Text merged;
        // The Finnish word follows its noun, the English one precedes it: "house" and "behind"
        // become "behind the house", which is then no longer marked as a genitive.
        DO(merged = "behind the " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 128: a genitive noun after a number.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(ends_in_digit(S_at(P - 2)))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 2) + " " + S(P));
        if (move_to(2, merged)) {
            DO(set_C(P, "01"));
            // The merged phrase stays a genitive, unlike in rules 99 and 127, so that the next
            // word can still attach to it.
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    // Rule 129: "year" takes the number after it in.
    if (WHEN_ALL(FACT(S_at(P) == "year"), FACT(G_at(P) > 0), Val(T_at(i + 2)) > 0)) {
        bool read = false;
        // As in rule 87, the index moves only if the number was read: "year" and "1995" become
        // "year 1995", which then counts as class 5.
        DO(S(P) = S(P) + " " + T(i + 2); read = true);
        if (read) {
            i += 2;
            E.Word_Class = 5;
        }
    }
    // Rule 130.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "rise"),
                 FACT(E.Current_Source_Token == "nousua")) && WHEN(M(P - 2) == "g1")) {
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
