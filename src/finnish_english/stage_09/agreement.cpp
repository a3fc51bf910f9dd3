// Rule stage 9, rules 318 to 333: a preposition mark cut off by punctuation,
// the senses of "appeal for", "progress", "own", "in the background",
// "overpowered" and "its", the passive past, a pending possessive, the
// auxiliary code 95, a road number, "has" or "have" before a participle, and
// the agreement of verbs and "be" after a noun; "are" of "olevat" dropped.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/stage_09.h"

namespace kv::stage_9 {

namespace {
// Rules 322 to 325: word senses by the slot (and the source word).
struct Sense {
    const char* slot;
    const char* source;  // "" for any
    const char* becomes;
    long word_class;
    long verb_form;  // -1: unchanged
};
constexpr Sense Senses[] = {
    {"progress", "suju", "progress", 3, -1},
    {"own", "omineet", "own", 3, 2},
    {"in the background", "", "in the background", 8, -1},
    {"overpowered", "", "overpower", 3, 1},
};
}  // namespace

Flow Stage_9::Senses_Perfects_Agreement() {
    // Rule 318.
    if (all(right("01"), E.Word_Class == 5, pending.empty()) && WHEN(all(M(P - 2) == "pr", T_at(i - 1) != " ")))
        DO(set_M(P - 2, "  "));
    // Rule 319.
    if (WHEN_ALL(FACT(right("01")), FACT(S_at(P) == "appeal for")) &&
        WHEN(M(P - 2) == "g1")) {
        DO(S(P) = "pull");
        E.Word_Class = 1;
    }
    // Rule 320.
    if (WHEN(all(Left_View(S_at(P), 4) == "was ", Right_View(E.Current_Source_Token, 3) == "iin"))) {
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 321: the pending possessive stays for the next word to see.
    if (WHEN_ALL(pending == E.Possessor_Pronoun, FACT(E.Word_Class < 3), Right_View(T_at(i), 1) == "n")) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        return finish("88");
    }
    // Rules 322 to 325.
    for (const Sense& s : Senses) {
        if (WHEN(all(S_at(P) == s.slot, *s.source == '\0' || E.Current_Source_Token == s.source))) {
            DO(S(P) = s.becomes);
            E.Word_Class = s.word_class;
            if (s.verb_form >= 0) E.Verb_Form_Code = s.verb_form;
        }
    }
    // Rule 326.
    if (WHEN_ALL(FACT(right("03")), FACT(S_at(P) == "its"))) {
        DO(S(P) = "it");
        E.Word_Class = 29;
    }
    // Rule 327: the first auxiliary of the sentence, before a comma.
    if (C_has("95") && WHEN(T_at(i + 1) == ", ")) DO(set_C(find_code(C, "95"), "88"));
    // Rule 328.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, !C_has("95"), E.Previous_Pending_Word.empty()) &&
        (WHEN(S_at(P - 2) == "is not") || WHEN(S_at(P - 2) == "are not")))
        DO(set_C(P - 2, "95"));
    // Rule 329: the road number is consumed.
    if (WHEN_ALL(FACT(S_at(P) == "highway"), Right_View(T_in(i + 2), 4) == ":lla")) {
        DO(S(P) = "on the highway number " + Left(T(i + 2), Len(T(i + 2)) - 4));
        i += 2;
        E.Word_Class = 8;
    }
    // Rule 330: the auxiliary takes the word's slot, coded 95; the
    // participle goes on uncoded two slots on.
    if (all(P > 2, E.Word_Class == 3, E.Verb_Form_Code == 2, in_list(Right_View(E.Current_Source_Token, 2), " ut yt et "),
            !C_has("95"), E.Previous_Pending_Word.empty())) {
        const Text auxiliary = Right(E.Current_Source_Token, 2) == "et" ? "have" : "has";
        bool moved = false;
        DO(S(P + 2) = S(P); S(P + 1) = " "; moved = true);
        if (moved) {
            DO(S(P) = auxiliary);
            code("95");
            P += 2;
        }
    }
    // Rule 331.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Previous_Plural_Flag == 0), FACT(E.Word_Class == 3),
                 FACT(E.Verb_Form_Code == 0), FACT(pending.empty()), FACT(T_at(i + 1) != " "))) {
        E.Word_Class = 1;
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 332.
    if (WHEN_ALL(FACT(right("01")), FACT(E.Word_Class == 3), FACT(E.Verb_Form_Code == 0), FACT(pending.empty()),
                 Left_View(S_at(P), 3) == "be ")) {
        if (E.Previous_Plural_Flag == 0) DO(S(P) = stage::replace_whole_words(S(P), "be ", "is "));
        if (E.Previous_Plural_Flag > 0) DO(S(P) = stage::replace_whole_words(S(P), "be ", "are "));
    }
    // Rule 333: "are" of "olevat" before a plural noun leaves the output.
    if (WHEN_ALL(FACT(S_at(P) == "are"), FACT(T_at(i) == "olevat"), FACT(E.Previous_Plural_Flag == 0),
                 Right_View(T_in(i + 2), 1) == "t") &&
        back(2))
        return finish();
    return Flow::Go_On;
}

}  // namespace kv::stage_9
