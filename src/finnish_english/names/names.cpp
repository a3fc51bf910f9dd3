// Join_Name_Phrase, the name rules: a first name, an untranslated word or a
// capitalised word joined with the capitalised word after it (Matti
// Virtanen, White House), "X has" from an adessive name with "on", a name
// after "vaimonsa"/"miehensä" or after a genitive that opens the sentence.
#include "finnish_english/names/steps.h"
#include "finnish_english/shared/shared_procedures.h"

namespace kv::name_phrase {

namespace {

// Rule 5 b: the verb tokens of possession after a name in the adessive.
struct Possession {
    const char* verb;
    const char* english;
};
constexpr Possession Possessions[] = {{"on ollut", " has been"}, {"ei ollut", " has not been"}, {"on", " has"}};

// Rule 1: the possessor from the name lists (whole names only); true when a
// list holds the slot.
bool Name_Of_Lists(Context& C) {
    Engine& E = C.E;
    Text s;
    DO(s = C.Now());
    if (Context::In_Names(s, E.Finnish_Male_Names) || Context::In_Names(s, E.English_Male_Names)) {
        E.Possessor_Pronoun = "his";
        return true;
    }
    if (Context::In_Names(s, E.Finnish_Female_Names) || Context::In_Names(s, E.English_Female_Names)) {
        E.Possessor_Pronoun = "her";
        return true;
    }
    return false;
}

// Rule 5: a name and the next word. Exit when it joined them.
Step Name_And_Next_Word(Context& C) {
    Engine& E = C.E;
    E.Source_Index += 2;
    const long join = E.Output_Index;
    E.Current_Word = LCase(C.T(0));
    if (!C.Look(0)) C.Analyse();
    if (E.Found_Flag > 0) {
        C.Finish_Case();
        C.Capitalise(E.Output_Index);
        DO(C.Join(E.Output_Index, join); E.Output_Index = join; E.flag(join) = E.flag(join + 1));
        return Step::Exit;
    }
    C.Analyse();
    // a and b.
    if (E.Found_Flag > 0) C.Capitalise(E.Output_Index);
    if (all(E.Pending_Word == "on", E.Found_Flag > 0)) {
        for (const Possession& p : Possessions) {
            if (C.T(2) != p.verb) continue;
            DO(C.Now() = C.Now() + p.english);
            E.Source_Index += 2;
            E.Pending_Word.clear();
        }
    }
    // c. The next word as written.
    if (E.Found_Flag == 0 && E.Output_Slots.Has(E.Output_Index + 1)) {
        E.Found_Flag = 2;
        E.Output_Index += 1;
        C.Now() = C.T(0);
        E.Word_Class = 2;
    }
    // d. An untranslated genitive loses its ending.
    if (E.Found_Flag == 1 && WHEN(C.Now() == LCase(C.T(0)))) {
        DO(if (Right(C.Now(), 2) == "in") {
            C.Now() = Left(C.Now(), Len(C.Now()) - 2);
            E.flag(join) = 1;
        });
        DO(if (Right(C.Now(), 1) == "n" && E.flag(E.Output_Index) == 0) {
            C.Now() = Left(C.Now(), Len(C.Now()) - 1);
            E.flag(join) = 1;
        });
    }
    // e to g.
    if (E.Found_Flag > 0) C.Capitalise(E.Output_Index);
    if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
        E.Found_Flag = 0;
        C.Undo();
    }
    if (E.Found_Flag > 0) {
        C.Capitalise(E.Output_Index);
        DO(C.Join(E.Output_Index, join); E.Output_Index = join; E.flag(join) = E.flag(join + 1));
        E.Rule_Fired_Flag = 1;
        return Step::Exit;
    }
    // h.
    E.Source_Index -= 2;
    return Step::Go_On;
}

// Rules 7 to 14: a capitalised word and the capitalised word after it.
Step Capitalised_Pair(Context& C) {
    Engine& E = C.E;
    const long base = E.Output_Index;
    C.Look_Ahead(2);
    if (E.Found_Flag > 0) {
        C.Finish_Case();
        C.Join_Down();
        E.Source_Index += 2;
        return Step::Exit;
    }
    // Rules 8 and 9. The next word in the genitive.
    if (all(Right(E.Current_Word, 1) == "n", E.Found_Flag == 0) && C.Look(1)) DO(E.flag(E.Output_Index) = 1);
    if (all(Right(E.Current_Word, 1) == "n", E.Found_Flag == 0, Len(E.Current_Word) > 3) && C.Look(3, "nen"))
        DO(E.flag(E.Output_Index) = 1);
    // Rule 10.
    if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
        E.Found_Flag = 0;
        C.Undo();
        return Step::Exit;
    }
    // Rule 11. The next word by the analysis.
    if (E.Found_Flag == 0) {
        C.Analyse();
        long length = 0;
        if (E.Found_Flag > 0) DO(length = Len(C.Now()));
        if (length > 0 && WHEN(Same_Lower_Case(Right(C.S(E.Output_Index - 1), length), C.Now()))) DO(C.Now() = C.T(2));
        if (E.Found_Flag == 1) {
            DO(C.S(E.Output_Index - 1) = C.S(E.Output_Index - 1) + " " + C.T(2));
            E.Source_Index += 2;
            E.Output_Index -= 1;
        } else if (E.Found_Flag > 1) {
            C.Finish_Case();
            C.Join_Down();
            E.Source_Index += 2;
        }
        if (E.Found_Flag > 0) return Step::Exit;
    }
    // Rule 12. Nothing knows the next word: it is joined as written.
    bool genitive_hit = E.Output_Index > base;
    if (E.Found_Flag == 0) {
        E.Found_Flag = 1;
        DO(C.Now() = C.Now() + " " + C.T(2));
        E.Word_Class = 2;
        E.Source_Index += 2;
        E.Rule_Fired_Flag = 1;
        return Step::Exit;
    }
    // Rule 13.
    if (E.Found_Flag > 0 && WHEN(E.flag(E.Output_Index) > 0) && not_upper_first(C.T(-2))) {
        E.Found_Flag = 0;
        E.Output_Index -= 1;
        return Step::Exit;
    }
    // Rule 14. A name in the genitive after the word: the name as written
    // joined into the word's slot, which becomes the genitive.
    if (genitive_hit) E.Output_Index = base;
    DO(C.Now() = C.Now() + " " + shared::capitalise(C.T(2)));
    E.Source_Index += 2;
    DO(E.flag(E.Output_Index) = 1);
    DO(E.set_mark_at(E.Output_Index, "g1"));
    E.Rule_Fired_Flag = 1;
    return Step::Exit;
}

}  // namespace

