#pragma once
// The platform games service on the native side, and the receiver of its sign-in answers. Offline,
// a forced sign-in, a sign-out and a show without sign-in open the no-internet notice instead, and
// no answer follows.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Behaviour.h"

namespace publishing {

class QxPSocial {
public:
    static void SignIn(bool force, std::function<void(bool)> onSignIn);
    static void SignOut(std::function<void()> onSignOut);
    static bool IsSignedIn();
    static bool ShouldShowSignInButton();
    static void SetPlayerScore(int64_t score, const std::string& leaderboardId);
    // An empty id shows the native side's default leaderboard.
    static void ShowLeaderboard(const std::string& leaderboardId);
    static void ReportProgress(const std::string& achievementId, double progress);
    static void ShowAchievements();
    static void ResetAllAchievements();
};

class SocialDelegate : public eng::Behaviour {
public:
    void OnSocialSignInSuccess(const std::string& message);
    void OnSocialSignInFail(const std::string& message);
    void OnSocialSignOut(const std::string& message);
};

}  // namespace publishing
