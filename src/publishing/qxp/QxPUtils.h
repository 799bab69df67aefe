#pragma once
// Small helpers of the plug-in layer: packed files and the application's identifier.
#include <optional>
#include <string>

namespace publishing {

class QxPUtils {
public:
    // The UTF-8 text of a file under the packed streaming assets; nothing when it cannot be read
    // or the path leaves that folder.
    static std::optional<std::string> ReadStreamingAssetsFile(const std::string& path);
    static std::string BundleIdentifier();
};

class QxPRateUs {
public:
    static void Button();
    // Closes the plug-in layer's open no-internet notice; true when one was open.
    static bool HandleAndroidBackPressed();
};

}  // namespace publishing
