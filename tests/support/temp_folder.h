// A folder of the system's temporary folder for one test alone.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace kv::test {

// Makes a new, empty folder "PREFIX-XXXXXX" in the temporary folder (mkdtemp):
// no other test, test program or test run sharing the machine, in whatever
// process, gets the same one. The caller removes it.
inline std::filesystem::path New_Temp_Folder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("mkdtemp", pattern, std::error_code(errno, std::generic_category()));
    return pattern;
}

}  // namespace kv::test
