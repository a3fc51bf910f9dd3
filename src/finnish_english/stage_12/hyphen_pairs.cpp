// Two compounds that share their last part, written "X- ja Y": the second
// compound Y is looked up (or analysed) and put into the slot of X after
// " ja ", and the word loop goes on after Y. The post-editing of the finished
// sentence turns " ja " into " and ".
#include "finnish_analysis/analyser/analyse_finnish_word.h"
#include "finnish_english/stage_12/stage_12.h"
#include "lexicon/lexicon.h"

namespace kv {

void Join_Hyphen_Pair(Engine& E) {
    Rule_Stage R(E);
    long& P = R.P;
    long& i = R.i;

    DO(E.Current_Word = LCase(R.T(i + 4)));
    long cut = 0;
    Text ending;
    Look_Up_Word(E, cut, ending);
    if (E.Found_Flag == 0) Analyse_Finnish_Word(E);
    if (E.Found_Flag <= 0) return;
    if (WHEN(all(shared::contains(R.S_at(P), " "), E.Word_Class == 9))) Degree_Rules(E);
    bool joined = false;
    DO(R.S(P - 1) = R.S(P - 1) + " ja " + R.S(P); joined = true);
    P -= 1;
    if (!joined) return;
    DO(R.G(P) = R.G(P + 1));
    i += 4;
}

}  // namespace kv
