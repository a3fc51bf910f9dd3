#pragma once

namespace kv {

struct English_Forms_State {};

}  // namespace kv
