/*
 * Yields once, then clears Found_Flag last, so callers find no hit.
 */
#include "finnish_analysis/finnish_analysis.h"

namespace kv {

void Analyse_Unknown_Word(Engine& E) {
    E.Yield();
    E.Found_Flag = 0;
}

}  // namespace kv
