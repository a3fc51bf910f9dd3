// Irregular verbs: the base form and the verb form code of an irregular form.
#include "english_finnish/source_analysis/rules.h"

namespace kv {

using namespace english_analysis;

void Find_Irregular_Verb(Engine& E, long& result) {
    Text base;
    long code = 0;
    if (!Irregular_Base(E.Irregular_Verbs, E.Current_Word, base, code)) return;
    E.Verb_Form_Code = code;
    result = 1;
    E.Current_Word = base;
}

}  // namespace kv
