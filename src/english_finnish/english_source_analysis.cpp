// The English source-word analysis in its smallest form: prepositions are
// kept, and nothing else is analysed yet.
#include "english_finnish/english_source_analysis.h"
#include "runtime/rules.h"

namespace kv {

void Analyse_English_Word(Engine& E, long& flag) { flag = 0; }

void Analyse_English_Form(Engine& E) {
    if (E.Current_Word.empty()) return;
    E.Found_Flag = 0;
    if (in_list(E.Current_Word, E.Preposition_Columns)) {
        if (!E.Output_Slots.Has(E.Output_Index + 1)) return;
        E.Output_Index += 1;
        E.slot(E.Output_Index) = E.Current_Word;
        E.Word_Class = 90;
        E.Found_Flag = 1;
    }
}

void Translate_English_Compound(Engine& E) { E.Found_Flag = 0; }

void Translate_English_Question(Engine& E, long& flag) {}

}  // namespace kv
