// Rule stage 13, rules 1 to 17: "former" before a comparative, "much" with a
// comparative two words on, a held verb joined with "to", questions with
// "have", the default codes of auxiliaries and of words after a function
// word, and possession with "on" and "oli".
#include "english_forms/english_forms.h"
#include "finnish_english/stage_13/stage_13.h"
#include "lexicon/lexicon.h"

namespace kv::stage_13 {

namespace {
// Rules 9 to 12: the default code of a word after a function word (a
// previous code above "05"), by its class and its genitive flag.
struct Default_Code_Row {
    long word_class;
    bool genitive;
    const char* code;
    const char* mark;
};
constexpr Default_Code_Row Default_Codes[] = {
    {1, false, "01", nullptr},  // Rule 9.
    {1, true, "01", "g1"},      // Rule 10.
    {5, false, "05", nullptr},  // Rule 11.
    {8, false, "88", nullptr},  // Rule 12.
};
}  // namespace

Flow Stage_13::Opening_Rules() {
    // Rules 1 and 2: "former" before a comparative.
    if (all(right("05"), E.Word_Class == 5, ends_with(E.Headword, "mpi")) &&
        any(S_at(P - 2) == "former", S_at(P - 2) == "the former"))
        S(P - 2) = "even more";
    if (all(right("05"), E.Word_Class == 5, ends_with(T_at(i), "mmin")) &&
        any(S_at(P - 2) == "former", S_at(P - 2) == "the former"))
        S(P - 2) = "even more";
    // Rule 3: the previous word stands untranslated before a plural verb.
    if (all(right("01"), E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) &&
        Same_Lower_Case(S_at(P - 2), T_at(i - 2)))
        set_C(P - 2, "88");
    // Rule 4: "much" and a comparative two words on, joined with "than".
    if (all(ends_with(T_at(i + 4), "mpi"), S_at(P) == "much")) {
        const Current_Word_Copy kept = Current_Word_Copy::Take(E);
        const long kept_dictionary_class = E.Dictionary_Class;
        E.Current_Word = T(i + 4);
        long cut = 0;
        Text ending;
        Look_Up_Word(E, cut, ending);
        if (all(E.Found_Flag > 0, E.Word_Class != 5)) {
            // The hit is given up, and with it what it made of the word.
            kept.Put_Back(E);
            E.Dictionary_Class = kept_dictionary_class;
            E.Current_Word = T(i + 4);
            E.Found_Flag = 0;
        }
        if (E.Found_Flag > 0) {
            S(P - 1) = S(P - 1) + " " + S(P) + " than";
            lower(1);
            T(i + 4) = T(i + 2);
            i += 2;
        }
    }
    // Rule 5: a held verb joined with "to".
    if (all(right("01"), E.Word_Class == 3, !E.Held_Verb.empty(), E.Verb_Form_Code == 0)) {
        S(P) = E.Held_Verb + " to " + S(P);
        E.Held_Verb.clear();
        E.Held_Question_Verb.clear();
        return finish("03");
    }
    // Rule 6: a genitive mark without its flag.
    if (all(right("01"), E.Word_Class < 3, !pending.empty()) && all(M(P - 2) == "g1", G_at(P - 2) == 0))
        G(P - 2) = 1;
    // Rule 7: "is ... on ...?" as "does ... have".
    if (all(Left_View(S_at(P), 3) == "on ", P > 2, T_at(E.Source_Count) == "?") && Lower_Case_Is(S_at(P - 2), "is"))
        return question_with_have("on ");
    // Rule 8.
    if (E.Word_Class == 95) return finish("95");
    // Rules 9 to 12.
    for (const Default_Code_Row& row : Default_Codes) {
        const bool genitive = G(P) > 0;
        if (!all(E.Word_Class == row.word_class, Val(Right_View(C, 2)) > 5, genitive == row.genitive, pending.empty()))
            continue;
        if (row.word_class == 1 && E.Plural_Flag > 0) Finish_Word_Case(E);
        code(row.code);
        if (row.mark) set_M(P, row.mark);
        return Flow::Finished;
    }
    // Rule 13: "is ... with ...?" as "does ... have".
    if (all(Left_View(S_at(P), 5) == "with ", P > 2, T_at(E.Source_Count) == "?") && Lower_Case_Is(S_at(P - 2), "is"))
        return question_with_have("with ");
    // Rules 14 and 15: "X:llä on" and "X:llä oli" as "X has", "X had".
    if (all(pending == "on", E.Word_Class < 3, T_at(i + 1) == " ", T_at(i + 2) == "on")) {
        S(P) += E.Plural_Flag == 0 ? " has" : " have";
        i += 2;
        pending.clear();
    }
    if (all(pending == "on", E.Word_Class < 3, T_at(i + 2) == "oli")) {
        S(P) += " had";
        i += 2;
        pending.clear();
    }
    // Rules 16 and 17: a slot "on X" or "with X" before "on".
    if (all(Left_View(S_at(P), 3) == "on ", T_at(i + 2) == "on")) {
        S(P) = replace_whole_words(S(P), "on ", "") + (E.Plural_Flag == 0 ? " has" : " have");
        i += 2;
    }
    if (all(Left_View(S_at(P), 5) == "with ", T_at(i + 2) == "on")) {
        S(P) = replace_whole_words(S(P), "with ", "") + (E.Plural_Flag == 0 ? " has" : " have");
        i += 2;
    }
    return Flow::Go_On;
}

}  // namespace kv::stage_13
