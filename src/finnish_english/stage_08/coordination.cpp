// Rule stage 8, rules 224 to 257: the future "will be", quantities and
// numbers, verb phrases, "'s" genitives and the -minen verbal noun, Finnish
// hyphenated coordination, the place of an adverb, class codes set by
// context, and the senses of "linjaa".
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
// Both rules that use this list want the slot to be exactly one of these words. They split on the
// code of the previous slot: rule 251 looks after "88", rule 253 after "03".
constexpr Literal_Words Adverbs = " now also often still really sometimes however ";
}

// The rules run from top to bottom on the word in slot P, read from token i. Words stand two
// apart, with separators between, so P - 2 and i - 2 are the previous word. C holds two characters
// per word slot, and right("0301") therefore tests slots P - 4 and P - 2. A rule that does not
// return leaves its changes to the slots, C and E.Word_Class for the rules below to test, so
// moving a rule can change which later ones fire.
Flow Stage_8::Genitives_Coordination_Numbers() {
    // Rule 224.
    if (WHEN(any(begins_with(S_at(P), "is "), begins_with(S_at(P), "are "))) &&
        WHEN(all(in_list(Right_View(T_at(i), 3), " aan \xE4\xE4n "), Right_View(T_at(i + 2), 3) == "ksi"))) {
        // The next word is token i + 2 because i + 1 is its separator. With "is changed" in the
        // slot, an -aan form before a -ksi form gives "will be changed".
        DO(S(P) = stage::replace_whole_words(S(P), "is ", "will be "));
        DO(S(P) = stage::replace_whole_words(S(P), "are ", "will be "));
    }
    // Rule 225.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        // The whole slot must match, so "some people" stays as it is. Case is ignored in the test,
        // and "Some" is written back in lower case.
        if (WHEN(Lower_Case_Is(S_at(P - 2), "some"))) DO(S(P - 2) = "some of");
        if (WHEN(Lower_Case_Is(S_at(P - 2), "part"))) DO(S(P - 2) = "part of");
    }
    // Rule 226.
    if (WHEN_ALL(FACT(right("05")), FACT(pending.empty()), FACT(G_at(P) == 0),
                 in_list(S_at(P), " hundred thousand million billion ")) &&
        WHEN(M(P - 2) == "Nu")) {
        // If the join fails, the word goes on to the later rules.
        if (join()) return finish();
    }
    // Rule 227.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be ")) && WHEN(S_at(P - 2) == "well")) {
        // The slot is emptied, not removed, so P and the code positions in C still line up.
        DO(S(P - 2).clear());
        DO(set_C(P - 2, "88"));
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", "to be really "));
    }
    // Rule 228.
    if (all(P > 2, E.Word_Class > 2) && WHEN(all(E.Word_Class != 5, ends_with(S_at(P - 2), " of"))))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " of", ""));
    // Rule 229.
    if (WHEN_ALL(FACT(P > 2), !C_has("78"), FACT(E.Word_Class == 3), T_at(i) == E.Headword) &&
        WHEN(S_at(P - 2) == "would like")) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 230.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1)) {
        // P - 4 is two words back, which leaves one word between the auxiliary and this verb.
        if (WHEN(S_at(P - 4) == "do not")) DO(S(P - 4) = "have not");
        if (WHEN(S_at(P - 4) == "does not")) DO(S(P - 4) = "has not");
    }
    // Rule 231.
    if (all(right("88"), E.Previous_Word_Class < 3, E.Word_Class == 81)) DO(set_C(P - 2, "01"));
    // Rule 232: a genitive and the modifier after it.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) &&
        WHEN(all(G_at(P - 2) > 0, !right("0301")))) {
        Text merged;
        DO(merged = S(P - 2) + "'s " + S(P));
        if (move_to(2, merged)) {
            // The merged slot now ends in a modifier, as in "company's new", so its code changes
            // from "01" to "05" before finish() is called without a code.
            DO(set_C(P, "05"));
            return finish();
        }
    }
    // Rule 233: the second word of "X- ja Y".
    if (all(E.Word_Class < 3, i > 4, right("01"))) {
        if (WHEN_ALL(FACT(T_at(i - 3) == "- "), FACT(T_at(i - 2) == "ja"))) {
            if (join()) cut();
        }
        // After a join P has dropped by two, so P + 2 is the slot Y stood in, and its genitive
        // mark moves to the joined slot.
        if (WHEN(G_at(P + 2) > 0)) {
            DO(G(P + 2) = 0);
            DO(G(P) = 1);
        }
    }
    // Rule 234: the first word of "X- ja Y".
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(T_at(i + 1) == "- "), FACT(T_at(i + 2) == "ja"), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        // For "tuonti- ja vienti" the slot becomes "import and" and i steps onto "ja". When
        // "vienti" is the current token, "- " is at i - 3 and "ja" at i - 2, which is what rule
        // 233 needs to join it.
        DO(S(P) = S(P) + " and");
        i += 2;
        return finish("01");
    }
    // Rule 235.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0),
                 FACT(pending.empty())) && WHEN(T_at(i - 3) == "- ")) {
        // The word between the hyphen and this one is not tested, so "X- tai Y" can be joined here
        // too.
        if (join()) {
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    // Rule 236.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(T_at(i - 1) == " -")) {
        // The word is not finished here, so the rules below still test it in the joined slot.
        if (join()) cut();
    }
    // Rule 237.
    if (WHEN_ALL(FACT(right("9505")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(S_at(P - 1) == ", "))
        DO(Mid_Set(C, P - 4, 4, "8888"));
    // Rule 238.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), T_at(i) == E.Headword) &&
        WHEN(G_at(P - 2) > 0)) {
        // Only the previous slot changes and the two words stay apart. A class 1 or 2 word in its
        // base form ends here, so rule 239 gets such -minen nouns only when they are inflected.
        DO(S(P - 2) = S(P - 2) + "'s");
        return finish("01");
    }
    // Rule 239: a -minen verbal noun with a genitive object.
    if (all(right("01"), !pending.empty(), ends_with(E.Headword, "minen")) && WHEN(G_at(P - 2) > 0)) {
        Text merged;
        // English puts the object after the verbal noun: pending "for", "buying" and the genitive
        // "car" give "for buying the car". The genitive marks are then cleared, so later rules do
        // not treat the phrase as a possessor.
        DO(merged = pending + " " + S(P) + " the " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 240.
    if (all(right("0301"), E.Word_Class == 5, !pending.empty()) && WHEN(G_at(P - 2) > 0)) DO(set_C(P - 2, "88"));
    // Rule 241.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), T_at(i) == E.Headword, FACT(E.Previous_Plural_Flag > 0),
                 FACT(E.Verb_Form_Code == 0), FACT(pending.empty())))
        return finish("03");
    // Rule 242.
    if (WHEN_ALL(FACT(right("0388")), FACT(E.Word_Class == 3), T_at(i) == E.Headword, FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()), FACT(E.Plural_Flag == 0))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 243.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 FACT(E.Previous_Verb_Form_Code > 1)) &&
        WHEN(contains(S_at(P - 2), "would"))) {
        // This runs before "the " is added, so the article stands in front of whatever text it
        // leaves in the slot.
        Finish_Word_Case(E);
        DO(S(P) = "the " + S(P));
        return finish("88");
    }
    // Rule 244.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 FACT(T_at(i + 1) == " -"))) {
        Finish_Word_Case(E);
        // The code "01" lets rule 236 join the next word, which will find this " -" at its i - 1.
        return finish("01");
    }
    // Rule 245.
    if (WHEN_ALL(FACT(right("950305")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty()),
                 FACT(E.Plural_Flag == 0)) &&
        WHEN(!contains(S_at(P - 2), " "))) {
        // The article belongs before the modifier, not before the current noun: "good" becomes "a
        // good" ahead of "man". A modifier slot that already holds several words is left alone.
        Article_For_Slot(E, P - 2, Chosen_Article);
        DO(S(P - 2) = Chosen_Article + " " + S(P - 2));
    }
    // Rule 246.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(!contains(S_at(P - 2), " "), M(P - 2) == "g1")))
        DO(S(P - 2) = "the " + S(P - 2) + "'s");
    // Rule 247: an adverb in -sti after "to be ", or a modifier.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), Right_View(T_at(i), 3) == "sti", ends_with(S_at(P), "ly"))) {
        if (WHEN(begins_with(S_at(P - 2), "to be "))) {
            Text merged;
            // The adverb goes inside the infinitive: "to be chosen" and "openly" give "to be
            // openly chosen".
            DO(merged = stage::replace_whole_words(S(P - 2), "to be ", "to be " + S(P) + " "));
            if (move_to(2, merged)) return finish();
        } else {
            return finish("05");
        }
    }
    // Rule 248.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(ends_with(S_at(P - 2), " people"), in_list(Right_View(T_at(i - 2), 6), " laisia l\xE4isi\xE4 "))))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " people", ""));
    // Rule 249: a modifier after a Finnish comparative.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(in_list(Right_View(T_at(i - 2), 4), " mmin mman mm\xE4n "))) {
        // "paremmin" ends in "mmin", so "better" and a following "known" share one slot.
        if (join()) return finish();
    }
    // Rule 250.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "belong")) &&
        WHEN(contains(S_at(P - 2), " and ")))
        return finish("88");
    // Rule 251.
    if (WHEN_ALL(FACT(right("88")), in_list(S_at(P), Adverbs), FACT(E.Previous_Word_Class == 3)) &&
        WHEN(begins_with(S_at(P - 2), "is ")))
        DO(set_C(P - 2, "03"));
    // Rule 252.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code > 1, pending.empty()) && WHEN(contains(S_at(P - 4), " is ")))
        DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " is ", " has "));
    // Rule 253: an adverb moves before the verb, or after "is ".
    if (WHEN_ALL(FACT(right("03")), in_list(S_at(P), Adverbs))) {
        Text merged;
        // Rule 251 can lead here in the same pass. "is a member" coded "88" is recoded "03", and
        // "now" then gives "is now a member". Other verbs take the adverb in front, as in "often
        // works".
        if (WHEN(begins_with(S_at(P - 2), "is ")))
            DO(merged = stage::replace_whole_words(S(P - 2), "is ", "is " + S(P) + " "));
        else
            DO(merged = S(P) + " " + S(P - 2));
        if (move_to(2, merged)) return finish();
    }
    // Rule 254.
    if (WHEN_ALL(FACT(right("88")), Val(S_at(P)) > 0, FACT(G_at(P) == 0),
                 FACT(pending.empty())) && WHEN(in_list(S_at(P - 2), " about "))) {
        if (join()) {
            DO(set_C(P, "05"));
            // The "05" and "Nu" set here are what rule 226 looks for, so "about 50" can still take
            // a following "million".
            DO(set_M(P, "Nu"));
            return finish();
        }
    }
    // Rule 255: a preposition that opens the slot in lower case.
    DO(Found_Position = InStr(S(P), " "));
    // Found_Position - 1 is the length of the first word: in "In the house" the space is at 3,
    // "In" is looked up, and the slot becomes "in the house". A slot without a space gives 0 and
    // is skipped.
    if (Found_Position > 0 && WHEN(stage::in_list_lower(Left_View(S_at(P), Found_Position - 1), E.Preposition_Columns)))
        DO(S(P) = LCase(Left(S(P), 1)) + Mid(S(P), 2));
    // Rule 256.
    if (WHEN_ALL(FACT(E.Word_Class < 3), begins_with(S_at(P), "million "))) E.Word_Class = 5;
    // Rule 257: the senses of "linjaa".
    if (P > 2) {
        // "linjaa" can be a verb form or the partitive of "linja". This test must come before the
        // next one: in the other order, "align" after a genitive would become "line" and then at
        // once "outline".
        if (WHEN_ALL(FACT(S_at(P) == "line"), FACT(T_at(i) == "linjaa"), FACT(S_at(P - 2) != " "))) {
            DO(S(P) = "outline");
            E.Word_Class = 3;
            E.Plural_Flag = 1;
        }
        // After a genitive the word is read as a noun, so both the text and the class change.
        if (WHEN_ALL(FACT(S_at(P) == "align"), FACT(T_at(i) == "linjaa"), FACT(G_at(P - 2) > 0))) {
            DO(S(P) = "line");
            E.Word_Class = 1;
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
