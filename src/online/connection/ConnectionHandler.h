#pragma once
// The one client of the game server: builds a request of the protocol (address, the five headers
// in their order, the body), sends it as a routine on the main thread, classifies the finished
// exchange, retries the transient failures (at most MaxRequestRetries attempts, RequestFailWaitTime
// of game time apart) and calls its caller back once with the outcome and the answer text.
// Nothing is thrown to the caller. Every exchange has a time-out (RequestTimeout), so a silent
// server ends as a failed outcome. The login token, the social token and the player's e-mail
// address never reach a log line.
//
// One handler carries one request at a time: it keeps one header table, one last outcome and one
// last answer text. Callers that need requests in parallel use separate handlers. A handler must
// outlive the routines it returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/db/IGameDB.h"
#include "engine/Routine.h"
#include "online/connection/OnlineTypes.h"

namespace eng {
class WebRequest;
}
namespace kernel {
class IRoutineFactory;
}

namespace online {

class ConnectionHandler {
public:
    enum class RequestType : int32_t {
        Login = 1,
        GetData = 2,
        SyncData = 3,
        ConnectToSocialNetwork = 5,
        GetVersion = 6,
        GetAvatar = 7,
        UploadConfig = 8,
        GetRelationshipsScores = 9,
        PushNotificationData = 10,
        GetServerTime = 11,
        RefreshRelationships = 12,
        EventSystemRegistration = 13,
        GetTopLeaderboardRequest = 14,
        GetRankAndNeighboursRequest = 15,
        GetCountry = 16,
    };

    // HTTP codes keep their numbers; a "QxSTATUS" number outside the list is passed on as it is.
    enum class RequestResult : int32_t {
        NoInternet = 0,
        OkWithErrorInside = 1,
        CantReachServer = 2,
        ClientUpdateRequired = 17,
        Continue = 100,
        Ok = 200,
        MovedPermanently = 301,
        BadRequest = 400,
        UnAuthorized = 401,
        NotFound = 404,
        InternalServerError = 500,
    };

    using RequestCallback = std::function<void(RequestResult, const std::string&)>;
    using HeaderTable = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kTag = "ConnectionHandler";
    // The base address when the "connection" setting "server" is missing.
    static constexpr const char* kPlaceholderServer = "https://game-server.glimmerfall.invalid/";

    ConnectionHandler();
    virtual ~ConnectionHandler() = default;
    ConnectionHandler(const ConnectionHandler&) = delete;
    ConnectionHandler& operator=(const ConnectionHandler&) = delete;

    template <class I>
    void Inject(I& in) {
        in(gameDB);
    }
    void PostConstruct() { Init(); }
    // After injection: the application's routine factory and the injected database.
    void Init();
    // Reads the "connection" settings and makes a new header table. `database` may be null (no
    // "token" header then); `routineFactory` runs the attempts.
    void Init(data::IGameDB* database, kernel::IRoutineFactory* routineFactory);

    // One request with its retries. `data` is, by request: the JSON body (SyncData,
    // UploadConfig), the level config id (GetRelationshipsScores), the push token
    // (PushNotificationData), the event id (events), the avatar owner (GetAvatar).
    [[nodiscard]] eng::Routine SendRequest(RequestType type, RequestCallback callback,
                                           std::string data = {}, SocialConnectData social = {},
                                           std::string uploadTable = {});
    // One analytics report, sent once; its outcome is not passed on.
    [[nodiscard]] eng::Routine SendAnalyticsReport(ZarnAnalyticsEventType type, std::string body,
                                                   std::string customEndPoint = {});

    // Refreshes "token", sets "Content-Length" and "Content-Type".
    void SetHeaders(std::size_t bodyLength);
    // The request line of the log; `body` null for a request without one.
    void LogRequest(const std::string& requestName, const std::string* body,
                    const std::string& address) const;
    // Classifies a finished exchange (null: none took place) into the last outcome and answer.
    [[nodiscard]] eng::Routine EvaluateRequestStatus(std::shared_ptr<eng::WebRequest> www);
    // The internet probe: a plain GET of the network-check address.
    [[nodiscard]] eng::Routine CheckInternetConnection();

    RequestResult LastResult() const { return lastResult_; }
    const std::string& LastAnswer() const { return lastAnswer_; }
    bool InternetAvailable() const { return internetAvailable_; }
    const HeaderTable& Headers() const { return headers_; }
    const std::string& BaseAddress() const { return baseAddress_; }

    static bool IsRetried(RequestResult result);
    // The enumerator's name, or the number for one outside the list.
    static std::string ResultName(RequestResult result);
    static const char* RequestName(RequestType type);

    data::IGameDB* gameDB = nullptr;
    // The player's name for the event registration and the player's bucket and score in an event
    // (by event id); the social state and the event state give them. Empty name, 0 and 0 until set.
    std::function<std::string()> socialPlayerName;
    std::function<std::pair<int32_t, int32_t>(const std::string& eventId)> eventStanding;

    int32_t MaxRequestRetries = 3;
    float RequestFailWaitTime = 0.5f;  // game seconds
    float RequestTimeout = 15.0f;      // real seconds, per exchange and per probe

private:
    enum class BodyKind { None, OneSpace, Marker, Json };
    struct Plan {
        std::string logName;
        std::string address;
        std::string loggedAddress;  // the address with its secrets masked
        BodyKind body = BodyKind::None;
        std::string bodyText;
        std::optional<std::string> loggedBody;
    };

    // What one request sends; nothing when it cannot be sent.
    std::optional<Plan> MakePlan(RequestType type, const std::string& data,
                                 const SocialConnectData& social,
                                 const std::string& uploadTable) const;
    eng::Routine SendAttempt(Plan plan);
    std::string PlayerIdSegment() const;
    std::string SyncInfo(const std::string& key) const;
    void SetHeader(const std::string& name, std::string value);
    void Log(const std::string& message) const;

    kernel::IRoutineFactory* routineFactory_ = nullptr;
    std::string baseAddress_ = kPlaceholderServer;
    std::string clientVersion_ = "1.0";
    std::string clientConfigVersion_ = "1.0";
    std::string oneSpaceBody_;
    HeaderTable headers_;
    bool internetAvailable_ = true;
    RequestResult lastResult_ = RequestResult::Ok;
    std::string lastAnswer_;
};

}  // namespace online
