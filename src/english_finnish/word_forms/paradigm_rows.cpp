// The nominal path of the case-form builder, its start and its end: the part
// before the first blank set aside, the paradigm row chosen by the word's
// last letters through the two stem-ending lists, its nine forms copied into
// the table and rows 5, 3 and 6 derived; at the end the cut settled and the
// part before the blank put back.
#include "english_finnish/finnish_word_forms.h"

#include "runtime/rules.h"

namespace kv::word_forms {

namespace {

// Rows 1 to 1950 are named by the short list, 1951 to 3000 by the long one.
constexpr long Last_Short_Row = 1950;
constexpr long Last_Row = 3000;

// The row that a hit at `position` of a list names, or 0 when the hit lies
// beyond the rows that list may name (an oversized list).
long Row_Of_Hit(long position, bool in_long_list) {
    if (position <= 0) return 0;
    const long row = in_long_list ? (position - 1) / 6 + Last_Short_Row + 1 : (position - 1) / 5 + 1;
    const long last = in_long_list ? Last_Row : Last_Short_Row;
    return row <= last ? row : 0;
}

// Whether the word, in small letters, is a given name of the name lists.
bool Given_Name(const Engine& E, const Text& lower) {
    return any(E.English_Female_Names.Has_Lower_Case_Word(lower), E.English_Male_Names.Has_Lower_Case_Word(lower),
               E.Finnish_Female_Names.Has_Lower_Case_Word(lower), E.Finnish_Male_Names.Has_Lower_Case_Word(lower));
}

}  // namespace

void Select_And_Fill_Paradigm_Row(Engine& E, Nominal_Call& call, Text& word) {
    // Setting the prefix aside.
    call.prefix.clear();
    const long blank = InStr(word, " ");
    if (blank > 0) {
        call.prefix = Left(word, blank);
        word = Mid(word, blank + 1);
    }
    // Selecting the paradigm row. Each search asks for as many letters as the
    // word has at least, so that an ending never matches inside a longer
    // entry and the cut never exceeds the word.
    const Text w = LCase(word);
    const long n = Len(w);
    call.paradigm_position = 0;
    long row = 0;
    E.Short_Ending_Index.Refresh(E.Stem_Endings_Short, '/', {4, 5});
    E.Long_Ending_Index.Refresh(E.Stem_Endings_Long, '/', {6});
    // One search: `letters` of the word's end and "/" in a list (its first
    // place, through the index of the list's endings). A hit that
    // names no row of the table (an oversized list) counts as none.
    auto search = [&](long letters, bool in_long_list, long cut) {
        if (call.paradigm_position != 0 || n < letters) return;
        const Text key = Right(w, letters) + "/";
        const long p = in_long_list ? E.Long_Ending_Index.Find(key) : E.Short_Ending_Index.Find(key);
        if (p == 0 || Row_Of_Hit(p, in_long_list) == 0) return;
        call.paradigm_position = p;
        row = Row_Of_Hit(p, in_long_list);
        E.Case_Form_Cut = cut;
    };
    if (n == 3) search(3, false, 3);
    search(5, true, 5);
    search(4, false, 4);
    search(3, false, 3);
    // Filling rows 1 to 9 from the row; a row that ends early fills what it
    // holds.
    if (row > 0) {
        const Text& forms = E.Noun_Paradigms.Read_Or_Empty(row);
        const long offset = E.Case_Form_Cut == 3 ? 1 : 0;
        long place = 2;
        for (long i = 1; i <= 9; ++i) {
            const long end = InStr(place, forms, "#");
            if (end == 0) break;
            if (end - place - offset >= 0) E.Case_Form_Table[i] = Mid(forms, place + offset, end - place - offset);
            place = end + 1;
        }
    }
    // Deriving rows 5, 3 and 6.
    Text& r1 = E.Case_Form_Table[1];
    if (!r1.empty()) {
        E.Case_Form_Table[5] = Left(r1, Len(r1) - 1);
        E.Case_Form_Table[3] = Left(r1, Len(r1) - 1) + "t";
    }
    // The plural stem is the row's own where it gives one: the illative plural
    // has the strong grade ("kauppoihin"), the plural stem the weak one
    // ("kaupoi-ssa"), so it is derived from row 9 only when the row has none.
    const Text& r9 = E.Case_Form_Table[9];
    if (E.Case_Form_Table[6].empty() && Len(r9) >= 2)
        E.Case_Form_Table[6] = ends_with(r9, "hin") ? Left(r9, Len(r9) - 3) : Left(r9, Len(r9) - 2);
}

void Finish_Nominal_Forms(Engine& E, Nominal_Call& call, Text& word) {
    // 1. The forms of a long-list row replace four letters.
    if (E.Case_Form_Cut == 5) E.Case_Form_Cut = 4;
    // 2.
    if (LCase(word) == "housut") E.Case_Form_Cut = 5;
    // A row that replaces the whole word gives the forms in small letters:
    // a listed given name written with its capital keeps it ("Anna" Annan,
    // Annalle, not "annan" from the row of "anna").
    if (all(!word.empty(), E.Case_Form_Cut >= Len(word), Left(word, 1) != LCase(Left(word, 1)),
            Given_Name(E, LCase(word))))
        for (long i = 1; i <= 9; ++i) {
            Text& row = E.Case_Form_Table[i];
            if (!row.empty()) row = UCase(Left(row, 1)) + Mid(row, 2);
        }
    // 3.
    word = call.prefix + word;
}

}  // namespace kv::word_forms
