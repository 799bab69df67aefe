/*
 * Stands between the game and the SDK's games service. Sign-in and sign-out events travel from the
 * SDK's event hub through the subscriptions made in Setup to this object's own events, while
 * operations travel the other way through Social, which looks the SDK service up on demand and
 * keeps it.
 */
#include "online/social/SocialService.h"

#include "publishing/yoxa/YOXAMgr.h"

namespace online {

// The hub's callbacks capture this object, so they are taken off before it goes; a hub that is
// absent or was not found in Setup is skipped.
SocialService::~SocialService() {
    if (auto* hub = hub_.Get()) {
        hub->onSocialAuthenticate.Unsubscribe(authenticateId_);
        hub->onSocialSignOut.Unsubscribe(signOutId_);
    }
}

void SocialService::Setup() {
    auto* hub = publishing::YoxaEventSystem::Instance();
    // Without a hub there is nothing to relay, so handlers added here are not called; the
    // operations still work.
    if (!hub) return;
    hub_ = eng::Ref<publishing::YoxaEventSystem>(hub);
    authenticateId_ = hub->onSocialAuthenticate.Subscribe(
        [this](bool success) { onAuthenticateEvent_.Raise(success); });
    signOutId_ = hub->onSocialSignOut.Subscribe([this] { onSignOutEvent_.Raise(); });
}

// Can return null, so callers check the result. Once a service is obtained it is cached and the
// SDK is not asked again.
publishing::IYoxaSocial* SocialService::Social() const {
    // The service is made early in the start sequence; the SDK is asked once it is set up.
    if (!social_ && publishing::YOXAMgr::Instance().IsYoxaValid())
        social_ = publishing::YOXAMgr::Instance().GetSocial();
    return social_.get();
}

void SocialService::Init() {
    if (publishing::IYoxaSocial* social = Social()) social->Init();
}
void SocialService::Authenticate() {
    if (publishing::IYoxaSocial* social = Social()) social->Authenticate();
}
void SocialService::SignOut() {
    if (publishing::IYoxaSocial* social = Social()) social->SignOut();
}
void SocialService::ReportProgress(const std::string& achievementID, double progress) {
    if (publishing::IYoxaSocial* social = Social())
        (void)social->ReportProgress(achievementID, progress);
}
void SocialService::ResetAllAchievements() {
    if (publishing::IYoxaSocial* social = Social()) social->ResetAllAchievements();
}
void SocialService::SetPlayerScore(const std::string& leaderboardId, int64_t score) {
    if (publishing::IYoxaSocial* social = Social()) social->SetPlayerScore(leaderboardId, score);
}
void SocialService::ShowLeaderboard() {
    if (publishing::IYoxaSocial* social = Social()) social->ShowLeaderboard();
}
void SocialService::ShowAchievements() {
    if (publishing::IYoxaSocial* social = Social()) social->ShowAchievements();
}
// A service that cannot be reached yet answers the same as one that is signed out.
bool SocialService::IsAuthenticated() const {
    publishing::IYoxaSocial* social = Social();
    return social && social->IsAuthenticated();
}
std::string SocialService::SocialId() const {
    publishing::IYoxaSocial* social = Social();
    return social ? social->SocialId() : "";
}

}  // namespace online
