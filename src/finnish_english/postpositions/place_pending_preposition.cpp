// Placing a pending preposition: a word of class 9 whose slot already begins
// with an English preposition (or "to be ") is finished as a noun phrase with
// its preposition placed (code "01", mark "pr"), joined into a neighbouring
// slot, given the pending word in front, or left for the later rules.
//
// Runs with errors ignored: a test that faults holds (WHEN), a step that
// faults is skipped (DO). `flag` is only ever set to 1.
#include "finnish_english/finnish_english.h"
#include "finnish_english/shared/rule_stage.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv {

using shared::contains;

namespace {
constexpr Literal_Words Nsa = " nsa ns\xE4 ";
constexpr Literal_Words Lla = " lla ll\xE4 ";
constexpr Literal_Words Ssa = " ssa ss\xE4 ";
// "eighth" written right (the list had "eigth", so "eighth" never counted).
constexpr Literal_Words Ordinals = " first second third fourth fifth sixth seventh eighth ninth tenth ";
constexpr Literal_Words Quantifiers = " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko yli ";

// The code tail read as a number (0 when there is none).
double tail_value(const Text& codes) { return Val(Right(codes, 2)); }
}  // namespace

void Place_Pending_Preposition(Engine& E, long& flag) {
    Rule_Stage R(E);
    long& P = R.P;
    long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& previous_pending = E.Previous_Pending_Word;
    const Text& source = E.Current_Source_Token;
    // The word is finished (coded in place or joined): the caller ends its chain.
    auto fire = [&]() { flag = 1; };
    // Code "01" and mark "pr" for the current word, in place.
    auto coded_in_place = [&]() {
        R.code("01");
        DO(R.set_M(P, "pr"));
    };

    // Rule 1.
    if (WHEN(all(i > 2, previous_pending == "to", !in_list(Right(source, 3), Nsa))) &&
        WHEN(shared::last_char(R.T(i - 2)) != shared::last_char(R.T(i)))) {
        coded_in_place();
        return fire();
    }
    // Rule 2: "from X" and "to Y" become one slot.
    if (WHEN(all(P > 2, begins_with(R.S(P), "to "))) && WHEN(begins_with(R.S(P - 2), "from "))) {
        R.join();
        return fire();
    }
    // Rule 3: the slot's lead word must be a preposition (or "with", "as").
    long First_Blank_Position = 0;
    DO(First_Blank_Position = stage::blank_at(R.S(P)));
    {
        bool leave = false;
        DO(leave = !(contains(E.Preposition_Columns, " " + Left(R.S(P), First_Blank_Position)) ||
                     begins_with(R.S(P), "with ") || begins_with(R.S(P), "as ")));
        if (leave) return;
    }
    // The lead word of slot p, and slot p up to its first blank.
    auto lead_word = [&]() { return Left(R.S(P), First_Blank_Position - 1); };
    auto lead = [&]() { return Left(R.S(P), First_Blank_Position); };

    // Rule 4: "with" before "on" or "oli" is the verb's "on".
    if (WHEN(all(begins_with(R.S(P), "with "), R.T(i + 1) == " ")) && WHEN(in_list(R.T(i + 2), " on oli "))) {
        DO(R.S(P) = stage::replace_whole_words(R.S(P), "with ", ""));
        pending = "on";
        E.Word_Class = 1;
        return;
    }
    // Rule 5: "person" after a word with the same preposition.
    if (WHEN(all(P > 2, E.Word_Class < 3, !pending.empty(), previous_pending == pending))) {
        if (WHEN(ends_with(R.S(P - 2), " person"))) DO(R.S(P - 2) = stage::replace_whole_words(R.S(P - 2), " person", ""));
        if (WHEN(ends_with(R.S(P - 2), " persons"))) DO(R.S(P - 2) = stage::replace_whole_words(R.S(P - 2), " persons", ""));
    }
    // Rules 6 and 7: "at" after "on".
    for (const char* tail : {"01", "05"}) {
        if (WHEN(all(R.right(tail), begins_with(R.S(P), "at "))) && WHEN(begins_with(R.S(P - 2), "on ")))
            DO(R.S(P - 2) = stage::replace_whole_words(R.S(P - 2), "on ", "at "));
    }
    // Rule 8.
    if (WHEN(all(R.right("01"), i > 4)) && WHEN(ends_with(R.S(P - 2), " and"))) DO(R.set_M(P - 2, "g1"));
    // Rule 9.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "with "))) &&
        WHEN(all(begins_with(R.S(P - 2), "in "), in_list(Right(R.T(i - 2), 3), Lla))))
        DO(R.S(P - 2) = stage::replace_whole_words(R.S(P - 2), "in ", "with "));
    // Rule 10.
    if (WHEN(all(R.right("01"), begins_with(R.S(P), "with "))) &&
        WHEN(all(begins_with(R.S(P - 2), "in "), Val(R.T(i - 2)) > 0))) {
        DO(R.S(P - 2) = stage::replace_whole_words(R.S(P - 2), "in ", "with "));
        E.Plural_Flag = 1;
    }
    // Rule 11.
    if (WHEN(all(tail_value(R.C) > 5, !R.right("98")))) {
        coded_in_place();
        return fire();
    }
    // Rule 12.
    if (WHEN(all(R.right("03"), previous_pending.empty()))) {
        coded_in_place();
        DO(pending = lead_word());
        if (WHEN(all(P > 2, E.Word_Class < 3, pending == "from", R.T(i - 2) == "vaikuttaa"))) pending.clear();
        return fire();
    }
    // Rule 13: "in X and in Y" becomes "in X and Y".
    if (WHEN(R.right("0188")) && WHEN(all(in_list(R.S(P - 2), " and or "), R.M(P - 4) == "pr"))) {
        Text h;
        DO(h = LCase(R.S(P - 4)));
        if (WHEN(Left(h, stage::blank_at(h)) == lead())) {
            DO(R.S(P) = Mid(R.S(P), First_Blank_Position + 1));
            Degree_Rules(E);
            Text joined;
            DO(joined = R.S(P - 4) + " " + R.S(P - 2) + " " + R.S(P));
            if (R.move_to(4, joined)) R.cut();
            return fire();
        }
    }
    // Rule 14.
    if (WHEN(i > 2) && WHEN(all(in_list(Right(R.T(i - 2), 3), Ssa), in_list(Right(R.T(i), 3), Lla)))) {
        coded_in_place();
        return fire();
    }
    // Rule 15.
    if (WHEN(all(R.right("01"), stage::not_upper_first(R.T(i)))) && WHEN(all(R.M(P - 2) == "  ", R.T(i - 1) != " -"))) {
        coded_in_place();
        DO(pending = lead_word());
        return fire();
    }
    // Rule 16.
    if (R.right("03")) {
        coded_in_place();
        E.Word_Class = 1;
        DO(R.S(P) = pending + " " + R.S(P));
        return fire();
    }
    // Rule 17.
    DO(R.S(P) = stage::replace_whole_words(R.S(P), " The ", " "));
    // Rule 18.
    if (WHEN(all(R.right("01"), E.Word_Class < 3)) &&
        WHEN(all(!begins_with(R.T(i - 2), "ihm"), ends_with(R.S(P - 2), " people"))))
        DO(R.S(P - 2) = stage::replace_whole_words(R.S(P - 2), " people", ""));
    // Rules 19 and 20: ordinals and number words.
    if (WHEN(in_list(R.S(P), Ordinals))) E.Word_Class = 5;
    if (WHEN(stage::number_word(E, R.S(P)))) E.Word_Class = 5;
    // Rule 21.
    if (WHEN(all(R.right("05"), E.Previous_Word_Class < 3))) {
        coded_in_place();
        E.Word_Class = 1;
        DO(R.S(P) = pending + " " + R.S(P));
        return fire();
    }
    // Rule 22.
    Degree_Rules(E);
    // Rule 23: after "X- and" the current word joins the "and" slot and is
    // the current word still. Only with a code to cut, so that codes and
    // slots stay in step.
    if (WHEN(i > 4) && WHEN(all(ends_with(R.S(P - 2), " and"), R.T(i - 3) == "- ")) && Len(R.C) >= 2) {
        Text joined;
        DO(joined = R.S(P - 2) + " " + R.S(P));
        if (R.move_to(2, joined)) R.cut();
    }
    // Rule 24.
    if (WHEN(all(R.right("01"), previous_pending.empty())) && WHEN(ends_with(R.S(P - 2), " and"))) DO(R.set_C(P - 2, "88"));
    // Rule 25: after a number. An empty previous word is no number.
    if (R.right("05") && WHEN(!R.T(i - 2).empty() && stage::ends_in_digit(R.T(i - 2)))) {
        Text joined;
        DO(joined = pending + " " + R.S(P - 2) + " " + R.S(P));
        if (R.move_to(2, joined)) DO(R.set_M(P, "pr"));
        return fire();
    }
    // Rule 26: "from" between two number words is "of".
    if (WHEN(all(R.right("05"), stage::number_word(E, R.S(P)), pending == "from")) &&
        WHEN(stage::number_word(E, R.S(P - 2)) || R.S(P - 2) == "one")) {
        pending = "of";
        DO(R.set_C(P - 2, "88"));
    }
    // Rule 27: after a genitive.
    if (R.right("01") && WHEN(R.M(P - 2) == "g1")) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = pending + " the " + R.S(P - 2) + " " + R.S(P));
        if (R.move_to(2, joined)) DO(R.set_M(P, "pr"));
        return fire();
    }
    // Rule 28.
    Finish_Word_Case(E);
    // Rules 29 and 30: after a Finnish quantifier.
    if (WHEN(all(i > 2, R.right("05"))) && WHEN(stage::in_list_lower(R.T(i - 2), Quantifiers))) {
        Text joined;
        DO(joined = pending + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(2, joined)) {
            DO(R.set_M(P, "pr"));
            R.cut();
            R.code("01");
        }
        pending.clear();
        return fire();
    }
    if (WHEN(all(i > 2, !R.right("05"))) && WHEN(stage::in_list_lower(R.T(i - 2), Quantifiers))) {
        DO(R.S(P) = pending + " " + R.S(P));
        coded_in_place();
        pending.clear();
        return fire();
    }
    // Rule 31.
    if (P <= 2) return;
    // Rule 32.
    if (WHEN(all(pending == "at", begins_with(R.S(P - 2), "by ")))) DO(R.S(P - 2) = stage::replace_whole_words(R.S(P - 2), "by ", "at "));
    // Rule 33: the same preposition as the number before: one phrase.
    if (WHEN(all(R.right("05"), pending == previous_pending))) {
        const char* m = pending == "as" ? "as" : "pr";
        if (R.join()) {
            DO(R.set_M(P, m));
            DO(R.set_C(P, "01"));
        }
        pending.clear();
        return fire();
    }
    // Rule 34: after a slot that begins with a number.
    if (WHEN(all(R.right("05"), Val(R.S(P - 2)) > 0))) {
        E.Plural_Flag = 1;
        Finish_Word_Case(E);
        Text joined;
        DO(joined = pending + " " + R.S(P - 2) + R.S(P - 1) + R.S(P));
        if (R.move_to(2, joined)) {
            DO(R.set_M(P, "pr"));
            DO(R.set_C(P, "01"));
        }
        return fire();
    }
    // Rule 35.
    if (WHEN(capitalised(R.T(i)))) DO(R.S(P) = shared::capitalise(R.S(P)));
    // Rule 36.
    if (WHEN(R.M(P - 2) == "g1")) DO(R.G(P - 2) = 1);
    // Rule 37: a -minen word before its genitive.
    if (WHEN(all(R.G(P - 2) > 0, contains(E.Headword, "mise")))) {
        Text joined;
        DO(joined = pending + " " + R.S(P) + " the " + R.S(P - 2));
        if (R.move_to(2, joined)) {
            DO(R.set_M(P, "pr"));
            DO(R.G(P) = 0);
        }
        return fire();
    }
    // Rules 38 and 39.
    for (const char* tail : {"78", "88"}) {
        if (R.right(tail)) {
            DO(R.S(P) = pending + " " + R.S(P));
            coded_in_place();
            return fire();
        }
    }
}

}  // namespace kv
