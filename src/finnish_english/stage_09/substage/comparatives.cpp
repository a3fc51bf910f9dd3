// The sub-stage of rule stage 9, rules 116 to 134: comparatives joined with
// "than", genitive phrases in English order, names in the genitive, a
// participle after a pending "were", -ing forms, a month or weekday after its
// preposition, "own", "against" for a "vastaan" further on, and single-word
// fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/stage_09/substage/substage.h"

namespace kv::substage_9 {

using shared::contains;

namespace {

// Rules 124 to 126: a comparative and the word it is compared with.
enum class Comparative { Earlier, Written_Mpi, Mmin };
struct Comparative_Row {
    const char* codes;
    Comparative kind;
};
constexpr Comparative_Row Comparative_Rows[] = {
    {"05", Comparative::Earlier}, {"01", Comparative::Written_Mpi}, {"01", Comparative::Mmin}};

// Rule 131: the tokens ahead where "vastaan" makes a struggle "against".
constexpr long Vastaan_Distances[] = {4, 6};

}  // namespace

Flow Comparatives_Genitive_Joins(Rule_Stage& R) {
    Engine& E = R.E;
    long& P = R.P;
    const long& i = R.i;
    Text& pending = E.Pending_Word;
    const Text& source = E.Current_Source_Token;

    // Rule 116.
    if (all(P == 3, E.Word_Class < 3) && WHEN(LCase(R.S(P - 2)) == "such")) {
        DO(R.S(P - 2) = "This is how");
        DO(R.set_C(1, "88"));
    }
    // Rule 117: "asti" after a word that took "to" is dropped.
    if (all(R.right("01"), E.Previous_Pending_Word == "to") && WHEN(R.T(i) == "asti") && R.back(2)) return R.finish();
    // Rule 118.
    if (all(R.right("01"), E.Previous_Plural_Flag > 0) && WHEN(R.S(P) == "don't")) DO(R.S(P) = "do not");
    // Rule 119.
    if (all(R.right("01"), E.Word_Class == 3, pending == "were", E.Verb_Form_Code == 2, E.Previous_Plural_Flag > 0)) {
        Make_English_Verb_Form(E);
        DO(R.S(P) = "were " + R.S(P));
        R.code("03");
        DO(R.set_M(P, "pp"));
        return R.finish();
    }
    // Rule 120.
    if (all(E.Word_Class == 3, pending.empty(), E.Ing_Form_Flag > 0)) {
        Make_Ing_Form(E);
        return R.finish("03");
    }
    // Rule 121: a month or weekday after its preposition.
    if (!pending.empty() && WHEN(in_list(R.S(P), E.Month_And_Day_Names))) {
        Finish_Word_Case(E);
        DO(R.S(P) = pending + " " + R.S(P));
        R.code("01");
        DO(R.set_M(P, "pr"));
        return R.finish();
    }
    // Rule 122: a genitive noun after a modifier of the same word.
    if (all(R.right("05"), E.Word_Class < 3) &&
        WHEN(all(R.G(P) > 0, R.M(P - 2) != "g1", E.Previous_Headword == R.T(i - 2)))) {
        Finish_Word_Case(E);
        R.code("01");
        DO(R.set_M(P, "g1"));
        DO(R.set_C(P - 2, "88"));
        return R.finish();
    }
    // Rule 123.
    if (all(R.right("0388"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Held_Verb.empty(),
            E.Previous_Word_Class == 5))
        DO(R.set_C(P - 2, "05"));
    // Rules 124 to 126: the comparative "than".
    for (const Comparative_Row& row : Comparative_Rows) {
        if (!(E.Word_Class == 5 && R.right(row.codes))) continue;
        bool holds = false;
        switch (row.kind) {
            case Comparative::Earlier:
                holds = Right(source, 3) == "mpi" && pending.empty() && WHEN(all(R.G(P) == 0, R.S(P - 2) == "earlier"));
                break;
            case Comparative::Written_Mpi:
                holds = Right(E.Current_Word_As_Written, 3) == "mpi" && WHEN(R.T(i + 1) != " ");
                break;
            case Comparative::Mmin:
                holds = E.Previous_Pending_Word.empty() && in_list(Right(source, 4), " mmin mman mm\xE4n ") &&
                        WHEN(R.T(i + 1) != " ");
                break;
        }
        if (!holds) continue;
        Text joined;
        bool read = false;
        DO(joined = R.S(P) + " than " + R.S(P - 2); read = true);
        if (read && R.move_to(2, joined)) return R.finish();
    }
    // Rule 127: a genitive noun before a preposition phrase.
    if (all(R.right("0301"), E.Word_Class < 3) && WHEN(all(R.G(P) > 0, R.T(i + 1) != " "))) {
        Text article;
        Article_For_Slot(E, P, article);
        if (WHEN(R.M(P - 2) == "pr")) {
            Text joined;
            bool read = false;
            DO(joined = article + " " + R.S(P) + " " + R.S(P - 2); read = true);
            if (read && R.move_to(2, joined)) return R.finish();
        }
    }
    // Rule 128: "own" and the noun in one slot, the current word.
    if (all(R.right("05"), E.Word_Class < 3, !pending.empty()) && WHEN(R.S(P - 2) == "own")) {
        Text joined;
        DO(joined = "own " + R.S(P));
        if (!joined.empty() && R.move_to(2, joined)) R.cut();
    }
    // Rule 129: "when ...ing" before a genitive noun.
    if (R.right("01") &&
        WHEN(all(begins_with(R.S(P), "when "), ends_with(R.S(P), "ing"), R.M(P - 2) == "g1"))) {
        Text article;
        if (E.Previous_Plural_Flag == 0) Article_For_Slot(E, P - 2, article);
        Text joined;
        bool read = false;
        DO(joined = R.S(P) + " " + article + " " + R.S(P - 2); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_C(P, "88"));
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
            return R.finish();
        }
    }
    // Rule 130: a postposition before its genitive noun.
    if (all(R.C == "01", E.Word_Class == 81) && WHEN(R.M(P - 2) == "g1")) {
        Text joined;
        bool read = false;
        DO(joined = R.S(P) + " " + R.S(P - 2); read = true);
        if (read && R.move_to(2, joined)) {
            DO(R.set_C(P, "88"));
            DO(R.G(P) = 0);
            DO(R.set_M(P, "  "));
            DO(R.set_separator(i + 1, ", "));
            return R.finish();
        }
    }
    // Rule 131: "against" for a "vastaan" further on (the token taken).
    if (WHEN(in_list(R.S(P), " war battle struggle fight "))) {
        long k = 0;
        for (const long d : Vastaan_Distances)
            if (R.T_in(i + d) == "vastaan") k = d;
        if (k > 0) {
            DO(R.S(P) += " against");
            DO(R.T(i + k) = "");
            DO(R.set_separator(i + 1, ", "));
        }
    }
    // Rule 132: an untranslated name in the genitive joined to the word before.
    if (P > 2 && WHEN(all(E.Word_Class == 2, R.S(P) == R.T(i), Val(R.S(P)) == 0, ends_with(R.S(P), "n")))) {
        const long k = ends_with(R.S(P), "in") ? 2 : 1;
        Text joined;
        bool read = false;
        DO(R.S(P) = Left(R.S(P), Len(R.S(P)) - k); joined = R.S(P - 2) + R.S(P - 1) + R.S(P); read = true);
        if (read && R.move_to(2, joined)) return R.finish();
    }
    // Rule 133.
    if (P > 2 && WHEN(all(begins_with(R.S(P), "is "), contains(R.S(P - 2), " and "))))
        DO(R.S(P) = Replace(R.S(P), "is ", "are "));
    // Rule 134: an -ing noun from a -mista form after a genitive.
    if (all(R.right("01"), in_list(Right(source, 5), " mista mist\xE4 ")) &&
        WHEN(all(ends_with(R.S(P), "ing"), R.M(P - 2) == "g1"))) {
        E.Word_Class = 1;
        pending.clear();
        if (WHEN(R.T(i + 1) == " ")) DO(R.set_separator(i + 1, ", "));
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_9
