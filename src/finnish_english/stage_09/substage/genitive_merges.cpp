// The sub-stage of rule stage 9, rules 237 to 260: a noun merged with the
// genitive before it (" of the ", " of ", "'s ", or after a possessive), a
// negated "be" made "does not" before a verb, "to" before a second verb,
// perfects with "have " and "has ", a pending "would", and single-word fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

namespace {

// Rule 240: a negated "be" before a present verb.
struct Do_Support_Row {
    const char* from;
    const char* to;
};
constexpr Do_Support_Row Do_Support_Rows[] = {{"is not", "does not"}, {"are not", "do not"}};

// Rule 244: the preposition mark dropped before "also" and "as".
constexpr const char* Unmarked_Beginnings[] = {"also ", "as "};

// Rule 257: the perfect after a form of "be", tried in order.
constexpr Do_Support_Row Perfect_Rows[] = {{"are ", "have "}, {"is ", "has "}};

}  // namespace

Flow Substage_9::Genitive_Merges_Perfects() {
    // Rule 237: a noun after a preposition phrase and a genitive, " of the ";
    // the merged slot is the current word.
    if (all(right("0105"), E.Word_Class < 3) && WHEN(all(E.Headword == T_at(i), M4(P - 4) == "prg1"))) {
        Text joined;
        bool read = false;
        DO(joined = S(P) + " of the " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            cut();
            DO(G(P) = 0);
            DO(set_M(P, "  "));
        }
    }
    // Rule 238.
    if (all(right("01"), E.Word_Class == 3, in_list(E.Previous_Pending_Word, " my your our their his her its ")) &&
        WHEN(all(E.Headword == T_at(i), M(P - 2) == "pr"))) {
        DO(set_M(P - 2, "  "));
        if (E.Previous_Plural_Flag == 0) E.Plural_Flag = 1;
    }
    // Rule 239: a noun after a genitive: " of " after a -minen noun, else "'s ".
    if (all(right("01"), E.Word_Class < 3, pending.empty()) && WHEN(all(G_at(P) == 0, M(P - 2) == "g1"))) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        const bool of = Right(E.Headword, 5) == "minen";
        DO(joined = of ? S(P) + " of " + S(P - 2) : S(P - 2) + "'s " + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_M(P, "  "));
            DO(G(P) = 0);
            DO(set_C(P, "88"));
            return finish();
        }
    }
    // Rule 240.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0))
        for (const Do_Support_Row& row : Do_Support_Rows)
            if (WHEN(Right_View(S_at(P - 2), Len(row.from)) == row.from)) DO(S(P - 2) = stage::replace_whole_words(S(P - 2), row.from, row.to));
    // Rule 241.
    if (E.Word_Class == 3 && WHEN(S_at(P) == "named by")) {
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 242: "olevien" after a noun is dropped.
    if (all(right("01"), !E.Previous_Pending_Word.empty()) && WHEN(all(S_at(P) == "being", T_at(i) == "olevien")) && back(2))
        return finish();
    // Rule 243.
    if (all(right("0301"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(not_lower_first(T_at(i)), G_at(P - 2) > 0, not_upper_first(S_at(P - 2)))))
        DO(set_C(P - 2, "88"));
    // Rule 244.
    if (P > 2)
        for (const char* beginning : Unmarked_Beginnings)
            if (WHEN_ALL(FACT(M(P - 2) == "pr"), begins_with(S_at(P - 2), beginning)))
                DO(set_M(P - 2, "  "));
    // Rule 245: a past participle of the partitive as a modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2,
            in_list(Right_View(source, 5), " nutta nytt\xE4 lutta lytt\xE4 sutta sytt\xE4 "))) {
        Make_English_Verb_Form(E);
        E.Word_Class = 5;
        return finish("05");
    }
    // Rule 246: a second verb in its base form.
    if (all(right("03"), E.Word_Class == 3, E.Verb_Form_Code == 0, pending.empty(), E.Plural_Flag == 0) &&
        WHEN(E.Headword == T_at(i))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 247.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty()) &&
        WHEN(all(E.Headword == T_at(i), Right_View(S_at(P - 2), 5) == " like"))) {
        DO(S(P) = "to " + S(P));
        return finish("03");
    }
    // Rule 248.
    if (all(right("01"), E.Word_Class < 3) && WHEN(all(G_at(P) > 0, M(P - 2) == "pr"))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        return finish();
    }
    // Rule 249: a modifier and its noun after a progressive form; the merged
    // slot is the current word.
    if (all(right("0305"), E.Word_Class < 3, pending.empty()) &&
        WHEN(all(G_at(P) == 0, begins_with(S_at(P - 4), "is "), Right_View(S_at(P - 4), 3) == "ing", M(P - 2) == "  "))) {
        Text joined;
        bool read = false;
        DO(joined = "the " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) cut();
    }
    // Rule 250.
    if (WHEN_ALL(in_list(S_at(P), " second minute hour day week month year "), FACT(T_in(i + 2) == "p\xE4\xE4st\xE4")))
        DO(T(i + 2) = "j\xE4lkeen");
    // Rule 251.
    if (WHEN_ALL(FACT(S_at(P) == "biscuit"), FACT(T_at(i + 1) != " "))) {
        DO(S(P) = "invented");
        E.Word_Class = 8;
    }
    // Rule 252.
    if (E.Held_Question_Verb == "is back" && WHEN(S_at(P) == "does")) E.Held_Question_Verb = "return";
    // Rule 253.
    if (WHEN_ALL(FACT(S_at(P) == "belong"), FACT(T_at(i) == "kuuluvat"))) {
        E.Word_Class = 3;
        E.Possessor_Pronoun = "their";
    }
    // Rule 254.
    if (WHEN(S_at(P) == "them")) E.Possessor_Pronoun = "their";
    // Rule 255: "tulla toimeen" as "manage", the second word dropped.
    if (WHEN_ALL(FACT(S_at(P) == "working"), FACT(T_at(i) == "toimeen"), Lower_Case_Is(S_at(1), "come"))) {
        bool done = false;
        DO(S(1) = "manage"; done = true);
        if (done && back(2)) return finish();
    }
    // Rule 256.
    if (all(E.Possessor_Pronoun == "their", Right_View(pending, 3) == "his")) pending = stage::replace_whole_words(pending, "his", "their");
    // Rule 257: the perfect after a form of "be".
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, E.Previous_Word_Class != 3)) {
        for (const Do_Support_Row& row : Perfect_Rows) {
            if (!WHEN(begins_with(S_at(P - 2), row.from))) continue;
            DO(S(P - 2) = stage::replace_whole_words(S(P - 2), row.from, row.to));
            Make_English_Verb_Form(E);
            code("03");
            DO(set_M(P, "pp"));
            return finish();
        }
    }
    // Rule 258.
    if (all(E.Word_Class == 3, pending == "would", E.Verb_Form_Code == 0)) {
        DO(S(P) = "would " + S(P));
        return finish("03");
    }
    // Rules 259 and 260: a possessive, a genitive and the noun in one slot.
    if (all(right("05"), E.Word_Class < 3, !pending.empty()) &&
        (pending == E.Possessor_Pronoun || in_list(pending, " my your our ")) && WHEN(G_at(P - 2) > 0)) {
        const bool possessor = pending == E.Possessor_Pronoun;
        Finish_Word_Case(E);
        const Text owner = possessor ? E.Possessor_Pronoun : pending;
        Text joined;
        bool read = false;
        DO(joined = owner + " " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            DO(set_M(P, "  "));
            return finish();
        }
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_9
