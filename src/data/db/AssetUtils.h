#pragma once
// Copies files the application ships (its streaming-assets folder) out to writable paths. A copy
// is written beside its destination and renamed into place, so a destination is either the old
// file or the whole new one, never half of it.
#include <chrono>
#include <filesystem>
#include <string_view>

namespace data {

class AssetUtils {
public:
    // A packed or remote streaming-assets folder is read through a web request, waited on
    // without yielding a frame for at most this long.
    static constexpr std::chrono::milliseconds kPackedReadLimit{8000};

    // The shipped file at `relativePath` under the engine's streaming-assets folder, copied to
    // `destinationPath`, whose folder must exist. False when the source is missing (not logged) or
    // the copy failed (logged); the destination then stays as it was. A source inside a package
    // ("jar:file") or behind an address ("://") is fetched with a web request and blocks the
    // calling thread for up to `readLimit`.
    [[nodiscard]] static bool CopyStreamingAssetsFile(
        std::string_view relativePath, const std::filesystem::path& destinationPath,
        std::chrono::milliseconds readLimit = kPackedReadLimit);
    // Nothing to unpack on the platforms this program runs on.
    static void UnzipAndroidStreamingAsset() {}
    // The same for any file.
    [[nodiscard]] static bool CopyFile(const std::filesystem::path& source,
                                       const std::filesystem::path& destinationPath);
};

}  // namespace data
