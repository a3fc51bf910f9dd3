// Rule stage 8, rules 1 to 41: the head, which gives most words their default
// code by class, then "to" before verbs, perfect and negated perfect forms,
// genitive and possessive joins, name joins and single-word senses.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
// Puts the current word through a fixed order of tests, which either settle it or leave it altered
// for the tests further down. A rule that settles the word gives or keeps a code and returns
// finish(), so an earlier rule shuts out later ones. Other rules change text, flags, marks or
// codes and fall through, and the tests below them then see the new values. The shared state is
// the text slots with their genitive flags and marks, the code string C, the pending word and the
// fields of E. Moving a rule can therefore change results even when its own test stays the same.
constexpr Literal_Words Nsa = " nsa ns\xE4 ";
}

// S(P) is the text of the current word, S(P - 1) the separator before it and S(P - 2) the previous
// word; the source tokens in T alternate in the same way. C holds two characters for a word slot,
// and the current word has none yet. A test such as right("01") is therefore about the previous
// word, and right("7801") about the two words before this one. Code that merges or drops slots
// must keep C in step with them.
Flow Stage_8::Head_And_First_Rules() {
    const long word_class = E.Word_Class;

    // Rules 1 to 3.
    if (word_class == 9) return finish("88");
    // The negation word keeps a code of its own. Rules 16, 40 and 41 stand back while "78" is in
    // C, and rules 29 and 30 find the word by this code and blank it once the negation is built.
    if (word_class == 78) return finish("78");
    if (word_class == 81) return finish("88");
    // Rule 4.
    if (WHEN_ALL(FACT(E.Word_Class == 1), FACT(E.Plural_Flag == 0), FACT(pending.empty()), FACT(G_at(P) == 0)))
        return finish("01");
    // Rule 5.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 1), FACT(G_at(P) == 0))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        // Rule 6 demands an empty pending word, but this rule does not, so it has to write the
        // word in front of the verb itself before it returns.
        if (!pending.empty()) DO(S(P) = pending + " " + S(P));
        return finish();
    }
    // Rule 6.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rules 7 to 9.
    if (WHEN(begins_with(S_at(P), "a "))) return finish("01");
    // The space after the article belongs to the test: without it "answer" would pass here and
    // "they" in the next rule.
    if (WHEN(begins_with(S_at(P), "an "))) return finish("01");
    if (WHEN(begins_with(S_at(P), "the "))) return finish("01");
    // Rule 10.
    if (all(right("88"), !C_has("78"), E.Word_Class == 3, E.Plural_Flag == 0, E.Verb_Form_Code == 0,
            pending.empty()) &&
        WHEN(G_at(P - 2) == 0)) {
        // The flags tested above leave a verb in its plain form, so "to" can stand directly in
        // front of it. A genitive before the verb, or a negation anywhere in C, blocks the rule.
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 11.
    if (all(right("01"), E.Word_Class < 3, !pending.empty())) {
        if (in_list(E.Previous_Pending_Word, " his her their its ")) DO(set_C(P - 2, "88"));
        if (WHEN(in_list(Right_View(T_at(i - 2), 3), Nsa))) DO(set_C(P - 2, "88"));
    }
    // Rule 12.
    if (all(right("01"), E.Previous_Plural_Flag > 0, E.Previous_Pending_Word.empty(), !C_has("78"),
            E.Word_Class == 3, E.Headword == E.Current_Source_Token, E.Plural_Flag == 0, E.Verb_Form_Code == 0) &&
        WHEN(G_at(P - 2) == 0)) {
        // The headword equals the source token, which shows that the verb stands in its dictionary
        // form. After a plural noun without a preposition it is read as an infinitive.
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 13.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "amount"), FACT(pending.empty()), FACT(E.Plural_Flag == 0),
                 FACT(G_at(P) == 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        Text merged;
        // Finnish puts the genitive first and English puts it last, so "water" and "amount" become
        // "amount of water" in the earlier slot.
        DO(merged = "amount of " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_M(P, "  "));
            DO(G(P - 2) = 0);
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 14.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(Right_View(T_at(i), 3), Nsa)) &&
        WHEN(G_at(P - 2) > 0)) {
        // The genitive passes from the owner to this word. The previous slot loses its flag and
        // mark and this slot takes both, so the next word finds its genitive directly before it.
        DO(set_M(P - 2, "  "));
        DO(G(P - 2) = 0);
        DO(G(P) = 1);
        DO(set_M(P, "g1"));
        DO(S(P) = pending + " " + S(P));
        code("01");
        pending.clear();
        return finish();
    }
    // Rule 15.
    if (all(right("01"), E.Word_Class < 3, !pending.empty()) && WHEN(in_list(Right_View(T_at(i - 2), 3), Nsa))) {
        Finish_Word_Case(E);
        DO(S(P - 2) = pending + " " + S(P - 2));
        return finish("88");
    }
    // Rule 16.
    if (WHEN_ALL(FACT(P > 4), !C_has("78"), FACT(E.Word_Class == 3), E.Headword == LCase(T_at(i)))) {
        if (WHEN(S_at(P - 4) == "can be")) {
            // The order of these two lines matters: P - 2 must be copied before it is overwritten.
            // "can be", "house", "build" becomes "house", "can be", "build", and form 2 then lets
            // rule 40 make the verb a participle if nothing is pending.
            DO(S(P - 4) = S(P - 2));
            DO(S(P - 2) = "can be");
            E.Verb_Form_Code = 2;
        }
        if (WHEN(ends_with(S_at(P - 2), "intention"))) {
            DO(S(P) = "to " + S(P));
            return finish("03");
        }
    }
    // Rule 17, and rule 18 when its test does not hold.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 0, pending == "to")) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    if (pending == "in order to") {
        DO(S(P) = "in order to " + S(P));
        return finish("88");
    }
    // Rule 19.
    if (WHEN_ALL(FACT(right("88")), FACT(S_at(P) == "and"))) {
        Text merged;
        // "and" gets no slot of its own. It goes on the end of the previous text, and finish() is
        // called without a code because that slot already has its "88".
        DO(merged = S(P - 2) + " and");
        if (move_to(2, merged)) return finish();
    }
    // Rule 20.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "despite")) && WHEN(M(P - 2) != "g1"))
        return finish("88");
    // Rule 21. (A pending preposition goes before the number, which the
    // rule would otherwise leave unplaced.)
    if (WHEN_ALL(FACT(right("01")), ends_in_digit(S_at(P)))) {
        if (!pending.empty()) DO(S(P) = pending + " " + S(P));
        code("05");
        // M4 reads the marks of two neighbouring slots at once. This "Nu" is the second half of
        // "g1Nu" in rule 25 and of "prNu" in rule 133.
        DO(set_M(P, "Nu"));
        return finish();
    }
    // Rule 22.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "be responsible for"))) {
        // The text is searched for " and " as well as the plural flag, so "bread and milk" gets
        // "are" even with the flag at 0. The inserted word ends in a space because the "be " it
        // replaces does too.
        Insert_Text = WHEN(any(E.Previous_Plural_Flag > 0, contains(S_at(P - 2), " and "))) ? "are " : "is ";
        DO(S(P) = stage::replace_whole_words(S(P), "be ", Insert_Text));
    }
    // Rule 23.
    if (WHEN_ALL(FACT(S_at(P) == "hear"), FACT(E.Current_Source_Token == "kuulunut")))
        DO(S(P) = "belong");
    // Rule 24.
    if (all(right("88"), E.Word_Class == 3, E.Verb_Form_Code > 1, !E.Previous_Pending_Word.empty()) &&
        WHEN(M(P - 2) == "g1")) {
        // The slot stops counting as a genitive and changes from "88" to "01", so later tests for
        // right("01") can now match this verb.
        DO(set_M(P - 2, "pr"));
        DO(set_C(P - 2, "01"));
    }
    // Rule 25: a genitive numeral phrase takes the number and the noun in.
    if (WHEN_ALL(FACT(right("0505")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M4(P - 4) == "g1Nu")) {
        Text merged;
        // Three slots become one. With P at 7, the texts of slots 3, 5 and 7 go into slot 3 and P
        // becomes 3. The two cuts take both "05" codes off C, so that a later rule can code the
        // merged slot.
        DO(merged = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P));
        E.Plural_Flag = 1;
        if (move_to(4, merged)) {
            cut();
            cut();
            DO(set_M(P, "  "));
            // P has already moved back, so P + 2 is the slot the number came from. Its "Nu" is
            // wiped so that the next word written there does not inherit it.
            DO(set_M(P + 2, "  "));
        }
    }
    // Rule 26.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (join()) {
            // The merged slot still has the "05" of its first part; as the phrase now ends in a
            // noun it is recoded as one.
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 27.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (join()) {
            // The owner has been used up inside the phrase. If its flag or mark stayed, the next
            // word would be taken as owned by the whole phrase.
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 28.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "near"),
                 FACT(T_at(i) == "l\xE4hell\xE4")) && WHEN(G_at(P - 2) == 0))
        return finish("05");
    // Rule 29: the negation verb two words back, a noun between. (Its slot
    // is emptied: only when it holds the negation word alone, not an
    // auxiliary phrase that an earlier rule built there with its subject.)
    if (all(right("7801"), E.Word_Class == 3, E.Verb_Form_Code > 1) && WHEN(!contains(S_at(P - 4), " "))) {
        Insert_Text = WHEN(E.Previous_Plural_Flag == 0) ? "has not" : "have not";
        Make_English_Verb_Form(E);
        // Form 3 needs "been", but a text that already holds several words is left as it is.
        if (WHEN_ALL(FACT(E.Verb_Form_Code == 3), !contains(S_at(P), " ")))
            DO(S(P) = "been " + S(P));
        // The auxiliary goes behind the noun, which is the subject: an empty slot, "man has not",
        // "eaten". Its number picks "has" or "have".
        DO(S(P - 2) = S(P - 2) + " " + Insert_Text);
        code("03");
        // Two blanks replace the code, so C keeps its length and the other codes stay at their
        // slots. With "78" gone, later words are no longer treated as negated.
        DO(set_C(P - 4, "  "));
        DO(S(P - 4).clear());
        return finish();
    }
    // Rule 30: the negation verb anywhere before (its code at a code
    // position), its slot overwritten only when it holds the word alone.
    Found_Position = find_code(C, "78");
    if (all(Found_Position > 0, E.Word_Class == 3, E.Verb_Form_Code > 1) &&
        WHEN(!contains(S_at(Found_Position), " "))) {
        Insert_Text = WHEN(E.Previous_Plural_Flag == 0) ? "has not" : "have not";
        Make_English_Verb_Form(E);
        if (WHEN_ALL(FACT(E.Verb_Form_Code == 3), !contains(S_at(P), " ")))
            DO(S(P) = "been " + S(P));
        // Unlike rule 29, this writes the auxiliary over the negation word itself, so "man",
        // "not", "eat" becomes "man", "has not", "eaten" with the order kept.
        DO(S(Found_Position) = Insert_Text);
        code("03");
        DO(set_C(Found_Position, "  "));
        return finish();
    }
    // Rule 31.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code > 1)) {
        // The blanks on both sides limit this to an auxiliary inside a phrase, as when "he is not"
        // becomes "he has not". A slot that holds only "is" is left to rule 40.
        if (WHEN(contains(S_at(P - 2), " is "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " is ", " has "));
        if (WHEN(contains(S_at(P - 2), " are "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " are ", " have "));
        if (WHEN(contains(S_at(P - 2), " am "))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " am ", " have "));
    }
    // Rule 32.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 33: a word after " -".
    if (all(right("01"), E.Word_Class < 3, !pending.empty()) && WHEN(S_at(P - 1) == " -")) {
        Finish_Word_Case(E);
        Text merged;
        // The pending word goes before the whole hyphenated phrase, not before its second half,
        // and S(P - 1) keeps the hyphen.
        DO(merged = pending + " " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(2, merged)) {
            DO(set_M(P, "pr"));
            return finish();
        }
    }
    // Rule 34: a capitalised noun between a noun and another capitalised word.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), not_lower_first(T_at(i)), FACT(pending.empty()),
                 FACT(G_at(P) == 0), Val(S_at(P)) == 0) &&
        WHEN(all(M(P - 2) == "  ", E.Previous_Plural_Flag == 0, not_lower_first(T_at(i + 2))))) {
        Text merged;
        DO(merged = S(P - 2) + " " + shared::capitalise(S(P)));
        if (move_to(2, merged)) {
            // The joined name has to be coded afresh, so the code of its first word is taken off
            // and the rules go on.
            cut();
            Join_Name_Phrase(E);
        }
    }
    // Rule 35.
    if (all(P > 2, E.Previous_Word_Class == 81)) {
        // From here on the word after a class 81 word is not taken as owned by it.
        DO(G(P - 2) = 0);
        DO(set_M(P - 2, "  "));
    }
    // Rule 36.
    if (WHEN_ALL(FACT(right("01")), !C_has("95"), FACT(E.Previous_Pending_Word.empty()), FACT(E.Word_Class == 3),
                 FACT(E.Verb_Form_Code == 3), FACT(G_at(P) == 0), FACT(pending.empty()))) {
        Insert_Text = WHEN(E.Previous_Plural_Flag > 0) ? "have been " : " has been ";
        // This must be tested before Make_English_Verb_Form changes the text. A phrase that starts
        // with "be " brings its own form of that verb, so no extra "been" is added.
        if (WHEN(begins_with(S_at(P), "be "))) Insert_Text = "has ";
        Make_English_Verb_Form(E);
        DO(S(P) = Insert_Text + S(P));
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 37.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "permit"), FACT(T_at(i) == "lupaa"))) {
        if (WHEN(G_at(P - 2) == 0)) {
            DO(S(P) = "promise");
            E.Word_Class = 3;
            // On a verb, Plural_Flag stands for the -s ending and not for a plural: "promise" is
            // to become "promises". "lupaa" is also a form of the noun "lupa", the reading taken
            // below when a genitive comes before it.
            E.Plural_Flag = 1;
        }
        if (WHEN(G_at(P - 2) > 0)) {
            DO(S(P) = "permission");
            E.Word_Class = 1;
        }
    }
    // Rule 38.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1)) {
        if (WHEN(contains(S_at(P - 4), " is "))) DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " is ", " has "));
        if (WHEN(contains(S_at(P - 4), " are "))) DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " are ", " have "));
        if (WHEN(contains(S_at(P - 4), " am "))) DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " am ", " have "));
    }
    // Rule 39.
    if (WHEN_ALL(FACT(S_at(P) == "more"), Val(T_at(i + 2)) > 0)) DO(S(P) = "additional");
    // Rule 40.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(pending.empty()),
                 FACT(G_at(P) == 0), !C_has("78"))) {
        Make_English_Verb_Form(E);
        if (WHEN(S_at(P - 2) == "is")) DO(S(P - 2) = "has");
        if (WHEN(S_at(P - 2) == "are")) DO(S(P - 2) = "have");
        if (WHEN(S_at(P - 2) == "am")) DO(S(P - 2) = "have");
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 41: a verb in its base form after a verb joins it with "to".
    if (WHEN_ALL(!C_has("78"), FACT(right("03")), FACT(E.Word_Class == 3), E.Headword == LCase(T_at(i)),
                 FACT(E.Verb_Form_Code == 0), FACT(E.Plural_Flag == 0), FACT(pending.empty()))) {
        Text merged;
        // The infinitive shares the slot of the verb before it, so "want" and "swim" give "want to
        // swim" under the "03" already there.
        DO(merged = S(P - 2) + " to " + S(P));
        if (move_to(2, merged)) return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
