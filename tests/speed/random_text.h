// Random texts for the tests that compare a fast path with the plain one.
#pragma once

#include <random>
#include <string>

namespace kv::test {

// A text of up to `longest` characters drawn from `letters`.
inline std::string Random_Text(std::mt19937& random, const std::string& letters, size_t longest) {
    std::string s;
    const size_t length = random() % (longest + 1);
    for (size_t k = 0; k < length; ++k) s += letters[random() % letters.size()];
    return s;
}

}  // namespace kv::test
