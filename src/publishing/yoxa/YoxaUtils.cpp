/*
 * Writes time-stamped log lines and hands the identifier and packed-file queries on to QxPUtils.
 */
#include "publishing/yoxa/YoxaUtils.h"

#include <cstdio>

#include "engine/Console.h"
#include "engine/Time.h"
#include "publishing/qxp/QxPUtils.h"

namespace publishing {

void YoxaUtils::NativeLog(const std::string& line) {
    char seconds[32];
    // Unscaled time ignores the game's time scale; at 12.34 seconds the line "x" is logged as
    // "12.3:x".
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(eng::Time::UnscaledTime()));
    eng::Console::Log(std::string(seconds) + ":" + line);
}

std::string YoxaUtils::BundleIdentifier() { return QxPUtils::BundleIdentifier(); }

std::optional<std::string> YoxaUtils::ReadStreamingAssetsFile(const std::string& path) {
    return QxPUtils::ReadStreamingAssetsFile(path);
}

}  // namespace publishing
