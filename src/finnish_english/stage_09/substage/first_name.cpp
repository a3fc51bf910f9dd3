// A listed first name followed by a capitalised word: the two joined into one
// slot, or the look-up of the second undone so that the name stands alone.
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "finnish_english/stage_09/substage/substage.h"
#include "lexicon/lexicon.h"

namespace kv {

void Possessor_From_First_Name(Engine& E) {
    const Text name = LCase(E.token(E.Source_Index));
    if (E.Finnish_Female_Names.Has_Lower_Case_Word(name)) {
        E.Possessor_Pronoun = "her";
        E.First_Name_Flag = 1;
    }
    if (E.Finnish_Male_Names.Has_Lower_Case_Word(name)) {
        E.Possessor_Pronoun = "his";
        E.First_Name_Flag = 1;
    }
}

void Join_Title_And_Name(Engine& E, long& flag) {
    Rule_Stage R(E);
    long& i = R.i;
    // Rules 1 and 2: a blank and a capitalised word (within the sentence).
    if (!WHEN(R.T_at(i + 1) == " ")) return;
    const Text next = i + 2 <= E.Source_Count ? R.T(i + 2) : Text();
    if (stage::not_upper_first(next)) return;
    // Rules 3 to 5.
    DO(Possessor_From_First_Name(E));
    if (E.First_Name_Flag <= 0) return;
    // Rule 6: the next word looked up.
    E.Current_Word = LCase(next);
    long cut = 0;
    Text ending;
    Look_Up_Word(E, cut, ending);
    if (E.Found_Flag == 0) {
        E.Current_Word = LCase(next);
        Analyse_Finnish_Word(E);
    }
    const long q = E.Output_Index;
    // Rule 7: joined after a pending word, the name as written.
    if (all(E.Found_Flag > 0, !E.Pending_Word.empty()) && WHEN(R.S_at(q - 1) == R.T_at(i))) {
        Finish_Word_Case(E);
        DO(R.S(q - 1) = R.S(q - 1) + " " + R.S(q));
        E.Output_Index = q - 1;
        i += 2;
        flag = 1;
        return;
    }
    // Rule 8: a plural noun undone.
    if (all(E.Found_Flag > 0, E.Word_Class < 3, E.Plural_Flag > 0, E.Previous_Plural_Flag > 0)) {
        E.Found_Flag = 0;
        DO(R.G(q) = 0);
        E.Output_Index = q - 1;
        E.Pending_Word.clear();
        flag = 1;
        return;
    }
    // Rule 9: a genitive after a name of more than one word.
    if (E.Found_Flag > 0 && WHEN(R.G_at(q) > 0) && WHEN(shared::contains(R.S_at(q - 1), " "))) {
        E.Output_Index = q - 1;
        E.Word_Class = 1;
        DO(R.G(q - 1) = 0);
        R.set_separator(i + 1, ", ");
        return;
    }
    // Rule 10: a name that came back untranslated joined.
    E.Current_Word = LCase(next);
    if (E.Found_Flag > 0 && WHEN(R.S_at(q) == E.Current_Word)) {
        Finish_Word_Case(E);
        DO(R.S(q - 1) = R.S(q - 1) + " " + R.S(q));
        E.Output_Index = q - 1;
        i += 2;
        flag = 1;
        return;
    }
    // Rule 11: the look-up undone.
    if (E.Found_Flag > 0) {
        E.Output_Index = q - 1;
        E.Found_Flag = 0;
        E.Current_Word = LCase(R.T(i));
        flag = 1;
    }
}

}  // namespace kv
