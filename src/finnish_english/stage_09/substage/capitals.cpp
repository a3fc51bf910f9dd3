// The sub-stage of rule stage 9, rules 261 to 283: a question word before a
// verb, a source capital carried over, a "from" of the partitive dropped,
// untranslated names joined, the sentence patterns "019503" and "0103" handed
// to the clause rules or rebuilt with " which ", a perfect participle as the
// second word, and single-word fixes and negations.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

namespace {

// Rule 263: the partitive endings after the headword that made the "from".
constexpr const char* Partitive_Endings[] = {"ta", "t\xE4"};

// Rule 283: a negated present before a perfect, tried in order.
struct Negation_Row {
    const char* from;
    const char* to;
};
constexpr Negation_Row Perfect_Negations[] = {{"don't", "haven't"}, {"doesn't", "hasn't"}};

}  // namespace

Flow Substage_9::Capitals_Names_Clause_Patterns() {
    // Rule 261.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty()) &&
        WHEN(stage::in_list_lower(S_at(P - 2), " what where when how who ")))
        E.Plural_Flag = 1;
    // Rule 262.
    if (E.Word_Class < 3 && WHEN(not_lower_first(T_at(i)))) DO(S(P) = shared::capitalise(S(P)));
    // Rule 263.
    if (pending == "from")
        for (const char* ending : Partitive_Endings)
            if (WHEN(contains(T_at(i), E.Headword + ending))) pending.clear();
    // Rule 264.
    if (all(P == 1, E.Word_Class == 3, E.Verb_Form_Code > 1) && WHEN(begins_with(S_at(P), "be "))) {
        DO(S(P) = stage::replace_whole_words(S(P), "be ", ""));
        E.Word_Class = 5;
    }
    // Rule 265: two capitalised names left as written, joined; the joined
    // name is the current word.
    if (P > 2 && WHEN(all(Same_Lower_Case(S_at(P), T_at(i)), not_lower_first(T_at(i)), not_lower_first(T_at(i - 2)),
                          Same_Lower_Case(S_at(P - 2), T_at(i - 2))))) {
        Finish_Word_Case(E);
        if (join()) {
            cut();
            E.Word_Class = 1;
        }
    }
    // Rule 266.
    E.Yield();
    if (all(C == "019503", E.Word_Class < 3, pending.empty()) && WHEN(G_at(P) == 0) && restructured()) return finish();
    // Rule 267: an untranslated word after a modifier, joined to it.
    if (all(right("05"), E.Word_Class < 3) && WHEN(Same_Lower_Case(T_at(i), S_at(P))) && join()) {
        cut();
        E.Word_Class = 1;
    }
    // Rule 268: "X Y-ed Z" rebuilt as "the Z which Y-ed the X". The current
    // word must stand in slot 5, after the two coded words, or a word would be
    // lost or stand twice.
    if (all(C == "0103", P == 5, E.Word_Class < 3, pending.empty(), E.Previous_Verb_Form_Code > 1) &&
        WHEN(all(G_at(P) == 0, Left_View(E.Word_Marks, 4) == "  pp"))) {
        Finish_Word_Case(E);
        bool done = false;
        DO(S(1) = "the " + S(P) + " which " + S(P - 2) + " the " + S(P - 4); done = true);
        if (done) {
            P = 1;
            C = "88";
            DO(set_M(1, "  "); set_M(3, "  "));
            DO(set_separator(i + 1, ", "));
            return finish();
        }
    }
    // Rule 269: a perfect participle as the second word.
    if (all(C == "01", E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty()) &&
        WHEN(all(G_at(P) == 0, !contains(S_at(P), " ")))) {
        Make_English_Verb_Form(E);
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 270.
    if (right("01") && WHEN(all(begins_with(S_at(P), "to have been "), M(P - 2) == "pr"))) {
        DO(S(P) = stage::replace_whole_words(S(P), "to have been ", ""));
        E.Word_Class = 8;
    }
    // Rule 271.
    if (all(!E.Held_Verb.empty(), !E.Held_Question_Verb.empty())) E.Held_Question_Verb.clear();
    // Rule 272.
    if (source == "kuusi" && WHEN(S_at(P) == "six")) E.Word_Class = 5;
    // Rule 273: a two-part male first name.
    if (WHEN(all(contains(S_at(P), " "), in_list(S_at(P), E.Finnish_Male_Names)))) E.Possessor_Pronoun = "his";
    // Rule 274.
    if (source == "toimi" && WHEN(S_at(P) == "work")) E.Verb_Form_Code = 0;
    // Rule 275: "olevat" after a noun is dropped.
    if (all(source == "olevat", right("01")) && WHEN(S_at(P) == "be") && back(2)) return finish();
    // Rule 276.
    if (E.Previous_Word_Class > 2 && WHEN(S_at(P) == "from the beginning")) {
        DO(S(P) = "vessels");
        E.Word_Class = 2;
    }
    // Rule 277.
    if (WHEN_ALL(FACT(S_at(P) == "impact on"), FACT(T_at(i + 1) != " ")))
        DO(S(P) = "impact");
    // Rule 278.
    if (WHEN_ALL(FACT(S_at(P) == "frozen"), FACT(G_at(P) > 0))) {
        E.Word_Class = 5;
        DO(G(P) = 1);
    }
    // Rule 279.
    if (WHEN(S_at(P) == "don't")) return finish("78");
    // Rule 280.
    if (WHEN_ALL(FACT(S_at(P) == "he"), Lower_Case_Is(T_at(i), "he"))) DO(S(P) = "they");
    // Rules 281 and 282.
    if (pending == "from" && WHEN(S_at(P) == "threat")) pending = "of";
    if (pending == "from" && WHEN(S_at(P) == "command")) {
        pending = "on";
        DO(S(P) = "order");
    }
    // Rule 283.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2))
        for (const Negation_Row& row : Perfect_Negations)
            if (WHEN(Right_View(S_at(P - 2), Len(row.from)) == row.from)) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), row.from, row.to));
    return Flow::Go_On;
}

}  // namespace kv::substage_9
