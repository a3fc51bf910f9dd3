// Finnish words written with a hyphen whose first part is a number, a single
// letter or an abbreviation (1990-luvulla, 20-vuotias, 4-tien, e-kirja,
// eu-maat, mm-kisat), and a few fixed words; the general compounds follow in
// general_compounds.cpp.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "lookup/handlers/compounds.h"
#include "lookup/token_handlers.h"

namespace kv {

using namespace lookup;
using namespace lookup::compounds;

namespace lookup::compounds {

bool Look_Or_Analyse(Engine& E) {
    if (Look(E, 0)) return true;
    DO(Analyse_Finnish_Word(E));
    return E.Found_Flag > 0;
}

void Join_With(Engine& E, std::string_view joint) {
    if (E.Output_Index < 2) return;
    DO(E.slot(E.Output_Index - 1) = E.slot(E.Output_Index - 1) + Text(joint) + E.slot(E.Output_Index);
       E.Output_Index -= 1);
}

bool Split_Leading_Preposition(Engine& E, std::string_view list) {
    bool moved = false;
    DO({
        Text& s = E.slot(E.Output_Index);
        const long b = InStr(s, " ");
        if (b > 1) {
            const Text word = Left(s, b - 1);
            if (in_list(LCase(word), list.empty() ? std::string_view(E.Preposition_Columns) : list)) {
                E.Pending_Word = LCase(word);
                s = Mid(s, b + 1);
                moved = true;
            }
        }
    });
    return moved;
}

Text First_Part(const Text& w) {
    const long p = InStr(w, "-");
    return p > 0 ? Left(w, p - 1) : w;
}
Text Second_Part(const Text& w) {
    const long p = InStr(w, "-");
    return p > 0 ? Mid(w, p + 1) : Text();
}

}  // namespace lookup::compounds

namespace {

// Rule 9: the abbreviations that may begin a compound, and their English.
struct Abbreviation {
    const char* key;
    const char* english;
};
constexpr Abbreviation Abbreviations[] = {
    {"yk", "United Nations"},         {"eu", "European Union"},
    {"sm", "Finnish championship"},   {"em", "European championship"},
    {"mm", "world championship"},     {"se", "Finnish record"},
    {"me", "world record"},           {"gps", "GPS"},
    {"yle", "YLE"},
};

// Rule 11: how a number compound is tested and what it becomes.
enum class Test { Tail, Tail_Then_Next, Last_Digit, Ending };
enum class Then { Nothing, Consume_Next, Since_Steps, Decade_Steps };

struct Number_Row {
    Test test;
    const char* text;  // the tail or the ending (with its hyphen)
    const char* next;  // the next word, for Tail_Then_Next
    const char* before;
    const char* after;  // the slot: before + the number part + after
    long word_class;
    const char* pending = nullptr;  // nullptr: Pending_Word unchanged
    bool genitive = false;
    Then then = Then::Nothing;
};

constexpr Number_Row Number_Rows[] = {
    {Test::Tail, "tien", "", "highway ", "", 4},
    {Test::Tail, "sivuinen", "", "", " page", 5},
    {Test::Tail_Then_Next, "luvun", "alusta", "from the beginning of the ", "s", 8, nullptr, false, Then::Consume_Next},
    {Test::Tail_Then_Next, "luvun", "lopulta", "from the end of the ", "s", 8, nullptr, false, Then::Consume_Next},
    {Test::Tail_Then_Next, "luvun", "lopussa", "at the end of the ", "s", 8, nullptr, false, Then::Consume_Next},
    {Test::Last_Digit, "", "", "", "", 1},
    {Test::Ending, "-vuotiaita", "", "", "-year-olds", 2},
    {Test::Ending, "-vuotiaalle", "", "", "-year-old", 2, "to"},
    {Test::Ending, "-vuotisessa", "", "", "-year-old", 2, "in"},
    {Test::Ending, "-vuotiaalla", "", "", "-year-old", 2, "with"},
    {Test::Ending, "-vuotiaat", "", "", "-year-olds", 2},
    {Test::Ending, "-vuotiailla", "", "", "-year-olds", 2, "with"},
    {Test::Ending, "-vuotialla", "", "", "-year-old", 2, "with"},
    {Test::Ending, "-luvulta", "", "", "s", 2, "from", false, Then::Since_Steps},
    {Test::Ending, "-luvulla", "", "", "s", 2, "in"},
    {Test::Ending, "-luvun", "", "", "s", 2, nullptr, true, Then::Decade_Steps},
    {Test::Ending, "-luvuilta", "", "", "s", 2, "from"},
    {Test::Ending, "-luvulle", "", "", "s", 2, "to"},
    {Test::Ending, "-vuotiaiden", "", "", "-year-old", 2, nullptr, true},
    {Test::Ending, "-kuukautinen", "", "", "-month-old", 2},
    {Test::Ending, "-vuotiana", "", "", "-year-old", 2, "as"},
    {Test::Ending, "-vuotias", "", "", "-year-old", 2},
    {Test::Ending, "-vuotiaana", "", "", "-year-old", 2, "as"},
    {Test::Ending, "-vuotiaan", "", "", "-year-old", 5, nullptr, true},
    {Test::Ending, "-vuotiaasta", "", "", "-year-old", 2, "from"},
};

// The word after the compound, "" past the sentence.
Text Next_Word(Engine& E) {
    if (!has_word(E)) return Text();
    Text t;
    DO(t = tok(E, 2));
    return t;
}

// The steps of "-luvulta": "asti", "lähtien", "saakka" after the decade.
void Since_Steps(Engine& E) {
    const struct {
        const char* word;
        long word_class;
    } steps[] = {{"asti", 8}, {"l\xE4htien", 1}, {"saakka", 1}};
    for (const auto& s : steps) {
        if (Next_Word(E) != s.word) continue;
        DO(E.slot(E.Output_Index) = "since the " + E.slot(E.Output_Index));
        E.Word_Class = s.word_class;
        E.Source_Index += 2;
        E.Pending_Word.clear();
    }
}

// The steps of "-luvun": "alun" after the decade, and "then" before it.
void Decade_Steps(Engine& E) {
    if (Next_Word(E) == "alun") {
        DO(E.slot(E.Output_Index) = "the beginning of the " + E.slot(E.Output_Index));
        E.Source_Index += 2;
    }
    if (E.Output_Index > 2 && WHEN(E.slot(E.Output_Index - 2) == "then")) DO(E.slot(E.Output_Index - 2) = "since the");
}

// Rule 11. True when the word is finished.
bool Number_Compound(Engine& E, bool& applied) {
    const Text w = E.Current_Word;
    long p = InStr(w, "-");
    applied = false;
    if (!(p > 1 && p < Len(w))) return false;
    const Text head = Left(w, p - 1);
    if (!(Len(head) == 1 || Val(head) > 0)) return false;
    applied = true;
    // Step 1.
    long p2 = InStr(p + 1, w, "-");
    if (p2 > 0 && any(begins_with_digit(Mid(w, p + 1, 1)), begins_with_digit(Mid(w, p2 + 1, 1)))) {
        p = p2;
        p2 = InStr(p + 1, w, "-");
    }
    const Text H = Left(w, p - 1);
    const Text tail = Mid(w, p + 1);
    // Step 2.
    for (const Number_Row& r : Number_Rows) {
        Text number;
        switch (r.test) {
            case Test::Tail:
                if (tail != r.text) continue;
                number = H;
                break;
            case Test::Tail_Then_Next:
                if (tail != r.text || Next_Word(E) != r.next) continue;
                number = H;
                break;
            case Test::Last_Digit:
                if (!(Len(w) > 0 && begins_with_digit(Right(w, 1)))) continue;
                break;
            case Test::Ending:
                if (!(ends_with(w, r.text) && Len(w) > Len(r.text))) continue;
                number = Left(w, Len(w) - Len(r.text));
                break;
        }
        New_Slot(E, r.test == Test::Last_Digit ? w : Text(r.before) + number + r.after, r.word_class);
        if (r.pending) E.Pending_Word = r.pending;
        if (r.genitive) Mark_Genitive(E);
        if (r.then == Then::Consume_Next) E.Source_Index += 2;
        if (r.then == Then::Since_Steps) Since_Steps(E);
        if (r.then == Then::Decade_Steps) Decade_Steps(E);
        return true;
    }
    // Step 3. The part after the second hyphen (or the whole word).
    E.Current_Word = p2 > 0 ? Mid(w, p2 + 1) : w;
    if (Look(E, 0)) {
        if (p2 > 0) DO(E.slot(E.Output_Index) = Left(token_text(E), p2) + E.slot(E.Output_Index));
        return true;
    }
    // Step 4. The translative in -seksi, read as a base form in -nen.
    Assign_LCase(E.Current_Word, token_text(E));
    if (ends_with(E.Current_Word, "seksi") && Len(E.Current_Word) > p + 5) {
        E.Current_Word = Mid(E.Current_Word, p + 1);
        const bool found = Look(E, 5, "nen");
        Assign_LCase(E.Current_Word, token_text(E));
        if (found) {
            DO(E.slot(E.Output_Index) = "to be " + Left(E.Current_Word, p) + E.slot(E.Output_Index));
            E.Word_Class = 9;
            return true;
        }
    }
    return false;
}

}  // namespace

void Translate_Number_Compound(Engine& E) {
    // Entry 1 and 2. The words are Finnish.
    E.Yield();
    if (!finnish_source(E)) return;
    if (all(E.Number_Compound_Sentence == E.Sentence_Index, E.Compound_Analysed_Token == E.Source_Index,
            E.Number_Compound_Word == E.Current_Word))
        return;
    // Entry 3.
    if (E.Current_Word == "f-16-h\xE4vitt\xE4jien") {
        New_Slot(E, "F-16 fighter plane", 1);
        E.Plural_Flag = 1;
        Mark_Genitive(E);
        return;
    }
    // Entry 4.
    E.Number_Compound_Sentence = E.Sentence_Index;
    E.Number_Compound_Word = E.Current_Word;
    E.Compound_Analysed_Token = E.Source_Index;
    E.Pending_Word.clear();
    Compound C;
    C.Saved_Word = E.Current_Word;
    const Text& written = E.Current_Word_As_Written;
    const Text w = E.Current_Word;

    // Rules 1 to 4: a plural, a genitive, an essive of the whole word.
    if (all(ends_with(w, "t"), Len(w) > 1) && Look(E, 1)) {
        E.Plural_Flag = 1;
        return;
    }
    if (all(ends_with(w, "n"), Len(w) > 1) && Look(E, 1)) {
        Mark_Genitive(E);
        return;
    }
    for (const char* essive : {"na", "n\xE4"}) {
        if (all(ends_with(w, essive), Len(w) > 2) && Look(E, 2)) {
            E.Pending_Word = "as";
            return;
        }
    }
    // Rule 5.
    if (all(ends_with(w, "-vastainen"), Len(w) > 10) && Look(E, 10)) {
        DO(E.slot(E.Output_Index) = "anti-" + E.slot(E.Output_Index));
        return;
    }
    // Rule 6. A number between two hyphens after a letter part (f-16-koneet);
    // a number first is rule 11's.
    const long p1 = InStr(w, "-");
    const long p2 = p1 > 0 ? InStr(p1 + 1, w, "-") : 0;
    if (all(p2 > 0, begins_with_digit(Mid(w, p1 + 1, 1)), Val(Left(w, p1 - 1)) == 0, Len(w) > p2)) {
        E.Current_Word = Mid(w, p2 + 1);
        if (Look_Or_Analyse(E)) {
            DO(E.slot(E.Output_Index) = Left(written, p2) + E.slot(E.Output_Index));
            return;
        }
        E.Current_Word = C.Saved_Word;
    }
    // Rule 7. A one-letter prefix (e-kirja); a one-digit number is rule 11's.
    if (all(p1 == 2, Len(w) > 2, !begins_with_digit(Left(w, 1)))) {
        E.Current_Word = Mid(w, 3);
        if (Look_Or_Analyse(E)) {
            DO(E.slot(E.Output_Index) = Left(written, 2) + E.slot(E.Output_Index));
            return;
        }
        E.Current_Word = C.Saved_Word;
    }
    // Rule 8.
    if (ends_with(E.Current_Word, "-v\xE4lin")) {
        E.Current_Word = Replace(E.Current_Word, "-v\xE4lin", "");
        DO(tok(E) = LCase(E.Current_Word));
        C.Saved_Word = E.Current_Word;
    }
    // Rule 9. An abbreviation before the hyphen.
    const Text first = First_Part(E.Current_Word);
    if (InStr(E.Current_Word, "-") > 0) {
        for (const Abbreviation& a : Abbreviations) {
            if (first != a.key) continue;
            E.Current_Word = Second_Part(E.Current_Word);
            if (!Look_Or_Analyse(E)) break;
            if (E.Word_Class == 9) Split_Leading_Preposition(E);
            DO(E.slot(E.Output_Index) = Text(a.english) + " " + E.slot(E.Output_Index));
            return;
        }
    }
    // Rule 10.
    if (E.Current_Word == "tv-haastattelussa") {
        New_Slot(E, "tv interview", 1);
        E.Pending_Word = "in";
        return;
    }
    // Rule 11.
    bool applied = false;
    if (Number_Compound(E, applied)) return;
    if (applied) Assign_LCase(E.Current_Word, token_text(E));
    // Rules 12 to 18.
    General_Compounds(E, C);
}

}  // namespace kv
