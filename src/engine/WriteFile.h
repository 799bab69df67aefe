#pragma once
// Writing a whole file so that a crash never leaves it half-written: the bytes go to a temporary
// file beside the target, are flushed to disk, and the temporary is renamed over the target.
#include <filesystem>
#include <string_view>

namespace eng {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace eng
