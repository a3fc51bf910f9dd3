// The shared steps of the English source-word analysis.
#include "english_finnish/source_analysis/rules.h"

namespace kv::english_analysis {

bool Ing_Verb_Probe(Engine& E) {
    // (The stem with "e" first where the verb lost it: "hoping" hope, not
    // hop.)
    const bool lost_e = Ing_Stem_Lost_E(E.Current_Word);
    if (lost_e) {
        Look(E, 3, "e");
        Undo_Unless_Verb(E);
    }
    if (!lost_e || E.Found_Flag == 0) {
        Look(E, 3);
        Undo_Unless_Verb(E);
    }
    if (E.Found_Flag == 0 && !lost_e) {
        Look(E, 3, "e");
        Undo_Unless_Verb(E);
    }
    if (E.Found_Flag == 0) {
        Look(E, 4);
        Undo_Unless_Verb(E);
    }
    // "-ying" of a verb in "-ie" ("lying" lie, "dying" die, "tying" tie).
    if (E.Found_Flag == 0 && ends_with(E.Current_Word, "ying")) {
        Look(E, 4, "ie");
        Undo_Unless_Verb(E);
    }
    if (E.Found_Flag == 0) return false;
    // The verb's sense by what follows the -ing form, as a simple verb's
    // ("you are lying" valehdella, "you are lying on the bed" maata): the
    // form is the word at hand or the next one.
    for (const long at : {E.Source_Index, E.Source_Index + 2}) {
        if (at > E.Source_Count || !Lower_Case_Is(E.Source_Tokens.Get_Or(at, Text()), E.Current_Word)) continue;
        const long kept_index = E.Source_Index;
        E.Source_Index = at;
        DO(Choose_Sense_By_What_Follows(E));
        E.Source_Index = kept_index;
        break;
    }
    return true;
}

bool Participle_Stem_Tries(Engine& E) {
    for (long cut : {1L, 2L, 3L}) {
        if (E.Found_Flag != 0) break;
        Look(E, cut);
        Undo_Unless_Verb(E);
    }
    return E.Found_Flag > 0;
}

bool Irregular_Base(const Irregular_Verb_Table& table, const Text& word, Text& base, long& code) {
    if (word.empty()) return false;
    long at = table.Past_At(word);
    code = 1;
    if (at == 0) {
        at = table.Participle_At(word);
        code = 2;
    }
    if (at == 0) {
        code = 0;
        return false;
    }
    // Back from the match to the record's "*"; the base form runs from
    // there to the record's "#".
    long star = at;
    while (star >= 1 && table[static_cast<size_t>(star - 1)] != '*') --star;
    if (star < 1) {
        code = 0;
        return false;
    }
    const long hash = InStr(star, table, "#");
    base = Mid(table, star + 1, hash - star - 1);
    return true;
}

void Merge_Into_Previous(Engine& E) {
    DO(E.slot(E.Output_Index - 2) = E.slot(E.Output_Index));
    if (E.Output_Index >= 2) E.Output_Index -= 2;
}

bool Look_With_Form_Analysis(Engine& E) {
    if (Look(E, 0)) return true;
    DO(Analyse_English_Form(E));
    return E.Found_Flag > 0;
}

}  // namespace kv::english_analysis
