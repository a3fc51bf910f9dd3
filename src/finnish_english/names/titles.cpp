// Join_Name_Phrase, the first rules: the entry tests, the recognition of
// titles and professions, and a title joined with up to three following
// names (professor Virtanen, professorin Virtasen).
#include "finnish_english/names/steps.h"
#include "finnish_english/shared/shared_procedures.h"
#include "lookup/token_handlers.h"

namespace kv::name_phrase {

namespace {

// Rule 17: the heads after which a title is joined.
constexpr const char* Title_Heads =
    "*lieutenant general*commander*politician*director*leader*professor*inspector*minister*teacher*director*"
    "commodore*organisation*president*governor*judge*actor*";

// Rule 18: title-like head nouns in the slot.
enum class Test { Ends, Contains, Ends_Lower, Is };
struct Head_Noun {
    Test test;
    const char* word;
};
constexpr Head_Noun Head_Nouns[] = {
    {Test::Ends, "aircraft-carrier"}, {Test::Ends, "lieutenant"}, {Test::Ends, "politician"},
    {Test::Contains, "minister"},     {Test::Ends, " actor"},     {Test::Ends, " director"},
    {Test::Ends_Lower, "hurricane"},  {Test::Ends, "leader"},     {Test::Ends, "researcher"},
    {Test::Ends, "candidate"},        {Test::Ends, "professor"},  {Test::Ends, "inspector"},
    {Test::Ends, "teacher"},          {Test::Ends, "director"},   {Test::Ends, "commodore"},
    {Test::Ends, "general"},          {Test::Ends, "organisation"}, {Test::Ends, "city"},
    {Test::Ends, "senator"},          {Test::Ends, "king"},       {Test::Ends, "queen"},
    {Test::Ends, "governor"},         {Test::Ends, "mayor"},      {Test::Ends_Lower, "president"},
    {Test::Is, "judge"},              {Test::Is, "capital city"},
};

bool Head_Noun_Holds(const Text& s, const Head_Noun& h) {
    switch (h.test) {
        case Test::Ends: return ends_with(s, h.word);
        case Test::Contains: return InStr(s, h.word) > 0;
        case Test::Ends_Lower: return ends_with(LCase(s), h.word);
        case Test::Is: return s == h.word;
    }
    return false;
}

// Rule 23: the possessor from the name lists; the first list that holds the
// slot decides.
void Possessor_From_Lists(Context& C) {
    Engine& E = C.E;
    Text s;
    DO(s = C.Now());
    const struct {
        const Word_List* list;
        const char* pronoun;
    } lists[] = {{&E.Finnish_Male_Names, "his"},
                 {&E.English_Male_Names, "his"},
                 {&E.Finnish_Female_Names, "her"},
                 {&E.English_Female_Names, "her"}};
    for (const auto& l : lists) {
        if (Context::In_Names(s, *l.list)) {
            E.Possessor_Pronoun = l.pronoun;
            return;
        }
    }
}

}  // namespace

Step Context::Entry() {
    const long p = E.Output_Index;
    // Rule 1.
    E.Yield();
    // Rule 2.
    if (!E.Pending_Word.empty()) return Step::Exit;
    // Rule 3.
    if (WHEN(Same_Lower_Case(E.Current_Word_As_Written, S(p)))) E.Plural_Flag = 0;
    // Rules 4 and 5.
    if (E.Plural_Flag > 0) return Step::Exit;
    if (E.Dictionary_Class == 9) return Step::Exit;
    // Rules 6 and 7. A held verb goes after the word.
    if (!E.Held_Question_Verb.empty()) {
        DO(S(p) = S(p) + " " + E.Held_Question_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        return Step::Exit;
    }
    if (!E.Held_Verb.empty()) {
        DO(S(p) = S(p) + " " + E.Held_Verb);
        E.Held_Question_Verb.clear();
        E.Held_Verb.clear();
        return Step::Exit;
    }
    // Rules 8 to 11: a capitalised next word after a single blank.
    if (not_upper_first(T(2))) return Step::Exit;
    if (T(1) != " ") return Step::Exit;
    if (WHEN(E.flag(p) > 0)) return Step::Exit;
    if (Right(T(2), 2) == ":n") return Step::Exit;
    // Rule 12.
    Title = 0;
    // Rule 13.
    if (not_lower_first(T(0))) Capitalise(p);
    // Rule 14. The name Satu (its word is "story").
    if (WHEN(all(Lower_Case_Is(S(p), "story"), Lower_Case_Is(T(0), "satu")))) DO(S(p) = "Satu");
    return Step::Go_On;
}

Step Context::Titles() {
    // Rules 15 and 16.
    if (WHEN(stage::in_list_lower(Now(), E.Title_Words))) Title = 1;
    if (stage::in_list_lower(T(0), E.Title_Words)) Title = 1;
    // Rule 17. A title after a title head is joined with it.
    if (E.Output_Index > 2) {
        Text w;
        DO(w = S(E.Output_Index - 2));
        const long b = stage::blank_at(w);
        if (b > 0) w = Mid(w, b + 1);
        if (!w.empty() && in_star_list(LCase(w), Title_Heads)) {
            DO(Join(E.Output_Index, E.Output_Index - 2); E.Output_Index -= 2);
            Title = 1;
            shared::cut_codes(E, 1);
        }
    }
    // Rule 18.
    Text s;
    DO(s = Now());
    // (A profession in lower case before a capitalised word of a local case
    // of place is no title: the word is where the person works, "opettaja
    // Helsingiss\xE4", "a teacher in Helsinki".)
    const bool before_place = not_upper_first(T(0)) && T(1) == " " && !not_upper_first(T(2)) && Len(T(2)) > 5 &&
                              ends_in_list(LCase(T(2)), 3, " ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 ");
    for (const Head_Noun& h : Head_Nouns)
        if (Head_Noun_Holds(s, h) && !before_place) Title = 1;
    // Rule 19.
    if (all(not_upper_first(T(0)), E.Word_Class < 3, Title == 0)) return Step::Exit;
    // Rule 20: without a title the name rules follow.
    return Step::Go_On;
}

Step Context::Title_With_Names() {
    // Rules 21 and 22.
    Look_Ahead(2);
    if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
        Undo();
        return Step::Exit;
    }
    // Rule 23.
    Possessor_From_Lists(*this);
    // Rule 24.
    if (all(Right(E.Current_Word, 1) != "n", E.Found_Flag == 0)) Take_As_Name(2);
    // Rule 25. A title and a name in the genitive.
    if (all(Right(E.Current_Word, 1) == "n", E.Found_Flag == 0)) {
        Look(1);
        if (E.Found_Flag > 0) {
            DO(if (Now() == "orphan") Now() = "Orpo");
            Finish_Case();
            Join_Down();
            DO(E.flag(E.Output_Index) = 1);
            E.Source_Index += 2;
            return Step::Exit;
        }
    }
    // Rules 26 to 29.
    if (all(InStr(E.Current_Word, "-") > 0, E.Found_Flag == 0)) DO(Translate_Number_Compound(E));
    if (E.Found_Flag == 0) E.Current_Word = LCase(T(2));
    Saved_Key = E.Current_Word;
    if (E.Found_Flag == 0) Take_As_Name(2);
    // Rule 30. A noun or name after the title is joined.
    if (all(E.Found_Flag > 0, E.Word_Class < 3)) {
        if (WHEN(all(InStr(S(E.Output_Index - 1), "'s") > 0, E.flag(E.Output_Index) == 0))) {
            DO(E.set_mark_at(E.Output_Index - 1, "  "));
            DO(E.flag(E.Output_Index - 1) = 0);
        }
        Capitalise(E.Output_Index);
        Join_Down();
        E.Source_Index += 2;
        Title = 0;
        // Rules 31 and 32.
        if (T(1) != " ") {
            E.Rule_Fired_Flag = 1;
            return Step::Exit;
        }
        if (not_upper_first(T(2))) return Step::Exit;
    }
    // Rules 33 to 37: the second word after the title.
    if (T(1) != " ") return Step::Exit;
    Look_Ahead(2);
    if (all(InStr(E.Current_Word, "-") > 0, E.Found_Flag == 0)) DO(Translate_Number_Compound(E));
    if (all(E.Found_Flag > 0, E.Word_Class == 4)) {
        E.Word_Class = 1;
        DO(E.flag(E.Output_Index) = 1);
    }
    if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
        E.Found_Flag = 0;
        Undo();
        return Step::Exit;
    }
    // The word of rules 39 and 40 and whether rule 41 consumes it: after the
    // analysis of rule 38 the second word is already the current token.
    long word = 2;
    long consume = 2;
    if (E.Found_Flag == 0) {
        // Rule 38. The second word by the analysis.
        E.Source_Index += 2;
        E.Current_Word = LCase(T(0));
        const long mark = E.Output_Index + 1;
        Analyse();
        if (all(E.Found_Flag > 0, E.Output_Index > mark)) {
            DO(S(mark) = Now());
            E.Output_Index = mark;
        }
        if (E.Found_Flag > 0 && WHEN(E.flag(E.Output_Index) > 0)) {
            Capitalise(E.Output_Index);
            Join_Down();
            DO(E.flag(E.Output_Index) = 1);
            return Step::Exit;
        }
        if (E.Found_Flag == 0) Take_As_Name(0);
        if (E.Found_Flag == 1 && WHEN(Left(Now(), 3) == LCase(Left(T(0), 3)))) DO(Now() = T(0));
        if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
            // A verb is left to the driver as the next word.
            Undo();
            E.Found_Flag = 0;
            E.Source_Index -= 2;
            return Step::Exit;
        }
        if (E.Found_Flag == 1) {
            DO(S(E.Output_Index - 1) = S(E.Output_Index - 1) + " " + T(0); E.Output_Index -= 1);
            return Step::Exit;
        }
        word = 0;
        consume = 0;
    }
    // Rules 39 to 41.
    if (E.Found_Flag > 0 && WHEN(all(LCase(Left(Now(), 4)) == Left(Saved_Key, 4), E.flag(E.Output_Index) == 0)))
        DO(Now() = T(word));
    if (E.Found_Flag > 0 && WHEN(Now() == Saved_Key)) DO(Now() = T(word));
    if (E.Found_Flag > 0) {
        Capitalise(E.Output_Index);
        Join_Down();
        E.Source_Index += consume;
        Title = 0;
        DO(E.flag(E.Output_Index) = E.flag(E.Output_Index + 1));
    }
    // Rules 42 and 43.
    if (T(1) != " " || !E.Pending_Word.empty() || WHEN(E.flag(E.Output_Index) > 0) || not_upper_first(T(2)))
        return Step::Exit;
    if (Right(T(2), 2) == ":n") return Step::Exit;
    // Rules 44 to 47: the third word after the title.
    Look_Ahead(2);
    if (all(E.Found_Flag > 0, E.Word_Class > 2)) {
        Undo();
        return Step::Exit;
    }
    if (all(InStr(E.Current_Word, "-") > 0, E.Found_Flag == 0)) {
        DO(Translate_Number_Compound(E));
        if (E.Found_Flag == 0) Take_As_Name(2);
    }
    if (all(InStr(E.Current_Word, "-") == 0, E.Found_Flag == 0)) {
        Analyse();
        if (E.Found_Flag == 0) Take_As_Name(2);
    }
    if (E.Found_Flag > 0) {
        Capitalise(E.Output_Index);
        Join_Down();
        E.Source_Index += 2;
        Title = 0;
    }
    // Rule 48.
    if (T(1) != " " || !E.Pending_Word.empty() || WHEN(E.flag(E.Output_Index) > 0)) return Step::Exit;
    return Step::Go_On;
}

}  // namespace kv::name_phrase
