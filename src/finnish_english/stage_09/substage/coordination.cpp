// The sub-stage of rule stage 9, rules 44 to 68: two nouns joined with "and"
// after a repeated preposition, degree words, "is" agreeing with a plural,
// a verb after a modal, " person" and " resident" dropped after a modifier,
// an article for a noun after a verb, and single-word senses.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

namespace {

// Rules 48 and 192: the words dropped after a modifier, tried in order on slot p-2.
struct Removal_Row {
    const char* not_after;  // the first three letters of token s-2 that keep it ("" for none)
    const char* also_not_after;
    const char* ending;
    const char* removed;
};
constexpr Removal_Row Removal_Rows[] = {
    {"ihm", "hen", " person", "person"},
    {"ihm", "hen", " persons", " persons"},
    {"", "", " resident", " resident"},
    {"asu", "", " residents", " residents"},
};

}  // namespace

void Drop_Person_Resident(Rule_Stage& R) {
    Engine& E = R.E;
    const long P = R.P;
    const long i = R.i;
    if (!(P > 2 && E.Word_Class < 3)) return;
    for (const Removal_Row& row : Removal_Rows) {
        DO({
            const Text head = Left(R.T(i - 2), 3);
            const bool kept =
                (*row.not_after && head == row.not_after) || (*row.also_not_after && head == row.also_not_after);
            if (!kept && ends_with(R.S_at(P - 2), row.ending)) R.S(P - 2) = stage::replace_whole_words(R.S(P - 2), row.removed, "");
        });
    }
}

Flow Substage_9::Coordination_Articles_Modals() {
    // Rule 44: "and" after a repeated preposition.
    if (all(right("0188"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(LCase(Left_View(S_at(P - 4), Len(pending) + 1)) == pending + " ", S_at(P - 2) == "and"))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 4) + " and " + S(P));
        if (move_to(4, joined)) {
            cut();
            return finish();
        }
    }
    // Rule 45: degree words before a modifier.
    if (all(right("05"), E.Word_Class == 5, pending.empty()) && WHEN(G_at(P) == 0)) {
        if (WHEN(S_at(P - 2) == "well")) DO(S(P - 2) = "really");
        if (WHEN_ALL(FACT(S_at(P - 2) == "one"), FACT(T_at(i - 2) == "yht\xE4")))
            DO(S(P - 2) = "just as");
    }
    // Rule 46.
    if (all(E.Previous_Word_Class < 3, E.Previous_Plural_Flag > 0) && WHEN(begins_with(S_at(P), "is ")))
        DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
    // Rule 47: a verb after a modal needs no "to".
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Headword == T_at(i)))) {
        Text modal;
        DO({
            const Text before = S(P - 2);
            const long b = InStr(before, " ");
            if (b > 0) modal = Mid(before, b + 1);
        });
        if (!modal.empty() && in_list(modal, " can must could would should ")) return finish("03");
    }
    // Rule 48.
    Drop_Person_Resident(*this);
    // Rule 49.
    if (P > 2 &&
        WHEN(all(E.Word_Class == 3, E.Plural_Flag > 0, pending.empty(), E.Verb_Form_Code == 0, S_at(P - 1) != " "))) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 50.
    if (WHEN_ALL(not_lower_first(T_at(i)), E.Headword == LCase(T_at(i)), FACT(E.Possessor_Pronoun == "its")))
        E.Possessor_Pronoun = "his";
    // Rule 51: an article for the noun after a verb.
    if (all(right("0301"), E.Word_Class == 8)) {
        if (WHEN_ALL(!contains(S_at(P - 4), " "), !contains(S_at(P - 2), " "), FACT(G_at(P - 2) > 0)))
            DO(S(P - 2) = "the " + S(P - 2));
        if (WHEN_ALL(!contains(S_at(P - 4), " "), !contains(S_at(P - 2), " "), FACT(G_at(P - 2) == 0),
                     FACT(E.Previous_Plural_Flag == 0))) {
            Text article;
            DO(Article_For_Slot(E, P - 2, article); S(P - 2) = article + " " + S(P - 2));
        }
    }
    // Rule 52.
    if (all(right("0301"), E.Word_Class < 3, !pending.empty(), E.Plural_Flag > 0, E.Previous_Plural_Flag == 0) &&
        WHEN(all(!contains(S_at(P - 2), " and "), G_at(P - 2) > 0)))
        DO(set_C(P - 2, "88"));
    // Rule 53.
    if (right("0301") && WHEN(all(begins_with(S_at(P), "to be "), G_at(P - 2) > 0))) return finish("88");
    // Rule 54: a clause after a placed preposition.
    if (all(right("0103"), E.Word_Class < 3, pending.empty()) && WHEN(all(G_at(P) == 0, M4(P - 4) == "pr  ")) &&
        restructured())
        return finish();
    // Rule 55.
    if (all(right("01"), !E.Previous_Pending_Word.empty(), pending == E.Previous_Pending_Word) &&
        WHEN(all(not_upper_first(S_at(P - 2)), not_lower_first(T_at(i)))))
        DO(set_C(P - 2, "88"));
    // Rules 56 to 60: word senses.
    if (source == "liity") E.Word_Class = 3;
    if (WHEN_ALL(FACT(S_at(P) == "persons"), FACT(source == "henke\xE4")))
        DO(S(P) = "spirit");
    if (WHEN_ALL(FACT(S_at(P) == "grow"), FACT(source == "kasvaa"))) {
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    if (WHEN(S_at(P) == "belongs")) {
        DO(S(P) = "belongs to");
        E.Word_Class = 3;
        return finish("03");
    }
    if (WHEN_ALL(FACT(S_at(P) == "lives"), FACT(T_at(i) == "asuu"))) {
        DO(S(P) = "live");
        E.Word_Class = 3;
        E.Plural_Flag = 1;
    }
    // Rule 61.
    if (all(P == 1, E.Word_Class == 1, E.Plural_Flag > 0, pending.empty()) && WHEN(G_at(P) == 0)) {
        Finish_Word_Case(E);
        return finish("01");
    }
    // Rule 62.
    if (source == "Yhdysvaltain") DO(G(P) = 1);
    // Rule 63.
    if (all(E.Word_Class == 8, E.Held_Verb.empty())) return finish("88");
    // Rule 64: the first "95" code (at a code position) before punctuation.
    if (WHEN(T_at(i + 1) != " ")) {
        const long k = find_code(C, "95");
        if (k > 0) DO(set_C(k, "88"));
    }
    // Rule 65.
    if (WHEN(Right_View(T_at(i), 6) == "potkut")) {
        E.Plural_Flag = 1;
        E.Word_Class = 1;
    }
    // Rule 66.
    if (P == 1 && WHEN(T_at(i) == "Pit\xE4\xE4k\xF6")) {
        DO(S(P) = "does");
        E.Held_Verb = "keep";
        C = "88";
        return finish();
    }
    // Rule 67.
    if (all(right("0301"), E.Word_Class < 3, pending == "to") && WHEN(all(ends_with(T_at(i), "n"), G_at(P - 2) > 0)))
        DO(set_C(P - 2, "88"));
    // Rule 68.
    if (P > 2 && WHEN(all(E.Word_Class == 3, E.Verb_Form_Code == 2, ends_with(S_at(P - 2), "is not"))))
        DO(S(P - 2) = stage::replace_whole_words(S(P - 2), "is not", "has not"));
    return Flow::Go_On;
}

}  // namespace kv::substage_9
