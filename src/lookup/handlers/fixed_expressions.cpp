// Fixed translations of Finnish special words and idioms: expressions over
// several source words, words whose sense depends on the previous word,
// party abbreviations, numbers with case endings and the prefix "ex-"; and
// the second list, in both directions.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/lookup_rules.h"
#include "lookup/token_handlers.h"

namespace kv {

using namespace lookup;

namespace {

// Rules 4 to 7: fixed words, by the lower-case word.
constexpr Fixed_Word Words_4_To_7[] = {
    {"ps", "True Finns", 2},
    {"sd", "Social Democrats", 2},
    {"lsd:ll\xE4", "LSD", 2, Next::Ends, false, false, "with"},
    // "were": the word is plural.
    {"olivat", "were", 95},
};

// Rules 15 and 16, by the lower-case word.
constexpr Fixed_Word Words_15_To_16[] = {
    {"a-studion", "a-studio", 1, Next::Ends, true},
    {"a-studiossa", "a-studio", 1, Next::Ends, false, false, "in"},
};

// Rules 18 and 19, by the token as written.
constexpr Fixed_Word Tokens_18_To_19[] = {
    {"kolarissa", "collision", 1, Next::Ends, false, false, "in"},
    {"Kolarissa", "Kolari", 1, Next::Ends, false, false, "in"},
};

// A number with a case ending after a colon (2020:aan): rules 13 and 14.
struct Number_Ending {
    const char* ending;
    const char* pending;
};
constexpr Number_Ending Number_Endings[] = {{":aan", "to"}, {":lla", "by"}};

}  // namespace

void Translate_Special_Words(Engine& E, long& flag) {
    const Text kept = E.Current_Word;
    const Text& w = kept;
    Text next, second;
    DO(next = tok(E, 2));
    DO(second = tok(E, 4));
    const bool after_noun = E.code_tail("01");
    // Rule 1.
    if (all(w == "t\xE4ytt\xE4\xE4", next == "t\xE4n\xE4\xE4n", has_word(E))) {
        New_Slot(E, "today becomes", 8);
        E.Source_Index += 2;
        flag = 1;
        return;
    }
    // Rules 2 and 3.
    if (all(after_noun, w == "vastaa", any(!E.Previous_Pending_Word.empty(), E.Previous_Plural_Flag == 0))) {
        New_Slot(E, "answer", 3);
        flag = 1;
        return;
    }
    // Rules 4 to 7; "olivat" before a past participle is left to the rules
    // that make the pluperfect of it.
    // (None of the tests of these rules can fault: the cheapest, the word
    // itself, is made first.)
    const bool before_participle =
        w == "olivat" && (in_list(Right_View(next, 4), " neet ") || in_list(Right_View(next, 4), " leet reet seet "));
    if (!before_participle && Fixed_Words(E, w, Words_4_To_7) != Next::Go_On) {
        flag = 1;
        return;
    }
    // Rule 8. A decade in the genitive: 1990-luvun is "1990's".
    if (all(ends_with(w, "-luvun"), Len(w) > 6)) {
        New_Slot(E, Left(w, Len(w) - 6) + "'s", 2);
        Mark_Genitive(E);
        flag = 1;
        return;
    }
    // Rule 9.
    if (w == "vuoden" && all(Val(next) > 0, Lower_Case_Is(second, "j\xE4lkeen"), has_word(E, 4))) {
        New_Slot(E, "since the year " + next, 8);
        E.Source_Index += 4;
        flag = 1;
        return;
    }
    // Rules 10 and 11.
    if (all(after_noun, w == "virtaa")) {
        New_Slot(E, "flow", 3);
        flag = 1;
        return;
    }
    if (all(after_noun, w == "teill\xE4")) {
        New_Slot(E, "on the roads", 9);
        flag = 1;
        return;
    }
    // Rule 12. "on" with a -va participle, as a dictionary phrase.
    if (WHEN(all(w == "on", tok(E, 1) == " ", in_list(Right_View(next, 2), " va v\xE4 "), has_word(E)))) {
        E.Current_Word = "on " + next;
        if (Look(E, 0)) {
            E.Source_Index += 2;
            flag = 1;
            return;
        }
        E.Current_Word = kept;
    }
    // Rules 13 and 14.
    for (const Number_Ending& n : Number_Endings) {
        if (ends_with(w, n.ending) && Val(w) > 0) {
            E.Current_Word = Left(w, Len(w) - Len(n.ending));
            New_Slot(E, E.Current_Word, 1);
            E.Pending_Word = n.pending;
            flag = 1;
            return;
        }
    }
    // Rules 15 and 16.
    if (Fixed_Words(E, w, Words_15_To_16) != Next::Go_On) {
        flag = 1;
        return;
    }
    // Rule 17. A single capital letter in the inessive (X:ssä): the letter.
    const Text t = token_text(E);
    if (Len(t) == 5 && all(Mid(t, 2, 4) == ":ss\xE4", Left(t, 1) != LCase(Left(t, 1)))) {
        New_Slot(E, Left(t, 1), 2);
        E.Pending_Word = "in";
        flag = 1;
        return;
    }
    // Rules 18 and 19.
    if (Fixed_Words(E, t, Tokens_18_To_19) != Next::Go_On) {
        flag = 1;
        return;
    }
    // Rule 20. "ex-" before a word: "former" before its translation.
    if (all(begins_with(w, "ex-"), Len(w) > 3)) {
        E.Current_Word = Mid(w, 4);
        if (!Look(E, 0)) DO(Analyse_Finnish_Word(E));
        if (E.Found_Flag > 0) {
            DO(E.slot(E.Output_Index) = "former " + E.slot(E.Output_Index));
            flag = 1;
            return;
        }
        E.Current_Word = LCase(t);
    }
    // Rule 21. An acronym with ":laisten" in capitals: its people.
    const long p = InStr(E.Current_Word, ":laisten");
    if (p > 1) {
        const Text acronym = Left(t, p - 1);
        if (acronym == UCase(acronym)) {
            New_Slot(E, acronym + " people", 2);
            Mark_Genitive(E);
            flag = 1;
            return;
        }
    }
    // Rule 22. A short word in -aa/-ää without its last letter.
    if (all(Len(E.Current_Word) < 5, in_list(Right_View(E.Current_Word, 2), " aa \xE4\xE4 "), Len(E.Current_Word) > 2)) {
        if (Look(E, 1)) flag = 1;
    }
}

void Translate_Special_Words_2(Engine& E, long& flag) {
    (void)flag;  // The stage goes on after this handler: the flag is not written.
    const Text w = E.Current_Word;
    // Rule 1.
    if (all(E.Found_Flag > 0, ends_in_digit(w))) return;
    // Rule 2. A word ending in a digit stands for itself.
    if (all(ends_in_digit(w), !w.empty())) {
        DO(New_Slot(E, tok(E), 5));
        return;
    }
    // Rules 3 and 4.
    if (all(w == "valtaa", E.Previous_Word_Class == 5)) {
        New_Slot(E, "power", 2);
        return;
    }
    if (all(w == "kartan", E.Previous_Word_Class == 3)) {
        New_Slot(E, "map", 1);
        Mark_Genitive(E);
        return;
    }
    // Rules 5 and 6. "lähteä kaduille" and "lähtivät kaduille" with one word
    // between: the word between is moved over "kaduille" and translated next.
    if (any(w == "l\xE4hte\xE4", w == "l\xE4htiv\xE4t") && has_word(E, 4)) {
        if (WHEN(Lower_Case_Is(tok(E, 4), "kaduille"))) {
            if (w == "l\xE4htiv\xE4t") New_Slot(E, "took to the streets", 8);
            else New_Slot(E, "take to the streets", 3);
            DO(tok(E, 4) = tok(E, 2));
            E.Source_Index += 2;
            return;
        }
    }
    // Rule 7.
    if (token_text(E) == "Ali") New_Slot(E, "Ali", 2);
}

}  // namespace kv
