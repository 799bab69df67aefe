#pragma once
// The one-file form in which asset bundles travel from the bundle server: a bundle folder (its
// manifest "bundle.json", asset files, scene files) packed as
//
//   glimmer-bundle 1\n
//   file <byte count> <path>\n<the file's bytes>\n      (once per file, paths '/'-separated)
//   end\n
//
// Paths are relative to the bundle folder. Unpacking checks the whole text before it writes
// anything: an entry whose path is empty, absolute, has a "." or ".." step, a backslash or a
// drive, repeats another entry, or would lie below another entry's file is refused, as is a
// text without the manifest or with anything after "end".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class PackedBundle {
public:
    // The packed text of a bundle folder (files in path order); nullopt with `error` set when the
    // folder holds no manifest or a file cannot be read.
    static std::optional<std::string> Pack(const std::filesystem::path& folder,
                                           std::string* error = nullptr);
    // Writes the files of a packed text into `folder`, which must not exist yet (folders are
    // made as needed; every file is written atomically). Empty on success, else what was wrong;
    // a refused text leaves no folder behind.
    [[nodiscard]] static std::string Unpack(std::string_view packed,
                                            const std::filesystem::path& folder);
};

}  // namespace eng
