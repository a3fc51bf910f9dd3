// The Finnish analysis in its smallest form: the commonest case and number
// endings of a noun whose stem is its base form ("talossa", "koirat",
// "kirjan"). The analyser's stages take its place.
#include "finnish_analysis/analyse_finnish_word.h"
#include "lexicon/lexicon.h"
#include "runtime/rules.h"

namespace kv {

namespace {

struct Ending {
    const char* ending;
    const char* pending_word;  // the English preposition of the case
    bool plural;
    bool genitive;
};

constexpr Ending Endings[] = {
    {"ssa", "in", false, false},    {"ss\xE4", "in", false, false},  {"sta", "from", false, false},
    {"st\xE4", "from", false, false}, {"lla", "on", false, false},   {"ll\xE4", "on", false, false},
    {"lta", "from", false, false},  {"lt\xE4", "from", false, false}, {"lle", "to", false, false},
    {"n", "", false, true},         {"t", "", true, false},
};

}  // namespace

void Analyse_Finnish_Word(Engine& E) {
    E.Found_Flag = 0;
    if (all(E.Current_Word == E.Analysed_Word_Memo, !E.In_Compound_Analysis,
            E.Output_Index == E.Analysed_Slot_Memo))
        return;
    E.Analysed_Word_Memo = E.Current_Word;
    E.Analysed_Slot_Memo = E.Output_Index;

    for (const Ending& e : Endings) {
        const long cut = Len(e.ending);
        // The stem keeps at least two letters.
        if (!ends_with(E.Current_Word, e.ending) || Len(E.Current_Word) < cut + 2) continue;
        long k = cut;
        Text none;
        DO(Look_Up_Word(E, k, none));
        if (E.Found_Flag <= 0) continue;
        // A verb takes none of these endings.
        if (E.Word_Class == 3) {
            E.Found_Flag = 0;
            E.Output_Index -= 1;
            continue;
        }
        E.Pending_Word = e.pending_word;
        if (e.plural) E.Plural_Flag = 1;
        if (e.genitive) DO(E.flag(E.Output_Index) = 1);
        return;
    }
}

}  // namespace kv
