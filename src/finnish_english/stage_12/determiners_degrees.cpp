// Rule stage 12, rules 260 to 301: possessive determiners and articles, the
// first word of a sentence, number words and degree words joined with what
// follows them, modal verbs and the verbs after them, third infinitives,
// participles in "ava" and "ävä", the hyphenated coordination, coordinated
// genitives, earlier nouns made neutral, and pending prepositions placed.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_12/stage_12.h"

namespace kv::stage_12 {

using shared::contains;

namespace {
constexpr Literal_Words Possessives = " my your our their his her its ";
constexpr Literal_Words Modals = " can will could would should must ";
constexpr Literal_Words Degree_Words = " too under over about almost nearly different ";
// Number words that end a particle's slot.
constexpr const char* Number_Endings[] = {" dozen", " ten", " hundred", " thousand", " million"};
}  // namespace

Flow Stage_12::Determiners_Degrees_Modals() {
    // Rule 260: a possessive determiner at the head of a modifier's slot.
    DO(Rule_Position = InStr(S(P), " "));
    if (all(Rule_Position > 0, E.Word_Class > 5) && WHEN(in_list(Left_View(S_at(P), Rule_Position - 1), Possessives))) {
        DO(E.Possessor_Pronoun = Left(S(P), Rule_Position - 1));
        return finish("88");
    }
    // Rule 261: the first word of the sentence.
    if (WHEN_ALL(FACT(P == 1), FACT(E.Word_Class < 3), !Same_Lower_Case(S_at(P), T_at(i)))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        if (WHEN(G_at(P) > 0)) DO(set_M(1, "g1"));
        DO(Rule_Text = not_lower_first(S(P)) ? " " : " the ");
        if (!pending.empty()) {
            DO(S(P) = pending + Rule_Text + S(P));
            DO(set_M(1, "pr"));
        }
        C = "01";
        return finish();
    }
    // Rule 262: an adverb in "sti" before "different".
    if (right("05") && WHEN(all(S_at(P) == "different", ends_with(T_at(i - 2), "sti")))) DO(set_C(P - 2, "88"));
    // Rule 263: a participle in "ava" or "ävä" after an auxiliary.
    if (WHEN_ALL(FACT(E.Previous_Word_Class == 95), FACT(E.Word_Class == 3),
                 in_list(Right_View(T_at(i), 3), " ava \xE4v\xE4 "), FACT(!pending.empty()))) {
        pending.clear();
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        return finish("05");
    }
    // Rule 264: "tapaa" as a noun after a modifier.
    if (WHEN_ALL(FACT(right("05")), FACT(S_at(P) == "meet"), FACT(T_at(i) == "tapaa"))) {
        DO(S(P) = "method");
        E.Word_Class = 1;
    }
    // Rule 265: a degree adverb joined with a modifier; the joined slot goes
    // on as the current word.
    if (all(P > 2, E.Word_Class == 5, !pending.empty()) &&
        WHEN(in_list(S_at(P - 2), " closely very really too little under over still yet nearly almost "))) {
        if (join()) cut();
    }
    // Rule 266: a verb in its dictionary form.
    if (WHEN_ALL(FACT(P > 2), FACT(E.Word_Class == 3), T_at(i) == E.Headword)) {
        if (WHEN(T_at(i - 2) == "saattaa")) DO(S(P - 2) = "could");
        if (WHEN(stage::in_list_lower(S_at(P - 2), " what which "))) E.Plural_Flag = 1;
    }
    // Rule 267: "joka" with a noun as "every"; the joined slot goes on as
    // the current word.
    if (all(P > 2, E.Word_Class < 3, pending == "to") && WHEN(all(S_at(P - 2) == "which", T_at(i - 2) == "joka"))) {
        Text moved;
        bool read = false;
        DO(moved = "every " + S(P); read = true);
        if (read && move_to(2, moved)) cut();
    }
    // Rule 268: a pending possessive already placed.
    if (all(P > 2, E.Word_Class < 3, !pending.empty(), in_list(pending, Possessives))) {
        Rule_Position = Len(pending) + 1;
        if (WHEN(Left_View(S_at(P - 2), Rule_Position) == pending + " ")) pending.clear();
    }
    // Rule 269: "older" after a numeral.
    if (P > 2 && WHEN(all(S_at(P) == "older", ends_with(T_at(i), "paa"), M(P - 2) == "Nu"))) {
        DO(S(P) = "parents");
        E.Word_Class = 2;
        E.Plural_Flag = 1;
    }
    // Rule 270: "would" while a verb is held.
    if (WHEN_ALL(FACT(S_at(P) == "would"), FACT(!E.Held_Verb.empty())))
        return finish("88");
    // Rule 271: a plural genitive after a neutral word.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class < 3), FACT(E.Plural_Flag > 0), FACT(G_at(P) > 0))) {
        Make_English_Plural(E);
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 272: an agent phrase.
    if (WHEN(ends_with(S_at(P), " by"))) {
        DO(set_M(P, "pp"));
        return finish("03");
    }
    // Rule 273: "ensi" before a genitive.
    if (all(P > 2, E.Word_Class < 3) && WHEN(all(G_at(P) > 0, S_at(P - 2) == "next", T_at(i - 2) == "ensi"))) {
        DO(G(P - 2) = 1);
        DO(set_M(P - 2, "g1"));
    }
    // Rule 274: a negated perfect.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2) && WHEN(S_at(P - 2) == "do not"))
        DO(S(P - 2) = "have not");
    // Rule 275: two case-marked nouns after a verb with different endings
    // (the text compared starts empty in this rule: a source word too short
    // to give two characters compares as empty).
    if (all(right("0301"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty())) {
        Rule_Text.clear();
        DO(Rule_Text = Mid(T(i), Len(T(i)) - 2, 2));
        if (WHEN(Mid(T_at(i - 2), Len(T_at(i - 2)) - 2, 2) != Rule_Text)) DO(set_C(P - 2, "88"));
    }
    // Rule 276: a noun ending its clause moved before a placed preposition phrase.
    if (right("01") && WHEN(all(E.Word_Class < 3, G_at(P) == 0, pending.empty(), M(P - 2) == "pr",
                                  T_at(i + 1) != " "))) {
        Finish_Word_Case(E);
        if (Put_In_Front(" ")) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 277: coordinated genitives joined; the joined slot goes on as the
    // current word.
    if (all(right("0188"), E.Word_Class < 3) &&
        WHEN(all(G_at(P) > 0, in_list(S_at(P - 2), " and or "), M(P - 4) == "g1"))) {
        Finish_Word_Case(E);
        Text moved;
        bool read = false;
        DO(moved = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(4, moved)) shared::cut_codes(E, 2);
    }
    // Rule 278: the perfect auxiliary.
    if (all(right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        DO(if (S_at(P - 2) == "is") S(P - 2) = "has");
        DO(if (S_at(P - 2) == "are") S(P - 2) = "have");
    }
    // Rule 279: the third word after a plural verb.
    if (WHEN_ALL(FACT(P == 5), FACT(E.Word_Class < 3), FACT(E.Previous_Word_Class == 3),
                 FACT(E.Previous_Plural_Flag > 0), FACT(pending.empty()), FACT(G_at(P) == 0), FACT(E.Plural_Flag == 0),
                 !in_list(S_at(P), E.Title_Words))) {
        DO(Article_For_Word(E, S(P), Chosen_Article));
        DO(S(P) = Chosen_Article + " " + S(P));
        code("01");
        set_separator(i + 1, ", ");
        return finish();
    }
    // Rule 280: the hyphenated coordination.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0), FACT(T_at(i + 1) == "- "),
                 FACT(T_at(i + 2) == "ja"))) {
        Join_Hyphen_Pair(E);
    }
    // Rule 281: a modal verb.
    if (WHEN_ALL(in_list(S_at(P), Modals), FACT(E.Held_Verb.empty()), FACT(pending.empty())))
        return finish("03");
    // Rule 282: a verb after a modal.
    if (all(P > 4, E.Word_Class == 3) && WHEN(all(E.Headword == T_at(i), in_list(S_at(P - 4), Modals))))
        return finish("03");
    // Rule 283: the third infinitive.
    if (WHEN_ALL(FACT(E.Word_Class == 3), FACT(pending == "to"), FACT(E.Held_Verb.empty()),
                 in_list(Right_View(T_at(i), 4), " maan m\xE4\xE4n "))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 284: a participle in "ava" or "ävä" after a noun.
    if (WHEN_ALL(Len(T_at(i)) > 8, FACT(right("01")), FACT(E.Word_Class == 5), FACT(G_at(P) == 0),
                 in_list(Right_View(T_at(i), 3), " ava \xE4v\xE4 "), ends_with(S_at(P), "ing"))) {
        DO(set_M(P, "va"));
        return finish("05");
    }
    // Rules 285 to 287: the previous noun made neutral after a placed
    // possessive, before a postposition, or under the same pending word
    // with another ending.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty(),
            in_list(E.Previous_Pending_Word, Possessives)))
        DO(set_C(P - 2, "88"));
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(!E.Previous_Pending_Word.empty()), in_list(T_in(i + 2), E.Finnish_Postpositions)))
        DO(set_C(P - 2, "88"));
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word) &&
        WHEN(Right_View(S_at(P), 2) != Right_View(S_at(P - 2), 2)))
        DO(set_C(P - 2, "88"));
    // Rule 288: "luopumiseen".
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending == "from"), FACT(T_in(i + 2) == "luopumiseen"))) {
        pending = "for";
        DO(S(P) = "quitting the " + S(P));
        i += 2;
    }
    // Rule 289: "from" after "also from".
    if (all(P > 2, E.Word_Class < 3, pending == "from", E.Previous_Pending_Word == "also from")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 290: number words in a particle's slot.
    if (E.Word_Class == 8)
        for (const char* ending : Number_Endings)
            if (WHEN(ends_with(S_at(P), ending))) DO(set_M(P, "Nu"));
    // Rule 291: "to be" moved before a degree word.
    if (P > 2 && WHEN(all(begins_with(S_at(P), "to be "), stage::in_list_lower(S_at(P - 2), Degree_Words)))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to be ", ""));
        Text moved;
        bool read = false;
        DO(moved = "to be " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, moved)) {
            cut();
            return finish("88");
        }
    }
    // Rule 292: a modifier after a degree word; the joined slot goes on as
    // the current word.
    if (all(P > 2, E.Word_Class == 5) && WHEN(stage::in_list_lower(S_at(P - 2), Degree_Words))) {
        if (WHEN(Val(S_at(P)) > 0)) DO(set_M(P - 2, "Nu"));
        if (join()) {
            cut();
            DO(G(P) = G(P + 2));
        }
    }
    // Rule 293: a noun after a neutral numeral.
    if (all(right("88"), E.Word_Class == 1, pending.empty(), E.Plural_Flag == 0) &&
        WHEN(all(G_at(P) == 0, M(P - 2) == "Nu"))) {
        E.Plural_Flag = 1;
        DO(set_C(P - 2, "05"));
    }
    // Rule 294: a degree word before a number.
    if (WHEN_ALL(FACT(T_at(i + 1) == " "),
                 stage::in_list_lower(S_at(P), " only almost over under above nearly about different "),
                 ends_in_digit(T_in(i + 2)), !contains(T_in(i + 2), "-"))) {
        DO(S(P) = S(P) + " " + T_in(i + 2));
        i += 2;
        DO(set_M(P, "Nu"));
        return finish("05");
    }
    // Rule 295: a noun after a number (an empty slot counts as one).
    if (all(right("05"), E.Word_Class == 1)) {
        if (WHEN(ends_in_digit(S_at(P - 2)))) E.Plural_Flag = 1;
        if (WHEN(M(P - 2) == "Nu")) E.Plural_Flag = 1;
    }
    // Rule 296: a noun after punctuation.
    if (right("01") && WHEN(all(E.Word_Class < 3, pending.empty(), G_at(P) == 0, !E.Previous_Pending_Word.empty(),
                                  !Trim(T_at(i - 1)).empty())))
        DO(set_C(P - 2, "88"));
    // Rule 297: a past participle after "ei".
    if (all(right("0178"), E.Word_Class == 3, E.Verb_Form_Code == 2) &&
        WHEN(all(in_list(Right_View(T_at(i), 2), " ut yt "), T_at(i - 2) == "ei")))
        DO(S(P - 2) = "has not");
    // Rule 298: a particle ending in "olds".
    if (WHEN_ALL(FACT(E.Word_Class == 8), ends_with(S_at(P), "olds"))) return finish("88");
    // Rule 299: a personal pronoun at the head of a class-9 slot.
    DO(Rule_Position = InStr(S(P), " "));
    if (all(Rule_Position > 0, E.Word_Class == 9) &&
        WHEN(stage::in_list_lower(Left_View(S_at(P), Rule_Position - 1), " i you we they he she it ")))
        return finish("88");
    // Rule 300: a pending preposition after a neutral word.
    if (all(Right_View(C, 1) == "8", E.Word_Class < 3, !pending.empty()) && WHEN(M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        DO(set_M(P, "pr"));
        DO(Rule_Text = not_lower_first(T(i)) ? " " : " the ");
        DO(S(P) = pending + Rule_Text + S(P));
        return finish("01");
    }
    // Rule 301: a pending preposition after a noun.
    if (all(right("01"), E.Word_Class < 3, !pending.empty(), in_list(pending, E.Preposition_Columns)) &&
        WHEN(M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        DO(set_M(P, "pr"));
        DO(Rule_Text = not_lower_first(S(P)) ? " " : " the ");
        DO(S(P) = pending + Rule_Text + S(P));
        return finish("01");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_12
