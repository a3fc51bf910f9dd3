// The fuzz target's one operation, shared by the libFuzzer program (built by
// tools/fuzz.sh with clang) and the test that runs the seed corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kv::fuzz {

// Translates the bytes as the harness does (UTF-8 when they are valid UTF-8,
// else Windows-1252, through the shared crossing) in one engine per direction
// loaded once from the data folder (KAVREL_DATA_DIR, else the program's
// folder). An input whose first byte is 0x01 is translated in single-word
// mode. Returns the output in the input's encoding.
std::string Translate_Input(bool english_to_finnish, const uint8_t* data, size_t size);

}  // namespace kv::fuzz
