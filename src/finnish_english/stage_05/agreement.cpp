// Rule stage 5, rules 193 to 245: "is" agreeing with a plural subject,
// genitive chains and their marks, nouns coordinated after a hyphen,
// "varten", articles after a verb or after "that", "but" and "if", held
// question verbs, and the first word of a sentence.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_05/stage_05.h"

namespace kv::stage_5 {

// Tries the rules in numeric order on the current word, rewriting its slot at P and at times the
// slots before it. A rule either finishes the word and returns, or changes its class, flags or
// pending preposition and falls through, so later rules see the new state and their order matters.
// Slots, class codes and marks share one numbering in which a word takes two positions: P - 2 is
// the previous word and P - 1 the separator. A merge lowers P, so codes and marks set afterwards
// at P belong to the joined slot.
Flow Stage_5::Agreement_Genitives_Questions() {
    // Rule 193.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "to the land")) &&
        WHEN(M(P - 2) == "Nu")) {
        S(P) = "countries";
        E.Word_Class = 2;
        // The preposition now waits in pending instead of the slot text. Class 2 passes the tests
        // for a class below 3, while rules that need an empty pending reject the word.
        pending = "to";
        E.Plural_Flag = 1;
    }
    // Rule 194.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "is"), FACT(E.Previous_Plural_Flag > 0)))
        S(P) = "are";
    // Rule 195.
    if (WHEN_ALL(FACT(S_at(P) == "is ordering"), FACT(T_at(i + 1) != " "))) {
        // Before anything but a space the word is read as a noun, and class 1 opens the noun rules
        // below to it.
        S(P) = "amount";
        E.Word_Class = 1;
    }
    // Rule 196.
    if (WHEN_ALL(FACT(P > 2), FACT(G_at(P) > 0)) &&
        WHEN(all(T_at(i - 2) == "lupaa", S_at(P - 2) == "permit"))) {
        // "lupaa" is both the partitive of "lupa" (permit) and the verb "promises"; a genitive
        // after it decides for the verb. The code must change too, since rule 231 looks for "03"
        // before a genitive.
        DO(S(P - 2) = "promises");
        DO(code_in_range(*this, P - 2, "03"));
    }
    // Rule 197.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(!pending.empty()),
                 in_list(pending, E.Preposition_Columns))) {
        // The verb form is made while the word still has class 3; then it becomes a modifier. With
        // "in" pending and "written" in the slot, the result is "in the written".
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        E.Verb_Form_Code = 0;
        DO(S(P) = pending + " the " + S(P));
        code("05");
        DO(mark_in_range(*this, P, "pr"));
        return finish();
    }
    // Rule 198: the postposition "varten": "for".
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(T_in(i + 2) == "varten"))) {
        // The Finnish postposition follows its noun, the English preposition precedes it. The case
        // is finished first, so that "for" stands before the complete phrase.
        Finish_Word_Case(E);
        DO(S(P) = "for " + S(P));
        code("88");
        // Steps over the space and "varten", which "for" already translates.
        i += 2;
        return finish();
    }
    // Rules 199 and 200: a genitive after a noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        // Two blanks mean that the previous noun carries no mark. The genitive then starts a chain
        // of its own, and its "g1" lets later words recognise it.
        if (WHEN(M(P - 2) == "  ")) {
            Finish_Word_Case(E);
            code("01");
            DO(mark_in_range(*this, P, "g1"));
            return finish();
        }
        // The token before can be "ja" while the slot before is a genitive, because rule 213
        // writes " and" into the noun's slot and moves i onto the conjunction. "land and" followed
        // by the genitive "forest" becomes "land and forest".
        if (WHEN_ALL(FACT(M(P - 2) == "g1"), FACT(T_at(i - 2) == "ja"))) {
            Finish_Word_Case(E);
            merge(*this, " ");
            return finish();
        }
    }
    // Rule 201: a run of capitalised words.
    long Capitalised_Run = 0;
    if (WHEN_ALL(FACT(T_at(i + 1) == " "), capitalised(T_at(i)))) Capitalised_Run = 1;
    // Builds on the test above: 2 means that this word and the next are both capitalised, 1 that
    // only this one is known to be.
    if (WHEN_ALL(FACT(Capitalised_Run > 0), FACT(T_at(i + 1) == " "), capitalised(T_in(i + 2))))
        Capitalised_Run = 2;
    // Rules 202 and 203.
    if (WHEN_ALL(FACT(right("019503")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        // The name-phrase rules come before the restructuring, so that it works on their result.
        if (Capitalised_Run == 2) Join_Name_Phrase(E);
        if (restructured()) return finish();
    }
    // Rule 204.
    if (WHEN_ALL(FACT(E.Word_Class == 3), E.Headword == T_at(i), FACT(T_at(i + 1) != " "), no_negation(*this),
                 FACT(E.Held_Question_Verb.empty())))
        return finish("03");
    // Rule 205.
    if (WHEN_ALL(FACT(P > 4), FACT(E.Word_Class == 3), E.Headword == T_at(i),
                 no_negation(*this)) && WHEN(ends_with(S_at(P - 4), " be")))
        E.Verb_Form_Code = 2;
    // Rule 206.
    // (Where the closing token is read without a fault and is no "?", the
    // test of the slot, which cannot fault either, is not made.)
    if (WHEN_ALL_WHERE(calm() && E.Source_Tokens.Has(E.Source_Count),
                       stage::in_list_lower(S_at(P), " what where when why which "), FACT(T_at(E.Source_Count) == "?")))
        E.Held_Question_Verb = "does";
    // Rule 207.
    if (WHEN_ALL(FACT(right("03")), FACT(S_at(P) == "i bring"))) {
        // Directly after a verb this is reread as a modifier, with the genitive flag set.
        S(P) = "that";
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 208.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3),
                 FACT(E.Verb_Form_Code == 2)) && WHEN(S_at(P - 2) == "was indeed"))
        DO(S(P - 2) = "had indeed");
    // Rule 209: "olevaa" after a noun with a preposition gives way. The
    // first word of a sentence stays, emptied and coded as absorbed.
    if (WHEN_ALL(FACT(right("01")), FACT(!previous_pending.empty()), FACT(T_at(i) == "olevaa"))) {
        if (back(2)) return finish();
        S(P) = "";
        return finish("88");
    }
    // Rule 210: a partitive after a verb.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        // Matches just those partitives that add -ta or -tä to an unchanged headword: "maa" gives
        // "maata", but "vettä" from "vesi" fails.
        if (WHEN(source == E.Headword + "ta") || WHEN(source == E.Headword + "t\xE4")) {
            DO(S(P) = "the " + S(P));
            return finish("01");
        }
    }
    // Rule 211.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        // The joined slot still has the modifier's "05"; as it now ends in a noun, it is recoded
        // "01".
        if (merge(*this, " ")) DO(code_in_range(*this, P, "01"));
        return finish();
    }
    // Rule 212.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), pending == previous_pending) &&
        WHEN(all(not_upper_first(T_at(i - 2)), capitalised(T_at(i)))))
        DO(code_in_range(*this, P - 2, "88"));
    // Rules 213 and 214: a noun before "- ja" or "- tai".
    {
        const char* const conjunctions[][2] = {{"ja", " and"}, {"tai", " or"}};
        for (const auto& row : conjunctions) {
            if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(T_at(i + 1) == "- "), T_in(i + 2) == row[0])) {
                DO(S(P) += row[1]);
                // Leaves i on the conjunction, where rule 200 looks for "ja" when the next word is
                // a genitive.
                i += 2;
                code("01");
                DO(mark_in_range(*this, P, "g1"));
                return finish();
            }
        }
    }
    // Rules 215 and 216.
    if (WHEN_ALL(FACT(right("01")), E.Word_Class == 5 || E.Word_Class < 3, FACT(G_at(P) == 0), FACT(pending.empty()),
                 FACT(!previous_pending.empty())) &&
        WHEN(S_at(P - 1) != " "))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 217.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3),
                 FACT(E.Plural_Flag > 0)) && WHEN(ends_with(S_at(P - 2), " others")))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " others", " other"));
    // Rule 218.
    if (WHEN(begins_with(S_at(P), "in order to "))) return finish("88");
    // Rule 219.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "strange")) &&
        WHEN(M(P - 2) == "Nu")) {
        Text joined;
        DO(joined = S(P - 2) + " visitors");
        // The joined slot inherits the numeral's "05" and needs a noun's code instead, as in "5
        // visitors".
        if (move_to(2, joined)) DO(code_in_range(*this, P, "01"));
        return finish();
    }
    // Rule 220.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(not_upper_first(T_at(i - 2)), capitalised(T_at(i)), G_at(P - 2) > 0)))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 221.
    if (all(P > 4, E.Word_Class == 3, E.Verb_Form_Code == 2) && WHEN(ends_with(S_at(P - 4), " does")))
        DO(S(P - 4) = stage::replace_whole_words(S(P - 4), " does", " has"));
    // Rule 222: X- and Y: one slot, no code yet.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(!pending.empty())) &&
        WHEN(all(in_list(S_at(P - 2), " and or "), T_at(i - 3) == "- "))) {
        Text joined;
        DO(joined = S(P - 4) + " " + S(P - 2) + " " + S(P));
        // With P at 5, slots 1, 3 and 5 become slot 1. Dropping the codes of the two earlier words
        // makes the codes end just before P again, and the rules below go on with an uncoded word.
        if (move_to(4, joined)) shared::cut_codes(E, 2);
    }
    // Rule 223: genitives coordinated.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(all(in_list(S_at(P - 2), " and or "), M(P - 4) == "g1"))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 4) + " " + S(P - 2) + " " + S(P));
        if (move_to(4, joined)) cut();
        return finish();
    }
    // Rule 224: "when" before the noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 81), begins_with(S_at(P), "when "))) {
        // Chosen_Article is shared with rules 229 and 232, so an old choice must be cleared. A
        // noun that had a preposition pending gets no article.
        Chosen_Article.clear();
        if (previous_pending.empty()) DO(Article_For_Slot(E, P - 2, Chosen_Article));
        Text joined;
        DO(joined = S(P) + " " + Chosen_Article + " " + S(P - 2));
        // The phrase now begins with "when", so the noun's "01" gives way to "88".
        if (move_to(2, joined)) DO(code_in_range(*this, P, "88"));
        return finish();
    }
    // Rule 225.
    if (WHEN_ALL(no_negation(*this), FACT(right("9588")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2)) &&
        WHEN(S_at(P - 4) == "is")) {
        // The Finnish perfect is built with "to be", the English one with "have": "on tehnyt" is
        // "has done".
        DO(S(P - 4) = "has");
        Make_English_Verb_Form(E);
        return finish("88");
    }
    // Rule 226.
    if (WHEN_ALL(no_negation(*this), !C_has("95"), FACT(right("01")), FACT(E.Previous_Plural_Flag > 0),
                 FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), ends_with(source, "eet"))) {
        // The ending -eet marks a plural participle, matching the plural subject; no be or have
        // word has been coded in the sentence.
        Make_English_Verb_Form(E);
        return finish("88");
    }
    // Rules 227 and 228: held question verbs.
    if (WHEN_ALL(in_list(S_at(P), " do does did "), FACT(!E.Held_Question_Verb.empty())))
        return finish("88");
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(!E.Held_Question_Verb.empty()))) {
        Finish_Word_Case(E);
        // Cleared after the case is finished, which may still need the plural.
        E.Plural_Flag = 0;
        // With "does" held, "man" becomes "man does". Emptying both held verbs afterwards keeps
        // the next noun from taking them again.
        DO(S(P) = S(P) + " " + E.Held_Question_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        return finish("88");
    }
    // Rule 229: an article after "that", "but" or "if".
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), E.Headword == T_at(i)) &&
        WHEN(stage::in_list_lower(S_at(P - 2), " that but if "))) {
        Chosen_Article.clear();
        DO(Article_For_Slot(E, P, Chosen_Article));
        DO(S(P) = Chosen_Article + " " + S(P));
        return finish("01");
    }
    // Rule 230.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(begins_with(S_at(P - 2), "to be "), ends_with(S_at(P - 2), "ing")))) {
        DO(S(P) = "the " + S(P));
        return finish("01");
    }
    // Rules 231 and 232: a noun after a verb.
    if (WHEN_ALL(FACT(pending.empty()), FACT(right("03")), FACT(!right("0103")), FACT(E.Word_Class < 3),
                 FACT(G_at(P) > 0))) {
        // The guard leaves out a verb that directly follows a noun: codes ending in "9503" pass,
        // those ending in "0103" do not.
        Finish_Word_Case(E);
        DO(S(P) = "the " + S(P));
        code("01");
        DO(mark_in_range(*this, P, "g1"));
        return finish();
    }
    if (WHEN_ALL(FACT(pending.empty()), FACT(right("03")), FACT(!right("0103")), FACT(E.Word_Class < 3),
                 E.Headword == T_at(i))) {
        // Unlike the genitive above, a noun in its dictionary form has its article chosen for it.
        Chosen_Article.clear();
        DO(Article_For_Slot(E, P, Chosen_Article));
        DO(S(P) = Chosen_Article + " " + S(P));
        return finish("01");
    }
    // Rule 233.
    if (WHEN_ALL(FACT(right("010305")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "    g1"))
        DO(code_in_range(*this, P - 4, "88"));
    // Rule 234.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(G_at(P) == 0)) && WHEN(M(P - 2) == "g1"))
        DO(mark_in_range(*this, P - 2, "  "));
    // Rule 235.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "from the carried out"))) {
        S(P) = "carried out by";
        // Coded as a verb with "pp", as stage 4 does for its perfects.
        code("03");
        DO(mark_in_range(*this, P, "pp"));
        return finish();
    }
    // Rules 236 and 237: the negation verb's slot (at a code position only).
    Found_Position = find_code(C, "78");
    // Since codes and slots share their numbering, a "78" found at position 3 belongs to slot 3.
    const long n = Found_Position;
    if (all(n > 0, E.Word_Class == 3, E.Verb_Form_Code == 0) && WHEN(S_at(n) == "is not")) DO(code_in_range(*this, n, "88"));
    if (n > 0 && WHEN(begins_with(S_at(P), "would "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "would ", "would not "));
        // "would go" has become "would not go", so the separate negation is emptied. Its slot
        // stays, coded "88", and no later position shifts.
        DO(S(n) = "");
        DO(code_in_range(*this, n, "88"));
    }
    // Rule 238.
    if (WHEN_ALL(FACT(right("010301")), FACT(E.Word_Class > 2))) {
        if (restructured()) return finish();
    }
    // Rule 239.
    if (WHEN_ALL(FACT(P == 1), begins_with(S_at(P), "to be "), ends_with(T_at(i), "n"))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        // As a modifier, the word is no longer open to rule 245, which would code it as a verb.
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 240.
    if (WHEN_ALL(ends_with(S_at(P), " him"), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = stage::replace_whole_words(S(P), " him", " her"));
    // Rule 241.
    if (P == 1 && E.Possessor_Pronoun == "their") E.Possessor_Pronoun = "his";
    // Rules 242 and 243: "tapaa" is "meet".
    if (WHEN_ALL((E.Previous_Word_Class < 3 && E.Previous_Plural_Flag == 0) || P == 1, FACT(S_at(P) == "way"),
                 FACT(T_at(i) == "tapaa"))) {
        S(P) = "meet";
        E.Word_Class = 3;
        // On a verb this flag goes with the -s form: stage 4 sets it before Make_English_Plural on
        // a present-tense verb. It also keeps rule 245 from finishing "meet" as a base form when
        // it is the first word.
        E.Plural_Flag = 1;
    }
    // Rule 244.
    if (P > 2 && WHEN(all(G_at(P - 2) > 0, M(P - 2) == "pr"))) DO(G(P - 2) = 0);
    // Rule 245: a base-form verb as the first word.
    if (all(P == 1, E.Word_Class == 3, E.Plural_Flag == 0, E.Verb_Form_Code == 0, pending.empty())) {
        // A plain assignment is enough, as no word precedes the first one.
        C = "03";
        return finish();
    }
    // The word is still uncoded here, but changes made by the rules that fell through remain.
    return Flow::Go_On;
}

}  // namespace kv::stage_5
