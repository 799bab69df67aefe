#pragma once
// Copies files the application ships (its streaming-assets folder) out to writable paths. A copy
// is written beside its destination and renamed into place, so a destination is either the old
// file or the whole new one, never half of it.
#include <filesystem>
#include <string_view>

namespace data {

class AssetUtils {
public:
    // The shipped file at `relativePath` under the engine's streaming-assets folder, copied to
    // `destinationPath`, whose folder must exist. False when the source is missing (not logged) or
    // the copy failed (logged); the destination then stays as it was.
    [[nodiscard]] static bool CopyStreamingAssetsFile(std::string_view relativePath,
                                        const std::filesystem::path& destinationPath);
    // The same for any file.
    [[nodiscard]] static bool CopyFile(const std::filesystem::path& source,
                         const std::filesystem::path& destinationPath);
};

}  // namespace data
