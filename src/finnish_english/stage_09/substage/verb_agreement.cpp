// The sub-stage of rule stage 9, rules 172 to 192: a sentence head "to be ..."
// rebuilt, postpositions after a numeral, genitive nouns after a verb, verb
// agreement and tense, perfect forms after a pending preposition or a form of
// "be", a modifier merged into its noun after a past participle, "to be"
// slots of function words, a preposition and an object pronoun, "under" with
// a preposition, two nouns joined by "and", and " person" after a modifier.
#include "english_forms/english_forms.h"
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
Text Without_To_Be(const Text& x) { return Replace(Replace(x, "to be the ", ""), "to be ", ""); }

}  // namespace

Flow Verb_Agreement_Noun_Phrases(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    const long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& source = E.Current_Source_Token;

    // Rule 172: a head "to be X, Y Z" turned round. The current word must stand
    // in slot 7, after the three coded words, or a word would be lost.
    if (all(R.C == "010301", P == 7, E.Word_Class < 3, pending.empty()) &&
        WHEN(all(R.T(i + 1) != " ", R.G(P) == 0, Mid(E.Word_Marks, P - 6, 6) == "pr  g1",
                 begins_with(R.S(1), "to be ")))) {
        Finish_Word_Case(E);
        bool done = false;
        DO({
            R.S(1) = R.S(P - 2) + R.S(P - 1) + R.S(P) + " " + R.S(P - 4) + " " + R.S(P - 6);
            done = true;
        });
        if (done) {
            R.C = "88";
            DO(R.set_M(1, "  "); R.set_M(3, "  "); R.set_M(5, "  "));
            P = 1;
            return R.finish();
        }
    }
    // Rule 173: a postposition after a numeral goes before the phrase.
    if (all(R.right("0105"), E.Word_Class == 81) && WHEN(R.M4(P - 4) == "prNu")) {
        bool done = false;
        DO(R.S(P - 4) = R.S(P) + " " + R.S(P - 4); done = true);
        if (done && R.back(2)) return R.finish();
    }
    // Rule 174: a genitive noun after a verb and a noun of the same number.
    if (all(R.right("0301"), E.Word_Class < 3, E.Plural_Flag == E.Previous_Plural_Flag) && WHEN(R.G(P) > 0)) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.set_M(P, "g1"));
        DO(R.S(P - 1) = ", ");
        return R.finish();
    }
    // Rule 175.
    if (all(R.right("030101"), E.Word_Class < 3, E.Plural_Flag > 0, E.Previous_Plural_Flag == 0) && WHEN(R.G(P) > 0)) {
        Finish_Word_Case(E);
        if (R.join()) return R.finish();
    }
    // Rule 176: at the first word the test faults and holds; the code write
    // then faults and only the plural flag is set.
    if (all(!R.right("01"), E.Word_Class == 3, E.Headword == source) && WHEN(ends_with(R.S(P - 2), "nobody"))) {
        DO(R.set_C(P - 2, "01"));
        E.Plural_Flag = 1;
    }
    // Rule 177.
    if (all(P > 2, E.Word_Class == 3, E.Plural_Flag > 0, pending.empty()) && WHEN(R.S(P - 1) != " ")) {
        Make_English_Plural(E);
        return R.finish("03");
    }
    // Rule 178.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 1, pending.empty())) {
        Make_English_Verb_Form(E);
        return R.finish("03");
    }
    // Rule 179.
    if (all(R.right("01"), E.Word_Class == 3, E.Verb_Form_Code == 0, E.Plural_Flag == 0, pending.empty(),
            !R.C_has("78"), E.Held_Verb.empty(), E.Previous_Plural_Flag > 0))
        return R.finish("03");
    // Rule 180: a perfect after a pending preposition, as a modifier.
    if (all(E.Word_Class == 3, E.Verb_Form_Code == 2, !pending.empty(), in_list(pending, E.Preposition_Columns))) {
        if (WHEN(begins_with(R.S(P), "be ")))
            DO(R.S(P) = Replace(R.S(P), "be ", ""));
        else
            Make_English_Verb_Form(E);
        R.code("05");
        E.Word_Class = 5;
        DO(R.set_M(P, "pr"));
        DO(R.S(P) = pending + " the " + R.S(P));
        return R.finish();
    }
    // Rule 181.
    if (all(R.right("95"), E.Word_Class == 3, E.Verb_Form_Code == 2, pending.empty())) {
        for (const Auxiliary_Row& row : Auxiliary_Rows) {
            if (WHEN(R.S(P - 2) == row.word)) {
                DO(R.S(P - 2) = "");
                pending = row.auxiliary;
            }
        }
    }
    // Rule 182: a modifier merged into its noun after a past participle; the
    // merged slot is the current word.
    if (all(R.right("010305"), E.Word_Class < 3, pending.empty()) &&
        WHEN(Mid(E.Word_Marks, P - 6, 6) == "prpp  ")) {
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read) {
            DO(R.set_C(P - 2, "01"));
            if (R.move_to(2, joined)) {
                R.cut();
                if (R.restructured()) return R.finish();
            }
        }
    }
    // Rule 183.
    if (all(R.right("01"), E.Word_Class < 3, pending.empty(), !E.Previous_Pending_Word.empty()) &&
        WHEN(all(R.S(P - 1) != " ", R.M(P - 2) == "pr")))
        DO(R.set_C(P - 2, "88"));
    // Rule 184.
    if (WHEN(R.S(P) == "just before")) return R.finish("88");
    // Rule 185.
    if (WHEN(R.S(P) == "is not")) E.Word_Class = 95;
    // Rule 186.
    if (all(P > 2, E.Word_Class < 3, pending == "to") && WHEN(all(R.S(P - 2) == "that", R.T(i - 2) == "tuo")))
        DO(R.S(P - 2) = "brings");
    // Rule 187: "to be" of a function word after a genitive.
    if (all(R.right("01"), E.Word_Class == 9) &&
        WHEN(all(begins_with(R.S(P), "to be "), ends_with(R.T(i), "i"), R.G(P - 2) > 0))) {
        DO(R.S(P) = Without_To_Be(R.S(P)));
        Finish_Word_Case(E);
        Text joined;
        bool read = false;
        DO(joined = "to be the " + R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_C(P, "88"));
            DO(R.G(P) = 0);
            return R.finish();
        }
    }
    // Rule 188.
    if (all(P > 2, E.Word_Class == 9) && WHEN(all(begins_with(R.S(P), "to be "), begins_with(R.S(P - 2), "to be ")))) {
        pending = "to be";
        DO(R.S(P) = Without_To_Be(R.S(P)));
    }
    // Rule 189: a preposition and an object pronoun, or a preposition after a
    // postposition.
    if (E.Word_Class == 9 && WHEN(contains(R.S(P), " "))) {
        long hit = 0;
        bool pronoun = false;
        bool read = false;
        DO({
            const long k = InStr(R.S(P), " ");
            R.S(P) = LCase(Left(R.S(P), 1)) + Mid(R.S(P), 2);
            hit = InStr(E.Preposition_Columns, " " + LCase(Left(R.S(P), k)));
            pronoun = in_list(Mid(R.S(P), k + 1), " me you us them him her it ");
            read = true;
        });
        if (read) {
            if (hit > 0 && pronoun) {
                R.code("35");
                DO(R.set_M(P, "pr"));
                return R.finish();
            }
            if (hit > 0 && E.Previous_Word_Class == 81) {
                R.code("01");
                DO(R.set_M(P, "pr"));
                return R.finish();
            }
            if (WHEN(all(begins_with(R.S(P), "to be "), ends_with(R.S(P), "ing")))) hit = 0;
            if (hit > 0) Degree_Rules(E);
        }
    }
    // Rule 190: "under" and a preposition phrase, the current word.
    if (all(P > 2, !pending.empty(), in_list(pending, E.Preposition_Columns)) && WHEN(R.S(P - 2) == "under")) {
        Text joined;
        DO(joined = "under " + R.S(P));
        if (!joined.empty() && R.move_to(2, joined)) R.cut();
    }
    // Rule 191: two nouns with the same preposition joined by "and".
    if (all(R.right("0188"), E.Word_Class < 3, !pending.empty()) &&
        WHEN(all(begins_with(R.S(P - 4), pending + " "), R.S(P - 2) == "and"))) {
        Finish_Word_Case(E);
        Text joined;
        DO(joined = R.S(P - 4) + " and " + R.S(P));
        if (!joined.empty() && R.move_to(4, joined)) {
            R.cut();
            return R.finish();
        }
    }
    // Rule 192.
    Drop_Person_Resident(R);
    return Flow::Go_On;
}

}  // namespace kv::substage_9