Step Context::Names_And_Capitals() {
    // Rules 1 to 4.
    Name_Match = Name_Of_Lists(*this) ? 1 : 0;
    Text s;
    DO(s = LCase(Now()));
    if (all(s == LCase(T(0)), Name_Match == 0)) Name_Match = 1;
    if (s == LCase(E.Current_Word_As_Written)) Name_Match = 1;
    // Rule 5.
    if (Name_Match > 0 && Name_And_Next_Word(*this) == Step::Exit) return Step::Exit;
    // Rule 6.
    if (not_lower_first(T(2))) E.Word_Is_Capitalised = 1;
    // Rules 7 to 14.
    if (all(E.Word_Is_Capitalised > 0, E.Output_Index > 1) && Capitalised_Pair(*this) == Step::Exit) return Step::Exit;
    // Rules 15 to 21: guards.
    if (T(1) != " ") return Step::Exit;
    if (WHEN(Left(Now(), 6) == "to be ")) return Step::Exit;
    if (all(E.Word_Class < 3, E.Plural_Flag > 0)) return Step::Exit;
    if (WHEN(any(Now() == "people", Now() == "women"))) return Step::Exit;
    DO(if (Now() == "orphan") Now() = "Orpo");
    if (T(2) == "Ylell\xE4") return Step::Exit;
    DO(Now() = Trim(Now()));
    const Text written_end = Right(E.Current_Word_As_Written, 2);
    if (all(!E.Pending_Word.empty(), Right(T(2), 1) == "n")) return Step::Exit;
    if (all(not_lower_first(T(0)), not_upper_first(T(2)))) return Step::Exit;
    if (all(not_upper_first(T(0)), in_list(written_end, " aa \xE4\xE4 "))) return Step::Exit;
    if (!E.Pending_Word.empty()) return Step::Exit;
    if (all(not_upper_first(T(0)), E.Word_Class < 3, WHEN(E.flag(E.Output_Index) > 0), Right(T(2), 1) == "n"))
        return Step::Exit;
    // Rule 22. A name after "vaimonsa" or "miehensä".
    if (all(not_lower_first(T(0)), E.Output_Index > 2, in_list(T(-2), " vaimonsa miehens\xE4 "))) {
        Finish_Case();
        DO(Join(E.Output_Index, E.Output_Index - 2); E.Output_Index -= 2);
        shared::cut_codes(E, 1);
    }
    // Rule 23. A name after a genitive that opens the sentence.
    if (E.Output_Index == 3 && WHEN(all(E.flag(3) > 0, E.mark_at(1) == "g1"))) {
        Finish_Case();
        DO(Join(3, 1));
        E.Output_Index = 1;
        E.Class_Codes.clear();
    }
    // Rule 24.
    if (E.Word_Is_Capitalised > 0 && Look_Ahead(2)) {
        Finish_Case();
        Join_Down();
        E.Source_Index += 2;
    }
    // Rule 25. A male first name after the word.
    Next_Name = 0;
    Name_Slot = 0;
    if (all(E.Found_Flag > 0, Context::In_Names(T(2), E.Finnish_Male_Names))) {
        E.Possessor_Pronoun = "his";
        Next_Name = 1;
    }
    return Step::Go_On;
}

}  // namespace kv::name_phrase
