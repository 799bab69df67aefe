/*
 * Reads packed files by relative path and handles the rate-us button, from its analytics event to
 * the store launcher or the offline notice.
 */
#include "publishing/qxp/QxPUtils.h"

#include <fstream>
#include <sstream>

#include "engine/App.h"
#include "engine/Console.h"
#include "platform/native/StandInNativeSide.h"
#include "publishing/qxp/QxPCore.h"
#include "publishing/qxp/QxPNotice.h"
#include "publishing/qxp/QxPReporting.h"

namespace publishing {

std::optional<std::string> QxPUtils::ReadStreamingAssetsFile(const std::string& path) {
    const std::filesystem::path root = eng::App::StreamingAssetsPath();
    const std::filesystem::path location = (root / path).lexically_normal();
    eng::Console::Log("trying to read file: " + location.string());
    // With root /data/sa, "a/../b.txt" becomes b.txt and passes, while "../x" becomes /data/x,
    // whose relative form starts with ".." and is refused. An empty result means the two paths
    // share no root.
    const auto relative = location.lexically_relative(root.lexically_normal());
    if (relative.empty() || *relative.begin() == "..") {
        eng::Console::LogError("QxPUtils::ReadStreamingAssetsFile: outside the packed data: " +
                               path);
        return std::nullopt;
    }
    std::ifstream in(location, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file gives an empty text, not nothing: only a failed open does that.
    return text.str();
}

std::string QxPUtils::BundleIdentifier() { return eng::App::Identifier(); }

void QxPRateUs::Button() {
    eng::Console::Log("QxPRateUs::Button:");
    const bool online = QxPCore::IsConnectedToTheInternet();
    EventParams params = {{"showrateus", "false"},
                          {"never", "false"},
                          {"later", "false"},
                          {"noInternet", online ? "false" : "true"},
                          {"response", online ? "rate" : "NA"}};
    // Logged before the connection check returns, so an offline tap is reported too, with
    // noInternet "true" and response "NA".
    QxPAnalytics::LogEvent(QxPAnalytics::kLayerTargets, "rateUsButton", &params, false, true);
    if (!online) {
        QxPNotice::Show("QxPRateUsNotConnectedCanvas");
        return;
    }
    native::Object launcher = native::Class(native::kAppLauncherClass).New();
    if (!launcher) {
        eng::Console::LogError("QxPRateUs:: Could not initiate appLauncher - class not found");
        return;
    }
    launcher.Call("OpenAppImpl", std::string("google"), QxPUtils::BundleIdentifier(), std::string(),
                  std::string());
}

// Closes whichever notice is open, the social one included, as QxPNotice tracks just one.
bool QxPRateUs::HandleAndroidBackPressed() { return QxPNotice::CloseOpen(); }

}  // namespace publishing
