// Join_Name_Phrase, the last rules: guards and small rewrites of the slot, a
// title with a first name and a surname, and the run loop that joins the
// following capitalised words into one proper name, with adessive possession
// ("Matilla on" is "Matti has").
#include "finnish_english/names/steps.h"
#include "finnish_english/shared/shared_procedures.h"
#include "finnish_english/shared/stage_helpers.h"

namespace kv::name_phrase {

namespace {

// Loop step 5: the verb tokens of possession and their English.
struct Possession {
    const char* verb;
    const char* english;
};
constexpr Possession Possessions[] = {
    {"on", " has"}, {"ei ole", " does not have"}, {"ei oli", " did not have"}, {"eiv\xE4t ole", " do not have"}};

// A leading preposition of a looked-ahead translation moves into
// Pending_Word (loop step 4).
void Split_Preposition(Context& C) {
    Engine& E = C.E;
    DO({
        Text& s = C.Now();
        const long b = stage::blank_at(s);
        if (b > 1 && (InStr(E.Preposition_Columns, " " + Left(s, b)) > 0 || Left(s, 5) == "with ")) {
            E.Pending_Word = LCase(Left(s, b - 1));
            s = Mid(s, b + 1);
        }
    });
}

bool Has_Blank(Context& C) {
    bool b = false;
    DO(b = stage::blank_at(C.Now()) > 0);
    return b;
}

// The his/her test on the slot in its own letter case.
void His_Her_As_Written(Context& C) {
    Engine& E = C.E;
    Text s;
    DO(s = C.Now());
    if (E.Found_Flag > 0 && !s.empty() && in_list(s, E.Finnish_Male_Names)) E.Possessor_Pronoun = "his";
    if (E.Found_Flag > 0 && !s.empty() && in_list(s, E.Finnish_Female_Names)) E.Possessor_Pronoun = "her";
}

// One pass of the run loop: Exit when the procedure ends.
Step Run_Pass(Context& C) {
    Engine& E = C.E;
    // Steps 1 to 3.
    E.Found_Flag = 0;
    E.Current_Word = LCase(C.T(2));
    if (in_list(Right(E.Current_Word, 5), " aista \xE4ist\xE4 ")) {
        if (!C.Look(3, "nen") && E.Output_Slots.Has(E.Output_Index + 1)) {
            E.Found_Flag = 1;
            E.Output_Index += 1;
            C.Now() = Left(E.Current_Word, Len(E.Current_Word) - 3) + "nen";
            E.Word_Class = 2;
        }
    }
    if (E.Found_Flag == 0) C.Look_Ahead(2);
    // Step 4.
    if (E.Found_Flag > 0 && Has_Blank(C)) Split_Preposition(C);
    // Step 5. Possession: the name word in the adessive and "on".
    if (all(E.Found_Flag > 0, !E.Pending_Word.empty(), in_list(E.Pending_Word, " on with "),
            in_list(Right(E.Headword, 3), " lla ll\xE4 "))) {
        for (const Possession& p : Possessions) {
            if (C.T(4) != p.verb) continue;
            DO(C.Now() = C.Now() + p.english);
            E.Source_Index += 4;
            E.Pending_Word.clear();
        }
        if (E.Pending_Word.empty()) {
            // The name word and its verb join the run.
            C.Capitalise(E.Output_Index);
            C.Join_Down();
            return Step::Exit;
        }
    }
    // Steps 6 to 9.
    if (all(E.Found_Flag == 0, ends_with(E.Current_Word, "n"), Len(E.Current_Word) > 1) && C.Look(1))
        DO(E.flag(E.Output_Index) = 1);
    His_Her_As_Written(C);
    if (E.Found_Flag > 0) C.Capitalise(E.Output_Index);
    if (E.Found_Flag > 0 && WHEN(E.flag(E.Output_Index) > 0)) {
        E.Word_Class = 2;
        DO(C.Join(E.Output_Index, C.Run_Slot); E.Output_Index -= 1; E.flag(C.Run_Slot) = 1);
        E.Source_Index += 2;
        return Step::Exit;
    }
    // Step 10. The next word by the analysis.
    if (E.Found_Flag == 0) {
        E.Current_Word = LCase(C.T(2));
        const long step_slot = E.Output_Index;
        const long step_position = E.Source_Index;
        E.Source_Index += 2;
        C.Analyse();
        E.Source_Index -= 2;
        if (all(E.Found_Flag > 0, E.Word_Class < 3, E.Plural_Flag > 0, C.Run_Plural == 0)) {
            E.Found_Flag = 0;
            C.Undo();
            E.Plural_Flag = 0;
            DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
            return Step::Exit;
        }
        if (E.Found_Flag > 0 && WHEN(C.Now() == LCase(C.T(2)))) DO(C.Now() = C.T(2));
        if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
            C.Undo();
            E.Word_Class = E.Dictionary_Class;
            E.Pending_Word.clear();
            E.Verb_Form_Code = 0;
            E.Plural_Flag = 0;
            E.Ing_Form_Flag = 0;
            return Step::Exit;
        }
        if (all(E.Found_Flag > 0, E.Output_Index == step_slot + 2)) {
            DO(C.S(E.Output_Index - 1) = C.Now());
            E.Output_Index = step_slot + 1;
        }
        E.Source_Index = step_position;
        if (E.Found_Flag > 0) {
            DO({
                const long n = Len(C.Now());
                if (Same_Lower_Case(C.Now(), C.S(E.Output_Index - 1))) C.Now() = C.T(2);
                if (Same_Lower_Case(Right(C.S(E.Output_Index - 1), n), C.Now())) C.Now() = C.T(2);
            });
            C.Capitalise(E.Output_Index);
        }
        if (all(E.Found_Flag > 0, C.T(3) != " ")) {
            C.Capitalise(E.Output_Index);
            C.Join_Down();
            E.Source_Index += 2;
            DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
            return Step::Exit;
        }
        if (E.Found_Flag > 0 && WHEN(Same_Lower_Case(C.Now(), C.S(E.Output_Index - 1)))) DO(C.Now() = C.T(2));
        DO(if (ends_with(C.Now(), "i") && E.flag(E.Output_Index) == 0) {
            C.Now() = Left(C.Now(), Len(C.Now()) - 1);
            E.flag(E.Output_Index) = 1;
        });
    }
    // Steps 11 and 12.
    if (E.Found_Flag == 0) return Step::Exit;
    if (E.Word_Class > 2) {
        C.Undo();
        E.Word_Class = 1;
        E.Verb_Form_Code = 0;
        E.Plural_Flag = 0;
        E.Pending_Word.clear();
        return Step::Exit;
    }
    // Step 13.
    C.Capitalise(E.Output_Index);
    C.Join_Down();
    DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
    E.Source_Index += 2;
    // Step 14.
    if (not_upper_first(C.T(2)) || C.T(1) != " " || InStr(C.T(0), ":") > 0 || InStr(C.T(2), ":") > 0)
        return Step::Exit;
    if (!E.Pending_Word.empty() || WHEN(E.flag(E.Output_Index) > 0)) return Step::Exit;
    return Step::Go_On;
}

}  // namespace

