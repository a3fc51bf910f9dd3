// Stage 7 of the Finnish analyser in its least form: it receives the word
// that stage 6 hands on, with Found_Flag 0 and no slot appended for it, and
// leaves it unresolved for the analysis of words not in the dictionary. The
// full stage, with its own rules and stage 8, takes its place.
#include "finnish_analysis/analyse_finnish_word.h"

namespace kv {

void Analyse_Finnish_Word_7(Engine& E) {
    const Text own_copy = E.Current_Word;
    E.Current_Word = own_copy;
}

}  // namespace kv
