// Join_Name_Phrase, the first-name rules: a listed first name after the
// current word joined with its surname, a title followed by names, the
// current word or slot a listed first name followed by its surname.
#include "finnish_english/names/steps.h"
#include "finnish_english/shared/shared_procedures.h"

namespace kv::name_phrase {

namespace {

// The separator after a joined surname becomes a comma, where it was a
// single blank (sentence punctuation is kept).
void Comma_After(Context& C) {
    DO(if (C.E.token(C.E.Source_Index + 1) == " ") C.E.token(C.E.Source_Index + 1) = ", ");
}

// Rule 4: the first name after the current word, then its surname.
Step First_Name_And_Surname(Context& C) {
    Engine& E = C.E;
    // Steps 1 and 2.
    DO(C.Now() = C.Now() + " " + C.T(2));
    E.Source_Index += 2;
    if (C.T(1) != " ") return Step::Exit;
    if (!not_lower_first(C.T(2)) || C.T(2).empty()) return Step::Exit;
    // Step 3.
    E.Source_Index += 2;
    if (C.Look_Ahead(0)) {
        C.Finish_Case();
        E.Plural_Flag = 0;
    }
    // Step 4.
    if (E.Found_Flag > 0 && WHEN(E.flag(E.Output_Index) > 0)) {
        E.Word_Class = 2;
        C.Finish_Case();
        C.Join_Down();
        DO(E.flag(E.Output_Index) = 1);
        return Step::Exit;
    }
    // Step 5.
    long genitive = 0;
    if (all(E.Found_Flag == 0, ends_with(E.Current_Word, "in"), Len(E.Current_Word) > 2) && C.Look(2)) genitive = 1;
    if (all(E.Found_Flag == 0, ends_with(E.Current_Word, "n"), Len(E.Current_Word) > 1) && C.Look(1)) genitive = 1;
    // Step 6. A translation that begins with a preposition.
    if (all(E.Found_Flag > 0, E.Word_Class == 9)) {
        DO({
            const long b = stage::blank_at(C.Now());
            if (b > 0) {
                genitive = b;
                if (InStr(E.Preposition_Columns, " " + Left(C.Now(), b)) > 0) {
                    E.Pending_Word = Left(C.Now(), b - 1);
                    C.Now() = Mid(C.Now(), b + 1);
                    E.Word_Class = 2;
                    E.token(E.Source_Index) = C.Now();
                }
            }
        });
    }
    // Step 7. A verb or another non-name: left to the driver.
    if (all(E.Found_Flag > 0, E.Word_Class > 2, E.Word_Class != 4)) {
        E.Found_Flag = 0;
        DO(E.flag(E.Output_Index) = 0);
        C.Undo();
        E.Pending_Word.clear();
        E.Source_Index -= 2;
        return Step::Exit;
    }
    // Step 8.
    if (E.Found_Flag > 0) {
        C.Finish_Case();
        C.Join_Down();
        Comma_After(C);
        DO(E.flag(E.Output_Index) = genitive);
        return Step::Exit;
    }
    // Step 9 (the slot before the analysis is this call's own).
    const long before = E.Output_Index;
    C.Analyse();
    // Step 10. A verb is left to the driver as the next word.
    if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
        DO(E.flag(E.Output_Index) = 0);
        C.Undo();
        E.Output_Index = before;
        E.Pending_Word.clear();
        E.Found_Flag = 1;
        E.Source_Index -= 2;
        return Step::Exit;
    }
    // Steps 11 to 13.
    if (E.Found_Flag > 0 && E.Output_Index != before + 1) {
        DO(const Text t = C.Now(); C.Now() = ""; C.S(before + 1) = t; E.Output_Index = before + 1);
    }
    if (E.Found_Flag == 0) {
        DO(C.S(before) = C.S(before) + " " + C.T(0));
        E.Output_Index = before;
        E.Found_Flag = 1;
        Comma_After(C);
        return Step::Exit;
    }
    C.Finish_Case();
    C.Join_Down();
    DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
    return Step::Exit;
}

// Rule 6: the current word is a listed first name; the word after it.
Step After_First_Name(Context& C) {
    Engine& E = C.E;
    C.Finish_Case();
    E.Source_Index += 2;
    E.Found_Flag = 0;
    C.Look_Ahead(0);
    if (all(E.Found_Flag > 0, E.Word_Class == 5)) {
        DO(C.Now() = E.Current_Word);
        E.Word_Class = 2;
    }
    if (E.Found_Flag > 0 && WHEN(E.flag(E.Output_Index) > 0)) {
        E.Word_Class = 2;
        DO(E.flag(E.Output_Index - 1) = 1);
        C.Finish_Case();
        C.Join_Down();
        return Step::Exit;
    }
    if (all(E.Found_Flag > 0, E.Word_Class == 8)) {
        E.Source_Index -= 2;
        C.Undo();
        E.Word_Class = 1;
        return Step::Exit;
    }
    if (E.Found_Flag == 0) E.Source_Index -= 2;
    if (all(E.Found_Flag > 0, E.Word_Class > 2, E.Word_Class != 4)) {
        E.Found_Flag = 0;
        C.Undo();
        E.Source_Index -= 2;
    }
    if (E.Found_Flag > 0) {
        C.Finish_Case();
        C.Join_Down();
        if (all(ends_with(C.T(2), "n"), !in_list(C.T(2), E.Finnish_Postpositions))) {
            E.Word_Class = 8;
            return Step::Exit;
        }
    }
    return Step::Go_On;
}

// Rule 11: the current slot holds a listed first name; its surname.
Step Surname_After_Name_Slot(Context& C) {
    Engine& E = C.E;
    C.Capitalise(E.Output_Index);
    const long saved = E.Output_Index;
    C.Look_Ahead(2);
    if (E.Found_Flag > 0) C.His_Her(C.Now());
    if (E.Found_Flag == 0) {
        E.Source_Index += 2;
        E.Current_Word = LCase(C.T(0));
        C.Analyse();
        E.Source_Index -= 2;
        if (all(E.Found_Flag > 0, E.Word_Class > 2, E.Word_Class != 9)) {
            C.Undo();
            return Step::Exit;
        }
    }
    if (E.Found_Flag > 0 && WHEN(Same_Lower_Case(C.Now(), C.S(E.Output_Index - 1)))) {
        E.Found_Flag = 0;
        C.Undo();
    }
    if (E.Found_Flag == 0) {
        E.Output_Index = saved;
        DO(C.Now() = C.Now() + " " + C.T(2));
        E.Source_Index += 2;
        return Step::Exit;
    }
    C.Capitalise(E.Output_Index);
    C.Join_Down();
    E.Source_Index += 2;
    DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
    return Step::Exit;
}

}  // namespace