Step Context::Guards_Before_Run() {
    // Rule 1.
    if (E.Output_Index > 2 && E.Word_Class != 3 && WHEN(Right(Now(), 7) == " person")) {
        DO(Now() = stage::replace_whole_words(Now(), " person", ""));
        E.Word_Class = 5;
        return Step::Exit;
    }
    // Rules 2 to 4.
    if (E.Word_Class == 8) return Step::Exit;
    if (InStr(T(2), ":") > 0) return Step::Exit;
    if (not_upper_first(T(0)) && WHEN(E.flag(E.Output_Index) > 0)) return Step::Exit;
    // Rule 5.
    if (T(2) == "Kai") {
        DO(Now() = Now() + " Kai");
        E.Source_Index += 2;
    }
    // Rule 6. A word written as its headword before a genitive noun.
    if (all(E.Headword == E.Current_Word_As_Written, E.Word_Class < 3, ends_with(T(2), "n"))) {
        E.Current_Word = LCase(T(2));
        if (Look(1)) {
            E.Found_Flag = 0;
            DO(E.flag(E.Output_Index) = 0);
            Undo();
            return Step::Exit;
        }
    }
    // Rules 7 to 10.
    if (InStr(T(2), ":") > 0) return Step::Exit;
    if (Trim(T(2)).empty()) return Step::Exit;
    if (all(E.Word_Class < 3, E.Plural_Flag > 0)) return Step::Exit;
    if (ends_with(E.Current_Word_As_Written, "minen") && WHEN(ends_with(Now(), "ing"))) return Step::Exit;
    // Rule 11.
    const bool capital = not_lower_first(T(0));
    if (!capital) {
        if (all(Has_Blank(*this), E.Output_Index == 1, Title == 0)) return Step::Exit;
        if (all(Title == 0, Has_Blank(*this), not_upper_first(T(0)))) return Step::Exit;
    }
    // Rule 12. A title, a first name and a surname: the title in lower case,
    // the first name joined, the surname left to the run.
    if (all(Title == 1, T(1) == " ", T(3) == " ", not_lower_first(T(4)), !T(4).empty(), Val(T(4)) == 0)) {
        DO(Text& s = Now(); if (!s.empty()) s[0] = static_cast<char>(Lower_Byte(static_cast<unsigned char>(s[0]))));
        Look_Ahead(2);
        if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
            E.Found_Flag = 0;
            Undo();
            return Step::Exit;
        }
        Text s;
        DO(s = LCase(Now()));
        His_Her(s);
        if (E.Found_Flag > 0) Capitalise(E.Output_Index);
        if (E.Found_Flag == 0) {
            Analyse();
            if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
                E.Found_Flag = 0;
                Undo();
                return Step::Exit;
            }
        }
        if (E.Found_Flag == 0) Take_As_Name(2);
        Capitalise(E.Output_Index);
        Join_Down();
        E.Source_Index += 2;
    }
    // Rule 13.
    if (all(stage::tail_is(E, "01"), not_upper_first(T(0)), Title == 0) && WHEN(E.flag(E.Output_Index) == 0)) {
        if (WHEN(E.flag(E.Output_Index - 2) > 0)) return Step::Exit;
    }
    // Rules 14 and 15.
    if (WHEN(Left(Now(), 4) == "The ")) {
        DO(Now() = stage::replace_whole_words(Now(), "The ", ""));
        Capitalise(E.Output_Index);
    }
    DO(if (Now() == "cloud") Now() = "Pilvi");
    // Rules 16 to 21.
    if (T(1) != " ") return Step::Exit;
    if (not_lower_first(T(0))) Capitalise(E.Output_Index);
    if (all(Title == 0, not_upper_first(T(0)), E.Headword != T(0))) return Step::Exit;
    if (Val(T(0)) > 0 || Val(T(2)) > 0) return Step::Exit;
    if (all(!E.Pending_Word.empty(), Title == 0)) return Step::Exit;
    if (Title == 0 && WHEN(E.flag(E.Output_Index) > 0)) return Step::Exit;
    if (all(not_lower_first(T(0)), not_upper_first(T(2)))) return Step::Exit;
    // Rule 22. A word with a lower-case initial and a capitalised next word.
    if (all(not_upper_first(T(0)), Title == 0)) {
        E.Yield();
        if (not_lower_first(T(2))) {
            Look_Ahead(2);
            // Only a hit of a function word is given back.
            if (all(E.Found_Flag > 0, E.Word_Class == 9)) {
                Undo();
                E.Word_Class = 1;
                return Step::Exit;
            }
            E.Current_Word = LCase(T(2));
            if (E.Found_Flag == 0) Analyse();
            if (E.Found_Flag > 0 && WHEN(Now() == S(E.Output_Index - 1))) DO(Now() = T(2));
            Text s;
            DO(s = LCase(Now()));
            His_Her(s);
            if (E.Found_Flag == 0) return Step::Exit;
            Capitalise(E.Output_Index);
            Join_Down();
            E.Source_Index += 2;
            DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
            if (T(1) != " ") return Step::Exit;
        }
    }
    return Step::Go_On;
}

void Context::Run_Loop() {
    Run_Slot = E.Output_Index;
    Run_Plural = E.Plural_Flag;
    while (true) {
        if (Run_Pass(*this) == Step::Exit) return;
        if (E.Source_Index > E.Source_Count) return;
    }
}

}  // namespace kv::name_phrase
