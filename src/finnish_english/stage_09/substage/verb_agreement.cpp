// The sub-stage of rule stage 9, rules 172 to 192: a sentence head "to be ..."
// rebuilt, postpositions after a numeral, genitive nouns after a verb, verb
// agreement and tense, perfect forms after a pending preposition or a form of
// "be", a modifier merged into its noun after a past participle, "to be"
// slots of function words, a preposition and an object pronoun, "under" with
// a preposition, two nouns joined by "and", and " person" after a modifier.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

namespace {

// Rule 181: the auxiliary before a perfect, taken out of slot p-2.
struct Auxiliary_Row {
    const char* word;
    const char* auxiliary;
};
constexpr Auxiliary_Row Auxiliary_Rows[] = {{"is", "has"}, {"are", "have"}, {"was", "had"}, {"were", "had"}};

// "to be the " and then "to be " removed from a text.
Text Without_To_Be(const Text& x) { return stage::replace_whole_words(stage::replace_whole_words(x, "to be the ", ""), "to be ", ""); }

}  // namespace

Flow Substage_9::Verb_Agreement_Noun_Phrases() {
    // Rule 172: a head "to be X, Y Z" turned round. The current word must stand
    // in slot 7, after the three coded words, or a word would be lost.
    if (all(C == "010301", P == 7, E.Word_Class < 3, pending.empty()) &&
        WHEN(all(T_at(i + 1) != " ", G_at(P) == 0, Mid(E.Word_Marks, P - 6, 6) == "pr  g1", begins_with(S_at(1), "to be ")))) {
        Finish_Word_Case(E);
        bool done = false;
        DO({
            S(1) = S(P - 2) + S(P - 1) + S(P) + " " + S(P - 4) + " " + S(P - 6);
            done = true;
        });
        if (done) {
            C = "88";
            DO(set_M(1, "  "); set_M(3, "  "); set_M(5, "  "));
            P = 1;
            return finish();
        }
    }
    // Rule 173: a postposition after a numeral goes before the phrase.
    if (all(right("0105"), E.Word_Class == 81) && WHEN(M4(P - 4) == "prNu")) {
        bool done = false;
        DO(S(P - 4) = S(P) + " " + S(P - 4); done = true);
        if (done && back(2)) return finish();
    }
    // Rule 174: a genitive noun after a verb and a noun of the same number.
    if (all(right("0301"), E.Word_Class < 3, E.Plural_Flag == E.Previous_Plural_Flag) && WHEN(G_at(P) > 0)) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        DO(S(P - 1) = ", ");
        return finish();
    }
    // Rule 175.
    if (all(right("030101"), E.Word_Class < 3, E.Plural_Flag > 0, E.Previous_Plural_Flag == 0) && WHEN(G_at(P) > 0)) {
        Finish_Word_Case(E);
        if (join()) return finish();
    }
    // Rule 176: at the first word the test faults and holds; the code write
    // then faults and only the plural flag is set.
    if (all(!right("01"), E.Word_Class == 3, E.Headword == source) && WHEN(ends_with(S_at(P - 2), "nobody"))) {
        DO(set_C(P - 2, "01"));
        E.Plural_Flag = 1;
    }
    // Rule 177.
    if (all(P > 2, E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) && WHEN(S_at(P - 1) != " ")) {
        Make_English_Plural(E);
        return finish("03");
    }
    // Rule 178.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty())) {
        Make_English_Verb_Form(E);
        return finish("03");
    }
    // Rule 179.
    if (all(right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty(), !C_has("78"),
            E.Held_Verb.empty(), E.Previous_Plural_Flag > 0))
        return finish("03");
    // Rule 180: a perfect after a pending preposition, as a modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(), in_list(pending, E.Preposition_Columns))) {
        if (WHEN(begins_with(S_at(P), "be ")))
            DO(S(P) = stage::replace_whole_words(S(P), "be ", ""));
        else
            Make_English_Verb_Form(E);
        code("05");
        E.Word_Class = 5;
        DO(set_M(P, "pr"));
        DO(S(P) = pending + " the " + S(P));
        return finish();
    }
    // Rule 181.
    if (all(right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        for (const Auxiliary_Row& row : Auxiliary_Rows) {
            if (WHEN(S_at(P - 2) == row.word)) {
                DO(S(P - 2) = "");
                pending = row.auxiliary;
            }
        }
    }
    // Rule 182: a modifier merged into its noun after a past participle; the
    // merged slot is the current word.
    if (all(right("010305"), E.Word_Class < 3, pending.empty()) && WHEN(Mid(E.Word_Marks, P - 6, 6) == "prpp  ")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = S(P - 2) + S(P - 1) + S(P); read = true);
        if (read) {
            DO(set_C(P - 2, "01"));
            if (move_to(2, joined)) {
                cut();
                if (restructured()) return finish();
            }
        }
    }
    // Rule 183.
    if (all(right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(all(S_at(P - 1) != " ", M(P - 2) == "pr")))
        DO(set_C(P - 2, "88"));
    // Rule 184.
    if (WHEN(S_at(P) == "just before")) return finish("88");
    // Rule 185.
    if (WHEN(S_at(P) == "is not")) E.Word_Class = 95;
    // Rule 186.
    if (all(P > 2, E.Word_Class < 3, pending == "to") && WHEN(all(S_at(P - 2) == "that", T_at(i - 2) == "tuo")))
        DO(S(P - 2) = "brings");
    // Rule 187: "to be" of a function word after a genitive.
    if (all(right("01"), E.Word_Class == 9) &&
        WHEN(all(begins_with(S_at(P), "to be "), ends_with(T_at(i), "i"), G_at(P - 2) > 0))) {
        DO(S(P) = Without_To_Be(S(P)));
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = "to be the " + S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            DO(G(P) = 0);
            return finish();
        }
    }
    // Rule 188.
    if (all(P > 2, E.Word_Class == 9) && WHEN(all(begins_with(S_at(P), "to be "), begins_with(S_at(P - 2), "to be ")))) {
        pending = "to be";
        DO(S(P) = Without_To_Be(S(P)));
    }
    // Rule 189: a preposition and an object pronoun, or a preposition after a
    // postposition.
    if (E.Word_Class == 9 && WHEN(contains(S_at(P), " "))) {
        long hit = 0;
        bool pronoun = false;
        bool read = false;
        DO({
            const long k = InStr(S(P), " ");
            S(P) = LCase(Left(S(P), 1)) + Mid(S(P), 2);
            hit = InStr(E.Preposition_Columns, " " + LCase(Left(S(P), k)));
            pronoun = in_list(Mid(S(P), k + 1), " me you us them him her it ");
            read = true;
        });
        if (read) {
            if (hit > 0 && pronoun) {
                code("35");
                DO(set_M(P, "pr"));
                return finish();
            }
            if (hit > 0 && E.Previous_Word_Class == 81) {
                code("01");
                DO(set_M(P, "pr"));
                return finish();
            }
            if (WHEN(all(begins_with(S_at(P), "to be "), ends_with(S_at(P), "ing")))) hit = 0;
            if (hit > 0) Degree_Rules(E);
        }
    }
    // Rule 190: "under" and a preposition phrase, the current word.
    if (all(P > 2, !pending.empty(), in_list(pending, E.Preposition_Columns)) && WHEN(S_at(P - 2) == "under")) {
        Text joined;
        DO(joined = "under " + S(P));
        if (!joined.empty() && move_to(2, joined)) cut();
    }
    // Rule 191: two nouns with the same preposition joined by "and".
    if (all(right("0188"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(begins_with(S_at(P - 4), pending + " "), S_at(P - 2) == "and"))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = S(P - 4) + " and " + S(P));
        if (!joined.empty() && move_to(4, joined)) {
            cut();
            return finish();
        }
    }
    // Rule 192.
    Drop_Person_Resident(*this);
    return Flow::Go_On;
}

}  // namespace kv::substage_9
