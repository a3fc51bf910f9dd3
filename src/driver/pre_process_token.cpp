#include "driver/driver.h"

namespace kv {

void Pre_Process_Token(Engine& E) { (void)E; }

}  // namespace kv
