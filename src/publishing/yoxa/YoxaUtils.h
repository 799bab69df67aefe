#pragma once
// The SDK bridge's helpers that this build uses: the native log line, the application's
// identifier and packed files.
#include <optional>
#include <string>

namespace publishing {

class YoxaUtils {
public:
    // The seconds since start with one decimal, ":", and the line.
    static void NativeLog(const std::string& line);
    static std::string BundleIdentifier();
    // The UTF-8 text of a packed file; nothing when it cannot be read or lies outside the
    // packed data.
    static std::optional<std::string> ReadStreamingAssetsFile(const std::string& path);
};

}  // namespace publishing
