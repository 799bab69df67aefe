#pragma once
// No social network login, no platform games service sign-in, no real-time multiplayer.
#include "kernel/interfaces/ISocialServices.h"
#include "kernel/services/FrameService.h"
#include "kernel/services/null/NullService.h"
#include "kernel/tasks/Event.h"

namespace kernel {

// Keeps the properties set from outside and answers every operation with a log line only.
class NullSocialNetworkProvider : public ISocialNetworkService {
public:
    bool IsInitialized() const override { return isInitialized; }
    bool IsLoggedIn() const override { return isLoggedIn; }
    const std::string& UserId() const override { return userId; }
    const std::string& AppId() const override { return appId; }
    const std::string& UserToken() const override { return userToken; }
    const std::string& UserName() const override { return userName; }
    const std::string& Email() const override { return email; }
    const std::string& PhotoUrl() const override { return photoUrl; }
    void Init() override;
    void Login() override;
    void Logout() override;
    void GetFriendList() override;
    void Publish() override;
    void RequestPhoto(const std::string& id, int width, int height) override;
    void GetPermissions() override;
    void InviteFriends() override;
    void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                     const std::string& data,
                                     const std::string& recepient) override;

    bool isInitialized = false;
    bool isLoggedIn = false;
    std::string userId, appId, userToken, userName, email, photoUrl;
};

// The platform games service, never signed in.
class NullSocialProvider : public NullService, public ISocialService {
public:
    int AddAuthenticateHandler(AuthenticateHandler handler) override {
        return onAuthenticateEvent.Subscribe(std::move(handler));
    }
    void RemoveAuthenticateHandler(int id) override { onAuthenticateEvent.Unsubscribe(id); }
    int AddSignOutHandler(SignOutHandler handler) override {
        return onSignOutEvent.Subscribe(std::move(handler));
    }
    void RemoveSignOutHandler(int id) override { onSignOutEvent.Unsubscribe(id); }
    void Init() override;
    void Authenticate() override;
    void SignOut() override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void ResetAllAchievements() override;
    void SetPlayerScore(const std::string& leaderboardId, int64_t score) override;
    void ShowLeaderboard() override;
    void ShowAchievements() override;
    bool IsAuthenticated() const override { return false; }
    std::string SocialId() const override { return ""; }

    Event<bool> onAuthenticateEvent;
    Event<> onSignOutEvent;
};

// Placed under the kernel object it becomes a dormant provider of IRealtimeMultiplayerService.
class NullRealtimeService : public FrameService, public IRealtimeMultiplayerService {
public:
    using FrameService::GetInitializer;
    void Init() override {}
    void ShowMatchmakerWithMinMaxPlayers(int, int) override {}
    void StartQuickMatch(int, int) override {}
    std::string SendRawMessageToAllPeers(const std::vector<uint8_t>&, bool) override { return ""; }
    void DisconnectFromMatch() override {}
    bool IsMaster() override { return true; }
};

}  // namespace kernel
