#pragma once
// The SDK's games-service bridge, the application facts, sharing and local notifications.
#include "kernel/interfaces/ILocalNotificationServices.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/services/null/NullNotificationServices.h"
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

// Sign-in results are raised on the event hub; the sign-in state lives on the native side.
class YoxaSocialService : public IYoxaSocial {
public:
    explicit YoxaSocialService(IYoxaServiceManager&) {}
    void Init() override;
    void Authenticate() override;
    bool ReportProgress(const std::string& achievementId, double progress) override;
    void ResetAllAchievements() override;
    void SetPlayerScore(const std::string& leaderboardId, int64_t score) override;
    void ShowLeaderboard(const std::string& gameId = "") override;
    void ShowAchievements() override;
    bool IsAuthenticated() override;
    std::string SocialId() const override { return {}; }
    void SignOut() override;

private:
    static void OnSignIn(bool success);
    static void OnSignOut();
};

class AppInfoService : public kernel::IAppInfo {
public:
    std::string ApplicationId() const override;
    std::string BundleIdentifier() const override;
    std::string BundleVersion() const override;
};

// The SDK has no share service in this build, so sharing does nothing.
class ShareService : public kernel::IShareService {
public:
    void Init() override;
    void ShareWithImage(const std::string& subject, const std::string& body,
                        const std::string& appStoreUrl, const std::string& headline) override;
};

// Records what it is asked to schedule; nothing is shown to the player.
class EngineNotifications : public kernel::ILocalNotificationServices {
public:
    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver& resolver) override {
        return notifications_.GetInitializer(resolver);
    }
    std::shared_ptr<kernel::ILocalGameNotifiation> Schedule(const std::string& title,
                                                            const std::string& body,
                                                            const std::string& image,
                                                            kernel::DateTime time) override {
        return notifications_.Schedule(title, body, image, time);
    }
    std::vector<std::shared_ptr<kernel::ILocalGameNotifiation>> Pending() const override {
        return notifications_.Pending();
    }

private:
    kernel::NullNotifications notifications_;
};

}  // namespace publishing
