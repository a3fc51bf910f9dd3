// The ending reducers: each cuts one family of endings off Current_Word, adds
// a replacement, and looks the result up, stopping at the first hit it
// accepts.
#include "english_finnish/source_analysis/rules.h"

namespace kv {

using namespace english_analysis;

namespace {

struct Try {
    long cut;
    const char* ending;
};

// The look-ups of a row in order, each only while nothing is found; with
// `verbs_only` a hit that is not a verb is undone after each (so the next
// look-up still gets its turn).
template <size_t N>
bool Row(Engine& E, const Try (&tries)[N], bool verbs_only = false) {
    for (const Try& t : tries) {
        if (E.Found_Flag != 0) break;
        Look(E, t.cut, t.ending);
        if (verbs_only) Undo_Unless_Verb(E);
    }
    return E.Found_Flag > 0;
}

constexpr Try D1[] = {{1, ""}, {2, ""}, {3, "y"}, {3, ""}};
constexpr Try P1[] = {{1, ""}};
constexpr Try P2[] = {{3, "y"}};
constexpr Try P3[] = {{3, "f"}, {3, "fe"}, {1, ""}};
constexpr Try P4[] = {{1, ""}, {2, ""}};
constexpr Try C1[] = {{1, ""}, {2, ""}, {3, "y"}};
constexpr Try C2[] = {{2, ""}, {3, ""}, {4, ""}, {4, "y"}};
constexpr Try C3[] = {{2, ""}};
constexpr Try C4[] = {{4, ""}};
constexpr Try I1[] = {{3, "e"}, {3, ""}, {4, ""}};

// The rendering of "over" in front of a verb: too much.
constexpr const char* Over_Suffix = " liikaa";

}  // namespace

void Reduce_Ed_Form(Engine& E) {
    // 1. Row D1.
    if (ends_with(E.Current_Word, "ed")) {
        E.Verb_Form_Code = 1;
        Row(E, D1, true);
        E.Verb_Form_Code = 0;
        if (E.Found_Flag > 0) {
            E.Verb_Form_Code = 1;
            return;
        }
    }
    // 2.
    E.Verb_Form_Code = 0;
    Text over;
    // 3.
    if (Left(E.Current_Word, 4) == "over") {
        over = Over_Suffix;
        E.Current_Word = Mid(E.Current_Word, 5);
        if (Look(E, 0)) {
            DO(E.slot(E.Output_Index) += over);
            return;
        }
    }
    // 4, 5.
    Text base;
    long code = 0;
    if (!Irregular_Base(E.Irregular_Verbs, E.Current_Word, base, code)) return;
    E.Verb_Form_Code = code;
    // 6.
    E.Current_Word = base;
    DO(E.token(E.Source_Index) = base);
    E.Want_Verb_Sense = 1;
    E.Verb_Sense_Request = 1;
    E.Found_Flag = 0;
    // 7.
    if (base == "go") {
        Place(E, "menn\xE4", 3);
        E.Headword = "go";
    } else if (base == "do") {
        Place(E, "tehd\xE4", 3);
        E.Headword = "do";
    }
    // 8.
    if (E.Found_Flag == 0) Look(E, 0);
    // 9.
    E.Yield();
    // 10.
    if (all(E.Found_Flag > 0, !over.empty())) DO(E.slot(E.Output_Index) += over);
}

void Reduce_Plural_Form(Engine& E) {
    // 1, 2.
    E.Plural_Flag = 1;
    E.Current_Word = Trim(E.Current_Word);
    const Text& w = E.Current_Word;
    // 3.
    const bool after_number = all(E.Source_Index > 2, Val(tk(E, -2)) != 0);
    const bool plain_s = all(ends_with(w, "s"), !ends_with(w, "'s"));
    // 4. Rows P1 to P7.
    if (all(plain_s, !after_number)) {
        Row(E, P1);
        if (all(E.Found_Flag > 0, E.Word_Class == 5)) Undo(E);
        if (E.Found_Flag > 0) return;
    }
    if (ends_with(w, "ies") && Row(E, P2)) return;
    if (ends_with(w, "ves") && Row(E, P3)) return;
    if (plain_s) {
        Row(E, P4);
        if (all(E.Found_Flag > 0, E.Word_Class == 9)) Undo(E);
        if (E.Found_Flag > 0) return;
    }
    if (w == "people") {
        Look(E, 6, "person");
        return;
    }
    if (ends_with(w, "men")) {
        Look(E, 2, "an");
        return;
    }
    if (ends_with(w, "ice")) {
        Look(E, 3, "ouse");
        return;
    }
    if (ends_with(w, "ren")) {
        Look(E, 3);
        return;
    }
    // "oo" made "ee": "teeth" tooth, "feet" foot, "geese" goose.
    for (const char* plural : {"eeth", "eet", "eese"}) {
        if (!ends_with(w, plural)) continue;
        const long cut = Len(Text(plural));
        Look(E, cut, "oo" + Mid(Text(plural), 3));
        return;
    }
    // 5.
    E.Plural_Flag = 0;
}

namespace {

bool Is_Vowel(char c) { return Text("aeiouy\xE4\xF6").find(c) != Text::npos; }

}  // namespace

namespace {

// The bases of a comparative or superlative looked up in turn, each for a
// modifier sense only, while none is found; Current_Word is as it was after.
template <size_t N>
void Look_Modifier_Bases(Engine& E, Text (&bases)[N]) {
    const Text word = E.Current_Word;
    for (Text& base : bases) {
        if (E.Found_Flag > 0 || Len(base) < 3) continue;
        E.Current_Word = base;
        Look_Class(E, ":5");
        if (all(E.Found_Flag > 0, E.Word_Class != 5)) Undo(E);
    }
    E.Current_Word = word;
}

}  // namespace

void Reduce_Er_Est_Form(Engine& E) {
    const Text& w = E.Current_Word;
    if (ends_with(w, "er")) {
        Row(E, C1);
        // "bigger", "hotter": the doubled consonant of the comparative.
        const long n = Len(w);
        // (Tested in order: the letters are read only in a word that long.)
        const bool doubled = n > 5 && w[static_cast<size_t>(n - 3)] == w[static_cast<size_t>(n - 4)] &&
                             !Is_Vowel(w[static_cast<size_t>(n - 3)]);
        if (all(E.Found_Flag == 0, doubled)) Look(E, 3);
        if (all(E.Found_Flag > 0, E.Word_Class != 5)) Undo(E);
        // A base whose first sense is a noun or a verb ("short", "slow",
        // "safe") is a comparative all the same when it has a modifier sense.
        if (E.Found_Flag == 0) {
            const Text word = E.Current_Word;
            Text bases[] = {Left(word, n - 1), Left(word, n - 2), n > 3 ? Left(word, n - 3) + "y" : Text(),
                            doubled ? Left(word, n - 3) : Text()};
            Look_Modifier_Bases(E, bases);
        }
        // The English comparative is the Finnish one ("faster" nopeampi),
        // which the per-word rules make of the adjective found.
        if (E.Found_Flag > 0) E.Comparative_Flag = 1;
        if (E.Found_Flag > 0) return;
    }
    if (ends_with(w, "est")) {
        Row(E, C2);
        // As for the comparative, a base whose first sense is no modifier
        // ("longest": "longe") is taken where it has a modifier sense.
        if (all(E.Found_Flag > 0, E.Word_Class != 5, Len(E.Current_Word) > 5)) {
            const Text word = E.Current_Word;
            const long n = Len(word);
            Undo(E);
            Text bases[] = {Left(word, n - 3), Left(word, n - 2), Left(word, n - 4) + "y", Left(word, n - 4)};
            Look_Modifier_Bases(E, bases);
            if (E.Found_Flag == 0) Row(E, C2);
        }
        // The superlative is the Finnish one ("cheapest" halvin).
        if (all(E.Found_Flag > 0, E.Word_Class == 5)) E.Comparative_Flag = 2;
        if (E.Found_Flag > 0) return;
    }
    if (ends_with(w, "ly") && Row(E, C3)) return;
    if (ends_with(w, "cally")) Row(E, C4);
}

void Reduce_Ing_Form(Engine& E) {
    if (!ends_with(E.Current_Word, "ing")) return;
    E.Ing_Form_Flag = 1;
    if (!Row(E, I1, true)) E.Ing_Form_Flag = 0;
}

}  // namespace kv
