/*
 * Routes location names to native ad sources and reports their progress to the event hub. Setup()
 * loads the stored session number and the interstitial names, then subscribes to the three ready
 * events, whose handlers send loaded or failed messages. Show() picks a source, sends the music
 * pause and OnShown once the source accepts, and returns the attribute mask; the close callback
 * later sends OnClosed. lastSessionNumber, shared by Show() and DetermineSessionStart(), is what
 * limits the session-start ad.
 */
#include "publishing/locations/YoxaLocationManagerService.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/App.h"
#include "engine/Console.h"
#include "publishing/qxp/QxPAds.h"
#include "publishing/qxp/QxPCore.h"
#include "publishing/qxp/QxPUtils.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

namespace {

// Accepts only text that is an integer from end to end: "42" gives 42, while "42.5", "42 " and a
// value beyond 64 bits give nullopt.
std::optional<int64_t> ParseInt64(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Integer text; a value an older build stored as a float is still read (truncated).
int64_t ReadSessionNumber() {
    const std::string key = YoxaLocationManagerService::PLAYER_PREFS_SESSION_KEY;
    if (auto number = ParseInt64(data::QxPlayerPrefs::GetValue(key, ""))) return *number;
    return static_cast<int64_t>(data::QxPlayerPrefs::GetValue(key, 0.0f));
}

}  // namespace

// The ready events are reached through static calls and their handlers capture this, so each must
// be left before the service goes; an id of 0 stands for not subscribed.
YoxaLocationManagerService::~YoxaLocationManagerService() {
    if (crossPromotionId_) QxPCrossPromotion::ReadyEvent().Unsubscribe(crossPromotionId_);
    if (promotionId_) QxPPromotion::ReadyEvent().Unsubscribe(promotionId_);
    if (interstitialsId_) QxPInterstitials::ReadyEvent().Unsubscribe(interstitialsId_);
}

// The session number and the names are read before subscribing, because the ready handlers use
// both.
bool YoxaLocationManagerService::Setup() {
    lastSessionNumber = ReadSessionNumber();
    ReadYoxaJson();
    // One id stands for all three subscriptions, so a repeated Setup() does not add the handlers
    // twice.
    if (!crossPromotionId_) {
        crossPromotionId_ = QxPCrossPromotion::ReadyEvent().Subscribe(
            [this](bool ready) { OnCrossPromotionReady(ready); });
        promotionId_ =
            QxPPromotion::ReadyEvent().Subscribe([this](bool ready) { OnPromotionReady(ready); });
        interstitialsId_ = QxPInterstitials::ReadyEvent().Subscribe(
            [this](bool ready) { OnInterstitialsReady(ready); });
    }
    return true;
}

void YoxaLocationManagerService::ReadYoxaJson() {
    const char* file = eng::App::Platform() == "Android"        ? "yoxa_google.json"
                       : eng::App::Platform() == "IPhonePlayer" ? "yoxa_ios.json"
                                                                : nullptr;
    // On other platforms no interstitial names are read; the session-start and more-apps locations
    // do not depend on the file.
    if (!file) return;
    const auto text = QxPUtils::ReadStreamingAssetsFile(file);
    if (!text) return;
    // Exceptions are off: malformed text yields a discarded value, which fails the is_object()
    // test like any non-object root.
    const nlohmann::ordered_json config = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!config.is_object()) return;
    const auto manager = config.find("locationMgr");
    if (manager == config.end() || !manager->is_object()) return;
    const auto locations = manager->find("locations");
    if (locations == manager->end() || !locations->is_object()) return;
    for (const auto& [name, value] : locations->items()) {
        (void)value;
        if (name != SESSION_START && name != MORE_APPS) interstitials_.push_back(name);
    }
}

std::string YoxaLocationManagerService::GetLocations() {
    std::string text;
    for (const std::string& name : interstitials_) text += name + ",";
    return text + SESSION_START + "," + MORE_APPS;
}

// A name other than the two fixed ones counts as an interstitial, whether configured or not;
// PROMOTION is not returned.
YoxaLocationManagerService::Source YoxaLocationManagerService::ChooseSource(
    const std::string& location) {
    if (location == SESSION_START) return Source::CROSS_PROMOTION;
    if (location == MORE_APPS) return Source::PROMOTION_STAND;
    return Source::INTERSTITIAL;
}

int64_t YoxaLocationManagerService::GetQxPSessionNumber() {
    const native::Object sessions = QxPCore::GetServiceJavaObject("getSessionMgr");
    return sessions ? sessions.Call<int64_t>("getSessionNumber") : 0;
}

// With 7 stored, a native session of 7 gives -1 and 8 gives 8. Without a session object and with 0
// stored, 0 equals 0, so the answer is again -1. The stored number is left alone here; Show()
// updates it.
int64_t YoxaLocationManagerService::DetermineSessionStart() {
    const int64_t session = GetQxPSessionNumber();
    eng::Console::Log("YoxaLocationManagerService:: DetermineSessionStart: " +
                      std::to_string(session) + ", " + std::to_string(lastSessionNumber));
    return session == lastSessionNumber ? -1 : session;
}

