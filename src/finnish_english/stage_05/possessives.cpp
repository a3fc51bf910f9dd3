// Rule stage 5, rules 246 to 299: female possessive and subject pronouns,
// genitive flags after possessives and numerals, nouns joined to a noun with
// the same preposition, "had been" and "had", "to " or "would " before a
// verb, and the article between a pending preposition and its noun.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_05/stage_05.h"

namespace kv::stage_5 {

using shared::contains;

namespace {
// The list opens and closes with a blank, so that each pronoun stands between blanks for in_list.
// Rules 251 and 288 look up previous_pending in it. A hit blanks the mark at P - 2, and later
// rules that look there for "g1", "pr" or "pp" then pass that slot over.
constexpr Literal_Words Possessives = " my your our their his her its ";
}

// The rules run from top to bottom on one word. A rule that doesn't return leaves its changes to
// the slot, class and flags for those below, so their order matters. The codes tested by right()
// belong to the words before this one, whose own code is added when it finishes: after
// right("0103"), slot P - 4 has 01 and P - 2 has 03. WHEN takes a test that faults as true (see
// is_or_are), which is why guards such as P > 2 come before reads of earlier slots.
Flow Stage_5::Pronouns_Possessives_Verb_Phrases() {
    // Rule 246.
    if (WHEN(G_at(P) > 0)) {
        // A flagged genitive is treated as a noun from here on: class 1 passes the many tests for
        // a class below 3.
        E.Word_Class = 1;
        DO(G(P) = 1);
        // A number word takes class 5 instead, which keeps it out of the noun rules below but
        // leaves its genitive flag set.
        if (WHEN(stage::number_word(E, S_at(P)))) E.Word_Class = 5;
    }
    // Rules 247 and 248.
    if (WHEN_ALL(begins_with(S_at(P), "his "), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = stage::replace_whole_words(S(P), "his ", "her "));
    if (WHEN_ALL(contains(S_at(P), " he "), FACT(E.Possessor_Pronoun == "her")))
        DO(S(P) = stage::replace_whole_words(S(P), " he ", " she "));
    // Rule 249: a noun after a word coded 88.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(right("88")), FACT(pending.empty()))) {
        // The mark is for the words that follow: rules 256, 292 and 298 look for "g1" at P - 2.
        if (WHEN(G_at(P) > 0)) DO(mark_in_range(*this, P, "g1"));
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 250.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), E.Headword == source, FACT(T_at(i + 1) == " ")) &&
        WHEN(all(S_at(P - 1) != " ", capitalised(T_in(i + 2))))) {
        // The flag is raised before the call because this rule doesn't test it. Rules 259 and 261
        // make the same call only where it is already above 0.
        E.Plural_Flag = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 251.
    if (WHEN_ALL(FACT(P > 2), FACT(!previous_pending.empty()), in_list(previous_pending, Possessives)))
        DO(mark_in_range(*this, P - 2, "  "));
    // Rule 252.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), capitalised(T_at(i)),
                 pending == previous_pending) &&
        WHEN(not_upper_first(T_at(i - 2))))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 253.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "that"), FACT(source == "tuo")) && WHEN(M(P - 2) == "  ")) {
        // Finnish "tuo" is both "that" and "brings". The word goes on as a verb with its flag set,
        // so rule 259 can finish it when no word is pending and no blank follows.
        S(P) = "bring";
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 254.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0)) &&
        WHEN(all(M(P - 2) == "pr", S_at(P - 1) != " ")))
        DO(code_in_range(*this, P - 2, "88"));
    // Rule 255.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3)) &&
        WHEN(all(contains(S_at(P - 2), "year-old"), M(P - 2) == "Nu")))
        DO(mark_in_range(*this, P - 2, "  "));
    // Rule 256: a noun with a preposition after a capitalised genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(!pending.empty()), FACT(E.Word_Class < 3)) &&
        WHEN(all(capitalised(S_at(P - 2)), M(P - 2) == "g1"))) {
        Finish_Word_Case(E);
        // The text is built before P moves, so P - 2 is still the genitive. With "in" pending and
        // the slots "Finland", " " and "house", it gives "in the Finland house".
        if (into_previous(*this, [&]() { return pending + " the " + S_at(P - 2) + S_at(P - 1) + S_at(P); })) {
            DO(mark_in_range(*this, P, "  "));
            // P is already the merged slot here. At the start of the sentence "pr" replaces the
            // blank mark just written.
            if (P == 1) DO(mark_in_range(*this, P, "pr"));
        }
        return finish();
    }
    // Rule 257.
    if (WHEN_ALL(FACT(right("01950305")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (WHEN(M(P - 4) == "pp")) {
            if (restructured()) return finish();
        }
        // The word isn't finished here and goes on to the rules below with the slot before it
        // changed.
        if (WHEN(in_list(S_at(P - 2), " was were "))) DO(S(P - 2) = "had been");
    }
    // Rule 258.
    if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 3), FACT(G_at(P) == 0),
                 FACT(pending.empty()), !begins_with(S_at(P), "be ")) &&
        WHEN(in_list(S_at(P - 2), " was were ")))
        DO(S(P - 2) = "had been");
    // Rule 259.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(E.Plural_Flag > 0), FACT(pending.empty()), FACT(T_at(i + 1) != " "))) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 260.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(pending == "would"), FACT(E.Verb_Form_Code == 0), no_negation(*this))) {
        DO(S(P) = "would " + S(P));
        return finish("03");
    }
    // Rule 261.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Plural_Flag > 0),
                 FACT(pending.empty())) && WHEN(T_at(i - 1) != " ")) {
        // Rule 259 has already taken such verbs when no blank follows them. This rule adds those
        // with something other than a blank in front.
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 262.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(pending == "is")) &&
        WHEN(M(P - 2) == "pl"))
        pending = "are";
    // Rule 263: a noun joined to the noun with the same preposition.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(pending, E.Preposition_Columns))) {
        // The extra 1 takes in the blank after the preposition. For "in", n is 3: "in the house"
        // gives "in " and matches, while "into the house" gives "int" and doesn't.
        const long n = Len(pending) + 1;
        if (WHEN(all(M(P - 2) == "pr", Left_View(S_at(P - 2), n) == pending + " "))) {
            Finish_Word_Case(E);
            join();
            return finish();
        }
    }
    // Rule 264.
    if (WHEN_ALL(FACT(right("010305")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0),
                 FACT(T_at(i + 1) != " "))) {
        // M4 reads two marks at once: "pr" at P - 6, the slot coded 01, and "pt" at P - 4, the
        // slot coded 03. If restructured() declines, the word goes on.
        if (WHEN(M4(P - 6) == "prpt") && restructured()) return finish();
    }
    // Rule 265: "had" for "was" and "were" before a perfect.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(G_at(P) == 0),
                 FACT(pending.empty()), !begins_with(S_at(P), "be "))) {
        // The blank before "was" means that a longer slot is needed: "he was" becomes "he had",
        // but a slot holding just "was" stays as it is.
        if (WHEN(ends_with(S_at(P - 2), " was"))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " was", " had"));
        if (WHEN(ends_with(S_at(P - 2), " were"))) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), " were", " had"));
    }
    // Rule 266.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), E.Headword == source, FACT(E.Previous_Plural_Flag > 0),
                 FACT(pending.empty()), FACT(E.Verb_Form_Code == 0))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 267.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3)) && WHEN(M(P - 2) == "pp"))
        DO(code_in_range(*this, P - 2, "03"));
    // Rule 268.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), E.Headword == source) &&
        WHEN(M4(P - 4) == "prpt")) {
        if (restructured()) return finish();
    }
    // Rule 269.
    if (WHEN_ALL(FACT(S_at(P) == "capital city"), FACT(T_at(i + 1) == " "), capitalised(T_in(i + 2))))
        Join_Name_Phrase(E);
    // Rule 270.
    if (WHEN_ALL(no_negation(*this), FACT(E.Held_Verb.empty()), FACT(in_list(S_at(P), " can could would should "))))
        return finish("03");
    // Rules 271 to 274 find a word between blanks in the slot: a slot of one
    // word (read where it cannot fault) holds none of them.
    if (!calm() || contains(S_at(P), " ")) {
        // Rule 271.
        if (WHEN(contains(S_at(P), " person "))) DO(S(P) = stage::replace_whole_words(S(P), " person ", " "));
        // Rules 272 to 274.
        for (const char* possessive : {" his ", " its ", " their "})
            if (WHEN(all(contains(S_at(P), possessive), ends_with(source, "n"), !stage::owner_suffix(E, source))))
                DO(S(P) = stage::replace_whole_words(S(P), possessive, " the "));
    }
    // Rule 275.
    if (WHEN_ALL(FACT(P == 1), begins_with(S_at(P), "be "), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2))) {
        DO(S(P) = stage::replace_whole_words(S(P), "be ", ""));
        // Class 5 keeps the word, now without its "be ", from rules 287 and 297, which ask for
        // class 3.
        E.Word_Class = 5;
    }
    // Rule 276.
    if (WHEN_ALL(begins_with(S_at(P), "it has "), FACT(E.Possessor_Pronoun == "his")))
        DO(S(P) = stage::replace_whole_words(S(P), "it has ", "he has "));
    // Rule 277.
    if (WHEN_ALL(FACT(S_at(P) == "towards"), FACT(T_at(i) == "kohti")))
        return finish("88");
    // Rule 278.
    if (WHEN_ALL(FACT(S_at(P) == "other"), FACT(T_at(i) == "muiden"))) {
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 279: "by hand" before punctuation gives way. The first word of a
    // sentence stays, emptied and coded as absorbed.
    if (WHEN_ALL(FACT(S_at(P) == "by hand"), FACT(T_at(i + 1) != " "))) {
        // These are the same steps as drop() in stage_05.h, so a change to how a dropped word is
        // coded concerns both places.
        if (back(2)) return finish();
        S(P) = "";
        return finish("88");
    }
    // Rule 280.
    if (WHEN_ALL(FACT(S_at(P) == "cuts"), FACT(E.Word_Class == 2))) {
        // The plural now rests on the flag and not on the ending. Class 1, like class 2, still
        // passes the noun tests below.
        S(P) = "cut";
        E.Word_Class = 1;
        E.Plural_Flag = 1;
        E.Dictionary_Class = 1;
    }
    // Rules 281 and 282.
    if (WHEN(S_at(P) == "likewise")) return finish("88");
    if (WHEN(S_at(P) == "don't")) S(P) = "do not";
    // Rule 283.
    if (WHEN_ALL(FACT(S_at(P) == "even though does not"), FACT(T_in(i + 4) == "ole"))) {
        S(P) = "even though";
        // Words stand two places apart in T, with separators between them, so i + 4 is the second
        // word ahead. The negation taken out of this slot is handed to that word, to be met when
        // its turn comes.
        DO(T(i + 4) = "ei ole");
    }
    // Rule 284.
    if (WHEN_ALL(FACT(S_at(P) == "sound"), FACT(T_at(i) == "\xE4\xE4ni"), FACT(T_at(i + 1) == "- ")))
        S(P) = "vote";
    // Rule 285.
    if (WHEN_ALL(FACT(S_at(P) == "second"), FACT(T_at(i) == "toisen"))) {
        code("05");
        DO(mark_in_range(*this, P, "g1"));
        return finish();
    }
    // Rule 286: "vuoden" and a year. An empty next word (the sentence's
    // end) is no number.
    if (WHEN_ALL(FACT(S_at(P) == "year"), Lower_Case_Is(T_at(i), "vuoden"), !T_in(i + 2).empty(),
                 ends_in_digit(T_in(i + 2)))) {
        if (P > 2 && !previous_pending.empty()) DO(code_in_range(*this, P - 2, "88"));
        DO(S(P) = S(P) + " " + T(i + 2));
        // The year has been used up: "vuoden" and "1995" give "year 1995". Moving i past it keeps
        // it from being translated again, and the rules below now see the year as T_at(i).
        i += 2;
    }
    // Rule 287.
    if (WHEN_ALL(FACT(E.Previous_Word_Class == 5), FACT(E.Word_Class == 3), E.Headword == T_at(i),
                 FACT(E.Verb_Form_Code == 0), FACT(pending.empty())) &&
        WHEN(ends_with(T_at(i - 2), "sti")))
        return finish("03");
    // Rule 288.
    if (WHEN_ALL(FACT(right("01")), FACT(!previous_pending.empty()), in_list(previous_pending, Possessives)))
        DO(mark_in_range(*this, P - 2, "  "));
    // Rule 289.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(P) == 0), FACT(pending.empty())) &&
        WHEN(all(M(P - 2) == "pp", !contains(S_at(P - 2), " ")))) {
        Finish_Word_Case(E);
        // After a merge P is the earlier slot, so this turns its 03 into 01 and the next word
        // finds a noun before it.
        if (merge(*this, " ")) DO(code_in_range(*this, P, "01"));
        return finish();
    }
    // Rule 290: the article between the pending preposition and the noun.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(!pending.empty()))) {
        Chosen_Word = " the ";
        if (E.First_Mention > 0) {
            // DO passes over a fault, so without the clearing an article chosen for an earlier
            // word could remain.
            Chosen_Article.clear();
            DO(Article_For_Slot(E, P, Chosen_Article));
            Chosen_Word = " " + Chosen_Article + " ";
        }
        // This test comes last and overrides either article: with "in" pending, "house" gives "in
        // the house" but "Helsinki" gives "in Helsinki". It also reads the slot before
        // Finish_Word_Case runs.
        if (WHEN(capitalised(S_at(P)))) Chosen_Word = " ";
        Finish_Word_Case(E);
        DO(S(P) = pending + Chosen_Word + S(P));
        code("01");
        // Code 01, mark "pr" and a text that begins with the preposition are what rule 263 needs
        // to join a following noun with the same preposition.
        DO(mark_in_range(*this, P, "pr"));
        return finish();
    }
    // Rule 291.
    if (WHEN_ALL(FACT(right("01")), begins_with(S_at(P), "in order to "), FACT(!previous_pending.empty())))
        return finish("88");
    // Rule 292: "as" after a genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending == "as")) && WHEN(M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Chosen_Article.clear();
        // The article is chosen for P - 2 because the genitive comes right after it: "as a company
        // manager". This must be done before into_previous moves P.
        DO(Article_For_Slot(E, P - 2, Chosen_Article));
        if (into_previous(*this, [&]() { return "as " + Chosen_Article + " " + S_at(P - 2) + " " + S_at(P); }))
            DO(code_in_range(*this, P, "88"));
        return finish();
    }
    // Rule 293.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3)) &&
        WHEN(all(M4(P - 4) == "  pp", ends_with(T_at(i - 2), "iin"))))
        DO(mark_in_range(*this, P - 2, "  "));
    // Rule 294.
    if (WHEN_ALL(FACT(right("0105")), FACT(E.Word_Class == 5), FACT(G_at(P) > 0)) &&
        WHEN(all(M4(P - 4) == "g1  ", ends_with(S_at(P - 2), "ly")))) {
        // The adverb's slot takes over the genitive mark, since the word that carried the flag is
        // now part of it.
        if (merge(*this, " ")) DO(mark_in_range(*this, P, "g1"));
        return finish();
    }
    // Rule 295.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), pending == E.Possessor_Pronoun) && WHEN(G_at(P - 2) > 0)) {
        Finish_Word_Case(E);
        if (merge(*this, " ")) DO(code_in_range(*this, P, "01"));
        return finish();
    }
    // Rule 296.
    if (WHEN_ALL(FACT(C == "01"), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(G_at(P - 2) > 0)) {
        // C == "01" compares the whole code string, so this rule applies only when exactly one
        // code has been written before this word.
        Finish_Word_Case(E);
        join();
        return finish();
    }
    // Rule 297.
    if (WHEN_ALL(no_negation(*this), FACT(right("88")), FACT(E.Word_Class == 3), E.Headword == source,
                 FACT(E.Verb_Form_Code == 0))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 298.
    if (WHEN_ALL(FACT(right("0301")), begins_with(S_at(P), "to have ")) && WHEN(M(P - 2) == "g1"))
        return finish("88");
    // Rule 299.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0)) &&
        WHEN(M(P - 2) == "Nu")) {
        Finish_Word_Case(E);
        if (merge(*this, " ")) {
            DO(code_in_range(*this, P, "01"));
            // The merged slot was the numeral's: its 05 becomes 01 and its "Nu" becomes "g1", so
            // the next word sees one genitive noun. Numerals with "year-old" don't get here,
            // because rule 255 has blanked their mark.
            DO(mark_in_range(*this, P, "g1"));
        }
        return finish();
    }
    // No rule finished the word, so Run_Blocks goes on to the block with rules 300 to 350, which
    // sees the changes made here.
    return Flow::Go_On;
}

}  // namespace kv::stage_5
