#include "postedit/post_edit_pairs.h"
#include "postedit/postedit.h"

namespace kv {

void Post_Edit_English(Engine& E) {
    // The two runs form one list: masks set in the first are lifted at the end
    // of the second, so both always run, in this order.
    Apply_Pairs(E.Target_Sentence, English_First_Run(), E.Pair_Indexes, E.Post_Edit_Pieces);
    Apply_Pairs(E.Target_Sentence, English_Second_Run(), E.Pair_Indexes, E.Post_Edit_Pieces);
}

void Post_Edit_Finnish(Engine& E) { Apply_Pairs(E.Target_Sentence, Finnish_List(), E.Pair_Indexes, E.Post_Edit_Pieces); }

}  // namespace kv
