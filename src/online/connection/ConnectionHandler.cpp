/*
 * Sends requests to the game server as coroutines and turns each reply into a RequestResult.
 * SendRequest has MakePlan describe the address, body and logged form, runs SendAttempt on that
 * plan, and repeats while IsRetried accepts the result. SendAttempt sends and waits, then
 * EvaluateRequestStatus stores the outcome in lastResult_ and lastAnswer_, which SendRequest reads
 * and finally hands to the callback. Those fields belong to the handler and not to one request, so
 * overlapping requests on one handler would overwrite each other's outcome. Init has to run first,
 * as it sets the address, headers and routine factory.
 */
#include "online/connection/ConnectionHandler.h"

#include <cctype>
#include <charconv>
#include <chrono>

#include "data/db/IGameDB.h"
#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Console.h"
#include "engine/net/WebRequest.h"
#include "foundation/log/StringLoggingExtensions.h"
#include "foundation/text/UrlEscape.h"
#include "kernel/app/GameApplication.h"
#include "kernel/tasks/IRoutineFactory.h"
#include "online/connection/PlayerInfoService.h"
#include "online/network/NetworkCheck.h"

namespace online {

namespace {

// Stands in the log for the token header and for query values marked secret.
constexpr const char* kMasked = "***";
constexpr const char* kFirstConnectMarker = "FirstTimeConnect";
constexpr std::size_t kLoggedUploadLength = 100;

// An address built from escaped parts; the logged form masks the values of secret keys.
class Address {
public:
    // Both forms start equal and grow together; they differ only where a secret value is masked.
    explicit Address(const std::string& base) : address_(base), logged_(base) {}
    // The first segment gets no slash, so the base address must end in one. From a base ending in
    // "/", the segments "players" and "7" add "players/7". Escaping keeps a slash inside a value
    // from opening a new segment.
    Address& Segment(const std::string& segment) {
        Append((first_ ? "" : "/") + foundation::EscapePathSegment(segment));
        first_ = false;
        return *this;
    }
    // The first pair opens with '?' and later ones with '&'. Add all segments before the first
    // query, since Segment appends at the end of the text. Only the value is escaped, so keys must
    // be plain literals.
    Address& Query(const std::string& key, const std::string& value, bool secret = false) {
        const std::string head = (hasQuery_ ? "&" : "?") + key + "=";
        hasQuery_ = true;
        address_ += head + foundation::EscapeQueryValue(value);
        logged_ += head + (secret ? std::string(kMasked) : foundation::EscapeQueryValue(value));
        return *this;
    }
    const std::string& Text() const { return address_; }
    const std::string& Logged() const { return logged_; }

private:
    void Append(const std::string& text) {
        address_ += text;
        logged_ += text;
    }
    std::string address_;
    std::string logged_;
    bool first_ = true;
    bool hasQuery_ = false;
};

// The fallback covers a missing document, a null one and a missing key; a key that is present wins
// even when its text is empty.
std::string Setting(const foundation::json::DataElementPtr& connection, const char* key,
                    std::string fallback) {
    if (!connection || connection->IsNull() || !connection->ContainsKey(key)) return fallback;
    return foundation::json::DataElement::ToText(connection->Item(key));
}

// Compares without regard to case, as HTTP header names require. The unsigned char casts are
// needed because std::tolower is undefined for negative values.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Returns the first match as a pointer into the table, valid only while the table lives; null when
// the name is absent.
const std::string* FindHeader(const eng::WebRequest::HeaderTable& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return &value;
    }
    return nullptr;
}

struct StatusLine {
    const char* line;
    ConnectionHandler::RequestResult result;
};
using RR = ConnectionHandler::RequestResult;
// Lines are compared whole and exactly, so a different protocol version or reason phrase doesn't
// match. Both wordings of the 500 line lead to the same result.
constexpr StatusLine kStatusLines[] = {
    {"HTTP/1.1 100 Continue", RR::Ok},
    {"HTTP/1.1 200 OK", RR::Ok},
    {"HTTP/1.1 301 Moved Permanently", RR::MovedPermanently},
    {"HTTP/1.1 400 Bad Request", RR::BadRequest},
    {"HTTP/1.1 401 Unauthorized", RR::UnAuthorized},
    {"HTTP/1.1 404 Not Found", RR::NotFound},
    {"HTTP/1.1 500 Internal ServerError", RR::InternalServerError},
    {"HTTP/1.1 500 Internal Server Error", RR::InternalServerError},
};

// The status line where the web layer reports it: under "NULL" or "STATUS", else the first value
// that is a line of the table.
std::string FindStatusLine(const eng::WebRequest::HeaderTable& headers) {
    // These keys win even if their line is not in the table; the caller then treats it as unknown.
    for (const char* key : {"NULL", "STATUS"}) {
        if (const std::string* line = FindHeader(headers, key)) return *line;
    }
    for (const auto& known : kStatusLines) {
        for (const auto& header : headers) {
            if (header.second == known.line) return header.second;
        }
    }
    return {};
}

// Trims spaces at both ends, then requires the rest to be one int32: " 100 " gives 100, while "100
// OK" and empty text give nothing.
std::optional<int32_t> DecimalNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

ConnectionHandler::ConnectionHandler() = default;

void ConnectionHandler::Init() {
    Init(gameDB, &kernel::GameApplication::Instance()->RoutineFactory());
}

// Rebuilds the header list from scratch, so headers set earlier are lost. The token starts empty
// and is filled in by SetHeaders before each send.
void ConnectionHandler::Init(data::IGameDB* database, kernel::IRoutineFactory* routineFactory) {
    gameDB = database;
    routineFactory_ = routineFactory;
    // One character long, matching the initial Content-Length of 1.
    oneSpaceBody_ = " ";
    const auto connection = kernel::GameApplication::GetConfiguration("connection");
    baseAddress_ = Setting(connection, "server", kPlaceholderServer);
    clientVersion_ = Setting(connection, "clientVersion", "1.0");
    clientConfigVersion_ = Setting(connection, "clientConfigVersion", "1.0");
    headers_ = {{"token", ""},
                {"clientVersion", clientVersion_},
                {"clientConfigVersion", clientConfigVersion_},
                {"Content-Length", "1"}};
}

// Replaces an existing header in place or appends a new one, so a name occurs once. Names are
// matched with exact case here, unlike in FindHeader.
void ConnectionHandler::SetHeader(const std::string& name, std::string value) {
    for (auto& header : headers_) {
        if (header.first == name) {
            header.second = std::move(value);
            return;
        }
    }
    headers_.emplace_back(name, std::move(value));
}

// Called for every attempt, so a retry carries the token stored at that moment. Without a database
// the previous token value stays.
void ConnectionHandler::SetHeaders(std::size_t bodyLength) {
    if (gameDB) SetHeader("token", gameDB->LoadSyncInfo("token"));
    SetHeader("Content-Length", std::to_string(bodyLength));
    SetHeader("Content-Type", "application/json");
}

void ConnectionHandler::Log(const std::string& message) const {
    using namespace foundation;
    eng::Console::Log(
        StringLoggingExtensions::Bold(StringLoggingExtensions::Colored(kTag, Colors::green)) +
        ": " + message);
}

// A null body marks the request as a GET; an empty but present one still logs as a POST. The
// address passed in must already be the masked form, as only the token header is masked here.
void ConnectionHandler::LogRequest(const std::string& requestName, const std::string* body,
                                   const std::string& address) const {
    std::string line = "SERVER REQUEST: " + requestName + (body ? " (POST) " : " (GET) ") +
                       "info: \nUrl=" + address + "\nHeaders: ";
    if (headers_.empty()) line += "none";
    for (const auto& [key, value] : headers_) {
        line += "\"" + key + "\"=\"" + (key == "token" ? std::string(kMasked) : value) + "\" ";
    }
    line += "\nBody: " + (body ? *body : std::string("none"));
    Log(line);
}

std::string ConnectionHandler::PlayerIdSegment() const { return PlayerInfoService().PlayerId(); }

std::string ConnectionHandler::SyncInfo(const std::string& key) const {
    return gameDB ? gameDB->LoadSyncInfo(key) : std::string();
}

// Describes a request without sending it. Nothing is returned for a type with no case or an upload
// with no table, and SendRequest then counts the attempt as CantReachServer. The lambdas below all
// write to the same address and plan, so the order of their calls is the order of the parts in the
// address.
std::optional<ConnectionHandler::Plan> ConnectionHandler::MakePlan(
    RequestType type, const std::string& data, const SocialConnectData& social,
    const std::string& uploadTable) const {
    Address address(baseAddress_);
    Plan plan;
    plan.logName = std::string(RequestName(type)) + "Request";
    auto players = [&]() -> Address& {
        return address.Segment("players").Segment(PlayerIdSegment());
    };
    // Tells the server how recent the local copies are. GetData includes the config mark; SyncData
    // leaves it out.
    auto syncMarks = [&](bool withConfig) {
        address.Query("lastStateUpdate", SyncInfo("lastStateUpdate"));
        if (withConfig) address.Query("lastConfigUpdate", SyncInfo("lastConfigUpdate"));
        address.Query("lastSharedUpdate", SyncInfo("lastSharedStateUpdate"));
        address.Query("maxProgress", SyncInfo("maxProgress"));
    };
    // Any body kind other than None makes SendAttempt use POST, so the single space turns a
    // request with no data into a POST.
    auto oneSpace = [&] {
        plan.body = BodyKind::OneSpace;
        plan.bodyText = oneSpaceBody_;
        plan.loggedBody = "";
    };
    // The logged text stands in for the body in the log only; bodyText still goes out whole.
    auto json = [&](std::optional<std::string> logged) {
        plan.body = BodyKind::Json;
        plan.bodyText = data;
        plan.loggedBody = std::move(logged);
    };
    switch (type) {
        case RequestType::Login:
            address.Segment("players").Segment("login");
            address.Query("playerId", PlayerIdSegment()).Query("platform", "Android");
            oneSpace();
            break;
        case RequestType::GetData:
            players();
            syncMarks(true);
            break;
        case RequestType::SyncData:
            plan.logName = "SaveRequest";
            players();
            syncMarks(false);
            // The player's own data stays out of the log.
            json(std::to_string(data.size()) + " bytes");
            break;
        case RequestType::ConnectToSocialNetwork:
            plan.logName = "ConnectToNetworkRequest";
            players().Segment("socialstate");
            address.Query("type", SocialNetworkName(social.network))
                .Query("id", social.userId)
                .Query("socialToken", social.userToken, true)
                .Query("playerName", social.userName)
                .Query("playerEmail", social.email, true)
                .Query("playerImage", social.photoUrl);
            // The marker body makes a first connect a POST; later connects have no body and go out
            // as a GET.
            if (social.firstTimeConnect) {
                plan.body = BodyKind::Marker;
                plan.bodyText = kFirstConnectMarker;
                plan.loggedBody = kFirstConnectMarker;
            }
            break;
        case RequestType::GetVersion:
            address.Segment("version");
            break;
        // Here data is the path segment after "players", so the avatar need not be that of the
        // local player.
        case RequestType::GetAvatar:
            address.Segment("players").Segment(data).Segment("avatar");
            break;
        case RequestType::UploadConfig:
            // The table name is a path segment, so without it there is no address to upload to.
            if (uploadTable.empty()) return std::nullopt;
            plan.logName = "UploadConfigDataRequest";
            address.Segment("admin").Segment("gamedata").Segment(uploadTable);
            // The log gets at most the first 100 bytes of the upload.
            json(data.substr(0, kLoggedUploadLength));
            break;
        case RequestType::GetRelationshipsScores:
            players().Segment("realtionshipsScore").Segment(data);
            break;
        case RequestType::PushNotificationData:
            plan.logName = "GetTokenRequest";
            players().Segment("pushToken");
            address.Query("registerToken", data);
            break;
        case RequestType::GetServerTime:
            plan.logName = "GetServerTime";
            address.Segment("serverTime");
            break;
        case RequestType::RefreshRelationships:
            players().Segment("refreshRelationships");
            oneSpace();
            break;
        case RequestType::EventSystemRegistration:
            plan.logName = "RegisterEventRequest";
            address.Segment("events").Segment(data).Segment("players").Segment(PlayerIdSegment());
            address.Query("playerName", socialPlayerName ? socialPlayerName() : std::string());
            oneSpace();
            break;
        case RequestType::GetTopLeaderboardRequest:
        case RequestType::GetRankAndNeighboursRequest: {
            // Without an eventStanding callback both bucket and score are 0. For data "e1" with
            // bucket 3 and score 250, the neighbours address ends in
            // "events/e1/bucket/3/leaderboard/neighbors?score=250"; the top list ends in
            // "leaderboard/top" and leaves the score out.
            const auto [bucket, score] =
                eventStanding ? eventStanding(data) : std::pair<int32_t, int32_t>{0, 0};
            address.Segment("events").Segment(data).Segment("bucket").Segment(
                std::to_string(bucket));
            address.Segment("leaderboard");
            if (type == RequestType::GetTopLeaderboardRequest) {
                plan.logName = "TopEventLeaderboardRequest";
                address.Segment("top");
            } else {
                plan.logName = "RankAndNeighboursRequest";
                address.Segment("neighbors").Query("score", std::to_string(score));
            }
            break;
        }
        case RequestType::GetCountry:
            address.Segment("country");
            break;
        default:
            return std::nullopt;
    }
    plan.address = address.Text();
    plan.loggedAddress = address.Logged();
    return plan;
}

// The parameters are taken by value because the coroutine runs on after the caller has returned,
// when references could dangle. The callback, if set, is called once, after the last attempt,
// whether that succeeded or not.
eng::Routine ConnectionHandler::SendRequest(RequestType type, RequestCallback callback,
                                            std::string data, SocialConnectData social,
                                            std::string uploadTable) {
    for (int32_t attempt = 1;; ++attempt) {
        // Built anew for each attempt, so a retry picks up the current player id and sync marks.
        auto plan = MakePlan(type, data, social, uploadTable);
        if (plan && routineFactory_) {
            // Made outside the co_yield: GCC 12 mishandles capturing temporaries there.
            const auto shared = std::make_shared<Plan>(std::move(*plan));
            // Inside this block the name attempt means the routine maker and hides the loop
            // counter. The shared plan stays alive with the maker, and SendAttempt takes its own
            // copy.
            kernel::RoutineMaker attempt = [this, shared] { return SendAttempt(*shared); };
            // The attempt runs as a routine of its own, and yielding its handle holds this loop
            // until it is done; only then does lastResult_ describe this attempt.
            const eng::RoutineHandle handle = routineFactory_->StartRoutine(std::move(attempt));
            co_yield handle;
        } else {
            // Nothing was sent: judged as no exchange, never on an earlier request's outcome.
            co_yield EvaluateRequestStatus(nullptr);
        }
        if (!IsRetried(lastResult_)) break;
        // The limit counts all tries, the first included. With a limit of 3, failures 1 and 2 are
        // followed by a wait and another try, and failure 3 ends the loop with no wait.
        if (attempt >= MaxRequestRetries) {
            Log("Failed to perform request " + std::to_string(MaxRequestRetries) +
                " times. Canceling request.");
            break;
        }
        co_yield eng::Seconds{RequestFailWaitTime};
        Log("Request [" + std::string(RequestName(type)) + "] failed with result [" +
            ResultName(lastResult_) + "] retrying #" + std::to_string(attempt));
    }
    if (callback) callback(lastResult_, lastAnswer_);
}

// Makes one exchange with no retry. No yield lies between SetHeaders and the making of the web
// request, so another routine on this handler can't change the shared headers in between.
eng::Routine ConnectionHandler::SendAttempt(Plan plan) {
    const bool post = plan.body != BodyKind::None;
    SetHeaders(plan.bodyText.size());
    LogRequest(plan.logName,
               plan.loggedBody ? &*plan.loggedBody : (post ? &plan.bodyText : nullptr),
               plan.loggedAddress);
    auto www = post ? eng::WebRequest::Post(plan.address, plan.bodyText, headers_)
                    : eng::WebRequest::Get(plan.address, headers_);
    // RequestTimeout is in seconds; the product is cut to whole milliseconds.
    www->SetTimeout(std::chrono::milliseconds(static_cast<int64_t>(RequestTimeout * 1000)));
    www->Send();
    // Execution resumes once the web request has ended, so the evaluation below sees a finished
    // exchange.
    co_yield std::static_pointer_cast<eng::AsyncOperation>(www);
    co_yield EvaluateRequestStatus(www);
}

// Sends the report with a single attempt, bypassing the retry loop, and calls no callback.
// Addresses are joined by hand here, so the base address must end in a slash and the custom end
// point is used unescaped; ZarnAnalyticsProvider checks its characters beforehand.
eng::Routine ConnectionHandler::SendAnalyticsReport(ZarnAnalyticsEventType type, std::string body,
                                                    std::string customEndPoint) {
    Plan plan;
    plan.body = BodyKind::Json;
    plan.bodyText = body;
    // Reports carry the player's id and play data: their bodies stay out of the log.
    plan.loggedBody = "";
    switch (type) {
        case ZarnAnalyticsEventType::LevelReport:
            plan.logName = "AnalyticsLevelReport";
            plan.address = baseAddress_ + "analytics/levelReport";
            break;
        case ZarnAnalyticsEventType::ReviveReport:
            plan.logName = "AnalyticsReviveReport";
            plan.address = baseAddress_ + "analytics/reviveReport";
            break;
        case ZarnAnalyticsEventType::CinemaReport:
            plan.logName = "AnalyticsCinemaReport";
            plan.address = baseAddress_ + "analytics/cinemaReport";
            break;
        case ZarnAnalyticsEventType::CustomReport:
            // Ends before anything is sent, leaving lastResult_ as it was.
            if (customEndPoint.empty()) {
                eng::Console::LogError("Custom end point missing for a custom analytics report");
                co_return;
            }
            plan.logName = "AnalyticsCustomReport(endPoint:" + customEndPoint + ")";
            plan.address = baseAddress_ + customEndPoint;
            break;
        default:
            co_return;
    }
    plan.loggedAddress = plan.address;
    co_yield SendAttempt(std::move(plan));
}

// Judges the exchange in a fixed order: not sent, transport error, error object in the text, no
// headers, the QxSTATUS header, and last the status line. The first that applies decides, and
// lastAnswer_ is set on every path so that no older answer is left over.
eng::Routine ConnectionHandler::EvaluateRequestStatus(std::shared_ptr<eng::WebRequest> www) {
    if (!www || !www->IsSent()) {
        lastResult_ = RequestResult::CantReachServer;
        lastAnswer_.clear();
        Log("www is null. Handling as CantReachServer.");
        co_return;
    }
    if (!www->Error().empty()) {
        lastAnswer_ = www->Error();
        // Received bytes show that a server did answer, so there is no need to probe the network.
        // The answer kept is the error text, not those bytes.
        if (www->DownloadedBytes() > 0) {
            lastResult_ = RequestResult::InternalServerError;
            co_return;
        }
        // The probe leaves its finding in internetAvailable_, so it must finish before the next
        // line reads it.
        co_yield CheckInternetConnection();
        if (internetAvailable_) {
            lastResult_ = RequestResult::CantReachServer;
            Log("Request result - can't reach server");
        } else {
            lastResult_ = RequestResult::NoInternet;
            Log("Request result - no internet");
        }
        co_return;
    }
    lastAnswer_ = www->Text();
    const auto& headers = www->ResponseHeaders();
    // Comes before the status checks, so an error object wins even over a 200 reply. The match is
    // literal: a space after the colon would not be recognised.
    if (lastAnswer_.find("{\"error\":{") != std::string::npos) {
        lastResult_ = RequestResult::OkWithErrorInside;
    } else if (headers.empty()) {
        lastResult_ = RequestResult::CantReachServer;
        Log("Response has no headers, no error field, no server error item in message (can't "
            "identify status) - "
            "handling as CantReachServer");
    } else if (const std::string* status = FindHeader(headers, "QxSTATUS")) {
        // The value 100 means Ok, and text that is no number means InternalServerError. Other
        // numbers are cast as they are, so lastResult_ can hold a value with no enumerator;
        // IsRetried treats such a value as final.
        const auto number = DecimalNumber(*status);
        lastResult_ = !number          ? RequestResult::InternalServerError
                      : *number == 100 ? RequestResult::Ok
                                       : static_cast<RequestResult>(*number);
    } else {
        const std::string line = FindStatusLine(headers);
        lastResult_ = RequestResult::InternalServerError;
        // Tells a listed 500 line from an unlisted one: both give InternalServerError, but only
        // the unlisted line is logged.
        bool known = false;
        for (const auto& entry : kStatusLines) {
            if (line == entry.line) {
                lastResult_ = entry.result;
                known = true;
                break;
            }
        }
        if (!known)
            Log("Got response status: \"" + line + "\" (handling as internal server error)");
    }
}

// Runs only after a transport error without data, to tell a dead network from an unreachable
// server. Any downloaded byte counts as being online, whatever the reply says. Since it may wait
// up to RequestTimeout itself, a failed attempt can take about twice that long.
eng::Routine ConnectionHandler::CheckInternetConnection() {
    auto probe = eng::WebRequest::Get(NetworkCheck::NetworkCheckUrl());
    probe->SetTimeout(std::chrono::milliseconds(static_cast<int64_t>(RequestTimeout * 1000)));
    probe->Send();
    co_yield std::static_pointer_cast<eng::AsyncOperation>(probe);
    internetAvailable_ = probe->IsDone() && probe->DownloadedBytes() > 0;
    Log(std::string("Check internet connection result = ") +
        (internetAvailable_ ? "True" : "False"));
}

// Lists the failures that may pass by themselves. Everything else, such as NotFound or
// OkWithErrorInside, goes to the callback after the first attempt.
bool ConnectionHandler::IsRetried(RequestResult result) {
    return result == RequestResult::NoInternet || result == RequestResult::CantReachServer ||
           result == RequestResult::InternalServerError;
}

std::string ConnectionHandler::ResultName(RequestResult result) {
    switch (result) {
        case RequestResult::NoInternet:
            return "NoInternet";
        case RequestResult::OkWithErrorInside:
            return "OkWithErrorInside";
        case RequestResult::CantReachServer:
            return "CantReachServer";
        case RequestResult::ClientUpdateRequired:
            return "ClientUpdateRequired";
        case RequestResult::Continue:
            return "Continue";
        case RequestResult::Ok:
            return "Ok";
        case RequestResult::MovedPermanently:
            return "MovedPermanently";
        case RequestResult::BadRequest:
            return "BadRequest";
        case RequestResult::UnAuthorized:
            return "UnAuthorized";
        case RequestResult::NotFound:
            return "NotFound";
        case RequestResult::InternalServerError:
            return "InternalServerError";
    }
    // Reached for status numbers cast in EvaluateRequestStatus that match no enumerator; they are
    // logged as digits.
    return std::to_string(static_cast<int32_t>(result));
}

// MakePlan appends "Request" to this for the log, so Login becomes "LoginRequest", unless the case
// sets a name of its own.
const char* ConnectionHandler::RequestName(RequestType type) {
    switch (type) {
        case RequestType::Login:
            return "Login";
        case RequestType::GetData:
            return "GetData";
        case RequestType::SyncData:
            return "SyncData";
        case RequestType::ConnectToSocialNetwork:
            return "ConnectToSocialNetwork";
        case RequestType::GetVersion:
            return "GetVersion";
        case RequestType::GetAvatar:
            return "GetAvatar";
        case RequestType::UploadConfig:
            return "UploadConfig";
        case RequestType::GetRelationshipsScores:
            return "GetRelationshipsScores";
        case RequestType::PushNotificationData:
            return "PushNotificationData";
        case RequestType::GetServerTime:
            return "GetServerTime";
        case RequestType::RefreshRelationships:
            return "RefreshRelationships";
        case RequestType::EventSystemRegistration:
            return "EventSystemRegistration";
        case RequestType::GetTopLeaderboardRequest:
            return "GetTopLeaderboardRequest";
        case RequestType::GetRankAndNeighboursRequest:
            return "GetRankAndNeighboursRequest";
        case RequestType::GetCountry:
            return "GetCountry";
    }
    return "Unknown";
}

}  // namespace online
