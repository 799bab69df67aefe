/*
 * Answers social network, achievement and leaderboard calls with debug log lines and nothing else.
 * Two file-local helpers do the writing, one for each provider, so each provider's lines carry a
 * fixed tag of their own. No login state, score or progress is kept, so the calls may come in any
 * order and a sign-out needs no earlier sign-in.
 */
#include "kernel/services/null/NullSocialServices.h"

#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;

namespace {
// Takes a plain C string because its callers pass literals; LogSocial takes a std::string because
// some of its texts are built with Format.
void LogNetwork(const char* operation) {
    CoreLogger::LogDebug("NullSocialNetworkProvider", operation);
}
void LogSocial(const std::string& text) { CoreLogger::LogDebug("NullSocialProvider", text); }
}  // namespace

void NullSocialNetworkProvider::Init() { LogNetwork("Init"); }
void NullSocialNetworkProvider::Login() { LogNetwork("Login"); }
void NullSocialNetworkProvider::Logout() { LogNetwork("Logout"); }
void NullSocialNetworkProvider::GetFriendList() { LogNetwork("GetFriendList"); }
void NullSocialNetworkProvider::Publish() { LogNetwork("Publish"); }
// The arguments are ignored and no photo is delivered; the log line does not show whose photo was
// wanted.
void NullSocialNetworkProvider::RequestPhoto(const std::string&, int, int) {
    LogNetwork("RequestPhoto");
}
void NullSocialNetworkProvider::GetPermissions() { LogNetwork("GetPermissions"); }
void NullSocialNetworkProvider::InviteFriends() { LogNetwork("InviteFriends"); }
void NullSocialNetworkProvider::FacebookNotificationRequest(const std::string&, const std::string&,
                                                            const std::string&,
                                                            const std::string&) {
    LogNetwork("RecommendToFriends");
}

void NullSocialProvider::Init() { LogSocial("init called"); }
void NullSocialProvider::Authenticate() { LogSocial("authenticate user called"); }
void NullSocialProvider::SignOut() { LogSocial("sign out"); }
// The progress is logged as given, with no range check and no comparison with an earlier report.
void NullSocialProvider::ReportProgress(const std::string& achievementID, double progress) {
    LogSocial(Format("reporting achievement {0}: {1}", achievementID, progress));
}
void NullSocialProvider::ResetAllAchievements() { LogSocial("resetting achievements"); }
// Leaderboard "weekly" with score 120 gives "reporting for leaderboard weekly: 120".
void NullSocialProvider::SetPlayerScore(const std::string& leaderboardId, int64_t score) {
    LogSocial(Format("reporting for leaderboard {0}: {1}", leaderboardId, score));
}
void NullSocialProvider::ShowLeaderboard() { LogSocial("Leaderboard showing"); }
void NullSocialProvider::ShowAchievements() { LogSocial("Achievements showing"); }

}  // namespace kernel
