#include "online/social/SocialService.h"

#include "publishing/yoxa/YOXAMgr.h"

namespace online {

SocialService::~SocialService() {
    if (auto* hub = hub_.Get()) {
        hub->onSocialAuthenticate.Unsubscribe(authenticateId_);
        hub->onSocialSignOut.Unsubscribe(signOutId_);
    }
}

void SocialService::Setup() {
    social_ = publishing::YOXAMgr::Instance().GetSocial();
    auto* hub = publishing::YoxaEventSystem::Instance();
    if (!hub) return;
    hub_ = eng::Ref<publishing::YoxaEventSystem>(hub);
    authenticateId_ = hub->onSocialAuthenticate.Subscribe(
        [this](bool success) { onAuthenticateEvent_.Raise(success); });
    signOutId_ = hub->onSocialSignOut.Subscribe([this] { onSignOutEvent_.Raise(); });
}

void SocialService::Init() {
    if (social_) social_->Init();
}
void SocialService::Authenticate() {
    if (social_) social_->Authenticate();
}
void SocialService::SignOut() {
    if (social_) social_->SignOut();
}
void SocialService::ReportProgress(const std::string& achievementID, double progress) {
    if (social_) (void)social_->ReportProgress(achievementID, progress);
}
void SocialService::ResetAllAchievements() {
    if (social_) social_->ResetAllAchievements();
}
void SocialService::SetPlayerScore(const std::string& leaderboardId, int64_t score) {
    if (social_) social_->SetPlayerScore(leaderboardId, score);
}
void SocialService::ShowLeaderboard() {
    if (social_) social_->ShowLeaderboard();
}
void SocialService::ShowAchievements() {
    if (social_) social_->ShowAchievements();
}
bool SocialService::IsAuthenticated() const { return social_ && social_->IsAuthenticated(); }
std::string SocialService::SocialId() const { return social_ ? social_->SocialId() : ""; }

}  // namespace online
