#include "lexicon/lexicon.h"
#include "lookup/lookup.h"
#include "runtime/rules.h"

namespace kv {

void Look_Up_Current_Word(Engine& E) {
    DO(E.Source_Word_At_Entry = E.token(E.Source_Index));
    DO(E.Current_Word_As_Written = E.token(E.Source_Index));
    DO(E.Current_Word = LCase(E.token(E.Source_Index)));
    // A dash between two digits was held as "û" by the sentence split.
    DO({
        const long p = InStr(E.Current_Word, "\xFB");
        if (p > 0) {
            Mid_Set(E.Current_Word, p, 1, "-");
            Text& t = E.token(E.Source_Index);
            const long q = InStr(t, "\xFB");
            if (q > 0) Mid_Set(t, q, 1, "-");
        }
    });
    long cut = 0;
    Text ending;
    Look_Up_Word(E, cut, ending);
}

}  // namespace kv
