// A member block of a stage's view as the table rows of stage_block_test.h
// take a block (a function of the notation): the block run on a view of its
// own, made for the engine of the notation it is handed. A row's notation is
// made for its one call, so the view starts with the same empty locals.
#pragma once

#include "finnish_english/shared/rule_stage.h"

namespace kv::test {

template <auto block>
Flow On_Own_View(Rule_Stage& R) {
    typename stage::view_of<decltype(block)>::type view(R.E);
    return (view.*block)();
}

}  // namespace kv::test
