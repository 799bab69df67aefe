/*
 * Declares three separate contracts: a social network account, a platform games sign-in with
 * scores and achievements, and real-time matches. The first two stand alone, while the multiplayer
 * one is also an IService and so has an initializer task for the resolver. Sign-in on the games
 * service returns nothing directly; callers register handlers or ask IsAuthenticated.
 */
#pragma once
// Social networks, the platform games service and real-time multiplayer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/interfaces/IService.h"

namespace kernel {

class ISocialNetworkService {
public:
    virtual ~ISocialNetworkService() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // Returned by reference, so an implementation must keep the string stored; a temporary would
    // leave the caller with a dangling reference.
    virtual const std::string& UserId() const = 0;
    virtual const std::string& AppId() const = 0;
    virtual const std::string& UserToken() const = 0;
    virtual const std::string& UserName() const = 0;
    virtual const std::string& Email() const = 0;
    virtual const std::string& PhotoUrl() const = 0;
    virtual void Init() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void GetFriendList() = 0;
    virtual void Publish() = 0;
    virtual void RequestPhoto(const std::string& id, int width, int height) = 0;
    virtual void GetPermissions() = 0;
    virtual void InviteFriends() = 0;
    virtual void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                             const std::string& data,
                                             const std::string& recepient) = 0;
};

class ISocialService {
public:
    using AuthenticateHandler = std::function<void(bool)>;
    using SignOutHandler = std::function<void()>;

    virtual ~ISocialService() = default;
    // Keep the returned id: std::function objects cannot be compared, so it is what
    // RemoveAuthenticateHandler needs. A handler that captures an object has to be removed before
    // that object dies.
    virtual int AddAuthenticateHandler(AuthenticateHandler handler) = 0;
    virtual void RemoveAuthenticateHandler(int id) = 0;
    virtual int AddSignOutHandler(SignOutHandler handler) = 0;
    virtual void RemoveSignOutHandler(int id) = 0;
    virtual void Init() = 0;
    virtual void Authenticate() = 0;
    virtual void SignOut() = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress) = 0;
    virtual void ResetAllAchievements() = 0;
    // The score is 64-bit, whereas IGcGpgsService takes int32_t, so a score above 2147483647 fits
    // here but not there.
    virtual void SetPlayerScore(const std::string& leaderboardId, int64_t score) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string SocialId() const = 0;
};

// A provider has to supply GetInitializer as well as the Init declared here.
class IRealtimeMultiplayerService : public virtual IService {
public:
    virtual void Init() = 0;
    virtual void ShowMatchmakerWithMinMaxPlayers(int minPlayers, int maxPlayers) = 0;
    virtual void StartQuickMatch(int minPlayers, int maxPlayers) = 0;
    virtual std::string SendRawMessageToAllPeers(const std::vector<uint8_t>& bytes,
                                                 bool reliably) = 0;
    virtual void DisconnectFromMatch() = 0;
    virtual bool IsMaster() = 0;
};

}  // namespace kernel
