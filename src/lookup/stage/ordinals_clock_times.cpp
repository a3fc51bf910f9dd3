// Questions with an -ava/-ävä participle, English verbs after "to" before an
// article, ordinal numbers in ":s", numbers kept together, the digit-dash
// mark, "kello" with a time in digits, and the illative after a colon.
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rule 3: an ordinal such as "5:s" is the number; before a blank the stage
// ends on the next word, which the driver then handles.
Next Ordinal_Number(Engine& E) {
    DO(New_Slot(E, Left(E.Current_Word, Len(E.Current_Word) - 2), 8));
    if (has_word(E) && WHEN(tok(E, 1) == " ")) {
        if (!E.Output_Slots.Has(E.Output_Index + 1)) return Next::Ends;
        E.Found_Flag = 0;
        E.Output_Index += 1;
        E.slot(E.Output_Index) = " ";
        E.Source_Index += 2;
        E.Class_Codes += "88";
        DO(Assign_LCase(E.Current_Word, tok(E)));
    }
    return Next::Ends;
}

// A time of one or two characters is written with its minutes.
Text Whole_Hour(const Text& t) {
    if (Len(t) == 1) return "0" + t + ":00";
    if (Len(t) == 2) return t + ":00";
    return t;
}

// Rule 12: "kello" and the time after it.
Next Clock_Time(Engine& E) {
    E.Pending_Word = "at";
    E.Source_Index += 2;
    Text& time = tok(E);
    if (ends_with(time, ":n")) {
        time = Replace(time, ":n", "");
        E.Pending_Word = "at";
    }
    if (ends_with(time, ":een")) {
        time = Replace(time, ":een", "");
        E.Pending_Word = "to";
    }
    E.Current_Word = Whole_Hour(LCase(time));
    if (has_word(E) && WHEN(tok(E, 2) == "aikaan")) DO(tok(E, 2) = "");
    New_Slot(E, E.Pending_Word + " " + E.Current_Word, 8);
    return Next::Ends;
}

// The colon endings of the illative.
constexpr const char* Illative_Endings[] = {":een", ":aan", ":\xE4\xE4n"};

}  // namespace

Next Questions_Numbers_Clock_And_Colon_Endings(Engine& E, Stage& S) {
    // Rule 1. A yes/no question with "is" first and a participle: the first
    // word is a particle.
    if (WHEN(all(E.Output_Index > 1, in_list(Right_View(E.Current_Word, 3), " ava \xE4v\xE4 "),
                 in_list(LCase(E.slot(1)), " is are was were "), E.token(E.Source_Count) == "?")))
        DO(E.set_code_at(1, "08"));
    // Rule 2.
    if (all(english_source(E), E.Found_Flag == 0, E.Output_Index > 2)) {
        Text next;
        DO(next = tok(E, 2));
        S.Hyphen_Position = InStr(next, " ");
        const Text head = S.Hyphen_Position > 0 ? Left(next, S.Hyphen_Position - 1) : next;
        if (WHEN(all(in_list(head, " a an the my your our their his her its "), tok(E, 1) == " ",
                     E.Previous_Word_Class == 90, out_before(E) == "to"))) {
            Verb_Request(E);
            if (Look_Only(E, 3, 0)) return Next::Found_Tail;
        }
    }
    // Rule 3.
    if (all(ends_with(E.Current_Word, ":s"), begins_with_digit(E.Current_Word))) return Ordinal_Number(E);
    // Rule 4.
    if (all(E.code_tail("01"), E.Current_Word == "uhkaa")) {
        if (WHEN(E.flag(E.Output_Index - 1) > 0)) {
            New_Slot(E, "threat", 1);
            return Next::Ends;
        }
    }
    // Rule 5.
    if (all(english_source(E), E.Found_Flag > 0)) return Next::Found_Tail;
    // Rule 6. Two numbers after each other in one slot.
    if (has_word(E) && WHEN(all(ends_in_digit(E.Current_Word), tok(E, 1) == " ", ends_in_digit(tok(E, 2))))) {
        if (!E.Output_Slots.Has(E.Output_Index + 1)) return Next::Go_On;
        E.Found_Flag = 1;
        E.Word_Class = 5;
        E.Output_Index += 1;
        E.Source_Index += 2;
        DO(E.slot(E.Output_Index) = E.Current_Word + " " + tok(E));
        return Next::Ends;
    }
    // Rule 7. A number after a number joins its slot; at the end of a
    // sentence the word keeps an empty slot of its own.
    if (all(ends_in_digit(E.Current_Word), E.Output_Index > 2)) {
        if (WHEN(ends_in_digit(out_before(E)))) {
            DO(out_before(E) += " " + E.Current_Word);
            if (!has_word(E)) {
                New_Slot(E, "", 5);
                return Next::Ends;
            }
            Skip_Word(E);
        }
    }
    // Rule 8. The digit-dash mark is a hyphen again.
    S.Hyphen_Position = InStr(E.Current_Word, "\xFB");
    if (S.Hyphen_Position > 0) {
        DO(Mid_Set(E.Current_Word, S.Hyphen_Position, 1, "-"));
        DO(Mid_Set(tok(E), S.Hyphen_Position, 1, "-"));
    }
    // Rule 9.
    S.Saved_Word = E.Current_Word;
    // Rules 10 and 11. A number word in the ablative after "kello" is taken
    // in its place.
    if (all(E.Current_Word == "kello", has_word(E))) {
        if (WHEN(any(ends_with(tok(E, 2), "lta"), ends_with(tok(E, 2), "lt\xE4")))) Skip_Word(E);
    }
    // Rule 12.
    if (all(E.Current_Word == "kello", has_word(E))) {
        if (WHEN(all(begins_with_digit(tok(E, 2)), !tok(E, 2).empty()))) {
            Next next = Next::Ends;
            DO(next = Clock_Time(E));
            return next;
        }
    }
    // Rule 13.
    for (const char* ending : Illative_Endings) {
        if (Right_View(E.Current_Word, 4) == ending) {
            DO(New_Slot(E, Left(E.Current_Word, Len(E.Current_Word) - 4), 1));
            E.Pending_Word = "to";
            return Next::Ends;
        }
    }
    // Rule 14.
    if (all(in_list(Right_View(E.Current_Word, 3), " vaa v\xE4\xE4 "), E.Output_Index == 0)) {
        if (Look(E, 1)) return Next::Ends;
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
