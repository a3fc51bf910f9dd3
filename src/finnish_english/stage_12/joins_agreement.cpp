// Rule stage 12, rules 93 to 130: words joined to the previous slot by a
// shared preposition or pending word, "per cent", translatives after "for",
// perfects after "am", "is" and "are", agreement with a plural subject, a
// number and its noun moved in front of an opening phrase, coordinated
// genitives, the subject of a question whose verb is held, numbers after an
// auxiliary, negated modals and single word senses.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_12/stage_12.h"
#include "finnish_english/names/join_name_phrase.h"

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

constexpr const char* Negated_Modals = " could would should must has have had ";
}  // namespace

Flow Joins_Agreement_Questions(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    Text& Rule_Text = R.Insert_Text;
    long& Rule_Position = R.Found_Position;

    // Rule 93: a word that shares the previous slot's pending word.
    if (all(R.right("01"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(Left(R.S(P - 2), Len(pending) + 1) == pending + " ")) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 94: the perfect after "am", "is" or "are", with a negation verb
    // earlier in the sentence (found at a code position) placed after it.
    if (WHEN(all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2, R.G(P) == 0, pending.empty()))) {
        Make_English_Verb_Form(E);
        Rule_Position = find_code(R.C, "78");
        DO(if (R.S(P - 2) == "am") R.S(P - 2) = "have");
        DO(if (R.S(P - 2) == "is") R.S(P - 2) = "has");
        DO(if (R.S(P - 2) == "are") R.S(P - 2) = "have");
        if (Rule_Position > 0) {
            DO(R.S(P - 2) = R.S(P - 2) + " not");
            DO(R.set_C(Rule_Position, "88"));
            DO(R.S(Rule_Position).clear());
        }
        DO(R.set_M(P, "pp"));
        return R.finish("03");
    }
    // Rule 95: a plural first word before punctuation.
    if (WHEN(all(E.Word_Class < 3, P == 1, R.T(i + 1) != " ", E.Plural_Flag > 0, pending.empty()))) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 96.
    if (WHEN(all(R.S(P) == "male", P > 2, begins_with(R.T(i), "U")))) DO(R.S(P) = "Uros");
    // Rule 97.
    if (all(pending == "he has", E.Possessor_Pronoun == "their")) pending = "they have";
    // Rule 98: a plural verb makes the possessor "their".
    if (WHEN(all(E.Previous_Plural_Flag > 0, E.Word_Class == 3, in_list(Right(R.T(i), 3), " vat v\xE4t "))))
        E.Possessor_Pronoun = "their";
    // Rule 99: the separator after a hyphenated word.
    if (WHEN(all(contains(R.S(P), "-"), R.T(i + 1) == "- "))) R.set_separator(i + 1, " ");
    // Rule 100: "per cent" after a number.
    if (WHEN(all(R.S(P) == "per cent", i > 2, !pending.empty())) && WHEN(Val(R.S(P - 2)) > 0)) {
        Text moved;
        bool read = false;
        DO(moved = pending + " " + R.S(P - 2) + " per cent"; read = true);
        if (read && R.move_to(2, moved)) {
            DO(R.set_C(P, "01"));
            return R.finish();
        }
    }
    // Rule 101: an auxiliary opening the sentence in lower case.
    if (P == 3)
        for (const Opening_Auxiliary& a : Opening_Auxiliaries)
            if (WHEN(begins_with(R.S(1), a.written))) DO(R.S(1) = Replace(R.S(1), a.written, a.lower));
    // Rule 102: a capitalised word before a capitalised word (or the end).
    if (WHEN(all(E.Word_Class < 3, pending.empty(), R.G(P) == 0, not_lower_first(R.T(i)), R.T(i + 1) == " ")) &&
        WHEN(not_lower_first(R.T_in(i + 2))))
        Join_Name_Phrase(E);
    // Rule 103: a verb with " by" after a genitive.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, ends_with(R.S(P), " by"))) && WHEN(R.M(P - 2) == "g1")) {
        DO(R.set_M(P, "pp"));
        return R.finish("03");
    }
    // Rule 104: an untranslated translative after "for".
    if (WHEN(all(R.right("01"), E.Word_Class < 3, pending.empty(), E.Previous_Pending_Word == "for",
                 ends_with(R.S(P), "ksi"))) &&
        WHEN(R.S(P) == R.T(i))) {
        Text moved;
        bool read = false;
        DO(moved = R.S(P - 2) + R.S(P - 1) + Left(R.S(P), Len(R.S(P)) - 3); read = true);
        if (read && R.move_to(2, moved)) return R.finish();
    }
    // Rule 105: two translatives joined by "and".
    if (WHEN(all(R.right("0188"), E.Word_Class < 3, ends_with(R.T(i), "ksi"))) &&
        WHEN(all(R.S(P) == R.T(i), R.S(P - 2) == "and", ends_with(R.T(i - 4), "ksi")))) {
        Text moved;
        bool read = false;
        DO(moved = R.S(P - 4) + " and " + Left(R.S(P), Len(R.S(P)) - 3); read = true);
        if (read && R.move_to(4, moved)) {
            R.cut();
            return R.finish();
        }
    }
    // Rule 106: a number and its noun after an opening prepositional phrase.
    if (WHEN(all(R.C == "0105", E.Word_Class < 3, pending.empty(), R.G(P) == 0))) {
        if (WHEN(any(Val(R.S(P - 2)) > 0, in_list(R.S(P - 2), E.Number_Words)))) {
            E.Plural_Flag = 1;
            Make_English_Plural(E);
            E.Plural_Flag = 0;
        }
        if (WHEN(all(R.M(1) == "pr", R.T(i + 1) != " "))) {
            Text moved;
            bool read = false;
            DO(moved = R.S(P - 2) + R.S(P - 1) + R.S(P) + " " + R.S(P - 4); read = true);
            if (read && R.move_to(4, moved)) {
                R.C = "88";
                shared::blank_marks(E, 1, 4);
                return R.finish();
            }
        }
    }
    // Rule 107: "toisen" as an attribute.
    if (WHEN(all(R.S(P) == "second", R.T(i) == "toisen"))) {
        E.Word_Class = 5;
        DO(R.G(P) = 1);
        DO(R.set_M(P, "g1"));
        return R.finish("05");
    }
    // Rule 108: a modifier and a noun after coordinated genitives, joined;
    // the joined slot goes on as the current word.
    if (WHEN(all(R.right("018805"), R.G(P) > 0)) && WHEN(all(R.M(P - 6) == "g1", in_list(R.S(P - 4), " and or ")))) {
        if (R.join()) {
            DO(R.G(P) = 1);
            DO(R.G(P + 2) = 0);
            R.cut();
        }
    }
    // Rule 109: "ring" after a name.
    if (WHEN(all(P > 2, R.S(P) == "ring", E.Word_Class == 3, !begins_with(R.T(i), "ren"))) &&
        WHEN(not_lower_first(R.T(i - 2))))
        DO(R.S(P) = "play");
    // Rule 110: a genitive before "ja" or "tai".
    if (WHEN(all(R.G(P) > 0, in_list(R.T_in(i + 2), " ja tai ")))) {
        DO(R.G(P) = 1);
        E.Word_Class = 1;
        DO(R.set_M(P, "g1"));
        return R.finish("01");
    }
    // Rule 111: a genitive after a verb.
    if (WHEN(all(E.Previous_Word_Class == 3, E.Word_Class < 3, !in_list(R.T_in(i + 2), " ja tai "), R.G(P) == 1))) {
        Finish_Word_Case(E);
        return R.finish("01");
    }
    // Rule 112: a modifier that shares the previous word's preposition.
    if (all(R.right("05"), E.Word_Class == 5, !pending.empty(), pending == E.Previous_Pending_Word)) {
        if (R.join()) return R.finish();
    }
    // Rule 113: an infinitive after an absorbed word.
    if (WHEN(all(R.right("88"), E.Word_Class == 3, R.T(i) == E.Headword, E.Held_Verb.empty(),
                 E.Held_Question_Verb.empty())) &&
        WHEN(all(R.S(P - 1) == " ", E.Verb_Form_Code == 0, pending.empty()))) {
        DO(R.S(P) = "to " + R.S(P));
        return R.finish("03");
    }
    // Rule 114: a possessive pronoun, a modifier and a noun.
    if (all(R.right("05"), E.Word_Class < 3, in_list(pending, " my your our their his her its ")) &&
        WHEN(R.M(P - 2) == "g1")) {
        Text moved;
        bool read = false;
        DO(moved = pending + " " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, moved)) {
            DO(R.set_C(P, "01"));
            DO(R.set_M(P, "ns"));
            if (E.Plural_Flag > 0) Finish_Word_Case(E);
            return R.finish();
        }
    }
    // Rule 115: the subject of a question whose verb is held.
    if (WHEN(all(E.Word_Class < 3, !E.Held_Verb.empty(), LCase(R.T(i)) == E.Headword))) {
        DO(if (LCase(R.S(P - 2)) == "do") R.S(P - 2) = "does");
        Finish_Word_Case(E);
        Rule_Text.clear();
        if (WHEN(in_list(LCase(R.S(P - 2)), " do does did "))) Rule_Text = "the ";
        if (WHEN(not_lower_first(R.S(P)))) Rule_Text.clear();
        DO(R.S(P) = Rule_Text + R.S(P) + " " + E.Held_Verb);
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
        return R.finish("88");
    }
    // Rule 116: "bite" as a surname.
    if (WHEN(all(R.S(P) == "bite", begins_with(R.T(i), "P")))) {
        DO(R.S(P) = Bite_Surname);
        pending.clear();
        E.Word_Class = 2;
        if (WHEN(Right(R.T(i), 1) == "n")) DO(R.G(P) = 1);
    }
    // Rules 117 and 118: a number after an auxiliary.
    if (WHEN(all(R.right("95"), any(Val(R.S(P)) > 0, in_list(R.S(P), E.Number_Words)), pending.empty(),
                 R.G(P) == 0))) {
        DO(R.set_M(P, "Nu"));
        return R.finish("05");
    }
    // Rule 119: " by" as the second word, after a genitive.
    if (WHEN(all(R.C == "01", ends_with(R.S(P), " by"), E.Verb_Form_Code == 0)) && WHEN(R.M(P - 2) == "g1")) {
        DO(R.set_M(P, "pp"));
        return R.finish("03");
    }
    // Rule 120.
    if (WHEN(R.S(P) == "a person")) DO(R.S(P) = "person");
    // Rule 121: genitives coordinated by "and" or "or", joined; the joined
    // slot goes on as the current word.
    if (WHEN(all(R.right("0188"), E.Word_Class < 3, R.G(P) > 0))) {
        if (WHEN(all(R.M(P - 4) == "ns", in_list(R.S(P - 2), " and or ")))) {
            Finish_Word_Case(E);
            E.Plural_Flag = 0;
            DO(R.set_M(P - 4, "g1"));
        }
        if (WHEN(all(R.M(P - 4) == "g1", in_list(R.S(P - 2), " and or ")))) {
            Finish_Word_Case(E);
            E.Plural_Flag = 0;
            Text moved;
            bool read = false;
            DO(moved = R.S(P - 4) + " " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
            if (read && R.move_to(4, moved)) shared::cut_codes(E, 2);
        }
    }
    // Rule 122.
    if (WHEN(R.S(P) == "no")) return R.finish("78");
    // Rules 123 to 125: modals after the negation verb (found at a code
    // position), which is emptied.
    Rule_Position = find_code(R.C, "78");
    if (Rule_Position > 0 && WHEN(all(R.S(P) == "can", R.T(i) == "voi"))) {
        DO(R.S(P) = "cannot");
        DO(R.set_C(Rule_Position, "88"));
        DO(R.S(Rule_Position).clear());
        E.Word_Class = 95;
    }
    if (Rule_Position > 0 && WHEN(in_list(R.S(P), Negated_Modals))) {
        DO(R.S(P) = R.S(P) + " not");
        DO(R.set_C(Rule_Position, "88"));
        DO(R.S(Rule_Position).clear());
        E.Word_Class = 95;
    }
    if (Rule_Position > 0 && in_list(pending, Negated_Modals)) {
        pending += " not";
        DO(R.set_C(Rule_Position, "88"));
        DO(R.S(Rule_Position).clear());
    }
    // Rule 126: a single function word.
    if (WHEN(all(E.Word_Class == 9, !contains(R.S(P), " "), E.Held_Verb.empty()))) return R.finish("88");
    // Rule 127: a source word with a colon.
    if (WHEN(all(contains(R.T(i), ":"), !pending.empty()))) {
        DO(R.S(P) = pending + " " + R.S(P));
        E.Word_Class = 5;
        DO(R.G(P) = 1);
        DO(R.set_M(P, "pr"));
        return R.finish("05");
    }
    // Rule 128: a "be" verb after a noun.
    if (WHEN(all(R.right("01"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Plural_Flag == 0,
                 begins_with(R.S(P), "be ")))) {
        if (E.Previous_Plural_Flag == 0) {
            DO(R.S(P) = word_forms::Replace_Words(R.S(P), "be ", "is "));
            return R.finish("03");
        }
        if (E.Previous_Plural_Flag > 0) {
            DO(R.S(P) = "will " + R.S(P));
            return R.finish("03");
        }
    }
    // Rule 129: "to the " after a verb with "to".
    if (all(R.right("03"), E.Word_Class < 3, pending == "to") && WHEN(begins_with(R.S(P - 2), "to "))) {
        Finish_Word_Case(E);
        DO(R.S(P) = "to the " + R.S(P));
        DO(R.set_M(P, "pr"));
        return R.finish("01");
    }
    // Rule 130: a verb after a plural subject.
    if (all(R.right("01"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Plural_Flag == 0,
            E.Previous_Plural_Flag > 0))
        return R.finish("03");
    return Flow::Go_On;
}

}  // namespace kv::stage_12
