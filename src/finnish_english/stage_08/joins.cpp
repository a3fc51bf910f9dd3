// Rule stage 8, rules 131 to 171: the current word merged into the previous
// output word where the two make one English phrase, pending subjects before
// verbs, name phrases, single-word senses in set contexts, "was", "has" and
// "is" agreeing with the subject, and codes and classes set by context.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
// Merges the current word into earlier slots and corrects words whose sense or number depends on
// their neighbours. A merge writes the joined text into an earlier slot and moves P back to it.
// After that a rule either returns, keeping or resetting the code there, or cuts codes from C and
// goes on so that a later rule can code the phrase. The later rules also even out the word class
// and genitive flag, so their place after the merges matters. Pending words are used up here too,
// as subjects or auxiliaries before a verb.
constexpr Literal_Words Subject_Pronouns = " i you we they he she it ";
// Rules 137 and 153 share this list. Rule 138 has its own copy with "too" added, so a new word may
// have to go into both.
constexpr Literal_Words Degree_Words = " almost over under nearly different ";
}  // namespace

// A return value of Flow::Go_On means that no rule settled the word, not that nothing changed:
// text, class, flags, pending word and P may all differ from what they were on entry.
Flow Stage_8::Phrase_Joins_Subjects_Agreement() {
    // Rule 131: a pending word of several words whose first word begins the
    // previous phrase; its other words take the place of " the " there.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty(),
            contains(pending, " "))) {
        // The position of the first blank is used as a length, so the comparison takes the first
        // word with its blank and cannot match half a word.
        Found_Position = InStr(pending, " ");
        if (WHEN(all(Left_View(pending, Found_Position) == Left_View(S_at(P - 2), Found_Position),
                     contains(S_at(P - 2), " the ")))) {
            // With "on top of" pending and "on the table" before it, the blank is at 3, "on "
            // matches and " top of " replaces " the ", which gives "on top of table".
            Insert_Text = " " + Right(pending, Len(pending) - Found_Position) + " ";
            DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " the ", Insert_Text));
            Finish_Word_Case(E);
            if (join()) return finish();
        }
    }
    // Rule 132.
    if (all(E.Word_Class == 3, E.Verb_Form_Code > 0, pending == "would be")) {
        Make_English_Verb_Form(E);
        // The verb form is made first, so that "would be" stands before a participle such as
        // "eaten" and not before the plain verb.
        DO(S(P) = pending + " " + S(P));
        return finish("03");
    }
    // Rule 133: a numeral and its noun before "ja".
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(T_at(i + 2) == "ja"),
                 FACT(G_at(P) == 0)) &&
        WHEN(M4(P - 4) == "prNu")) {
        Finish_Word_Case(E);
        if (join()) {
            // Number and noun now act as a plain noun phrase. The number's mark goes and "05"
            // becomes "01", so the "ja" that follows joins it like any other noun.
            DO(set_M(P, "  "));
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 134.
    if (all(right("01"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0,
            E.Headword == E.Current_Source_Token, !C_has("78")) &&
        WHEN(not_lower_first(T_at(i - 2)))) {
        // For a verb this flag and Make_English_Plural give the -s form: after a capitalised word,
        // "sing" becomes "sings".
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 135.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class < 3), E.Headword == LCase(T_at(i)), FACT(T_at(i + 1) == " "),
                 not_lower_first(T_at(i + 2))))
        Join_Name_Phrase(E);
    // Rule 136.
    if (WHEN_ALL(FACT(right("01")), FACT(!E.Previous_Pending_Word.empty()),
                 !in_list(Right_View(T_at(i), 3), " lla ll\xE4 "), FACT(!pending.empty()), FACT(E.Word_Class < 3),
                 pending != E.Previous_Pending_Word))
        DO(set_C(P - 2, "88"));
    // Rule 137: "aged" and the age.
    if (WHEN_ALL(FACT(P > 2), ends_with(S_at(P), "-year-old")) &&
        WHEN(stage::in_list_lower(S_at(P - 2), Degree_Words))) {
        Text merged;
        // "-year-old" has 9 characters. From "18-year-old", with 11, the first 2 are kept, so
        // "over" before it gives "aged over 18".
        DO(merged = "aged " + LCase(S(P - 2) + " " + Left(S(P), Len(S(P)) - 9)));
        if (move_to(2, merged)) return finish();
    }
    // Rule 138.
    if (all(P > 2, E.Word_Class == 5, !pending.empty()) &&
        WHEN(stage::in_list_lower(S_at(P - 2), " almost over under nearly too different "))) {
        // The degree word's code is removed with the merge and the pending word is left alone, so
        // it can still go in front of the whole phrase: "in", then "almost two".
        if (join()) cut();
    }
    // Rule 139: a postposition moves in front of its genitive.
    if (all(right("01"), E.Word_Class == 81)) {
        Insert_Text = WHEN(not_lower_first(S_at(P - 2))) ? " " : " the ";
        if (WHEN(M(P - 2) == "g1")) {
            Text merged;
            DO(merged = S(P) + Insert_Text + S(P - 2));
            if (move_to(2, merged)) {
                DO(set_C(P, "88"));
                DO(set_M(P, "  "));
                DO(set_separator(i + 1, ", "));
                return finish();
            }
        }
    }
    // Rule 140.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(S_at(P - 1) == " ", M(P - 2) == "g1"))) {
        // Two owners in a row share one slot. The test for a plain blank between them keeps owners
        // apart that are divided by a comma.
        if (join()) return finish();
    }
    // Rule 141: a -minen verbal noun in the elative and its genitive.
    if (WHEN_ALL(FACT(pending == "from"), FACT(right("01")), ends_with(S_at(P), "ing"),
                 in_list(Right_View(T_at(i), 7), " misesta misest\xE4 ")) &&
        WHEN(G_at(P - 2) > 0)) {
        Text merged;
        // The noun is the object of the action, so it moves behind the -ing form, and "for" takes
        // the place of the pending "from": "dog" and "feeding" give "for feeding the dog".
        DO(merged = " for " + S(P) + " the " + S(P - 2));
        if (move_to(2, merged)) {
            DO(set_M(P, "pr"));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 142.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0), FACT(T_at(i + 1) != " ")))
        DO(S(P) = "the " + S(P));
    // Rule 143.
    if (WHEN_ALL(FACT(right("05")), ends_with(S_at(P), "-old"))) {
        if (join()) {
            // After the join, P + 2 is the slot this word came from. Its genitive flag is carried
            // over to the merged slot, which would otherwise show the number's flag.
            DO(G(P) = G(P + 2));
            cut();
            E.Word_Class = 1;
        }
    }
    // Rule 144.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(S_at(P - 2) == "is being held"))
        DO(S(P - 2) = "is thought to be");
    // Rules 145 and 146: a pending subject pronoun before its verb.
    if (all(!right("29"), E.Word_Class == 3, !pending.empty(), E.Verb_Form_Code == 0) &&
        in_list(pending, Subject_Pronouns)) {
        // A previous slot coded "29" rules this out, as rule 307 finds the subject pronoun in such
        // a slot and a second one would follow it.
        DO(S(P) = Question_Word_Auxiliary(E, pending, false) + pending + " " + S(P));
        return finish("03");
    }
    if (all(!right("29"), E.Word_Class == 3, !pending.empty(), E.Verb_Form_Code == 1) &&
        in_list(pending, Subject_Pronouns)) {
        // After a question word the verb keeps its plain form behind "did".
        const Text auxiliary = Question_Word_Auxiliary(E, pending, true);
        if (auxiliary.empty()) Make_English_Verb_Form(E);
        else E.Verb_Form_Code = 0;
        // No blank is added after the auxiliary, so it must bring its own: "did " with "he" and
        // "go" gives "did he go". When it is empty the result is "he went".
        DO(S(P) = auxiliary + pending + " " + S(P));
        return finish("03");
    }
    // Rules 147 and 148: two words joined by "and" or "or".
    if (any(all(right("0188"), E.Word_Class < 3, pending.empty()),
            all(right("0588"), E.Word_Class == 5, pending.empty())) &&
        WHEN(all(in_list(S_at(P - 2), " and or "), M(P - 4) != "pr"))) {
        Finish_Word_Case(E);
        Text merged;
        // "bread", "and" and "milk" end up in one slot. Their two codes, "01" and "88", are then
        // cut, and the phrase goes on to be coded as one word of the second word's class.
        DO(merged = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(4, merged)) {
            cut();
            cut();
        }
    }
    // Rule 149.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "finish"), FACT(E.Word_Class == 3),
                 FACT(T_at(i) == "loppua")) && WHEN(G_at(P - 2) > 0)) {
        // "loppua" can be a verb or a form of the noun "loppu". A genitive before it decides for
        // the noun.
        DO(S(P) = "end");
        E.Word_Class = 1;
    }
    // Rule 150.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 5), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(in_list(S_at(P), " this that these those ")))
        return finish("05");
    // Rule 151.
    if (all(P > 2, E.Word_Class < 3, E.Plural_Flag > 0) && WHEN(ends_with(S_at(P - 2), "kilos"))) {
        // The plural is made before the merge, while the noun still has a slot to itself: "two
        // kilos" and "potato" give "two kilos of potatoes".
        Make_English_Plural(E);
        Text merged;
        DO(merged = S(P - 2) + " of " + S(P));
        if (move_to(2, merged)) {
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 152.
    if (WHEN_ALL(FACT(right("01")), Val(S_at(P)) > 0, in_list(T_at(i + 2), E.Finnish_Postpositions),
                 FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        if (join()) return finish();
    }
    // Rule 153.
    if (WHEN(all(stage::in_list_lower(S_at(P), Degree_Words), any(T_at(i + 2).empty(), ends_in_digit(Left_View(T_at(i + 2), 1))),
                 pending.empty(), G_at(P) == 0)))
        return finish("05");
    // Rule 154.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "in the position"),
                 FACT(T_at(i) == "kohdalla")) && WHEN(Right_View(T_at(i - 2), 1) == "n")) {
        Text merged;
        DO(merged = "for those " + S(P - 2));
        if (move_to(2, merged)) return finish();
    }
    // Rule 155.
    if (WHEN_ALL(FACT(S_at(P) == "country"), FACT(T_at(i) == "maa"), FACT(T_at(i + 1) == "- ")))
        DO(S(P) = "Land");
    // Rule 156: "itsens\xE4" leaves the output.
    if (WHEN_ALL(FACT(S_at(P) == "himself"), FACT(T_at(i) == "itsens\xE4"))) {
        // The word is dropped by stepping back over its slot. No code is added, because no slot is
        // left that would need one.
        if (back(2)) return finish();
    }
    // Rule 157.
    if (WHEN_ALL(FACT(E.Previous_Word_Class > 2), FACT(E.Word_Class < 3), E.Headword == T_at(i),
                 FACT(T_at(i + 1) == " ")) &&
        WHEN(not_lower_first(T_at(i + 2))))
        Join_Name_Phrase(E);
    // Rule 158.
    if (WHEN_ALL(FACT(S_at(P) == "be"), Left_View(T_at(i), 3) == "oli")) DO(S(P) = "were");
    // Rule 159.
    if (WHEN_ALL(FACT(E.Previous_Word_Class == 5), FACT(S_at(P) == "function"), FACT(T_at(i) == "toimia"))) {
        DO(S(P) = "action");
        E.Word_Class = 1;
        E.Plural_Flag = 1;
    }
    // Rule 160.
    if (WHEN_ALL(FACT(S_at(P) == "supervise"), Lower_Case_Is(pending, "i"), FACT(T_at(i + 1) != " "))) {
        DO(S(P) = "supervision");
        // The pending "i" was the subject of the verb reading and would be left standing before
        // the noun.
        pending.clear();
        E.Word_Class = 2;
    }
    // Rule 161.
    if (WHEN_ALL(FACT(E.Word_Class == 9), begins_with(S_at(P), "his "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "his ", ""));
        pending = "his";
        E.Word_Class = 2;
    }
    // Rules 162 to 166: agreement with a coordinated or plural subject.
    if (P > 2) {
        // The joined text is checked because Previous_Plural_Flag need not be set for two singular
        // nouns: "bread and milk" still needs "were". The word may be pending or already in S(P),
        // so both places are looked at.
        if (WHEN_ALL(contains(S_at(P - 2), " and "), FACT(pending == "was"))) pending = "were";
        if (WHEN(all(contains(S_at(P - 2), " and "), begins_with(S_at(P), "was "))))
            DO(S(P) = stage::replace_whole_words(S(P), "was ", "were "));
        // The blank after "was" keeps out words that merely begin with those letters, such as
        // "wash". The same holds for "has " and "is " below.
        if (WHEN_ALL(FACT(E.Previous_Plural_Flag > 0), begins_with(S_at(P), "was ")))
            DO(S(P) = stage::replace_whole_words(S(P), "was ", "were "));
        if (WHEN_ALL(FACT(E.Previous_Plural_Flag > 0), begins_with(S_at(P), "has ")))
            DO(S(P) = stage::replace_whole_words(S(P), "has ", "have "));
        if (WHEN_ALL(FACT(E.Previous_Plural_Flag > 0), begins_with(S_at(P), "is ")))
            DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
    }
    // Rule 167: a word written in capitals.
    if (WHEN_ALL(FACT(E.Word_Class < 3), E.Current_Source_Token == UCase(E.Current_Source_Token), FACT(pending.empty()),
                 FACT(G_at(P) == 0))) {
        if (WHEN(not_upper_first(S_at(P)))) DO(S(P) = UCase(S(P)));
        // The first slot starts the code string, so C is set as a whole here and not added to.
        if (P == 1) {
            C = "01";
            return finish();
        }
    }
    // Rules 168 and 169.
    if (WHEN(G_at(P) > 0)) {
        // Genitives are brought to class 1 and flag 1, and the next rule turns class 2 into 1.
        // Rules below this point can test for 1, while those above must use "less than 3".
        E.Word_Class = 1;
        DO(G(P) = 1);
    }
    if (E.Word_Class == 2) E.Word_Class = 1;
    // Rule 170.
    if (all(right("03"), E.Previous_Verb_Form_Code == 3, !E.Previous_Pending_Word.empty()) &&
        in_list(E.Previous_Pending_Word, E.Preposition_Columns))
        DO(set_C(P - 2, "05"));
    // Rule 171.
    // (A compound numeral, one slot of several number words, counts too:
    // "kaksisataa metri\xE4" two hundred meters.)
    if (WHEN(all(E.Word_Class == 5, Is_Number_Word_Slot(E, S_at(P)), pending.empty(), G_at(P) == 0))) {
        code("05");
        // Code "05" and mark "Nu" go together, as in rule 21, so number words and digits look
        // alike to the rules that join a noun to its number.
        DO(set_M(P, "Nu"));
        return finish();
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_8
