/*
 * Guards the native games service with two checks, first for an Android implementation and then
 * for a connection, before a call that would open something or change the sign-in. Handlers are
 * stored in the shared state, and the receiver's messages run them later. Queries, scores and
 * progress skip the checks and rely on the service's default answers.
 */
#include "publishing/qxp/QxPSocial.h"

#include "engine/Console.h"
#include "publishing/qxp/QxPCore.h"
#include "publishing/qxp/QxPNativeService.h"
#include "publishing/qxp/QxPNotice.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {
struct SocialState {
    QxPNativeService native{"getSocial", nullptr,
                            "QxPSocial::AndroidImpl: failed to get native instance."};
    std::function<void(bool)> onSignIn;
    std::function<void()> onSignOut;
};
SocialState& S() { return RunState<SocialState>(); }

// Tells of the chosen kind only; it is true even when the native object itself could not be
// fetched.
bool HasImpl() { return S().native.Kind() == QxPImplKind::Android; }

void InformNoInternet() {
    eng::Console::Log("QxPSocial::InformNoInternet:");
    QxPNotice::Show("SocialNotConnectedCanvas");
}
}  // namespace

void QxPSocial::SignIn(bool force, std::function<void(bool)> onSignIn) {
    if (!HasImpl()) {
        // Nothing native will ever answer here, so the caller is told at once.
        if (onSignIn) onSignIn(false);
        return;
    }
    if (!QxPCore::IsConnectedToTheInternet()) {
        if (force) InformNoInternet();
        return;
    }
    // Stored before the call, so an answer finds it. It is not cleared afterwards and hears later
    // sign-in messages until the next SignIn replaces it.
    S().onSignIn = std::move(onSignIn);
    S().native.Call("signIn", force);
}

void QxPSocial::SignOut(std::function<void()> onSignOut) {
    if (!HasImpl()) {
        if (onSignOut) onSignOut();
        return;
    }
    if (!QxPCore::IsConnectedToTheInternet()) return InformNoInternet();
    S().onSignOut = std::move(onSignOut);
    S().native.Call("signOut");
}

bool QxPSocial::IsSignedIn() { return S().native.Call<bool>("isSignedIn"); }
bool QxPSocial::ShouldShowSignInButton() { return S().native.Call<bool>("shouldShowSignInButton"); }
void QxPSocial::SetPlayerScore(int64_t score, const std::string& leaderboardId) {
    S().native.Call("setPlayerScore", score, leaderboardId);
}

void QxPSocial::ShowLeaderboard(const std::string& leaderboardId) {
    if (!HasImpl()) return;
    // Being signed in is enough offline: offline and signed in goes on to the native side, offline
    // and signed out opens the notice, online goes on either way.
    if (!QxPCore::IsConnectedToTheInternet() && !IsSignedIn()) return InformNoInternet();
    S().native.Call("showLeaderboard", leaderboardId);
}

void QxPSocial::ReportProgress(const std::string& achievementId, double progress) {
    S().native.Call("reportProgress", achievementId, progress);
}

void QxPSocial::ShowAchievements() {
    if (!HasImpl()) return;
    if (!QxPCore::IsConnectedToTheInternet() && !IsSignedIn()) return InformNoInternet();
    S().native.Call("showAchievements");
}

void QxPSocial::ResetAllAchievements() {
    eng::Console::Log("QxPSocial::AndroidImpl: ResetAllAchievements not implemented.");
}

void SocialDelegate::OnSocialSignInSuccess(const std::string&) {
    if (S().onSignIn) S().onSignIn(true);
}
void SocialDelegate::OnSocialSignInFail(const std::string&) {
    if (S().onSignIn) S().onSignIn(false);
}
void SocialDelegate::OnSocialSignOut(const std::string&) {
    if (S().onSignOut) S().onSignOut();
}

}  // namespace publishing
