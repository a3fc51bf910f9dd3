// The sub-stage of rule stage 9, rules 116 to 134: comparatives joined with
// "than", genitive phrases in English order, names in the genitive, a
// participle after a pending "were", -ing forms, a month or weekday after its
// preposition, "own", "against" for a "vastaan" further on, and single-word
// fixes.
#include "english_forms/english_forms.h"
#include "finnish_english/shared/stage_helpers.h"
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

Flow Substage_9::Comparatives_Genitive_Joins() {
    // Rule 116.
    if (all(P == 3, E.Word_Class < 3) && WHEN(Lower_Case_Is(S_at(P - 2), "such"))) {
        DO(S(P - 2) = "This is how");
        DO(set_C(1, "88"));
    }
    // Rule 117: "asti" after a word that took "to" is dropped.
    if (all(right("01"), E.Previous_Pending_Word == "to") && WHEN(T_at(i) == "asti") && back(2)) return finish();
    // Rule 118.
    if (all(right("01"), E.Previous_Plural_Flag > 0) && WHEN(S_at(P) == "don't")) DO(S(P) = "do not");
    // Rule 119.
    if (all(right("01"), E.Word_Class == 3, pending == "were", E.Verb_Form_Code == 2, E.Previous_Plural_Flag > 0)) {
        Make_English_Verb_Form(E);
        DO(S(P) = "were " + S(P));
        code("03");
        DO(set_M(P, "pp"));
        return finish();
    }
    // Rule 120.
    if (all(E.Word_Class == 3, pending.empty(), E.Ing_Form_Flag > 0)) {
        Make_Ing_Form(E);
        return finish("03");
    }
    // Rule 121: a month or weekday after its preposition.
    if (!pending.empty() && WHEN(in_list(S_at(P), E.Month_And_Day_Names))) {
        Finish_Word_Case(E);
        DO(S(P) = pending + " " + S(P));
        code("01");
        DO(set_M(P, "pr"));
        return finish();
    }
    // Rule 122: a genitive noun after a modifier of the same word.
    if (all(right("05"), E.Word_Class < 3) && WHEN(all(G_at(P) > 0, M(P - 2) != "g1", E.Previous_Headword == T_at(i - 2)))) {
        Finish_Word_Case(E);
        code("01");
        DO(set_M(P, "g1"));
        DO(set_C(P - 2, "88"));
        return finish();
    }
    // Rule 123.
    if (all(right("0388"), E.Word_Class == 3, pending.empty(), E.Verb_Form_Code == 0, E.Held_Verb.empty(),
            E.Previous_Word_Class == 5))
        DO(set_C(P - 2, "05"));
    // Rules 124 to 126: the comparative "than".
    for (const Comparative_Row& row : Comparative_Rows) {
        if (!(E.Word_Class == 5 && right(row.codes))) continue;
        bool holds = false;
        switch (row.kind) {
            case Comparative::Earlier:
                holds = Right(source, 3) == "mpi" && pending.empty() && WHEN(all(G_at(P) == 0, S_at(P - 2) == "earlier"));
                break;
            case Comparative::Written_Mpi:
                holds = Right(E.Current_Word_As_Written, 3) == "mpi" && WHEN(T_at(i + 1) != " ");
                break;
            case Comparative::Mmin:
                holds = E.Previous_Pending_Word.empty() && in_list(Right(source, 4), " mmin mman mm\xE4n ") &&
                        WHEN(T_at(i + 1) != " ");
                break;
        }
        if (!holds) continue;
        Text joined;
        bool read = false;
        DO(joined = S(P) + " than " + S(P - 2); read = true);
        if (read && move_to(2, joined)) return finish();
    }
    // Rule 127: a genitive noun before a preposition phrase.
    if (all(right("0301"), E.Word_Class < 3) && WHEN(all(G_at(P) > 0, T_at(i + 1) != " "))) {
        Text article;
        Article_For_Slot(E, P, article);
        if (WHEN(M(P - 2) == "pr")) {
            Text joined;
            bool read = false;
            DO(joined = article + " " + S(P) + " " + S(P - 2); read = true);
            if (read && move_to(2, joined)) return finish();
        }
    }
    // Rule 128: "own" and the noun in one slot, the current word.
    if (all(right("05"), E.Word_Class < 3, !pending.empty()) && WHEN(S_at(P - 2) == "own")) {
        Text joined;
        DO(joined = "own " + S(P));
        if (!joined.empty() && move_to(2, joined)) cut();
    }
    // Rule 129: "when ...ing" before a genitive noun.
    if (right("01") && WHEN(all(begins_with(S_at(P), "when "), ends_with(S_at(P), "ing"), M(P - 2) == "g1"))) {
        Text article;
        if (E.Previous_Plural_Flag == 0) Article_For_Slot(E, P - 2, article);
        Text joined;
        bool read = false;
        DO(joined = S(P) + " " + article + " " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            return finish();
        }
    }
    // Rule 130: a postposition before its genitive noun.
    if (all(C == "01", E.Word_Class == 81) && WHEN(M(P - 2) == "g1")) {
        Text joined;
        bool read = false;
        DO(joined = S(P) + " " + S(P - 2); read = true);
        if (read && move_to(2, joined)) {
            DO(set_C(P, "88"));
            DO(G(P) = 0);
            DO(set_M(P, "  "));
            DO(set_separator(i + 1, ", "));
            return finish();
        }
    }
    // Rule 131: "against" for a "vastaan" further on (the token taken).
    if (WHEN(in_list(S_at(P), " war battle struggle fight "))) {
        long k = 0;
        for (const long d : Vastaan_Distances)
            if (T_in(i + d) == "vastaan") k = d;
        if (k > 0) {
            DO(S(P) += " against");
            DO(T(i + k) = "");
            DO(set_separator(i + 1, ", "));
        }
    }
    // Rule 132: an untranslated name in the genitive joined to the word before.
    if (P > 2 && WHEN(all(E.Word_Class == 2, S_at(P) == T_at(i), Val(S_at(P)) == 0, ends_with(S_at(P), "n")))) {
        const long k = ends_with(S(P), "in") ? 2 : 1;
        Text joined;
        bool read = false;
        DO(S(P) = Left(S(P), Len(S(P)) - k); joined = S(P - 2) + S(P - 1) + S(P); read = true);
        if (read && move_to(2, joined)) return finish();
    }
    // Rule 133.
    if (P > 2 && WHEN(all(begins_with(S_at(P), "is "), contains(S_at(P - 2), " and "))))
        DO(S(P) = stage::replace_whole_words(S(P), "is ", "are "));
    // Rule 134: an -ing noun from a -mista form after a genitive.
    if (all(right("01"), in_list(Right_View(source, 5), " mista mist\xE4 ")) &&
        WHEN(all(ends_with(S_at(P), "ing"), M(P - 2) == "g1"))) {
        E.Word_Class = 1;
        pending.clear();
        if (WHEN(T_at(i + 1) == " ")) DO(set_separator(i + 1, ", "));
    }
    return Flow::Go_On;
}

}  // namespace kv::substage_9
