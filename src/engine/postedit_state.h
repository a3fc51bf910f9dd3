#pragma once

namespace kv {

struct Post_Edit_State {};

}  // namespace kv
