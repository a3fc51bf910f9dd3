// Fixed Finnish words and names, Arabic names with "al-" in the genitive,
// and the obligation of a passive participle: "on" with -vaksi/-väksi ("has
// to be"), a -ttava participle after "must", and after a "be" word ("has to",
// "have to", "had to").
#include "english_forms/english_forms.h"
#include "lookup/lookup_rules.h"

namespace kv::lookup {

namespace {

// Rules 3 to 6, tested on the word.
constexpr Fixed_Word Words_3_To_6[] = {
    {"el", "el", 2},
    {"hoipu", "teeter", 3},
    {"y-tunnusta", "business registration", 1},
    {"ppp", "PPP", 2},
};

// Rules 8 to 10, tested on the word.
constexpr Fixed_Word Words_8_To_10[] = {
    {.key = "maksaa", .slot = "pay", .word_class = 3, .then = Next::Found_Tail},
    {.key = "vajaa", .slot = "less than", .word_class = 8, .then = Next::Found_Tail},
    {.key = "saavat", .slot = "get", .word_class = 3, .then = Next::Found_Tail},
};

// Rule 11: a personal name in the genitive ("-in").
constexpr const char* Genitive_Name = "putin";

// Rules 13 to 16, tested on the token as written.
constexpr Fixed_Word Tokens_13_To_16[] = {
    {"Tarmo", "Tarmo", 2},
    {"Tuisku", "Tuisku", 2},
    {"vaikuttavat", "affect", 3},
    {"Joko", "Joko", 2},
};

constexpr const char* Ttava_Endings = " dettava dett\xE4v\xE4 tettava tett\xE4v\xE4 duttava dytt\xE4v\xE4 ";
constexpr const char* Be_Ttava_Endings = " dettava dett\xE4v\xE4 tettava tett\xE4v\xE4 ";

// Rules 18 and 19: the infinitive of a -ttava participle.
constexpr Cut Must_Cuts[] = {{6, "aa"}, {6, "taa"}, {7, "tua"}};
constexpr Cut Be_Cuts[] = {{6, "aa"}, {6, "taa"}};

}  // namespace

Next Fixed_Finnish_Words_And_Obligation(Engine& E, Stage& S) {
    const Text& w = E.Current_Word;
    // Rule 1.
    if (all(begins_with(w, "al-"), ends_with(w, "in"))) {
        DO(New_Slot(E, Left(w, Len(w) - 2), 2));
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rule 2.
    if (all(begins_with(w, "al-"), ends_with(w, "n"))) {
        DO(New_Slot(E, Left(w, Len(w) - 1), 2));
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rules 3 to 6.
    if (const Next next = Fixed_Words(E, w, Words_3_To_6); next != Next::Go_On) return next;
    // Rule 7.
    if (all(w == "hirve\xE4", E.Previous_Word_Class == 5)) {
        New_Slot(E, "elk", 1);
        return Next::Ends;
    }
    // Rules 8 to 10.
    if (const Next next = Fixed_Words(E, w, Words_8_To_10); next != Next::Go_On) return next;
    // Rule 11.
    if (w == Text(Genitive_Name) + "in") {
        New_Slot(E, Genitive_Name, 2);
        Mark_Genitive(E);
        return Next::Ends;
    }
    // Rule 12.
    if (has_word(E) && WHEN(all(w == "tuo", tok(E, 2) == "mukaan"))) {
        New_Slot(E, "brings along", 8);
        E.Source_Index += 2;
        return Next::Ends;
    }
    // Rules 13 to 16.
    if (const Next next = Fixed_Words(E, token_text(E), Tokens_13_To_16); next != Next::Go_On) return next;
    // Rule 17. "on" with a -vaksi participle: "has to be" and the verb in
    // its perfect form.
    if (has_word(E) && WHEN(all(w == "on", in_list(Right_View(tok(E, 2), 5), " vaksi v\xE4ksi ")))) {
        DO(E.Current_Word = tok(E, 2));
        if (Look_Only(E, 3, 5, "a")) {
            E.Verb_Form_Code = 2;
            DO(Make_English_Verb_Form(E));
            E.Verb_Form_Code = 0;
            E.Word_Class = 8;
            DO(E.slot(E.Output_Index) = "has to be " + E.slot(E.Output_Index));
            E.Source_Index += 2;
            return Next::Ends;
        }
        E.Current_Word = "on";
    }
    // Rule 18.
    if (E.Output_Index > 1) {
        if (WHEN(all(ends_with(out_before(E), "must"), in_list(Right_View(w, 7), Ttava_Endings)))) {
            if (First_Hit(E, Must_Cuts)) return Next::Ends;
        }
    }
    // Rule 19. The "be" word earlier in the sentence carries the obligation.
    const long p = find_code(E.Class_Codes, "95");
    if (all(p > 0, in_list(Right_View(w, 7), Be_Ttava_Endings))) {
        Text be;
        DO(be = E.slot(p));
        const Text phrase = be == "is" ? "has to" : be == "are" ? "have to" : in_list(be, " was were ") ? "had to" : "";
        if (First_Hit(E, Be_Cuts)) {
            if (E.Word_Class == 3) {
                DO(E.slot(p) = phrase);
                DO(E.set_code_at(p, "88"));
                E.Word_Class = 8;
                E.Rule_Fired_Flag = 1;
                return Next::Ends;
            }
            Undo(E);
        }
    }
    return Next::Go_On;
}

}  // namespace kv::lookup