int64_t YoxaLocationManagerService::LocationStatus(const std::string& location) {
    switch (ChooseSource(location)) {
        case Source::PROMOTION_STAND:
            return QxPPromotion::IsReady() ? kPromotionAttributes : 0;
        case Source::CROSS_PROMOTION:
            return QxPCrossPromotion::IsReady() ? kFullScreenAttributes : 0;
        case Source::INTERSTITIAL:
            return QxPInterstitials::IsReady() ? kFullScreenAttributes : 0;
        case Source::PROMOTION:
            break;
    }
    return 0;
}

int64_t YoxaLocationManagerService::Show(const std::string& location) {
    const int64_t session = DetermineSessionStart();
    if (location == SESSION_START && session == -1) {
        eng::Console::LogWarning(
            "YoxaLocationManagerService:: Show called for sessionStart but session hasnt pass. "
            "Blocking show.");
        return 0;
    }
    int64_t attributes = 0;
    switch (ChooseSource(location)) {
        case Source::PROMOTION_STAND:
            // The name is captured by value because the callback may run after Show() has
            // returned. A refusal returns 0 with no pause and no OnShown.
            if (!QxPPromotion::ShowStand(location, [this, location] {
                    CallLocationClosed(location, kPromotionAttributes);
                }))
                return 0;
            attributes = kPromotionAttributes;
            break;
        case Source::INTERSTITIAL:
            if (!QxPInterstitials::Show(location, [this, location] {
                    CallLocationClosed(location, kFullScreenAttributes);
                }))
                return 0;
            attributes = kFullScreenAttributes;
            break;
        case Source::CROSS_PROMOTION:
            if (!QxPCrossPromotion::Show(location, [this, location] {
                    CallLocationClosed(location, kFullScreenAttributes);
                }))
                return 0;
            // Recorded only after the source accepted, so a refused show does not use up the
            // session. The value cannot be -1, as that case returned above.
            lastSessionNumber = session;
            // Text keeps the number exact; a float would turn 16777217 into 16777216.
            data::QxPlayerPrefs::SetValue(PLAYER_PREFS_SESSION_KEY, std::to_string(session));
            attributes = kFullScreenAttributes;
            break;
        case Source::PROMOTION:
            return 0;
    }
    // Before `shown`: the hub ignores pause requests while a location view is visible.
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance())
        hub->PauseGameMusicEventNotification(attributes, true, YoxaEventSystem::kLocMgr);
    // Set before OnShown goes out, so a listener that asks IsViewVisible() gets true.
    shown = true;
    ToHub("OnShown", location, "attributes", nullptr, attributes);
    return attributes;
}

void YoxaLocationManagerService::CallLocationClosed(const std::string& location,
                                                    int64_t attributes) {
    shown = false;
    ToHub("OnClosed", location, "attributes", nullptr, attributes);
}

// A null text selects the number: Loaded() for moreApps sends
// {"location":"moreApps","attributes":1}, while Failed() sends its error as a string under
// yoxaError and the number is ignored. Without a hub the message is dropped.
void YoxaLocationManagerService::ToHub(const std::string& method, const std::string& location,
                                       const char* valueKey, const std::string* text,
                                       int64_t number) {
    YoxaEventSystem* hub = YoxaEventSystem::Instance();
    if (!hub) return;
    // Written by the JSON writer: a quote in a name cannot break the message.
    nlohmann::ordered_json message;
    message["location"] = location;
    if (text) {
        message[valueKey] = *text;
    } else {
        message[valueKey] = number;
    }
    hub->Deliver(method, message.dump());
}

void YoxaLocationManagerService::Loaded(const std::string& location, int64_t attributes) {
    ToHub("OnLocationLoaded", location, "attributes", nullptr, attributes);
}

void YoxaLocationManagerService::Failed(const std::string& location, const std::string& error) {
    ToHub("OnLocationFailed", location, "yoxaError", &error, 0);
}

// One native ready flag covers all interstitials, so each configured name gets its own message;
// with none configured nothing is sent.
void YoxaLocationManagerService::OnInterstitialsReady(bool ready) {
    for (const std::string& name : interstitials_) {
        if (ready) {
            Loaded(name, kFullScreenAttributes);
        } else {
            Failed(name, "QxP Interstitial failed to load.");
        }
    }
}

void YoxaLocationManagerService::OnPromotionReady(bool ready) {
    if (ready) {
        Loaded(MORE_APPS, kPromotionAttributes);
    } else {
        Failed(MORE_APPS, "QxP Promotion failed to load.");
    }
}

// Readiness in a session that already had the ad is reported as a failure: with 7 stored, session
// 7 sends Failed and session 8 sends Loaded. Loading does not store the number, so the ad stays
// due until Show() succeeds.
void YoxaLocationManagerService::OnCrossPromotionReady(bool ready) {
    if (!ready) {
        Failed(SESSION_START, "QxP Cross Promotion failed to load.");
    } else if (DetermineSessionStart() != -1) {
        Loaded(SESSION_START, kFullScreenAttributes);
    } else {
        eng::Console::LogWarning(
            "YoxaLocationManagerService:: QxPCrossPromotion_ReadyEvent called for sessionStart "
            "but session hasnt pass. Blocking call.");
        Failed(SESSION_START, "QxP Cross Promotion loaded but block because its the same session.");
    }
}

}  // namespace publishing
