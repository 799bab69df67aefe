/*
 * Creates the folder with mkdtemp in the constructor and deletes its whole tree in the destructor,
 * where a failed removal is ignored rather than thrown.
 */
#include "engine/test/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace eng::test {

TempFolder::TempFolder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    // mkdtemp has replaced the Xs inside `pattern` itself, so it now holds the real path.
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace eng::test
