/*
 * Forwards the games-service calls to QxPSocial's static functions and passes sign-in and sign-out
 * results to the event hub. Init() and Authenticate() share one callback, so the hub is not told
 * which of them started the sign-in. The application facts come from the SDK manager and the
 * engine, and sharing has an empty body.
 */
#include "publishing/services/YoxaSocialService.h"

#include "engine/App.h"
#include "engine/Console.h"
#include "publishing/qxp/QxPSocial.h"
#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

void YoxaSocialService::Init() { QxPSocial::SignIn(false, &OnSignIn); }
void YoxaSocialService::Authenticate() { QxPSocial::SignIn(true, &OnSignIn); }
bool YoxaSocialService::ReportProgress(const std::string& achievementId, double progress) {
    QxPSocial::ReportProgress(achievementId, progress);
    // True means the report was handed on; the outcome isn't known here.
    return true;
}
void YoxaSocialService::ResetAllAchievements() { QxPSocial::ResetAllAchievements(); }
void YoxaSocialService::SetPlayerScore(const std::string& leaderboardId, int64_t score) {
    eng::Console::Log("SocialService::SetPlayerScore:" + std::to_string(score) +
                      ",Leaderboard id:" + leaderboardId);
    // QxPSocial takes the score first, the reverse of this method's order.
    QxPSocial::SetPlayerScore(score, leaderboardId);
}
void YoxaSocialService::ShowLeaderboard(const std::string& gameId) {
    QxPSocial::ShowLeaderboard(gameId);
}
void YoxaSocialService::ShowAchievements() { QxPSocial::ShowAchievements(); }
bool YoxaSocialService::IsAuthenticated() { return QxPSocial::IsSignedIn(); }
void YoxaSocialService::SignOut() {
    eng::Console::Log("SocialService::SignOut");
    QxPSocial::SignOut(&OnSignOut);
}

void YoxaSocialService::OnSignIn(bool success) {
    eng::Console::Log(std::string("SocialService::OnAuthenticate: ") +
                      (success ? "True" : "False"));
    // A failed sign-in is raised as well, with false; with no hub the result is only logged.
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance())
        hub->NotifyOnSocialAuthenticate(success);
}

void YoxaSocialService::OnSignOut() {
    eng::Console::Log("SocialService::OnSignOut");
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance()) hub->CallSocialSignOutEvent();
}

// The application id and the bundle identifier are the same value here.
std::string AppInfoService::ApplicationId() const { return YOXAMgr::Instance().BundleIdentifier(); }
std::string AppInfoService::BundleIdentifier() const {
    return YOXAMgr::Instance().BundleIdentifier();
}
std::string AppInfoService::BundleVersion() const { return eng::App::Version(); }

void ShareService::Init() { eng::Console::Log("ShareService : Init"); }
void ShareService::ShareWithImage(const std::string&, const std::string&, const std::string&,
                                  const std::string&) {}

}  // namespace publishing
