// The last stretch of the token rewrites and the end of the token step.
#include "segmentation/token_rewrites.h"

namespace kv {

Flow End_Of_Token_Step(Engine& E) {
    // Rule 1. A second closing mark is taken off.
    DO({
        Text& t = newest(E);
        if (!t.empty() && InStr("\".,:;?!", Right(t, 1)) > 0) t.pop_back();
    });
    // Rule 9.
    E.Yield();
    // Rule 13. A leading mark of the run's punctuation goes into the separator before it.
    DO(if (E.Source_Count > 1) {
        Text& t = newest(E);
        const Text first = Left(t, 1);
        if (InStr(E.Punctuation_Marks, first) > 0 || (first.empty() && !E.Punctuation_Marks.empty())) {
            E.token(E.Source_Count - 1) += first;
            if (!t.empty()) t = t.substr(1);
        }
    });
    // Rule 14. The separator after the word.
    E.Source_Count += 1;
    DO(E.token(E.Source_Count) = E.Pending_Separator);
    return Flow::Go_On;
}

}  // namespace kv
