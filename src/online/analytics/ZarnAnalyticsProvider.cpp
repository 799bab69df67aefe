/*
 * Turns level, revive and cinema events into JSON text and hands each to a connection handler as a
 * routine. Every report method follows the same path: check the input, start from Header, add its
 * own fields, then call Send; CustomReport skips the header and passes its text through. Init must
 * have made the handler and a routine runner must be injected, otherwise Send drops the report
 * without a word. Level and revive reports are also dropped when the level id is not a plain
 * number.
 */
#include "online/analytics/ZarnAnalyticsProvider.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Console.h"
#include "kernel/app/GameApplication.h"

namespace online {

namespace {

// Accepts only text that is a whole int32 from first to last character. "12" gives 12 and "-3"
// gives -3, while "12a" stops before the end, "+5" and " 5" don't parse, and "3000000000" is out
// of range, so all of these give nothing.
std::optional<int32_t> LevelNumber(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

// Runs after injection, since it hands the injected gameDB to Init.
void ZarnAnalyticsProvider::PostConstruct() {
    Init(gameDB, &kernel::GameApplication::Instance()->RoutineFactory());
}

// The handler is owned here, and the routines started by Send work on its members, so it has to
// live until they end.
void ZarnAnalyticsProvider::Init(data::IGameDB* database, kernel::IRoutineFactory* routineFactory) {
    gameDB = database;
    connection_ = std::make_unique<ConnectionHandler>();
    connection_->Init(database, routineFactory);
}

void ZarnAnalyticsProvider::Send(ZarnAnalyticsEventType type, std::string body,
                                 std::string endPoint) {
    // Needs both the handler from Init and the injected runner; nothing is queued for later.
    if (!connection_ || !routineRunner) return;
    routineRunner->StartRoutine(
        connection_->SendAnalyticsReport(type, std::move(body), std::move(endPoint)));
}

namespace {
// The ordered JSON type keeps keys in insertion order, so these four come before the fields a
// report adds. With no stored id the player is "0", and with no database the date and version are
// empty strings.
nlohmann::ordered_json Header(data::IGameDB* database) {
    nlohmann::ordered_json report;
    report["playerId"] = data::QxPlayerPrefs::GetValue("playerId", "0");
    report["createdDate"] = database ? database->LoadSyncInfo("createdDate") : std::string();
    report["configVersion"] = database ? database->LoadSyncInfo("configVersion") : std::string();
    report["platform"] = "Android";
    return report;
}
}  // namespace

void ZarnAnalyticsProvider::LevelReport(const std::optional<std::string>& levelConfigId, bool won,
                                        bool firstTime, bool firstWin, int32_t score) {
    // A missing id becomes empty text, which is no number, so it ends the report just as a
    // malformed id does.
    const auto level = LevelNumber(levelConfigId.value_or(""));
    if (!level) return;
    auto report = Header(gameDB);
    report["level"] = *level;
    report["win"] = won;
    report["firstTime"] = firstTime;
    report["firstWin"] = firstWin;
    report["score"] = score;
    Send(ZarnAnalyticsEventType::LevelReport, report.dump());
}

void ZarnAnalyticsProvider::ReviveReport(const std::string& levelConfigId, bool rvAvailable,
                                         bool lifeAvailable, bool videoUsed, bool lifeUsed,
                                         bool iapBuy, int32_t reviveCounter, int32_t popupType) {
    const auto level = LevelNumber(levelConfigId);
    if (!level) return;
    auto report = Header(gameDB);
    report["level"] = *level;
    report["videoAvailable"] = rvAvailable;
    report["lifeAvailable"] = lifeAvailable;
    report["videoUsed"] = videoUsed;
    // A purchase takes precedence over a life. With lifeUsed and iapBuy both true the report says
    // lifeUsed false, iapBuy true and nothingUsed false; videoUsed is passed on unchanged.
    report["lifeUsed"] = lifeUsed && !iapBuy;
    report["nothingUsed"] = !lifeUsed && !iapBuy && !videoUsed;
    report["iapBuy"] = iapBuy;
    report["ReviveCounter"] = reviveCounter;
    report["popupType"] = popupType;
    Send(ZarnAnalyticsEventType::ReviveReport, report.dump());
}

// Series and episode ids go out as text, so unlike the level ids they need not be numbers.
void ZarnAnalyticsProvider::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                         const std::string& actionType, int32_t duration,
                                         const std::string& completedStatus) {
    auto report = Header(gameDB);
    report["seriesId"] = seriesId;
    report["episodeId"] = episodeId;
    report["actionType"] = actionType;
    report["duration"] = duration;
    report["completedStatus"] = completedStatus;
    Send(ZarnAnalyticsEventType::CinemaReport, report.dump());
}

// Plain ASCII ranges keep the answer independent of the locale. "events/open_1" passes; "a/../b"
// fails on the dot, "a?b=1" on the question mark, and empty text fails outright. The check matters
// because the handler joins the end point to the server address without escaping it.
bool ZarnAnalyticsProvider::IsSafeEndPoint(const std::string& endPoint) {
    if (endPoint.empty()) return false;
    for (const char c : endPoint) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '/' && c != '_' && c != '-') return false;
    }
    return true;
}

void ZarnAnalyticsProvider::CustomReport(const std::string& endPoint, const std::string& data) {
    if (!IsSafeEndPoint(endPoint)) {
        // The warning leaves out the refused text itself.
        eng::Console::LogWarning(
            "ZarnAnalyticsProvider - custom report dropped: its end point may hold only letters, "
            "digits, '/', '_' and '-'");
        return;
    }
    Send(ZarnAnalyticsEventType::CustomReport, data, endPoint);
}

}  // namespace online
