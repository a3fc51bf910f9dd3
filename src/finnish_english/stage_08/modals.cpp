// Rule stage 8, rules 258 to 303: verb forms after auxiliaries and modal
// verbs, joins of the current word into earlier slots, word-sense fixes keyed
// on the Finnish source word or the English words around it, and code and
// mark corrections on the previous word.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_08/stage_08.h"

namespace kv::stage_8 {

using shared::contains;

namespace {
// Words stand between blanks, as in the other lists given to in_list, so a new last word needs its
// own trailing blank. Rules 281 and 282 share the list, two and four places back.
constexpr Literal_Words Modals = " can could would should must ";
}

// Words sit two places apart in the slots, with separators between them, so P - 2 is the previous
// word and P - 4 the one before. The rules run in order on one current word: some end the run with
// finish(), others change its text, class or form code and fall through. Order therefore matters:
// rule 266 makes "company" the verb "follow", and rule 281 can then finish it after "could".
Flow Stage_8::Modals_Verb_Forms_Word_Senses() {
    // Rule 258.
    if (P > 2 && WHEN(M(P - 2) == "p ")) DO(set_M(P - 2, "pr"));
    // Rules 259 and 260.
    if (all(P > 2, any(E.Word_Class < 3, E.Word_Class == 5), !pending.empty()) && WHEN(contains(S_at(P - 2), ":")))
        DO(set_C(P - 2, "88"));
    // Rule 261.
    if (all(!C_has("78"), E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty())) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pt"));
        return finish();
    }
    // Rule 262.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 3), FACT(pending.empty()), E.Headword == T_at(i),
                 FACT(E.Verb_Form_Code == 0), FACT(E.Plural_Flag == 0))) {
        // A Finnish verb equal to its headword is in its dictionary form, the infinitive, so after
        // another verb it takes "to ".
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 263.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(E.Verb_Form_Code == 0)) &&
        WHEN(S_at(P - 2) == "could have"))
        E.Verb_Form_Code = 2;
    // Rule 264: a noun before " -" joins the previous slot.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(T_at(i + 1) == " -"))) {
        Finish_Word_Case(E);
        // The "'s" has to go on before join(), while the owner still has a slot of its own.
        if (WHEN(G_at(P - 2) > 0)) DO(S(P - 2) = S(P - 2) + "'s");
        if (join()) return finish();
    }
    // Rule 265.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "time"),
                 FACT(T_at(i) == "kertaa")) && WHEN(not_lower_first(S_at(P - 2)))) {
        // "kertaa" is both a case form of the word for "time" and a verb form. A previous word
        // that does not start in lower case is taken as its subject, which decides for the verb.
        DO(S(P) = "recall");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 266.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "company"), FACT(T_at(i) == "seuraa"))) {
        // "seuraa" is likewise both "company" and "follows"; here the preceding noun code alone
        // decides for the verb.
        DO(S(P) = "follow");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 267.
    if (WHEN_ALL(Val(S_at(P)) > 0, FACT(right("05")), FACT(pending.empty()), FACT(E.Previous_Pending_Word == "from")))
        return finish("05");
    // Rule 268.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        // The mark is what rule 276 looks for at P - 4 when "and" or "or" and a second genitive
        // follow.
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 269.
    if (WHEN_ALL(FACT(P > 2), begins_with(S_at(P), "to be ")) && WHEN(S_at(P - 2) == "is waited"))
        DO(S(P - 2) = "is expected");
    // Rule 270: a participle after -tta/-tt\xE4 is a modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, in_list(Right_View(E.Current_Source_Token, 3), " tta tt\xE4 "))) {
        // The form is made while the class is still 3 and the form code 2. The two resets come
        // afterwards and keep rules 281 to 283 from taking the modifier for a verb.
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
    }
    // Rule 271.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Previous_Word_Class < 3), FACT(E.Word_Class == 3),
                 FACT(E.Previous_Pending_Word.empty()), begins_with(S_at(P), "be "))) {
        Insert_Text = WHEN(E.Previous_Plural_Flag == 0) ? "is " : "are ";
        DO(S(P) = stage::replace_whole_words(S(P), "be ", Insert_Text));
    }
    // Rule 272: a possessive pronoun at the head of the slot becomes the
    // pending word.
    long first_blank = 0;
    DO(first_blank = InStr(S(P), " "));
    if (all(first_blank > 0, right("05"), E.Word_Class == 9) &&
        WHEN(in_list(Left_View(S_at(P), first_blank - 1), " my your our their his her its "))) {
        // With "his house" first_blank is 4: the left 3 characters, "his", become pending, and the
        // right 9 - 4 = 5, "house", stay in the slot. Pending must be filled first, since the next
        // step cuts the pronoun away.
        DO(pending = Left(S(P), first_blank - 1));
        DO(S(P) = Right(S(P), Len(S(P)) - first_blank));
        E.Word_Class = 1;
    }
    // Rule 273.
    if (all(right("01"), E.Word_Class < 3, !E.Previous_Pending_Word.empty(), !pending.empty()) &&
        WHEN(in_list(Right_View(T_at(i), 3), " ssa ss\xE4 ")) && WHEN(in_list(Right_View(T_at(i - 2), 3), " lla ll\xE4 ")))
        DO(set_C(P - 2, "88"));
    // Rule 274.
    if (WHEN_ALL(FACT(S_at(P) == "sell"), FACT(T_at(i + 4) == "loppuun"))) {
        // The particle is already expressed by "sell out", so it is blanked to keep it from being
        // translated again.
        DO(T(i + 4) = " ");
        DO(S(P) = "sell out");
        // "loppuun" the last word: the sentence ends before it, its closing
        // punctuation moved onto the separator before it.
        if (i + 5 >= E.Source_Count) {
            // With Source_Count 10 and i = 5, "loppuun" is at 9 and the full stop at 10. The stop
            // is copied to 8 and the count drops to 8. The copy comes first because both indexes
            // use the old count.
            DO(T(E.Source_Count - 2) = T(E.Source_Count));
            E.Source_Count -= 2;
        }
    }
    // Rule 275.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), !contains(S_at(P), " "),
                 FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(M(P - 2) == "pr")) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        E.Rule_Fired_Flag = 1;
        return finish();
    }
    // Rule 276: two genitives joined by "and" or "or".
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(in_list(S_at(P - 2), " and or "), M(P - 4) == "g1"))) {
        Finish_Word_Case(E);
        Text merged;
        DO(merged = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P));
        if (move_to(4, merged)) {
            // The codes are cut only once the slots have been merged, so that codes and slots stay
            // in step.
            cut();
            return finish();
        }
    }
    // Rule 277: an adjective and its noun that share one pending preposition.
    if (all(right("05"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty())) {
        // The extra character takes in the blank after the preposition: for "in" the prefix is 3,
        // so "in the" matches and "into" does not.
        const long prefix = Len(pending) + 1;
        if (Left_View(E.Previous_Pending_Word, prefix) == pending + " ") {
            Finish_Word_Case(E);
            if (join()) {
                // After the join P stands on the merged slot, whose modifier code 05 gives way to
                // the noun code.
                DO(set_C(P, "01"));
                return finish();
            }
        }
    }
    // Rule 278.
    if (WHEN_ALL(ends_with(T_at(i), "-luvun"), FACT(T_at(i + 2) == "lopulta"))) {
        // "1990-figure" becomes "1990s" and then "at the end of the 1990s". Moving i on by two
        // passes over "lopulta", which the phrase already covers, and later rules read T(i) from
        // there.
        DO(S(P) = Replace(S(P), "-figure", "s"));
        DO(S(P) = "at the end of the " + S(P));
        i += 2;
    }
    // Rule 279.
    if (WHEN_ALL(Lower_Case_Is(S_at(P), "finnish person"), FACT(T_at(i + 1) == " "), not_lower_first(T_at(i + 2)))) {
        DO(S(P) = "finnish");
        E.Word_Class = 5;
        // A Finnish adjective agrees with its noun in case, so the ending -sen shows a genitive,
        // and the word is finished as one.
        if (WHEN(Right_View(T_at(i), 3) == "sen")) {
            DO(G(P) = 1);
            code("05");
            DO(set_M(P, "g1"));
            return finish();
        }
    }
    // Rule 280.
    if (WHEN_ALL(FACT(P > 2), FACT(T_at(i) == "henke\xE4")) && WHEN(Val(T_at(i - 2)) > 0)) {
        // After a figure such as "20" the word counts people. A number written out in letters has
        // Val 0 and does not get here.
        DO(S(P) = "lives");
        E.Word_Class = 2;
    }
    // Rule 281: a verb after a modal or "can be"/"could be".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty())) {
        // The stars make this a test of the whole slot: "is" alone gives "*is*", which is not
        // found.
        if (WHEN(contains("*is accompanying*", "*" + S_at(P - 2) + "*"))) {
            DO(S(P - 2) = "could");
            return finish("03");
        }
        if (WHEN(in_list(S_at(P - 2), Modals))) return finish("03");
        // Nothing is finished here. The new form code keeps the verb out of rules 282, 285 and
        // 299, which want 0, and rule 296 inflects it after "can be" if the source token is the
        // headword.
        if (WHEN(S_at(P - 2) == "can be")) E.Verb_Form_Code = 2;
        if (WHEN(S_at(P - 2) == "could be")) E.Verb_Form_Code = 2;
    }
    // Rule 282.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) && WHEN(in_list(S_at(P - 4), Modals)))
        return finish("03");
    // Rule 283.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        // Finnish forms its perfect with "to be", so the auxiliary before the participle is
        // changed to "has", across the word in between.
        if (WHEN(begins_with(S_at(P - 4), "is "))) DO(S(P - 4) = stage::replace_whole_words(S(P - 4), "is ", "has "));
        if (WHEN(S_at(P - 4) == "has not been")) {
            // "has not been", "yet", "seen" becomes "yet", "has not been", "seen". The second text
            // is a constant, so no temporary is needed.
            DO(S(P - 4) = S(P - 2));
            DO(S(P - 2) = "has not been");
        }
    }
    // Rule 284.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) &&
        WHEN(Right_View(T_at(i - 2), 3) == "sti")) {
        // Flag and mark are set together because later rules read either one: rule 301 the mark,
        // rule 302 the flag.
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
    }
    // Rule 285.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) &&
        WHEN(all(begins_with(S_at(P - 2), "is "), ends_with(S_at(P - 2), "ing")))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 286.
    if (all(right("0305"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(M4(P - 4) == "ptNu", Right_View(T_at(i - 2), 1) == "n")))
        DO(set_C(P - 2, "88"));
    // Rule 287.
    if (WHEN_ALL(FACT(right("05")), stage::number_word(E, S_at(P))) && WHEN(S_at(P - 2) == "fair"))
        DO(S(P - 2) = "in excess of");
    // Rule 288: a noun, "and", a modifier and a noun in one slot.
    if (WHEN_ALL(FACT(right("018805")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(S_at(P - 4) == "and", Mid(E.Word_Marks, P - 6, 6) == "      "))) {
        Text merged;
        DO(merged = S(P - 6) + " and " + S(P - 2) + S(P - 1) + S(P));
        // All three matched codes go, and there is no return: the merged phrase runs on through
        // the remaining rules as the current word.
        if (move_to(6, merged)) shared::cut_codes(E, 3);
    }
    // Rule 289.
    if (WHEN(all(ends_with(S_at(P), " left"), Right_View(T_at(i), 5) == "j\xE4tti"))) {
        // "jätti" is both "left" and the noun "giant"; at the end of a compound it is read as the
        // noun.
        DO(S(P) = stage::replace_whole_words(S(P), " left", " giant"));
        E.Word_Class = 1;
    }
    // Rule 290.
    if (WHEN_ALL(FACT(S_at(P) == "eat"), FACT(E.Current_Source_Token == "sy\xF6"))) {
        DO(S(P) = "is eating");
        return finish("88");
    }
    // Rule 291.
    if (WHEN_ALL(FACT(S_at(P) == "be"), FACT(E.Current_Source_Token == "olivat"))) {
        DO(S(P) = "were");
        // Class 95 keeps the finished "were" away from the later rules that ask for class 3.
        E.Word_Class = 95;
    }
    // Rule 292.
    if (WHEN(begins_with(S_at(P), "For Instance-"))) DO(S(P) = Replace(S(P), "For Instance-", "World Championship "));
    // Rule 293.
    if (WHEN_ALL(FACT(right("05")), not_lower_first(T_at(i)), Val(T_at(i)) == 0) &&
        WHEN(Right_View(T_at(i - 2), 5) == "sesti"))
        DO(set_C(P - 2, "88"));
    // Rule 294.
    if (P == 1) DO(S(P) = LCase(S(P)));
    // Rule 295.
    if (WHEN(all(begins_with(S_at(P), "to be "), Right_View(T_at(i), 1) == "n"))) return finish("88");
    // Rule 296.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), E.Headword == T_at(i)) &&
        WHEN(S_at(P - 2) == "can be")) {
        // The form code has to be 2 before the verb is inflected, so that "do" after "can be"
        // gives "done". Unlike rule 281, this also takes verbs with a pending word or another form
        // code.
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 297.
    if (WHEN_ALL(FACT(S_at(P) == "calculated"), FACT(T_at(i + 1) != " ")))
        DO(S(P) = "dropped");
    // Rule 298.
    if (WHEN_ALL(FACT(P > 4), in_list(S_at(P), E.Month_And_Day_Names))) {
        // A month or day name in the current slot shows that "straw" belongs to a date. The slot
        // four back covers a word in between, as in "straw and August".
        if (WHEN(S_at(P - 2) == "straw")) DO(S(P - 2) = "July");
        if (WHEN(S_at(P - 4) == "straw")) DO(S(P - 4) = "July");
    }
    // Rule 299.
    if (all(right("03"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0)) {
        if (WHEN(S_at(P - 2) == "can")) return finish("03");
        if (WHEN(S_at(P - 2) == "to can")) {
            // "can" has no infinitive in English, so a "to " put before it, as rule 262 does, is
            // taken off again.
            DO(S(P - 2) = "can");
            return finish("03");
        }
    }
    // Rule 300.
    if (all(right("88"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Previous_Word_Class < 3))
        DO(set_C(P - 2, "01"));
    // Rule 301.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), not_lower_first(T_at(i))) &&
        WHEN(all(M(P - 2) == "g1", not_upper_first(S_at(P - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 302.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "separate")) && WHEN(G_at(P - 2) > 0)) {
        DO(S(P) = "separation");
        E.Word_Class = 1;
    }
    // Rule 303: a comparative in -mmin after "current".
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5),
                 Right_View(T_at(i), 4) == "mmin") && WHEN(S_at(P - 2) == "current")) {
        Text merged;
        // The order is turned round: "current" followed by "higher" becomes "higher than current".
        DO(merged = S(P) + " than " + S(P - 2));
        if (move_to(2, merged)) return finish();
    }
    // No rule finished the word, but its text, class, pending word and source position may have
    // changed on the way.
    return Flow::Go_On;
}

}  // namespace kv::stage_8
