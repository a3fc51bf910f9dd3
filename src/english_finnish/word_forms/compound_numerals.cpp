// The compound numerals ("kaksikymment\xE4viisi", "kolmesataa", "yksitoista"):
// every part takes the case of the whole ("kahdessakymmeness\xE4viidess\xE4",
// "kolmellesadalle"), save "toista" of the numbers from 11 to 19, which
// stays ("yhdess\xE4toista").
#include "english_finnish/finnish_word_forms.h"

#include <vector>

#include "runtime/rules.h"

namespace kv {

namespace {

// A part of a compound numeral: as it stands in the compound's base form,
// and its genitive, partitive, illative, singular stem and strong stem (of
// the essive), its nominative plural, genitive plural, partitive plural,
// plural stem and illative plural.
struct Numeral_Part {
    const char* base;
    const char* genitive;
    const char* partitive;
    const char* illative;
    const char* stem;
    const char* strong_stem;
    const char* plural[5];
};

constexpr Numeral_Part Numeral_Parts[] = {
    {"yksi", "yhden", "yht\xE4", "yhteen", "yhde", "yhte", {"yhdet", "yksien", "yksi\xE4", "yksi", "yksiin"}},
    {"kaksi", "kahden", "kahta", "kahteen", "kahde", "kahte", {"kahdet", "kaksien", "kaksia", "kaksi", "kaksiin"}},
    {"kolme", "kolmen", "kolmea", "kolmeen", "kolme", "kolme", {"kolmet", "kolmien", "kolmia", "kolmi", "kolmiin"}},
    {"nelj\xE4", "nelj\xE4n", "nelj\xE4\xE4", "nelj\xE4\xE4n", "nelj\xE4", "nelj\xE4",
     {"nelj\xE4t", "neljien", "nelji\xE4", "nelji", "neljiin"}},
    {"viisi", "viiden", "viitt\xE4", "viiteen", "viide", "viite", {"viidet", "viisien", "viisi\xE4", "viisi", "viisiin"}},
    {"kuusi", "kuuden", "kuutta", "kuuteen", "kuude", "kuute", {"kuudet", "kuusien", "kuusia", "kuusi", "kuusiin"}},
    {"seitsem\xE4n", "seitsem\xE4n", "seitsem\xE4\xE4", "seitsem\xE4\xE4n", "seitsem\xE4", "seitsem\xE4",
     {"seitsem\xE4t", "seitsemien", "seitsemi\xE4", "seitsemi", "seitsemiin"}},
    {"kahdeksan", "kahdeksan", "kahdeksaa", "kahdeksaan", "kahdeksa", "kahdeksa",
     {"kahdeksat", "kahdeksien", "kahdeksia", "kahdeksi", "kahdeksiin"}},
    {"yhdeks\xE4n", "yhdeks\xE4n", "yhdeks\xE4\xE4", "yhdeks\xE4\xE4n", "yhdeks\xE4", "yhdeks\xE4",
     {"yhdeks\xE4t", "yhdeksien", "yhdeksi\xE4", "yhdeksi", "yhdeksiin"}},
    // The tens, hundreds and thousands after a first part stand in the
    // partitive ("kolmekymment\xE4", "kaksisataa", "viisituhatta").
    {"kymment\xE4", "kymmenen", "kymment\xE4", "kymmeneen", "kymmene", "kymmene",
     {"kymmenet", "kymmenien", "kymmeni\xE4", "kymmeni", "kymmeniin"}},
    {"kymmenen", "kymmenen", "kymment\xE4", "kymmeneen", "kymmene", "kymmene",
     {"kymmenet", "kymmenien", "kymmeni\xE4", "kymmeni", "kymmeniin"}},
    {"sataa", "sadan", "sataa", "sataan", "sada", "sata", {"sadat", "satojen", "satoja", "sadoi", "satoihin"}},
    {"sata", "sadan", "sataa", "sataan", "sada", "sata", {"sadat", "satojen", "satoja", "sadoi", "satoihin"}},
    {"tuhatta", "tuhannen", "tuhatta", "tuhanteen", "tuhanne", "tuhante",
     {"tuhannet", "tuhansien", "tuhansia", "tuhansi", "tuhansiin"}},
    {"tuhat", "tuhannen", "tuhatta", "tuhanteen", "tuhanne", "tuhante",
     {"tuhannet", "tuhansien", "tuhansia", "tuhansi", "tuhansiin"}},
};

// "toista" of the numbers from 11 to 19 takes no ending.
constexpr std::string_view Teen_Part = "toista";

// The endings a caller puts on the singular stem, in both harmonies, and
// the essive's on the strong stem.
constexpr const char* Stem_Endings[][2] = {
    {"ssa", "ss\xE4"}, {"sta", "st\xE4"}, {"lla", "ll\xE4"}, {"lta", "lt\xE4"},
    {"lle", "lle"},    {"ksi", "ksi"},    {"tta", "tt\xE4"},
};
constexpr const char* Essive_Ending[2] = {"na", "n\xE4"};

// Whether `word` (any capitals) may be a compound numeral, or one with an
// ending: eight letters at least ("satayksi"), the first that of a part.
bool May_Be_Compound_Numeral(std::string_view word) {
    return word.size() >= 8 && std::string_view("yknvstYKNVST").find(word[0]) != std::string_view::npos;
}

// The base forms of the parts of `word` (in small letters), in order; empty
// when the word is not made of them or is one part alone. (Two parts or more
// hold tens, a hundred, a thousand or "toista": "kaksikymment\xE4",
// "sataviisi", "yksitoista".)
std::vector<const Numeral_Part*> Parts_Of(std::string_view word) {
    std::vector<const Numeral_Part*> parts;
    if (!May_Be_Compound_Numeral(word)) return parts;
    if (word.find("kymmen") == std::string_view::npos && word.find("sata") == std::string_view::npos &&
        word.find("tuhat") == std::string_view::npos && word.find(Teen_Part) == std::string_view::npos)
        return parts;
    size_t at = 0;
    while (at < word.size()) {
        const Numeral_Part* found = nullptr;
        for (const Numeral_Part& p : Numeral_Parts) {
            const std::string_view base = p.base;
            if (word.substr(at, base.size()) == base && (!found || base.size() > std::string_view(found->base).size()))
                found = &p;
        }
        if (word.substr(at, Teen_Part.size()) == Teen_Part && (!found || Teen_Part.size() >= std::string_view(found->base).size())) {
            parts.push_back(nullptr);
            at += Teen_Part.size();
            continue;
        }
        if (!found) return {};
        parts.push_back(found);
        at += std::string_view(found->base).size();
    }
    if (parts.size() < 2) parts.clear();
    return parts;
}

// The ending of the harmony of a part: the back one after a, o or u.
Text In_Harmony(const char* part, const char* const ending[2]) {
    return Text(part).find_first_of("aou") != Text::npos ? ending[0] : ending[1];
}

// The part in a case: `row` as the case-form table numbers its rows (0 the
// base form), or the ending `stem_ending` on its stem.
Text Part_Form(const Numeral_Part* p, long row, long stem_ending = -1) {
    if (!p) return Text(Teen_Part);
    if (stem_ending >= 0) return Text(p->stem) + In_Harmony(p->stem, Stem_Endings[stem_ending]);
    if (stem_ending == -2) return Text(p->strong_stem) + In_Harmony(p->strong_stem, Essive_Ending);
    switch (row) {
        case 1: return p->genitive;
        case 2: return p->plural[1];
        case 3: return p->plural[0];
        case 4: return p->plural[2];
        case 5: return p->stem;
        case 6: return p->plural[3];
        case 7: return p->partitive;
        case 8: return p->illative;
        case 9: return p->plural[4];
        default: return p->base;
    }
}

}  // namespace

bool Compound_Numeral(std::string_view lower) { return !Parts_Of(lower).empty(); }

bool Compound_Numeral_Forms(Engine& E, const Text& word) {
    if (!May_Be_Compound_Numeral(word)) return false;
    const std::vector<const Numeral_Part*> parts = Parts_Of(LCase(word));
    if (parts.empty()) return false;
    // Rows 5 and 6 are stems for an ending: the parts before the last stay
    // in the base form here, and the ending, once on, is given to them too
    // (Inflect_Numeral_Parts).
    for (long row = 1; row <= 9; ++row) {
        Text form;
        for (size_t k = 0; k < parts.size(); ++k) {
            const bool last = k + 1 == parts.size();
            form += Part_Form(parts[k], (row == 5 || row == 6) && !last ? 0 : row);
        }
        E.Case_Form_Table[row] = form;
    }
    E.Case_Form_Cut = Len(word);
    return true;
}

bool Inflect_Numeral_Parts(Text& word) {
    if (!May_Be_Compound_Numeral(word)) return false;
    const Text lower = LCase(word);
    // The last part with a stem ending on it, or "toista" with one after it.
    for (long e = -2; e < static_cast<long>(std::size(Stem_Endings)); ++e) {
        if (e == -1) continue;
        for (int harmony = 0; harmony < 2; ++harmony) {
            const Text ending = e == -2 ? Essive_Ending[harmony] : Stem_Endings[e][harmony];
            if (!ends_with(lower, ending) || Len(lower) <= Len(ending)) continue;
            Text rest = Left(lower, Len(lower) - Len(ending));
            // The stem of the last part, or "toista" with the ending on it.
            bool teen = ends_with(rest, Text(Teen_Part));
            const Numeral_Part* last = nullptr;
            if (!teen) {
                for (const Numeral_Part& p : Numeral_Parts) {
                    const Text stem = e == -2 ? p.strong_stem : p.stem;
                    if (ends_with(rest, stem) && (!last || Len(stem) > Len(Text(e == -2 ? last->strong_stem : last->stem))))
                        last = &p;
                }
                if (!last) continue;
                rest = Left(rest, Len(rest) - Len(Text(e == -2 ? last->strong_stem : last->stem)));
            } else {
                rest = Left(rest, Len(rest) - Len(Text(Teen_Part)));
            }
            std::vector<const Numeral_Part*> parts = Parts_Of(rest + (teen ? Text(Teen_Part) : Text(last->base)));
            if (parts.empty()) continue;
            Text form;
            for (const Numeral_Part* p : parts) form += Part_Form(p, 0, p ? e : -1);
            if (Left(word, 1) != Left(lower, 1)) form = UCase(Left(form, 1)) + Mid(form, 2);
            word = form;
            return true;
        }
    }
    return false;
}

}  // namespace kv
