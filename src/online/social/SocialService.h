#pragma once
// The platform games service over the publishing SDK's games-service bridge. Setup follows the
// event hub's sign-in and sign-out events, relaying each to the listeners subscribed here when the
// hub raises it. Every operation forwards to the SDK's service, taken at the first operation after
// the SDK is set up; before that they do nothing.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "kernel/interfaces/ISocialServices.h"
#include "kernel/tasks/Event.h"
#include "publishing/yoxa/IYoxaServiceManager.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace online {

class SocialService : public kernel::ISocialService {
public:
    SocialService() = default;
    ~SocialService() override;
    SocialService(const SocialService&) = delete;
    SocialService& operator=(const SocialService&) = delete;

    void PostConstruct() { Setup(); }
    void Setup();

    int AddAuthenticateHandler(AuthenticateHandler handler) override {
        return onAuthenticateEvent_.Subscribe(std::move(handler));
    }
    void RemoveAuthenticateHandler(int id) override { onAuthenticateEvent_.Unsubscribe(id); }
    int AddSignOutHandler(SignOutHandler handler) override {
        return onSignOutEvent_.Subscribe(std::move(handler));
    }
    void RemoveSignOutHandler(int id) override { onSignOutEvent_.Unsubscribe(id); }

    // Starts the sign-in without forcing it.
    void Init() override;
    // Forces the sign-in.
    void Authenticate() override;
    void SignOut() override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void ResetAllAchievements() override;
    void SetPlayerScore(const std::string& leaderboardId, int64_t score) override;
    void ShowLeaderboard() override;
    void ShowAchievements() override;
    bool IsAuthenticated() const override;
    std::string SocialId() const override;

private:
    publishing::IYoxaSocial* Social() const;

    mutable std::shared_ptr<publishing::IYoxaSocial> social_;
    eng::Ref<publishing::YoxaEventSystem> hub_;
    int authenticateId_ = 0;
    int signOutId_ = 0;
    kernel::Event<bool> onAuthenticateEvent_;
    kernel::Event<> onSignOutEvent_;
};

}  // namespace online