Step Context::First_Names() {
    // Rule 1. A female first name after the word.
    if (all(E.Found_Flag > 0, Context::In_Names(T(2), E.Finnish_Female_Names))) {
        E.Possessor_Pronoun = "her";
        Next_Name = 1;
    }
    // Rule 2.
    if (all(Next_Name == 0, Title == 0, E.Output_Index == 1, E.Word_Class == 1)) return Step::Exit;
    // Rule 3. A title and the next word: a word that translates to itself is
    // a name; two words of which the second is capitalised are joined.
    if (all(Title == 1, Next_Name == 0)) {
        Look_Ahead(2);
        if (E.Found_Flag > 0 && WHEN(Same_Lower_Case(Now(), T(2)))) {
            Next_Name = 1;
            Undo();
            E.Found_Flag = 0;
        }
        if (E.Found_Flag > 0) {
            E.Found_Flag = 0;
            Undo();
        }
        if (all(E.Found_Flag == 0, not_lower_first(T(4)), !T(4).empty(), T(1) == " ", T(3) == " ")) {
            DO(Now() = Now() + " " + T(2) + " " + T(4));
            E.Source_Index += 4;
            E.Found_Flag = 1;
            return Step::Exit;
        }
    }
    // Rule 4.
    if (Next_Name == 1) return First_Name_And_Surname(*this);
    // Rule 5. The current word is a listed first name.
    Name_Slot = 0;
    Next_Name = 0;
    if (all(E.Found_Flag > 0, Context::In_Names(T(0), E.Finnish_Male_Names))) {
        E.Possessor_Pronoun = "his";
        Next_Name = 1;
    }
    if (all(E.Found_Flag > 0, Context::In_Names(T(0), E.Finnish_Female_Names))) {
        E.Possessor_Pronoun = "her";
        Next_Name = 1;
    }
    // Rule 6.
    if (Next_Name == 1 && After_First_Name(*this) == Step::Exit) return Step::Exit;
    // Rule 7. The current slot holds a listed first name.
    Text s;
    DO(s = Now());
    if (all(E.Found_Flag > 0, Context::In_Names(s, E.Finnish_Male_Names))) {
        E.Possessor_Pronoun = "his";
        Name_Slot = 1;
    }
    if (all(E.Found_Flag > 0, Context::In_Names(s, E.Finnish_Female_Names))) {
        E.Possessor_Pronoun = "her";
        Name_Slot = 1;
    }
    // Rules 8 and 9.
    if (all(E.code_tail("05"), not_upper_first(T(0)))) return Step::Exit;
    if (all(E.code_tail("01"), not_upper_first(T(0)))) {
        if (WHEN(all(E.mark_at(E.Output_Index - 2) == "pr", E.Pending_Word.empty()))) return Step::Exit;
    }
    // Rule 10. After a title, a verb or another non-name ends the phrase; a
    // noun or name found is given back too, for the rules after this one
    // look ahead at it themselves.
    if (Title == 1) {
        Look_Ahead(2);
        if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
            E.Found_Flag = 0;
            Undo();
            return Step::Exit;
        }
        if (E.Found_Flag > 0) Undo();
    }
    // Rule 11.
    if (Name_Slot == 1) return Surname_After_Name_Slot(*this);
    return Step::Go_On;
}

}  // namespace kv::name_phrase
