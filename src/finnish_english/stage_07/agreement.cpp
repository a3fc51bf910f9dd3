// Rule stage 7, the fourth block: agreement of "be" and "have", "both" with
// "että", coordination merges, "to" before infinitives, month phrases and
// single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/stage_07/stage_07.h"

namespace kv::stage_7 {

using shared::contains;

namespace {

// Every closing-or-inner word `from` of x (a word at the end included)
// replaced by `with`: " am" in "I am", not in "amount".
Text replace_word(const Text& x, std::string_view from, std::string_view with) {
    return RTrim(replace_at_word_starts(x + " ", Text(from) + " ", Text(with) + " "));
}

// Both texts carry a leading blank. The tail test needs it, so that " is" does not match "this".
// The replacement skips it with + 1, because replace_word takes a bare word.
struct Tail_Row {
    const char* from;
    const char* to;
};
// No replacement ends in one of the tails to be replaced, so at most one row acts on a slot in one
// pass, whatever the row order.
constexpr Tail_Row Perfect_Tails[] = {{" am", " have"}, {" is", " has"}, {" are", " have"}};

}  // namespace

// The rules run in order on the same word, and each sees what the earlier ones left in the slots,
// the codes, pending and the word class. A rule that returns finish() ends the block; one that
// only changes something falls through. Words take every second slot and codes have two digits, so
// one index k serves O(k), its code and its mark. The last codes tested by right() belong to the
// words before the current one, which has no code yet.
Flow Stage_7::Agreement_Infinitives_Senses() {
    // Rule 1.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(pending == "to")) &&
        WHEN(stage::in_list_lower(O_at(i - 2), " attitude attitudes ")))
        pending = "towards";
    // Rules 2 and 3: "both" dropped, "että" read as "ja" (at the first word
    // the slot is emptied and coded, having none before it to fall back on).
    for (const long ahead : {4L, 6L}) {
        // Tokens alternate between words and separators, so 4 and 6 ahead are the second and third
        // words after the current one: in "both A että B" the word is found at j + 4, and with a
        // two-word A at j + 6.
        if (WHEN(all(O_at(i) == "both", T_in(j + ahead) == "ett\xE4"))) {
            DO(S(j + ahead) = "ja");
            if (i > 2) {
                if (back(2)) return finish();
            } else {
                // With i at 1 there is no slot to step back to, so the empty slot stays and needs
                // a code of its own.
                DO(O(i) = "");
                return finish("88");
            }
        }
    }
    // Rule 4.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 1), FACT(E.Plural_Flag > 0), FACT(pending.empty()),
                 FACT(G_at(i) == 0))) {
        Make_English_Plural(E);
        return finish("01");
    }
    // Rule 5.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), FACT(pending.empty()), FACT(E.Verb_Form_Code == 0),
                 FACT(E.Plural_Flag > 0)) &&
        WHEN(any(ends_with(O_at(i - 2), " and"), O_at(i - 2) == "and"))) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 6.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 81)) && WHEN(S_at(j - 1) != " "))
        return finish("88");
    // Rule 7.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(G_at(i - 4) > 0, in_list(O_at(i - 2), " and or ")))) {
        // This comes before the merged text is built, so that whatever it does to the current slot
        // is included in the phrase.
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        // The flag is set last inside DO, so it stays false if reading a slot faults, and no
        // incomplete text is moved. The merges below use the same pattern. Here "cats", "and",
        // "dogs" in slots 1, 3 and 5 become "cats and dogs" in slot 1.
        DO(merged = O(i - 4) + " " + O(i - 2) + O(i - 1) + O(i); read = true);
        if (read && move_to(4, merged)) {
            cut();
            return finish();
        }
    }
    // Rule 8.
    if (WHEN_ALL(FACT(i > 1), not_lower_first(S_at(j)))) DO(O(i) = shared::capitalise(O(i)));
    // Rule 9.
    if (WHEN_ALL(FACT(right("05")), begins_with(O_at(i), "at kilo")) && WHEN(M(i - 2) == "Nu")) {
        // The preposition has to stand before the number: "5" followed by "at kilometres" becomes
        // "at 5 kilometres". It is taken off the unit here and put in front of the merged text
        // below.
        DO(O(i) = replace_at_word_starts(O(i), "at ", ""));
        Text merged;
        bool read = false;
        DO(merged = "at " + O(i - 2) + O(i - 1) + O(i); read = true);
        if (read && move_to(2, merged)) {
            // After the move i is the number's slot, which already has the code 05. The code is
            // therefore overwritten, not appended.
            DO(set_C(i, "88"));
            return finish();
        }
    }
    // Rule 10 (the first "95" at a code position).
    {
        // The position of the code is also the slot index: in "0195" the code is found at 3, and
        // O_at(3) is the second word. A k of 0 means there is none. Rule 29 is one source of this
        // code, for the "is" of "it is".
        const long k = find_code(C, "95");
        if (all(k > 0, E.Word_Class == 3, E.Verb_Form_Code > 1)) {
            if (WHEN(O_at(k) == "is")) DO(O(k) = "has");
            if (WHEN(in_list(O_at(k), " am are "))) DO(O(k) = "have");
            if (WHEN(in_list(O_at(k), " was were "))) DO(O(k) = "had");
            // The code changes even if the slot held none of the forms above, so a later search
            // for 95 passes this slot by.
            DO(set_C(k, "88"));
        }
    }
    // Rule 11.
    if (WHEN_ALL(FACT(G_at(i) == 0), FACT(pending.empty()), in_list(O_at(i), " my your our their his her its ")))
        return finish("98");
    // Rule 12.
    if (WHEN_ALL(FACT(right("05")), FACT(O_at(i) == "flag")) && WHEN(Val(S_at(j - 2)) > 0)) {
        Text merged;
        bool read = false;
        // The number is kept and the word replaced, so "3" and "flag" give "3 tickets"; the
        // Finnish word "lippu" has both senses.
        DO(merged = O(i - 2) + " tickets"; read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "01"));
            // After the move i is the number's slot and i + 2 the one the noun stood in, so this
            // carries the noun's flag over to the merged phrase.
            DO(G(i) = G(i + 2));
            return finish();
        }
    }
    // Rule 13.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty(), !C_has("78"))) {
        // Form code 1 gets the mark "pt" here, and form code 2 gets "pp" in rule 35. A verb with
        // form code 1 gets past this rule only with a pending word or a code 78.
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(i, "pt"));
        return finish();
    }
    // Rule 14.
    if (WHEN_ALL(FACT(right("0301")), FACT(E.Word_Class == 9), begins_with(O_at(i), "to be ")))
        return finish("88");
    // Rule 15.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0))) {
        Finish_Word_Case(E);
        code("01");
        // Rules 18, 33 and 49 look for this mark on an earlier slot when a later word is handled,
        // so it has to be set along with the code.
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 16.
    if (WHEN_ALL(FACT(right("05")), FACT(E.Word_Class == 5), FACT(G_at(i) == 0),
                 FACT(pending.empty())) && WHEN(M(i - 2) == "  ")) {
        // If the join is not made, the word goes on to the rules below.
        if (join()) return finish();
    }
    // Rule 17.
    if (WHEN_ALL(FACT(E.Verb_Form_Code == 0), FACT(right("01")), !C_has("78"), FACT(E.Word_Class == 3),
                 E.Headword == S_at(j), FACT(E.Previous_Plural_Flag > 0)))
        return finish("03");
    // Rule 18.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()), ends_with(E.Headword, "minen")) &&
        WHEN(M(i - 2) == "g1")) {
        Text merged;
        bool read = false;
        // Finnish puts the object before a noun in "-minen" and English puts it after, so the two
        // slots change places: pending "by", "the book" and "reading" give "by reading the book".
        DO(merged = pending + " " + O(i) + " " + O(i - 2); read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "88"));
            return finish();
        }
    }
    // Rule 19.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0),
                 not_lower_first(T_in(j + 2))) && WHEN(not_upper_first(S_at(j)))) {
        Finish_Word_Case(E);
        code("88");
        DO(set_M(i, "g1"));
        return finish();
    }
    // Rule 20 (every "be " as a word).
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), begins_with(O_at(i), "be "), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()))) {
        // The number comes from the previous word, not from the verb itself: "be tired" becomes
        // "is tired" after a singular and "are tired" after a plural.
        if (E.Previous_Plural_Flag == 0) DO(O(i) = replace_at_word_starts(O(i), "be ", "is "));
        if (E.Previous_Plural_Flag > 0) DO(O(i) = replace_at_word_starts(O(i), "be ", "are "));
    }
    // Rules 21 and 22 (every " am", " is", " are" as a word).
    if (all(i > 2, E.Word_Class == 3, E.Verb_Form_Code > 1))
        for (const Tail_Row& row : Perfect_Tails)
            if (WHEN(ends_with(O_at(i - 2), row.from))) DO(O(i - 2) = replace_word(O(i - 2), row.from + 1, row.to + 1));
    // The same pass one word further back reaches an auxiliary parted from its verb by another
    // word, as in "he is", "often", "seen". The test i > 4 makes sure that slot i - 4 exists.
    if (all(i > 4, E.Word_Class == 3, E.Verb_Form_Code > 1))
        for (const Tail_Row& row : Perfect_Tails)
            if (WHEN(ends_with(O_at(i - 4), row.from))) DO(O(i - 4) = replace_word(O(i - 4), row.from + 1, row.to + 1));
    // Rule 23.
    if (WHEN_ALL(FACT(E.Word_Class == 3), in_list(Right_View(S_at(j), 2), " ee ii oo uu ")))
        E.Plural_Flag = 1;
    // Rule 24.
    if (WHEN_ALL(FACT(i > 4), Val(O_at(i)) == 0, not_lower_first(S_at(j))) &&
        WHEN(Mid(E.Word_Marks, i - 4, 4) == "prva"))
        Join_Name_Phrase(E);
    // Rule 25.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3), S_at(j) == E.Headword, FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()), FACT(E.Plural_Flag == 0)) &&
        WHEN(all(O_at(i - 1) == " ", in_list(S_at(j - 2), " mahdollisuus mahdollisuutta ")))) {
        // The blank required at i - 1 rules out a comma or other punctuation between the two
        // words: "opportunity" and "leave" give "opportunity" and "to leave".
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rules 26 and 27.
    if (WHEN_ALL(FACT(i > 2), pending == "to be" || pending == "to be more") && WHEN(O_at(i - 2) == "former")) {
        Text merged;
        bool read = false;
        // The text leaves out both "former" and the pending words, so either pending form gives
        // the same result: "former" and "beautiful" become "to be even more beautiful", without a
        // second "more".
        DO(merged = "to be even more " + O(i); read = true);
        if (read && move_to(2, merged)) return finish();
    }
    // Rule 28.
    if (WHEN_ALL(FACT(E.Previous_Word_Class != 3), FACT(i > 2), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(pending, E.Preposition_Columns)) &&
        WHEN(begins_with(O_at(i - 2), pending + " "))) {
        // The previous slot already opens with the pending preposition, so the two belong to one
        // phrase. The blank in the test keeps "in" from matching a slot that begins with "into".
        Finish_Word_Case(E);
        if (join()) {
            DO(set_C(i, "01"));
            return finish();
        }
    }
    // Rule 29: "it is" as two output words.
    if (WHEN(O_at(i) == "it is")) {
        bool done = false;
        // One slot becomes three: the word, its separator and the second word. The flag is set
        // last, so i and the codes move on only when all three are written.
        DO(O(i) = "it"; O(i + 1) = " "; O(i + 2) = "is"; done = true);
        if (done) {
            i += 2;
            // Two codes are given at once, 29 for "it" and 95 for "is", to keep the codes level
            // with i, which has moved on by one word. Rule 10 can later find the 95 and turn "is"
            // into "has".
            return finish("2995");
        }
    }
    // Rule 30.
    if (WHEN_ALL(FACT(right("0388")), FACT(E.Word_Class == 3), E.Headword == S_at(j)) &&
        WHEN(begins_with(O_at(i - 4), "to ")))
        return finish("03");
    // Rule 31.
    if (WHEN_ALL(FACT(right("0103")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(pending.empty()))) {
        if (WHEN_ALL(FACT(M(i - 4) == "  "), begins_with(O_at(i - 2), "has ")))
            DO(set_C(i - 2, "88"));
        if (WHEN_ALL(FACT(M(i - 4) == "  "), begins_with(O_at(i - 2), "have ")))
            DO(set_C(i - 2, "88"));
    }
    // Rule 32.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0)) &&
        WHEN(all(O_at(i - 2) == "between", contains(O_at(i - 4), " and ")))) {
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        // The Finnish order is reversed: "France and Spain", "between", "border" become "border
        // between France and Spain".
        DO(merged = O(i) + " " + O(i - 2) + " " + O(i - 4); read = true);
        if (read && move_to(4, merged)) {
            // The codes of the two earlier words go, and the 88 given next stands for the whole
            // phrase.
            shared::cut_codes(E, 2);
            return finish("88");
        }
    }
    // Rules 33 and 34: the joined phrase goes on as the current word.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(all(M(i - 4) == "g1", O_at(i - 2) == "and"))) {
        Text merged;
        bool read = false;
        DO(merged = O(i - 4) + " and " + O(i); read = true);
        if (read && move_to(4, merged)) {
            // With both codes gone the merged slot has none, so the phrase is still the word being
            // handled and the rules below apply to it.
            shared::cut_codes(E, 2);
            // The slot now at i held the first noun, so the flag is set anew. It also keeps rule
            // 34 from acting on this phrase, as that rule asks for a flag of 0.
            DO(G(i) = 1);
        }
    }
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(pending.empty())) &&
        WHEN(all(M(i - 4) == "  ", O_at(i - 2) == "and"))) {
        Text merged;
        bool read = false;
        DO(merged = O(i - 4) + " and " + O(i); read = true);
        if (read && move_to(4, merged)) shared::cut_codes(E, 2);
    }
    // Rule 35.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3),
                 E.Headword == E.Current_Source_Token) && WHEN(O_at(i - 2) == "could be")) {
        // The form code is set before the form is made: "could be" followed by "see" needs "seen",
        // which is then marked "pp".
        E.Verb_Form_Code = 2;
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(i, "pp"));
        return finish();
    }
    // Rule 36.
    if (all(E.Word_Class == 3, E.Ing_Form_Flag > 0, pending.empty(), !C_has("78"))) {
        Make_Ing_Form(E);
        return finish("03");
    }
    // Rule 37.
    if (WHEN_ALL(FACT(right("03")), FACT(O_at(i) == "they"))) DO(O(i) = "them");
    // Rule 38.
    if (WHEN_ALL(FACT(!pending.empty()), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)))
        DO(G(i) = 0);
    // Rules 39 to 41.
    if (WHEN_ALL(in_list(O_at(i), E.Month_And_Day_Names), FACT(T_in(j + 2) == "lopulta"))) {
        pending = "from";
        // Moving j without i takes in the Finnish word without giving it an output slot; its sense
        // is carried by pending.
        j += 2;
    }
    // Here "lopulle saakka" is a single token, so j moves by 2. The next test takes the same words
    // as two tokens and moves by 4, and it writes the phrase into the slot instead of leaving it
    // in pending.
    if (WHEN_ALL(in_list(O_at(i), E.Month_And_Day_Names), FACT(T_in(j + 2) == "lopulle saakka"))) {
        pending = "until the end of";
        j += 2;
    }
    if (WHEN_ALL(in_list(O_at(i), E.Month_And_Day_Names), FACT(T_in(j + 2) == "lopulle"),
                 FACT(T_in(j + 4) == "saakka"))) {
        DO(O(i) = "until the end of " + O(i));
        j += 4;
        E.Word_Class = 8;
    }
    // Rule 42 (" by" as a word).
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3)) &&
        WHEN(all(ends_with(O_at(i - 2), " by"), in_list(Right_View(S_at(j - 2), 2), " ma m\xE4 ")))) {
        // The previous word ends in "ma" or "mä" but a verb follows, not a noun that "by" could
        // govern: "made by" becomes "made" and is coded 05.
        DO(O(i - 2) = replace_word(O(i - 2), "by", ""));
        DO(O(i - 2) = RTrim(O(i - 2)));
        DO(set_C(i - 2, "05"));
    }
    // Rule 43.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class == 3), FACT(pending.empty()), FACT(E.Verb_Form_Code == 0),
                 FACT(E.Plural_Flag == 0))) {
        DO(O(i) = "to " + O(i));
        return finish("03");
    }
    // Rule 44.
    if (WHEN_ALL(FACT(right("03")), FACT(E.Word_Class < 3), FACT(pending == "to"), FACT(E.Verb_Form_Code == 0)) &&
        WHEN(begins_with(O_at(i - 2), "to "))) {
        Finish_Word_Case(E);
        DO(O(i) = "to " + O(i));
        code("01");
        DO(set_M(i, "pr"));
        return finish();
    }
    // Rule 45.
    if (WHEN_ALL(FACT(j > 2), FACT(O_at(i) == "year"), FACT(G_at(i) > 0)) &&
        WHEN(Val(S_at(j - 2)) > 0)) {
        Text merged;
        bool read = false;
        DO(merged = O(i - 2) + " year"; read = true);
        if (read) {
            // The slot is still i - 2 here because the code is set before the move; the merges
            // above set it at i after moving.
            DO(set_C(i - 2, "01"));
            if (move_to(2, merged)) return finish();
        }
    }
    // Rule 46.
    if (WHEN_ALL(FACT(i == 3), FACT(E.Word_Class < 3)) &&
        WHEN(all(Lower_Case_Is(S_at(j - 2), "seuraa"), Lower_Case_Is(O_at(i - 2), "company")))) {
        // "Seuraa" can be a form of the noun for company or of the verb "to follow". As the first
        // word, with a noun after it, it is read as the verb, and its code is changed to match.
        DO(O(i - 2) = "follow");
        DO(set_C(i - 2, "03"));
    }
    // Rule 47.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), FACT(E.Plural_Flag == 0), FACT(E.Verb_Form_Code == 0),
                 FACT(pending.empty()), in_list(Right_View(S_at(j), 2), " aa ee ii oo uu \xE4\xE4 \xF6\xF6 ")))
        E.Plural_Flag = 1;
    // Rule 48.
    if (WHEN_ALL(FACT(S_at(j + 1) == " "), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0),
                 not_lower_first(S_at(j))) &&
        WHEN(not_lower_first(T_in(j + 2))))
        Join_Name_Phrase(E);
    // Rule 49.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(!pending.empty()),
                 in_list(pending, " my your our their his her its ")) &&
        WHEN(M(i - 2) == "g1")) {
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        // The possessive goes in front of the whole phrase: pending "his", "car" and "colour" give
        // "his car colour".
        DO(merged = pending + " " + O(i - 2) + " " + O(i); read = true);
        if (read && move_to(2, merged)) {
            DO(set_C(i, "88"));
            // The slot now at i was the genitive's, so its flag is cleared: the merged phrase is
            // no longer a genitive.
            DO(G(i) = 0);
            return finish();
        }
    }
    // Rule 50.
    if (E.Word_Class == 2) E.Word_Class = 1;
    // Rule 51.
    if (WHEN_ALL(FACT(O_at(i) == "to years"), FACT(S_at(j) == "vuoteen")))
        DO(O(i) = "for years");
    // Rules 52 to 54.
    if (WHEN_ALL(FACT(O_at(i) == "one"), FACT(S_at(j) == "yhden"))) E.Word_Class = 5;
    if (WHEN_ALL(FACT(O_at(i) == "one"), FACT(S_at(j) == "yksi"))) E.Word_Class = 5;
    if (WHEN_ALL(FACT(O_at(i) == "their"), FACT(S_at(j) == "niiden"))) E.Word_Class = 98;
    // Rule 55.
    if (WHEN_ALL(FACT(right("010305")), FACT(E.Word_Class > 2)) &&
        WHEN(O_at(i - 2) == "group of")) {
        // The word that follows is of a class above 2, so there is no noun for "of" to govern; the
        // slot becomes plain "group" with the code 01.
        DO(set_C(i - 2, "01"));
        DO(O(i - 2) = "group");
    }
    // Rule 56.
    if (all(E.Word_Class == 3, !C_has("78"), pending == "would")) {
        DO(O(i) = "would " + O(i));
        return finish("03");
    }
    // Rule 57 (as words).
    if (E.Possessor_Pronoun == "her") {
        // The blank in the test means that a word must come before the pronoun: "with him" becomes
        // "with her", while a slot holding just "him" is left alone.
        if (WHEN(ends_with(O_at(i), " him"))) DO(O(i) = replace_word(O(i), "him", "her"));
        if (WHEN(ends_with(O_at(i), " them"))) DO(O(i) = replace_word(O(i), "them", "her"));
    }
    // Rule 58.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Plural_Flag > 0), FACT(O_at(i) == "was")))
        DO(O(i) = "were");
    // Rule 59.
    if (WHEN_ALL(FACT(i > 2), FACT(O_at(i) == "until")) && WHEN(O_at(i - 1) != " "))
        return finish("81");
    // Rule 60.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(pending == "to")) &&
        WHEN(begins_with(O_at(i - 2), "to have "))) {
        Finish_Word_Case(E);
        DO(O(i) = "to the " + O(i));
        code("01");
        DO(set_M(i, "pr"));
        return finish();
    }
    // Rule 61 (" of" as a word).
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class == 3),
                 FACT(E.Verb_Form_Code == 0)) && WHEN(ends_with(O_at(i - 2), " of")))
        DO(O(i - 2) = RTrim(replace_word(O(i - 2), "of", "")));
    // Rule 62.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(O_at(i - 2) == "almost the whole"))
        DO(G(i - 2) = 1);
    // Rule 63.
    if (WHEN_ALL(FACT(i > 2), FACT(E.Word_Class < 3), FACT(G_at(i) == 0), FACT(pending.empty())) &&
        WHEN(all(Lower_Case_Is(O_at(i - 2), "pole"), Lower_Case_Is(S_at(j - 2), "puolalainen"))))
        DO(O(i - 2) = "polish");
    // Rule 64.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(i) == 0)) &&
        WHEN(all(Mid(E.Word_Marks, i - 4, 4) == "pr  ", O_at(i - 2) == "being"))) {
        Finish_Word_Case(E);
        Text merged;
        bool read = false;
        // Finnish puts the place before the noun and English after it, and "being" is dropped: "In
        // the garden", "being", "tree" become "tree in the garden". The lower case is needed
        // because the phrase may have opened the sentence.
        DO(merged = O(i) + " " + LCase(O(i - 4)); read = true);
        if (read && move_to(4, merged)) {
            shared::cut_codes(E, 2);
            code("88");
            // Four characters cover the marks of slots i and i + 2, counted from the new i. This
            // removes the "pr" of the place phrase, which no longer begins the merged text.
            DO(Mid_Set(E.Word_Marks, i, 4, "    "));
            return finish();
        }
    }
    // Rule 65.
    if (WHEN_ALL(FACT(C == "0103"), FACT(E.Word_Class < 3), FACT(G_at(i) > 0)) &&
        WHEN(Mid(E.Word_Marks, 1, 4) == "g1pp") && restructured())
        return finish();
    // A word that no rule finished arrives here with the changes made on the way, such as a new
    // pending word, class or position j.
    return Flow::Go_On;
}

}  // namespace kv::stage_7
