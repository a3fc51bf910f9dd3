// Reorders, the punctuation split and negative-verb joins.
#include "segmentation/token_rewrites.h"

namespace kv {

Flow Reorders_And_Punctuation_Split(Engine& E) {
    // Rule 8. A question mark and a closing quote at the end.
    DO(if (ends_with(newest(E), "?\"")) {
        E.Pending_Separator = "?";
        newest(E) = Left(newest(E), Len(newest(E)) - 2);
    });
    // Rule 9. The last closing mark becomes the separator after the word.
    DO({
        Text& t = newest(E);
        if (!t.empty() && E.Closing_Marks.find(t.back()) != Text::npos) {
            const Text mark(1, t.back());
            E.Pending_Separator = mark + " ";
            E.Text_Buffers[1] = mark + E.Text_Buffers[1];
            t.pop_back();
        }
    });
    // Rule 11. A leading mark goes into the separator before the word.
    DO(if (E.Source_Count > 1) {
        Text& t = newest(E);
        const Text first = Left(t, 1);
        if (InStr(".,:;?!({['", first) > 0) {
            E.token(E.Source_Count - 1) = " " + first;
            if (!t.empty()) t = t.substr(1);
        }
    });
    return Flow::Go_On;
}

}  // namespace kv
