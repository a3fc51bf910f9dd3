// Rule stage 12, rules 260 to 301: possessive determiners and articles, the
// first word of a sentence, number words and degree words joined with what
// follows them, modal verbs and the verbs after them, third infinitives,
// participles in "ava" and "ävä", the hyphenated coordination, coordinated
// genitives, earlier nouns made neutral, and pending prepositions placed.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_12/stage_12.h"

namespace kv::stage_12 {

using shared::contains;

namespace {
constexpr const char* Possessives = " my your our their his her its ";
constexpr const char* Modals = " can will could would should must ";
constexpr const char* Degree_Words = " too under over about almost nearly different ";
// Number words that end a particle's slot.
constexpr const char* Number_Endings[] = {" dozen", " ten", " hundred", " thousand", " million"};
}  // namespace

Flow Determiners_Degrees_Modals(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    Text& Rule_Text = R.Insert_Text;
    long& Rule_Position = R.Found_Position;

    // Rule 260: a possessive determiner at the head of a modifier's slot.
    DO(Rule_Position = InStr(R.S(P), " "));
    if (all(Rule_Position > 0, E.Word_Class > 5) && WHEN(in_list(Left(R.S(P), Rule_Position - 1), Possessives))) {
        DO(E.Possessor_Pronoun = Left(R.S(P), Rule_Position - 1));
        return R.finish("88");
    }
    // Rule 261: the first word of the sentence.
    if (WHEN(all(P == 1, E.Word_Class < 3, LCase(R.S(P)) != LCase(R.T(i))))) {
        if (E.Plural_Flag > 0) Make_English_Plural(E);
        if (WHEN(R.G(P) > 0)) DO(R.set_M(1, "g1"));
        DO(Rule_Text = not_lower_first(R.S(P)) ? " " : " the ");
        if (!pending.empty()) {
            DO(R.S(P) = pending + Rule_Text + R.S(P));
            DO(R.set_M(1, "pr"));
        }
        R.C = "01";
        return R.finish();
    }
    // Rule 262: an adverb in "sti" before "different".
    if (R.right("05") && WHEN(all(R.S(P) == "different", ends_with(R.T(i - 2), "sti")))) DO(R.set_C(P - 2, "88"));
    // Rule 263: a participle in "ava" or "ävä" after an auxiliary.
    if (WHEN(all(E.Previous_Word_Class == 95, E.Word_Class == 3, in_list(Right(R.T(i), 3), " ava \xE4v\xE4 "),
                 !pending.empty()))) {
        pending.clear();
        E.Ing_Form_Flag = 1;
        Make_Ing_Form(E);
        return R.finish("05");
    }
    // Rule 264: "tapaa" as a noun after a modifier.
    if (WHEN(all(R.right("05"), R.S(P) == "meet", R.T(i) == "tapaa"))) {
        DO(R.S(P) = "method");
        E.Word_Class = 1;
    }
    // Rule 265: a degree adverb joined with a modifier; the joined slot goes
    // on as the current word.
    if (all(P > 2, E.Word_Class == 5, !pending.empty()) &&
        WHEN(in_list(R.S(P - 2), " closely very really too little under over still yet nearly almost "))) {
        if (R.join()) R.cut();
    }
    // Rule 266: a verb in its dictionary form.
    if (WHEN(all(P > 2, E.Word_Class == 3, R.T(i) == E.Headword))) {
        if (WHEN(R.T(i - 2) == "saattaa")) DO(R.S(P - 2) = "could");
        if (WHEN(in_list(LCase(R.S(P - 2)), " what which "))) E.Plural_Flag = 1;
    }
    // Rule 267: "joka" with a noun as "every"; the joined slot goes on as
    // the current word.
    if (all(P > 2, E.Word_Class < 3, pending == "to") && WHEN(all(R.S(P - 2) == "which", R.T(i - 2) == "joka"))) {
        Text moved;
        bool read = false;
        DO(moved = "every " + R.S(P); read = true);
        if (read && R.move_to(2, moved)) R.cut();
    }
    // Rule 268: a pending possessive already placed.
    if (all(P > 2, E.Word_Class < 3, !pending.empty(), in_list(pending, Possessives))) {
        Rule_Position = Len(pending) + 1;
        if (WHEN(Left(R.S(P - 2), Rule_Position) == pending + " ")) pending.clear();
    }
    // Rule 269: "older" after a numeral.
    if (P > 2 && WHEN(all(R.S(P) == "older", ends_with(R.T(i), "paa"), R.M(P - 2) == "Nu"))) {
        DO(R.S(P) = "parents");
        E.Word_Class = 2;
        E.Plural_Flag = 1;
    }
    // Rule 270: "would" while a verb is held.
    if (WHEN(all(R.S(P) == "would", !E.Held_Verb.empty()))) return R.finish("88");
    // Rule 271: a plural genitive after a neutral word.
    if (WHEN(all(R.right("88"), E.Word_Class < 3, E.Plural_Flag > 0, R.G(P) > 0))) {
        Make_English_Plural(E);
        DO(R.set_M(P, "g1"));
        return R.finish("01");
    }
    // Rule 272: an agent phrase.
    if (WHEN(ends_with(R.S(P), " by"))) {
        DO(R.set_M(P, "pp"));
        return R.finish("03");
    }
    // Rule 273: "ensi" before a genitive.
    if (all(P > 2, E.Word_Class < 3) && WHEN(all(R.G(P) > 0, R.S(P - 2) == "next", R.T(i - 2) == "ensi"))) {
        DO(R.G(P - 2) = 1);
        DO(R.set_M(P - 2, "g1"));
    }
    // Rule 274: a negated perfect.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2) && WHEN(R.S(P - 2) == "do not"))
        DO(R.S(P - 2) = "have not");
    // Rule 275: two case-marked nouns after a verb with different endings
    // (the text compared starts empty in this rule: a source word too short
    // to give two characters compares as empty).
    if (all(R.right("0301"), E.Word_Class < 3, !pending.empty(), !E.Previous_Pending_Word.empty())) {
        Rule_Text.clear();
        DO(Rule_Text = Mid(R.T(i), Len(R.T(i)) - 2, 2));
        if (WHEN(Mid(R.T(i - 2), Len(R.T(i - 2)) - 2, 2) != Rule_Text)) DO(R.set_C(P - 2, "88"));
    }
    // Rule 276: a noun ending its clause moved before a placed preposition phrase.
    if (R.right("01") && WHEN(all(E.Word_Class < 3, R.G(P) == 0, pending.empty(), R.M(P - 2) == "pr",
                                  R.T(i + 1) != " "))) {
        Finish_Word_Case(E);
        if (Put_In_Front(R, " ")) {
            DO(R.set_C(P, "88"));
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 277: coordinated genitives joined; the joined slot goes on as the
    // current word.
    if (all(R.right("0188"), E.Word_Class < 3) &&
        WHEN(all(R.G(P) > 0, in_list(R.S(P - 2), " and or "), R.M(P - 4) == "g1"))) {
        Finish_Word_Case(E);
        Text moved;
        bool read = false;
        DO(moved = R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(4, moved)) shared::cut_codes(E, 2);
    }
    // Rule 278: the perfect auxiliary.
    if (all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2)) {
        DO(if (R.S(P - 2) == "is") R.S(P - 2) = "has");
        DO(if (R.S(P - 2) == "are") R.S(P - 2) = "have");
    }
    // Rule 279: the third word after a plural verb.
    if (WHEN(all(P == 5, E.Word_Class < 3, E.Previous_Word_Class == 3, E.Previous_Plural_Flag > 0, pending.empty(),
                 R.G(P) == 0, E.Plural_Flag == 0, !in_list(R.S(P), E.Title_Words)))) {
        DO(Article_For_Word(E, R.S(P), R.Chosen_Article));
        DO(R.S(P) = R.Chosen_Article + " " + R.S(P));
        R.code("01");
        R.set_separator(i + 1, ", ");
        return R.finish();
    }
    // Rule 280: the hyphenated coordination.
    if (WHEN(all(E.Word_Class < 3, pending.empty(), R.G(P) == 0, R.T(i + 1) == "- ", R.T(i + 2) == "ja"))) {
        Join_Hyphen_Pair(E);
    }
    // Rule 281: a modal verb.
    if (WHEN(all(in_list(R.S(P), Modals), E.Held_Verb.empty(), pending.empty()))) return R.finish("03");
    // Rule 282: a verb after a modal.
    if (all(P > 4, E.Word_Class == 3) && WHEN(all(E.Headword == R.T(i), in_list(R.S(P - 4), Modals))))
        return R.finish("03");
    // Rule 283: the third infinitive.
    if (WHEN(all(E.Word_Class == 3, pending == "to", E.Held_Verb.empty(),
                 in_list(Right(R.T(i), 4), " maan m\xE4\xE4n ")))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 284: a participle in "ava" or "ävä" after a noun.
    if (WHEN(all(Len(R.T(i)) > 8, R.right("01"), E.Word_Class == 5, R.G(P) == 0,
                 in_list(Right(R.T(i), 3), " ava \xE4v\xE4 "), ends_with(R.S(P), "ing")))) {
        DO(R.set_M(P, "va"));
        return R.finish("05");
    }
    // Rules 285 to 287: the previous noun made neutral after a placed
    // possessive, before a postposition, or under the same pending word
    // with another ending.
    if (all(R.right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty(),
            in_list(E.Previous_Pending_Word, Possessives)))
        DO(R.set_C(P - 2, "88"));
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty(),
                 in_list(R.T_in(i + 2), E.Finnish_Postpositions))))
        DO(R.set_C(P - 2, "88"));
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty(), pending == E.Previous_Pending_Word) &&
        WHEN(Right(R.S(P), 2) != Right(R.S(P - 2), 2)))
        DO(R.set_C(P - 2, "88"));
    // Rule 288: "luopumiseen".
    if (WHEN(all(E.Word_Class < 3, pending == "from", R.T_in(i + 2) == "luopumiseen"))) {
        pending = "for";
        DO(R.S(P) = "quitting the " + R.S(P));
        i += 2;
    }
    // Rule 289: "from" after "also from".
    if (all(P > 2, E.Word_Class < 3, pending == "from", E.Previous_Pending_Word == "also from")) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 290: number words in a particle's slot.
    if (E.Word_Class == 8)
        for (const char* ending : Number_Endings)
            if (WHEN(ends_with(R.S(P), ending))) DO(R.set_M(P, "Nu"));
    // Rule 291: "to be" moved before a degree word.
    if (P > 2 && WHEN(all(begins_with(R.S(P), "to be "), in_list(LCase(R.S(P - 2)), Degree_Words)))) {
        DO(R.S(P) = Replace(R.S(P), "to be ", ""));
        Text moved;
        bool read = false;
        DO(moved = "to be " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, moved)) {
            R.cut();
            return R.finish("88");
        }
    }
    // Rule 292: a modifier after a degree word; the joined slot goes on as
    // the current word.
    if (all(P > 2, E.Word_Class == 5) && WHEN(in_list(LCase(R.S(P - 2)), Degree_Words))) {
        if (WHEN(Val(R.S(P)) > 0)) DO(R.set_M(P - 2, "Nu"));
        if (R.join()) {
            R.cut();
            DO(R.G(P) = R.G(P + 2));
        }
    }
    // Rule 293: a noun after a neutral numeral.
    if (all(R.right("88"), E.Word_Class == 1, pending.empty(), E.Plural_Flag == 0) &&
        WHEN(all(R.G(P) == 0, R.M(P - 2) == "Nu"))) {
        E.Plural_Flag = 1;
        DO(R.set_C(P - 2, "05"));
    }
    // Rule 294: a degree word before a number.
    if (WHEN(all(R.T(i + 1) == " ", in_list(LCase(R.S(P)), " only almost over under above nearly about different "),
                 ends_in_digit(R.T_in(i + 2)), !contains(R.T_in(i + 2), "-")))) {
        DO(R.S(P) = R.S(P) + " " + R.T_in(i + 2));
        i += 2;
        DO(R.set_M(P, "Nu"));
        return R.finish("05");
    }
    // Rule 295: a noun after a number (an empty slot counts as one).
    if (all(R.right("05"), E.Word_Class == 1)) {
        if (WHEN(ends_in_digit(R.S(P - 2)))) E.Plural_Flag = 1;
        if (WHEN(R.M(P - 2) == "Nu")) E.Plural_Flag = 1;
    }
    // Rule 296: a noun after punctuation.
    if (R.right("01") && WHEN(all(E.Word_Class < 3, pending.empty(), R.G(P) == 0, !E.Previous_Pending_Word.empty(),
                                  !Trim(R.T(i - 1)).empty())))
        DO(R.set_C(P - 2, "88"));
    // Rule 297: a past participle after "ei".
    if (all(R.right("0178"), E.Word_Class == 3, E.Verb_Form_Code == 2) &&
        WHEN(all(in_list(Right(R.T(i), 2), " ut yt "), R.T(i - 2) == "ei")))
        DO(R.S(P - 2) = "has not");
    // Rule 298: a particle ending in "olds".
    if (WHEN(all(E.Word_Class == 8, ends_with(R.S(P), "olds")))) return R.finish("88");
    // Rule 299: a personal pronoun at the head of a class-9 slot.
    DO(Rule_Position = InStr(R.S(P), " "));
    if (all(Rule_Position > 0, E.Word_Class == 9) &&
        WHEN(in_list(LCase(Left(R.S(P), Rule_Position - 1)), " i you we they he she it ")))
        return R.finish("88");
    // Rule 300: a pending preposition after a neutral word.
    if (all(Right(R.C, 1) == "8", E.Word_Class < 3, !pending.empty()) && WHEN(R.M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        DO(R.set_M(P, "pr"));
        DO(Rule_Text = not_lower_first(R.T(i)) ? " " : " the ");
        DO(R.S(P) = pending + Rule_Text + R.S(P));
        return R.finish("01");
    }
    // Rule 301: a pending preposition after a noun.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty(), in_list(pending, E.Preposition_Columns)) &&
        WHEN(R.M(P - 2) == "  ")) {
        Finish_Word_Case(E);
        DO(R.set_M(P, "pr"));
        DO(Rule_Text = not_lower_first(R.S(P)) ? " " : " the ");
        DO(R.S(P) = pending + Rule_Text + R.S(P));
        return R.finish("01");
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_12
