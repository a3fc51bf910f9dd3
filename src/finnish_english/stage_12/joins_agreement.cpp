// Rule stage 12, rules 93 to 130: words joined to the previous slot by a
// shared preposition or pending word, "per cent", translatives after "for",
// perfects after "am", "is" and "are", agreement with a plural subject, a
// number and its noun moved in front of an opening phrase, coordinated
// genitives, the subject of a question whose verb is held, numbers after an
// auxiliary, negated modals and single word senses.
#include "english_forms/english_forms.h"
#include "finnish_english/names/join_name_phrase.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_12/stage_12.h"

namespace kv::stage_12 {

using shared::contains;

namespace {
// The surname that "bite" stands for when its source word is written with
// a capital.
constexpr const char* Bite_Surname = "Purra";

// A sentence-initial auxiliary written with a capital, and its lower case.
struct Opening_Auxiliary {
    const char* written;
    const char* lower;
};
constexpr Opening_Auxiliary Opening_Auxiliaries[] = {{"Is ", "is "}, {"Am ", "am "}, {"Are ", "are "}};

constexpr Literal_Words Negated_Modals = " could would should must has have had ";
}  // namespace

Flow Stage_12::Joins_Agreement_Questions() {
    // Rule 93: a word that shares the previous slot's pending word.
    if (all(right("01"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(Left_View(S_at(P - 2), Len(pending) + 1) == pending + " ")) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 94: the perfect after "am", "is" or "are", with a negation verb
    // earlier in the sentence (found at a code position) placed after it.
    if (WHEN_ALL(FACT(right("95")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 2), FACT(G_at(P) == 0),
                 FACT(pending.empty()))) {
        Make_English_Verb_Form(E);
        Rule_Position = find_code(C, "78");
        DO(if (S_at(P - 2) == "am") S(P - 2) = "have");
        DO(if (S_at(P - 2) == "is") S(P - 2) = "has");
        DO(if (S_at(P - 2) == "are") S(P - 2) = "have");
        if (Rule_Position > 0) {
            DO(S(P - 2) = S(P - 2) + " not");
            DO(set_C(Rule_Position, "88"));
            DO(S(Rule_Position).clear());
        }
        DO(set_M(P, "pp"));
        return finish("03");
    }
    // Rule 95: a plural first word before punctuation.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(P == 1), FACT(T_at(i + 1) != " "), FACT(E.Plural_Flag > 0),
                 FACT(pending.empty()))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 96.
    if (WHEN_ALL(FACT(S_at(P) == "male"), FACT(P > 2), begins_with(T_at(i), "U"))) DO(S(P) = "Uros");
    // Rule 97.
    if (all(pending == "he has", E.Possessor_Pronoun == "their")) pending = "they have";
    // Rule 98: a plural verb makes the possessor "their".
    if (WHEN_ALL(FACT(E.Previous_Plural_Flag > 0), FACT(E.Word_Class == 3),
                 in_list(Right_View(T_at(i), 3), " vat v\xE4t ")))
        E.Possessor_Pronoun = "their";
    // Rule 99: the separator after a hyphenated word.
    if (WHEN_ALL(contains(S_at(P), "-"), FACT(T_at(i + 1) == "- "))) set_separator(i + 1, " ");
    // Rule 100: "per cent" after a number.
    if (WHEN_ALL(FACT(S_at(P) == "per cent"), FACT(i > 2), FACT(!pending.empty())) && WHEN(Val(S_at(P - 2)) > 0)) {
        Text moved;
        bool read = false;
        DO(moved = pending + " " + S(P - 2) + " per cent"; read = true);
        if (read && move_to(2, moved)) {
            DO(set_C(P, "01"));
            return finish();
        }
    }
    // Rule 101: an auxiliary opening the sentence in lower case.
    if (P == 3)
        for (const Opening_Auxiliary& a : Opening_Auxiliaries)
            if (WHEN(begins_with(S_at(1), a.written))) DO(S(1) = stage::replace_whole_words(S(1), a.written, a.lower));
    // Rule 102: a capitalised word before a capitalised word (or the end).
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0), not_lower_first(T_at(i)),
                 FACT(T_at(i + 1) == " ")) &&
        WHEN(not_lower_first(T_in(i + 2))))
        Join_Name_Phrase(E);
    // Rule 103: a verb with " by" after a genitive.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), ends_with(S_at(P), " by")) &&
        WHEN(M(P - 2) == "g1")) {
        DO(set_M(P, "pp"));
        return finish("03");
    }
    // Rule 104: an untranslated translative after "for".
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class < 3), FACT(pending.empty()),
                 FACT(E.Previous_Pending_Word == "for"), ends_with(S_at(P), "ksi")) &&
        WHEN(S_at(P) == T_at(i))) {
        Text moved;
        bool read = false;
        DO(moved = S(P - 2) + S(P - 1) + Left(S(P), Len(S(P)) - 3); read = true);
        if (read && move_to(2, moved)) return finish();
    }
    // Rule 105: two translatives joined by "and".
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), ends_with(T_at(i), "ksi")) &&
        WHEN(all(S_at(P) == T_at(i), S_at(P - 2) == "and", ends_with(T_at(i - 4), "ksi")))) {
        Text moved;
        bool read = false;
        DO(moved = S(P - 4) + " and " + Left(S(P), Len(S(P)) - 3); read = true);
        if (read && move_to(4, moved)) {
            cut();
            return finish();
        }
    }
    // Rule 106: a number and its noun after an opening prepositional phrase.
    if (WHEN_ALL(FACT(C == "0105"), FACT(E.Word_Class < 3), FACT(pending.empty()), FACT(G_at(P) == 0))) {
        if (WHEN(any(Val(S_at(P - 2)) > 0, in_list(S_at(P - 2), E.Number_Words)))) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            E.Plural_Flag = 0;
        }
        if (WHEN_ALL(M(1) == "pr", FACT(T_at(i + 1) != " "))) {
            Text moved;
            bool read = false;
            DO(moved = S(P - 2) + S(P - 1) + S(P) + " " + S(P - 4); read = true);
            if (read && move_to(4, moved)) {
                C = "88";
                shared::blank_marks(E, 1, 4);
                return finish();
            }
        }
    }
    // Rule 107: "toisen" as an attribute.
    if (WHEN_ALL(FACT(S_at(P) == "second"), FACT(T_at(i) == "toisen"))) {
        E.Word_Class = 5;
        DO(G(P) = 1);
        DO(set_M(P, "g1"));
        return finish("05");
    }
    // Rule 108: a modifier and a noun after coordinated genitives, joined;
    // the joined slot goes on as the current word.
    if (WHEN_ALL(FACT(right("018805")), FACT(G_at(P) > 0)) &&
        WHEN(all(M(P - 6) == "g1", in_list(S_at(P - 4), " and or ")))) {
        if (join()) {
            DO(G(P) = 1);
            DO(G(P + 2) = 0);
            cut();
        }
    }
    // Rule 109: "ring" after a name.
    if (WHEN_ALL(FACT(P > 2), FACT(S_at(P) == "ring"), FACT(E.Word_Class == 3), !begins_with(T_at(i), "ren")) &&
        WHEN(not_lower_first(T_at(i - 2))))
        DO(S(P) = "play");
    // Rule 110: a genitive before "ja" or "tai".
    if (WHEN_ALL(FACT(G_at(P) > 0), in_list(T_in(i + 2), " ja tai "))) {
        DO(G(P) = 1);
        E.Word_Class = 1;
        DO(set_M(P, "g1"));
        return finish("01");
    }
    // Rule 111: a genitive after a verb.
    if (WHEN_ALL(FACT(E.Previous_Word_Class == 3), FACT(E.Word_Class < 3), !in_list(T_in(i + 2), " ja tai "),
                 FACT(G_at(P) == 1))) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 112: a modifier that shares the previous word's preposition.
    if (all(right("05"), E.Word_Class == 5, !pending.empty(), pending == E.Previous_Pending_Word)) {
        if (join()) return finish();
    }
    // Rule 113: an infinitive after an absorbed word.
    if (WHEN_ALL(FACT(right("88")), FACT(E.Word_Class == 3), T_at(i) == E.Headword, FACT(E.Held_Verb.empty()),
                 FACT(E.Held_Question_Verb.empty())) &&
        WHEN(all(S_at(P - 1) == " ", E.Verb_Form_Code == 0, pending.empty()))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 114: a possessive pronoun, a modifier and a noun.
    if (all(right("05"), E.Word_Class < 3, in_list(pending, " my your our their his her its ")) &&
        WHEN(M(P - 2) == "g1")) {
        Text moved;
        bool read = false;
        DO(moved = pending + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, moved)) {
            DO(set_C(P, "01"));
            DO(set_M(P, "ns"));
            if (E.Plural_Flag > 0) Finish_Word_Case(E);
            return finish();
        }
    }
    // Rule 115: the subject of a question whose verb is held.
    if (WHEN_ALL(FACT(E.Word_Class < 3), FACT(!E.Held_Verb.empty()), Lower_Case_Is(T_at(i), E.Headword))) {
        DO(if (Lower_Case_Is(S_at(P - 2), "do")) S(P - 2) = "does");
        Finish_Word_Case(E);
        Rule_Text.clear();
        if (WHEN(stage::in_list_lower(S_at(P - 2), " do does did "))) Rule_Text = "the ";
        if (WHEN(not_lower_first(S_at(P)))) Rule_Text.clear();
        DO(S(P) = Rule_Text + S(P) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
        return finish("88");
    }
    // Rule 116: "bite" as a surname.
    if (WHEN_ALL(FACT(S_at(P) == "bite"), begins_with(T_at(i), "P"))) {
        DO(S(P) = Bite_Surname);
        pending.clear();
        E.Word_Class = 2;
        if (WHEN(Right_View(T_at(i), 1) == "n")) DO(G(P) = 1);
    }
    // Rules 117 and 118: a number after an auxiliary.
    if (WHEN(all(right("95"), any(Val(S_at(P)) > 0, in_list(S_at(P), E.Number_Words)), pending.empty(),
                 G_at(P) == 0))) {
        DO(set_M(P, "Nu"));
        return finish("05");
    }
    // Rule 119: " by" as the second word, after a genitive.
    if (WHEN_ALL(FACT(C == "01"), ends_with(S_at(P), " by"), FACT(E.Verb_Form_Code == 0)) && WHEN(M(P - 2) == "g1")) {
        DO(set_M(P, "pp"));
        return finish("03");
    }
    // Rule 120.
    if (WHEN(S_at(P) == "a person")) DO(S(P) = "person");
    // Rule 121: genitives coordinated by "and" or "or", joined; the joined
    // slot goes on as the current word.
    if (WHEN_ALL(FACT(right("0188")), FACT(E.Word_Class < 3), FACT(G_at(P) > 0))) {
        if (WHEN_ALL(FACT(M(P - 4) == "ns"), in_list(S_at(P - 2), " and or "))) {
            Finish_Word_Case(E);
            E.Plural_Flag = 0;
            DO(set_M(P - 4, "g1"));
        }
        if (WHEN_ALL(FACT(M(P - 4) == "g1"), in_list(S_at(P - 2), " and or "))) {
            Finish_Word_Case(E);
            E.Plural_Flag = 0;
            Text moved;
            bool read = false;
            DO(moved = S(P - 4) + " " + S(P - 2) + S(P - 1) + S(P); read = true);
            if (read && move_to(4, moved)) shared::cut_codes(E, 2);
        }
    }
    // Rule 122.
    if (WHEN(S_at(P) == "no")) return finish("78");
    // Rules 123 to 125: modals after the negation verb (found at a code
    // position), which is emptied.
    Rule_Position = find_code(C, "78");
    if (Rule_Position > 0 && WHEN(all(S_at(P) == "can", T_at(i) == "voi"))) {
        DO(S(P) = "cannot");
        DO(set_C(Rule_Position, "88"));
        DO(S(Rule_Position).clear());
        E.Word_Class = 95;
    }
    if (Rule_Position > 0 && WHEN(in_list(S_at(P), Negated_Modals))) {
        DO(S(P) = S(P) + " not");
        DO(set_C(Rule_Position, "88"));
        DO(S(Rule_Position).clear());
        E.Word_Class = 95;
    }
    if (Rule_Position > 0 && in_list(pending, Negated_Modals)) {
        pending += " not";
        DO(set_C(Rule_Position, "88"));
        DO(S(Rule_Position).clear());
    }
    // Rule 126: a single function word.
    if (WHEN_ALL(FACT(E.Word_Class == 9), !contains(S_at(P), " "), FACT(E.Held_Verb.empty())))
        return finish("88");
    // Rule 127: a source word with a colon.
    if (WHEN_ALL(contains(T_at(i), ":"), FACT(!pending.empty()))) {
        DO(S(P) = pending + " " + S(P));
        E.Word_Class = 5;
        DO(G(P) = 1);
        DO(set_M(P, "pr"));
        return finish("05");
    }
    // Rule 128: a "be" verb after a noun.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(pending.empty()), FACT(E.Verb_Form_Code == 0),
                 FACT(E.Plural_Flag == 0), begins_with(S_at(P), "be "))) {
        if (E.Previous_Plural_Flag == 0) {
            DO(S(P) = word_forms::Replace_Words(S(P), "be ", "is "));
            return finish("03");
        }
        if (E.Previous_Plural_Flag > 0) {
            DO(S(P) = "will " + S(P));
            return finish("03");
        }
    }
    // Rule 129: "to the " after a verb with "to".
    if (all(right("03"), E.Word_Class < 3, pending == "to") && WHEN(begins_with(S_at(P - 2), "to "))) {
        Finish_Word_Case(E);
        DO(S(P) = "to the " + S(P));
        DO(set_M(P, "pr"));
        return finish("01");
    }
    // Rule 130: a verb after a plural subject.
    if (all(right("01"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Plural_Flag == 0,
            E.Previous_Plural_Flag > 0))
        return finish("03");
    return Flow::Go_On;
}

}  // namespace kv::stage_12
