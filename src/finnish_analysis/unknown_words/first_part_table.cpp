// The first parts of compounds with their English renderings, one row each
// in the order in which they are searched (only a first part's first row
// counts), and the small table of pairs that the multi-part split reads.
#include <algorithm>

#include "finnish_analysis/unknown_words/unknown_word.h"

namespace kv {

namespace {

// One row of a table. Neither text may hold a blank, because the finished columns use blanks to
// mark where entries begin and end.
struct First_Part {
    // Matched whole, so a hyphen written here counts: "tammi-" is found only for a part that still
    // carries its hyphen.
    const char* word;
    // First_Part_Rendering reads up to the next blank, so a second word would be lost; a hyphen,
    // as in "long-distance", keeps the rendering in one piece.
    const char* rendering;  // one word: no blank
};

// In a new row, end the literal after a \x escape when the next letter is a to f, as in
// "ty\xF6v\xE4" "en"; otherwise the escape would take that letter in as another hex digit.
constexpr First_Part First_Part_Rows[] = {
    {"vale", "fake"},  // 1
    {"piiri", "district"},  // 2
    {"uus", "new"},  // 3
    {"arvo", "valuable"},  // 4
    {"moni", "multi"},  // 5
    {"lis\xE4", "additional"},  // 6
    {"levitys", "distribution"},  // 7
    {"l\xF6yt\xF6", "found"},  // 8
    {"kauko", "long-distance"},  // 9
    {"loppu", "final"},  // 10
    {"nuor", "young"},  // 11
    {"pako", "escape"},  // 12
    {"er\xE4", "outback"},  // 13
    {"yli", "senior"},  // 14
    {"j\xE4tti", "giant"},  // 15
    {"johtaja", "leader"},  // 16
    {"kerros", "layer"},  // 17
    {"kanta", "stock"},  // 18
    {"p\xE4\xE4", "main"},  // 19
    {"jousto", "flexible"},  // 20
    {"puu", "wooden"},  // 21
    {"kohtaus", "attack"},  // 22
    {"pien", "small"},  // 23
    {"ihmis", "human"},  // 24
    {"tuki", "support"},  // 25
    {"yhteis", "joint"},  // 26
    {"t\xE4ys", "full"},  // 27
    {"eri", "different"},  // 28
    {"v\xE4li", "interim"},  // 29
    {"vara", "spare"},  // 30
    {"psyko", "psycho"},  // 31
    {"sivistys", "cultural"},  // 32
    {"ep\xE4", "non-"},  // 33
    {"ensi", "first"},  // 34
    {"tulos", "result"},  // 35
    {"varus", "equipment"},  // 36
    {"luku", "reading"},  // 37
    {"keski", "central"},  // 38
    {"erikois", "special"},  // 39
    {"koe", "trial"},  // 40
    {"ala", "bottom"},  // 41
    {"y\xF6", "night"},  // 42
    {"syys", "autumn"},  // 43
    {"sivu", "side"},  // 44
    {"alku", "initial"},  // 45
    {"murto", "fraction"},  // 46
    {"osuus", "cooperative"},  // 47
    {"elin", "living"},  // 48
    {"mieli", "favourite"},  // 49
    {"etu", "front"},  // 50
    {"ammatti", "professional"},  // 51
    {"purku", "demolition"},  // 52
    {"keskus", "centre"},  // 53
    {"vaali", "election"},  // 54
    {"pika", "quick"},  // 55
    {"uudelleen", "re-"},  // 56
    {"osto", "shopping"},  // 57
    {"sotilas", "military"},  // 58
    {"raha", "finance"},  // 59
    {"irto", "free"},  // 60
    {"vasta", "counter"},  // 61
    {"aloitus", "initial"},  // 62
    {"oppi", "learning"},  // 63
    {"t\xE4ysi", "full"},  // 64
    {"onnen", "lucky"},  // 65
    {"j\xE4lki", "after"},  // 66
    {"asuin", "residential"},  // 67
    {"tammi-", "January"},  // 68
    {"helmi-", "February"},  // 69
    {"yhten\xE4is", "combined"},  // 70
    {"kasvis", "plant"},  // 71
    {"mies", "male"},  // 72
    {"nais", "female"},  // 73
    {"pakko", "compulsory"},  // 74
    {"erityis", "special"},  // 75
    {"ennuste", "forecast"},  // 76
    {"ydin", "core"},  // 77
    {"erillis", "separate"},  // 78
    {"paluu", "return"},  // 79
    {"alennus", "discount"},  // 80
    {"teko", "artificial"},  // 81
    {"todistus", "certificate"},  // 82
    {"kunnia", "honorary"},  // 83
    {"ty\xF6v\xE4" "en", "workers"},  // 84
    {"kaupungin", "town"},  // 85
    {"kansan", "national"},  // 86
    {"j\xE4teveden", "sewage"},  // 87
    {"l\xE4\xE4ni", "district"},  // 88
    {"virran", "power"},  // 89
    {"vian", "fault"},  // 90
    {"maata", "countries"},  // 91
    {"maa", "country"},  // 92
    {"siirtym\xE4", "transition"},  // 93
    {"kaivaus", "excavation"},  // 94
    {"my\xF6nt\xE4", "favourable"},  // 95
    {"kesto", "long-lasting"},  // 96
    {"oikeus", "court"},  // 97
    {"enn\xE4tys", "record-breaking"},  // 98
    {"kolmas", "third"},  // 99
    {"nelos", "fourth"},  // 100
    {"vitos", "fifth"},  // 101
};

// Goes into its own pair of columns and gets no entries in First_Part_Row_Positions, so a word
// such as "piiri" can stand in both tables without a clash.
constexpr First_Part Special_First_Part_Rows[] = {
    {"sy\xF6p\xE4", "cancer"},
    {"piiri", "district"},
};

// Two aligned columns: every entry has a blank before it and starts at the
// same position as its rendering.
template <size_t N>
void Aligned_Columns(const First_Part (&rows)[N], Text& words, Text& renderings) {
    // The leading blank gives the first entry the same blank before it as the others have, and
    // puts its match at position 1, since 0 means not found.
    words = " ";
    renderings = " ";
    for (const First_Part& r : rows) {
        // The longer of the two texts plus one, so at least one blank follows each entry in both
        // columns. For "piiri" and "district" this is 8 + 1 = 9.
        const size_t width = std::max(Text(r.word).size(), Text(r.rendering).size()) + 1;
        words += r.word;
        renderings += r.rendering;
        // The size already includes the word, so only the rest of the width is added: four blanks
        // after "piiri", one after "district". Both start at position 7, and the next row starts
        // at 16 in both columns.
        words.resize(words.size() + width - Text(r.word).size(), ' ');
        renderings.resize(renderings.size() + width - Text(r.rendering).size(), ' ');
    }
    words.resize(std::max(words.size(), renderings.size()), ' ');
    renderings.resize(words.size(), ' ');
}

}  // namespace

// Compound_Split_Set_Up calls this before its split loop. The tables are built once for an Engine:
// filled columns are never empty, so later calls leave them alone.
void Set_First_Part_Tables(Engine& E) {
    if (E.First_Part_Words.empty()) {
        Aligned_Columns(First_Part_Rows, E.First_Part_Words, E.First_Part_Renderings);
        // A part is searched as " part " in the first column: the first row
        // of a part is where the search finds it (the later rows of the same
        // part are never found).
        E.First_Part_Row_Positions.clear();
        // The positions are taken from the finished column and rebuilt only together with it, so
        // they cannot point into an older layout.
        for (const First_Part& r : First_Part_Rows) {
            // The blanks on both sides keep "maa" from matching inside "maata". The result is the
            // position of the blank before the word, so word and rendering both start at p + 1:
            // "piiri" gives 6, and "district" is read from 7.
            const long p = InStr(E.First_Part_Words, " " + Text(r.word) + " ");
            if (p > 0) E.First_Part_Row_Positions.emplace(r.word, p);
        }
    }
    // Tested apart from the first pair, so either pair can be filled without the other.
    if (E.Special_First_Parts.empty())
        Aligned_Columns(Special_First_Part_Rows, E.Special_First_Parts, E.Special_First_Part_Renderings);
}

}  // namespace kv
